#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CDEFENCEAREASETTINGS_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CDEFENCEAREASETTINGS_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "RecordSlot.h"

namespace YKConfig {

class Ui_uiAlarmDeviceCfg_AlarmIn;

// One zone's settings: name, detector and zone type, entry delay,
// sensitivity, bypass, recovery report and the sirens and triggers its
// alarm switches on. An armed zone is only shown; a zone whose record could
// not be read is neither saved nor copied, so an empty form never reaches
// the panel.
class CDefenceAreaSettings : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDefenceAreaSettings(QWidget* parent = nullptr);
    ~CDefenceAreaSettings() override;

    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;
    void ShowConfig(int zone);
    Ui_uiAlarmDeviceCfg_AlarmIn* Form() const { return m_ui.get(); }
    bool Editable() const { return m_bEditable; }

signals:
    // A zone written to the panel; the copy's targets are told from its
    // worker thread.
    void AlarmInSaved(int zone);

public slots:
    void OnSlotApply();
    void OnBtnCopyClicked();
    void OnDefenceTypeChanged(int index);
    bool SaveConfig();

private:
    void InitUIControl();
    bool CheckUIData();
    bool GetAlarmInGuardState();
    void SetInputsEnabled(bool enabled);

    CPageContext m_context;
    std::unique_ptr<Ui_uiAlarmDeviceCfg_AlarmIn> m_ui;
    int m_iZone = -1;
    unsigned char m_guardStates[2560] = {};
    NET_DVR_ALARMIN_PARAM m_struAlarmIn;
    bool m_bDelaySupported = false;
    bool m_bSensitivitySupported = false;
    bool m_bEditable = true;
    // The zone's record as last read: a zone never read is not saved.
    CRecordSlot<ZoneConfig> m_zoneSlot{nullptr, -1};
    int m_iTriggerNum = 0;
    int m_iSirenNum = 0;
};

}  // namespace YKConfig

#endif
