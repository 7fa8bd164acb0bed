#include "event/CEventCoverConfig.h"

namespace YKConfig {

CEventCoverConfig::CEventCoverConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

void CEventCoverConfig::SetVideoPicAbility(const VideoPicAbility& ability) { m_struVideoPicAbility = ability; }

bool CEventCoverConfig::ShowWnd() { return true; }

void CEventCoverConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventCoverConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventCoverConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                           int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventCoverConfig::ReInit() {}

}  // namespace YKConfig
