#include "event/CEventDefocusConfig.h"

namespace YKConfig {

CEventDefocusConfig::CEventDefocusConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

void CEventDefocusConfig::SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }

bool CEventDefocusConfig::ShowWnd() { return true; }

void CEventDefocusConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventDefocusConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventDefocusConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                             int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventDefocusConfig::ReInit() {}

}  // namespace YKConfig
