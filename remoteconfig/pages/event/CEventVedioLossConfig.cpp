#include "event/CEventVedioLossConfig.h"

namespace YKConfig {

CEventVedioLossConfig::CEventVedioLossConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

void CEventVedioLossConfig::SetVideoPicAbility(const VideoPicAbility& ability) { m_struVideoPicAbility = ability; }

bool CEventVedioLossConfig::ShowWnd() { return true; }

void CEventVedioLossConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventVedioLossConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventVedioLossConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                               int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventVedioLossConfig::ReInit() {}

}  // namespace YKConfig
