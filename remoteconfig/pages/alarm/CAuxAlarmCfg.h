#ifndef YK_CONFIG_PAGES_ALARM_CAUXALARMCFG_H
#define YK_CONFIG_PAGES_ALARM_CAUXALARMCFG_H

#include <memory>

#include "AlarmAbility.h"
#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_AuxAlarmCfg;

// The auxiliary alarm page: a camera's PIR, wireless and emergency alarms,
// each with its name, its switch, the PIR arm schedule and the linkage
// actions. It edits the hub's working copy of the camera's one record of
// them and sends it with Apply.
class CAuxAlarmCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAuxAlarmCfg(QWidget* parent);
    ~CAuxAlarmCfg() override;

    // Discards unsaved edits, asks the capabilities again and shows the
    // first kind the camera offers.
    bool ShowWnd() override;

public slots:
    void OnAlarmTypeChanged(int index);
    void OnActionSet();
    void OnWirelessChanged(int iIndex);
    void OnShowPIRTemp();
    void ChangeAuxAlarmStats(int);
    void OnSlotApply();

private:
    void BuildKinds();
    void ShowCurrentKind();
    void FillPirSchedule(const NET_IPC_AUX_ALARM_ENTRY& entry);
    // The shown name and switch into the hub's working copy; nothing when
    // the record has no entry of the kind.
    void StoreShownKind();
    bool ReadRecord(NET_IPC_AUX_ALARMCFG& record);
    void HandToHub(NET_IPC_AUX_ALARMCFG& record);
    void SetScheduleText(const QString& text);
    void SetScheduleRowVisible(bool visible);

    std::unique_ptr<Ui_AuxAlarmCfg> m_ui;
    AlarmAbility m_struAlarmAbility;
    int m_iCurrentType = 1;
    int m_iCurrentWirelessIndex = 0;
    bool m_bSuppress = true;
    // False when the record could not be read at the last show: the page
    // then shows what it holds but writes nothing back.
    bool m_bRead = false;
    std::unique_ptr<NET_IPC_AUX_ALARMCFG> m_pAuxAlarmCfg;
};

}  // namespace YKConfig

#endif
