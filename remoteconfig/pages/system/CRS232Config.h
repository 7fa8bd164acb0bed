#ifndef YK_CONFIG_PAGES_SYSTEM_CRS232CONFIG_H
#define YK_CONFIG_PAGES_SYSTEM_CRS232CONFIG_H

#include <array>
#include <memory>
#include <vector>

#include "CRecordPage.h"
#include "system/RS232Rules.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class CComboBox;
class Ui_DlgRS232Config;

// The RS-232 serial port page: one record of up to eight ports, one port
// shown at a time. A changed working mode may need a reboot, which the
// device's documents and the record decide together.
class CRS232Config : public CRecordPage {
    Q_OBJECT

public:
    explicit CRS232Config(QWidget* parent);
    ~CRS232Config() override;

public slots:
    // The lists are filled from the device's documents before the record is
    // read, so a page whose read failed still offers them.
    bool ShowWnd() override;
    void OnClickApplyRS232() { Save(); }
    void COMChange();
    void COMWorkModeChange();

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("RS232"); }
    QString SaveFailureName() const override { return tr("serial port parameters"); }
    QPushButton* ApplyButton() override;
    SPageSent SendSlots() override;
    bool AfterSend(bool changed) override;
    // A device refusing the record is told like any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    void FillLists();
    void ShowRS232Info(const NET_DVR_SINGLE_RS232& entry);
    // The shown codes into the port shown so far; a list without a current
    // row leaves its field.
    void StoreShown(NET_DVR_SINGLE_RS232& entry) const;
    // The shown port's lists into the slot's record.
    void PutShownPort();
    CComboBox* ListOf(RS232Rules::List list) const;
    void EnableLineSettings(unsigned workMode);

    std::unique_ptr<Ui_DlgRS232Config> m_ui;
    CRecordSlot<RS232Config>& m_rs232;
    int m_nCurCom = 0;
    // A save the device wants a reboot for asks on every later save of the
    // visit, changed or not, until the visit ends.
    bool m_bNeedReboot = false;
    // The lists are being refilled: their index changes are no edits.
    bool m_bFilling = false;
};

}  // namespace YKConfig

#endif
