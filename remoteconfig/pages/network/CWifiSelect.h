#ifndef YK_CONFIG_PAGES_NETWORK_CWIFISELECT_H
#define YK_CONFIG_PAGES_NETWORK_CWIFISELECT_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_DlgWifiSelect;

// The wireless networks the device sees, one of which the
// operator picks: its SSID, working mode and security kind go into the
// dialog's copy of the Wi-Fi record. Nothing is written to the device.
class CWifiSelect : public CBaseDialog {
    Q_OBJECT

public:
    explicit CWifiSelect(QWidget* parent);
    ~CWifiSelect() override;

    void InitControls();
    // The hub the list is read through.
    void SetHub(CDevConfigUnify* hub) { m_list.Bind(hub); }
    // Reads the list afresh and fills the table; the rows listed.
    int ShowWifiInfo();

    Ui_DlgWifiSelect* Form() const { return m_ui.get(); }

    tagNET_DVR_WIFI_CFG m_struWifiCfg{};
    tagNET_DVR_AP_INFO_LIST m_struApList{};

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_DlgWifiSelect> m_ui;
    CRecordSlot<WifiApInfo> m_list{nullptr, -1};
};

}  // namespace YKConfig

#endif
