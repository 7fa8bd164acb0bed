/*
 * Fills the recording flag, link count and bitrate of a device's channels from the simulated
 * media, or copies the state a test has fixed. Fill drives the work and passes byte totals to
 * BitrateLocked, which compares them with samples from earlier calls. One mutex guards overrides
 * and samples, and Fill lets go of it while it asks the media.
 */
#include "CSimChannelState.h"

#include "CSimMedia.h"
#include "CSimSearchExtras.h"
#include "CSimWorld.h"
#include "Zul.h"

#include <vector>

namespace kelosim {

namespace {

const uint64_t kBitrateWindowMs = 10000;

}  // namespace

CSimChannelState& CSimChannelState::Instance() {
    static CSimChannelState instance;
    return instance;
}

// The device is looked up before the lock is taken; an unknown one stores nothing.
bool CSimChannelState::SetOverride(const std::string& deviceId, int channel, const SOverride& state) {
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (!CSimWorld::Instance().DescribeDevice(deviceId, &desc, &online, &clock)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides[Key(deviceId, channel)] = state;
    return true;
}

void CSimChannelState::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_overrides.clear();
    m_samples.clear();
}

// The caller holds m_mutex. The rate runs from the oldest usable sample to now: 500000 bytes more
// after 2000 ms give 500000 * 8 * 1000 / 2000 = 2000000 bits per second. A first read gives 0.
uint32_t CSimChannelState::BitrateLocked(const Key& key, uint64_t now, uint64_t bytes) {
    std::deque<SSample>& samples = m_samples[key];
    // A total below the sample's would wrap the unsigned difference, so such samples go along with
    // those older than the window.
    while (!samples.empty() && (samples.front().tick + kBitrateWindowMs < now || samples.front().bytes > bytes)) {
        samples.pop_front();
    }
    uint32_t bitrate = 0;
    // Two reads on the same tick would otherwise divide by zero.
    if (!samples.empty() && now > samples.front().tick) {
        bitrate = static_cast<uint32_t>((bytes - samples.front().bytes) * 8 * 1000 / (now - samples.front().tick));
    }
    samples.push_back({now, bytes});
    return bitrate;
}

void CSimChannelState::Fill(int32_t login, NET_DVR_WORKSTATE_V30* state) {
    CSimWorld& world = CSimWorld::Instance();
    const std::string deviceId = world.DeviceIdOfLogin(login);
    SDeviceDesc desc;
    bool online = false;
    int64_t clock = 0;
    if (state == nullptr || deviceId.empty() || !world.DescribeDevice(deviceId, &desc, &online, &clock)) {
        return;
    }
    const time_t now = static_cast<time_t>(clock / 1000);
    const uint64_t tick = ZUL_GetTimeTick64();
    for (const SChannelDesc& channel : desc.channels) {
        // Entries count from the device's first channel: with firstChannel 33, channel 34 fills
        // entry 1. Channels beyond the 64 entries are left out.
        const int index = channel.number - desc.firstChannel;
        if (index < 0 || index >= 64) {
            continue;
        }
        NET_DVR_CHANNELSTATE_V30& out = state->struChanStatic[index];
        const Key key(deviceId, channel.number);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto fixed = m_overrides.find(key);
            if (fixed != m_overrides.end()) {
                out.byRecordStatic = fixed->second.record;
                out.bySignalStatic = fixed->second.signal;
                out.byHardwareStatic = fixed->second.hardware;
                out.dwBitRate = fixed->second.bitrate;
                out.dwLinkNum = fixed->second.links;
                // A fixed channel skips the media and adds no bitrate sample.
                continue;
            }
        }
        bool recording = false;
        std::vector<simctl::SearchRecord> exact;
        // Exact recordings, where given, replace the timeline; their end is exclusive.
        if (CSimSearchExtras::Instance().ExactRecordings(deviceId, channel.number, &exact)) {
            for (const auto& r : exact) {
                recording = recording || (r.begin <= now && now < r.end);
            }
        } else {
            // The timeline cuts a recording in progress at the device clock.
            for (const auto& s : CSimMedia::Instance().Recordings(deviceId, channel.number, now - 1, now + 1)) {
                // That cut makes the end equal to now, so the end is inclusive here.
                recording = recording || (s.begin <= now && now <= s.end);
            }
        }
        int links = 0;
        uint64_t bytes = 0;
        CSimMedia::Instance().LiveUsage(deviceId, channel.number, &links, &bytes);
        out.byRecordStatic = recording ? 1 : 0;
        out.dwLinkNum = static_cast<uint32_t>(links);
        std::lock_guard<std::mutex> lock(m_mutex);
        out.dwBitRate = BitrateLocked(key, tick, bytes);
    }
}

}  // namespace kelosim
