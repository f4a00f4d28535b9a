#!/usr/bin/env python3
"""Checks that a folder of Windows programs runs on its own.

Every .exe and .dll in the folder and its subfolders (Qt's plugins) must be
64-bit, and every DLL they import must be either at the top of the folder or
one that Windows itself provides. Every DLL at the top must be imported by
something, so the folder carries nothing it does not need.

    windows-imports.py [--objdump PROGRAM] FOLDER
"""

import argparse
import pathlib
import re
import subprocess
import sys

# DLLs that every 64-bit Windows 10 and 11 has in System32.
SYSTEM_DLLS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "cfgmgr32.dll", "comctl32.dll",
    "comdlg32.dll", "crypt32.dll", "d2d1.dll", "d3d11.dll", "d3d12.dll",
    "d3d9.dll", "dbghelp.dll", "dnsapi.dll", "dwmapi.dll", "dwrite.dll",
    "dxgi.dll", "gdi32.dll", "hid.dll", "imm32.dll", "iphlpapi.dll",
    "kernel32.dll", "mpr.dll", "msimg32.dll", "msvcrt.dll", "mswsock.dll",
    "ncrypt.dll", "netapi32.dll", "normaliz.dll", "ntdll.dll", "ole32.dll",
    "oleacc.dll", "oleaut32.dll", "opengl32.dll", "powrprof.dll",
    "propsys.dll", "rpcrt4.dll", "secur32.dll", "setupapi.dll", "shcore.dll",
    "shell32.dll", "shlwapi.dll", "ucrtbase.dll", "user32.dll",
    "userenv.dll", "usp10.dll", "uxtheme.dll", "version.dll",
    "winhttp.dll", "wininet.dll", "winmm.dll", "winspool.drv", "ws2_32.dll",
    "wtsapi32.dll",
}


def is_system(dll):
    return dll in SYSTEM_DLLS or dll.startswith(("api-ms-win-", "ext-ms-win-"))


def describe(objdump, binary):
    """The binary's file format and the DLLs it imports, lower-cased."""
    text = subprocess.run([objdump, "-p", binary], check=True,
                          capture_output=True, text=True).stdout
    form = re.search(r"file format (\S+)", text)
    imports = {m.lower() for m in re.findall(r"DLL Name: (\S+)", text)}
    return (form.group(1) if form else "unknown"), imports


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", default="x86_64-w64-mingw32-objdump")
    parser.add_argument("folder", type=pathlib.Path)
    args = parser.parse_args()

    binaries = sorted(p for p in args.folder.rglob("*")
                      if p.suffix.lower() in (".exe", ".dll") and p.is_file())
    programs = [p for p in binaries if p.suffix.lower() == ".exe"]
    if not programs:
        sys.exit(f"{args.folder}: no program in it")
    beside = {p.name.lower(): p for p in binaries if p.parent == args.folder}

    faults = []
    imported = set()
    for binary in binaries:
        form, imports = describe(args.objdump, binary)
        name = binary.relative_to(args.folder)
        if form != "pei-x86-64":
            faults.append(f"{name}: {form}, not 64-bit Windows")
        imported |= imports
        for dll in sorted(imports):
            if dll not in beside and not is_system(dll):
                faults.append(f"{name}: imports {dll}, which is neither in the folder nor part of Windows")
    for dll in sorted(set(beside) - imported):
        if dll.endswith(".dll"):
            faults.append(f"{dll}: in the folder, but nothing imports it")

    for fault in faults:
        print(fault)
    print(f"{len(binaries)} files, {len(imported)} imported DLLs, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
