#pragma once

// Which characters the person reads the window in, from the system's
// language as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG; Windows' user
// language).

#include "Script.h"

class QLocale;

namespace orvanel {

// Traditional for Chinese of Taiwan, Hong Kong or Macau, or Chinese written in
// traditional characters (zh_Hant); the design's simplified characters for
// every other language.
[[nodiscard]] TScript ScriptOfLanguage(const QLocale& language);

// The system's first language's, asked once.
[[nodiscard]] TScript ReaderScript();

}  // namespace orvanel
