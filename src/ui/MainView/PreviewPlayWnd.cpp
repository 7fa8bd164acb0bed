/*
 * Runs one play window: two native render frames share one place, one for live video and one for
 * playback, and m_pCurrentFrame tells which is in use. Input, live commands and playback are
 * handed to three parts that reach back through the window's site interface. Preview changes
 * arrive through a queued signal in UpdatePreviewState, which brings buttons, icons and the stored
 * work state up to date. SwitchState sets the tool bar's mode first, then PlayStateChanged swaps
 * the frames to match. SetMainviewWnd has to bind a page before the forwards that use m_pMainview
 * unchecked are called.
 */
#include "MainView/PreviewPlayWnd.h"
#include "MainView/CInstantPlayback.h"
#include "MainView/CPreviewLiveCommands.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/MediaStart.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "ResourceModel/CModelManager.h"
#include "PTZ/CPTZControlWnd.h"
#include "playback/CPreviewStreamMgr.h"
#include "playback/CRemoteSearchDownLoad.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Log/logmodule.h"
#include "MainView/IMainViewPage.h"
#include "MainView/IMainViewPages.h"
#include "playback/MainViewBusiness.h"
#include "PreviewEx/PreviewStreamCycle/CPreviewStreamCycle.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Public/Overlay/CSpeedLabel.h"
#include "ResourceModel/CMainviewGroupModel.h"

#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "StreamConfig/CStreamConfig.h"
#include "CViewStoregeManager.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/Overlay/CDrawWithOpenGL.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "ResourceModel/CMainviewGroupView.h"
#include "Public/struFrameTypeData.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDrag>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using qKelo7310::struFrameTypeData;

namespace {

// Stands for "no camera": UpdatePreviewState skips the lookup for it, and SetStopPreivewState then
// leaves the stored work state alone.
constexpr unsigned int kNoStreamKey = 0xFFFFFFFFu;
// These flags make the tool bar and the speed label windows of their own, so they are placed in
// global coordinates and have to be hidden by hand when the play window goes.
constexpr Qt::WindowFlags kFloatingFlags = Qt::Dialog | Qt::FramelessWindowHint;  // 2051
// The selector matches the class name that Qt's meta-object reports, so the border applies to this
// window and not to its children. Renaming the class would make both styles stop matching.
const char* const kSelectedStyle = "CPreviewPlayWnd{border: 1px solid yellow; background-color: rgb(77,82 ,86);}";
const char* const kNormalStyle = "CPreviewPlayWnd{border: 1px solid black; background-color: rgb(77,82 ,86);}";
const char* const kPtzButtonStyle =
    "QToolButton{border: transparent; color: rgb(255, 255, 255)}"
    "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}";

// UpdatePreviewState tests the result for null before using it, so a state change still updates
// the buttons when there is nobody to show a notice.
CBusinessInterfaceMgr* Notices() { return CBusinessInterfaceMgr::Instance(); }

// A render frame the core draws into: the only native windows of the live
// view. Its parents stay ordinary widgets.
QFrame* MakeRenderFrame(QWidget* owner) {
    auto* frame = new QFrame(owner);
    frame->setStyleSheet(QStringLiteral("border: none;"));
    frame->setMouseTracking(true);
    // The frame's events go to the owner's eventFilter from here on, which is before the
    // constructor has made m_pInput.
    frame->installEventFilter(owner);
    // One pixel in from the corner leaves the owner's border visible until SetViewWindowSize
    // places the frame.
    frame->move(1, 1);
    frame->setAttribute(Qt::WA_NativeWindow);
    // The core paints the picture; Qt's own background would flicker over it.
    frame->setAttribute(Qt::WA_OpaquePaintEvent);
    return frame;
}

// winId() brings the native window into being if needed. The constructor stores the result once,
// so a frame must keep its native window for as long as the stored handle is used for drawing.
void* NativeHandle(QFrame* frame) { return reinterpret_cast<void*>(static_cast<uintptr_t>(frame->winId())); }

// QMenu::addAction does not take ownership, so the action belongs to `owner` and dies with it.
// FishEyeAction depends on this parent when it searches the window's direct children.
QAction* AddMenuAction(QMenu* menu, QWidget* owner, const char* icon, const QString& text) {
    auto* action = new QAction(QIcon(QString::fromLatin1(icon)), text, owner);
    menu->addAction(action);
    return action;
}

}  // namespace

// The order of construction matters: frames, label and bar come first because the parts receive
// them, playback precedes the commands that refer to it, and InitUi and ConnectToolBar follow once
// the objects they touch exist.
CPreviewPlayWnd::CPreviewPlayWnd(int wndNo, QWidget* parent) : CBasePreviewPlayFrame(parent), m_iWndNo(wndNo) {
    // Native render frames must not turn their siblings native too: 64
    // windows of native siblings would each repaint through the system.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setObjectName(QStringLiteral("CPreviewPlayWnd"));
    m_pPreview = m_pPreviewStreamMgr->GetPreviewStream();
    m_pCycle = std::make_unique<Kelo7310::CPreviewStreamCycle>();

    CreatePreviewMenu();
    setAcceptDrops(true);

    // Queued, so UpdatePreviewState runs from the event loop and not inside the manager's emit. By
    // then a new preview may already be running, which the IsPreviewing() test at the end of
    // SetStopPreivewState allows for.
    connect(m_pPreviewStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CPreviewPlayWnd::UpdatePreviewState,
            Qt::QueuedConnection);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CPreviewPlayWnd::ShowMenu);
    setMouseTracking(true);

    // The live frame is made last, so it stands above the playback frame.
    m_pPlaybackFrame = MakeRenderFrame(this);
    m_hPlaybackWnd = NativeHandle(m_pPlaybackFrame);
    m_pPreviewFrame = MakeRenderFrame(this);
    m_hPreviewWnd = NativeHandle(m_pPreviewFrame);
    m_pPlaybackFrame->hide();
    // GetWndState compares this pointer with the playback frame, so it has to be set before InitUi
    // asks for the state. The window starts in live mode.
    m_pCurrentFrame = m_pPreviewFrame;

    m_pSpeedLabel = new CSpeedLabel(this, kFloatingFlags);
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(0,0,0);color:rgb(255,255,255);font-size:14px;}"));
    m_pSpeedLabel->hide();
    m_pPlayBottom = new CPreviewPlayBottom(this);
    m_pPlayBottom->setWindowFlags(kFloatingFlags);
    m_pPlayBottom->setStyleSheet(QStringLiteral("border: none;"));
    m_pPlayBottom->setMouseTracking(true);
    // Lets eventFilter pass the bar's events on to m_pInput, since the bar is a separate window
    // whose mouse events do not reach this one.
    m_pPlayBottom->installEventFilter(this);
    m_pPlayBottom->hide();

    // Until this line m_pInput is null and eventFilter falls back to the base class. The part
    // borrows the preview, the bar and the frame; it does not get to own them.
    m_pInput = std::make_unique<CPreviewInputController>(Site(), m_pPreview, m_pPlayBottom, m_pPreviewFrame);
    connect(m_pInput.get(), &CPreviewInputController::SelectRequested, this, &CPreviewPlayWnd::SelectByClick);
    connect(m_pInput.get(), &CPreviewInputController::DoubleClicked, this, &CPreviewPlayWnd::DoubleClickedSignal);
    connect(m_pInput.get(), &CPreviewInputController::ZoomOpened, this, &CPreviewPlayWnd::SignalOpenEZoom);
    connect(m_pInput.get(), &CPreviewInputController::GroupDropped, this, &CPreviewPlayWnd::SignalDragGroupPreview);
    connect(m_pInput.get(), &CPreviewInputController::CursorWanted, this,
            [this](const QCursor& cursor) { setCursor(cursor); });
    connect(m_pInput.get(), &CPreviewInputController::RepaintWanted, this, [this] { update(); });
    m_pPlayback = std::make_unique<CInstantPlayback>(Site(), m_pPreview, m_pPlayBottom);
    connect(m_pPlayback.get(), &CInstantPlayback::Clicked, this, &CPreviewPlayWnd::SingleClick);
    connect(m_pPlayback.get(), &CInstantPlayback::SwitchRequested, this, &CPreviewPlayWnd::SwitchState);
    connect(m_pPlayback.get(), &CInstantPlayback::SpeedTextChanged, m_pSpeedLabel, &CSpeedLabel::setText);
    // The commands keep working with *m_pPlayback, so playback has to be made before them and
    // released after them, as the destructor does.
    m_pCommands = std::make_unique<CPreviewLiveCommands>(Site(), m_pPreview, m_pPlayBottom, *m_pPlayback);
    connect(m_pCommands.get(), &CPreviewLiveCommands::Clicked, this, &CPreviewPlayWnd::SingleClick);
    connect(m_pCommands.get(), &CPreviewLiveCommands::RecordToggled, this, &CPreviewPlayWnd::LocalRecordSignal);

    // Color 0 also clears m_bSelected, which InitUi reads next.
    SetBorderColor(0);
    InitUi();
    setFocusPolicy(Qt::WheelFocus);

    ConnectToolBar();
    // The window listens to its own signals. With Qt's automatic connection an emit from another
    // thread is queued to the window's thread, while one from the window's own thread runs the
    // slot at once.
    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this, &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
    connect(this, &CPreviewPlayWnd::SignalCloseDownload, this, &CPreviewPlayWnd::OnCloseDownload);
}

