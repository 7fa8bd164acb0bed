#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDOPERATOR_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDOPERATOR_H

#include <map>
#include <vector>

#include "CAlarmHostLogin.h"
#include "COperatorBaseCommand.h"

namespace YKConfig {

// Arms, disarms and controls an alarm panel for its operation window, over
// the panel's login. Each action's command is made on its first use and
// kept, with what it last acted on, for the life of the hub. GUI thread only.
class CAlarmDeviceIntegratedOperator : public CAlarmHostLogin {
public:
    CAlarmDeviceIntegratedOperator() = default;
    CAlarmDeviceIntegratedOperator(const CAlarmDeviceIntegratedOperator&) = delete;
    CAlarmDeviceIntegratedOperator& operator=(const CAlarmDeviceIntegratedOperator&) = delete;
    ~CAlarmDeviceIntegratedOperator();

    // Also rebinds every command made so far.
    void SetUserID(int userId);

    // Null for an id outside 1 to 21 or without memory, with (0, 1) as the
    // last error; nothing is cached then.
    COperatorBaseCommand* GetOpeartorCommandByID(EnumOperatorCommandID id);
    static COperatorBaseCommand* CreateOpeartorCommandByID(EnumOperatorCommandID id);

    // A target of -1 keeps the command's last one; a null or empty parameter
    // block keeps its last block.
    int Execute(EnumOperatorCommandID id, int target, void* param, unsigned int length);
    // The same for the zone commands, with one byte per zone; an empty
    // selection sends nothing and returns 0.
    int Execute(EnumOperatorCommandID id, const std::vector<unsigned char>& targets, void* param, unsigned int length);

private:
    std::map<int, COperatorBaseCommand*> m_mapCommands;
};

}  // namespace YKConfig

#endif
