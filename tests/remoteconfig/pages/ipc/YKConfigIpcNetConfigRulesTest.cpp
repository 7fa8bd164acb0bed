// The camera network dialog's rules: what counts as unchanged, the checks of
// the address and port in their order with their focus rule, and the
// 276-byte record read back byte by byte at its offsets.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "ipc/IpcNetConfigRules.h"

namespace ipcnetconfigrules {
namespace {

using NetRules = YKConfig::IpcNetConfigRules;

// Both fields must match for the dialog to count as unchanged. The comparison is of texts, not
// numbers: 08000 differs from 8000 although both name the same port.
TEST(IpcNetConfigRulesTest, UnchangedIsTheTrimmedTextsEqualToTheHandedInOnes) {
    struct SCase {
        const char* address;
        const char* port;
        const char* handedAddress;
        const char* handedPort;
        bool unchanged;
    };
    const SCase cases[] = {
        {"192.0.2.21", "8000", "192.0.2.21", "8000", true},
        {"", "", "", "", true},  // nothing handed in and nothing typed
        {"192.0.2.21", "8001", "192.0.2.21", "8000", false},
        {"192.0.2.22", "8000", "192.0.2.21", "8000", false},
        {"192.0.2.21", "08000", "192.0.2.21", "8000", false},  // compared as texts
        {"", "8000", "192.0.2.21", "8000", false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.unchanged,
                  NetRules::Unchanged(QString::fromLatin1(c.address), QString::fromLatin1(c.port),
                                      QString::fromLatin1(c.handedAddress), QString::fromLatin1(c.handedPort)))
            << c.address << ":" << c.port;
    }
}

TEST(IpcNetConfigRulesTest, TheChecksRunInTheirOrderEachWithItsField) {
    using Field = NetRules::EField;
    struct SCase {
        const char* address;
        const char* port;
        Field field;
        bool focus;
        const char* message;  // empty: passes
    };
    const SCase cases[] = {
        {"", "8000", Field::Address, true, "IP cannot be empty."},
        {"", "", Field::Address, true, "IP cannot be empty."},
        {"224.1.1.1", "8000", Field::Address, false, "IP address is not correct."},
        {"0.1.2.3", "8000", Field::Address, false, "IP address is not correct."},
        {"192.168.1", "8000", Field::Address, false, "IP address is not correct."},
        {"192.168.1.256", "8000", Field::Address, false, "IP address is not correct."},
        {"192.168.1.256", "", Field::Address, false, "IP address is not correct."},
        {"fe80::1", "8000", Field::Address, false, "IP address is not correct."},
        {"192.168.1.0", "", Field::Port, true, "Port cannot be empty."},
        {"192.168.1.64", "", Field::Port, true, "Port cannot be empty."},
        {"192.168.1.64", "80", Field::Port, true, "Port number range from 2000 to 65535."},
        {"192.168.1.64", "1999", Field::Port, true, "Port number range from 2000 to 65535."},
        {"192.168.1.64", "65536", Field::Port, true, "Port number range from 2000 to 65535."},
        {"192.168.1.64", "x", Field::Port, true, "Port number range from 2000 to 65535."},
        {"192.168.1.0", "2000", Field::None, false, ""},
        {"192.168.1.64", "65535", Field::None, false, ""},
        {"223.255.255.254", "8000", Field::None, false, ""},
    };
    for (const SCase& c : cases) {
        const NetRules::SCheck check = NetRules::Check(QString::fromLatin1(c.address), QString::fromLatin1(c.port));
        EXPECT_EQ(c.message, check.message.toStdString()) << c.address << ":" << c.port;
        EXPECT_EQ(c.field, check.field) << c.address << ":" << c.port;
        EXPECT_EQ(c.focus, check.focus) << c.address << ":" << c.port;
        // Passed must agree with the message: an empty text means that the input is accepted.
        EXPECT_EQ(*c.message == '\0', check.Passed()) << c.address << ":" << c.port;
    }
}

TEST(IpcNetConfigRulesTest, TheRecordHoldsTheSizeTheAddressTextAndThePortAndNothingElse) {
    const NET_DVR_IPC_NETCFG record = NetRules::Record(QStringLiteral("192.168.1.64"), 8000);
    ASSERT_EQ(276u, sizeof(record));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    uint32_t size = 0;
    // Copying the bytes out avoids reading a wider type through a byte pointer, which would break
    // the aliasing rules.
    std::memcpy(&size, bytes, 4);
    EXPECT_EQ(276u, size);
    // The string is built up to the first zero, so this also shows that the address is terminated
    // right after its 12 characters.
    EXPECT_EQ("192.168.1.64", std::string(reinterpret_cast<const char*>(bytes + 4)));
    uint16_t port = 0;
    std::memcpy(&port, bytes + 148, 2);
    EXPECT_EQ(8000, port);
    std::vector<size_t> others;
    for (size_t at = 0; at < sizeof(record); ++at) {
        // The address takes bytes 4 to 15, and the port 148 and 149. Byte 16, the terminator, is
        // deliberately not listed, so it is checked for zero together with the rest.
        const bool written = at < 4 || (at >= 4 && at < 16) || at == 148 || at == 149;
        if (!written && bytes[at] != 0) {
            others.push_back(at);
        }
    }
    // Collecting the offsets first lets a failure name the first wrong byte instead of just
    // reporting a difference.
    EXPECT_TRUE(others.empty()) << "first stray byte at " << (others.empty() ? 0 : others.front());

    // The longest address fills 15 of the 16 bytes and keeps its zero.
    const NET_DVR_IPC_NETCFG longest = NetRules::Record(QStringLiteral("223.255.255.254"), 65535);
    const auto* tail = reinterpret_cast<const uint8_t*>(&longest);
    EXPECT_EQ(0, std::memcmp(tail + 4, "223.255.255.254", 15));
    // The text covers bytes 4 to 18, so byte 19 is the last of the 16-byte field and must remain
    // the terminator.
    EXPECT_EQ(0, tail[19]);
    std::memcpy(&port, tail + 148, 2);
    EXPECT_EQ(65535, port);
}

}  // namespace
}  // namespace ipcnetconfigrules
