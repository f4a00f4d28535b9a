#pragma once

// The reader as the system names them: its first language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG; Windows' user language), passed to the core's rules
// (Reader.h), and the core's faces for the reader's characters.

#include "BirthConversion.h"
#include "Reader.h"

#include <QStringList>

namespace orvanel {

// The characters of the system's first language, asked once.
[[nodiscard]] TScript ReaderScript();

// The birthplace of the system's first language.
[[nodiscard]] TBirthPlace ReaderPlace();

// The core's faces for the reader's characters.
[[nodiscard]] QStringList ChineseFaces(TFace face);

}  // namespace orvanel
