/*
 * Builds the electronic map page from its parts and routes signals between them. The parts share
 * m_state and the form by reference; a widget or item signal arrives at a slot here, which usually
 * hands it to a single part, and parts that do not know each other answer through signals wired in
 * ConnectParts. Construction order matters because later parts receive earlier ones, and alarm
 * listening starts last. The destructor runs the other way: it saves a waiting zoom, stops the
 * alarms, and then clears the scene.
 */
#include "ElectronicMap/CElectronicMap.h"

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "Alarm/Core/CAlarmMgr.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapAlarms.h"
#include "ElectronicMap/CEMapBar.h"
#include "ElectronicMap/CEMapEditor.h"
#include "ElectronicMap/CEMapGroupTree.h"
#include "ElectronicMap/CEMapItems.h"
#include "ElectronicMap/CEMapModes.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPicture.h"
#include "ElectronicMap/CEMapPopups.h"
#include "ElectronicMap/CEMapRect.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Public/CSingleton.h"
#include "Public/LineEdit/CSearchLineEdit.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/EmapModel.h"
#include "ui_CElectronicMapClass.h"

// ---------------------------------------------------------------------------
// Construction

CElectronicMap::CElectronicMap(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CElectronicMapClass>()) {
    m_ui->setupUi(this);
    m_ui->m_pFrameAlarm->setParent(m_ui->m_pFrameMapBottom);
    // move() counts from the parent's corner, so it must follow setParent. A bottom frame 800 wide
    // and an alarm frame 200 wide give x = 400 - 100 = 300, which centres it for the width at this
    // moment; a later resize is not followed here.
    m_ui->m_pFrameAlarm->move(m_ui->m_pFrameMapBottom->width() / 2 - m_ui->m_pFrameAlarm->width() / 2, 0);

    // The cast gives null when the manager's model is of another type. The tree then stays without
    // a model and the parts receive the null pointer, so they have to allow for it.
    auto* model =
        qobject_cast<EmapModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEmapModel));
    if (model != nullptr) {
        m_ui->m_pGroupsTree->setModel(model);
    }
    m_pPicture = std::make_unique<CEMapPicture>(*m_ui, m_state, model, nullptr);
    m_pAlarms = std::make_unique<CEMapAlarms>(Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance(), model);
    m_pPopups = std::make_unique<CEMapPopups>(this);
    // The items need the picture's map node, the alarm store and the previews, so those three
    // parts must already exist. The bar in turn needs the items, and the modes need picture, items
    // and bar.
    m_pItems =
        std::make_unique<CEMapItems>(m_state, model, m_ui->m_pViewMap, m_pPicture->MapNode(), m_ui->m_pGroupsTree,
                                     m_pAlarms->StreamAlarm(), m_pPopups->Previews(), nullptr);
    m_pBar = std::make_unique<CEMapBar>(*m_ui, m_state, *m_pItems);
    m_pModes = std::make_unique<CEMapModes>(this, *m_ui, m_state, model, *m_pPicture, *m_pItems, *m_pBar, nullptr);
    auto* groups = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance();
    auto* maps = Kelo7310::CSingleton<Kelo7310::CEmapMgr>::Instance();
    m_pEditor = std::make_unique<CEMapEditor>(this, *m_ui, m_state, model, *m_pPicture, *m_pItems,
                                              m_pPopups->Previews(), groups, maps, nullptr);
    m_pTree = std::make_unique<CEMapGroupTree>(this, *m_ui, m_state, model, groups, maps, nullptr);

    setStyleSheet(QStringLiteral("QFrame#KeloUiForMac__CElectronicMapClass{background-color: rgb(204, 204, 204);}"));
    m_ui->m_pGroupsTree->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
    // Mouse events on the map go to the scene rather than to this widget, so the filter is what
    // brings double clicks to eventFilter.
    m_pPicture->MapScene()->installEventFilter(this);
    // The warning label takes the position of the add button, so the two share one spot on the
    // form.
    m_ui->m_pLabelWarnInfo->move(m_ui->m_pBtnAddMap->pos());

    m_ui->m_pSearchLineEdit->SetMaxLineEditLength(64, this);
    m_ui->m_pSearchLineEdit->SetTooltipToLineEdit(tr("Use multiple keywords separated by spaces."));
    m_ui->m_pSearchLineEdit->SetPlaceholderText(tr("Search hotspot..."));
    m_ui->m_pLocationViewWidget->SetView(m_ui->m_pGroupsTree);
    // Every part must exist by now, since ConnectParts takes raw pointers from them and connects
    // each one.
    ConnectParts();
    if (model != nullptr) {
        // Connected after the parts are built, because the slot goes straight to m_pModes.
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
    }

    m_pBar->SetBottomState(AllDisabled);
    // Last: the alarms already active are replayed at once.
    m_pAlarms->Listen();
}

