#include "ElectronicMap/CElectronicMap.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapAddHotspot.h"
#include "ElectronicMap/CEMapAddMap.h"
#include "ElectronicMap/CEMapAddRegion.h"
#include "ElectronicMap/CEMapAlarm.h"
#include "ElectronicMap/CEMapAlarmReceiver.h"
#include "ElectronicMap/CEMapNode.h"
#include "ElectronicMap/CEMapPreviewMgr.h"
#include "ElectronicMap/CEMapRect.h"
#include "ElectronicMap/CEMapStreamAlarm.h"
#include "ElectronicMap/CHotRegionNode.h"
#include "InfoMgr/EmapMgr/CEmapMgr.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "Log/logmodule.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Base/CWidgetTimer.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "ResourceModel/CEMapGroupView.h"
#include "ResourceModel/EmapModel.h"
#include "ResourceModel/ResourceItemType.h"
#include "Public/struFrameTypeData.h"
#include "ui_CElectronicMapClass.h"

namespace {

using Kelo7310::CHandle;

const char* const kEMapFile = "src/ui/ElectronicMap";
const QColor kDroppedHotspotColour(146, 189, 86);
const int kNewItemLeft = 45;
const int kNewItemUp = 50;
const int kPanStep = 10;
// As long as an item waits after its own move before writing it.
const int kZoomSaveDelayMs = 500;

bool EMapRight(QWidget* parent) {
    return g_VerifyPrivilege(Kelo7310::tagPermissionData::EmapParameterConfiguration, parent);
}

bool EMapRightSilent() {
    return g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::EmapParameterConfiguration);
}

void EMapToast(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, parent, false);
    }
}

void EMapToastAndEvent(const QString& text, QWidget* parent) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
}

QString ButtonLook(const char* image, const char* textColour) {
    return QStringLiteral("QToolButton{border-image: url(%1); color: %2;}"
                          "QToolButton:disabled{border-image: url(:/images/eMap/ButtonDisabled.png); color: grey;}")
        .arg(QString::fromLatin1(image), QString::fromLatin1(textColour));
}

}  // namespace

// ---------------------------------------------------------------------------
// Decisions

int CElectronicMap::BottomStateFor(const BottomInputs& inputs) {
    if (inputs.addMapPageShown) {
        return inputs.warnTextShown ? MapFileMissing : AllDisabled;
    }
    if (inputs.currentItemType < 0) {
        return -1;
    }
    int state = AllDisabled;
    if (inputs.currentItemType == kGroupItem || inputs.currentItemType == kMapItem) {
        state = GroupSelected;
    } else if (inputs.currentItemType == kCameraItem) {
        state = CameraSelected;
        if (inputs.currentCameraHasHotspot) {
            state = HotspotSelected;
        }
        if (inputs.selectedHotspots > 1) {
            state = HotspotsMultiSelected;
        }
    }
    if (inputs.kind == 2) {
        state = HotRegionsMultiSelected;
    } else if (inputs.kind == 1) {
        state = HotRegionSelected;
    }
    return state;
}

std::array<bool, 8> CElectronicMap::EditButtonsFor(State state, const std::array<bool, 8>& before) {
    enum { ModMap, RemMap, AddCam, ModCam, RemCam, AddReg, ModReg, RemReg };
    std::array<bool, 8> on = before;
    auto all = [&on](bool value) { on.fill(value); };
    switch (state) {
        case AllDisabled:
            all(false);
            break;
        case GroupSelected:
        case CameraSelected:
            all(true);
            on[ModCam] = on[RemCam] = on[ModReg] = on[RemReg] = false;
            break;
        case MapFileMissing:
            all(false);
            on[ModMap] = on[RemMap] = true;
            break;
        case HotspotSelected:
            all(true);
            on[ModReg] = on[RemReg] = false;
            break;
        case HotspotsMultiSelected:
            all(true);
            on[ModCam] = on[ModReg] = on[RemReg] = false;
            break;
        case HotRegionSelected:
            on[AddReg] = on[RemReg] = on[ModReg] = true;
            on[ModCam] = on[RemCam] = false;
            break;
        case HotRegionsMultiSelected:
            on[AddReg] = on[RemReg] = true;
            on[ModReg] = on[ModCam] = on[RemCam] = false;
            break;
    }
    return on;
}

double CElectronicMap::ZoomForSlider(int value) { return (value / 10) * 0.2; }

int CElectronicMap::SliderForZoom(double zoom, int sliderMinimum, int sliderRange) {
    return static_cast<int>(sliderMinimum + sliderRange * ((zoom - 0.2) / 1.8));
}

int CElectronicMap::SliderAfterButton(int value, bool enlarge) {
    int next = value;
    if (enlarge) {
        next = value + 10;
    } else if (value % 10 == 0) {
        next = value - 10;
    }
    next = std::min(std::max(next, 10), 100);
    return next / 10 * 10;
}

int CElectronicMap::WheelStep(const QPoint& angleDelta) {
    const int delta = angleDelta.y();
    if (delta == 0) {
        return 0;
    }
    return delta >= 120 ? 1 : -1;
}

CElectronicMap::AxisPlacement CElectronicMap::PlaceAxis(double scaledSize, int viewSize, int navSize) {
    AxisPlacement placement;
    if (scaledSize > viewSize) {
        placement.minimum = static_cast<int>(viewSize - scaledSize);
        placement.maximum = 0;
        placement.navSize = static_cast<double>(viewSize) * navSize / scaledSize;
    } else {
        placement.minimum = placement.maximum = static_cast<int>((viewSize - scaledSize) * 0.5);
        placement.navSize = navSize;
    }
    return placement;
}

double CElectronicMap::PositionByProportion(double scaledSize, int viewSize, double proportion) {
    if (viewSize >= scaledSize) {
        return (viewSize - scaledSize) * 0.5;
    }
    return -scaledSize * proportion;
}

QPoint CElectronicMap::NewItemPoint(int viewWidth, int viewHeight, const QPointF& mapPos, double zoom) {
    const double scale = zoom > 0 ? zoom : 1.0;
    return QPoint(static_cast<int>((viewWidth / 2 - mapPos.x()) / scale - kNewItemLeft),
                  static_cast<int>((viewHeight / 2 - mapPos.y()) / scale - kNewItemUp));
}

QPoint CElectronicMap::GetShowPos(const QPointF& corner, int itemWidth, int itemHeight, int iDlgWidth,
                                  int iDlgHeight, const QList<QRect>& screens) {
    QRect screen;
    for (const QRect& candidate : screens) {
        if (candidate.contains(corner.toPoint())) {
            screen = candidate;
            break;
        }
    }
    if (screen.isNull() && !screens.isEmpty()) {
        screen = screens.first();
    }
    const double right = screen.x() + screen.width();
    const double bottom = screen.y() + screen.height();
    const double x = corner.x() <= right - iDlgWidth ? corner.x() : corner.x() - itemWidth - iDlgWidth;
    const double y = corner.y() <= bottom - iDlgHeight ? corner.y() : corner.y() + itemHeight - iDlgHeight;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

bool CElectronicMap::MatchesKeywords(const QString& search, const QString& name) {
    const QStringList pieces = search.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString& piece : pieces) {
        if (!name.contains(piece, Qt::CaseSensitive)) {
            return false;
        }
    }
    return true;
}

bool CElectronicMap::PictureReadable(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return false;
    }
    // A file that is there but holds no picture would give a 0 x 0 map and
    // proportions of 0 / 0; it is shown like a missing one.
    QImageReader reader(path);
    const QSize size = reader.size();
    return reader.canRead() && size.width() > 0 && size.height() > 0;
}

// ---------------------------------------------------------------------------
// Construction

