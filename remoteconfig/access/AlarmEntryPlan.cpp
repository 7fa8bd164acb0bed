#include "AlarmEntryPlan.h"

#include <algorithm>
#include <cstring>

namespace YKConfig {

SAlarmDeviceCounts AlarmDeviceCounts(const void* deviceParameters180) {
    const auto* bytes = static_cast<const uint8_t*>(deviceParameters180);
    SAlarmDeviceCounts counts;
    counts.analogInputs = bytes[116];
    counts.analogOutputs = bytes[117];
    counts.ipChannels = bytes[131] + 256 * bytes[170];
    counts.firstAnalogInput = bytes[166];
    return counts;
}

std::vector<SAlarmEntryRead> PlanFixedAlarmReads(int entries, int analog, const uint8_t* ipTable, size_t ipTableBytes) {
    std::vector<SAlarmEntryRead> reads;
    // The numbers from 32 are the IP alarms': an analog count past them is
    // the device's fault, and its entries there are read only as IP ones.
    const int local = std::min(analog, kFirstIpAlarmNumber);
    for (int i = 0; i < entries; ++i) {
        bool used = i < local;
        if (!used && i >= kFirstIpAlarmNumber && ipTable != nullptr) {
            const size_t offset =
                kIpAlarmTableEntries + static_cast<size_t>(i - kFirstIpAlarmNumber) * kIpAlarmEntryBytes;
            used = offset < ipTableBytes && ipTable[offset] != 0;
        }
        if (used) {
            reads.push_back({i, i});
        }
    }
    return reads;
}

int AlarmInV40EntryCount(int analog, int64_t ipInputs) {
    const int64_t ip = std::min<int64_t>(std::max<int64_t>(ipInputs, 0), kMaxAlarmInV40Entries);
    const int64_t total = static_cast<int64_t>(std::max(analog, 0)) + ip;
    return static_cast<int>(std::min<int64_t>(total, kMaxAlarmInV40Entries));
}

int AlarmInV40Channel(int index, int analog, int firstAnalog) {
    return index < analog ? index + firstAnalog : index + kFirstIpAlarmNumber - analog;
}

std::vector<SAlarmEntryRead> PlanAlarmInV40Reads(int analog, int firstAnalog, int64_t ipInputs) {
    const int count = AlarmInV40EntryCount(analog, ipInputs);
    std::vector<SAlarmEntryRead> reads;
    reads.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        reads.push_back({i, AlarmInV40Channel(i, analog, firstAnalog)});
    }
    return reads;
}

std::vector<int> PlanAlarmSends(const uint8_t* working, const uint8_t* device, int entries, size_t entryBytes) {
    std::vector<int> sends;
    if (working == nullptr) {
        return sends;
    }
    for (int i = 0; i < entries; ++i) {
        const uint8_t* entry = working + static_cast<size_t>(i) * entryBytes;
        uint32_t first = 0;
        std::memcpy(&first, entry, sizeof(first));
        if (first == 0) {
            continue;
        }
        if (device != nullptr && std::memcmp(entry, device + static_cast<size_t>(i) * entryBytes, entryBytes) == 0) {
            continue;
        }
        sends.push_back(i);
    }
    return sends;
}

}  // namespace YKConfig
