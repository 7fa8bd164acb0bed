#include "SimSeededPictures.h"

#include <QImage>

#include <cstdio>

#include "CCameraPainter.h"
#include "CJpegCodec.h"
#include "CRecordingTimeline.h"
#include "CSimScenario.h"
#include "SimMediaCamera.h"
#include "StreamFormat.h"

namespace kelosim {

namespace {

constexpr char kSeededPictureSuffix[] = ".jpg";
// Device pictures are smaller than the recordings: what the device stores
// is a capture, not a frame of the main stream.
const SSimVideoFormat kSeededPictureFormat{640, 360, 25};

simctl::DevicePicture SeededListing(const SDeviceDesc& device, const kelomedia::SRecordSegment& s) {
    simctl::DevicePicture picture;
    picture.name = s.fileName + kSeededPictureSuffix;
    picture.time = static_cast<int64_t>(s.begin);
    // The picture's type follows the recording it opens.
    switch (s.type) {
        case kelomedia::RecordMotion:
            picture.type = 1;
            break;
        case kelomedia::RecordAlarm:
            picture.type = 2;
            break;
        default:
            picture.type = 6;
            break;
    }
    if (s.type == kelomedia::RecordAlarm) {
        char card[16];
        std::snprintf(card, sizeof(card), "%08u", SimMediaHash(device.serial + picture.name) % 100000000u);
        picture.cardNo = card;
    }
    return picture;
}

bool SeededJpeg(const SDeviceDesc& device, int channel, time_t when, std::vector<uint8_t>* jpeg) {
    SSimCamera camera;
    if (SimCameraOf(device, device.id, channel, false, kSeededPictureFormat, false, &camera) != 0) {
        return false;
    }
    QImage image(kSeededPictureFormat.width, kSeededPictureFormat.height, QImage::Format_RGB32);
    kelomedia::SPictureContent content;
    content.cameraId = kelomedia::CameraId(camera.desc.serial, camera.desc.channel);
    content.cameraName = camera.desc.name;
    content.deviceTimeMs = static_cast<int64_t>(when) * 1000;
    content.ptz = camera.desc.ptz;
    content.fisheye = camera.desc.fisheye;
    kelomedia::CCameraPainter::Paint(&image, content);
    kelomedia::CJpegCodec codec;
    return codec.EncodeBgrx(image.constBits(), image.width(), image.height(), image.bytesPerLine(), camera.desc.quality,
                            jpeg);
}

}  // namespace

std::vector<simctl::DevicePicture> SimSeededPictures(const SDeviceDesc& device, int channel, time_t from, time_t to,
                                                     time_t now, size_t limit) {
    std::vector<simctl::DevicePicture> pictures;
    if (!SimRecords(device, channel) || to < from) {
        return pictures;
    }
    // The span's end second is included, as the search asks for it.
    for (const auto& s : SimTimeline(device, channel, kSeededPictureFormat).Segments(from, to + 1, now)) {
        if (s.begin < from || s.begin > to) {
            continue;  // the recording began outside the span
        }
        if (pictures.size() >= limit) {
            break;
        }
        pictures.push_back(SeededListing(device, s));
    }
    return pictures;
}

bool SimSeededPicture(const SDeviceDesc& device, const std::vector<int>& channels, const std::string& name, time_t now,
                      simctl::DevicePicture* out) {
    const size_t suffix = sizeof(kSeededPictureSuffix) - 1;
    if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, kSeededPictureSuffix) != 0) {
        return false;
    }
    const std::string recording = name.substr(0, name.size() - suffix);
    for (int channel : channels) {
        kelomedia::SRecordSegment s;
        if (!SimRecords(device, channel) ||
            !SimTimeline(device, channel, kSeededPictureFormat).FindFile(recording, now, &s)) {
            continue;
        }
        *out = SeededListing(device, s);
        return SeededJpeg(device, channel, s.begin, &out->data);
    }
    return false;
}

}  // namespace kelosim
