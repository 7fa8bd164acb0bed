#ifndef YK_CONFIG_PAGES_ZHV_CZHVNETWORK_H
#define YK_CONFIG_PAGES_ZHV_CZHVNETWORK_H

#include <memory>

#include "zhv/CZHVPage.h"

namespace YKConfig {

class Ui_ZHVNetworkPage;

// The server's address (shown only) and port. A port the server took, or
// an Apply after one it took, asks whether to reboot, as the port takes
// effect only then; a reboot that went through closes the window.
class CZHVNetwork : public CZHVPage {
    Q_OBJECT

public:
    explicit CZHVNetwork(QWidget* parent);
    ~CZHVNetwork() override;

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    SPageSent SendSlots() override;
    bool AfterSend(bool changed) override;
    QString ReadFailureName() const override;

private:
    std::unique_ptr<Ui_ZHVNetworkPage> m_ui;
    CRecordSlot<NetWorkConfig>& m_network;
};

}  // namespace YKConfig

#endif
