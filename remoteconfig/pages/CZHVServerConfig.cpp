#include "CZHVServerConfig.h"

#include <cstring>

#include <QStackedWidget>

#include "CConfigTreeView.h"
#include "ConfigWindowLayout.h"
#include "GetDeviceType.h"

namespace YKConfig {

namespace {

const int kZHVServerTreeType = 8;

}  // namespace

CZHVServerConfig::CZHVServerConfig(QWidget* parent) : CMainWindow(parent) {
    const SConfigWindowLayout layout = BuildConfigWindowLayout(this);
    m_pTreeView = layout.tree;
    m_pPageArea = layout.pages;
}

void CZHVServerConfig::ReInit() {
    m_pTreeView->SetConfigTreeType(kZHVServerTreeType);
    std::memset(&m_struDeviceCfg, 0, sizeof(m_struDeviceCfg));
    m_lUserID = -1;
    m_pPageArea->setCurrentIndex(0);
}

bool CZHVServerConfig::ShowDeviceInfo() { return ReadDeviceParameters(m_lUserID, m_struDeviceCfg); }

}  // namespace YKConfig
