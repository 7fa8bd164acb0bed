#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CTRANSPARENTCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CTRANSPARENTCONFIG_H

#include <cstdint>
#include <memory>

#include "CRecordPage.h"
#include "SerialAbility.h"

class QLineEdit;
class Ui_CTransparentConfig;

namespace YKConfig {

// The alarm panel's transparent channels: for one serial port at a time
// (RS-485 or RS-232), its work mode (client or server) and, one channel at
// a time, whether the channel is enabled, its address and its port. The
// port's record is the slot of the port picked; Apply writes the shown
// channel into it as the panel holds it, and a port whose record could not
// be read was named once and is never written.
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
    // The read port in the panel's mode, its first channel shown.
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureTextOf(int configId) const override;
    QString SaveFailureName() const override;
    // A panel without the setting is told so before the page turns off.
    bool ReportsLackingAsFailure() const override;

private:
    void Attach(bool on);
    // The serial number, work mode and channel lists of a serial type, or,
    // for a type the capability lacks, none of them and those lists off.
    void FillSerialLists(int typePosition);
    void EmptySerialLists();
    uint32_t ShownCondition() const;
    bool PortPicked() const;
    int DeviceMode() const;
    void SelectDeviceMode();
    void ShowPortRows(int mode);
    QLineEdit* PortEdit(int mode) const;

    std::unique_ptr<Ui_CTransparentConfig> m_ui;
    SerialAbility m_ability;
    // The picked port's record as the hub holds it.
    CRecordSlot<TransParentConfig>& m_config;
    // The work mode the page showed the port's record in; 0: none.
    int m_shownMode = 0;
};

}  // namespace YKConfig

#endif
