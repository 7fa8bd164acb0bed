#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "Log/logmodule.h"
#include "Public/CHandleException.h"
#include "Public/CSafeMap.h"
#include "Public/KeloUtility.h"
#include "Zul.h"
#include "Public/RecordWhole.h"

namespace Kelo7310 {

namespace {

constexpr size_t kPicturePathMax = 259;
constexpr DWORD kPictureAbilityType = 1026;
constexpr size_t kPictureAbilitySize = 160232;
constexpr size_t kPictureAbilityListAt = 8;
constexpr size_t kPictureAbilityListSize = 13352;
constexpr uint32_t kPictureAbilityMaxLists = 12;
constexpr size_t kPictureAbilityCountAt = 36;
constexpr size_t kPictureAbilityNodesAt = 40;
constexpr size_t kPictureAbilityNodeSize = 52;
constexpr uint32_t kPictureAbilityMaxNodes = 256;
constexpr uint32_t kPictureAbilitySizeKind = 1;
constexpr DWORD kPictureCompressionCommand = 1040;
constexpr size_t kPictureCompressionSize = 116;
constexpr size_t kPictureResolutionAt = 5;
constexpr WORD kPictureStreamSize = 0xFFFF;

std::mutex g_pictureRootMutex;
// The size code that last worked, by channel key. The compound changes
// (look up, then replace) hold the cache mutex; it is never held across an
// SDK call.
CSafeMap<unsigned int, int> g_pictureSizeCache;
std::mutex g_pictureSizeMutex;

// The root is derived from the executable's folder on every use; it is
// cheap, and the folder may be pointed elsewhere before start-up.
std::string MakeDir() {
    std::lock_guard<std::mutex> lock(g_pictureRootMutex);
    return GetCurExeDir() + "ChannelPicture/";
}

uint32_t PictureU32(const std::vector<char>& buffer, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, buffer.data() + at, sizeof(value));
    return value;
}

// The sizes of the first size list of the capture ability; false when the
// ability cannot be read (error set). A device without such a list gives
// true and found false.
bool ReadPictureSizes(DWORD& error, LONG userID, int channelNo, bool& found, std::vector<int>& sizes) {
    std::vector<char> answer(kPictureAbilitySize, 0);
    int32_t channel = channelNo;
    found = false;
    sizes.clear();
    if (!NET_DVR_GetDeviceAbility(userID, kPictureAbilityType, reinterpret_cast<char*>(&channel), sizeof(channel),
                                  answer.data(), static_cast<DWORD>(answer.size()))) {
        error = NET_DVR_GetLastError();
        return false;
    }
    uint32_t lists = PictureU32(answer, 4);
    if (lists > kPictureAbilityMaxLists) {
        lists = kPictureAbilityMaxLists;
    }
    for (uint32_t n = 0; n < lists; ++n) {
        const size_t list = kPictureAbilityListAt + n * kPictureAbilityListSize;
        if (PictureU32(answer, list) != kPictureAbilitySizeKind) {
            continue;
        }
        found = true;
        uint32_t count = PictureU32(answer, list + kPictureAbilityCountAt);
        if (count > kPictureAbilityMaxNodes) {
            count = kPictureAbilityMaxNodes;
        }
        for (uint32_t k = 0; k < count; ++k) {
            sizes.push_back(
                static_cast<int>(PictureU32(answer, list + kPictureAbilityNodesAt + k * kPictureAbilityNodeSize)));
        }
        break;
    }
    return true;
}

bool PictureCapture(DWORD& error, LONG userID, int channelNo, NET_DVR_JPEGPARA para, const std::string& path) {
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    if (NET_DVR_CaptureJPEGPicture(userID, channelNo, &para, name.data())) {
        return true;
    }
    error = NET_DVR_GetLastError();
    return false;
}

bool CachedSize(unsigned int channelKey, int& size) {
    std::lock_guard<std::mutex> lock(g_pictureSizeMutex);
    return g_pictureSizeCache.Find(channelKey, size);
}

void RememberSize(unsigned int channelKey, int size) {
    std::lock_guard<std::mutex> lock(g_pictureSizeMutex);
    g_pictureSizeCache.Remove(channelKey);
    g_pictureSizeCache.Add(channelKey, size);
}

void ForgetSize(unsigned int channelKey) {
    std::lock_guard<std::mutex> lock(g_pictureSizeMutex);
    g_pictureSizeCache.Remove(channelKey);
}

}  // namespace

int CChanelPicture::PictureSizePixels(int sizeCode) {
    static const int kPixels[] = {101376,  25344,   414720,  1920000, 480000, 921600,  307200,
                                  1228800, 1440000, 2073600, 4915200, 486400, 3145728, 5013504,
                                  2937600, 1958400, 786432,  1310720, 552960, 2073600};
    if (sizeCode < 0 || sizeCode >= static_cast<int>(sizeof(kPixels) / sizeof(kPixels[0]))) {
        return -1;
    }
    return kPixels[sizeCode];
}

int CChanelPicture::ResolutionToPictureSize(int resolution) {
    switch (resolution) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 16:
            return 6;
        case 17:
            return 3;
        case 18:
            return 4;
        case 19:
            return 5;
        case 20:
            return 7;
        case 21:
            return 8;
        default:
            break;
    }
    if (resolution >= 27 && resolution <= 37) {
        return resolution - 18;  // 27 -> 9 ... 37 -> 19
    }
    return -1;
}

