/*
 * Converts simplified text to traditional in one pass from left to right. At each position the
 * longest matching phrase wins; failing that, one character is looked up by itself, and what
 * neither table holds is copied unchanged. Compile-time checks guard what the pass needs from the
 * tables.
 */
#include "Script.h"

#include "Traditional.h"
#include "WrittenText.h"

#include <algorithm>

namespace orvanel {
namespace {

constexpr bool BySource(const traditional::TPair& a, const traditional::TPair& b) {
    return a.first < b.first;
}
// The binary search in InScript finds entries only in a table sorted by source.
static_assert(std::is_sorted(traditional::kCharacters.begin(), traditional::kCharacters.end(), BySource));
// An empty source would match anywhere and move `at` by 0, so the loop in InScript could run
// forever.
static_assert(std::all_of(traditional::kPhrases.begin(), traditional::kPhrases.end(),
                          [](const traditional::TPair& p) { return !p.first.empty(); }));

// The bytes of the character that `text` starts with; a byte that is not
// well-formed UTF-8 goes through alone, never read past.
std::size_t CharacterLength(std::string_view text) noexcept {
    const std::size_t length = FrontCharacter(text).length;
    // Never 0, so InScript advances past a malformed byte too.
    return length != 0 ? length : 1;
}

}  // namespace

std::string InScript(std::string_view text, TScript script) {
    if (script == TScript::Simplified) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const traditional::TPair* phrase = nullptr;
        for (const auto& candidate : traditional::kPhrases) {
            // Strictly longer, so the table's order matters only between phrases with the same
            // source.
            if (rest.starts_with(candidate.first) && (!phrase || candidate.first.size() > phrase->first.size())) {
                phrase = &candidate;
            }
        }
        if (phrase) {
            out += phrase->second;
            at += phrase->first.size();
            continue;
        }
        const std::string_view character = rest.substr(0, CharacterLength(rest));
        // lower_bound may stop at a different character or at the end, so both are checked before
        // the entry is used.
        const auto found = std::lower_bound(traditional::kCharacters.begin(), traditional::kCharacters.end(),
                                            traditional::TPair{character, {}}, BySource);
        out += found != traditional::kCharacters.end() && found->first == character ? found->second : character;
        at += character.size();
    }
    return out;
}

}  // namespace orvanel
