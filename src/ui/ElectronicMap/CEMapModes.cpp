/*
 * Moves the e-map page between groups and between view and edit mode, keeping the tree, stacked
 * pages, items and bar in step through the shared page state. Tree presses and both jumps to
 * another map end in ClickedGroup, which settles the mode, has ShowCurrentGroupMap load the group
 * and then enters that mode. ClickedGroup reads the tree's current row, so a jump must set that
 * row first.
 */
#include "ElectronicMap/CEMapModes.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

#include "ElectronicMap/CEMapBar.h"
#include "ElectronicMap/CEMapItems.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPageState.h"
#include "ElectronicMap/CEMapPicture.h"
#include "ElectronicMap/EMapPageRights.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/ResourceItemType.h"
#include "ui_CElectronicMapClass.h"

CEMapModes::CEMapModes(QWidget* page, KeloUiForMac::Ui_CElectronicMapClass& form, CEMapPageState& state,
                       EmapModel* model, CEMapPicture& picture, CEMapItems& items, CEMapBar& bar, QObject* parent)
    : QObject(parent),
      m_pPage(page),
      m_form(form),
      m_state(state),
      m_pModel(model),
      m_picture(picture),
      m_items(items),
      m_bar(bar) {}

CEMapModes::~CEMapModes() = default;

void CEMapModes::UserChanged() {
    if (EMapMayEditQuietly()) {
        return;
    }
    // Edit mode ends for a user without the right whether or not a map is
    // shown, or the next group would open editable.
    m_state.editMode = false;
    // EnterViewMode returns early when no group is valid, so the items are locked here as well.
    m_items.SetEditable(false);
    EnterViewMode();
}

void CEMapModes::EnterViewMode() {
    if (!m_state.group.isValid()) {
        return;
    }
    m_state.editMode = false;
    m_items.SetEditable(false);
    if (m_pModel != nullptr) {
        m_pModel->SetIsLockScale(m_state.group, true);
    }
    m_bar.UpdateBottom(0);
    m_form.m_BtnParentMap->hide();
}

// Does not check the right itself: AskForEditMode and ClickedGroup both do so before they call it.
void CEMapModes::EnterEditMode() {
    if (!m_state.group.isValid()) {
        return;
    }
    m_state.editMode = true;
    m_items.SetEditable(true);
    if (m_pModel != nullptr) {
        m_pModel->SetIsLockScale(m_state.group, false);
    }
    m_bar.UpdateBottom(0);
    if (m_items.SelectedHotRegions().size() == 1) {
        m_bar.UpdateBottom(1);
    } else if (m_items.SelectedHotRegions().size() > 1) {
        m_bar.UpdateBottom(2);
    }
    SetGotoParentBtn();
}

void CEMapModes::AskForEditMode() {
    if (!EMapMayEdit(m_pPage)) {
        return;
    }
    EnterEditMode();
}

// The passed index is ignored in favour of the tree's current row. A press within the shown group
// leaves map and mode alone and only renews the selection and the bar.
void CEMapModes::ClickedGroup(const QModelIndex& index) {
    Q_UNUSED(index);
    const QModelIndex group = CEMapPageRules::GroupOf(m_form.m_pGroupsTree->currentIndex());
    if (!group.isValid()) {
        return;
    }
    if (group != m_state.group) {
        m_state.group = group;
        m_state.reloadPicture = true;
        // The right is checked before the map is shown: a refused user must
        // never see the new map editable, and falls back to view mode.
        const bool edit = m_state.editMode && EMapMayEdit(m_pPage);
        // ShowCurrentGroupMap hands m_state.editMode to the items, so a refusal must be stored
        // before that call.
        if (!edit) {
            m_state.editMode = false;
        }
        ShowCurrentGroupMap();
        if (edit) {
            EnterEditMode();
        } else {
            EnterViewMode();
        }
    }
    m_items.DeselectHotRegions();
    m_items.LinkGroupToCameraItem(m_form.m_pGroupsTree->currentIndex());
    m_bar.UpdateBottom(0);
}

