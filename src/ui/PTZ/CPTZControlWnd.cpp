/*
 * Runs the PTZ panel of a preview: it turns mouse, key and table input into camera commands and
 * shows the modes the channel is in. Build makes the widgets, timers and wrapper once;
 * SetControlHandle then ties the panel to a running preview, enters it in the CPTZMgr registry and
 * refreshes tables and buttons. Input goes out through m_pPTZControl, apart from the lens calls,
 * and accepted commands change mode flags on the channel, most of which are announced through the
 * registry and redrawn in UpdateState. Preset n sits on table row n - 1, and the last patrol row
 * is the one that adds a point.
 */
#include "PTZ/CPTZControlWnd.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "PTZ/CPTZMgr.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CErrorMgr.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CInputInfoDlg.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/ToolTip/CToolTip.h"

#include "ui_CPTZAddPatrolPath.h"
#include "ui_CPTZControlClass.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstring>

using Kelo7310::CChannel;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// Preset numbers run from 1 to 255 and table rows from 0 to 254, so code that goes from a row to a
// command adds one.
constexpr int kPtzPresetRows = 255;
constexpr int kPtzPatrolRoutes = 16;
// AddPatrolPath compares this with the points in the table, leaving out the row that holds the add
// button.
constexpr int kPtzPatrolPoints = 32;
constexpr int kPtzBlinkMs = 500;
// Differs from the 0 with which PtzArrowCommand says no command; eventFilter turns down both.
constexpr unsigned int kPtzNoCommand = 0xFFFFFFFFu;
// A patrol row keeps its preset number under this role in column 1, whose visible text is the
// point number.
constexpr int kPtzPresetRole = Qt::UserRole;

const char kPtzActiveStyle[] = "QPushButton{border-image:url(:/images/button/button_hover.png); border: none;}";
const char kPtzNormalStyle[] =
    "QPushButton{border-image:url(:/images/button/button.png); border: none;}"
    "QPushButton:hover{border-image:url(:/images/button/button_hover.png); }";
const char kPtzTableStyle[] = "CTableView::item:selected{background-color:rgb(200, 200, 200); color:rgb(0,0,0);}";

const char kPtzLightOn[] = ":/images/MainView/PTZ/light.png";
const char kPtzLightOff[] = ":/images/MainView/PTZ/LightFalse.png";
const char kPtzWiperOn[] = ":/images/MainView/PTZ/rain_brush.png";
const char kPtzWiperOff[] = ":/images/MainView/PTZ/WiperLeft.png";
const char kPtzRemoveIcon[] = ":/images/button/Remove.png";
const char kPtzAddIcon[] = ":/images/button/tool_btn_add.png";

// Zoom, focus and iris form one range and the directions the other. Light, wiper, auto pan and
// preset calls are not meant to pass here, which is why CPTZControlWnd::PTZControl picks them out
// before it makes this test.
bool PtzIsBasicCommand(unsigned int command) {
    return (command >= ZOOM_IN && command <= IRIS_CLOSE) || (command >= TILT_UP && command <= DOWN_RIGHT);
}

QIcon PtzIcon(const char* path) { return QIcon(QString::fromLatin1(path)); }

}  // namespace

CPTZControlWnd::CPTZControlWnd(QWidget* parent, PTZType kind)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CPTZControlClass>()) {
    Build(kind);
}

CPTZControlWnd::CPTZControlWnd(QWidget* parent, Qt::WindowFlags flags)
    : CBaseDialog(parent, false, false, false, false, true),
      m_ui(std::make_unique<KeloUiForMac::Ui_CPTZControlClass>()) {
    Build(PTZTYPE_STREAM);
    // Added to the flags Build has just set, so Qt::Tool and Qt::FramelessWindowHint stay in
    // force.
    setWindowFlags(windowFlags() | flags);
}

