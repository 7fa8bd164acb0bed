#ifndef YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTCONFIG_H
#define YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTCONFIG_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "EventAbility.h"
#include "XRNetSDK.h"
#include "alarm/CEventVCADetectRules.h"

class QCheckBox;

namespace YKConfig {

class Ui_EventVCADetectCfg;

// How a recorder reacts to a smart-detection exception of one of its IP
// channels: armed or not, when, with which actions, alarm outputs,
// recording channels and PTZ actions. One batch record per channel lives in
// the hub; the schedule editor, the PTZ dialog and switching the reaction
// on change its working copy at once, "Apply" takes the rest from the
// widgets and sends the channel's record. A channel whose record could not
// be read is reported once and nothing of it is edited or written.
class CEventVCADetectConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    static constexpr int kConfigId = CEventVCADetectRules::kConfigId;

    explicit CEventVCADetectConfig(QWidget* parent);
    ~CEventVCADetectConfig() override;

    bool ShowWnd() override;

    int CurrentChannel() const { return m_iCurrentChannel; }
    int DeviceType() const { return m_iDeviceType; }
    bool RecordRead() const { return m_bRecordRead; }
    const EventAbility& ChannelAbility() const { return m_struEventAbility; }

public slots:
    void OnChangeChannel(int row);
    void OnVCADetectCheckStateChanged();
    void OnShowVCADetectTemp();
    void SetVCADetectAlarmOutState();
    void ShowPTZActionDlg();
    void OnBtnSaveVCADetect();

private:
    typedef CEventVCADetectRules::EBox EBox;

    void SetChannelNo(int channel);
    void BusinessControlDisplay();
    void ShowStreamInfoVCADetect();
    void SetLinkageEnabled(bool enabled);
    void ClearForm();
    bool ReadRecord(NET_DVR_VCA_DETION_CFG& record);
    bool StoreRecord(NET_DVR_VCA_DETION_CFG& record);
    // The widgets into the channel's working copy; false (with the reason
    // shown) when nothing was stored.
    bool SavePageVCADetect();
    void SetScheduleText(const QString& text);
    void ShowLastError(const QString& record, bool get);
    QCheckBox* Box(EBox box) const;

    std::unique_ptr<Ui_EventVCADetectCfg> m_ui;
    int m_iCurrentChannel = -1;
    int m_iDeviceType = 0;
    EventAbility m_struEventAbility;
    bool m_bRecordRead = false;
};

}  // namespace YKConfig

#endif
