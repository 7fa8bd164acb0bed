#include "MainView/PreviewPlayWnd.h"
#include "playback/CPlaybackControlLook.h"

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
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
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

constexpr unsigned int kNoStreamKey = 0xFFFFFFFFu;
constexpr Qt::WindowFlags kFloatingFlags = Qt::Dialog | Qt::FramelessWindowHint;  // 2051
const char* const kSelectedStyle = "CPreviewPlayWnd{border: 1px solid yellow; background-color: rgb(77,82 ,86);}";
const char* const kNormalStyle = "CPreviewPlayWnd{border: 1px solid black; background-color: rgb(77,82 ,86);}";
const char* const kPtzButtonStyle =
    "QToolButton{border: transparent; color: rgb(255, 255, 255)}"
    "QToolButton:hover{border-image: url(:/images/MainView/Preview/hover.png);}";

CMainViewContainer* PlayWndContainer() { return Kelo7310::CSingleton<CMainViewContainer>::Instance(); }

CBusinessInterfaceMgr* Notices() { return CBusinessInterfaceMgr::Instance(); }

// A render frame the core draws into: the only native windows of the live
// view. Its parents stay ordinary widgets.
QFrame* MakeRenderFrame(QWidget* owner) {
    auto* frame = new QFrame(owner);
    frame->setStyleSheet(QStringLiteral("border: none;"));
    frame->setMouseTracking(true);
    frame->installEventFilter(owner);
    frame->move(1, 1);
    frame->setAttribute(Qt::WA_NativeWindow);
    // The core paints the picture; Qt's own background would flicker over it.
    frame->setAttribute(Qt::WA_OpaquePaintEvent);
    return frame;
}

void* NativeHandle(QFrame* frame) { return reinterpret_cast<void*>(static_cast<uintptr_t>(frame->winId())); }

QAction* AddMenuAction(QMenu* menu, QWidget* owner, const char* icon, const QString& text) {
    auto* action = new QAction(QIcon(QString::fromLatin1(icon)), text, owner);
    menu->addAction(action);
    return action;
}

}  // namespace

CPreviewPlayWnd::CPreviewPlayWnd(int wndNo, QWidget* parent) : CBasePreviewPlayFrame(parent), m_iWndNo(wndNo) {
    // Native render frames must not turn their siblings native too: 64
    // windows of native siblings would each repaint through the system.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    setObjectName(QStringLiteral("CPreviewPlayWnd"));
    m_pPreview = m_pPreviewStreamMgr->GetPreviewStream();
    m_pCycle = std::make_unique<Kelo7310::CPreviewStreamCycle>();

    CreatePreviewMenu();
    CreatePlaybackMenu();
    setAcceptDrops(true);

    m_pPlaybackSearch = new CPlayBackSearch(m_iWndNo);
    connect(m_pPlaybackSearch, &CPlayBackSearch::UpdatePlayStateSig, this, &CPreviewPlayWnd::UpdatePlaybackState,
            Qt::QueuedConnection);
    connect(m_pPlaybackSearch, &CPlayBackSearch::SignalUpdateSwitchFile, this,
            &CPreviewPlayWnd::OnSlotUpdateSwitchFile);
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
    m_pCurrentFrame = m_pPreviewFrame;

    m_pDiskTimer = CTimerFactory::Create(this);
    m_pDiskTimer->SetInterval(3000);
    connect(m_pDiskTimer, &CWidgetTimer::SignalTimeout, this, &CPreviewPlayWnd::CheckPlaybackVedioSpace);
    m_pTimeTimer = CTimerFactory::Create(this);
    m_pTimeTimer->SetInterval(500);
    connect(m_pTimeTimer, &CWidgetTimer::SignalTimeout, this, &CPreviewPlayWnd::UpdatePlaybackTime);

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
    m_pPlayBottom->installEventFilter(this);
    m_pPlayBottom->hide();

    m_pInput = std::make_unique<CPreviewInputController>(*this, m_pPreview, m_pPlayBottom, m_pPreviewFrame);
    connect(m_pInput.get(), &CPreviewInputController::SelectRequested, this, &CPreviewPlayWnd::SelectByClick);
    connect(m_pInput.get(), &CPreviewInputController::DoubleClicked, this, &CPreviewPlayWnd::DoubleClickedSignal);
    connect(m_pInput.get(), &CPreviewInputController::ZoomOpened, this, &CPreviewPlayWnd::SignalOpenEZoom);
    connect(m_pInput.get(), &CPreviewInputController::GroupDropped, this, &CPreviewPlayWnd::SignalDragGroupPreview);
    connect(m_pInput.get(), &CPreviewInputController::CursorWanted, this,
            [this](const QCursor& cursor) { setCursor(cursor); });
    connect(m_pInput.get(), &CPreviewInputController::RepaintWanted, this, [this] { update(); });

    SetBorderColor(0);
    InitUi();
    setFocusPolicy(Qt::WheelFocus);

    ConnectToolBar();
    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this, &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
    connect(this, &CPreviewPlayWnd::SignalCloseDownload, this, &CPreviewPlayWnd::OnCloseDownload);
}

CPreviewPlayWnd::~CPreviewPlayWnd() {
    if (m_pDownloadDlg != nullptr) {
        std::vector<Kelo7310::CPlaybackFile*> none;
        m_pDownloadDlg->SetDownloadFiles(none, nullptr);
    }
    // The cycle drives this window's preview: it ends before the preview goes.
    if (m_pCycle) {
        m_pCycle->StopCycle();
    }
    if (m_pPreview != nullptr && m_pPreview->IsPreviewing()) {
        m_pPreview->StopPreview();
    }
    delete m_pPlaybackSearch;
    m_pPlaybackSearch = nullptr;
    m_pCycle.reset();
}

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
    fishEye->setObjectName(QStringLiteral("actFishEye"));
    m_pActPlayback = AddMenuAction(menu, this, ":/images/MainView/Preview/playback.png", tr("Playback"));
    menu->addSeparator();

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

