#ifndef KELO_UI_PUBLIC_BASE_CUSERDATA_H
#define KELO_UI_PUBLIC_BASE_CUSERDATA_H

#include "Public/GuiVariant.h"

#include <QVariant>

KELO_WIDGET_NS_BEGIN

// One role-keyed value of a CUserDataInterface. Roles start at 32
// (Qt::UserRole) for the program's own data.
struct CUserData {
    int role = 0;
    QVariant value;
};

KELO_WIDGET_NS_END

#endif
