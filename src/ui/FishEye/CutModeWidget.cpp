/*
 * Drives the fisheye panel: mounting type, view layout, PTZ scan, presets and patrol paths. A
 * click on a mounting or layout button goes through setCheckedBtn, which brings the camera's
 * mounting in line and remembers the layout per mounting; applyLayout then rebuilds the views.
 * initCurrentValueFromConfig has to run before that, as it supplies the login, channel and camera
 * key used by the SDK calls and history keys. The two tables keep presets and patrol points as raw
 * records, while m_cruisePaths caches the camera's paths. Changes go to the camera first and reach
 * the cache once it has accepted them.
 */
#include "FishEye/CutModeWidget.h"

#include "ui_CutModeWidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QSpinBox>
#include <QDebug>
#include <QIcon>
#include <QSettings>
#include <QVariant>

#include <cstddef>
#include <cstring>
#include <memory>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "FishEye/EditPatrolDlg.h"
#include "FishEye/FilterModel.h"
#include "FishEye/FilterView.h"
#include "FishEye/FishEyeConfig.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewController.h"
#include "FishEye/ViewWidget.h"
#include "PreviewEx/CFishEyePTZCtrlStream.h"
#include "Public/CErrorMgr.h"
#include "Public/CModalSeam.h"
#include "XRNetSDK.h"
#include "Public/RecordWhole.h"

// Shared by all panels: the first initCurrentValueFromConfig that finds it empty fills it, and
// later calls leave it as it is.
QMap<QString, QString> CutModeWidget::m_allConfigMap;

namespace {

const char* const kStartViewing = "://images/MainView/ButtonIcon/StartViewing.png";
const char* const kStopViewing = "://images/MainView/ButtonIcon/StopViewing.png";

// These names are part of the stored settings keys, so changing one loses the layouts saved under
// it.
const char* HistoryName(tagFECPlaceType type) {
    switch (type) {
        case CutModeWidget::kWall:
            return "FEC_PLACE_WALL";
        case CutModeWidget::kFloor:
            return "FEC_PLACE_FLOOR";
        default:
            return "FEC_PLACE_CEILING";
    }
}

constexpr tagFECPlaceType kTypes[] = {CutModeWidget::kCeiling, CutModeWidget::kWall, CutModeWidget::kFloor};

}  // namespace

CutModeWidget::CutModeWidget(QWidget* parent) : QWidget(parent) {
    m_pUi = new Ui_CutModeWidget;
    m_pUi->setupUi(this);
    // The property "mode" means different things by widget: a mounting type on these three
    // buttons, a section number on the two fold buttons, and a layout number on the pages, grids
    // and layout buttons. A slot must know which kind of button sent the click before it reads the
    // value.
    m_pUi->cell->setProperty("mode", kCeiling);
    m_pUi->wall->setProperty("mode", kWall);
    m_pUi->table->setProperty("mode", kFloor);
    m_pUi->explandMode->setProperty("mode", 0);
    m_pUi->explandPTZ->setProperty("mode", 1);
    m_pUi->cellP->setProperty("mode", CELL_C);
    m_pUi->wallP->setProperty("mode", WALL_C);
    m_pUi->tableP->setProperty("mode", TABLE_C);
    m_pUi->gcellP->setProperty("mode", CELL_C);
    m_pUi->gwallP->setProperty("mode", WALL_C);
    m_pUi->gtableP->setProperty("mode", TABLE_C);
    m_pUi->funcWidget->setCurrentIndex(0);
    for (QToolButton* fold : {m_pUi->explandMode, m_pUi->explandPTZ}) {
        fold->setIcon(QIcon(QStringLiteral("://images/public/TreeView/TreeArrowUp.png")));
        fold->setIconSize(QSize(22, 22));
    }
    m_pUi->spaceLabel->hide();
    initButtonGroup(m_pUi->gcellP);
    initButtonGroup(m_pUi->gwallP);
    initButtonGroup(m_pUi->gtableP);
    initButtonGroup(m_pUi->lMode);
    initButtonProperty();
    SetBtnTip();
    connect(m_pUi->cell, &QAbstractButton::clicked, this, &CutModeWidget::onModeChanged);
    connect(m_pUi->wall, &QAbstractButton::clicked, this, &CutModeWidget::onModeChanged);
    connect(m_pUi->table, &QAbstractButton::clicked, this, &CutModeWidget::onModeChanged);
    connect(m_pUi->explandMode, &QAbstractButton::clicked, this, &CutModeWidget::onModeWidgetExpland);
    connect(m_pUi->explandPTZ, &QAbstractButton::clicked, this, &CutModeWidget::onModeWidgetExpland);
    connect(m_pUi->btnPtzAutoScan, &QAbstractButton::clicked, this, &CutModeWidget::onAutoScan);
    connect(m_pUi->ptzCurBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CutModeWidget::onPtzCurBoxIndexChange);
    m_pPtzCtrl = new Kelo7310::PreviewLogical::CFishEyePTZCtrlStream;
    // Filling ptzCurBox moves its index from -1 to 0 and so already fires onPtzCurBoxIndexChange,
    // connected above. No paths are loaded at that point, so the slot finds nothing to list.
    initFishPtzControl();
    connect(m_pUi->m_pSliderSpeed, &QSlider::valueChanged, this, &CutModeWidget::onSliderMoved);
    // Both tables share this slot, which tells them apart by sender().
    connect(m_pUi->PresetView, &FilterView::signalRowDBClick, this, QOverload<int>::of(&CutModeWidget::onCallPreset));
    connect(m_pUi->PatrolView, &FilterView::signalRowDBClick, this, QOverload<int>::of(&CutModeWidget::onCallPreset));
    connect(m_pUi->PtzPresetGo, &QAbstractButton::clicked, this, QOverload<>::of(&CutModeWidget::onCallPreset));
    connect(m_pUi->addPtzPoint, &QAbstractButton::clicked, this, &CutModeWidget::OnSignalSetPreset);
    connect(m_pUi->PresetView, &FilterView::signalIconlick, this, &CutModeWidget::onRemovePreset);
    connect(m_pUi->addPtzPointCur, &QAbstractButton::clicked, this, &CutModeWidget::AddPatrolPath);
    connect(m_pUi->PatrolView, &FilterView::signalIconlick, this, &CutModeWidget::onRemovePresetFromCur);
    connect(m_pUi->editPtzPointCur, &QAbstractButton::clicked, this, &CutModeWidget::onEditPtzPointCur);
    connect(m_pUi->PresetView->model(), &FilterModel::signalDataChanged, this,
            &CutModeWidget::onUpdatePresetToCurComboBox);
    connect(m_pUi->PatrolView->model(), &FilterModel::signalDataChanged, this, &CutModeWidget::onPresetPtzCurUpdate);
    connect(m_pUi->PtzCurGo, &QAbstractButton::clicked, this, &CutModeWidget::onPtzCurScan);
    // "AutoScanDeviceCur" is true while a patrol started from this panel runs; "play" turns true
    // once a layout has been applied.
    setProperty("AutoScanDeviceCur", false);
    setProperty("play", false);
}

