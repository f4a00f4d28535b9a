#pragma once

// Which characters the person reads the window in, from the system's
// language as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; Windows' user
// language).

#include "BirthConversion.h"
#include "Script.h"

#include <QStringList>

class QLocale;

namespace orvanel {

// Traditional for Chinese of Taiwan, Hong Kong or Macau, or Chinese written in
// traditional characters (zh_Hant); the design's simplified characters for
// every other language.
[[nodiscard]] TScript ScriptOfLanguage(const QLocale& language);

// The system's first language's, asked once.
[[nodiscard]] TScript ReaderScript();

// The birthplace a reader of the language most likely means: Taiwan, Hong
// Kong or Macau for Chinese of those places, the mainland for every other.
[[nodiscard]] TBirthPlace PlaceOfLanguage(const QLocale& language);

// The system's first language's.
[[nodiscard]] TBirthPlace ReaderPlace();

// The Chinese faces for the reader's characters, the first installed first:
// Noto's (every Linux desktop, and Wine, which shows the host's fonts), else
// Windows' own. Each script's glyphs have their own standard shapes (骨, 户),
// so traditional text is set in a traditional face and never the other way.
[[nodiscard]] QStringList ChineseFaces(bool serif);

}  // namespace orvanel
