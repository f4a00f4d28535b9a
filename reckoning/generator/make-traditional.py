#!/usr/bin/env python3
"""Writes reckoning/Traditional.h: the traditional characters of every text the
program shows, made from the simplified ones with Debian's OpenCC (s2tw: the
characters and Taiwan's standard forms, no regional vocabulary), with the
corrections below.

Every Chinese string literal in the files listed in SOURCES is a text the
program shows. Each is converted whole, so OpenCC chooses a character by its
phrase (农历 → 農曆, 历史 → 歷史); the table keeps, for each simplified
character, the one traditional character it became, and, where one character
became two different ones in different texts, the phrases that decide. The
program then converts any text made of these by phrase first, then by
character, and the generator proves that this gives exactly OpenCC's answer,
corrected, for every text.

A simplified character that OpenCC can map to more than one traditional
character (its STCharacters dictionary lists them) must be in REVIEWED, with
what was decided: a new text with such a character fails until someone has
read it.

usage: make-traditional.py ROOT [--check FILE]   (prints the header, or compares)
"""

import argparse
import pathlib
import re
import subprocess
import sys

SOURCES = [
    "reckoning/ConstUnits.h", "reckoning/Words.h", "reckoning/YearCycle.h",
    "almanac/TypedBirth.cpp",
]

# Corrections to OpenCC's answer, applied to the texts before they make the
# table: (simplified phrase, traditional phrase, why).
CORRECTIONS = [
    ("已时", "巳時", "the sixth period is 巳; the design's 已时 is a slip of the simplified list, "
                   "and the traditional list shows the period's own name"),
    ("丑", "丑", "here always the second earthly branch (丑时, 乙丑), never 醜, ugly, which OpenCC gives it alone"),
    ("凶祸", "凶禍", "凶 is ill fortune, as in 大凶 in the same verses; 兇 is violence"),
    ("念诵", "念誦", "念 as the verse has it (拜佛念弥陀); OpenCC's 唸 is a variant"),
    ("雕梁", "雕梁", "雕梁畫棟 as the dictionaries write it; 樑 is a later variant"),
    ("系金", "繫金", "to tie on a gold belt (系金带) is 繫; OpenCC leaves 系, lineage"),
    ("钟表", "鐘錶", "one spelling of the clock throughout; OpenCC gives 鐘錶 and 鐘表 by context"),
]

# The simplified characters of the texts that OpenCC may map to more than one
# traditional character, as read in every text that has them.
REVIEWED = {
    "万": "萬 (万事, 万贯)", "丑": "丑, the branch: corrected", "个": "個", "丰": "豐 (丰足, 丰厚)",
    "了": "了", "于": "於 (不同于, 属于)", "云": "雲, clouds (乌云, 拨云见日)", "仆": "僕 (仆人)",
    "佛": "佛", "修": "修 (修行)", "克": "克 (高克)", "准": "準 (标准, 说不准)", "凌": "凌 (凌晨)", "冬": "冬, winter (冬令时, Hong Kong's winter time of 1941)",
    "凶": "凶: 大凶 as given, 凶祸 corrected", "出": "出", "划": "劃 (谋划, 筹划)", "别": "別",
    "制": "制 for 24 小时制, 製 for 复制", "历": "曆 throughout: 农历, 公历, 日历, 历法, all the calendar",
    "发": "發 (发愁, 发达)", "只": "只, only", "吃": "吃", "台": "臺 (台湾 → 臺灣, the standard form Taiwan's own dictionaries give; 台灣 is as common)", "合": "合", "同": "同",
    "后": "後 throughout: after (23 点后, 此后, 最后)", "向": "向", "周": "周 (周全)", "困": "困",
    "复": "複 (复制)", "家": "家", "尝": "嘗", "尽": "盡", "局": "局",
    "干": "干 in 干支, 幹 in 能干 (able)", "并": "並 (并改姓), 併 in 一并", "弥": "彌", "当": "當",
    "彩": "彩", "征": "徵 (象征)", "志": "志", "念": "念: 念弥陀 as given, 念诵 corrected", "愿": "願",
    "才": "才", "暗": "暗", "板": "板 (笏板)", "极": "極", "梁": "梁: 雕梁 corrected", "欲": "欲",
    "注": "註 (注定 → 註定, as Taiwan writes it; 注定 is also correct, left as OpenCC gives it)",
    "涌": "湧", "种": "種", "系": "系 to tie is 繫: corrected", "胜": "勝", "表": "表 in 列表, 錶 in 钟表",
    "酸": "酸", "里": "裡, inside (梦里, 心里, 那里), Taiwan's form", "钟": "鐘 (钟表, 分钟)",
    "闲": "閒 (清闲, 闲散), Taiwan's form", "雕": "雕", "面": "面 (前面, 体面, 上面)", "须": "須, must",
}


def literals(text):
    """The string literals of a C++ source that hold a Chinese character."""
    for match in re.finditer(r'"((?:[^"\\\n]|\\.)*)"', text):
        if re.search(r"[\u3400-\u9fff]", match.group(1)):
            yield match.group(1).replace("\\n", "\n").replace('\\"', '"').replace("\\\\", "\\")


def corpus(root):
    texts = set()
    for name in SOURCES:
        texts.update(literals((root / name).read_text(encoding="utf-8")))
    return sorted(texts)


