#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_SIRENPAGERULES_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_SIRENPAGERULES_H

#include <cstdint>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

// The siren page without widgets: a siren's enable flag in the panel's
// enable record (172 bytes), and its name and delay in the siren record
// (620 bytes). A siren index past the record's eight flags has none.
class SirenPageRules {
public:
    static constexpr size_t kEnableAt = 100;
    static constexpr int kNameBytes = 32;

    static bool HasEnableFlag(int siren);
    static bool Enabled(const NET_DVR_ALARMHOST_ENABLECFG& record, int siren);
    // Byte 100 + siren; the other bytes go back as they were read.
    static void SetEnabled(NET_DVR_ALARMHOST_ENABLECFG& record, int siren, bool enabled);

    static QString Name(const NET_DVR_SIREN_PARAM& record);
    static QString DelayText(const NET_DVR_SIREN_PARAM& record);
    // The size word, the trimmed name and, when the delay field is shown,
    // the delay; the rest of the record as read.
    static void Store(NET_DVR_SIREN_PARAM& record, const QString& name, const QString& delay, bool delayShown);

    // The delay as displayed, against the capability's bounds, both
    // included; an empty field is 0.
    static bool DelayInRange(const QString& delay, uint32_t minimum, uint32_t maximum);
    static QString DelayRangeText(uint32_t minimum, uint32_t maximum);
    // Why the panel cannot take the name, or nothing: a letter its code
    // page lacks would be stored as "?".
    static QString NameRefusal(const QString& name);
};

}  // namespace YKConfig

#endif
