/*
 * Runs one window of an event playback: the video frame, its title and time, the buttons and the
 * context menu. Reports of the stream player enter through Update, are posted to the GUI thread
 * and applied by ApplyReport, which sets the looks; the operator's actions just ask the playback
 * or the player and let the report that follows change the window. m_pStreamPlayer and
 * m_nStreamLSH are shared with the reporting side under m_mutexPlayer. SetId must come before
 * SetPlayBackEvent, because the window number picks the player.
 */
#include "AlarmEvent/CEventPlaybackPlayWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

#include "AlarmEvent/CEventSearchDownLoad.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "Playback/StreamPlayer/CStreamPlayer.h"
#include "PreviewEx/COtherWorkState.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/CStreamPlayerEvent.h"
#include "Public/GuiTextCodec.h"
#include "Public/GuiUtility.h"
#include "Zul.h"
#include "playback/CPlaybackControlLook.h"
#include "playback/CPlayWndBottom.h"
#include "playback/CPlayWndTitle.h"
#include "AlarmEvent/CPlayWndGroup.h"

using Kelo7310::CHandle;
using Kelo7310::CObservableStreamPlayer;
using Kelo7310::CStream;
using Kelo7310::CStreamPlayer;
using qKelo7310::CStreamPlayerEvent;

namespace {

// Converts to 4294967295. It fills the key fields of a log record that do not apply, and stands
// for a camera whose data could not be read.
constexpr unsigned kPlayWndNoKey = static_cast<unsigned>(-1);
// Shown until the first time arrives and again after a stop; it has the same 19 characters as a
// real time in the format below.
const char* const kPlayWndNoTime = "0000-00-00 00:00:00";
const char* const kPlayWndTimeFormat = "yyyy-MM-dd hh:mm:ss";
const char* const kPlayWndButtonSheet =
    " QToolButton{border: transparent;color: rgb(255, 255, 255);}QToolButton:hover{border-image: "
    "url(:/images/MainView/Preview/hover.png);}";
const char* const kDownLoadIcon = ":/images/MainView/Preview/DownLoad.png";
const char* const kSnapshotIcon = ":/images/MainView/Preview/snapshot.png";
const char* const kRecordIcon = ":/images/MainView/Preview/record.png";
const char* const kRecordingIcon = ":/images/MainView/Preview/Recording.png";
const char* const kSoundOffIcon = ":/images/public/Volume/CloseSound.png";
const char* const kSoundOnIcon = ":/images/public/Volume/OpenSound.png";
const char* const kSwitchIcon = ":/images/MainView/Preview/Switchcamera.png";

// Whole seconds, the unit the operation log is given in this window.
long PlayWndNowSeconds() { return static_cast<long>(ZUL_GetWallTime() / 1000); }

}  // namespace

