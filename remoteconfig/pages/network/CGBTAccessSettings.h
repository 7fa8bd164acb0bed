#ifndef YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGS_H

#include <memory>
#include <vector>

#include "CRecordPage.h"
#include "GBTAccessAbility.h"
#include "XRNetSDK.h"
#include "network/CGBTAccessSettingsRules.h"

namespace YKConfig {

class Ui_DlgGBTAccess;

// The page of the device's registration with a video platform: the SIP
// settings, the platform id of video channel 1 and of every alarm input.
// The page reads its records through the hub and asks the device for its
// limits itself on every show.
class CGBTAccessSettings : public CRecordPage {
    Q_OBJECT

public:
    explicit CGBTAccessSettings(QWidget* parent);
    ~CGBTAccessSettings() override;

    bool ShowWnd() override;
    // Reads the records and the capability again and fills the form. A
    // record whose read failed is reported once and is never written: the
    // access record leaves the page disabled, the channel id its field, an
    // alarm input id the table and every row from it on.
    void ShowGBTAccessInfo();
    void GetGBTAccessAbility();
    // Rebuilds the alarm input table from the device's inputs, reads their
    // ids and sets the validators.
    void InitAlarmInView();
    // Writes the ids of the rows that were read; only changed ones reach the
    // device. False once a write failed (its error shown).
    bool SetAlarmInID();

    Ui_DlgGBTAccess* Form() const { return m_ui.get(); }
    const SGbtLimits& Limits() const { return m_limits; }
    // How many table rows have their id read from the device.
    int AlarmIdsRead() const { return m_iAlarmIdsRead; }

public slots:
    void SetAllState();
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    SPageSent SendSlots() override;

private:
    void FillStreams();
    void SetValidators();

    std::unique_ptr<Ui_DlgGBTAccess> m_ui;
    GBTAccessAbility m_gbtAbility;
    SGbtLimits m_limits;
    NET_DVR_GBT28181_ACCESS_CFG m_struAccessCfg{};
    CRecordSlot<GBTAccessConfig>& m_access;
    CRecordSlot<GBTChanInfoConfig>& m_channelId;
    // One slot per table row, in row order, up to the first whose read
    // failed: the rows the device has differ from one visit to the next.
    std::vector<std::unique_ptr<CRecordSlot<GBTAlarmInConfig>>> m_alarmIds;
    int m_iAlarmIdsRead = 0;
    bool m_bLoadFailureShown = false;
};

}  // namespace YKConfig

#endif
