#ifndef YK_CONFIG_PAGES_EVENT_CEVENTVEDIOLOSSCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTVEDIOLOSSCONFIG_H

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
class Ui_EventVedioLossCfg;

// The video loss page of one channel: whether the device raises an alarm
// when the channel's video is lost, its arm schedule (with the holiday day),
// what it triggers and which alarm outputs. The channel's live video plays
// above the controls, without any drawing. The channel page host makes it
// once and hands it the hub, the capability and the channel to show.
//
// Edits live in the hub's working copies of the picture record (config
// 8205) and the holiday record (8208) until "Apply" sends them. A record
// whose read failed is never written: the page reports the failure once
// when it loads, and "Apply" sends only what was read.
class CEventVedioLossConfig : public CBaseDlgWithChannel {
    Q_OBJECT

public:
    CEventVedioLossConfig(int channel, QWidget* parent);
    ~CEventVedioLossConfig() override;

    // The video-picture capability of the channel the host shows.
    void SetVideoPicAbility(const VideoPicAbility& ability);
    const VideoPicAbility& GetVideoPicAbility() const { return m_struVideoPicAbility; }
    bool ShowWnd() override;
    void SetChannelNo(int channel) override;
    void ReInit() override;
    // The window's context: its hub, and how the page speaks and reaches
    // the previews.
    void SetPageContext(const CPageContext& context) override;

    void InitUIControl();
    void InitData();
    void BusinessControlDisplay();
    void ShowStreamInfoVedioLoss(int unused);
    void InitDrawFunctionAndControl();
    // The form into the hub's working copy of 8205; false, nothing
    // written, when the record cannot be read.
    bool SavePageVedioLoss();

    // The channel shown, -1 before the first.
    int GetChannelNo() const { return m_iChannelNo; }
    int GetDeviceType() const { return m_iDeviceType; }
    Ui_EventVedioLossCfg* Form() const { return m_ui.get(); }
    // What the last load could read.
    bool PictureRead() const { return m_records.PictureRead(); }
    bool HolidayRead() const { return m_records.HolidayRead(); }

public slots:
    void OnBtnSaveVedioLoss();
    void OnVideoLossCheckStateChanged();
    void OnShowVideoLossTemp();
    void SetVideolossAlarmOutState();

private:
    typedef CEventLinkageRules::EBox EBox;

    int HubHandle() const;
    bool HolidayInUse();
    bool HolidayEnabled();
    int MaxSegments() const;
    // How the arm schedule is shown now.
    CEventPictureRecords<VideoLostHolidayConfig>::SSchedule Schedule();
    // Reads the channel's records into the buffers; false when it failed.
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

    std::unique_ptr<Ui_EventVedioLossCfg> m_ui;
    CPageContext m_context;
    CEventLinkagePanel m_panel;
    int m_iChannelNo = -1;
    int m_iDeviceType = -1;
    CPreviewWndMgr* m_pPreviewMgr = nullptr;
    VideoPicAbility m_struVideoPicAbility;
    CEventPictureRecords<VideoLostHolidayConfig> m_records;
};

}  // namespace YKConfig

#endif