// Builds the window with no player and no camera. Capture, record and sound start disabled and
// wait for a play start report. Nearly all the objects made here are children of the window and go
// with it; m_pPrivate is deleted by hand in the destructor.
CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(QWidget* parent) : CPlayerFrame(parent) {
    m_pPrivate = new CEventPlaybackPlayWndPrivate;
    m_pPrivate->m_pOwner = this;

    SetShowBottomEnabled(false);
    SetShowSlider(false);

    m_pTitlelabel = new CPlayWndTitle(this);
    m_pTitlelabel->setObjectName("m_pTitlelabel");
    m_pTitlelabel->setStyleSheet(
        "QLabel#m_pTitlelabel{border-image:url(:/images/title/title_bg.png);color:rgb(255,255,255);}");
    m_pTimeLabel = new QLabel(kPlayWndNoTime, this);
    m_pTimeLabel->setObjectName("m_pTimeLabel");
    m_pTimeLabel->setStyleSheet(
        "QLabel#m_pTimeLabel{border-image:url(:/images/title/title_bg.png);color:rgb(0,255,0);font-size:11px;}");

    // The player library draws into this frame's own window.
    m_pVideoWidget->setObjectName("m_pframePlay");
    m_pVideoWidget->setStyleSheet("QFrame#m_pframePlay{background-color: rgb(77,82 ,86);}");
    m_pVideoWidget->setAttribute(Qt::WA_NativeWindow);

    // The tool buttons differ in tip, icon, first state and slot, so the shared look and the
    // connection are set up in one place.
    const auto makeButton = [this](const QString& tip, const char* icon, bool enabled,
                                   void (CEventPlaybackPlayWnd::*slot)()) {
        auto* button = new QToolButton(this);
        button->setMinimumSize(22, 22);
        button->setMaximumSize(22, 22);
        button->setStyleSheet(kPlayWndButtonSheet);
        button->setToolTip(tip);
        button->setIcon(QIcon(icon));
        button->setEnabled(enabled);
        connect(button, &QToolButton::clicked, this, slot);
        return button;
    };
    m_pDownLoadBtn = makeButton(tr("Download"), kDownLoadIcon, true, &CEventPlaybackPlayWnd::OnDownLoad);
    m_pCaptureBtn = makeButton(tr("Capture"), kSnapshotIcon, false, &CEventPlaybackPlayWnd::OnSnapshot);
    m_pRecordBtn = makeButton(tr("Start Recording"), kRecordIcon, false, &CEventPlaybackPlayWnd::OnRecord);
    m_pSoundBtn = makeButton(tr("Open Sound"), kSoundOffIcon, false, &CEventPlaybackPlayWnd::OnOpenVoice);
    m_pPrivate->m_pSwitchChannelBtn =
        makeButton(tr("Switch a channel"), kSwitchIcon, true, &CEventPlaybackPlayWnd::OnSelectChannel);

    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right{m_pCaptureBtn, m_pRecordBtn, m_pPrivate->m_pSwitchChannelBtn, m_pDownLoadBtn,
                                  m_pSoundBtn};
    m_pBottom->AddButtons(left, right);
    m_pBottom->LayoutAll();

    // Qt emits this signal only while the widget's context menu policy is Qt::CustomContextMenu.
    connect(m_pVideoWidget, &QWidget::customContextMenuRequested, this, &CEventPlaybackPlayWnd::RightMouseResponse);

    const auto makeAction = [this](const char* icon, const QString& text, bool enabled) {
        auto* action = new QAction(QIcon(icon), text, this);
        action->setEnabled(enabled);
        return action;
    };
    // Menu twins of the buttons, connected to the same slots. Button and action do not share a
    // state, so code that changes the icon, text or enabled state of one has to change the other
    // too.
    m_pDownLoadAct = makeAction(kDownLoadIcon, tr("DownLoad"), true);
    m_pSnapshotAct = makeAction(kSnapshotIcon, tr("Snapshot"), false);
    m_pRecordAct = makeAction(kRecordIcon, tr("Start Recording"), false);
    m_pSoundAct = makeAction(kSoundOffIcon, tr("Open Sound"), false);
    m_pFullScreenAct = makeAction(":/images/MenuBar/FullScreen.png", tr("Full Screen"), true);
    connect(m_pDownLoadAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnDownLoad);
    connect(m_pSnapshotAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnSnapshot);
    connect(m_pRecordAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnRecord);
    connect(m_pSoundAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    connect(m_pFullScreenAct, &QAction::triggered, this, &CEventPlaybackPlayWnd::FullScreenCtrl);

    // Lives as long as the window and is refilled at each right click, so its selection signal is
    // connected once, here.
    m_pPrivate->m_pChannelMenu = new QMenu(tr("Select a channel"), this);
    m_pPrivate->m_pChannelMenu->setIcon(QIcon(kSwitchIcon));
    connect(m_pPrivate->m_pChannelMenu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
}

CEventPlaybackPlayWnd::~CEventPlaybackPlayWnd() {
    // No report may reach the window while it goes; the download dialog
    // (a child) stops its downloader before the page frees it.
    CStreamPlayer* player = nullptr;
    {
        // From here on Update finds no player and posts nothing. The lock ends with the block,
        // before UnregisterWith, which may wait for a report that itself wants the mutex. Events
        // posted earlier are discarded by Qt when the object is destroyed.
        std::lock_guard<std::mutex> lock(m_mutexPlayer);
        player = m_pStreamPlayer;
        m_pStreamPlayer = nullptr;
    }
    UnregisterWith(player);
    ReleaseWorkState();
    // Deleted by hand instead of being left to the parent, because the dialog was given
    // m_pPrivate, which is freed at the end of this destructor.
    delete m_pDownLoadDlg;
    m_pDownLoadDlg = nullptr;
    if (m_pPlayWndGroup != nullptr) {
        m_pPlayWndGroup->RemovePlay(this);
    }
    delete m_pPrivate;
}

// QObject::setObjectName is not virtual: a call through a QObject pointer sets the name but leaves
// the border alone.
void CEventPlaybackPlayWnd::setObjectName(const QString& name) {
    QObject::setObjectName(name);
    SetBorderColor(BorderNormal);
}

// Call once per window, since the prefix is appended to. The number is zero-based inside and
// one-based on screen: id 0 adds " Window01:" in the untranslated text. The same number indexes
// the playback's channels and players.
void CEventPlaybackPlayWnd::SetId(int id) {
    m_nId = static_cast<unsigned>(id);
    m_strPrefix += " " + tr("Window") + "0" + QString::number(id + 1) + ":";
    SetTitle(m_strPrefix);
}

// Null detaches the window from its playback. The pointer is swapped under the lock and the
// registration is moved afterwards; a late report of the old player in between is posted for the
// new player, or dropped if there is none, because Update reads the current pointer. Setting the
// same player again leaves its registration untouched.
void CEventPlaybackPlayWnd::SetPlayBackEvent(Kelo7310::CPlaybackEvent* event) {
    m_pPlaybackEvent = event;
    CStreamPlayer* player = event != nullptr ? event->GetStreamPlayer(m_nId) : nullptr;
    CStreamPlayer* old = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutexPlayer);
        old = m_pStreamPlayer;
        m_pStreamPlayer = player;
    }
    // Registration waits for a report in progress, which takes the mutex:
    // never with the mutex held.
    if (old != player) {
        UnregisterWith(old);
        RegisterWith(player);
    }
}