void CPreviewPlayWnd::CreatePlaybackMenu() {
    m_pPlaybackMenu = new QMenu(this);
    QMenu* menu = m_pPlaybackMenu;
    m_pActPlaybackStart = AddMenuAction(menu, this, ":/images/MainView/PlayBack/play.png", tr("Start"));
    m_pActPlaybackStop = AddMenuAction(menu, this, ":/images/MainView/PlayBack/stop.png", tr("Stop"));
    m_pActPlaybackFast = AddMenuAction(menu, this, ":/images/MainView/PlayBack/playfastly.png", tr("Fast"));
    m_pActPlaybackSlow = AddMenuAction(menu, this, ":/images/MainView/PlayBack/playslowly.png", tr("Slow"));
    m_pActPlaybackFrame =
        AddMenuAction(menu, this, ":/images/MainView/PlayBack/forwardplay.png", tr("Play Single Frame"));
    menu->addSeparator();
    m_pActQuickTag = AddMenuAction(menu, this, ":/images/MainView/Preview/QuickAddTag.png", tr("Quick Add Tag"));
    m_pActCustomTag = AddMenuAction(menu, this, ":/images/MainView/Preview/CustomAddTag.png", tr("Custom Add Tag"));
    m_pActDownLoadTag = AddMenuAction(menu, this, ":/images/MainView/Preview/DownLoadTag.png", tr("Download Tag"));
    m_pActPlaybackSnapshot = AddMenuAction(menu, this, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"));
    m_pActPlaybackRecord = AddMenuAction(menu, this, ":/images/MainView/Preview/record.png", tr("Start Recording"));
    m_pActPlaybackVoice = AddMenuAction(menu, this, ":/images/public/Volume/CloseSound.png", tr("Open Sound"));
    menu->addSeparator();
    m_pActPreview = AddMenuAction(menu, this, ":/images/MainView/Preview/playback.png", tr("Preview"));
    menu->addSeparator();

    const struct {
        QAction* action;
        void (CPreviewPlayWnd::*slot)();
        bool enabled;
    } rows[] = {
        {m_pActPlaybackStart, &CPreviewPlayWnd::PlaybackStartPlay, true},
        {m_pActPlaybackStop, &CPreviewPlayWnd::PlaybackStopPlay, false},
        {m_pActPlaybackFast, &CPreviewPlayWnd::PlaybackFast, false},
        {m_pActPlaybackSlow, &CPreviewPlayWnd::PlaybackSlow, false},
        {m_pActPlaybackFrame, &CPreviewPlayWnd::PlaybackFrame, false},
        {m_pActQuickTag, &CPreviewPlayWnd::OnSlotQuickAddTag, false},
        {m_pActCustomTag, &CPreviewPlayWnd::OnSlotCustomAddTag, false},
        {m_pActDownLoadTag, &CPreviewPlayWnd::OnSlotDownLoadTag, true},
        {m_pActPlaybackSnapshot, &CPreviewPlayWnd::PlaybackSnapshot, false},
        {m_pActPlaybackRecord, &CPreviewPlayWnd::PlaybackRecord, false},
        {m_pActPlaybackVoice, &CPreviewPlayWnd::PlaybackVoiceCtrl, false},
        {m_pActPreview, &CPreviewPlayWnd::SwitchState, true},
    };
    for (const auto& row : rows) {
        row.action->setEnabled(row.enabled);
        connect(row.action, &QAction::triggered, this, row.slot);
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

void CPreviewPlayWnd::InitUi() {
    SetLiveActionsEnabled(false);
    m_pPlayBottom->m_pBtnStopPreview->setEnabled(false);
    m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    m_pPlayBottom->hide();
    m_pSpeedLabel->hide();
    emit SignalPreviewWndEnableUpdate(1);
    if (GetWndState() == 1) {
        PlayStateChanged(CPreviewPlayBottom::StatePreview);
    }
    SetPTZOpen(false);
    if (m_bSelected) {
        emit SignalResetCalenderStatus();
    }
    SetStopPlaybackState(CHandle<CStream>(), false);
}

QList<QAction*> CPreviewPlayWnd::LiveActions() const {
    return {m_pActSnapshot,  m_pActRecord, m_pActPTZ,         m_pActZoom,     m_pActStreamState, m_pActStreamConfig,
            m_pActCheckTime, m_pActVoice,  m_pActStopPreview, m_pActPlayback, FishEyeAction()};
}

QAction* CPreviewPlayWnd::FishEyeAction() const {
    return findChild<QAction*>(QStringLiteral("actFishEye"), Qt::FindDirectChildrenOnly);
}

void CPreviewPlayWnd::SetLiveActionsEnabled(bool enabled) {
    for (QAction* action : LiveActions()) {
        if (action != nullptr) {
            action->setEnabled(enabled);
        }
    }
}

// --- binding ---------------------------------------------------------------

void CPreviewPlayWnd::SetMainviewWnd(QWidget* page) {
    if (m_pMainview != nullptr) {
        disconnect(m_pPlaybackSearch, &CPlayBackSearch::SearchFinish, m_pMainview,
                   &CMainViewMulit::OnPlaybackSearchFinish);
    }
    m_pMainview = qobject_cast<CMainViewMulit*>(page);
    if (m_pMainview != nullptr) {
        connect(m_pPlaybackSearch, &CPlayBackSearch::SearchFinish, m_pMainview,
                &CMainViewMulit::OnPlaybackSearchFinish);
    }
}

bool CPreviewPlayWnd::PageRunsMultiCycle() const {
    return m_pMainview != nullptr && m_pMainview->IsMultiCyclePreview();
}

bool CPreviewPlayWnd::ContainerSavedState() const { return PlayWndContainer()->IsStateSaved(); }

QString CPreviewPlayWnd::StreamName(const CHandle<CStream>& stream) const {
    try {
        return stream.Empty() ? QString() : qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

// --- live preview ----------------------------------------------------------

bool CPreviewPlayWnd::IsPreviewing() const { return m_pPreview != nullptr && m_pPreview->IsPreviewing(); }

CHandle<CStream> CPreviewPlayWnd::GetPreviewStream() const {
    return IsPreviewing() ? m_pPreview->m_hStream : CHandle<CStream>();
}

bool CPreviewPlayWnd::StartPreview(CHandle<CStream>& stream) {
    if (IsPreviewing()) {
        StopAllWhenStopPreview();
        if (m_pPreview->IsPreviewing()) {
            m_pPreview->StopPreview();
        }
    }
    if (!Mainview_LoginDevice(stream, this)) {
        return false;
    }
    if (!g_VerifyPrivilege_NoInfo(Kelo7310::tagPermissionData::Preview, stream)) {
        emit SignalShowMessage(tr("Information"), StreamName(stream) + QLatin1Char(' ') + tr("No preview privilege."));
        return false;
    }
    const bool started = g_StartPreview(m_pPreview, stream, m_hPreviewWnd, this);
    if (started) {
        m_hStream = stream;
    }
    return started;
}

bool CPreviewPlayWnd::StartPreview(QStandardItem* item) {
    if (item == nullptr) {
        return false;
    }
    auto* model = dynamic_cast<CMainviewGroupModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(2));
    if (model == nullptr) {
        return false;
    }
    const QModelIndex index = model->indexFromItem(item);
    if (index.row() < 0 || index.column() < 0) {
        return false;
    }
    CHandle<CGroup> group = model->GetGroup(index.parent().row());
    if (group.Empty()) {
        return false;
    }
    try {
        CHandle<CStream> stream = group->GetStream(static_cast<unsigned long>(index.row()));
        return StartPreview(stream);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

void CPreviewPlayWnd::StopPreview() {
    StopAllWhenStopPreview();
    if (IsPreviewing()) {
        m_pPreview->StopPreview();
    }
}

void CPreviewPlayWnd::StopPreviewSlot() {
    if (m_pMainview != nullptr) {
        m_pMainview->StopPlayWndPreview(this);
    }
    SingleClick();
}

void CPreviewPlayWnd::StopAllWhenStopPreview() {
    if (m_pInput->PtzPanel() != nullptr && m_pInput->PtzPanel()->isVisible()) {
        m_pInput->PtzPanel()->StopAutoPattern3DPos(false, false, true);
        ConnectPtzControl(false);
    }
    g_StopRemotePlayback(m_pPlaybackSearch->GetPlaybackRemote());
    emit SignalCloseDownload();
    if (m_pPreview->IsRecording()) {
        m_pPreview->GetRecord().StopRecord();
    }
    if (m_pPreview->m_playStream.IsSoundOpened()) {
        m_pPreview->m_playStream.CloseSound();
    }
}

void CPreviewPlayWnd::UpdatePreviewState(CPreviewStream::StateType statePlay, unsigned int uStreamLsh) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (uStreamLsh != kNoStreamKey) {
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
            PlayWndContainer()->SetStreamRecordState(true, uStreamLsh);
            break;
        case 4:
            m_pSpeedLabel->hide();
            bar->m_pBtnRecord->setIcon(QIcon(QStringLiteral(":/images/MainView/Preview/record.png")));
            bar->m_pBtnRecord->setToolTip(tr("Start recording"));
            if (m_pMainview != nullptr && !GetRecordFileName().isEmpty() && Notices() != nullptr) {
                Notices()->ShowInformationAtScreenRightBottom(GetRecordFileName(), this, true);
            }
            PlayWndContainer()->SetStreamRecordState(false, uStreamLsh);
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
            SetSoundLook(static_cast<int>(statePlay) == 9);
            break;
        default:
            break;
    }
    if (m_pMainview != nullptr) {
        m_pMainview->UpdateBottomState();
    }
}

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
    if (stream.Empty() || PlayWndContainer()->GetStreamItem(stream) == nullptr) {
        return;
    }
    m_hStream = stream;
    SetLiveActionsEnabled(true);
    m_pPlayBottom->m_pBtnStopPreview->setEnabled(true);
    FilterFunctionByChannelType(stream);
    emit SignalPreviewWndEnableUpdate(0);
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
        PlayWndContainer()->UpdateStreamIcon(stream);
    }
    if (m_bSelected) {
        emit SignalStartCheckRemoteFile();
    }
    if (m_pInput->PtzPanel() != nullptr &&
        (m_pInput->PtzPanel()->GetControlHandle() == m_pPreview ||
         (m_pMainview != nullptr && PlayWndContainer()->GetShowPtzMainView() == m_pMainview))) {
        ConnectPtzControl(true);
    }
    if (!ContainerSavedState()) {
        Kelo7310::CPreviewWorkState& state =
            Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState();
        state.DelStreamPreview(key);
        state.AddStreamPreview(stream, m_iWndNo);
    }
}

void CPreviewPlayWnd::SetStopPreivewState(CHandle<CStream>& stream, unsigned int uStreamLsh) {
    QStandardItem* item = stream.Empty() ? nullptr : PlayWndContainer()->GetStreamItem(stream);
    SetLiveActionsEnabled(false);
    m_pPlayBottom->m_pBtnStopPreview->setEnabled(false);
    if (m_pDownloadDlg != nullptr) {
        m_pDownloadDlg->OnStop();
        m_pDownloadDlg->hide();
    }
    if (!stream.Empty()) {
        g_WriteUserLog(Kelo7310::tagOperationLog::StopPreview, stream);
    }
    if (GetWndState() == 1) {
        m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    }
    m_pPlayBottom->hide();
    m_pSpeedLabel->hide();
    if (!PlayWndContainer()->IsPlayWndInCyclePreview(m_iWndNo)) {
        emit SignalPreviewWndEnableUpdate(1);
    }
    if (GetWndState() == 1) {
        PlayStateChanged(CPreviewPlayBottom::StatePreview);
    }
    emit PreviewStopSig(uStreamLsh);
    update();
    if (m_pInput->PtzPanel() != nullptr && m_pInput->PtzPanel()->GetControlHandle() == m_pPreview) {
        ConnectPtzControl(false);
    }
    SetPTZOpen(false);
    SetZoomOpen(false);
    if (m_pMainview != nullptr && item != nullptr) {
        PlayWndContainer()->UpdateStreamIcon(stream);
    }
    if (m_bSelected) {
        emit SignalResetCalenderStatus();
    }
    if (uStreamLsh != kNoStreamKey && !ContainerSavedState()) {
        // The key, not the handle: a camera deleted meanwhile still leaves.
        CHandle<CGroup> group;
        CHandle<CStream> byKey;
        Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, byKey, uStreamLsh);
        if (byKey.Empty() || !PlayWndContainer()->IsStreamPreview(byKey)) {
            Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState().DelStreamPreview(
                uStreamLsh);
        }
    }
    if (!IsPreviewing()) {
        m_hStream = CHandle<CStream>();
    }
}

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
    if (color == 1) {
        setStyleSheet(QString::fromLatin1(kSelectedStyle));
        m_bSelected = true;
    } else if (color == 0) {
        setStyleSheet(QString::fromLatin1(kNormalStyle));
        m_bSelected = false;
    }
}

void CPreviewPlayWnd::SingleClick() { SelectByClick(true); }

void CPreviewPlayWnd::SelectByClick(bool reportRefusal) {
    if (m_pMainview != nullptr) {
        if (m_pInput->PtzPanel() != nullptr) {
            ConnectPtzControl(true);
            const bool right =
                g_VerifyPrivilege(Kelo7310::tagPermissionData::PTZControl, m_pPreview->m_hStream, this,
                                  reportRefusal && m_pInput->PtzPanel()->isVisible() ? qKelo7310::ShowNoPrivilegeToast
                                                                                     : qKelo7310::ShowNoPrivilegeNone);
            m_pInput->PtzPanel()->SetEnableControl(right);
        }
        m_pMainview->SetSelectedPlayWnd(this, false);
    }
    setFocus(Qt::OtherFocusReason);
}

void CPreviewPlayWnd::ChildWndClicked() { SingleClick(); }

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
    for (QFrame* frame : {m_pPreviewFrame, m_pPlaybackFrame}) {
        frame->setGeometry(m_iRectLeft, m_iRectTop, m_iRectWidth, m_iRectHeight);
    }
}

