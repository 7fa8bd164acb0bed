/*
 * Paints a simulated camera's current picture, encodes it as JPEG and writes it to a file, and
 * reports which picture sizes a channel takes. Capture and Ability both begin with SizesOf, so the
 * sizes offered and the sizes accepted come from one list. No state is kept between calls: device,
 * clock and PTZ position are read afresh from CSimWorld and CSimMedia. The first failing step ends
 * a call with its SDK error number.
 */
#include "CSimCapture.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "CCameraPainter.h"
#include "CJpegCodec.h"
#include "CSimMedia.h"
#include "CSimWorld.h"
#include "SimMediaCamera.h"
#include "StreamFormat.h"
#include "xrnetsdk/NetSdkCapture.h"
#include "xrnetsdk/NetSdkCore.h"

namespace kelosim {

namespace {

struct SCaptureSize {
    int width;
    int height;
    const char* name;
};

// By size code.
const SCaptureSize kCaptureSizes[] = {
    {352, 288, "CIF"},         {176, 144, "QCIF"},        {704, 576, "4CIF"},        {1600, 1200, "UXGA"},
    {800, 600, "SVGA"},        {1280, 720, "HD720P"},     {640, 480, "VGA"},         {1280, 960, "XVGA"},
    {1600, 900, "HD900P"},     {1920, 1080, "HD1080"},    {2560, 1920, "2560*1920"}, {1600, 304, "1600*304"},
    {2048, 1536, "2048*1536"}, {2448, 2048, "2448*2048"}, {2448, 1200, "2448*1200"}, {2448, 800, "2448*800"},
    {1024, 768, "XGA"},        {1280, 1024, "SXGA"},      {960, 576, "WD1"},         {1920, 1080, "1080I"},
};
// A size code is an index into the table, so valid codes run from 0 to 19, and inserting a row in
// the middle would renumber those after it.
constexpr int kCaptureSizeCount = static_cast<int>(sizeof(kCaptureSizes) / sizeof(kCaptureSizes[0]));
constexpr uint16_t kCaptureStreamSize = 0xFFFF;

// Quality 0 encodes at 90 and 1 at 75; every other value, not just 2, encodes at 50.
int CaptureQuality(uint16_t quality) { return quality == 0 ? 90 : (quality == 1 ? 75 : 50); }

}  // namespace

// Code 5 yields 1280 by 720; -1 and 20 return false and leave both outputs untouched.
bool CSimCapture::SizeOf(int code, int* width, int* height) {
    if (code < 0 || code >= kCaptureSizeCount) {
        return false;
    }
    *width = kCaptureSizes[code].width;
    *height = kCaptureSizes[code].height;
    return true;
}

uint32_t CSimCapture::SizesOf(int32_t login, int32_t channel, std::vector<int>* sizes) {
    SDeviceDesc device;
    int64_t clock = 0;
    const uint32_t error = CSimWorld::Instance().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    const SChannelDesc* ch = device.FindChannel(channel);
    if (ch == nullptr) {
        return NET_DVR_CHANNEL_ERROR;
    }
    // This branch appends while the other replaces the list, so callers pass an empty vector.
    if (ch->pictureSizes.empty()) {
        for (int code = 0; code < kCaptureSizeCount; ++code) {
            sizes->push_back(code);
        }
    } else {
        *sizes = ch->pictureSizes;
    }
    return 0;
}

uint32_t CSimCapture::Capture(int32_t login, int32_t channel, uint16_t sizeCode, uint16_t quality,
                              const std::string& path) {
    std::vector<int> sizes;
    uint32_t error = SizesOf(login, channel, &sizes);
    if (error != 0) {
        return error;
    }
    SSimVideoFormat format = SimDefaultFormat(0);
    if (sizeCode != kCaptureStreamSize) {
        // The code must be in the channel's list and in the table, since a scenario may list a
        // code that has no dimensions here.
        if (std::find(sizes.begin(), sizes.end(), static_cast<int>(sizeCode)) == sizes.end() ||
            !SizeOf(sizeCode, &format.width, &format.height)) {
            return NET_DVR_NOSUPPORT;
        }
    }
    if (path.empty()) {
        return NET_DVR_PARAMETER_ERROR;
    }
    SDeviceDesc device;
    int64_t clock = 0;
    error = CSimWorld::Instance().DescribeLogin(login, &device, &clock);
    if (error != 0) {
        return error;
    }
    SSimCamera camera;
    error = SimCameraOf(device, CSimWorld::Instance().DeviceIdOfLogin(login), channel, false, format, true, &camera);
    if (error != 0) {
        return error;
    }
    SDeviceDesc clockDevice;
    bool online = false;
    // Starts as the login device's clock, which stays in use unless DescribeDevice puts the clock
    // of camera.clockId in its place.
    int64_t cameraClock = clock;
    CSimWorld::Instance().DescribeDevice(camera.clockId, &clockDevice, &online, &cameraClock);

    kelomedia::SPictureContent content;
    content.cameraId = kelomedia::CameraId(camera.desc.serial, camera.desc.channel);
    content.cameraName = camera.desc.name;
    content.deviceTimeMs = cameraClock;
    content.ptz = camera.desc.ptz;
    content.fisheye = camera.desc.fisheye;
    CSimMedia::Instance().PtzOf(camera.pictureKey, &content.pan, &content.tilt, &content.zoom);
    // On a little-endian machine RGB32 pixels lie in memory as B, G, R, X, the order EncodeBgrx is
    // given.
    QImage image(format.width, format.height, QImage::Format_RGB32);
    kelomedia::CCameraPainter::Paint(&image, content);
    kelomedia::CJpegCodec codec;
    std::vector<uint8_t> jpeg;
    if (!codec.EncodeBgrx(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                          CaptureQuality(quality), &jpeg)) {
        return NET_DVR_ALLOC_RESOURCE_ERROR;
    }
    // Opening truncates the file, so it waits until encoding has succeeded; an earlier failure
    // leaves an existing picture alone.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return NET_DVR_CREATEFILE_ERROR;
    }
    const bool written = std::fwrite(jpeg.data(), 1, jpeg.size(), file) == jpeg.size();
    // Buffered bytes may reach the disk only at the close, so a full fwrite is not yet success.
    // The close runs even after a short write, to release the handle.
    const bool closed = std::fclose(file) == 0;
    return written && closed ? 0 : NET_DVR_CREATEFILE_ERROR;
}