// Takes the mutex, which is not recursive, so it must not be called by code that already holds it.
unsigned CEventPlaybackPlayWnd::GetStreamLSH() const {
    std::lock_guard<std::mutex> lock(m_mutexPlayer);
    return m_nStreamLSH;
}

// Gives a ratio, not a size in pixels: 16 to 9 for type 2, 4 to 3 for type 1, and -1 by -1 for a
// type without a fixed ratio.
void CEventPlaybackPlayWnd::GetStreamSize(int& width, int& height) const {
    switch (m_nScaleType) {
        case 2:
            width = 16;
            height = 9;
            break;
        case 1:
            width = 4;
            height = 3;
            break;
        default:
            width = -1;
            height = -1;
            break;
    }
}

void CEventPlaybackPlayWnd::SetScaleType(int type) {
    m_nScaleType = type;
    SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - m_titleHeight);
}

// Fits the picture into the area below the title and centres it. If an area of 800 by 600 yields a
// picture of 800 by 450, the frame sits (600 - 450) / 2 = 75 pixels below the top border and the
// title. The fitted size starts out as the whole area, so it fills the area unless the helper
// changes it.
void CEventPlaybackPlayWnd::SetViewWindowSize(int areaWidth, int areaHeight) {
    int sourceWidth = -1;
    int sourceHeight = -1;
    GetStreamSize(sourceWidth, sourceHeight);
    int fitWidth = areaWidth;
    int fitHeight = areaHeight;
    qKelo7310::GetShowWindowsSize(sourceWidth, sourceHeight, areaWidth, areaHeight, fitWidth, fitHeight);
    m_nVideoWidth = fitWidth;
    m_nVideoHeight = fitHeight;
    m_nVideoX = (areaWidth - fitWidth) / 2 + m_nHBorder;
    m_nVideoY = (areaHeight - fitHeight) / 2 + m_nVBorder + m_titleHeight;
    m_pVideoWidget->resize(fitWidth, fitHeight);
    m_pVideoWidget->move(m_nVideoX, m_nVideoY);
}

void CEventPlaybackPlayWnd::resizeEvent(QResizeEvent* event) {
    const int w = event->size().width();
    const int h = event->size().height();
    const int b = m_nHBorder;
    // The title is placed first, because its height depends on the width and is taken off the
    // space left for the video.
    m_titleHeight = PlaceTitle(w);
    SetViewWindowSize(w - 2 * b, h - 2 * m_nVBorder - m_titleHeight);
    // A QRect built from two points includes both corners, hence the -1: in a window 400 wide with
    // a border of 2, a label of 120 would run from 276 to 395.
    m_pTimeLabel->setGeometry(
        QRect(QPoint(w - 2 * b - kTimeLabelWidth, b), QPoint(w - 2 * b - 1, b + kTitleHeight - 1)));
    CPlayerFrame::resizeEvent(event);
}

// Takes the window back to its state before a camera was set, for a new search. The player binding
// stays; SetPlayBackEvent changes that. The download dialog goes because it was built from the old
// search's files and downloader.
void CEventPlaybackPlayWnd::Reset() {
    SetShowBottomEnabled(false);
    m_pPrivate->m_pSwitchChannelBtn->setEnabled(false);
    m_pDownLoadAct->setEnabled(false);
    m_strGroupName.clear();
    m_strStreamName.clear();
    SetTitle(m_strPrefix);
    delete m_pDownLoadDlg;
    m_pDownLoadDlg = nullptr;
    m_hStream = CHandle<CStream>();
    // A switch asked for before this search must not bring its camera back
    // when the new search's playback starts.
    m_hNextStream = CHandle<CStream>();
    m_strState.clear();
}

// Binds the window to a camera and drops a switch still waiting. If the camera has been deleted,
// both keys become "no key", yet the handle is kept and the controls are enabled.
void CEventPlaybackPlayWnd::SetStream(const CHandle<CStream>& stream) {
    m_hStream = stream;
    m_hNextStream = CHandle<CStream>();
    unsigned streamKey = kPlayWndNoKey;
    try {
        const Kelo7310::tagStreamData data = stream->GetStreamData();
        streamKey = static_cast<unsigned>(data.LSH);
        m_nGroupLSH = static_cast<unsigned>(data.GroupLSH);
    } catch (const Kelo7310::CHandleException&) {
        m_nGroupLSH = kPlayWndNoKey;
    }
    {
        // The camera data is fetched before the lock is taken, so a reporting thread waits just
        // for the assignment.
        std::lock_guard<std::mutex> lock(m_mutexPlayer);
        m_nStreamLSH = streamKey;
    }
    SetShowBottomEnabled(true);
    m_pPrivate->m_pSwitchChannelBtn->setEnabled(true);
    m_pDownLoadAct->setEnabled(true);
}

