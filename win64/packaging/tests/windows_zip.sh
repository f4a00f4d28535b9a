#!/usr/bin/env bash
# The portable zip, unpacked into a fresh folder: one folder inside, holding
# the program and exactly what it needs (every DLL imported is there or part
# of Windows, nothing else is), stripped, and the program starts from there and shows
# its window. Runs inside win64/wine/wine-run.sh --host.
# Usage: ZIP WORKDIR PROGRAM.exe TITLE WxH
set -euo pipefail
zip=$1 work=$2 program=$3 title=$4 size=$5
here=$(cd "$(dirname "$0")" && pwd)
win64=$here/../..
rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cmake -E tar xf "$zip")
mapfile -t tops < <(ls -A "$work")
[ "${#tops[@]}" -eq 1 ] && [ -d "$work/${tops[0]}" ] ||
    { echo "FAIL: the zip should hold one folder, it holds: ${tops[*]}"; exit 1; }
folder=$work/${tops[0]}
echo "unpacked into ${tops[0]}"
[ -f "$folder/$program" ] || { echo "FAIL: no $program at the top of the folder"; exit 1; }

/usr/bin/python3 "$win64/windows-imports.py" --objdump x86_64-w64-mingw32-objdump "$folder"

# Beside the DLLs, exactly the plugins Qt loads for a widgets program on
# Windows and Qt's own Chinese texts (确定, 取消; 確定, 取消).
expected='platforms/qwindows.dll
styles/qwindowsvistastyle.dll
translations/qtbase_zh_CN.qm
translations/qtbase_zh_TW.qm'
found=$(cd "$folder" && find . -mindepth 2 -type f | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] ||
    { echo "FAIL: the subfolders hold (<) rather than (>):"; diff <(echo "$found") <(echo "$expected"); exit 1; }
stray=$(cd "$folder" && find . -maxdepth 1 -type f ! -iname '*.dll' ! -name "$program" | sed 's|^\./||')
[ -z "$stray" ] || { echo "FAIL: not needed by the program:"; echo "$stray"; exit 1; }

# Stripped: no debug sections left for the download to carry.
# The headers are read whole first: an objdump that fails must fail the
# check, not pass it for finding no debug section.
while IFS= read -r -d '' binary; do
    sections=$(x86_64-w64-mingw32-objdump -h "$binary") ||
        { echo "FAIL: objdump cannot read ${binary#"$folder"/}"; exit 1; }
    ! grep -q ' \.debug_' <<<"$sections" ||
        { echo "FAIL: ${binary#"$folder"/} still has debug sections"; exit 1; }
done < <(find "$folder" -iname '*.dll' -print0 -o -iname '*.exe' -print0)
echo "no debug sections"

"$win64/wine/wine-window.sh" --title "$title" --size "$size" "$folder/$program"
