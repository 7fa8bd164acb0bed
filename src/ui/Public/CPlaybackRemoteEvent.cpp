#include "Public/CPlaybackRemoteEvent.h"

namespace qKelo7310 {

namespace {

void RegisterCPlaybackRemoteEvent() {
    static const int id = qRegisterMetaType<CPlaybackRemoteEvent>("CPlaybackRemoteEvent&");
    (void)id;
}

}  // namespace

CPlaybackRemoteEvent::CPlaybackRemoteEvent() : QEvent(QEvent::User) { RegisterCPlaybackRemoteEvent(); }

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Kelo7310::CPlaybackRemote* remote, unsigned param1, unsigned param2)
    : QEvent(QEvent::User), m_nParam1(param1), m_nParam2(param2) {
    RegisterCPlaybackRemoteEvent();
    m_nState = remote->GetState();
    m_hStream = remote->GetStreamHandle();
    const Kelo7310::CStreamDownloader& downloader = remote->GetDownloader();
    m_downloadClip = downloader.GetLastFileRecord();
    m_nDownloadIndex = downloader.GetCurIndex();
    m_nFinishedIndex = downloader.GetLastIndex();
    m_playClip = remote->GetPlayer().GetLastClip();
    m_nTotalDownloadPos = remote->GetTotalDownloadPos();
    m_nNotifyValue = static_cast<int>(remote->GetValue());
}

}  // namespace qKelo7310