void CPreviewPlayWnd::SetScaleType(int type) {
    m_iScaleType = type;
    SetViewWindowSize(width() - 2 * m_iBorderX, height() - 2 * m_iBorderY);
}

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

void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int bEnable) { m_pPreviewFrame->setUpdatesEnabled(bEnable != 0); }

bool CPreviewPlayWnd::IsPreviewFrameUpdating() const { return m_pPreviewFrame->updatesEnabled(); }

void CPreviewPlayWnd::OnShowMessage(const QString& /*strTitle*/, const QString& strInfo) {
    auto* events = dynamic_cast<CEventModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(9));
    if (events != nullptr) {
        events->OnAddEvent(strInfo, QDateTime::currentDateTime());
    }
}

// --- cycle of the window's own ---------------------------------------------

bool CPreviewPlayWnd::StartGroupCyclePreview(CHandle<CGroup> group, int seconds) {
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

bool CPreviewPlayWnd::StartMultiStreamPreview(std::vector<CHandle<CStream>>& streams, int seconds) {
    const std::vector<void*> windows{m_hPreviewWnd};
    const std::vector<CPreviewStream*> previews{m_pPreview};
    if (seconds < 0 || !m_pCycle->SetParams(windows, previews, streams, static_cast<unsigned>(seconds))) {
        return false;
    }
    return m_pCycle->StartCycle() && m_pCycle->IsRunning();
}

void CPreviewPlayWnd::StopCyclePreview() {
    if (m_pCycle->IsRunning()) {
        m_pCycle->StopCycle();
        emit SignalPreviewWndEnableUpdate(1);
    }
}

bool CPreviewPlayWnd::IsSingalCyclePreview() const { return m_pCycle->IsRunning(); }

bool CPreviewPlayWnd::IsStreamSingalCyclePreview(CHandle<CStream>& stream) const {
    return m_pCycle->IsRunning() && m_pCycle->IsStreamInCycle(stream);
}

bool CPreviewPlayWnd::PrevCycle() { return m_pCycle->IsRunning() && m_pCycle->PrevCycle(); }

bool CPreviewPlayWnd::NextCycle() { return m_pCycle->IsRunning() && m_pCycle->NextCycle(); }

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

int CPreviewPlayWnd::GetCycleTime() const { return static_cast<int>(m_pCycle->GetInterval()); }

bool CPreviewPlayWnd::TemporaryPreview(const CHandle<CStream>& stream) {
    return m_pCycle->IsRunning() && m_pCycle->TemporaryPreview(stream, m_hPreviewWnd);
}

// --- accessors -------------------------------------------------------------

int CPreviewPlayWnd::GetWndState() const { return m_pCurrentFrame == m_pPlaybackFrame ? 1 : 0; }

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
                m_pPlayBottom->move(mapToGlobal(QPoint(1, height() - 29)));
                m_pPlayBottom->show();
            }
            break;
        case QEvent::Leave: {
            const QPoint p = mapFromGlobal(QCursor::pos());
            if ((p.x() <= 0 || p.y() <= 0 || p.x() >= width() - 1 || p.y() >= height() - 1) &&
                !m_pPlayBottom->IsMouseEnterExtend()) {
                m_pSpeedLabel->hide();
                m_pPlayBottom->hide();
            }
            break;
        }
        case QEvent::Hide:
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
    if (watched == m_pPreviewFrame && m_pInput->FilterLiveFrameEvent(e)) {
        return true;
    }
    if (watched == m_pPlayBottom) {
        m_pInput->NoteToolBarEvent(e);
    }
    return CBasePreviewPlayFrame::eventFilter(watched, e);
}

