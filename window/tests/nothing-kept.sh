#!/usr/bin/env bash
# Runs a program with a home of its own in a scratch folder: HOME and the XDG
# folders for settings, data, state and caches all inside it, Pictures made
# beforehand. Once the program has ended, the folder must hold what it held
# before and one new file, in Pictures, named PICTURE (a pattern): no settings
# file, no cache, no recent-files entry, no folder made on the way.
# Usage: nothing-kept.sh PICTURE PROGRAM [ARGS...]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 PICTURE PROGRAM [ARGS...]" >&2
    exit 2
fi
picture=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME/Pictures"

everything() { (cd "$scratch" && find . -mindepth 1 | sort); }
before=$(everything)
status=0
"$@" || status=$?
new=$(comm -13 <(echo "$before") <(everything))

# shellcheck disable=SC2254 # the picture's name is a pattern
case $new in
    "./home/Pictures/"$picture) [[ $new != *$'\n'* ]] && { echo "kept: ${new#./home/}"; exit "$status"; } ;;
esac
echo "FAIL: the run should leave one picture in Pictures; it left:"
while IFS= read -r path; do
    [ -n "$path" ] || continue
    echo "  ${path#./home/}"
    if [ -f "$scratch/$path" ] && [[ $path != *.png ]]; then
        sed 's/^/      /' "$scratch/$path" | head -n 20
    fi
done <<<"$new"
exit 1
