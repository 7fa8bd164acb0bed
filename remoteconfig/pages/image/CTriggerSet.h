#ifndef YK_CONFIG_PAGES_IMAGE_CTRIGGERSET_H
#define YK_CONFIG_PAGES_IMAGE_CTRIGGERSET_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CTriggerSetClass;

// The channels an ATM transaction triggers, with an optional delay. The
// caller fills the trigger part, the IP parameters and the analog channel
// count and first number after construction, calls SetInitInfo() and takes
// the trigger part back when exec() returns 1.
class CTriggerSet : public CBaseDialog {
    Q_OBJECT

public:
    explicit CTriggerSet(QWidget* parent);
    ~CTriggerSet() override;

    void SetInitInfo();

    NET_DVR_ATM_TRIGGER_CHAN m_struTriggerChan{};
    NET_DVR_IPPARACFG_V40 m_struIPParaCfg{};
    int m_iAnalogChanNum = 0;
    int m_iStartChan = 0;

public slots:
    void EnableTimeDelay(int iState);
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_CTriggerSetClass> m_ui;
};

}  // namespace YKConfig

#endif