CutModeWidget::~CutModeWidget() {
    // The Ui struct is a plain holder and not a QObject, so no parent deletes it. The widgets it
    // points to are children of the panel and go with it.
    delete m_pUi;
    delete m_pPtzCtrl;
}

// Makes the buttons of a layout checkable and mutually exclusive. Each grid gets a group of its
// own, so each mounting keeps its own checked layout button while another page is shown.
void CutModeWidget::initButtonGroup(QLayout* layout) {
    const QList<QAbstractButton*> buttons = getLayoutCells<QAbstractButton*>(layout);
    if (buttons.isEmpty()) {
        return;
    }
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QAbstractButton* button : buttons) {
        button->setCheckable(true);
        group->addButton(button);
        // The mounting buttons are connected to onModeChanged in the constructor; connecting them
        // here too would treat their mounting type as a layout number.
        if (layout != m_pUi->lMode) {
            connect(button, &QAbstractButton::clicked, this, &CutModeWidget::onCutChanged);
        }
    }
}

void CutModeWidget::initButtonProperty() {
    for (int mode = 0; mode < ViewController::kModeCount; ++mode) {
        // Buttons are found by object name, and a name without a button is skipped. A layout
        // button renamed in the form would get no "mode", and onCutChanged would read it as 0.
        if (auto* button = findChild<QAbstractButton*>(ViewController::getFECPLACETYPEString(mode))) {
            button->setProperty("mode", mode);
        }
    }
}

void CutModeWidget::SetBtnTip() {
    m_pUi->cell->setToolTip(tr("Ceiling"));
    m_pUi->wall->setToolTip(tr("Wall"));
    m_pUi->table->setToolTip(tr("Table"));
    const struct {
        QAbstractButton* button;
        QString tip;
    } tips[] = {
        {m_pUi->CELL_C, tr("FishEye")},
        {m_pUi->CELL_V_C, tr("180Panorama")},
        {m_pUi->CELL_R_C, tr("360Panorama")},
        {m_pUi->CELL_R_2Q, tr("360Panorama + 1 PTZ")},
        {m_pUi->CELL_R_4Q, tr("360Panorama + 3 PTZ")},
        {m_pUi->CELL_R_7Q, tr("360Panorama + 6 PTZ")},
        {m_pUi->CELL_R_9Q, tr("360Panorama + 8 PTZ")},
        {m_pUi->CELL_C_4F, tr("4 PTZ")},
        {m_pUi->CELL_L_A_4Q, tr("FishEye + 3 PTZ")},
        {m_pUi->CELL_C_9Q, tr("FishEye + 8 PTZ")},
        {m_pUi->WALL_C, tr("FishEye")},
        {m_pUi->WALL_L_R_1Q, tr("Panorama")},
        {m_pUi->WALL_L_R_4Q, tr("Panorama + 3 PTZ")},
        {m_pUi->WALL_L_R_9Q, tr("Panorama + 8 PTZ")},
        {m_pUi->WALL_C_4F, tr("4 PTZ")},
        {m_pUi->WALL_L_A_4Q, tr("FishEye + 3 PTZ")},
        {m_pUi->WALL_C_9Q, tr("FishEye + 8 PTZ")},
        {m_pUi->TABLE_C, tr("FishEye")},
        {m_pUi->TABLE_V_C, tr("180Panorama")},
        {m_pUi->TABLE_R_C, tr("360Panorama")},
        {m_pUi->TABLE_R_2Q, tr("360Panorama + 1 PTZ")},
        {m_pUi->TABLE_R_4Q, tr("360Panorama + 3 PTZ")},
        {m_pUi->TABLE_R_7Q, tr("360Panorama + 6 PTZ")},
        {m_pUi->TABLE_R_9Q, tr("360Panorama + 8 PTZ")},
        {m_pUi->TABLE_C_4F, tr("4 PTZ")},
        {m_pUi->TABLE_L_A_4Q, tr("FishEye + 3 PTZ")},
        {m_pUi->TABLE_C_9Q, tr("FishEye + 8 PTZ")},
        {m_pUi->ZoomUp, tr("Zoom In (+)")},
        {m_pUi->ZoomDown, tr("Zoom Out (-)")},
        {m_pUi->PtzPresetGo, tr("Call Presets")},
        {m_pUi->addPtzPoint, tr("Set Preset Position")},
        {m_pUi->PtzCurGo, tr("Call/Stop Patrol")},
        {m_pUi->editPtzPointCur, tr("Edit Patrol")},
        {m_pUi->addPtzPointCur, tr("Add Presets")},
    };
    for (const auto& tip : tips) {
        tip.button->setToolTip(tip.tip);
    }
}

void CutModeWidget::initFishPtzControl() {
    // Captions count from 1, indexes and item data from 0: "Preset 1" is index 0. The index is
    // later used directly as the preset number, so the items must stay in order and without gaps.
    for (int n = 1; n <= 256; ++n) {
        m_pUi->ptzPointBox->addItem(tr("Preset ") + QString::number(n), n - 1);
    }
    for (int n = 1; n <= 32; ++n) {
        m_pUi->ptzCurBox->addItem(tr("Partol ") + QString::number(n), n - 1);
    }
}

// Any code other than wall and floor counts as ceiling, so the panel has a valid mounting whatever
// the record holds.
tagFECPlaceType CutModeWidget::placeTypeOfCode(int code) {
    switch (code) {
        case NET_DVR_FISHEYE_MOUNT_WALL:
            return kWall;
        case NET_DVR_FISHEYE_MOUNT_FLOOR:
            return kFloor;
        default:
            return kCeiling;
    }
}

