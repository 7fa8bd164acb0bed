/*
 * Routes every show through ShowNamed, which updates the label while it is visible and makes a new
 * one otherwise. A label that was only hidden is thus not shown again: creating the next one
 * deletes it. The palette is kept here and outlasts the labels, while QApplication keeps the font
 * under the label's class name.
 */
#include "Public/ToolTip/CToolTip.h"

#include <QApplication>
#include <QWidget>

#include "Public/ToolTip/CToolLabel.h"

KELO_WIDGET_NS_BEGIN

namespace {

// Made on first use from the application's palette of that moment.
QPalette& ToolTipPalette() {
    static QPalette palette;
    return palette;
}

}  // namespace

void CToolTip::showText(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect) {
    ShowNamed(pos, text, widget, rect, "ctooltip_label");
}

void CToolTip::showText(const QPoint& pos, const QString& text, QWidget* widget) {
    ShowNamed(pos, text, widget, QRect(), "ctooltip_label");
}

void CToolTip::ShowTextWhileFocused(const QPoint& pos, const QString& text, QWidget* widget) {
    ShowNamed(pos, text, widget, QRect(), "ctooltip_label", widget);
}

void CToolTip::ShowNamed(const QPoint& pos, const QString& text, QWidget* widget, const QRect& rect,
                         const char* objectName, QWidget* holder) {
    CToolLabel* label = CToolLabel::instance;
    if (label != nullptr && label->isVisible()) {
        if (text.isEmpty()) {
            // This hide waits 300 ms and does nothing while a focused widget holds the tip.
            label->hideTip();
            return;
        }
        const QPoint local = widget != nullptr ? widget->mapFromGlobal(pos) : pos;
        // An unchanged tip is neither moved nor given more time; its expiry timer runs on.
        if (label->tipChanged(local, text, widget)) {
            label->reuseTip(text);
            label->setTipRect(widget, rect);
            label->placeTip(pos, widget);
        }
        // Set on every show, so a plain show with a null holder ends an earlier hold.
        label->holdWhileFocused(holder);
        return;
    }
    if (text.isEmpty()) {
        return;
    }
    label = new CToolLabel(text, widget);
    label->setTipRect(widget, rect);
    label->placeTip(pos, widget);
    label->setObjectName(QLatin1String(objectName));
    label->holdWhileFocused(holder);
    label->show();
}

void CToolTip::HideTipImmediately() {
    if (CToolLabel::instance != nullptr && CToolLabel::instance->isVisible()) {
        CToolLabel::instance->hide();
    }
}

bool CToolTip::isVisible() { return CToolLabel::instance != nullptr && CToolLabel::instance->isVisible(); }

// Still returns the last text after the tip has been hidden, until the label is deleted.
QString CToolTip::text() { return CToolLabel::instance != nullptr ? CToolLabel::instance->text() : QString(); }

QPalette CToolTip::palette() { return ToolTipPalette(); }

void CToolTip::setPalette(const QPalette& palette) {
    ToolTipPalette() = palette;
    // A new label reads the stored palette in its constructor; a live one has to be told.
    if (CToolLabel::instance != nullptr) {
        CToolLabel::instance->setPalette(palette);
    }
}

// The label's own class name: the library's is qualified by its namespace.
QFont CToolTip::font() { return QApplication::font(CToolLabel::staticMetaObject.className()); }

void CToolTip::setFont(const QFont& font) { QApplication::setFont(font, CToolLabel::staticMetaObject.className()); }

KELO_WIDGET_NS_END
