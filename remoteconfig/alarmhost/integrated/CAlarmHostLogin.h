#ifndef YK_CONFIG_ALARMHOST_CALARMHOSTLOGIN_H
#define YK_CONFIG_ALARMHOST_CALARMHOSTLOGIN_H

namespace YKConfig {

// The alarm panel login that the alarm-host layer's objects act on; -1
// while there is none.
class CAlarmHostLogin {
public:
    void SetUserID(int userId) { m_lUserID = userId; }
    int GetUserID() const { return m_lUserID; }

protected:
    int m_lUserID = -1;
};

}  // namespace YKConfig

#endif
