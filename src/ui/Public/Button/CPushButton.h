#ifndef KELO_UI_PUBLIC_BUTTON_CPUSHBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CPUSHBUTTON_H

#include "Public/GuiVariant.h"

#include <QPushButton>

KELO_WIDGET_NS_BEGIN

// The push button of every window: it reports the pointer entering and
// leaving, and counts its whole rectangle as the button, so a click on the
// corners of a style-sheet border image is a click.
class CPushButton : public QPushButton {
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
    CPushButton(const QString& text, QWidget* parent = nullptr);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

KELO_WIDGET_NS_END

#endif
