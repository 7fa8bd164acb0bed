#include "event/CEventAudioConfig.h"

namespace YKConfig {

CEventAudioConfig::CEventAudioConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

void CEventAudioConfig::SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }

bool CEventAudioConfig::ShowWnd() { return true; }

void CEventAudioConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventAudioConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventAudioConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                           int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventAudioConfig::ReInit() {}

}  // namespace YKConfig
