#ifndef KELO_MODULE_INFOMGR_DEVICEMGR_CHANNELPICTURE_CCHANELPICTURE_H
#define KELO_MODULE_INFOMGR_DEVICEMGR_CHANNELPICTURE_CCHANELPICTURE_H

#include <string>

#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CHandle.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

// One JPEG thumbnail per channel, taken by the device, under
// "ChannelPicture/<device key>/" beside the executable; and the device-side
// snapshot with picture-size fallbacks that live view uses. A device that
// refuses the caller's size is remembered per channel for the process, so
// later snapshots cost one refused capture.
class CChanelPicture {
public:
    // The channel's thumbnail, taken anew when asked or when the stored
    // file is gone; empty when there is none. Zero channels show the shared
    // example picture; disabled channels have none.
    static std::string GetPicturePath(const CHandle<CChannel>& channel, bool refresh);

    // Has the device write a JPEG of the channel to the path (cut to 259
    // characters), trying the given size, the size that worked last, the
    // first size of the capture ability and the size of the main stream's
    // resolution. error receives the SDK's number of each failed capture.
    static bool SnapshotFromDevice(DWORD& error, LONG userID, int channelNo, unsigned int channelKey,
                                   const NET_DVR_JPEGPARA& para, const std::string& path);
    // Captures at the largest size the channel's capture ability lists.
    static bool SnapshotFromDeviceByAbility(DWORD& error, LONG userID, int channelNo, unsigned int channelKey,
                                            const std::string& path);

    // Deletes the device's thumbnail folder with everything in it.
    static void DeleteDir(unsigned int deviceKey);

    // Forgets the size that worked for every channel.
    static void ForgetPictureSizes();

    // Pixels of a picture size code, -1 for an unknown code.
    static int PictureSizePixels(int sizeCode);
    // The picture size code of a stream resolution code, -1 when none.
    static int ResolutionToPictureSize(int resolution);
};

}  // namespace Kelo7310

#endif
