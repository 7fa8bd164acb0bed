#ifndef YK_CONFIG_PAGES_ZHV_CZHVINFORMATION_H
#define YK_CONFIG_PAGES_ZHV_CZHVINFORMATION_H

#include <memory>

#include "CRecordPage.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_ZHVInformationPage;

// The ZHV server's information: its type, channels, serial and version,
// read-only. The window shows what it read to open at all; once the window
// has its login the page reads the parameters through the hub on each
// visit (its copy answers), and never writes them.
class CZHVInformation : public CRecordPage {
    Q_OBJECT

public:
    explicit CZHVInformation(QWidget* parent);
    ~CZHVInformation() override;

    void ShowDevice(const NET_DVR_DEVICECFG_V40& device);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return {}; }
    SPageSent SendSlots() override { return {}; }
    QString ReadFailureName() const override;

private:
    std::unique_ptr<Ui_ZHVInformationPage> m_ui;
    CRecordSlot<SoftHardwareConfig>& m_device;
};

}  // namespace YKConfig

#endif
