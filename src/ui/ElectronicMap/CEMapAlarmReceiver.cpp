/*
 * Turns the alarm core's callbacks into signals. Receive and ReceiveFinishAlarm skip a null alarm
 * and otherwise copy what the map needs into a record through MakeRecord, so the record does not
 * point back to the alarm.
 */
#include "ElectronicMap/CEMapAlarmReceiver.h"

#include <QDateTime>

#include "Alarm/Core/CAlarmMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiTextCodec.h"

CEMapAlarmReceiver::CEMapAlarmReceiver() : CAlarmListener(kAny, kAny) {}

CEMapAlarmReceiver::~CEMapAlarmReceiver() {
    // The base would unregister only after this object's signals are gone,
    // while an alarm thread may still be emitting them.
    if (IsRegistered()) {
        Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->UnregisterListener(this);
    }
}

tagEmapAlarmInfo CEMapAlarmReceiver::MakeRecord(const Kelo7310::CAlarmInfo& alarm) {
    tagEmapAlarmInfo info;
    info.iDeviceLSH = static_cast<int>(alarm.GetDeviceLSH());
    info.iChannelLSH = static_cast<int>(alarm.GetChannelLSH());
    // The alarm time is taken as seconds since the epoch and shown as local time of day without a
    // date: "Motion" at five past eight gives "08:05:00 Motion".
    const QString time =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(alarm.GetAlarmTime())).toString(QStringLiteral("hh:mm:ss"));
    info.strAlarmInfo = time + QLatin1Char(' ') + qKelo7310::ConvertToUnicode(alarm.GetContent(), false);
    return info;
}

void CEMapAlarmReceiver::Receive(const Kelo7310::CAlarmInfo* alarm) {
    if (alarm != nullptr) {
        emit AlarmSignal(MakeRecord(*alarm));
    }
}

void CEMapAlarmReceiver::ReceiveFinishAlarm(const Kelo7310::CAlarmInfo* alarm) {
    if (alarm != nullptr) {
        emit ClearAlarmSignal(MakeRecord(*alarm));
    }
}
