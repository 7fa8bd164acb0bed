#ifndef YK_CONFIG_PAGES_SYSTEM_CSYSTEMTIME_H
#define YK_CONFIG_PAGES_SYSTEM_CSYSTEMTIME_H

#include <memory>

#include "CRecordPage.h"
#include "RecordSlot.h"
#include "system/SystemTimeRules.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class Ui_DlgSystemTime;

// The device time page: time zone, NTP and daylight saving time, and on
// alarm hosts the device clock set from the PC. A block the device lacks is
// hidden quietly and the rest stays usable; one whose read failed is hidden,
// named in the visit's one box and never sent.
class CSystemTime : public CRecordPage {
    Q_OBJECT

public:
    explicit CSystemTime(QWidget* parent);
    ~CSystemTime() override;

public slots:
    bool ShowWnd() override;
    void OnSlotApply();
    void OnCheckTime();
    void SetAllNTPState(int state);
    void GetZoneTime();
    void ChangedDSTWidgetStats(int state);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureNameOf(int configId) const override;
    QString ReadFailuresTitle() const override;
    QPushButton* ApplyButton() override;
    // Both blocks go out, and every refusal is told in one box.
    SPageSent SendSlots() override;
    // The device has never been asked to reboot for its clock.
    bool AfterSend(bool) override { return true; }
    bool DisablesWhenLacking() const override { return false; }

private:
    bool NtpOffered() const;
    void InitUIControl();
    void InitUIData();
    void ShowNtpBlock(bool visible);
    void ShowDstBlock(bool visible);
    SystemTimeRules::DstForm DstOfWidgets() const;

    std::unique_ptr<Ui_DlgSystemTime> m_ui;
    bool m_bMinuteUnit = false;
    bool m_bNTPAvailable = false;
    bool m_bDSTAvailable = false;
    CRecordSlot<NTPConfig>& m_ntp;
    CRecordSlot<ZoneAndDstConfig>& m_zoneAndDst;
    // The DST controls as the last showing left them.
    SystemTimeRules::DstForm m_dstShown;
    // A command, not a setting: sent whatever the device holds.
    CRecordSlot<CheckTimeConfig> m_checkTime{nullptr, -1};
};

}  // namespace YKConfig

#endif
