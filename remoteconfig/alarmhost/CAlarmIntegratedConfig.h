#ifndef YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H
#define YK_CONFIG_ALARMHOST_CALARMINTEGRATEDCONFIG_H

namespace YKConfig {

// An alarm panel's zone lists and abilities for its pages, over the panel's login. Its operations join with the alarm-host pages.
class CAlarmIntegratedConfig {
public:
    CAlarmIntegratedConfig() = default;

    void SetUserID(int userId) { m_lUserID = userId; }
    int GetUserID() const { return m_lUserID; }

private:
    int m_lUserID = -1;
};

}  // namespace YKConfig

#endif
