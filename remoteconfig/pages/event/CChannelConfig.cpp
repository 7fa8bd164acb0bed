#include "event/CChannelConfig.h"

#include "CYKRemErrorCode.h"
#include "Message/CBusinessInterfaceMgr.h"

namespace YKConfig {

CChannelConfig::CChannelConfig(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CChannelConfig::ReInit() { ++m_iReInits; }

int CChannelConfig::ChangeToPage(CHANNEL_PAGE_ENUM kind) {
    if (kind < MOTION_PAGE || kind > SCENE_CHANGE_PAGE || kind == TRAVERSE_PLANE_PAGE || kind == FIELD_DETECTION_PAGE) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, CYKRemErrorCode::NoMemory);
        if (CBusinessInterfaceMgr* service = CBusinessInterfaceMgr::Instance()) {
            service->ShowInformation(tr("Memory is not enough."), this);
        }
        return 0;
    }
    m_iKind = kind;
    return 1;
}

void CChannelConfig::OnSetCurrentChannelNO(ZUL_INT32 channel) {
    if (channel == m_iCurrentChannel) {
        return;
    }
    m_iCurrentChannel = channel;
    emit CurrentChanNoChangeSig(channel);
}

}  // namespace YKConfig
