#ifndef YK_CONFIG_PAGEKIT_YKREMLANGUAGE_H
#define YK_CONFIG_PAGEKIT_YKREMLANGUAGE_H

#include <QLocale>
#include <QString>

#include "YKRemConfigApi.h"

class QWidget;

// The language numbers of the library, the texts its settings keep them as,
// and the translators of the language loaded at the first initialisation.

// The settings text of the number; an empty text (and a debug trace) for a
// number outside 0-24.
QString ChangeLanguageTypeToQStr(int language);
// The number whose settings text equals `language` exactly, letter case
// included; -1 when none does.
int ChangeQStrToLanguageType(const QString& language);
// The same, comparing without letter case; what the settings accept.
int ChangeQStrToLanguageTypeIgnoringCase(const QString& language);
// The window locale of the number; false for a number outside 0-24.
bool GetLanguageTypeLocale(int language, QLocale& locale);

// Reads the stored language, refreshes the settings' locale and loads the
// translators of that language. Always 1: a language that cannot be loaded
// leaves the windows in their source texts.
int LoadConfigXML();
// Loads and installs the library's and Qt's translators of the language
// from "../Resources/translations/" beside the application, making them on
// first use. False for a number outside 0-24 or when a translator cannot be
// made.
bool LoadTranslator(int language);
// Removes and deletes both translators; the clean-up that ends the last
// initialisation calls it.
void UnloadTranslators();
// The number of the last LoadTranslator, -1 before the first.
int GetLoadedLanguageType();

namespace YKConfig {

// Gives the window the locale of the language; false, changing nothing, for
// a null window or a number outside 0-24.
bool SetWindLocale(QWidget* window, int language);

}  // namespace YKConfig

#endif
