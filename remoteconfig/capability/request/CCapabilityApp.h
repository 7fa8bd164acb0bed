#ifndef YK_CONFIG_CAPABILITY_CCAPABILITYAPP_H
#define YK_CONFIG_CAPABILITY_CCAPABILITYAPP_H

#include "Public/GuiVariant.h"
#include "XRNetSDK.h"

#include <string>
#include <vector>

namespace KELO_CORE_NS {

class AlarmAbility;
class AudioVideoCompressInfo;
class BasicCapability;
class CameraPara;
class ChannelInputAbility;
class CurrentCompressInfo;
class DynChannelAbility;
class EventAbility;
class Exposure;
class FishEyeAbility;
class GBTAccessAbility;
class GetAccessDeviceChannelAbility;
class JpegCaptureAbility;
class NetAppAbility;
class NetworkSetting;
class PTZAbility;
class RAID;
class ROIAbility;
class RecordAbility;
class UserAbility;
class VQDAbility;
class VideoPicAbility;
class VideoSourceActivationAbility;

// A device's capability documents, one request (or a short series of them)
// each, straight from the device through the SDK. The getters keep nothing
// and lock nothing: any thread may call them with the device's login.
//
// Each returns true once the device answered and the answer went to the
// target's Parse, whatever the text holds. On failure it returns false with
// the SDK's error number in `error`, 43 when the answer never fitted. A
// getter that resets its target first assigns it an empty document and sets
// `error` to 0; GetEventAbility, GetPTZAbility and GetROIAbility parse into
// what the target already holds and write `error` only on failure.
//
// The program and the library build this class from the same source. The
// program uses GetCameraParam, GetBasicCapability, GetDeviceRAIDParam,
// GetNetAppAbility, GetJpegCaptureAbility, GetVideoPicAbility, both forms of
// GetAudioVideoCompressInfo, GetAlarmAbility, GetDynChannelAbility,
// GetNetworkSetting and GetCurrentCompressInfo, and also writes every
// failure to its file log; its camera, picture and compression getters
// follow rules of their own (see the source).
class CCapabilityApp {
public:
    // Channel lists: empty asks for all channels (0xff).
    static bool GetCameraParam(CameraPara& target, unsigned int& error, int userID, std::vector<int> channels);
    static bool GetBasicCapability(BasicCapability& target, unsigned int& error, int userID);
    static bool GetDeviceRAIDParam(RAID& target, unsigned int& error, int userID);
    // sub: a part of the document to ask for alone; empty for all of it.
    static bool GetNetAppAbility(NetAppAbility& target, unsigned int& error, int userID, std::string sub);
    static bool GetUserAbility(UserAbility& target, unsigned int& error, int userID, std::string sub);
    static bool GetJpegCaptureAbility(JpegCaptureAbility& target, unsigned int& error, int userID, int channel,
                                      std::string sub);
    static bool GetVideoPicAbility(VideoPicAbility& target, unsigned int& error, int userID, int channel,
                                   std::string sub);
    // An empty list asks for none of that kind.
    static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& target, std::vector<int> audio,
                                          std::vector<int> voiceTalk, std::vector<int> video, unsigned int& error,
                                          int userID);
    static bool GetAlarmAbility(AlarmAbility& target, unsigned int& error, int userID, std::vector<int> channels);
    // A negative channel asks for all channels.
    static bool GetEventAbility(EventAbility& target, unsigned int& error, int userID, int channel);
    static bool GetChannelInputAbility(ChannelInputAbility& target, unsigned int& error, int userID, int channel,
                                       std::string unused);
    static bool GetRecordAbility(RecordAbility& target, unsigned int& error, int userID);
    static bool GetPTZAbility(PTZAbility& target, unsigned int& error, int userID, int channel);
    static bool GetDynChannelAbility(DynChannelAbility& target, unsigned int& error, int userID, int channel);
    static bool GetROIAbility(ROIAbility& target, unsigned int& error, int userID, int channel, std::string unused);
    static bool GetVQDAbility(VQDAbility& target, unsigned int& error, int userID, int channel);
    // conditions: an XML fragment that goes into the request as it is.
    static bool GetDynamicAbility(Exposure& target, std::string conditions, unsigned int& error, int userID,
                                  int channel);
    static bool GetGBTAccessAbility(GBTAccessAbility& target, unsigned int& error, int userID, int channel);
    static bool GetFishEyeAbility(FishEyeAbility& target, unsigned int& error, int userID, unsigned int channel,
                                  std::string sub);
    // These two take the error code by value and never report it.
    static bool GetGetAccessDeviceChannelAbility(GetAccessDeviceChannelAbility& target, unsigned int error, int userID,
                                                 int channel);
    static bool GetVideoSourceActivationAbility(VideoSourceActivationAbility& target, unsigned int error, int userID,
                                                int channel);
    // Binary records: one request of the record's size, no retry, no line.
    static bool GetCompressInfoAbility(tagNET_DVR_COMPRESSIONCFG_ABILITY* out, unsigned int& error, int userID,
                                       int channel);
    static bool GetCodeCardAbility(tagNET_DVR_CODESVR_ABILITY& out, unsigned int& error, int userID);

    // The program's own.
    static bool GetNetworkSetting(NetworkSetting& target, unsigned int& error, int userID);
    static bool GetCurrentCompressInfo(CurrentCompressInfo& target, int channel, int encodeType, int resolution,
                                       unsigned int& error, int userID);
    static bool GetAudioVideoCompressInfo(AudioVideoCompressInfo& target, unsigned int& error, int userID);
};

}  // namespace KELO_CORE_NS

#endif
