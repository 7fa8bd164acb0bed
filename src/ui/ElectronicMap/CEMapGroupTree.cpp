/*
 * Runs the group tree of the map page: it opens a dialog request for a double-clicked row, expands
 * or collapses the groups from a menu, hides the tree's frame and searches the placed cameras. The
 * tree widget, the model and the page state belong to others; the state is read here, not changed.
 * Results leave as signals, so the code that shows maps and opens dialogs stays outside. For the
 * menu, ShowMenu sets the marks first and MenuChosen then acts on the entry.
 */
#include "ElectronicMap/CEMapGroupTree.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QSet>

#include <vector>

#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPageState.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/LineEdit/CSearchLineEdit.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/ResourceItemType.h"
#include "ui_CElectronicMapClass.h"

using Kelo7310::CHandle;

// Both entries start unmarked. Their icons serve as check marks, which ShowMenu sets anew each
// time before the menu opens.
CEMapGroupTree::CEMapGroupTree(QWidget* page, KeloUiForMac::Ui_CElectronicMapClass& form, const CEMapPageState& state,
                               EmapModel* model, Kelo7310::CGroupMgr* groups, Kelo7310::CEmapMgr* maps, QObject* parent)
    : QObject(parent), m_form(form), m_state(state), m_pModel(model), m_pGroups(groups), m_pMaps(maps) {
    m_pTreeMenu = new QMenu(page);
    const QIcon unchecked(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand = m_pTreeMenu->addAction(unchecked, QCoreApplication::translate("CElectronicMap", "All Expand"));
    m_pActionAllShrink = m_pTreeMenu->addAction(unchecked, QCoreApplication::translate("CElectronicMap", "All Shrink"));
}

CEMapGroupTree::~CEMapGroupTree() = default;

// Asks for the dialog that fits the row: a camera row leads to modifying or adding its hot spot, a
// map row to modifying the map. A camera is traced from stream to group to map, and a gap on that
// way ends the call without a signal.
void CEMapGroupTree::DoubleClicked(const QModelIndex& index) {
    if (!index.isValid() || m_pModel == nullptr) {
        return;
    }
    try {
        const int type = index.data(qKelo7310::kItemTypeRole).toInt();
        if (type == CEMapPageRules::kCameraItem) {
            QModelIndex camera = index;
            CHandle<Kelo7310::CStream> stream;
            if (!m_pModel->GetStreamByIndex(camera, stream)) {
                return;
            }
            CHandle<Kelo7310::CGroup> group = m_pGroups->FindGroup(stream);
            if (group.Empty()) {
                return;
            }
            CHandle<Kelo7310::CEmap> map = m_pMaps->FindEmap(group);
            // A map with locked scale gets no dialog, neither for its cameras nor, further down,
            // for itself.
            if (map.Empty() || map->GetEmapData().IsLockScale) {
                return;
            }
            if (m_pModel->HasHotspotByStreamIndex(camera)) {
                emit ModifyHotspotAsked();
            } else {
                emit AddHotspotAsked();
            }
        } else if (type == CEMapPageRules::kMapItem) {
            QModelIndex node = index;
            CHandle<Kelo7310::CEmap> map = m_pMaps->FindEmap(m_pModel->GetMapLSHByIndex(node));
            if (!map.Empty() && !map->GetEmapData().IsLockScale) {
                emit ModifyMapAsked();
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
}

// Both flags start true and each group with a row disproves one of them. With three groups, two of
// them expanded, both end false; with no group, both stay true.
void CEMapGroupTree::GetGroupExpandState(bool& allExpanded, bool& noneExpanded) {
    allExpanded = true;
    noneExpanded = true;
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    m_pGroups->GetAllGroups(groups);
    for (const CHandle<Kelo7310::CGroup>& group : groups) {
        const QModelIndex index = m_pModel != nullptr ? m_pModel->GetGroupIndex(group) : QModelIndex();
        // A group without a row in the model has no expand state and must not count for either
        // flag.
        if (!index.isValid()) {
            continue;
        }
        if (m_form.m_pGroupsTree->isExpanded(index)) {
            noneExpanded = false;
        } else {
            allExpanded = false;
        }
    }
}

void CEMapGroupTree::SetAllExpand(bool expand) {
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    m_pGroups->GetAllGroups(groups);
    for (const CHandle<Kelo7310::CGroup>& group : groups) {
        const QModelIndex index = m_pModel != nullptr ? m_pModel->GetGroupIndex(group) : QModelIndex();
        if (index.isValid()) {
            m_form.m_pGroupsTree->setExpanded(index, expand);
        }
    }
}

// Opens over top rows; a row with a parent is ignored.
void CEMapGroupTree::ShowMenu(const QModelIndex& index) {
    if (!index.isValid() || index.parent().isValid()) {
        return;
    }
    bool allExpanded = true;
    bool noneExpanded = true;
    GetGroupExpandState(allExpanded, noneExpanded);
    const QIcon checked(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QIcon unchecked(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand->setIcon(allExpanded ? checked : unchecked);
    // With no groups both flags are true. The test on allExpanded keeps the two entries from being
    // marked together, and the expand entry wins.
    m_pActionAllShrink->setIcon(!allExpanded && noneExpanded ? checked : unchecked);
    CModalSeam::ExecMenu(*m_pTreeMenu, QCursor::pos());
}

void CEMapGroupTree::MenuChosen(const QObject* action) {
    if (action == m_pActionAllExpand) {
        SetAllExpand(true);
    } else if (action == m_pActionAllShrink) {
        SetAllExpand(false);
    }
}

// The flag holds the state before the click, so it selects the branch first and is flipped last.
// The button's picture changes along with the frame.
void CEMapGroupTree::ToggleShown() {
    if (m_bGroupTreeHidden) {
        m_form.m_pFrameGroupTree->show();
        m_form.m_pBtnShrink->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/public/separate/SepHide.png);}"));
    } else {
        m_form.m_pFrameGroupTree->hide();
        m_form.m_pBtnShrink->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/public/separate/SepShow.png);}"));
    }
    m_bGroupTreeHidden = !m_bGroupTreeHidden;
}

// Walks down from the current row, wraps to the first row and stops at the first hit. Starting at
// row 3 of rows 0 to 4, it looks at 4, 0, 1 and 2 and ends on reaching 3. The start row is not
// tested, so searching again from a hit moves on to the next one. Rows inside collapsed groups are
// not visited, as indexBelow goes by the visible rows.
void CEMapGroupTree::Search() {
    CSearchLineEdit* field = m_form.m_pSearchLineEdit;
    const QString text = field->GetCurrentFilterText();
    if (text.isEmpty() || m_pModel == nullptr) {
        field->SetFocusToLineEdit();
        return;
    }
    CEMapGroupView* tree = m_form.m_pGroupsTree;
    const QModelIndex start = tree->currentIndex().isValid() ? tree->currentIndex() : m_pModel->index(0, 0);
    // Each row is visited at most once: a start row the walk cannot reach
    // (inside a collapsed group) would otherwise never end it.
    QSet<QPersistentModelIndex> visited;
    QModelIndex row = start;
    while (true) {
        QModelIndex next = tree->indexBelow(row);
        if (!next.isValid()) {
            next = m_pModel->index(0, 0);
        }
        row = next;
        // An empty model gives an invalid first row, which ends the walk here as well.
        if (!row.isValid() || row == start || visited.contains(QPersistentModelIndex(row))) {
            break;
        }
        visited.insert(QPersistentModelIndex(row));
        if (row.data(qKelo7310::kItemTypeRole).toInt() != CEMapPageRules::kCameraItem) {
            continue;
        }
        QModelIndex camera = row;
        // A camera without a hot spot is passed over, since there would be nothing to select on
        // the map.
        if (!m_pModel->HasHotspotByStreamIndex(camera)) {
            continue;
        }
        const QString name = m_pModel->GetHotspotNameByIndex(camera);
        if (!CEMapPageRules::MatchesKeywords(text, name)) {
            continue;
        }
        tree->setCurrentIndex(camera);
        emit GroupChosen(camera);
        emit HotspotFound(name);
        return;
    }
    // Without a hit the shown group is announced again, and the field gets the focus for another
    // try.
    emit GroupChosen(m_state.group);
    field->SetFocusToLineEdit();
}
