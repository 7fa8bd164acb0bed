#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CDEVICEBASEINFO_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CDEVICEBASEINFO_H

#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class Ui_DlgDeviceBaseInfo;

// The first page of an alarm panel's configuration: what the panel is (its
// type, counts, serial number and versions), and its name and overwrite
// choice, saved with Apply.
class CDeviceBaseInfo : public CRecordPage {
    Q_OBJECT

public:
    explicit CDeviceBaseInfo(QWidget* parent = nullptr);
    ~CDeviceBaseInfo() override;

    // The counts come from the capabilities even when the record could not
    // be read; the window keeps the page whatever the read gave.
    bool ShowWnd() override;
    Ui_DlgDeviceBaseInfo* Form() const { return m_ui.get(); }

public slots:
    void OnSlotApply() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    // Apply always sends, so the panel takes the shown name even when its
    // keypad changed the record behind the hub's copy.
    bool SendsUnchanged() const override { return true; }
    QPushButton* ApplyButton() override;

private:
    void ShowCounts();

    std::unique_ptr<Ui_DlgDeviceBaseInfo> m_ui;
    CRecordSlot<SoftHardwareConfig>& m_device;
};

}  // namespace YKConfig

#endif