CElectronicMap::CElectronicMap(QWidget* parent)
    : CBaseFrame(parent), m_ui(std::make_unique<KeloUiForMac::Ui_CElectronicMapClass>()) {
    m_ui->setupUi(this);
    m_ui->m_pFrameAlarm->setParent(m_ui->m_pFrameMapBottom);
    m_ui->m_pFrameAlarm->move(m_ui->m_pFrameMapBottom->width() / 2 - m_ui->m_pFrameAlarm->width() / 2, 0);

    m_pEmapModel = qobject_cast<EmapModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kEmapModel));
    if (m_pEmapModel != nullptr) {
        m_ui->m_pGroupsTree->setModel(m_pEmapModel);
    }
    m_nSliderRange = m_ui->m_pSliderMapSize->maximum() - m_ui->m_pSliderMapSize->minimum();
    m_nNavWidth = m_ui->m_pViewNavigationMap->minimumWidth();
    m_nNavHeight = m_ui->m_pViewNavigationMap->minimumHeight();
    m_pMapScene = new QGraphicsScene(m_ui->m_pViewMap);
    m_ui->m_pViewMap->setScene(m_pMapScene);
    m_pNavScene = new QGraphicsScene(m_ui->m_pViewNavigationMap);
    m_ui->m_pViewNavigationMap->setScene(m_pNavScene);

    m_pEMapAlarm = new CEMapAlarm;
    m_pStreamAlarm = new CEMapStreamAlarm;
    m_pPreviewMgr = new CEMapPreviewMgr(this);
    m_pPreviewMgr->SetEMapWnd(this);
    connect(m_pEMapAlarm, &CEMapAlarm::SendAlarmSignal, m_pStreamAlarm, &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pEMapAlarm, &CEMapAlarm::SendCleanAlarmSignal, m_pStreamAlarm, &CEMapStreamAlarm::OnCleanHotspotAlarm);

    Init();

    m_ui->m_pFrameMap->installEventFilter(this);
    m_ui->m_pViewMap->installEventFilter(this);
    m_ui->m_pViewMap->viewport()->installEventFilter(this);
    m_pMapScene->installEventFilter(this);

    m_ui->m_pSliderMapSize->setRange(10, 100);
    m_nSliderRange = m_ui->m_pSliderMapSize->maximum() - m_ui->m_pSliderMapSize->minimum();
    m_ui->m_pLabelWarnInfo->move(m_ui->m_pBtnAddMap->pos());

    m_ui->m_pSearchLineEdit->SetMaxLineEditLength(64, this);
    m_ui->m_pSearchLineEdit->SetTooltipToLineEdit(tr("Use multiple keywords separated by spaces."));
    m_ui->m_pSearchLineEdit->SetPlaceholderText(tr("Search hotspot..."));

    for (QPushButton* pad : {static_cast<QPushButton*>(m_ui->m_pBtnMapLeft), static_cast<QPushButton*>(m_ui->m_pBtnMapRight),
                             static_cast<QPushButton*>(m_ui->m_pBtnMapUp), static_cast<QPushButton*>(m_ui->m_pBtnMapDown)}) {
        connect(pad, &QPushButton::clicked, this, &CElectronicMap::ControlMap);
    }
    connect(m_ui->m_pBtnClearAlarm, &QToolButton::clicked, this, &CElectronicMap::OnClearAllHotspotAlarm);
    connect(m_ui->m_pBtnMapEnlarge, &QPushButton::clicked, this, &CElectronicMap::ClickResizeMapBtn);
    connect(m_ui->m_pBtnMapReduce, &QPushButton::clicked, this, &CElectronicMap::ClickResizeMapBtn);
    connect(m_ui->m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    m_pZoomSaveTimer = CTimerFactory::Create(this);
    connect(m_pZoomSaveTimer, &CWidgetTimer::SignalTimeout, this, &CElectronicMap::WriteItemPosAfterZoom);
    connect(m_ui->m_pBtnHideShow, &QToolButton::clicked, this, &CElectronicMap::ShowOrHideOperate);
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CElectronicMap::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CElectronicMap::WriteMapPosToDB);
    connect(m_pMapNode, &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);
    connect(m_ui->m_pBtnAddHotRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickAddHotRegion);
    connect(m_ui->m_pBtnModifyRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickModHotRegion);
    connect(m_ui->m_pBtnRemoveRegion, &QToolButton::clicked, this, &CElectronicMap::OnClickDeleteHotRegion);
    connect(m_ui->m_BtnParentMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_ui->m_BtnParentViewMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_ui->m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    if (m_pEmapModel != nullptr) {
        connect(m_pEmapModel, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
    }
    connect(m_ui->m_pGroupsTree, &QTreeView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    connect(m_ui->m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this, &CElectronicMap::OnClickSearch);
    connect(m_ui->m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this, &CElectronicMap::OnClickSearch);
    connect(m_ui->m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);
    connect(m_ui->m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this, &CElectronicMap::ItemRightClicked);
    m_ui->m_pLocationViewWidget->SetView(m_ui->m_pGroupsTree);
    CreateMenu();
    connect(m_pActionAllExpand, &QAction::triggered, this, &CElectronicMap::OnMenuTriggered);
    connect(m_pActionAllShrink, &QAction::triggered, this, &CElectronicMap::OnMenuTriggered);

    SetBottomState(AllDisabled);
    // Last: the alarms already active are replayed at once.
    Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->RegisterListener(m_pEMapAlarm->GetReceiver());
}

CElectronicMap::~CElectronicMap() {
    // A zoom's scale and positions still waiting for their delay are not
    // lost with the page.
    if (m_pZoomSaveTimer != nullptr && m_pZoomSaveTimer->IsActive()) {
        WriteItemPosAfterZoom();
    }
    // The store goes first: the receiver's queued alarms must find no one.
    delete m_pStreamAlarm;
    m_pStreamAlarm = nullptr;
    delete m_pEMapAlarm;
    m_pEMapAlarm = nullptr;
    // The items go while the page they were given is still whole.
    m_pMapScene->clear();
    m_listCameraNode.clear();
    m_listHotRegionNode.clear();
}

void CElectronicMap::Init() {
    QPixmap empty;
    m_pMapNode = new CEMapNode(empty, nullptr);
    m_pMapScene->addItem(m_pMapNode);
    m_pNavNode = new CEMapNode(empty, nullptr);
    m_pNavNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavScene->addItem(m_pNavNode);
    m_pNavScene->setSceneRect(2, 2, m_ui->m_pViewNavigationMap->width() - 4,
                              m_ui->m_pViewNavigationMap->height() - 4);
    m_pNavRect = new CEMapRect(m_pNavNode);
    m_pNavRect->SetSlotObject(this);
    for (QGraphicsView* view : {m_ui->m_pViewMap, m_ui->m_pViewNavigationMap}) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setStyleSheet(QStringLiteral("QFrame#KeloUiForMac__CElectronicMapClass{background-color: rgb(204, 204, 204);}"));
    m_ui->m_pGroupsTree->setStyleSheet(QStringLiteral("QFrame{border:none;}"));
}

void CElectronicMap::CreateMenu() {
    if (m_pTreeMenu != nullptr) {
        return;
    }
    m_pTreeMenu = new QMenu(this);
    const QIcon unchecked(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand = m_pTreeMenu->addAction(unchecked, tr("All Expand"));
    m_pActionAllShrink = m_pTreeMenu->addAction(unchecked, tr("All Shrink"));
}

// ---------------------------------------------------------------------------
// Page operations

CEMapAlarmReceiver* CElectronicMap::GetAlarmReceiver() const { return m_pEMapAlarm->GetReceiver(); }

int CElectronicMap::GetType() { return qKelo7310::struFrameTypeData::EmapView; }

bool CElectronicMap::IsClose() {
    m_pPreviewMgr->CloseAllWnd();
    return true;
}

void CElectronicMap::OnClose() { m_pPreviewMgr->CloseAllWnd(); }

void CElectronicMap::OnUpdateBeforeSwitchUser() { m_pPreviewMgr->CloseAllWnd(); }

void CElectronicMap::OnUpdate() {
    if (EMapRightSilent()) {
        return;
    }
    // Edit mode ends for a user without the right whether or not a map is
    // shown, or the next group would open editable.
    m_bEditMode = false;
    SetMapEditable(false);
    EnterViewMode();
}

void CElectronicMap::showEvent(QShowEvent* event) {
    CBaseFrame::showEvent(event);
    LoadMapViewInitState();
    m_pPreviewMgr->ShowAllPlayingWnd();
}

void CElectronicMap::hideEvent(QHideEvent* event) {
    CBaseFrame::hideEvent(event);
    m_pPreviewMgr->HideAllWnd();
}

void CElectronicMap::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }

void CElectronicMap::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        m_ui->m_pSearchLineEdit->LineEditHasFocus()) {
        OnClickSearch();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CElectronicMap::ShowSnapshotWndInfo(QString path) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowSnapshotAtScreenRightBottom(path, this);
    }
}

