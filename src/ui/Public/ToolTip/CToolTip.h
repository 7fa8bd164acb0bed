#ifndef KELO_UI_PUBLIC_TOOLTIP_CTOOLTIP_H
#define KELO_UI_PUBLIC_TOOLTIP_CTOOLTIP_H

#include "Public/GuiVariant.h"

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

#include <type_traits>

class QWidget;

KELO_WIDGET_NS_BEGIN

// The widget library's own tool tips: hints, slider values and short status
// texts shown in one shared window (CToolLabel) with the system's timing,
// placement and hiding rules rather than the toolkit's. GUI thread only.
class CToolTip {
public:
    CToolTip() = delete;

    // Shows `text` near the global point `pos` for `widget` (may be null),
    // moves it to a new text or place, or hides it when `text` is empty.
    // While the pointer stays inside `rect` (in `widget`'s coordinates) the
    // tip stays put.
    static void showText(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect);
    static void showText(const QPoint& pos, const QString& text, QWidget* widget = nullptr);
    // As showText, but the tip stays up while `widget` has the keyboard
    // focus, whatever the pointer does or the time, and goes when it loses
    // it: for a field that tells why it refused a key.
    static void ShowTextWhileFocused(const QPoint& pos, const QString& text, QWidget* widget);
    // As showText without a rectangle; a newly made tip gets the object name
    // "CTooltipLabel" so that the program's style sheet can tell it apart.
    // The program alone has it.
    template <KeloBuild B = kKeloBuild, std::enable_if_t<B == KeloBuild::Program, int> = 0>
    static void ShowTextUpdatabel(const QPoint& pos, const QString& text, QWidget* widget) {
        ShowNamed(pos, text, widget, QRect(), "CTooltipLabel");
    }
    // Hides a visible tip; the window stays for the next show to replace.
    static void HideTipImmediately();
    static bool isVisible();
    static QString text();
    static QPalette palette();
    static void setPalette(const QPalette& palette);
    static QFont font();
    static void setFont(const QFont& font);

private:
    static void ShowNamed(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                          const char* objectName, QWidget* holder = nullptr);
};

KELO_WIDGET_NS_END

#endif
