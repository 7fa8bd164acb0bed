#ifndef KELO_UI_PUBLIC_STYLE_CKELOSTYLE_H
#define KELO_UI_PUBLIC_STYLE_CKELOSTYLE_H

#include "Public/GuiVariant.h"

#include <QProxyStyle>

static_assert(!kKeloLibraryBuild, "CKeloStyle is the program's application style");

// The program's application style: the toolkit's Windows style without
// focus frames, with the control panel's picture behind selected view items.
class CKeloStyle : public QProxyStyle {
    Q_OBJECT

public:
    CKeloStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Drawn over the icon of a selected view item.
    static constexpr const char* kSelectedItemPicture = ":images/ControlPanel/ListView-hover.png";
};

#endif
