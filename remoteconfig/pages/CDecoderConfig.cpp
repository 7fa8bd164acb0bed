#include "CDecoderConfig.h"

#include <cstring>

#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "ConfigWindowLayout.h"
#include "GetDeviceType.h"

namespace YKConfig {

namespace {

const int kDecoderTreeType = 5;

}  // namespace

CDecoderConfig::CDecoderConfig(QWidget* parent) : CMainWindow(parent) {
    const SConfigWindowLayout layout = BuildConfigWindowLayout(this);
    m_pTreeView = layout.tree;
    m_pPageArea = layout.pages;
}

void CDecoderConfig::SetUserID(int loginId) {
    m_lUserID = loginId;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserID(loginId);
    }
}

void CDecoderConfig::SetUserName(const char* userName) {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserName(userName);
    }
}

void CDecoderConfig::SetMatrixInfo(int matrixLoginId, int slot) {
    m_lMatrixUserID = matrixLoginId;
    m_iSlotNum = slot;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetMatrixUserID(matrixLoginId);
    }
}

void CDecoderConfig::ReInit() {
    m_pTreeView->SetConfigTreeType(kDecoderTreeType);
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    m_iDeviceType = -1;
    m_lUserID = -1;
    m_lMatrixUserID = -1;
    m_iSlotNum = -1;
    m_pPageArea->setCurrentIndex(0);
}

bool CDecoderConfig::ShowDeviceInfo() {
    if (!ReadDeviceParameters(m_lUserID, m_struDeviceCfg)) {
        return false;
    }
    m_iDeviceType = m_struDeviceCfg.wDevType;
    return true;
}

}  // namespace YKConfig
