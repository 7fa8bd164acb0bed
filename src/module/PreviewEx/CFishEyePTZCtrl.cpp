#include "PreviewEx/CFishEyePTZCtrl.h"

#include <cstring>

#include "Public/BatchAnswer.h"
#include "Public/RecordWhole.h"
#include "Zul.h"

namespace Kelo7310 {
namespace PreviewLogical {

namespace {

constexpr int kFishEyeMinSpeed = 1;
constexpr int kFishEyeMaxSpeed = 7;
constexpr LONG kFishEyeTotalsChannel = 1;
constexpr uint32_t kFishEyeAddPreset = 8;
constexpr uint32_t kFishEyeRemovePreset = 9;
constexpr uint32_t kFishEyeAddPoint = 30;
constexpr uint32_t kFishEyePointDwell = 31;
constexpr uint32_t kFishEyePointSpeed = 32;
constexpr uint32_t kFishEyeRemovePoint = 33;
constexpr uint32_t kFishEyeRemovePath = 43;

FishEyePresetInfo FishEyePresetOf(uint32_t number, const tagNET_VCA_POINT& at, uint16_t zoom) {
    FishEyePresetInfo preset;
    preset.dwPresetNo = number;
    preset.struPos = at;
    preset.wZoom = zoom;
    return preset;
}

}  // namespace

bool CFishEyePTZCtrl::Failed(const char* operation) {
    ZUL_OutputDebug("[tq][CFishEyePTZCtrl]%s failed, error: %u", operation,
                    static_cast<unsigned>(NET_DVR_GetLastError()));
    return false;
}

bool CFishEyePTZCtrl::ItemFailed(const char* operation, int error) {
    ZUL_OutputDebug("[tq][CFishEyePTZCtrl]%s answered its item with error %d", operation, error);
    return false;
}

bool CFishEyePTZCtrl::Address(LONG& userID, LONG& channel, bool needLogin) const {
    if (m_pInfo == nullptr || (needLogin && m_pInfo->iUserID == -1)) {
        return false;
    }
    userID = m_pInfo->iUserID;
    channel = m_pInfo->iChannel;
    return true;
}

bool CFishEyePTZCtrl::GetFishEyeMode(int& mode) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, false)) {
        return false;
    }
    DWORD status = 0;
    tagFishEyeStreamStatus result{};
    if (!NET_DVR_GetDeviceStatus(userID, NET_DVR_GET_FISHEYE_STREAM_STATUS, 1, &channel, sizeof(channel), &status,
                                 &result, sizeof(result))) {
        return Failed("NET_DVR_GetDeviceStatus");
    }
    if (const int error = BatchItemError(&status, 0)) {
        return ItemFailed("NET_DVR_GetDeviceStatus", error);
    }
    mode = result.byMode;
    return true;
}

bool CFishEyePTZCtrl::RegisterFishEyeStatus(LONG& handle, LONG userID, NET_DVR_REMOTE_CONFIG_CALLBACK callback,
                                            void* user) {
    handle = NET_DVR_StartRemoteConfig(userID, NET_DVR_FISHEYE_REGISTER_STATUS, nullptr, 0, callback, user);
    if (handle == -1) {
        return Failed("NET_DVR_StartRemoteConfig");
    }
    return true;
}

bool CFishEyePTZCtrl::UnregisterFishEyeStatus(LONG handle) {
    return NET_DVR_StopRemoteConfig(handle) ? true : Failed("NET_DVR_StopRemoteConfig");
}

bool CFishEyePTZCtrl::GetPTZPos(tagNET_VCA_POINT& point) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, false)) {
        return false;
    }
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(userID, NET_DVR_GET_FISHEYE_PTZ_POS, channel, &point, sizeof(point), &returned)) {
        return Failed("NET_DVR_GetDVRConfig");
    }
    if (!RecordTakeWhole(point, returned)) {
        ZUL_OutputDebug("[tq][CFishEyePTZCtrl]NET_DVR_GetDVRConfig answered %u bytes of the position",
                        static_cast<unsigned>(returned));
        return false;
    }
    return true;
}

bool CFishEyePTZCtrl::SetPTZPos(const tagNET_VCA_POINT& point) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, false)) {
        return false;
    }
    tagNET_VCA_POINT copy = point;
    if (!NET_DVR_SetDVRConfig(userID, NET_DVR_SET_FISHEYE_PTZ_POS, channel, &copy, sizeof(copy))) {
        return Failed("NET_DVR_SetDVRConfig");
    }
    return true;
}

