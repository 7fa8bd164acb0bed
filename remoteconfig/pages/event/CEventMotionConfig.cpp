#include "event/CEventMotionConfig.h"

namespace YKConfig {

CEventMotionConfig::CEventMotionConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

void CEventMotionConfig::SetVideoPicAbility(const VideoPicAbility& ability) { m_struVideoPicAbility = ability; }

bool CEventMotionConfig::ShowWnd() { return true; }

void CEventMotionConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventMotionConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventMotionConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                            int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventMotionConfig::ReInit() {}

}  // namespace YKConfig
