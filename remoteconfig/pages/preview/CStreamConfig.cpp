#include "preview/CStreamConfig.h"

namespace YKConfig {

CStreamConfig::CStreamConfig(CDevConfigUnify* hub, QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {
    m_pDevConfigUnify = hub;
}

void CStreamConfig::ReInit() { ++m_iReInits; }

void CStreamConfig::ClickBtn(int page) { m_iSubPage = page; }

void CStreamConfig::OnSetCurrentChannelNO(ZUL_INT32 channel) {
    if (channel == m_iCurrentChannel) {
        return;
    }
    m_iCurrentChannel = channel;
    emit CurrentChanNoChangeSig(channel);
}

}  // namespace YKConfig
