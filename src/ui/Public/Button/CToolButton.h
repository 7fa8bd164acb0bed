#ifndef KELO_UI_PUBLIC_BUTTON_CTOOLBUTTON_H
#define KELO_UI_PUBLIC_BUTTON_CTOOLBUTTON_H

#include "Public/GuiVariant.h"

#include <QToolButton>

static_assert(!kKeloLibraryBuild, "CToolButton belongs to the program alone");

class CWidgetTimer;

// A tool button that, when asked, ignores presses and releases for a while
// after a click, so a hasty double click does not run an action twice.
class CToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit CToolButton(QWidget* parent = nullptr);

    void SetClickIntervalEnable(bool enable) { m_intervalEnabled = enable; }
    void SetClickInterval(int milliseconds) { m_interval = milliseconds; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_intervalEnabled = false;
    int m_interval = 0;
    CWidgetTimer* m_timer;
};

#endif
