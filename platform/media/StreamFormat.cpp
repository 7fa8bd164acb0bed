#include "StreamFormat.h"

#include <cstring>

namespace kelomedia {

namespace {

const uint8_t kFormatMagic[4] = {'K', 'M', 'J', 'S'};
const uint8_t kFormatSync[4] = {0x00, 0x00, 0x01, 0xC7};
const uint8_t kFormatVersion = 1;

void FormatPut16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void FormatPut32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

uint32_t FormatGet16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

uint32_t FormatGet32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

uint32_t FormatHeaderCheck(const uint8_t* p) {
    uint32_t sum = 0;
    for (size_t i = 0; i < 36; ++i) {
        sum += p[i];
    }
    return sum & 0xFFFFu;
}

uint32_t FormatPacketCheck(const uint8_t* p) {
    uint32_t sum = 0;
    for (size_t i = 0; i < kPacketHeaderSize; ++i) {
        if (i != 6 && i != 7) {
            sum += p[i];
        }
    }
    return (sum & 0xFFFFu) ^ 0x5AA5u;
}

}  // namespace

void BuildStreamHeader(const SStreamInfo& info, uint8_t out[kStreamHeaderSize]) {
    std::memset(out, 0, kStreamHeaderSize);
    std::memcpy(out, kFormatMagic, 4);
    out[4] = kFormatVersion;
    out[5] = info.codec;
    FormatPut16(out + 6, info.width);
    FormatPut16(out + 8, info.height);
    out[10] = info.fps;
    out[11] = info.flags;
    FormatPut32(out + 12, info.cameraId);
    FormatPut16(out + 16, info.channel);
    out[18] = info.streamType;
    std::memcpy(out + 20, info.serial.data(), info.serial.size() < 16 ? info.serial.size() : 16);
    FormatPut16(out + 36, FormatHeaderCheck(out));
}

bool ParseStreamHeader(const uint8_t* data, size_t length, SStreamInfo* info) {
    if (!data || length < kStreamHeaderSize || std::memcmp(data, kFormatMagic, 4) != 0 || data[4] != kFormatVersion ||
        FormatGet16(data + 36) != FormatHeaderCheck(data)) {
        return false;
    }
    if (info) {
        info->codec = data[5];
        info->width = static_cast<uint16_t>(FormatGet16(data + 6));
        info->height = static_cast<uint16_t>(FormatGet16(data + 8));
        info->fps = data[10];
        info->flags = data[11];
        info->cameraId = FormatGet32(data + 12);
        info->channel = static_cast<uint16_t>(FormatGet16(data + 16));
        info->streamType = data[18];
        size_t n = 0;
        while (n < 16 && data[20 + n] != 0) {
            ++n;
        }
        info->serial.assign(reinterpret_cast<const char*>(data + 20), n);
    }
    return true;
}

void WritePacketHeader(const SPacketInfo& info, uint8_t out[kPacketHeaderSize]) {
    std::memcpy(out, kFormatSync, 4);
    out[4] = info.type;
    out[5] = 0;
    FormatPut32(out + 8, info.timestamp);
    FormatPut32(out + 12, info.osd);
    FormatPut32(out + 16, info.sequence);
    FormatPut32(out + 20, info.length);
    FormatPut16(out + 6, FormatPacketCheck(out));
}

bool ParsePacketHeader(const uint8_t* data, size_t length, SPacketInfo* info) {
    if (!data || length < kPacketHeaderSize || std::memcmp(data, kFormatSync, 4) != 0 ||
        FormatGet16(data + 6) != FormatPacketCheck(data)) {
        return false;
    }
    const uint32_t payload = FormatGet32(data + 20);
    if (payload > kMaxPayload) {
        return false;
    }
    if (info) {
        info->type = data[4];
        info->timestamp = FormatGet32(data + 8);
        info->osd = FormatGet32(data + 12);
        info->sequence = FormatGet32(data + 16);
        info->length = payload;
    }
    return true;
}

void AppendPacket(SPacketInfo info, const uint8_t* payload, size_t length, std::vector<uint8_t>* out) {
    info.length = static_cast<uint32_t>(length);
    uint8_t header[kPacketHeaderSize];
    WritePacketHeader(info, header);
    // Appended rather than resized and filled: fast streams would pay for
    // zeroing every payload first.
    out->reserve(out->size() + kPacketHeaderSize + length);
    out->insert(out->end(), header, header + kPacketHeaderSize);
    if (length > 0) {
        out->insert(out->end(), payload, payload + length);
    }
}

uint32_t PackOsdTime(const SOsdTime& t) {
    if (t.year < 2000 || t.year > 2063 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 ||
        t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 || t.second > 60) {
        return kOsdUnknown;
    }
    return static_cast<uint32_t>(t.second) | (static_cast<uint32_t>(t.minute) << 6) |
           (static_cast<uint32_t>(t.hour) << 12) | (static_cast<uint32_t>(t.day) << 17) |
           (static_cast<uint32_t>(t.month) << 22) | (static_cast<uint32_t>(t.year - 2000) << 26);
}

bool UnpackOsdTime(uint32_t packed, SOsdTime* t) {
    if (packed == kOsdUnknown) {
        return false;
    }
    SOsdTime r;
    r.second = static_cast<int>(packed & 0x3F);
    r.minute = static_cast<int>((packed >> 6) & 0x3F);
    r.hour = static_cast<int>((packed >> 12) & 0x1F);
    r.day = static_cast<int>((packed >> 17) & 0x1F);
    r.month = static_cast<int>((packed >> 22) & 0xF);
    r.year = 2000 + static_cast<int>(packed >> 26);
    if (r.month < 1 || r.month > 12 || r.day < 1 || r.hour > 23 || r.minute > 59 || r.second > 60) {
        return false;
    }
    if (t) {
        *t = r;
    }
    return true;
}

uint32_t OsdFromTime(time_t t) {
    struct tm local;
    if (t < 0 || !localtime_r(&t, &local)) {
        return kOsdUnknown;
    }
    SOsdTime o;
    o.year = local.tm_year + 1900;
    o.month = local.tm_mon + 1;
    o.day = local.tm_mday;
    o.hour = local.tm_hour;
    o.minute = local.tm_min;
    o.second = local.tm_sec;
    return PackOsdTime(o);
}

time_t TimeFromOsd(uint32_t packed) {
    SOsdTime o;
    if (!UnpackOsdTime(packed, &o)) {
        return -1;
    }
    struct tm local;
    std::memset(&local, 0, sizeof(local));
    local.tm_year = o.year - 1900;
    local.tm_mon = o.month - 1;
    local.tm_mday = o.day;
    local.tm_hour = o.hour;
    local.tm_min = o.minute;
    local.tm_sec = o.second;
    local.tm_isdst = -1;  // the host decides daylight saving
    return mktime(&local);
}

uint32_t CameraId(const std::string& serial, int channel) {
    // FNV-1a over the serial number and the channel.
    uint32_t h = 2166136261u;
    auto mix = [&h](uint8_t b) {
        h ^= b;
        h *= 16777619u;
    };
    for (char c : serial) {
        mix(static_cast<uint8_t>(c));
    }
    mix('#');
    for (int i = 0; i < 4; ++i) {
        mix(static_cast<uint8_t>(static_cast<uint32_t>(channel) >> (8 * i)));
    }
    return h == 0 ? 1u : h;
}

}  // namespace kelomedia
