#ifndef YK_CONFIG_ALARMHOST_CALARMDEVICEABILITYHELPER_H
#define YK_CONFIG_ALARMHOST_CALARMDEVICEABILITYHELPER_H

namespace YKConfig {

class CDevConfigUnify;

// The counts an alarm panel's windows take from its hub's capability
// documents. It reads the documents on every call, so it is right as soon
// as the hub's ability thread has parsed them.
class CAlarmDeviceAbilityHelper {
public:
    explicit CAlarmDeviceAbilityHelper(CDevConfigUnify* hub);

    // The size of the local and of the extension trigger numbering of the
    // basic capability; 0 when the device does not name the range.
    int GetLocalTriggerNum() const;
    int GetExtendTriggerNum() const;

private:
    CDevConfigUnify* m_pConfigUnify;  // not owned
};

}  // namespace YKConfig

#endif
