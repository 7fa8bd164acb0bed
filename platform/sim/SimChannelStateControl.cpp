#include "CSimChannelState.h"
#include "simctl/SimChannelStateControl.h"

namespace simctl {

bool SetChannelState(const std::string& device, int channel, uint8_t record, uint8_t signal, uint8_t hardware,
                     uint32_t bitrate, uint32_t links) {
    kelosim::CSimChannelState::SOverride state;
    state.record = record;
    state.signal = signal;
    state.hardware = hardware;
    state.bitrate = bitrate;
    state.links = links;
    return kelosim::CSimChannelState::Instance().SetOverride(device, channel, state);
}

}  // namespace simctl
