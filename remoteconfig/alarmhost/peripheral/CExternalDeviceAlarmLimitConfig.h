#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CEXTERNALDEVICEALARMLIMITCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CEXTERNALDEVICEALARMLIMITCONFIG_H

#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class Ui_CExternalDeviceAlarmLimitConfig;

// The alarm limits the panel keeps for the device (a UPS or a
// temperature-humidity sensor) on one slot of one of its RS-485 ports: one
// row per limit of the device's type, each an editable value. The device
// of the chosen port and slot is the page's point slot: each choice reads
// it, a failed read is told once and shows no rows, and Apply sends its
// limits only when it was read and they changed.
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
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    // A send shows the device again from the hub's copy: the rows then
    // show the values as stored ("25" as 25.0).
    bool AfterSend(bool changed) override;

private:
    bool InitUIControl();
    // The rows go before each read: a device that could not be read shows
    // none, rather than the rows of the one shown before.
    bool ShowPicked();
    bool HasDevices() const;
    void ShowParamters();
    void doAddRow(const QString& text, const QString& value, const QString& pattern);
    QString GetParamValueText(int row) const;
    // The shown values into a copy of the device's record.
    NET_DVR_ALARMHOST_EXTERNAL_DEVICE_LIMIT_VALUE SaveParamters() const;

    std::unique_ptr<Ui_CExternalDeviceAlarmLimitConfig> m_ui;
    CRecordSlot<ExternalDeviceLimitConfig>& m_device;
};

}  // namespace YKConfig

#endif
