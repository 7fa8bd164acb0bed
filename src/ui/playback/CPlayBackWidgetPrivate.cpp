/*
 * Keeps the state that the playback windows share, in maps keyed by window number: one owns the
 * playbacks, the others hold search results. Reads look a playback up by window and answer null or
 * false when there is none, so callers need not check first. Effects on the widgets go through the
 * page interface or the volume button, which follows the selected window alone. Changes to the
 * playback map here are made under the mutex, because observers look playbacks up under it too.
 */
#include "playback/CPlayBackWidgetPrivate.h"

#include <QIcon>

#include "BusinessRelated/CameraLookup.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "DeviceConfig/CDeviceAbilityMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Playback/SynPlaybackRemote.h"
#include "Public/CHandleException.h"
#include "Public/CSingleton.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/Volume/CVolumeButton.h"
#include "Zul.h"

using Kelo7310::CPlaybackRemote;

namespace {

time_t WallSeconds() { return static_cast<time_t>(ZUL_GetWallTime() / 1000); }

}  // namespace

CPlayBackWidgetPrivate::CPlayBackWidgetPrivate() : m_tmSearchStart(WallSeconds()), m_tmSearchEnd(WallSeconds()) {}

// Takes no lock itself, so GetPlaybackRemoteEvent can call it while it holds the mutex, which is
// not recursive. The sign is tested before the cast, since -1 would otherwise become a huge
// unsigned key.
CPlaybackRemote* CPlayBackWidgetPrivate::GetPlaybackRemote(int window) const {
    return window < 0 ? nullptr : m_mapPlaybackRemote.value(static_cast<unsigned>(window), nullptr);
}

bool CPlayBackWidgetPrivate::IsPlaying(int window) const {
    CPlaybackRemote* remote = GetPlaybackRemote(window);
    return remote != nullptr && remote->GetPlayer().IsPlayback();
}

bool CPlayBackWidgetPrivate::IsDownloading(int window) const {
    CPlaybackRemote* remote = GetPlaybackRemote(window);
    return remote != nullptr && remote->GetDownloader().IsDownloading();
}

CPlaybackWnd* CPlayBackWidgetPrivate::SelectedWnd() const {
    return m_iSelectWnd >= 0 && m_iSelectWnd < m_vecPlaybackWnd.size() ? m_vecPlaybackWnd[m_iSelectWnd] : nullptr;
}

// Resets every window and empties the shared data, but leaves the selected window number as it is.
// The playbacks go last, since the steps before still look them up or hand them on.
void CPlayBackWidgetPrivate::Clear() {
    for (int id = 0; id < m_vecPlaybackWnd.size(); ++id) {
        m_pWindows->ResetWindow(id);
        if (CPlaybackRemote* remote = GetPlaybackRemote(id)) {
            m_pWindows->ObserveRemote(id, remote, false);
        }
    }
    m_iSearchWndCount = 0;
    m_mapToolBarType.clear();
    m_tmSearchStart = WallSeconds();
    m_tmSearchEnd = WallSeconds();
    m_mapRecordFiles.clear();
    m_mapRecordTimes.clear();
    m_mapSmartFiles.clear();
    m_mapSmartTimes.clear();
    m_mapTagFiles.clear();
    m_mapTagTimes.clear();
    // The synchronous group is emptied before the playbacks are deleted below, so it is not left
    // holding pointers to them.
    if (m_pSynPlayback != nullptr) {
        m_pSynPlayback->Clear();
    }
    // The swap empties the map in one short step under the lock and leaves the playbacks in a
    // local map for deletion.
    QMap<unsigned, CPlaybackRemote*> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        gone.swap(m_mapPlaybackRemote);
    }
    DeleteTakenOut(gone.values());
}

// Out of the map under the lock, no observer can reach them any more: an
// observer looks a playback up and reads it only while it holds the lock.
// Deleting them after the lock keeps the playbacks' own locks out of it.
void CPlayBackWidgetPrivate::DeleteTakenOut(const QList<CPlaybackRemote*>& remotes) {
    for (CPlaybackRemote* remote : remotes) {
        delete remote;
    }
}

// Drops only the window's search results; its playback and tool bar type stay.
void CPlayBackWidgetPrivate::ClearOne(int window) {
    const unsigned key = static_cast<unsigned>(window);
    m_mapRecordFiles.remove(key);
    m_mapRecordTimes.remove(key);
    m_mapSmartFiles.remove(key);
    m_mapSmartTimes.remove(key);
    m_mapTagFiles.remove(key);
    m_mapTagTimes.remove(key);
}

// Takes ownership of the playback, which is why a window out of range deletes it. The new playback
// must not be the one the window already holds, because the old one is deleted before the new one
// is stored.
void CPlayBackWidgetPrivate::SetPlaybackRemote(int window, CPlaybackRemote* remote) {
    if (window < 0 || window >= m_vecPlaybackWnd.size()) {
        delete remote;
        return;
    }
    const unsigned key = static_cast<unsigned>(window);
    if (CPlaybackRemote* old = GetPlaybackRemote(window)) {
        old->StopPlayback();
        ClearOne(window);
        m_pWindows->ResetWindow(window);
        // The observer is detached while the old playback still exists; after the deletion below
        // the pointer could no longer be used.
        m_pWindows->ObserveRemote(window, old, false);
        if (window <= 3 && m_pSynPlayback != nullptr) {
            m_pSynPlayback->DelPlaybackRemote(old);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_mapPlaybackRemote.remove(key);
        }
        DeleteTakenOut({old});
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mapPlaybackRemote.insert(key, remote);
    }
    m_pWindows->ObserveRemote(window, remote, true);
}

