/*
 * Plays recorded video inside a live-view window, starting a configured time back, and keeps the
 * menu, the bottom bar and the tag download dialog in step with it. A command goes to the playback
 * remote that the search object provides and does not change the look itself. The outcome comes
 * back as a queued report to UpdatePlaybackState, which updates the controls and remembers the
 * state that decides what the play button does next. One timer moves the page's time slider during
 * playback, the other watches the disk space while a clip is recorded.
 */
#include "MainView/CInstantPlayback.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "BusinessRelated/MediaStart.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/GroupMgr/CGroupMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Log/logmodule.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/IPreviewWndSite.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"
#include "Public/TimeLine/CLineEditDialog.h"
#include "playback/CPlayBackSearch.h"
#include "playback/CPlaybackControlLook.h"
#include "playback/CRemoteSearchDownLoad.h"
#include "playback/MainViewBusiness.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

namespace {

// The window's texts keep the window's translation context.
struct InstantPlaybackText {
    Q_DECLARE_TR_FUNCTIONS(CPreviewPlayWnd)
};

// The key of a report that names no camera; UpdatePlaybackState then leaves its stream handle
// empty.
constexpr unsigned int kPlaybackNoStreamKey = 0xFFFFFFFFu;

// Gives the camera name for notices. The object behind a handle can go away after the empty test,
// and its use then throws; the name is left empty rather than losing the notice.
QString PlaybackStreamName(const CHandle<CStream>& stream) {
    try {
        return stream.Empty() ? QString() : qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

// The action's parent is the owner, and adding it to a menu does not change that, so deleting the
// menu alone would not delete the action.
QAction* AddPlaybackMenuAction(QMenu* menu, QWidget* owner, const char* icon, const QString& text) {
    auto* action = new QAction(QIcon(QString::fromLatin1(icon)), text, owner);
    menu->addAction(action);
    return action;
}

}  // namespace

// The window, the preview stream and the bar are kept as a plain reference and plain pointers, so
// they must stay alive as long as a slot here can run. The search is held by a unique pointer and
// goes with this object.
CInstantPlayback::CInstantPlayback(IPreviewWndSite& window, Kelo7310::CPreviewStream* preview, CPreviewPlayBottom* bar)
    : m_window(window),
      m_pPreview(preview),
      m_pBar(bar),
      m_pSearch(std::make_unique<CPlayBackSearch>(window.SiteNumber())) {
    CreateMenu();
    // Queued, so a report raised in the middle of a command is handled only after control is back
    // in the event loop. Qt copies the arguments for this, so their types must be known to its
    // meta-type system.
    connect(m_pSearch.get(), &CPlayBackSearch::UpdatePlayStateSig, this, &CInstantPlayback::UpdatePlaybackState,
            Qt::QueuedConnection);
    connect(m_pSearch.get(), &CPlayBackSearch::SignalUpdateSwitchFile, this, &CInstantPlayback::OnSlotUpdateSwitchFile);

    // Neither timer runs yet. The disk timer starts with a clip in PlaybackRecord, the time timer
    // when state 1 is reported.
    m_pDiskTimer = CTimerFactory::Create(this);
    m_pDiskTimer->SetInterval(3000);
    connect(m_pDiskTimer, &CWidgetTimer::SignalTimeout, this, &CInstantPlayback::CheckPlaybackVedioSpace);
    m_pTimeTimer = CTimerFactory::Create(this);
    m_pTimeTimer->SetInterval(500);
    connect(m_pTimeTimer, &CWidgetTimer::SignalTimeout, this, &CInstantPlayback::UpdatePlaybackTime);
}

CInstantPlayback::~CInstantPlayback() = default;

void CInstantPlayback::CreateMenu() {
    // The menu belongs to the window, like the live menu.
    m_pMenu = new QMenu(m_window.SiteWidget());
    QMenu* menu = m_pMenu;
    QWidget* owner = m_window.SiteWidget();
    m_pActStart =
        AddPlaybackMenuAction(menu, owner, ":/images/MainView/PlayBack/play.png", InstantPlaybackText::tr("Start"));
    m_pActStop =
        AddPlaybackMenuAction(menu, owner, ":/images/MainView/PlayBack/stop.png", InstantPlaybackText::tr("Stop"));
    m_pActFast = AddPlaybackMenuAction(menu, owner, ":/images/MainView/PlayBack/playfastly.png",
                                       InstantPlaybackText::tr("Fast"));
    m_pActSlow = AddPlaybackMenuAction(menu, owner, ":/images/MainView/PlayBack/playslowly.png",
                                       InstantPlaybackText::tr("Slow"));
    m_pActFrame = AddPlaybackMenuAction(menu, owner, ":/images/MainView/PlayBack/forwardplay.png",
                                        InstantPlaybackText::tr("Play Single Frame"));
    menu->addSeparator();
    m_pActQuickTag = AddPlaybackMenuAction(menu, owner, ":/images/MainView/Preview/QuickAddTag.png",
                                           InstantPlaybackText::tr("Quick Add Tag"));
    m_pActCustomTag = AddPlaybackMenuAction(menu, owner, ":/images/MainView/Preview/CustomAddTag.png",
                                            InstantPlaybackText::tr("Custom Add Tag"));
    m_pActDownLoadTag = AddPlaybackMenuAction(menu, owner, ":/images/MainView/Preview/DownLoadTag.png",
                                              InstantPlaybackText::tr("Download Tag"));
    m_pActSnapshot = AddPlaybackMenuAction(menu, owner, ":/images/MainView/Preview/snapshot.png",
                                           InstantPlaybackText::tr("Snapshot"));
    m_pActRecord = AddPlaybackMenuAction(menu, owner, ":/images/MainView/Preview/record.png",
                                         InstantPlaybackText::tr("Start Recording"));
    m_pActVoice = AddPlaybackMenuAction(menu, owner, ":/images/public/Volume/CloseSound.png",
                                        InstantPlaybackText::tr("Open Sound"));
    menu->addSeparator();
    m_pActPreview = AddPlaybackMenuAction(menu, owner, ":/images/MainView/Preview/playback.png",
                                          InstantPlaybackText::tr("Preview"));
    menu->addSeparator();

    // The state before any report has come in: only starting, downloading tags and returning to
    // the preview are possible without a running playback. A new action needs a row here, or it is
    // neither connected nor given its first enabled state.
    const struct {
        QAction* action;
        void (CInstantPlayback::*slot)();
        bool enabled;
    } rows[] = {
        {m_pActStart, &CInstantPlayback::PlaybackStartPlay, true},
        {m_pActStop, &CInstantPlayback::PlaybackStopPlay, false},
        {m_pActFast, &CInstantPlayback::PlaybackFast, false},
        {m_pActSlow, &CInstantPlayback::PlaybackSlow, false},
        {m_pActFrame, &CInstantPlayback::PlaybackFrame, false},
        {m_pActQuickTag, &CInstantPlayback::OnSlotQuickAddTag, false},
        {m_pActCustomTag, &CInstantPlayback::OnSlotCustomAddTag, false},
        {m_pActDownLoadTag, &CInstantPlayback::OnSlotDownLoadTag, true},
        {m_pActSnapshot, &CInstantPlayback::PlaybackSnapshot, false},
        {m_pActRecord, &CInstantPlayback::PlaybackRecord, false},
        {m_pActVoice, &CInstantPlayback::PlaybackVoiceCtrl, false},
        {m_pActPreview, &CInstantPlayback::SwitchRequested, true},
    };
    for (const auto& row : rows) {
        row.action->setEnabled(row.enabled);
        connect(row.action, &QAction::triggered, this, row.slot);
    }
}

// The result is treated as possibly null. Methods that call into it test it first or have passed
// IsPlaybacking, which is false for null.
Kelo7310::CPlaybackRemote* CInstantPlayback::Remote() const { return m_pSearch->GetPlaybackRemote(); }

bool CInstantPlayback::IsSelectedOnPage() const { return m_window.IsSelectedOnPage(); }

void CInstantPlayback::SetTagActionsVisible(bool visible) {
    for (QAction* action : {m_pActQuickTag, m_pActCustomTag, m_pActDownLoadTag}) {
        action->setVisible(visible);
    }
}

// Passes an empty stream and no logging, so the controls go back to stopped without an entry in
// the user log.
void CInstantPlayback::ResetToStopped() { SetStopPlaybackState(CHandle<CStream>(), false); }

// Stops the dialog's work but keeps the dialog and its pointer for the next use; OnCloseDownload
// is what deletes it.
void CInstantPlayback::HideDownload() {
    if (m_pDownloadDlg != nullptr) {
        m_pDownloadDlg->OnStop();
        m_pDownloadDlg->hide();
    }
}

// The dialog was handed plain file pointers and the remote. They are replaced by an empty list and
// null here, while the dialog itself stays.
void CInstantPlayback::DetachDownload() {
    if (m_pDownloadDlg != nullptr) {
        std::vector<Kelo7310::CPlaybackFile*> none;
        m_pDownloadDlg->SetDownloadFiles(none, nullptr);
    }
}

void CInstantPlayback::RecordPlaybackStartTime() {
    const unsigned int back =
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetInstantPlaybackTime();
    // The clock value is cut to whole seconds before the step back: 1700000090500 with a setting
    // of 30 gives 1700000060. The moment is stored, so pressing play after a stop starts at the
    // same place and not at a later one.
    m_tPlaybackStartTime = static_cast<time_t>(ZUL_GetWallTime() / 1000) - static_cast<time_t>(back);
}

void CInstantPlayback::PlaybackFromStartTime() {
    if (m_pSearch != nullptr) {
        StartPlayBack(static_cast<long>(m_tPlaybackStartTime));
    }
}

// Moves a running playback to the given time, or starts one there. Returns false without a remote,
// otherwise the result of the helper that was called.
bool CInstantPlayback::StartPlayBack(long time) {
    Kelo7310::CPlaybackRemote* remote = m_pSearch != nullptr ? Remote() : nullptr;
    if (remote == nullptr) {
        return false;
    }
    if (IsPlaybacking()) {
        return g_RemotePlaybackByTime(remote, time, m_window.SiteWidget());
    }
    if (m_window.SitePage() != nullptr) {
        // The slider is set before the start, because UpdatePlaybackTime moves it only once
        // playback is running.
        m_window.SetPageTimeSlider(static_cast<time_t>(time));
    }
    return g_StartRemotePlayback(remote, m_window.SitePlaybackHandle(), time, m_window.SiteWidget());
}

void CInstantPlayback::StopPlayback() { g_StopRemotePlayback(Remote()); }

// Also serves as the null test for the remote: after a true result, OnSlotCustomAddTag and
// UpdatePlaybackTime use Remote() directly.
bool CInstantPlayback::IsPlaybacking() const {
    Kelo7310::CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->GetPlayer().IsPlayback();
}

// The search start is in seconds since the epoch and is converted to local time, so the date is
// the day by this computer's time zone.
QDate CInstantPlayback::GetSearchDate() const {
    return QDateTime::fromSecsSinceEpoch(m_pSearch->GetStartSearchTime()).date();
}

// The flag alone is not enough: it is set when the files are handed to the dialog and stays set
// after the download has ended, until OnCloseDownload.
bool CInstantPlayback::IsDownloadTag() const {
    Kelo7310::CPlaybackRemote* remote = Remote();
    return m_bDownloadTag && remote != nullptr && remote->GetDownloader().IsDownloading();
}

// Without a remote the speed is 0, which SpeedText shows as 1x, the same as normal speed.
int CInstantPlayback::GetPlaySpeed() const {
    Kelo7310::CPlaybackRemote* remote = Remote();
    return remote != nullptr ? remote->GetPlayer().GetPlayStream().GetSpeed() : 0;
}

// The level counts doublings, negative ones for slow play: 0 gives 1x, 2 gives 4x and -3 gives
// 1/8x. The table ends at level 3 either way; beyond it no factor is added.
QString CInstantPlayback::SpeedText(int level) {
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

void CInstantPlayback::PlaybackStartPlay() {
    emit Clicked();
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    // The last recorded state chooses the action. While playing, the button pauses; after a stop,
    // an end or a failure (5, 6, 7) it begins again at the stored start time; in 8 and 12 it
    // returns to normal play. The remembered state does not change here but when the next report
    // arrives.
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

// Only asks for the stop. The controls change when the report of it reaches SetStopPlaybackState.
void CInstantPlayback::PlaybackStopPlay() {
    emit Clicked();
    StopPlayback();
}

void CInstantPlayback::PlaybackFast() {
    emit Clicked();
    if (Kelo7310::CPlaybackRemote* remote = Remote()) {
        remote->Fast();
    }
}

void CInstantPlayback::PlaybackSlow() {
    emit Clicked();
    if (Kelo7310::CPlaybackRemote* remote = Remote()) {
        remote->Slow();
    }
}

void CInstantPlayback::PlaybackFrame() {
    emit Clicked();
    if (Kelo7310::CPlaybackRemote* remote = Remote()) {
        remote->Frame();
    }
}

void CInstantPlayback::PlaybackSnapshot() {
    emit Clicked();
    QString path;
    const bool onPage = m_window.SitePage() != nullptr;
    // The snapshot call stands first in the condition, so the picture is taken even when the
    // window is on no page; only showing it there needs the page.
    if (g_RemotePlayback_Snapshot(Remote(), path, m_window.SiteWidget()) && onPage) {
        m_window.ShowSnapshotOnPage(path);
    }
}

void CInstantPlayback::PlaybackVoiceCtrl() {
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote != nullptr) {
        Kelo7310::CPlayStream& decoder = remote->GetPlayer().GetPlayStream();
        // The decoder is asked whether sound is on, so no flag here can get out of step. The icons
        // follow when state 18 or 19 is reported.
        if (decoder.IsSoundOpened()) {
            decoder.CloseSound();
        } else {
            remote->OpenSound();
        }
    }
    emit Clicked();
}

// Starts or ends a clip of the playback. The privilege is checked before anything else happens, so
// a user without it cannot end a running clip either. If the camera is missing or removed, the
// method returns without a notice.
void CInstantPlayback::PlaybackRecord() {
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
        if (CBusinessInterfaceMgr::Instance() != nullptr) {
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                PlaybackStreamName(stream) + InstantPlaybackText::tr(" No remote record privilege."),
                m_window.SiteWidget(), false);
        }
        return;
    }
    emit Clicked();
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    // A clip under way makes this click a stop, which needs no disk space and therefore comes
    // before the space check.
    if (remote->GetPlayer().GetPlayStream().IsClipping()) {
        remote->GetPlayer().StopClips();
        return;
    }
    // Zero lets the clip start; another value is an error number from which the notice text is
    // looked up.
    const int space = CheckVedioSpace(QString());
    if (space != 0) {
        if (CBusinessInterfaceMgr::Instance() != nullptr) {
            CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
                Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)),
                m_window.SiteWidget());
        }
        return;
    }
    if (remote->StartClips()) {
        // The watch on the disk starts only when a clip really runs. It ends with the report of
        // state 15, or on the next tick that finds no clip.
        m_pDiskTimer->Start();
    } else if (CBusinessInterfaceMgr::Instance() != nullptr) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<Kelo7310::CPlaybackRemote*>(
            remote, PlaybackStreamName(stream), InstantPlaybackText::tr("start recording failed."),
            m_window.SiteWidget());
    }
}

