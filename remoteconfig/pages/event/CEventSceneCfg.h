#ifndef YK_CONFIG_PAGES_EVENT_CEVENTSCENECFG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTSCENECFG_H

#include <memory>
#include <vector>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "EventAbility.h"
#include "event/CEventGroupSlots.h"
#include "event/CEventLinkagePanel.h"

namespace YKConfig {

class Ui_EventSceneCfg;

// The scene change detection page of one channel: whether the device
// watches the channel for a change of scene, how sensitive it is, when it
// is armed, how it alarms, which outputs it drives and which channels it
// records. The setting is a batch record per channel and group of 64 linked
// outputs and channels, so recorders with many of them link all. The channel page host makes it once and hands it the
// hub, the capability and the channel to show.
//
// A group whose read failed is never written: the page reports the failure
// once when it loads, and "Apply" sends only the groups it read.
class CEventSceneCfg : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    explicit CEventSceneCfg(QWidget* parent);
    ~CEventSceneCfg() override;

    // The event capability of the channel the host shows.
    void SetEventAbility(const EventAbility& ability);
    const EventAbility& GetEventAbility() const { return m_struEventAbility; }
    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_context; }
    void SetChannelNo(int channel) override;
    void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels,
                            int firstIpChannel) override;
    void ReInit() override;

    // Reads every group of the channel; with report a failure is shown.
    void GetSceneDetectCfg(bool report);
    void SetSceneDetectCfg();

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int GroupCount() const { return m_panel.GroupCount(); }
    // The channel's settings as the page holds them (the last group read,
    // with the schedule edited since).
    const NET_DVR_SCENECHANGE_DETECTION& Record() const { return m_struRecord; }
    Ui_EventSceneCfg* Form() const { return m_ui.get(); }

public slots:
    void OnSlotApply();
    void OnSlotArmSchedule();
    void OnSlotSceneDetectEnabled();
    void OnSlotAlarmOutEnabled();
    void OnSlotDetectSensitivityChanged(int value);

private:
    bool Supported() const;
    void InitCtrlState();
    void UpdateUIByAbility();
    void ArrageHandleTypeLayout();
    void InitGrouInfo();
    void InitAlarmOutChans();
    void InitRecordChans();
    void SetGroupChansToWnd();
    void GetGroupChansFromWnd(int group, BYTE* record) const;
    void SetSceneDetectCfgToWnd();
    void GetSceneDetectCfgFromWnd(NET_DVR_SCENECHANGE_DETECTION& record) const;

    std::unique_ptr<Ui_EventSceneCfg> m_ui;
    CPageContext m_context;
    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    EventAbility m_struEventAbility;
    NET_DVR_SCENECHANGE_DETECTION m_struRecord;
    bool m_bAlarmOutOffered = false;
    bool m_bScheduleOffered = false;
    // Each group as read, so the bytes the page does not name go back as
    // the device sent them; a group whose read failed is never sent.
    CEventGroupSlots<SceneConfig> m_groups;
};

}  // namespace YKConfig

#endif
