#include "event/CFaceDetectCfg.h"

namespace YKConfig {

CFaceDetectCfg::CFaceDetectCfg(QWidget* parent) : CBaseDlgWithChannel(parent) {}

void CFaceDetectCfg::SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }

bool CFaceDetectCfg::ShowWnd() { return true; }

void CFaceDetectCfg::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CFaceDetectCfg::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CFaceDetectCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                        int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CFaceDetectCfg::ReInit() {}

}  // namespace YKConfig
