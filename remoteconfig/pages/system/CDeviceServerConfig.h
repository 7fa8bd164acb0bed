#ifndef YK_CONFIG_PAGES_SYSTEM_CDEVICESERVERCONFIG_H
#define YK_CONFIG_PAGES_SYSTEM_CDEVICESERVERCONFIG_H

#include <memory>

#include "CBaseDlgWithBusiness.h"
#include "system/DeviceServerRules.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

class QKeyEvent;

namespace YKConfig {

class Ui_DlgDeviceServerConfig;

// The switches of the device's own services: IR lamp, ABF and telnet.
class CDeviceServerConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CDeviceServerConfig(QWidget* parent);
    ~CDeviceServerConfig() override;

    bool ShowWnd() override;
    // Reads the service switches (config id 86) and shows those the
    // device offers.
    void ShowDevServerInfo();

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    DeviceServerRules::Checks ShownChecks() const;

    std::unique_ptr<Ui_DlgDeviceServerConfig> m_ui;
    NET_DVR_DEVSERVER_CFG m_struDevServerCfg{};
    DeviceServerRules::Offered m_offered;
    // Nothing read in this showing is ever written back.
    bool m_bRead = false;
};

}  // namespace YKConfig

#endif
