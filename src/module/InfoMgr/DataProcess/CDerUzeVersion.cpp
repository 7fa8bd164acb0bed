#include "InfoMgr/DataProcess/CDerUzeVersion.h"

#include <tuple>
#include <vector>

#include "Public/StringConvert.h"

namespace Kelo7310 {

namespace {

// One part of a dotted version: its leading decimal number, 0 when it has
// none. A sign or a number above `limit` fails the whole version; reading
// it as a 16-bit number first would let "70000" or "-1" pass as 0.
bool DerUzeVersionPiece(const std::string& piece, unsigned limit, std::uint16_t& part) {
    if (!piece.empty() && (piece[0] == '-' || piece[0] == '+')) {
        return false;
    }
    unsigned long value = 0;
    for (const char c : piece) {
        if (c < '0' || c > '9') {
            break;
        }
        value = value * 10 + static_cast<unsigned long>(c - '0');
        if (value > limit) {
            return false;
        }
    }
    part = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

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
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;
    std::uint16_t build = 0;
    if (!DerUzeVersionPiece(pieces[0], 20, major) || !DerUzeVersionPiece(pieces[1], 99, minor) ||
        !DerUzeVersionPiece(pieces[2], minor != 0 ? 999 : 99, revision) ||
        !DerUzeVersionPiece(pieces[3], minor != 0 ? 999 : 9999, build)) {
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
