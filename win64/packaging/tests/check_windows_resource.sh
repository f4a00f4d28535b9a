#!/usr/bin/env bash
# Reads the version record and icon back from a Windows resource script,
# compiled here, or from a built program, as Windows reads them from its file.
# Usage: WINDRES (RC | PROGRAM.exe) WORKDIR VERSION
set -euo pipefail
windres=$1 input=$2 work=$3 version=$4
mkdir -p "$work"
if [[ $input == *.exe ]]; then
    # A 64-bit program with a window and no console.
    kind=$(file -b "$input")
    [[ $kind == "PE32+ executable (GUI) x86-64"* ]] || { echo "FAIL: $input is a $kind"; exit 1; }
    "$windres" -i "$input" -J coff -O rc -o "$work/decompiled.rc"
else
    # The script includes nothing, so the host's preprocessor serves.
    "$windres" --preprocessor=cpp --preprocessor-arg=-P -i "$input" -O coff -o "$work/orvanel.o"
    "$windres" --preprocessor=cpp --preprocessor-arg=-P -i "$input" -O res -o "$work/orvanel.res"
    "$windres" -i "$work/orvanel.res" -J res -O rc -o "$work/decompiled.rc"
fi

commas=${version//./, }
. "$(dirname "$0")/../../../tools/lib/fail.sh"
fail_show 'cat "$work/decompiled.rc"'
grep -q '^"MAINICON" 14 /\* RT_GROUP_ICON' "$work/decompiled.rc" || fail "no MAINICON"
grep -q 'Has 2 elements' "$work/decompiled.rc" || fail "MAINICON should hold two images"
grep -q '"\\040\\040\\020\\000", 1, 4' "$work/decompiled.rc" || fail "no 32x32 16-colour image"
grep -q '"\\020\\020\\020\\000", 1, 4' "$work/decompiled.rc" || fail "no 16x16 16-colour image"
grep -q '^LANGUAGE 4, 2' "$work/decompiled.rc" || fail "resources are not Chinese (PRC)"
grep -q "FILEVERSION ${commas}\$" "$work/decompiled.rc" || fail "file version is not $commas"
grep -q "PRODUCTVERSION ${commas}\$" "$work/decompiled.rc" || fail "product version is not $commas"
grep -qi 'BLOCK "080403a8"' "$work/decompiled.rc" || fail "no Chinese (PRC), code page 936 block"
grep -q "VALUE \"FileVersion\", \"${version}\"" "$work/decompiled.rc" || fail "FileVersion text"
grep -q "VALUE \"ProductVersion\", \"${version}\"" "$work/decompiled.rc" || fail "ProductVersion text"
grep -q 'VALUE "Translation", 0x804, 936' "$work/decompiled.rc" || fail "translation 0x804/936"
echo "$(basename "$input"): MAINICON, version $version, Chinese (PRC) / 936"
