#ifndef YK_CONFIG_PAGES_NETWORK_UPNPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_UPNPSETTINGS_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"
#include "network/UPnPSettingsRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_UPnPSettings;

// The NAT page: UPnP port mapping of the device's HTTP, server, RTSP and
// HTTPS ports through the router, by hand or automatic (config id 34), and
// below it what the router accepted, as the device reports it (config id
// 59, read only). The device configuration window and the alarm-host window
// both show it.
class UPnPSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit UPnPSettings(QWidget* parent);
    ~UPnPSettings() override;

    // The alarm-host window's show: loads and shows everything.
    bool ShowWnd() override;
    // Loads both records and the capability and shows them; a record that
    // could not be read is named once. `hostReadFailed`: the window read the
    // NAT record for this visit, could not, and said so; the page reads it
    // no more and shows the mapping state alone. Until the NAT record was
    // read Apply is off, so nothing never read is written.
    void ShowUPnPInfo(bool hostReadFailed = false);
    void InitialControls();
    // Reads the mapping state (from the device when `refreshState`) and,
    // unless `readNat` is false, the NAT record through the hub, and copies
    // the capability. Returns whether every read it made succeeded.
    bool InitDate(bool readNat = true, bool refreshState = false);

    Ui_UPnPSettings* Form() const { return m_ui.get(); }
    bool HttpsOffered() const { return m_bHttps; }

    // The window reads the NAT record into it before ShowUPnPInfo.
    tagNET_DVR_NAT_CFG m_struNatCfg{};
    NET_DVR_UPNP_NAT_STATE m_struNatState{};

public slots:
    void OnShowUPnPState(int state);
    void OnMapTypeChange(int index);
    void OnSlotSettings();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Show(bool hostReadFailed, bool refreshState);
    void ShowMappingState();
    void ApplyEnabling(bool automatic);
    int CurrentModeCode(int index) const;
    SUPnPInput Input() const;

    std::unique_ptr<Ui_UPnPSettings> m_ui;
    UPNP m_upnp;
    bool m_bHttps = false;
    bool m_bNatRead = false;
    bool m_bStateRead = false;
};

}  // namespace YKConfig

#endif