def opencc(texts):
    """OpenCC's s2tw answer for each text, one call for all."""
    # Lines can't cross: a text's own line breaks travel as U+E000.
    joined = "\n".join(text.replace("\n", "\ue000") for text in texts) + "\n"
    answer = subprocess.run(["opencc", "-c", "s2tw.json"], input=joined, capture_output=True, text=True,
                            check=True).stdout
    lines = answer.split("\n")[:-1]
    if len(lines) != len(texts):
        sys.exit("make-traditional: OpenCC gave back another number of lines")
    return [line.replace("\ue000", "\n") for line in lines]


def ambiguous():
    """The simplified characters OpenCC's dictionary gives several forms."""
    dump = subprocess.run(["opencc_dict", "-i", "/usr/share/opencc/STCharacters.ocd2", "-o", "/dev/stdout",
                           "-f", "ocd2", "-t", "text"], capture_output=True, text=True, check=True).stdout
    several = set()
    for line in dump.splitlines():
        source, _, targets = line.partition("\t")
        if len(targets.split(" ")) > 1:
            several.add(source)
    return several


def corrected(text, converted):
    for simplified, traditional, _ in CORRECTIONS:
        start = text.find(simplified)
        while start >= 0:
            converted = converted[:start] + traditional + converted[start + len(traditional):]
            start = text.find(simplified, start + 1)
    return converted


def apply(text, characters, phrases):
    """The program's conversion: the longest phrase at each place, else the character."""
    out = []
    i = 0
    longest = max((len(p) for p in phrases), default=0)
    while i < len(text):
        for length in range(min(longest, len(text) - i), 0, -1):
            if text[i:i + length] in phrases:
                out.append(phrases[text[i:i + length]])
                i += length
                break
        else:
            out.append(characters.get(text[i], text[i]))
            i += 1
    return "".join(out)


def table(texts):
    converted = [corrected(text, answer) for text, answer in zip(texts, opencc(texts))]
    forms = {}
    for text, answer in zip(texts, converted):
        if len(text) != len(answer):
            sys.exit(f"make-traditional: OpenCC changed the length of {text!r}")
        for source, target in zip(text, answer):
            forms.setdefault(source, {}).setdefault(target, 0)
            forms[source][target] += 1
    # Each character's most common form; the texts where it takes another
    # get their phrase, the corrections' first.
    characters = {source: max(targets, key=lambda t: (targets[t], t)) for source, targets in forms.items()}
    phrases = {simplified: traditional for simplified, traditional, _ in CORRECTIONS}

    def consistent(phrase, traditional):
        """Whether the phrase converts the same way wherever the texts have it."""
        return all(answer[i:i + len(phrase)] == traditional
                   for text, answer in zip(texts, converted)
                   for i in range(len(text)) if text.startswith(phrase, i))

    def covered(text, i):
        return any(text.startswith(p, j) for p in phrases for j in range(max(0, i - len(p) + 1), i + 1))

    for text, answer in zip(texts, converted):
        for i, (source, target) in enumerate(zip(text, answer)):
            if characters[source] == target or covered(text, i):
                continue
            # The shortest word around it that decides: the character before
            # and it, it and the one after, then all three.
            for start, end in ((i - 1, i + 1), (i, i + 2), (i - 1, i + 2)):
                if start >= 0 and end <= len(text) and consistent(text[start:end], answer[start:end]):
                    phrases[text[start:end]] = answer[start:end]
                    break
            else:
                sys.exit(f"make-traditional: no phrase decides {source} in {text!r}")
    characters = {s: t for s, t in characters.items() if s != t}
    for text, answer in zip(texts, converted):
        if apply(text, characters, phrases) != answer:
            sys.exit(f"make-traditional: the table does not give OpenCC's answer for {text!r}")
    return texts, converted, characters, phrases


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def header(characters, phrases):
    lines = [
        "#pragma once",
        "",
        "// Written by reckoning/generator/make-traditional.py from the program's texts",
        "// with Debian's OpenCC (s2tw) and the corrections listed there; a test writes",
        "// it again and compares. Sorted by their UTF-8 bytes, for a binary search.",
        "",
        "#include <array>",
        "#include <string_view>",
        "#include <utility>",
        "",
        "namespace orvanel::traditional {",
        "",
        "using TPair = std::pair<std::string_view, std::string_view>;",
        "",
        f"inline constexpr std::array<TPair, {len(phrases)}> kPhrases{{{{",
    ]
    for source in sorted(phrases, key=lambda s: s.encode()):
        lines.append(f"    {{{quoted(source)}, {quoted(phrases[source])}}},")
    lines += ["}};", "", f"inline constexpr std::array<TPair, {len(characters)}> kCharacters{{{{"]
    row = []
    for source in sorted(characters, key=lambda s: s.encode()):
        row.append(f"{{{quoted(source)}, {quoted(characters[source])}}}")
        if len(row) == 6:
            lines.append("    " + ", ".join(row) + ",")
            row = []
    if row:
        lines.append("    " + ", ".join(row) + ",")
    lines += ["}};", "", "}  // namespace orvanel::traditional", ""]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", type=pathlib.Path)
    parser.add_argument("--show", action="store_true", help="print every text beside its conversion")
    args = parser.parse_args()
    texts, converted, characters, phrases = table(corpus(args.root))
    several = ambiguous()
    unread = sorted({c for text in texts for c in text if c in several} - set(REVIEWED))
    if unread:
        sys.exit(f"make-traditional: nobody has read the texts with {' '.join(unread)}: "
                 "read them and add each to REVIEWED")
    if args.show:
        for text, answer in zip(texts, converted):
            print(f"{text}\n{answer}\n")
        return
    sys.stdout.write(header(characters, phrases))


if __name__ == "__main__":
    main()