// Runs on the disk timer and ends the clip when the space check fails. The timer is not stopped in
// that case, since the next tick finds no clip and does so.
void CInstantPlayback::CheckPlaybackVedioSpace() {
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote == nullptr || !remote->GetPlayer().GetPlayStream().IsClipping()) {
        m_pDiskTimer->Stop();
        return;
    }
    // Stored before the clip is stopped, so the error is in place for the reports that follow;
    // UpdatePlaybackState shows it with state 16 and resets it.
    m_iClipDiskError = CheckVedioSpace(QString());
    if (m_iClipDiskError != 0) {
        remote->GetPlayer().StopClips();
    }
}

// True means that the tag is refused and the user has been told, so the caller just returns. A
// running download of this remote counts whether or not it was started for tags.
bool CInstantPlayback::RefuseTagWhileDownloading() {
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote != nullptr && remote->GetDownloader().IsDownloading()) {
        if (CBusinessInterfaceMgr::Instance() != nullptr) {
            CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                InstantPlaybackText::tr("Please stop download first."), m_window.SiteWidget(), false);
        }
        return true;
    }
    return false;
}

// Shared end of both ways to add a tag. A null result from the remote means failure, and the
// notice is then built from the remote's last error.
void CInstantPlayback::InsertTag(const std::string& name) {
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote == nullptr) {
        return;
    }
    if (remote->InsertLabelFile(name) != nullptr) {
        // The files found so far do not include the new tag, so the search runs again before the
        // page's bottom is refreshed.
        m_pSearch->ReStartSearch();
        if (IsSelectedOnPage()) {
            m_window.UpdatePageBottom();
        }
    } else if (CBusinessInterfaceMgr::Instance() != nullptr) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<Kelo7310::CPlaybackRemote*>(
            remote, QString(), InstantPlaybackText::tr("Add tag failed!"), m_window.SitePage());
    }
}

