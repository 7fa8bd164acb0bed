#include "image/CImageQualityCfg.h"

namespace YKConfig {

CImageQualityCfg::CImageQualityCfg(QWidget* parent) : CBaseDlgWithChannel(parent) {}

bool CImageQualityCfg::ShowWnd() { return true; }

void CImageQualityCfg::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CImageQualityCfg::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CImageQualityCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                          int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CImageQualityCfg::ReInit() {}

}  // namespace YKConfig
