#ifndef KELO_UI_PUBLIC_CPLAYBACKREMOTEEVENT_H
#define KELO_UI_PUBLIC_CPLAYBACKREMOTEEVENT_H

#include <QEvent>
#include <QMetaType>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Playback/PlaybackRemote/CPlaybackRemote.h"
#include "Public/CHandle.h"

namespace qKelo7310 {

// A play window's remote playback as it reports, for the GUI thread: the
// state and its value, the camera (its handle still follows the link), the
// download's place, record and progress, and the player's last clip. The
// two parameters are the creator's, carried unchanged.
class CPlaybackRemoteEvent : public QEvent {
public:
    CPlaybackRemoteEvent();
    CPlaybackRemoteEvent(const Kelo7310::CPlaybackRemote* remote, unsigned param1, unsigned param2);

    int m_nState = 0;
    Kelo7310::tagClipFileData m_downloadClip;
    Kelo7310::tagClipFileData m_playClip;
    int m_nDownloadIndex = -1;
    int m_nFinishedIndex = -1;
    Kelo7310::CHandle<Kelo7310::CStream> m_hStream;
    unsigned m_nParam1 = static_cast<unsigned>(-1);
    unsigned m_nParam2 = static_cast<unsigned>(-1);
    int m_nTotalDownloadPos = -1;
    int m_nNotifyValue = -1;
};

}  // namespace qKelo7310

Q_DECLARE_METATYPE(qKelo7310::CPlaybackRemoteEvent)

#endif