void CInstantPlayback::OnSlotQuickAddTag() {
    // The playing test comes first, so a click without playback is ignored silently and does not
    // bring up the download notice.
    if (!IsPlaybacking() || RefuseTagWhileDownloading()) {
        return;
    }
    InsertTag(std::string());
}

void CInstantPlayback::OnSlotCustomAddTag() {
    if (!IsPlaybacking() || RefuseTagWhileDownloading()) {
        return;
    }
    Kelo7310::CPlaybackRemote* remote = Remote();
    CLineEditDialog dialog(m_window.SitePage());
    dialog.SetTitle(InstantPlaybackText::tr("Add Custom Tag"));
    const time_t osd = remote->GetPlayer().GetOSDTime();
    dialog.SetTagTime(QDateTime::fromSecsSinceEpoch(osd).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CInstantPlayback::OnSlotSaveTag);
    // Playback is held so that it does not run on from the time shown in the dialog. The earlier
    // state is put back afterwards: a playback that was already paused stays paused.
    const bool paused = remote->GetPlayer().GetPlayStream().IsPause();
    remote->Pause(true);
    CModalSeam::ExecDialog(dialog);
    remote->Pause(paused);
}

void CInstantPlayback::OnSlotSaveTag(const QString& str) {
    InsertTag(qKelo7310::ConvertFromUnicodeQString(str, false));
}

