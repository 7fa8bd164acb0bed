#ifndef YK_CONFIG_PAGES_RECORD_CEVENTSCHEDULECONFIG_H
#define YK_CONFIG_PAGES_RECORD_CEVENTSCHEDULECONFIG_H

#include <memory>
#include <vector>

#include "AlarmAbility.h"
#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "ChannelInputAbility.h"
#include "RecordSlot.h"
#include "device/DynChannelAbility.h"
#include "device/JpegCaptureAbility.h"
#include "record/EventScheduleRules.h"

class QComboBox;

namespace YKConfig {

class Ui_EventScheduleCfg;

// The record and snapshot schedule page of one channel: whether and what
// the channel records, its weekly record schedule with the holiday day,
// the advanced record options, the lock, offline recording and related
// disk where the device offers them, and its snapshot schedule with the
// advanced capture options. The channel page host makes it once and hands
// it the hub, the channels a copy may reach and the channel to show.
//
// Every edit goes into the hub's working copies; "Apply" sends them, and
// copies the channel's settings to the channels chosen with "Copy to ...".
// The records are the page's slots, pointed at the channel shown (the
// record status at its group) on every visit: a setting whose read failed
// is reported once when the channel loads, its editor does not open and it
// is never written back.
class CEventScheduleConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    using Rules = EventScheduleRules;

    CEventScheduleConfig(int channel, QWidget* parent);
    ~CEventScheduleConfig() override;

    bool ShowWnd() override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;

    void InitUIControl();
    // The form's values into the working copies that were read; true.
    bool SavePageSchedule();

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int GetDeviceType() const { return m_iDeviceType; }
    Ui_EventScheduleCfg* Form() const { return m_ui.get(); }
    bool CopyPending() const { return m_bCopyPending; }
    const std::vector<int>& CopyChannels() const { return m_vecCopyChannels; }
    // Whether the last load could read the setting the config id names.
    bool SettingRead(int config) const;

public slots:
    void SetRecordState(int state);
    void OnRecordLockChecked(int state);
    void OnSlotEnableSnapshotTemp();
    void SetDVRState();
    void ClickedCopytoBtn();
    void OnBtnSaveSchedule();
    void OnShowRecordTemp();
    void OnShowSnapshotTemp();
    void OnBtnAdvRecordCfgClick();
    void OnBtnAdvSnapshotCfgClick();
    void OnRecordLockCBoxChanged(int index);

protected:
    // The form of the channel shown, also when none of its settings could
    // be read: the controls still follow the device's capabilities.
    void ShowForm() override;
    // The form's values into the slots that were read; nothing is refused.
    SPageRefusal FormFromWidgets() override;
    // The channel's records one by one, then the copy to the chosen
    // channels; every failure is told in one box.
    SPageSent SendSlots() override;
    QString ReadFailureNameOf(int configId) const override;
    QWidget* ReportParent() override { return parentWidget(); }
    QPushButton* ApplyButton() override;
    bool ReportsLackingAsFailure() const override { return true; }
    bool AfterSend(bool) override { return true; }

private:
    // The working copy of a slot the load read, as the hub holds it now;
    // zeros and false for one it did not.
    template <class Accessor>
    static bool ReadSlot(CRecordSlot<Accessor>& slot, typename CRecordSlot<Accessor>::Record& out);
    // The edited record into the hub's working copy, to go with Apply.
    template <class Accessor>
    static void StageSlot(CRecordSlot<Accessor>& slot, const typename CRecordSlot<Accessor>::Record& record);
    // Runs `use` on the page's slot of the config id (a rules plan names its
    // records so); `fallback` for an id the page keeps no slot of.
    template <class Result, class Use>
    Result WithSlot(int config, Result fallback, Use use) const;
    // Whether the device can be asked at all: the hub's login.
    bool LoggedIn() const { return m_iUserID >= 0; }
    bool OfflineOffered() const;

    void RequestCapabilities();
    void ShowStreamInfo_Schedule(NET_DVR_RECORD_V30& record);
    void SetSnapshotCfgVisiable();
    void SetLockTimeToolTip();
    void ShowOfflineRecord();
    void ShowRecordPlan();
    void ShowLockControls();
    void ShowRelatedDisk();

    bool ReadRecord(NET_DVR_RECORD_V30& record);
    bool ReadHoliday(NET_DVR_HOLIDAY_RECORD& holiday);
    bool ReadCaptureSched(NET_DVR_SCHED_CAPTURECFG& capture);
    bool ReadStatus(NET_DVR_CHAN_GROUP_RECORD_STATUS& status);
    bool HolidayFlag();
    bool HolidaySettings() const;
    bool SnapshotScheduleAvailable() const;
    bool TimingScheduleElement() const;
    bool TimingOptionsAvailable() const;
    bool CabacOffered() const;
    bool StatusShown() const;
    Rules::SAvailable Available() const;
    Rules::SForm CurrentForm() const;
    void SetComboText(QComboBox* combo, const QString& text);

    std::unique_ptr<Ui_EventScheduleCfg> m_ui;
    int m_iChannelNo = -1;
    int m_iDeviceType = 0;
    int m_iUserID = -1;
    int m_iMatrixUserID = -1;
    BasicCapability m_basicCapability;
    AudioVideoCompressInfo m_compressInfo;
    AlarmAbility m_alarmAbility;
    DynChannelAbility m_dynChannelAbility;
    ChannelInputAbility m_channelInputAbility;
    JpegCaptureAbility m_jpegCaptureAbility;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    bool m_bCopyPending = false;
    std::vector<int> m_vecCopyChannels;
    // The offline box shows another channel's state or none: the channel's
    // byte was neither 0 nor 1, or it has no entry, and the operator has
    // not clicked the box since.
    bool m_offlineUnknown = false;
    // In the order a visit reads them and the first failure is named.
    CRecordSlot<RecorConfig>& m_record;
    CRecordSlot<RecordHolidayConfig>& m_holiday;
    CRecordSlot<SnapshotSchedConfig>& m_captureSched;
    CRecordSlot<SnapshotConfig>& m_capture;
    CRecordSlot<StreamCabacConfig>& m_cabac;
    CRecordSlot<ChannelStatusConfig>& m_status;
};

}  // namespace YKConfig

#endif
