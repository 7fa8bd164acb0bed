#ifndef KELO_MODULE_PUBLIC_STREAMCFGCONVERT_H
#define KELO_MODULE_PUBLIC_STREAMCFGCONVERT_H

// SDK codes of a channel's encoding turned into what the settings pages show.
// Both binaries build these rules, each in its own namespace, so that the
// program's camera settings and the library's encoding pages agree.

#include <array>
#include <cstdint>
#include <string>

#include "Public/GuiVariant.h"

namespace KELO_CORE_NS {

// The most conditions one read of default picture effects asks for: far
// more than any caller means (one per channel and mode), and few enough
// that its answer's buffers fit in memory and their byte sizes fit the
// SDK's 32-bit words.
inline constexpr unsigned int kDefaultVideoEffectMost = 256;

// A comma-separated list of decimal numbers into out[0], out[1], ...: a
// value that is negative or not below `count` ends the list unstored; at
// most `count` values are stored. Returns how many were stored.
int PraseStrIndex(const std::string& text, int* out, int count);

// kbit/s of an SDK bit-rate code: with the top bit set the rate itself sits
// in bits 10-30; codes 0-30 are table entries; anything else is 0.
unsigned int TransCompresstoNum(unsigned int index);

// The display text of a resolution name from a capability document; the
// flag picks the PAL sizes. An unknown name comes back as it is.
std::string TransResolution(const std::string& name, bool pal);

// The display text of an SDK resolution code; empty for an unknown code.
std::string TransResolutionByValue(int value);

// The picture colours move on ten levels, each standing for one device
// value 0-255 (level 1 = 0 ... level 6 = 128 ... level 10 = 255).
inline constexpr int kPictureLevelCount = 10;
// The device value of a level; 0 for a level outside 1-10.
int PictureLevelToValue(int level);
// The largest level whose value is at most `value`; -1 for a negative value.
// A value above 255 has no level of its own: it is shown at the top level.
int PictureValueToLevel(int value);
// A picture's six values in the order both pages keep them: brightness,
// contrast, saturation, hue, sharpness, noise reduction.
inline constexpr int kPictureValueCount = 6;
inline constexpr int kPictureColourCount = 4;
// Whether a move of the item may go to the device, given which values stand
// for the camera's own: sent `alone`, the item itself must; sent with the
// other colours, all four must, since that write carries the three not
// moved and would put whatever the page holds for them on the camera.
bool PictureMoveWritable(bool alone, int item, const std::array<bool, kPictureValueCount>& known);
// direction 1 turns a level into its value, 0 a value into its level; an
// input outside the range, or another direction, leaves `out` unchanged. A
// value above 255 has a level in the library's build only.
void ExchangeValue(int direction, int in, int& out);

}  // namespace KELO_CORE_NS

#endif
