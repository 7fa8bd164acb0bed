#ifndef YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEINTEGRATEDCONFIGUI_H
#define YK_CONFIG_ALARMHOST_WINDOWS_CALARMDEVICEINTEGRATEDCONFIGUI_H

#include <set>

#include "windows/CAlarmDeviceBaseIntegratedUI.h"

namespace YKConfig {

// The configuration window's page factory: the panel's own pages and the
// device pages it shares with recorders, the per-channel ones all in one
// channel page host.
class CAlarmDeviceIntegratedConfigUI : public CAlarmDeviceBaseIntegratedUI {
public:
    CAlarmDeviceIntegratedConfigUI();

    // Without the debug line and error of the other windows: the entries
    // without page stay in this tree on purpose.
    CBaseDlgWithBusiness* GetWindowByID(int group, int item) override;
    int ShowWindowByID(int group, int item) override;
    // Asks the device for what some entries depend on (device information,
    // time zone, the panel's ability record, channel 1's picture ability).
    bool GetTreeItemVisibleByID(int group, int item) override;

    void InitChannelSet();
    const std::set<int>& ChannelKeys() const { return m_setChannelKeys; }

protected:
    CBaseDlgWithBusiness* CreateWindowByID(int group, int item) override;
    void InitHeadInfos() override;

private:
    std::set<int> m_setChannelKeys;
};

}  // namespace YKConfig

#endif