bool CFishEyePTZCtrl::Drag(LONG handle, const tagNET_VCA_POINT& from, const tagNET_VCA_POINT& to, int value) {
    LONG userID = -1;
    LONG channel = -1;
    if (handle == -1 || !Address(userID, channel, false)) {
        return false;
    }
    tagFishEyeDrag drag;
    std::memset(&drag, 0, sizeof(drag));
    drag.dwChannel = static_cast<uint32_t>(channel);
    drag.dwValue = value == -1 ? 0u : static_cast<uint32_t>(value);
    drag.struStart = from;
    drag.struEnd = to;
    if (!NET_DVR_SendRemoteConfig(handle, NET_DVR_FISHEYE_DRAG, reinterpret_cast<char*>(&drag), sizeof(drag))) {
        return Failed("NET_DVR_SendRemoteConfig");
    }
    return true;
}

bool CFishEyePTZCtrl::Control(int command, int stop, int speed) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, true)) {
        return false;
    }
    const int clamped =
        speed < kFishEyeMinSpeed ? kFishEyeMinSpeed : (speed > kFishEyeMaxSpeed ? kFishEyeMaxSpeed : speed);
    if (!NET_DVR_PTZControlWithSpeed_Other(userID, channel, static_cast<DWORD>(command), static_cast<DWORD>(stop),
                                           static_cast<DWORD>(clamped))) {
        return Failed("NET_DVR_PTZControlWithSpeed_Other");
    }
    return true;
}

bool CFishEyePTZCtrl::Preset(int command, int preset) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, true)) {
        return false;
    }
    if (!NET_DVR_PTZPreset_Other(userID, channel, static_cast<DWORD>(command), static_cast<DWORD>(preset))) {
        return Failed("NET_DVR_PTZPreset_Other");
    }
    return true;
}

bool CFishEyePTZCtrl::Cruise(int command, unsigned char route, unsigned char point, unsigned short value) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, true)) {
        return false;
    }
    if (!NET_DVR_PTZCruise_Other(userID, channel, static_cast<DWORD>(command), route, point, value)) {
        return Failed("NET_DVR_PTZCruise_Other");
    }
    return true;
}

bool CFishEyePTZCtrl::Totals(DWORD command, int& total, int& requests) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, true)) {
        return false;
    }
    // The device keeps one list for the camera: it is read for channel 1.
    LONG totalsChannel = kFishEyeTotalsChannel;
    DWORD status = 0;
    tagFishEyeTotals result{};
    if (!NET_DVR_GetDeviceConfig(userID, command, 1, &totalsChannel, sizeof(totalsChannel), &status, &result,
                                 sizeof(result))) {
        return Failed("NET_DVR_GetDeviceConfig");
    }
    // A refused item leaves zeros, which would read as a camera without
    // presets or patrols.
    if (const int error = BatchItemError(&status, 0)) {
        return ItemFailed("NET_DVR_GetDeviceConfig", error);
    }
    total = static_cast<int>(result.dwTotal);
    requests = static_cast<int>(result.dwRequests);
    return true;
}

bool CFishEyePTZCtrl::GetPresertCount(int& count) {
    int requests = 0;
    return Totals(NET_DVR_GET_FISHEYE_PRESET_TOTAL, count, requests);
}

bool CFishEyePTZCtrl::GetCruiseCount(int& count) {
    int requests = 0;
    return Totals(NET_DVR_GET_FISHEYE_CRUISE_TOTAL, count, requests);
}

template <class Entry, class Take>
bool CFishEyePTZCtrl::ReadBatches(DWORD totalsCommand, DWORD batchCommand, Take take) {
    int total = 0;
    int requests = 0;
    if (!Totals(totalsCommand, total, requests)) {
        return false;
    }
    const LONG userID = m_pInfo->iUserID;
    const LONG channel = m_pInfo->iChannel;
    const int perRequest = requests != 0 ? total / requests + 1 : total;
    for (int request = 1; request <= requests; ++request) {
        const int count = request == requests ? total - perRequest * (requests - 1) : perRequest;
        if (count <= 0) {
            return true;
        }
        tagFishEyeBatchCond condition;
        std::memset(&condition, 0, sizeof(condition));
        condition.dwSize = sizeof(condition);
        condition.dwChannel = static_cast<uint32_t>(channel);
        condition.dwRequestNo = static_cast<uint32_t>(request);
        std::vector<DWORD> status(static_cast<size_t>(count), 0);
        std::vector<Entry> entries(static_cast<size_t>(count));
        std::memset(static_cast<void*>(entries.data()), 0, entries.size() * sizeof(Entry));
        if (!NET_DVR_GetDeviceConfig(userID, batchCommand, static_cast<DWORD>(count), &condition, sizeof(condition),
                                     status.data(), entries.data(),
                                     static_cast<DWORD>(entries.size() * sizeof(Entry)))) {
            return Failed("NET_DVR_GetDeviceConfig");
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            if (BatchItemError(status.data(), i) == 0) {
                take(entries[i]);
            }
        }
    }
    return true;
}

