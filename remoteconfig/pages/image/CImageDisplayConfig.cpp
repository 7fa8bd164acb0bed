#include "image/CImageDisplayConfig.h"

namespace YKConfig {

CImageDisplayConfig::CImageDisplayConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

bool CImageDisplayConfig::ShowWnd() { return true; }

void CImageDisplayConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CImageDisplayConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CImageDisplayConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                             int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CImageDisplayConfig::ReInit() {}

}  // namespace YKConfig
