/*
 * Fills a pattern's slots from left to right; values left over once the slots run out are dropped.
 */
#include "Words.h"

namespace orvanel {

std::string Say(std::string_view pattern, std::initializer_list<std::string_view> values) {
    constexpr std::string_view kSlot = "{}";
    std::string said;
    auto value = values.begin();
    for (std::size_t at = pattern.find(kSlot); at != std::string_view::npos && value != values.end();
         at = pattern.find(kSlot)) {
        said.append(pattern.substr(0, at)).append(*value++);
        // Inserted text is not searched again, so a value containing "{}" stays literal.
        pattern.remove_prefix(at + kSlot.size());
    }
    return said.append(pattern);
}

}  // namespace orvanel
