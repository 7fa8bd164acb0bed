#ifndef YK_CONFIG_PAGES_CMATRIXCONFIG_H
#define YK_CONFIG_PAGES_CMATRIXCONFIG_H

#include <memory>

#include "Window/CMainWindow.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"

class QStackedWidget;

namespace YKConfig {

class CConfigTreeView;

// The window of a matrix (video integrated platform, window kind 6). Its
// subsystems open their own configuration windows as its sub-windows, on
// logins the matrix window made and logs out again when they close.
class CMatrixConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CMatrixConfig(QWidget* parent);
    ~CMatrixConfig() override;

    // False for a negative login or without hub; otherwise binds the login
    // in the process-wide matrix object and the hub.
    bool Init(int loginId);
    // The page tree and the subsystem list, read from the device once;
    // false without login or when the list cannot be read.
    bool ShowFrame();
    void SetNeedReLoginCallBack(YKRemMsgCallBack callback, void* userData);
    // A sub-window closed: its login goes; after a reboot (reason 1) the
    // subsystem list is read again.
    void AfterSubSysClose(int handle, int reason);

    int GetUserID() const { return m_lUserID; }
    // Subsystems the list holds (a slot with a type set).
    int SubsystemCount() const;

private:
    bool LoadSubsystems();

    CConfigTreeView* m_pTreeView = nullptr;
    QStackedWidget* m_pPageArea = nullptr;
    int m_lUserID = -1;
    bool m_bFrameBuilt = false;
    YKRemMsgCallBack m_pReLoginCallBack = nullptr;
    void* m_pReLoginUserData = nullptr;
    std::unique_ptr<NET_DVR_ALLSUBSYSTEMINFO_V40> m_pSubsystems;
};

}  // namespace YKConfig

#endif
