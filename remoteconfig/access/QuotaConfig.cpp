#include "QuotaConfig.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "RecordAnswer.h"

namespace YKConfig {

namespace {

constexpr size_t kQuotaFirstDigitalOffset = 16;
constexpr size_t kQuotaStreamSourcesOffset = 19028;
constexpr size_t kQuotaStreamSourceBytes = 496;
constexpr int kQuotaLastChannel = 63;

}  // namespace

std::vector<int> QuotaConfig::QuotaChannels(int analogChannels, const uint8_t* ipParameters) {
    std::vector<int> channels;
    for (int c = 1; c <= std::min(analogChannels, kChannels); ++c) {
        channels.push_back(c);
    }
    if (ipParameters == nullptr) {
        return channels;
    }
    uint32_t firstDigital = 0;
    std::memcpy(&firstDigital, ipParameters + kQuotaFirstDigitalOffset, sizeof(firstDigital));
    if (firstDigital > static_cast<uint32_t>(kQuotaLastChannel)) {
        return channels;
    }
    const int first = static_cast<int>(firstDigital);
    for (int c = first; c <= kQuotaLastChannel; ++c) {
        const uint8_t* source =
            ipParameters + kQuotaStreamSourcesOffset + static_cast<size_t>(c - first) * kQuotaStreamSourceBytes;
        if (c >= 1 && source[0] == 0 && source[5] != 0) {
            channels.push_back(c);
        }
    }
    return channels;
}

int QuotaConfig::GetStruFromDev() {
    ZUL_AutoLock lock(m_mutex);
    std::unique_ptr<NET_DVR_DISK_QUOTA_CFG[]> scratch(new (std::nothrow) NET_DVR_DISK_QUOTA_CFG[kChannels]());
    std::unique_ptr<NET_DVR_IPPARACFG_V40> ipParameters(new (std::nothrow) NET_DVR_IPPARACFG_V40);
    if (!scratch || !ipParameters) {
        return NoMemory();
    }
    // A device whose parameters cannot be read, or only in part, has no
    // analog channel to ask.
    NET_DVR_DEVICECFG_V40 parameters;
    std::memset(&parameters, 0, sizeof(parameters));
    DWORD returned = 0;
    if (NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_DEVICECFG_V40, -1, &parameters, sizeof(parameters), &returned) &&
        !RecordAnswer::Take(parameters, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(parameters), sizeof(parameters));
        std::memset(&parameters, 0, sizeof(parameters));
    }
    std::memset(ipParameters.get(), 0, sizeof(NET_DVR_IPPARACFG_V40));
    bool haveIp = NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_IPPARACFG_V40, 0, ipParameters.get(),
                                       sizeof(NET_DVR_IPPARACFG_V40), &returned) != FALSE;
    if (haveIp && !RecordAnswer::Take(*ipParameters, returned)) {
        RecordAnswer::RecordShort(returned, RecordAnswer::StatedSize(*ipParameters), sizeof(NET_DVR_IPPARACFG_V40));
        haveIp = false;
    }
    const int analog = reinterpret_cast<const uint8_t*>(&parameters)[124];
    for (const int channel :
         QuotaChannels(analog, haveIp ? reinterpret_cast<const uint8_t*>(ipParameters.get()) : nullptr)) {
        NET_DVR_DISK_QUOTA_CFG& entry = scratch[channel - 1];
        if (!NET_DVR_GetDVRConfig(m_lUserID, NET_DVR_GET_DISK_QUOTA, channel, &entry, sizeof(entry), &returned)) {
            std::memset(&entry, 0, sizeof(entry));
            RecordSdkError();
            continue;
        }
        // Part of an entry is a failed one: zeroed with no size word, so
        // that a save never sends its missing bytes back as zeros.
        const size_t stated = RecordAnswer::StatedSize(entry);
        if (!RecordAnswer::Take(entry, returned)) {
            std::memset(&entry, 0, sizeof(entry));
            RecordAnswer::RecordShort(returned, stated, sizeof(entry));
        }
    }
    return CommitRead(scratch.get());
}

int QuotaConfig::SaveStruToDev() {
    ZUL_AutoLock lock(m_mutex);
    if (!m_pWorking) {
        return 1;
    }
    if (!m_pDevice) {
        m_pDevice = AllocateZeroed(m_iCount);
        if (!m_pDevice) {
            return NoMemory();
        }
    }
    for (int channel = 1; channel <= m_iCount; ++channel) {
        NET_DVR_DISK_QUOTA_CFG& entry = m_pWorking[channel - 1];
        if (entry.dwSize == 0 || std::memcmp(&entry, &m_pDevice[channel - 1], sizeof(entry)) == 0) {
            continue;
        }
        if (!NET_DVR_SetDVRConfig(m_lUserID, NET_DVR_SET_DISK_QUOTA, channel, &entry, sizeof(entry))) {
            RecordSdkError();
            return 0;
        }
    }
    CommitWrite();
    return 1;
}

}  // namespace YKConfig
