// What the device search library sees of the world and changes in it.
#include "CSimWorld.h"

namespace kelosim {

std::vector<SDeviceDesc> CSimWorld::LanDevices() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SDeviceDesc> found;
    for (const auto& device : m_devices) {
        if (device->Online() && device->Desc().search.lan) {
            found.push_back(device->Desc());
        }
    }
    return found;
}

uint32_t CSimWorld::ChangeDevice(const std::string& id, uint32_t missing,
                                 const std::function<uint32_t(CSimDevice&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindDeviceLocked(id);
    return device ? change(*device) : missing;
}

uint32_t CSimWorld::ChangeDeviceAt(const std::string& address, uint16_t port, uint32_t missing,
                                   const std::function<uint32_t(CSimDevice&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto device = FindByAddressLocked(address, port);
    return device && device->Online() ? change(*device) : missing;
}

}  // namespace kelosim
