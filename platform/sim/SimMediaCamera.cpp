#include "SimMediaCamera.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>

#include "CSimScenario.h"
#include "CSimWorld.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkStream.h"

namespace kelosim {

namespace {

bool SimParseFormat(const QByteArray& text, SSimVideoFormat* format) {
    int w = 0, h = 0, fps = 0;
    if (std::sscanf(text.constData(), "%dx%d@%d", &w, &h, &fps) != 3 || w < 64 || h < 64 || w > 4096 || h > 4096 ||
        fps < 1 || fps > kSimMaxFps) {
        return false;
    }
    *format = SSimVideoFormat{w, h, fps};
    return true;
}

}  // namespace

SSimVideoFormat SimDefaultFormat(int streamType) {
    SSimVideoFormat format = streamType == 0 ? SSimVideoFormat{1280, 720, 25} : SSimVideoFormat{640, 360, 15};
    const QByteArray text = qgetenv(streamType == 0 ? "KELO_SIM_MAIN_STREAM" : "KELO_SIM_SUB_STREAM");
    if (!text.isEmpty() && !SimParseFormat(text, &format)) {
        std::fprintf(stderr, "KeloSim: ignoring %s=%s (expected WxH@fps)\n",
                     streamType == 0 ? "KELO_SIM_MAIN_STREAM" : "KELO_SIM_SUB_STREAM", text.constData());
    }
    return format;
}

std::string SimMediaKey(const std::string& deviceId, int channel) { return deviceId + "#" + std::to_string(channel); }

uint32_t SimMediaHash(const std::string& text) {
    uint32_t h = 2166136261u;
    for (char c : text) {
        h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return h;
}

uint32_t SimBytesPerSecond(const SSimVideoFormat& f) {
    // What the encoder makes of the simulated picture, roughly.
    return static_cast<uint32_t>(static_cast<uint64_t>(f.width) * static_cast<uint64_t>(f.height) *
                                 static_cast<uint64_t>(f.fps) / 20u);
}

simctl::RecordSegment SimSegment(const kelomedia::SRecordSegment& s) {
    simctl::RecordSegment r;
    r.begin = s.begin;
    r.end = s.end;
    r.type = s.type;
    r.fileName = s.fileName;
    r.size = s.size;
    return r;
}

uint32_t SimDescribeSpan(int32_t login, int channel, time_t from, time_t to, SDeviceDesc* device, int64_t* clock) {
    const uint32_t error = CSimWorld::Instance().DescribeLogin(login, device, clock);
    if (error != 0) {
        return error;
    }
    if (device->FindChannel(channel) == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    return from < 0 || from >= to ? NET_DVR_TIME_INPUT_ERROR : 0;
}

bool SimRecords(const SDeviceDesc& device, int channel) {
    const SChannelDesc* ch = device.FindChannel(channel);
    return device.recordingDays > 0 && ch != nullptr && (ch->kind == EChannelKind::Analog || !ch->sourceId.empty());
}

kelomedia::CRecordingTimeline SimTimeline(const SDeviceDesc& device, int channel, const SSimVideoFormat& f) {
    const uint64_t seed = device.recordingSeed != 0 ? device.recordingSeed : SimMediaHash(device.serial);
    return kelomedia::CRecordingTimeline(seed, channel, device.recordingDays, SimBytesPerSecond(f));
}

uint32_t SimCameraOfLogin(int32_t login, int channel, SSimCamera* out) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    return SimCameraOf(device, CSimWorld::Instance().DeviceIdOfLogin(login), channel, false, SimDefaultFormat(0), true,
                       out);
}

uint32_t SimCameraOf(const SDeviceDesc& device, const std::string& deviceId, int channel, bool zero,
                     const SSimVideoFormat& format, bool needOnlineSource, SSimCamera* out) {
    kelomedia::SCameraDesc& d = out->desc;
    d.width = format.width;
    d.height = format.height;
    d.fps = format.fps;
    out->stallKey = SimMediaKey(deviceId, zero ? 1000 + channel : channel);
    if (zero) {
        if (channel < 1 || channel > device.zeroChannels) {
            return NET_DVR_CHANNEL_ERROR;
        }
        d.serial = device.serial;
        d.channel = 1000 + channel;
        d.name = device.name + " ZERO " + std::to_string(channel);
        out->clockId = deviceId;
        out->pictureKey = out->stallKey;
        return 0;
    }
    const SChannelDesc* ch = device.FindChannel(channel);
    if (ch == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    if (ch->kind == EChannelKind::Ip) {
        SDeviceDesc source;
        bool online = false;
        int64_t clock = 0;
        if (ch->sourceId.empty() || !CSimWorld::Instance().DescribeDevice(ch->sourceId, &source, &online, &clock) ||
            (needOnlineSource && !online)) {
            return NET_DVR_IPCHAN_NOTALIVE;
        }
        d.serial = source.serial;
        d.channel = ch->sourceChannel;
        out->clockId = ch->sourceId;
        out->sourceId = ch->sourceId;
        out->pictureKey = SimMediaKey(ch->sourceId, ch->sourceChannel);
    } else {
        d.serial = device.serial;
        d.channel = channel;
        out->clockId = deviceId;
        out->pictureKey = SimMediaKey(deviceId, channel);
    }
    d.name = ch->name.empty() ? device.name + " " + std::to_string(channel) : ch->name;
    d.ptz = ch->ptz;
    d.fisheye = ch->fisheye;
    return 0;
}

std::vector<kelomedia::CStreamPump::SPiece> SimPieces(const std::vector<kelomedia::SRecordSegment>& segments,
                                                      time_t from, time_t to) {
    std::vector<kelomedia::CStreamPump::SPiece> pieces;
    for (const auto& s : segments) {
        kelomedia::CStreamPump::SPiece p;
        p.beginMs = static_cast<int64_t>(std::max(s.begin, from)) * 1000;
        p.endMs = static_cast<int64_t>(std::min(s.end, to)) * 1000;
        p.stampBaseMs = static_cast<int64_t>(s.begin) * 1000;
        if (p.endMs > p.beginMs) {
            pieces.push_back(p);
        }
    }
    return pieces;
}

}  // namespace kelosim
