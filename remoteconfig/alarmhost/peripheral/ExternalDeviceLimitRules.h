#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_EXTERNALDEVICELIMITRULES_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_EXTERNALDEVICELIMITRULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// One alarm limit of an external device: its row text, which of the
// record's nine values it is, and whether the value is in tenths.
struct SLimitRow {
    QString text;
    int value = 0;  // 0 .. 8: the value at offset 8 + 4 x value
    bool tenths = true;
};

// The external device limit page without widgets: the rows a device type
// has, the texts its values show and what typed texts store. A UPS (type 1)
// has nine limits, a temperature-humidity sensor (type 2) four; any other
// type has none, so nothing of its record is ever taken from the page.
class ExternalDeviceLimitRules {
public:
    static constexpr int kUps = 1;
    static constexpr int kClimateSensor = 2;

    static std::vector<SLimitRow> Rows(int deviceType);
    // Column 0's header: "Unknow Device" for type 0 and for a device that
    // could not be read, empty for a type the page does not know.
    static QString DeviceName(int deviceType);
    static QString UnknownDevice() { return DeviceName(0); }

    // As the panel holds it, minus sign included: a tenths value with one
    // decimal, a whole value as its number.
    static QString ValueText(const NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE& record, const SLimitRow& row);
    // A typed text as the value it stores: tenths rounded to the nearest
    // ("25.3" 253, "25" 250, "12." 120), a whole number as typed; 0 for a
    // text that is no number.
    static int StoredValue(const QString& text, bool tenths);
    // The rows' texts, in row order, into the record's values; the other
    // bytes, and every value of a type without rows, as read. A short list
    // leaves the values past it as they were.
    static void Store(NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE& record, const std::vector<QString>& texts);

    // What an edit lets the operator type.
    static QString Pattern(bool tenths);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
