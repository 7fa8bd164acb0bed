#ifndef KELO_TESTS_SUPPORT_FIXEDTIMEZONE_H
#define KELO_TESTS_SUPPORT_FIXEDTIMEZONE_H

#include <cstdlib>
#include <ctime>
#include <string>

namespace kelotest {

// The process's local time zone set to `zone` (a zone name or a POSIX rule)
// for one scope; the earlier TZ, or its absence, is put back.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* zone) {
        const char* before = std::getenv("TZ");
        m_had = before != nullptr;
        m_before = before != nullptr ? before : "";
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (m_had) {
            setenv("TZ", m_before.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    FixedTimeZone(const FixedTimeZone&) = delete;
    FixedTimeZone& operator=(const FixedTimeZone&) = delete;

private:
    bool m_had = false;
    std::string m_before;
};

}  // namespace kelotest

#endif
