#ifndef KELO_UI_RESOURCEMODEL_CEMAPGROUPVIEW_H
#define KELO_UI_RESOURCEMODEL_CEMAPGROUPVIEW_H

#include <QModelIndex>
#include <QPoint>

#include "Public/Table/CMainTreeView.h"

class QDrag;

// The camera tree of the e-map page, over the e-map group model. A press
// picks the group whose map is shown; a camera that is not yet on its
// group's map is dragged onto the map under "Group/StreamMap" (its group's
// row, then its child row, 4 bytes each, lowest first). Cameras already
// placed, of a group without a map, or of a map whose scale is locked start
// no drag. The tree takes no drops.
class CEMapGroupView : public CMainTreeView {
    Q_OBJECT

public:
    explicit CEMapGroupView(QWidget* parent = nullptr);

signals:
    void PressedSig(const QModelIndex& miIndex);
    void ItemRightClicked(QModelIndex& miItem);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Runs the drag; the one step that needs a real pointer.
    virtual void ExecDrag(QDrag* drag);

private:
    // Whether the camera at the index may go onto its group's map now.
    bool CanPlace(const QModelIndex& index) const;

    QPoint m_ptPress;
};

#endif
