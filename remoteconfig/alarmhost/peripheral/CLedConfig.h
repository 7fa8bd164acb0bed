#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CLEDCONFIG_H

#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class Ui_CLedConfig;

// The LED text screen an alarm panel drives: its name, colours, size and
// the content it shows. A setting the panel would not give is listed in
// one "Error" box and never written back, while the other is shown and
// saved; a panel without the screen gets the page disabled.
class CLedConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CLedConfig(QWidget* parent = nullptr);
    ~CLedConfig() override;

    bool ShowWnd() override;
    void InitControl();
    void FillUIByConfig();
    Ui_CLedConfig* Form() const { return m_ui.get(); }

public slots:
    void OnSlotSettings() { Save(); }

protected:
    void ShowForm() override { FillUIByConfig(); }
    SPageRefusal FormFromWidgets() override;
    // Both settings go out, each failure told on its own.
    SPageSent SendSlots() override;
    QString ReadFailureNameOf(int configId) const override;
    QString SaveFailureNameOf(int configId) const override { return ReadFailureNameOf(configId); }

private:
    std::unique_ptr<Ui_CLedConfig> m_ui;
    CRecordSlot<LEDScreenConfig>& m_screen;
    CRecordSlot<LEDContentConfig>& m_content;
};

}  // namespace YKConfig

#endif
