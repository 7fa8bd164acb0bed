#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDOPERATOR_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEINTEGRATEDOPERATOR_H

namespace YKConfig {

// Arms, disarms and controls an alarm panel for its operation window, over the panel's login. Its commands join with the operation pages.
class CAlarmDeviceIntegratedOperator {
public:
    CAlarmDeviceIntegratedOperator() = default;

    void SetUserID(int userId) { m_lUserID = userId; }
    int GetUserID() const { return m_lUserID; }

private:
    int m_lUserID = -1;
};

}  // namespace YKConfig

#endif
