/*
 * Carries out the window's snapshot, clip, download and fish-eye commands, its context menu and
 * the operation log entries. Snapshot, Record and DownLoad pass a common gate: CameraOfPlayback
 * supplies key and name, VerifyRight tests the operator's right on that key, and the first two
 * also need ReportSpace to agree. A clip ended for lack of space takes two steps, CheckClipSpace
 * storing the error and ReportClipStop showing and clearing it. The download dialog exists only
 * after the first permitted DownLoad, and the methods that feed it do nothing before that.
 */
#include "playback/CPlaybackWndTools.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "BusinessRelated/DiskSpace.h"
#include "FishEye/FishEyeDialog.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/GuiTextCodec.h"
#include "Zul.h"
#include "playback/CPlayBackWidgetPrivate.h"
#include "playback/CPlaybackDownLoad.h"
#include "playback/CPlaybackWndState.h"
#include "playback/CSmartMenu.h"
#include "playback/CTagMenu.h"

using Kelo7310::CPlaybackRemote;

CPlaybackWndTools::CPlaybackWndTools(CPlaybackWndState& state, const CPlaybackWndLook::Widgets& look, QWidget* window,
                                     QObject* banner, Kelo7310::CUserMgr* users, Kelo7310::CLocalLogMgr* logs,
                                     CErrorInfoMgr* errors)
    : m_state(state),
      m_look(look),
      m_window(window),
      m_banner(banner),
      m_users(users),
      m_logs(logs),
      m_errors(errors) {}

CPlaybackDownLoad* CPlaybackWndTools::DownLoadDlg() const { return m_pDownLoadDlg.data(); }

unsigned CPlaybackWndTools::CurrentUser() const {
    Kelo7310::tagUserData user;
    // Preset because the call's outcome is not examined: if the record is left untouched, the
    // result is the same all-ones value that the log calls use for "none".
    user.LSH = -1;
    m_users->GetCurrentUserData(user);
    return static_cast<unsigned>(user.LSH);
}

// `text` is the source string, looked up in the CPlaybackWnd context, so the log stores it already
// translated. `clipKey` counts only when `clip` is true; otherwise "none" is written in its place.
void CPlaybackWndTools::WriteOperationLog(const qKelo7310::CPlaybackRemoteEvent& event, int type, const char* text,
                                          bool clip, unsigned clipKey) {
    const unsigned none = static_cast<unsigned>(-1);
    // The camera the playback had when it reported: a stop may arrive after
    // the window was emptied.
    m_logs->AddOperationLog(
        none, event.m_nParam1, event.m_nParam2, static_cast<long>(ZUL_GetWallTime() / 1000),
        static_cast<Kelo7310::tagOperationLog::LogType>(type),
        qKelo7310::ConvertFromUnicodeQString(QCoreApplication::translate("CPlaybackWnd", text), false), CurrentUser(),
        false, none, clip, clip ? clipKey : none);
}

// Callers may use `key` and `name` only after true. A handle can pass the Empty() test and still
// throw when its record is read, so the exception is turned into the same false as a missing
// camera.
bool CPlaybackWndTools::CameraOfPlayback(unsigned& key, QString& name) const {
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return false;
    }
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
    if (camera.Empty()) {
        return false;
    }
    try {
        const Kelo7310::tagStreamData record = camera->GetStreamData();
        key = static_cast<unsigned>(record.LSH);
        name = qKelo7310::ConvertToUnicode(record.Name, false);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
    return true;
}

bool CPlaybackWndTools::VerifyRight(int right, unsigned key, const QString& name, const QString& refusal) {
    if (m_users->VerifyCurUserPermis(static_cast<Kelo7310::tagPermissionData::PermissionType>(right), key)) {
        return true;
    }
    // The camera name leads the notice: with the name "Gate" it reads "Gate No remote snapshot
    // privilege."
    CBusinessInterfaceMgr::Instance()->ShowInformationAtScreenRightBottom(name + " " + refusal, m_window, false);
    return false;
}

bool CPlaybackWndTools::ReportSpace(int code) {
    // Zero means that the space check passed; other codes are looked up as interface errors, shown
    // and added as an event.
    if (code == 0) {
        return true;
    }
    CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
        m_errors->GetUiErrorInfo(static_cast<unsigned>(code)), m_window);
    return false;
}

