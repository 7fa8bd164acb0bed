#ifndef YK_CONFIG_FRAME_YKREMLANGUAGE_H
#define YK_CONFIG_FRAME_YKREMLANGUAGE_H

#include <QString>

#include "YKRemConfigApi.h"

// The language numbers of the library and the texts its settings keep them
// as.

// The settings text of the number; an empty text for a number outside 0-24.
QString ChangeLanguageTypeToQStr(int language);
// The number of a settings text compared without letter case; -1 for a text
// the library does not know.
int ChangeQStrToLanguageType(const QString& language);

#endif
