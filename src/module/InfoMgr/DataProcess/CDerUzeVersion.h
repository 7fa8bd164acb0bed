#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CDERUZEVERSION_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CDERUZEVERSION_H

#include <cstdint>
#include <string>

namespace Kelo7310 {

// The schema version of a configuration database: major.minor.revision.build.
// 0.0.0.0 stands for "no valid version"; every failed read and every invalid
// input gives it, and callers treat such a file as missing or foreign.
//
// The database stores the version as one decimal integer whose layout
// depends on the minor part:
//   minor != 0: major*100000000 + minor*1000000 + revision*1000 + build
//   minor == 0: major*100000000 + revision*10000 + build
class CDerUzeVersion {
public:
    CDerUzeVersion() = default;
    CDerUzeVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t revision, std::uint16_t build);
    // Decodes a stored integer; a negative value gives 0.0.0.0.
    explicit CDerUzeVersion(int value);
    // Parses "major.minor.revision.build"; anything out of the stored
    // layout's range gives 0.0.0.0. Pieces after the fourth are ignored.
    explicit CDerUzeVersion(const std::string& text);

    std::uint16_t GetMajor() const { return m_major; }
    std::uint16_t GetMinor() const { return m_minor; }
    std::uint16_t GetRevision() const { return m_revision; }
    std::uint16_t GetBuild() const { return m_build; }

    bool IsValid() const { return m_major != 0 || m_minor != 0 || m_revision != 0 || m_build != 0; }
    // "major.minor.revision.build", for logs and messages.
    std::string ToString() const;

    friend bool operator==(const CDerUzeVersion& a, const CDerUzeVersion& b);
    friend bool operator!=(const CDerUzeVersion& a, const CDerUzeVersion& b) { return !(a == b); }
    // Part by part, major first; the first part that differs decides.
    friend bool operator<(const CDerUzeVersion& a, const CDerUzeVersion& b);
    friend bool operator>(const CDerUzeVersion& a, const CDerUzeVersion& b) { return b < a; }
    friend bool operator<=(const CDerUzeVersion& a, const CDerUzeVersion& b) { return !(b < a); }
    friend bool operator>=(const CDerUzeVersion& a, const CDerUzeVersion& b) { return !(a < b); }

private:
    std::uint16_t m_major = 0;
    std::uint16_t m_minor = 0;
    std::uint16_t m_revision = 0;
    std::uint16_t m_build = 0;
};

}  // namespace Kelo7310

#endif
