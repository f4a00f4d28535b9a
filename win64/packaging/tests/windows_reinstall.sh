#!/usr/bin/env bash
# The installer run again over an earlier install, in a Wine prefix of its own
# made afresh, then the last install uninstalled: nothing of the program may
# be left, no file or folder in drive C, no shortcut, no registry key or value.
#
#   windows_reinstall.sh twice PREFIX INSTALLER.exe       /S, /S again, uninstall
#   windows_reinstall.sh elsewhere PREFIX INSTALLER.exe   /S, /S /D=C:\Other, uninstall from there
#
# What drive C and the registry hold before, between and after is printed,
# and kept beside the prefix (PREFIX.drive-*, PREFIX.registry-*).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 3 ]; then
    echo "usage: $0 twice|elsewhere PREFIX INSTALLER.exe" >&2
    exit 2
fi
if [ -z "${WINE:-}" ]; then
    rm -rf "$2"
    exec "$here/../../wine/wine-run.sh" --prefix "$2" --host "$0" "$@"
fi
row=$1 prefix=$2 installer=$3
. "$here/../../../tools/lib/fail.sh"
drive=$WINEPREFIX/drive_c
default_folder='C:\Program Files\Orvanel'
other_folder='C:\Other'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel'

# A Windows path's place on the Linux side.
linux_path() { local path=${1#C:\\}; echo "$drive/${path//\\//}"; }

# Every file and folder of drive C but Wine's own system, temporary and log
# files, which Wine rewrites at will.
snapshot_drive() { (cd "$drive" && find . ! -path './windows/*' ! -path ./windows ! -ipath '*/temp/*' | sort) >"$prefix.drive-$1"; }
# Every registry key, and every value naming the program or a folder it was
# installed into, from the files Wine keeps the registry in (written out once
# the prefix's processes have ended). Keys Wine keeps its own state in are left out.
snapshot_registry() {
    "$WINESERVER" -w
    local file
    for file in system.reg user.reg; do
        sed -n 's/^\[\(.*\)\] [0-9]*$/'"${file%.reg}"': \1/p' "$WINEPREFIX/$file" |
            grep -v -e '\\\\Wine\\\\' -e 'Software\\\\Wine$' -e '\\\\Explorer\\\\' || true
        grep -i -e orvanel -e 'C:\\\\Other' "$WINEPREFIX/$file" | grep -v '^\[' | sed "s/^/${file%.reg} value: /" || true
    done | sort >"$prefix.registry-$1"
}
show() { echo "$1: $(wc -l <"$prefix.drive-$1") entries in drive C, $(wc -l <"$prefix.registry-$1") registry lines"; }

snapshot_drive before
snapshot_registry before
show before

"$WINE" "$installer" /S || fail "the first silent install ended with status $?"
[ -f "$(linux_path "$default_folder")/Uninstall.exe" ] || fail "the first install put no uninstaller in $default_folder"
if [ "$row" = twice ]; then
    "$WINE" "$installer" /S || fail "the second silent install ended with status $?"
    folder=$default_folder
    gone=''
elif [ "$row" = elsewhere ]; then
    # /D must come last and take the rest of the line, spaces included.
    "$WINE" "$installer" /S "/D=$other_folder" || fail "the silent install to $other_folder ended with status $?"
    folder=$other_folder
    gone=$default_folder
else
    fail "no row '$row'"
fi
snapshot_drive installed
snapshot_registry installed
show installed
echo "added by the installs:"
diff "$prefix.drive-before" "$prefix.drive-installed" | sed -n 's/^> /  drive C: /p' || true
diff "$prefix.registry-before" "$prefix.registry-installed" | sed -n 's/^> /  registry /p' || true

# One install, where the last one put it: the earlier folder is gone whole.
if [ -n "$gone" ] && [ -e "$(linux_path "$gone")" ]; then
    fail "$gone is still there after installing to $folder: $(cd "$(linux_path "$gone")" && find . -mindepth 1 | tr '\n' ' ')"
fi
[ -f "$(linux_path "$folder")/Uninstall.exe" ] || fail "no uninstaller in $folder"
uninstaller=$("$WINE" reg query "$uninstall_key" /v UninstallString 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *UninstallString *REG_SZ *//p')
[ "$uninstaller" = "\"$folder\\Uninstall.exe\"" ] || fail "the installed programs' uninstaller is '$uninstaller'"
echo "one install, in $folder, uninstalled by $uninstaller"

# The uninstaller copies itself to a temporary folder, starts the copy and
# returns; the copy is done when the prefix has no program left running.
"$WINE" "$folder\\Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
"$WINESERVER" -w
snapshot_drive after
snapshot_registry after
show after
left=$(diff "$prefix.drive-before" "$prefix.drive-after" | sed -n 's/^> /  drive C: /p' || true)
left+=$(diff "$prefix.registry-before" "$prefix.registry-after" | sed -n 's/^> /  registry /p' || true)
[ -z "$left" ] || fail "left behind after uninstalling:
$left"
echo "uninstalled: drive C and the registry are as before the first install"