void CPreviewPlayWnd::paintEvent(QPaintEvent* e) {
    if (Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote()) {
        remote->RefreshPlay();
    }
    m_pPreview->RefreshPlay();
    CBasePreviewPlayFrame::paintEvent(e);
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* e) {
    CBasePreviewPlayFrame::resizeEvent(e);
    SetViewWindowSize(width() - 2 * m_iBorderX, height() - 2 * m_iBorderY);
    m_pPlayBottom->setFixedSize(qMax(0, width() - 2), 27);
    m_pPlayBottom->move(mapToGlobal(QPoint(1, height() - 29)));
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

void CPreviewPlayWnd::mouseDoubleClickEvent(QMouseEvent* /*e*/) { emit DoubleClickedSignal(); }

void CPreviewPlayWnd::keyPressEvent(QKeyEvent* e) {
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

void DrawFun3D(int /*port*/, void* /*dc*/, void* user) {
    if (auto* window = static_cast<CPreviewPlayWnd*>(user)) {
        window->DrawRectWithOpenGL();
    }
}

int CPreviewPlayWnd::DrawRectWithOpenGL() { return m_pInput->DrawRectWithOpenGL(); }

void CPreviewPlayWnd::ShowPTZ() {
    if (m_pInput->PtzPanel() != nullptr) {
        if (m_pMainview != nullptr) {
            m_pInput->PtzPanel()->move(PlayWndContainer()->GetPTZPos(m_pMainview));
        }
        if (!m_pInput->PtzPanel()->isVisible()) {
            m_pInput->PtzPanel()->show();
        }
    }
    SetZoomOpen(false);
    SingleClick();
}

void CPreviewPlayWnd::EZoom() {
    SingleClick();
    SetZoomOpen(!IsZoomOpen());
    if (IsZoomOpen()) {
        SetPTZOpen(false);
    }
}

// --- menus and live commands -----------------------------------------------

void CPreviewPlayWnd::ShowMenu(const QPoint& /*pos*/) {
    if (GetWndState() == 1) {
        CModalSeam::ExecMenu(*m_pPlaybackMenu, QCursor::pos());
        return;
    }
    const bool previewing = IsPreviewing();
    const bool recording = previewing && m_pPreview->IsRecording();
    m_pActRecord->setEnabled(previewing);
    m_pActRecord->setIcon(QIcon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                          : QStringLiteral(":/images/MainView/Preview/record.png")));
    m_pActRecord->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
    CModalSeam::ExecMenu(*m_pPreviewMenu, QCursor::pos());
}

void CPreviewPlayWnd::Snapshot() {
    SingleClick();
    if (!IsPreviewing()) {
        return;
    }
    QString path;
    const bool taken = GetWndState() == 1
                           ? g_RemotePlayback_Snapshot(m_pPlaybackSearch->GetPlaybackRemote(), path, this)
                           : MainView_Snapshot(m_pPreview, path, this);
    if (taken && m_pMainview != nullptr) {
        m_pMainview->ShowSnapshotWnd(path);
    }
}

void CPreviewPlayWnd::LocalRecord() {
    SingleClick();
    if (!m_pPreview->IsRecording()) {
        CHandle<CStream> stream = m_pPreview->m_hStream;
        UiStartLocalRecord(stream);
    } else if (IsPreviewing()) {
        m_pPreview->GetRecord().StopRecord();
        emit LocalRecordSignal();
    }
}

bool CPreviewPlayWnd::UiStartLocalRecord(CHandle<CStream>& /*stream*/) {
    if (!IsPreviewing()) {
        return false;
    }
    CHandle<CStream> previewed = m_pPreview->m_hStream;
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::Record, previewed, this, qKelo7310::ShowNoPrivilegeToast)) {
        return false;
    }
    if (PlayWndContainer()->IsStreamRecord(previewed)) {
        if (CWarningDlg::CheckMessageInfo(tr("Start Record"),
                                          tr("This camera is recording, continue will stop recording first. Are you "
                                             "sure you want to continue?"),
                                          this) != 1) {
            return true;
        }
        PlayWndContainer()->StopStreamRecord(previewed);
    }
    if (m_pPreview->StartRecord()) {
        emit LocalRecordSignal();
        return true;
    }
    if (Notices() != nullptr) {
        Notices()->ShowLastErrorInfo<CPreviewStream*>(m_pPreview, StreamName(previewed), tr("start recording failed."),
                                                      this);
    }
    return false;
}

