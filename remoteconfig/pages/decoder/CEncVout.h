#ifndef YK_CONFIG_PAGES_DECODER_CENCVOUT_H
#define YK_CONFIG_PAGES_DECODER_CENCVOUT_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_Ui_EncVout;

// The output of one display channel of an encoder card: its window count and,
// by the kind of output, its video format (BNC) or resolution (HDMI). It
// edits the record the page hands it; the page saves it.
class CEncVout : public CBaseDialog {
    Q_OBJECT

public:
    explicit CEncVout(QWidget* parent);
    ~CEncVout() override;

    void SetOutputConfig(const NET_DVR_CODER_SERVER_OUTPUT_CFG& record) { m_struOutput = record; }
    const NET_DVR_CODER_SERVER_OUTPUT_CFG& OutputConfig() const { return m_struOutput; }
    void SetCardIndex(int cardIndex) { m_iCardIndex = cardIndex; }
    void SetDisplayIndex(int displayIndex) { m_iDisplayIndex = displayIndex; }
    void SetCodeCardAbility(const NET_DVR_CODESVR_ABILITY& ability);

    void ShowDisplayInfo();
    static bool GetResolutionString(unsigned int code, char* buffer);

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui_Ui_EncVout> m_ui;
    NET_DVR_CODER_SERVER_OUTPUT_CFG m_struOutput{};
    int m_iCardIndex = -1;
    int m_iDisplayIndex = 0;
    std::unique_ptr<NET_DVR_CODESVR_ABILITY> m_pAbility;
};

}  // namespace YKConfig

#endif
