#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSIRENCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSIRENCONFIG_H

#include <cstdint>
#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class CIntValidator;
class Ui_CSirenConfig;

// The alarm panel's sirens, one at a time: whether it is enabled (a flag of
// the panel's enable record), its name and delay, and the panel-wide and
// subsystem events that switch it on. The enable record is a slot of the
// page and the siren picked its point slot: each pick reads both, a failed
// read is told once, and Apply writes each read record that changed.
class CSirenConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CSirenConfig(QWidget* parent = nullptr);
    ~CSirenConfig() override;

    bool ShowWnd() override;
    bool InitUIControl();
    Ui_CSirenConfig* Form() const { return m_ui.get(); }

public slots:
    void OnSlotApply();
    void OnSirenCboIndexChanged(int index);
    void OnSubsystemChanged(int index);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureNameOf(int configId) const override;
    // Both records are sent even when the first fails, and every failure
    // is named in one box: the operator learns which of them was kept.
    SPageSent SendSlots() override;

private:
    SPageRefusal CheckUIData() const;
    bool PickedAny() const;
    int PickedSiren() const;
    // The "on" lists take the panel's known event words; the panel names no
    // "off" events a siren could store, so those lists stay empty.
    void AbilityGlobalOnEvent();
    void AbilitySubSystemOnEvent();
    void AbilityGlobalOffEvent();
    void AbilitySubSystemOffEvent();
    void InitSystemNumber();
    void InitSubSystemEvent();
    void InitGlobalEvent();
    void TickSubsystemList();
    void TickGlobalList();
    int CurrentSubsystem() const;
    bool DelayShown() const;

    std::unique_ptr<Ui_CSirenConfig> m_ui;
    CRecordSlot<EnableConfig>& m_enable;
    CRecordSlot<SirenConfig>& m_siren;
    CIntValidator* m_delayValidator = nullptr;  // the delay field's
    uint32_t m_delayMin = 0;
    uint32_t m_delayMax = 0;
    bool m_prepared = false;
};

}  // namespace YKConfig

#endif