// Here the fallback is floor: any type other than wall and ceiling is written as floor.
BYTE CutModeWidget::codeOfPlaceType(int type) {
    switch (type) {
        case kWall:
            return NET_DVR_FISHEYE_MOUNT_WALL;
        case kCeiling:
            return NET_DVR_FISHEYE_MOUNT_CEILING;
        default:
            return NET_DVR_FISHEYE_MOUNT_FLOOR;
    }
}

// firstMode and lastMode bound the layouts of one mounting. The range checks in setCheckedBtn and
// initCurrentValueFromConfig rely on these layouts being contiguous in the enum, so a new one has
// to be added between its mounting's bounds.
int CutModeWidget::firstMode(tagFECPlaceType type) {
    return type == kWall ? WALL_C : type == kFloor ? TABLE_C : CELL_C;
}

int CutModeWidget::lastMode(tagFECPlaceType type) {
    return type == kWall ? WALL_C_9Q : type == kFloor ? TABLE_C_9Q : CELL_C_9Q;
}

// Must match the page order of funcWidget in the form: ceiling 0, wall 1, floor 2.
int CutModeWidget::pageOfType(tagFECPlaceType type) const { return type == kWall ? 1 : type == kFloor ? 2 : 0; }

QLayout* CutModeWidget::gridOfType(tagFECPlaceType type) const {
    return type == kWall ? m_pUi->gwallP : type == kFloor ? m_pUi->gtableP : m_pUi->gcellP;
}

// Names both the settings entry and the dynamic property that hold the last layout of a mounting.
// A view mode "Live", camera key 5 and a wall mounting would give "Live_5_HISTORY/FEC_PLACE_WALL".
// The result depends on m_cameraKey, so the key has to be set before the first use.
QString CutModeWidget::historyKey(tagFECPlaceType type) const {
    return ViewWidget::viewMode() + QLatin1Char('_') + QString::number(m_cameraKey) + QStringLiteral("_HISTORY/") +
           QLatin1String(HistoryName(type));
}

void CutModeWidget::getCurrentMode(tagFECPlaceType& type, FISH_EYE_MODE& mode) const {
    type = m_placeType;
    mode = m_mode;
}

// Switches to a mounting and layout. A negative mode asks for the layout last used with that
// mounting; otherwise the caller names the layout, as onCutChanged does after a click in a grid.
void CutModeWidget::setCheckedBtn(tagFECPlaceType type, int mode) {
    if (type == m_placeType && mode == m_mode) {
        return;
    }
    // Runs for a change of layout too; when the camera already has this mounting, the call ends
    // after reading the record.
    setCameraFishEyeMode(m_loginId, type);
    if (type != kWall && type != kFloor && type != kCeiling) {
        m_mode = CELL_C;
        return;
    }
    const bool remembered = mode < 0;
    if (remembered) {
        // A property that was never set reads as 0; the range check below turns it into the
        // mounting's first layout if 0 is not one of its own.
        mode = property(historyKey(type).toUtf8().constData()).toInt();
        m_pUi->funcWidget->setCurrentIndex(pageOfType(type));
    }
    // A layout of another mounting is replaced: a ceiling layout remembered for a wall becomes
    // WALL_C.
    const int m = mode >= firstMode(type) && mode <= lastMode(type) ? mode : firstMode(type);
    setProperty(historyKey(type).toUtf8().constData(), m);
    m_placeType = type;
    m_mode = static_cast<FISH_EYE_MODE>(m);
    // With a layout named by a click, the button group has already checked the button; a restored
    // one still has to be checked below.
    if (!remembered) {
        return;
    }
    for (QAbstractButton* button : getLayoutCells<QAbstractButton*>(gridOfType(type))) {
        if (button->property("mode").toInt() == m && !button->isChecked()) {
            // setChecked does not emit clicked, so onCutChanged does not run a second time.
            button->setChecked(true);
            break;
        }
    }
}

// Reads the display record of the current channel. On false, `error` holds the reason and `cfg` is
// zeroed, so no partly filled record gets out; on true, `error` is left untouched.
bool CutModeWidget::readFishEyeCfg(int loginId, NET_DVR_PREVIEW_DISPLAYCFG& cfg, unsigned& error) const {
    cfg = NET_DVR_PREVIEW_DISPLAYCFG{};
    DWORD returned = 0;
    if (NET_DVR_GetDVRConfig(loginId, NET_DVR_GET_PREVIEW_DISPLAYCFG, static_cast<LONG>(ViewWidget::channelNo()), &cfg,
                             sizeof(cfg), &returned)) {
        if (Kelo7310::RecordTakeWhole(cfg, returned)) {
            return true;
        }
        // The SDK call itself succeeded but the record was not accepted as whole. The SDK's last
        // error would not describe that, so the code is set by hand.
        error = NET_DVR_NETWORK_ERRORDATA;
        cfg = NET_DVR_PREVIEW_DISPLAYCFG{};
        return false;
    }
    error = NET_DVR_GetLastError();
    cfg = NET_DVR_PREVIEW_DISPLAYCFG{};
    return false;
}

// Takes the error as an argument because the SDK keeps just the last one; the caller must fetch it
// straight after the failing call. The camera's name comes from a property of the top-level window
// and is empty when that is not set.
void CutModeWidget::reportSdkError(const QString& text, unsigned error) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (service == nullptr) {
        return;
    }
    const QString camera = window() != nullptr ? window()->property("camera_name").toString() : QString();
    service->ShowLastErrorInfo(
        Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_UI, Kelo7310::CErrorMgr::EMS_NETSDK), error,
        camera, text, this);
}

// Changes the mounting by reading the whole record, replacing one field and writing it back, so
// the camera's other display settings keep their values.
void CutModeWidget::setCameraFishEyeMode(int loginId, int type) {
    NET_DVR_PREVIEW_DISPLAYCFG cfg{};
    unsigned error = 0;
    if (!readFishEyeCfg(loginId, cfg, error)) {
        // Only a record read from the camera may go back to it; the panel
        // follows the operator, the camera keeps its mounting.
        reportSdkError(tr("could not read the fisheye mounting type; the camera keeps its own."), error);
        setProperty("FECPLACETYPE", type);
        return;
    }
    const BYTE code = codeOfPlaceType(type);
    // Spares the camera a write when its mounting already matches.
    if (cfg.byMountType == code) {
        return;
    }
    cfg.byMountType = code;
    cfg.dwSize = sizeof(cfg);
    qDebug() << "setCameraFishEyeMode"
             << " "
             << "start setting " << type;
    if (!NET_DVR_SetDVRConfig(loginId, NET_DVR_SET_PREVIEW_DISPLAYCFG, static_cast<LONG>(ViewWidget::channelNo()), &cfg,
                              sizeof(cfg))) {
        // Fetched before the report, since a further SDK call could replace it.
        const unsigned refusal = NET_DVR_GetLastError();
        qDebug() << "setCameraFishEyeMode"
                 << " "
                 << "setting fail " << refusal;
        reportSdkError(tr("refused the new fisheye mounting type; the camera keeps its own."), refusal);
    }
    setProperty("FECPLACETYPE", type);
}

