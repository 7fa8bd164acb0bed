#ifndef YK_CONFIG_ALARMHOST_SYSTEM_ALARMHOSTUSERTYPES_H
#define YK_CONFIG_ALARMHOST_SYSTEM_ALARMHOSTUSERTYPES_H

#include "XRNetSDK.h"

// What the alarm panel's users page and its network user dialog share:
// which record the dialog edits, who is logged in, and one element of the
// page's list of network users.
namespace AlarmHostspace {

// The record the dialog was opened for.
enum DlgType {
    kDlgAdd = 0,         // a free record
    kDlgSuperAdmin = 1,  // the super administrator's (list index 0, level 1)
    kDlgAdmin = 2,       // another administrator's (level 1)
    kDlgGuest = 3,       // a guest's, also a guest's own
};

// The login's standing on the panel, as the page found it.
enum UserType {
    kLoginGuest = 0,
    kLoginAdmin = 1,       // the login's own record has level 1
    kLoginSuperAdmin = 2,  // the login is named "admin"
};

// One network user number of the panel, at list index `index` (its user
// number is the panel's first number plus the index). In use: the record
// holds a user, or the panel refused to show it to this login.
struct tagAlarmDeviceNetUser {
    NET_DVR_ALARM_DEVICE_USER struUser{};
    int index = 0;
    bool inUse = false;
};

}  // namespace AlarmHostspace

#endif