// Opens the tag download dialog, creating it on first use and keeping it until OnCloseDownload.
// The files come from the current search.
void CInstantPlayback::OnSlotDownLoadTag() {
    emit Clicked();
    std::vector<Kelo7310::CPlaybackFile*> tags;
    m_pSearch->GetTagFiles(tags);
    Kelo7310::CPlaybackRemote* remote = Remote();
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (m_pDownloadDlg == nullptr) {
        // Stays -1 when the camera has no device or the device is removed during the query; the
        // ability lookup is then made with -1.
        int deviceType = -1;
        CHandle<Kelo7310::CDevice> device = GetHDeviceByHStream(stream);
        try {
            if (!device.Empty()) {
                deviceType = device->GetDeviceData().DVRType;
            }
        } catch (const Kelo7310::CHandleException&) {
        }
        m_pDownloadDlg = new CRemoteSearchDownLoad(
            m_window.SitePage(),
            Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(deviceType));
    }
    // A running download keeps its title and its file list, so the click then only brings the
    // dialog up. Replacing the list would change the files under the download.
    if (remote == nullptr || !remote->GetDownloader().IsDownloading()) {
        m_bDownloadTag = true;
        m_pDownloadDlg->SetTitle(InstantPlaybackText::tr("Files download") + QLatin1Char('(') +
                                 GetGroupStreamName(stream, QStringLiteral(" ")) + QLatin1Char(')'));
        m_pDownloadDlg->SetDownloadFiles(tags, remote);
    }
    m_pDownloadDlg->show();
}

