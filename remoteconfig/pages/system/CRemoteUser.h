#ifndef YK_CONFIG_PAGES_SYSTEM_CREMOTEUSER_H
#define YK_CONFIG_PAGES_SYSTEM_CREMOTEUSER_H

#include <QMetaObject>
#include <QModelIndex>
#include <QString>

#include <memory>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "UserAbility.h"
#include "XRNetSDK.h"
#include "system/RemoteUserRights.h"
#include "system/RemoteUserRules.h"

class QKeyEvent;

namespace YKConfig {

class Ui_RemoteUser;

// Adds one account to a device's own user table or changes one. The window
// sets the mode, a copy of the whole table (to find the edited slot and
// refuse a name twice), the record to edit, the analog channel count and
// the IP channel groups, then ShowRemoteUserInfo() and runs it through
// CModalSeam::ExecDialog; on 1 it copies m_struUserInfo whole into its
// table. Talks to no device: of the hub it reads only the user capability
// and the device type. The rules live in RemoteUserRules (fields, checks,
// record) and RemoteUserRights (permission and channel rows).
class CRemoteUser : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    enum EOperType {
        kAddUser = RemoteUserRules::kAddUser,
        kModifyUser = RemoteUserRules::kModifyUser,
        kModifyAdministrator = RemoteUserRules::kModifyAdministrator,
        kModifyOwnAccount = RemoteUserRules::kModifyOwnAccount,
    };

    explicit CRemoteUser(QWidget* parent);
    ~CRemoteUser() override;

    // Fills the controls from the input members and the hub; nothing
    // without a hub.
    void ShowRemoteUserInfo();
    // The level list for the operate type, the channel list and the
    // permission list for the preselected level.
    void InitAllControls();
    // m_nUserIndex: the last slot of the table equal to the record.
    void GetUserIndex();
    // A device whose accounts are bound to no address: neither addresses
    // nor rights can be edited.
    void InitForCVR();

    // The permission row of a type, invalid when the list has none.
    QModelIndex GetIndexByType(int type) const;
    void SetRightTreeItemStatus(QModelIndex index, QString text, int checked, int channelNo);
    // A new account gets every listed channel for each checked permission.
    void InitChanPermission();
    // Moves the channel list to a permission: the marks of the one shown
    // before are kept in its list first.
    void ShowRightTree(int type);
    void ShowChannelRight(int type);
    void SetChannelRight(int type);
    void SaveChannelRight(int type);
    void SaveRightTree(int type, int checked);

    int UserIndex() const { return m_nUserIndex; }
    int PasswordLevel() const { return m_nPasswordLevel; }
    int CurrentPermissionType() const { return m_nCurPermissionType; }

    // Input members, filled by the opening window.
    int m_nOperType = kAddUser;
    // Add mode: whether the device keeps user levels (slot 0's level is
    // not 255); without them a new account can only be a guest.
    bool m_bSupportPriority = false;
    // The whole table, over half a megabyte: on the heap.
    std::unique_ptr<NET_DVR_USER_V40> m_struUserCfg;
    // The edited record: zeroed at first; the record to modify is copied in
    // and the save writes it.
    NET_DVR_USER_INFO_V40 m_struUserInfo{};
    WORD m_wDevType = 0;
    BYTE m_byChanNum = 0;
    // One block per group of 64 IP channels; the rows come from the first.
    std::vector<NET_DVR_IPPARACFG_V40> m_vecIPParaCfg;

public slots:
    void OnPerDataChanged(const QModelIndex& current);
    void OnCheckedDataChanged(const QModelIndex& index);
    void OnHeaderDataChanged(int state);
    void SlotSettings();
    void OnUserComboxChanged(int index);
    void OnEditPassword(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Empties the permission list and builds it for the current level.
    void RebuildPermissionList();
    void AppendPermissionRow(const RemoteUserRights::SRow& row);
    std::vector<RemoteUserRights::SRow> PermissionRowsShown() const;
    void ShowStoredRights();
    void ShowStrength(int level);
    void ConnectHeader();

    std::unique_ptr<Ui_RemoteUser> m_ui;
    int m_nUserIndex = -1;
    int m_nPasswordLevel = 0;
    bool m_bShown = false;
    UserAbility m_struUserAbility;
    int m_nLevelIndex = -1;
    bool m_bLevelChanged = false;
    std::vector<int> m_vecChannelNo;
    int m_nCurPermissionType = -1;
    QMetaObject::Connection m_headerConnection;
};

}  // namespace YKConfig

#endif
