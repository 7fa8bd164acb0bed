#include "CMatrixConfig.h"

#include <cstring>
#include <new>

#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "CMainWinFactory.h"
#include "CMatrix.h"
#include "ConfigWindowLayout.h"

namespace YKConfig {

namespace {

const int kMatrixTreeType = 6;
const int kRebootReason = 1;

}  // namespace

CMatrixConfig::CMatrixConfig(QWidget* parent) : CMainWindow(parent) {}

CMatrixConfig::~CMatrixConfig() = default;

bool CMatrixConfig::Init(int loginId) {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (loginId < 0 || hub == nullptr) {
        return false;
    }
    m_lUserID = loginId;
    m_pSubsystems.reset();
    CMatrix::instance()->Init(loginId);
    hub->SetUserID(loginId);
    hub->SetMatrixUserID(-1);
    hub->SetSlotNum(-1);
    return true;
}

bool CMatrixConfig::ShowFrame() {
    if (m_lUserID < 0) {
        return false;
    }
    if (!m_bFrameBuilt) {
        const SConfigWindowLayout layout = BuildConfigWindowLayout(this);
        m_pTreeView = layout.tree;
        m_pPageArea = layout.pages;
        m_bFrameBuilt = true;
    }
    m_pTreeView->SetConfigTreeType(kMatrixTreeType);
    return LoadSubsystems();
}

bool CMatrixConfig::LoadSubsystems() {
    if (!m_pSubsystems) {
        m_pSubsystems.reset(new (std::nothrow) NET_DVR_ALLSUBSYSTEMINFO_V40);
        if (!m_pSubsystems) {
            return false;
        }
    }
    std::memset(m_pSubsystems.get(), 0, sizeof(NET_DVR_ALLSUBSYSTEMINFO_V40));
    return CMatrix::instance()->GetAllSubsysInfo(*m_pSubsystems);
}

int CMatrixConfig::SubsystemCount() const {
    if (!m_pSubsystems) {
        return 0;
    }
    int count = 0;
    for (const NET_DVR_SINGLESUBSYSTEMINFO_V40& subsystem : m_pSubsystems->struSubSystemInfo) {
        if (subsystem.bySubSystemType != 0) {
            ++count;
        }
    }
    return count;
}

void CMatrixConfig::SetNeedReLoginCallBack(YKRemMsgCallBack callback, void* userData) {
    m_pReLoginCallBack = callback;
    m_pReLoginUserData = userData;
}

void CMatrixConfig::AfterSubSysClose(int handle, int reason) {
    if (CMainWindow* window = Singleton<CMainWinFactory>::instance()->GetSubWinByHandle(handle)) {
        if (CDevConfigUnify* hub = window->GetDevConfigUnify()) {
            NET_DVR_Logout_V30(hub->GetUserID());
        }
    }
    if (reason == kRebootReason) {
        CMatrix::instance()->SetFirstSubsys(true);
        LoadSubsystems();
    }
}

}  // namespace YKConfig
