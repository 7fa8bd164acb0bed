#ifndef YK_CONFIG_PAGES_NETWORK_UPNPSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_UPNPSETTINGS_H

#include <memory>

#include "CRecordPage.h"
#include "NetAppAbility.h"
#include "XRNetSDK.h"
#include "network/UPnPSettingsRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_UPnPSettings;

// The NAT page: UPnP port mapping of the device's HTTP, server, RTSP and
// HTTPS ports through the router, by hand or automatic, and below it what
// the router accepted, as the device reports it (read only). The mapping is
// the page's record, read once per visit and saved by the page kit; the
// state is read beside it and again after every save.
class UPnPSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit UPnPSettings(QWidget* parent);
    ~UPnPSettings() override;

    // Loads both records and the capability and shows them; a record that
    // could not be read is named once, and a mapping never read still shows
    // the state. Until the NAT record was read Apply is off, so nothing
    // never read is written. True in every case: the page names a failure
    // itself.
    bool ShowWnd() override;
    void ShowUPnPInfo() { ShowWnd(); }
    void InitialControls();
    // Reads the mapping state (from the device when `refreshState`) and,
    // unless `readNat` is false, the hub's copy of the NAT record, and copies
    // the capability. Returns whether every read it made succeeded.
    bool InitDate(bool readNat = true, bool refreshState = false);

    Ui_UPnPSettings* Form() const { return m_ui.get(); }
    bool HttpsOffered() const { return m_bHttps; }

    // The records as last read or saved; untouched until a read succeeds.
    tagNET_DVR_NAT_CFG m_struNatCfg{};
    NET_DVR_UPNP_NAT_STATE m_struNatState{};

public slots:
    void OnShowUPnPState(int state);
    void OnMapTypeChange(int index);
    // Saves, and then shows what the router accepted, read afresh, whatever
    // the send did; a refused form stays as typed.
    void OnSlotSettings();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    void TellSaveFailed(int configId) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The mapping state, from the device when `refresh`.
    bool ReadState(bool refresh);
    void Show();
    void ShowMappingState();
    void ApplyEnabling(bool automatic);
    int CurrentModeCode(int index) const;
    SUPnPInput Input() const;
    // The widgets as the last show left them.
    SUPnPInput m_shown;

    std::unique_ptr<Ui_UPnPSettings> m_ui;
    UPNP m_upnp;
    bool m_bHttps = false;
    bool m_refused = false;
    // Whether the press in progress told its failed send.
    bool m_saveTold = false;
    CRecordSlot<UPnPConfig>& m_nat;
    // Read only, so not one of the kit's slots, which it would send.
    CRecordSlot<UPnPStatusConfig> m_state{nullptr, -1};
};

}  // namespace YKConfig

#endif
