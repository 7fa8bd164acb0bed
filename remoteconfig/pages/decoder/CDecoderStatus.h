#ifndef YK_CONFIG_PAGES_DECODER_CDECODERSTATUS_H
#define YK_CONFIG_PAGES_DECODER_CDECODERSTATUS_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_DecoderStatusPage;

// The decoder's information: type, counts, serial and versions, read-only.
// The window shows what it read to open at all; once the hub has the login
// the page reads the parameters through it on each visit (its copy
// answers) and never writes them.
class CDecoderStatus : public CRecordPage {
    Q_OBJECT

public:
    explicit CDecoderStatus(QWidget* parent);
    ~CDecoderStatus() override;

    void ShowDevice(const NET_DVR_DEVICECFG_V40& device);
    // A decoder without channel and alarm counts of its own (a matrix
    // board among them) shows none.
    void ShowCounts(bool shown);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return {}; }
    SPageSent SendSlots() override { return {}; }
    QString ReadFailureName() const override;

private:
    std::unique_ptr<Ui_DecoderStatusPage> m_ui;
    CRecordSlot<SoftHardwareConfig>& m_device;
};

}  // namespace YKConfig

#endif
