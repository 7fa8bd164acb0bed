/*
 * Carries out the changes a user makes to the shown map, its hot spots and its hot regions. The
 * editing slots check the right and the model, ask through a dialog or a warning, change the
 * EmapModel and then emit MapChanged. While a modify dialog is open, the name and colour setters
 * touch just the current node on screen; cancelling puts its saved look back.
 * m_state.reloadPicture tells the receiver of MapChanged whether the picture itself changed. Moved
 * items are written without a question, under the quiet form of the right.
 */
#include "ElectronicMap/CEMapEditor.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsView>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QWidget>

#include <cmath>
#include <vector>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapAddHotspot.h"
#include "ElectronicMap/CEMapAddMap.h"
#include "ElectronicMap/CEMapAddRegion.h"
#include "ElectronicMap/CEMapItems.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPageRules.h"
#include "ElectronicMap/CEMapPageState.h"
#include "ElectronicMap/CEMapPicture.h"
#include "ElectronicMap/CEMapPopups.h"
#include "ElectronicMap/CEMapPreviewMgr.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "ElectronicMap/EMapPageRights.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Log/logmodule.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/EmapModel.h"
#include "ui_CElectronicMapClass.h"

namespace {

using Kelo7310::CHandle;

const char* const kEMapEditorFile = "src/ui/ElectronicMap";
// A dropped camera passes through no dialog, so its hot spot takes this colour and icon 0.
const QColor kEMapDroppedHotspotColour(146, 189, 86);

// The page's own texts: translated as the page's.
QString EMapPageText(const char* text) { return QCoreApplication::translate("CElectronicMap", text); }

// Without a business interface the message is dropped, and the caller goes on as usual.
void EMapEditorToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void EMapEditorToastAndEvent(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

}  // namespace

// m_pModel may be null, and the slots test it. m_pGroups, m_pMaps and m_pPreviews are used without
// such a test, so they must be valid, and like the references they must outlive the editor.
CEMapEditor::CEMapEditor(QWidget* page, KeloUiForMac::Ui_CElectronicMapClass& form, CEMapPageState& state,
                         EmapModel* model, CEMapPicture& picture, CEMapItems& items, CEMapPreviewMgr* previews,
                         Kelo7310::CGroupMgr* groups, Kelo7310::CEmapMgr* maps, QObject* parent)
    : QObject(parent),
      m_pPage(page),
      m_form(form),
      m_state(state),
      m_pModel(model),
      m_picture(picture),
      m_items(items),
      m_pPreviews(previews),
      m_pGroups(groups),
      m_pMaps(maps) {}

CEMapEditor::~CEMapEditor() = default;

void CEMapEditor::ShowItemsAgain() {
    // Set before the signal, because a directly connected slot reads it while the emit is still
    // running. Setting it here also cancels a reload asked for by an earlier map edit.
    m_state.reloadPicture = false;
    emit MapChanged();
}

// The place follows from the view's size and from where the picture lies and how far it is zoomed,
// not from what is already on the map, so repeated calls with an unmoved picture give the same
// point.
QPoint CEMapEditor::NewItemPoint() const {
    return CEMapPageRules::NewItemPoint(m_form.m_pViewMap->width(), m_form.m_pViewMap->height(),
                                        m_picture.MapNode()->pos(), m_picture.Zoom());
}

// Without a current item the corner stays at (0, 0) with size 0 by 0, and the dialog is placed as
// if beside that point.
QPoint CEMapEditor::DialogPos(int dialogWidth, int dialogHeight, bool hotspot) const {
    QPointF corner;
    int width = 0;
    int height = 0;
    if (hotspot) {
        if (CCameraNode* node = m_items.CurrentCamera()) {
            node->GetHotspotRect(corner, width, height);
        }
    } else if (CHotRegionNode* node = m_items.CurrentRegion()) {
        node->GetHotRegionRect(corner, width, height);
    }
    return CEMapPopups::BesideItem(corner, width, height, dialogWidth, dialogHeight);
}

// ---------------------------------------------------------------------------
// Maps

void CEMapEditor::AddMap() {
    if (!EMapMayEdit(m_pPage) || !m_state.group.isValid() || m_pModel == nullptr) {
        return;
    }
    CEMapAddMap dialog(m_pPage);
    // 1 is QDialog::Accepted; with any other result nothing has been changed yet, so returning is
    // enough.
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    m_pModel->addMap(m_state.group, dialog.GetMapFilePath(), dialog.GetMapName());
    // Both flags are set before MapChanged, so whoever handles it already finds edit mode on and
    // knows that the new picture has to be loaded.
    m_state.editMode = true;
    m_state.reloadPicture = true;
    emit MapChanged();
    // The map is a child row of its group, so the group is expanded to bring the new row into
    // view.
    m_form.m_pGroupsTree->expand(m_state.group);
}

void CEMapEditor::ModifyMap() {
    if (!EMapMayEdit(m_pPage) || !m_state.group.isValid() || m_pModel == nullptr) {
        return;
    }
    tagEmapInfo info;
    // The stored map fills the dialog. A group without one ends here, before any dialog opens.
    if (!m_pModel->GetMapByGroup(m_state.group, &info)) {
        return;
    }
    CEMapAddMap dialog(m_pPage);
    // The stored strings are converted to Unicode for the dialog. Pressing OK without a change
    // therefore passes the same name and path back to the model.
    dialog.SetMapName(qKelo7310::ConvertToUnicode(info.szName, false));
    dialog.SetMapFilePath(qKelo7310::ConvertToUnicode(info.szPicPath, false));
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    m_pModel->ModifyMap(m_state.group, dialog.GetMapFilePath(), dialog.GetMapName());
    m_state.reloadPicture = true;
    emit MapChanged();
}

void CEMapEditor::RemoveMap() {
    if (!EMapMayEdit(m_pPage) || !m_state.group.isValid() || m_pModel == nullptr) {
        return;
    }
    // 1 is the confirming answer. The question comes before the model is touched, since nothing
    // here could restore the items that go with the map.
    if (CWarningDlg::CheckMessageInfo(EMapPageText("Warning"),
                                      EMapPageText("It will delete the hotspots and hotregions on this map.Are you "
                                                   "sure you want to delete this map?"),
                                      m_pPage) != 1) {
        return;
    }
    m_pModel->delMap(m_state.group);
    // The picture shown belongs to the map just removed, so the items alone are not enough to
    // refresh.
    m_state.reloadPicture = true;
    emit MapChanged();
}

// ---------------------------------------------------------------------------
// Hot spots

void CEMapEditor::DropHotspot(int groupRow, int cameraRow, int x, int y) {
    // A drop places a camera: the e-map right is needed as for any change.
    if (m_pModel == nullptr || !EMapMayEdit(m_pPage)) {
        return;
    }
    // The drop gives plain rows: groupRow counts the top level of the model and cameraRow the
    // children of that group. The indexes are built anew from them.
    const QModelIndex group = m_pModel->index(groupRow, 0);
    if (!group.isValid()) {
        return;
    }
    QModelIndex camera = m_pModel->index(cameraRow, 0, group);
    // The hot spot starts with the camera's display name, and the click below finds it by that
    // name.
    const QString name = camera.data(Qt::DisplayRole).toString();
    if (!m_pModel->CreateHotspot(camera, name, x, y, kEMapDroppedHotspotColour, 0)) {
        qDebug("fzo---CreateHotspot.%s,%d", kEMapEditorFile, 915);
    }
    ShowItemsAgain();
    // Comes after the items are shown again, because the node of a new hot spot is not there to be
    // clicked before.
    m_items.ClickHotspotsNamed(name);
}

void CEMapEditor::AddHotspot() {
    if (!EMapMayEdit(m_pPage) || m_pModel == nullptr) {
        return;
    }
    if (!m_pModel->HasChannel(m_state.group)) {
        EMapEditorToast(QCoreApplication::translate("QObject", "There is no camera."), m_pPage);
        return;
    }
    CEMapAddHotspot dialog(m_pPage);
    connect(&dialog, &CEMapAddHotspot::SignalHotspotNameChange, this, &CEMapEditor::SetHotspotName);
    connect(&dialog, &CEMapAddHotspot::SingalHotspotColorChange, this, &CEMapEditor::SetHotspotColour);
    dialog.SetTitle(EMapPageText("Add Hotspot"));
    // Giving the group as the current index says that no camera is being modified, so none is
    // listed in spite of having a hot spot.
    if (!dialog.AddCamerasToTable(m_pModel, m_state.group, m_state.group)) {
        EMapEditorToast(
            QCoreApplication::translate("QObject", "There is no camera, or all cameras connected with the hotspots."),
            m_pPage);
        return;
    }
    for (CCameraNode* node : m_items.Cameras()) {
        // A node with camera row -1 belongs to no camera, so its text must not count as a name
        // already in use.
        if (node->GetCameraRow() != -1) {
            dialog.m_vecHotspotName.append(node->GetCameraText());
        }
    }
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    // One point serves all hot spots of this round: three chosen cameras start on top of each
    // other and are then dragged apart.
    const QPoint at = NewItemPoint();
    QModelIndex last;
    for (auto it = dialog.m_mapHotspot.begin(); it != dialog.m_mapHotspot.end(); ++it) {
        tagAddHotspot& entry = it.value();
        // A camera that fails is logged and the loop goes on, so the others are still placed.
        if (!m_pModel->CreateHotspot(entry.miCamera, entry.strName, at.x(), at.y(), entry.color, entry.iIconIndex)) {
            WriteLog(DBG, __FILE__, __LINE__, "[fzo][CElectronicMap::on_m_pBtnAddCamera_clicked]Create fail!");
        }
        // QMap runs in ascending key order, so the camera with the highest key ends up current in
        // the tree, not the one chosen last: keys 12, 5 and 9 leave 12.
        last = entry.miCamera;
    }
    ShowItemsAgain();
    m_form.m_pGroupsTree->setCurrentIndex(last);
    emit GroupChosen(last);
    // 0 asks for the bar to be decided from the tree and the selected hot spots, after the current
    // row has moved.
    emit BottomOutdated(0);
}

void CEMapEditor::ModifyHotspot() {
    if (!EMapMayEdit(m_pPage) || m_pModel == nullptr) {
        return;
    }
    if (!m_pModel->HasChannel(m_state.group)) {
        return;
    }
    // The camera being modified is the tree's current row, while its node comes from CurrentCamera
    // below. The slot relies on the two standing for the same camera.
    QModelIndex inQuestion = m_form.m_pGroupsTree->currentIndex();
    CEMapAddHotspot dialog(m_pPage);
    connect(&dialog, &CEMapAddHotspot::SignalHotspotNameChange, this, &CEMapEditor::SetHotspotName);
    connect(&dialog, &CEMapAddHotspot::SingalHotspotColorChange, this, &CEMapEditor::SetHotspotColour);
    dialog.SetTitle(EMapPageText("Modify Hotspot"));
    if (!dialog.AddCamerasToTable(m_pModel, m_state.group, inQuestion)) {
        EMapEditorToast(
            QCoreApplication::translate("QObject", "There is no camera, or all cameras connected with the hotspots."),
            m_pPage);
        return;
    }
    CCameraNode* node = m_items.CurrentCamera();
    if (node == nullptr) {
        return;
    }
    // Kept before the dialog runs, because its signals overwrite the node's colour and name while
    // the user tries them out. These copies are what a cancel restores.
    const QColor colour = node->GetBkColor();
    const int icon = node->GetHotspotIcon();
    const QString text = node->GetCameraText();
    node->SavePos();
    dialog.SetColorAndIcon(colour, icon);
    dialog.ModifyHotspotName(m_pModel, inQuestion, text);
    for (CCameraNode* other : m_items.Cameras()) {
        // The node's own name is left out, or keeping it would count as a repeat. Modifying "Gate"
        // on a map that also has "Yard" puts just "Yard" in the list.
        if (other != node && other->GetCameraRow() != -1) {
            dialog.m_vecHotspotName.append(other->GetCameraText());
        }
    }
    dialog.move(DialogPos(dialog.width(), dialog.height(), true));
    // The preview changed the node and not the stored hot spot, so putting back the node's look
    // undoes everything.
    if (CModalSeam::ExecDialog(dialog) != 1) {
        node->SetBkColor(colour);
        node->SetHotspotIcon(icon);
        node->SetCameraText(text);
        node->update();
        return;
    }
    const QString name = dialog.GetHotspotName();
    const QColor newColour = dialog.GetHotspotColor();
    const int newIcon = dialog.GetHotspotIcon();
    try {
        // The handle may be empty; the changes are then skipped and the items are still shown
        // again from the model.
        CHandle<Kelo7310::CHotSpot> hotspot = node->GetHHotspot();
        if (!hotspot.Empty()) {
            node->ClearAlarm();
            // A hot spot moved to another camera is made anew with the new
            // look; the old one is changed only where it stays, so a failed
            // move leaves it exactly as it was.
            auto restyle = [&] {
                hotspot->SetName(qKelo7310::ConvertFromUnicodeQString(name, false));
                hotspot->SetColor(newColour.rgb());
                hotspot->SetPicIndex(newIcon);
            };
            // Stream and playing state are taken while the node still stands for the old camera.
            // They are needed after that hot spot may have been deleted.
            CHandle<Kelo7310::CStream> oldCamera = node->GetHStream();
            const bool playing = m_pPreviews->IsHotspotPreview(node);
            // With no entry left in the dialog the hot spot stays with its camera, and just the
            // look changes.
            QModelIndex chosen = dialog.m_mapHotspot.isEmpty() ? inQuestion : dialog.m_mapHotspot.first().miCamera;
            if (chosen == inQuestion) {
                restyle();
                if (playing) {
                    m_pPreviews->UpdatePreviewTitle(oldCamera, name);
                }
                g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotSpot, oldCamera);
            } else {
                CHandle<Kelo7310::CStream> newCamera;
                // A chosen camera without a stream cannot take over the hot spot, so the change
                // falls back to restyling the old one where it is.
                if (!m_pModel->GetStreamByIndex(chosen, newCamera)) {
                    restyle();
                    g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotSpot, oldCamera);
                } else {
                    // A copy of the old data, so the new hot spot gets the old position: one at
                    // (120, 80) reappears at (120, 80) under the other camera.
                    const Kelo7310::tagHotSpotData stored = hotspot->GetHotSpotData();
                    // The new hot spot first: a failed step leaves the old one
                    // in place rather than losing the camera from the map.
                    if (!m_pModel->CreateHotspot(chosen, name, stored.XPos, stored.YPos, newColour, newIcon)) {
                        qDebug("---gx---CreateHotspot.%s,%d", kEMapEditorFile, 2222);
                        EMapEditorToastAndEvent(EMapPageText("Modify hotspot failed."), m_pPage);
                    } else if (!m_pModel->DeleteHotspot(inQuestion)) {
                        qDebug("---gx---DeleteHotspot.%s,%d", kEMapEditorFile, 2216);
                        // The old hot spot could not be removed, so the new one is taken back;
                        // otherwise both would stand at the same place.
                        m_pModel->DeleteHotspot(chosen);
                        EMapEditorToastAndEvent(EMapPageText("Modify hotspot failed."), m_pPage);
                    } else {
                        if (playing) {
                            // The running preview switches to the new camera once both steps have
                            // succeeded. After a failure it goes on with the old camera.
                            m_pPreviews->UpdatePreivewStream(oldCamera, newCamera, name);
                        }
                        g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotSpot, oldCamera);
                    }
                }
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    ShowItemsAgain();
    m_form.m_pGroupsTree->setCurrentIndex(inQuestion);
    emit GroupChosen(inQuestion);
}

void CEMapEditor::RemoveHotspots() {
    if (!EMapMayEdit(m_pPage) || m_pModel == nullptr) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(EMapPageText("Warning"),
                                      EMapPageText("Are you sure you want to delete this hotspot?"), m_pPage) != 1) {
        return;
    }
    // Selected hot spots take precedence, and the tree's current row is used when none is
    // selected.
    if (!m_items.SelectedHotspots().empty()) {
        // A copy: the removals below change the model, not the selection.
        const std::map<int, QModelIndex> selected = m_items.SelectedHotspots();
        for (const auto& entry : selected) {
            QModelIndex camera = entry.second;
            CHandle<Kelo7310::CStream> stream;
            // The stream is looked up before the removal, for closing its preview afterwards. If
            // it is not known, the hot spot is still deleted and the closing is skipped.
            const bool known = m_pModel->GetStreamByIndex(camera, stream);
            if (!m_pModel->DeleteHotspot(camera)) {
                qDebug("fzo---DeleteHotspot.%s,%d", kEMapEditorFile, 2086);
                // One failed removal does not stop the rest, and its preview stays open because
                // its hot spot is still there.
                continue;
            }
            if (known) {
                m_pPreviews->CloseRemovedCamera(stream);
            }
        }
    } else {
        QModelIndex camera = m_form.m_pGroupsTree->currentIndex();
        CHandle<Kelo7310::CStream> stream;
        const bool known = m_pModel->GetStreamByIndex(camera, stream);
        if (!m_pModel->DeleteHotspot(camera)) {
            qDebug("fzo---DeleteHotspot.%s,%d", kEMapEditorFile, 2069);
            // Nothing was removed, so selection and items are left as they are.
            return;
        }
        if (known) {
            m_pPreviews->CloseRemovedCamera(stream);
        }
    }
    // The selection still names the cameras whose hot spots were just removed, so it is dropped
    // before the items are shown again.
    m_items.ForgetSelectedHotspots();
    ShowItemsAgain();
}

