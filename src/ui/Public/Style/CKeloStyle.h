#ifndef KELO_UI_PUBLIC_STYLE_CKELOSTYLE_H
#define KELO_UI_PUBLIC_STYLE_CKELOSTYLE_H

#include "Public/GuiVariant.h"

#include <QProxyStyle>

#include <memory>

static_assert(!kKeloLibraryBuild, "CKeloStyle is the program's application style");

// The program's application style: the toolkit's Windows style without
// focus frames or styled-panel frame lines, with picture-drawn progress bars
// and horizontal sliders and the control panel's picture behind selected
// view items.
class CKeloStyle : public QProxyStyle {
    Q_OBJECT

public:
    CKeloStyle();
    ~CKeloStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

    // Drawn over the icon of a selected view item.
    static constexpr const char* kSelectedItemPicture = ":images/ControlPanel/ListView-hover.png";

private:
    void DrawProgressBarGroove(const QStyleOption* option, QPainter* painter) const;
    void DrawHorizontalSlider(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;

    // The toolkit's common geometry of sub-controls, asking this style for
    // its metrics.
    std::unique_ptr<QStyle> m_common;
};

#endif