CPreviewPlayWnd::~CPreviewPlayWnd() {
    m_pPlayback->DetachDownload();
    // The cycle drives this window's preview: it ends before the preview goes.
    if (m_pCycle) {
        m_pCycle->StopCycle();
    }
    // The preview came from the stream manager, so it is stopped here but not deleted.
    if (m_pPreview != nullptr && m_pPreview->IsPreviewing()) {
        m_pPreview->StopPreview();
    }
    // The playback's search goes with it, after the preview.
    m_pCommands.reset();
    m_pPlayback.reset();
    m_pCycle.reset();
}

// Builds the live menu and connects its actions. They start disabled and become usable in
// SetStartPreviewState, when a camera is known to be running.
void CPreviewPlayWnd::CreatePreviewMenu() {
    m_pPreviewMenu = new QMenu(this);
    QMenu* menu = m_pPreviewMenu;
    m_pActSnapshot = AddMenuAction(menu, this, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"));
    m_pActRecord = AddMenuAction(menu, this, ":/images/MainView/Preview/record.png", tr("Start Recording"));
    menu->addSeparator();
    m_pActPTZ = AddMenuAction(menu, this, ":/images/MainView/Preview/PTZ.png", tr("PTZ Control"));
    m_pActZoom = AddMenuAction(menu, this, ":/images/MainView/Preview/eZoom.png", tr("Zoom"));
    m_pActStreamState = AddMenuAction(menu, this, ":/images/MainView/Preview/StreamState.png", tr("Camera State"));
    m_pActStreamConfig =
        AddMenuAction(menu, this, ":/images/MainView/Preview/stream_configure.png", tr("Camera Configure"));
    m_pActCheckTime =
        AddMenuAction(menu, this, ":/images/MainView/Preview/Synchronization.png", tr("Synchronize Time"));
    m_pActVoice = AddMenuAction(menu, this, ":/images/public/Volume/CloseSound.png", tr("Open Sound"));
    menu->addSeparator();
    m_pActStopPreview = AddMenuAction(menu, this, ":/images/MainView/ButtonIcon/StopViewing.png", tr("Stop Preview"));
    QAction* fishEye = AddMenuAction(menu, this, ":/Fish/images/Fish/FishEyeExpansion.png", tr("Fisheye Expansion"));
    // No member holds this action. FishEyeAction finds it again by this name, so the two strings
    // have to stay equal.
    fishEye->setObjectName(QStringLiteral("actFishEye"));
    m_pActPlayback = AddMenuAction(menu, this, ":/images/MainView/Preview/playback.png", tr("Playback"));
    menu->addSeparator();

    // Pairing action and slot in one table lets the loop below treat them alike; an action added
    // to the menu but left out here would be neither disabled at first nor connected.
    const std::pair<QAction*, void (CPreviewPlayWnd::*)()> actionSlots[] = {
        {m_pActSnapshot, &CPreviewPlayWnd::Snapshot},
        {m_pActRecord, &CPreviewPlayWnd::LocalRecord},
        {m_pActPTZ, &CPreviewPlayWnd::ShowPTZ},
        {m_pActZoom, &CPreviewPlayWnd::EZoom},
        {m_pActStreamState, &CPreviewPlayWnd::ShowStreamState},
        {m_pActStreamConfig, &CPreviewPlayWnd::ShowStreamConfig},
        {m_pActCheckTime, &CPreviewPlayWnd::CheckTime},
        {m_pActVoice, &CPreviewPlayWnd::VoiceCtrl},
        {m_pActStopPreview, &CPreviewPlayWnd::StopPreviewSlot},
        {fishEye, &CPreviewPlayWnd::OnFishEyeStart},
        {m_pActPlayback, &CPreviewPlayWnd::SwitchState},
    };
    for (const auto& entry : actionSlots) {
        entry.first->setEnabled(false);
        connect(entry.first, &QAction::triggered, this, entry.second);
    }
}

void CPreviewPlayWnd::ConnectToolBar() {
    CPreviewPlayBottom* bar = m_pPlayBottom;
    const std::pair<QToolButton*, void (CPreviewPlayWnd::*)()> buttons[] = {
        {bar->m_pBtnSnapshot, &CPreviewPlayWnd::Snapshot},
        {bar->m_pBtnRecord, &CPreviewPlayWnd::LocalRecord},
        {bar->m_pBtnPTZ, &CPreviewPlayWnd::ShowPTZ},
        {bar->m_pBtnZoom, &CPreviewPlayWnd::EZoom},
        {bar->m_pBtnStreamState, &CPreviewPlayWnd::ShowStreamState},
        {bar->m_pBtnStreamConfig, &CPreviewPlayWnd::ShowStreamConfig},
        {bar->m_pBtnStopPreview, &CPreviewPlayWnd::StopPreviewSlot},
        {bar->m_pBtnSwitchState, &CPreviewPlayWnd::SwitchState},
        {bar->m_pBtnVoiceCtrl, &CPreviewPlayWnd::VoiceCtrl},
        {bar->m_pBtnPlay, &CPreviewPlayWnd::PlaybackStartPlay},
        {bar->m_pBtnStop, &CPreviewPlayWnd::PlaybackStopPlay},
        {bar->m_pBtnFast, &CPreviewPlayWnd::PlaybackFast},
        {bar->m_pBtnSlow, &CPreviewPlayWnd::PlaybackSlow},
        {bar->m_pBtnSigeleFrame, &CPreviewPlayWnd::PlaybackFrame},
        {bar->m_pBtnQuickTag, &CPreviewPlayWnd::OnSlotQuickAddTag},
        {bar->m_pBtnCustomTag, &CPreviewPlayWnd::OnSlotCustomAddTag},
        {bar->m_pBtnDownLoadTag, &CPreviewPlayWnd::OnSlotDownLoadTag},
        {bar->m_pBtnPlaybackRecord, &CPreviewPlayWnd::PlaybackRecord},
        {bar->m_pBtnPlaybackVoice, &CPreviewPlayWnd::PlaybackVoiceCtrl},
        {bar->m_pBtnPlaybackSnapshot, &CPreviewPlayWnd::PlaybackSnapshot},
    };
    for (const auto& entry : buttons) {
        // A button the bar does not have is skipped, as connecting a null sender would only
        // produce a warning.
        if (entry.first != nullptr) {
            connect(entry.first, &QToolButton::clicked, this, entry.second);
        }
    }
    // A click on the bar's own surface selects the window, where the bar
    // reports one.
    if (bar->metaObject()->indexOfSignal("SignalWndClicked()") >= 0) {
        connect(bar, SIGNAL(SignalWndClicked()), this, SLOT(ChildWndClicked()));
    }
}

// Puts the window into its live, stopped look. When the constructor calls it, the window is in
// live mode and unselected, so the two conditional steps below do nothing then.
void CPreviewPlayWnd::InitUi() {
    SetLiveActionsEnabled(false);
    m_pPlayBottom->m_pBtnStopPreview->setEnabled(false);
    m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    m_pPlayBottom->hide();
    m_pSpeedLabel->hide();
    emit SignalPreviewWndEnableUpdate(1);
    // SetPlayState changed the bar; the frames are swapped back separately here. GetWndState looks
    // at the current frame, not at the bar, so it still reports playback at this point if the
    // window was in it.
    if (GetWndState() == 1) {
        PlayStateChanged(CPreviewPlayBottom::StatePreview);
    }
    SetPTZOpen(false);
    if (m_bSelected) {
        emit SignalResetCalenderStatus();
    }
    m_pPlayback->ResetToStopped();
}

QList<QAction*> CPreviewPlayWnd::LiveActions() const {
    return {m_pActSnapshot,  m_pActRecord, m_pActPTZ,         m_pActZoom,     m_pActStreamState, m_pActStreamConfig,
            m_pActCheckTime, m_pActVoice,  m_pActStopPreview, m_pActPlayback, FishEyeAction()};
}

// Limited to direct children, so an action of the same name deeper in the tree is not picked up.
// The result may be null, which SetLiveActionsEnabled tolerates.
QAction* CPreviewPlayWnd::FishEyeAction() const {
    return findChild<QAction*>(QStringLiteral("actFishEye"), Qt::FindDirectChildrenOnly);
}

// Switches the whole live menu at once. FilterFunctionByChannelType has to run after an enabling
// call, because this one knows nothing of channel types.
void CPreviewPlayWnd::SetLiveActionsEnabled(bool enabled) {
    for (QAction* action : LiveActions()) {
        if (action != nullptr) {
            action->setEnabled(enabled);
        }
    }
}

// --- binding ---------------------------------------------------------------

void CPreviewPlayWnd::SetMainviewWnd(QWidget* page) {
    // The former page's link is cut first; otherwise a window lent from one page to another would
    // report finished searches to both. On the first call the link is still unset and the
    // disconnect does nothing.
    disconnect(m_pageSearchLink);
    // A cross-cast from the widget to the interface the page also implements. Null, or a widget
    // that is no live-view page, unbinds the window and clears both pointers.
    m_pMainview = dynamic_cast<IMainViewPage*>(page);
    m_pPageWidget = m_pMainview != nullptr ? page : nullptr;
    if (m_pMainview != nullptr) {
        IMainViewPage* face = m_pMainview;
        // `page` is the context object, so Qt drops the connection when the page is destroyed and
        // the captured pointer is not used afterwards. m_pMainview itself stays set until the next
        // call.
        m_pageSearchLink = connect(m_pPlayback->Search(), &CPlayBackSearch::SearchFinish, page,
                                   [face](int windowNumber) { face->OnPlaybackSearchFinish(windowNumber); });
    }
}

bool CPreviewPlayWnd::PageRunsMultiCycle() const {
    return m_pMainview != nullptr && m_pMainview->IsMultiCyclePreview();
}

bool CPreviewPlayWnd::IsPlayWnd(const QObject* source) const {
    return qobject_cast<const CPreviewPlayWnd*>(source) != nullptr;
}

QWidget* CPreviewPlayWnd::SitePage() const { return m_pPageWidget; }

bool CPreviewPlayWnd::IsSelectedOnPage() const {
    return m_pMainview != nullptr && m_pMainview->GetSelectedPlayWnd() == this;
}

bool CPreviewPlayWnd::IsFullPlayAreaOnPage() const {
    // The page's query takes a non-const QFrame although it is const itself, hence the cast; a
    // window without a page counts as not full.
    return m_pMainview != nullptr && m_pMainview->IsFullPlayArea(const_cast<CPreviewPlayWnd*>(this));
}

// Unlike the two tests above, this forward and those down to SetPageTimeSlider use m_pMainview
// without a check. A part has to see a non-null SitePage() before calling them.
CHandle<CStream> CPreviewPlayWnd::PageStream(int groupRow, int cameraRow) const {
    return m_pMainview->GetStream(groupRow, cameraRow);
}

CHandle<CGroup> CPreviewPlayWnd::PageGroup(int groupRow) const { return m_pMainview->GetGroup(groupRow); }

bool CPreviewPlayWnd::StartOnPage(CHandle<CStream> stream) { return m_pMainview->UiStartStreamPreview(stream, this); }

void CPreviewPlayWnd::ShowSnapshotOnPage(QString& path) { m_pMainview->ShowSnapshotWnd(path); }

void CPreviewPlayWnd::ShowStreamStateOnPage(const CHandle<CStream>& stream) { m_pMainview->ShowStreamState(stream); }

bool CPreviewPlayWnd::PageSharesFrameWithStreamConfig() const {
    return m_pMainview->IsMainViewAndStreamConfigInSameFrame();
}

bool CPreviewPlayWnd::PageFullScreen() const { return m_pMainview->IsFullScreen(); }

void CPreviewPlayWnd::TogglePageFullScreen() { m_pMainview->FullScreenCtrl(); }

void CPreviewPlayWnd::UpdatePageBottom() { m_pMainview->UpdateBottomState(); }

void CPreviewPlayWnd::SetPageTimeSlider(time_t time) { m_pMainview->SetTimeSlider(time); }

QPoint CPreviewPlayWnd::PtzPanelPos() { return MainViewPages()->PtzPanelPosOn(m_pMainview); }

// The other window comes first and this one second, both as window numbers.
bool CPreviewPlayWnd::ExchangeWith(int from) { return MainViewPages()->ExchangePreview(from, GetWndNOInMaiview()); }

bool CPreviewPlayWnd::IsStreamRecorded(const CHandle<CStream>& stream) {
    return MainViewPages()->IsStreamRecord(stream);
}

void CPreviewPlayWnd::StopStreamRecorded(const CHandle<CStream>& stream) { MainViewPages()->StopStreamRecord(stream); }

// While this is true, starts and stops no longer edit the stored preview list, so cameras whose
// preview ends after the save stay listed.
bool CPreviewPlayWnd::ContainerSavedState() const { return MainViewPages()->IsStateSaved(); }

// An empty handle and a camera that vanished both give an empty string, so messages can be put
// together without a further test.
QString CPreviewPlayWnd::StreamName(const CHandle<CStream>& stream) const {
    try {
        return stream.Empty() ? QString() : qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

// --- live preview ----------------------------------------------------------

bool CPreviewPlayWnd::IsPreviewing() const { return m_pPreview != nullptr && m_pPreview->IsPreviewing(); }

// Tests for a running preview first, so a camera handle still held by a stopped preview is not
// returned.
CHandle<CStream> CPreviewPlayWnd::GetPreviewStream() const {
    return IsPreviewing() ? m_pPreview->m_hStream : CHandle<CStream>();
}

// A running preview is ended before login and privilege are checked. A refused or failed start
// therefore leaves the window stopped and does not bring the former camera back.
bool CPreviewPlayWnd::StartPreview(CHandle<CStream>& stream) {
    if (IsPreviewing()) {
        StopAllWhenStopPreview();
        // StopAllWhenStopPreview ends what hangs on the preview, not the preview itself, so that
        // is stopped here if it still runs.
        if (m_pPreview->IsPreviewing()) {
            m_pPreview->StopPreview();
        }
    }
    if (!Mainview_LoginDevice(stream, this)) {
        return false;
    }
    // This check shows nothing itself. The refusal travels through SignalShowMessage into the
    // event list, so starting many windows does not raise a box for each.
    if (!g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::Preview, stream)) {
        emit SignalShowMessage(tr("Information"), StreamName(stream) + QLatin1Char(' ') + tr("No preview privilege."));
        return false;
    }
    const bool started = g_StartPreview(m_pPreview, stream, m_hPreviewWnd, this);
    if (started) {
        // Recorded on success alone. SetStartPreviewState sets it again when the start is
        // reported, and SetStopPreivewState clears it once nothing plays.
        m_hStream = stream;
    }
    return started;
}

// Translates a tree item into a camera by its position: the parent's row is the group, the item's
// own row the camera in it. The third item under the second group has row 2 and parent row 1, so
// it becomes GetGroup(1), then GetStream(2).
bool CPreviewPlayWnd::StartPreview(QStandardItem* item) {
    if (item == nullptr) {
        return false;
    }
    auto* model = dynamic_cast<CMainviewGroupModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(2));
    if (model == nullptr) {
        return false;
    }
    const QModelIndex index = model->indexFromItem(item);
    // An item that stands in no model has an invalid index, whose row and column are both -1.
    if (index.row() < 0 || index.column() < 0) {
        return false;
    }
    CHandle<CGroup> group = model->GetGroup(index.parent().row());
    if (group.Empty()) {
        return false;
    }
    try {
        // Both the group and the camera may vanish between the lookup and their use; the handle
        // then throws, and that counts as a failed start.
        CHandle<CStream> stream = group->GetStream(static_cast<unsigned long>(index.row()));
        return StartPreview(stream);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Playback, recording and sound end before the stream they belong to. Buttons and icons are left
// alone here; SetStopPreivewState changes them when the stop is reported.
void CPreviewPlayWnd::StopPreview() {
    StopAllWhenStopPreview();
    if (IsPreviewing()) {
        m_pPreview->StopPreview();
    }
}

// A stop by the user goes through the page rather than straight to StopPreview(); without a page
// the click just selects the window.
void CPreviewPlayWnd::StopPreviewSlot() {
    if (m_pMainview != nullptr) {
        m_pMainview->StopPlayWndPreview(this);
    }
    SingleClick();
}

// Ends the PTZ pattern, playback, tag download, recording and sound, but leaves the preview
// running. StartPreview and StopPreview both call it before they stop the stream.
void CPreviewPlayWnd::StopAllWhenStopPreview() {
    if (m_pInput->PtzPanel() != nullptr && m_pInput->PtzPanel()->isVisible()) {
        // The pattern is stopped while the panel is still bound to this window; unbinding first
        // would leave the panel without the preview it has to command.
        m_pInput->PtzPanel()->StopAutoPattern3DPos(false, false, true);
        ConnectPtzControl(false);
    }
    g_StopRemotePlayback(m_pPlayback->Remote());
    // Reaches OnCloseDownload through the window's own connection, which passes it on to the
    // playback part.
    emit SignalCloseDownload();
    if (m_pPreview->IsRecording()) {
        m_pPreview->GetRecord().StopRecord();
    }
    if (m_pPreview->m_playStream.IsSoundOpened()) {
        m_pPreview->m_playStream.CloseSound();
    }
}

// Works on the numeric values of the state: 1 and 2 are start and stop, 3 and 4 recording begun
// and ended, 5 a finished record file, 6 too little disk space, 7 and 8 reconnected and stream
// lost, 9 and 10 sound on and off. Other values just refresh the page's bottom bar.
void CPreviewPlayWnd::UpdatePreviewState(CPreviewStream::StateType statePlay, unsigned int uStreamLsh) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (uStreamLsh != kNoStreamKey) {
        // The camera may have been deleted since the state was sent, so the cases below test
        // `stream` for being empty and fall back on the key where one is enough.
        Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, uStreamLsh);
    }
    CPreviewPlayBottom* bar = m_pPlayBottom;
    switch (static_cast<int>(statePlay)) {
        case 1:
            SetStartPreviewState(stream);
            break;
        case 2:
            SetStopPreivewState(stream, uStreamLsh);
            break;
        case 3:
            m_pSpeedLabel->hide();
            bar->m_pBtnRecord->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/Recording.png")));
            bar->m_pBtnRecord->setToolTip(tr("Stop recording"));
            MainViewPages()->SetStreamRecordState(true, uStreamLsh);
            break;
        case 4:
            m_pSpeedLabel->hide();
            bar->m_pBtnRecord->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/record.png")));
            bar->m_pBtnRecord->setToolTip(tr("Start recording"));
            // The file name is shown when a page holds the window and a name is known; the record
            // state below is reset in either case.
            if (m_pMainview != nullptr && !GetRecordFileName().isEmpty() && Notices() != nullptr) {
                Notices()->ShowInformationAtScreenRightBottom(GetRecordFileName(), this, true);
            }
            MainViewPages()->SetStreamRecordState(false, uStreamLsh);
            break;
        case 5:
            SetPreviewRecordFinishFile();
            break;
        case 6:
            if (Notices() != nullptr) {
                Notices()->ShowInformationAtScreenRightBottom(tr("The disk free space is not enough for recording."),
                                                              this, false);
            }
            break;
        case 7:
            if (!stream.Empty() && Notices() != nullptr) {
                Notices()->ShowInfoAtRightBottomANDAddEvent(
                    StreamName(stream) + QLatin1Char(' ') + tr("Reconnect successful."), this);
            }
            break;
        case 8:
            if (!stream.Empty() && Notices() != nullptr) {
                Notices()->ShowLastErrorInfo<CPreviewStream*>(m_pPreview, StreamName(stream),
                                                              tr("Get stream failed, begin reconnect."), this);
            }
            break;
        case 9:
        case 10:
            // Both sound states share one call: 9 gives true and shows the open look, 10 gives
            // false.
            SetSoundLook(static_cast<int>(statePlay) == 9);
            break;
        default:
            break;
    }
    // Runs after the switch, so it is reached even when SetStartPreviewState returned early or the
    // state was unknown.
    if (m_pMainview != nullptr) {
        m_pMainview->UpdateBottomState();
    }
}

// Keeps the tool-bar button and the menu action alike. The text names what the next click will do,
// so an open sound reads "Close Sound".
void CPreviewPlayWnd::SetSoundLook(bool open) {
    const QIcon icon(open ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                          : QStringLiteral(":/images/public/Volume/CloseSound.png"));
    // The fisheye window reads "vp" right after it clicked the button.
    m_pPlayBottom->m_pBtnVoiceCtrl->setIcon(icon);
    m_pPlayBottom->m_pBtnVoiceCtrl->setProperty("vp", open);
    m_pPlayBottom->m_pBtnVoiceCtrl->setToolTip(open ? tr("Close Sound") : tr("Open Sound"));
    m_pActVoice->setIcon(icon);
    m_pActVoice->setText(open ? tr("Close Sound") : tr("Open Sound"));
}

void CPreviewPlayWnd::SetStartPreviewState(CHandle<CStream>& stream) {
    // The report is queued, so the camera may have been deleted or have left the tree by now.
    // Nothing is enabled for it then.
    if (stream.Empty() || MainViewPages()->GetStreamItem(stream) == nullptr) {
        return;
    }
    m_hStream = stream;
    SetLiveActionsEnabled(true);
    m_pPlayBottom->m_pBtnStopPreview->setEnabled(true);
    // Has to follow the general enabling, since it takes away again what a zero channel cannot do.
    FilterFunctionByChannelType(stream);
    // 0 turns Qt's updates of the live frame off while the player paints into it.
    // SetStopPreivewState sends 1 to turn them on again.
    emit SignalPreviewWndEnableUpdate(0);
    // A window that is part of the page's cycle cannot be stopped singly, so the stop action and
    // button enabled above are disabled again.
    if (PageRunsMultiCycle()) {
        m_pActStopPreview->setEnabled(false);
        m_pPlayBottom->m_pBtnStopPreview->setEnabled(false);
    }
    unsigned int key = kNoStreamKey;
    try {
        key = stream->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    emit PreviewStartSig(key);
    if (m_pMainview != nullptr) {
        MainViewPages()->UpdateStreamIcon(stream);
    }
    if (m_bSelected) {
        emit SignalStartCheckRemoteFile();
    }
    // The panel is bound anew if it already controls this preview or stands over this window's
    // page, so that it follows the camera that just started.
    if (m_pInput->PtzPanel() != nullptr &&
        (m_pInput->PtzPanel()->GetControlHandle() == m_pPreview || MainViewPages()->IsPtzPanelOn(m_pMainview))) {
        ConnectPtzControl(true);
    }
    if (!ContainerSavedState()) {
        Kelo7310::CPreviewWorkState& state =
            Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState();
        // The camera's former entry goes first, so it is stored with this window's number and not
        // with one it played in before.
        state.DelStreamPreview(key);
        state.AddStreamPreview(stream, m_iWndNo);
    }
}

// Resets the window after its camera stopped. `stream` is empty when the camera has been deleted;
// the log entry and the tree icon are skipped then, while the buttons, PreviewStopSig and the
// stored state are still handled with the key.
void CPreviewPlayWnd::SetStopPreivewState(CHandle<CStream>& stream, unsigned int uStreamLsh) {
    QStandardItem* item = stream.Empty() ? nullptr : MainViewPages()->GetStreamItem(stream);
    SetLiveActionsEnabled(false);
    m_pPlayBottom->m_pBtnStopPreview->setEnabled(false);
    m_pPlayback->HideDownload();
    if (!stream.Empty()) {
        g_WriteUserLog(Kelo7310::tagOperationLog::StopPreview, stream);
    }
    // The bar returns to live mode first; the frames follow in PlayStateChanged below. The current
    // frame is unchanged in between, so the same test holds both times.
    if (GetWndState() == 1) {
        m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    }
    m_pPlayBottom->hide();
    m_pSpeedLabel->hide();
    // In a cycle the next camera follows, so the frame's updates stay off between two cameras
    // instead of letting Qt paint in the gap.
    if (!MainViewPages()->IsPlayWndInCyclePreview(m_iWndNo)) {
        emit SignalPreviewWndEnableUpdate(1);
    }
    if (GetWndState() == 1) {
        PlayStateChanged(CPreviewPlayBottom::StatePreview);
    }
    emit PreviewStopSig(uStreamLsh);
    update();
    // The panel is released only if it still controls this preview. Another window may have taken
    // it over, and unbinding it here would cut that window off.
    if (m_pInput->PtzPanel() != nullptr && m_pInput->PtzPanel()->GetControlHandle() == m_pPreview) {
        ConnectPtzControl(false);
    }
    SetPTZOpen(false);
    SetZoomOpen(false);
    if (m_pMainview != nullptr && item != nullptr) {
        MainViewPages()->UpdateStreamIcon(stream);
    }
    if (m_bSelected) {
        emit SignalResetCalenderStatus();
    }
    if (uStreamLsh != kNoStreamKey && !ContainerSavedState()) {
        // The key, not the handle: a camera deleted meanwhile still leaves.
        CHandle<CGroup> group;
        CHandle<CStream> byKey;
        Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, byKey, uStreamLsh);
        // The camera may still play in another window, and then its entry stays. An empty handle
        // means it no longer exists, so the entry goes by its key.
        if (byKey.Empty() || !MainViewPages()->IsStreamPreview(byKey)) {
            Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState().DelStreamPreview(
                uStreamLsh);
        }
    }
    // This runs from a queued signal, so StartPreview may have begun the next camera already.
    // Clearing without the test would wipe the handle it has just stored.
    if (!IsPreviewing()) {
        m_hStream = CHandle<CStream>();
    }
}

// A zero channel gets no snapshot, PTZ, camera state, playback or sound here. The flag is written
// both ways, so an ordinary camera that follows a zero channel in the same window gets these
// buttons back; SetLiveActionsEnabled restores the menu alone.
void CPreviewPlayWnd::FilterFunctionByChannelType(CHandle<CStream>& stream) {
    const bool zero = StreamIsZeroChannel(stream);
    CPreviewPlayBottom* bar = m_pPlayBottom;
    for (QToolButton* button :
         {bar->m_pBtnSnapshot, bar->m_pBtnPTZ, bar->m_pBtnStreamState, bar->m_pBtnSwitchState, bar->m_pBtnVoiceCtrl}) {
        button->setEnabled(!zero);
    }
    for (QAction* action : {m_pActSnapshot, m_pActPTZ, m_pActStreamState, m_pActPlayback, m_pActVoice}) {
        action->setEnabled(!zero);
    }
}

// Its whole effect is a debug log line, written when the key is that of this window's camera. A
// camera that vanished meanwhile is ignored.
void CPreviewPlayWnd::SetVoiceTalkState(Kelo7310::CStreamVoiceIntercom::StateType state, unsigned int uStreamLsh) {
    if (uStreamLsh == kNoStreamKey || m_pPreview == nullptr) {
        return;
    }
    try {
        const CHandle<CStream> stream = m_pPreview->m_hStream;
        if (!stream.Empty() && stream->GetLSH() == uStreamLsh) {
            KELO_LOG(DBG, "[fzo][CPreviewPlayWnd::SetVoiceTalkState]StateType:%d", static_cast<int>(state));
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

// --- selection and layout --------------------------------------------------

void CPreviewPlayWnd::SetBorderColor(int color) {
    // The style and m_bSelected change together, which keeps the yellow border and the selection
    // in step. A color other than 0 or 1 changes neither.
    if (color == 1) {
        setStyleSheet(QString::fromLatin1(kSelectedStyle));
        m_bSelected = true;
    } else if (color == 0) {
        setStyleSheet(QString::fromLatin1(kNormalStyle));
        m_bSelected = false;
    }
}

void CPreviewPlayWnd::SingleClick() { SelectByClick(true); }

// Selects the window on its page and takes the focus. A missing PTZ right is announced when
// `reportRefusal` is set and the panel is visible; otherwise the check is silent and the panel's
// controls are just disabled.
void CPreviewPlayWnd::SelectByClick(bool reportRefusal) {
    if (m_pMainview != nullptr) {
        if (m_pInput->PtzPanel() != nullptr) {
            // Bound before the right is checked, so the enabling below applies to a panel that
            // already works on this window's camera.
            ConnectPtzControl(true);
            const bool right =
                g_VerifyPrivilege(Kelo7310::tagPermissionData::PTZControl, m_pPreview->m_hStream, this,
                                  reportRefusal && m_pInput->PtzPanel()->isVisible() ? qKelo7310::ShowNoPrivilegeToast
                                                                                     : qKelo7310::ShowNoPrivilegeNone);
            m_pInput->PtzPanel()->SetEnableControl(right);
        }
        m_pMainview->SetSelectedPlayWnd(this, false);
    }
    // Taken even without a page, so that key presses reach keyPressEvent of the window that was
    // clicked.
    setFocus(Qt::OtherFocusReason);
}

void CPreviewPlayWnd::ChildWndClicked() { SingleClick(); }

// Fits the picture into a w by h area and centers it. If 16:9 in 640x480 yields a 640x360 picture,
// left is 0 and top is (480 - 360) / 2 = 60, each plus the border. Other scale types pass a 0:0
// ratio to the size helper.
void CPreviewPlayWnd::SetViewWindowSize(int w, int h) {
    int aw = 0;
    int ah = 0;
    if (m_iScaleType == Scale16To9) {
        aw = 16;
        ah = 9;
    } else if (m_iScaleType == Scale4To3) {
        aw = 4;
        ah = 3;
    }
    int width = w;
    int height = h;
    qKelo7310::GetShowWindowsSize(aw, ah, w, h, width, height);
    m_iRectWidth = width;
    m_iRectHeight = height;
    m_iRectLeft = (w - width) / 2 + m_iBorderX;
    m_iRectTop = (h - height) / 2 + m_iBorderY;
    // Both frames get the same rectangle, so the picture does not jump when the window switches
    // between live and playback.
    for (QFrame* frame : {m_pPreviewFrame, m_pPlaybackFrame}) {
        frame->setGeometry(m_iRectLeft, m_iRectTop, m_iRectWidth, m_iRectHeight);
    }
}

void CPreviewPlayWnd::SetScaleType(int type) {
    m_iScaleType = type;
    // The border is taken off on both sides: with a border of 1, a window 642 wide leaves 640 for
    // the picture.
    SetViewWindowSize(width() - 2 * m_iBorderX, height() - 2 * m_iBorderY);
}

// Returns a ratio and not a size in pixels. A scale type without a fixed ratio gives -1 for both,
// where SetViewWindowSize uses 0 for the same case.
void CPreviewPlayWnd::GetStreamSize(int& w, int& h) const {
    if (m_iScaleType == Scale16To9) {
        w = 16;
        h = 9;
    } else if (m_iScaleType == Scale4To3) {
        w = 4;
        h = 3;
    } else {
        w = -1;
        h = -1;
    }
}

void CPreviewPlayWnd::SetPreviewWindowUpdateEnabled(bool enable) { emit SignalPreviewWndEnableUpdate(enable ? 1 : 0); }

// Affects the live frame alone; the playback frame keeps its own setting.
void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int bEnable) { m_pPreviewFrame->setUpdatesEnabled(bEnable != 0); }

bool CPreviewPlayWnd::IsPreviewFrameUpdating() const { return m_pPreviewFrame->updatesEnabled(); }

// The text goes into the event list with the current time and the title is not used. If model 9 is
// not an event model, the message is dropped.
void CPreviewPlayWnd::OnShowMessage(const QString& /*strTitle*/, const QString& strInfo) {
    auto* events = dynamic_cast<CEventModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(9));
    if (events != nullptr) {
        events->OnAddEvent(strInfo, QDateTime::currentDateTime());
    }
}

// --- cycle of the window's own ---------------------------------------------

bool CPreviewPlayWnd::StartGroupCyclePreview(CHandle<CGroup> group, int seconds) {
    // The right to view the group is checked before its cameras are read. An empty group handle,
    // or a group that vanishes on the way, also gives false.
    if (!g_VerifyPrivilege_GroupPreview(group, this)) {
        return false;
    }
    std::vector<CHandle<CStream>> streams;
    try {
        if (group.Empty()) {
            return false;
        }
        group->GetAllStreams(streams);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    return StartMultiStreamPreview(streams, seconds);
}

// The cycle takes parallel lists of windows and previews; here each has one entry, so the cameras
// take turns in this window.
bool CPreviewPlayWnd::StartMultiStreamPreview(std::vector<CHandle<CStream>>& streams, int seconds) {
    const std::vector<void*> windows{m_hPreviewWnd};
    const std::vector<CPreviewStream*> previews{m_pPreview};
    // Negative values are refused before the cast, since -1 would turn into 4294967295 as a 32-bit
    // unsigned interval.
    if (seconds < 0 || !m_pCycle->SetParams(windows, previews, streams, static_cast<unsigned>(seconds))) {
        return false;
    }
    // A successful start is not enough: the cycle also has to be running afterwards for the caller
    // to get true.
    return m_pCycle->StartCycle() && m_pCycle->IsRunning();
}

void CPreviewPlayWnd::StopCyclePreview() {
    if (m_pCycle->IsRunning()) {
        m_pCycle->StopCycle();
        // SetStopPreivewState leaves updates off for a window in a cycle, so they are turned on
        // again here once the cycle has ended.
        emit SignalPreviewWndEnableUpdate(1);
    }
}

bool CPreviewPlayWnd::IsSingalCyclePreview() const { return m_pCycle->IsRunning(); }

bool CPreviewPlayWnd::IsStreamSingalCyclePreview(CHandle<CStream>& stream) const {
    return m_pCycle->IsRunning() && m_pCycle->IsStreamInCycle(stream);
}

bool CPreviewPlayWnd::PrevCycle() { return m_pCycle->IsRunning() && m_pCycle->PrevCycle(); }

bool CPreviewPlayWnd::NextCycle() { return m_pCycle->IsRunning() && m_pCycle->NextCycle(); }

// Takes the group of the first camera as that of the whole cycle, so a list mixed from several
// groups reports just the first one's. -1 means no running cycle, no cameras, or a first camera
// that vanished.
int CPreviewPlayWnd::GetCycleGroupLsh() const {
    if (!m_pCycle->IsRunning()) {
        return -1;
    }
    const std::vector<CHandle<CStream>> streams = m_pCycle->GetAllStreams();
    if (streams.empty()) {
        return -1;
    }
    try {
        return static_cast<int>(streams.front()->GetHostGroupData().LSH);
    } catch (const Kelo7310::CHandleException&) {
        return -1;
    }
}

// Not tied to a running cycle, unlike the calls around it: it returns whatever interval the cycle
// object holds.
int CPreviewPlayWnd::GetCycleTime() const { return static_cast<int>(m_pCycle->GetInterval()); }

bool CPreviewPlayWnd::TemporaryPreview(const CHandle<CStream>& stream) {
    return m_pCycle->IsRunning() && m_pCycle->TemporaryPreview(stream, m_hPreviewWnd);
}

// --- accessors -------------------------------------------------------------

int CPreviewPlayWnd::GetWndState() const { return m_pCurrentFrame == m_pPlaybackFrame ? 1 : 0; }

// Asks the button of the mode the window is in, so what FilterFunctionByChannelType disables for a
// live zero channel counts here as well.
bool CPreviewPlayWnd::IsEnableSnapshot() const {
    return GetWndState() == 1 ? m_pPlayBottom->m_pBtnPlaybackSnapshot->isEnabled()
                              : m_pPlayBottom->m_pBtnSnapshot->isEnabled();
}

bool CPreviewPlayWnd::IsEnableRecord() const {
    return GetWndState() == 1 ? m_pPlayBottom->m_pBtnPlaybackRecord->isEnabled()
                              : m_pPlayBottom->m_pBtnRecord->isEnabled();
}

// --- Qt handlers -----------------------------------------------------------

bool CPreviewPlayWnd::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::Enter:
            if (IsPreviewing() && IsShowPlayWndToolsBar()) {
                m_pPlayBottom->setFixedSize(width() - 2, 27);
                // The bar is a separate window, so its place is mapped to the screen. In a window
                // 300 high it starts at row 271 and, being 27 high, ends at row 297, clear of the
                // bottom border.
                m_pPlayBottom->move(mapToGlobal(QPoint(1, height() - 29)));
                m_pPlayBottom->show();
            }
            break;
        case QEvent::Leave: {
            const QPoint p = mapFromGlobal(QCursor::pos());
            // Leave also comes when the pointer moves onto the floating bar, which lies over the
            // window. The bar therefore stays while the pointer is really inside: in a 400x300
            // window, for x from 1 to 398 and y from 1 to 298.
            if ((p.x() <= 0 || p.y() <= 0 || p.x() >= width() - 1 || p.y() >= height() - 1) &&
                !m_pPlayBottom->IsMouseEnterExtend()) {
                m_pSpeedLabel->hide();
                m_pPlayBottom->hide();
            }
            break;
        }
        case QEvent::Hide:
            // Qt does not hide child windows of their own along with the parent, so without this
            // the bar and the label would stay on the screen.
            m_pSpeedLabel->hide();
            m_pPlayBottom->hide();
            break;
        default:
            break;
    }
    return CBasePreviewPlayFrame::event(e);
}

bool CPreviewPlayWnd::eventFilter(QObject* watched, QEvent* e) {
    // The frames report from their making on; the input comes after them.
    if (m_pInput == nullptr) {
        return CBasePreviewPlayFrame::eventFilter(watched, e);
    }
    // An event the input part has used up stops here. Those of the bar are just noted and go on,
    // so its buttons keep working.
    if (watched == m_pPreviewFrame && m_pInput->FilterLiveFrameEvent(e)) {
        return true;
    }
    if (watched == m_pPlayBottom) {
        m_pInput->NoteToolBarEvent(e);
    }
    return CBasePreviewPlayFrame::eventFilter(watched, e);
}

void CPreviewPlayWnd::paintEvent(QPaintEvent* e) {
    // Playback may not exist yet, hence the test. Both sources are asked to redraw, whichever
    // frame is in front, before Qt paints the window itself.
    if (Kelo7310::CPlaybackRemote* remote = m_pPlayback->Remote()) {
        remote->RefreshPlay();
    }
    m_pPreview->RefreshPlay();
    CBasePreviewPlayFrame::paintEvent(e);
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* e) {
    CBasePreviewPlayFrame::resizeEvent(e);
    SetViewWindowSize(width() - 2 * m_iBorderX, height() - 2 * m_iBorderY);
    // The lower bound keeps the width from going negative while the window is narrower than two
    // pixels, as it can be during layout.
    m_pPlayBottom->setFixedSize(qMax(0, width() - 2), 27);
    m_pPlayBottom->move(mapToGlobal(QPoint(1, height() - 29)));
    // The label is 44 wide and starts 46 from the right edge: in a window 400 wide it covers
    // columns 354 to 397 of the top rows.
    m_pSpeedLabel->setGeometry(QRect(mapToGlobal(QPoint(width() - 46, 1)), QSize(44, 28)));
}

void CPreviewPlayWnd::mousePressEvent(QMouseEvent* e) {
    m_pInput->MousePress(e);
    CBasePreviewPlayFrame::mousePressEvent(e);
}

void CPreviewPlayWnd::mouseReleaseEvent(QMouseEvent* e) {
    m_pInput->MouseRelease(e);
    CBasePreviewPlayFrame::mouseReleaseEvent(e);
}

void CPreviewPlayWnd::mouseMoveEvent(QMouseEvent* e) {
    m_pInput->MouseMove(e);
    CBasePreviewPlayFrame::mouseMoveEvent(e);
}

// The event goes neither to the input part nor to the base class; the window just announces it.
void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* /*e*/) { emit DoubleClickedSignal(); }

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* e) {
    // The result reads the other way round from FilterLiveFrameEvent: true lets the base class
    // have the key as well, false ends its handling here.
    if (m_pInput->KeyPress(e)) {
        CBasePreviewPlayFrame::keyPressEvent(e);
    }
}

