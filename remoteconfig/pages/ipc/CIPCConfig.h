#ifndef YK_CONFIG_PAGES_IPC_CIPCCONFIG_H
#define YK_CONFIG_PAGES_IPC_CIPCCONFIG_H

#include <QString>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

// The network parameters of the camera behind an IP channel. The window
// hands it the camera's address, port and channel name; after 1 it sends
// the record when the operator applied settings. Talks to no device.
class CIPCConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CIPCConfig(QWidget* parent);

    void GetNetAndName(QString address, QString port, QString name);
    void ShowIPCInfo();

    QString Address() const { return m_strAddress; }
    QString Port() const { return m_strPort; }
    QString Name() const { return m_strName; }

    // Given back after 1.
    bool m_bApplied = false;
    NET_DVR_IPC_NETCFG m_struIPCNetCfg{};

private:
    QString m_strAddress;
    QString m_strPort;
    QString m_strName;
};

}  // namespace YKConfig

#endif
