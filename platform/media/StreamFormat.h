#ifndef KELOMEDIA_STREAMFORMAT_H
#define KELOMEDIA_STREAMFORMAT_H

// The stream format of the simulated devices.
//
// A stream (and a recorded file, which is the stream as it arrived) is one
// 40-byte stream header followed by packets. Each packet is a 24-byte packet
// header and its payload: a baseline JPEG picture for video frames, raw
// samples for audio, opaque bytes for private data. All numbers are
// little-endian.
//
// Stream header (40 bytes):
//   0  4  magic "KMJS" (so byte 0 is never zero)
//   4  1  format version (1)
//   5  1  codec (1 Motion-JPEG)
//   6  2  width            8  2  height
//  10  1  frame rate       11  1  flags (bit 0 recorded, bit 1 audio)
//  12  4  camera identity (see CameraId)
//  16  2  channel number   18  1  stream type (0 main, 1 sub)   19 1 zero
//  20 16  device serial number, zero-padded
//  36  2  check: 16-bit sum of bytes 0..35     38  2  zero
//
// Packet header (24 bytes):
//   0  4  sync 00 00 01 C7
//   4  1  frame type (EFrameType)     5  1  zero
//   6  2  check: 16-bit sum of bytes 0..5 and 8..23, xor 0x5AA5
//   8  4  time stamp in ms          12  4  OSD time, packed (PackOsdTime)
//  16  4  sequence number           20  4  payload length
//
// The sync word and the checks let a reader that starts in the middle of a
// stream (the tail of a recorded file) find the next packet boundary.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace kelomedia {

constexpr size_t kStreamHeaderSize = 40;
constexpr size_t kPacketHeaderSize = 24;
// A payload beyond this is taken as a false sync, not as a frame.
constexpr uint32_t kMaxPayload = 16u * 1024u * 1024u;
constexpr uint32_t kOsdUnknown = 0xFFFFFFFFu;

enum ECodec : uint8_t { CodecMjpeg = 1 };

enum EFrameType : uint8_t {
    FrameKey = 1,  // decodable on its own, a reader may start here
    FrameP = 2,    // needs the frames since the last key frame
    FrameAudio = 4,
    FramePrivate = 10  // overlay data, never shown as a picture
};

enum EStreamFlags : uint8_t { StreamRecorded = 0x01, StreamAudio = 0x02 };

struct SStreamInfo {
    uint8_t codec = CodecMjpeg;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t fps = 25;
    uint8_t flags = 0;
    uint32_t cameraId = 0;
    uint16_t channel = 0;
    uint8_t streamType = 0;
    std::string serial;  // at most 16 characters are kept
};

struct SPacketInfo {
    uint8_t type = FrameKey;
    uint32_t timestamp = 0;  // ms
    uint32_t osd = kOsdUnknown;
    uint32_t sequence = 0;
    uint32_t length = 0;  // payload bytes
};

struct SOsdTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

void BuildStreamHeader(const SStreamInfo& info, uint8_t out[kStreamHeaderSize]);
// False unless the bytes are a stream header of this format.
bool ParseStreamHeader(const uint8_t* data, size_t length, SStreamInfo* info);

void WritePacketHeader(const SPacketInfo& info, uint8_t out[kPacketHeaderSize]);
// False unless the bytes start with a valid packet header.
bool ParsePacketHeader(const uint8_t* data, size_t length, SPacketInfo* info);
// Header and payload in one block; info.length is taken from `length`.
void AppendPacket(SPacketInfo info, const uint8_t* payload, size_t length, std::vector<uint8_t>* out);

// Second in bits 0-5, minute 6-11, hour 12-16, day 17-21, month 22-25 and
// year - 2000 in bits 26-31. Values that do not fit give kOsdUnknown.
uint32_t PackOsdTime(const SOsdTime& t);
bool UnpackOsdTime(uint32_t packed, SOsdTime* t);
// Between seconds since the epoch and the packed local time of this host.
uint32_t OsdFromTime(time_t t);
time_t TimeFromOsd(uint32_t packed);  // -1 for kOsdUnknown or a bad value

// A stable, non-zero identity of one camera: the device's serial number and
// the channel number.
uint32_t CameraId(const std::string& serial, int channel);

}  // namespace kelomedia

#endif
