/*
 * Fills an alarm key from its parts and compares two keys field by field.
 */
#include "AlarmEvent/CAlarmData.h"

// The time is cut to int here for every key, so two keys built from the same long agree.
CAlarmData::CAlarmData(int type, int source, unsigned int deviceLSH, unsigned int channelLSH, long time,
                       const QString& detail)
    : m_nType(type),
      m_nSource(source),
      m_uDeviceLSH(deviceLSH),
      m_uChannelLSH(channelLSH),
      m_tTime(static_cast<int>(time)),
      m_strDetail(detail) {}

bool operator==(const CAlarmData& left, const CAlarmData& right) {
    return left.m_nType == right.m_nType && left.m_nSource == right.m_nSource &&
           left.m_uDeviceLSH == right.m_uDeviceLSH && left.m_uChannelLSH == right.m_uChannelLSH &&
           left.m_tTime == right.m_tTime && left.m_strDetail == right.m_strDetail;
}
