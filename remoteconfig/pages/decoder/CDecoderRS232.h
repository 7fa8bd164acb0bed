#ifndef YK_CONFIG_PAGES_DECODER_CDECODERRS232_H
#define YK_CONFIG_PAGES_DECODER_CDECODERRS232_H

#include <memory>

#include "decoder/CDecoderPage.h"

namespace YKConfig {

class Ui_DecoderRS232Page;

// The first serial port of the decoder. The entries come from the serial
// capability once the window parsed it; a value no entry offers shows no
// entry and is written back as the device gave it. A changed work mode
// asks to reboot where the device's capability says it needs one.
class CDecoderRS232 : public CDecoderPage {
    Q_OBJECT

public:
    explicit CDecoderRS232(QWidget* parent);
    ~CDecoderRS232() override;

    // The lists of the parsed serial capability, and whether the device
    // reboots for a new work mode of the port.
    void ShowLists(const DecoderConfigRules::SSerialLists& lists, bool rebootOnWorkMode);
    bool ShowWnd() override;

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    SPageSent SendSlots() override;
    QString ReadFailureName() const override;

private:
    void EnableControls(bool enabled);
    // The port's values, or no entry for a port never read.
    void ShowValues(bool read);

    std::unique_ptr<Ui_DecoderRS232Page> m_ui;
    CRecordSlot<RS232Config>& m_serial;
    // What the device was last given or gave: an Apply that changes
    // nothing since sends nothing, and after a failed send repeats its
    // failure rather than sending the refused bytes again.
    NET_DVR_RS232CFG_V30 m_taken{};
    bool m_sendFailed = false;
    bool m_rebootOnWorkMode = false;
};

}  // namespace YKConfig

#endif
