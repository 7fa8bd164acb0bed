#ifndef YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CEMAILSETTINGS_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

class EmailConfig;

// The e-mail page, over the hub's e-mail accessor.
class CEmailSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CEmailSettings(EmailConfig* accessor, QWidget* parent);

    // Shows the record: sender, receivers and the server settings.
    void ShowEmailInfo();
    int ShownCount() const { return m_iShown; }

    // Filled by the window before ShowEmailInfo.
    NET_DVR_EMAILCFG_V30 m_struEmailCfg{};
    int m_iDeviceType = 0;
    bool m_bQR4712 = false;

private:
    EmailConfig* m_pEmailConfig = nullptr;
    int m_iShown = 0;
};

}  // namespace YKConfig

#endif
