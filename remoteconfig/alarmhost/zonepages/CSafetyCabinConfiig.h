#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CSAFETYCABINCONFIIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CSAFETYCABINCONFIIG_H

#include <array>
#include <memory>

#include "CRecordPage.h"
#include "zonepages/SafetyCabinRules.h"

namespace YKConfig {

class Ui_CSafetyCabinConfiig;

// The safety cabin of an alarm panel: its work mode and how it senses a
// person inside, each control shown as the panel's capability offers it.
class CSafetyCabinConfiig : public CRecordPage {
    Q_OBJECT

public:
    explicit CSafetyCabinConfiig(QWidget* parent = nullptr);
    ~CSafetyCabinConfiig() override;

    // Reads both records (the second only once the first was read); a
    // failure leaves the form as it was and is told only when the panel
    // lacks the function.
    bool ShowWnd() override;
    Ui_CSafetyCabinConfiig* Form() const { return m_ui.get(); }

public slots:
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;

private:
    void InitControl();

    std::unique_ptr<Ui_CSafetyCabinConfiig> m_ui;
    CRecordSlot<SafetycabinWorkModeConfig>& m_mode;
    CRecordSlot<SafetycabinPersonnalConfig>& m_person;
    std::array<SCabinRange, kCabinFields> m_ranges;
};

}  // namespace YKConfig

#endif
