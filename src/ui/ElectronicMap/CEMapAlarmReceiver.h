#ifndef KELO_UI_ELECTRONICMAP_CEMAPALARMRECEIVER_H
#define KELO_UI_ELECTRONICMAP_CEMAPALARMRECEIVER_H

#include <QObject>

#include "Alarm/Core/CAlarmListener.h"
#include "ElectronicMap/EmapAlarmRecords.h"

// The e-map's alarm listener: every alarm of every device and channel. It
// runs on the alarm core's threads and only turns each start and finish into
// a record carried by a signal; it touches no shared state.
class CEMapAlarmReceiver : public QObject, public Kelo7310::CAlarmListener {
    Q_OBJECT

public:
    CEMapAlarmReceiver();
    ~CEMapAlarmReceiver() override;

    void Receive(const Kelo7310::CAlarmInfo* alarm) override;
    void ReceiveFinishAlarm(const Kelo7310::CAlarmInfo* alarm) override;

    // The record of an alarm; a finish gives the same record as its start.
    static tagEmapAlarmInfo MakeRecord(const Kelo7310::CAlarmInfo& alarm);

signals:
    void AlarmSignal(EMAP_AlARM_INFO info);
    void ClearAlarmSignal(EMAP_AlARM_INFO info);
};

#endif
