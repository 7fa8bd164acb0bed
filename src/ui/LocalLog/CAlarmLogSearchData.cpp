/*
 * Builds an alarm row from one record, taking its names through a cache; when the caller shares
 * none, a temporary cache lasts until the delegated constructor returns.
 */
#include "LocalLog/CAlarmLogSearchData.h"

#include <memory>

#include "LocalLog/CLogNameCache.h"

CAlarmLogSearchData::CAlarmLogSearchData(const Kelo7310::tagALarmLog* log, int index)
    : CAlarmLogSearchData(log, index, *std::make_unique<CLogNameCache>()) {}

CAlarmLogSearchData::CAlarmLogSearchData(const Kelo7310::tagALarmLog* log, int index, CLogNameCache& names)
    : CLogRecordSearchData(1, index, log) {
    m_strUserName = names.UserName(log->CurrentUserLSH);
    m_strServerName = names.DeviceName(log->DeviceLSH);
    // A device without a name gets no channel lookup.
    if (!m_strServerName.empty()) {
        m_strChannelName = names.DeviceChannelName(log->DeviceLSH, log->ChannelLSH);
    }
}