// Shared by both constructors. The order matters: setupUi creates the widgets that everything
// after it touches, and the wrapper has to exist before signals are connected and event filters
// installed, because the handlers use m_pPTZControl without a null test.
void CPTZControlWnd::Build(PTZType kind) {
    setObjectName(QStringLiteral("CPTZControlWnd"));
    m_ui->setupUi(GetSetUpUiWidget());
    m_pLightTimer = CTimerFactory::Create(this);
    m_pWiperTimer = CTimerFactory::Create(this);
    InitPresetTable();
    // Filling the empty route combo moves its current index from -1 to 0. That happens before
    // OnChangePatrolRoute is connected, so GetPatrolInfo does not run while there is no wrapper
    // yet.
    InitPatrolTable();
    // Refusals pop up beside the owner, which stays where the panel may not.
    m_pPTZControl = new CPTZControl(parentWidget(), kind);

    // Three tabs in a narrow panel: all of them in view rather than scrolled.
    m_ui->m_pTabWidget->setUsesScrollButtons(false);
    m_ui->m_pTreeViewPreset->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->m_pTreeViewPatrol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    SetTitle(QStringLiteral("PTZ"));
    SetShowCloseBtn(true);
    SetBtnsTooltip();

    connect(m_ui->m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(m_ui->m_pBtnMiddle, &QPushButton::clicked, this, &CPTZControlWnd::OnAutoTurn);
    connect(m_ui->m_pBtn3D, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_ui->m_pBtnKeyFocus, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnOneKeyFocus);
    connect(m_ui->m_pBtnResetPos, &QPushButton::clicked, this, &CPTZControlWnd::ClickBtnResetPosition);
    connect(m_ui->m_pBtnLight, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnLight);
    connect(m_ui->m_pBtnWiper, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnWiper);
    connect(m_ui->m_pBtnPresetRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(m_ui->m_pBtnPresetEdit, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(m_ui->m_pBtnPresetRemove, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(m_ui->m_pBtnPatternRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(m_ui->m_pBtnPatternStop, &QPushButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(m_ui->m_pBtnPatternStart, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternStart);
    connect(m_ui->m_pBtnPatternEnd, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(m_ui->m_pComboPatrol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(m_ui->m_pBtnPatrolRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(m_ui->m_pBtnPatrolStop, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(m_ui->m_pBtnPatrolEdit, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(m_ui->m_pTreeViewPatrol, &CTableView::ClickedBtn, this, &CPTZControlWnd::OnPatrolTableClicked);
    connect(m_ui->m_pTreeViewPatrol, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPatrol);

    m_ui->m_pBtnKeyFocus->hide();
    m_ui->m_pBtnResetPos->hide();
    m_ui->m_pBtn3D->setToolTip(tr("3D Positioning"));
    m_ui->m_pBtnLight->setToolTip(tr("Light"));
    m_ui->m_pBtnWiper->setToolTip(tr("Wiper"));
    m_ui->m_pBtnKeyFocus->setToolTip(tr("One-Touch Focus"));
    m_ui->m_pBtnResetPos->setToolTip(tr("Lens Initialization"));

    // ClosePtzWnd emits this signal only while 3D positioning is on, so the toggle it reaches
    // works as a switch-off.
    connect(this, &CPTZControlWnd::SignalPTZWndClosed, this, &CPTZControlWnd::OnClickBtn3D);
    connect(m_pLightTimer, &CWidgetTimer::SignalTimeout, this, &CPTZControlWnd::OnUpdateLightIcon);
    connect(m_pWiperTimer, &CWidgetTimer::SignalTimeout, this, &CPTZControlWnd::OnUpdateWiperIcon);
    connect(m_ui->m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this, &CPTZControlWnd::OnDoubleClickedPreset);

    // A movement starts on the press and ends on the release, while clicked comes only after the
    // release. These fourteen buttons are therefore watched by eventFilter; they are the same ones
    // GetPTZCommand knows, and a new button has to be entered in both places.
    for (QWidget* button :
         {static_cast<QWidget*>(m_ui->m_pBtnLeftUp), static_cast<QWidget*>(m_ui->m_pBtnUp),
          static_cast<QWidget*>(m_ui->m_pBtnRightUp), static_cast<QWidget*>(m_ui->m_pBtnLeft),
          static_cast<QWidget*>(m_ui->m_pBtnRight), static_cast<QWidget*>(m_ui->m_pBtnLeftDown),
          static_cast<QWidget*>(m_ui->m_pBtnDown), static_cast<QWidget*>(m_ui->m_pBtnRightDown),
          static_cast<QWidget*>(m_ui->m_pBtnFocusDistanceAdd), static_cast<QWidget*>(m_ui->m_pBtnFocusDistanceSub),
          static_cast<QWidget*>(m_ui->m_pBtnFocusPointAdd), static_cast<QWidget*>(m_ui->m_pBtnFocusPointSub),
          static_cast<QWidget*>(m_ui->m_pBtnApertureAdd), static_cast<QWidget*>(m_ui->m_pBtnApertureSub)}) {
        button->installEventFilter(this);
    }

    SetCloseBtnBehavior(false);
    // The close button goes through ClosePtzWnd, which also lets go of the camera and ends 3D
    // positioning.
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CPTZControlWnd::OnClickedCloseBtn);
    connect(this, &CPTZControlWnd::UpdateBtnsStateSig, this, &CPTZControlWnd::OnUpdateBtnsState);
    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
}

CPTZControlWnd::~CPTZControlWnd() {
    // The registry calls its panels directly; it must never reach this one
    // once it is gone.
    Kelo7310::CSingleton<CPTZMgr>::Instance()->RemoveList(this);
    // Made with new in Build, so the panel has to delete it itself.
    delete m_pPTZControl;
}

// --- binding ---------------------------------------------------------------

bool CPTZControlWnd::SetControlHandle(Kelo7310::CPreviewStream* preview) {
    // A null or stopped preview counts as a request to unbind; ClosePtzWnd passes nullptr for just
    // that.
    const bool running = preview != nullptr && preview->IsPreviewing();
    const CHandle<CStream> stream = running ? preview->m_hStream : CHandle<CStream>();
    if (!running) {
        m_ui->m_pTabWidget->setCurrentIndex(0);
        SetEnableControl(false);
        // The preview pointer is kept, but with this flag down the shortcut below cannot match, so
        // binding the same preview again runs through every step.
        m_bPreviewBound = false;
    } else {
        const CHandle<CStream> held = m_pPTZControl->GetHStream();
        // The same preview with the same stream needs no new binding. Returning here leaves the
        // tab, the 3D mode and the tables as the user has them.
        if (preview == m_pPreviewStream && m_bPreviewBound && (held == stream || (held.Empty() && stream.Empty()))) {
            return true;
        }
        if (!stream.Empty()) {
            // A missing right does not prevent the binding. The content frame is disabled instead,
            // and the methods that test IsEnableControl then answer false.
            const bool right = g_VerifyPrivilege(Kelo7310::tagPermissionData::PTZControl, stream, this,
                                                 qKelo7310::ShowNoPrivilegeNone);
            if (!right) {
                m_ui->m_pTabWidget->setCurrentIndex(0);
            }
            SetEnableControl(right);
        }
        m_pPreviewStream = preview;
        m_bPreviewBound = true;
    }

    // The channel left behind keeps no 3D positioning of this panel's.
    if (m_pPTZControl->Is3DPosition()) {
        // This runs while the wrapper still holds the old stream; after the binding below, the
        // flag would be cleared on the new channel instead.
        m_pPTZControl->Set3DPosition(false);
        Kelo7310::CSingleton<CPTZMgr>::Instance()->UpdateState(this, PTZSTATE_3DPOSITION, -1);
    }
    m_ui->m_pTabWidget->setCurrentIndex(0);

    if (m_pPTZControl->SetControlHandle(stream)) {
        CPTZMgr* registry = Kelo7310::CSingleton<CPTZMgr>::Instance();
        // The old entry goes first, so that an unbound panel ends up unlisted and a bound one is
        // entered afresh.
        registry->RemoveList(this);
        if (stream.Empty()) {
            emit SetDefaultTableSig();
        } else {
            registry->AddList(this);
            // UpdateTableSig and UpdateBtnsStateSig lead to slots of this panel that read through
            // the wrapper, so they are emitted only once the new stream is in place.
            emit UpdateTableSig();
        }
        emit UpdateBtnsStateSig();
    }
    return true;
}

CHandle<CStream> CPTZControlWnd::GetStream() const { return m_pPTZControl->GetHStream(); }

CHandle<CChannel> CPTZControlWnd::GetHChannel() const { return m_pPTZControl->GetHChannel(); }

void CPTZControlWnd::SetEnableControl(bool enable) {
    m_ui->m_pContentFrame->setEnabled(enable);
    if (!enable) {
        m_ui->m_pTabWidget->setCurrentIndex(0);
    }
}

// isEnabledTo leaves the panel itself out of the question, so this gives what SetEnableControl
// last set even while the panel or its parent is disabled.
bool CPTZControlWnd::IsEnableControl() const { return m_ui->m_pContentFrame->isEnabledTo(this); }

int CPTZControlWnd::GetSpeed() const { return m_ui->m_pSliderSpeed->value(); }

// --- commands ----------------------------------------------------------------

bool CPTZControlWnd::PTZControl(unsigned int command, unsigned int stop, int speed) {
    if (!IsEnableControl()) {
        return false;
    }
    // Light, wiper and auto pan ignore stop and speed, since the stored mode decides between on
    // and off. For GOTO_PRESET the stop argument carries the preset number:
    // PTZControl(GOTO_PRESET, 5, 0) calls preset 5.
    switch (command) {
        case LIGHT_PWRON:
            return ChangeLightState();
        case WIPER_PWRON:
            return ChangeWiperState();
        case PAN_AUTO:
            return ChangeAutoTurnState();
        case GOTO_PRESET:
            return CallPreset(stop);
        default:
            break;
    }
    if (!PtzIsBasicCommand(command)) {
        return false;
    }
    // A caller without a speed of its own passes 0, as the arrow keys do, and gets the slider's
    // value.
    return CallPtzBasicFunc(command, stop, speed <= 0 ? GetSpeed() : speed);
}

bool CPTZControlWnd::CallPtzBasicFunc(unsigned int command, unsigned int stop, int speed) {
    if (!IsEnableControl() || !PtzIsBasicCommand(command)) {
        return false;
    }
    // A stop leaves the mode flags alone. Only an accepted start goes on to clear auto pan and the
    // running pattern, because a movement by hand takes their place.
    if (stop != 0) {
        return m_pPTZControl->PTZControl(command, 1, speed);
    }
    if (!m_pPTZControl->PTZControl(command, 0, speed)) {
        return false;
    }
    StopAutoPattern3DPos(true, true, false);
    return true;
}

bool CPTZControlWnd::CallPreset(unsigned int preset) {
    if (!IsEnableControl() || !m_pPTZControl->PTZPreset(GOTO_PRESET, preset)) {
        return false;
    }
    StopAutoPattern3DPos(true, true, false);
    return true;
}

// Shared by light, wiper and auto pan; the member pointers choose which flag is read and written.
// With the light on, LIGHT_PWRON goes out with stop 1 and SetLight(false) follows; with it off,
// stop is 0 and the flag becomes true. A refusal leaves flag and displays as they were.
bool CPTZControlWnd::ToggleMode(unsigned int command, bool (CPTZControl::*isOn)() const,
                                bool (CPTZControl::*setOn)(bool), CChannelPTZState state) {
    if (!IsEnableControl()) {
        return false;
    }
    // A mode that is on is switched off; the flag moves only once the
    // camera accepted.
    const bool on = (m_pPTZControl->*isOn)();
    if (!m_pPTZControl->PTZControl(command, on ? 1 : 0, GetSpeed())) {
        return false;
    }
    (m_pPTZControl->*setOn)(!on);
    // The flag is set before this call because UpdateState reads the mode back from the channel
    // and is not handed the new one. The -1 says that no preset is meant.
    Kelo7310::CSingleton<CPTZMgr>::Instance()->UpdateState(this, state, -1);
    return true;
}

bool CPTZControlWnd::ChangeLightState() {
    return ToggleMode(LIGHT_PWRON, &CPTZControl::IsLight, &CPTZControl::SetLight, PTZSTATE_LIGHT);
}

bool CPTZControlWnd::ChangeWiperState() {
    return ToggleMode(WIPER_PWRON, &CPTZControl::IsWiper, &CPTZControl::SetWiper, PTZSTATE_WIPER);
}

bool CPTZControlWnd::ChangeAutoTurnState() {
    if (!ToggleMode(PAN_AUTO, &CPTZControl::IsAutoTurn, &CPTZControl::SetAutoTurn, PTZSTATE_AUTOTURN)) {
        return false;
    }
    // Only switching on ends a running pattern. The first argument is false because the auto pan
    // flag has just been set and would be cleared again.
    if (m_pPTZControl->IsAutoTurn()) {
        StopAutoPattern3DPos(false, true, false);
    }
    return true;
}

bool CPTZControlWnd::PTZSelZoomIn(NET_DVR_POINT_FRAME* frame) {
    return IsEnableControl() && m_pPTZControl->IsValid() && m_pPTZControl->PTZSelZoomIn(frame);
}

// Clears the stored modes that a new action has overtaken and sends nothing to the camera. A flag
// is written and announced only if it was set. Auto pan and 3D positioning go to the registry,
// while a stopped pattern redraws just this panel's buttons, since CChannelPTZState has no value
// for it. The recording flag is left alone.
void CPTZControlWnd::StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D) {
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    CPTZMgr* registry = Kelo7310::CSingleton<CPTZMgr>::Instance();
    if (autoPan && m_pPTZControl->IsAutoTurn()) {
        m_pPTZControl->SetAutoTurn(false);
        registry->UpdateState(this, PTZSTATE_AUTOTURN, -1);
    }
    if (pattern && m_pPTZControl->IsRunPattern()) {
        m_pPTZControl->SetRunPattern(false);
        UpdateBtnsPattern();
    }
    if (position3D && m_pPTZControl->Is3DPosition()) {
        m_pPTZControl->Set3DPosition(false);
        registry->UpdateState(this, PTZSTATE_3DPOSITION, -1);
    }
}

// Also tells movement buttons from other watched objects: a disabled button and an object not in
// the table both give kPtzNoCommand, so eventFilter sends nothing for them.
unsigned int CPTZControlWnd::GetPTZCommand(QObject* button) const {
    struct SButtonCode {
        QWidget* button;
        unsigned int code;
    };
    const SButtonCode codes[] = {
        {m_ui->m_pBtnLeftUp, UP_LEFT},           {m_ui->m_pBtnUp, TILT_UP},
        {m_ui->m_pBtnRightUp, UP_RIGHT},         {m_ui->m_pBtnLeft, PAN_LEFT},
        {m_ui->m_pBtnRight, PAN_RIGHT},          {m_ui->m_pBtnLeftDown, DOWN_LEFT},
        {m_ui->m_pBtnDown, TILT_DOWN},           {m_ui->m_pBtnRightDown, DOWN_RIGHT},
        {m_ui->m_pBtnFocusDistanceAdd, ZOOM_IN}, {m_ui->m_pBtnFocusDistanceSub, ZOOM_OUT},
        {m_ui->m_pBtnFocusPointAdd, FOCUS_NEAR}, {m_ui->m_pBtnFocusPointSub, FOCUS_FAR},
        {m_ui->m_pBtnApertureAdd, IRIS_OPEN},    {m_ui->m_pBtnApertureSub, IRIS_CLOSE},
    };
    for (const SButtonCode& each : codes) {
        if (each.button == button) {
            return each.button->isEnabled() ? each.code : kPtzNoCommand;
        }
    }
    return kPtzNoCommand;
}

bool CPTZControlWnd::eventFilter(QObject* watched, QEvent* event) {
    const unsigned int code = GetPTZCommand(watched);
    // The event type is tested before the cast, because only a mouse event may be read as a
    // QMouseEvent. Other mouse buttons neither start nor stop a movement.
    if (m_pPTZControl->IsValid() && code != kPtzNoCommand && code > 0 &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The modes end only if the start was accepted. The wrapper also answers true for a
            // repeated start, and clearing flags that are already off does nothing.
            if (m_pPTZControl->PTZControl(code, 0, GetSpeed())) {
                StopAutoPattern3DPos(true, true, false);
            }
        } else {
            m_pPTZControl->PTZControl(code, 1, GetSpeed());
        }
    }
    // The event is handed on in every case, so that the button can still react to its own press
    // and release.
    return CBaseDialog::eventFilter(watched, event);
}

namespace {

// The callers use the result directly as a condition, with 0 for keys that are not arrows; this
// works because none of the four commands is 0.
unsigned int PtzArrowCommand(int key) {
    switch (key) {
        case Qt::Key_Left:
            return PAN_LEFT;
        case Qt::Key_Up:
            return TILT_UP;
        case Qt::Key_Right:
            return PAN_RIGHT;
        case Qt::Key_Down:
            return TILT_DOWN;
        default:
            return 0;
    }
}

}  // namespace

void CPTZControlWnd::keyPressEvent(QKeyEvent* event) {
    if (const unsigned int command = PtzArrowCommand(event->key())) {
        // A held key repeats its press; the camera is already moving.
        if (!event->isAutoRepeat()) {
            PTZControl(command, 0, 0);
        }
        CBaseDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Escape:
            // Escape does the same as the close button, unbinding included. The event is not
            // passed on, so the base class does not act on the key as well.
            ClosePtzWnd();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            accept();
            break;
        default:
            break;
    }
    CBaseDialog::keyPressEvent(event);
}

void CPTZControlWnd::keyReleaseEvent(QKeyEvent* event) {
    if (const unsigned int command = PtzArrowCommand(event->key())) {
        // A held key also produces repeated releases. Without this test each of them would send a
        // stop and the camera would halt while the key is still down.
        if (!event->isAutoRepeat()) {
            PTZControl(command, 1, 0);
        }
    }
    CBaseDialog::keyReleaseEvent(event);
}

// --- toggles and lens ----------------------------------------------------------

void CPTZControlWnd::OnAutoTurn() {
    if (m_pPTZControl->IsValid()) {
        ChangeAutoTurnState();
    }
}

void CPTZControlWnd::OnClickBtnLight() {
    if (m_pPTZControl->IsValid()) {
        ChangeLightState();
    }
}

void CPTZControlWnd::OnClickBtnWiper() {
    if (m_pPTZControl->IsValid()) {
        ChangeWiperState();
    }
}

// Unlike the other toggles this one sends no command: it flips the flag on the channel, has the
// panels redraw it and, when switched on, emits SignalOpen3DPos. It serves both the button and the
// closing of the panel.
void CPTZControlWnd::OnClickBtn3D() {
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    const bool on = !m_pPTZControl->Is3DPosition();
    m_pPTZControl->Set3DPosition(on);
    Kelo7310::CSingleton<CPTZMgr>::Instance()->UpdateState(this, PTZSTATE_3DPOSITION, -1);
    if (on) {
        emit SignalOpen3DPos();
    }
}

void CPTZControlWnd::ClickBtnOneKeyFocus() { LensCall(true); }

void CPTZControlWnd::ClickBtnResetPosition() { LensCall(false); }

// Goes past the wrapper, because the two lens functions of the SDK want a login and a channel
// number. The channel comes from the bound stream and the device is looked up from the channel.
// With no channel, no device or no readable login the call ends without a message.
void CPTZControlWnd::LensCall(bool focus) {
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    const CHandle<CChannel> channel = m_pPTZControl->GetHChannel();
    if (channel.Empty()) {
        return;
    }
    int channelNo = -1;
    try {
        channelNo = channel->GetChannelNo();
    } catch (const Kelo7310::CHandleException&) {
    }
    const CHandle<Kelo7310::CDevice> device =
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
    if (device.Empty()) {
        return;
    }
    LONG login = -1;
    try {
        login = device->GetUserID();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    const BOOL ok = focus ? NET_DVR_FocusOnePush(login, channelNo) : NET_DVR_ResetLens(login, channelNo);
    if (ok) {
        return;
    }
    // The error code is fetched straight after the failed call, since a further SDK call could
    // replace it. The module code tells the lookup that the number belongs to the network SDK.
    const QString reason = Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(
        Kelo7310::CErrorMgr::CreateModuleCode(Kelo7310::CErrorMgr::EMM_UI, Kelo7310::CErrorMgr::EMS_NETSDK),
        NET_DVR_GetLastError());
    const QString text = (focus ? tr("Onekey focus failed.") : tr("Reset length failed.")) + ' ' + reason;
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

// --- displays --------------------------------------------------------------------

void CPTZControlWnd::SetButtonActive(QWidget* button, bool active) {
    button->setStyleSheet(QString::fromLatin1(active ? kPtzActiveStyle : kPtzNormalStyle));
}

// Blinking starts from a fixed phase: button not checkable, lit icon showing. The tick at 500 ms
// then shows the dark icon and the one at 1000 ms the lit one again. Switching off stops the timer
// first, so that no later tick paints over the off icon.
void CPTZControlWnd::ShowLight(bool on) {
    if (on) {
        m_ui->m_pBtnLight->setCheckable(false);
        m_ui->m_pBtnLight->setIcon(PtzIcon(kPtzLightOn));
        m_pLightTimer->Start(kPtzBlinkMs);
    } else {
        m_pLightTimer->Stop();
        m_ui->m_pBtnLight->setIcon(PtzIcon(kPtzLightOff));
    }
}

// Keeps the same phase rule as ShowLight, with a timer of its own, so the two icons blink
// independently.
void CPTZControlWnd::ShowWiper(bool on) {
    if (on) {
        m_ui->m_pBtnWiper->setCheckable(false);
        m_ui->m_pBtnWiper->setIcon(PtzIcon(kPtzWiperOn));
        m_pWiperTimer->Start(kPtzBlinkMs);
    } else {
        m_pWiperTimer->Stop();
        m_ui->m_pBtnWiper->setIcon(PtzIcon(kPtzWiperOff));
    }
}

// Redraws all modes at once, as is needed after a new binding, when any of them may differ;
// UpdateState handles a single one.
void CPTZControlWnd::OnUpdateBtnsState() {
    SetButtonActive(m_ui->m_pBtnMiddle, m_pPTZControl->IsAutoTurn());
    SetButtonActive(m_ui->m_pBtn3D, m_pPTZControl->Is3DPosition());
    ShowLight(m_pPTZControl->IsLight());
    ShowWiper(m_pPTZControl->IsWiper());
    UpdateBtnsPattern();
}

// The button's checkable property holds the blink's phase.
void CPTZControlWnd::OnUpdateLightIcon() {
    // A checkable button means that the dark icon is showing, so this tick lights it. The click
    // handler ignores the checked state, so flipping the property does not change the light's
    // mode.
    const bool showOn = m_ui->m_pBtnLight->isCheckable();
    m_ui->m_pBtnLight->setCheckable(!showOn);
    m_ui->m_pBtnLight->setIcon(PtzIcon(showOn ? kPtzLightOn : kPtzLightOff));
}

void CPTZControlWnd::OnUpdateWiperIcon() {
    const bool showOn = m_ui->m_pBtnWiper->isCheckable();
    m_ui->m_pBtnWiper->setCheckable(!showOn);
    m_ui->m_pBtnWiper->setIcon(PtzIcon(showOn ? kPtzWiperOn : kPtzWiperOff));
}

// The state says only what to redraw; the mode itself is read from the channel through the
// wrapper. The value counts for presets alone.
void CPTZControlWnd::UpdateState(CChannelPTZState state, int value) {
    switch (state) {
        case PTZSTATE_3DPOSITION:
            SetButtonActive(m_ui->m_pBtn3D, m_pPTZControl->Is3DPosition());
            break;
        case PTZSTATE_AUTOTURN:
            SetButtonActive(m_ui->m_pBtnMiddle, m_pPTZControl->IsAutoTurn());
            break;
        case PTZSTATE_LIGHT:
            ShowLight(m_pPTZControl->IsLight());
            break;
        case PTZSTATE_WIPER:
            ShowWiper(m_pPTZControl->IsWiper());
            break;
        case PTZSTATE_PRESET:
            // Preset 3 is shown on row 2. The range test keeps a value such as -1 from reaching
            // the table.
            if (value >= 1 && value <= kPtzPresetRows && !GetHChannel().Empty()) {
                const QString stored = StoredPresetName(value);
                m_ui->m_pTreeViewPreset->SetText(value - 1, 1, stored.isEmpty() ? DefaultPresetName(value) : stored);
                // Patrol rows take their names from the preset table, so they are rebuilt after
                // the SetText above. Rebuilding asks the camera for the route, which is done only
                // while the patrol tab is in view; OnTabChanged does it when the tab is opened
                // later.
                if (m_ui->m_pTabWidget->currentWidget() == m_ui->m_pTabCruise) {
                    GetPatrolInfo();
                }
            }
            break;
        default:
            break;
    }
}

void CPTZControlWnd::Set3DsetVisible(bool visible) { m_ui->m_pBtn3D->setVisible(visible); }

// 3D positioning is switched off while the wrapper still has its channel, and the binding goes
// last. Dropping the page mark makes the close final, as ShowWithPage will then not bring the
// panel back.
void CPTZControlWnd::ClosePtzWnd() {
    if (m_pPTZControl->Is3DPosition()) {
        emit SignalPTZWndClosed();
    }
    m_bHiddenWithPage = false;
    hide();
    SetControlHandle(nullptr);
}

void CPTZControlWnd::HideWithPage() {
    // A panel that is already closed must not be marked, or ShowWithPage would open it along with
    // the page.
    if (!isVisible()) {
        return;
    }
    m_bHiddenWithPage = true;
    hide();
}

void CPTZControlWnd::ShowWithPage() {
    if (m_bHiddenWithPage) {
        show();
    }
}

void CPTZControlWnd::showEvent(QShowEvent* event) {
    // Cleared here and not in ShowWithPage, so that the mark also ends when something else shows
    // the panel.
    m_bHiddenWithPage = false;
    CBaseDialog::showEvent(event);
}

void CPTZControlWnd::OnClickedCloseBtn() { ClosePtzWnd(); }

void CPTZControlWnd::OnTabChanged(int iTabIndex) {
    if (m_ui->m_pTabWidget->widget(iTabIndex) == m_ui->m_pTabCruise) {
        GetPatrolInfo();
    }
}

// Can be called again after Build: both helpers clear their table first, and the route combo is
// filled only while it is empty.
void CPTZControlWnd::InitPTZTables() {
    InitPresetTable();
    InitPatrolTable();
}

// --- presets and pattern -----------------------------------------------------------

void CPTZControlWnd::SetBtnsTooltip() {
    m_ui->m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    m_ui->m_pBtnPresetEdit->setToolTip(tr("Add/Modify Preset"));
    m_ui->m_pBtnPresetRemove->setToolTip(tr("Remove Preset"));
    m_ui->m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    m_ui->m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    m_ui->m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    m_ui->m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
    m_ui->m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    m_ui->m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    m_ui->m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));
}

QString CPTZControlWnd::DefaultPresetName(int preset) const {
    // The field width of 0 means no padding, so the name ends in 7 for preset 7 while the number
    // column shows 07.
    return tr("Preset ") + QStringLiteral("%1").arg(preset, 0, 10, QLatin1Char(' '));
}

// An unnamed preset, a missing channel and a throwing handle all give an empty string. The tables
// then show the default name, and OnClickBtnPresetEdit takes the preset as one still to be added.
QString CPTZControlWnd::StoredPresetName(int preset) const {
    const CHandle<CChannel> channel = GetHChannel();
    try {
        return channel.Empty() ? QString() : qKelo7310::ConvertToUnicode(channel->GetPresetName(preset).c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

// Gives -1 when no cell is current. Callers have to test for it, since adding one would turn it
// into preset 0.
int CPTZControlWnd::CurrentPresetRow() const {
    const QModelIndex index = m_ui->m_pTreeViewPreset->currentIndex();
    return index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model() != nullptr ? index.row() : -1;
}

void CPTZControlWnd::InitPresetTable() {
    CTableView* table = m_ui->m_pTreeViewPreset;
    table->Clear();
    table->SetHeaderLabels({tr("No."), tr("Name")});
    table->setColumnWidth(0, 30);
    table->setStyleSheet(QString::fromLatin1(kPtzTableStyle));
    // All rows are made in one step and later code changes only their texts, which is what lets
    // row n - 1 stand for preset n.
    table->model()->insertRows(0, kPtzPresetRows);
    for (int n = 1; n <= kPtzPresetRows; ++n) {
        table->SetText(n - 1, 0, QString::asprintf("%02d", n));
        table->SetText(n - 1, 1, DefaultPresetName(n));
    }
    table->setCurrentIndex(table->SetIndex(0, 0));
}

// Rewrites the texts in place, without clearing the table or setting the current row.
void CPTZControlWnd::GetPresetInfo() {
    if (!m_pPTZControl->IsValid() || GetHChannel().Empty()) {
        return;
    }
    for (int n = 1; n <= kPtzPresetRows; ++n) {
        const QString stored = StoredPresetName(n);
        m_ui->m_pTreeViewPreset->SetText(n - 1, 0, QString::asprintf("%02d", n));
        m_ui->m_pTreeViewPreset->SetText(n - 1, 1, stored.isEmpty() ? DefaultPresetName(n) : stored);
    }
}

void CPTZControlWnd::OnUpdateTable() { GetPresetInfo(); }

// Takes the last camera's data out of the panel. The patrol table loses all its rows, the add row
// included, until GetPatrolInfo or InitPatrolTable builds it again.
void CPTZControlWnd::OnSetTablesDefault() {
    for (int n = 1; n <= kPtzPresetRows; ++n) {
        m_ui->m_pTreeViewPreset->SetText(n - 1, 1, DefaultPresetName(n));
    }
    m_ui->m_pTreeViewPreset->setCurrentIndex(m_ui->m_pTreeViewPreset->SetIndex(0, 0));
    if (m_ui->m_pTreeViewPatrol->GetRowCount() > 0) {
        m_ui->m_pTreeViewPatrol->Clear();
    }
}

void CPTZControlWnd::OnClickBtnPresetRun() {
    const int row = CurrentPresetRow();
    // The row is tested before the command in the chain, so a missing selection sends nothing. Row
    // 0 calls preset 1.
    if (m_pPTZControl->IsValid() && row >= 0 && m_pPTZControl->PTZPreset(GOTO_PRESET, static_cast<unsigned>(row + 1))) {
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& miIndex) {
    if (m_pPTZControl->IsValid() && miIndex.isValid() &&
        m_pPTZControl->PTZPreset(GOTO_PRESET, static_cast<unsigned>(miIndex.row() + 1))) {
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::OnClickBtnPresetEdit() {
    const int row = CurrentPresetRow();
    if (!m_pPTZControl->IsValid() || row < 0) {
        return;
    }
    CInputInfoDlg dialog(this);
    MoveWndAtSuitedPos(this, &dialog);
    if (GetHChannel().Empty()) {
        return;
    }
    const QString stored = StoredPresetName(row + 1);
    dialog.SetTitle(stored.isEmpty() ? tr("Add Preset") : tr("Modify Preset"));
    dialog.SetName(stored);
    connect(&dialog, &CInputInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    // OnSavePresetData runs while the dialog is still open and emits ClosePresetDlg when it has
    // finished, which accepts the dialog. The connection is cut once the dialog has returned.
    const QMetaObject::Connection closing = connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    CModalSeam::ExecDialog(dialog);
    disconnect(closing);
}

void CPTZControlWnd::OnSavePresetData(QString strPresetName, QPoint Editpoint) {
    const int row = CurrentPresetRow();
    if (!m_pPTZControl->IsValid() || row < 0) {
        return;
    }
    // The comparison runs over the texts shown, default names included: preset 3 cannot take the
    // default name that row 4 shows for preset 5. The edited row is skipped, so its own name can
    // be saved again. On a duplicate the dialog is not told to close, and the user can type
    // another name.
    for (int i = 0; i < kPtzPresetRows; ++i) {
        if (i != row && m_ui->m_pTreeViewPreset->GetText(i, 1) == strPresetName) {
            CToolTip::showText(Editpoint, tr("This preset name already exist."));
            return;
        }
    }
    CHandle<CStream> stream = m_pPTZControl->GetHStream();
    g_WriteUserLog(Kelo7310::tagOperationLog::PTZControl, stream);
    const unsigned int preset = static_cast<unsigned>(row + 1);
    // The camera has to accept the position before the name is stored, so a refused preset keeps
    // its old name on the channel and in the table.
    if (m_pPTZControl->PTZPreset(SET_PRESET, preset)) {
        // The name goes onto the channel before the registry is told, because UpdateState reads it
        // back from there. If the handle throws, the camera has still taken the preset, so the row
        // is updated all the same.
        try {
            const CHandle<CChannel> channel = GetHChannel();
            if (!channel.Empty()) {
                channel->SetPresetName(qKelo7310::ConvertFromUnicodeQString(strPresetName, false),
                                       static_cast<int>(preset));
            }
        } catch (const Kelo7310::CHandleException&) {
        }
        m_ui->m_pTreeViewPreset->SetText(row, 1, strPresetName);
        StopAutoPattern3DPos(true, true, false);
        Kelo7310::CSingleton<CPTZMgr>::Instance()->UpdateState(this, PTZSTATE_PRESET, static_cast<int>(preset));
    }
    // Reached after a refusal too; the wrapper has reported it by then, and the dialog closes
    // either way.
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove() {
    const int row = CurrentPresetRow();
    if (!m_pPTZControl->IsValid() || row < 0) {
        return;
    }
    const int preset = row + 1;
    QString name;
    // Read before the removal because the failure message needs the name. If the handle throws,
    // the method ends before the user is asked.
    try {
        const CHandle<CChannel> channel = GetHChannel();
        name = qKelo7310::ConvertToUnicode(channel->GetPresetName(preset).c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (name.isEmpty()) {
        name = DefaultPresetName(preset);
    }
    // Any answer other than 1 leaves the preset as it is.
    if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this) != 1) {
        return;
    }
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    if (!m_pPTZControl->PTZPreset(CLE_PRESET, static_cast<unsigned>(preset))) {
        if (service != nullptr) {
            service->ShowInfoAtRightBottomANDAddEvent(tr("Delete preset failed: ") + name, this);
        }
        return;
    }
    try {
        const CHandle<CChannel> channel = GetHChannel();
        if (!channel.Empty()) {
            // With an empty name stored, StoredPresetName finds nothing and the PTZSTATE_PRESET
            // branch of UpdateState goes back to the default name. The announcement therefore has
            // to come after this.
            channel->SetPresetName(std::string(), preset);
        }
    } catch (const Kelo7310::CHandleException&) {
    }
    StopAutoPattern3DPos(true, true, false);
    Kelo7310::CSingleton<CPTZMgr>::Instance()->UpdateState(this, PTZSTATE_PRESET, preset);
    if (service != nullptr) {
        service->ShowInformationAtScreenRightBottom(tr("Delete preset success."), this, false);
    }
}

// Idle enables run and start, a running pattern enables only stop, and recording enables only end,
// even if the run flag is set as well. A pattern can thus be neither called nor started anew while
// one is being recorded.
void CPTZControlWnd::UpdateBtnsPattern() {
    const bool recording = m_pPTZControl->IsRecordPattern();
    const bool running = m_pPTZControl->IsRunPattern();
    m_ui->m_pBtnPatternRun->setEnabled(!recording && !running);
    m_ui->m_pBtnPatternStop->setEnabled(!recording && running);
    m_ui->m_pBtnPatternStart->setEnabled(!recording && !running);
    m_ui->m_pBtnPatternEnd->setEnabled(recording);
}

// Shared by the four pattern buttons. The flag changes only after the camera accepted the command,
// and the buttons are redrawn from the flags, so a refusal leaves them unchanged.
bool CPTZControlWnd::PatternCommand(unsigned int command, bool (CPTZControl::*setMode)(bool), bool on) {
    if (!m_pPTZControl->IsValid() || !m_pPTZControl->PTZTrack(command)) {
        return false;
    }
    (m_pPTZControl->*setMode)(on);
    UpdateBtnsPattern();
    return true;
}

void CPTZControlWnd::OnClickBtnPatternStart() {
    if (PatternCommand(STA_MEM_CRUISE, &CPTZControl::SetRecordPattern, true)) {
        // This clears the run flag but not the recording flag that has just been set.
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::OnClickBtnPatternEnd() { PatternCommand(STO_MEM_CRUISE, &CPTZControl::SetRecordPattern, false); }

void CPTZControlWnd::OnClickBtnPatternRun() {
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    // Another panel of the channel may be recording without this panel's
    // buttons knowing.
    if (m_pPTZControl->IsRecordPattern()) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
        }
        return;
    }
    // The pattern just started keeps running; only auto pan ends.
    if (PatternCommand(RUN_CRU, &CPTZControl::SetRunPattern, true)) {
        StopAutoPattern3DPos(true, false, false);
    }
}

void CPTZControlWnd::OnStopRunPattern() { PatternCommand(STOP_CRU, &CPTZControl::SetRunPattern, false); }

// --- patrols -----------------------------------------------------------------------

void CPTZControlWnd::InitPatrolTable() {
    // The table may be set up more than once, and without this test another sixteen routes would
    // be added each time.
    if (m_ui->m_pComboPatrol->count() == 0) {
        for (int route = 1; route <= kPtzPatrolRoutes; ++route) {
            m_ui->m_pComboPatrol->addItem(tr("Track") + QStringLiteral(" %1").arg(route));
        }
    }
    CTableView* table = m_ui->m_pTreeViewPatrol;
    table->Clear();
    table->SetColumnCount(5);
    // The columns hold the button, the point number, the preset name, the time and the speed, in
    // that order; other methods address them by number.
    const int widths[] = {20, 20, 70, 30, 30};
    for (int column = 0; column < 5; ++column) {
        table->setColumnWidth(column, widths[column]);
    }
    table->header()->hide();
    table->setStyleSheet(QString::fromLatin1(kPtzTableStyle));
    // Even an empty table has this one row, whose button adds the first point.
    const int row = table->AddBottomLevelItem();
    table->SetButtonState(row, 0, QString(), PtzIcon(kPtzAddIcon));
}

// Fills everything but column 0, where the caller places the button. The point number is the row
// plus one, so row 0 shows 1. The time gets a trailing s, which ModifyPatrolPath takes off again
// before it reads the number.
void CPTZControlWnd::WritePatrolRow(int row, const QString& name, int preset, const QString& time,
                                    const QString& speed) {
    CTableView* table = m_ui->m_pTreeViewPatrol;
    table->SetText(row, 1, QString::asprintf("%d", row + 1));
    table->SetText(row, 2, name);
    table->SetText(row, 3, time + QLatin1Char('s'));
    table->SetText(row, 4, speed);
    table->SetUserDefineData(row, 1, preset, kPtzPresetRole);
}

// Rebuilds the table from the camera's answer for the chosen route. With three points, rows 0 to 2
// hold them, row 2 alone gets the remove button and row 3 is the add row. If the camera refuses,
// only the add row appears, so the last row keeps its meaning.
void CPTZControlWnd::GetPatrolInfo() {
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    CTableView* table = m_ui->m_pTreeViewPatrol;
    table->Clear();
    const int route = m_ui->m_pComboPatrol->currentIndex() + 1;
    NET_DVR_CRUISE_RET record;
    // Zeroed so that points the camera does not fill in read as preset 0 and end the list.
    std::memset(&record, 0, sizeof(record));
    if (m_pPTZControl->GetPTZCruise(route, record)) {
        // The device ends the list with the first point without a preset.
        for (const NET_DVR_CRUISE_POINT& point : record.struCruisePoint) {
            if (point.PresetNum == 0) {
                break;
            }
            // PresetNum is at least 1 here, so taking one off gives a valid row in the preset
            // table, from which the name comes.
            const int row = table->AddBottomLevelItem();
            WritePatrolRow(row, m_ui->m_pTreeViewPreset->GetText(point.PresetNum - 1, 1), point.PresetNum,
                           QString::number(point.Dwell), QString::number(point.Speed));
        }
        if (table->GetRowCount() > 0) {
            table->SetButtonState(table->GetRowCount() - 1, 0, QString(), PtzIcon(kPtzRemoveIcon));
        }
    }
    const int addRow = table->AddBottomLevelItem();
    table->SetButtonState(addRow, 0, QString(), PtzIcon(kPtzAddIcon));
    table->setCurrentIndex(table->SetIndex(0, 0));
    table->viewport()->update();
}

void CPTZControlWnd::OnChangePatrolRoute(int /*iIndex*/) { GetPatrolInfo(); }

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index) {
    if (!m_pPTZControl->IsValid() || !index.isValid()) {
        return;
    }
    // With four rows, a click on row 3 adds a point and one on row 2 removes the last point. Rows
    // 0 and 1 also go to DeletePatrolPath, which turns them down.
    if (index.row() + 1 == m_ui->m_pTreeViewPatrol->GetRowCount()) {
        AddPatrolPath(index);
    } else {
        DeletePatrolPath(index);
    }
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index) {
    // The strict comparison leaves out the add row, which holds no point to edit. The edit button
    // comes through here with the current cell and is held to the same rule.
    if (m_pPTZControl->IsValid() && index.isValid() && index.row() + 1 < m_ui->m_pTreeViewPatrol->GetRowCount()) {
        ModifyPatrolPath(index);
    }
}

void CPTZControlWnd::OnClickBtnPatrolEdit() { OnDoubleClickedPatrol(m_ui->m_pTreeViewPatrol->currentIndex()); }

void CPTZControlWnd::OnClickBtnPatrolRun() {
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    // The modes are cleared before the camera answers, so they stay off even if it refuses the
    // patrol. Stopping a patrol clears them only on success.
    StopAutoPattern3DPos(true, true, false);
    // Combo entries count from 0 and routes from 1, so the first entry runs route 1.
    m_pPTZControl->PTZCruise(RUN_SEQ, static_cast<unsigned char>(m_ui->m_pComboPatrol->currentIndex() + 1), 0, 0);
}

void CPTZControlWnd::OnClickBtnPatrolStop() {
    if (m_pPTZControl->IsValid() &&
        m_pPTZControl->PTZCruise(STOP_SEQ, static_cast<unsigned char>(m_ui->m_pComboPatrol->currentIndex() + 1), 0,
                                 0)) {
        StopAutoPattern3DPos(true, true, false);
    }
}

void CPTZControlWnd::InitPatrolPathCfgDlg(KeloUiForMac::Ui::CPTZAddPatrolPath* ui) {
    if (ui == nullptr) {
        return;
    }
    // The combo shows the name column of the preset table's own model, not a copy. Entry and row
    // are therefore the same number, and GetPatrolPathInfo gets the preset by adding one. The
    // combo does not own the model, which outlives the dialog.
    ui->m_pComboPreset->setModel(m_ui->m_pTreeViewPreset->model());
    ui->m_pComboPreset->setModelColumn(1);
    ui->m_pEditTime->setToolTip(tr("Patrol time ranges from 1 to 30."));
    ui->m_pEditSpeed->setToolTip(tr("Patrol speed ranges from 1 to 40."));
    ui->m_pEditTime->setFocus();
}

// A result of -1 marks a field left empty. With no time, both time and speed stay at -1; with only
// the speed missing, time already has its value, and that is how RunPatrolDialog knows which
// message to show.
void CPTZControlWnd::GetPatrolPathInfo(KeloUiForMac::Ui::CPTZAddPatrolPath* ui, QString& name, int& preset, int& time,
                                       int& speed) {
    preset = -1;
    time = -1;
    speed = -1;
    // The text is tested because a spin box still returns a number from value() when its field has
    // been emptied.
    if (ui == nullptr || ui->m_pEditTime->cleanText().isEmpty()) {
        return;
    }
    time = ui->m_pEditTime->value();
    if (ui->m_pEditSpeed->cleanText().isEmpty()) {
        return;
    }
    speed = ui->m_pEditSpeed->value();
    name = ui->m_pComboPreset->currentText();
    preset = ui->m_pComboPreset->currentIndex() + 1;
}

// A point takes three commands, for its preset, its dwell time and its speed, all with the same
// route and point number. The chain stops at the first refusal, so a false result can mean that
// some of them were already accepted.
bool CPTZControlWnd::SavePatrolPathInfo(CPTZControl* control, int route, int point, int preset, int time, int speed) {
    if (control == nullptr) {
        return false;
    }
    const auto r = static_cast<unsigned char>(route);
    const auto p = static_cast<unsigned char>(point);
    return control->PTZCruise(FILL_PRE_SEQ, r, p, static_cast<unsigned short>(preset)) &&
           control->PTZCruise(SET_SEQ_DWELL, r, p, static_cast<unsigned short>(time)) &&
           control->PTZCruise(SET_SEQ_SPEED, r, p, static_cast<unsigned short>(speed));
}

namespace {

// The point dialog: the panel's own frame around the point form.
class CPatrolPointDialog : public CBaseDialog {
public:
    // The form is set up inside the widget the base dialog provides, so the frame and the title
    // bar stay the base's own.
    CPatrolPointDialog(QWidget* parent, const QString& title) : CBaseDialog(parent, true, true, true, false, true) {
        m_ui.setupUi(GetSetUpUiWidget());
        SetShowCloseBtn(true);
        SetTitle(title);
        resize(300, 225);
    }
    // Public so that the panel can fill the fields and read them back; RunPatrolDialog is handed
    // the form and the dialog separately.
    KeloUiForMac::Ui::CPTZAddPatrolPath m_ui;
};

}  // namespace

// Answers true only when both time and speed were filled in. After a cancel the output values may
// come from an earlier round, so callers must not use them.
bool CPTZControlWnd::RunPatrolDialog(CBaseDialog& dialog, KeloUiForMac::Ui::CPTZAddPatrolPath* ui, QString& name,
                                     int& preset, int& time, int& speed) {
    CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance();
    for (;;) {
        if (CModalSeam::ExecDialog(dialog) != QDialog::Accepted) {
            return false;
        }
        GetPatrolPathInfo(ui, name, preset, time, speed);
        if (time < 0 || speed < 0) {
            if (service != nullptr) {
                service->ShowInformationAtScreenRightBottom(
                    time < 0 ? tr("Time can't be empty.") : tr("Speed can't be empty."), this, false);
            }
            // The same dialog object is shown again, so what the user already entered is still in
            // its fields.
            continue;
        }
        return true;
    }
}

void CPTZControlWnd::AddPatrolPath(const QModelIndex& index) {
    CTableView* table = m_ui->m_pTreeViewPatrol;
    // The add row is taken off the count: 33 rows mean 32 points, and a further one is turned down
    // before the dialog opens.
    if (table->GetRowCount() - 1 >= kPtzPatrolPoints) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformationAtScreenRightBottom(
                tr("The total patrol path number has already achieved maximum."), this, false);
        }
        return;
    }
    CPatrolPointDialog dialog(this, tr("Add patrol point"));
    InitPatrolPathCfgDlg(&dialog.m_ui);
    QString name;
    int preset = -1;
    int time = -1;
    int speed = -1;
    if (!RunPatrolDialog(dialog, &dialog.m_ui, name, preset, time, speed)) {
        return;
    }
    // The index is the add row, whose position gives the next point number. With three points it
    // is row 3, and the new point is number 4.
    const int point = index.row() + 1;
    const auto route = static_cast<unsigned char>(m_ui->m_pComboPatrol->currentIndex() + 1);
    const auto p = static_cast<unsigned char>(point);
    if (!m_pPTZControl->PTZCruise(SEQ_EDIT_BEGIN, route, p, static_cast<unsigned short>(preset))) {
        return;
    }
    // The table is changed only after the camera has taken the preset, dwell time and speed, so a
    // refused point does not appear in it.
    if (!SavePatrolPathInfo(m_pPTZControl, route, point, preset, time, speed)) {
        return;
    }
    m_pPTZControl->PTZCruise(SEQ_EDIT_END, route, p, static_cast<unsigned short>(preset));

    const int row = index.row();
    // Only the last point can be removed, so the point before the new one gives up its button. The
    // former add row becomes the new point, and a fresh add row follows it.
    if (row > 0) {
        table->SetButtonState(row - 1, 0, false);
    }
    table->SetButtonState(row, 0, QString(), PtzIcon(kPtzRemoveIcon));
    WritePatrolRow(row, name, preset, dialog.m_ui.m_pEditTime->cleanText(), dialog.m_ui.m_pEditSpeed->cleanText());
    const int addRow = table->AddBottomLevelItem();
    table->SetButtonState(addRow, 0, QString(), PtzIcon(kPtzAddIcon));
    StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::DeletePatrolPath(const QModelIndex& index) {
    CTableView* table = m_ui->m_pTreeViewPatrol;
    const int row = index.row();
    // Only the last point may go, because removing one from the middle would shift the numbers of
    // those after it. It sits just above the add row: with four rows that is row 2, and other rows
    // are left alone.
    if (row < 0 || row != table->GetRowCount() - 2) {
        return;
    }
    table->RemoveItem(row);
    // The row stays gone even when the camera refuses: the wrapper has said
    // so, and the next read shows what the camera holds.
    m_pPTZControl->PTZCruise(CLE_PRE_SEQ, static_cast<unsigned char>(m_ui->m_pComboPatrol->currentIndex() + 1),
                             static_cast<unsigned char>(row + 1), 1);
    // The point before the removed one is now the last and gets the remove button. With row 2 gone
    // from three points, that is row 1; if the first point was removed, only the add row is left.
    if (row > 0) {
        table->SetButtonState(row - 1, 0, QString(), PtzIcon(kPtzRemoveIcon));
    }
    StopAutoPattern3DPos(true, true, false);
}

void CPTZControlWnd::ModifyPatrolPath(const QModelIndex& index) {
    CTableView* table = m_ui->m_pTreeViewPatrol;
    const int row = index.row();
    CPatrolPointDialog dialog(this, tr("Modify patrol point"));
    InitPatrolPathCfgDlg(&dialog.m_ui);
    // The combo lists the same names as the preset table, so the row's text normally finds its
    // entry. If the name has no match, the combo keeps the entry it opened with.
    const int found =
        dialog.m_ui.m_pComboPreset->findText(table->GetText(row, 2), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        dialog.m_ui.m_pComboPreset->setCurrentIndex(found);
    }
    // A cell reading 12s has to lose its s first, since toInt gives 0 for text that is not wholly
    // a number.
    dialog.m_ui.m_pEditTime->setValue(table->GetText(row, 3).remove(QLatin1Char('s')).toInt());
    dialog.m_ui.m_pEditSpeed->setValue(table->GetText(row, 4).toInt());
    QString name;
    int preset = -1;
    int time = -1;
    int speed = -1;
    if (!RunPatrolDialog(dialog, &dialog.m_ui, name, preset, time, speed)) {
        return;
    }
    // The row is rewritten only if the camera took all three values. Its point number and button
    // stay as they are, because the point keeps its place in the route.
    if (SavePatrolPathInfo(m_pPTZControl, m_ui->m_pComboPatrol->currentIndex() + 1, row + 1, preset, time, speed)) {
        table->SetText(row, 2, name);
        table->SetText(row, 3, dialog.m_ui.m_pEditTime->cleanText() + QLatin1Char('s'));
        table->SetText(row, 4, dialog.m_ui.m_pEditSpeed->cleanText());
        table->SetUserDefineData(row, 1, preset, kPtzPresetRole);
        StopAutoPattern3DPos(true, true, false);
    }
}