bool CElectronicMap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->m_pFrameMap && event->type() == QEvent::Resize) {
        ResizeMapFrame();
        return false;
    }
    if (watched == m_ui->m_pViewMap->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int step = WheelStep(wheel->angleDelta());
        if (step != 0) {
            QSlider* slider = m_ui->m_pSliderMapSize;
            slider->setValue(SliderAfterButton(slider->value(), step > 0));
        }
        return true;
    }
    if (watched == m_pMapScene && event->type() == QEvent::GraphicsSceneMouseDoubleClick && m_bEditMode) {
        auto* click = static_cast<QGraphicsSceneMouseEvent*>(event);
        if (click->button() != Qt::LeftButton || click->modifiers() == Qt::ControlModifier) {
            return true;
        }
        const QList<QGraphicsItem*> under = m_pMapScene->items(click->scenePos());
        if (!under.isEmpty() && under.first() == m_pMapNode) {
            m_ui->m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
            ClickedGroup(m_curGroupIndex);
            on_m_pBtnModifyMap_clicked();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Modes, group choice and the bar

void CElectronicMap::EnterViewMode() {
    if (!m_curGroupIndex.isValid()) {
        return;
    }
    m_bEditMode = false;
    SetMapEditable(false);
    if (m_pEmapModel != nullptr) {
        m_pEmapModel->SetIsLockScale(m_curGroupIndex, true);
    }
    UpdateBottom(0);
    m_ui->m_BtnParentMap->hide();
}

void CElectronicMap::EnterEditMode() {
    if (!m_curGroupIndex.isValid()) {
        return;
    }
    m_bEditMode = true;
    SetMapEditable(true);
    if (m_pEmapModel != nullptr) {
        m_pEmapModel->SetIsLockScale(m_curGroupIndex, false);
    }
    UpdateBottom(0);
    if (m_mapSelectedHotRegion.size() == 1) {
        UpdateBottom(1);
    } else if (m_mapSelectedHotRegion.size() > 1) {
        UpdateBottom(2);
    }
    SetGotoParentBtn();
}

void CElectronicMap::on_m_pBtnViewMap_clicked() { EnterViewMode(); }

void CElectronicMap::on_m_pBtnEditEMap_clicked() {
    if (!EMapRight(this)) {
        return;
    }
    EnterEditMode();
}

void CElectronicMap::SetMapEditable(bool editable) {
    for (CCameraNode* node : m_listCameraNode) {
        node->SetEditable(editable);
    }
    for (CHotRegionNode* node : m_listHotRegionNode) {
        node->SetEditable(editable);
    }
}

QModelIndex CElectronicMap::GetGroupIndex() {
    const QModelIndex current = m_ui->m_pGroupsTree->currentIndex();
    if (!current.isValid()) {
        return QModelIndex();
    }
    return current.parent().isValid() ? current.parent() : current;
}

void CElectronicMap::ClickedGroup(const QModelIndex& index) {
    Q_UNUSED(index);
    const QModelIndex group = GetGroupIndex();
    if (!group.isValid()) {
        return;
    }
    if (group != m_curGroupIndex) {
        m_curGroupIndex = group;
        m_bReloadMapPicture = true;
        // The right is checked before the map is shown: a refused user must
        // never see the new map editable, and falls back to view mode.
        const bool edit = m_bEditMode && EMapRight(this);
        if (!edit) {
            m_bEditMode = false;
        }
        ShowCurrentGroupMap();
        if (edit) {
            EnterEditMode();
        } else {
            EnterViewMode();
        }
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        m_listHotRegionNode[i]->SetSelected(false);
    }
    m_mapSelectedHotRegion.clear();
    LinkGroupToCameraItem(m_ui->m_pGroupsTree->currentIndex());
    UpdateBottom(0);
}

void CElectronicMap::SetHotspotSaving(bool on) {
    for (CCameraNode* node : m_listCameraNode) {
        node->m_bSavePos = on;
    }
}

void CElectronicMap::SetHotRegionSaving(bool on) {
    for (CHotRegionNode* node : m_listHotRegionNode) {
        node->m_bSaveEnabled = on;
    }
}

void CElectronicMap::ShowCurrentGroupMap() {
    // The items are about to be placed anew, perhaps for another map: a
    // zoom's positions still pending are written for the items they are of.
    if (m_pZoomSaveTimer->IsActive()) {
        WriteItemPosAfterZoom();
    }
    QWidget* addPage = m_ui->m_pPageAddMap;
    if (!m_curGroupIndex.isValid() || m_pEmapModel == nullptr) {
        m_ui->m_pStackedWidget->setCurrentWidget(addPage);
        m_ui->m_pBtnAddMap->hide();
        m_ui->m_pLabelWarnInfo->hide();
        UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    tagEmapInfo info;
    QList<tagHotSpotInfo> hotSpots;
    QList<tagHotRegionInfo> regions;
    if (!m_pEmapModel->GetMapByGroup(m_curGroupIndex, &info, hotSpots) ||
        !m_pEmapModel->GetHotRegionByGroup(m_curGroupIndex, regions)) {
        m_ui->m_pStackedWidget->setCurrentWidget(addPage);
        m_ui->m_pBtnAddMap->show();
        m_ui->m_pLabelWarnInfo->hide();
        UpdateBottom(0);
        SetGotoParentBtn();
        return;
    }
    if (!PictureReadable(qKelo7310::ConvertToUnicode(info.szPicPath, false))) {
        m_ui->m_pStackedWidget->setCurrentWidget(addPage);
        m_ui->m_pLabelWarnInfo->show();
        m_ui->m_pBtnAddMap->hide();
        return;
    }
    m_ui->m_pStackedWidget->setCurrentWidget(m_ui->m_pPageMap);
    SetHotspotSaving(false);
    SetHotRegionSaving(false);
    if (m_bReloadMapPicture) {
        m_pMapNode->m_bSavePos = false;
        LoadMapPicture(&info);
        m_pMapNode->m_bSavePos = true;
    }
    LoadMapHotSpots(hotSpots);
    SetHotspotSaving(true);
    LoadMapHotRegions(regions);
    SetHotRegionSaving(true);
    SetMapEditable(m_bEditMode);
    UpdateBottom(0);
    SetGotoParentBtn();
}

void CElectronicMap::UpdateBottom(int kind) {
    BottomInputs inputs;
    inputs.addMapPageShown = m_ui->m_pStackedWidget->currentWidget() == m_ui->m_pPageAddMap;
    inputs.warnTextShown = !m_ui->m_pLabelWarnInfo->isHidden();
    inputs.kind = kind;
    const QModelIndex current = m_ui->m_pGroupsTree->currentIndex();
    if (!inputs.addMapPageShown) {
        if (!current.isValid()) {
            qDebug("fzo---There may be a Error: No Selected QModelIndex.%s,%d", kEMapFile, 2955);
            return;
        }
        inputs.currentItemType = current.data(qKelo7310::kItemTypeRole).toInt();
        for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
            if (m_listCameraNode[i]->GetCameraRow() == current.row()) {
                inputs.currentCameraHasHotspot = true;
            }
        }
        inputs.selectedHotspots = static_cast<int>(m_mapSelectedHotspot.size());
    }
    const int state = BottomStateFor(inputs);
    if (state >= 0) {
        SetBottomState(static_cast<State>(state));
    }
}

void CElectronicMap::SetBottomAllBtnsDisabled(bool disabled) {
    for (QToolButton* button : m_ui->m_pFrameMapEditBtns->findChildren<QToolButton*>()) {
        if (button->metaObject() == &QToolButton::staticMetaObject) {
            button->setEnabled(!disabled);
        }
    }
}

void CElectronicMap::SetModeButtonLook() {
    const QString normal = ButtonLook(":/images/eMap/Button.png", "white");
    const QString selected = ButtonLook(":/images/eMap/ButtonSelected.png", "white");
    m_ui->m_pBtnEditEMap->setStyleSheet(m_bEditMode ? selected : normal);
    m_ui->m_pBtnViewMap->setStyleSheet(m_bEditMode ? normal : selected);
}

void CElectronicMap::SetBottomState(State state) {
    QToolButton* const buttons[] = {m_ui->m_pBtnModifyMap,    m_ui->m_pBtnRemoveMap,    m_ui->m_pBtnAddCamera,
                                    m_ui->m_pBtnModifyCamera, m_ui->m_pRemoveHotspot,   m_ui->m_pBtnAddHotRegion,
                                    m_ui->m_pBtnModifyRegion, m_ui->m_pBtnRemoveRegion};
    std::array<bool, 8> before{};
    for (size_t i = 0; i < before.size(); ++i) {
        before[i] = buttons[i]->isEnabled();
    }
    if (state == AllDisabled || state == MapFileMissing) {
        SetBottomAllBtnsDisabled(true);
    }
    if (state == MapFileMissing) {
        m_ui->m_pFrameMapEditBtns->setEnabled(true);
    }
    const std::array<bool, 8> on = EditButtonsFor(state, before);
    for (size_t i = 0; i < on.size(); ++i) {
        buttons[i]->setEnabled(on[i]);
    }
    m_nBottomState = state;
    if (state == AllDisabled || state == MapFileMissing) {
        m_ui->m_pBtnViewMap->setEnabled(false);
        m_ui->m_pBtnEditEMap->setEnabled(false);
        m_ui->m_pFrameMapEditBtns->show();
        m_ui->m_pFrameAlarm->hide();
        SetModeButtonLook();
        return;
    }
    m_ui->m_pBtnViewMap->setEnabled(true);
    m_ui->m_pBtnEditEMap->setEnabled(true);
    m_ui->m_pBtnAddCamera->setEnabled(true);
    SetModeButtonLook();
    if (m_bEditMode) {
        m_ui->m_pFrameMapEditBtns->setEnabled(true);
        m_ui->m_pFrameMapEditBtns->show();
        m_ui->m_pFrameAlarm->hide();
    } else {
        m_ui->m_pFrameMapEditBtns->setEnabled(false);
        m_ui->m_pFrameMapEditBtns->hide();
        m_ui->m_pFrameAlarm->show();
    }
}

void CElectronicMap::LoadMapViewInitState() {
    if (m_curGroupIndex.isValid() || m_pEmapModel == nullptr) {
        return;
    }
    const QModelIndex first = m_pEmapModel->index(0, 0);
    m_ui->m_pGroupsTree->setCurrentIndex(first);
    m_curGroupIndex = first;
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
    if (m_curGroupIndex.isValid()) {
        EnterViewMode();
    }
}

// ---------------------------------------------------------------------------
// Maps

void CElectronicMap::on_m_pBtnAddMap_clicked() {
    if (!EMapRight(this) || !m_curGroupIndex.isValid() || m_pEmapModel == nullptr) {
        return;
    }
    CEMapAddMap dialog(this);
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    m_pEmapModel->addMap(m_curGroupIndex, dialog.GetMapFilePath(), dialog.GetMapName());
    m_bEditMode = true;
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
    m_ui->m_pGroupsTree->expand(m_curGroupIndex);
}

void CElectronicMap::on_m_pBtnModifyMap_clicked() {
    if (!EMapRight(this) || !m_curGroupIndex.isValid() || m_pEmapModel == nullptr) {
        return;
    }
    tagEmapInfo info;
    if (!m_pEmapModel->GetMapByGroup(m_curGroupIndex, &info)) {
        return;
    }
    CEMapAddMap dialog(this);
    dialog.SetMapName(qKelo7310::ConvertToUnicode(info.szName, false));
    dialog.SetMapFilePath(qKelo7310::ConvertToUnicode(info.szPicPath, false));
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    m_pEmapModel->ModifyMap(m_curGroupIndex, dialog.GetMapFilePath(), dialog.GetMapName());
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

void CElectronicMap::on_m_pBtnRemoveMap_clicked() {
    if (!EMapRight(this) || !m_curGroupIndex.isValid() || m_pEmapModel == nullptr) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Warning"),
                                      tr("It will delete the hotspots and hotregions on this map.Are you sure you "
                                         "want to delete this map?"),
                                      this) != 1) {
        return;
    }
    m_pEmapModel->delMap(m_curGroupIndex);
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
}

void CElectronicMap::SetGotoParentBtn() {
    bool found = false;
    if (m_curGroupIndex.isValid() && m_pEmapModel != nullptr) {
        QModelIndex mapNode = m_pEmapModel->index(0, 0, m_curGroupIndex);
        unsigned int parentKey = 0;
        if (mapNode.isValid() && mapNode.data(qKelo7310::kItemTypeRole).toInt() == kMapItem &&
            m_pEmapModel->HasHotRegion(m_curGroupIndex, mapNode, parentKey)) {
            m_uParentMapLSH = parentKey;
            found = true;
        }
    }
    m_ui->m_BtnParentMap->setEnabled(found);
    m_ui->m_BtnParentViewMap->setEnabled(found);
}

void CElectronicMap::OnGotoParentMap() {
    if (m_uParentMapLSH == 0 || m_pEmapModel == nullptr) {
        m_ui->m_BtnParentMap->setEnabled(false);
        return;
    }
    const QModelIndex group = m_pEmapModel->GetMapModelIndex(m_uParentMapLSH);
    m_ui->m_pGroupsTree->setCurrentIndex(group);
    ClickedGroup(group);
}

void CElectronicMap::OnGotoLinkMap() {
    if (m_mapSelectedHotRegion.empty() || m_pEmapModel == nullptr) {
        return;
    }
    const QModelIndex group = m_pEmapModel->GetMapModelIndex(m_mapSelectedHotRegion.begin()->second);
    m_ui->m_pGroupsTree->setCurrentIndex(group);
    ClickedGroup(group);
}

// ---------------------------------------------------------------------------
// The group tree

void CElectronicMap::GroupDoubleClicked(const QModelIndex& index) {
    if (!index.isValid() || m_pEmapModel == nullptr) {
        return;
    }
    try {
        const int type = index.data(qKelo7310::kItemTypeRole).toInt();
        auto* groups = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance();
        auto* maps = Kelo7310::CSingleton<Kelo7310::CEmapMgr>::Instance();
        if (type == kCameraItem) {
            QModelIndex camera = index;
            CHandle<Kelo7310::CStream> stream;
            if (!m_pEmapModel->GetStreamByIndex(camera, stream)) {
                return;
            }
            CHandle<Kelo7310::CGroup> group = groups->FindGroup(stream);
            if (group.Empty()) {
                return;
            }
            CHandle<Kelo7310::CEmap> map = maps->FindEmap(group);
            if (map.Empty() || map->GetEmapData().IsLockScale) {
                return;
            }
            if (m_pEmapModel->HasHotspotByStreamIndex(camera)) {
                on_m_pBtnModifyCamera_clicked();
            } else {
                on_m_pBtnAddCamera_clicked();
            }
        } else if (type == kMapItem) {
            QModelIndex node = index;
            CHandle<Kelo7310::CEmap> map = maps->FindEmap(m_pEmapModel->GetMapLSHByIndex(node));
            if (!map.Empty() && !map->GetEmapData().IsLockScale) {
                on_m_pBtnModifyMap_clicked();
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
}

void CElectronicMap::GetGroupExpandState(bool& allExpanded, bool& noneExpanded) {
    allExpanded = true;
    noneExpanded = true;
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const CHandle<Kelo7310::CGroup>& group : groups) {
        const QModelIndex index = m_pEmapModel != nullptr ? m_pEmapModel->GetGroupIndex(group) : QModelIndex();
        if (!index.isValid()) {
            continue;
        }
        if (m_ui->m_pGroupsTree->isExpanded(index)) {
            noneExpanded = false;
        } else {
            allExpanded = false;
        }
    }
}

void CElectronicMap::SetAllExpand(bool expand) {
    std::vector<CHandle<Kelo7310::CGroup>> groups;
    Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const CHandle<Kelo7310::CGroup>& group : groups) {
        const QModelIndex index = m_pEmapModel != nullptr ? m_pEmapModel->GetGroupIndex(group) : QModelIndex();
        if (index.isValid()) {
            m_ui->m_pGroupsTree->setExpanded(index, expand);
        }
    }
}

void CElectronicMap::ItemRightClicked(QModelIndex& index) {
    if (!index.isValid() || index.parent().isValid()) {
        return;
    }
    bool allExpanded = true;
    bool noneExpanded = true;
    GetGroupExpandState(allExpanded, noneExpanded);
    const QIcon checked(QStringLiteral(":/images/public/CheckBox/checkbox.png"));
    const QIcon unchecked(QStringLiteral(":/images/public/CheckBox/uncheckbox.png"));
    m_pActionAllExpand->setIcon(allExpanded ? checked : unchecked);
    m_pActionAllShrink->setIcon(!allExpanded && noneExpanded ? checked : unchecked);
    CModalSeam::ExecMenu(*m_pTreeMenu, QCursor::pos());
}

void CElectronicMap::OnMenuTriggered() {
    if (sender() == m_pActionAllExpand) {
        SetAllExpand(true);
    } else if (sender() == m_pActionAllShrink) {
        SetAllExpand(false);
    }
}

void CElectronicMap::on_m_pBtnShrink_clicked() {
    if (m_bGroupTreeHidden) {
        m_ui->m_pFrameGroupTree->show();
        m_ui->m_pBtnShrink->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/public/separate/SepHide.png);}"));
    } else {
        m_ui->m_pFrameGroupTree->hide();
        m_ui->m_pBtnShrink->setStyleSheet(
            QStringLiteral("QPushButton{border-image: url(:/images/public/separate/SepShow.png);}"));
    }
    m_bGroupTreeHidden = !m_bGroupTreeHidden;
}