bool CPreviewPlayWnd::StopLocalRecord() {
    if (!IsPreviewing()) {
        return false;
    }
    m_pPreview->GetRecord().StopRecord();
    emit LocalRecordSignal();
    return true;
}

void CPreviewPlayWnd::Record() {
    if (GetWndState() == 1) {
        PlaybackRecord();
    } else {
        LocalRecord();
    }
}

bool CPreviewPlayWnd::IsLocalRecord() const { return IsPreviewing() && m_pPreview->IsRecording(); }

bool CPreviewPlayWnd::IsRecord() const {
    if (GetWndState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
        return remote != nullptr && remote->GetPlayer().GetPlayStream().IsClipping();
    }
    return IsLocalRecord();
}

void CPreviewPlayWnd::VoiceCtrl() {
    // The fisheye window reads "vp" right after its click, before the
    // decoder's state arrives.
    if (m_pPreview->m_playStream.IsSoundOpened()) {
        m_pPreview->m_playStream.CloseSound();
        m_pPlayBottom->m_pBtnVoiceCtrl->setProperty("vp", true);
    } else {
        if (!m_pPreview->m_playStream.OpenSound() && Notices() != nullptr) {
            Notices()->ShowLastErrorInfo<CPreviewStream*>(m_pPreview, StreamName(m_pPreview->m_hStream),
                                                          tr("Open sound failed."), this);
        }
        m_pPlayBottom->m_pBtnVoiceCtrl->setProperty("vp", false);
    }
    SingleClick();
}

bool CPreviewPlayWnd::OpenVoice() {
    if (GetWndState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
        if (remote == nullptr) {
            return false;
        }
        if (remote->OpenSound()) {
            return true;
        }
        if (Notices() != nullptr) {
            Notices()->ShowLastErrorInfo<Kelo7310::CPlaybackRemote*>(remote, StreamName(remote->GetStreamHandle()),
                                                                     tr("Open sound failed."), this);
        }
        return false;
    }
    if (m_pPreview->m_playStream.OpenSound()) {
        return true;
    }
    if (Notices() != nullptr) {
        Notices()->ShowLastErrorInfo<CPreviewStream*>(m_pPreview, StreamName(m_pPreview->m_hStream),
                                                      tr("Open sound failed."), this);
    }
    return false;
}

Kelo7310::CPlayStream* CPreviewPlayWnd::CurrentDecoder() const {
    if (GetWndState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
        return remote != nullptr ? &remote->GetPlayer().GetPlayStream() : nullptr;
    }
    return &m_pPreview->m_playStream;
}

void CPreviewPlayWnd::OpenFishEyeSound(bool open) {
    if (open) {
        OpenVoice();
    } else {
        CloseVoice();
    }
}

void CPreviewPlayWnd::SetFishEyeVolume(int volume) {
    if (GetVolume() != volume) {
        SetVolume(static_cast<unsigned short>(volume));
    }
}

bool CPreviewPlayWnd::CloseVoice() {
    Kelo7310::CPlayStream* decoder = CurrentDecoder();
    return decoder != nullptr && decoder->CloseSound();
}

bool CPreviewPlayWnd::IsOpenVoice() const {
    if (!IsPreviewing()) {
        return false;
    }
    const Kelo7310::CPlayStream* decoder = CurrentDecoder();
    return decoder != nullptr && decoder->IsSoundOpened();
}

bool CPreviewPlayWnd::SetVolume(unsigned short volume) {
    if (GetWndState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
        return remote != nullptr && remote->SetVolume(volume);
    }
    return m_pPreview->m_playStream.SetVolume(volume);
}

unsigned short CPreviewPlayWnd::GetVolume() const {
    const Kelo7310::CPlayStream* decoder = CurrentDecoder();
    return decoder != nullptr ? decoder->GetVolume() : 0;
}

void CPreviewPlayWnd::CheckTime() {
    SingleClick();
    if (!IsPreviewing()) {
        return;
    }
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (CheckDeviceTime(stream, this) && m_pMainview != nullptr && Notices() != nullptr) {
        Notices()->ShowInformationAtScreenRightBottom(tr("Synchronize time successful."), this, false);
    }
}

void CPreviewPlayWnd::ShowStreamState() {
    SingleClick();
    if (m_pMainview != nullptr) {
        m_pMainview->ShowStreamState(m_pPreview->m_hStream);
    }
}

