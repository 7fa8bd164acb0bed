#ifndef KELO_UI_ALARMEVENT_CALARMDATA_H
#define KELO_UI_ALARMEVENT_CALARMDATA_H

#include <QString>

// Names one alarm: the keys that a start row and its stop row share.
class CAlarmData {
public:
    CAlarmData(int type, int source, unsigned int deviceLSH, unsigned int channelLSH, long time, const QString& detail);

    int m_nType;
    int m_nSource;               // 0 device, 1 storage server
    unsigned int m_uDeviceLSH;   // device or storage-server key
    unsigned int m_uChannelLSH;  // 4294967295 for none
    int m_tTime;                 // seconds since 1970
    QString m_strDetail;
};

// The numbers first; the texts only when they agree.
bool operator==(const CAlarmData& left, const CAlarmData& right);

#endif