void CEMapEditor::WriteHotspotPos(int listNumber, double x, double y) {
    // listNumber is a place in m_items.Cameras(), not a row of the model, and is checked before it
    // is used as an index.
    if (listNumber < 0 || listNumber >= m_items.Cameras().size()) {
        qDebug("fzo---Error: WriteHotspotToDB: %d. %s,%d", listNumber, kEMapEditorFile, 1167);
        return;
    }
    // Moving a hot spot changes the map: the right is checked, quietly, as
    // the move itself already happened on screen.
    if (m_pModel == nullptr || !EMapMayEditQuietly() || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const QModelIndex group = CEMapPageRules::GroupOf(m_form.m_pGroupsTree->currentIndex());
    if (!group.isValid()) {
        return;
    }
    // The node translates its list place into the model's camera row: the node at place 2 with
    // camera row 5 moves the hot spot of row 5.
    QModelIndex camera = m_pModel->index(m_items.Cameras()[listNumber]->GetCameraRow(), 0, group);
    // The casts cut towards zero: 12.9 is stored as 12 and -3.7 as -3.
    m_pModel->SetHotspotPos(camera, static_cast<int>(x), static_cast<int>(y));
}

// Changes the node on screen and leaves the stored hot spot alone, so ModifyHotspot can still go
// back when the dialog is cancelled. Without a current camera it does nothing.
void CEMapEditor::SetHotspotColour(const QColor& colour) {
    if (CCameraNode* node = m_items.CurrentCamera()) {
        node->SetBkColor(colour);
        node->update();
    }
}

void CEMapEditor::SetHotspotIcon(int icon) {
    if (CCameraNode* node = m_items.CurrentCamera()) {
        node->SetHotspotIcon(icon);
        node->update();
    }
}

void CEMapEditor::SetHotspotName(const QString& name) {
    if (CCameraNode* node = m_items.CurrentCamera()) {
        node->SetCameraText(name);
        node->update();
    }
}

// ---------------------------------------------------------------------------
// Hot regions

bool CEMapEditor::RemoveHotRegionTo(unsigned int targetMapKey) {
    // Finds a region of the current group's map by the map it leads to and deletes the first
    // match. The result is false when the map is not found, no region leads to the target, or a
    // handle throws. m_pModel must not be null here; ModifyHotRegion has tested it before calling.
    try {
        QModelIndex mapNode = m_pModel->index(0, 0, m_state.group);
        CHandle<Kelo7310::CEmap> map = m_pMaps->FindEmap(m_pModel->GetMapLSHByIndex(mapNode));
        if (map.Empty()) {
            return false;
        }
        std::vector<CHandle<Kelo7310::CHotZone>> zones;
        map->GetAllHotZones(zones);
        for (CHandle<Kelo7310::CHotZone>& zone : zones) {
            if (zone->GetHotZoneData().AssociatedEMapLSH == targetMapKey) {
                return m_pModel->DeleteHotRegion(m_state.group, zone);
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

void CEMapEditor::AddHotRegion() {
    if (!EMapMayEdit(m_pPage) || m_pModel == nullptr) {
        return;
    }
    // A region lies on the group's own map, so without one there is nothing to place it on.
    if (!m_pModel->HasMap(m_state.group)) {
        EMapEditorToast(QCoreApplication::translate("QObject", "There is no map."), m_pPage);
        return;
    }
    CEMapAddRegion dialog(m_pPage);
    connect(&dialog, &CEMapAddRegion::SignalHotRegionNameChange, this, &CEMapEditor::SetHotRegionName);
    connect(&dialog, &CEMapAddRegion::SignalHotRegionColorChange, this, &CEMapEditor::SetHotRegionColour);
    dialog.SetTitle(EMapPageText("Add HotRegion"));
    // The key 0 says that no region is being modified, so maps that a region already leads to are
    // not offered.
    if (!dialog.AddMapsToTable(m_pModel, m_state.group, QString(), 0)) {
        EMapEditorToast(
            QCoreApplication::translate("QObject", "There is no map, or all maps connected with the hotregions."),
            m_pPage);
        return;
    }
    // A cancel skips the creation but still reaches ShowItemsAgain, which brings the items back
    // from the model after a preview.
    if (CModalSeam::ExecDialog(dialog) == 1) {
        // As with hot spots, all regions added in one round share this starting point.
        const QPoint at = NewItemPoint();
        for (auto it = dialog.m_mapHotRegion.begin(); it != dialog.m_mapHotRegion.end(); ++it) {
            tagAddHotregion& entry = it.value();
            if (!m_pModel->CreateHotRegion(m_state.group, entry.miMap, entry.strName, at.x(), at.y(), entry.color,
                                           entry.iIconIndex)) {
                WriteLog(DBG, __FILE__, __LINE__, "[gx][CElectronicMap::OnClickAddHotRegion]Create fail!");
            }
        }
    }
    ShowItemsAgain();
}

void CEMapEditor::ModifyHotRegion() {
    if (!EMapMayEdit(m_pPage) || m_pModel == nullptr) {
        return;
    }
    CHotRegionNode* node = m_items.CurrentRegion();
    if (node == nullptr) {
        return;
    }
    CEMapAddRegion dialog(m_pPage);
    connect(&dialog, &CEMapAddRegion::SignalHotRegionNameChange, this, &CEMapEditor::SetHotRegionName);
    connect(&dialog, &CEMapAddRegion::SignalHotRegionColorChange, this, &CEMapEditor::SetHotRegionColour);
    dialog.SetTitle(EMapPageText("Modify HotRegion"));
    // A region is identified by the key of the map it leads to. The same key keeps that map in the
    // dialog's table and finds its row there.
    const unsigned int linkedKey = static_cast<unsigned int>(node->GetAssociatedEMapLSH());
    try {
        CHandle<Kelo7310::CEmap> linked = m_pMaps->FindEmap(linkedKey);
        // If the linked map can no longer be found, the slot ends before the dialog opens.
        if (linked.Empty()) {
            return;
        }
        const QString linkedName = qKelo7310::ConvertToUnicode(linked->GetEmapData().Name, false);
        if (!dialog.AddMapsToTable(m_pModel, m_state.group, linkedName, linkedKey)) {
            EMapEditorToast(
                QCoreApplication::translate("QObject", "There is no map, or all maps connected with the hotregions."),
                m_pPage);
            return;
        }
        // The dialog's signals change the node live, so its look is kept here for the cancel
        // below.
        const QColor colour = node->GetBkColor();
        const int icon = node->GetHotRegionIcon();
        const QString text = node->GetHotRegionText();
        node->SavePos();
        dialog.SetColorAndIcon(colour, icon);
        dialog.SetModifyHotRegion(linkedName, text, linkedKey);
        dialog.move(DialogPos(dialog.width(), dialog.height(), false));
        if (CModalSeam::ExecDialog(dialog) != 1) {
            node->SetBkColor(colour);
            node->SetHotRegionIcon(icon);
            node->SetHotRegionText(text);
            node->update();
            return;
        }
        const QString name = dialog.GetHotRegionName();
        const QColor newColour = dialog.GetHotRegionColor();
        const int newIcon = dialog.GetHotRegionIcon();
        // The index of the map the region leads to now. Comparing it with the chosen map's index
        // decides between a mere restyle and a new link.
        QModelIndex former = m_pModel->GetMapModelIndex(linkedKey);
        CHandle<Kelo7310::CHotZone> zone = node->GetHHotRegion();
        if (zone.Empty()) {
            return;
        }
        // Name, colour and icon go into the existing region whether or not its target changes. If
        // relinking then fails, the region keeps its old target but already has the new look.
        zone->SetName(qKelo7310::ConvertFromUnicodeQString(name, false));
        zone->SetColor(newColour.rgb());
        zone->SetPicIndex(newIcon);
        if (!dialog.m_mapHotRegion.isEmpty()) {
            QModelIndex target = dialog.m_mapHotRegion.first().miMap;
            // A region that leads to map 7 and keeps row 7 is finished here. Choosing map 9
            // instead creates a region to 9 and then deletes the one to 7.
            if (target != former) {
                // Copied from the old region, so the new one appears at the same place.
                const Kelo7310::tagHotZoneData stored = zone->GetHotZoneData();
                // The new region first: a failed step keeps the old one, and a
                // region that cannot be removed is not left twice on the map.
                if (!m_pModel->CreateHotRegion(m_state.group, target, name, stored.XPos, stored.YPos, newColour,
                                               newIcon)) {
                    qDebug("---gx---CreateHotRegion.%s,%d", kEMapEditorFile, __LINE__);
                    EMapEditorToastAndEvent(EMapPageText("Modify hotregion failed."), m_pPage);
                } else if (!m_pModel->DeleteHotRegion(m_state.group, zone)) {
                    qDebug("---gx---DeleteHotRegion.%s,%d", kEMapEditorFile, __LINE__);
                    // CreateHotRegion reports just success or failure and gives no handle, so the
                    // new region is found again through the key of its target map and taken back.
                    RemoveHotRegionTo(m_pModel->GetMapLSHByIndex(target));
                    EMapEditorToastAndEvent(EMapPageText("Modify hotregion failed."), m_pPage);
                }
            }
        }
        CHandle<Kelo7310::CGroup> formerGroup = m_pModel->GetGroupByMapLSH(linkedKey);
        // The log entry names the group of the map the region led to before the change; without
        // such a group no entry is written.
        if (!formerGroup.Empty()) {
            g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotZone, formerGroup);
        }
        ShowItemsAgain();
        m_items.SelectHotRegion(static_cast<uint>(linkedKey));
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
}

void CEMapEditor::DeleteHotRegions() {
    if (!EMapMayEdit(m_pPage) || m_pModel == nullptr) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(EMapPageText("Warning"),
                                      EMapPageText("Are you sure you want to delete the hotregions?"), m_pPage) != 1) {
        return;
    }
    try {
        // The group is looked up by its display name, converted back from Unicode, and the group
        // then leads to the map whose regions are searched.
        CHandle<Kelo7310::CGroup> group = m_pGroups->FindGroup(
            qKelo7310::ConvertFromUnicodeQString(m_state.group.data(Qt::DisplayRole).toString(), false));
        if (group.Empty()) {
            return;
        }
        CHandle<Kelo7310::CEmap> map = m_pMaps->FindEmap(group);
        if (map.Empty()) {
            return;
        }
        // The loop reads the selection itself and not a copy, so the selection may be forgotten
        // only after it. `entry.second` is the key of the map the selected region leads to.
        for (const auto& entry : m_items.SelectedHotRegions()) {
            std::vector<CHandle<Kelo7310::CHotZone>> zones;
            // Fetched again for each selected region, so the list does not hold a region that an
            // earlier round has deleted.
            map->GetAllHotZones(zones);
            for (CHandle<Kelo7310::CHotZone>& zone : zones) {
                if (zone->GetHotZoneData().AssociatedEMapLSH == entry.second) {
                    if (!m_pModel->DeleteHotRegion(m_state.group, zone)) {
                        qDebug("---gx---DeleteHotRegion.%s,%d", kEMapEditorFile, __LINE__);
                    }
                    // One region at most is handled for a selected key, and the search stops there
                    // whether or not the removal succeeded.
                    break;
                }
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    m_items.ForgetSelectedHotRegions();
    ShowItemsAgain();
}

void CEMapEditor::WriteHotRegionPos(int iNO, double dX, double dY) {
    // iNO is a place in m_items.Regions(); the model is given the key of the region at that place
    // instead.
    if (iNO < 0 || iNO >= m_items.Regions().size()) {
        qDebug("---gx---WriteHotRegionPosToDB: %d. %s,%d", iNO, kEMapEditorFile, __LINE__);
        return;
    }
    // The same guard as for hot spots: the right is asked for quietly after a drag, and values
    // that are not finite never reach the int casts.
    if (m_pModel == nullptr || !EMapMayEditQuietly() || !std::isfinite(dX) || !std::isfinite(dY)) {
        return;
    }
    m_pModel->SetHotRegionPos(m_state.group, static_cast<unsigned int>(m_items.Regions()[iNO]->GetHotRegionLSH()),
                              static_cast<int>(dX), static_cast<int>(dY));
}

// Preview on the node alone, like the hot-spot setters; the stored region changes when
// ModifyHotRegion is confirmed.
void CEMapEditor::SetHotRegionName(const QString& name) {
    if (CHotRegionNode* node = m_items.CurrentRegion()) {
        node->SetHotRegionText(name);
        node->update();
    }
}

void CEMapEditor::SetHotRegionColour(const QColor& colour) {
    if (CHotRegionNode* node = m_items.CurrentRegion()) {
        node->SetBkColor(colour);
        node->update();
    }
}

void CEMapEditor::SetHotRegionIcon(int icon) {
    if (CHotRegionNode* node = m_items.CurrentRegion()) {
        node->SetHotRegionIcon(icon);
        node->update();
    }
}

// ---------------------------------------------------------------------------
// Positions after a zoom

void CEMapEditor::WriteItemPosAfterZoom() {
    m_picture.StopZoomSave();
    // The group is the one the picture keeps for the zoom save, not m_state.group. If it is no
    // longer valid, neither scale nor positions are written.
    QModelIndex group = m_picture.ZoomSaveGroup();
    if (m_pModel == nullptr || !group.isValid()) {
        return;
    }
    // The scale is the operator's view, kept without the e-map right; the
    // items' places are not.
    if (!EMapMayEditQuietly()) {
        m_pModel->SetZoomRatio(group, m_picture.Zoom());
        return;
    }
    const auto storable = [](const QPointF& at) { return std::isfinite(at.x()) && std::isfinite(at.y()); };
    QList<QPair<int, QPoint>> cameras;
    // CameraCount may be smaller than the list, and the nodes beyond it are not written: with a
    // count of 3 and a list of 10, places 0 to 2 are looked at. The second bound keeps the index
    // inside the list.
    for (int i = 0; i < m_items.CameraCount() && i < m_items.Cameras().size(); ++i) {
        const CCameraNode* node = m_items.Cameras()[i];
        // Nodes that do not have saving switched on are left out, as are those with a position
        // that is not finite, so their stored places stay as they were.
        if (node->m_bSavePos && storable(node->pos())) {
            cameras.append(qMakePair(node->GetCameraRow(),
                                     QPoint(static_cast<int>(node->pos().x()), static_cast<int>(node->pos().y()))));
        }
    }
    // Regions are gathered in the same way, but paired with the key of the region where cameras
    // are paired with their row in the group.
    QList<QPair<unsigned int, QPoint>> regions;
    for (int i = 0; i < m_items.RegionCount() && i < m_items.Regions().size(); ++i) {
        const CHotRegionNode* node = m_items.Regions()[i];
        if (node->m_bSaveEnabled && storable(node->pos())) {
            regions.append(qMakePair(static_cast<unsigned int>(node->GetHotRegionLSH()),
                                     QPoint(static_cast<int>(node->pos().x()), static_cast<int>(node->pos().y()))));
        }
    }
    // Positions and scale go to the model in one call because they belong together: places taken
    // at zoom 2 would be wrong beside a stored scale of 1. A failure is logged and the screen is
    // left as it is.
    if (!m_pModel->SetItemPositions(group, cameras, regions, m_picture.Zoom())) {
        qDebug("---gx---WriteItemPosAfterZoom: the positions were not stored. %s,%d", kEMapEditorFile, __LINE__);
    }
}