void CPreviewPlayWnd::keyReleaseEvent(QKeyEvent* e) { m_pInput->KeyRelease(e); }

void CPreviewPlayWnd::wheelEvent(QWheelEvent* e) {
    m_pInput->Wheel(e);
    CBasePreviewPlayFrame::wheelEvent(e);
}

void CPreviewPlayWnd::dragEnterEvent(QDragEnterEvent* e) { m_pInput->DragEnter(e); }

void CPreviewPlayWnd::dragMoveEvent(QDragMoveEvent* e) { m_pInput->DragMove(e); }

void CPreviewPlayWnd::dropEvent(QDropEvent* e) { m_pInput->Drop(e); }

// The hooks are set through the class and not through m_pInput, so they are not tied to this one
// window.
void CPreviewPlayWnd::SetDragHooks(DropSourceHook source, DragExecHook exec) {
    CPreviewInputController::SetDragHooks(std::move(source), std::move(exec));
}

// --- PTZ, zoom and input ---------------------------------------------------

void CPreviewPlayWnd::SetPTZWnd(CPTZControlWnd* panel) { m_pInput->SetPtzPanel(panel); }

void CPreviewPlayWnd::PTZControl(int command, int stop, int speed) { m_pInput->PTZControl(command, stop, speed); }

void CPreviewPlayWnd::PTZControlByMouse(int command) { m_pInput->PTZControlByMouse(command); }

