/*
 * Takes a language tag apart and settles from it which Chinese characters a reader gets, then
 * supplies the font names to set them in. The script choice rests on the parsed tag alone, and a
 * caller passes its result on to the font lookup. No state changes between calls.
 */
#include "Reader.h"

#include <algorithm>
#include <iterator>

namespace orvanel {
namespace {

// ASCII only: a tag's letters are, and the C library's locale has no say.
char Lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// True for an empty text too, so callers test the length as well.
bool IsLetters(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), [](char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; });
}
bool IsDigits(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::array<std::string_view, 4> kSansSimplified{"Noto Sans CJK SC", "PingFang SC", "Microsoft YaHei",
                                                          "SimSun"};
constexpr std::array<std::string_view, 3> kSerifSimplified{"Noto Serif CJK SC", "Songti SC", "SimSun"};
constexpr std::array<std::string_view, 4> kSansTraditional{"Noto Sans CJK TC", "PingFang TC", "Microsoft JhengHei",
                                                           "PMingLiU"};
constexpr std::array<std::string_view, 3> kSerifTraditional{"Noto Serif CJK TC", "Songti TC", "PMingLiU"};

}  // namespace

TLanguageTag ReadLanguageTag(std::string_view tag) {
    TLanguageTag read;
    // POSIX names may end in a character set or a modifier: zh_TW.UTF-8@x.
    tag = tag.substr(0, tag.find_first_of(".@"));
    const std::size_t end = tag.find_first_of("-_");
    const std::string_view language = tag.substr(0, end);
    read.chinese = language.size() == 2 && Lower(language[0]) == 'z' && Lower(language[1]) == 'h';
    // Past the last separator the whole rest is removed, which leaves the tag empty and ends the
    // loop below.
    tag.remove_prefix(end == std::string_view::npos ? tag.size() : end + 1);
    while (!tag.empty()) {
        const std::size_t cut = tag.find_first_of("-_");
        const std::string_view part = tag.substr(0, cut);
        tag.remove_prefix(cut == std::string_view::npos ? tag.size() : cut + 1);
        // A script counts only before a region, so zh-Hant-TW yields both, while in zh-TW-Hant the
        // last part ends the loop unread.
        if (part.size() == 4 && read.script.empty() && read.region.empty() && IsLetters(part)) {
            read.script = {Upper(part[0]), Lower(part[1]), Lower(part[2]), Lower(part[3])};
        } else if (read.region.empty() && ((part.size() == 2 && IsLetters(part)) ||
                                           (part.size() == 3 && IsDigits(part)))) {
            // Upper leaves digits as they are, so "tw" becomes "TW" and "419" stays "419".
            std::transform(part.begin(), part.end(), std::back_inserter(read.region), Upper);
        } else {
            break;  // variants and extensions say nothing of script or region
        }
    }
    return read;
}

TScript ScriptOfLanguage(std::string_view tag) {
    const TLanguageTag read = ReadLanguageTag(tag);
    // This must come before the region test, or zh-Hans-HK would turn traditional through its HK.
    if (!read.chinese || read.script == "Hans") {
        return TScript::Simplified;
    }
    if (read.script == "Hant") {
        return TScript::Traditional;
    }
    // Relies on the region being stored in capitals; a bare "zh" has none and stays simplified.
    const bool traditional = read.region == "TW" || read.region == "HK" || read.region == "MO";
    return traditional ? TScript::Traditional : TScript::Simplified;
}

std::span<const std::string_view> ChineseFaces(TScript script, TFace face) noexcept {
    if (script == TScript::Traditional) {
        // The two arrays differ in length, so one arm is made a span explicitly to give both a
        // common type. The span views static arrays and stays valid after the return.
        return face == TFace::Serif ? std::span<const std::string_view>(kSerifTraditional) : kSansTraditional;
    }
    return face == TFace::Serif ? std::span<const std::string_view>(kSerifSimplified) : kSansSimplified;
}

}  // namespace orvanel
