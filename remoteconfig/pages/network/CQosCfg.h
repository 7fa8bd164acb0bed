#ifndef YK_CONFIG_PAGES_NETWORK_CQOSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CQOSCFG_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CQosCfg;

// The QoS page: the device's traffic marking switch and the DSCP values of
// its management, alarm, video and audio traffic (config id 55). The window
// reads the record and hands it in.
class CQosCfg : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CQosCfg(QWidget* parent);
    ~CQosCfg() override;

    // Copies the record into the page and shows it; null does nothing.
    void ShowQosInfo(tagNET_DVR_QOS_CFG* cfg);

    Ui_CQosCfg* Form() const { return m_ui.get(); }

    std::unique_ptr<Ui_CQosCfg> m_ui;
    tagNET_DVR_QOS_CFG m_struQosCfg{};

public slots:
    void OnSlotSettings();
    void OnQosStateChanged(int iState);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Nothing is saved before the window handed a record in: the page would
    // write its own starting values over the device's.
    bool m_bShown = false;
};

}  // namespace YKConfig

#endif
