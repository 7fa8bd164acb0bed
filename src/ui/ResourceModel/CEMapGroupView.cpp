/*
 * Turns mouse input on the camera tree into signals and drags. A press records its position in
 * m_ptPress; later moves measure their distance from it and take the dragged row from it, and
 * CanPlace has the last word before a drag starts.
 */
#include "ResourceModel/CEMapGroupView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "BusinessRelated/CameraLookup.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CHandleException.h"
#include "ResourceModel/CStreamItem.h"
#include "ResourceModel/EmapModel.h"

CEMapGroupView::CEMapGroupView(QWidget* parent) : CMainTreeView(parent) {}

void CEMapGroupView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = PressRow(event, m_ptPress);
    if (index.isValid()) {
        emit PressedSig(index);
    }
}

bool CEMapGroupView::CanPlace(const QModelIndex& index) const {
    // The unchecked cast relies on mouseMoveEvent having tested the model's type first; any other
    // caller must do the same.
    const auto* maps = static_cast<const EmapModel*>(model());
    const auto* camera = dynamic_cast<const CStreamItem*>(maps->itemFromIndex(index));
    if (camera == nullptr || !camera->GetHotSpot().Empty()) {
        return false;
    }
    try {
        const Kelo7310::CHandle<Kelo7310::CGroup> group =
            Kelo7310::CGroupMgr::Instance()->FindGroup(camera->GetStream());
        if (group.Empty()) {
            return false;
        }
        const Kelo7310::CHandle<Kelo7310::CEmap> map = Kelo7310::CEmapMgr::Instance()->FindEmap(group);
        return !map.Empty() && !map->GetEmapData().IsLockScale;
    } catch (const Kelo7310::CHandleException&) {
        // A handle that throws on the way counts as not placeable, so no drag starts.
        return false;
    }
}

void CEMapGroupView::mouseMoveEvent(QMouseEvent* event) {
    // With a start distance of 10, a move by (4, 5) measures 9 and is still a press.
    if (!(event->buttons() & Qt::LeftButton) || dynamic_cast<EmapModel*>(model()) == nullptr ||
        (event->pos() - m_ptPress).manhattanLength() < QApplication::startDragDistance()) {
        CMainTreeView::mouseMoveEvent(event);
        return;
    }
    // The row under the press, not under the pointer, which may have crossed into a neighbouring
    // row by now.
    const QModelIndex index = indexAt(m_ptPress);
    // A top-level row has no parent, so groups are never dragged and the payload below can count
    // on a parent row.
    if (!index.isValid() || !index.parent().isValid() || !CanPlace(index)) {
        return;
    }
    QByteArray payload;
    // Both numbers are positions in the tree as it stands now. The map node takes row 0 of its
    // group, so a camera there has row 1 or higher.
    ConvertIntToArray(index.parent().row(), index.row(), payload);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("Group/StreamMap"), payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    ExecDrag(drag);
    CMainTreeView::mouseMoveEvent(event);
}

// Blocks until the drop or cancel. The move action removes nothing here: the camera keeps its row.
void CEMapGroupView::ExecDrag(QDrag* drag) { drag->exec(Qt::MoveAction); }

void CEMapGroupView::contextMenuEvent(QContextMenuEvent* event) {
    // Not const because the signal passes a mutable reference; it refers to this local, so a
    // receiver must not keep it.
    QModelIndex index = indexAt(event->pos());
    if (index.isValid()) {
        emit ItemRightClicked(index);
    }
}
