#include "CFrameSource.h"

#include "CCameraPainter.h"

namespace kelomedia {

CFrameSource::CFrameSource(const SCameraDesc& camera)
    : m_camera(camera), m_image(camera.width, camera.height, QImage::Format_RGB32) {
    m_info.codec = CodecMjpeg;
    m_info.width = static_cast<uint16_t>(camera.width);
    m_info.height = static_cast<uint16_t>(camera.height);
    m_info.fps = static_cast<uint8_t>(camera.fps);
    m_info.flags = camera.recorded ? StreamRecorded : 0;
    m_info.cameraId = CameraId(camera.serial, camera.channel);
    m_info.channel = static_cast<uint16_t>(camera.channel);
    m_info.streamType = camera.streamType;
    m_info.serial = camera.serial;
    BuildStreamHeader(m_info, m_header);
}

void CFrameSource::SetPtz(float pan, float tilt, float zoom) {
    std::lock_guard<std::mutex> lock(m_ptzMutex);
    m_pan = pan;
    m_tilt = tilt;
    m_zoom = zoom;
}

bool CFrameSource::AppendVideoPacket(uint32_t stampMs, int64_t deviceTimeMs, uint64_t frameIndex, bool key,
                                     std::vector<uint8_t>* out) {
    SPictureContent content;
    content.cameraId = m_info.cameraId;
    content.cameraName = m_camera.name;
    content.deviceTimeMs = deviceTimeMs;
    content.frameIndex = frameIndex;
    content.recorded = m_camera.recorded;
    content.ptz = m_camera.ptz;
    content.fisheye = m_camera.fisheye;
    {
        std::lock_guard<std::mutex> lock(m_ptzMutex);
        content.pan = m_pan;
        content.tilt = m_tilt;
        content.zoom = m_zoom;
    }
    CCameraPainter::Paint(&m_image, content);
    if (!m_codec.EncodeBgrx(m_image.constBits(), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                            m_camera.quality, &m_jpeg)) {
        return false;
    }
    SPacketInfo packet;
    packet.type = key ? FrameKey : FrameP;
    packet.timestamp = stampMs;
    packet.osd = OsdFromTime(static_cast<time_t>(deviceTimeMs / 1000));
    packet.sequence = m_sequence++;
    AppendPacket(packet, m_jpeg.data(), m_jpeg.size(), out);
    return true;
}

}  // namespace kelomedia
