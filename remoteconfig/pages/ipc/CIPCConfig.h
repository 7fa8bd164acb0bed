#ifndef YK_CONFIG_PAGES_IPC_CIPCCONFIG_H
#define YK_CONFIG_PAGES_IPC_CIPCCONFIG_H

#include <memory>

#include <QString>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

class QKeyEvent;
class QWidget;

namespace YKConfig {

class Ui_CIPC_ConfigClass;

// The network address and port of the camera behind an IP channel. The
// window hands in the camera's address, port and the channel's name, runs
// the dialog through CModalSeam::ExecDialog and, after 1 with
// m_bNetChanged set, sends m_struIPCNetCfg itself. Talks to no device.
class CIPCConfig : public CBaseDialog {
    Q_OBJECT

public:
    explicit CIPCConfig(QWidget* parent);
    ~CIPCConfig() override;

    void GetNetAndName(QString address, QString port, QString name);
    void ShowIPCInfo();

    QString Address() const { return m_strIP; }
    QString Port() const { return m_strPort; }
    QString Name() const { return m_strChannelName; }
    Ui_CIPC_ConfigClass* Form() const { return m_ui.get(); }

    // Given back after 1: set, with the record filled, only when the
    // operator applied a changed address or port that passed the checks.
    bool m_bNetChanged = false;
    NET_DVR_IPC_NETCFG m_struIPCNetCfg{};

public slots:
    void SlotSettings();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_CIPC_ConfigClass> m_ui;
    QString m_strIP;
    QString m_strPort;
    QString m_strChannelName;
};

}  // namespace YKConfig

#endif
