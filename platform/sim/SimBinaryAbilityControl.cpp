#include "CSimBinaryAbilities.h"
#include "simctl/SimDeviceControl.h"

namespace simctl {

void SetAbilityBytes(const std::string& device, uint32_t type, uint32_t size, uint32_t offset,
                     const std::vector<uint8_t>& bytes) {
    kelosim::CSimBinaryAbilities::Instance().Set(device, type, size, offset, bytes);
}

}  // namespace simctl
