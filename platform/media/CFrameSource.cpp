/*
 * Turns a moment of a simulated camera into a packet: it paints a picture, compresses it to JPEG
 * and appends it with a packet header to the caller's buffer. With replayFrames set, a list of
 * JPEGs is encoded once, shared through a process-wide map, and indexed by frame number from then
 * on. The PTZ position has its own mutex because it may be set from another thread while pictures
 * are being made.
 */
#include "CFrameSource.h"

#include "CCameraPainter.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kelomedia {

// The mutex covers the building of the list; once built is set, pictures stays unchanged.
struct CFrameSource::SReplayLoop {
    std::mutex mutex;
    bool built = false;
    std::vector<std::vector<uint8_t>> pictures;
};

// The map holds its own reference, so a loop stays in memory after its last source is gone. Its
// lock covers just the lookup; encoding happens later under the loop's own mutex, so one camera's
// build does not hold up another's.
std::shared_ptr<CFrameSource::SReplayLoop> CFrameSource::ReplayLoopOf(const SCameraDesc& camera) {
    using Key = std::tuple<std::string, int, int, int, int, int, int>;
    static std::mutex mutex;
    static std::map<Key, std::shared_ptr<SReplayLoop>> loops;
    const Key key(camera.serial, camera.channel, camera.width, camera.height, camera.streamType, camera.quality,
                  camera.replayFrames);
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<SReplayLoop>& loop = loops[key];
    if (!loop) {
        loop = std::make_shared<SReplayLoop>();
    }
    return loop;
}

CFrameSource::CFrameSource(const SCameraDesc& camera) : m_camera(camera) {
    m_info.codec = CodecMjpeg;
    m_info.width = static_cast<uint16_t>(camera.width);
    m_info.height = static_cast<uint16_t>(camera.height);
    // One byte in the header: faster load streams say 255.
    m_info.fps = static_cast<uint8_t>(std::min(camera.fps, 255));
    m_info.flags = camera.recorded ? StreamRecorded : 0;
    m_info.cameraId = CameraId(camera.serial, camera.channel);
    m_info.channel = static_cast<uint16_t>(camera.channel);
    m_info.streamType = camera.streamType;
    m_info.serial = camera.serial;
    // Must follow the assignments above, since the header is built from m_info here and not
    // rebuilt.
    BuildStreamHeader(m_info, m_header);
}

void CFrameSource::SetPtz(float pan, float tilt, float zoom) {
    std::lock_guard<std::mutex> lock(m_ptzMutex);
    m_pan = pan;
    m_tilt = tilt;
    m_zoom = zoom;
    m_ptzSet = true;
}

bool CFrameSource::EncodePicture(int64_t deviceTimeMs, uint64_t frameIndex) {
    SPictureContent content;
    content.cameraId = m_info.cameraId;
    content.cameraName = m_camera.name;
    content.deviceTimeMs = deviceTimeMs;
    content.frameIndex = frameIndex;
    content.recorded = m_camera.recorded;
    content.ptz = m_camera.ptz;
    content.fisheye = m_camera.fisheye;
    {
        // Copies the position in one go, so a picture never mixes two SetPtz calls, and releases
        // the lock before the slow painting and compression.
        std::lock_guard<std::mutex> lock(m_ptzMutex);
        content.pan = m_pan;
        content.tilt = m_tilt;
        content.zoom = m_zoom;
        content.fisheyePoint = m_camera.fisheye && m_ptzSet;
    }
    if (m_image.isNull()) {
        m_image = QImage(m_camera.width, m_camera.height, QImage::Format_RGB32);
    }
    CCameraPainter::Paint(&m_image, content);
    return m_codec.EncodeBgrx(m_image.constBits(), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                              m_camera.quality, &m_jpeg);
}

bool CFrameSource::AppendVideoPacket(uint32_t stampMs, int64_t deviceTimeMs, uint64_t frameIndex, bool key,
                                     std::vector<uint8_t>* out) {
    const std::vector<uint8_t>* payload = &m_jpeg;
    if (m_camera.replayFrames > 0) {
        if (!m_loopReady) {
            if (!m_loop) {
                m_loop = ReplayLoopOf(m_camera);
            }
            std::lock_guard<std::mutex> lock(m_loop->mutex);
            // Skipped when another source has already built the loop.
            for (int i = 0; !m_loop->built && i < m_camera.replayFrames; ++i) {
                // Spaces the painted clocks by the frame interval: at 25 fps picture 3 is 120 ms
                // after the first. The lower limit of 1 avoids a division by zero.
                if (!EncodePicture(deviceTimeMs + i * 1000 / std::max(m_camera.fps, 1), static_cast<uint64_t>(i))) {
                    // Drops the partial list so that the next call starts again from picture 0;
                    // nothing has been appended and no sequence number used.
                    m_loop->pictures.clear();
                    return false;
                }
                m_loop->pictures.push_back(m_jpeg);
            }
            m_loop->built = true;
            m_loopReady = true;
            // Only the packet headers are made from now on: a camera of a
            // load test keeps no canvas of its own beside the shared loop.
            m_image = QImage();
            std::vector<uint8_t>().swap(m_jpeg);
        }
        // Built once and never changed after: read without the lock.
        payload = &m_loop->pictures[frameIndex % m_loop->pictures.size()];
    } else if (!EncodePicture(deviceTimeMs, frameIndex)) {
        return false;
    }
    SPacketInfo packet;
    packet.type = key ? FrameKey : FrameP;
    packet.timestamp = stampMs;
    packet.osd = OsdFromTime(static_cast<time_t>(deviceTimeMs / 1000));
    // Advances only when a packet is really appended, so a failed encode leaves no gap in the
    // numbering.
    packet.sequence = m_sequence++;
    AppendPacket(packet, payload->data(), payload->size(), out);
    return true;
}

}  // namespace kelomedia