void CPlaybackWndTools::Snapshot() {
    emit SignalSelectThis();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    // The order matters: the first call fills the key and name that the second needs, and || stops
    // at the first refusal, so the operator gets one notice at most. An operator without the right
    // hears nothing about disk space.
    if (!CameraOfPlayback(key, name) ||
        !VerifyRight(Kelo7310::tagPermissionData::Snapshot, key, name,
                     QCoreApplication::translate("CPlaybackWnd", "No remote snapshot privilege.")) ||
        !ReportSpace(CheckSnapshotSpace(QString()))) {
        return;
    }
    // Not tested for null, because CameraOfPlayback returned true only after finding a remote.
    CPlaybackRemote* remote = m_state.Remote();
    CBusinessInterfaceMgr* notices = CBusinessInterfaceMgr::Instance();
    if (!remote->Snapshot()) {
        notices->ShowLastErrorInfo(remote, name, QCoreApplication::translate("CPlaybackWnd", "Snapshot failed."),
                                   m_window);
        return;
    }
    // Read right after the successful call, so that time, key and path in the log and the notice
    // come from the same picture.
    const Kelo7310::tagSnapshotFileData shot = remote->GetPlayer().GetLastSnapshot();
    const unsigned none = static_cast<unsigned>(-1);
    // The keys come from the window's state, whereas WriteOperationLog takes them from the event.
    // The last four arguments attach the snapshot by its key and leave the clip part empty.
    m_logs->AddOperationLog(none, static_cast<unsigned>(m_state.m_groupKey.load()),
                            static_cast<unsigned>(m_state.m_streamKey.load()), shot.CreateTime,
                            Kelo7310::tagOperationLog::PlaybackSnapshot,
                            qKelo7310::ConvertFromUnicodeQString(QObject::tr("Remote Capture"), false), CurrentUser(),
                            true, shot.LSH, false, none);
    notices->ShowSnapshotAtScreenRightBottom(qKelo7310::ConvertToUnicode(shot.FilePath, false), m_window);
}

void CPlaybackWndTools::Record() {
    emit SignalSelectThis();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    // The space check comes before a stop too: a short disk reports itself,
    // and the next on-screen-time tick ends the clip.
    if (!CameraOfPlayback(key, name) ||
        !VerifyRight(Kelo7310::tagPermissionData::RemoteRecord, key, name,
                     QCoreApplication::translate("CPlaybackWnd", "No remote record privilege.")) ||
        !ReportSpace(CheckVedioSpace(QString()))) {
        return;
    }
    CPlaybackRemote* remote = m_state.Remote();
    // One command serves as start and stop, chosen by whether the stream is clipping now.
    if (remote->GetPlayer().GetPlayStream().IsClipping()) {
        remote->GetPlayer().StopClips();
    } else if (!remote->StartClips()) {
        CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(
            remote, name, QCoreApplication::translate("CPlaybackWnd", "start recording failed."), m_window);
    }
}

void CPlaybackWndTools::CheckClipSpace() {
    CPlaybackRemote* remote = m_state.Remote();
    if (remote != nullptr && remote->GetPlayer().GetPlayStream().IsClipping()) {
        // Stored before StopClips, so the code is in place however soon the stop is reported. A
        // result of 0 overwrites an older code and lets the clip run on.
        m_nClipStopError = static_cast<unsigned>(CheckVedioSpace(QString()));
        if (m_nClipStopError != 0) {
            remote->GetPlayer().StopClips();
        }
    }
}

void CPlaybackWndTools::ReportClipStop() {
    // Non-zero only when CheckClipSpace ended the clip. Example: code 7 is stored, the clip stops,
    // 7 is shown here and the field returns to 0, so a later stop by the operator shows no error.
    if (m_nClipStopError != 0) {
        CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(m_errors->GetUiErrorInfo(m_nClipStopError),
                                                                            m_window);
        m_nClipStopError = 0;
    }
}

void CPlaybackWndTools::ReportClipFailed() {
    // Space is measured afresh to find out whether it explains the failure; when the check gives
    // 0, nothing is shown here.
    const int code = CheckVedioSpace(QString());
    if (code != 0) {
        CBusinessInterfaceMgr::Instance()->ShowInfoAtRightBottomANDAddEvent(
            m_errors->GetUiErrorInfo(static_cast<unsigned>(code)), m_window);
    }
}