uint32_t CSimCapture::Ability(int32_t login, int32_t channel, void* out, uint32_t size) {
    std::vector<int> sizes;
    const uint32_t error = SizesOf(login, channel, &sizes);
    if (error != 0) {
        return error;
    }
    if (!out) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (size < sizeof(NET_DVR_COMPRESSIONCFG_ABILITY)) {
        return NET_DVR_NOENOUGH_BUF;
    }
    auto* ability = static_cast<NET_DVR_COMPRESSIONCFG_ABILITY*>(out);
    // Also sets dwNodeNum to 0, from which the loop counts, and provides the terminators of the
    // names.
    std::memset(ability, 0, sizeof(*ability));
    ability->dwSize = sizeof(*ability);
    ability->dwAbilityNum = 1;
    NET_DVR_ABILITY_LIST& list = ability->struAbilityNode[0];
    list.dwAbilityType = NET_DVR_ABILITY_PIC_SIZE;
    for (int code : sizes) {
        if (list.dwNodeNum == NET_DVR_MAX_ABILITY_NODES) {
            break;
        }
        NET_DVR_DESC_NODE& node = list.struDescNode[list.dwNodeNum++];
        node.iValue = code;
        // A code past the table is still listed, with an empty name.
        const char* name = code < kCaptureSizeCount ? kCaptureSizes[code].name : "";
        // Copies at most one byte less than the field, so the last byte stays zero.
        std::strncpy(reinterpret_cast<char*>(node.byDescribe), name, sizeof(node.byDescribe) - 1);
    }
    return 0;
}

}  // namespace kelosim
