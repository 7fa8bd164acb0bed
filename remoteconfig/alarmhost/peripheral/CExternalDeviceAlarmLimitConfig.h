#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CEXTERNALDEVICEALARMLIMITCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CEXTERNALDEVICEALARMLIMITCONFIG_H

#include <memory>

#include "CRecordPage.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CExternalDeviceAlarmLimitConfig;

// The alarm limits the panel keeps for the device (a UPS or a
// temperature-humidity sensor) on one slot of one of its RS-485 ports: one
// row per limit of the device's type, each an editable value. Choosing a
// port or slot reads that device; Apply sends its limits when they changed.
// A device that could not be read shows no rows and is never written, so
// the hub keeps no copy of it for a later read to find.
class CExternalDeviceAlarmLimitConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CExternalDeviceAlarmLimitConfig(QWidget* parent = nullptr);
    ~CExternalDeviceAlarmLimitConfig() override;

    bool ShowWnd() override;
    Ui_CExternalDeviceAlarmLimitConfig* Form() const { return m_ui.get(); }
    // The channel of the chosen port and slot, (port << 16) + slot.
    int GetCurrentChannel() const;

public slots:
    void OnSlotApply();
    void OnCboChanged(int);

protected:
    // The device is no slot of the page: its channel is the chosen port and
    // slot, read at each choice.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override;
    // Return, Enter and Select apply, as the button does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool InitUIControl();
    void ShowParamters();
    void doAddRow(const QString& text, const QString& value, const QString& pattern);
    QString GetParamValueText(int row) const;
    // The shown values into a copy of the device's record.
    NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE SaveParamters() const;

    std::unique_ptr<Ui_CExternalDeviceAlarmLimitConfig> m_ui;
    // The chosen device's record; unread until its read succeeded.
    CRecordSlot<ExternalDeviceLimitConfig> m_device;
};

}  // namespace YKConfig

#endif
