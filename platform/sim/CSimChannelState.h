#ifndef KELOSIM_CSIMCHANNELSTATE_H
#define KELOSIM_CSIMCHANNELSTATE_H

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "xrnetsdk/NetSdkWorkState.h"

namespace kelosim {

// The live part of a device's channel work state: recording, bitrate and
// links as the simulated media see them, or what a test fixed.
class CSimChannelState {
public:
    static CSimChannelState& Instance();

    struct SOverride {
        uint8_t record = 0;
        uint8_t signal = 0;
        uint8_t hardware = 0;
        uint32_t bitrate = 0;
        uint32_t links = 0;
    };

    bool SetOverride(const std::string& deviceId, int channel, const SOverride& state);
    // Fills the channel states of a login's device over what the world put
    // there. Takes no lock of the world's while the media are asked.
    void Fill(int32_t login, NET_DVR_WORKSTATE_V30* state);
    void Clear();

private:
    using Key = std::pair<std::string, int>;
    // Bytes sent by a channel's live sessions, as seen at earlier reads.
    struct SSample {
        uint64_t tick;
        uint64_t bytes;
    };
    uint32_t BitrateLocked(const Key& key, uint64_t now, uint64_t bytes);

    std::mutex m_mutex;
    std::map<Key, SOverride> m_overrides;
    std::map<Key, std::deque<SSample>> m_samples;
};

}  // namespace kelosim

#endif
