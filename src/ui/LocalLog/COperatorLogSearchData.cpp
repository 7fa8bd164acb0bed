/*
 * Copies an operation record's keys into the row, chooses its link icon and looks up the user and
 * camera names through a name cache.
 */
#include "LocalLog/COperatorLogSearchData.h"

#include <memory>

#include "LocalLog/CLogNameCache.h"

const char* const COperatorLogSearchData::kClipIcon = ":/images/MenuBar/Video.png";
const char* const COperatorLogSearchData::kSnapshotIcon = ":images/MainView/Preview/snapshot.png";

// The temporary cache lives until the delegated constructor returns. It shares no names with other
// rows, so pass a common cache when building many.
COperatorLogSearchData::COperatorLogSearchData(const Kelo7310::tagOperationLog* log, int index)
    : COperatorLogSearchData(log, index, *std::make_unique<CLogNameCache>()) {}

COperatorLogSearchData::COperatorLogSearchData(const Kelo7310::tagOperationLog* log, int index, CLogNameCache& names)
    : CLogRecordSearchData(0, index, log) {
    m_uDeviceLSH = log->DeviceLSH;
    m_uGroupLSH = log->GroupLSH;
    m_uStreamLSH = log->StreamLSH;
    m_uClipFileLSH = log->ClipFileLSH;
    m_uSnapshotLSH = log->SnapShotFileLSH;
    // A record with both flags gets the clip icon; with neither, the icon name is not set here.
    if (log->IsClip) {
        m_strIconName = kClipIcon;
    } else if (log->IsSnapshot) {
        m_strIconName = kSnapshotIcon;
    }
    m_strUserName = names.UserName(log->CurrentUserLSH);
    const CLogNameCache::StreamNames& camera = names.CameraNames(log->GroupLSH, log->StreamLSH, log->DeviceLSH);
    m_strChannelName = camera.channel;
    m_strServerName = camera.server;
}
