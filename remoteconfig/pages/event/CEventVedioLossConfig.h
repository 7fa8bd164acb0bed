#ifndef YK_CONFIG_PAGES_EVENT_CEVENTVEDIOLOSSCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTVEDIOLOSSCONFIG_H

#include <memory>
#include <set>

#include "event/CEventPicturePage.h"

class QPushButton;

namespace YKConfig {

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
class CEventVedioLossConfig : public CEventPicturePage<VideoLostHolidayConfig, VILostDetection> {
    Q_OBJECT

public:
    CEventVedioLossConfig(int channel, QWidget* parent);
    ~CEventVedioLossConfig() override;

    void SetChannelNo(int channel) override;

    void InitUIControl() override;
    void InitData();
    void BusinessControlDisplay();
    void ShowStreamInfoVedioLoss(int unused);
    void InitDrawFunctionAndControl();
    // The form into the hub's working copy of 8205; false, nothing
    // written, when the record cannot be read.
    bool SavePageVedioLoss();

    Ui_EventVedioLossCfg* Form() const { return m_ui.get(); }

public slots:
    void OnBtnSaveVedioLoss();
    void OnVideoLossCheckStateChanged();
    void OnShowVideoLossTemp();
    void SetVideolossAlarmOutState();

private:
    SPageRefusal FormFromWidgets() override;
    void SetControlsEnabled(bool enabled);

    std::unique_ptr<Ui_EventVedioLossCfg> m_ui;
};

}  // namespace YKConfig

#endif
