#ifndef YK_CONFIG_PAGES_ALARM_CVCADETECTPTZACTION_H
#define YK_CONFIG_PAGES_ALARM_CVCADETECTPTZACTION_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"
#include "alarm/CAlarmPtzPanel.h"
#include "alarm/VcaPtzStore.h"

namespace YKConfig {

class Ui_DlgVCADetectPTZAction;

// The PTZ action a smart-detection exception sets off, per channel, edited
// straight in the page's copy of the record; the page takes the copy back
// only when the dialog was accepted.
class CVCADetectPTZAction : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CVCADetectPTZAction(QWidget* parent);
    ~CVCADetectPTZAction() override;

    // Filled by the page before ShowAlarmActionInfo.
    NET_DVR_VCA_DETION_CFG m_struVcaDetion;
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg;
    NET_DVR_IPPARACFG_V40 m_struIPParaCfg;

    // Lists the channels and shows the first.
    void ShowAlarmActionInfo();

public slots:
    void GetChannelNO(int row);
    void ChangeStatePreset();
    void ChangeStatePatrol();
    void ChangeStatePattern();
    void SaveAlarmActionInfo();
    void ShowPTZInfo();

private:
    std::unique_ptr<Ui_DlgVCADetectPTZAction> m_ui;
    VcaPtzStore m_store;
    CAlarmPtzPanel m_ptz;
};

}  // namespace YKConfig

#endif
