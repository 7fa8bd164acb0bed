#include "CDeviceConfig.h"

#include <utility>

#include <QList>
#include <QShowEvent>
#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "CDevConfigUnify.h"
#include "ConfigFileManager.h"
#include "ConfigWindowLayout.h"
#include "Public/CSingleton.h"

namespace YKConfig {

namespace {

const int kDeviceTreeType = 0;
const int kDeviceParametersId = 8;

}  // namespace

CDeviceConfig::CDeviceConfig(QWidget* parent) : CMainWindow(parent) {
    const SConfigWindowLayout layout = BuildConfigWindowLayout(this);
    m_pTreeView = layout.tree;
    m_pPageArea = layout.pages;
    connect(m_pTreeView, &CConfigTreeView::TreeItemClicked, this, &CDeviceConfig::OnTreeItemClicked);
}

CDeviceConfig::~CDeviceConfig() {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->EndInitAbility();
        hub->SetAfterParse(nullptr, nullptr);
    }
}

void CDeviceConfig::SetUserID(int loginId, const char* userName) {
    m_lUserID = loginId;
    m_iDeviceType = -1;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetUserName(userName);
        hub->SetUserID(loginId);
    }
    LoadPageTree();
    SetMatrixUserID(-1);
    SetSlotNum(-1);
}

void CDeviceConfig::SetMatrixUserID(int matrixLoginId) {
    m_lMatrixUserID = matrixLoginId;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetMatrixUserID(matrixLoginId);
    }
}

void CDeviceConfig::SetSlotNum(int slot) {
    m_iSlotNum = slot;
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetSlotNum(slot);
    }
}

void CDeviceConfig::SetStreamKeys(std::map<int, std::string> keys) {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->SetStreamKeys(std::move(keys));
    }
}

int CDeviceConfig::ShowDeviceInfo() {
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || hub->GetConfig(kDeviceParametersId, nullptr, 0) == 0) {
        return 0;
    }
    setEnabled(true);
    m_iDeviceType = hub->GetDeviceType();
    hub->SetAfterParse(reinterpret_cast<void*>(&CDeviceConfig::AfterParse), this);
    return 1;
}

// The host's page lists apply to the tree of this kind only.
void CDeviceConfig::LoadPageTree() {
    m_pTreeView->SetConfigTreeType(kDeviceTreeType);
    QList<YK_REM_TreeItem> items;
    const bool showOnly = CSingleton<ConfigFileManager>::Instance()->GetConfigItem(items);
    if (showOnly) {
        for (const YK_REM_TreeItem& item : items) {
            m_pTreeView->ShowOnlyOneItem(item.iNodeID, item.iParentID);
        }
        return;
    }
    for (const YK_REM_TreeItem& item : items) {
        m_pTreeView->HideTreeItemByID(item.iNodeID, item.iParentID);
    }
}

void CDeviceConfig::showEvent(QShowEvent* event) {
    CMainWindow::showEvent(event);
    if (event->spontaneous()) {
        return;
    }
    CDevConfigUnify* hub = GetDevConfigUnify();
    if (hub == nullptr || m_lUserID < 0) {
        return;
    }
    m_pTreeView->StartWaitStatus();
    if (hub->InitAbility() == 0) {
        m_pTreeView->EndWaitStatus();
    }
}

void CDeviceConfig::AfterParse(void* window) {
    QMetaObject::invokeMethod(static_cast<CDeviceConfig*>(window), "OnAbilityParsed", Qt::QueuedConnection);
}

void CDeviceConfig::OnAbilityParsed() { m_pTreeView->EndWaitStatus(); }

// Unsent edits of the page left behind are thrown away, so that every page
// opens on what the device holds.
void CDeviceConfig::OnTreeItemClicked(int, int) {
    if (CDevConfigUnify* hub = GetDevConfigUnify()) {
        hub->ResetAllConfig();
    }
}

}  // namespace YKConfig