// Wires form widgets first, then each part. Connections end at slots of this page or at lambdas
// with the page as context, so Qt drops them when the page is destroyed, and parts can work
// together without holding pointers to each other.
void CElectronicMap::ConnectParts() {
    connect(m_ui->m_pBtnClearAlarm, &QToolButton::clicked, this, &CElectronicMap::OnClearAllHotspotAlarm);
    connect(m_ui->m_pBtnAddHotRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickAddHotRegion);
    connect(m_ui->m_pBtnModifyRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickModHotRegion);
    connect(m_ui->m_pBtnRemoveRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(m_ui->m_BtnParentMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_ui->m_BtnParentViewMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    // A press in the tree, a finished location search, and GroupChosen from the editor or the tree
    // part all end in ClickedGroup, so choosing a group takes the same path however it came about.
    connect(m_ui->m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    connect(m_ui->m_pGroupsTree, &QTreeView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    connect(m_ui->m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this, &CElectronicMap::ItemRightClicked);
    // An explicit search and a changed filter run the same search; OnClickSearch passes no text
    // on, so m_pTree has to find the current input itself.
    connect(m_ui->m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &CElectronicMap::OnClickSearch);
    connect(m_ui->m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this, &CElectronicMap::OnClickSearch);
    connect(m_ui->m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);

    // Both the picture and the modes can ask for the zoom to be saved; the two requests meet in
    // WriteItemPosAfterZoom, which leaves the writing to the editor.
    connect(m_pPicture.get(), &CEMapPicture::ZoomSaveDue, this, &CElectronicMap::WriteItemPosAfterZoom);
    connect(m_pPicture->MapNode(), &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);

    CEMapItems* items = m_pItems.get();
    // The items cannot reach the bar directly, because the bar is built after them and from them.
    // The signal closes that circle, and the editor's BottomOutdated takes the same way.
    connect(items, &CEMapItems::BottomOutdated, this, [this](int kind) { m_pBar->UpdateBottom(kind); });
    connect(items, &CEMapItems::HotspotModifyAsked, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
    connect(items, &CEMapItems::HotspotDeleteAsked, this, &CElectronicMap::on_m_pRemoveHotspot_clicked);
    connect(items, &CEMapItems::HotspotAlarmClearAsked, this, &CElectronicMap::ClearHotspotAlarm);
    connect(items, &CEMapItems::HotspotMoved, this, &CElectronicMap::WriteHotspotPosToDB);
    connect(items, &CEMapItems::HotRegionModifyAsked, this, &CElectronicMap::OnClickModHotRegion);
    connect(items, &CEMapItems::HotRegionDeleteAsked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(items, &CEMapItems::HotRegionMoved, this, &CElectronicMap::WriteHotRegionPosToDB);
    connect(items, &CEMapItems::LinkMapAsked, this, &CElectronicMap::OnGotoLinkMap);
    connect(items, &CEMapItems::HotRegionAlarmClearAsked, this, &CElectronicMap::ClearHotRegionAlarm);

    connect(m_pModes.get(), &CEMapModes::ZoomSaveDue, this, &CElectronicMap::WriteItemPosAfterZoom);

    CEMapEditor* editor = m_pEditor.get();
    // After an edit the modes show the current group's map again, so the editor needs no access to
    // m_pModes.
    connect(editor, &CEMapEditor::MapChanged, this, [this] { m_pModes->ShowCurrentGroupMap(); });
    connect(editor, &CEMapEditor::GroupChosen, this, &CElectronicMap::ClickedGroup);
    connect(editor, &CEMapEditor::BottomOutdated, this, [this](int kind) { m_pBar->UpdateBottom(kind); });

    CEMapGroupTree* tree = m_pTree.get();
    connect(tree, &CEMapGroupTree::GroupChosen, this, &CElectronicMap::ClickedGroup);
    connect(tree, &CEMapGroupTree::HotspotFound, this,
            [this](const QString& name) { m_pItems->ClickHotspotsNamed(name); });
    connect(tree, &CEMapGroupTree::AddHotspotAsked, this, &CElectronicMap::on_m_pBtnAddCamera_clicked);
    connect(tree, &CEMapGroupTree::ModifyHotspotAsked, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
    connect(tree, &CEMapGroupTree::ModifyMapAsked, this, &CElectronicMap::on_m_pBtnModifyMap_clicked);
    // Both menu actions share one slot, and OnMenuTriggered tells them apart by sender().
    connect(tree->ExpandAction(), &QAction::triggered, this, &CElectronicMap::OnMenuTriggered);
    connect(tree->ShrinkAction(), &QAction::triggered, this, &CElectronicMap::OnMenuTriggered);
}

CElectronicMap::~CElectronicMap() {
    // A zoom's scale and positions still waiting for their delay are not
    // lost with the page.
    if (m_pPicture->ZoomSavePending()) {
        WriteItemPosAfterZoom();
    }
    // The store goes first: the receiver's queued alarms must find no one.
    m_pAlarms.reset();
    // The items go while the page they were given is still whole.
    m_pPicture->MapScene()->clear();
    // QGraphicsScene::clear() deletes the items it holds, so the node lists in m_pItems must not
    // be read between the two calls.
    m_pItems->Forget();
}

// ---------------------------------------------------------------------------
// Page operations

CEMapStreamAlarm* CElectronicMap::GetStreamAlarm() const { return m_pAlarms->StreamAlarm(); }
CEMapAlarmReceiver* CElectronicMap::GetAlarmReceiver() const { return m_pAlarms->Receiver(); }
CEMapNode* CElectronicMap::GetMapNode() const { return m_pPicture->MapNode(); }
CEMapRect* CElectronicMap::GetNavRect() const { return m_pPicture->NavRect(); }
const QList<CCameraNode*>& CElectronicMap::GetCameraNodes() const { return m_pItems->Cameras(); }
int CElectronicMap::GetCameraNodeCount() const { return m_pItems->CameraCount(); }
int CElectronicMap::GetCurCameraNode() const { return m_pItems->CurrentCameraNumber(); }
const QList<CHotRegionNode*>& CElectronicMap::GetHotRegionNodes() const { return m_pItems->Regions(); }
int CElectronicMap::GetHotRegionNodeCount() const { return m_pItems->RegionCount(); }
int CElectronicMap::GetCurHotRegionNode() const { return m_pItems->CurrentRegionNumber(); }
const std::map<int, QModelIndex>& CElectronicMap::GetSelectedHotspots() const { return m_pItems->SelectedHotspots(); }
const std::map<int, unsigned>& CElectronicMap::GetSelectedHotRegions() const { return m_pItems->SelectedHotRegions(); }
int CElectronicMap::GetBottomState() const { return m_pBar->State(); }
double CElectronicMap::GetZoomRatio() const { return m_pPicture->Zoom(); }
double CElectronicMap::GetProportionX() const { return m_pPicture->ProportionX(); }
double CElectronicMap::GetProportionY() const { return m_pPicture->ProportionY(); }
QSize CElectronicMap::GetMapSize() const { return m_pPicture->MapSize(); }

int CElectronicMap::GetType() { return qKelo7310::struFrameTypeData::EmapView; }

// Asking has an effect: the popups are closed before the answer, which is always true, so this
// page never holds up a close.
bool CElectronicMap::IsClose() {
    m_pPopups->CloseAll();
    return true;
}

void CElectronicMap::OnClose() { m_pPopups->CloseAll(); }

void CElectronicMap::OnUpdateBeforeSwitchUser() { m_pPopups->CloseAll(); }

void CElectronicMap::OnUpdate() { m_pModes->UserChanged(); }

// Runs on each show, not just the first, and Qt also sends show events when a minimised window is
// restored. The base class comes first, then the map state is loaded, and the popups follow last.
void CElectronicMap::showEvent(QShowEvent* event) {
    CBaseFrame::showEvent(event);
    m_pModes->LoadMapViewInitState();
    m_pPopups->ShowPlaying();
}

// Popups are hidden here rather than closed, as the counterpart to ShowPlaying in showEvent;
// closing them is left to IsClose, OnClose and the user switch.
void CElectronicMap::hideEvent(QHideEvent* event) {
    CBaseFrame::hideEvent(event);
    m_pPopups->HideAll();
}

void CElectronicMap::keyPressEvent(QKeyEvent* event) {
    // Qt reports the main key as Key_Return and the keypad one as Key_Enter, so both are tested.
    // They start a search only while the search field has the focus; otherwise they are handled
    // like other keys.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_ui->m_pSearchLineEdit->LineEditHasFocus()) {
        OnClickSearch();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CElectronicMap::eventFilter(QObject* watched, QEvent* event) {
    // A double click on the bare picture in edit mode changes the map.
    QGraphicsScene* scene = m_pPicture->MapScene();
    if (watched == scene && event->type() == QEvent::GraphicsSceneMouseDoubleClick && m_state.editMode) {
        auto* click = static_cast<QGraphicsSceneMouseEvent*>(event);
        // Returning true swallows the event, so a double click with another button, or with Ctrl
        // held, does not reach the scene's items in edit mode. The comparison is exact: Ctrl
        // together with Shift is not caught here.
        if (click->button() != Qt::LeftButton || click->modifiers() == Qt::ControlModifier) {
            return true;
        }
        const QList<QGraphicsItem*> under = scene->items(click->scenePos());
        // items() lists the topmost item first, so the map node in first place means nothing lies
        // over it at that point. A double click on a camera or region therefore falls through to
        // the normal handling.
        if (!under.isEmpty() && under.first() == m_pPicture->MapNode()) {
            // ModifyMap takes no argument and works from the current state, so the tree and the
            // modes are first set to m_state.group, in case another row had become current.
            m_ui->m_pGroupsTree->setCurrentIndex(m_state.group);
            ClickedGroup(m_state.group);
            on_m_pBtnModifyMap_clicked();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CElectronicMap::ShowSnapshotWndInfo(QString path) { m_pPopups->ShowSnapshot(path); }

// ---------------------------------------------------------------------------
// The parts' work, under the slots the form and the items reach

void CElectronicMap::SetMapItemPosByProportion(bool report, double propX, double propY) {
    m_pPicture->SetMapItemPosByProportion(report, propX, propY);
}
void CElectronicMap::ClearHotRegionAlarm(unsigned int uiMapLSH) { m_pAlarms->ClearHotRegionAlarm(uiMapLSH); }

void CElectronicMap::MapPosChanged(double x, double y) { m_pPicture->MapPosChanged(x, y); }
void CElectronicMap::WriteMapPosToDB(double x, double y) { m_pPicture->WriteMapPosToDB(x, y); }
void CElectronicMap::ShowOrHideOperate() { m_pPicture->ShowOrHideOperate(); }
// sender() names the triggering object only while a signal is being delivered, so a direct call to
// this slot, or to ClickResizeMapBtn, hands the picture a null pointer.
void CElectronicMap::ControlMap() { m_pPicture->Pan(sender()); }
void CElectronicMap::ClickResizeMapBtn() { m_pPicture->ZoomByButton(sender()); }
void CElectronicMap::MapSizeChanged(int value) { m_pPicture->MapSizeChanged(value); }
void CElectronicMap::WriteItemPosAfterZoom() { m_pEditor->WriteItemPosAfterZoom(); }

// Finished moves are reported by m_pItems and written by m_pEditor; this slot joins the two, as
// WriteHotRegionPosToDB does for regions.
void CElectronicMap::WriteHotspotPosToDB(int listNumber, double x, double y) {
    m_pEditor->WriteHotspotPos(listNumber, x, y);
}
void CElectronicMap::DropHotspot(int groupRow, int cameraRow, int x, int y) {
    m_pEditor->DropHotspot(groupRow, cameraRow, x, y);
}
void CElectronicMap::HotspotClicked(int listNumber, bool ctrl) { m_pItems->HotspotClicked(listNumber, ctrl); }
// Concerns the current hot spot's alarm, while OnClearAllHotspotAlarm below, wired to the clear
// button, covers them all.
void CElectronicMap::ClearHotspotAlarm() { m_pItems->ClearCurrentAlarm(); }
void CElectronicMap::OnClearAllHotspotAlarm() { m_pItems->ClearAllAlarms(); }
void CElectronicMap::on_m_pBtnAddCamera_clicked() { m_pEditor->AddHotspot(); }
void CElectronicMap::on_m_pRemoveHotspot_clicked() { m_pEditor->RemoveHotspots(); }
void CElectronicMap::on_m_pBtnModifyCamera_clicked() { m_pEditor->ModifyHotspot(); }
void CElectronicMap::OnHotspotColorChange(QColor colour) { m_pEditor->SetHotspotColour(colour); }
void CElectronicMap::OnHotspotIconChange(int icon) { m_pEditor->SetHotspotIcon(icon); }
void CElectronicMap::OnHotspotNameChange(const QString& name) { m_pEditor->SetHotspotName(name); }

void CElectronicMap::WriteHotRegionPosToDB(int iNO, double dX, double dY) { m_pEditor->WriteHotRegionPos(iNO, dX, dY); }
void CElectronicMap::OnClickAddHotRegion() { m_pEditor->AddHotRegion(); }
void CElectronicMap::OnClickModHotRegion() { m_pEditor->ModifyHotRegion(); }
void CElectronicMap::OnClickDeleteHotRegion() { m_pEditor->DeleteHotRegions(); }
void CElectronicMap::HotRegionClicked(int iNO, bool bCtrl) { m_pItems->HotRegionClicked(iNO, bCtrl); }
void CElectronicMap::OnClickSearch() { m_pTree->Search(); }
// The search words come first and the name to be tested second; swapping them compiles but changes
// the result.
bool CElectronicMap::CheckSearchString(QString strSearchName, QString strHotspotName) {
    return MatchesKeywords(strSearchName, strHotspotName);
}
// A hit in the location search is treated exactly like a press on that row in the tree.
void CElectronicMap::OnCameraSearch(const QModelIndex& miIndex) { ClickedGroup(miIndex); }
void CElectronicMap::OnHotRegionNameChange(const QString& name) { m_pEditor->SetHotRegionName(name); }
void CElectronicMap::OnHotRegionColorChange(QColor colour) { m_pEditor->SetHotRegionColour(colour); }
void CElectronicMap::OnHotRegionIconChange(int icon) { m_pEditor->SetHotRegionIcon(icon); }
// Two ways to the same choice: by the key of a map, or by the model index of one.
void CElectronicMap::SelectHotRegion(uint uiMapLSH) { m_pItems->SelectHotRegion(uiMapLSH); }
void CElectronicMap::SelectHotRegion(QModelIndex& miMap) { m_pItems->SelectHotRegionOfMap(miMap); }

// ConnectParts links no button to the on_..._clicked slots. Their names fit Qt's connect-by-name
// pattern, so treat them as part of the wiring: renaming a slot or its widget can cut the link
// without a compile error.
void CElectronicMap::on_m_pBtnViewMap_clicked() { m_pModes->EnterViewMode(); }
void CElectronicMap::on_m_pBtnEditEMap_clicked() { m_pModes->AskForEditMode(); }
void CElectronicMap::on_m_pBtnAddMap_clicked() { m_pEditor->AddMap(); }
void CElectronicMap::on_m_pBtnRemoveMap_clicked() { m_pEditor->RemoveMap(); }
void CElectronicMap::on_m_pBtnModifyMap_clicked() { m_pEditor->ModifyMap(); }
void CElectronicMap::OnGotoLinkMap() { m_pModes->GotoLinkMap(); }
void CElectronicMap::OnGotoParentMap() { m_pModes->GotoParentMap(); }
void CElectronicMap::ClickedGroup(const QModelIndex& index) { m_pModes->ClickedGroup(index); }
// rowsRemoved arrives after the rows have left the model, so first and last no longer lead to the
// removed entries and must not be used to look them up.
void CElectronicMap::rowsRemoved(const QModelIndex& parent, int first, int last) {
    m_pModes->RowsRemoved(parent, first, last);
}
void CElectronicMap::GroupDoubleClicked(const QModelIndex& index) { m_pTree->DoubleClicked(index); }
void CElectronicMap::on_m_pBtnShrink_clicked() { m_pTree->ToggleShown(); }
void CElectronicMap::ItemRightClicked(QModelIndex& index) { m_pTree->ShowMenu(index); }
// The sender is the expand or the shrink action, as connected in ConnectParts; called outside a
// signal, this would pass null.
void CElectronicMap::OnMenuTriggered() { m_pTree->MenuChosen(sender()); }
