#ifndef YK_CONFIG_ACCESS_DEVICEUPGRADE_H
#define YK_CONFIG_ACCESS_DEVICEUPGRADE_H

#include <string>

#include "AbsOperationConfig.h"

namespace YKConfig {

// A firmware upgrade of the logged-in device, started here and polled by
// the caller (a GUI timer) until its state leaves 2; the caller then closes
// it. No lock: the GUI thread drives it and writes the login.
class DeviceUpgrade : public AbsOperationConfig {
public:
    // Starts the upgrade from the firmware file. False without a login or
    // a path (nothing recorded) and when the device refuses (recorded); the
    // handle is replaced in every case the SDK was asked.
    bool Update(const std::string& path);
    // 1 succeeded, 2 upgrading, 3 failed, 4 connection lost on the way, 5
    // wrong language; -1 without an upgrade and for anything else.
    int GetState();
    // Percent done; -1 without an upgrade.
    int GetProgress();
    // False without an upgrade (nothing recorded) or when the SDK refuses.
    bool CloseUpdate();

    // The SDK's state as the pages read it.
    static int MapUpgradeState(int sdkState);

private:
    int32_t m_lUpgradeHandle = -1;
};

}  // namespace YKConfig

#endif
