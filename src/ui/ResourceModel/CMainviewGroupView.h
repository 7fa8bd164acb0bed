#ifndef KELO_UI_RESOURCEMODEL_CMAINVIEWGROUPVIEW_H
#define KELO_UI_RESOURCEMODEL_CMAINVIEWGROUPVIEW_H

#include <QModelIndex>
#include <QPixmap>
#include <QPoint>

#include <vector>

#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Public/Table/CMainTreeView.h"

class CGroupModel;
class QAction;
class QDrag;
class QMenu;
class QMimeData;

// The camera tree on the left of a live-view page, over the live-view group
// model. Cameras and whole groups are dragged from it onto the play windows
// ("Group/Stream": the group's row, and the camera's row for a camera, 4
// bytes each, lowest first). Its menus switch a camera or a whole group
// between main and sub stream and expand or collapse every group
// themselves; for a camera's state window, settings and clock they only
// name the camera's key, and the page acts. Zero channels have neither a
// stream choice nor a state.
class CMainviewGroupView : public CMainTreeView {
    Q_OBJECT

public:
    explicit CMainviewGroupView(QWidget* parent = nullptr);

    // Kept for the page; the tree itself does not use it.
    void SetParentView(QWidget* page) { m_pParentView = page; }
    QWidget* GetParentView() const { return m_pParentView; }

    void CreateMenu();
    // False for the sub stream and for an index without camera.
    bool IsMainStream(const QModelIndex& index) const;
    // Over every shown group; both stay true without groups.
    void GetGroupExpandState(bool& allExpanded, bool& allCollapsed) const;
    // Zero channels aside; both false for an empty group.
    void GetGroupStreamType(const QModelIndex& index, bool& allMain, bool& allSub) const;
    // False for an index without camera and for a zero channel.
    bool SetStreamType(const QModelIndex& index, bool toMain);
    void SetAllExpand(bool expand);
    // True when at least one camera of the group was set.
    bool SetAllStreamType(const QModelIndex& index, bool toMain);

    // What a drag from the index carries, with its picture; null for the
    // clips and snapshots nodes, an invalid index or another model.
    QMimeData* CreateDragData(const QModelIndex& index, QPixmap& pixmap) const;

    unsigned int GetMenuStreamLsh() const { return m_uStreamLsh; }

signals:
    void PressedSig(const QModelIndex& miIndex);
    // Declared for the page's wiring; a drop on the tree changes nothing.
    void DropSig(int iGroup, int iStream, void* pPlayWnd);
    void SignalMenuShowState(unsigned int uStreamLsh);
    void SignalMenuShowConfig(unsigned int uStreamLsh);
    void SignalMenuCheckTime(unsigned int uStreamLsh);

public slots:
    void OnShowMenu(const QPoint& ptMenu);
    void OnMenuTriggered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Runs the drag; the one step that needs a real pointer.
    virtual void ExecDrag(QDrag* drag);
    // The widget the dragged data comes from, null when from elsewhere.
    virtual QObject* DropSource(const QDropEvent* event) const;

private:
    CGroupModel* GroupModel() const;
    // The one selected index, invalid unless exactly one is selected.
    QModelIndex SingleSelected() const;
    Kelo7310::CHandle<Kelo7310::CStream> StreamOf(const QModelIndex& index) const;
    // The cameras of the index's group, none for an empty group.
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> StreamsOfGroup(const QModelIndex& index) const;
    // Every group of the manager that the model shows, with its index.
    std::vector<QModelIndex> ShownGroupIndexes() const;

    QWidget* m_pParentView = nullptr;
    QMenu* m_pStreamMenu = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pActState = nullptr;
    QAction* m_pActConfig = nullptr;
    QAction* m_pActCheckTime = nullptr;
    QAction* m_pActMainStream = nullptr;
    QAction* m_pActSubStream = nullptr;
    QAction* m_pActAllExpand = nullptr;
    QAction* m_pActAllShrink = nullptr;
    QAction* m_pActAllMain = nullptr;
    QAction* m_pActAllSub = nullptr;
    QPoint m_ptPress;
    unsigned int m_uStreamLsh = ~0u;
};

#endif
