#ifndef KELO_UI_RESOURCEMODEL_CGROUPTREEVIEW_H
#define KELO_UI_RESOURCEMODEL_CGROUPTREEVIEW_H

#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include "Public/Table/CTreeView.h"

class QDrag;

// A group tree (groups on top, their cameras under them) where cameras and
// groups are picked, reordered and dragged outside the live-view and e-map
// pages. A multiple selection stays inside one group's cameras, or among
// groups. Its drag carries the group's row and, for a camera, the camera's
// row, 4 bytes each, lowest first, under a MIME type of the owner's choice;
// when the model itself lists that type the data stays empty and the owner
// reorders on SignalDrop. The view never moves rows itself.
class CGroupTreeView : public CTreeView {
    Q_OBJECT

public:
    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool enable);
    void SetDragRootItemEnable(bool enable);
    // Extended selection, or a single one.
    void SetMultiSelectEnabled(bool enable);
    void SetMimeType(const QString& mimeType);
    QString GetMimeType() const { return m_strMimeType; }

signals:
    void ItemRightClicked(QModelIndex& miItem);
    void ItemDoubleClicked(QModelIndex& miItem);
    // Put the dragged item at position iChild among the cameras of group row
    // iParent, or among the groups when iParent is -1.
    void SignalDrop(int iChild, int iParent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Runs the drag; the one step that needs a real pointer.
    virtual void ExecDrag(QDrag* drag);
    // The widget a drag comes from, null when from elsewhere.
    virtual QObject* DropSource(const QDropEvent* event) const;

private:
    void RememberPress(const QPoint& pos);
    // Selects the index when unselected, deselects it otherwise.
    void ToggleSelected(const QModelIndex& index);
    // Whether the point lies in the right half of the row's rectangle.
    bool InRightHalf(const QModelIndex& index, const QPoint& pos) const;

    QPoint m_ptPress;
    // Persistent: rows may come and go between the press and its use.
    QPersistentModelIndex m_pressIndex;
    bool m_bDragRoot = true;
    QString m_strMimeType;
};

#endif
