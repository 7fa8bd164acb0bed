#ifndef YK_CONFIG_PAGES_MATRIX_CNATCONFIG_H
#define YK_CONFIG_PAGES_MATRIX_CNATCONFIG_H

#include <memory>

#include <QString>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "matrix/CMatrixReadState.h"

class QLineEdit;

namespace YKConfig {

class Ui_NATConfig;

// The matrix's NAT association (two NAT addresses, the internal address and
// the switch) and, while NAT is off, every board readdressed at once from a
// range the "Subsystem Network " dialog collects. The NAT record is the
// page's slot at the panel's hub, read on every visit and saved by the page
// kit: a record whose read failed is told once a visit and never written,
// and Apply stays off until a visit reads it. A matrix that lacks the record
// only keeps its boards' batch. The board list is the matrix window's, kept
// by the matrix model, which the window writes whole: the page reads it from
// there and readdresses it there. A write that needs it is followed by the
// reboot question, and an accepted reboot asks the panel to close.
class CNATConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CNATConfig(QWidget* parent);
    ~CNATConfig() override;

    // The panel's visit: the working copies read and shown. An unread NAT
    // record keeps its fields out of Apply, an unread board list turns the
    // batch off.
    void ShowNATInfo() { ShowWnd(); }
    bool ShowWnd() override;

    const tagNET_DVR_NATASSOCIATECFG& NatRecord() const { return m_nat.Get(); }
    const tagNET_DVR_ALLSUBSYSTEMINFO_V40& Subsystems() const { return *m_pAllSubsysInfo; }
    QString PendingStartIp() const { return m_strStartIP; }

signals:
    void SignalReboot();

public slots:
    void SetNatState();
    void on_SaveBtn_clicked() { Save(); }
    void OnBtnSubsysNetCfg();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureTextOf(int configId) const override;
    QPushButton* ApplyButton() override;
    // The matrix's own words for a refused write.
    SPageSent SendSlots() override;
    // The boards' batch and the page's own reboot question.
    bool AfterSend(bool changed) override;
    // A matrix without the NAT record keeps the boards' batch: the page
    // stays usable and tells the record's lack in its own words.
    bool DisablesWhenLacking() const override { return false; }
    void TellLacking(int configId) override;
    bool HoldsRecords() const override;

private:
    void InitUI();
    void ReadBoards();
    bool BoardsOffered() const;
    bool check();
    bool saveBatchSubsysInfo();
    int SetSubsys(int type, int octet);
    QLineEdit* FieldOf(int field) const;

    std::unique_ptr<Ui_NATConfig> m_ui;
    CRecordSlot<MatrixNatAssociateConfig>& m_nat;
    std::unique_ptr<tagNET_DVR_ALLSUBSYSTEMINFO_V40> m_pAllSubsysInfo;
    // The platform's abilities, read on every visit while unread.
    CMatrixReadState m_abilityRead;
    bool m_bSupportNat = false;
    // The last visit found the matrix without the NAT record.
    bool m_bNatLacking = false;
    bool m_bNatNeedReboot = false;
    bool m_bSubsysNeedReboot = false;
    // The board list, read again on every visit while it is unread.
    CMatrixReadState m_subsysRead;
    QString m_strStartIP;
    QString m_strEndIP;
    QString m_strMask;
    QString m_strGateway;
    int m_iPort = 0;
};

}  // namespace YKConfig

#endif