void CEventPlaybackPlayWnd::SetGroupAndStreamName(QString group, const QString& stream) {
    m_strGroupName = group;
    m_strStreamName = stream;
    SetTitle(FullTitle());
}

// A negative time leaves the last shown time in place. The seconds since the epoch are shown in
// the local time zone.
void CEventPlaybackPlayWnd::SetOSDTime(long time) {
    if (time >= 0) {
        m_pTimeLabel->setText(QDateTime::fromSecsSinceEpoch(time).toString(kPlayWndTimeFormat));
    }
}

// Marks the coming pause as the operator's own. It has to be set before the pause report is
// applied, which reads it and then clears it.
void CEventPlaybackPlayWnd::OnPause() { m_bUserPause = true; }

// A longer or shorter text can change the height the title needs. The video is laid out again just
// when that height differs, so an ordinary title change does not move or resize the frame the
// player draws into.
void CEventPlaybackPlayWnd::SetTitle(const QString& text) {
    m_pTitlelabel->setText(text);
    const int titleHeight = PlaceTitle(width());
    if (titleHeight != m_titleHeight) {
        m_titleHeight = titleHeight;
        SetViewWindowSize(width() - 2 * m_nHBorder, height() - 2 * m_nVBorder - m_titleHeight);
    }
}

// Returns the height without storing it, so that SetTitle can compare it with the old one. The
// width passed to Fit is the width of the rectangle set below.
int CEventPlaybackPlayWnd::PlaceTitle(int w) {
    const int b = m_nHBorder;
    const int titleHeight = m_pTitlelabel->Fit(w - 2 * b - kTimeLabelWidth);
    m_pTitlelabel->setGeometry(QRect(QPoint(b, b), QPoint(w - b - kTimeLabelWidth - 1, b + titleHeight - 1)));
    return titleHeight;
}

QString CEventPlaybackPlayWnd::FullTitle() const { return m_strPrefix + m_strGroupName + " " + m_strStreamName; }

// A state goes in brackets after the name: prefix, group "Gate" and stream "Cam1" with a pause of
// the group end in "Gate Cam1(Synchronizing)".
void CEventPlaybackPlayWnd::UpdateTitleName() {
    QString title = FullTitle();
    if (!m_strState.isEmpty()) {
        title += "(" + m_strState + ")";
    }
    SetTitle(title);
}

// Safe to call without a state; the title is then simply written again without brackets.
void CEventPlaybackPlayWnd::UnPauseState() {
    m_strState.clear();
    UpdateTitleName();
}

// ---- reports ----

void CEventPlaybackPlayWnd::Update() {
    // The lock keeps the player and the camera key a matching pair while the event is built. The
    // key travels with the event, because the window may have moved to another camera by the time
    // the event is handled. Qt owns the posted event and deletes it.
    std::lock_guard<std::mutex> lock(m_mutexPlayer);
    if (m_pStreamPlayer != nullptr) {
        QCoreApplication::postEvent(this, new CStreamPlayerEvent(m_pStreamPlayer, m_nStreamLSH));
    }
}

void CEventPlaybackPlayWnd::customEvent(QEvent* event) {
    if (event->type() != QEvent::User) {
        return;
    }
    // The cast relies on the event type alone, so nothing but a CStreamPlayerEvent may be posted
    // to this window as QEvent::User.
    ApplyReport(*static_cast<CStreamPlayerEvent*>(event));
}

void CEventPlaybackPlayWnd::ApplyControlLook(int state) {
    using Look = CPlaybackControlLook;
    // The event playback plays its windows as one group: a pause the
    // operator did not ask for is the group waiting for a window.
    const Look look = Look::Of(Look::Kind::EventPlayback, state, 0, true, m_bUserPause);
    // Capture follows the look, which depends on the play state; record and sound are switched
    // separately by SetPlayActionsEnabled.
    Look::ApplyEnabled(look.snapshot.enabled, m_pCaptureBtn, m_pSnapshotAct);
    // The state text is set here but not removed; UnPauseState does that on the next start, stop
    // or resume.
    if (look.synchronizing) {
        m_strState = tr("Synchronizing");
        UpdateTitleName();
    }
}

void CEventPlaybackPlayWnd::SetPlayActionsEnabled(bool enabled) {
    for (QWidget* button : {static_cast<QWidget*>(m_pRecordBtn), static_cast<QWidget*>(m_pSoundBtn)}) {
        button->setEnabled(enabled);
    }
    for (QAction* action : {m_pRecordAct, m_pSoundAct}) {
        action->setEnabled(enabled);
    }
}

