#!/usr/bin/env bash
# Makes the Windows packages as `cpack --preset windows` does, into a folder
# of their own, and checks that both are there under the name cpack is given.
# Usage: BUILD_DIR WORKDIR PACKAGE (the file name without .zip or .exe)
set -euo pipefail
build=$1 work=$2 name=$3
rm -rf "$work"
mkdir -p "$work"
(cd "$build" && cpack -G 'ZIP;NSIS' -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
status=0
for package in "$name.zip" "$name.exe"; do
    if [ -s "$work/$package" ]; then
        echo "$package: $(stat -c %s "$work/$package") bytes"
    else
        echo "FAIL: cpack made no $package"
        status=1
    fi
done
# The installer is a 64-bit program too, so that 64-bit Wine and Windows on
# ARM's x64 emulation start it alike and it writes the 64-bit registry.
format=$(x86_64-w64-mingw32-objdump -f "$work/$name.exe" | sed -n 's/.*file format //p')
[ "$format" = pei-x86-64 ] || { echo "FAIL: the installer is $format, not 64-bit"; status=1; }
exit $status
