#ifndef YK_CONFIG_PAGES_EVENT_CEVENTCOVERCONFIG_H
#define YK_CONFIG_PAGES_EVENT_CEVENTCOVERCONFIG_H

#include <memory>
#include <set>

#include "event/CEventPicturePage.h"

class QPushButton;

namespace YKConfig {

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
class CEventCoverConfig : public CEventPicturePage<VideoHideHolidayConfig, HideDetection> {
    Q_OBJECT

public:
    CEventCoverConfig(int channel, QWidget* parent);
    ~CEventCoverConfig() override;

    void SetChannelNo(int channel) override;

    void InitUIControl() override;
    void InitData();
    void BusinessControlDisplay();
    void ShowStreamInfoCover(int unused);
    void InitDrawFunctionAndControl();
    // The form into the hub's working copy of 8205; false, nothing
    // written, when the record cannot be read.
    bool SavePageCover();

    Ui_EventCoverCfg* Form() const { return m_ui.get(); }

public slots:
    void OnBtnSaveCover();
    void OnCoverCheckStateChanged();
    void OnShowCoverTemp();
    void SetTamperingAlarmOutState();
    void OnSliderSensitivityValueChanged(int value);

private:
    SPageRefusal FormFromWidgets() override;
    void SetControlsEnabled(bool enabled);

    std::unique_ptr<Ui_EventCoverCfg> m_ui;
    // The preview's reference height of the channel's standard: a drawn
    // area never reaches below it.
    int m_iReferenceHeight = 288;
};

}  // namespace YKConfig

#endif
