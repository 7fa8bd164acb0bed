#ifndef YK_CONFIG_PAGES_MATRIX_CNATCONFIG_H
#define YK_CONFIG_PAGES_MATRIX_CNATCONFIG_H

#include <memory>

#include <QString>

#include "matrix/CMatrixPanelPage.h"
#include "matrix/CMatrixReadState.h"
#include "XRNetSDK.h"

class QLineEdit;

namespace YKConfig {

class Ui_NATConfig;

// The matrix's NAT association (two NAT addresses, the internal address and
// the switch) and, while NAT is off, every board readdressed at once from a
// range the "Subsystem Network " dialog collects. Both records go through
// the matrix model; a write that needs it is followed by the reboot
// question, and an accepted reboot asks the panel to close.
class CNATConfig : public CMatrixPanelPage {
    Q_OBJECT

public:
    explicit CNATConfig(QWidget* parent);
    ~CNATConfig() override;

    // Shows the working copies. A record whose read failed is read again
    // here, its failure shown once a visit, and it is never written: an
    // unread NAT record keeps its fields out of Apply, an unread board list
    // turns the batch off.
    void ShowNATInfo();

    const tagNET_DVR_NATASSOCIATECFG& NatRecord() const { return m_struNatCfg; }
    const tagNET_DVR_ALLSUBSYSTEMINFO_V40& Subsystems() const { return *m_pAllSubsysInfo; }
    QString PendingStartIp() const { return m_strStartIP; }

signals:
    void SignalReboot();

public slots:
    void SetNatState();
    void on_SaveBtn_clicked();
    void OnBtnSubsysNetCfg();

private:
    void InitUI();
    void ReadRecords();
    bool check();
    bool saveBatchSubsysInfo();
    int SetSubsys(int type, int octet);
    QLineEdit* FieldOf(int field) const;

    std::unique_ptr<Ui_NATConfig> m_ui;
    tagNET_DVR_NATASSOCIATECFG m_struNatCfg{};
    std::unique_ptr<tagNET_DVR_ALLSUBSYSTEMINFO_V40> m_pAllSubsysInfo;
    bool m_bSupportNat = false;
    bool m_bNatNeedReboot = false;
    bool m_bSubsysNeedReboot = false;
    // Each record is read again on every visit while it is unread; the
    // construction's own showing neither reads again nor reports.
    CMatrixReadState m_natRead;
    CMatrixReadState m_subsysRead;
    QString m_strStartIP;
    QString m_strEndIP;
    QString m_strMask;
    QString m_strGateway;
    int m_iPort = 0;
};

}  // namespace YKConfig

#endif