int CPreviewPlayWnd::MouseEventToPtzCommand(QMouseEvent* event) { return m_pInput->MouseEventToPtzCommand(event); }

void CPreviewPlayWnd::SetPTZMouse(int command) { m_pInput->SetPTZMouse(command); }

void CPreviewPlayWnd::ConnectPtzControl(bool bind) { m_pInput->ConnectPtzControl(bind); }

void CPreviewPlayWnd::SetPTZOpen(bool /*open*/) {
    m_pPlayBottom->m_pBtnPTZ->setStyleSheet(QString::fromLatin1(kPtzButtonStyle));
}

void CPreviewPlayWnd::SetZoomOpen(bool open) { m_pInput->SetZoomOpen(open); }

bool CPreviewPlayWnd::IsZoomOpen() const { return m_pInput->IsZoomOpen(); }

QRect CPreviewPlayWnd::GetDrawnRect() const { return m_pInput->DrawnRect(); }

// Draw callback for the player. `user` must have been a CPreviewPlayWnd pointer when it was turned
// into void*: the cast back does not adjust addresses, so a pointer to one of the window's other
// base classes could lead to the wrong place.
void DrawFun3D(int /*port*/, void* /*dc*/, void* user) {
    if (auto* window = static_cast<CPreviewPlayWnd*>(user)) {
        window->DrawRectWithOpenGL();
    }
}

