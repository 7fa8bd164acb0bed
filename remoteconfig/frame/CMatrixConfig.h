#ifndef YK_CONFIG_FRAME_CMATRIXCONFIG_H
#define YK_CONFIG_FRAME_CMATRIXCONFIG_H

#include <memory>

#include "Window/CMainWindow.h"
#include "XRNetSDK.h"
#include "YKRemConfigApi.h"

class QModelIndex;

namespace YKConfig {

class Ui_MatrixConfig;

// The window of a matrix (video integrated platform, window kind 6): the
// main control panel and the boards in its slots, one table per kind. A
// board's address is edited on the window's own copy of the subsystem list
// and written with Apply; a board's configuration opens in the board's own
// window, nested in this one, on a login this window makes and gives back.
class CMatrixConfig : public CMainWindow {
    Q_OBJECT

public:
    explicit CMatrixConfig(QWidget* parent);
    ~CMatrixConfig() override;

    // False for a negative login or without hub; otherwise binds the login
    // in the process-wide matrix model and the hub, and starts over.
    bool Init(int userId);
    // The tree, the main panel's table and the subsystem list; false
    // without login or when the list cannot be read.
    bool ShowFrame();
    void SetNeedReLoginCallBack(YKRemMsgCallBack callback, void* userData);
    // A nested board window closed (reason 2) or its board rebooted
    // (reason 1): the board's login goes; after a reboot the list is read
    // from the matrix again.
    void AfterSubSysClose(int handle, int reason);
    void SetUserID(int userId);

    int GetUserID() const { return m_lUserID; }
    // Records of the working copy with a subsystem type set.
    int SubsystemCount() const;
    int CurrentItem() const { return m_iCurItem; }
    int SelectedSubsystem() const { return m_iSelSubsys; }
    bool ReloadPending() const { return m_bReloadSubsys; }
    const NET_DVR_ALLSUBSYSTEMINFO_V40& WorkingCopy() const { return *m_struAllSubsysInfo; }
    // The board login a nested window runs on, -1 when none.
    int HeldBoardLogin() const { return m_lBoardLogin; }
    Ui_MatrixConfig* Form() const { return m_ui.get(); }

public slots:
    void ClickMatrixConfigSlot(int iID, int iParentID);
    void ClickTableViewSlot(const QModelIndex& index);
    void DoubleClickTableViewSlot(const QModelIndex& index);
    void on_RemoteCfgBtn_clicked();
    void on_ApplyBtn_clicked();
    void on_RefreshBtn_clicked();
    void OnRebootMatrix();
    void ClickSaveBtn();

private:
    void InitUI();
    void showListTable(int item);
    void ShowPanelRow();
    void ShowSubsystemRows(int type);
    // The matrix could not give its subsystem information: told over the
    // window with the device's error.
    void TellSubsystemsUnread();
    // The record index of the row (its column 1's user data), -1 when the
    // row carries none in range.
    int RecordOfRow(const QModelIndex& index) const;
    void OpenBoardWindow();
    void OpenControlPanel();
    void LogoutHeldBoard();

    std::unique_ptr<Ui_MatrixConfig> m_ui;
    int m_lUserID = -1;
    std::unique_ptr<NET_DVR_ALLSUBSYSTEMINFO_V40> m_struAllSubsysInfo;
    bool m_bReloadSubsys = true;
    int m_iCurItem = 0;
    int m_iSelSubsys = -1;
    YKRemMsgCallBack m_fnMsgCallBack = nullptr;
    void* m_pMsgUserData = nullptr;
    // The decoder window reports no plain close, so the login is held here
    // until its window's run returns.
    int m_lBoardLogin = -1;
};

}  // namespace YKConfig

#endif
