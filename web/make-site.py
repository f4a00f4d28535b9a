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
import subprocess
import xml.etree.ElementTree as ElementTree

PAGE_FILES = ["index.html", "style.css", "core.js", "card.js", "app.js", "manifest.webmanifest"]

SVG = "http://www.w3.org/2000/svg"

# The icon's mark reaches farthest from its centre at the ends of the shadow
# under the feet, 0.59 of the icon's side; drawn at 0.62 of the picture that
# is 0.37 of it, inside the circle of 0.40 a maskable icon may be cut to.
MASKABLE_SCALE = 0.62


def draw_icons(icon, out, rsvg_convert):
    """The PNG icons phones and the manifest ask for, drawn from the SVG icon.
    The maskable and Apple ones lie on the icon's own ground, full bleed: a
    launcher cuts the first to its shape, and iOS fills transparency with black."""
    ElementTree.register_namespace("", SVG)

    def draw(name, size, source):
        subprocess.run([rsvg_convert, "--width", str(size), "--height", str(size), "--output", str(out / name)],
                       input=source, check=True)

    def on_ground(size, scale):
        # The icon nested whole as an inner <svg>, so that it is drawn as
        # vectors at the size it lands at.
        mark = ElementTree.parse(icon).getroot()
        ground = mark.find(f"{{{SVG}}}rect").get("fill")
        side = size * scale
        mark.attrib.update(x=str((size - side) / 2), y=str((size - side) / 2), width=str(side), height=str(side))
        wrapper = ElementTree.Element(f"{{{SVG}}}svg", width=str(size), height=str(size))
        ElementTree.SubElement(wrapper, f"{{{SVG}}}rect", width="100%", height="100%", fill=ground)
        wrapper.append(mark)
        return ElementTree.tostring(wrapper)

    draw("icon-192.png", 192, icon.read_bytes())
    draw("icon-512.png", 512, icon.read_bytes())
    draw("icon-maskable-512.png", 512, on_ground(512, MASKABLE_SCALE))
    draw("apple-touch-icon.png", 180, on_ground(180, 1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page's source folder")
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--rsvg-convert", default="rsvg-convert", help="the program that draws the PNG icons")
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    for name in PAGE_FILES:
        shutil.copyfile(args.page / name, out / name)
    shutil.copyfile(args.icon, out / "icon.svg")
    draw_icons(args.icon, out, args.rsvg_convert)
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
