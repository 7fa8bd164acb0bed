#ifndef YK_CONFIG_PAGES_NETWORK_CQOSCFG_H
#define YK_CONFIG_PAGES_NETWORK_CQOSCFG_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"
#include "network/CQosCfgRules.h"

namespace YKConfig {

class Ui_CQosCfg;

// The QoS page: the device's traffic marking switch and the DSCP values of
// its management, alarm, video and audio traffic. One record, read and
// saved by the page kit.
class CQosCfg : public CRecordPage {
    Q_OBJECT

public:
    explicit CQosCfg(QWidget* parent);
    ~CQosCfg() override;

    Ui_CQosCfg* Form() const { return m_ui.get(); }

    std::unique_ptr<Ui_CQosCfg> m_ui;
    // The record as last read or saved; untouched until a read succeeds.
    tagNET_DVR_QOS_CFG m_struQosCfg{};

public slots:
    void OnSlotSettings() { Save(); }
    void OnQosStateChanged(int iState);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;

private:
    SQosForm WidgetsForm() const;

    CRecordSlot<QoSConfig>& m_qos;
    // The widgets as the last show left them.
    SQosForm m_shown;
};

}  // namespace YKConfig

#endif