void CPreviewPlayWnd::ShowStreamConfig() {
    SingleClick();
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (stream.Empty() || !g_VerifyPrivilege(Kelo7310::tagPermissionData::CameraConfiguration, stream, this,
                                             qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    if (!IsPreviewing()) {
        return;
    }
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ShowView(struFrameTypeData::CameraConfiguration);
    if (auto* config = qobject_cast<CStreamConfig*>(pages->GetViewByType(struFrameTypeData::CameraConfiguration))) {
        config->ChangeToStream(stream);
    }
    if (m_pMainview != nullptr && m_pMainview->IsMainViewAndStreamConfigInSameFrame() && m_pMainview->IsFullScreen()) {
        m_pMainview->FullScreenCtrl();
    }
}

void CPreviewPlayWnd::OnFishEyeStart() {
    SingleClick();
    FishEyeDialog dialog(this, false);
    unsigned int channelKey = 0xFFFFFFFFu;
    int userId = -1;
    unsigned int channelNumber = 0;
    QString title;
    try {
        CHandle<CStream> stream = m_pPreview->m_hStream;
        if (stream.Empty()) {
            return;
        }
        CHandle<Kelo7310::CChannel> channel = stream->GetChannelHandle();
        if (channel.Empty()) {
            return;
        }
        channelKey = channel->GetLSH();
        userId = channel->GetHostDeviceUserID();
        channelNumber = static_cast<unsigned int>(channel->GetChannelNo());
        Kelo7310::CDevice* device = channel->GetHostDevice();
        const QString address = device == nullptr ? QString() : QString::fromLatin1(device->GetDeviceData().Address);
        title = address + QLatin1Char('_') + qKelo7310::ConvertToUnicode(channel->GetName().c_str(), true);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (channelKey == 0xFFFFFFFFu || userId < 0) {
        return;
    }
    dialog.setProperty("camera_name", title);
    dialog.setControlObject(QStringLiteral("preview"), m_pPlayBottom, this);
    dialog.setFishEyeMainPort(m_pPreview->getPort(), userId, channelKey, channelNumber);
    dialog.startFishEye();
    CModalSeam::ExecDialog(dialog);
}

// --- instant playback ------------------------------------------------------

void CPreviewPlayWnd::SwitchState() {
    SingleClick();
    if (m_pPlayBottom->GetState() == CPreviewPlayBottom::StatePlayback) {
        m_pSpeedLabel->hide();
        m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    } else {
        CHandle<CStream> stream = m_pPreview->m_hStream;
        if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::PlaybackRemoteFile, stream, this,
                               qKelo7310::ShowNoPrivilegeToast)) {
            return;
        }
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
        for (QAction* action : {m_pActQuickTag, m_pActCustomTag, m_pActDownLoadTag}) {
            action->setVisible(tags);
        }
    }
    PlayStateChanged(m_pPlayBottom->GetState());
}

void CPreviewPlayWnd::PlayStateChanged(CPreviewPlayBottom::State state) {
    if (state == CPreviewPlayBottom::StatePlayback) {
        m_pPreview->Display(false);
        m_pPreviewFrame->hide();
        m_pPlaybackFrame->show();
        m_pCurrentFrame = m_pPlaybackFrame;
        m_pCurrentFrame->raise();
        emit SwitchToPlayBack();
    } else {
        m_pPreview->Display(true);
        Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
        g_StopRemotePlayback(remote);
        if (remote != nullptr) {
            remote->StopDownload();
        }
        m_pPlaybackFrame->hide();
        m_pPreviewFrame->show();
        m_pCurrentFrame = m_pPreviewFrame;
        m_pCurrentFrame->raise();
    }
    if (m_pMainview != nullptr && m_pMainview->GetSelectedPlayWnd() == this) {
        m_pMainview->SetSelectedPlayWnd(this, true);
    }
}

void CPreviewPlayWnd::RecordPlaybackStartTime() {
    const unsigned int back =
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetInstantPlaybackTime();
    m_tPlaybackStartTime = static_cast<time_t>(ZUL_GetWallTime() / 1000) - static_cast<time_t>(back);
}

void CPreviewPlayWnd::PlaybackFromStartTime() {
    if (m_pPlaybackSearch != nullptr) {
        StartPlayBack(static_cast<long>(m_tPlaybackStartTime));
    }
}

bool CPreviewPlayWnd::StartPlayBack(long time) {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch != nullptr ? m_pPlaybackSearch->GetPlaybackRemote() : nullptr;
    if (remote == nullptr) {
        return false;
    }
    if (IsPlaybacking()) {
        return g_RemotePlaybackByTime(remote, time, this);
    }
    if (m_pMainview != nullptr) {
        m_pMainview->SetTimeSlider(static_cast<time_t>(time));
    }
    return g_StartRemotePlayback(remote, m_hPlaybackWnd, time, this);
}

void CPreviewPlayWnd::StopPlayback() { g_StopRemotePlayback(m_pPlaybackSearch->GetPlaybackRemote()); }

bool CPreviewPlayWnd::IsPlaybacking() const {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    return remote != nullptr && remote->GetPlayer().IsPlayback();
}

QDate CPreviewPlayWnd::GetSearchDate() const {
    return QDateTime::fromSecsSinceEpoch(m_pPlaybackSearch->GetStartSearchTime()).date();
}

bool CPreviewPlayWnd::IsDownloadTag() const {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    return m_bDownloadTag && remote != nullptr && remote->GetDownloader().IsDownloading();
}

int CPreviewPlayWnd::GetPlaySpeed() const {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    return remote != nullptr ? remote->GetPlayer().GetPlayStream().GetSpeed() : 0;
}

QString CPreviewPlayWnd::GetSpeedSting(int level) {
    QString text;
    if (level < 0) {
        text = QStringLiteral("1/");
        level = -level;
    }
    static const char* const kFactors[] = {"1", "2", "4", "8"};
    if (level >= 0 && level < 4) {
        text += QLatin1String(kFactors[level]);
    }
    return text + QLatin1Char('x');
}

void CPreviewPlayWnd::PlaybackStartPlay() {
    SingleClick();
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote == nullptr) {
        return;
    }
    switch (m_iLastPlaybackState) {
        case 1:
        case 9:
        case 10:
        case 11:
        case 13:
            remote->Pause(true);
            break;
        case 5:
        case 6:
        case 7:
            StartPlayBack(static_cast<long>(m_tPlaybackStartTime));
            break;
        case 8:
        case 12:
            remote->Normal();
            break;
        default:
            break;
    }
}

void CPreviewPlayWnd::PlaybackStopPlay() {
    SingleClick();
    StopPlayback();
}

void CPreviewPlayWnd::PlaybackFast() {
    SingleClick();
    if (Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote()) {
        remote->Fast();
    }
}

void CPreviewPlayWnd::PlaybackSlow() {
    SingleClick();
    if (Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote()) {
        remote->Slow();
    }
}

void CPreviewPlayWnd::PlaybackFrame() {
    SingleClick();
    if (Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote()) {
        remote->Frame();
    }
}

void CPreviewPlayWnd::PlaybackSnapshot() {
    SingleClick();
    QString path;
    if (g_RemotePlayback_Snapshot(m_pPlaybackSearch->GetPlaybackRemote(), path, this) && m_pMainview != nullptr) {
        m_pMainview->ShowSnapshotWnd(path);
    }
}

void CPreviewPlayWnd::PlaybackVoiceCtrl() {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote != nullptr) {
        Kelo7310::CPlayStream& decoder = remote->GetPlayer().GetPlayStream();
        if (decoder.IsSoundOpened()) {
            decoder.CloseSound();
        } else {
            remote->OpenSound();
        }
    }
    SingleClick();
}

void CPreviewPlayWnd::PlaybackRecord() {
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (stream.Empty()) {
        return;
    }
    unsigned int key = 0;
    try {
        key = stream->GetLSH();
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::RemoteRecord, key)) {
        if (Notices() != nullptr) {
            Notices()->ShowInformationAtScreenRightBottom(StreamName(stream) + tr(" No remote record privilege."), this,
                                                          false);
        }
        return;
    }
    SingleClick();
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote == nullptr) {
        return;
    }
    if (remote->GetPlayer().GetPlayStream().IsClipping()) {
        remote->GetPlayer().StopClips();
        return;
    }
    const int space = CheckVedioSpace(QString());
    if (space != 0) {
        if (Notices() != nullptr) {
            Notices()->ShowInfoAtRightBottomANDAddEvent(
                Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)), this);
        }
        return;
    }
    if (remote->StartClips()) {
        m_pDiskTimer->Start();
    } else if (Notices() != nullptr) {
        Notices()->ShowLastErrorInfo<Kelo7310::CPlaybackRemote*>(remote, StreamName(stream),
                                                                 tr("start recording failed."), this);
    }
}

