#ifndef YK_CONFIG_ALARMHOST_SYSTEM_DEVICEBASEINFORULES_H
#define YK_CONFIG_ALARMHOST_SYSTEM_DEVICEBASEINFORULES_H

#include <vector>

#include <QString>

#include "XRNetSDK.h"

namespace YKConfig {

class CAlarmDeviceAbilityHelper;

// What the base information page shows of the panel's device record.
struct SDeviceBaseInfoView {
    QString type;
    QString serial;
    QString name;
    QString deviceId;
    QString version;
    QString hardware;
    int overwrite = 0;
};

// What the operator may change.
struct SDeviceBaseInfoEdit {
    QString name;
    QString deviceId;
    int overwrite = 0;
};

// The panel's device record and counts without widgets.
class DeviceBaseInfoRules {
public:
    static constexpr int kNameBytes = 32;

    static SDeviceBaseInfoView View(const NET_DVR_DEVICECFG_V40& record);
    // The counts in the form's order: local and extended zones, triggers and
    // sensors, sirens, then subsystems, public subsystems, local and extended
    // RS-485 ports, keyboards, global keyboards and analog channels.
    static std::vector<int> Counts(const CAlarmDeviceAbilityHelper& counts);
    // A panel without analog channels records nothing to overwrite.
    static bool ShowsOverwrite(int analogChannels) { return analogChannels != 0; }
    // The name trimmed and cut at its last whole character, the device
    // number as typed (0 when it is no number), the overwrite choice; no
    // other byte changes.
    static void Store(const SDeviceBaseInfoEdit& edit, NET_DVR_DEVICECFG_V40& record);
    static QString HardwareText(DWORD version);
    static QString SettingName();
};

}  // namespace YKConfig

#endif