// A failed read is not reported here: the zeroed record is decoded like any other, so the caller
// gets a mounting type in every case.
int CutModeWidget::getFishEyeCfg(int loginId) {
    NET_DVR_PREVIEW_DISPLAYCFG cfg{};
    unsigned error = 0;
    readFishEyeCfg(loginId, cfg, error);
    return placeTypeOfCode(cfg.byMountType);
}

// Rebuilds the views for a layout and hands the same views on for expansion. The callers check
// m_pViewController first; there is no check here.
QList<ViewWidget*> CutModeWidget::applyLayout(int mode) {
    const QList<ViewWidget*> views = m_pViewController->setCutMode(mode, m_mainPort, false);
    m_pViewController->setFishExpland(mode, views);
    return views;
}

void CutModeWidget::onModeChanged() {
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (button == nullptr || button->property("mode").toInt() == property("FECPLACETYPE").toInt()) {
        return;
    }
    // The -1 restores the layout last used with the new mounting.
    setCheckedBtn(button->property("mode").toInt(), -1);
    emit signalCutChanged(m_placeType, m_mode);
    if (m_pViewController != nullptr) {
        applyLayout(m_mode);
        setProperty("play", true);
        ViewWidget::setSelected(-1);
    }
}

void CutModeWidget::onCutChanged() {
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (button == nullptr) {
        return;
    }
    setCheckedBtn(m_placeType, button->property("mode").toInt());
    // Emitted after m_placeType and m_mode are set and before the views are rebuilt, so a receiver
    // sees the new mode with the old views still in place.
    emit signalCutChanged(m_placeType, m_mode);
    if (m_pViewController == nullptr) {
        return;
    }
    const QList<ViewWidget*> views = applyLayout(m_mode);
    // Resets the panel's controls for the new views. setChecked emits no clicked, so onAutoScan
    // does not run here.
    m_pUi->btnPtzAutoScan->setChecked(false);
    m_pUi->PtzCurGo->setIcon(QIcon(QLatin1String(kStartViewing)));
    setProperty("AutoScanDeviceCur", false);
    for (ViewWidget* view : views) {
        view->repaint();
        view->update();
    }
    setProperty("play", true);
    ViewWidget::setSelected(-1);
}

void CutModeWidget::onModeWidgetExpland() {
    auto* button = qobject_cast<QAbstractButton*>(sender());
    if (button == nullptr) {
        return;
    }
    QWidget* folded = nullptr;
    switch (button->property("mode").toInt()) {
        case 0:
            folded = m_pUi->funcWidget;
            break;
        case 1:
            folded = m_pUi->PTZ_Widget;
            break;
        default:
            break;
    }
    if (folded != nullptr) {
        // isHidden reports the section's own state. isVisible would also be false while a parent
        // is hidden, and the toggle would then go wrong.
        folded->setVisible(folded->isHidden());
    }
    // "btn" is true while the section is folded. It is unset at first and reads as false, so the
    // first click gives true and the down arrow.
    const bool foldedNow = !button->property("btn").toBool();
    button->setProperty("btn", foldedNow);
    // Depends on the PTZ section alone, whichever button was clicked, and therefore has to come
    // after "btn" is stored.
    m_pUi->spaceLabel->setVisible(m_pUi->explandPTZ->property("btn").toBool());
    button->setIcon(QIcon(foldedNow ? QStringLiteral("://images/eMap/OperateButton/down.png")
                                    : QStringLiteral("://images/eMap/OperateButton/up.png")));
}

void CutModeWidget::setViewWidget(ViewWidget* view) {
    m_pViewWidget = view;
    if (view != nullptr && view->dragObject() != nullptr) {
        // The argument is inverted: true means the view is not a PTZ view. A view without a scan
        // object leaves the controls as they were.
        syncViewWidgetInfo(view->property("FECCORRECTTYPE").toInt() != MOVRA4_FEC_PTZ);
    }
}

void CutModeWidget::syncViewWidgetInfo(bool notPtzView) {
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    const bool ptz = !notPtzView && scan != nullptr;
    {
        // Without the blocker, onSliderMoved would write the shown value back to the scan object.
        // A speed of 2.5 is shown as 2 and would then be stored as 2; a view that is not PTZ would
        // have its speed set to 1.
        const QSignalBlocker block(m_pUi->m_pSliderSpeed);
        m_pUi->m_pSliderSpeed->setValue(ptz ? static_cast<int>(scan->property("AutoScanPtzSpeed").toDouble()) : 1);
    }
    {
        const QSignalBlocker block(m_pUi->btnPtzAutoScan);
        m_pUi->btnPtzAutoScan->setChecked(ptz && scan->property("AutoScanPtz").toBool());
    }
    // Follows the selected view's own state and not the panel's flag, so the icon is right when
    // the patrol runs on another view.
    const bool patrol = ptz && scan->property("DeviceScanPtz").toBool();
    m_pUi->PtzCurGo->setIcon(QIcon(QLatin1String(patrol ? kStopViewing : kStartViewing)));
    m_pUi->PtzCurGo->setEnabled(ptz);
}

void CutModeWidget::onAutoScan() {
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    if (scan == nullptr) {
        return;
    }
    // A checkable button has already changed state when clicked arrives, so this is the state the
    // operator asked for.
    if (m_pUi->btnPtzAutoScan->isChecked()) {
        scan->StartPtzAutoScanScan();
    } else {
        scan->StopPtzAutoScan();
    }
}

void CutModeWidget::onSliderMoved(int value) {
    PtzScanObject* scan = m_pViewWidget != nullptr ? m_pViewWidget->dragObject() : nullptr;
    if (scan != nullptr) {
        // The speed is kept on the scan object, so each view has its own, and syncViewWidgetInfo
        // reads it back when the view is selected again.
        scan->setProperty("AutoScanPtzSpeed", value);
    }
}

