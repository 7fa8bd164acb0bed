#ifndef KELO_UI_ALARMEVENT_CALARMDATABACKUP_H
#define KELO_UI_ALARMEVENT_CALARMDATABACKUP_H

#include <QList>
#include <QString>

#include "AlarmEvent/CAlarmData.h"

// The notations written on start rows whose stop row has not arrived yet,
// by alarm: the start row may be cleared or dropped at the list's limit
// before then, and the stop row should still carry the notation. No alarm
// is held twice; there is no size limit. GUI thread only.
class CAlarmDataBackup {
public:
    CAlarmDataBackup() = default;
    ~CAlarmDataBackup();
    CAlarmDataBackup(const CAlarmDataBackup&) = delete;
    CAlarmDataBackup& operator=(const CAlarmDataBackup&) = delete;

    // Stores or replaces the alarm's notation; an empty one forgets it.
    void BackupAlarmData(int type, int source, unsigned deviceLSH, unsigned channelLSH, long time,
                         const QString& detail, QString notation);
    void RemoveBackup(int type, int source, unsigned deviceLSH, unsigned channelLSH, long time, const QString& detail);
    // Hands the notation out and forgets it; empty when there is none.
    QString FindAlarmComment(int type, int source, unsigned deviceLSH, unsigned channelLSH, long time,
                             const QString& detail);

    int Count() const { return m_listData.size(); }

private:
    int IndexOf(const CAlarmData& key) const;
    void RemoveAt(int index);

    QList<CAlarmData*> m_listData;  // owned
    QList<QString> m_listNotation;  // same positions, never empty
};

#endif
