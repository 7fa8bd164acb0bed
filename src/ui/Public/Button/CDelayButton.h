#ifndef KELO_UI_PUBLIC_BUTTON_CDELAYBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CDELAYBUTTON_H

#include "Public/Button/CPushButton.h"

KELO_WIDGET_NS_BEGIN

class CWidgetTimer;

// A push button that reports when clicking has stopped: 2 seconds after the
// last release of a series, and not while the button stays checked.
class CDelayButton : public CPushButton {
    Q_OBJECT

public:
    explicit CDelayButton(QWidget* parent = nullptr);
    CDelayButton(const QString& text, QWidget* parent = nullptr);
    CDelayButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

signals:
    void SignalDelayRelease();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Init();
    void OnTimer();

    CWidgetTimer* m_timer = nullptr;
};

KELO_WIDGET_NS_END

#endif