void CutModeWidget::playBackUi() {
    m_pUi->mountWidget->hide();
    m_pUi->PTZWidget->hide();
    m_pUi->CutFrame->hide();
    m_pUi->spaceLabel->show();
}

void CutModeWidget::initCurrentValueFromConfig(int mainPort, int loginId, unsigned cameraKey, unsigned channelNo) {
    // The settings object belongs to this function and is released further down, before the layout
    // is applied.
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    m_mainPort = mainPort;
    m_loginId = loginId;
    m_cameraKey = cameraKey;
    ViewWidget::setCameraID(static_cast<int>(cameraKey));
    // Must come before getFishEyeCfg, which reads the record of ViewWidget's current channel. In
    // the same way m_cameraKey has to be set before the first historyKey.
    ViewWidget::setChannel(channelNo);
    const tagFECPlaceType type = getFishEyeCfg(loginId);
    setProperty("FECPLACETYPE", type);
    m_pPtzCtrl->SetStream(loginId, static_cast<int>(channelNo));
    if (m_allConfigMap.isEmpty()) {
        for (const QString& key : settings->allKeys()) {
            m_allConfigMap.insert(key, FishEyeConfigText(settings->value(key)));
        }
    }
    for (QAbstractButton* button : getLayoutCells<QAbstractButton*>(m_pUi->lMode)) {
        if (button->property("mode").toInt() == type) {
            button->setChecked(true);
        }
    }
    m_pUi->funcWidget->setCurrentIndex(pageOfType(type));
    m_placeType = type;
    // A missing entry reads as 0, and a value outside the mounting's range falls back to its first
    // layout.
    int mode = settings->value(historyKey(type)).toInt();
    if (mode < firstMode(type) || mode > lastMode(type)) {
        mode = firstMode(type);
    }
    for (QAbstractButton* button : getLayoutCells<QAbstractButton*>(gridOfType(type))) {
        if (button->property("mode").toInt() == mode) {
            // Marks the button without a click signal; the layout itself is applied at the end,
            // once the history is loaded.
            button->setChecked(true);
        }
    }
    m_mode = static_cast<FISH_EYE_MODE>(mode);
    // Loads the remembered layout of every mounting, not just the current one.
    // saveCurrentValueFromConfig writes all three back, so a mounting not visited in between would
    // otherwise be saved as 0. The raw values are fine here because setCheckedBtn checks the range
    // on use.
    for (tagFECPlaceType each : kTypes) {
        setProperty(historyKey(each).toUtf8().constData(), settings->value(historyKey(each)).toInt());
    }
    settings.reset();
    if (m_pViewController != nullptr) {
        applyLayout(m_mode);
        initPtzCameraInfo();
        setProperty("play", true);
    }
}

// Writes to the camera key set by the last initCurrentValueFromConfig, so it has to be called
// before the panel is set up for another camera. The two "FISH/" entries are shared by all
// cameras. QSettings stores pending changes when it is destroyed at the end of the scope.
void CutModeWidget::saveCurrentValueFromConfig() {
    std::unique_ptr<QSettings> settings(getCofnigSetting());
    settings->setValue(QStringLiteral("FISH/FECPLACETYPE"), m_placeType);
    settings->setValue(QStringLiteral("FISH/FISH_EYE_MODE"), static_cast<int>(m_mode));
    for (tagFECPlaceType each : kTypes) {
        settings->setValue(historyKey(each), property(historyKey(each).toUtf8().constData()).toInt());
    }
}

using Kelo7310::PreviewLogical::FishEyeCruisePtInfo;
using Kelo7310::PreviewLogical::FishEyePresetInfo;

namespace {

constexpr unsigned kMaxPatrolPoints = 32;
// Matches the 32 entries that initFishPtzControl puts into ptzCurBox.
constexpr unsigned kPatrolPaths = 32;
constexpr unsigned char kPatrolSpeed = 30;

// The rows keep the records as bytes and compare nothing but their size;
// the padding is zeroed so that equal records are equal bytes.
QByteArray PresetBytes(const FishEyePresetInfo& preset) {
    // Each field is copied to its own offset in a zeroed buffer. A field added to the record has
    // to be copied here too, or it would be stored as zero.
    QByteArray bytes(static_cast<int>(sizeof(FishEyePresetInfo)), '\0');
    char* out = bytes.data();
    std::memcpy(out + offsetof(FishEyePresetInfo, dwPresetNo), &preset.dwPresetNo, sizeof(preset.dwPresetNo));
    std::memcpy(out + offsetof(FishEyePresetInfo, struPos), &preset.struPos, sizeof(preset.struPos));
    std::memcpy(out + offsetof(FishEyePresetInfo, wZoom), &preset.wZoom, sizeof(preset.wZoom));
    return bytes;
}

QByteArray PointBytes(const FishEyeCruisePtInfo& point) {
    QByteArray bytes(static_cast<int>(sizeof(FishEyeCruisePtInfo)), '\0');
    // The nested preset is built the same way, so its padding is zeroed as well.
    const QByteArray preset = PresetBytes(point.struPreset);
    char* out = bytes.data();
    std::memcpy(out + offsetof(FishEyeCruisePtInfo, struPreset), preset.constData(),
                static_cast<size_t>(preset.size()));
    std::memcpy(out + offsetof(FishEyeCruisePtInfo, byDwell), &point.byDwell, sizeof(point.byDwell));
    std::memcpy(out + offsetof(FishEyeCruisePtInfo, bySpeed), &point.bySpeed, sizeof(point.bySpeed));
    return bytes;
}

void AddPresetRow(FilterModel* model, const FishEyePresetInfo& preset) {
    QByteArray bytes = PresetBytes(preset);
    // The caption doubles as a key: AddPatrolPath and onEditPresetFromCur find the row again by
    // presetCaption, so both sides must build it with that function.
    model->addCheckedInfo(CutModeWidget::presetCaption(preset.dwPresetNo), bytes.data(), bytes.size());
}

void AddPointRow(FilterModel* model, const FishEyeCruisePtInfo& point) {
    QByteArray bytes = PointBytes(point);
    model->addCheckedInfo(CutModeWidget::pointCaption(point), bytes.data(), bytes.size());
}

bool PresetOfRow(const FilterModel* model, int row, FishEyePresetInfo& preset) {
    return model->getData(row, reinterpret_cast<char*>(&preset), static_cast<int>(sizeof(preset)));
}

bool PresetOfCaption(const FilterModel* model, const QString& caption, FishEyePresetInfo& preset) {
    return model->getData(caption, reinterpret_cast<char*>(&preset), static_cast<int>(sizeof(preset)));
}

bool PointOfRow(const FilterModel* model, int row, FishEyeCruisePtInfo& point) {
    return model->getData(row, reinterpret_cast<char*>(&point), static_cast<int>(sizeof(point)));
}

}  // namespace

