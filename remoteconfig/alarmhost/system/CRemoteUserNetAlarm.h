#ifndef YK_CONFIG_ALARMHOST_SYSTEM_CREMOTEUSERNETALARM_H
#define YK_CONFIG_ALARMHOST_SYSTEM_CREMOTEUSERNETALARM_H

#include <QModelIndex>
#include <QString>

#include <memory>
#include <vector>

#include "CBaseDlgWithBusiness.h"
#include "UserAbility.h"
#include "system/AlarmHostUserRules.h"
#include "system/AlarmHostUserTypes.h"

class QKeyEvent;
class Ui_RemoteUserNetAlarm;

// Adds or edits one network user of an alarm panel: type, name, password,
// bound addresses and rights, with per-camera rights on panels with analog
// channels. The users page makes one per Add or Edit, hands it the hub and
// a copy of its list, runs it through CModalSeam::ExecDialog and takes the
// list back only when it was accepted: OK checks the form, writes the
// record to the panel itself and closes. The rules live in
// AlarmHostUserRules.
class CRemoteUserNetAlarm : public YKConfig::CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CRemoteUserNetAlarm(QWidget* parent);
    ~CRemoteUserNetAlarm() override;

    // `firstNumber` is the panel's first network user number: the record at
    // list index i is the panel's user firstNumber + i.
    void InitData(AlarmHostspace::DlgType type, int loginId, int index, AlarmHostspace::UserType loginType,
                  int channelCount, const std::vector<AlarmHostspace::tagAlarmDeviceNetUser>& list, int firstNumber);
    bool ShowWnd() override;
    // The list with the edited record as saved.
    std::vector<AlarmHostspace::tagAlarmDeviceNetUser> GetAlarmHostUser() const { return m_users; }

    bool IsRemoteRight(int right) const;
    void SetRemoteRight(int right, const std::vector<bool>& values);
    void SaveChannelRight(int right);
    void SetChannelRight(int right);
    void SaveRightTree(int right, bool checked);
    QModelIndex GetIndexByRightType(int right) const;
    void SetRightTreeItemStatus(const QModelIndex& index, const QString& text, bool checked, int channel);
    int CurrentChannelRight() const { return m_currentChannelRight; }
    Ui_RemoteUserNetAlarm* Form() const { return m_ui.get(); }

public slots:
    void OnSlotApply();
    void OnBtnCancel();
    void OnPerDataChanged(const QModelIndex& index);
    void OnCheckedDataChanged(const QModelIndex& index);
    void OnUserTypeChange(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitUIControl();
    void InitUIData();
    NET_DVR_ALARM_DEVICE_USER& Edited();
    const NET_DVR_ALARM_DEVICE_USER& Edited() const;
    std::vector<YKConfig::AlarmHostUserRules::SChannelRow> ChannelRows() const;
    void SetRowFlags(int row, bool selectable, bool checkable);

    std::unique_ptr<Ui_RemoteUserNetAlarm> m_ui;
    AlarmHostspace::DlgType m_dlgType = AlarmHostspace::kDlgAdd;
    AlarmHostspace::UserType m_loginType = AlarmHostspace::kLoginGuest;
    int m_loginId = -1;
    int m_channelCount = 0;
    int m_index = 0;
    int m_firstNumber = 0;
    std::vector<AlarmHostspace::tagAlarmDeviceNetUser> m_users;
    std::vector<YKConfig::AlarmHostUserRules::SRight> m_rightNames;
    YKConfig::AlarmHostUserRules::SRightsLists m_rights;
    int m_currentChannelRight = -1;
    YKConfig::UserAbility m_userAbility;
    // Edited when the list has no record at the index.
    NET_DVR_ALARM_DEVICE_USER m_spare{};
};

#endif
