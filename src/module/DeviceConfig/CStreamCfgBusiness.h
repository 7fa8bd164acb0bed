#ifndef KELO_MODULE_DEVICECONFIG_CSTREAMCFGBUSINESS_H
#define KELO_MODULE_DEVICECONFIG_CSTREAMCFGBUSINESS_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "Public/StreamCfgConvert.h"
#include "XRNetSDK.h"

namespace Kelo7310 {

#pragma pack(push, 1)
// The four colour values of a live view or a channel, in the order the SDK
// takes them.
struct _tagPictureColor {
    uint32_t dwBrightness;
    uint32_t dwContrast;
    uint32_t dwSaturation;
    uint32_t dwHue;
};

// The channel name and the date overlay of a channel's picture.
struct _tagOSDParameters {
    uint32_t dwShowChanName;
    uint16_t wShowNameTopLeftX;
    uint16_t wShowNameTopLeftY;
    uint8_t sChanName[32];
    uint32_t dwRes;  // not exchanged with the device
    uint32_t dwShowOsd;
    uint16_t wOSDTopLeftX;
    uint16_t wOSDTopLeftY;
    uint8_t byOSDType;
    uint8_t byDispWeek;
    uint8_t byOSDAttrib;
    uint8_t byHourOSDType;
    uint8_t byFontSize;
};

// The privacy masks of a channel's picture as the device keeps them: the
// enable word, then the mask areas.
struct _tagPrivacyParameters {
    uint8_t byData[36];
};

// A channel's encoding ability: every list ends at its first -1 (or
// 0xFFFFFFFF) entry.
struct _tagIPCEncodeParameters {
    static constexpr int kSlots = 30;
    uint32_t dwChannelNumber;
    int32_t iMainEncodeType[kSlots];
    int32_t iSubEncodeType[kSlots];
    uint32_t dwMainResolutionIndex[kSlots];
    uint32_t dwSubResolutionIndex[kSlots];
    char szMainResolutionName[kSlots][32];
    char szSubResolutionName[kSlots][32];
    uint32_t dwMainBitrateMin;
    uint32_t dwMainBitrateMax;
    uint32_t dwSubBitrateMin;
    uint32_t dwSubBitrateMax;
    int32_t iMainFrameRate[kSlots];
    int32_t iSubFrameRate[kSlots];
};
#pragma pack(pop)
static_assert(sizeof(_tagPictureColor) == 16, "_tagPictureColor is 16 bytes");
static_assert(sizeof(_tagOSDParameters) == 57, "_tagOSDParameters is 57 bytes");
static_assert(offsetof(_tagOSDParameters, dwShowOsd) == 44, "the OSD block follows the name and a spare word");
static_assert(sizeof(_tagPrivacyParameters) == 36, "_tagPrivacyParameters is 36 bytes");
static_assert(sizeof(_tagIPCEncodeParameters) == 2660, "_tagIPCEncodeParameters is 2660 bytes");

// The program's direct reads and writes of one channel's settings of a
// logged-in device, and the conversions of its encoding codes. It keeps
// nothing; every call blocks until the device answers.
//
// Results: 0 on success; -1 for a negative login or channel (the device is
// not asked), a missing structure, or a failed SDK call. The video-effect
// write gives the SDK's error number instead. A failed read leaves the
// caller's structure as it was.
class CStreamCfgBusiness {
public:
    static constexpr uint32_t kIPCEncodeAnswerBytes = 3u * 1024u * 1024u;

    // The camera image of one channel: a recorder keeps one per camera, so
    // the read asks the channel that the write then changes.
    int GetCCDParameters(LONG login, LONG channel, NET_DVR_CAMERAPARAMCFG* cfg);
    int SetCCDParameters(LONG login, LONG channel, NET_DVR_CAMERAPARAMCFG* cfg);
    int GetCompressionParameters(LONG login, LONG channel, NET_DVR_COMPRESSIONCFG_V30* cfg);
    int SetCompressionParameters(LONG login, LONG channel, NET_DVR_COMPRESSIONCFG_V30* cfg);
    int GetRecordParameters(LONG login, LONG channel, NET_DVR_RECORD_V30* cfg);
    int SetRecordParameters(LONG login, LONG channel, NET_DVR_RECORD_V30* cfg);
    int GetRecordHolidayParameters(LONG login, LONG channel, NET_DVR_HOLIDAY_RECORD* cfg);
    int SetRecordHolidayParameters(LONG login, LONG channel, NET_DVR_HOLIDAY_RECORD* cfg);
    int GetSnapshotSchedParameters(LONG login, LONG channel, NET_DVR_SCHED_CAPTURECFG* cfg);
    int SetSnapshotSchedParameters(LONG login, LONG channel, NET_DVR_SCHED_CAPTURECFG* cfg);
    int GetSnapshotCfgParameters(LONG login, LONG channel, NET_DVR_JPEG_CAPTURE_CFG* cfg);
    int SetSnapshotCfgParameters(LONG login, LONG channel, NET_DVR_JPEG_CAPTURE_CFG* cfg);
    int GetShowString(LONG login, LONG channel, NET_DVR_SHOWSTRING_V30* cfg);
    int SetShowString(LONG login, LONG channel, NET_DVR_SHOWSTRING_V30* cfg);
    int GetPTZParameters(LONG login, LONG channel, NET_DVR_DECODERCFG_V30* cfg);
    int SetPTZParameters(LONG login, LONG channel, NET_DVR_DECODERCFG_V30* cfg);
    int GetQuotaSettings(LONG login, LONG channel, NET_DVR_DISK_QUOTA_CFG* cfg);
    int SetQuotaSettings(LONG login, LONG channel, NET_DVR_DISK_QUOTA_CFG* cfg);
    int GetVideoInputEffect(LONG login, LONG channel, NET_DVR_VIDEO_INPUT_EFFECT* cfg);
    int SetVideoInputEffect(LONG login, LONG channel, NET_DVR_VIDEO_INPUT_EFFECT* cfg);
    int GetAccessCameraInfo(LONG login, LONG channel, NET_DVR_ACCESS_CAMERA_INFO* cfg);
    int GetAudioParameters(LONG login, LONG channel, NET_DVR_COMPRESSION_AUDIO* cfg);
    int SetAudioParameters(LONG login, LONG channel, NET_DVR_COMPRESSION_AUDIO* cfg);
    int GetAudioInputParameters(LONG login, LONG channel, NET_DVR_AUDIO_INPUT_PARAM* cfg);
    int SetAudioInputParameters(LONG login, LONG channel, NET_DVR_AUDIO_INPUT_PARAM* cfg);
    int GetCabacPatameters(LONG login, LONG channel, NET_DVR_STREAM_CABAC* cfg);
    // The same; `refused` tells whether the device refused the read, as a
    // stream without the setting does, rather than answering part of it.
    int GetCabacPatameters(LONG login, LONG channel, NET_DVR_STREAM_CABAC* cfg, bool* refused);
    int SetCabacPatameters(LONG login, LONG channel, NET_DVR_STREAM_CABAC* cfg);
    int GetPOEAdapterTypeInfo(LONG login, LONG channel, NET_DVR_POE_CHANNEL_ADD_MODE* cfg);
    int SetPOEAdapterTypeInfo(LONG login, LONG channel, NET_DVR_POE_CHANNEL_ADD_MODE* cfg);
    // The holiday handling of an event: the caller names the command pair.
    int GetMotionHolidayParameters(LONG login, LONG channel, DWORD command, NET_DVR_HOLIDAY_HANDLE* handle);
    int SetMotionHolidayParameters(LONG login, LONG channel, DWORD command, NET_DVR_HOLIDAY_HANDLE* handle);

