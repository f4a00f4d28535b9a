#!/usr/bin/env python3
"""Lays out the static site: the page's files, the module's bytes as a classic
script (a page opened from a file may load scripts but not fetch a .wasm), and
the service worker with the list of files it keeps and a cache name that
changes with any of them."""

import argparse
import base64
import hashlib
import json
import pathlib
import shutil

PAGE_FILES = ["index.html", "style.css", "core.js", "card.js", "app.js", "manifest.webmanifest"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page's source folder")
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    for name in PAGE_FILES:
        shutil.copyfile(args.page / name, out / name)
    shutil.copyfile(args.icon, out / "icon.svg")
    module = base64.b64encode(args.wasm.read_bytes()).decode("ascii")
    (out / "orvanel-wasm.js").write_text(f'self.OrvanelWasm = "{module}";\n', encoding="utf-8")

    kept = sorted(path.name for path in out.iterdir())
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = (args.page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + kept + ["sw.js"]))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main()