// Called for the clip start and clip stop reports, not from the click, so the button shows what
// the player does even if a recording ends by itself.
void CEventPlaybackPlayWnd::SetRecordLook(bool recording) {
    const QIcon icon(recording ? kRecordingIcon : kRecordIcon);
    const QString text = recording ? tr("Stop Recording") : tr("Start Recording");
    m_pRecordBtn->setIcon(icon);
    m_pRecordBtn->setText(text);
    m_pRecordBtn->setToolTip(text);
    m_pRecordAct->setIcon(icon);
    m_pRecordAct->setText(text);
    m_pRecordAct->setToolTip(text);
}

// The signal lets listeners outside the window follow the sound, whoever opened or closed it.
void CEventPlaybackPlayWnd::SetSoundLook(bool opened) {
    const QIcon icon(opened ? kSoundOnIcon : kSoundOffIcon);
    const QString text = opened ? tr("Close Sound") : tr("Open Sound");
    m_pSoundBtn->setIcon(icon);
    m_pSoundBtn->setText(text);
    m_pSoundBtn->setToolTip(text);
    m_pSoundAct->setIcon(icon);
    m_pSoundAct->setText(text);
    m_pSoundAct->setToolTip(text);
    emit SignalVoiceStateChanged(static_cast<int>(m_nId), opened);
}

void CEventPlaybackPlayWnd::SetPlayState() {
    UnPauseState();
    ApplyControlLook(CObservableStreamPlayer::StatePlayStart);
    SetPlayActionsEnabled(true);
    emit SignalVoiceEnableChanded(static_cast<int>(m_nId), true);
    // Keeps Qt from painting the frame's background over the picture the player draws there;
    // SetStopState turns painting on again and asks for a repaint, which clears the last picture.
    m_pVideoWidget->setUpdatesEnabled(false);
}

// Shared by a normal stop, the end of the recording and an exception. The mark on the camera is
// given back here, whichever of them ended the playback.
void CEventPlaybackPlayWnd::SetStopState() {
    m_pTimeLabel->setText(kPlayWndNoTime);
    ApplyControlLook(CObservableStreamPlayer::StatePlayStop);
    SetPlayActionsEnabled(false);
    emit SignalVoiceEnableChanded(static_cast<int>(m_nId), false);
    m_pVideoWidget->setUpdatesEnabled(true);
    m_pVideoWidget->update();
    ReleaseWorkState();
}

void CEventPlaybackPlayWnd::HoldWorkState() {
    // A start follows a stop of the same player, so one mark is held at a time.
    ReleaseWorkState();
    try {
        if (!m_hStream.Empty() && Kelo7310::COtherWorkState::AddStreamWorkState(m_hStream)) {
            // The key is remembered with the mark, because m_hStream may name another camera, or
            // none, by the time the mark is released.
            m_nWorkStreamLSH = static_cast<unsigned>(m_hStream->GetStreamData().LSH);
            m_bWorkHeld = true;
        }
    } catch (const Kelo7310::CHandleException&) {
    }
}

void CEventPlaybackPlayWnd::ReleaseWorkState() {
    // The flag makes a second release do nothing, so stop, restart and destructor can all call
    // this without counting.
    if (m_bWorkHeld) {
        m_bWorkHeld = false;
        Kelo7310::COtherWorkState::DelStreamWorkState(m_nWorkStreamLSH);
    }
}