    // Parts of the channel's picture settings. A write reads the whole
    // picture first and changes only its own part, so a failed read sends
    // nothing and every other setting stays as the device had it. With
    // keepName the OSD write leaves the device's channel name alone.
    int GetOSDParameters(LONG login, LONG channel, _tagOSDParameters* osd);
    int SetOSDParameters(LONG login, LONG channel, _tagOSDParameters* osd, bool keepName);
    int GetMotionParameters(LONG login, LONG channel, NET_DVR_MOTION_V30* motion);
    int SetMotionParameters(LONG login, LONG channel, NET_DVR_MOTION_V30* motion);
    int GetVideoLossParameters(LONG login, LONG channel, NET_DVR_VILOST_V30* loss);
    int SetVideoLossParameters(LONG login, LONG channel, NET_DVR_VILOST_V30* loss);
    int GetCoverParameters(LONG login, LONG channel, NET_DVR_HIDEALARM_V30* cover);
    int SetCoverParameters(LONG login, LONG channel, NET_DVR_HIDEALARM_V30* cover);
    int GetPrivacyParameters(LONG login, LONG channel, _tagPrivacyParameters* privacy);
    int SetPrivacyParameters(LONG login, LONG channel, _tagPrivacyParameters* privacy);

    // Colours of a live view's play handle; -1 also when the SDK refuses.
    int GetPictureColors(LONG playHandle, _tagPictureColor* colors);
    int SetPictureColors(LONG playHandle, _tagPictureColor* colors);
    // Colours the device keeps for a channel.
    int GetVideoPictureParameters(LONG login, LONG channel, _tagPictureColor* colors);
    int SetVideoPictureParameters(LONG login, LONG channel, _tagPictureColor* colors);

    int GetPTZProtocol(LONG login, NET_DVR_PTZCFG* cfg);
    int GetPTZProtocolEx(LONG login, LONG channel, NET_DVR_PTZCFG* cfg);
    int GetCompressionAbility(LONG login, LONG channel, NET_DVR_COMPRESSIONCFG_ABILITY* ability);
    // The default effects of `count` conditions in one read: `cond`,
    // `effect` and `status` each hold `count` entries. 0 with every effect;
    // -1 with none of them when an item was refused or came as part of its
    // record (the statuses say which). A count above
    // kDefaultVideoEffectMost (Public/StreamCfgConvert.h) asks nothing: -1, the first status word the
    // SDK's error for a bad parameter.
    int GetDefaultVideoEffect(LONG login, DWORD count, NET_DVR_DEFAULT_VIDEO_COND* cond, NET_DVR_VIDEO_EFFECT* effect,
                              DWORD* status);
    // The channel travels inside the block.
    int SetSingleVideoEffect(LONG login, LONG channel, NET_DVR_VIDEOPARA_V40* param);
    // Whether any holiday of the device is enabled; false when they cannot
    // be read.
    bool ParaseAllHolidayEnable(LONG login);

    // The channel's encoding ability from the device's capability document,
    // asked first by channel and then whole. The structure is always filled:
    // with the defaults when both requests fail (-1).
    int GetIPCEncodeParameters(LONG login, LONG channel, _tagIPCEncodeParameters* params);

    // Conversions without the device; the shared rules of both binaries.
    unsigned int TransCompresstoNum(unsigned int index);
    std::string TransResolution(const std::string& name, bool pal);
    std::string TransResolutionByValue(int value);
    int PraseStrIndex(const std::string& text, int* out, int count);
    // Fills params from an encoding ability document; a text that is not one
    // changes nothing.
    static void ParseIPCEncodeInfo(const std::string& text, _tagIPCEncodeParameters* params);
    static _tagIPCEncodeParameters DefaultIPCEncodeParameters();
};

}  // namespace Kelo7310

#endif