void CPlaybackWndTools::DownLoad() {
    emit SignalSelectThis();
    unsigned key = static_cast<unsigned>(-1);
    QString name;
    if (!CameraOfPlayback(key, name) ||
        !VerifyRight(Kelo7310::tagPermissionData::DownloadRemoteFile, key, name,
                     QCoreApplication::translate("CPlaybackWnd", "No remote download privilege."))) {
        return;
    }
    // Created once and then reused, so the signal is connected a single time and one request does
    // not start several downloads.
    if (m_pDownLoadDlg == nullptr) {
        m_pDownLoadDlg = new CPlaybackDownLoad(m_state.Page(), m_state.Id(), m_window);
        connect(m_pDownLoadDlg, &CPlaybackDownLoad::SignalBeginDownLoad, this, &CPlaybackWndTools::SignalBeginDownLoad);
    }
    // Title and file list are set on each opening, since the dialog outlives a change of camera or
    // of the lists.
    m_pDownLoadDlg->SetDownLoadTitle(m_state.CameraTitle());
    m_pDownLoadDlg->InitDownloadFiles();
    m_pDownLoadDlg->show();
}

void CPlaybackWndTools::ResetDownload() {
    if (m_pDownLoadDlg != nullptr) {
        // The running download is stopped before the dialog is hidden and its contents reset, so
        // Reset does not clear data still in use.
        m_pDownLoadDlg->OnStopDonload();
        m_pDownLoadDlg->hide();
        m_pDownLoadDlg->Reset();
    }
}

void CPlaybackWndTools::ListsReplaced() {
    // With no dialog there is nothing to bring up to date: the first DownLoad calls
    // InitDownloadFiles itself.
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->ListsReplaced();
    }
}

void CPlaybackWndTools::InsertTag(Kelo7310::CPlaybackFile* tag) {
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->InsertLabelFile(tag);
    }
}

void CPlaybackWndTools::DeleteTag(int row) {
    if (m_pDownLoadDlg != nullptr) {
        m_pDownLoadDlg->DeleteLabelFiles(row);
    }
}

void CPlaybackWndTools::StartFishEye() {
    CPlaybackRemote* remote = m_state.Remote();
    if (remote == nullptr) {
        return;
    }
    FishEyeDialog dialog(m_window, true);
    // A state reported on a core thread reaches the dialog through the GUI
    // event loop as a copy; one raised on the GUI thread (the dialog's own
    // seek among them) arrives at once, so that the dialog can tell it apart.
    qRegisterMetaType<qKelo7310::CPlaybackRemoteEvent>("CPlaybackRemoteEvent&");
    // Sent before the camera is checked, so listeners may receive a dialog that never opens. It
    // lives on this method's stack: the pointer must not be kept after StartFishEye returns.
    emit SignalFishEyeOpened(&dialog);
    int loginId = -1;
    unsigned channelKey = static_cast<unsigned>(-1);
    unsigned channelNumber = 0;
    try {
        const Kelo7310::CHandle<Kelo7310::CStream> camera = remote->GetStreamHandle();
        if (camera.Empty()) {
            return;
        }
        const Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
        if (channel.Empty()) {
            return;
        }
        channelKey = channel->GetLSH();
        loginId = channel->GetHostDeviceUserID();
        channelNumber = static_cast<unsigned>(channel->GetChannelNo());
    } catch (const Kelo7310::CHandleException&) {
        return;
    }
    // Catches a channel without a key or without a login; login 0 is accepted, -1 is not.
    if (channelKey == static_cast<unsigned>(-1) || loginId < 0) {
        return;
    }
    // Control objects, port, login and channel are all handed over before startFishEye, and the
    // dialog is run last.
    dialog.setControlObject("playback", m_banner, m_window);
    dialog.setFishEyeMainPort(remote->getPort(), loginId, channelKey, channelNumber);
    dialog.startFishEye();
    CModalSeam::ExecDialog(dialog);
}

void CPlaybackWndTools::ShowMenu(int sensitivity) {
    const CPlaybackWndLook::Widgets& w = m_look;
    // The menu is temporary, but adding actions and submenus does not pass ownership in Qt, so
    // those in m_look survive for the next call.
    QMenu menu(m_window);
    menu.addActions({w.playAction, w.pauseAction, w.stopAction, w.slowAction, w.fastAction, w.frameAction});
    menu.addSeparator();
    menu.addAction(w.zoomAction);
    menu.addSeparator();
    menu.addMenu(w.tagMenu);
    // Shifts a count from 1 to an index from 0, so 1 becomes 0 and 3 becomes 2. Done before the
    // menu opens, so the submenu already reflects the current value.
    w.smartMenu->OnSensitivity(sensitivity - 1);
    menu.addMenu(w.smartMenu);
    menu.addSeparator();
    menu.addActions({w.snapshotAction, w.recordAction, w.downloadAction, w.voiceAction});
    menu.addSeparator();
    menu.addAction(w.fishAction);
    CModalSeam::ExecMenu(menu, QCursor::pos());
}
