#ifndef YK_CONFIG_PAGES_ALARM_CAUXALARMCFG_H
#define YK_CONFIG_PAGES_ALARM_CAUXALARMCFG_H

#include <memory>

#include "AlarmAbility.h"
#include "CRecordPage.h"
#include "XRNetSDK.h"

class QComboBox;

namespace YKConfig {

class Ui_AuxAlarmCfg;

// The auxiliary alarm page: a camera's PIR, wireless and emergency alarms,
// each with its name, its switch, the PIR arm schedule and the linkage
// actions. It edits the hub's working copy of the camera's one record of
// them and sends it with Apply.
class CAuxAlarmCfg : public CRecordPage {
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
    void OnSlotApply() { Save(); }

protected:
    // The kinds come from the camera's document, asked after the read:
    // ShowWnd shows the first of them.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("aux alarm"); }
    QString SaveFailureName() const override { return tr("aux alarm"); }
    QPushButton* ApplyButton() override;
    // The device's refusal of the record is told as any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    void BuildKinds();
    void ShowCurrentKind();
    void FillPirSchedule(const NET_IPC_AUX_ALARM_ENTRY& entry);
    // The shown name and switch into the hub's working copy; nothing when
    // the record has no entry of the kind.
    void StoreShownKind();
    bool RefusesShownName(QComboBox* choice, int previous);
    // The working copy, when the record was read; null else, and nothing
    // of it may be edited.
    std::unique_ptr<NET_IPC_AUX_ALARMCFG> ReadRecord() const;
    void HandToHub(const NET_IPC_AUX_ALARMCFG& record);
    void SetScheduleText(const QString& text);
    void SetScheduleRowVisible(bool visible);

    std::unique_ptr<Ui_AuxAlarmCfg> m_ui;
    AlarmAbility m_struAlarmAbility;
    int m_iCurrentType = 1;
    int m_iCurrentWirelessIndex = 0;
    bool m_bSuppress = true;
    // Every edit goes to the hub as it is made, so the kinds and inputs the
    // operator moves between keep theirs until Apply or the next show.
    CRecordSlot<AuxAlarmConfig>& m_aux;
};

}  // namespace YKConfig

#endif
