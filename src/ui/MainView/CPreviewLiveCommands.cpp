/*
 * Carries out the menu and tool bar commands of one play window on its live stream or, when
 * SiteState() is 1, on the instant playback for snapshot, clip state, sound and volume. No mode or
 * recording flag is kept here: the commands ask the window, the preview and the playback again on
 * every call, so they follow a mode change by themselves. Commands started by a click emit
 * Clicked, and a recording change is announced by RecordToggled. Refused commands mostly end
 * silently or with a privilege toast, while failed sound or record starts go to
 * CBusinessInterfaceMgr.
 */
#include "MainView/CPreviewLiveCommands.h"

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/MediaStart.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "CViewStoregeManager.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "MainView/CInstantPlayback.h"
#include "MainView/CPreviewPlayBottom.h"
#include "MainView/IPreviewWndSite.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CWarningDlg.h"
#include "Public/GuiTextCodec.h"
#include "Public/struFrameTypeData.h"
#include "StreamConfig/CStreamConfig.h"
#include "playback/MainViewBusiness.h"

#include <QCoreApplication>
#include <QToolButton>

using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using qKelo7310::struFrameTypeData;

namespace {

// The window's texts keep the window's translation context.
struct LiveCommandsText {
    Q_DECLARE_TR_FUNCTIONS(CPreviewPlayWnd)
};

// Guards the name lookup because it is evaluated as an argument of the error reports: an exception
// here would lose the report itself. A camera that is gone gives an empty name.
QString LiveCommandsStreamName(const CHandle<CStream>& stream) {
    try {
        return stream.Empty() ? QString() : qKelo7310::ConvertToUnicode(stream->GetName().c_str(), false);
    } catch (const Kelo7310::CHandleException&) {
        return QString();
    }
}

}  // namespace

// Nothing is owned or copied, so the window, preview, bar and playback must outlive this object.
// The preview and bar pointers are used without a null check; the playback's Remote() may be null
// and is tested where it is dereferenced here.
CPreviewLiveCommands::CPreviewLiveCommands(IPreviewWndSite& window, CPreviewStream* preview, CPreviewPlayBottom* bar,
                                           const CInstantPlayback& playback)
    : m_window(window), m_pPreview(preview), m_pBar(bar), m_playback(playback) {}

CPreviewLiveCommands::~CPreviewLiveCommands() = default;

void CPreviewLiveCommands::Snapshot() {
    emit Clicked();
    // Read before the snapshot is taken, so the page the window had at the click decides whether
    // the picture is shown there.
    const bool onPage = m_window.SitePage() != nullptr;
    if (!m_window.SitePreviewing()) {
        return;
    }
    QString path;
    const bool taken = m_window.SiteState() == 1
                           ? g_RemotePlayback_Snapshot(m_playback.Remote(), path, m_window.SiteWidget())
                           : MainView_Snapshot(m_pPreview, path, m_window.SiteWidget());
    if (taken && onPage) {
        m_window.ShowSnapshotOnPage(path);
    }
}

// Toggles by the stream's own state. RecordToggled comes from UiStartLocalRecord on the way in and
// from here on the way out, so one successful click gives one signal.
void CPreviewLiveCommands::LocalRecord() {
    emit Clicked();
    if (!m_pPreview->IsRecording()) {
        // A named copy is needed because the parameter is a non-const reference; the callee
        // ignores it and reads the preview's handle itself.
        CHandle<CStream> stream = m_pPreview->m_hStream;
        UiStartLocalRecord(stream);
    } else if (m_window.SitePreviewing()) {
        m_pPreview->GetRecord().StopRecord();
        emit RecordToggled();
    }
}

