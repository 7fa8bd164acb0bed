/*
 * Passes ability bytes to CSimBinaryAbilities and display window settings to CSimCodeCards, both
 * shared instances.
 */
#include "CSimBinaryAbilities.h"
#include "CSimCodeCards.h"
#include "simctl/SimDeviceControl.h"

namespace simctl {

void SetAbilityBytes(const std::string& device, uint32_t type, uint32_t size, uint32_t offset,
                     const std::vector<uint8_t>& bytes) {
    kelosim::CSimBinaryAbilities::Instance().Set(device, type, size, offset, bytes);
}

// The two flags become the bytes 1 or 0 before they reach SetWindow.
void SetDisplayWindow(const std::string& device, int32_t display, int32_t window, bool on, uint32_t codeChannel,
                      bool audio) {
    kelosim::CSimCodeCards::Instance().SetWindow(device, display, window, on ? 1 : 0, codeChannel, audio ? 1 : 0);
}

// Unlike the flag version, this passes output and audio unchanged, so values above 1 can be set
// too.
void SetDisplayWindowBytes(const std::string& device, int32_t display, int32_t window, uint8_t output,
                           uint32_t codeChannel, uint8_t audio) {
    kelosim::CSimCodeCards::Instance().SetWindow(device, display, window, output, codeChannel, audio);
}

}  // namespace simctl
