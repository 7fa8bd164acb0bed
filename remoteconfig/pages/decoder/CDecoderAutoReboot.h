#ifndef YK_CONFIG_PAGES_DECODER_CDECODERAUTOREBOOT_H
#define YK_CONFIG_PAGES_DECODER_CDECODERAUTOREBOOT_H

#include <memory>

#include "decoder/CDecoderPage.h"

namespace YKConfig {

class Ui_DecoderAutoRebootPage;

// The day and time at which the decoder restarts itself, weekly or monthly
// as the device keeps it. The window reads the settings as it loads the
// device, so the first visit shows the hub's copy; every later visit asks
// the device again. A device whose decoder ability offers no automatic
// reboot, or whose settings cannot be read, shows no controls but Apply.
class CDecoderAutoReboot : public CDecoderPage {
    Q_OBJECT

public:
    explicit CDecoderAutoReboot(QWidget* parent);
    ~CDecoderAutoReboot() override;

    // Whether the device offers the setting at all; until told, it does.
    void SetOffered(bool offered);
    bool ShowWnd() override;
    const NET_DVR_AUTO_REBOOT_CFG& AutoReboot() const;

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    SPageSent SendSlots() override;
    QString ReadFailureName() const override;

private:
    void ShowControls(bool shown);

    std::unique_ptr<Ui_DecoderAutoRebootPage> m_ui;
    CRecordSlot<DecoderAutoRebootConfig>& m_reboot;
    bool m_offered = true;
};

}  // namespace YKConfig

#endif
