#ifndef KELO_UI_USERLEVELTOSTRING_H
#define KELO_UI_USERLEVELTOSTRING_H

#include <QString>

#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CUserDataProcess.h"

// The display names of user levels and permission types, translated in the
// running language, and back. A name maps back only in the language that
// produced it; the reverse lookups compare exactly.

// Empty (null) for a value that is no level.
QString UserLevelToString(Kelo7310::tagUserData::UserLevel level);
// 0 and 1 for the super user's and the administrator's names, 2 for any
// other text.
Kelo7310::tagUserData::UserLevel StringToUserLevel(QString text);
// Empty (null) for the types without a name and for numbers outside the
// table; those types get no row in the permission trees.
QString PermissionTypeToString(Kelo7310::tagPermissionData::PermissionType type);
// The type whose name equals the text; 0 (no permission) for a text that
// names none.
Kelo7310::tagPermissionData::PermissionType StringToPermissionType(QString text);

#endif
