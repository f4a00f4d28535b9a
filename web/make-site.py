#!/usr/bin/env python3
"""Lays out the static site: the page's files, with the pickers' entries and
every word of the page from the core's catalogue written into the HTML (an
element marked data-word="NAME" gets the word as its text, data-word-ATTR as
that attribute), and its scripts, one after the other in page.js, named in
it; the module as a binary, compiled while it streams in where the page is
served, and its bytes as a classic script for a page opened from a file
(which may load scripts but not fetch a .wasm); the page's texts in
traditional characters, as the module converts them (traditional.js), for
the page to say again in the reader's characters; and the service worker
with the list of files it keeps and a cache name that changes with any of
them."""


import argparse
import base64
import hashlib
import html
import json
import pathlib
import re
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

# Only a page opened from a file loads it, and a file needs no worker.
FILE_ONLY = "orvanel-wasm.js"
# Made here, before the page's own scripts: every text of the page's in
# traditional characters.
TRADITIONAL = "traditional.js"
# The page's scripts, one after the other in one file: a phone fetches one,
# and it compresses better whole than in parts.
SCRIPT = "page.js"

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


def options(names):
    return "".join(f'<option value="{html.escape(name)}">{html.escape(name)}</option>' for name in names)


def year_options(lists):
    """The list's sixty years as the design has them, and the other years the
    core takes before and after them, so that the picker runs in the order of
    the calendar."""
    years = lists["year"]
    before = [y for y in lists["otherYears"] if int(y) < int(years[0])]
    after = [y for y in lists["otherYears"] if int(y) > int(years[-1])]
    if not before and not after:
        return options(years)

    def group(names):
        return f'<optgroup label="{names[0]}—{names[-1]}">{options(names)}</optgroup>'

    return "".join(group(names) for names in (before, years, after) if names)


def with_words(source, words):
    """Each element marked with a word's name gets the word: data-word as its
    text (the element is empty in the source), data-word-ATTR as ATTR."""
    def word(name):
        if name not in words:
            raise SystemExit(f"make-site: the catalogue has no word {name}")
        return words[name]

    def element(match):
        tag = match.group(0)
        for attribute, name in re.findall(r' data-word-([a-z-]+)="(\w+)"', tag):
            tag = tag[:-1] + f' {attribute}="{html.escape(word(name))}">'
        text = re.search(r' data-word="(\w+)"', tag)
        return tag + (html.escape(word(text.group(1)), quote=False) if text else "")

    return re.sub(r"<[a-z0-9]+ [^>]*data-word[^>]*>", element, source)


def page(source, lists):
    form = lists["birthForm"]
    filled = {
        "<!--@scripts@-->": "\n".join(f'<script src="{name}" defer></script>' for name in [TRADITIONAL, SCRIPT]),
        "<!--@year@-->": year_options(lists),
        "<!--@month@-->": options(lists["month"]),
        "<!--@day@-->": options(lists["day"]),
        "<!--@hour@-->": options(lists["hour"]),
        "<!--@rules@-->": html.escape(form["rules"]),
        # The birthplaces by their number in the module's order.
        "<!--@places@-->": "".join(f'<option value="{i}" data-word="place{i}"></option>'
                                   for i in range(len(form["places"]))),
        "@first@": form["first"],
        "@last@": form["last"],
    }
    for mark, text in filled.items():
        if mark not in source:
            raise SystemExit(f"make-site: index.html has no {mark}")
        source = source.replace(mark, text)
    if "@" in source.replace("@media", ""):
        raise SystemExit("make-site: index.html keeps a mark nothing filled")
    return with_words(source, page_words(lists))


def page_words(lists):
    """The page's words by the names its HTML marks them with."""
    places = {f"place{i}": name for i, name in enumerate(lists["birthForm"]["places"])}
    return {**lists["words"], **places}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", type=pathlib.Path, required=True, help="the page's source folder")
    parser.add_argument("--files", nargs="+", required=True, help="the page's files copied as they are")
    parser.add_argument("--scripts", nargs="+", required=True, help="the page's scripts, in the order they run")
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--lists", type=pathlib.Path, required=True,
                        help="lists.mjs's answer: the module's lists and the HTML's texts in traditional characters")
    parser.add_argument("--icon", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--rsvg-convert", default="rsvg-convert", help="the program that draws the PNG icons")
    parser.add_argument("--node", default="node", help="Node, which makes the scripts small (minify.mjs)")
    args = parser.parse_args()

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    for name in args.files:
        shutil.copyfile(args.page / name, out / name)
    (out / SCRIPT).write_text("".join((args.page / name).read_text(encoding="utf-8") for name in args.scripts),
                              encoding="utf-8")
    answers = json.loads(args.lists.read_text(encoding="utf-8"))
    lists = answers["lists"]
    (out / "index.html").write_text(page((args.page / "index.html").read_text(encoding="utf-8"), lists),
                                    encoding="utf-8")
    shutil.copyfile(args.wasm, out / "orvanel.wasm")
    traditional = json.dumps(answers["traditional"], ensure_ascii=False, sort_keys=True)
    (out / TRADITIONAL).write_text(f"self.OrvanelTraditional = {traditional};\n", encoding="utf-8")
    shutil.copyfile(args.icon, out / "icon.svg")
    draw_icons(args.icon, out, args.rsvg_convert)
    module = base64.b64encode(args.wasm.read_bytes()).decode("ascii")
    (out / FILE_ONLY).write_text(f'self.OrvanelWasm = "{module}";\n', encoding="utf-8")

    kept = sorted(path.name for path in out.iterdir() if path.name != FILE_ONLY)
    # The worker's own text counts too: a worker changed alone is a new build,
    # and must never fill, or on a failure drop, the cache the page in use reads.
    worker = (args.page / "sw.js").read_text(encoding="utf-8")
    digest = hashlib.sha256(b"sw.js\0" + worker.encode())
    for name in kept:
        digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(["./"] + kept + ["sw.js"]))
    (out / "sw.js").write_text(worker, encoding="utf-8")
    # The page's scripts, without comments, white space and long local names;
    # traditional.js is data already, written as JSON, and the worker stays
    # as written, read as it is by the tests of an update.
    subprocess.run([args.node, str(pathlib.Path(__file__).with_name("minify.mjs")), str(out), SCRIPT], check=True)


if __name__ == "__main__":
    main()
