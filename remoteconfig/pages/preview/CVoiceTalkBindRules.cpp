#include "preview/CVoiceTalkBindRules.h"

#include <string>

namespace YKConfig {

int CVoiceTalkBindRules::VoiceChannel(const BasicCapability& basic) {
    int channel = 0;
    for (const std::string& token : basic.m_software.VoiceTalkAsAudioIn.supportVoiceChan.m_options) {
        if (token == "1") {
            channel = 1;
        } else if (token == "2") {
            channel = 2;
        }
    }
    return channel;
}

CVoiceTalkBindRules::Shown CVoiceTalkBindRules::FromRecord(const NET_DVR_VIDEO_AUDIOIN_CFG& record) {
    Shown shown;
    shown.enable = record.bEnable != 0;
    shown.camera = static_cast<int>(record.dwChanNo);
    return shown;
}

NET_DVR_VIDEO_AUDIOIN_CFG CVoiceTalkBindRules::Built(int camera, bool enable) {
    NET_DVR_VIDEO_AUDIOIN_CFG record{};
    record.dwSize = sizeof(record);
    record.dwChanNo = static_cast<DWORD>(camera);
    record.bEnable = enable ? 1 : 0;
    return record;
}

}  // namespace YKConfig