// Selecting the window that is already selected changes nothing, not even the volume button.
void CPlayBackWidgetPrivate::SetSelectWnd(int window) {
    if (window < 0 || window >= m_vecPlaybackWnd.size()) {
        return;
    }
    if (SelectedWnd() == m_vecPlaybackWnd[window]) {
        return;
    }
    if (SelectedWnd() != nullptr) {
        m_pWindows->SetWindowBorder(m_iSelectWnd, 0);
    }
    // Set before the volume button is touched: SetVoiceState ignores any window but the selected
    // one, so with the old number the call below would have no effect.
    m_iSelectWnd = window;
    m_pWindows->SetWindowBorder(window, 1);
    if (IsPlaying(window)) {
        m_pVolumeBtn->setEnabled(true);
    } else {
        m_pVolumeBtn->setEnabled(false);
        SetVoiceState(static_cast<unsigned>(window), false);
    }
}

// The event is built from the playback while the lock is held, so the playback cannot be taken out
// and deleted halfway. A window without a playback, or one in state 0, gives a default event.
qKelo7310::CPlaybackRemoteEvent CPlayBackWidgetPrivate::GetPlaybackRemoteEvent(int window, unsigned groupKey,
                                                                               unsigned streamKey) {
    std::lock_guard<std::mutex> lock(m_mutex);
    CPlaybackRemote* remote = GetPlaybackRemote(window);
    if (remote == nullptr || remote->GetState() == 0) {
        return qKelo7310::CPlaybackRemoteEvent();
    }
    return qKelo7310::CPlaybackRemoteEvent(remote, groupKey, streamKey);
}

void CPlayBackWidgetPrivate::ShowErrorCode(int window) {
    CPlaybackRemote* remote = GetPlaybackRemote(window);
    if (remote == nullptr) {
        return;
    }
    CBusinessInterfaceMgr::Instance()->ShowLastErrorInfo(remote, GetGroupStreamName(remote->GetStreamHandle(), " "),
                                                         QString(), m_pWindows->NoticeParent());
}

bool CPlayBackWidgetPrivate::IsSupportTag(int window) {
    CPlaybackRemote* remote = GetPlaybackRemote(window);
    if (remote == nullptr) {
        return false;
    }
    // The way from stream to channel to device runs through handles that may throw; a failure
    // counts as no support.
    try {
        const int type = remote->GetStreamHandle()->GetChannelHandle()->GetHostDeviceData().DVRType;
        return Kelo7310::CSingleton<Kelo7310::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(type);
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

bool CPlayBackWidgetPrivate::IsSupportSmart(int window) {
    CPlaybackRemote* remote = GetPlaybackRemote(window);
    if (remote == nullptr) {
        return false;
    }
    try {
        // Only the lowest bit decides: 7 gives true, 6 gives false.
        return (remote->GetStreamHandle()->GetChannelHandle()->GetHostDeviceSupport() & 0x01) != 0;
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

void CPlayBackWidgetPrivate::SetVoiceEnable(unsigned window, bool enable) {
    if (static_cast<int>(window) == m_iSelectWnd) {
        m_pVolumeBtn->setEnabled(enable);
    }
}

// One button serves all windows, so a call for another window is dropped and not remembered here.
void CPlayBackWidgetPrivate::SetVoiceState(unsigned window, bool open) {
    if (static_cast<int>(window) != m_iSelectWnd) {
        return;
    }
    m_pVolumeBtn->SetVoiceOpened(open);
    m_pVolumeBtn->setIcon(
        QIcon(open ? ":/images/public/Volume/BigOpenSound.png" : ":/images/public/Volume/BigCloseSound.png"));
}

// A group object alone is not enough; its thread id must be non-zero as well.
bool CPlayBackWidgetPrivate::IsSyncPlayback() {
    return m_pSynPlayback != nullptr && m_pSynPlayback->GetThreadId() != 0;
}

bool CPlayBackWidgetPrivate::SyncNormal() { return m_pSynPlayback != nullptr && m_pSynPlayback->SyncNormal(); }

// Refuses when in doubt: an empty camera handle or one that throws gives false, just like a
// missing right.
bool CPlayBackWidgetPrivate::MayPlayBack(CPlaybackRemote& remote) const {
    const Kelo7310::CHandle<Kelo7310::CStream> camera = remote.GetStreamHandle();
    if (camera.Empty()) {
        return false;
    }
    try {
        return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance()->VerifyCurUserPermis(
            Kelo7310::tagPermissionData::PlaybackRemoteFile, static_cast<unsigned>(camera->GetStreamData().LSH));
    } catch (const Kelo7310::CHandleException&) {
        return false;
    }
}

// Checks the right again on every call, so one withdrawn since playback began counts at the next
// jump. With four playbacks and one refused, the group gets the time and a list of three; the list
// may also be empty.
bool CPlayBackWidgetPrivate::SetSyncPlaybackTime(long time) {
    if (m_pSynPlayback == nullptr) {
        return false;
    }
    std::vector<CPlaybackRemote*> allowed;
    for (CPlaybackRemote* remote : m_mapPlaybackRemote) {
        if (remote != nullptr && MayPlayBack(*remote)) {
            allowed.push_back(remote);
        }
    }
    return m_pSynPlayback->SetSyncPlaybackTime(time, allowed);
}