// Refreshes the dialog's list from the search. Nothing happens before tags were asked for, and the
// list of a running download is left alone.
void CInstantPlayback::OnUpdateDownLoadTag() {
    if (!m_bDownloadTag) {
        return;
    }
    std::vector<Kelo7310::CPlaybackFile*> tags;
    m_pSearch->GetTagFiles(tags);
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (m_pDownloadDlg != nullptr && (remote == nullptr || !remote->GetDownloader().IsDownloading())) {
        m_pDownloadDlg->SetDownloadFiles(tags, remote);
    }
}

// Clearing the pointer makes the next OnSlotDownLoadTag build a new dialog, and clearing the flag
// ends the refreshes of OnUpdateDownLoadTag.
void CInstantPlayback::OnCloseDownload() {
    delete m_pDownloadDlg;
    m_pDownloadDlg = nullptr;
    m_bDownloadTag = false;
}

void CInstantPlayback::SetPlayButtonLook(bool playing) {
    const QIcon icon(playing ? QStringLiteral(":/images/MainView/PlayBack/pause.png")
                             : QStringLiteral(":/images/MainView/PlayBack/play.png"));
    m_pBar->m_pBtnPlay->setIcon(icon);
    m_pActStart->setIcon(icon);
}

// The look shared by states 1 and 2. Sound and recording are enabled here because
// ApplyPlaybackLook does not handle them.
void CInstantPlayback::SetPlayingPresentation() {
    CPreviewPlayBottom* bar = m_pBar;
    ApplyPlaybackLook(Kelo7310::CPlaybackRemote::StatePlayStart);
    for (QToolButton* button : {bar->m_pBtnPlaybackVoice, bar->m_pBtnPlaybackRecord}) {
        button->setEnabled(true);
    }
    for (QAction* action : {m_pActVoice, m_pActRecord}) {
        action->setEnabled(true);
    }
    // Whether a tag can be added depends on the file being played, so those controls are decided
    // separately.
    OnSlotUpdateSwitchFile();
    // Qt does not repaint the frame from here on. SetStopPlaybackState turns this back on, and the
    // two must stay paired, or the frame would remain unpainted after a stop.
    m_window.SitePlaybackFrame()->setUpdatesEnabled(false);
}

