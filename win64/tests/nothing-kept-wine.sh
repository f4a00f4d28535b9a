#!/usr/bin/env bash
# The save's paths under Wine (NothingKeptTest.exe: cancel, save, keep the
# old picture, replace it) in a Wine prefix made afresh, with a home of its
# own that the prefix's Pictures and the like lead to. Afterwards drive C:
# and the home hold nothing new but the picture, and the registry holds no
# key or value, new or changed, that names the program or Qt. Wine keeps
# keys of its own as any program runs: the registry is compared before and
# after, and only what names the program or Qt counts.
#
#   nothing-kept-wine.sh SCRATCH PICTURE PROGRAM.exe WINE-RUN [ARGS...]
#
# WINE-RUN and its ARGS are win64/wine/wine-run.sh as a test program needs it
# (the --path arguments); this script runs itself inside it.
set -euo pipefail
if [ -z "${WINE:-}" ]; then
    scratch=$1 picture=$2 program=$3
    shift 3
    rm -rf "$scratch"
    mkdir -p "$scratch/home/Pictures"
    exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$scratch/home" \
        "$@" --prefix "$scratch/prefix" --host "$0" "$scratch" "$picture" "$program"
fi
scratch=$1 picture=$2 program=$3
. "$(dirname "$0")/../wine/wine.sh"
name=$(basename "$program" .exe)
drive=$WINEPREFIX/drive_c

wine_unmanaged "$name.exe"

# Every file and folder of drive C: and the home, links not followed.
files() { find "$drive" "$scratch/home" | sort; }
# The user's keys and the machine's software keys, as .reg files.
registry() {
    local root
    for root in HKCU 'HKLM\Software'; do
        "$WINE" reg export "$root" "Z:${scratch//\//\\}\\$1-${root%%\\*}.reg" /y >/dev/null 2>&1 ||
            fail "reg export $root"
    done
}
registry before
files >"$scratch/files-before"

wine_start "$program"
wait "$WINE_PID" || fail "$name ended with status $?"

registry after
files >"$scratch/files-after"
pictures=$(cd "$drive/users/$(id -un)/Pictures" && pwd -P)
new=$(comm -13 "$scratch/files-before" "$scratch/files-after")
[ "$new" = "$pictures/$picture" ] ||
    { echo "$new"; fail "drive C: and the home should have gained $pictures/$picture alone (above: what they gained)"; }
echo "files: only $picture is new"

/usr/bin/python3 - "$scratch" "$name" <<'EOF'
"""New or changed keys and values between two registry exports that name
the program or Qt, in their paths, names or data (text or UTF-16)."""
import re
import sys

scratch, program = sys.argv[1], sys.argv[2]
names = [program.lower(), "orvanel", "qtproject", "qt6", "qt5"]


def read(path):
    text = open(path, encoding="utf-16").read().replace("\\\n  ", "")
    entries, key = set(), None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            key = line[1:-1]
            entries.add((key, ""))
        elif key is not None and line:
            entries.add((key, line))
    return entries


def readable(line):
    found = [line.lower()]
    data = re.search(r'=hex(?:\([0-9a-f]+\))?:([0-9a-f,]*)$', line)
    if data:
        raw = bytes(int(b, 16) for b in data.group(1).split(",") if b)
        found += [raw.decode("latin-1").lower(), raw.decode("utf-16-le", "replace").lower()]
    return found


bad = []
for root in ("HKCU", "HKLM"):
    before = read(f"{scratch}/before-{root}.reg")
    after = read(f"{scratch}/after-{root}.reg")
    for key, line in sorted(after - before):
        texts = [key.lower()] + (readable(line) if line else [])
        if any(n in t for n in names for t in texts):
            bad.append(f"{key}  {line}")
if bad:
    print("FAIL: the registry gained what names the program or Qt:")
    print("\n".join(bad))
    sys.exit(1)
print("registry: nothing new names the program or Qt")
EOF
