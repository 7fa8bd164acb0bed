#ifndef YK_CONFIG_PAGES_NETWORK_CCREATECERTIFICATEDLG_H
#define YK_CONFIG_PAGES_NETWORK_CCREATECERTIFICATEDLG_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_CCreateCertificateDlg;

// The subject of a certificate the device is to make: a self-signed
// certificate with its validity in days, or a certificate request for an
// authority to sign. The dialog only fills the record; the HTTPS page sends
// it.
class CCreateCertificateDlg : public CBaseDialog {
    Q_OBJECT

public:
    CCreateCertificateDlg(bool selfSigned, QWidget* parent);
    ~CCreateCertificateDlg() override;

    // Validators and tool tips; request mode has no validity row.
    void InitWindows();
    // The record as the last accepted Apply left it.
    void GetCreateCertInfo(tagNET_DVR_CERT_INFO* info) const;

    Ui_CCreateCertificateDlg* Form() const { return m_ui.get(); }
    bool SelfSigned() const { return m_bSelfSigned; }

public slots:
    void OnSlotSettings();

private:
    std::unique_ptr<Ui_CCreateCertificateDlg> m_ui;
    std::unique_ptr<tagNET_DVR_CERT_INFO> m_pCertInfo;
    bool m_bSelfSigned = true;
};

}  // namespace YKConfig

#endif
