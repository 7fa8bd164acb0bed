#ifndef YK_CONFIG_PAGES_DECODER_CFISHEYEDISPLAYCONFIGWIDGET_H
#define YK_CONFIG_PAGES_DECODER_CFISHEYEDISPLAYCONFIGWIDGET_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "FishEyeAbility.h"
#include "RecordSlot.h"
#include "XRNetSDK.h"
#include "decoder/FisheyeDisplayRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_CFishEyeDisplayConfigUI;

// How a fisheye camera presents its picture: mounting, stream mode and
// real-time output of channel 1, with the rows and choices its fisheye
// capability lists. Apply sends at once and, when the device needs it after
// a change of the real-time output, offers the reboot. GUI thread; the
// capability request and the device calls block.
class CFisheyeDisplayConfigWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CFisheyeDisplayConfigWidget(QWidget* parent);
    ~CFisheyeDisplayConfigWidget() override;

    bool ShowWnd() override;
    // The window's context: its messages and the close after a reboot.
    void SetPageContext(const CPageContext& context) override;
    // Reads the capability and the setting afresh and shows them; a
    // setting that cannot be read is named once and disables the page.
    void ShowFisheyeInfo();
    void GetFisheyeAbility();
    // As ShowFisheyeInfo, with the capability already held.
    void GetFisheyeDisplay();
    void ShowFisheyeDisplay(const NET_DVR_PREVIEW_DISPLAYCFG& display);
    // The controls into the hub's working copy.
    void SetFisheyeDisplay();

    const FishEyeAbility& Ability() const { return m_FishEyeAbility; }

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ReadAndShowDisplay();
    // Which of the two rows that show byte 6 the operator changed last.
    void NoteChanged(FisheyeDisplayRules::ELastChanged row);

    std::unique_ptr<Ui_CFishEyeDisplayConfigUI> m_ui;
    FishEyeAbility m_FishEyeAbility;
    CPageContext m_context;
    // Channel 1's setting as this visit read it: one whose read failed is
    // never written back.
    CRecordSlot<FisheyeDisplayConfig> m_display{nullptr, FisheyeDisplayRules::kChannel};
    bool m_bFilling = false;
    FisheyeDisplayRules::ELastChanged m_lastChanged = FisheyeDisplayRules::ELastChanged::None;
};

}  // namespace YKConfig

#endif
