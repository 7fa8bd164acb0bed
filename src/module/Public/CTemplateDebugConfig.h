#ifndef KELO_MODULE_PUBLIC_CTEMPLATEDEBUGCONFIG_H
#define KELO_MODULE_PUBLIC_CTEMPLATEDEBUGCONFIG_H

namespace Kelo7310 {

// Five spare debug switches, template 1 to 5; on unless the debug file says
// otherwise.
class CTemplateDebugConfig {
public:
    static const int kSwitchCount = 5;
    static const char* const kSwitchNames[kSwitchCount];

    void SetSwitch(int index, bool on) { m_switches[index] = on; }
    // `number` from 1 to 5.
    bool IsTemplateOn(int number) const { return m_switches[number - 1]; }

private:
    bool m_switches[kSwitchCount] = {true, true, true, true, true};
};

}  // namespace Kelo7310

#endif