// Common to a stop, an end and a failure, and used by ResetToStopped. The controls and the time
// timer are always set back; the two log entries need both the flag and a camera.
void CInstantPlayback::SetStopPlaybackState(const CHandle<CStream>& stream, bool log) {
    CPreviewPlayBottom* bar = m_pBar;
    ApplyPlaybackLook(Kelo7310::CPlaybackRemote::StatePlayStop);
    for (QToolButton* button :
         {bar->m_pBtnPlaybackVoice, bar->m_pBtnPlaybackRecord, bar->m_pBtnCustomTag, bar->m_pBtnQuickTag}) {
        button->setEnabled(false);
    }
    for (QAction* action : {m_pActVoice, m_pActRecord, m_pActQuickTag, m_pActCustomTag}) {
        action->setEnabled(false);
    }
    m_window.SitePlaybackFrame()->setUpdatesEnabled(true);
    // States 6 and 7 overwrite this value after the call, so their own assignment has to come
    // after it.
    m_iLastPlaybackState = 5;
    m_pTimeTimer->Stop();
    if (!log || stream.Empty()) {
        return;
    }
    CHandle<CStream> logged = stream;
    g_WriteUserLog(Kelo7310::tagOperationLog::StopRemotePlayback, logged);
    try {
        // Reading the key throws if the camera was removed meanwhile; only this log line is then
        // lost, as the controls are already reset.
        KELO_LOG(INF, "[fzo][CPreviewPlayWnd::UpdatePlayState]Stop [State %d] Remote Playback %d", 5,
                 static_cast<int>(logged->GetLSH()));
    } catch (const Kelo7310::CHandleException&) {
    }
}