bool CFishEyePTZCtrl::GetAllPresets(std::vector<FishEyePresetInfo>& presets) {
    presets.clear();
    return ReadBatches<tagFishEyePresetEntry>(
        NET_DVR_GET_FISHEYE_PRESET_TOTAL, NET_DVR_GET_FISHEYE_PRESETS, [&presets](const tagFishEyePresetEntry& entry) {
            presets.push_back(FishEyePresetOf(entry.dwPresetNo, entry.struPos, entry.wZoom));
        });
}

bool CFishEyePTZCtrl::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths) {
    paths.clear();
    return ReadBatches<tagFishEyeCruiseEntry>(
        NET_DVR_GET_FISHEYE_CRUISE_TOTAL, NET_DVR_GET_FISHEYE_CRUISES, [&paths](const tagFishEyeCruiseEntry& entry) {
            FishEyeCruisePathInfo path;
            path.dwPathNo = entry.dwPathNo;
            for (const tagFishEyeCruiseSlot& slot : entry.struSlots) {
                if (slot.bySpeed == 0) {
                    continue;
                }
                FishEyeCruisePtInfo point;
                point.struPreset = FishEyePresetOf(slot.dwPresetNo, slot.struPos, slot.wZoom);
                point.byDwell = slot.byDwell;
                point.bySpeed = slot.bySpeed;
                path.vecPoints.push_back(point);
            }
            paths.push_back(path);
        });
}

bool CFishEyePTZCtrl::PresetControl(const FishEyePresetInfo& preset, uint32_t operation) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, false)) {
        return false;
    }
    tagFishEyePresetCtrl record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.dwChannel = static_cast<uint32_t>(channel);
    record.dwOperation = operation;
    record.struPos = preset.struPos;
    record.dwPresetNo = preset.dwPresetNo;
    record.wZoom = operation == kFishEyeAddPreset ? preset.wZoom : 0;
    return NET_DVR_RemoteControl(userID, NET_DVR_FISHEYE_PRESET_CTRL, &record, sizeof(record)) != 0;
}

bool CFishEyePTZCtrl::AddPreset(const FishEyePresetInfo& preset) { return PresetControl(preset, kFishEyeAddPreset); }

bool CFishEyePTZCtrl::RemovePreset(const FishEyePresetInfo& preset) {
    return PresetControl(preset, kFishEyeRemovePreset);
}

bool CFishEyePTZCtrl::CruiseControl(unsigned path, unsigned point, uint32_t operation, const FishEyePresetInfo* preset,
                                    unsigned value) {
    LONG userID = -1;
    LONG channel = -1;
    if (!Address(userID, channel, false)) {
        return false;
    }
    tagFishEyeCruiseCtrl record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.dwChannel = static_cast<uint32_t>(channel);
    record.dwOperation = operation;
    record.wPathNo = static_cast<uint16_t>(path);
    if (operation != kFishEyeRemovePath) {
        record.wPointNo = static_cast<uint16_t>(point);
    }
    if (preset != nullptr) {
        record.struPos = preset->struPos;
        record.wValue = static_cast<uint16_t>(preset->dwPresetNo);
        record.wZoom = preset->wZoom;
    } else if (operation == kFishEyePointDwell || operation == kFishEyePointSpeed) {
        record.wValue = static_cast<uint16_t>(value);
    }
    return WrapRemoteControlCruise(userID, record);
}

bool CFishEyePTZCtrl::AddPresetToCruise(unsigned path, unsigned point, const FishEyePresetInfo& preset) {
    return CruiseControl(path, point, kFishEyeAddPoint, &preset, 0);
}

bool CFishEyePTZCtrl::SetCruisePtDwell(unsigned path, unsigned point, unsigned char dwell) {
    return CruiseControl(path, point, kFishEyePointDwell, nullptr, dwell);
}

bool CFishEyePTZCtrl::SetCruisePtSpeed(unsigned path, unsigned point, unsigned char speed) {
    return CruiseControl(path, point, kFishEyePointSpeed, nullptr, speed);
}

bool CFishEyePTZCtrl::RemovePresetFromCurisePt(unsigned path, unsigned point) {
    return CruiseControl(path, point, kFishEyeRemovePoint, nullptr, 0);
}

bool CFishEyePTZCtrl::RemoveCurisePath(unsigned path) { return CruiseControl(path, 0, kFishEyeRemovePath, nullptr, 0); }

bool CFishEyePTZCtrl::WrapRemoteControlCruise(LONG userID, const tagFishEyeCruiseCtrl& record) {
    tagFishEyeCruiseCtrl copy = record;
    return NET_DVR_RemoteControl(userID, NET_DVR_FISHEYE_CRUISE_CTRL, &copy, sizeof(copy)) != 0;
}

}  // namespace PreviewLogical
}  // namespace Kelo7310
