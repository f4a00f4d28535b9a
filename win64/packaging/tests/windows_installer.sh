#!/usr/bin/env bash
# The installer under Wine, in a Wine prefix of its own made afresh: it
# speaks Chinese in a Chinese locale; a silent install puts under Program
# Files exactly what the portable zip holds and an uninstaller, a Start-menu
# entry for the program and an entry in the installed programs; the installed
# program starts and shows its window; a silent uninstall then leaves no
# file, shortcut or registry key behind.
# Usage: PREFIX INSTALLER.exe ZIP PROGRAM.exe TITLE WxH VERSION
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../tools/lib/xserver.sh"
if [ -z "${WINE:-}" ]; then
    rm -rf "$1"
    exec "$here/../../wine/wine-run.sh" --prefix "$1" --host "$0" "$@"
fi
prefix=$1 installer=$2 zip=$3 program=$4 title=$5 size=$6 version=$7
. "$here/../../../tools/lib/fail.sh"
drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Orvanel"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Orvanel"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvanel'
# Every file of the prefix but Wine's own temporary and log files.
files() { (cd "$drive" && find . ! -path './windows/*' ! -ipath '*/temp/*' | sort); }
files >"$prefix.before"

# On a Chinese Windows the installer speaks Chinese (its pages come from
# NSIS's own Simplified Chinese texts); it is stopped at its first page.
LC_ALL=zh_CN.UTF-8 "$WINE" "$installer" &
pid=$!
shown=0
window_wait 'Orvanel 安装' "$pid" 30 >/dev/null && shown=1
"$WINE" taskkill /im "$(basename "$installer")" /f >/dev/null 2>&1 || true
wait "$pid" || true
[ "$shown" -eq 1 ] || fail "no installer window titled 'Orvanel 安装' in a Chinese locale"
echo "in a Chinese locale the installer is titled 'Orvanel 安装'"

"$WINE" "$installer" /S || fail "the silent install ended with status $?"
echo "installed"

# Exactly what the zip holds, and the uninstaller.
installed=$(cd "$folder" && find . -type f | sed 's|^\./||' | grep -vx Uninstall.exe | sort)
zipped=$(/usr/bin/python3 -c '
import sys, zipfile
names = zipfile.ZipFile(sys.argv[1]).namelist()
print("\n".join(sorted(n.split("/", 1)[1] for n in names if not n.endswith("/"))))' "$zip")
[ "$installed" = "$zipped" ] ||
    { diff <(echo "$installed") <(echo "$zipped") || true; fail "installed (<) is not what the zip holds (>)"; }
[ -f "$folder/Uninstall.exe" ] || fail "no uninstaller"
echo "Program Files\\Orvanel holds the zip's $(wc -l <<<"$installed") files and Uninstall.exe"

# The installed programs' entry.
entry=$("$WINE" reg query "$uninstall_key" 2>/dev/null | tr -d '\r') || fail "no $uninstall_key"
value() { sed -n "s/^ *$1 *REG_SZ *//p" <<<"$entry"; }
[ "$(value DisplayName)" = Orvanel ] || fail "DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)'"
[ "$(value Publisher)" = Orvanel ] || fail "Publisher is '$(value Publisher)'"
[ "$(value UninstallString)" = '"C:\Program Files\Orvanel\Uninstall.exe"' ] ||
    fail "UninstallString is '$(value UninstallString)'"
[ "$(value DisplayIcon)" = "C:\\Program Files\\Orvanel\\$program" ] ||
    fail "DisplayIcon is '$(value DisplayIcon)'"
echo "installed programs: Orvanel $version, with its uninstaller and icon"

# The Start-menu entry starts the installed program.
[ -f "$menu/Orvanel.lnk" ] || fail "no Start-menu entry"
/usr/bin/python3 -c '
import sys
link = open(sys.argv[1], "rb").read()
target = "C:\\Program Files\\Orvanel\\" + sys.argv[2]
sys.exit(0 if target.encode("cp1252") + b"\0" in link or target.encode("utf-16-le") in link else 1)' \
    "$menu/Orvanel.lnk" "$program" || fail "the Start-menu entry does not start $program"
echo "Start menu: Orvanel -> C:\\Program Files\\Orvanel\\$program"

"$here/../../wine/wine-window.sh" --title "$title" --size "$size" "$folder/$program"

# The uninstaller copies itself to a temporary folder, starts the copy and
# returns; the copy is done when the prefix has no program left running.
"$WINE" "C:\\Program Files\\Orvanel\\Uninstall.exe" /S || fail "the silent uninstall ended with status $?"
"$WINESERVER" -w
[ ! -e "$folder" ] || fail "Program Files\\Orvanel is still there: $(cd "$folder" && find . -mindepth 1)"
[ ! -e "$menu" ] || fail "the Start-menu folder is still there"
for key in "$uninstall_key" 'HKLM\Software\Orvanel'; do
    ! "$WINE" reg query "$key" >/dev/null 2>&1 || fail "$key is still in the registry"
done
left=$(diff "$prefix.before" <(files) | sed -n 's/^> //p' || true)
[ -z "$left" ] || fail "left behind: $left"
echo "uninstalled: no file, shortcut or registry key left"
