#ifndef KELOMEDIA_CFRAMESOURCE_H
#define KELOMEDIA_CFRAMESOURCE_H

#include <QImage>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CJpegCodec.h"
#include "StreamFormat.h"

namespace kelomedia {

struct SCameraDesc {
    std::string serial;  // the device's serial number
    int channel = 1;
    std::string name;
    int width = 640;
    int height = 360;
    int fps = 25;
    uint8_t streamType = 0;  // 0 main, 1 sub
    bool recorded = false;
    bool ptz = false;
    bool fisheye = false;
    int quality = 70;
    // Load tests: more than 0 makes the camera paint and encode this many
    // pictures once (shared by every stream of the same camera and format)
    // and replay them in a loop, only the packet headers (stamps, sequence,
    // OSD time, key flag) made anew.
    int replayFrames = 0;
};

// The encoder of one simulated camera: it paints the picture of a moment
// and packs it as a packet of the stream format. Not shared between threads,
// except SetPtz, which any thread may call.
class CFrameSource {
public:
    explicit CFrameSource(const SCameraDesc& camera);

    const SCameraDesc& Camera() const { return m_camera; }
    uint32_t CameraIdentity() const { return m_info.cameraId; }
    const SStreamInfo& Info() const { return m_info; }
    // The 40-byte stream header of this camera's stream.
    const uint8_t* Header() const { return m_header; }

    void SetPtz(float pan, float tilt, float zoom);

    // Appends one video packet; `deviceTimeMs` is the moment shown (device
    // clock) and gives the packet's OSD time.
    bool AppendVideoPacket(uint32_t stampMs, int64_t deviceTimeMs, uint64_t frameIndex, bool key,
                           std::vector<uint8_t>* out);

private:
    struct SReplayLoop;
    // The encoded loop of this camera, built on first use.
    static std::shared_ptr<SReplayLoop> ReplayLoopOf(const SCameraDesc& camera);
    bool EncodePicture(int64_t deviceTimeMs, uint64_t frameIndex);

    SCameraDesc m_camera;
    std::shared_ptr<SReplayLoop> m_loop;
    bool m_loopReady = false;
    SStreamInfo m_info;
    uint8_t m_header[kStreamHeaderSize];
    QImage m_image;  // painted on, made when the first picture is painted
    CJpegCodec m_codec;
    std::vector<uint8_t> m_jpeg;
    uint32_t m_sequence = 0;
    std::mutex m_ptzMutex;
    float m_pan = 0.0f;
    float m_tilt = 0.0f;
    float m_zoom = 1.0f;
    bool m_ptzSet = false;
};

}  // namespace kelomedia

#endif