// Preset numbers start at 0 and captions at 1: number 0 becomes "Preset 1".
QString CutModeWidget::presetCaption(unsigned presetNo) { return tr("Preset ") + QString::number(presetNo + 1); }

QString CutModeWidget::pointCaption(const FishEyeCruisePtInfo& point) {
    // Preset number 2 with a dwell of 10 becomes "Preset 3 : 10s".
    return tr("Preset %1 : %2s").arg(point.struPreset.dwPresetNo + 1).arg(point.byDwell);
}

// A result other than null also guarantees a scan object, so callers use dragObject() without
// another check.
ViewWidget* CutModeWidget::selectedPtzView() const {
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr ||
        m_pViewWidget->property("FECCORRECTTYPE").toInt() != MOVRA4_FEC_PTZ) {
        return nullptr;
    }
    return m_pViewWidget;
}

// Reloads presets and patrol paths from the camera. The login and channel come from m_pPtzCtrl, so
// SetStream must have been called first.
void CutModeWidget::initPtzCameraInfo() {
    m_pUi->PresetView->model()->clear();
    m_pUi->PatrolView->model()->clear();
    std::vector<FishEyePresetInfo> presets;
    // Whatever was read is shown; a camera that answers nothing has none.
    m_pPtzCtrl->GetAllPresets(presets);
    // The box is not filled here: that is the work of onUpdatePresetToCurComboBox, connected to
    // the preset model's signalDataChanged.
    m_pUi->ptzPointToCurBox->clear();
    for (const FishEyePresetInfo& preset : presets) {
        AddPresetRow(m_pUi->PresetView->model(), preset);
    }
    initPatrol();
}

// Replaces the cached paths with what the camera reports and selects the lowest path. It is also
// the way back to the true state after a refused change.
void CutModeWidget::initPatrol() {
    m_cruisePaths.clear();
    std::vector<Kelo7310::PreviewLogical::FishEyeCruisePathInfo> paths;
    m_pPtzCtrl->GetAllCruisePaths(paths);
    for (const auto& path : paths) {
        m_cruisePaths.insert(path.dwPathNo, path.vecPoints);
    }
    // Returns without touching the patrol table. A caller that must not leave old rows there calls
    // onPtzCurBoxIndexChange afterwards.
    if (m_cruisePaths.isEmpty()) {
        return;
    }
    // The map is sorted by path number: with paths 3 and 7 the box goes to index 3, its fourth
    // entry.
    const int first = static_cast<int>(m_cruisePaths.firstKey());
    {
        // The slot is called by hand below because the box emits nothing when the index is already
        // the same. Blocking the signal keeps the table from being filled twice when it differs.
        const QSignalBlocker block(m_pUi->ptzCurBox);
        m_pUi->ptzCurBox->setCurrentIndex(first);
    }
    onPtzCurBoxIndexChange(first);
}

void CutModeWidget::onPtzCurBoxIndexChange(int index) {
    FilterModel* model = m_pUi->PatrolView->model();
    // The old rows go first, so a path the camera does not have shows an empty table.
    model->removeRows(0, model->rowCount());
    const auto found = m_cruisePaths.constFind(static_cast<unsigned>(index));
    if (index < 0 || found == m_cruisePaths.constEnd()) {
        return;
    }
    // A copy: each append may hand the list to a running patrol.
    const std::vector<FishEyeCruisePtInfo> points = found.value();
    for (const FishEyeCruisePtInfo& point : points) {
        AddPointRow(model, point);
    }
}

void CutModeWidget::OnSignalSetPreset() {
    ViewWidget* view = selectedPtzView();
    if (view == nullptr) {
        return;
    }
    FishEyePresetInfo preset;
    // The box holds the presets in order from 0, so its index is the preset number.
    preset.dwPresetNo = static_cast<uint32_t>(m_pUi->ptzPointBox->currentIndex());
    float x = 0.0f;
    float y = 0.0f;
    float zoom = 0.0f;
    view->getFishControlSoft()->GetPTZPosition(x, y);
    view->getFishControlSoft()->GetPTZZoom(zoom);
    preset.struPos = {x, y};
    // Zoom is stored in thousandths: 2.5 becomes 2500. Sixteen bits reach 65535, a zoom of 65.535.
    preset.wZoom = static_cast<uint16_t>(zoom * 1000);
    AddPTZPreset(preset);
}

void CutModeWidget::AddPTZPreset(const FishEyePresetInfo& preset) {
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr) {
        return;
    }
    // The camera goes first; after a refusal the table still shows what it holds.
    if (!m_pPtzCtrl->AddPreset(preset)) {
        return;
    }
    FilterModel* model = m_pUi->PresetView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        FishEyePresetInfo listed;
        if (!PresetOfRow(model, row, listed)) {
            return;
        }
        // Setting an existing preset again overwrites its row, so a number is listed once.
        if (listed.dwPresetNo == preset.dwPresetNo) {
            QByteArray bytes = PresetBytes(preset);
            model->setCheckedInfo(row, bytes.data(), bytes.size());
            return;
        }
    }
    AddPresetRow(model, preset);
}

void CutModeWidget::applyToSelected(const FishEyePresetInfo& preset) {
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr) {
        return;
    }
    m_pViewWidget->dragObject()->CallPreset(preset);
}

void CutModeWidget::onCallPreset(int row) {
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr) {
        return;
    }
    FishEyePresetInfo preset;
    // A patrol row holds a whole cruise point with the preset inside it, so it has to be read with
    // the point's record type and size.
    if (sender() == m_pUi->PatrolView) {
        FishEyeCruisePtInfo point;
        if (!PointOfRow(m_pUi->PatrolView->model(), row, point)) {
            return;
        }
        preset = point.struPreset;
    } else if (!PresetOfRow(m_pUi->PresetView->model(), row, preset)) {
        return;
    }
    applyToSelected(preset);
}

// The button version uses the current row of the preset table, even if a patrol row is selected.
void CutModeWidget::onCallPreset() {
    if (m_pViewWidget == nullptr || m_pViewWidget->dragObject() == nullptr) {
        return;
    }
    FishEyePresetInfo preset;
    if (PresetOfRow(m_pUi->PresetView->model(), m_pUi->PresetView->currentIndex().row(), preset)) {
        applyToSelected(preset);
    }
}