// Without a group or model the add page comes up with no button, a group with no map gets the
// button, and an unreadable picture gets the warning text. Items are placed only past these three
// exits.
void CEMapModes::ShowCurrentGroupMap() {
    // The items are about to be placed anew, perhaps for another map: a
    // zoom's positions still pending are written for the items they are of.
    if (m_picture.ZoomSavePending()) {
        emit ZoomSaveDue();
    }
    QWidget* addPage = m_form.m_pPageAddMap;
    if (!m_state.group.isValid() || m_pModel == nullptr) {
        m_form.m_pStackedWidget->setCurrentWidget(addPage);
        m_form.m_pBtnAddMap->hide();
        m_form.m_pLabelWarnInfo->hide();
        m_bar.UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    tagEmapInfo info;
    QList<tagHotSpotInfo> hotSpots;
    QList<tagHotRegionInfo> regions;
    if (!m_pModel->GetMapByGroup(m_state.group, &info, hotSpots) ||
        !m_pModel->GetHotRegionByGroup(m_state.group, regions)) {
        m_form.m_pStackedWidget->setCurrentWidget(addPage);
        m_form.m_pBtnAddMap->show();
        m_form.m_pLabelWarnInfo->hide();
        m_bar.UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    if (!CEMapPageRules::PictureReadable(qKelo7310::ConvertToUnicode(info.szPicPath, false))) {
        m_form.m_pStackedWidget->setCurrentWidget(addPage);
        m_form.m_pLabelWarnInfo->show();
        m_form.m_pBtnAddMap->hide();
        return;
    }
    m_form.m_pStackedWidget->setCurrentWidget(m_form.m_pPageMap);
    // Loading moves the picture and the items, so saving goes off before the first move and comes
    // back for each kind only after its own load.
    m_items.SetHotspotSaving(false);
    m_items.SetHotRegionSaving(false);
    if (m_state.reloadPicture) {
        CEMapNode* picture = m_picture.MapNode();
        picture->m_bSavePos = false;
        m_picture.LoadMapPicture(&info);
        picture->m_bSavePos = true;
    }
    m_items.LoadMapHotSpots(hotSpots);
    m_items.SetHotspotSaving(true);
    m_items.LoadMapHotRegions(regions);
    m_items.SetHotRegionSaving(true);
    m_items.SetEditable(m_state.editMode);
    m_bar.UpdateBottom(0);
    SetGotoParentBtn();
}

// The guard is the group, not a flag, so this works again after RowsRemoved has cleared the group.
// An empty model gives an invalid first row, which ends on the add page.
void CEMapModes::LoadMapViewInitState() {
    if (m_state.group.isValid() || m_pModel == nullptr) {
        return;
    }
    const QModelIndex first = m_pModel->index(0, 0);
    m_form.m_pGroupsTree->setCurrentIndex(first);
    m_state.group = first;
    m_state.reloadPicture = true;
    ShowCurrentGroupMap();
    if (m_state.group.isValid()) {
        EnterViewMode();
    }
}

void CEMapModes::SetGotoParentBtn() {
    bool found = false;
    if (m_state.group.isValid() && m_pModel != nullptr) {
        QModelIndex mapNode = m_pModel->index(0, 0, m_state.group);
        unsigned int parentKey = 0;
        if (mapNode.isValid() && mapNode.data(qKelo7310::kItemTypeRole).toInt() == CEMapPageRules::kMapItem &&
            m_pModel->HasHotRegion(m_state.group, mapNode, parentKey)) {
            m_uParentMapLSH = parentKey;
            found = true;
        }
    }
    m_form.m_BtnParentMap->setEnabled(found);
    m_form.m_BtnParentViewMap->setEnabled(found);
}

void CEMapModes::GotoParentMap() {
    if (m_uParentMapLSH == 0 || m_pModel == nullptr) {
        m_form.m_BtnParentMap->setEnabled(false);
        return;
    }
    const QModelIndex group = m_pModel->GetMapModelIndex(m_uParentMapLSH);
    m_form.m_pGroupsTree->setCurrentIndex(group);
    ClickedGroup(group);
}

// With several regions selected the lowest key decides: of 2 and 5, the map linked to 2 is opened.
void CEMapModes::GotoLinkMap() {
    if (m_items.SelectedHotRegions().empty() || m_pModel == nullptr) {
        return;
    }
    const QModelIndex group = m_pModel->GetMapModelIndex(m_items.SelectedHotRegions().begin()->second);
    m_form.m_pGroupsTree->setCurrentIndex(group);
    ClickedGroup(group);
}

void CEMapModes::RowsRemoved(const QModelIndex& parent, int first, int last) {
    if (m_pModel == nullptr) {
        return;
    }
    // A valid parent means rows below a group went, so the shown group stays and its items are
    // placed again without reloading the picture.
    if (parent.isValid()) {
        m_state.reloadPicture = false;
        ShowCurrentGroupMap();
        return;
    }
    const int shown = m_state.group.isValid() ? m_state.group.row() : -1;
    int row = 0;
    // If a row still stands at `first`, row 0 is shown. Otherwise the removed rows were the last:
    // with rows 4 to 5 gone, a shown row 1 stays 1 and a shown row 4 becomes 0.
    if (!m_pModel->index(first, 0).isValid()) {
        if (shown >= first && shown <= last) {
            row = 0;
        } else if (shown > last) {
            row = shown - (last - first + 1);
        } else {
            row = shown;
        }
    }
    // With no group shown, row can be -1 and is raised to 0; an empty model then gives an invalid
    // index and the add page.
    const QModelIndex group = m_pModel->index(std::max(row, 0), 0);
    m_form.m_pGroupsTree->setCurrentIndex(group);
    m_state.group = group;
    m_state.reloadPicture = true;
    ShowCurrentGroupMap();
    // Cleared only after drawing, so the next press on any group differs from m_state.group and
    // loads its map in full.
    m_state.group = QModelIndex();
}
