#ifndef YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGS_H
#define YK_CONFIG_PAGES_NETWORK_CGBTACCESSSETTINGS_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "GBTAccessAbility.h"
#include "XRNetSDK.h"
#include "network/CGBTAccessSettingsRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_DlgGBTAccess;

// The page of the device's registration with a video platform: the SIP
// settings (config id 87), the platform id of video channel 1 and of every
// alarm input. The page reads its records through the hub and asks the
// device for its limits itself on every show.
class CGBTAccessSettings : public CBaseDlgWithBusiness {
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
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ReportLoadFailure();
    void FillStreams();
    void SetValidators();

    std::unique_ptr<Ui_DlgGBTAccess> m_ui;
    GBTAccessAbility m_gbtAbility;
    SGbtLimits m_limits;
    NET_DVR_GBT28181_ACCESS_CFG m_struAccessCfg{};
    bool m_bAccessRead = false;
    bool m_bChannelIdRead = false;
    int m_iAlarmIdsRead = 0;
    bool m_bLoadFailureShown = false;
};

}  // namespace YKConfig

#endif
