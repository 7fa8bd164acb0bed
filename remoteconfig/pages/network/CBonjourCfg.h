#ifndef YK_CONFIG_PAGES_NETWORK_CBONJOURCFG_H
#define YK_CONFIG_PAGES_NETWORK_CBONJOURCFG_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CBonjourCfgRules.h"

namespace YKConfig {

class Ui_CBonjourCfg;

// The Bonjour page: the device's announcement switch and the friendly name
// it announces. One record, read and saved by the page kit.
class CBonjourCfg : public CRecordPage {
    Q_OBJECT

public:
    explicit CBonjourCfg(QWidget* parent);
    ~CBonjourCfg() override;

    Ui_CBonjourCfg* Form() const { return m_ui.get(); }

    std::unique_ptr<Ui_CBonjourCfg> m_ui;
    // The record as last read or saved; untouched until a read succeeds.
    tagNET_DVR_BONJOUR_CFG m_struBonjourCfg{};

public slots:
    void OnSlotSettings() { Save(); }
    void OnBonjourStateChanged(int state);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    CRecordSlot<BonjourConfig>& m_bonjour;
    // The switch and the name as the last show left them.
    bool m_shownEnabled = false;
    QString m_shownName;
};

}  // namespace YKConfig

#endif
