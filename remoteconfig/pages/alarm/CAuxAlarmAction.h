#ifndef YK_CONFIG_PAGES_ALARM_CAUXALARMACTION_H
#define YK_CONFIG_PAGES_ALARM_CAUXALARMACTION_H

#include <memory>
#include <vector>

#include "AlarmAbility.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"
#include "event/CEventLinkagePanel.h"

namespace YKConfig {

class Ui_CAuxAlarmAction;

// What one auxiliary alarm of a camera sets off: the action boxes of its
// handling word, the outputs it triggers and the channels it records. It
// edits only its copy of the alarm's record, and there only those three
// fields; the page takes the copy back when the dialog was accepted. It
// never reads or writes a device.
class CAuxAlarmAction : public CBaseDialog {
    Q_OBJECT

public:
    static constexpr int kPir = 1;
    static constexpr int kWireless = 2;
    static constexpr int kEmergency = 3;

    explicit CAuxAlarmAction(QWidget* parent);
    ~CAuxAlarmAction() override;

    // The page's document, not owned; only the PIR kind reads it.
    void SetAbility(AlarmAbility* ability) { m_pAbility = ability; }
    // Fills the boxes and tables from the record of the kind; the page
    // calls it once the members below are filled.
    void ShowActionInfo(int type);
    int Type() const { return m_iType; }

    // Filled by the page: the device parameters (config 8), the 96 output
    // settings (config 13, fewer count as absent) and the output count
    // (0 hides the output block), and the record of the kind shown.
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg;
    std::vector<NET_DVR_ALARMOUTCFG_V30> m_vecAlarmOutCfg;
    int m_iAlarmOutCount = 0;
    NET_IPC_PIR_ALARMCFG m_struPirAlarm;
    NET_IPC_SINGLE_WIRELESS_ALARMCFG m_struWirelessAlarm;
    NET_IPC_CALLHELP_ALARMCFG m_struCallHelpAlarm;

public slots:
    void OnSaveActionInfo();
    void OnAlarmCheckChanged(int iIndex);

private:
    // The three fields of the shown kind's record; all null for no kind.
    struct SFields {
        DWORD* word = nullptr;
        BYTE (*outputs)[NET_IPC_AUX_ALARM_OUTPUTS] = nullptr;
        BYTE (*records)[NET_IPC_AUX_ALARM_RECORDS] = nullptr;
    };
    SFields Fields();
    void PlacePirBoxes();

    std::unique_ptr<Ui_CAuxAlarmAction> m_ui;
    CEventLinkagePanel m_panel;
    AlarmAbility* m_pAbility = nullptr;
    int m_iType = -1;
};

}  // namespace YKConfig

#endif
