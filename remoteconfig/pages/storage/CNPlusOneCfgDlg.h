#ifndef YK_CONFIG_PAGES_STORAGE_CNPLUSONECFGDLG_H
#define YK_CONFIG_PAGES_STORAGE_CNPLUSONECFGDLG_H

#include <memory>

#include "NPlusOneAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "storage/CNPlusOneDlgBase.h"
#include "storage/CNPlusOneRules.h"

namespace YKConfig {

class Ui_CNPlusOneCfgDlg;

// The N+1 hot-standby dialog of the disk page: the role of the device
// (working or standby machine) and its partners, listed with their state,
// added and deleted at once on the device. Made for one press of the
// page's button; the page reads the reboot flag after it closed.
class CNPlusOneCfgDlg : public CNPlusOneDlgBase {
    Q_OBJECT

public:
    explicit CNPlusOneCfgDlg(QWidget* parent);
    ~CNPlusOneCfgDlg() override;

    // Reads the capability and the work mode once and lists the partners.
    void ShowInfo();
    // Lays the dialog out for its mode and lists the partners again.
    void RefreshInfo() override;
    // The device took a mode change that takes effect after a reboot.
    bool RebootNeeded() const { return m_bReboot; }

public slots:
    void OnModeRadioChanged(bool checked);

private:
    bool StandbyMode() const { return m_struModeCfg.byWorkMode == 1; }
    void PutModeButtonsBack(bool workTicked);

    std::unique_ptr<Ui_CNPlusOneCfgDlg> m_ui;
    NPlusOneAbility m_ability;
    NET_DVR_N_PLUS_ONE_WORK_MODE_CFG m_struModeCfg;
    // A mode that could not be read is shown as work mode but never
    // written: the operator's change would rest on a guess.
    CRecordSlot<NPlusOneModeConfig> m_mode{nullptr, -1};
    bool m_bReboot = false;
};

}  // namespace YKConfig

#endif
