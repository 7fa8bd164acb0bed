#include "event/CEventSceneCfg.h"

namespace YKConfig {

CEventSceneCfg::CEventSceneCfg(QWidget* parent) : CBaseDlgWithChannel(parent) {}

void CEventSceneCfg::SetEventAbility(const EventAbility& ability) { m_struEventAbility = ability; }

bool CEventSceneCfg::ShowWnd() { return true; }

void CEventSceneCfg::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventSceneCfg::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventSceneCfg::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                        int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventSceneCfg::ReInit() {}

}  // namespace YKConfig
