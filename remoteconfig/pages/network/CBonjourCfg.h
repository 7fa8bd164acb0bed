#ifndef YK_CONFIG_PAGES_NETWORK_CBONJOURCFG_H
#define YK_CONFIG_PAGES_NETWORK_CBONJOURCFG_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"
#include "network/CBonjourCfgRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CBonjourCfg;

// The Bonjour page: the device's announcement switch and the friendly name
// it announces (config id 54). The window reads the record and hands it in.
class CBonjourCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CBonjourCfg(QWidget* parent);
    ~CBonjourCfg() override;

    // Copies the record into the page and shows it; null does nothing.
    void ShowBonjourInfo(tagNET_DVR_BONJOUR_CFG* cfg);

    Ui_CBonjourCfg* Form() const { return m_ui.get(); }

    std::unique_ptr<Ui_CBonjourCfg> m_ui;
    tagNET_DVR_BONJOUR_CFG m_struBonjourCfg{};

public slots:
    void OnSlotSettings();
    void OnBonjourStateChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Nothing is saved before the window handed a record in.
    bool m_bShown = false;
};

}  // namespace YKConfig

#endif
