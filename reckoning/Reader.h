#pragma once

// How the program meets its reader, the same in every front end: the
// characters it reads from the language it names, the faces set in them, and
// how long a typed answer waits before it is spoken. Each front end passes
// its own language tag and adds only its platform's generic faces.

#include "Script.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// A language tag as BCP 47 writes it ("zh-Hant-TW") or as POSIX and Qt's
// locale names do ("zh_TW"), in letters of any case, taken apart.
struct TLanguageTag {
    bool chinese = false;
    std::string script;  // as BCP 47 spells it: "Hant", "Hans", ... or empty
    std::string region;  // "TW", "HK", "419", ... or empty
};
[[nodiscard]] TLanguageTag ReadLanguageTag(std::string_view tag);

// Traditional for Chinese of Taiwan, Hong Kong or Macau, or Chinese written in
// traditional characters (zh-Hant); a script named decides (zh-Hans-HK is
// simplified). The design's simplified characters for every other language.
[[nodiscard]] TScript ScriptOfLanguage(std::string_view tag);

enum class TFace { Sans, Serif };

// The Chinese faces for a script, the first installed first: Noto's (every
// Linux desktop, and Wine, which shows the host's fonts), Apple's, then
// Windows' own. Each script's glyphs have their own standard shapes (骨, 户),
// so traditional text is set in a traditional face and never the other way.
[[nodiscard]] std::span<const std::string_view> ChineseFaces(TScript script, TFace face) noexcept;

// A birth's conversion is spoken once the typing has paused this long, so
// that a screen reader is not talked over at every key.
inline constexpr int kSpeakingPauseMs = 500;

}  // namespace orvanel
