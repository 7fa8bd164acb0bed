#include "SensorInfoCopy.h"

#include <cstddef>
#include <cstring>

namespace YKConfig {

namespace {

constexpr size_t kName = offsetof(NET_DVR_SENSOR_INFO, byName);
constexpr size_t kNameBytes = sizeof(NET_DVR_SENSOR_INFO::byName);
constexpr size_t kValid = offsetof(NET_DVR_SENSOR_INFO, byValid);

}  // namespace

SensorInfoCopy::SensorInfoCopy(int getCommand, int setCommand)
    : AbsStreamConfigWithSameGet<NET_DVR_SENSOR_INFO>(getCommand, setCommand) {}

std::map<int, int> SensorInfoCopy::CopyToWithError(int source, const std::vector<int>& targets) {
    ZUL_AutoLock lock(m_mutex);
    std::map<int, int> failed;
    if (!Find(m_mapWorking, source) && !GetStruFromDev(source)) {
        failed.emplace(source, static_cast<int>(NET_DVR_GetLastError()));
        return failed;
    }
    const NET_DVR_SENSOR_INFO* sourceBlock = Find(m_mapWorking, source);
    if (!sourceBlock) {
        failed.emplace(source, static_cast<int>(NET_DVR_GetLastError()));
        return failed;
    }
    // The source as it stands now: when it is among the targets, its own
    // read replaces its working copy and a refused write drops it, while the
    // targets after it still take these values.
    NET_DVR_SENSOR_INFO snapshot;
    std::memcpy(&snapshot, sourceBlock, sizeof(snapshot));
    for (int target : targets) {
        // A page's unsent edit of the target's name stands over the panel's.
        const NET_DVR_SENSOR_INFO* edited = Find(m_mapWorking, target);
        const bool hadEdit = edited != nullptr;
        uint8_t name[kNameBytes];
        uint8_t valid = 0;
        if (hadEdit) {
            std::memcpy(name, reinterpret_cast<const uint8_t*>(edited) + kName, kNameBytes);
            valid = reinterpret_cast<const uint8_t*>(edited)[kValid];
        }
        if (!GetStruFromDev(target)) {
            failed.emplace(target, static_cast<int>(NET_DVR_GetLastError()));
            continue;
        }
        auto* working = reinterpret_cast<uint8_t*>(Find(m_mapWorking, target));
        if (!hadEdit) {
            std::memcpy(name, working + kName, kNameBytes);
            valid = working[kValid];
        }
        std::memcpy(working, &snapshot, sizeof(snapshot));
        std::memcpy(working + kName, name, kNameBytes);
        working[kValid] = valid;
        if (!SaveStruToDev(target)) {
            Erase(m_mapWorking, target);
            failed.emplace(target, static_cast<int>(NET_DVR_GetLastError()));
        }
    }
    return failed;
}

}  // namespace YKConfig