void CElectronicMap::rowsRemoved(const QModelIndex& parent, int first, int last) {
    if (m_pEmapModel == nullptr) {
        return;
    }
    if (parent.isValid()) {
        m_bReloadMapPicture = false;
        ShowCurrentGroupMap();
        return;
    }
    const int shown = m_curGroupIndex.isValid() ? m_curGroupIndex.row() : -1;
    int row = 0;
    if (!m_pEmapModel->index(first, 0).isValid()) {
        if (shown >= first && shown <= last) {
            row = 0;
        } else if (shown > last) {
            row = shown - (last - first + 1);
        } else {
            row = shown;
        }
    }
    const QModelIndex group = m_pEmapModel->index(std::max(row, 0), 0);
    m_ui->m_pGroupsTree->setCurrentIndex(group);
    m_curGroupIndex = group;
    m_bReloadMapPicture = true;
    ShowCurrentGroupMap();
    m_curGroupIndex = QModelIndex();
}

// ---------------------------------------------------------------------------
// Picture, zoom and navigation

int CElectronicMap::LoadMapPicture(tagEmapInfo* info) {
    if (info == nullptr) {
        return -1;
    }
    m_strMapFilePath = qKelo7310::ConvertToUnicode(info->szPicPath, false);
    QPixmapCache::clear();
    const QPixmap picture(m_strMapFilePath);
    m_nMapWidth = picture.width();
    m_nMapHeight = picture.height();
    m_pMapNode->SetMapOriginalSize(m_nMapWidth, m_nMapHeight);
    m_pMapNode->setPixmap(picture);
    m_pMapNode->setTransformationMode(Qt::SmoothTransformation);

    const QRectF navRect = m_pNavScene->sceneRect();
    m_pNavNode->setPixmap(picture.isNull() ? picture
                                           : picture.scaled(static_cast<int>(navRect.width()),
                                                            static_cast<int>(navRect.height()),
                                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pNavNode->SetMapOriginalSize(m_ui->m_pViewNavigationMap->width(), m_ui->m_pViewNavigationMap->height());

    m_dZoomRatio = std::max(0.2, info->dScale);
    QSlider* slider = m_ui->m_pSliderMapSize;
    disconnect(slider, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    const int position = SliderForZoom(m_dZoomRatio, slider->minimum(), m_nSliderRange);
    if (slider->value() == position) {
        m_dZoomRatio = ZoomForSlider(position);
        ResizeMap();
    } else {
        slider->setValue(position);
    }
    ResizeMap();
    connect(slider, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);

    SetMapItemPos(false, info->nViewX, info->nViewY);
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
    return 0;
}

void CElectronicMap::ResizeMap() {
    m_pMapNode->SetZoomRatio(m_dZoomRatio);
    // A picture being loaded places its items from their rows: nothing to
    // write back then. Otherwise the scale goes with the items' positions,
    // in their one delayed transaction.
    if (m_pMapNode->m_bSavePos && m_curGroupIndex.isValid()) {
        m_zoomSaveGroup = m_curGroupIndex;
        m_pZoomSaveTimer->Start(kZoomSaveDelayMs);
    } else if (m_pEmapModel != nullptr && m_curGroupIndex.isValid()) {
        m_pEmapModel->SetZoomRatio(m_curGroupIndex, m_dZoomRatio);
    }
    const QGraphicsView* view = m_ui->m_pViewMap;
    const AxisPlacement x = PlaceAxis(m_nMapWidth * m_dZoomRatio, view->width(), m_nNavWidth);
    const AxisPlacement y = PlaceAxis(m_nMapHeight * m_dZoomRatio, view->height(), m_nNavHeight);
    m_pMapNode->SetMoveRange(x.minimum, y.minimum, x.maximum, y.maximum);
    m_pNavRect->SetNewRect(0, 0, x.navSize, y.navSize);
    SetMapItemPosByProportion(true, m_dMapPosPropX, m_dMapPosPropY);
    m_ui->m_pViewMap->viewport()->update();
}

void CElectronicMap::SetMapItemPosByProportion(bool report, double propX, double propY) {
    m_dMapPosPropX = propX;
    m_dMapPosPropY = propY;
    const QGraphicsView* view = m_ui->m_pViewMap;
    const double x = PositionByProportion(m_nMapWidth * m_dZoomRatio, view->width(), propX);
    const double y = PositionByProportion(m_nMapHeight * m_dZoomRatio, view->height(), propY);
    m_pMapNode->SetNewPos(report, x, y);
    m_ui->m_pViewNavigationMap->viewport()->update();
}

void CElectronicMap::SetMapItemPos(bool report, double x, double y) {
    const QGraphicsView* view = m_ui->m_pViewMap;
    const double width = m_nMapWidth * m_dZoomRatio;
    const double height = m_nMapHeight * m_dZoomRatio;
    if (view->width() >= width) {
        x = (view->width() - width) * 0.5;
    }
    if (view->height() >= height) {
        y = (view->height() - height) * 0.5;
    }
    m_pMapNode->SetNewPos(report, x, y);
    m_pMapNode->update();
}

void CElectronicMap::MapPosChanged(double x, double y) {
    const QGraphicsView* view = m_ui->m_pViewMap;
    const int width = static_cast<int>(m_nMapWidth * m_dZoomRatio);
    const int height = static_cast<int>(m_nMapHeight * m_dZoomRatio);
    double rectX = 0;
    double rectY = 0;
    if (width > view->width()) {
        m_dMapPosPropX = std::fabs(x) / width;
        rectX = m_ui->m_pViewNavigationMap->width() * std::fabs(x) / width;
    } else {
        m_dMapPosPropX = 0;
    }
    if (height > view->height()) {
        m_dMapPosPropY = std::fabs(y) / height;
        rectY = m_ui->m_pViewNavigationMap->height() * std::fabs(y) / height;
    } else {
        m_dMapPosPropY = 0;
    }
    m_pNavRect->SetNewPos(false, rectX, rectY);
}

void CElectronicMap::WriteMapPosToDB(double x, double y) {
    QModelIndex group = GetGroupIndex();
    if (!group.isValid() || m_pEmapModel == nullptr) {
        qDebug("fzo---Error: GetGroupIndex(). %s,%d", kEMapFile, 1152);
        return;
    }
    m_pEmapModel->SetEMapPos(group, static_cast<int>(x), static_cast<int>(y));
}

void CElectronicMap::ControlMap() {
    const QPointF at = m_pMapNode->pos();
    QObject* button = sender();
    if (button == m_ui->m_pBtnMapRight) {
        m_pMapNode->setPos(at.x() - kPanStep, at.y());
    } else if (button == m_ui->m_pBtnMapLeft) {
        m_pMapNode->setPos(at.x() + kPanStep, at.y());
    } else if (button == m_ui->m_pBtnMapUp) {
        m_pMapNode->setPos(at.x(), at.y() + kPanStep);
    } else if (button == m_ui->m_pBtnMapDown) {
        m_pMapNode->setPos(at.x(), at.y() - kPanStep);
    }
}

void CElectronicMap::ClickResizeMapBtn() {
    QSlider* slider = m_ui->m_pSliderMapSize;
    const bool enlarge = sender() == m_ui->m_pBtnMapEnlarge;
    if (!enlarge && sender() != m_ui->m_pBtnMapReduce) {
        return;
    }
    slider->setValue(SliderAfterButton(slider->value(), enlarge));
}

void CElectronicMap::MapSizeChanged(int value) {
    m_dZoomRatio = ZoomForSlider(value);
    ResizeMap();
}

void CElectronicMap::WriteItemPosAfterZoom() {
    m_pZoomSaveTimer->Stop();
    QModelIndex group = m_zoomSaveGroup;
    if (m_pEmapModel == nullptr || !group.isValid()) {
        return;
    }
    // The scale is the operator's view, kept without the e-map right; the
    // items' places are not.
    if (!EMapRightSilent()) {
        m_pEmapModel->SetZoomRatio(group, m_dZoomRatio);
        return;
    }
    const auto storable = [](const QPointF& at) { return std::isfinite(at.x()) && std::isfinite(at.y()); };
    QList<QPair<int, QPoint>> cameras;
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        const CCameraNode* node = m_listCameraNode[i];
        if (node->m_bSavePos && storable(node->pos())) {
            cameras.append(qMakePair(node->GetCameraRow(),
                                     QPoint(static_cast<int>(node->pos().x()), static_cast<int>(node->pos().y()))));
        }
    }
    QList<QPair<unsigned int, QPoint>> regions;
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        const CHotRegionNode* node = m_listHotRegionNode[i];
        if (node->m_bSaveEnabled && storable(node->pos())) {
            regions.append(qMakePair(static_cast<unsigned int>(node->GetHotRegionLSH()),
                                     QPoint(static_cast<int>(node->pos().x()), static_cast<int>(node->pos().y()))));
        }
    }
    if (!m_pEmapModel->SetItemPositions(group, cameras, regions, m_dZoomRatio)) {
        qDebug("---gx---WriteItemPosAfterZoom: the positions were not stored. %s,%d", kEMapFile, __LINE__);
    }
}

void CElectronicMap::PlaceHideShowButton() {
    QWidget* frame = m_ui->m_pFrameOperate;
    QToolButton* button = m_ui->m_pBtnHideShow;
    const int x = m_bNavigationShown ? frame->x() - button->width() : m_ui->m_pFrameMap->width() - button->width();
    button->move(x, frame->y() + (frame->height() - button->height()) / 2);
}

void CElectronicMap::ShowOrHideOperate() {
    QToolButton* button = m_ui->m_pBtnHideShow;
    if (m_bNavigationShown) {
        m_ui->m_pFrameOperate->hide();
        button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:Emap/images/eMap/ShowNavigation.png);}"));
        m_bNavigationShown = false;
    } else {
        m_ui->m_pFrameOperate->show();
        button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(:Emap/images/eMap/HideNavigation.png);}"));
        m_bNavigationShown = true;
    }
    PlaceHideShowButton();
}

