#ifndef YK_CONFIG_PAGES_NETWORK_CHTTPSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CHTTPSCFG_H

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The HTTPS page.
class CHTTPSCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CHTTPSCfg(QWidget* parent);

    // Copies the record and shows enable and port; the certificate part
    // is offered only with `certificates`.
    void ShowHttpsInfo(int loginUserId, tagNET_DVR_HTTPS_CFG* cfg, bool certificates);
    bool CertificatesOffered() const { return m_bCertificates; }
    int LoginUserID() const { return m_iUserID; }

    tagNET_DVR_HTTPS_CFG m_struHttpsCfg{};

private:
    int m_iUserID = -1;
    bool m_bCertificates = false;
};

}  // namespace YKConfig

#endif