// The result means more than "recording": true is also returned when the operator declines to stop
// the running recording. False stands for no preview, no privilege or a failed start, so use
// IsLocalRecord to learn the actual state.
bool CPreviewLiveCommands::UiStartLocalRecord(CHandle<CStream>& /*stream*/) {
    if (!m_window.SitePreviewing()) {
        return false;
    }
    // One handle serves the privilege check, the question and the stop, so all three concern the
    // same camera even if the preview's handle changes while the question is open.
    CHandle<CStream> previewed = m_pPreview->m_hStream;
    if (!g_VerifyPrivilege(Kelo7310::tagPermissionData::Record, previewed, m_window.SiteWidget(),
                           qKelo7310::ShowNoPrivilegeToast)) {
        return false;
    }
    if (m_window.IsStreamRecorded(previewed)) {
        // The answer 1 means continue; any other answer leaves the running recording untouched.
        if (CWarningDlg::CheckMessageInfo(
                LiveCommandsText::tr("Start Record"),
                LiveCommandsText::tr("This camera is recording, continue will stop recording first. Are you "
                                     "sure you want to continue?"),
                m_window.SiteWidget()) != 1) {
            return true;
        }
        // Must come before StartRecord, since the operator was told that the running recording is
        // stopped first.
        m_window.StopStreamRecorded(previewed);
    }
    if (m_pPreview->StartRecord()) {
        emit RecordToggled();
        return true;
    }
    if (CBusinessInterfaceMgr::Instance() != nullptr) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<CPreviewStream*>(
            m_pPreview, LiveCommandsStreamName(previewed), LiveCommandsText::tr("start recording failed."),
            m_window.SiteWidget());
    }
    return false;
}

// Does not ask whether a recording is running, so the signal is sent in either case. Receivers
// should read IsLocalRecord rather than flip a flag of their own.
bool CPreviewLiveCommands::StopLocalRecord() {
    if (!m_window.SitePreviewing()) {
        return false;
    }
    m_pPreview->GetRecord().StopRecord();
    emit RecordToggled();
    return true;
}

bool CPreviewLiveCommands::IsLocalRecord() const { return m_window.SitePreviewing() && m_pPreview->IsRecording(); }

bool CPreviewLiveCommands::IsRecord() const {
    if (m_window.SiteState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_playback.Remote();
        return remote != nullptr && remote->GetPlayer().GetPlayStream().IsClipping();
    }
    return IsLocalRecord();
}

// Toggles the preview's sound whatever SiteState says, unlike OpenVoice. "vp" becomes true on a
// click that closes the sound and false on one that asks to open it, and it is written before
// Clicked goes out.
void CPreviewLiveCommands::VoiceCtrl() {
    // The fisheye window reads "vp" right after its click, before the
    // decoder's state arrives.
    if (m_pPreview->m_playStream.IsSoundOpened()) {
        m_pPreview->m_playStream.CloseSound();
        m_pBar->m_pBtnVoiceCtrl->setProperty("vp", true);
    } else {
        if (!m_pPreview->m_playStream.OpenSound() && CBusinessInterfaceMgr::Instance() != nullptr) {
            CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<CPreviewStream*>(
                m_pPreview, LiveCommandsStreamName(m_pPreview->m_hStream), LiveCommandsText::tr("Open sound failed."),
                m_window.SiteWidget());
        }
        m_pBar->m_pBtnVoiceCtrl->setProperty("vp", false);
    }
    emit Clicked();
}

// Does not go through CurrentDecoder because the error report needs the object that failed, typed
// as playback or preview. Playback mode without a remote returns false with no message, as there
// is nothing to report on.
bool CPreviewLiveCommands::OpenVoice() {
    if (m_window.SiteState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_playback.Remote();
        if (remote == nullptr) {
            return false;
        }
        if (remote->OpenSound()) {
            return true;
        }
        if (CBusinessInterfaceMgr::Instance() != nullptr) {
            CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<Kelo7310::CPlaybackRemote*>(
                remote, LiveCommandsStreamName(remote->GetStreamHandle()), LiveCommandsText::tr("Open sound failed."),
                m_window.SiteWidget());
        }
        return false;
    }
    if (m_pPreview->m_playStream.OpenSound()) {
        return true;
    }
    if (CBusinessInterfaceMgr::Instance() != nullptr) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo<CPreviewStream*>(
            m_pPreview, LiveCommandsStreamName(m_pPreview->m_hStream), LiveCommandsText::tr("Open sound failed."),
            m_window.SiteWidget());
    }
    return false;
}

// The returned pointer is borrowed from the playback or the preview. Ask for it anew on each use,
// as the callers here do, and expect null in playback mode without a remote.
Kelo7310::CPlayStream* CPreviewLiveCommands::CurrentDecoder() const {
    if (m_window.SiteState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_playback.Remote();
        return remote != nullptr ? &remote->GetPlayer().GetPlayStream() : nullptr;
    }
    return &m_pPreview->m_playStream;
}

bool CPreviewLiveCommands::CloseVoice() {
    Kelo7310::CPlayStream* decoder = CurrentDecoder();
    return decoder != nullptr && decoder->CloseSound();
}

