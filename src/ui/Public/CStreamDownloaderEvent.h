#ifndef KELO_UI_PUBLIC_CSTREAMDOWNLOADEREVENT_H
#define KELO_UI_PUBLIC_CSTREAMDOWNLOADEREVENT_H

#include <QEvent>
#include <QMetaType>

#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"

namespace qKelo7310 {

// A downloader's report for the GUI thread: the state, the record of the
// file it finished last and where in its list it is.
class CStreamDownloaderEvent : public QEvent {
public:
    CStreamDownloaderEvent();
    explicit CStreamDownloaderEvent(const Kelo7310::CStreamDownloader* downloader);

    int m_nState = 0;
    Kelo7310::tagClipFileData m_downloadClip;
    int m_nDownloadIndex = -1;
    int m_nFinishedIndex = -1;
};

}  // namespace qKelo7310

Q_DECLARE_METATYPE(qKelo7310::CStreamDownloaderEvent)

#endif
