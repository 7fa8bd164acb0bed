#ifndef KELO_UI_USERLEVELTOSTRING_H
#define KELO_UI_USERLEVELTOSTRING_H

#include <QString>

#include "InfoMgr/DataProcess/CUserDataProcess.h"

// The translated name of a user level; empty for a value that is none.
QString UserLevelToString(Kelo7310::tagUserData::UserLevel level);

#endif
