#ifndef KELOSIM_SIMSEEDEDPICTURES_H
#define KELOSIM_SIMSEEDEDPICTURES_H

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "simctl/SimDeviceControl.h"

// The pictures a recording channel keeps when no test gave it an exact
// list: one at the start of each of its recordings, showing its camera at
// that moment, so that they follow the channel's seeded recordings and come
// out the same in every run. Pictures taken on an alarm carry the number of
// the card that raised it.
namespace kelosim {

struct SDeviceDesc;

// The pictures of [from, to] taken before `now` (the device clock), in
// time order and at most `limit`, without their bytes (see SimSeededPicture).
std::vector<simctl::DevicePicture> SimSeededPictures(const SDeviceDesc& device, int channel, time_t from, time_t to,
                                                     time_t now, size_t limit);
// A picture of the device by its name, with its JPEG; false when the device
// kept none of that name on `channels` (the channels without an exact list).
bool SimSeededPicture(const SDeviceDesc& device, const std::vector<int>& channels, const std::string& name, time_t now,
                      simctl::DevicePicture* out);

}  // namespace kelosim

#endif
