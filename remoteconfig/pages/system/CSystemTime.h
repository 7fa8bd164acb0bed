#ifndef YK_CONFIG_PAGES_SYSTEM_CSYSTEMTIME_H
#define YK_CONFIG_PAGES_SYSTEM_CSYSTEMTIME_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class Ui_DlgSystemTime;

// The device time page: time zone, NTP and daylight saving time, and on
// alarm hosts the device clock set from the PC.
class CSystemTime : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CSystemTime(QWidget* parent);
    ~CSystemTime() override;
    // Kept for the page's reports.
    void SetPageContext(const CPageContext& context) override;

public slots:
    bool ShowWnd() override;
    void OnSlotApply();
    void OnCheckTime();
    void SetAllNTPState(int state);
    void GetZoneTime();
    void ChangedDSTWidgetStats(int state);

private:
    void InitData();
    void InitUIControl();
    void InitUIData();
    void ShowNtpBlock(bool visible);
    void ShowDstBlock(bool visible);

    std::unique_ptr<Ui_DlgSystemTime> m_ui;
    CPageContext m_context;
    bool m_bMinuteUnit = false;
    bool m_bNTPAvailable = false;
    bool m_bDSTAvailable = false;
    NET_DVR_NTPPARA m_NTPPara{};
    NET_DVR_ZONEANDDST m_ZoneAndDST{};
};

}  // namespace YKConfig

#endif
