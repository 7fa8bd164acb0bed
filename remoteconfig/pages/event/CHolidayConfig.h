#ifndef YK_CONFIG_PAGES_EVENT_CHOLIDAYCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CHOLIDAYCONFIG_H

#include <memory>

#include "event/HolidayRules.h"
#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CHolidayTempModel;
class Ui_UiHolidayConfig;

// Edits one holiday of the holiday model: on or off, its name and its start
// and end in one of three date modes. Confirm checks the input and stores
// the record in the model, which refuses an overlap; the dialog stays open
// on any refusal. It never talks to the device.
class CHolidayConfig : public CBaseDialog {
    Q_OBJECT

public:
    CHolidayConfig(CHolidayTempModel* model, int row, QWidget* parent);
    ~CHolidayConfig() override;

    // Fills the dialog from the model's record of the row.
    void SetHolidayConfig(int row);
    // The record as the last confirm left it.
    const NET_DVR_HOLIDAY_PARAM& WorkingRecord() const { return m_holiday; }

public slots:
    void OnSlotCurrentIndexChanged(int mode);
    void OnSlotSaveConfig();
    void OnSlotEnableHoliday(int nHolidayState);

private:
    HolidayRules::Form ReadForm() const;
    void ShowForm(const HolidayRules::Form& form);

    std::unique_ptr<Ui_UiHolidayConfig> m_ui;
    CHolidayTempModel* m_pModel;
    NET_DVR_HOLIDAY_PARAM m_holiday;
    int m_row;
};

}  // namespace YKConfig

#endif