int CPreviewPlayWnd::DrawRectWithOpenGL() { return m_pInput->DrawRectWithOpenGL(); }

void CPreviewPlayWnd::ShowPTZ() {
    if (m_pInput->PtzPanel() != nullptr) {
        if (m_pMainview != nullptr) {
            // Moved before it is shown, so the panel does not appear at its former place first.
            m_pInput->PtzPanel()->move(MainViewPages()->PtzPanelPosOn(m_pMainview));
        }
        if (!m_pInput->PtzPanel()->isVisible()) {
            m_pInput->PtzPanel()->show();
        }
    }
    SetZoomOpen(false);
    // Has to come after the panel is shown, because SelectByClick reports a missing PTZ right only
    // while the panel is visible.
    SingleClick();
}

void CPreviewPlayWnd::EZoom() {
    SingleClick();
    SetZoomOpen(!IsZoomOpen());
    // The state is read again rather than assumed, so the PTZ button is touched only if zoom
    // really opened.
    if (IsZoomOpen()) {
        SetPTZOpen(false);
    }
}

// --- menus and live commands -----------------------------------------------

void CPreviewPlayWnd::ShowMenu(const QPoint& /*pos*/) {
    // In playback mode the playback part's own menu is shown instead. The position passed in is
    // not used; both menus open at the pointer.
    if (GetWndState() == 1) {
        CModalSeam::ExecMenu(*m_pPlayback->Menu(), QCursor::pos());
        return;
    }
    const bool previewing = IsPreviewing();
    const bool recording = previewing && m_pPreview->IsRecording();
    // States 3 and 4 change the tool bar's record button but not this action, so its icon and text
    // are brought up to date when the menu opens.
    m_pActRecord->setEnabled(previewing);
    m_pActRecord->setIcon(QIcon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                          : QStringLiteral(":/images/MainView/Preview/record.png")));
    m_pActRecord->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
    CModalSeam::ExecMenu(*m_pPreviewMenu, QCursor::pos());
}

