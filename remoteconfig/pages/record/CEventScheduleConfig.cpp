#include "record/CEventScheduleConfig.h"

namespace YKConfig {

CEventScheduleConfig::CEventScheduleConfig(int channel, QWidget* parent)
    : CBaseDlgWithChannel(parent), m_iChannelNo(channel) {}

bool CEventScheduleConfig::ShowWnd() { return true; }

void CEventScheduleConfig::SetDevConfigUnify(CDevConfigUnify* hub) { CBaseDlgWithChannel::SetDevConfigUnify(hub); }

void CEventScheduleConfig::SetChannelNo(int channel) { m_iChannelNo = channel; }

void CEventScheduleConfig::SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                                              int firstIpChannel) {
    m_vecAnalogChannels = analogChannels;
    m_vecIPChannels = ipChannels;
    m_iStartIPChannel = firstIpChannel;
}

void CEventScheduleConfig::ReInit() {}

}  // namespace YKConfig