void CPreviewPlayWnd::CheckPlaybackVedioSpace() {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote == nullptr || !remote->GetPlayer().GetPlayStream().IsClipping()) {
        m_pDiskTimer->Stop();
        return;
    }
    m_iClipDiskError = CheckVedioSpace(QString());
    if (m_iClipDiskError != 0) {
        remote->GetPlayer().StopClips();
    }
}

bool CPreviewPlayWnd::RefuseTagWhileDownloading() {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote != nullptr && remote->GetDownloader().IsDownloading()) {
        if (Notices() != nullptr) {
            Notices()->ShowInformationAtScreenRightBottom(tr("Please stop download first."), this, false);
        }
        return true;
    }
    return false;
}

void CPreviewPlayWnd::InsertTag(const std::string& name) {
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote == nullptr) {
        return;
    }
    if (remote->InsertLabelFile(name) != nullptr) {
        m_pPlaybackSearch->ReStartSearch();
        if (m_pMainview != nullptr && m_pMainview->GetSelectedPlayWnd() == this) {
            m_pMainview->UpdateBottomState();
        }
    } else if (Notices() != nullptr) {
        Notices()->ShowLastErrorInfo<Kelo7310::CPlaybackRemote*>(remote, QString(), tr("Add tag failed!"), m_pMainview);
    }
}

void CPreviewPlayWnd::OnSlotQuickAddTag() {
    if (!IsPlaybacking() || RefuseTagWhileDownloading()) {
        return;
    }
    InsertTag(std::string());
}

void CPreviewPlayWnd::OnSlotCustomAddTag() {
    if (!IsPlaybacking() || RefuseTagWhileDownloading()) {
        return;
    }
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    CLineEditDialog dialog(m_pMainview);
    dialog.SetTitle(tr("Add Custom Tag"));
    const time_t osd = remote->GetPlayer().GetOSDTime();
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(osd).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CPreviewPlayWnd::OnSlotSaveTag);
    const bool paused = remote->GetPlayer().GetPlayStream().IsPause();
    remote->Pause(true);
    CModalSeam::ExecDialog(dialog);
    remote->Pause(paused);
}

void CPreviewPlayWnd::OnSlotSaveTag(const QString& str) { InsertTag(qKelo7310::ConvertFromUnicodeQString(str, false)); }

void CPreviewPlayWnd::OnSlotDownLoadTag() {
    SingleClick();
    std::vector<Kelo7310::CPlaybackFile*> tags;
    m_pPlaybackSearch->GetTagFiles(tags);
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (m_pDownloadDlg == nullptr) {
        int deviceType = -1;
        CHandle<Kelo7310::CDevice> device = GetHDeviceByHStream(stream);
        try {
            if (!device.Empty()) {
                deviceType = device->GetDeviceData().DVRType;
            }
        } catch (const Kelo7310::CHandleException&) {
        }
        m_pDownloadDlg = new CRemoteSearchDownLoad(
            m_pMainview,
            Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(deviceType));
    }
    if (remote == nullptr || !remote->GetDownloader().IsDownloading()) {
        m_bDownloadTag = true;
        m_pDownloadDlg->SetTitle(tr("Files download") + QLatin1Char('(') +
                                 GetGroupStreamName(stream, QStringLiteral(" ")) + QLatin1Char(')'));
        m_pDownloadDlg->SetDownloadFiles(tags, remote);
    }
    m_pDownloadDlg->show();
}

void CPreviewPlayWnd::OnUpdateDownLoadTag() {
    if (!m_bDownloadTag) {
        return;
    }
    std::vector<Kelo7310::CPlaybackFile*> tags;
    m_pPlaybackSearch->GetTagFiles(tags);
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (m_pDownloadDlg != nullptr && (remote == nullptr || !remote->GetDownloader().IsDownloading())) {
        m_pDownloadDlg->SetDownloadFiles(tags, remote);
    }
}

void CPreviewPlayWnd::OnCloseDownload() {
    delete m_pDownloadDlg;
    m_pDownloadDlg = nullptr;
    m_bDownloadTag = false;
}

void CPreviewPlayWnd::SetPlayButtonLook(bool playing) {
    const QIcon icon(playing ? QStringLiteral(":/images/MainView/PlayBack/pause.png")
                             : QStringLiteral(":/images/MainView/PlayBack/play.png"));
    m_pPlayBottom->m_pBtnPlay->setIcon(icon);
    m_pActPlaybackStart->setIcon(icon);
}

void CPreviewPlayWnd::SetPlayingPresentation() {
    CPreviewPlayBottom* bar = m_pPlayBottom;
    ApplyPlaybackLook(Kelo7310::CPlaybackRemote::StatePlayStart);
    for (QToolButton* button : {bar->m_pBtnPlaybackVoice, bar->m_pBtnPlaybackRecord}) {
        button->setEnabled(true);
    }
    for (QAction* action : {m_pActPlaybackVoice, m_pActPlaybackRecord}) {
        action->setEnabled(true);
    }
    OnSlotUpdateSwitchFile();
    m_pPlaybackFrame->setUpdatesEnabled(false);
}

void CPreviewPlayWnd::SetStopPlaybackState(const CHandle<CStream>& stream, bool log) {
    CPreviewPlayBottom* bar = m_pPlayBottom;
    ApplyPlaybackLook(Kelo7310::CPlaybackRemote::StatePlayStop);
    for (QToolButton* button :
         {bar->m_pBtnPlaybackVoice, bar->m_pBtnPlaybackRecord, bar->m_pBtnCustomTag, bar->m_pBtnQuickTag}) {
        button->setEnabled(false);
    }
    for (QAction* action : {m_pActPlaybackVoice, m_pActPlaybackRecord, m_pActQuickTag, m_pActCustomTag}) {
        action->setEnabled(false);
    }
    m_pPlaybackFrame->setUpdatesEnabled(true);
    m_iLastPlaybackState = 5;
    m_pTimeTimer->Stop();
    if (!log || stream.Empty()) {
        return;
    }
    CHandle<CStream> logged = stream;
    g_WriteUserLog(Kelo7310::tagOperationLog::StopRemotePlayback, logged);
    try {
        KELO_LOG(INF, "[fzo][CPreviewPlayWnd::UpdatePlayState]Stop [State %d] Remote Playback %d", 5,
                 static_cast<int>(logged->GetLSH()));
    } catch (const Kelo7310::CHandleException&) {
    }
}

