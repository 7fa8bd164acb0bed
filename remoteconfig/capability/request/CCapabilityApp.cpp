#include "CCapabilityApp.h"

#include "AlarmAbility.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "CAbilityRequest.h"
#include "CameraPara.h"
#include "ChannelInputAbility.h"
#include "CurrentCompressInfo.h"
#include "DynChannelAbility.h"
#include "EventAbility.h"
#include "Exposure.h"
#include "FishEyeAbility.h"
#include "GBTAccessAbility.h"
#include "GetAccessDeviceChannelAbility.h"
#include "JpegCaptureAbility.h"
#include "NetAppAbility.h"
#include "NetworkSetting.h"
#include "PTZAbility.h"
#include "Public/StringConvert.h"
#include "RAID.h"
#include "ROIAbility.h"
#include "RecordAbility.h"
#include "UserAbility.h"
#include "VQDAbility.h"
#include "VideoPicAbility.h"
#include "VideoSourceActivationAbility.h"

#include <cstring>

namespace KELO_CORE_NS {

namespace {

// Buffer sizes follow the usual answer of each kind; every retry grows the
// buffer by its first size.
constexpr uint32_t kSmallAnswer = 1024;           // one channel's alarms, events, PTZ, ...
constexpr uint32_t kMediumAnswer = 8192;          // basic, RAID, record
constexpr uint32_t kLargeAnswer = 16384;          // the other documents
constexpr uint32_t kCompressionAnswer = 3145728;  // the whole compression document
constexpr int kFewAttempts = 10;
constexpr int kSomeAttempts = 100;
constexpr int kManyAttempts = 1000;

constexpr uint32_t kCompressionLimitSize = 160232;
constexpr uint32_t kCodeCardSize = 5352;
static_assert(sizeof(tagNET_DVR_COMPRESSIONCFG_ABILITY) == kCompressionLimitSize, "compression limits record");
static_assert(sizeof(tagNET_DVR_CODESVR_ABILITY) == kCodeCardSize, "code card record");

constexpr const char* kWbn = "[wbn]";
constexpr const char* kTq = "[tq]";

SAbilitySeries AbilitySeries(const char* name, const char* errorTag, const char* exhaustedTag, uint32_t type,
                             uint32_t firstSize, int attempts, bool retryCutAnswer = false) {
    return SAbilitySeries{name, errorTag, exhaustedTag, type, firstSize, firstSize, attempts, retryCutAnswer, false};
}

std::string RequestNumber(int value) { return StringCast<int>(value); }

std::string RequestChannelList(const std::vector<int>& channels) {
    if (channels.empty()) {
        return "0xff";
    }
    std::string list;
    ArrayToString<int>(list, channels, ',');
    return list;
}

// Negative asks for every channel where the device takes 0xff for that.
std::string RequestChannelOrAll(int channel) { return channel < 0 ? std::string("0xff") : RequestNumber(channel); }

std::string RequestRoot(const char* name) { return std::string("<") + name + " version=\"2.0\">"; }
std::string RequestEnd(const char* name) { return std::string("</") + name + ">"; }
std::string RequestElement(const char* name, const std::string& text) {
    return std::string("<") + name + ">" + text + "</" + name + ">";
}
std::string RequestSub(const std::string& sub) { return sub.empty() ? std::string() : "<" + sub + "/>"; }

std::string PerChannelRequest(const char* root, const std::string& channel, const std::string& tail = std::string()) {
    return RequestRoot(root) + RequestElement("channelNO", channel) + tail + RequestEnd(root);
}

// The reset that a resetting getter makes before it asks: the target holds
// its defaults whatever happens next.
template <typename T>
void ResetTarget(T& target, unsigned int& error) {
    target = T(std::string());
    error = 0;
}

template <typename T>
bool AskDevice(const SAbilitySeries& series, T& target, unsigned int* error, int userID, const std::string* request) {
    return CAbilityRequest::Run(series, userID, request, error,
                                [&target](const std::string& answer) { target.Parse(answer); });
}

// The front-end parameters without a request, as the program asks for them
// when a device refuses the camera parameters: 0 with the answer, 43 when
// the series is used up, else the device's error.
unsigned int ProgramFrontParam(int userID, std::string* answer) {
    const SAbilitySeries front = AbilitySeries("GetCameraParam", kWbn, kTq, 5, kLargeAnswer, kSomeAttempts);
    uint32_t size = front.firstSize;
    for (int attempt = 1; attempt <= front.attempts; ++attempt, size += front.step) {
        const unsigned int failure = CAbilityRequest::Attempt(front, userID, nullptr, size, answer);
        if (failure != CAbilityRequest::kBufferTooSmall) {
            return failure;
        }
    }
    return CAbilityRequest::kBufferTooSmall;
}

// The program's camera parameters: a device that refuses type 9 with
// anything but 43 is asked for type 5; a type-5 series used up hands back
// to the next type-9 attempt.
bool ProgramCameraParam(CameraPara& target, unsigned int& error, int userID, const std::string& request) {
    const SAbilitySeries camera = AbilitySeries("GetCameraParam", kWbn, kTq, 9, kLargeAnswer, kSomeAttempts);
    uint32_t size = camera.firstSize;
    for (int attempt = 1; attempt <= camera.attempts; ++attempt, size += camera.step) {
        std::string answer;
        unsigned int failure = CAbilityRequest::Attempt(camera, userID, &request, size, &answer);
        if (failure != 0 && failure != CAbilityRequest::kBufferTooSmall) {
            failure = ProgramFrontParam(userID, &answer);
            if (failure != 0 && failure != CAbilityRequest::kBufferTooSmall) {
                CAbilityRequest::FailureLine(camera.errorTag, camera.name, userID, failure);
                error = failure;
                return false;
            }
        }
        if (failure == 0) {
            CAbilityRequest::ReportUnreadable(camera.name, userID, answer);
            target.Parse(answer);
            return true;
        }
    }
    CAbilityRequest::FailureLine(camera.exhaustedTag, camera.name, userID, CAbilityRequest::kBufferTooSmall);
    error = CAbilityRequest::kBufferTooSmall;
    return false;
}

}  // namespace

bool CCapabilityApp::GetCameraParam(CameraPara& target, unsigned int& error, int userID, std::vector<int> channels) {
    ResetTarget(target, error);
    const std::string request =
        "<CAMERAPARA>" + RequestElement("ChannelNumber", RequestChannelList(channels)) + "</CAMERAPARA>";
    if constexpr (!kKeloLibraryBuild) {
        return ProgramCameraParam(target, error, userID, request);
    }
    return AskDevice(AbilitySeries("GetCameraParam", kWbn, kTq, 9, kLargeAnswer, kSomeAttempts), target, &error, userID,
                     &request);
}

bool CCapabilityApp::GetBasicCapability(BasicCapability& target, unsigned int& error, int userID) {
    ResetTarget(target, error);
    return AskDevice(AbilitySeries("GetBasicCapability", kWbn, kWbn, 1, kMediumAnswer, kSomeAttempts), target, &error,
                     userID, nullptr);
}

bool CCapabilityApp::GetDeviceRAIDParam(RAID& target, unsigned int& error, int userID) {
    ResetTarget(target, error);
    return AskDevice(AbilitySeries("GetRAIDParam", kWbn, kWbn, 7, kMediumAnswer, kSomeAttempts), target, &error, userID,
                     nullptr);
}

bool CCapabilityApp::GetNetAppAbility(NetAppAbility& target, unsigned int& error, int userID, std::string sub) {
    ResetTarget(target, error);
    const std::string request = RequestRoot("NetAppAbility") + RequestSub(sub) + RequestEnd("NetAppAbility");
    return AskDevice(AbilitySeries("GetNetAppAbility", kWbn, kWbn, 13, kLargeAnswer, kSomeAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetUserAbility(UserAbility& target, unsigned int& error, int userID, std::string sub) {
    ResetTarget(target, error);
    const std::string request = RequestRoot("UserAbility") + RequestSub(sub) + RequestEnd("UserAbility");
    return AskDevice(AbilitySeries("GetUserAbility", kWbn, kWbn, 12, kLargeAnswer, kSomeAttempts), target, &error,
                     userID, &request);
}

namespace {
// The program asks for one channel's picture documents in small steps and
// does not take 1001 as a reason to ask again.
SAbilitySeries PictureAbilitySeries(const char* name, const char* exhaustedTag, uint32_t type) {
    if constexpr (kKeloLibraryBuild) {
        return AbilitySeries(name, kWbn, exhaustedTag, type, kLargeAnswer, kManyAttempts, true);
    }
    return AbilitySeries(name, kWbn, exhaustedTag, type, kSmallAnswer, kManyAttempts, false);
}
}  // namespace

bool CCapabilityApp::GetJpegCaptureAbility(JpegCaptureAbility& target, unsigned int& error, int userID, int channel,
                                           std::string sub) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("JpegCaptureAbility", RequestNumber(channel), RequestSub(sub));
    return AskDevice(PictureAbilitySeries("GetJpegCaptureAbility", kTq, 15), target, &error, userID, &request);
}

bool CCapabilityApp::GetVideoPicAbility(VideoPicAbility& target, unsigned int& error, int userID, int channel,
                                        std::string sub) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("VideoPicAbility", RequestNumber(channel), RequestSub(sub));
    return AskDevice(PictureAbilitySeries("GetVideoPicAbility", kWbn, 14), target, &error, userID, &request);
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfo& target, std::vector<int> audio,
                                               std::vector<int> voiceTalk, std::vector<int> video, unsigned int& error,
                                               int userID) {
    ResetTarget(target, error);
    std::string request = "<AudioVideoCompressInfo>";
    const auto add = [&request](const char* name, const std::vector<int>& list) {
        if (!list.empty()) {
            request += RequestElement(name, RequestChannelList(list));
        }
    };
    add("AudioChannelNumber", audio);
    add("VoiceTalkChannelNumber", voiceTalk);
    add("VideoChannelNumber", video);
    request += "</AudioVideoCompressInfo>";
    SAbilitySeries series = AbilitySeries("DEVICE_ENCODE_ALL_ABILITY_V20", "", "", 8, kCompressionAnswer, kFewAttempts);
    if constexpr (kKeloLibraryBuild) {
        return AskDevice(series, target, &error, userID, &request);
    }
    // The program falls back to the form without lists on any error but 43,
    // and tells of a failure only when that one fails too.
    uint32_t size = series.firstSize;
    for (int attempt = 1; attempt <= series.attempts; ++attempt, size += series.step) {
        std::string answer;
        const unsigned int failure = CAbilityRequest::Attempt(series, userID, &request, size, &answer);
        if (failure == 0) {
            CAbilityRequest::ReportUnreadable(series.name, userID, answer);
            target.Parse(answer);
            return true;
        }
        if (failure != CAbilityRequest::kBufferTooSmall) {
            return GetAudioVideoCompressInfo(target, error, userID);
        }
    }
    CAbilityRequest::FailureLine(series.exhaustedTag, series.name, userID, CAbilityRequest::kBufferTooSmall);
    error = CAbilityRequest::kBufferTooSmall;
    return false;
}

bool CCapabilityApp::GetAlarmAbility(AlarmAbility& target, unsigned int& error, int userID, std::vector<int> channels) {
    ResetTarget(target, error);
    const std::string request = RequestRoot("AlarmAbility") +
                                RequestElement("channelID", RequestChannelList(channels)) + RequestEnd("AlarmAbility");
    return AskDevice(AbilitySeries("GetAlarmAbility", kTq, kTq, 10, kSmallAnswer, kManyAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetEventAbility(EventAbility& target, unsigned int& error, int userID, int channel) {
    const std::string request = PerChannelRequest("EventAbility", RequestChannelOrAll(channel));
    return AskDevice(AbilitySeries("GetEventAbility", kTq, kTq, 17, kSmallAnswer, kManyAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetChannelInputAbility(ChannelInputAbility& target, unsigned int& error, int userID, int channel,
                                            std::string /*unused*/) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("ChannelInputAbility", RequestNumber(channel));
    return AskDevice(AbilitySeries("ChannelInputAbility", kWbn, kWbn, 17, kLargeAnswer, kSomeAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetRecordAbility(RecordAbility& target, unsigned int& error, int userID) {
    ResetTarget(target, error);
    const std::string request = RequestRoot("RecordAbility") + RequestEnd("RecordAbility");
    return AskDevice(AbilitySeries("GetRecordAbility", "[WBN]", "[WBN]", 17, kMediumAnswer, kManyAttempts), target,
                     &error, userID, &request);
}

bool CCapabilityApp::GetPTZAbility(PTZAbility& target, unsigned int& error, int userID, int channel) {
    const std::string request = PerChannelRequest("PTZAbility", RequestChannelOrAll(channel));
    return AskDevice(AbilitySeries("GetPTZAbility", kTq, kTq, 17, kSmallAnswer, kManyAttempts), target, &error, userID,
                     &request);
}

bool CCapabilityApp::GetDynChannelAbility(DynChannelAbility& target, unsigned int& error, int userID, int channel) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("DynChannelAbility", RequestNumber(channel));
    return AskDevice(AbilitySeries("GetDynChannelAbility", kTq, kTq, 11, kSmallAnswer, kManyAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetROIAbility(ROIAbility& target, unsigned int& error, int userID, int channel,
                                   std::string /*unused*/) {
    const std::string request = PerChannelRequest("ROIAbility", RequestNumber(channel));
    return AskDevice(AbilitySeries("GetROIAbility", "[", "", 17, kLargeAnswer, kSomeAttempts), target, &error, userID,
                     &request);
}

bool CCapabilityApp::GetVQDAbility(VQDAbility& target, unsigned int& error, int userID, int channel) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("VQDAbility", RequestNumber(channel));
    return AskDevice(AbilitySeries("GetVQDAbility", kWbn, kWbn, 17, kLargeAnswer, kSomeAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetDynamicAbility(Exposure& target, std::string conditions, unsigned int& error, int userID,
                                       int channel) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("CameraParaDynamicAbility", RequestNumber(channel), conditions);
    return AskDevice(AbilitySeries("GetDynamicAbility", kTq, "", 17, kSmallAnswer, kManyAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetGBTAccessAbility(GBTAccessAbility& target, unsigned int& error, int userID, int channel) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("GBT28181AccessAbility", RequestChannelOrAll(channel));
    return AskDevice(AbilitySeries("GetGBTAccessAbility", kWbn, kWbn, 17, kLargeAnswer, kSomeAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetFishEyeAbility(FishEyeAbility& target, unsigned int& error, int userID, unsigned int channel,
                                       std::string sub) {
    ResetTarget(target, error);
    const std::string request =
        PerChannelRequest("FishEyeIPCAbility", StringCast<unsigned int>(channel), RequestSub(sub));
    return AskDevice(AbilitySeries("GetFishEyeAbility", kWbn, kWbn, 1792, kLargeAnswer, kManyAttempts), target, &error,
                     userID, &request);
}

bool CCapabilityApp::GetGetAccessDeviceChannelAbility(GetAccessDeviceChannelAbility& target, unsigned int error,
                                                      int userID, int /*channel*/) {
    ResetTarget(target, error);
    const std::string request = PerChannelRequest("GetAccessDeviceChannelAbility", "0xff");
    return AskDevice(AbilitySeries("GetGetAccessDeviceChannelAbility", kWbn, kWbn, 17, kLargeAnswer, kManyAttempts),
                     target, nullptr, userID, &request);
}

bool CCapabilityApp::GetVideoSourceActivationAbility(VideoSourceActivationAbility& target, unsigned int error,
                                                     int userID, int channel) {
    ResetTarget(target, error);
    const int32_t condition = channel;
    const std::string request(reinterpret_cast<const char*>(&condition), sizeof(condition));
    SAbilitySeries series = AbilitySeries("GetVideoSourceActivationAbility", kWbn, kWbn,
                                          NET_DVR_STD_VIDEO_SOURCE_ACTIVATION_ABILITY, kLargeAnswer, kManyAttempts);
    series.standardQuery = true;
    return AskDevice(series, target, nullptr, userID, &request);
}

bool CCapabilityApp::GetCompressInfoAbility(tagNET_DVR_COMPRESSIONCFG_ABILITY* out, unsigned int& error, int userID,
                                            int channel) {
    if (out == nullptr || channel < 0) {
        return false;
    }
    std::memset(out, 0, sizeof(*out));
    int32_t condition = channel;
    if (!NET_DVR_GetDeviceAbility(userID, NET_DVR_COMPRESSION_LIMIT_ABILITY, reinterpret_cast<char*>(&condition),
                                  sizeof(condition), reinterpret_cast<char*>(out), kCompressionLimitSize)) {
        error = NET_DVR_GetLastError();
        return false;
    }
    return true;
}

bool CCapabilityApp::GetCodeCardAbility(tagNET_DVR_CODESVR_ABILITY& out, unsigned int& error, int userID) {
    if (userID < 0) {
        return false;
    }
    if (!NET_DVR_GetDeviceAbility(userID, NET_DVR_CODECARD_ABILITY, nullptr, 0, reinterpret_cast<char*>(&out),
                                  kCodeCardSize)) {
        error = NET_DVR_GetLastError();
        return false;
    }
    return true;
}

bool CCapabilityApp::GetNetworkSetting(NetworkSetting& target, unsigned int& error, int userID) {
    ResetTarget(target, error);
    return AskDevice(AbilitySeries("GetNetworkSetting", kWbn, kWbn, 2, kMediumAnswer, kSomeAttempts), target, &error,
                     userID, nullptr);
}

bool CCapabilityApp::GetCurrentCompressInfo(CurrentCompressInfo& target, int channel, int encodeType, int resolution,
                                            unsigned int& error, int userID) {
    ResetTarget(target, error);
    const std::string request = "<CurrentCompressInfo>" + RequestElement("ChannelNumber", RequestNumber(channel)) +
                                RequestElement("VideoEncodeType", RequestNumber(encodeType)) +
                                RequestElement("VideoResolution", RequestNumber(resolution)) + "</CurrentCompressInfo>";
    return AskDevice(AbilitySeries("GetCurrentCompressInfo", kWbn, kWbn, 4, kCompressionAnswer, kFewAttempts), target,
                     &error, userID, &request);
}

bool CCapabilityApp::GetAudioVideoCompressInfo(AudioVideoCompressInfo& target, unsigned int& error, int userID) {
    ResetTarget(target, error);
    return AskDevice(AbilitySeries("DEVICE_ENCODE_ALL_ABILITY_V20", "", "", 3, kCompressionAnswer, kFewAttempts),
                     target, &error, userID, nullptr);
}

}  // namespace KELO_CORE_NS
