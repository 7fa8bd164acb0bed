#ifndef YK_CONFIG_PAGES_NETWORK_CNETADVANCESETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CNETADVANCESETTINGS_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"

class QLineEdit;
class QPushButton;

namespace YKConfig {

class Ui_DlgAdvanceSettings;
enum class ENetAdvanceField;

// The advanced network page: the DNS servers and the alarm host of the
// network record, which the general network page edits too. It writes only
// its own fields into the hub's working copy.
class CNetAdvanceSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CNetAdvanceSettings(QWidget* parent);
    ~CNetAdvanceSettings() override;

    // Reads the record and shows it. A failed read is shown once and leaves
    // Apply off: a record never read is never written back.
    bool ShowWnd() override;
    void ShowAdvanceInfo() { ShowWnd(); }

    Ui_DlgAdvanceSettings* Form() const { return m_ui.get(); }

public slots:
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;
    bool AfterSend(bool changed) override;

private:
    bool Ipv6Support() const;
    QLineEdit* Edit(ENetAdvanceField field) const;

    NET_DVR_IPADDR m_struDnsServer1{};
    NET_DVR_IPADDR m_struDnsServer2{};
    NET_DVR_IPADDR m_struAlarmHostIp{};
    WORD m_wAlarmHostPort = 0;
    std::unique_ptr<Ui_DlgAdvanceSettings> m_ui;
    CRecordSlot<NetWorkConfig>& m_net;
};

}  // namespace YKConfig

#endif
