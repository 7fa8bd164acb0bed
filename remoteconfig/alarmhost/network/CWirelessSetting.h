#ifndef YK_CONFIG_ALARMHOST_NETWORK_CWIRELESSSETTING_H
#define YK_CONFIG_ALARMHOST_NETWORK_CWIRELESSSETTING_H

#include <memory>
#include <vector>

#include "alarmhost/AlarmWirelessNetworkConfig.h"
#include "CRecordPage.h"
#include "common/CShownItem.h"
#include "network/WirelessSettingRules.h"

class Ui_WirelessSetting;

namespace YKConfig {

// How a panel without a wired line reports: over 3G or GPRS, with its SIM
// card, on a GPRS panel the access point and link timing, and each wireless
// centre, one at a time. Centres switched away from keep their edits until
// Apply sends them all.
class CWirelessSetting : public CRecordPage {
    Q_OBJECT

public:
    explicit CWirelessSetting(QWidget* parent = nullptr);
    ~CWirelessSetting() override;

    bool ShowWnd() override;
    Ui_WirelessSetting* Form() const { return m_ui.get(); }
    EWirelessMode Mode() const { return m_mode; }

public slots:
    void OnSlotApply() { Save(); }
    void OnNetCenterChanged(int index);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    // The panel gets the setting on every Apply.
    bool SendsUnchanged() const override { return true; }
    QPushButton* ApplyButton() override;

private:
    void InitUI();
    void InitControls();
    SWirelessForm FormValues() const;
    SWirelessCentre CentreValues() const;
    void ShowNetCenterInfo(int index);
    void SaveNetCenterInfo(int index);
    // Checks the shown centre and keeps it into the working set.
    SPageRefusal KeepCentre(int index);
    QWidget* FieldOf(EWirelessField field) const;

    std::unique_ptr<Ui_WirelessSetting> m_ui;
    CRecordSlot<WirelessCenterConfig>& m_setting;
    AlarmWirelessNetworkConfig m_capability;
    SWirelessRows m_rows;
    std::vector<WirelessCentreBlock> m_centres;
    CShownItem m_shown;
    int m_threeG = 0;
    int m_gprs = 0;
    EWirelessMode m_mode = EWirelessMode::None;
};

}  // namespace YKConfig

#endif