// Stricter than the decoder alone: a window that is not previewing counts as silent even if its
// decoder has sound open.
bool CPreviewLiveCommands::IsOpenVoice() const {
    if (!m_window.SitePreviewing()) {
        return false;
    }
    const Kelo7310::CPlayStream* decoder = CurrentDecoder();
    return decoder != nullptr && decoder->IsSoundOpened();
}

bool CPreviewLiveCommands::SetVolume(unsigned short volume) {
    if (m_window.SiteState() == 1) {
        Kelo7310::CPlaybackRemote* remote = m_playback.Remote();
        return remote != nullptr && remote->SetVolume(volume);
    }
    return m_pPreview->m_playStream.SetVolume(volume);
}

// 0 can mean a volume of zero or, in playback mode, that there is no decoder to ask.
unsigned short CPreviewLiveCommands::GetVolume() const {
    const Kelo7310::CPlayStream* decoder = CurrentDecoder();
    return decoder != nullptr ? decoder->GetVolume() : 0;
}

void CPreviewLiveCommands::CheckTime() {
    emit Clicked();
    const bool onPage = m_window.SitePage() != nullptr;
    if (!m_window.SitePreviewing()) {
        return;
    }
    CHandle<CStream> stream = m_pPreview->m_hStream;
    // The check runs for a window without a page too; the page and the manager matter just for the
    // success message.
    if (CheckDeviceTime(stream, m_window.SiteWidget()) && onPage && CBusinessInterfaceMgr::Instance() != nullptr) {
        CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(
            LiveCommandsText::tr("Synchronize time successful."), m_window.SiteWidget(), false);
    }
}

// Works without a running preview, and the handle is passed on unchecked, so ShowStreamStateOnPage
// can receive an empty one.
void CPreviewLiveCommands::ShowStreamState() {
    emit Clicked();
    if (m_window.SitePage() != nullptr) {
        m_window.ShowStreamStateOnPage(m_pPreview->m_hStream);
    }
}

void CPreviewLiveCommands::ShowStreamConfig() {
    emit Clicked();
    // The page and the stream are taken before ShowView changes what is on screen, so the later
    // steps still refer to the window as it was clicked.
    const bool onPage = m_window.SitePage() != nullptr;
    CHandle<CStream> stream = m_pPreview->m_hStream;
    if (stream.Empty() || !g_VerifyPrivilege(Kelo7310::tagPermissionData::CameraConfiguration, stream,
                                             m_window.SiteWidget(), qKelo7310::ShowNoPrivilegeToast)) {
        return;
    }
    if (!m_window.SitePreviewing()) {
        return;
    }
    CViewStoregeManager* pages = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    pages->ShowView(struFrameTypeData::CameraConfiguration);
    // The cast gives null if the view is missing or of another class; the page has then been
    // requested but no camera is selected on it.
    if (auto* config = qobject_cast<CStreamConfig*>(pages->GetViewByType(struFrameTypeData::CameraConfiguration))) {
        config->ChangeToStream(stream);
    }
    // Full screen is left just when both pages share a frame; with separate frames the live page
    // keeps its state.
    if (onPage && m_window.PageSharesFrameWithStreamConfig() && m_window.PageFullScreen()) {
        m_window.TogglePageFullScreen();
    }
}

// Collects the camera's identifiers first and opens the dialog only if they are complete. A
// missing stream, channel or login ends the command without a message.
void CPreviewLiveCommands::OnFishEyeStart() {
    emit Clicked();
    FishEyeDialog dialog(m_window.SiteWidget(), false);
    // These start values mean "not found" and are tested again below. A key of 12 with user id -1
    // is refused, while user id 0 is accepted.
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
        // Without a host device the address part stays empty: a camera named Gate would give the
        // title "_Gate".
        const QString address = device == nullptr ? QString() : QString::fromLatin1(device->GetDeviceData().Address);
        title = address + QLatin1Char('_') + qKelo7310::ConvertToUnicode(channel->GetName().c_str(), true);
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    if (channelKey == 0xFFFFFFFFu || userId < 0) {
        return;
    }
    dialog.setProperty("camera_name", title);
    // The bar is handed over because the dialog finds the sound button in it by object name and
    // reads its "vp" property.
    dialog.setControlObject(QStringLiteral("preview"), m_pBar, m_window.SiteWidget());
    dialog.setFishEyeMainPort(m_pPreview->getPort(), userId, channelKey, channelNumber);
    dialog.startFishEye();
    CModalSeam::ExecDialog(dialog);
}
