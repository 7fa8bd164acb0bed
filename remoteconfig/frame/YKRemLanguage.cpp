#include "YKRemLanguage.h"

#include "Zul.h"

namespace {

// Indexed by the language number; "Spainish" is the settings files' own
// spelling.
const char* const kYKRemLanguageTexts[] = {
    "English",   "Chinese", "Greek",     "Dutch",      "Czech",      "Slovak",
    "French",    "Italian", "Russian",   "Korean",     "Thai",       "Traditional_Chinese",
    "Malaysia",  "Hebrew",  "Bulgarian", "Portuguese", "Spainish",   "Polish",
    "Hungarian", "Deutsch", "Croatian",  "Finnish",    "Vietnamese", "Japanese",
    "Turkish",
};
static_assert(sizeof(kYKRemLanguageTexts) / sizeof(kYKRemLanguageTexts[0]) == YK_REM_LANGUAGE_LAST + 1,
              "one text per language number");

}  // namespace

QString ChangeLanguageTypeToQStr(int language) {
    if (language < 0 || language > YK_REM_LANGUAGE_LAST) {
        ZUL_OutputDebug("YKRem---Language is not supported.");
        return QString();
    }
    return QString::fromLatin1(kYKRemLanguageTexts[language]);
}

int ChangeQStrToLanguageType(const QString& language) {
    const QString wanted = language.trimmed();
    for (int number = 0; number <= YK_REM_LANGUAGE_LAST; ++number) {
        if (wanted.compare(QLatin1String(kYKRemLanguageTexts[number]), Qt::CaseInsensitive) == 0) {
            return number;
        }
    }
    return -1;
}
