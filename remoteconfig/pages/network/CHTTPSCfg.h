#ifndef YK_CONFIG_PAGES_NETWORK_CHTTPSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CHTTPSCFG_H

#include <memory>
#include <string>
#include <vector>

#include <QStringList>

#include "CRecordPage.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"
#include "network/CHTTPSCfgRules.h"

namespace YKConfig {

class CWidgetTimer;
class Ui_CHTTPSCfg;

// The HTTPS page: whether the device's web service answers over HTTPS and
// on which port (one record, read once per visit and saved by the page
// kit), and the
// two certificates behind it: the installed one (made on the device as a
// self-signed certificate, or signed elsewhere and uploaded) and the
// certificate request the device makes for an authority to sign. The
// request is downloaded to a file and the signed certificate uploaded from
// one; both transfers run in the SDK and are polled every 500 ms.
class CHTTPSCfg : public CRecordPage {
    Q_OBJECT

public:
    // The certificate list: the installed certificate, then the request;
    // each what the page knows of it and the record last read or made.
    struct CertEntry {
        ECertState state = ECertState::Absent;
        tagNET_DVR_CERT_INFO info{};
        bool Present() const { return state == ECertState::Present; }
    };

    explicit CHTTPSCfg(QWidget* parent);
    // A transfer still running is stopped: its handle is the SDK's, which
    // would otherwise keep the link and the file open.
    ~CHTTPSCfg() override;

    // The visit; one that could not read the settings turns every
    // certificate button off.
    bool ShowWnd() override;
    // Copies the record and shows enable and port; the certificate part is
    // read and offered only with `certificates`. A visit shows the record it
    // read this way; a record handed in otherwise is shown, never saved.
    void ShowHttpsInfo(int loginUserId, tagNET_DVR_HTTPS_CFG* cfg, bool certificates);
    // The capability copy and the pickers' file filters.
    void UpdateUIByAbility();
    // Reads both certificates from the device into the list; a read that
    // failed is told, once for the pair, by the certificate's name.
    void GetCertInfo();
    // Shows both entries, then the button states.
    void ShowCertInfo();
    void SetHTTPSState();
    void UpdateCertInfo();

    bool CertificatesOffered() const { return m_bCertificates; }
    int LoginUserID() const { return m_iUserID; }
    Ui_CHTTPSCfg* Form() const { return m_ui.get(); }
    const std::vector<CertEntry>& CertList() const { return m_certList; }
    int DownloadHandle() const { return m_lDownloadHandle; }
    int UploadHandle() const { return m_lUploadHandle; }

    // The record as last read or saved; untouched until a read succeeds.
    tagNET_DVR_HTTPS_CFG m_struHttpsCfg{};

public slots:
    void OnSlotSettings() { Save(); }
    void OnHTTPSStateChanged(int state);
    void OnCreateSelfSignedClicked();
    void OnCreateCertRequestClicked();
    void OnRemoveSelfSignedClicked();
    void OnRemoveCertRequestClicked();
    void OnDownloadCertificateClicked();
    void OnUploadCertificateClicked();
    void OnDownloadTimer();
    void OnUploadTimer();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    void CreateCertificate(bool selfSigned);
    void RemoveCertificate(size_t entry);
    // The path of the picker for a transfer, or false with its refusal shown.
    bool TransferPath(QWidget* picker, const QString& text, std::string* path);
    // A failed operation told by its name, with the error of its call when
    // it made one.
    void TellFailed(const QString& text, bool called);
    QString DownloadFailedText() const;
    QString UploadFailedText() const;
    // Reads both certificates into the list; the texts of the reads that
    // failed, left untold.
    QStringList ReadCertificates();
    // The failed reads in one box; nothing when none failed.
    void TellUnread(const QStringList& unread);
    // Both entries unknown, so every certificate button is off.
    void ForgetCertificates();
    // An entry the list lacks was never read.
    ECertState StateOf(size_t entry) const;
    // The buttons the entries allow, a running transfer's kept off; a press
    // is taken only where its button is offered.
    SHttpsButtons Offered() const;

    std::unique_ptr<Ui_CHTTPSCfg> m_ui;
    bool m_bHttpsOn = false;
    int m_iUserID = -1;
    std::vector<CertEntry> m_certList;
    int m_lDownloadHandle = -1;
    CWidgetTimer* m_pDownloadTimer = nullptr;
    int m_lUploadHandle = -1;
    CWidgetTimer* m_pUploadTimer = nullptr;
    std::string m_downloadPath;  // as the SDK was given it: the file it writes
    CTransferPoll m_downloadPoll{CHTTPSCfgRules::kTransferStallMs};
    CTransferPoll m_uploadPoll{CHTTPSCfgRules::kTransferStallMs};
    NetAppAbility m_netAbility;
    bool m_bCertificates = false;
    CRecordSlot<HttpsConfig>& m_https;
    // The switch and the port as the last show left them.
    bool m_shownEnabled = false;
    QString m_shownPort;
};

}  // namespace YKConfig

#endif
