#ifndef YK_CONFIG_PAGES_NETWORK_CPPPOESETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CPPPOESETTINGS_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CNetworkCfgRules.h"

class QPushButton;

namespace YKConfig {

class Ui_DlgPPPOESettings;

// The PPPoE page: the dial-up switch, user name and password of the network
// record, and the address the device dialled up, shown only. It writes only
// its own fields, into a record read afresh from the device, and asks for
// the reboot a device that needs one after a PPPoE change.
class CPPPOESettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CPPPOESettings(QWidget* parent);
    ~CPPPOESettings() override;

    // The alarm-host window's show: its devices dial with DHCP on.
    bool ShowWnd() override;
    // Reads the record and shows it; a non-zero `dhcpAndPppoe` offers PPPoE
    // while DHCP is on. A failed read is shown once and disables the page: a
    // record never read is never written back.
    void ShowPPPOEInfo(int dhcpAndPppoe);
    // Enables the account edits, or disables them.
    void ShowAllState(int on);
    int DHCPAndPPPoEFlag() const { return m_iDHCPAndPPPoE; }

    Ui_DlgPPPOESettings* Form() const { return m_ui.get(); }

public slots:
    void SetAllState();
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;
    bool AfterSend(bool changed) override;

private:
    void AskReboot();
    SPppoeForm WidgetsForm() const;

    NET_DVR_PPPOECFG m_struPPPoE{};
    // The widgets as the last show or taken save left them, and as the
    // save being sent has them.
    SPppoeForm m_shown;
    SPppoeForm m_sending;
    std::unique_ptr<Ui_DlgPPPOESettings> m_ui;
    int m_iDHCPAndPPPoE = 0;
    // Whether the device offers PPPoE with DHCP as the record stands; while
    // it does not, Apply and the save keys do nothing.
    bool m_offered = true;
    CRecordSlot<NetWorkConfig>& m_net;
};

}  // namespace YKConfig

#endif
