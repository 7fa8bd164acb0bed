#ifndef KELO_UI_PUBLIC_LISTWIDGET_CLISTWIDGET_H
#define KELO_UI_PUBLIC_LISTWIDGET_CLISTWIDGET_H

#include "Public/GuiVariant.h"

#include <QListWidget>

static_assert(!kKeloLibraryBuild, "CListWidget belongs to the program alone");

// The icon list of the control panel: its highlight lies behind the icon
// only, it takes no keyboard input and only left-button releases, and it
// tells its owner each time the mouse leaves it, so the owner can clear its
// hover state.
class CListWidget : public QListWidget {
    Q_OBJECT

public:
    explicit CListWidget(QWidget* parent = nullptr);

signals:
    void LeaveWidget();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
};

#endif
