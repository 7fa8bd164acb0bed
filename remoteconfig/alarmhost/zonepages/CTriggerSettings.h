#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERSETTINGS_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERSETTINGS_H

#include <cstdint>
#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class CTableView;
class Ui_CTriggerSettings;

// "Trigger Parameters Settings": one trigger's name and output delay and,
// where the panel has them, the panel-wide and subsystem events that switch
// it on and off. Apply writes what changed and closes; "Copy to..." copies
// the trigger's settings to other triggers. Each trigger written is told
// with AlarmOutSaved, from a copy's worker thread too.
class CTriggerSettings : public CRecordPage {
    Q_OBJECT

public:
    enum TriggerStyle { TriggerOn = 0, TriggerOff = 1 };

    explicit CTriggerSettings(QWidget* parent = nullptr);
    ~CTriggerSettings() override;

    // Prepares the dialog for trigger `index` (from 0) and shows it; once,
    // before the dialog runs.
    void ShowConfig(int index);
    Ui_CTriggerSettings* Form() const { return m_ui.get(); }

signals:
    void AlarmOutSaved(int iAlarmOut);

public slots:
    void OnSlotApply();
    void OnBtnCopyClicked();
    void currentTriggedStyleIndexChanged(int index);
    void currentSubsystemIndexChanged(int index);

protected:
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }

private:
    void InitUIControl();
    bool SaveConfig();
    void SaveEventTrigStatus();
    void SaveTriggerSubsystemEventStatus(int iSubsystemNo);
    void ShowTriggerGlobalEventState();
    void ShowTriggerSubsystemEvent(int subsystemIndex);
    void ShowMasks(CTableView* list, uint32_t shown, uint32_t opposite);
    bool HasEventPart() const { return m_switchOn || m_switchOff; }
    void PutIntoHub();

    std::unique_ptr<Ui_CTriggerSettings> m_ui;
    std::unique_ptr<CRecordSlot<TriggerConfig>> m_params;
    std::unique_ptr<CRecordSlot<EventTrigTriggerOut>> m_events;
    NET_DVR_ALARMOUT_PARAM m_paramRecord{};
    NET_DVR_TRIGGER_EVENT m_eventRecord{};
    int m_index = -1;
    int m_subsystemIndex = 0;
    int m_style = TriggerOn;
    bool m_switchOn = false;
    bool m_switchOff = false;
    bool m_eventsRead = false;
    uint32_t m_delayMin = 0;
    uint32_t m_delayMax = 0;
};

}  // namespace YKConfig

#endif
