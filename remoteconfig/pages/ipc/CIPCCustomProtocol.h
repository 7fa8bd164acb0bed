#ifndef YK_CONFIG_PAGES_IPC_CIPCCUSTOMPROTOCOL_H
#define YK_CONFIG_PAGES_IPC_CIPCCUSTOMPROTOCOL_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The recorder's sixteen custom protocols. The window copies them in and,
// after 1, back into its working copy; the window's Apply sends them.
class CIPCCustomProtocol : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    static constexpr int kProtocols = 16;

    explicit CIPCCustomProtocol(QWidget* parent);

    void ShowCustomProInfo();

    NET_DVR_CUSTOM_PROTOCAL m_struCustomPro[kProtocols]{};
};

}  // namespace YKConfig

#endif
