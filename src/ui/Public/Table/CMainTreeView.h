#ifndef KELO_UI_PUBLIC_TABLE_CMAINTREEVIEW_H
#define KELO_UI_PUBLIC_TABLE_CMAINTREEVIEW_H

#include "Public/Table/CTreeView.h"

static_assert(!kKeloLibraryBuild, "CMainTreeView is the program's side-panel tree");

// The tree in the look of the program's side panels: no header, no
// indentation, no grid lines, group headers with arrows.
class CMainTreeView : public CTreeView {
    Q_OBJECT

public:
    explicit CMainTreeView(QWidget* parent = nullptr);

protected:
    // The press of the side-panel trees: the standard handling, a left
    // press remembered in `leftPress`, and the row under the pointer made
    // current. The row pressed, invalid on empty space.
    QModelIndex PressRow(QMouseEvent* event, QPoint& leftPress);
};

#endif
