#pragma once

// The one crossing between Qt's UTF-16 strings and the core's UTF-8 texts.

#include "ReaderScript.h"
#include "Words.h"

#include <QString>

#include <string>
#include <string_view>

namespace orvanel {

[[nodiscard]] inline std::string ToUtf8(const QString& text) {
    return text.toStdString();
}

[[nodiscard]] inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the program's own, in the characters the person reads. Data that
// passes through (a date typed, a folder's path) goes by FromUtf8 as it is.
[[nodiscard]] inline QString Shown(std::string_view text) {
    return FromUtf8(InScript(text, ReaderScript()));
}

// A line of the program's with data filled in ("{}", Say): the line in the
// reader's characters, the data as it is.
[[nodiscard]] inline QString ShownWith(std::string_view pattern, const QString& data) {
    return FromUtf8(Say(InScript(pattern, ReaderScript()), {ToUtf8(data)}));
}

}  // namespace orvanel