void CElectronicMap::ResizeMapFrame() {
    QWidget* frame = m_ui->m_pFrameMap;
    QGraphicsView* view = m_ui->m_pViewMap;
    view->setGeometry(0, 0, frame->width(), frame->height());
    m_pMapScene->setSceneRect(0, 0, view->width(), view->height());
    m_pMapNode->SetMoveRange(std::min(0, view->width() - m_nMapWidth), std::min(0, view->height() - m_nMapHeight), 0,
                             0);
    QWidget* operate = m_ui->m_pFrameOperate;
    operate->move(frame->width() - operate->width(), view->height() - operate->height());
    PlaceHideShowButton();
    ResizeMap();
}

// ---------------------------------------------------------------------------
// Hot spots

QModelIndex CElectronicMap::CameraIndexOfRow(int row) const {
    if (!m_curGroupIndex.isValid() || m_pEmapModel == nullptr) {
        return QModelIndex();
    }
    return m_pEmapModel->index(row, 0, m_curGroupIndex);
}

CCameraNode* CElectronicMap::CurrentCameraNode() const {
    if (m_nCurCameraNode < 0 || m_nCurCameraNode >= m_listCameraNode.size()) {
        return nullptr;
    }
    return m_listCameraNode[m_nCurCameraNode];
}

CHotRegionNode* CElectronicMap::CurrentHotRegionNode() const {
    if (m_nCurHotRegionNode < 0 || m_nCurHotRegionNode >= m_listHotRegionNode.size()) {
        return nullptr;
    }
    return m_listHotRegionNode[m_nCurHotRegionNode];
}

