#ifndef KELO_UI_ALARMEVENT_CALARMINFOEVENT_H
#define KELO_UI_ALARMEVENT_CALARMINFOEVENT_H

#include <QEvent>

namespace Kelo7310 {
class CAlarmInfo;
}

// One alarm start (1000) or finish (1001) on its way from the alarm core's
// threads to the alarm list. It owns a duplicate of the record and hands it
// back to the record's pool when it goes, delivered or discarded.
class CAlarmInfoEvent : public QEvent {
public:
    static constexpr QEvent::Type kStart = static_cast<QEvent::Type>(1000);
    static constexpr QEvent::Type kStop = static_cast<QEvent::Type>(1001);

    // Takes the duplicate over.
    CAlarmInfoEvent(QEvent::Type type, Kelo7310::CAlarmInfo* duplicate);
    ~CAlarmInfoEvent() override;
    CAlarmInfoEvent(const CAlarmInfoEvent&) = delete;
    CAlarmInfoEvent& operator=(const CAlarmInfoEvent&) = delete;

    const Kelo7310::CAlarmInfo* GetAlarm() const { return m_pAlarm; }

private:
    Kelo7310::CAlarmInfo* m_pAlarm;
};

#endif
