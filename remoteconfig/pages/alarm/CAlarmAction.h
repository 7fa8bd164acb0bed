#ifndef YK_CONFIG_PAGES_ALARM_CALARMACTION_H
#define YK_CONFIG_PAGES_ALARM_CALARMACTION_H

#include <memory>
#include <vector>

#include "BasicCapability.h"
#include "CBaseDlgWithBusiness.h"
#include "EventAbility.h"
#include "XRNetSDK.h"
#include "alarm/AlarmInputPtzStore.h"
#include "alarm/CAlarmPtzPanel.h"
#include "event/CEventLinkagePanel.h"

namespace YKConfig {

class Ui_DlgAlarmAction;

// The alarm input action dialog: what one alarm input sets off. It edits
// only its copy of the input record; the caller takes the copy back when
// the dialog was accepted, and the dialog never reads or writes a device.
class CAlarmAction : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAlarmAction(QWidget* parent);
    ~CAlarmAction() override;

    // Fills the dialog from the record and the copies below.
    void ShowAlarmActionInfo(const EventAbility& eventAbility, const BasicCapability& basicAbility);
    // The compact form of decoders, taken at the next ShowAlarmActionInfo.
    void SetIsDecoderType(bool decoder) { m_bDecoder = decoder; }

    // The edited input record, and the settings the caller fills for its
    // output and channel lists (configs 8, 27, 13 and 21). The IP parameter
    // bytes hold the groups' records one after another from group 0; bytes
    // short of a whole record count as no group.
    NET_DVR_ALARMINCFG_V40 m_struAlarmInCfg{};
    NET_DVR_DEVICECFG_V40 m_struDeviceCfg{};
    std::vector<unsigned char> m_vecIPParaCfg;
    std::vector<unsigned char> m_vecAlarmOutCfg;
    std::vector<unsigned char> m_vecIPAlarmOutCfg;

public slots:
    void GetChannelNO(int row);
    void ChangeStatePreset();
    void ChangeStatePatrol();
    void ChangeStatePattern();
    void SetAlarmOutState();
    void SaveAlarmActionInfo();
    void ShowPTZInfo();

private:
    void PlaceBoxes(const EventAbility& eventAbility, const BasicCapability& basicAbility);
    void FillTables();
    void ApplyDecoderForm();

    std::unique_ptr<Ui_DlgAlarmAction> m_ui;
    bool m_bDecoder = false;
    AlarmInputPtzStore m_ptzStore;
    CEventLinkagePanel m_panel;
    CAlarmPtzPanel m_ptz;
};

}  // namespace YKConfig

#endif
