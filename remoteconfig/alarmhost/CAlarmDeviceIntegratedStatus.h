#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDSTATUS_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDSTATUS_H

namespace YKConfig {

// Reads an alarm panel's status for its status window, over the panel's login. Its reads join with the status pages.
class CAlarmDeviceIntegratedStatus {
public:
    CAlarmDeviceIntegratedStatus() = default;

    void SetUserID(int userId) { m_lUserID = userId; }
    int GetUserID() const { return m_lUserID; }

private:
    int m_lUserID = -1;
};

}  // namespace YKConfig

#endif