void CutModeWidget::onRemovePreset(int row) {
    FilterModel* model = m_pUi->PresetView->model();
    FishEyePresetInfo preset;
    if (!PresetOfRow(model, row, preset)) {
        return;
    }
    if (!m_pPtzCtrl->RemovePreset(preset)) {
        return;
    }
    // takeRow removes the cells from the model and passes their ownership to the caller.
    qDeleteAll(model->takeRow(row));
    // Points of the camera's paths may have used the preset.
    initPatrol();
    onUpdatePresetToCurComboBox();
    // Needed after initPatrol as well: that returns early when the camera has no paths left, and
    // the table would keep its old rows.
    onPtzCurBoxIndexChange(m_pUi->ptzCurBox->currentIndex());
}

void CutModeWidget::onUpdatePresetToCurComboBox() {
    QComboBox* box = m_pUi->ptzPointToCurBox;
    const QSignalBlocker block(box);
    box->clear();
    const FilterModel* model = m_pUi->PresetView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        FishEyePresetInfo preset;
        if (!PresetOfRow(model, row, preset)) {
            break;
        }
        // Guards against listing a number twice. The data is the number counted from 0, which
        // AddPatrolPath reads back.
        if (box->findData(static_cast<int>(preset.dwPresetNo)) < 0) {
            box->addItem(presetCaption(preset.dwPresetNo), static_cast<int>(preset.dwPresetNo));
        }
    }
}

void CutModeWidget::AddPatrolPath() {
    const int path = m_pUi->ptzCurBox->currentIndex();
    if (m_pUi->ptzCurBox->count() == 0 || path < 0 || path >= static_cast<int>(kPatrolPaths)) {
        return;
    }
    // The row count is also the index of the new point, as points are appended: with 3 rows the
    // new one is point 3. At 32 rows the path is full, its last index being 31.
    const unsigned n = static_cast<unsigned>(m_pUi->PatrolView->model()->rowCount());
    if (n >= kMaxPatrolPoints) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInfoAtRightBottomANDAddEvent(
                QCoreApplication::translate("CBusinessInterfaceMgr",
                                            "The total patrol path number has already achieved maximum."),
                this);
        }
        return;
    }
    // An empty box gives 0; the lookup below then fails, since no preset is listed.
    const unsigned presetNo = m_pUi->ptzPointToCurBox->currentData().toUInt();
    FishEyeCruisePtInfo point;
    if (!PresetOfCaption(m_pUi->PresetView->model(), presetCaption(presetNo), point.struPreset)) {
        return;
    }
    // Text that is not a number gives 0, and just the low 8 bits are kept.
    point.byDwell = static_cast<uint8_t>(m_pUi->timeEdit->text().toUInt());
    point.bySpeed = kPatrolSpeed;
    const unsigned p = static_cast<unsigned>(path);
    // The point has to exist before its dwell and speed can be set, and the chain stops at the
    // first refusal. The table and the cache change once all three calls have been accepted.
    if (!m_pPtzCtrl->AddPresetToCruise(p, n, point.struPreset) || !m_pPtzCtrl->SetCruisePtDwell(p, n, point.byDwell) ||
        !m_pPtzCtrl->SetCruisePtSpeed(p, n, kPatrolSpeed)) {
        return;
    }
    AddPointRow(m_pUi->PatrolView->model(), point);
    // Creates the cache entry if this is the first point of the path.
    m_cruisePaths[p].push_back(point);
}

// Reports a refusal and rebuilds the view from the camera. The error is passed in because reading
// the paths again may replace the SDK's last error.
void CutModeWidget::reportPatrolRefusal(unsigned error) {
    reportSdkError(tr("refused a change of the patrol path; the paths are read again."), error);
    initPatrol();
    onPtzCurBoxIndexChange(m_pUi->ptzCurBox->currentIndex());
}

void CutModeWidget::onRemovePresetFromCur(int row) {
    FilterModel* model = m_pUi->PatrolView->model();
    FishEyeCruisePtInfo point;
    if (!PointOfRow(model, row, point)) {
        return;
    }
    const bool done =
        RemovePatrolPath(static_cast<unsigned>(row), static_cast<unsigned>(m_pUi->ptzCurBox->currentIndex()));
    // Fetched before the rows change, as that can set off other work through the model's signals.
    const unsigned error = done ? 0 : NET_DVR_GetLastError();
    // The row goes in either case; after a refusal the table is built anew from the camera.
    qDeleteAll(model->takeRow(row));
    // A refusal midway leaves the camera's path short; the table must not
    // show the removal as done.
    if (!done) {
        reportPatrolRefusal(error);
    }
}

bool CutModeWidget::RemovePatrolPath(unsigned point, unsigned path) {
    std::vector<FishEyeCruisePtInfo> points = m_cruisePaths.value(path);
    if (!m_cruisePaths.contains(path)) {
        m_cruisePaths.insert(path, points);
    }
    const unsigned n = static_cast<unsigned>(points.size());
    // A point beyond the end counts as removed: the camera has nothing to delete.
    if (point >= n) {
        return true;
    }
    // Works on a copy. m_cruisePaths keeps the old path until every camera call has succeeded.
    points.erase(points.begin() + point);
    // The camera removes and writes points by index only: everything from
    // the point on goes, then the later points are written one place down.
    for (unsigned index = n; index-- > point;) {
        // Goes from the highest index down, so the indexes still to be removed do not shift. With
        // 5 points and point 2 to remove, the order is 4, 3, 2.
        if (!m_pPtzCtrl->RemovePresetFromCurisePt(path, index)) {
            return false;
        }
    }
    // The copy already lacks the removed point, so in that example old points 3 and 4 are written
    // to places 2 and 3, each with its own dwell and speed.
    for (unsigned index = point; index + 1 < n; ++index) {
        const FishEyeCruisePtInfo& moved = points[index];
        if (!m_pPtzCtrl->AddPresetToCruise(path, index, moved.struPreset) ||
            !m_pPtzCtrl->SetCruisePtDwell(path, index, moved.byDwell) ||
            !m_pPtzCtrl->SetCruisePtSpeed(path, index, moved.bySpeed)) {
            return false;
        }
    }
    m_cruisePaths[path] = points;
    return true;
}

