#ifndef KELO_MODULE_PUBLIC_CALARMDEBUGCONFIG_H
#define KELO_MODULE_PUBLIC_CALARMDEBUGCONFIG_H

namespace Kelo7310 {

// The alarm module's debug switch; on unless the debug file says otherwise.
class CAlarmDebugConfig {
public:
    static const int kSwitchCount = 1;
    static const char* const kSwitchNames[kSwitchCount];

    void SetSwitch(int index, bool on) { m_switches[index] = on; }
    bool IsAlarmOn() const { return m_switches[0]; }

private:
    bool m_switches[kSwitchCount] = {true};
};

}  // namespace Kelo7310

#endif
