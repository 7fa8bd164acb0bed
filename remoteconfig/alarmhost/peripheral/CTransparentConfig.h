#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CTRANSPARENTCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CTRANSPARENTCONFIG_H

#include <cstdint>
#include <memory>

#include "CRecordPage.h"
#include "SerialAbility.h"

class QKeyEvent;
class QLineEdit;
class Ui_CTransparentConfig;

namespace YKConfig {

// The alarm panel's transparent channels: for one serial port at a time
// (RS-485 or RS-232), its work mode (client or server) and, one channel at
// a time, whether the channel is enabled, its address and its port. Apply
// writes the shown channel into the port's record as the panel holds it; a
// port whose record could not be read is never written.
class CTransparentConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CTransparentConfig(QWidget* parent = nullptr);
    ~CTransparentConfig() override;

    bool ShowWnd() override;
    Ui_CTransparentConfig* Form() const { return m_ui.get(); }

public slots:
    void OnSerialPortTypeChange();
    void OnSerialPortNumerChange();
    void OnTransparentChannelModeChange();
    void OnTransparentChannelNumberChange();
    void OnTransparentChannelEnablechange();
    void OnSlotApply();

protected:
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override;
    // Return, Enter and Select apply, as the button does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Attach(bool on);
    // The serial number, work mode and channel lists of a serial type, or,
    // for a type the capability lacks, none of them and those lists off.
    void FillSerialLists(int typePosition);
    void EmptySerialLists();
    // Makes the port's record the page's and reads it.
    bool ReadPort(uint32_t condition);
    // The read port in the panel's mode, its first channel shown.
    void FillUIByConfig();
    uint32_t ShownCondition() const;
    int DeviceMode() const;
    void SelectDeviceMode();
    void ShowPortRows(int mode);
    QLineEdit* PortEdit(int mode) const;

    std::unique_ptr<Ui_CTransparentConfig> m_ui;
    SerialAbility m_ability;
    // The shown port's record as the hub holds it; made again for each port.
    CRecordSlot<TransParentConfig> m_config;
};

}  // namespace YKConfig

#endif
