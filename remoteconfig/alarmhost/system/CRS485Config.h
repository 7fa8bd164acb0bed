#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CRS485CONFIG_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CRS485CONFIG_H

#include <memory>

#include "CRecordPage.h"
#include "system/RS485ConfigRules.h"

class QComboBox;

namespace YKConfig {

class CIntValidator;
class Ui_DlgRS485Config;

// The alarm panel's RS-485 ports, one at a time: the external device on the
// port, or in the chosen slot of it on a bus with slots (name, type,
// protocol and, in a slot, its bus address), and the port's line settings,
// duplex and work mode. The port's and the slot's records are slots of the
// port and slot picked. Apply writes the slot's record, then the port's,
// and a port that fails after its slot was saved says the slot was; a
// record whose read failed was named once and is never written.
class CRS485Config : public CRecordPage {
    Q_OBJECT

public:
    explicit CRS485Config(QWidget* parent = nullptr);
    ~CRS485Config() override;

    bool ShowWnd() override;
    bool InitData();
    // False when the panel has no RS-485 port: the page is then disabled.
    bool InitUIControl();
    void InitUIData();
    Ui_DlgRS485Config* Form() const { return m_ui.get(); }

public slots:
    void OnSlotApply();
    void OnRS485NoChanged(int iIndex);
    void OnSlotNoChanged(int iIndex);
    void OnDevTypeChanged(int iIndex);
    void OnWorkModeChanged(int iIndex);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    // The panel takes both records on every Apply.
    bool SendsUnchanged() const override { return true; }
    SPageSent SendSlots() override;

private:
    void Connect(bool on);
    void FillTypeList();
    // The port's picked, and the slot's; -1 with none.
    int PickedPort() const;
    int PickedSlotChannel() const;
    // The device's type, its type's protocols and its protocol.
    void ShowDevice(const SRS485DeviceForm& device);
    void FillProtocols(const std::vector<SRS485Item>& protocols);
    const std::vector<SRS485Item>* ProtocolsOf(int type);
    SRS485DeviceForm DeviceFromForm() const;
    SRS485LineForm LineFromForm() const;
    bool HasSlots() const;

    std::unique_ptr<Ui_DlgRS485Config> m_ui;
    RS485ConfigRules m_rules;
    // The slot first: Apply writes it before its port.
    CRecordSlot<RS485SlotConfig>& m_slot;
    CRecordSlot<RS485Config>& m_port;
    CIntValidator* m_addressValidator = nullptr;
};

}  // namespace YKConfig

#endif
