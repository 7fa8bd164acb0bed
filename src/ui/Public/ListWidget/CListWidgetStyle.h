#ifndef KELO_UI_PUBLIC_LISTWIDGET_CLISTWIDGETSTYLE_H
#define KELO_UI_PUBLIC_LISTWIDGET_CLISTWIDGETSTYLE_H

#include "Public/Style/CKeloStyle.h"

static_assert(!kKeloLibraryBuild, "CListWidgetStyle belongs to the program alone");

// The style of one icon list: an item's background brush is painted behind
// its icon only, and only while the item is selected or under the mouse.
class CListWidgetStyle : public CKeloStyle {
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

#endif