void CEventPlaybackPlayWnd::ApplyReport(const CStreamPlayerEvent& report) {
    switch (report.m_nState) {
        case CObservableStreamPlayer::StatePlayStart:
            SetPlayState();
            // A channel switch takes effect here, not at the click: reports of the old camera that
            // were posted before this start are still handled with its handle and keys. The key is
            // shared with Update and therefore set under the mutex.
            if (!m_hNextStream.Empty()) {
                m_hStream = m_hNextStream;
                try {
                    const Kelo7310::tagStreamData data = m_hStream->GetStreamData();
                    m_nGroupLSH = static_cast<unsigned>(data.GroupLSH);
                    std::lock_guard<std::mutex> lock(m_mutexPlayer);
                    m_nStreamLSH = static_cast<unsigned>(data.LSH);
                } catch (const Kelo7310::CHandleException&) {
                }
                m_hNextStream = CHandle<CStream>();
            }
            // Comes after the switch above, so that the mark is put on the camera now playing.
            HoldWorkState();
            break;
        // Playback has moved on to another file of the same camera: the controls are refreshed,
        // but neither the pending switch nor the mark is touched.
        case CObservableStreamPlayer::StateFileChanged:
            SetPlayState();
            break;
        case CObservableStreamPlayer::StatePlayStop:
            // Removes a state such as "Synchronizing" from the title, which a stopped window would
            // otherwise keep.
            UnPauseState();
            SetStopState();
            break;
        case CObservableStreamPlayer::StatePlayEnd:
            UnPauseState();
            SetStopState();
            Toast(m_strPrefix + tr("Play complete."));
            break;
        case CObservableStreamPlayer::StatePlayException:
            UnPauseState();
            SetStopState();
            ToastAndEvent(m_strPrefix + tr("Network exception occurs during VOD, VOD is terminated."));
            break;
        case CObservableStreamPlayer::StatePause:
            // The look reads m_bUserPause, so the flag is cleared after it. Cleared first, an
            // operator's pause would be taken for the group waiting. The flag serves a single
            // pause; the next one counts as the group's unless OnPause is called again.
            ApplyControlLook(report.m_nState);
            m_bUserPause = false;
            break;
        case CObservableStreamPlayer::StateResume:
        case CObservableStreamPlayer::StateFast:
        case CObservableStreamPlayer::StateSlow:
        case CObservableStreamPlayer::StateFrame:
        case CObservableStreamPlayer::StateNormal:
            UnPauseState();
            ApplyControlLook(report.m_nState);
            break;
        case CObservableStreamPlayer::StateClipStart:
            SetRecordLook(true);
            WriteLog(Kelo7310::tagOperationLog::StartPlayback, tr("Remote Start Recording"), GetStreamLSH(),
                     PlayWndNowSeconds(), false, kPlayWndNoKey, false, kPlayWndNoKey);
            break;
        case CObservableStreamPlayer::StateClipStop:
            SetRecordLook(false);
            break;
        case CObservableStreamPlayer::StateClipFile: {
            Kelo7310::tagClipFileData clip;
            // The window may have been detached from its player after the report was posted.
            if (m_pStreamPlayer != nullptr) {
                clip = m_pStreamPlayer->GetLastClip();
            }
            // Logged under the value the report carries, not the window's current key, since the
            // window may have changed camera between the report and now.
            WriteLog(Kelo7310::tagOperationLog::StopPlayback, tr("Remote Stop Recording"), report.m_nValue,
                     PlayWndNowSeconds(), false, kPlayWndNoKey, true, clip.LSH);
            // An empty path means there is no file to point to, so no message with a link is
            // shown.
            if (clip.FilePath[0] != '\0') {
                Toast(qKelo7310::ConvertToUnicode(clip.FilePath, false), true);
            }
            break;
        }
        case CObservableStreamPlayer::StateFirstDataTimeout:
            ToastAndEvent(m_strPrefix + tr("get stream timeout."));
            break;
        case CObservableStreamPlayer::StateSoundOpened:
            SetSoundLook(true);
            break;
        case CObservableStreamPlayer::StateSoundClosed:
            SetSoundLook(false);
            break;
        default:
            break;
    }
}

// ---- the operator's actions ----

void CEventPlaybackPlayWnd::Select() {
    if (m_pPlayWndGroup != nullptr) {
        m_pPlayWndGroup->NextSelectState(this);
    }
}

// Gives an empty name for a deleted camera, so a message can still be shown without it.
QString CEventPlaybackPlayWnd::StreamName() const {
    try {
        return qKelo7310::ConvertToUnicode(m_hStream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

// The player, if this window really takes part in the playback, otherwise null. There can be more
// windows than channels: with two channels played, windows 0 and 1 pass the size test and window 2
// does not. A result other than null also means that m_pPlaybackEvent is set.
CStreamPlayer* CEventPlaybackPlayWnd::PlayedPlayer() const {
    if (m_pPlaybackEvent == nullptr || m_pStreamPlayer == nullptr ||
        m_nId >= m_pPlaybackEvent->GetPlayChannels().size() || !m_pStreamPlayer->IsPlayback()) {
        return nullptr;
    }
    return m_pStreamPlayer;
}

void CEventPlaybackPlayWnd::Toast(const QString& text, bool link) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInformationAtScreenRightBottom(text, this, link);
    }
}

void CEventPlaybackPlayWnd::ToastAndEvent(const QString& text) {
    if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
}

// A flag and its key belong together: a snapshot or clip record passes true and the file's key,
// other records false and "no key". The camera key is a parameter because a clip may belong to an
// earlier camera than the current one.
void CEventPlaybackPlayWnd::WriteLog(int type, const QString& text, unsigned streamKey, long time, bool snapshot,
                                     unsigned snapshotKey, bool clip, unsigned clipKey) const {
    Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance()->AddOperationLog(
        kPlayWndNoKey, m_nGroupLSH, streamKey, time, static_cast<Kelo7310::tagOperationLog::LogType>(type),
        qKelo7310::ConvertFromUnicodeQString(text, false), g_LoggedInUserKey(), snapshot, snapshotKey, clip, clipKey);
}

// The checks shared by capture and recording, in order: a camera and player, the user's right,
// disk space, and a running playback. A missing right or lack of space is told to the user; the
// other cases return null silently. Callers use m_pPlaybackEvent without a test of their own,
// relying on PlayedPlayer having checked it.
CStreamPlayer* CEventPlaybackPlayWnd::GatePlayedPlayer(int right, const QString& refusal, bool refusalRow,
                                                       bool snapshotSpace) {
    Select();
    if (m_hStream.Empty() || m_pStreamPlayer == nullptr) {
        return nullptr;
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            static_cast<Kelo7310::tagPermissionData::PermissionType>(right), GetStreamLSH())) {
        const QString text = StreamName() + " " + refusal;
        refusalRow ? ToastAndEvent(text) : Toast(text);
        return nullptr;
    }
    // Zero means enough space; another value is an error code, which is turned into the text
    // shown.
    const int space = snapshotSpace ? CheckSnapshotSpace(QString()) : CheckVedioSpace(QString());
    if (space != 0) {
        ToastAndEvent(Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)));
        return nullptr;
    }
    return PlayedPlayer();
}

