#include "InfoMgr/DataProcess/CDerUzeVersion.h"

#include <tuple>
#include <vector>

#include "Public/StringConvert.h"

namespace Kelo7310 {

CDerUzeVersion::CDerUzeVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t revision, std::uint16_t build)
    : m_major(major), m_minor(minor), m_revision(revision), m_build(build) {}

CDerUzeVersion::CDerUzeVersion(int value) {
    if (value < 0) {
        return;
    }
    // Every part fits 16 bits: the largest 32-bit value gives major 21.
    m_major = static_cast<std::uint16_t>(value / 100000000);
    m_minor = static_cast<std::uint16_t>((value % 100000000) / 1000000);
    if (m_minor != 0) {
        m_revision = static_cast<std::uint16_t>((value % 1000000) / 1000);
        m_build = static_cast<std::uint16_t>(value % 1000);
    } else {
        m_revision = static_cast<std::uint16_t>((value % 1000000) / 10000);
        m_build = static_cast<std::uint16_t>(value % 10000);
    }
}

CDerUzeVersion::CDerUzeVersion(const std::string& text) {
    std::vector<std::string> pieces;
    StringToArray<std::string>(pieces, text, '.');
    if (pieces.size() < 4) {
        return;
    }
    // The limits are those of the stored layout, so that a parsed version
    // can always be written back as the integer it came from.
    const std::uint16_t major = ConvertFromString<std::uint16_t>(pieces[0]);
    if (major > 20) {
        return;
    }
    const std::uint16_t minor = ConvertFromString<std::uint16_t>(pieces[1]);
    if (minor > 99) {
        return;
    }
    const std::uint16_t revision = ConvertFromString<std::uint16_t>(pieces[2]);
    if (revision > (minor != 0 ? 999 : 99)) {
        return;
    }
    const std::uint16_t build = ConvertFromString<std::uint16_t>(pieces[3]);
    if (build > (minor != 0 ? 999 : 9999)) {
        return;
    }
    m_major = major;
    m_minor = minor;
    m_revision = revision;
    m_build = build;
}

std::string CDerUzeVersion::ToString() const {
    return StringCast(m_major) + "." + StringCast(m_minor) + "." + StringCast(m_revision) + "." + StringCast(m_build);
}

bool operator==(const CDerUzeVersion& a, const CDerUzeVersion& b) {
    return std::tie(a.m_major, a.m_minor, a.m_revision, a.m_build) ==
           std::tie(b.m_major, b.m_minor, b.m_revision, b.m_build);
}

bool operator<(const CDerUzeVersion& a, const CDerUzeVersion& b) {
    return std::tie(a.m_major, a.m_minor, a.m_revision, a.m_build) <
           std::tie(b.m_major, b.m_minor, b.m_revision, b.m_build);
}

}  // namespace Kelo7310
