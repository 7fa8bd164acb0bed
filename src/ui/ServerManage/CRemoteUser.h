#ifndef KELO_UI_CREMOTEUSER_H
#define KELO_UI_CREMOTEUSER_H

#include <QModelIndex>
#include <QString>

#include <memory>
#include <vector>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace KeloUiForMac {
class Ui_RemoteUser;
}

// Adds a user to a storage server's user table or changes one: type, name,
// password, bound addresses, rights and per-channel rights. The caller sets
// the members, calls ShowRemoteUserInfo(), runs the dialog through
// CModalSeam::ExecDialog and takes m_struUserInfo back only when that
// returns Accepted. Talks to no device.
class CRemoteUser : public CBaseDialog {
    Q_OBJECT

public:
    enum EditMode {
        AddUser,
        ChangeUser,
        ChangeAdministrator,
        ChangeOwnAccount,  // a non-administrator changing their own account
    };

    // What the user type list offers and allows for an edit mode and the
    // edited record's level.
    struct SUserTypeView {
        std::vector<int> levels;  // the rows' levels, in order
        int selected = -1;        // the selected row, -1 none
        bool listEnabled = true;
        bool nameEnabled = true;
    };
    static SUserTypeView UserTypeView(int mode, int level, bool levelsSupported);
    // The level stored on Confirm for the selected row's level (-1 none):
    // where the list is locked the record keeps its own level (none in an
    // added user's case), so a password change never turns an account with
    // a level the list lacks into another one.
    static int StoredLevel(int mode, bool listEnabled, int selectedLevel, int recordLevel);

    explicit CRemoteUser(QWidget* parent);
    ~CRemoteUser() override;

    void ShowRemoteUserInfo();
    void InitAllControls();
    void GetUserIndex();
    QModelIndex GetIndexByType(int type) const;
    static int GetPermissionSdkValue(int type);
    QString PermissionTypeToString(int type) const;
    int StringToPermissionType(const QString& text) const;
    void SetRightTreeItemStatus(const QModelIndex& index, const QString& text, bool checked, int channel);
    void ShowChannelRight(int type);
    void SetChannelRight(int type, const NET_DVR_USER_INFO_V30& user);
    void SaveChannelRight(int type, NET_DVR_USER_INFO_V30& user);
    void SaveRightTree(int type, bool checked);
    void ShowRightTree(int type);

    int m_iEditMode = AddUser;
    NET_DVR_USER_V30 m_struUserCfg{};
    NET_DVR_USER_INFO_V30 m_struUserInfo{};
    unsigned short m_wDevType = 0;
    unsigned char m_byChanNum = 0;
    NET_DVR_IPPARACFG_V40 m_struIPParaCfgV40{};
    bool m_bIPParaCfgV40 = false;
    NET_DVR_IPPARACFG_V31 m_struIPParaCfgV31{};
    bool m_bIPParaCfgV31 = false;
    bool m_bSupportUserLevel = false;
    bool m_bLockBind = false;

public slots:
    void OnPerDataChanged(const QModelIndex& current);
    void OnCheckedDataChanged(const QModelIndex& index);
    void SlotSettings();

private:
    // The channel right array of a permission type; null for a type without
    // channel rights.
    static BYTE* ChannelRights(int type, NET_DVR_USER_INFO_V30& user);
    bool HasChannelRightsPerChannel(int type) const;
    bool IsTypeListed(int type) const;

    std::unique_ptr<KeloUiForMac::Ui_RemoteUser> m_ui;
    int m_iUserIndex = -1;
    int m_iCurrentType = -1;
    bool m_bShown = false;
};

#endif
