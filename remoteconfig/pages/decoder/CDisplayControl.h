#ifndef YK_CONFIG_PAGES_DECODER_CDISPLAYCONTROL_H
#define YK_CONFIG_PAGES_DECODER_CDISPLAYCONTROL_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_ui_DisplayControl;

// Starts and stops single windows of a display channel of an encoder card
// with a code channel and audio. It talks to the device itself: every
// Confirm acts at once, and each opening reads the windows again.
class CDisplayControl : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDisplayControl(QWidget* parent);
    ~CDisplayControl() override;
    // The window's context: its messages.
    void SetPageContext(const CPageContext& context) override {
        m_context = context;
        CBaseDlgWithBusiness::SetPageContext(context);
    }

    void SetCardIndex(int cardIndex) { m_iCardIndex = cardIndex; }
    void SetDisplayIndex(int displayIndex) { m_iDisplayIndex = displayIndex; }
    void SetWindowCount(int windows) { m_iWindowCount = windows; }
    void SetUserID(int userId) { m_iUserID = userId; }
    void SetCodeCardAbility(const NET_DVR_CODESVR_ABILITY& ability);

    void ShowDisplayInfo();

public slots:
    void RegionChange(int index);
    void SlotSettings();
    void OnWinStatusChanged(int state);

private:
    int DisplayChannel() const;
    // The device's error text after what failed, so the box says which step.
    void ShowSdkError(const QString& failed);
    // After a read that gave no state of the window, failed or naming one
    // the box cannot hold: nothing shown as the window's, nothing to confirm.
    void ShowStateUnknown();
    // False while the box shows no state: Confirm then sends nothing.
    bool StateKnown() const;
    // False also while the box starts the window and no code channel or no
    // audio is current: the start would name none.
    bool Confirmable() const;
    void UpdateConfirm();

    std::unique_ptr<Ui_ui_DisplayControl> m_ui;
    int m_iCardIndex = -1;
    int m_iDisplayIndex = 0;
    int m_iWindowCount = 0;
    int m_iUserID = -1;
    CPageContext m_context;
    std::unique_ptr<NET_DVR_CODESVR_ABILITY> m_pAbility;
};

}  // namespace YKConfig

#endif
