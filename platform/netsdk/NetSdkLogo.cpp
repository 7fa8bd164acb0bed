#include "xrnetsdk/NetSdkLogo.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "CNetSdkCall.h"
#include "CSimWorld.h"
#include "SimBytes.h"
#include "xrnetsdk/NetSdkCameraSettings.h"
#include "xrnetsdk/NetSdkCore.h"

namespace {

constexpr DWORD kLogoGet = 3234;
constexpr DWORD kLogoSet = 3235;
constexpr uint32_t kLogoMaxSide = 128;
// File header (14 bytes) and the size word of the picture header after it.
constexpr uint32_t kLogoBmpHeaders = 18;

std::string LogoUploadDetail(DWORD channel, const NET_DVR_LOGO_UPLOAD_DESC* desc) {
    std::string detail = "channel=" + std::to_string(channel);
    if (desc == nullptr) {
        return detail + " no descriptor";
    }
    // The picture's bytes stay out of the log: its size tells enough.
    return detail + " x=" + std::to_string(desc->dwCoordinateX) + " y=" + std::to_string(desc->dwCoordinateY) +
           " width=" + std::to_string(desc->wPicWidth) + " height=" + std::to_string(desc->wPicHeight) +
           " size=" + std::to_string(desc->dwLogoSize);
}

// The picture's size from its BMP headers (the old 12-byte picture header
// or any of the later ones of 40 bytes and more); false for anything else.
bool LogoBmpSize(const uint8_t* bytes, uint32_t length, uint32_t* width, uint32_t* height) {
    if (length < kLogoBmpHeaders || bytes[0] != 'B' || bytes[1] != 'M') {
        return false;
    }
    const uint32_t header = kelosim::GetU32(bytes, 14);
    if (header == 12 && length >= 14 + 12) {
        *width = kelosim::GetU16(bytes, 18);
        *height = kelosim::GetU16(bytes, 20);
    } else if (header >= 40 && length >= 14 + 40) {
        const auto w = static_cast<int32_t>(kelosim::GetU32(bytes, 18));
        const auto h = static_cast<int32_t>(kelosim::GetU32(bytes, 22));
        // A top-down picture gives its height negative.
        *width = w < 0 ? 0 : static_cast<uint32_t>(w);
        *height = h < 0 ? 0u - static_cast<uint32_t>(h) : static_cast<uint32_t>(h);
    } else {
        return false;
    }
    return *width > 0 && *height > 0;
}

}  // namespace

extern "C" {

BOOL NET_DVR_UploadLogo(LONG lUserID, DWORD dwChannel, LPNET_DVR_LOGO_UPLOAD_DESC lpDesc, char* sPicture) {
    CNetSdkCall call("NET_DVR_UploadLogo", lUserID, LogoUploadDetail(dwChannel, lpDesc));
    DWORD error = call.Begin(0, static_cast<int64_t>(dwChannel));
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    kelosim::SDeviceDesc device;
    int64_t clock = 0;
    if (error == 0) {
        error = world.DescribeLogin(lUserID, &device, &clock);
    }
    if (error == 0 && device.FindChannel(static_cast<int>(dwChannel)) == nullptr) {
        error = NET_DVR_CHANNEL_ERROR;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    if (error == 0 && (lpDesc == nullptr || sPicture == nullptr ||
                       !LogoBmpSize(reinterpret_cast<const uint8_t*>(sPicture), lpDesc->dwLogoSize, &width, &height) ||
                       width > kLogoMaxSide || height > kLogoMaxSide)) {
        error = NET_DVR_PARAMETER_ERROR;
    }
    if (error == 0) {
        NET_DVR_LOGO_OVERLAYCFG logo{};
        error = world.GetConfig(lUserID, kLogoGet, static_cast<int32_t>(dwChannel), &logo, sizeof(logo));
        if (error == 0) {
            logo.wPicWidth = static_cast<WORD>(width);
            logo.wPicHeight = static_cast<WORD>(height);
            error = world.SetConfig(lUserID, kLogoSet, static_cast<int32_t>(dwChannel), &logo, sizeof(logo));
        }
    }
    return call.Finish(error);
}

}  // extern "C"