void CutModeWidget::onEditPtzPointCur() {
    const int row = m_pUi->PatrolView->currentIndex().row();
    if (row < 0 || m_pUi->ptzPointToCurBox->count() == 0) {
        return;
    }
    EditPatrolDlg dialog(this);
    const QPoint corner = m_pUi->editPtzPointCur->mapToGlobal(QPoint(0, 0));
    // To the right of the button, vertically centred on its top edge.
    dialog.move(corner.x() + m_pUi->editPtzPointCur->width(), corner.y() - dialog.height() / 2);
    QComboBox* presets = dialog.getComboBox();
    for (int i = 0; i < m_pUi->ptzPointToCurBox->count(); ++i) {
        presets->addItem(m_pUi->ptzPointToCurBox->itemText(i), m_pUi->ptzPointToCurBox->itemData(i));
    }
    FishEyeCruisePtInfo point;
    if (!PointOfRow(m_pUi->PatrolView->model(), row, point)) {
        return;
    }
    dialog.getSpinBox()->setValue(point.byDwell);
    const int item = presets->findData(static_cast<int>(point.struPreset.dwPresetNo));
    // The point's preset may no longer be listed; the first entry is offered then.
    presets->setCurrentIndex(item >= 0 ? item : 0);
    if (CModalSeam::ExecDialog(dialog) == QDialog::Accepted) {
        onEditPresetFromCur(dialog.indexValue(), dialog.dwell());
    }
}

// The first argument is a preset number counted from 0, as presetCaption adds one. The row is
// taken from the patrol table's current index, so the selection must still be on the edited point.
void CutModeWidget::onEditPresetFromCur(int indexValuePreset, int dwell) {
    const int row = m_pUi->PatrolView->currentIndex().row();
    FishEyeCruisePtInfo point;
    if (!PresetOfCaption(m_pUi->PresetView->model(), presetCaption(static_cast<unsigned>(indexValuePreset)),
                         point.struPreset)) {
        return;
    }
    point.byDwell = static_cast<uint8_t>(dwell & 0xFF);
    // Not sent to the camera: EditPatrolToCurDevice writes kPatrolSpeed, and the paths are read
    // again after a success.
    point.bySpeed = 0;
    const bool done = EditPatrolToCurDevice(static_cast<unsigned>(m_pUi->ptzCurBox->currentIndex()),
                                            static_cast<unsigned>(row), point);
    if (!done) {
        reportPatrolRefusal(NET_DVR_GetLastError());
        return;
    }
    // Shows what the camera now holds. initPatrol also selects its lowest path, so the edited one
    // may no longer be in view.
    initPatrol();
    onPtzCurBoxIndexChange(m_pUi->ptzCurBox->currentIndex());
}

bool CutModeWidget::EditPatrolToCurDevice(unsigned path, unsigned point, const FishEyeCruisePtInfo& info) {
    std::vector<FishEyeCruisePtInfo> points = m_cruisePaths.value(path);
    const unsigned n = static_cast<unsigned>(points.size());
    // No selected row arrives as -1 turned into a very large unsigned number and ends here too.
    // Unlike in RemovePatrolPath, a missing point is a failure.
    if (point >= n) {
        return false;
    }
    points[point] = info;
    // Replacing point 1 of 4 removes 3, 2 and 1, then writes 1, 2 and 3 again with the new point
    // in place 1. Points before it are not touched.
    for (unsigned index = n; index-- > point;) {
        if (!m_pPtzCtrl->RemovePresetFromCurisePt(path, index)) {
            return false;
        }
    }
    for (unsigned index = point; index < n; ++index) {
        if (!m_pPtzCtrl->AddPresetToCruise(path, index, points[index].struPreset) ||
            !m_pPtzCtrl->SetCruisePtDwell(path, index, points[index].byDwell) ||
            !m_pPtzCtrl->SetCruisePtSpeed(path, index, kPatrolSpeed)) {
            return false;
        }
    }
    m_cruisePaths[path] = points;
    return true;
}

// Collects the points from the table and not from the cache, so a patrol runs what the operator
// sees. It stops at the first row that cannot be read.
std::vector<FishEyeCruisePtInfo> CutModeWidget::getCurPtzInfoFromUi() const {
    std::vector<FishEyeCruisePtInfo> points;
    const FilterModel* model = m_pUi->PatrolView->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        FishEyeCruisePtInfo point;
        if (!PointOfRow(model, row, point)) {
            break;
        }
        points.push_back(point);
    }
    return points;
}

// Runs on changes of the patrol table and passes the new list to the view where a patrol was last
// started, so a running patrol picks up edits.
void CutModeWidget::onPresetPtzCurUpdate() {
    PtzScanObject* scan = m_pScanView != nullptr ? m_pScanView->dragObject() : nullptr;
    if (scan == nullptr) {
        return;
    }
    std::vector<FishEyeCruisePtInfo> points = getCurPtzInfoFromUi();
    // A table being refilled is empty for a moment; that state is not passed on, so the scan keeps
    // its previous points until rows arrive.
    if (!points.empty()) {
        scan->setDeviceCurPtz(std::move(points));
    }
}

// Starts or stops a patrol, depending on the panel's own flag. A start needs a selected PTZ view
// and at least one listed point.
void CutModeWidget::onPtzCurScan() {
    if (property("AutoScanDeviceCur").toBool()) {
        // The patrol stops on the view where it started, whichever view is
        // selected now.
        if (m_pScanView != nullptr && m_pScanView->dragObject() != nullptr) {
            m_pScanView->dragObject()->StopPtzDeviceScan();
        }
        m_pUi->PtzCurGo->setIcon(QIcon(QLatin1String(kStartViewing)));
        setProperty("AutoScanDeviceCur", false);
        return;
    }
    ViewWidget* view = selectedPtzView();
    if (view == nullptr) {
        return;
    }
    std::vector<FishEyeCruisePtInfo> points = getCurPtzInfoFromUi();
    if (points.empty()) {
        return;
    }
    // Remembered for the later stop and for onPresetPtzCurUpdate, which both act on this view even
    // after another one is selected.
    m_pScanView = view;
    // The points have to be in place before the scan starts.
    view->dragObject()->setDeviceCurPtz(std::move(points));
    view->dragObject()->StartPtzDeviceScanScan();
    m_pUi->PtzCurGo->setIcon(QIcon(QLatin1String(kStopViewing)));
    setProperty("AutoScanDeviceCur", true);
}
