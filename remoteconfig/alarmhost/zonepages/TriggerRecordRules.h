#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_TRIGGERRECORDRULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_TRIGGERRECORDRULES_H

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

class CAlarmDeviceNameResource;

// One trigger as the trigger page's row shows it. A null status leaves the
// cell as it was: the panel sends 0 for a module it has not asked yet.
struct STriggerRow {
    int index = 0;
    QString number;
    QString name;
    QString delay;
    QString status;
    QString address;
    QString channel;
    QString type;
};

// The trigger record (612 bytes) without widgets: its row, its index and
// the name and delay the settings dialog edits.
class TriggerRecordRules {
public:
    static constexpr int kNameBytes = 32;

    // With module information the panel numbers the trigger itself (the
    // point number at 38); without it the trigger is the one read at
    // `position`.
    static int Index(const NET_DVR_ALARMOUT_PARAM& record, int position, bool moduleInfo);
    // The module type is named from `names`; without them it stays empty.
    static STriggerRow Row(const NET_DVR_ALARMOUT_PARAM& record, int position, bool moduleInfo,
                           const CAlarmDeviceNameResource* names);
    static QString Name(const NET_DVR_ALARMOUT_PARAM& record);
    static QString DelayText(const NET_DVR_ALARMOUT_PARAM& record);
    // Takes the trimmed name (the device's code page, whole characters, at
    // most 32 bytes) and the delay read as a decimal number; every other
    // byte stays as read.
    static void Store(NET_DVR_ALARMOUT_PARAM& record, const QString& name, const QString& delay);
};

}  // namespace YKConfig

#endif
