#ifndef KELO_MODULE_PUBLIC_CPREVIEWDEBUGCONFIG_H
#define KELO_MODULE_PUBLIC_CPREVIEWDEBUGCONFIG_H

namespace Kelo7310 {

// The preview module's debug switches, in the order the debug file lists
// them: stream, decode, draw. All on unless the file says otherwise.
class CPreviewDebugConfig {
public:
    static const int kSwitchCount = 3;
    static const char* const kSwitchNames[kSwitchCount];

    void SetSwitch(int index, bool on) { m_switches[index] = on; }
    bool IsStreamOn() const { return m_switches[0]; }
    bool IsDecodeOn() const { return m_switches[1]; }
    bool IsDrawOn() const { return m_switches[2]; }

private:
    bool m_switches[kSwitchCount] = {true, true, true};
};

}  // namespace Kelo7310

#endif