void CPreviewPlayWnd::Snapshot() { m_pCommands->Snapshot(); }

void CPreviewPlayWnd::LocalRecord() { m_pCommands->LocalRecord(); }

bool CPreviewPlayWnd::UiStartLocalRecord(CHandle<CStream>& stream) { return m_pCommands->UiStartLocalRecord(stream); }

bool CPreviewPlayWnd::StopLocalRecord() { return m_pCommands->StopLocalRecord(); }

// Picks the recording that belongs to the frame in use: the clip of the playback or that of the
// live stream.
void CPreviewPlayWnd::Record() {
    if (GetWndState() == 1) {
        PlaybackRecord();
    } else {
        LocalRecord();
    }
}

bool CPreviewPlayWnd::IsLocalRecord() const { return m_pCommands->IsLocalRecord(); }

bool CPreviewPlayWnd::IsRecord() const { return m_pCommands->IsRecord(); }

void CPreviewPlayWnd::VoiceCtrl() { m_pCommands->VoiceCtrl(); }

bool CPreviewPlayWnd::OpenVoice() { return m_pCommands->OpenVoice(); }

void CPreviewPlayWnd::OpenFishEyeSound(bool open) {
    if (open) {
        OpenVoice();
    } else {
        CloseVoice();
    }
}

void CPreviewPlayWnd::SetFishEyeVolume(int volume) {
    // Leaves the volume alone if it already has this value. The value is narrowed to 16 bits, so
    // it has to lie between 0 and 65535.
    if (GetVolume() != volume) {
        SetVolume(static_cast<unsigned short>(volume));
    }
}

