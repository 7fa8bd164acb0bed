#include "simctl/SimDeviceControl.h"

#include <algorithm>

#include "CSimAbilities.h"
#include "CSimCommandFaults.h"
#include "CSimFlowTests.h"
#include "CSimAudioLevels.h"
#include "CSimLongSessions.h"
#include "CSimPanelSessions.h"
#include "CSimPictures.h"
#include "CSimRemoteControls.h"
#include "CSimSdkLocalConfig.h"
#include "CSimStorage.h"
#include "CSimWorld.h"
#include "CSimVoice.h"

namespace simctl {

static_assert(kAnyChannel == kelosim::CSimCommandFaults::kAnyChannel, "one value for any channel");
static_assert(kEveryTime == kelosim::CSimAbilities::kForever, "one value for a script without end");

void SetIpv6ListAnswer(const std::string& device, int notReady, bool fail) {
    kelosim::CSimStorage::Instance().SetIpv6ListAnswer(device, notReady, fail);
}

void FailCommand(const std::string& device, uint32_t command, int32_t channel, uint32_t error, int times) {
    kelosim::CSimCommandFaults::Instance().Fail(device, command, channel, error, times);
}

void SetCommandDelay(const std::string& device, uint32_t command, int milliseconds) {
    kelosim::CSimCommandFaults::Instance().SetDelay(device, command, milliseconds);
}

void LeaveMarkerOnFailedRead(bool leave) { kelosim::CSimCommandFaults::Instance().SetLeaveMarker(leave); }

void AnswerReadsShort(const std::string& device, uint32_t command, int32_t channel, int bytes) {
    kelosim::CSimCommandFaults::Instance().AnswerShort(device, command, channel, bytes);
}

int DelayedCommandsWaiting() { return kelosim::CSimCommandFaults::Instance().Waiting(); }

void SetLongSessionScript(const std::string& device, uint32_t command, const std::vector<LongSessionStep>& steps) {
    kelosim::CSimLongSessions::Instance().SetScript(device, command, steps);
}

int OpenLongSessions() { return kelosim::CSimLongSessions::Instance().OpenSessions(); }

bool SetRemoteConfigScript(const std::string& device, uint32_t command, const std::string& steps) {
    return kelosim::CSimPanelSessions::Instance().SetScript(device, command, steps);
}

int OpenRemoteConfigSessions() { return kelosim::CSimPanelSessions::Instance().OpenSessions(); }

void SetIpcImportStepMs(const std::string& device, int64_t ms) {
    kelosim::CSimLongSessions::Instance().SetImportStepMs(device, ms);
}

void SetIpcUpgradeCode(const std::string& camera, uint16_t code) {
    kelosim::CSimLongSessions::Instance().SetUpgradeCode(camera, code);
}

int OpenAudioLevelSessions() { return kelosim::CSimAudioLevels::Instance().OpenSessions(); }

bool LastRemoteControl(const std::string& device, uint32_t command, std::vector<uint8_t>* block) {
    return kelosim::CSimRemoteControls::Instance().Last(device, command, block);
}

void SetAbilityAnswer(const std::string& device, uint32_t type, const std::string& text, const std::string& requestRoot,
                      int32_t channel) {
    if (channel != kAnyChannel) {
        kelosim::CSimAbilities::Instance().SetChannelAnswer(device, type, requestRoot, channel, text);
        return;
    }
    kelosim::CSimAbilities::Instance().SetAnswer(device, type, requestRoot, text);
}

void SetAbilityError(const std::string& device, uint32_t type, uint32_t error, const std::string& requestRoot) {
    kelosim::CSimAbilities::Instance().SetAnswer(device, type, requestRoot, std::string(), error);
}

void FailAbility(const std::string& device, uint32_t type, uint32_t error, int times, uint32_t belowBytes) {
    kelosim::CSimAbilities::Instance().Fail(device, type, error, times, belowBytes);
}

bool SetChannelPictures(const std::string& device, int32_t channel, const std::vector<DevicePicture>& pictures) {
    const std::vector<std::string> ids = DeviceIds();
    if (std::find(ids.begin(), ids.end(), device) == ids.end()) {
        return false;
    }
    kelosim::CSimPictures::Instance().Set(device, channel, pictures);
    return true;
}

bool SetPictureSearchFinding(const std::string& device, int32_t channel, int answers) {
    const std::vector<std::string> ids = DeviceIds();
    if (std::find(ids.begin(), ids.end(), device) == ids.end() || answers < 0) {
        return false;
    }
    kelosim::CSimPictures::Instance().SetFinding(device, channel, answers);
    return true;
}

bool SetDeviceSupport(const std::string& device, uint8_t support) {
    return kelosim::CSimWorld::Instance().ChangeDevice(device, 1, [support](kelosim::CSimDevice& target) -> uint32_t {
        target.MutableDesc().support = support;
        return 0;
    }) == 0;
}

bool FailVoice(const std::string& device) { return kelosim::CSimVoice::Instance().FailTalk(device); }

bool IsTalking(const std::string& device) { return kelosim::CSimVoice::Instance().IsTalking(device); }

bool IsBroadcasting() { return kelosim::CSimVoice::Instance().IsBroadcasting(); }

int BroadcastMemberCount() { return kelosim::CSimVoice::Instance().MemberCount(); }

void SetNetworkFlow(const std::string& device, uint32_t card, uint32_t sendKbps, uint32_t receiveKbps) {
    kelosim::CSimFlowTests::Instance().SetFigures(device, card, sendKbps, receiveKbps);
}

int RunningFlowTests() { return kelosim::CSimFlowTests::Instance().Running(); }

void SetLocalAddresses(const std::vector<std::string>& addresses) {
    kelosim::CSimSdkLocalConfig::Instance().SetLocalAddresses(addresses);
}

}  // namespace simctl
