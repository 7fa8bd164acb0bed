#ifndef YK_CONFIG_PAGES_IPC_CIPCUPGRADE_H
#define YK_CONFIG_PAGES_IPC_CIPCUPGRADE_H

#include <QByteArray>
#include <QModelIndex>

#include <map>
#include <memory>

#include "ipc/CIpcDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class RemoteConfigSession;
class Ui_CIPCUpgrade;

// The firmware upgrade of up to 64 of a recorder's IP cameras through the
// recorder. The caller hands it the login and the IP channel groups, lists
// them with InitWindow and runs it modally. One upgrade is a long
// configuration whose states come through RemoteConfigSession, behind a busy
// dialog that Cancel ends; a final state fills the result table.
class CIPCUpgrade : public CIpcDialog {
    Q_OBJECT

public:
    explicit CIPCUpgrade(QWidget* parent);
    // Stops a running upgrade.
    ~CIPCUpgrade() override;

    // A copy of the groups is kept: the dialog outlives nothing it was given.
    void SetUpgradeInfo(int userID, std::map<int, NET_DVR_IPPARACFG_V40> groups);
    void InitWindow();
    // Runs the dialog through the library's modal seam; its result.
    int Run();

    int UserID() const { return m_lUserID; }
    const std::map<int, NET_DVR_IPPARACFG_V40>& Groups() const { return m_groups; }
    int UpgradeHandle() const;
    int TickCount() const { return m_iCheckCount; }
    bool LimitConnected() const { return m_bLimitConnected; }

    // The SDK's callback of the upgrade, on an SDK thread: hands the state
    // and a copy of the record on to the dialog's thread, touching nothing.
    static void IPCUpGradeCallback(unsigned int iState, void* pData, unsigned int uLength, void* pUser);
    // The result text of a channel's code, in the dialog's words.
    static QString GetUpgradeErrorInfo(int code);

signals:
    // A state of the running upgrade, on the GUI thread; the record is the
    // SDK's error list as it arrived.
    void SignalUpgradeState(unsigned int iState, QByteArray record);
    // Closes the busy dialog.
    void SignalStopChase();

public slots:
    void OnClickUpgrade();
    void OnStopUpgrade();
    void OnShowUpgradeState(unsigned int iState, const QByteArray& record);
    void OnHeaderDataChanged(int iState);
    void OnCheckedDataChanged(const QModelIndex& index);

private:
    // Fills the request's channel blocks from the ticked rows; true with at
    // least one.
    bool GetUpgradeChannel();
    void SetUpgradeResultInfo(unsigned int iState, const QByteArray& record);
    void ConnectLimit(bool header, bool rows);
    void DisconnectLimit(bool header, bool rows);

    std::unique_ptr<Ui_CIPCUpgrade> m_ui;
    std::map<int, NET_DVR_IPPARACFG_V40> m_groups;
    QByteArray m_request;
    int m_lUserID = -1;
    RemoteConfigSession* m_pUpgrade;  // the upgrade's session and its handle
    bool m_bStop = false;
    int m_iCheckCount = 0;
    bool m_bLimitConnected = false;
};

}  // namespace YKConfig

#endif
