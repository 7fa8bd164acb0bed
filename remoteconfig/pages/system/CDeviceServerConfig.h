#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICESERVERCONFIG_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICESERVERCONFIG_H

#include <memory>

#include "CRecordPage.h"
#include "system/DeviceServerRules.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class Ui_DlgDeviceServerConfig;

// The switches of the device's own services: IR lamp, ABF and telnet. One
// record, read and saved by the page kit; the rows shown follow what the
// device's documents offer.
class CDeviceServerConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CDeviceServerConfig(QWidget* parent);
    ~CDeviceServerConfig() override;

    // Shows the rows the device offers, then reads the service switches;
    // the page is off while a visit could not read them.
    bool ShowWnd() override;
    void ShowDevServerInfo() { ShowWnd(); }

public slots:
    void SlotSettings() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override { return tr("device server"); }
    QString SaveFailureName() const override { return tr("device server"); }
    QPushButton* ApplyButton() override;

private:
    DeviceServerRules::Checks ShownChecks() const;

    std::unique_ptr<Ui_DlgDeviceServerConfig> m_ui;
    // The record as last read or saved; zeroed until a read succeeds.
    NET_DVR_DEVSERVER_CFG m_struDevServerCfg{};
    DeviceServerRules::Offered m_offered;
    CRecordSlot<DeviceServerConfig>& m_server;
};

}  // namespace YKConfig

#endif
