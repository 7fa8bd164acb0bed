#ifndef YK_CONFIG_FRAME_DEVICECONFIG_DEVICETREEDISPATCH_H
#define YK_CONFIG_FRAME_DEVICECONFIG_DEVICETREEDISPATCH_H

namespace YKConfig {

// A click in the device configuration window's page tree: the item's sub
// number inside its group.
struct SDeviceTreeClick {
    int sub = 0;
    int group = 0;
    bool operator==(const SDeviceTreeClick& other) const { return sub == other.sub && group == other.group; }
    bool operator!=(const SDeviceTreeClick& other) const { return !(*this == other); }
};

// A group without items reaches the window as (group, -1): it is the
// group's page 0.
SDeviceTreeClick NormaliseDeviceTreeClick(int id, int parentId);

// Which switch of the window a click reaches.
enum class EDeviceTreeRoute {
    None,
    System,   // with the sub number
    Network,  // with the sub number
    Event,    // with the sub number
    HDDGeneral,
    HDDNfs,
    HDDRaid,
    Files,
    ATM,
    CCD,    // with the sub number
    Image,  // with the sub number
    CodeDisplay,
};
EDeviceTreeRoute DeviceTreeRoute(const SDeviceTreeClick& click);

}  // namespace YKConfig

#endif
