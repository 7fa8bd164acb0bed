#ifndef YK_CONFIG_PAGES_DECODER_CCODEDISPLAY_H
#define YK_CONFIG_PAGES_DECODER_CCODEDISPLAY_H

#include <memory>

#include "CContextPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_CCodeDisplay;

// The encoder cards of a device: each card's kind, code channels and display
// channels, and for the chosen display channel its output settings and the
// windows it shows. It keeps no record of its own: each button reads the
// output record of the display channel picked then.
class CCodeDisplay : public CContextPage {
    Q_OBJECT

public:
    explicit CCodeDisplay(QWidget* parent);
    ~CCodeDisplay() override;
    bool ShowWnd() override;
    void InitControl();
    // The capability record as the page holds it, types already kinds.
    const NET_DVR_CODESVR_ABILITY& CodeCardAbility() const { return *m_pAbility; }

public slots:
    void CardChange(int cardIndex);
    void OnEncDisplayParam();
    void OnEncDisplayStart();

private:
    void ShowCard(int cardIndex);
    // The current card and display indexes and their display channel; false
    // when either list has no current item.
    bool CurrentDisplay(int& cardIndex, int& displayIndex, int& channel) const;

    std::unique_ptr<Ui_CCodeDisplay> m_ui;
    std::unique_ptr<NET_DVR_CODESVR_ABILITY> m_pAbility;
};

}  // namespace YKConfig

#endif
