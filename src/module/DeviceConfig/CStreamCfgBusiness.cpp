#include "CStreamCfgBusiness.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Public/BatchAnswer.h"
#include "Public/NetSdkRecordTransfer.h"
#include "Public/StreamCfgConvert.h"
#include "Zul.h"

namespace Kelo7310 {

namespace {

// Where the parts of a channel's picture settings lie in the device's block.
constexpr size_t kPictureNameAt = 4;
constexpr size_t kPictureNameFlagAt = 104;  // flag, X, Y: 8 bytes
constexpr size_t kPictureVideoLossAt = 112;
constexpr size_t kPictureMotionAt = 768;
constexpr size_t kPictureCoverAt = 7304;
constexpr size_t kPicturePrivacyAt = 7640;
constexpr size_t kPictureOsdAt = 7676;  // flag, X, Y, then five bytes: 13 bytes
static_assert(kPictureVideoLossAt + sizeof(NET_DVR_VILOST_V30) == 440, "video loss ends at 440");
static_assert(kPictureMotionAt + sizeof(NET_DVR_MOTION_V30) == kPictureCoverAt, "the tamper block follows motion");
static_assert(kPictureCoverAt + sizeof(NET_DVR_HIDEALARM_V30) == kPicturePrivacyAt, "privacy follows tamper");
static_assert(kPicturePrivacyAt + sizeof(_tagPrivacyParameters) == kPictureOsdAt, "the OSD follows privacy");
static_assert(kPictureOsdAt + 13 == 7689, "the OSD block ends at 7689");

bool StreamCfgRefused(LONG login, LONG channel, const void* cfg) { return login < 0 || channel < 0 || cfg == nullptr; }

template <class T>
int StreamCfgGet(LONG login, LONG channel, DWORD command, T* cfg, bool sizeWord = false, LONG asked = -2,
                 bool* refused = nullptr) {
    if (StreamCfgRefused(login, channel, cfg)) {
        return -1;
    }
    const SNetSdkTransfer transfer = NetSdkReadConfig(login, command, asked == -2 ? channel : asked,
                                                      NetSdkRecordOf(cfg), sizeWord, ENetSdkFailResult::MinusOne);
    if (refused != nullptr) {
        *refused = transfer.sdkFailed;
    }
    return transfer.result;
}

template <class T>
int StreamCfgSet(LONG login, LONG channel, DWORD command, T* cfg, bool sizeWord = false) {
    if (StreamCfgRefused(login, channel, cfg)) {
        return -1;
    }
    return NetSdkWriteConfig(login, command, channel, cfg, sizeof(T), sizeWord).result;
}

// The channel's whole picture block; null when it cannot be read or came
// in part: its parts carry no size word of their own, and a write lays a
// part over the block read here.
std::unique_ptr<NET_DVR_PICCFG_V30> StreamCfgReadPicture(LONG login, LONG channel) {
    std::unique_ptr<NET_DVR_PICCFG_V30> picture(new NET_DVR_PICCFG_V30());
    if (NetSdkReadConfig(login, NET_DVR_GET_PICCFG_V30, channel, NetSdkRecordOf(picture.get()), false,
                         ENetSdkFailResult::MinusOne)
            .result != 0) {
        return nullptr;
    }
    return picture;
}

uint8_t* StreamCfgPictureBytes(NET_DVR_PICCFG_V30& picture) { return reinterpret_cast<uint8_t*>(&picture); }

// One part of the picture block copied out to the caller.
int StreamCfgGetPicturePart(LONG login, LONG channel, void* out, size_t at, size_t bytes) {
    if (StreamCfgRefused(login, channel, out)) {
        return -1;
    }
    std::unique_ptr<NET_DVR_PICCFG_V30> picture = StreamCfgReadPicture(login, channel);
    if (!picture) {
        return -1;
    }
    std::memcpy(out, StreamCfgPictureBytes(*picture) + at, bytes);
    return 0;
}

// The device's picture block with `change` laid over it, written back whole.
template <class Change>
int StreamCfgSetPicture(LONG login, LONG channel, const void* in, Change change) {
    if (StreamCfgRefused(login, channel, in)) {
        return -1;
    }
    std::unique_ptr<NET_DVR_PICCFG_V30> picture = StreamCfgReadPicture(login, channel);
    if (!picture) {
        return -1;
    }
    change(StreamCfgPictureBytes(*picture));
    return NET_DVR_SetDVRConfig(login, NET_DVR_SET_PICCFG_V30, channel, picture.get(), sizeof(NET_DVR_PICCFG_V30)) ? 0
                                                                                                                   : -1;
}

int StreamCfgSetPicturePart(LONG login, LONG channel, const void* in, size_t at, size_t bytes) {
    return StreamCfgSetPicture(login, channel, in, [&](uint8_t* picture) { std::memcpy(picture + at, in, bytes); });
}

}  // namespace

#define KELO_STREAM_CFG_PAIR(Get, Set, Type, getCommand, setCommand, writeSizeWord) \
    int CStreamCfgBusiness::Get(LONG login, LONG channel, Type* cfg) {              \
        return StreamCfgGet(login, channel, getCommand, cfg);                       \
    }                                                                               \
    int CStreamCfgBusiness::Set(LONG login, LONG channel, Type* cfg) {              \
        return StreamCfgSet(login, channel, setCommand, cfg, writeSizeWord);        \
    }

KELO_STREAM_CFG_PAIR(GetCompressionParameters, SetCompressionParameters, NET_DVR_COMPRESSIONCFG_V30, 1040, 1041, false)
KELO_STREAM_CFG_PAIR(GetRecordParameters, SetRecordParameters, NET_DVR_RECORD_V30, 1004, 1005, true)
KELO_STREAM_CFG_PAIR(GetRecordHolidayParameters, SetRecordHolidayParameters, NET_DVR_HOLIDAY_RECORD, 1252, 1253, true)
KELO_STREAM_CFG_PAIR(GetSnapshotSchedParameters, SetSnapshotSchedParameters, NET_DVR_SCHED_CAPTURECFG, 1282, 1283, true)
KELO_STREAM_CFG_PAIR(GetSnapshotCfgParameters, SetSnapshotCfgParameters, NET_DVR_JPEG_CAPTURE_CFG, 1280, 1281, true)
KELO_STREAM_CFG_PAIR(GetShowString, SetShowString, NET_DVR_SHOWSTRING_V30, 1030, 1031, false)
KELO_STREAM_CFG_PAIR(GetPTZParameters, SetPTZParameters, NET_DVR_DECODERCFG_V30, 1042, 1043, false)
KELO_STREAM_CFG_PAIR(GetQuotaSettings, SetQuotaSettings, NET_DVR_DISK_QUOTA_CFG, 1278, 1279, false)
KELO_STREAM_CFG_PAIR(GetVideoInputEffect, SetVideoInputEffect, NET_DVR_VIDEO_INPUT_EFFECT, 1286, 1287, false)
KELO_STREAM_CFG_PAIR(GetAudioParameters, SetAudioParameters, NET_DVR_COMPRESSION_AUDIO, 1058, 1059, false)
KELO_STREAM_CFG_PAIR(GetAudioInputParameters, SetAudioInputParameters, NET_DVR_AUDIO_INPUT_PARAM, 3201, 3202, false)
KELO_STREAM_CFG_PAIR(GetCabacPatameters, SetCabacPatameters, NET_DVR_STREAM_CABAC, 6118, 6119, true)
KELO_STREAM_CFG_PAIR(GetPOEAdapterTypeInfo, SetPOEAdapterTypeInfo, NET_DVR_POE_CHANNEL_ADD_MODE, 6124, 6125, false)
#undef KELO_STREAM_CFG_PAIR

int CStreamCfgBusiness::GetCabacPatameters(LONG login, LONG channel, NET_DVR_STREAM_CABAC* cfg, bool* refused) {
    if (refused != nullptr) {
        *refused = false;
    }
    return StreamCfgGet(login, channel, 6118, cfg, false, -2, refused);
}

int CStreamCfgBusiness::GetCCDParameters(LONG login, LONG channel, NET_DVR_CAMERAPARAMCFG* cfg) {
    return StreamCfgGet(login, channel, 1067, cfg, true);
}
int CStreamCfgBusiness::SetCCDParameters(LONG login, LONG channel, NET_DVR_CAMERAPARAMCFG* cfg) {
    return StreamCfgSet(login, channel, 1068, cfg);
}
int CStreamCfgBusiness::GetAccessCameraInfo(LONG login, LONG channel, NET_DVR_ACCESS_CAMERA_INFO* cfg) {
    return StreamCfgGet(login, channel, 6201, cfg, true);
}
int CStreamCfgBusiness::GetMotionHolidayParameters(LONG login, LONG channel, DWORD command,
                                                   NET_DVR_HOLIDAY_HANDLE* handle) {
    return StreamCfgGet(login, channel, command, handle);
}
int CStreamCfgBusiness::SetMotionHolidayParameters(LONG login, LONG channel, DWORD command,
                                                   NET_DVR_HOLIDAY_HANDLE* handle) {
    return StreamCfgSet(login, channel, command, handle, true);
}

int CStreamCfgBusiness::GetOSDParameters(LONG login, LONG channel, _tagOSDParameters* osd) {
    if (StreamCfgRefused(login, channel, osd)) {
        return -1;
    }
    std::unique_ptr<NET_DVR_PICCFG_V30> picture = StreamCfgReadPicture(login, channel);
    if (!picture) {
        return -1;
    }
    const uint8_t* bytes = StreamCfgPictureBytes(*picture);
    std::memcpy(&osd->dwShowChanName, bytes + kPictureNameFlagAt, 8);
    std::memcpy(osd->sChanName, bytes + kPictureNameAt, sizeof(osd->sChanName));
    std::memcpy(&osd->dwShowOsd, bytes + kPictureOsdAt, 13);
    return 0;
}

int CStreamCfgBusiness::SetOSDParameters(LONG login, LONG channel, _tagOSDParameters* osd, bool keepName) {
    return StreamCfgSetPicture(login, channel, osd, [&](uint8_t* bytes) {
        std::memcpy(bytes + kPictureNameFlagAt, &osd->dwShowChanName, 8);
        std::memcpy(bytes + kPictureOsdAt, &osd->dwShowOsd, 13);
        if (!keepName) {
            std::memcpy(bytes + kPictureNameAt, osd->sChanName, sizeof(osd->sChanName));
        }
    });
}

#define KELO_STREAM_CFG_PICTURE(Get, Set, Type, at)                             \
    int CStreamCfgBusiness::Get(LONG login, LONG channel, Type* part) {         \
        return StreamCfgGetPicturePart(login, channel, part, at, sizeof(Type)); \
    }                                                                           \
    int CStreamCfgBusiness::Set(LONG login, LONG channel, Type* part) {         \
        return StreamCfgSetPicturePart(login, channel, part, at, sizeof(Type)); \
    }

KELO_STREAM_CFG_PICTURE(GetMotionParameters, SetMotionParameters, NET_DVR_MOTION_V30, kPictureMotionAt)
KELO_STREAM_CFG_PICTURE(GetVideoLossParameters, SetVideoLossParameters, NET_DVR_VILOST_V30, kPictureVideoLossAt)
KELO_STREAM_CFG_PICTURE(GetCoverParameters, SetCoverParameters, NET_DVR_HIDEALARM_V30, kPictureCoverAt)
KELO_STREAM_CFG_PICTURE(GetPrivacyParameters, SetPrivacyParameters, _tagPrivacyParameters, kPicturePrivacyAt)
#undef KELO_STREAM_CFG_PICTURE

int CStreamCfgBusiness::GetPictureColors(LONG playHandle, _tagPictureColor* colors) {
    if (playHandle < 0 || colors == nullptr) {
        return -1;
    }
    _tagPictureColor read{};
    if (!NET_DVR_ClientGetVideoEffect(playHandle, &read.dwBrightness, &read.dwContrast, &read.dwSaturation,
                                      &read.dwHue)) {
        return -1;
    }
    *colors = read;
    return 0;
}

int CStreamCfgBusiness::SetPictureColors(LONG playHandle, _tagPictureColor* colors) {
    if (playHandle < 0 || colors == nullptr) {
        return -1;
    }
    return NET_DVR_ClientSetVideoEffect(playHandle, colors->dwBrightness, colors->dwContrast, colors->dwSaturation,
                                        colors->dwHue)
               ? 0
               : -1;
}

int CStreamCfgBusiness::GetVideoPictureParameters(LONG login, LONG channel, _tagPictureColor* colors) {
    if (StreamCfgRefused(login, channel, colors)) {
        return -1;
    }
    _tagPictureColor read{};
    if (!NET_DVR_GetVideoEffect(login, channel, &read.dwBrightness, &read.dwContrast, &read.dwSaturation,
                                &read.dwHue)) {
        return -1;
    }
    *colors = read;
    return 0;
}

int CStreamCfgBusiness::SetVideoPictureParameters(LONG login, LONG channel, _tagPictureColor* colors) {
    if (StreamCfgRefused(login, channel, colors)) {
        return -1;
    }
    return NET_DVR_SetVideoEffect(login, channel, colors->dwBrightness, colors->dwContrast, colors->dwSaturation,
                                  colors->dwHue)
               ? 0
               : static_cast<int>(NET_DVR_GetLastError());
}

int CStreamCfgBusiness::GetPTZProtocol(LONG login, NET_DVR_PTZCFG* cfg) {
    if (login < 0 || cfg == nullptr) {
        return -1;
    }
    std::unique_ptr<NET_DVR_PTZCFG> block(new NET_DVR_PTZCFG());
    if (!NET_DVR_GetPTZProtocol(login, block.get())) {
        return -1;
    }
    *cfg = *block;
    return 0;
}

int CStreamCfgBusiness::GetPTZProtocolEx(LONG login, LONG channel, NET_DVR_PTZCFG* cfg) {
    if (login < 0 || cfg == nullptr) {
        return -1;
    }
    std::unique_ptr<NET_DVR_PTZCFG> block(new NET_DVR_PTZCFG());
    if (!NET_DVR_GetPTZProtocol_Ex(login, channel, block.get())) {
        return -1;
    }
    *cfg = *block;
    return 0;
}

int CStreamCfgBusiness::GetCompressionAbility(LONG login, LONG channel, NET_DVR_COMPRESSIONCFG_ABILITY* ability) {
    if (StreamCfgRefused(login, channel, ability)) {
        return -1;
    }
    std::unique_ptr<NET_DVR_COMPRESSIONCFG_ABILITY> block(new NET_DVR_COMPRESSIONCFG_ABILITY());
    int32_t input = channel;
    if (!NET_DVR_GetDeviceAbility(login, NET_DVR_COMPRESSION_LIMIT_ABILITY, reinterpret_cast<char*>(&input),
                                  sizeof(input), reinterpret_cast<char*>(block.get()),
                                  sizeof(NET_DVR_COMPRESSIONCFG_ABILITY))) {
        return -1;
    }
    std::memcpy(static_cast<void*>(ability), block.get(), sizeof(NET_DVR_COMPRESSIONCFG_ABILITY));
    return 0;
}

int CStreamCfgBusiness::GetDefaultVideoEffect(LONG login, DWORD count, NET_DVR_DEFAULT_VIDEO_COND* cond,
                                              NET_DVR_VIDEO_EFFECT* effect, DWORD* status) {
    if (login < 0 || count == 0 || cond == nullptr || effect == nullptr || status == nullptr) {
        return -1;
    }
    // A count no caller means (one condition per channel and mode) would
    // size the buffers past memory, or wrap the sizes the SDK is told.
    if (count > kDefaultVideoEffectMost) {
        *status = NET_DVR_PARAMETER_ERROR;
        return -1;
    }
    // The device answers a status word and an effect for every condition:
    // the read has room for each, or it would write past one of them.
    std::vector<NET_DVR_VIDEO_EFFECT> read(count);
    std::vector<DWORD> states(count, 0);
    if (!NET_DVR_GetDeviceConfig(login, NET_DVR_GET_DEFAULT_VIDEO_EFFECT, count, cond,
                                 count * sizeof(NET_DVR_DEFAULT_VIDEO_COND), states.data(), read.data(),
                                 count * sizeof(NET_DVR_VIDEO_EFFECT))) {
        return -1;
    }
    // The statuses are handed on; the effects only when every one of them
    // was answered whole, so no caller takes a refused item's leftovers.
    std::copy(states.begin(), states.end(), status);
    for (DWORD k = 0; k < count; ++k) {
        if (BatchItemTake(states.data(), k, read[k]) != 0) {
            return -1;
        }
    }
    std::copy(read.begin(), read.end(), effect);
    return 0;
}

int CStreamCfgBusiness::SetSingleVideoEffect(LONG login, LONG channel, NET_DVR_VIDEOPARA_V40* param) {
    if (StreamCfgRefused(login, channel, param)) {
        return -1;
    }
    return NET_DVR_RemoteControl(login, NET_DVR_SET_SINGLE_VIDEO_EFFECT, param, sizeof(NET_DVR_VIDEOPARA_V40)) ? 0 : -1;
}

bool CStreamCfgBusiness::ParaseAllHolidayEnable(LONG login) {
    std::unique_ptr<NET_DVR_HOLIDAY_PARAM_CFG> holidays(new NET_DVR_HOLIDAY_PARAM_CFG());
    if (NetSdkReadConfig(login, NET_DVR_GET_HOLIDAY_PARAM_CFG, -1, NetSdkRecordOf(holidays.get()), false,
                         ENetSdkFailResult::MinusOne)
            .result != 0) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(holidays.get());
    constexpr int kHolidays = 32;
    constexpr size_t kHolidayBytes = 68;
    for (int i = 0; i < kHolidays; ++i) {
        if (bytes[4 + kHolidayBytes * i] != 0) {
            return true;
        }
    }
    return false;
}

int CStreamCfgBusiness::GetIPCEncodeParameters(LONG login, LONG channel, _tagIPCEncodeParameters* params) {
    if (params == nullptr) {
        return -1;
    }
    std::vector<char> answer(kIPCEncodeAnswerBytes, 0);
    _tagIPCEncodeParameters parsed = DefaultIPCEncodeParameters();
    // A device may fill the whole buffer; the text then ends where the buffer does.
    const auto answerText = [&answer] { return std::string(answer.data(), strnlen(answer.data(), answer.size())); };
    char request[256];
    std::snprintf(request, sizeof(request),
                  "<AudioVideoCompressInfo><AudioChannelNumber>%d</AudioChannelNumber><VoiceTalkChannelNumber>1"
                  "</VoiceTalkChannelNumber><VideoChannelNumber>%d</VideoChannelNumber></AudioVideoCompressInfo>",
                  channel, channel);
    const uint64_t started = ZUL_GetTimeTick64();
    int result = 0;
    if (NET_DVR_GetDeviceAbility(login, 8, request, static_cast<DWORD>(std::strlen(request)), answer.data(),
                                 kIPCEncodeAnswerBytes)) {
        ZUL_OutputDebug("--GX--- sus: %d", static_cast<int>(ZUL_GetTimeTick64() - started));
        ParseIPCEncodeInfo(answerText(), &parsed);
    } else {
        ZUL_OutputDebug("--GX--- fal: %d", static_cast<int>(ZUL_GetTimeTick64() - started));
        std::fill(answer.begin(), answer.end(), 0);
        if (NET_DVR_GetDeviceAbility(login, 3, nullptr, 0, answer.data(), kIPCEncodeAnswerBytes)) {
            ParseIPCEncodeInfo(answerText(), &parsed);
        } else {
            ZUL_OutputDebug("NET_DVR_GetDeviceAbility failed. NET_DVR_GetLastError = %d",
                            static_cast<int>(NET_DVR_GetLastError()));
            result = -1;
        }
    }
    *params = parsed;
    return result;
}

unsigned int CStreamCfgBusiness::TransCompresstoNum(unsigned int index) { return Kelo7310::TransCompresstoNum(index); }
std::string CStreamCfgBusiness::TransResolution(const std::string& name, bool pal) {
    return Kelo7310::TransResolution(name, pal);
}
std::string CStreamCfgBusiness::TransResolutionByValue(int value) { return Kelo7310::TransResolutionByValue(value); }
int CStreamCfgBusiness::PraseStrIndex(const std::string& text, int* out, int count) {
    return Kelo7310::PraseStrIndex(text, out, count);
}

}  // namespace Kelo7310
