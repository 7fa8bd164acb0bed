#ifndef YK_CONFIG_PAGES_EVENT_CEVENTAUDIOCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTAUDIOCONFIG_H

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "EventAbility.h"
#include "event/CEventBatchItem.h"
#include "event/CEventLinkagePanel.h"

class QCheckBox;
class QHideEvent;

namespace YKConfig {

class Ui_EventAudioCfg;

// The SDK's live level callback: `user` is the number the page registered
// its level connection under, never an address, so a level that arrives
// after the page ended the connection (or is gone) finds nothing. Runs on
// the SDK's thread and only hands the level on.
void InputVolumeCallback(unsigned int type, void* buffer, unsigned int length, void* user);

// The audio exception page of one channel: the audio input exception and
// abnormal audio (with its sensitivity and threshold), their shared arm
// schedule, linkage, alarm outputs and record channels. Above them the
// channel's live audio level is charted against the threshold while the
// page is shown. The channel page host makes it once and hands it the hub,
// the event capability and the channel.
//
// The setting is the channel's item of the batch setting 3366; edits reach
// the hub's working copy through the schedule editor, the all-day arming of
// a detection switched on, and "Apply", which sends the item at once. An
// item whose read failed is reported once when the page loads and never
// written: "Apply" stays disabled until a load reads it.
class CEventAudioConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    static constexpr int kChartWidth = 420;
    static constexpr int kChartHeight = 150;

    CEventAudioConfig(int channel, QWidget* parent);
    ~CEventAudioConfig() override;

    // The event capability of the channel the host shows.
    void SetEventAbility(const EventAbility& ability);
    const EventAbility& GetEventAbility() const { return m_struEventAbility; }
    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;
    // The window's context: its hub, and how the page speaks and reaches
    // the previews.
    void SetPageContext(const CPageContext& context) override;

    void InitUIControl();
    void InitData();
    void BusinessControlDisplay();
    void ShowStreamInfoAudio(int unused);
    // The form into the working copy; false, nothing written, while the
    // item is unread.
    bool SavePageAudio();
    void EmitSignal(int value);

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    Ui_EventAudioCfg* Form() const { return m_ui.get(); }
    bool ItemRead() const { return m_item.WasRead(); }
    // The open level connection, -1 when none, and its channel.
    int LevelHandle() const { return m_lInputVolumeHandle; }
    int LevelChannel() const { return m_iLevelChannel; }

signals:
    void SignalRecvAudioVolume(int value);

public slots:
    void OnExceptiomCheckStateChanged();
    void OnAbnormalCheckStateChanged();
    void OnShowAudioTemp();
    void OnSetAudioAlarmOutState();
    void OnSliderSensitivityValueChanged(int value);
    void OnSliderThresholdValueChanged(int value);
    void OnBtnSaveAudio();
    void OnSetChartValue(int value);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    typedef CEventLinkageRules::EBox EBox;

    bool ReadItem(NET_DVR_AUDIO_EXCEPTION& item);
    void WriteItem(NET_DVR_AUDIO_EXCEPTION& item);
    bool Ready() const;
    bool VoicePresent() const;
    int MaxSegments() const;
    void SetScheduleText(const QString& text);
    void SetAudioBoxesEnabled(bool enabled);
    void SetActionsEnabled(bool enabled);
    void SetTableEnabled(bool enabled);
    void EnableHandling();
    void FillAlarmOutTable(const std::set<int>& marks);
    void FillRecordTable(const std::set<int>& marks);
    // The numbers of the checked rows of the output (or record) table.
    std::vector<int> CheckedNumbers(bool outputs) const;
    void ShowLastError(const QString& record, bool get);
    void StartLevel();
    void StopLevel();

    std::unique_ptr<Ui_EventAudioCfg> m_ui;
    CPageContext m_context;
    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    int m_iDeviceType = -1;
    int m_iUserID = -1;
    int m_iMatrixUserID = -1;
    int m_lInputVolumeHandle = -1;
    int m_iLevelChannel = -1;
    // The services the level connection was started through, and its
    // ticket there.
    IPageServices* m_levelServices = nullptr;
    void* m_levelTicket = nullptr;
    int m_iChartWidth = kChartWidth;
    int m_iChartHeight = kChartHeight;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    EventAbility m_struEventAbility;
    bool m_bAbilitySet = false;
    CEventBatchItem<AudioExceptionConfig> m_item;
};

}  // namespace YKConfig

#endif
