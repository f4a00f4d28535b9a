#pragma once

// The two scripts a person reads the program in: the design's simplified
// characters, and traditional characters for readers in Taiwan, Hong Kong,
// Macau and overseas. The traditional texts are the simplified ones converted
// once, when the program is built (Traditional.h).

#include <string>
#include <string_view>

namespace orvanel {

enum class TScript { Simplified, Traditional };

// `text` as a reader of `script` reads it: as written, or in traditional
// characters, phrase by phrase where a phrase decides (已时 is 巳時, 干支
// keeps 干), else character by character. Anything that is not one of the
// program's Chinese characters (digits, Latin, punctuation, traditional
// characters typed in) comes through as it is.
[[nodiscard]] std::string InScript(std::string_view text, TScript script);

}  // namespace orvanel
