#pragma once

// The ways people write a list entry that the lists do not spell so: digits
// from an input method's full-width mode, a space that is not ASCII, 巳时 for
// the list's "已时", 二十 for "廿十", the months' other names, a period
// without its 时. Each names exactly one entry; anything else names none, and
// the caller refuses it rather than weighing it as 0.

#include "Reckoning.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// One way of writing an entry other than the list's own spelling, after
// full-width forms are folded to ASCII and 時, 臘 to 时, 腊.
struct TEntryVariant {
    TWeightKind kind;
    std::string_view written;
    std::string_view entry;  // the list's own spelling
};

// Every variant RecogniseEntry knows beyond the folding and the year's forms.
[[nodiscard]] std::span<const TEntryVariant> EntryVariants() noexcept;

// The digits of a year written in a way the year list reads (2003, ２００３,
// 二〇〇三, 2003年, white space around it), whatever their number; nothing
// for a text that is not so written.
[[nodiscard]] std::optional<std::string> TypedYearDigits(std::string_view text);

// The row of the table of `kind` that `text` names: its own entry, or a way
// of writing exactly that entry, with white space at either end. Nothing for
// any other text, and for a `kind` that names no table.
[[nodiscard]] std::optional<std::size_t> RecogniseEntry(std::string_view text,
                                                       TWeightKind kind);

}  // namespace orvanel