bool CElectronicMap::LoadMapHotSpots(QList<tagHotSpotInfo>& hotSpots) {
    for (CCameraNode* node : m_listCameraNode) {
        node->Clear();
    }
    m_nCurCameraNode = -1;
    m_nCameraNodeCount = 0;
    m_mapSelectedHotspot.clear();
    m_pStreamAlarm->ClearNotifyList();
    for (int i = 0; i < hotSpots.size(); ++i) {
        if (i >= m_listCameraNode.size()) {
            auto* node = new CCameraNode(m_ui->m_pViewMap, m_pMapNode);
            m_listCameraNode.append(node);
            node->SetSlotObject(this);
            connect(node, &CCameraNode::SingleClicked, this, &CElectronicMap::HotspotClicked);
            connect(node, &CCameraNode::SignalDBClicked, this, &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(node, &CCameraNode::WriteCameraPosToDB, this, &CElectronicMap::WriteHotspotPosToDB);
            connect(m_pMapNode, &CEMapNode::SizeChanged, node, &CCameraNode::ParentItemSizeChanged);
        }
        tagHotSpotInfo& record = hotSpots[i];
        CCameraNode* node = m_listCameraNode[i];
        m_pStreamAlarm->InsertToNotifyList(node);
        node->SetPreviewMgr(m_pPreviewMgr);
        node->SetCameraText(qKelo7310::ConvertToUnicode(record.szName, false));
        node->setPos(record.nX, record.nY);
        node->SetHotspotListNO(i);
        node->SetCameraRow(record.nRow);
        node->SetHStream(record.hStream);
        node->SetHHotspot(record.hHotSpot);
        node->SetBkColor(QColor::fromRgba(record.nColor));
        node->SetHotspotIcon(record.nIcon);
        node->show();
        node->SetAlarmCenterPtr(m_pStreamAlarm);
        ++m_nCameraNodeCount;
    }
    return true;
}

void CElectronicMap::HotspotClicked(int listNumber, bool ctrl) {
    if (listNumber < 0 || listNumber >= m_listCameraNode.size()) {
        return;
    }
    m_mapSelectedHotRegion.clear();
    if (!ctrl) {
        m_mapSelectedHotspot.clear();
    }
    CEMapGroupView* tree = m_ui->m_pGroupsTree;
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        CCameraNode* node = m_listCameraNode[i];
        if (i != listNumber) {
            if (!ctrl) {
                node->SetSelected(false);
            }
            continue;
        }
        const QModelIndex camera = CameraIndexOfRow(node->GetCameraRow());
        if (!ctrl) {
            m_nCurCameraNode = listNumber;
            node->SetSelected(true);
            tree->setCurrentIndex(camera);
            m_mapSelectedHotspot[listNumber] = camera;
            node->SetMutil(false);
        } else {
            if (m_mapSelectedHotspot.count(listNumber) == 0) {
                m_nCurCameraNode = listNumber;
                node->SetSelected(true);
                m_mapSelectedHotspot[listNumber] = camera;
                tree->setCurrentIndex(camera);
            } else {
                m_mapSelectedHotspot.erase(listNumber);
                node->SetSelected(false);
                if (!m_mapSelectedHotspot.empty()) {
                    const auto last = std::prev(m_mapSelectedHotspot.end());
                    if (last->second.isValid()) {
                        tree->setCurrentIndex(last->second);
                        m_nCurCameraNode = last->first;
                    }
                } else {
                    tree->clearSelection();
                    tree->setCurrentIndex(m_curGroupIndex);
                }
            }
            const bool several = m_mapSelectedHotspot.size() > 1;
            for (int j = 0; j < m_nCameraNodeCount && j < m_listCameraNode.size(); ++j) {
                if (m_mapSelectedHotspot.count(j) != 0) {
                    m_listCameraNode[j]->SetMutil(several);
                }
            }
        }
        UpdateBottom(0);
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        m_listHotRegionNode[i]->SetSelected(false);
    }
}

void CElectronicMap::LinkGroupToCameraItem(const QModelIndex& index) {
    const bool camera = index.isValid() && index.data(qKelo7310::kItemTypeRole).toInt() == kCameraItem;
    m_mapSelectedHotspot.clear();
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        CCameraNode* node = m_listCameraNode[i];
        const bool match = camera && node->GetCameraRow() == index.row();
        node->SetSelected(match);
        node->SetMutil(false);
        if (match) {
            m_nCurCameraNode = i;
            m_mapSelectedHotspot[i] = index;
        }
    }
}

void CElectronicMap::DropHotspot(int groupRow, int cameraRow, int x, int y) {
    // A drop places a camera: the e-map right is needed as for any change.
    if (m_pEmapModel == nullptr || !EMapRight(this)) {
        return;
    }
    const QModelIndex group = m_pEmapModel->index(groupRow, 0);
    if (!group.isValid()) {
        return;
    }
    QModelIndex camera = m_pEmapModel->index(cameraRow, 0, group);
    const QString name = camera.data(Qt::DisplayRole).toString();
    if (!m_pEmapModel->CreateHotspot(camera, name, x, y, kDroppedHotspotColour, 0)) {
        qDebug("fzo---CreateHotspot.%s,%d", kEMapFile, 915);
    }
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
    for (int i = 0; i < m_listCameraNode.size(); ++i) {
        if (m_listCameraNode[i]->GetCameraText() == name) {
            HotspotClicked(i, false);
        }
    }
}

void CElectronicMap::on_m_pBtnAddCamera_clicked() {
    if (!EMapRight(this) || m_pEmapModel == nullptr) {
        return;
    }
    if (!m_pEmapModel->HasChannel(m_curGroupIndex)) {
        EMapToast(QObject::tr("There is no camera."), this);
        return;
    }
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Add Hotspot"));
    if (!dialog.AddCamerasToTable(m_pEmapModel, m_curGroupIndex, m_curGroupIndex)) {
        EMapToast(QObject::tr("There is no camera, or all cameras connected with the hotspots."), this);
        return;
    }
    for (CCameraNode* node : m_listCameraNode) {
        if (node->GetCameraRow() != -1) {
            dialog.m_vecHotspotName.append(node->GetCameraText());
        }
    }
    if (CModalSeam::ExecDialog(dialog) != 1) {
        return;
    }
    const QPoint at = NewItemPoint(m_ui->m_pViewMap->width(), m_ui->m_pViewMap->height(), m_pMapNode->pos(),
                                   m_dZoomRatio);
    QModelIndex last;
    for (auto it = dialog.m_mapHotspot.begin(); it != dialog.m_mapHotspot.end(); ++it) {
        tagAddHotspot& entry = it.value();
        if (!m_pEmapModel->CreateHotspot(entry.miCamera, entry.strName, at.x(), at.y(), entry.color,
                                         entry.iIconIndex)) {
            WriteLog(DBG, __FILE__, __LINE__, "[fzo][CElectronicMap::on_m_pBtnAddCamera_clicked]Create fail!");
        }
        last = entry.miCamera;
    }
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
    m_ui->m_pGroupsTree->setCurrentIndex(last);
    ClickedGroup(last);
    UpdateBottom(0);
}

void CElectronicMap::on_m_pBtnModifyCamera_clicked() {
    if (!EMapRight(this) || m_pEmapModel == nullptr) {
        return;
    }
    if (!m_pEmapModel->HasChannel(m_curGroupIndex)) {
        return;
    }
    QModelIndex inQuestion = m_ui->m_pGroupsTree->currentIndex();
    CEMapAddHotspot dialog(this);
    dialog.SetTitle(tr("Modify Hotspot"));
    if (!dialog.AddCamerasToTable(m_pEmapModel, m_curGroupIndex, inQuestion)) {
        EMapToast(QObject::tr("There is no camera, or all cameras connected with the hotspots."), this);
        return;
    }
    CCameraNode* node = CurrentCameraNode();
    if (node == nullptr) {
        return;
    }
    const QColor colour = node->GetBkColor();
    const int icon = node->GetHotspotIcon();
    const QString text = node->GetCameraText();
    node->SavePos();
    dialog.SetColorAndIcon(colour, icon);
    dialog.ModifyHotspotName(m_pEmapModel, inQuestion, text);
    for (CCameraNode* other : m_listCameraNode) {
        if (other != node && other->GetCameraRow() != -1) {
            dialog.m_vecHotspotName.append(other->GetCameraText());
        }
    }
    dialog.move(GetShowPos(dialog.width(), dialog.height(), true));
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
            CHandle<Kelo7310::CStream> oldCamera = node->GetHStream();
            const bool playing = m_pPreviewMgr->IsHotspotPreview(node);
            QModelIndex chosen = dialog.m_mapHotspot.isEmpty() ? inQuestion : dialog.m_mapHotspot.first().miCamera;
            if (chosen == inQuestion) {
                restyle();
                if (playing) {
                    m_pPreviewMgr->UpdatePreviewTitle(oldCamera, name);
                }
                g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotSpot, oldCamera);
            } else {
                CHandle<Kelo7310::CStream> newCamera;
                if (!m_pEmapModel->GetStreamByIndex(chosen, newCamera)) {
                    restyle();
                    g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotSpot, oldCamera);
                } else {
                    const Kelo7310::tagHotSpotData stored = hotspot->GetHotSpotData();
                    // The new hot spot first: a failed step leaves the old one
                    // in place rather than losing the camera from the map.
                    if (!m_pEmapModel->CreateHotspot(chosen, name, stored.XPos, stored.YPos, newColour, newIcon)) {
                        qDebug("---gx---CreateHotspot.%s,%d", kEMapFile, 2222);
                        EMapToastAndEvent(tr("Modify hotspot failed."), this);
                    } else if (!m_pEmapModel->DeleteHotspot(inQuestion)) {
                        qDebug("---gx---DeleteHotspot.%s,%d", kEMapFile, 2216);
                        m_pEmapModel->DeleteHotspot(chosen);
                        EMapToastAndEvent(tr("Modify hotspot failed."), this);
                    } else {
                        if (playing) {
                            m_pPreviewMgr->UpdatePreivewStream(oldCamera, newCamera, name);
                        }
                        g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotSpot, oldCamera);
                    }
                }
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
    m_ui->m_pGroupsTree->setCurrentIndex(inQuestion);
    ClickedGroup(inQuestion);
}

