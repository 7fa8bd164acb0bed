#ifndef KELOSIM_CSIMDEVICE_H
#define KELOSIM_CSIMDEVICE_H

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CSimConfigRegistry.h"
#include "CSimScenario.h"

namespace kelosim {

// One simulated device: its description and what changes at run time
// (connection, clock, configuration blocks). The world's lock guards it.
class CSimDevice {
public:
    explicit CSimDevice(SDeviceDesc desc);

    const SDeviceDesc& Desc() const { return m_desc; }
    const std::string& Id() const { return m_desc.id; }

    bool Online() const { return m_online; }
    void SetOnline(bool online) { m_online = online; }
    int LatencyMs() const { return m_latencyMs; }
    void SetLatencyMs(int ms) { m_latencyMs = ms; }
    int64_t ClockOffsetMs() const { return m_clockOffsetMs; }
    // Until this simulated time a restarted device takes no logins.
    int64_t RebootUntil() const { return m_rebootUntil; }
    void SetRebootUntil(int64_t until) { m_rebootUntil = until; }
    void SetClockOffsetMs(int64_t offset) { m_clockOffsetMs = offset; }

    // 0 when the channel argument fits the scope, else the error to report.
    uint32_t CheckChannel(EConfigScope scope, int32_t channel) const;
    int IpGroupCount() const;

    // The kept block of a row, made from its defaults on first use.
    std::vector<uint8_t>& Block(const SConfigRow& row, int32_t channel, const SConfigContext& ctx);
    // Whether a test wrote the row's block of that channel.
    bool Written(const SConfigRow& row, int32_t channel) const;
    void MarkWritten(const SConfigRow& row, int32_t channel);
    bool Supports(uint32_t command) const;

    // Whether the device's user table has this account.
    bool AcceptsLogin(const std::string& user, const std::string& password);
    // An inactive device takes its administrator password and accepts
    // logins from then on; false when it was active already.
    bool Activate(const std::string& password);
    // A password reset without a login: the administrator takes the
    // password, in the user table too when it was read already.
    void SetAdminPassword(const std::string& password);
    // The administrator's password as the user table holds it now.
    std::string AdminPassword();
    // The device search library changes the address, port and search
    // fields of a device in place.
    SDeviceDesc& MutableDesc() { return m_desc; }

private:
    SDeviceDesc m_desc;
    bool m_online;
    int m_latencyMs;
    int64_t m_clockOffsetMs;
    int64_t m_rebootUntil = 0;
    std::map<std::pair<uint32_t, int32_t>, std::vector<uint8_t>> m_blocks;
    std::set<std::pair<uint32_t, int32_t>> m_written;
};

}  // namespace kelosim

#endif