bool CPreviewPlayWnd::CloseVoice() { return m_pCommands->CloseVoice(); }

bool CPreviewPlayWnd::IsOpenVoice() const { return m_pCommands->IsOpenVoice(); }

bool CPreviewPlayWnd::SetVolume(unsigned short volume) { return m_pCommands->SetVolume(volume); }

unsigned short CPreviewPlayWnd::GetVolume() const { return m_pCommands->GetVolume(); }

void CPreviewPlayWnd::CheckTime() { m_pCommands->CheckTime(); }

void CPreviewPlayWnd::ShowStreamState() { m_pCommands->ShowStreamState(); }

void CPreviewPlayWnd::ShowStreamConfig() { m_pCommands->ShowStreamConfig(); }

void CPreviewPlayWnd::OnFishEyeStart() { m_pCommands->OnFishEyeStart(); }

// --- instant playback ------------------------------------------------------

void CPreviewPlayWnd::SwitchState() {
    // Selected first, so that PlayStateChanged finds this window as the page's selected one and
    // has the page take up the new mode.
    SingleClick();
    if (m_pPlayBottom->GetState() == CPreviewPlayBottom::StatePlayback) {
        m_pSpeedLabel->hide();
        m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    } else {
        CHandle<CStream> stream = m_pPreview->m_hStream;
        // A refusal returns before anything is switched, so the bar and the frames both stay in
        // live mode.
        if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::PlaybackRemoteFile, stream, this,
                               qKelo7310::ShowNoPrivilegeToast)) {
            return;
        }
        // Stays -1 when the camera's device is gone; the tag support is then asked for with that
        // value, and the switch to playback still goes on.
        int deviceType = -1;
        try {
            CHandle<Kelo7310::CDevice> device = GetHDeviceByHStream(stream);
            if (!device.Empty()) {
                deviceType = device->GetDeviceData().DVRType;
            }
        } catch (const Kelo7310::CHandleException&) {
        }
        const bool tags =
            Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(deviceType);
        m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePlayback, tags);
        m_pPlayback->SetTagActionsVisible(tags);
    }
    // The mode is read back from the bar, so the frames follow what the bar now shows in either
    // direction.
    PlayStateChanged(m_pPlayBottom->GetState());
}