// Takes the look from the state and the speed at this moment, and gives each bar button and its
// menu action the same setting. If neither pause nor play is marked visible, the shared button
// keeps its icon and text.
void CInstantPlayback::ApplyPlaybackLook(int state) {
    using Look = CPlaybackControlLook;
    // The instant playback of one window belongs to no synchronous group.
    const Look look = Look::Of(Look::Kind::InstantPlayback, state, GetPlaySpeed(), false, true);
    CPreviewPlayBottom* bar = m_pBar;
    // One button plays and pauses: it shows what a click does.
    if (look.pause.visible == Look::Flag::On) {
        SetPlayButtonLook(true);
        bar->m_pBtnPlay->setToolTip(InstantPlaybackText::tr("Pause"));
        m_pActStart->setText(InstantPlaybackText::tr("Pause"));
    } else if (look.play.visible == Look::Flag::On) {
        // Outside the stopped state a click returns a paused or altered playback to normal play,
        // so the text says so.
        const QString text = look.stopped ? InstantPlaybackText::tr("Play") : InstantPlaybackText::tr("Normal Play");
        SetPlayButtonLook(false);
        bar->m_pBtnPlay->setToolTip(text);
        m_pActStart->setText(text);
    }
    Look::ApplyEnabled(look.stop.enabled, bar->m_pBtnStop, m_pActStop);
    Look::ApplyEnabled(look.frame.enabled, bar->m_pBtnSigeleFrame, m_pActFrame);
    Look::ApplyEnabled(look.fast.enabled, bar->m_pBtnFast, m_pActFast);
    Look::ApplyEnabled(look.slow.enabled, bar->m_pBtnSlow, m_pActSlow);
    Look::ApplyEnabled(look.snapshot.enabled, bar->m_pBtnPlaybackSnapshot, m_pActSnapshot);
}

// Follows the reports of states 14 and 15 and not the click, so a clip that ends by itself also
// resets the button.
void CInstantPlayback::SetPlaybackRecordLook(bool recording) {
    const QIcon icon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                               : QStringLiteral(":/images/MainView/Preview/record.png"));
    const QString text =
        recording ? InstantPlaybackText::tr("Stop Recording") : InstantPlaybackText::tr("Start Recording");
    m_pBar->m_pBtnPlaybackRecord->setIcon(icon);
    m_pBar->m_pBtnPlaybackRecord->setToolTip(text);
    m_pActRecord->setIcon(icon);
    m_pActRecord->setText(text);
}

void CInstantPlayback::SetPlaybackSoundLook(bool open) {
    const QIcon icon(open ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                          : QStringLiteral(":/images/public/Volume/CloseSound.png"));
    m_pBar->m_pBtnPlaybackVoice->setIcon(icon);
    m_pBar->m_pBtnPlaybackVoice->setToolTip(open ? InstantPlaybackText::tr("Close Voice")
                                                 : InstantPlaybackText::tr("Open Voice"));
    m_pActVoice->setIcon(icon);
    // The menu says Open Sound where the tooltip says Open Voice. Translations are found by the
    // source text, so changing either needs a matching entry; CreateMenu uses the menu's text too.
    m_pActVoice->setText(open ? InstantPlaybackText::tr("Close Voice") : InstantPlaybackText::tr("Open Sound"));
}

