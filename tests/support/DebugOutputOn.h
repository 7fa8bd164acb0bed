#ifndef KELO_TESTS_SUPPORT_DEBUGOUTPUTON_H
#define KELO_TESTS_SUPPORT_DEBUGOUTPUTON_H

#include <cstdlib>
#include <string>

namespace kelotest {

// Lets the portable runtime's debug output reach stderr (it speaks only
// while ZUL_DEBUG_OUTPUT is 1) for as long as the object lives, so a test
// can capture the lines; the variable is put back as it was.
class CDebugOutputOn {
public:
    CDebugOutputOn() {
        const char* before = std::getenv("ZUL_DEBUG_OUTPUT");
        m_had = before != nullptr;
        m_before = before != nullptr ? before : "";
        setenv("ZUL_DEBUG_OUTPUT", "1", 1);
    }
    ~CDebugOutputOn() {
        if (m_had) {
            setenv("ZUL_DEBUG_OUTPUT", m_before.c_str(), 1);
        } else {
            unsetenv("ZUL_DEBUG_OUTPUT");
        }
    }
    CDebugOutputOn(const CDebugOutputOn&) = delete;
    CDebugOutputOn& operator=(const CDebugOutputOn&) = delete;

private:
    bool m_had = false;
    std::string m_before;
};

}  // namespace kelotest

#endif