void CPreviewPlayWnd::PlayStateChanged(CPreviewPlayBottom::State state) {
    if (state == CPreviewPlayBottom::StatePlayback) {
        // The live picture is no longer shown, but the preview is not stopped, so going back to
        // live needs no new start.
        m_pPreview->Display(false);
        m_pPreviewFrame->hide();
        m_pPlaybackFrame->show();
        // Set before SwitchToPlayBack is emitted, so a slot that asks GetWndState already gets 1.
        m_pCurrentFrame = m_pPlaybackFrame;
        m_pCurrentFrame->raise();
        emit SwitchToPlayBack();
    } else {
        m_pPreview->Display(true);
        Kelo7310::CPlaybackRemote* remote = m_pPlayback->Remote();
        // Going back to live ends the playback and its download, while the frames are swapped
        // last. This branch also runs when the window was live already, where it simply confirms
        // that state.
        g_StopRemotePlayback(remote);
        if (remote != nullptr) {
            remote->StopDownload();
        }
        m_pPlaybackFrame->hide();
        m_pPreviewFrame->show();
        m_pCurrentFrame = m_pPreviewFrame;
        m_pCurrentFrame->raise();
    }
    // The window is already the selected one here, so `force` is true, unlike in SelectByClick,
    // and the page handles the selection again for the new mode.
    if (m_pMainview != nullptr && m_pMainview->GetSelectedPlayWnd() == this) {
        m_pMainview->SetSelectedPlayWnd(this, true);
    }
}

void CPreviewPlayWnd::RecordPlaybackStartTime() { m_pPlayback->RecordPlaybackStartTime(); }

void CPreviewPlayWnd::PlaybackFromStartTime() { m_pPlayback->PlaybackFromStartTime(); }

bool CPreviewPlayWnd::StartPlayBack(long time) { return m_pPlayback->StartPlayBack(time); }

void CPreviewPlayWnd::StopPlayback() { m_pPlayback->StopPlayback(); }

bool CPreviewPlayWnd::IsPlaybacking() const { return m_pPlayback->IsPlaybacking(); }

QDate CPreviewPlayWnd::GetSearchDate() const { return m_pPlayback->GetSearchDate(); }

bool CPreviewPlayWnd::IsDownloadTag() const { return m_pPlayback->IsDownloadTag(); }

int CPreviewPlayWnd::GetPlaySpeed() const { return m_pPlayback->GetPlaySpeed(); }

// Depends on the level alone, not on this window's current speed, so it can also describe a level
// that is not playing.
QString CPreviewPlayWnd::GetSpeedSting(int level) { return CInstantPlayback::SpeedText(level); }

// The search belongs to the playback part, which the destructor releases, so the pointer must not
// be kept beyond the window. SetMainviewWnd listens to the same object.
CPlayBackSearch* CPreviewPlayWnd::GetPlaybackPtr() const { return m_pPlayback->Search(); }

QMenu* CPreviewPlayWnd::GetPlaybackMenu() const { return m_pPlayback->Menu(); }

// This slot and the playback slots below pass straight on to m_pPlayback. The constructor makes
// that part before ConnectToolBar connects the buttons, so a click cannot arrive while it is null.
void CPreviewPlayWnd::PlaybackStartPlay() { m_pPlayback->PlaybackStartPlay(); }

void CPreviewPlayWnd::PlaybackStopPlay() { m_pPlayback->PlaybackStopPlay(); }

void CPreviewPlayWnd::PlaybackFast() { m_pPlayback->PlaybackFast(); }

void CPreviewPlayWnd::PlaybackSlow() { m_pPlayback->PlaybackSlow(); }

void CPreviewPlayWnd::PlaybackFrame() { m_pPlayback->PlaybackFrame(); }

void CPreviewPlayWnd::PlaybackSnapshot() { m_pPlayback->PlaybackSnapshot(); }

void CPreviewPlayWnd::PlaybackRecord() { m_pPlayback->PlaybackRecord(); }

void CPreviewPlayWnd::PlaybackVoiceCtrl() { m_pPlayback->PlaybackVoiceCtrl(); }

void CPreviewPlayWnd::OnSlotQuickAddTag() { m_pPlayback->OnSlotQuickAddTag(); }

void CPreviewPlayWnd::OnSlotCustomAddTag() { m_pPlayback->OnSlotCustomAddTag(); }

void CPreviewPlayWnd::OnSlotSaveTag(const QString& str) { m_pPlayback->OnSlotSaveTag(str); }

void CPreviewPlayWnd::OnSlotDownLoadTag() { m_pPlayback->OnSlotDownLoadTag(); }

void CPreviewPlayWnd::OnUpdateDownLoadTag() { m_pPlayback->OnUpdateDownLoadTag(); }

// Also reached from StopAllWhenStopPreview through SignalCloseDownload, so it has to cope with
// there being no download.
void CPreviewPlayWnd::OnCloseDownload() { m_pPlayback->OnCloseDownload(); }

// The state type is the remote playback's own; its values are not those that UpdatePreviewState
// switches on.
void CPreviewPlayWnd::UpdatePlaybackState(Kelo7310::CPlaybackRemote::StateType statePlay, REMOTE_PLAYBACK_DATA struData,
                                          unsigned int uStreamLsh) {
    m_pPlayback->UpdatePlaybackState(statePlay, struData, uStreamLsh);
}

void CPreviewPlayWnd::OnSlotUpdateSwitchFile() { m_pPlayback->OnSlotUpdateSwitchFile(); }

void CPreviewPlayWnd::UpdatePlaybackTime() { m_pPlayback->UpdatePlaybackTime(); }

void CPreviewPlayWnd::CheckPlaybackVedioSpace() { m_pPlayback->CheckPlaybackVedioSpace(); }
