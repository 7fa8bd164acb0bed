#ifndef KELO_MODULE_PREVIEWEX_FISHEYEPTZTYPES_H
#define KELO_MODULE_PREVIEWEX_FISHEYEPTZTYPES_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "XRNetSDK.h"

namespace Kelo7310 {
namespace PreviewLogical {

// Where a fisheye camera's own PTZ commands go.
struct PTZInfo {
    int32_t iUserID = -1;
    int32_t iChannel = -1;
};

struct FishEyePresetInfo {
    uint32_t dwPresetNo = 0;  // the window shows it plus 1
    tagNET_VCA_POINT struPos{0.0f, 0.0f};
    uint16_t wZoom = 0;  // thousandths
};

struct FishEyeCruisePtInfo {
    FishEyePresetInfo struPreset;
    uint8_t byDwell = 0;
    uint8_t bySpeed = 0;
};

struct FishEyeCruisePathInfo {
    uint32_t dwPathNo = 0;
    std::vector<FishEyeCruisePtInfo> vecPoints;
};

// The device's records, little-endian and zero-filled before use.
#pragma pack(push, 1)
struct tagFishEyePresetCtrl {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwOperation;  // 8 add, 9 remove
    tagNET_VCA_POINT struPos;
    uint32_t dwPresetNo;
    uint16_t wZoom;
    uint8_t byRes[30];
};

struct tagFishEyeCruiseCtrl {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwOperation;  // 30 add point, 31 dwell, 32 speed, 33 remove point, 43 remove path
    tagNET_VCA_POINT struPos;
    uint16_t wPathNo;
    uint16_t wPointNo;
    uint16_t wValue;  // preset number (30), dwell (31) or speed (32)
    uint16_t wZoom;
    uint8_t byRes[32];
};

struct tagFishEyeDrag {
    uint32_t dwChannel;
    uint32_t dwValue;
    tagNET_VCA_POINT struStart;
    tagNET_VCA_POINT struEnd;
    uint8_t byRes[56];
};

struct tagFishEyeBatchCond {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwRequestNo;  // from 1
    uint8_t byRes[8];
};

struct tagFishEyePresetEntry {
    uint32_t dwSize;
    uint32_t dwPresetNo;
    tagNET_VCA_POINT struPos;
    uint16_t wZoom;
    uint8_t byRes[30];
};

struct tagFishEyeCruiseSlot {
    uint32_t dwRes;
    uint32_t dwPresetNo;
    tagNET_VCA_POINT struPos;
    uint8_t byDwell;
    uint8_t bySpeed;  // 0: the slot is empty
    uint16_t wZoom;
    uint8_t byRes[28];
};

struct tagFishEyeCruiseEntry {
    static constexpr int kSlots = 32;
    uint32_t dwSize;
    uint32_t dwPathNo;
    tagFishEyeCruiseSlot struSlots[kSlots];
    uint8_t byRes[32];
};

struct tagFishEyeTotals {
    uint32_t dwSize;
    uint32_t dwTotal;
    uint32_t dwRequests;
    uint8_t byRes[8];
};

struct tagFishEyeStreamStatus {
    uint32_t dwSize;
    uint8_t byMode;
    uint8_t byRes[63];
};
#pragma pack(pop)

static_assert(sizeof(tagFishEyePresetCtrl) == 56, "preset record is 56 bytes");
static_assert(offsetof(tagFishEyePresetCtrl, struPos) == 12, "preset position at 12");
static_assert(offsetof(tagFishEyePresetCtrl, dwPresetNo) == 20, "preset number at 20");
static_assert(offsetof(tagFishEyePresetCtrl, wZoom) == 24, "preset zoom at 24");
static_assert(sizeof(tagFishEyeCruiseCtrl) == 60, "patrol record is 60 bytes");
static_assert(offsetof(tagFishEyeCruiseCtrl, struPos) == 12, "patrol position at 12");
static_assert(offsetof(tagFishEyeCruiseCtrl, wPathNo) == 20, "patrol path at 20");
static_assert(offsetof(tagFishEyeCruiseCtrl, wPointNo) == 22, "patrol point at 22");
static_assert(offsetof(tagFishEyeCruiseCtrl, wValue) == 24, "patrol value at 24");
static_assert(offsetof(tagFishEyeCruiseCtrl, wZoom) == 26, "patrol zoom at 26");
static_assert(sizeof(tagFishEyeDrag) == 80, "drag record is 80 bytes");
static_assert(offsetof(tagFishEyeDrag, dwValue) == 4, "drag value at 4");
static_assert(offsetof(tagFishEyeDrag, struStart) == 8, "drag start at 8");
static_assert(offsetof(tagFishEyeDrag, struEnd) == 16, "drag end at 16");
static_assert(sizeof(tagFishEyeBatchCond) == 20, "batch condition is 20 bytes");
static_assert(offsetof(tagFishEyeBatchCond, dwRequestNo) == 8, "request number at 8");
static_assert(sizeof(tagFishEyePresetEntry) == 48, "preset entry is 48 bytes");
static_assert(offsetof(tagFishEyePresetEntry, dwPresetNo) == 4, "entry preset number at 4");
static_assert(offsetof(tagFishEyePresetEntry, struPos) == 8, "entry position at 8");
static_assert(offsetof(tagFishEyePresetEntry, wZoom) == 16, "entry zoom at 16");
static_assert(sizeof(tagFishEyeCruiseSlot) == 48, "patrol slot is 48 bytes");
static_assert(offsetof(tagFishEyeCruiseSlot, dwPresetNo) == 4, "slot preset at 4");
static_assert(offsetof(tagFishEyeCruiseSlot, struPos) == 8, "slot position at 8");
static_assert(offsetof(tagFishEyeCruiseSlot, byDwell) == 16, "slot dwell at 16");
static_assert(offsetof(tagFishEyeCruiseSlot, bySpeed) == 17, "slot speed at 17");
static_assert(offsetof(tagFishEyeCruiseSlot, wZoom) == 18, "slot zoom at 18");
static_assert(sizeof(tagFishEyeCruiseEntry) == 1576, "patrol path entry is 1,576 bytes");
static_assert(offsetof(tagFishEyeCruiseEntry, dwPathNo) == 4, "path number at 4");
static_assert(offsetof(tagFishEyeCruiseEntry, struSlots) == 8, "slots from 8");
static_assert(sizeof(tagFishEyeTotals) == 20, "totals are 20 bytes");
static_assert(offsetof(tagFishEyeTotals, dwTotal) == 4, "total at 4");
static_assert(offsetof(tagFishEyeTotals, dwRequests) == 8, "request count at 8");
static_assert(sizeof(tagFishEyeStreamStatus) == 68, "stream status is 68 bytes");
static_assert(offsetof(tagFishEyeStreamStatus, byMode) == 4, "mode at 4");

}  // namespace PreviewLogical
}  // namespace Kelo7310

#endif
