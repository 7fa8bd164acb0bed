#ifndef YK_CONFIG_PAGES_EVENT_CEVENTCOVERCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTCOVERCONFIG_H

#include <memory>
#include <set>
#include <vector>

#include "CBaseDlgWithChannel.h"
#include "CPageContext.h"
#include "VideoPicAbility.h"
#include "event/CEventLinkagePanel.h"
#include "event/CEventPictureRecords.h"

class QCheckBox;

namespace YKConfig {

class CPreviewWndMgr;
class CStreamPreviewWnd;
class Ui_EventCoverCfg;

// The video tampering page of one channel: whether the device watches the
// channel for a covered lens and how keenly (sensitivity 1-3), the one
// rectangle it watches, drawn on the live preview, the arm schedule with
// the holiday day, the linkage and the alarm outputs. The channel page host
// makes it once and hands it the hub, the channels a copy may reach, the
// capability and the channel to show.
//
// Edits live in the hub's working copies of the picture record (config
// 8205) and the holiday record (8209) until "Apply" sends them; the drawn
// area reaches the working copy only then. A record whose read failed is
// never written: the page reports the failure once when it shows the
// channel.
class CEventCoverConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CEventCoverConfig(int channel, QWidget* parent);
    ~CEventCoverConfig() override;

    // The video-picture capability of the channel the host shows.
    void SetVideoPicAbility(const VideoPicAbility& ability);
    const VideoPicAbility& GetVideoPicAbility() const { return m_struVideoPicAbility; }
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
    void ShowStreamInfoCover(int unused);
    void InitDrawFunctionAndControl();
    // The form into the hub's working copy of 8205; false, nothing
    // written, when the record cannot be read.
    bool SavePageCover();

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    const std::vector<int>& AnalogChannels() const { return m_vecAnalogChannels; }
    const std::vector<int>& IPChannels() const { return m_vecIPChannels; }
    int StartIPChannel() const { return m_iStartIPChannel; }
    int GetDeviceType() const { return m_iDeviceType; }
    Ui_EventCoverCfg* Form() const { return m_ui.get(); }
    // What the last showing of a channel could read.
    bool PictureRead() const { return m_records.PictureRead(); }
    bool HolidayRead() const { return m_records.HolidayRead(); }

public slots:
    void OnBtnSaveCover();
    void OnCoverCheckStateChanged();
    void OnShowCoverTemp();
    void SetTamperingAlarmOutState();
    void OnSliderSensitivityValueChanged(int value);

private:
    typedef CEventLinkageRules::EBox EBox;

    int HubHandle() const;
    CStreamPreviewWnd* Preview() const;
    bool HolidayEnabled();
    bool HolidayInUse();
    int MaxSegments() const;
    // How the arm schedule is shown now.
    CEventPictureRecords<VideoHideHolidayConfig>::SSchedule Schedule();
    bool ReadPicture(NET_DVR_PICCFG_V40& picture);
    bool ReadHoliday(NET_DVR_HOLIDAY_HANDLE& holiday);
    void SetScheduleText(const QString& text);
    void SetControlsEnabled(bool enabled);
    void SetTableEnabled(bool enabled);
    void FillAlarmOutTable(const std::set<int>& marks);
    std::vector<int> CheckedOutputs() const;
    CEventLinkageRules::BoxStates BoxStates() const;
    void ShowLastError(const QString& record, bool get);
    void UpdateApplyState();

    std::unique_ptr<Ui_EventCoverCfg> m_ui;
    CPageContext m_context;
    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    std::vector<int> m_vecAnalogChannels;
    std::vector<int> m_vecIPChannels;
    int m_iStartIPChannel = 0;
    int m_iDeviceType = -1;
    CPreviewWndMgr* m_pPreviewMgr = nullptr;
    bool m_bPreviewWired = false;
    VideoPicAbility m_struVideoPicAbility;
    // The preview's reference height of the channel's standard: a drawn
    // area never reaches below it.
    int m_iReferenceHeight = 288;
    CEventPictureRecords<VideoHideHolidayConfig> m_records;
};

}  // namespace YKConfig

#endif
