#!/usr/bin/env bash
# Node and the npm packages the tests use, each folder pinned by its own
# lockfile: the web page's tests (web/) and the independent lunar calendar the
# almanac is held against (almanac/tests/reference/). A Node that is already
# there is used as it is; Debian's nodejs and npm conflict with one installed
# from elsewhere, so they are installed only when there is none. Playwright
# drives Debian's chromium and puppeteer-core Debian's firefox-esr
# (setup/debian-packages.txt): no browser is downloaded.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    "$here/ensure-packages.sh" node
fi

for folder in "$here/../web" "$here/../almanac/tests/reference"; do
    # npm ci again only when the lockfile changed since the last install.
    stamp="$folder/node_modules/.package-lock.json"
    if [ ! -f "$stamp" ] || [ "$folder/package-lock.json" -nt "$stamp" ]; then
        (cd "$folder" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
    fi
done
