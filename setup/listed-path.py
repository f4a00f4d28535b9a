#!/usr/bin/python3
"""The programs a fresh Debian 12 machine would have after ensure-packages.sh.

    setup/listed-path.py FOLDER SECTION...
        fills FOLDER with links to every program in /usr/bin and /usr/sbin
        that belongs to a package of the sections, to a package one of those
        depends on, or to the minimal system (Essential or Priority required),
        and prints FOLDER: put on the PATH alone, a build or test that runs a
        program the list does not name fails with "command not found" instead
        of passing on a machine that happens to have it.
    setup/listed-path.py --check-cache CMAKECACHE ALLOWED_ROOT... -- SECTION...
        fails if a CMake cache names a program outside ALLOWED_ROOTs that no
        such package holds: CMake also looks outside the PATH (/usr/bin...),
        as it did for the archiver of the WebAssembly build.

Dependencies are followed as apt follows them with --no-install-recommends:
Pre-Depends and Depends, the first installed choice of each alternative.
"""
import os
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
DPKG_INFO = pathlib.Path("/var/lib/dpkg/info")
PROGRAM_FOLDERS = ("/usr/bin", "/usr/sbin")
# What CMake looks for on its own for what the project never does: CTest's
# dashboards (version control, memory checking) and the archiver that only
# link-time optimisation calls.
UNUSED_BY_THE_PROJECT = {"GITCOMMAND", "HGCOMMAND", "SVNCOMMAND", "CVSCOMMAND", "P4COMMAND",
                         "BZRCOMMAND", "MEMORYCHECK_COMMAND", "COVERAGE_COMMAND",
                         "CMAKE_CXX_COMPILER_AR", "CMAKE_CXX_COMPILER_RANLIB"}


def listed(sections):
    out = subprocess.run([str(HERE / "ensure-packages.sh"), "--list", *sections],
                         check=True, capture_output=True, text=True).stdout
    return out.split()


def installed_packages():
    """name -> (essential or required, [dependency alternatives]); provides."""
    fields = "${binary:Package}\t${db:Status-Status}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n"
    out = subprocess.run(["dpkg-query", "-W", "-f", fields],
                         check=True, capture_output=True, text=True).stdout
    packages, provides = {}, {}
    for line in out.splitlines():
        name, status, essential, priority, provided, depends = line.split("\t")
        if status != "installed":
            continue
        base = name.split(":")[0]
        groups = []
        for group in depends.split(","):
            choices = [c.split("(")[0].split(":")[0].strip() for c in group.split("|")]
            if choices and choices[0]:
                groups.append(choices)
        packages.setdefault(base, []).append((name, essential == "yes" or priority == "required", groups))
        for p in provided.split(","):
            p = p.split("(")[0].strip()
            if p:
                provides.setdefault(p, []).append(base)
    return packages, provides


def closure(sections):
    packages, provides = installed_packages()

    def resolve(choice):
        if choice in packages:
            return choice
        return (provides.get(choice) or [None])[0]

    wanted = [p for p in listed(sections) if p in packages]
    wanted += [base for base, versions in packages.items() if any(v[1] for v in versions)]
    seen = set()
    while wanted:
        base = wanted.pop()
        if base in seen:
            continue
        seen.add(base)
        for _, _, groups in packages[base]:
            for group in groups:
                found = next((r for r in map(resolve, group) if r), None)
                if found and found not in seen:
                    wanted.append(found)
    names = [name for base in seen for name, _, _ in packages[base]]
    return names


def usr(path):
    """The path as merged /usr has it: /bin/sh is /usr/bin/sh."""
    for top in ("/bin/", "/sbin/", "/lib/", "/lib64/"):
        if path.startswith(top):
            return "/usr" + path
    return path


def owned_files(sections):
    files = set()
    for name in closure(sections):
        for candidate in (DPKG_INFO / f"{name}.list", DPKG_INFO / f"{name.split(':')[0]}.list"):
            if candidate.exists():
                files.update(usr(line) for line in candidate.read_text().splitlines())
                break
    return files


def held(path, files):
    # A link made by update-alternatives belongs to no package; what it
    # points at does.
    return usr(path) in files or usr(os.path.realpath(path)) in files


def make_folder(folder, sections):
    files = owned_files(sections)
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for programs in PROGRAM_FOLDERS:
        for entry in sorted(os.listdir(programs)):
            path = os.path.join(programs, entry)
            if os.access(path, os.X_OK) and not os.path.isdir(path) and held(path, files) \
                    and not (folder / entry).exists():
                (folder / entry).symlink_to(path)
    print(folder)


def check_cache(cache, roots, sections):
    files = owned_files(sections)
    roots = [os.path.realpath(r) + os.sep for r in roots]
    strays = []
    for line in pathlib.Path(cache).read_text().splitlines():
        key, _, value = line.partition("=")
        name, _, kind = key.partition(":")
        # FindPython keeps the interpreter it found as an internal entry.
        if not (kind == "FILEPATH" or (kind == "INTERNAL" and name.endswith("_EXECUTABLE"))) \
                or not os.path.isabs(value) or name in UNUSED_BY_THE_PROJECT:
            continue
        if not os.path.isfile(value) or not os.access(value, os.X_OK) or value.endswith((".so", ".a", ".dll")):
            continue
        real = os.path.realpath(value)
        if any(real.startswith(r) for r in roots) or held(value, files):
            continue
        strays.append(f"{name} = {value}")
    if strays:
        print(f"{cache} names programs that no listed package holds "
              "(add the package to setup/debian-packages.txt, or name the program where it is used):",
              *strays, sep="\n  ", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "--check-cache" and "--" in args:
        split = args.index("--")
        check_cache(args[1], args[2:split], args[split + 1:])
    elif len(args) >= 2 and not args[0].startswith("-"):
        make_folder(args[0], args[1:])
    else:
        sys.exit(__doc__)
