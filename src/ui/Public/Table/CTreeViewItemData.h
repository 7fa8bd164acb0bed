#ifndef KELO_UI_PUBLIC_TABLE_CTREEVIEWITEMDATA_H
#define KELO_UI_PUBLIC_TABLE_CTREEVIEWITEMDATA_H

#include "Public/GuiVariant.h"

#include <QVariant>

KELO_WIDGET_NS_BEGIN

// One stored value of a cell, keyed by its column and item data role.
struct CTreeViewItemData {
    int column = 0;
    int role = 0;
    QVariant value;
};

KELO_WIDGET_NS_END

#endif
