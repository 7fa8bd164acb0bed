#ifndef KELOSIM_SIMMEDIACAMERA_H
#define KELOSIM_SIMMEDIACAMERA_H

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "CRecordingTimeline.h"
#include "CStreamPump.h"
#include "SimVideoFormat.h"
#include "StreamFormat.h"
#include "simctl/SimMediaControl.h"

// What the devices' video is made of: which camera a channel shows, its
// picture format and its recordings. Shared by the live, recorded and
// network-storage sides of the simulated media.
namespace kelosim {

struct SDeviceDesc;

// The picture a device channel sends and what it depends on.
struct SSimCamera {
    kelomedia::SCameraDesc desc;
    std::string clockId;     // whose clock the picture shows
    std::string sourceId;    // the bound camera device, empty for the device's own channel
    std::string pictureKey;  // PTZ state: camera device and channel
    std::string stallKey;    // the channel as asked for
};

// The format of a stream type, or the one the environment sets.
SSimVideoFormat SimDefaultFormat(int streamType);
std::string SimMediaKey(const std::string& deviceId, int channel);
uint32_t SimMediaHash(const std::string& text);
uint32_t SimBytesPerSecond(const SSimVideoFormat& format);
simctl::RecordSegment SimSegment(const kelomedia::SRecordSegment& segment);

// The channel's own picture, or that of the camera bound to an IP channel
// (seen through the recorder, the same camera shows the same picture); 0 or
// the network device SDK's error number.
uint32_t SimCameraOf(const SDeviceDesc& device, const std::string& deviceId, int channel, bool zero,
                     const SSimVideoFormat& format, bool needOnlineSource, SSimCamera* out);
// The camera a channel of a connected login shows, at the main stream's
// format, its bound camera online; for steering the camera (PTZ and the
// like). 0 or the network device SDK's error number.
uint32_t SimCameraOfLogin(int32_t login, int channel, SSimCamera* out);
// The device of a login and its clock, for a request about a span of a
// channel's recordings; 0 or the network device SDK's error number.
uint32_t SimDescribeSpan(int32_t login, int channel, time_t from, time_t to, SDeviceDesc* device, int64_t* clock);
// Whether the device keeps recordings of the channel: its own channels, and
// IP channels that a camera is bound to.
bool SimRecords(const SDeviceDesc& device, int channel);
kelomedia::CRecordingTimeline SimTimeline(const SDeviceDesc& device, int channel, const SSimVideoFormat& format);
// The recorded stretches of [from, to) as the pump plays them.
std::vector<kelomedia::CStreamPump::SPiece> SimPieces(const std::vector<kelomedia::SRecordSegment>& segments,
                                                      time_t from, time_t to);

}  // namespace kelosim

#endif
