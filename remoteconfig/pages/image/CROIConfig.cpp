#include "image/CROIConfig.h"

namespace YKConfig {

CROIConfig::CROIConfig(QWidget* parent) : CBaseDlgWithChannel(parent) {}

bool CROIConfig::ShowWnd() { return true; }

void CROIConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CROIConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CROIConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                    int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CROIConfig::ReInit() {}

}  // namespace YKConfig
