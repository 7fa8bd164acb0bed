#ifndef YK_CONFIG_PAGES_DECODER_CFISHEYEDISPLAYCONFIGWIDGET_H
#define YK_CONFIG_PAGES_DECODER_CFISHEYEDISPLAYCONFIGWIDGET_H

#include <memory>

#include "CRecordPage.h"
#include "FishEyeAbility.h"
#include "XRNetSDK.h"
#include "decoder/FisheyeDisplayRules.h"

namespace YKConfig {

class Ui_CFishEyeDisplayConfigUI;

// How a fisheye camera presents its picture: mounting, stream mode and
// real-time output of channel 1, with the rows and choices its fisheye
// capability lists. Apply sends at once and, when the device needs it after
// a change of the real-time output, offers the reboot. One record, read once
// per visit and saved by the page kit. GUI thread; the capability request
// and the device calls block.
class CFisheyeDisplayConfigWidget : public CRecordPage {
    Q_OBJECT

public:
    explicit CFisheyeDisplayConfigWidget(QWidget* parent);
    ~CFisheyeDisplayConfigWidget() override;

    // Asks for the capability again, then reads the setting and shows
    // both; a setting that cannot be read is named once and disables the
    // page.
    bool ShowWnd() override;
    void ShowFisheyeInfo() { ShowWnd(); }
    void GetFisheyeAbility();
    void ShowFisheyeDisplay(const NET_DVR_PREVIEW_DISPLAYCFG& display);
    // The controls into the slot; nothing without the capability or an
    // unread setting.
    void SetFisheyeDisplay();

    const FishEyeAbility& Ability() const { return m_FishEyeAbility; }

public slots:
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QPushButton* ApplyButton() override;
    SPageSent SendSlots() override;
    bool AfterSend(bool changed) override;

private:
    // Which of the two rows that show byte 6 the operator changed last.
    void NoteChanged(FisheyeDisplayRules::ELastChanged row);

    std::unique_ptr<Ui_CFishEyeDisplayConfigUI> m_ui;
    FishEyeAbility m_FishEyeAbility;
    CRecordSlot<FisheyeDisplayConfig>& m_display;
    // Whether the save under way changes what the device reboots for.
    bool m_bRebootWanted = false;
    bool m_bFilling = false;
    FisheyeDisplayRules::ELastChanged m_lastChanged = FisheyeDisplayRules::ELastChanged::None;
};

}  // namespace YKConfig

#endif