void CEventPlaybackPlayWnd::OnSnapshot() {
    CStreamPlayer* player =
        GatePlayedPlayer(Kelo7310::tagPermissionData::Snapshot, tr("No remote snapshot privilege."), false, true);
    if (player == nullptr) {
        return;
    }
    if (m_pPlaybackEvent->Snapshot(m_nId)) {
        // Read straight after the successful capture, so the record carries that picture's own key
        // and creation time instead of the current time.
        const Kelo7310::tagSnapshotFileData shot = player->GetLastSnapshot();
        WriteLog(Kelo7310::tagOperationLog::PlaybackSnapshot, tr("Remote Capture"), GetStreamLSH(), shot.CreateTime,
                 true, shot.LSH, false, kPlayWndNoKey);
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowSnapshotAtScreenRightBottom(
                qKelo7310::ConvertToUnicode(m_pPlaybackEvent->GetLastSnapshotPath(m_nId).c_str(), false), this);
        }
    } else if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
        service->ShowLastErrorInfo(player, StreamName(), tr("Snapshot failed."), this);
    }
}

// One button toggles the recording. The look is not changed here; it follows when the player
// reports the clip's start or stop.
void CEventPlaybackPlayWnd::OnRecord() {
    CStreamPlayer* player =
        GatePlayedPlayer(Kelo7310::tagPermissionData::RemoteRecord, tr("No remote record privilege."), true, false);
    if (player == nullptr) {
        return;
    }
    if (m_pPlaybackEvent->IsClips(m_nId)) {
        m_pPlaybackEvent->StopClips(m_nId);
    } else if (!m_pPlaybackEvent->StartClips(m_nId)) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(player, StreamName(), tr("start recording failed."), this);
        }
    }
}

// Toggles by the player's actual sound state rather than by the button's look, which changes
// later, with the sound report.
void CEventPlaybackPlayWnd::OnOpenVoice() {
    Select();
    if (m_pStreamPlayer == nullptr) {
        return;
    }
    if (m_pStreamPlayer->GetPlayStream().IsSoundOpened()) {
        m_pStreamPlayer->CloseSound();
    } else if (!m_pStreamPlayer->OpenSound()) {
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowLastErrorInfo(m_pStreamPlayer, QString(), tr("Open sound failed."), this);
        }
    }
}

void CEventPlaybackPlayWnd::OnDownLoad() {
    Select();
    if (m_hStream.Empty() || m_pPlaybackEvent == nullptr) {
        return;
    }
    if (!Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::DownloadRemoteFile, GetStreamLSH())) {
        Toast(StreamName() + " " + tr("No remote download privilege."));
        return;
    }
    const std::vector<unsigned> played = m_pPlaybackEvent->GetPlayChannels();
    // The window number picks the channel and the channel picks the files: with channels 3 and 7
    // played, window 1 gets the files of channel 7.
    if (m_nId >= played.size()) {
        return;
    }
    const auto files = m_pPlaybackEvent->GetChannelFiles();
    const auto found = files.find(played[m_nId]);
    if (found == files.end()) {
        return;
    }
    const QString title = FullTitle();
    // The dialog is kept for further clicks until Reset or a channel switch deletes it; title and
    // keys are set again below each time.
    if (m_pDownLoadDlg == nullptr) {
        m_pDownLoadDlg = new CEventSearchDownLoad(m_pPrivate, found->second,
                                                  m_pPlaybackEvent->GetStreamDownloader(m_nId), title, this);
    }
    m_pDownLoadDlg->SetDownLoadTitle(title);
    m_pDownLoadDlg->SetGroupAndStreamLSH(m_nGroupLSH, GetStreamLSH());
    // Not modal: playback and the other windows stay in reach.
    m_pDownLoadDlg->show();
}

