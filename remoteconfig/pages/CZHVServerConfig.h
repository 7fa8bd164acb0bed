#ifndef YK_CONFIG_PAGES_CZHVSERVERCONFIG_H
#define YK_CONFIG_PAGES_CZHVSERVERCONFIG_H

#include "Window/CMainWindow.h"
#include "XRNetSDK.h"

class QStackedWidget;

namespace YKConfig {

class CConfigTreeView;

// The configuration window of ZHV servers (window kind 8).
class CZHVServerConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CZHVServerConfig(QWidget* parent);

    void SetUserID(int loginId) { m_lUserID = loginId; }
    int GetUserID() const { return m_lUserID; }
    // The page tree of the kind, with its first page shown.
    void ReInit();
    // False when the device parameters of the login cannot be read.
    bool ShowDeviceInfo();

private:
    CConfigTreeView* m_pTreeView = nullptr;
    QStackedWidget* m_pPageArea = nullptr;
    int m_lUserID = -1;
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
};

}  // namespace YKConfig

#endif
