#ifndef YK_CONFIG_ACCESS_STREAMCONFIGRULES_H
#define YK_CONFIG_ACCESS_STREAMCONFIGRULES_H

#include <cstdint>

#include "XRNetSDK.h"

namespace YKConfig {

// Which pending edits of a channel's record only take effect after the
// device reboots: pure rules over the working copy against the device
// copy, 1 for yes. One overload per record, found by the record's type.

// The audio encoding type (byte 0).
int NeedsReboot(const NET_DVR_COMPRESSION_AUDIO& working, const NET_DVR_COMPRESSION_AUDIO& device);
// The video encoding types and stream types of the normal-recording main
// stream and of the sub stream; bit rates, frame rates, resolutions and the
// event stream take effect at once.
int NeedsReboot(const NET_DVR_COMPRESSIONCFG_V30& working, const NET_DVR_COMPRESSIONCFG_V30& device);
// The fisheye preview's display mode; the mount type alone takes effect at once.
int NeedsReboot(const NET_DVR_PREVIEW_DISPLAYCFG& working, const NET_DVR_PREVIEW_DISPLAYCFG& device);

// The display settings that a copy of a channel's picture record to other
// channels carries: the channel name's switch and position, the privacy
// mask switch and the on-screen display's switch, position, date format,
// week day, attribute, hour format and font size. Both picture layouts
// hold them, at different offsets.
enum class EPictureLayout { V30, V40 };

struct SPictureDisplayField {
    uint32_t width;
    uint32_t offsetV40;
    uint32_t offsetV30;
};

constexpr SPictureDisplayField kPictureDisplayFields[] = {{4, 104, 104},    // show the channel name
                                                          {2, 108, 108},    // name position x
                                                          {2, 110, 110},    // name position y
                                                          {4, 112, 7640},   // privacy masks enabled
                                                          {4, 148, 7676},   // show the on-screen display
                                                          {2, 152, 7680},   // its position x
                                                          {2, 154, 7682},   // its position y
                                                          {1, 156, 7684},   // date format
                                                          {1, 157, 7685},   // show the week day
                                                          {1, 158, 7686},   // attribute (transparent, flashing)
                                                          {1, 159, 7687},   // hour format
                                                          {1, 160, 7688}};  // font size

// Writes the display fields of `source` into `target`, two records of the
// layout given; no other byte of `target` changes.
void TransferPictureDisplay(const void* source, void* target, EPictureLayout layout);

template <class T>
struct PictureLayoutOf;
template <>
struct PictureLayoutOf<NET_DVR_PICCFG_V30> {
    static constexpr EPictureLayout value = EPictureLayout::V30;
};
template <>
struct PictureLayoutOf<NET_DVR_PICCFG_V40> {
    static constexpr EPictureLayout value = EPictureLayout::V40;
};

// An IP channel's place in the IP parameter records, which hold 64 IP
// channels each: the group to read and the entry within it, from the IP
// channel's index counted from 0.
struct SIpChannelSlot {
    int group;
    int entry;
};
constexpr SIpChannelSlot IpChannelSlot(int ipChannelIndex) { return {ipChannelIndex / 64, ipChannelIndex % 64}; }

}  // namespace YKConfig

#endif
