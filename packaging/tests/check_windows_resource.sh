#!/usr/bin/env bash
# Compiles the Windows resource script and reads the compiled version record
# and icon back. Usage: WINDRES RC WORKDIR VERSION
set -euo pipefail
windres=$1 rc=$2 work=$3 version=$4
mkdir -p "$work"
# The script includes nothing, so the host's preprocessor serves.
"$windres" --preprocessor=cpp --preprocessor-arg=-P -i "$rc" -O coff -o "$work/orvanel.o"
"$windres" --preprocessor=cpp --preprocessor-arg=-P -i "$rc" -O res -o "$work/orvanel.res"
"$windres" -i "$work/orvanel.res" -J res -O rc -o "$work/decompiled.rc"

commas=${version//./, }
fail() { echo "FAIL: $*"; cat "$work/decompiled.rc"; exit 1; }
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
echo "resource compiled: MAINICON, version $version, Chinese (PRC) / 936"
