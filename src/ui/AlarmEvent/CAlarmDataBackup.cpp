/*
 * Keeps alarm notations in two lists that run side by side: the key at one position belongs to the
 * notation at the same position. Storing, removing and fetching each build a key and look it up by
 * linear search.
 */
#include "AlarmEvent/CAlarmDataBackup.h"

CAlarmDataBackup::~CAlarmDataBackup() {
    qDeleteAll(m_listData);
    m_listData.clear();
    m_listNotation.clear();
}

int CAlarmDataBackup::IndexOf(const CAlarmData& key) const {
    for (int i = 0; i < m_listData.size(); ++i) {
        if (*m_listData[i] == key) {
            return i;
        }
    }
    return -1;
}

// takeAt() only unlinks the pointer, so it is deleted here. Both lists must lose the same
// position, or later notations would pass to other alarms.
void CAlarmDataBackup::RemoveAt(int index) {
    delete m_listData.takeAt(index);
    m_listNotation.removeAt(index);
}

void CAlarmDataBackup::BackupAlarmData(int type, int source, unsigned deviceLSH, unsigned channelLSH, long time,
                                       const QString& detail, QString notation) {
    const CAlarmData key(type, source, deviceLSH, channelLSH, time, detail);
    const int found = IndexOf(key);
    if (found >= 0) {
        if (notation.isEmpty()) {
            RemoveAt(found);
        } else {
            m_listNotation[found] = notation;
        }
        return;
    }
    // Skipping empty texts keeps an empty result of FindAlarmComment() unambiguous: nothing was
    // held.
    if (!notation.isEmpty()) {
        m_listData.append(new CAlarmData(key));
        m_listNotation.append(notation);
    }
}

void CAlarmDataBackup::RemoveBackup(int type, int source, unsigned deviceLSH, unsigned channelLSH, long time,
                                    const QString& detail) {
    const int found = IndexOf(CAlarmData(type, source, deviceLSH, channelLSH, time, detail));
    if (found >= 0) {
        RemoveAt(found);
    }
}

QString CAlarmDataBackup::FindAlarmComment(int type, int source, unsigned deviceLSH, unsigned channelLSH, long time,
                                           const QString& detail) {
    const int found = IndexOf(CAlarmData(type, source, deviceLSH, channelLSH, time, detail));
    if (found < 0) {
        return QString();
    }
    // Copied first, because RemoveAt() drops the list's own entry.
    const QString notation = m_listNotation[found];
    RemoveAt(found);
    return notation;
}
