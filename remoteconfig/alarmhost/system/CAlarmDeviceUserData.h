#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CALARMDEVICEUSERDATA_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CALARMDEVICEUSERDATA_H

#include <QByteArray>
#include <QItemSelection>
#include <QModelIndex>

#include <memory>
#include <vector>

#include "CRecordPage.h"
#include "system/AlarmHostUserTypes.h"

namespace YKConfig {

class Ui_DlgUserData;

// The alarm panel's users: the network accounts in a table, added, edited
// and deleted one at a time through the network user dialog as far as the
// login may, and the keypad users (the installer and the operators) with
// their names, passwords and permissions, saved with Apply. Every visit
// reads the panel again; the keypad user shown is the slot of the type and
// number picked.
class CAlarmDeviceUserData : public CRecordPage {
    Q_OBJECT

public:
    explicit CAlarmDeviceUserData(QWidget* parent = nullptr);
    ~CAlarmDeviceUserData() override;

    Ui_DlgUserData* Form() const { return m_ui.get(); }
    const std::vector<AlarmHostspace::tagAlarmDeviceNetUser>& Users() const { return m_users; }
    int LoginType() const { return m_loginType; }
    int OwnIndex() const { return m_ownIndex; }
    // The first free list index from 1; -1 when every number is in use.
    int GetFreeUserIndex() const;

public slots:
    void OnSlotApply();
    bool ShowWnd() override;
    void OnAddRemoteUser();
    void OnModifyRemoteUser();
    void OnDeleteRemoteUser();
    void OnUserDoubleClicked(const QModelIndex& index);
    void OnUserModeSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnUserTypeChanged(int index);
    void OnUserIndexChanged(int index);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureName() const override { return tr("Keyboard User"); }
    QString SaveFailureName() const override { return tr("Keyboard User"); }

private:
    void InitData();
    void InitUIControl();
    void InitUIData();
    void ShowRow(int row, const NET_DVR_ALARM_DEVICE_USER& user);
    int CurrentRecord() const;
    bool RunUserDialog(AlarmHostspace::DlgType type, int index);
    void ShowKeypadUser(int number, const NET_DVR_OPERATE_USER& user);
    bool InstallerShown() const;
    // The keypad user picked: 0 for the installer, else the operator's
    // number; none while the panel has no keypad users or nothing is picked.
    int KeypadNumber() const;
    bool KeypadPicked() const;

    std::unique_ptr<Ui_DlgUserData> m_ui;
    int m_loginId = -1;
    QByteArray m_loginName;
    std::vector<AlarmHostspace::tagAlarmDeviceNetUser> m_users;
    int m_loginType = AlarmHostspace::kLoginGuest;
    int m_ownIndex = -1;
    int m_firstNumber = 0;
    int m_installers = 0;
    int m_operators = 0;
    CRecordSlot<OperateUserConfig>& m_keypad;
};

}  // namespace YKConfig

#endif
