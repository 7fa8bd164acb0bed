#include "CAlarmDeviceBaseUI.h"

#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "ConfigWindowLayout.h"

namespace YKConfig {

CAlarmDeviceBaseUI::CAlarmDeviceBaseUI(QWidget* parent, int treeType) : CMainWindow(parent), m_iTreeType(treeType) {
    const SConfigWindowLayout layout = BuildConfigWindowLayout(this);
    m_pTreeView = layout.tree;
    m_pPageArea = layout.pages;
}

CAlarmDeviceBaseUI::~CAlarmDeviceBaseUI() {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->EndInitAbility();
        hub->SetAfterParse(nullptr, nullptr);
    }
}

bool CAlarmDeviceBaseUI::InitAlarmWindow(int loginId, const char* userName) {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (loginId < 0 || hub == nullptr) {
        return false;
    }
    m_lUserID = loginId;
    hub->SetUserID(loginId);
    hub->SetUserName(userName);
    hub->SetMatrixUserID(-1);
    hub->SetSlotNum(-1);
    hub->SetAfterParse(reinterpret_cast<void*>(&CAlarmDeviceBaseUI::AfterParse), this);
    m_pTreeView->SetConfigTreeType(m_iTreeType);
    m_pPageArea->setCurrentIndex(0);
    return true;
}

void CAlarmDeviceBaseUI::AfterParse(void* window) {
    QMetaObject::invokeMethod(static_cast<CAlarmDeviceBaseUI*>(window), "OnAbilityParsed", Qt::QueuedConnection);
}

void CAlarmDeviceBaseUI::OnAbilityParsed() { m_pTreeView->EndWaitStatus(); }

}  // namespace YKConfig
