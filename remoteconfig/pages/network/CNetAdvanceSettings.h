#ifndef YK_CONFIG_PAGES_NETWORK_CNETADVANCESETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CNETADVANCESETTINGS_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

class QKeyEvent;
class QLineEdit;

namespace YKConfig {

class Ui_DlgAdvanceSettings;
enum class ENetAdvanceField;

// The advanced network page: the DNS servers and the alarm host of the
// network record (config id 2), which the general network page edits too.
// It writes only its own fields into the hub's working copy.
class CNetAdvanceSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CNetAdvanceSettings(QWidget* parent);
    ~CNetAdvanceSettings() override;

    bool ShowWnd() override;
    // Reads the record and shows it. A failed read is shown once, here, and
    // leaves Apply off: a record never read is never written back.
    void ShowAdvanceInfo();

    Ui_DlgAdvanceSettings* Form() const { return m_ui.get(); }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool Ipv6Support() const;
    QLineEdit* Edit(ENetAdvanceField field) const;

    NET_DVR_IPADDR m_struDnsServer1{};
    NET_DVR_IPADDR m_struDnsServer2{};
    NET_DVR_IPADDR m_struAlarmHostIp{};
    WORD m_wAlarmHostPort = 0;
    NET_DVR_NETCFG_V30 m_struNetCfg{};
    std::unique_ptr<Ui_DlgAdvanceSettings> m_ui;
    bool m_bRead = false;
};

}  // namespace YKConfig

#endif
