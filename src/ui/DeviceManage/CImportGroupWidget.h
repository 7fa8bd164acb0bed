#ifndef KELO_UI_CIMPORTGROUPWIDGET_H
#define KELO_UI_CIMPORTGROUPWIDGET_H

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Public/CHandle.h"

namespace KeloUiForMac {
class Ui_CImportGroupWidgetClass;
}
namespace Kelo7310 {
class CGroup;
class CStream;
}  // namespace Kelo7310
class CGroupModel;
class QAction;
class QMenu;

// The group panel of the camera import page and of the wizard's group step:
// the groups of the shared group model with their cameras, where groups are
// created, renamed, reordered and deleted and cameras renamed, deleted,
// reordered and moved between groups. It keeps no data of its own; every
// change goes through the group manager, and every change needs the group
// management right, checked again whatever way the action came. GUI thread
// only.
class CImportGroupWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxGroups = 256;
    static constexpr int kMaxGroupCameras = 64;

    // A row of the tree as numbers: a group row has no camera row (-1); no
    // row at all has no group row either.
    struct ItemPlace {
        int groupRow = -1;
        int cameraRow = -1;
        bool operator==(const ItemPlace& other) const {
            return groupRow == other.groupRow && cameraRow == other.cameraRow;
        }
    };

    explicit CImportGroupWidget(QWidget* parent = nullptr);
    ~CImportGroupWidget() override;

    KeloUiForMac::Ui_CImportGroupWidgetClass* Form() const { return m_ui.get(); }

    void SetViewDragEnable(bool enable);
    void SetExpanded(const QModelIndex& index, bool expanded);
    QModelIndex CurrentGroupViewIndex() const;
    QList<QModelIndex> SelectedIndexes() const;
    void SetCurrentGroupViewIndex(const QModelIndex& index);
    // A new group of that name, current and expanded; an empty handle after
    // the operator was told why not.
    Kelo7310::CHandle<Kelo7310::CGroup> CreatDeviceGroup(QString name);
    // Whether the user may manage groups.
    void OnUpdate(bool enable);

    void CreateMenu();
    // Makes current what stays nearest to the rows about to be deleted.
    void SetCurrentSelItem(const QList<QModelIndex>& indexes);
    void ModifyStream(QModelIndex& index);
    void ModifyGroup(QModelIndex& index);
    void GetGroupExpandState(bool& allExpanded, bool& allCollapsed);
    void SetAllExpand(bool expand);

    // Where an item at place `from` goes so that it lands just before the
    // item at place `anchor` (the count of items for the end).
    static int DropPlace(int from, int anchor) { return from < anchor ? anchor - 1 : anchor; }
    // Moves each of `moved`, in its order, just before `anchor` (at the end
    // when there is none), reading the order afresh before each move, so
    // the moved items end up together and in the order given. False when an
    // item is no longer in the order; the moves before it stay.
    template <typename Item>
    static bool MoveBeforeAnchor(const std::function<std::vector<Item>()>& order,
                                 const std::function<void(const Item&, int)>& moveTo, const std::vector<Item>& moved,
                                 const Item* anchor);
    // Which of the rows to be deleted (sorted, all under one parent) gives
    // way to which row: the next one under the same parent, else the one
    // before, else the parent, else group row 1. `siblings` counts the rows
    // under their parent and `groups` the group rows; no row when none fits.
    static ItemPlace NextCurrentItem(const QList<ItemPlace>& sorted, int siblings, int groups);
    // Over the expanded states of the groups: whether all are expanded and
    // whether all are collapsed; both with no group.
    static void ExpandState(const QList<bool>& expanded, bool& allExpanded, bool& allCollapsed);
    // The report of a drop whose target group was full.
    static QString MoveFailedText(const QStringList& failedNames);

public slots:
    void OnAddGroupBtnClicked();
    void OnDelSelectedRows();
    void OnSlotModifyGroup();
    void GroupDoubleClicked(QModelIndex& index);
    void OnDrop(int position, int groupRow);
    void OnSlotSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void ItemRightClicked(QModelIndex& index);
    void OnMenuTriggered();

private:
    CGroupModel* Model() const;
    bool HasRight() const;
    QList<QModelIndex> SortedSelection() const;
    int SelectedRowCount() const;
    void UpdateButtons();
    void DeleteStreams(const QList<QModelIndex>& sorted);
    void DeleteGroups(const QList<QModelIndex>& sorted);
    void DropGroups(int position, const QList<QModelIndex>& sorted);
    void DropStreams(int position, int groupRow, const Kelo7310::CHandle<Kelo7310::CGroup>& target,
                     const QList<QModelIndex>& sorted);
    void RefreshStreamName(const Kelo7310::CHandle<Kelo7310::CGroup>& group,
                           const Kelo7310::CHandle<Kelo7310::CStream>& stream);
    void EnableEditEntries(QAction* modify, QAction* remove, QAction* update);

    std::unique_ptr<KeloUiForMac::Ui_CImportGroupWidgetClass> m_ui;
    QMenu* m_pStreamMenu = nullptr;
    QAction* m_pStreamModifyAction = nullptr;
    QAction* m_pStreamDeleteAction = nullptr;
    QAction* m_pStreamUpdateNameAction = nullptr;
    QMenu* m_pGroupMenu = nullptr;
    QAction* m_pExpandAllAction = nullptr;
    QAction* m_pShrinkAllAction = nullptr;
    QAction* m_pGroupModifyAction = nullptr;
    QAction* m_pGroupDeleteAction = nullptr;
    QAction* m_pGroupUpdateNameAction = nullptr;
};

template <typename Item>
bool CImportGroupWidget::MoveBeforeAnchor(const std::function<std::vector<Item>()>& order,
                                          const std::function<void(const Item&, int)>& moveTo,
                                          const std::vector<Item>& moved, const Item* anchor) {
    for (const Item& item : moved) {
        const std::vector<Item> now = order();
        const auto at = std::find(now.begin(), now.end(), item);
        if (at == now.end()) {
            return false;
        }
        int anchorPlace = static_cast<int>(now.size());
        if (anchor != nullptr) {
            const auto found = std::find(now.begin(), now.end(), *anchor);
            if (found != now.end()) {
                anchorPlace = static_cast<int>(found - now.begin());
            }
        }
        moveTo(item, DropPlace(static_cast<int>(at - now.begin()), anchorPlace));
    }
    return true;
}

#endif
