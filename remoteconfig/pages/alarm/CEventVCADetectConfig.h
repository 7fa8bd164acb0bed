#ifndef YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTCONFIG_H
#define YK_CONFIG_PAGES_ALARM_CEVENTVCADETECTCONFIG_H

#include <memory>

#include "CRecordPage.h"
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
class CEventVCADetectConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CEventVCADetectConfig(QWidget* parent);
    ~CEventVCADetectConfig() override;

    bool ShowWnd() override;

    int CurrentChannel() const { return m_iCurrentChannel; }
    int DeviceType() const { return m_iDeviceType; }
    bool RecordRead() const { return m_vca.WasRead(); }
    const EventAbility& ChannelAbility() const { return m_struEventAbility; }

public slots:
    void OnChangeChannel(int row);
    void OnVCADetectCheckStateChanged();
    void OnShowVCADetectTemp();
    void SetVCADetectAlarmOutState();
    void ShowPTZActionDlg();
    void OnBtnSaveVCADetect() { Save(); }

protected:
    void ShowForm() override { ShowStreamInfoVCADetect(); }
    // The widgets into the channel's working copy; refused (with the reason
    // shown) when a list is longer than the record holds.
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("VCA Exception"); }
    QString SaveFailureName() const override { return tr("VCA Exception"); }
    QPushButton* ApplyButton() override;
    // The device's refusal of the record is told as any failed read.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    typedef CEventVCADetectRules::EBox EBox;

    // The channel list is missing for a failed read of the IP parameters:
    // told once, unless the device states it has no IP channel.
    void TellChannelsUnread(const SSlotReadResult& ipRead);
    void SetChannelNo(int channel);
    void BusinessControlDisplay();
    void ShowStreamInfoVCADetect();
    void SetLinkageEnabled(bool enabled);
    void ClearForm();
    // The widgets into the channel's working copy; false (with the reason
    // shown) when nothing was stored.
    bool SavePageVCADetect();
    // Into the slot and the hub's working copy, which the schedule editor,
    // the PTZ dialog and the switch change at once.
    void StoreRecord(const NET_DVR_VCA_DETION_CFG& record);
    void SetScheduleText(const QString& text);
    QCheckBox* Box(EBox box) const;

    std::unique_ptr<Ui_EventVCADetectCfg> m_ui;
    int m_iCurrentChannel = -1;
    int m_iDeviceType = 0;
    EventAbility m_struEventAbility;
    // The record of the channel shown, by its condition.
    CRecordSlot<VCADetectConfig>& m_vca;
};

}  // namespace YKConfig

#endif