bool CChanelPicture::SnapshotFromDevice(DWORD& error, LONG userID, int channelNo, unsigned int channelKey,
                                        const NET_DVR_JPEGPARA& para, const std::string& path) {
    const std::string file = path.substr(0, kPicturePathMax);
    if (PictureCapture(error, userID, channelNo, para, file)) {
        return true;
    }
    NET_DVR_JPEGPARA current = para;
    int cached = 0;
    if (CachedSize(channelKey, cached)) {
        current.wPicSize = static_cast<WORD>(cached);
        if (PictureCapture(error, userID, channelNo, current, file)) {
            return true;
        }
        bool found = false;
        std::vector<int> sizes;
        if (ReadPictureSizes(error, userID, channelNo, found, sizes) && found && !sizes.empty()) {
            const int first = sizes.front();
            if (first == cached) {
                return false;
            }
            NET_DVR_JPEGPARA firstPara = para;
            firstPara.wPicSize = static_cast<WORD>(first);
            // Only a size that worked is kept: a refused one would make the
            // next snapshot give up without the resolution's size.
            if (PictureCapture(error, userID, channelNo, firstPara, file)) {
                RememberSize(channelKey, first);
                return true;
            }
            ForgetSize(channelKey);
            return false;
        }
        ForgetSize(channelKey);
    } else {
        bool found = false;
        std::vector<int> sizes;
        if (ReadPictureSizes(error, userID, channelNo, found, sizes) && found && !sizes.empty()) {
            current.wPicSize = static_cast<WORD>(sizes.front());
            if (PictureCapture(error, userID, channelNo, current, file)) {
                RememberSize(channelKey, sizes.front());
                return true;
            }
        }
    }
    unsigned char compression[kPictureCompressionSize] = {0};
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(userID, kPictureCompressionCommand, channelNo, compression, sizeof(compression),
                              &returned) ||
        !RecordBytesTakeWhole(compression, sizeof(compression), true, returned)) {
        return false;
    }
    const int size = ResolutionToPictureSize(compression[kPictureResolutionAt]);
    if (size < 0 || size == current.wPicSize) {
        return false;
    }
    current.wPicSize = static_cast<WORD>(size);
    if (PictureCapture(error, userID, channelNo, current, file)) {
        return true;
    }
    LONG number = static_cast<LONG>(error);
    const char* text = NET_DVR_GetErrorMsg(&number);
    KELO_LOG(ERR, "[tq][CChanelPicture::SnapshotFromDevice]Capture failed, error [%u] %s, file: %s",
             static_cast<unsigned int>(error), text ? text : "", file.c_str());
    return false;
}

bool CChanelPicture::SnapshotFromDeviceByAbility(DWORD& error, LONG userID, int channelNo, unsigned int /*channelKey*/,
                                                 const std::string& path) {
    bool found = false;
    std::vector<int> sizes;
    if (!ReadPictureSizes(error, userID, channelNo, found, sizes)) {
        return false;
    }
    NET_DVR_JPEGPARA para;
    para.wPicSize = kPictureStreamSize;
    para.wPicQuality = 0;
    if (found) {
        if (sizes.empty()) {
            error = 0;
            return false;
        }
        int best = sizes.front();
        for (int size : sizes) {
            if (PictureSizePixels(size) > PictureSizePixels(best)) {
                best = size;
            }
        }
        para.wPicSize = static_cast<WORD>(best);
    }
    return PictureCapture(error, userID, channelNo, para, path.substr(0, kPicturePathMax));
}

std::string CChanelPicture::GetPicturePath(const CHandle<CChannel>& channel, bool refresh) {
    try {
        if (channel.Empty()) {
            return std::string();
        }
        const tagChannelData data = channel->GetChannelData();
        const std::string stored = data.PicturePath;
        if (!refresh && !stored.empty() && ZUL_AccessFile(stored.c_str(), ZUL_ACCESS_EXIST) == 0) {
            return stored;
        }
        const std::string root = MakeDir();
        if (data.ChannelType == CChannel::Zero) {
            const std::string example = root + "example_pic.png";
            channel->SetPicturePath(example);
            return example;
        }
        if (!channel->IsEnabled()) {
            channel->SetPicturePath(std::string());
            return std::string();
        }
        const std::string device = std::to_string(data.DeviceLSH);
        ZUL_MakeDir(root.c_str());
        ZUL_MakeDir((root + device).c_str());
        const std::string path = root + device + "/" + device + "_" + std::to_string(data.ChannelNo) + "_" +
                                 std::to_string(data.LSH) + ".jpg";
        NET_DVR_JPEGPARA para;
        para.wPicSize = 0;
        para.wPicQuality = 0;
        DWORD error = 0;
        if (SnapshotFromDevice(error, channel->GetHostDeviceUserID(), data.ChannelNo, data.LSH, para, path)) {
            channel->SetPicturePath(path);
            return path;
        }
        channel->SetPicturePath(std::string());
        return std::string();
    } catch (const CHandleException&) {
        return std::string();
    }
}

void CChanelPicture::ForgetPictureSizes() {
    std::lock_guard<std::mutex> lock(g_pictureSizeMutex);
    g_pictureSizeCache.Clear();
}

void CChanelPicture::DeleteDir(unsigned int deviceKey) {
    const std::string folder = MakeDir() + std::to_string(deviceKey);
    if (ZUL_AccessFile(folder.c_str(), ZUL_ACCESS_EXIST) == 0) {
        Kelo7310::DeleteDir(folder.c_str());
    }
}

}  // namespace Kelo7310
