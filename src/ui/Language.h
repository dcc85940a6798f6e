// The languages Fivora speaks, and switching between them while it runs.
#pragma once

#include <vector>

#include <QString>

struct TLanguage {
    const char* Code;  // "system", "en", "fr", "de", "es"
    const char* Name;  // in its own language; "System" is worded in the current one
};
const std::vector<TLanguage>& Languages();

// Puts the program in a language: its translations and Qt's own, and the
// locale numbers are written in. "system" follows the system's locale, and
// any code Fivora does not speak gives English. Every window hears of it
// (QEvent::LanguageChange). Returns the language in effect ("en", "fr"...).
QString ApplyLanguage(const QString& code);
// The language in effect.
QString CurrentLanguage();