void CPreviewPlayWnd::ApplyPlaybackLook(int state) {
    using Look = CPlaybackControlLook;
    // The instant playback of one window belongs to no synchronous group.
    const Look look = Look::Of(Look::Kind::InstantPlayback, state, GetPlaySpeed(), false, true);
    CPreviewPlayBottom* bar = m_pPlayBottom;
    // One button plays and pauses: it shows what a click does.
    if (look.pause.visible == Look::Flag::On) {
        SetPlayButtonLook(true);
        bar->m_pBtnPlay->setToolTip(tr("Pause"));
        m_pActPlaybackStart->setText(tr("Pause"));
    } else if (look.play.visible == Look::Flag::On) {
        const QString text = look.stopped ? tr("Play") : tr("Normal Play");
        SetPlayButtonLook(false);
        bar->m_pBtnPlay->setToolTip(text);
        m_pActPlaybackStart->setText(text);
    }
    Look::ApplyEnabled(look.stop.enabled, bar->m_pBtnStop, m_pActPlaybackStop);
    Look::ApplyEnabled(look.frame.enabled, bar->m_pBtnSigeleFrame, m_pActPlaybackFrame);
    Look::ApplyEnabled(look.fast.enabled, bar->m_pBtnFast, m_pActPlaybackFast);
    Look::ApplyEnabled(look.slow.enabled, bar->m_pBtnSlow, m_pActPlaybackSlow);
    Look::ApplyEnabled(look.snapshot.enabled, bar->m_pBtnPlaybackSnapshot, m_pActPlaybackSnapshot);
}

void CPreviewPlayWnd::SetPlaybackRecordLook(bool recording) {
    const QIcon icon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                               : QStringLiteral(":/images/MainView/Preview/record.png"));
    const QString text = recording ? tr("Stop Recording") : tr("Start Recording");
    m_pPlayBottom->m_pBtnPlaybackRecord->setIcon(icon);
    m_pPlayBottom->m_pBtnPlaybackRecord->setToolTip(text);
    m_pActPlaybackRecord->setIcon(icon);
    m_pActPlaybackRecord->setText(text);
}

void CPreviewPlayWnd::SetPlaybackSoundLook(bool open) {
    const QIcon icon(open ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                          : QStringLiteral(":/images/public/Volume/CloseSound.png"));
    m_pPlayBottom->m_pBtnPlaybackVoice->setIcon(icon);
    m_pPlayBottom->m_pBtnPlaybackVoice->setToolTip(open ? tr("Close Voice") : tr("Open Voice"));
    m_pActPlaybackVoice->setIcon(icon);
    m_pActPlaybackVoice->setText(open ? tr("Close Voice") : tr("Open Sound"));
}

void CPreviewPlayWnd::UpdatePlaybackState(Kelo7310::CPlaybackRemote::StateType statePlay, REMOTE_PLAYBACK_DATA struData,
                                          unsigned int uStreamLsh) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    if (uStreamLsh != kNoStreamKey) {
        Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, uStreamLsh);
    }
    const int state = static_cast<int>(statePlay);
    const QString text = qKelo7310::ConvertToUnicode(struData.szText, false);
    const bool page = m_pMainview != nullptr;
    switch (state) {
        case 1:
            SetPlayingPresentation();
            m_pTimeTimer->Start();
            KELO_LOG(INF, "[fzo][CPreviewPlayWnd::UpdatePlayState]Start Remote Playback %d",
                     static_cast<int>(uStreamLsh));
            if (!stream.Empty()) {
                g_WriteUserLog(Kelo7310::tagOperationLog::StartRemotePlayback, stream);
            }
            m_iLastPlaybackState = 1;
            break;
        case 2:
            SetPlayingPresentation();
            break;
        case 5:
            SetStopPlaybackState(stream, true);
            break;
        case 6:
            SetStopPlaybackState(stream, true);
            if (Notices() != nullptr) {
                Notices()->ShowInformationAtScreenRightBottom(tr("Playback finished."), this, false);
            }
            m_iLastPlaybackState = 6;
            break;
        case 7:
            SetStopPlaybackState(stream, true);
            if (page) {
                g_EventInfoException(stream, UI_Exception_Playback, this);
            }
            m_iLastPlaybackState = 7;
            break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            ApplyPlaybackLook(state);
            m_iLastPlaybackState = state;
            break;
        case 14:
            SetPlaybackRecordLook(true);
            break;
        case 15:
            SetPlaybackRecordLook(false);
            m_pDiskTimer->Stop();
            break;
        case 16:
            if (page && Notices() != nullptr) {
                Notices()->ShowInformationAtScreenRightBottom(text, this, true);
                if (m_iClipDiskError != 0) {
                    Notices()->ShowInfoAtRightBottomANDAddEvent(
                        Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(
                            static_cast<unsigned>(m_iClipDiskError)),
                        this);
                    m_iClipDiskError = 0;
                }
            }
            break;
        case 18:
        case 19:
            SetPlaybackSoundLook(state == 18);
            break;
        case 21:
        case 22:
        case 23:
        case 25:
        case 26:
            if (m_pDownloadDlg != nullptr) {
                m_pDownloadDlg->SetState(statePlay, struData);
            }
            if (page && Notices() != nullptr) {
                if (state == 22 || state == 26) {
                    Notices()->ShowInformationAtScreenRightBottom(text, this, true);
                } else if (state == 23) {
                    Notices()->ShowInformationAtScreenRightBottom(tr("Download complete!"), this, false);
                }
            }
            break;
        case 24:
            if (page) {
                if (m_pDownloadDlg != nullptr) {
                    m_pDownloadDlg->SetState(statePlay, struData);
                }
                g_EventInfoException(stream, UI_Exception_Download, this);
            }
            break;
        default:
            break;
    }
    m_pSpeedLabel->setText(GetSpeedSting(GetPlaySpeed()));
    if (page && m_pMainview->GetSelectedPlayWnd() == this) {
        m_pMainview->UpdateBottomState();
    }
}

void CPreviewPlayWnd::OnSlotUpdateSwitchFile() {
    bool tagging = false;
    Kelo7310::CPlaybackRemote* remote = m_pPlaybackSearch->GetPlaybackRemote();
    if (remote != nullptr) {
        if (Kelo7310::CPlaybackFile* file = remote->GetPlayer().GetCurPlayFile()) {
            const int type = file->GetFileType();
            tagging =
                (type >= Kelo7310::CPlaybackFile::TypeDVRContinuous && type <= Kelo7310::CPlaybackFile::TypeDVRLabel) ||
                (type == Kelo7310::CPlaybackFile::TypeNASContinuous && !remote->IsPCNVR());
        }
    }
    m_pPlayBottom->m_pBtnQuickTag->setEnabled(tagging);
    m_pPlayBottom->m_pBtnCustomTag->setEnabled(tagging);
    m_pActQuickTag->setEnabled(tagging);
    m_pActCustomTag->setEnabled(tagging);
}

void CPreviewPlayWnd::UpdatePlaybackTime() {
    if (GetWndState() != 1 || m_pMainview == nullptr || m_pMainview->GetSelectedPlayWnd() != this || !IsPlaybacking()) {
        return;
    }
    const time_t osd = m_pPlaybackSearch->GetPlaybackRemote()->GetPlayer().GetOSDTime();
    if (osd >= 0) {
        m_pMainview->SetTimeSlider(osd);
    }
}
