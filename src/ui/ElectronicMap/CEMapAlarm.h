#ifndef KELO_UI_ELECTRONICMAP_CEMAPALARM_H
#define KELO_UI_ELECTRONICMAP_CEMAPALARM_H

#include <QObject>

#include "ElectronicMap/EmapAlarmRecords.h"

class CEMapAlarmReceiver;

// Owns the e-map's alarm listener and brings its records to the GUI thread,
// where this object lives. The page registers the listener with the alarm
// manager once its own connections are made.
class CEMapAlarm : public QObject {
    Q_OBJECT

public:
    CEMapAlarm();
    ~CEMapAlarm() override;

    CEMapAlarmReceiver* GetReceiver() const { return m_pReceiver; }

signals:
    void SendAlarmSignal(EMAP_AlARM_INFO info);
    void SendCleanAlarmSignal(EMAP_AlARM_INFO info);

public slots:
    void ProcessAlarm(EMAP_AlARM_INFO info);
    void OnCleanAlarm(EMAP_AlARM_INFO info);

private:
    CEMapAlarmReceiver* m_pReceiver = nullptr;
    QMetaObject::Connection m_alarmConnection;
    QMetaObject::Connection m_cleanConnection;
};

#endif