// Receives each report of the search and is the place where most controls change. The page can be
// null; the controls and the remembered state are still updated then, but several notices are left
// out.
void CInstantPlayback::UpdatePlaybackState(Kelo7310::CPlaybackRemote::StateType statePlay,
                                           REMOTE_PLAYBACK_DATA struData, unsigned int uStreamLsh) {
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    // Without a camera key both handles stay empty, and the user log entries for start and stop
    // are skipped.
    if (uStreamLsh != kPlaybackNoStreamKey) {
        Kelo7310::CSingleton<Kelo7310::CGroupMgr>::Instance()->FindGroupAndStream(group, stream, uStreamLsh);
    }
    const int state = static_cast<int>(statePlay);
    const QString text = qKelo7310::ConvertToUnicode(struData.szText, false);
    QWidget* const page = m_window.SitePage();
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
        // Unlike state 1 this neither logs, starts the timer nor changes the remembered state, so
        // the play button acts as it did before.
        case 2:
            SetPlayingPresentation();
            break;
        case 5:
            SetStopPlaybackState(stream, true);
            break;
        case 6:
            SetStopPlaybackState(stream, true);
            if (CBusinessInterfaceMgr::Instance() != nullptr) {
                CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                    InstantPlaybackText::tr("Playback finished."), m_window.SiteWidget(), false);
            }
            m_iLastPlaybackState = 6;
            break;
        case 7:
            SetStopPlaybackState(stream, true);
            // A failure is announced only while the window is on a page, but it is remembered
            // either way, so the play button can start again.
            if (page) {
                g_EventInfoException(stream, UI_Exception_Playback, m_window.SiteWidget());
            }
            m_iLastPlaybackState = 7;
            break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            // These states differ only in what the look makes of them. Remembering the number is
            // what lets PlaybackStartPlay choose between pausing and normal play.
            ApplyPlaybackLook(state);
            m_iLastPlaybackState = state;
            break;
        case 14:
            SetPlaybackRecordLook(true);
            break;
        case 15:
            SetPlaybackRecordLook(false);
            // The clip is over, so there is no more need to watch the disk.
            m_pDiskTimer->Stop();
            break;
        case 16:
            if (page && CBusinessInterfaceMgr::Instance() != nullptr) {
                CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(text, m_window.SiteWidget(),
                                                                                      true);
                // A clip ended by the disk check gets a second notice with the cause. The error is
                // cleared once shown, so that a later clip does not repeat it.
                if (m_iClipDiskError != 0) {
                    CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
                        Kelo7310::CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(
                            static_cast<unsigned>(m_iClipDiskError)),
                        m_window.SiteWidget());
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
            // The dialog follows the download even when the window is on no page; only the notices
            // below need one. States 21 and 25 give no notice.
            if (m_pDownloadDlg != nullptr) {
                m_pDownloadDlg->SetState(statePlay, struData);
            }
            if (page && CBusinessInterfaceMgr::Instance() != nullptr) {
                if (state == 22 || state == 26) {
                    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(text, m_window.SiteWidget(),
                                                                                          true);
                } else if (state == 23) {
                    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
                        InstantPlaybackText::tr("Download complete!"), m_window.SiteWidget(), false);
                }
            }
            break;
        case 24:
            if (page) {
                if (m_pDownloadDlg != nullptr) {
                    m_pDownloadDlg->SetState(statePlay, struData);
                }
                g_EventInfoException(stream, UI_Exception_Download, m_window.SiteWidget());
            }
            break;
        default:
            break;
    }
    // Sent after every report, whatever the state, so the text cannot lag behind a speed change
    // that came with it.
    emit SpeedTextChanged(SpeedText(GetPlaySpeed()));
    // The page's bottom shows the selected window, so reports of the others must not refresh it.
    if (IsSelectedOnPage()) {
        m_window.UpdatePageBottom();
    }
}

// Decides from the file now playing whether tags can be added. The recorder types are tested as a
// range, so the order of their enum values matters; the NAS type counts only when the remote is
// not a PCNVR. Without a remote or a current file, tagging is off.
void CInstantPlayback::OnSlotUpdateSwitchFile() {
    bool tagging = false;
    Kelo7310::CPlaybackRemote* remote = Remote();
    if (remote != nullptr) {
        if (Kelo7310::CPlaybackFile* file = remote->GetPlayer().GetCurPlayFile()) {
            const int type = file->GetFileType();
            tagging =
                (type >= Kelo7310::CPlaybackFile::TypeDVRContinuous && type <= Kelo7310::CPlaybackFile::TypeDVRLabel) ||
                (type == Kelo7310::CPlaybackFile::TypeNASContinuous && !remote->IsPCNVR());
        }
    }
    m_pBar->m_pBtnQuickTag->setEnabled(tagging);
    m_pBar->m_pBtnCustomTag->setEnabled(tagging);
    m_pActQuickTag->setEnabled(tagging);
    m_pActCustomTag->setEnabled(tagging);
}

void CInstantPlayback::UpdatePlaybackTime() {
    // The slider belongs to the page, so an unselected window must not move it. The playing test
    // comes last and also ensures that the remote used below is not null.
    if (m_window.SiteState() != 1 || !IsSelectedOnPage() || !IsPlaybacking()) {
        return;
    }
    const time_t osd = Remote()->GetPlayer().GetOSDTime();
    // A negative time is not passed on, and the slider stays where it is until the next tick.
    if (osd >= 0) {
        m_window.SetPageTimeSlider(osd);
    }
}
