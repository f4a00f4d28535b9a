#!/usr/bin/env bash
# Installs the packages of the named sections of setup/debian-packages.txt
# that are not installed yet.
#
#   setup/ensure-packages.sh SECTION...      for example: program, or tests windows web
#   setup/ensure-packages.sh --list SECTION...   prints the sections' packages, installs nothing
#
# Runs apt-get only when something is missing, so a set-up machine starts at once.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
list_only=0
if [ "${1:-}" = --list ]; then
    list_only=1
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--list] SECTION..." >&2; exit 2; }

wanted=()
for section in "$@"; do
    # The lines from "[section]" to the next heading, without comments.
    mapfile -t packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$here/debian-packages.txt" |
        awk -v want="[$section]" '/^\[/ { on = ($0 == want); next } on && NF')
    [ ${#packages[@]} -gt 0 ] || { echo "$0: no section [$section] in debian-packages.txt" >&2; exit 2; }
    wanted+=("${packages[@]}")
done
mapfile -t wanted < <(printf '%s\n' "${wanted[@]}" | sort -u)

if [ "$list_only" -eq 1 ]; then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Missing Debian packages: ${missing[*]}; run as root or install sudo." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
