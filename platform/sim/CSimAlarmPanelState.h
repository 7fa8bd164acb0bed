#ifndef KELOSIM_CSIMALARMPANELSTATE_H
#define KELOSIM_CSIMALARMPANELSTATE_H

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CSimConfigRegistry.h"

namespace kelosim {

class CSimDevice;

// What an alarm panel is doing: its zones armed, bypassed, in alarm, at
// fault and remembering an alarm, its outputs, subsystems, sirens and gates,
// its fault sound and battery. The operator's calls change it, violated
// zones raise alarms, and the panel's status records are read from it.
// Delays run on the world's clock and are settled whenever the state is
// touched, so a test that moves the clock sees what happened meanwhile.
class CSimAlarmPanelState {
public:
    static CSimAlarmPanelState& Instance();

    enum class EZoneAction { Arm, Disarm, Bypass, Unbypass };

    struct SZone {
        bool armed = false;
        bool bypassed = false;
        bool alarm = false;
        bool fault = false;
        bool memory = false;
    };
    // A copy for assertions; subsystems[s - 1] is 0 disarmed, else the arm
    // kind (1 away, 2 instant, 3 stay); sirens[k - 1] and gates[g - 1] for
    // siren k and gate g.
    struct SView {
        std::vector<SZone> zones;
        std::vector<uint8_t> triggers;
        std::vector<uint8_t> subsystems;
        std::vector<uint8_t> sirens;
        std::vector<uint8_t> gates;
        bool faultSound = false;
        float batteryVolts = 0.0f;
    };

    // The calls of a login; each returns 0 or the error to report.
    uint32_t ZoneCommand(int32_t login, EZoneAction action, const uint8_t* zoneSet);
    uint32_t SetTrigger(int32_t login, int32_t trigger, int32_t on);
    uint32_t SetSiren(int32_t login, uint32_t type, uint32_t siren, uint32_t on);
    uint32_t SetGate(int32_t login, int32_t gate, uint32_t on);
    uint32_t AirCondition(int32_t login, int32_t port);
    uint32_t DisarmSubsystem(int32_t login, int32_t subsystem);
    uint32_t ClearAlarm(int32_t login, int32_t subsystem);
    uint32_t Battery(int32_t login, float* volts);
    // NET_DVR_RemoteControl of the commands TakesRemoteControl names.
    uint32_t RemoteControl(int32_t login, uint32_t command, const void* block, uint32_t size);
    // The external device state (status 2050) of one RS-485 slot.
    uint32_t ExternalDeviceState(int32_t login, uint32_t count, const void* in, uint32_t inSize, void* statusList,
                                 void* out, uint32_t outSize);

    // For tests, by device id.
    uint32_t ViolateZone(const std::string& device, int32_t zone);
    uint32_t SetZoneFault(const std::string& device, int32_t zone, bool fault);
    uint32_t SetBatteryVoltage(const std::string& device, float volts);
    bool View(const std::string& device, SView* view);

    // The status records, derived on every read.
    static void ReadMainStatus(SConfigContext& ctx, int32_t channel, uint8_t* out);
    static void ReadOtherStatus(SConfigContext& ctx, int32_t channel, uint8_t* out);

    // An RS-485 external device type the panel knows, with its protocols.
    struct SDeviceType {
        uint32_t value = 0;
        std::string name;
        std::vector<std::pair<uint32_t, std::string>> protocols;
    };
    // The types the device lists from now on; 0 or the error.
    uint32_t SetDeviceTypes(const std::string& device, std::vector<SDeviceType> types);
    // The types a login's panel lists: those a test set, else its
    // description's, else none.
    std::vector<SDeviceType> DeviceTypes(int32_t login);
    // The count word the type and protocol lists of the device report from
    // now on, whatever entries they hold; 0 reports the true count.
    uint32_t SetListClaim(const std::string& device, uint32_t claimed);
    // The count a login's list reports for `held` entries.
    uint32_t ClaimedCount(int32_t login, uint32_t held);

    void Clear();

    static bool TakesRemoteControl(uint32_t command);

private:
    struct SPanel {
        std::vector<SZone> zones;
        std::vector<uint8_t> triggers;
        std::vector<uint8_t> subsystems;
        std::vector<uint8_t> sirens;
        std::vector<uint8_t> gates;
        bool faultSound = false;
        float batteryVolts = 13.2f;
        std::map<int32_t, int64_t> pendingAlarms;  // zone -> when its delay ends
        std::map<int32_t, int64_t> triggersOffAt;  // trigger -> when its delay ends
        std::map<int32_t, int64_t> sirensOffAt;    // siren index -> when its delay ends
    };

    CSimAlarmPanelState() = default;

    // Under the world's lock, then this one.
    SPanel& PanelLocked(CSimDevice& device);
    void SettleLocked(const SConfigContext& ctx, SPanel& panel);
    void RaiseLocked(const SConfigContext& ctx, SPanel& panel, int32_t zone, int64_t at);
    uint32_t ChangeOfLogin(int32_t login, const std::function<uint32_t(const SConfigContext&, SPanel&)>& change);
    uint32_t ChangeOfDevice(const std::string& device,
                            const std::function<uint32_t(const SConfigContext&, SPanel&)>& change);
    uint32_t SubsystemZones(const SConfigContext& ctx, int32_t subsystem, std::vector<int32_t>* zones) const;

    std::mutex m_mutex;
    std::map<std::string, SPanel> m_panels;
    std::map<std::string, std::vector<SDeviceType>> m_deviceTypes;  // key: device id
    std::map<std::string, uint32_t> m_listClaims;                   // key: device id
};

// The rows of the panel's status records, for the configuration registry.
const std::vector<SConfigRow>& SimAlarmPanelStatusRows();

}  // namespace kelosim

#endif