void CElectronicMap::on_m_pRemoveHotspot_clicked() {
    if (!EMapRight(this) || m_pEmapModel == nullptr) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Warning"), tr("Are you sure you want to delete this hotspot?"), this) != 1) {
        return;
    }
    if (!m_mapSelectedHotspot.empty()) {
        for (auto& entry : m_mapSelectedHotspot) {
            QModelIndex camera = entry.second;
            CHandle<Kelo7310::CStream> stream;
            const bool known = m_pEmapModel->GetStreamByIndex(camera, stream);
            if (!m_pEmapModel->DeleteHotspot(camera)) {
                qDebug("fzo---DeleteHotspot.%s,%d", kEMapFile, 2086);
                continue;
            }
            if (known) {
                m_pPreviewMgr->CloseRemovedCamera(stream);
            }
        }
    } else {
        QModelIndex camera = m_ui->m_pGroupsTree->currentIndex();
        CHandle<Kelo7310::CStream> stream;
        const bool known = m_pEmapModel->GetStreamByIndex(camera, stream);
        if (!m_pEmapModel->DeleteHotspot(camera)) {
            qDebug("fzo---DeleteHotspot.%s,%d", kEMapFile, 2069);
            return;
        }
        if (known) {
            m_pPreviewMgr->CloseRemovedCamera(stream);
        }
    }
    m_mapSelectedHotspot.clear();
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