// Offers the group's channels that no window is playing: with 1, 2, 3 and 4 in the group and 1 and
// 3 played, the menu lists 2 and 4. The number is stored as the action's data, where OnSelectAct
// reads it.
void CEventPlaybackPlayWnd::FillChannelMenu(QMenu& menu) const {
    if (m_pPlayWndGroup == nullptr) {
        return;
    }
    const std::vector<unsigned> played =
        m_pPlaybackEvent != nullptr ? m_pPlaybackEvent->GetPlayChannels() : std::vector<unsigned>();
    for (unsigned channel : m_pPlayWndGroup->GetChannels()) {
        if (std::find(played.begin(), played.end(), channel) != played.end()) {
            continue;
        }
        QAction* action =
            menu.addAction(QIcon(":/images/public/TreeView/camera.png"), tr("Channel_") + QString::number(channel));
        action->setData(channel);
    }
}

void CEventPlaybackPlayWnd::OnSelectChannel() {
    Select();
    if (m_pPlaybackEvent == nullptr || m_nId >= m_pPlaybackEvent->GetPlayChannels().size()) {
        return;
    }
    // A fresh menu on the stack, connected anew for this click; OnSelectAct runs while the menu is
    // still executing, so the action it gets is alive.
    QMenu menu(this);
    FillChannelMenu(menu);
    connect(&menu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    CModalSeam::ExecMenu(menu, QCursor::pos());
}

// Reached from the button's menu and from the submenu of the context menu. The camera is looked up
// again by channel number, and the first match is taken; a camera deleted meanwhile is passed
// over.
void CEventPlaybackPlayWnd::OnSelectAct(QAction* action) {
    if (action == nullptr || m_pPlayWndGroup == nullptr || m_pPlaybackEvent == nullptr) {
        return;
    }
    const unsigned channel = action->data().toUInt();
    CHandle<CStream> chosen;
    CHandle<Kelo7310::CChannel> chosenChannel;
    for (const CHandle<CStream>& stream : m_pPlayWndGroup->GetStreams()) {
        try {
            if (!stream.Empty() && static_cast<unsigned>(stream->GetChannelHandle()->GetChannelNo()) == channel) {
                chosen = stream;
                chosenChannel = stream->GetChannelHandle();
                break;
            }
        } catch (const Kelo7310::CHandleException&) {
        }
    }
    if (chosen.Empty()) {
        return;
    }
    std::string name;
    QString channelName;
    // Both names are read before the switch is requested, so a camera deleted at this point leaves
    // the running playback as it was.
    try {
        name = chosen->GetName();
        channelName = qKelo7310::ConvertToUnicode(chosenChannel->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (!m_pPlaybackEvent->SwitchChannel(m_nId, channel, name)) {
        return;
    }
    // Waits for the play start report, which makes it the current camera. Reports are posted, so
    // even one raised inside SwitchChannel is applied after this line. The title changes at once.
    m_hNextStream = chosen;
    m_strStreamName = channelName;
    SetTitle(FullTitle());
    // It was built from the files of the old channel; the next download click creates one for the
    // new channel.
    delete m_pDownLoadDlg;
    m_pDownLoadDlg = nullptr;
}

void CEventPlaybackPlayWnd::RightMouseResponse(QPoint point) {
    // The cursor position is used instead, because the menu needs global coordinates.
    Q_UNUSED(point);
    QMenu menu(this);
    menu.addAction(m_pSnapshotAct);
    menu.addAction(m_pRecordAct);
    menu.addAction(m_pDownLoadAct);
    menu.addAction(m_pSoundAct);
    // Removes the entries of the last right click; the channels in use may have changed since
    // then.
    m_pPrivate->m_pChannelMenu->clear();
    FillChannelMenu(*m_pPrivate->m_pChannelMenu);
    menu.addMenu(m_pPrivate->m_pChannelMenu);
    menu.addSeparator();
    const QWidget* area = parentWidget();
    // Full screen is recognised by the parent window being frameless, which decides the wording of
    // the entry.
    const bool fullScreen = area != nullptr && area->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pFullScreenAct->setText(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    menu.addAction(m_pFullScreenAct);
    CModalSeam::ExecMenu(menu, QCursor::pos());
}

// ---- mouse and painting ----

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* event) {
    Select();
    // Tells listeners the sound state of the window just clicked, so a shared sound control can
    // follow the selection.
    if (m_pStreamPlayer != nullptr) {
        emit SignalVoiceStateChanged(static_cast<int>(m_nId), m_pStreamPlayer->GetPlayStream().IsSoundOpened());
    }
    QWidget::mousePressEvent(event);
}

void CEventPlaybackPlayWnd::mouseDoubleClickEvent(QMouseEvent* event) {
    // After Reset there is no camera, and a double click is not announced.
    if (!m_hStream.Empty()) {
        emit DoubleClicked(static_cast<int>(m_nId));
    }
    CPlayerFrame::mouseDoubleClickEvent(event);
}

void CEventPlaybackPlayWnd::paintEvent(QPaintEvent* event) {
    // Qt's painting of the video frame is off during playback, so the player is asked to draw its
    // picture again when this window is repainted.
    if (m_pStreamPlayer != nullptr) {
        m_pStreamPlayer->RefreshPlay();
    }
    CPlayerFrame::paintEvent(event);
}
