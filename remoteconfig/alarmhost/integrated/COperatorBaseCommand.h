#ifndef YK_CONFIG_ALARMHOST_INTEGRATED_COPERATORBASECOMMAND_H
#define YK_CONFIG_ALARMHOST_INTEGRATED_COPERATORBASECOMMAND_H

#include <vector>

#include "XRNetSDK.h"

namespace YKConfig {

// The operator actions of an alarm panel, as the operation pages name them.
enum EnumOperatorCommandID {
    OPERATOR_ZONE_ON_GUARD = 1,
    OPERATOR_ZONE_OFF_GUARD = 2,
    OPERATOR_ZONE_BYPASS = 3,
    OPERATOR_ZONE_BYPASS_RESUME = 4,
    OPERATOR_TRIGGER_OUTPUT_OPEN = 5,
    OPERATOR_TRIGGER_OUTPUT_CLOSE = 6,
    OPERATOR_SET_TIME = 7,
    OPERATOR_AIR_CONDITIONING = 8,
    OPERATOR_SUBSYSTEM_AWAY_ON_GUARD = 9,
    OPERATOR_SUBSYSTEM_INSTANT_ON_GUARD = 10,
    OPERATOR_SUBSYSTEM_STAY_ON_GUARD = 11,
    OPERATOR_SUBSYSTEM_OFF_GUARD = 12,
    OPERATOR_SUBSYSTEM_CLEAR_ALARM = 13,
    OPERATOR_SUBSYSTEM_BYPASS = 14,
    OPERATOR_SUBSYSTEM_BYPASS_RESUME = 15,
    OPERATOR_CLOSE_OVERALL_FAULT_ALARM = 16,
    OPERATOR_CLOSE_SUBSYSTEM_FAULT_ALARM = 17,
    OPERATOR_SIREN_OPEN = 18,
    OPERATOR_SIREN_CLOSE = 19,
    OPERATOR_ACCESS_CONTROL_OPEN = 20,
    OPERATOR_ACCESS_CONTROL_CLOSE = 21,
};

// One operator action. What it acts on stays set between runs until set
// again, so a page can repeat an action on the same target; the parameter
// block is the caller's and is neither owned nor copied.
class COperatorBaseCommand {
public:
    COperatorBaseCommand() = default;
    COperatorBaseCommand(const COperatorBaseCommand&) = delete;
    COperatorBaseCommand& operator=(const COperatorBaseCommand&) = delete;
    virtual int Execute() = 0;
    virtual ~COperatorBaseCommand() = default;

    void SetUserID(int userId) { m_lUserID = userId; }
    int GetUserID() const { return m_lUserID; }
    // A trigger, subsystem, siren, gateway or air conditioner number.
    void SetTarget(int target) { m_iTarget = target; }
    // One byte per zone from zone index 0: 1 acts on the zone.
    void SetTarget(const std::vector<unsigned char>& zones) { m_vecZones = zones; }
    void SetParam(void* param, unsigned int length) {
        m_pParam = param;
        m_uiParamLen = length;
    }

protected:
    static constexpr DWORD kNoArmKind = 0;
    static constexpr DWORD kArmAway = 1;
    static constexpr DWORD kArmInstant = 2;
    static constexpr DWORD kArmStay = 3;

    using ZoneCall = BOOL (*)(LONG, LPNET_DVR_ALARMHOST_ZONE_SET);
    // Sends the zone selection as the panel's zone set. A selection longer
    // than the set is refused with (0, 2) and nothing is sent: sending an
    // empty set instead would report success for nothing done.
    int RunZoneCall(ZoneCall call, const char* name);
    // Sends the subsystem control block of the target to a remote control
    // command.
    int RunSubsystemControl(DWORD command, DWORD armKind, const char* name);

    std::vector<unsigned char> m_vecZones;
    int m_iTarget = -1;
    int m_lUserID = -1;
    void* m_pParam = nullptr;
    unsigned int m_uiParamLen = 0;
};

}  // namespace YKConfig

#endif