void CElectronicMap::WriteHotspotPosToDB(int listNumber, double x, double y) {
    if (listNumber < 0 || listNumber >= m_listCameraNode.size()) {
        qDebug("fzo---Error: WriteHotspotToDB: %d. %s,%d", listNumber, kEMapFile, 1167);
        return;
    }
    // Moving a hot spot changes the map: the right is checked, quietly, as
    // the move itself already happened on screen.
    if (m_pEmapModel == nullptr || !EMapRightSilent() || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const QModelIndex group = GetGroupIndex();
    if (!group.isValid()) {
        return;
    }
    QModelIndex camera = m_pEmapModel->index(m_listCameraNode[listNumber]->GetCameraRow(), 0, group);
    m_pEmapModel->SetHotspotPos(camera, static_cast<int>(x), static_cast<int>(y));
}

void CElectronicMap::ClearHotspotAlarm() {
    if (CCameraNode* node = CurrentCameraNode()) {
        node->ClearAlarm();
    }
}

void CElectronicMap::OnClearAllHotspotAlarm() {
    for (CCameraNode* node : m_listCameraNode) {
        node->ClearAlarm();
    }
}

void CElectronicMap::OnHotspotColorChange(QColor colour) {
    if (CCameraNode* node = CurrentCameraNode()) {
        node->SetBkColor(colour);
        node->update();
    }
}

void CElectronicMap::OnHotspotIconChange(int icon) {
    if (CCameraNode* node = CurrentCameraNode()) {
        node->SetHotspotIcon(icon);
        node->update();
    }
}

void CElectronicMap::OnHotspotNameChange(const QString& name) {
    if (CCameraNode* node = CurrentCameraNode()) {
        node->SetCameraText(name);
        node->update();
    }
}

// ---------------------------------------------------------------------------
// Hot regions

bool CElectronicMap::LoadMapHotRegions(QList<tagHotRegionInfo>& regions) {
    for (CHotRegionNode* node : m_listHotRegionNode) {
        node->Clear();
    }
    if (!m_listHotRegionNode.isEmpty()) {
        m_nCurHotRegionNode = -1;
    }
    m_mapSelectedHotRegion.clear();
    m_nHotRegionNodeCount = 0;
    m_pStreamAlarm->ClearHotRegionList();
    for (int i = 0; i < regions.size(); ++i) {
        if (i >= m_listHotRegionNode.size()) {
            auto* node = new CHotRegionNode(m_ui->m_pViewMap, m_pMapNode);
            m_listHotRegionNode.append(node);
            node->SetSlotObject(this);
            connect(node, &CHotRegionNode::SingleClickHotRegion, this, &CElectronicMap::HotRegionClicked);
            connect(node, &CHotRegionNode::SignalDBClicked, this, &CElectronicMap::OnClickModHotRegion);
            connect(node, &CHotRegionNode::WriteHotRegionPosToDB, this, &CElectronicMap::WriteHotRegionPosToDB);
            connect(node, &CHotRegionNode::SingleGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
            connect(m_pMapNode, &CEMapNode::SizeChanged, node, &CHotRegionNode::ParentItemSizeChanged);
        }
        tagHotRegionInfo& record = regions[i];
        CHotRegionNode* node = m_listHotRegionNode[i];
        m_pStreamAlarm->InsertHotRegionToList(node);
        node->SetHotRegionText(qKelo7310::ConvertToUnicode(record.szName, false));
        node->setPos(record.nX, record.nY);
        node->SetHotRegionListNO(i);
        node->SetHHotRegion(record.hHotRegion);
        node->SetBkColor(QColor::fromRgba(record.nColor));
        node->SetHotRegionIcon(record.nIcon);
        node->show();
        node->SetAlarmCenterHotRegion(m_pStreamAlarm);
        ++m_nHotRegionNodeCount;
    }
    return true;
}

void CElectronicMap::HotRegionClicked(int iNO, bool bCtrl) {
    if (iNO < 0 || iNO >= m_listHotRegionNode.size()) {
        return;
    }
    m_mapSelectedHotspot.clear();
    if (!bCtrl) {
        m_mapSelectedHotRegion.clear();
    }
    for (int i = 0; i < m_nHotRegionNodeCount && i < m_listHotRegionNode.size(); ++i) {
        CHotRegionNode* node = m_listHotRegionNode[i];
        if (i != iNO) {
            if (!bCtrl) {
                node->SetSelected(false);
            }
            continue;
        }
        if (bCtrl && m_mapSelectedHotRegion.count(iNO) != 0) {
            m_mapSelectedHotRegion.erase(iNO);
            node->SetSelected(false);
            if (!m_mapSelectedHotRegion.empty()) {
                m_nCurHotRegionNode = std::prev(m_mapSelectedHotRegion.end())->first;
            } else {
                m_ui->m_pGroupsTree->clearSelection();
            }
        } else {
            m_nCurHotRegionNode = iNO;
            node->SetSelected(true);
            m_mapSelectedHotRegion[iNO] = static_cast<unsigned>(node->GetAssociatedEMapLSH());
            if (!bCtrl) {
                node->SetMutil(false);
            }
        }
        if (m_mapSelectedHotRegion.size() > 1) {
            for (const auto& entry : m_mapSelectedHotRegion) {
                if (entry.first < m_nHotRegionNodeCount) {
                    m_listHotRegionNode[entry.first]->SetMutil(true);
                }
            }
            UpdateBottom(2);
        } else if (m_mapSelectedHotRegion.size() == 1) {
            m_listHotRegionNode[m_mapSelectedHotRegion.begin()->first]->SetMutil(false);
            UpdateBottom(1);
        }
    }
    for (int i = 0; i < m_nCameraNodeCount && i < m_listCameraNode.size(); ++i) {
        m_listCameraNode[i]->SetSelected(false);
    }
    if (m_curGroupIndex.isValid()) {
        m_ui->m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
    }
}

bool CElectronicMap::RemoveHotRegionTo(unsigned int targetMapKey) {
    try {
        QModelIndex mapNode = m_pEmapModel->index(0, 0, m_curGroupIndex);
        CHandle<Kelo7310::CEmap> map = Kelo7310::CSingleton<Kelo7310::CEmapMgr>::Instance()->FindEmap(m_pEmapModel->GetMapLSHByIndex(mapNode));
        if (map.Empty()) {
            return false;
        }
        std::vector<CHandle<Kelo7310::CHotZone>> zones;
        map->GetAllHotZones(zones);
        for (CHandle<Kelo7310::CHotZone>& zone : zones) {
            if (zone->GetHotZoneData().AssociatedEMapLSH == targetMapKey) {
                return m_pEmapModel->DeleteHotRegion(m_curGroupIndex, zone);
            }
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    return false;
}

void CElectronicMap::SelectHotRegion(uint uiMapLSH) {
    for (int i = 0; i < m_listHotRegionNode.size(); ++i) {
        if (static_cast<uint>(m_listHotRegionNode[i]->GetAssociatedEMapLSH()) == uiMapLSH) {
            HotRegionClicked(i, false);
            return;
        }
    }
}

void CElectronicMap::SelectHotRegion(QModelIndex& miMap) {
    if (!miMap.isValid() || m_pEmapModel == nullptr) {
        return;
    }
    const unsigned int key = m_pEmapModel->GetMapLSHByIndex(miMap);
    if (key != 0) {
        SelectHotRegion(static_cast<uint>(key));
    }
}

void CElectronicMap::OnClickAddHotRegion() {
    if (!EMapRight(this) || m_pEmapModel == nullptr) {
        return;
    }
    if (!m_pEmapModel->HasMap(m_curGroupIndex)) {
        EMapToast(QObject::tr("There is no map."), this);
        return;
    }
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Add HotRegion"));
    if (!dialog.AddMapsToTable(m_pEmapModel, m_curGroupIndex, QString(), 0)) {
        EMapToast(QObject::tr("There is no map, or all maps connected with the hotregions."), this);
        return;
    }
    if (CModalSeam::ExecDialog(dialog) == 1) {
        const QPoint at = NewItemPoint(m_ui->m_pViewMap->width(), m_ui->m_pViewMap->height(), m_pMapNode->pos(),
                                       m_dZoomRatio);
        for (auto it = dialog.m_mapHotRegion.begin(); it != dialog.m_mapHotRegion.end(); ++it) {
            tagAddHotregion& entry = it.value();
            if (!m_pEmapModel->CreateHotRegion(m_curGroupIndex, entry.miMap, entry.strName, at.x(), at.y(),
                                               entry.color, entry.iIconIndex)) {
                WriteLog(DBG, __FILE__, __LINE__, "[gx][CElectronicMap::OnClickAddHotRegion]Create fail!");
            }
        }
    }
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

void CElectronicMap::OnClickModHotRegion() {
    if (!EMapRight(this) || m_pEmapModel == nullptr) {
        return;
    }
    CHotRegionNode* node = CurrentHotRegionNode();
    if (node == nullptr) {
        return;
    }
    CEMapAddRegion dialog(this);
    dialog.SetTitle(tr("Modify HotRegion"));
    const unsigned int linkedKey = static_cast<unsigned int>(node->GetAssociatedEMapLSH());
    try {
        CHandle<Kelo7310::CEmap> linked = Kelo7310::CSingleton<Kelo7310::CEmapMgr>::Instance()->FindEmap(linkedKey);
        if (linked.Empty()) {
            return;
        }
        const QString linkedName = qKelo7310::ConvertToUnicode(linked->GetEmapData().Name, false);
        if (!dialog.AddMapsToTable(m_pEmapModel, m_curGroupIndex, linkedName, linkedKey)) {
            EMapToast(QObject::tr("There is no map, or all maps connected with the hotregions."), this);
            return;
        }
        const QColor colour = node->GetBkColor();
        const int icon = node->GetHotRegionIcon();
        const QString text = node->GetHotRegionText();
        node->SavePos();
        dialog.SetColorAndIcon(colour, icon);
        dialog.SetModifyHotRegion(linkedName, text, linkedKey);
        dialog.move(GetShowPos(dialog.width(), dialog.height(), false));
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
        QModelIndex former = m_pEmapModel->GetMapModelIndex(linkedKey);
        CHandle<Kelo7310::CHotZone> zone = node->GetHHotRegion();
        if (zone.Empty()) {
            return;
        }
        zone->SetName(qKelo7310::ConvertFromUnicodeQString(name, false));
        zone->SetColor(newColour.rgb());
        zone->SetPicIndex(newIcon);
        if (!dialog.m_mapHotRegion.isEmpty()) {
            QModelIndex target = dialog.m_mapHotRegion.first().miMap;
            if (target != former) {
                const Kelo7310::tagHotZoneData stored = zone->GetHotZoneData();
                // The new region first: a failed step keeps the old one, and a
                // region that cannot be removed is not left twice on the map.
                if (!m_pEmapModel->CreateHotRegion(m_curGroupIndex, target, name, stored.XPos, stored.YPos, newColour,
                                                   newIcon)) {
                    qDebug("---gx---CreateHotRegion.%s,%d", kEMapFile, __LINE__);
                    EMapToastAndEvent(tr("Modify hotregion failed."), this);
                } else if (!m_pEmapModel->DeleteHotRegion(m_curGroupIndex, zone)) {
                    qDebug("---gx---DeleteHotRegion.%s,%d", kEMapFile, __LINE__);
                    RemoveHotRegionTo(m_pEmapModel->GetMapLSHByIndex(target));
                    EMapToastAndEvent(tr("Modify hotregion failed."), this);
                }
            }
        }
        CHandle<Kelo7310::CGroup> formerGroup = m_pEmapModel->GetGroupByMapLSH(linkedKey);
        if (!formerGroup.Empty()) {
            g_WriteUserLog_Emap(Kelo7310::tagOperationLog::ModifyHotZone, formerGroup);
        }
        m_bReloadMapPicture = false;
        ShowCurrentGroupMap();
        SelectHotRegion(static_cast<uint>(linkedKey));
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
}

void CElectronicMap::OnClickDeleteHotRegion() {
    if (!EMapRight(this) || m_pEmapModel == nullptr) {
        return;
    }
    if (CWarningDlg::CheckMessageInfo(tr("Warning"), tr("Are you sure you want to delete the hotregions?"), this) !=
        1) {
        return;
    }
    try {
        CHandle<Kelo7310::CGroup> group = Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroup(
            qKelo7310::ConvertFromUnicodeQString(m_curGroupIndex.data(Qt::DisplayRole).toString(), false));
        if (group.Empty()) {
            return;
        }
        CHandle<Kelo7310::CEmap> map = Kelo7310::CSingleton<Kelo7310::CEmapMgr>::Instance()->FindEmap(group);
        if (map.Empty()) {
            return;
        }
        for (const auto& entry : m_mapSelectedHotRegion) {
            std::vector<CHandle<Kelo7310::CHotZone>> zones;
            map->GetAllHotZones(zones);
            for (CHandle<Kelo7310::CHotZone>& zone : zones) {
                if (zone->GetHotZoneData().AssociatedEMapLSH == entry.second) {
                    if (!m_pEmapModel->DeleteHotRegion(m_curGroupIndex, zone)) {
                        qDebug("---gx---DeleteHotRegion.%s,%d", kEMapFile, __LINE__);
                    }
                    break;
                }
            }
        }
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    m_mapSelectedHotRegion.clear();
    m_bReloadMapPicture = false;
    ShowCurrentGroupMap();
}

void CElectronicMap::WriteHotRegionPosToDB(int iNO, double dX, double dY) {
    if (iNO < 0 || iNO >= m_listHotRegionNode.size()) {
        qDebug("---gx---WriteHotRegionPosToDB: %d. %s,%d", iNO, kEMapFile, __LINE__);
        return;
    }
    if (m_pEmapModel == nullptr || !EMapRightSilent() || !std::isfinite(dX) || !std::isfinite(dY)) {
        return;
    }
    m_pEmapModel->SetHotRegionPos(m_curGroupIndex,
                                  static_cast<unsigned int>(m_listHotRegionNode[iNO]->GetHotRegionLSH()),
                                  static_cast<int>(dX), static_cast<int>(dY));
}

void CElectronicMap::ClearHotRegionAlarm(unsigned int uiMapLSH) {
    if (m_pEmapModel == nullptr) {
        return;
    }
    CHandle<Kelo7310::CGroup> group = m_pEmapModel->GetGroupByMapLSH(uiMapLSH);
    if (!group.Empty()) {
        m_pStreamAlarm->ClearAlarm(group);
    }
}

void CElectronicMap::OnHotRegionNameChange(const QString& name) {
    if (CHotRegionNode* node = CurrentHotRegionNode()) {
        node->SetHotRegionText(name);
        node->update();
    }
}

void CElectronicMap::OnHotRegionColorChange(QColor colour) {
    if (CHotRegionNode* node = CurrentHotRegionNode()) {
        node->SetBkColor(colour);
        node->update();
    }
}

void CElectronicMap::OnHotRegionIconChange(int icon) {
    if (CHotRegionNode* node = CurrentHotRegionNode()) {
        node->SetHotRegionIcon(icon);
        node->update();
    }
}

QPoint CElectronicMap::GetShowPos(int iDlgWidth, int iDlgHeight, bool bHotspot) {
    QPointF corner;
    int width = 0;
    int height = 0;
    if (bHotspot) {
        if (CCameraNode* node = CurrentCameraNode()) {
            node->GetHotspotRect(corner, width, height);
        }
    } else if (CHotRegionNode* node = CurrentHotRegionNode()) {
        node->GetHotRegionRect(corner, width, height);
    }
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.append(primary->geometry());
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            screens.append(screen->geometry());
        }
    }
    return GetShowPos(corner, width, height, iDlgWidth, iDlgHeight, screens);
}

// ---------------------------------------------------------------------------
// Search

bool CElectronicMap::CheckSearchString(QString strSearchName, QString strHotspotName) {
    return MatchesKeywords(strSearchName, strHotspotName);
}

void CElectronicMap::OnCameraSearch(const QModelIndex& miIndex) { ClickedGroup(miIndex); }

void CElectronicMap::OnClickSearch() {
    CSearchLineEdit* field = m_ui->m_pSearchLineEdit;
    const QString text = field->GetCurrentFilterText();
    if (text.isEmpty() || m_pEmapModel == nullptr) {
        field->SetFocusToLineEdit();
        return;
    }
    CEMapGroupView* tree = m_ui->m_pGroupsTree;
    const QModelIndex start = tree->currentIndex().isValid() ? tree->currentIndex() : m_pEmapModel->index(0, 0);
    // Each row is visited at most once: a start row the walk cannot reach
    // (inside a collapsed group) would otherwise never end it.
    QSet<QPersistentModelIndex> visited;
    QModelIndex row = start;
    while (true) {
        QModelIndex next = tree->indexBelow(row);
        if (!next.isValid()) {
            next = m_pEmapModel->index(0, 0);
        }
        row = next;
        if (!row.isValid() || row == start || visited.contains(QPersistentModelIndex(row))) {
            break;
        }
        visited.insert(QPersistentModelIndex(row));
        if (row.data(qKelo7310::kItemTypeRole).toInt() != kCameraItem) {
            continue;
        }
        QModelIndex camera = row;
        if (!m_pEmapModel->HasHotspotByStreamIndex(camera)) {
            continue;
        }
        const QString name = m_pEmapModel->GetHotspotNameByIndex(camera);
        if (!CheckSearchString(text, name)) {
            continue;
        }
        tree->setCurrentIndex(camera);
        ClickedGroup(camera);
        for (int i = 0; i < m_listCameraNode.size(); ++i) {
            if (m_listCameraNode[i]->GetCameraText() == name) {
                HotspotClicked(i, false);
            }
        }
        return;
    }
    ClickedGroup(m_curGroupIndex);
    field->SetFocusToLineEdit();
}
