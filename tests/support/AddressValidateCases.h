#ifndef KELO_TESTS_UI_ADDRESSVALIDATECASES_H
#define KELO_TESTS_UI_ADDRESSVALIDATECASES_H

// The address and input checks are built twice, into the program
// (qKelo7310) and into the library (YKConfig). One table serves both test
// executables; where the builds differ a row gives the library's answer apart.

#include <QString>

namespace kelotest {

enum class AddressCheck {
    ParseIp4,
    IsAvailableIpv4,
    ParseIpv6,
    ParseIpv6Multicast,
    IsNetMask,
    IsMulticast,
    ParseIpv4Multicast,
    ParseMacAddress,
    IsInputValid,
    IsInputValidV2,
};

struct AddressCheckCase {
    AddressCheck check;
    const char* text;  // UTF-8
    bool program;
    bool library;
};

inline const char* AddressCheckName(AddressCheck check) {
    switch (check) {
        case AddressCheck::ParseIp4:
            return "ParseIp4";
        case AddressCheck::IsAvailableIpv4:
            return "IsAvailableIpv4";
        case AddressCheck::ParseIpv6:
            return "ParseIpv6";
        case AddressCheck::ParseIpv6Multicast:
            return "ParseIpv6Multicast";
        case AddressCheck::IsNetMask:
            return "IsNetMask";
        case AddressCheck::IsMulticast:
            return "IsMulticast";
        case AddressCheck::ParseIpv4Multicast:
            return "ParseIpv4Multicast";
        case AddressCheck::ParseMacAddress:
            return "ParseMacAddress";
        case AddressCheck::IsInputValid:
            return "IsInputValid";
        case AddressCheck::IsInputValidV2:
            return "IsInputValidV2";
    }
    return "?";
}

// clang-format off
inline const AddressCheckCase kAddressCheckCases[] = {
    {AddressCheck::ParseIp4, "1.2.3.4", true, true},
    {AddressCheck::ParseIp4, "0.0.0.1", true, true},
    {AddressCheck::ParseIp4, "255.255.255.255", true, true},
    {AddressCheck::ParseIp4, "1.2.3.0", false, true},        // a last part of 0 only the library takes
    {AddressCheck::ParseIp4, "192.168.1.0", false, true},
    {AddressCheck::ParseIp4, "1.2.3.256", false, false},
    {AddressCheck::ParseIp4, "1..2.3", false, false},
    {AddressCheck::ParseIp4, "1.2.3.4.", false, false},      // five parts
    {AddressCheck::ParseIp4, "1.2.3", false, false},
    {AddressCheck::ParseIp4, "1.2.3.-4", false, false},
    {AddressCheck::ParseIp4, "a.b.c.d", false, false},
    {AddressCheck::ParseIp4, "", false, false},

    {AddressCheck::IsAvailableIpv4, "223.1.1.1", true, true},
    {AddressCheck::IsAvailableIpv4, "1.1.1.1", true, true},
    {AddressCheck::IsAvailableIpv4, "224.1.1.1", false, false},
    {AddressCheck::IsAvailableIpv4, "0.1.1.1", false, false},
    {AddressCheck::IsAvailableIpv4, "10.0.0.0", false, true},

    {AddressCheck::ParseIpv6, "::", true, true},
    {AddressCheck::ParseIpv6, "::1", true, true},
    {AddressCheck::ParseIpv6, "fe80::1%en0", true, true},
    {AddressCheck::ParseIpv6, "fe80::", true, true},
    {AddressCheck::ParseIpv6, "1:2:3:4:5:6:7:8", true, true},
    {AddressCheck::ParseIpv6, "FFFF:2:3:4:5:6:7:8", true, true},
    {AddressCheck::ParseIpv6, "::ffff:192.168.1.1", true, true},
    {AddressCheck::ParseIpv6, "::ffff:192.168.1.0", false, true},   // the IPv4 tail follows ParseIp4
    {AddressCheck::ParseIpv6, "1:2:3:4:5:6:7:1.2.3.4", true, true}, // groups are not counted
    {AddressCheck::ParseIpv6, "1::2::3", false, false},
    {AddressCheck::ParseIpv6, "1:2:3:4:5:6:7", false, false},
    {AddressCheck::ParseIpv6, ":1:2:3:4:5:6:7", false, false},
    {AddressCheck::ParseIpv6, "1:2:3:4:5:6:7:", false, false},
    {AddressCheck::ParseIpv6, "1:2:3:4:5:6:7:8:9", false, false},
    {AddressCheck::ParseIpv6, "1::10000", false, false},
    {AddressCheck::ParseIpv6, "1::g", false, false},
    {AddressCheck::ParseIpv6, "1.2.3.4", false, false},
    {AddressCheck::ParseIpv6, "", false, false},
    {AddressCheck::ParseIpv6Multicast, "ff02::1", true, true},
    {AddressCheck::ParseIpv6Multicast, "1::2::3", false, false},

    {AddressCheck::IsNetMask, "255.255.255.0", true, true},
    {AddressCheck::IsNetMask, "255.255.255.252", true, true},
    {AddressCheck::IsNetMask, "0.0.0.0", true, false},  // the library wants a network part
    {AddressCheck::IsNetMask, "128.0.0.0", true, true},
    {AddressCheck::IsNetMask, "255.254.0.0", true, true},
    {AddressCheck::IsNetMask, "255.255.255.254", false, false},
    {AddressCheck::IsNetMask, "255.255.255.255", false, false},
    {AddressCheck::IsNetMask, "254.255.0.0", false, false},
    {AddressCheck::IsNetMask, " 255.255.255.0", false, false},   // exact match only
    {AddressCheck::IsNetMask, "255.255.255.0 ", false, false},

    {AddressCheck::ParseIpv4Multicast, "239.255.255.250", true, true},
    {AddressCheck::ParseIpv4Multicast, "224.0.0.1", true, true},
    {AddressCheck::ParseIpv4Multicast, "224.0.0.1:8000", true, true}, // the tail is not examined
    {AddressCheck::ParseIpv4Multicast, "240.0.0.1", false, false},
    {AddressCheck::ParseIpv4Multicast, "223.0.0.1", false, false},
    {AddressCheck::ParseIpv4Multicast, "224.0.0", false, false},
    {AddressCheck::ParseIpv4Multicast, "224.0.0.256", false, false},
    {AddressCheck::ParseIpv4Multicast, "224.99999999999.0.1", false, false}, // overflow is no 0
    {AddressCheck::ParseIpv4Multicast, " 224.0.0.1", false, false}, // must match at the start
    {AddressCheck::IsMulticast, "fe80::1", true, false},            // IPv6 only in the program
    {AddressCheck::IsMulticast, "::", true, false},
    {AddressCheck::IsMulticast, "239.1.1.1", true, true},
    {AddressCheck::IsMulticast, "192.168.1.1", false, false},

    {AddressCheck::ParseMacAddress, "00:1a:2B:3c:4D:ff", true, true},
    {AddressCheck::ParseMacAddress, "00-1a-2b-3c-4d-5e", false, false},
    {AddressCheck::ParseMacAddress, "001a.2b3c.4d5e", false, false},
    {AddressCheck::ParseMacAddress, "0:1a:2b:3c:4d:5e", false, false},
    {AddressCheck::ParseMacAddress, "00:1a:2b:3c:4d:5e:6f", false, false},
    {AddressCheck::ParseMacAddress, "00:1a:2b:3c:4d:5g", false, false},

    {AddressCheck::IsInputValid, "", true, true},
    {AddressCheck::IsInputValid, "Front door 2", true, true},
    {AddressCheck::IsInputValid, "\xe5\x89\x8d\xe9\x97\xa8", true, true},  // CJK text
    {AddressCheck::IsInputValid, "O'Neil", false, false},
    {AddressCheck::IsInputValid, "a/b", false, false},
    {AddressCheck::IsInputValid, "a:b", false, false},
    {AddressCheck::IsInputValid, "a\\b", false, false},
    {AddressCheck::IsInputValid, "a*b", false, false},
    {AddressCheck::IsInputValid, "a?b", false, false},
    {AddressCheck::IsInputValid, "a\"b", false, false},
    {AddressCheck::IsInputValid, "<b", false, false},
    {AddressCheck::IsInputValid, "b>", false, false},
    {AddressCheck::IsInputValid, "a|b", false, false},
    {AddressCheck::IsInputValidV2, "", true, true},
    {AddressCheck::IsInputValidV2, "O'Neil", true, true},
    {AddressCheck::IsInputValidV2, "a/b", false, false},
    {AddressCheck::IsInputValidV2, "a:b", false, false},
    {AddressCheck::IsInputValidV2, "a|b", false, false},
};
// clang-format on

struct AddressConvertCase {
    const char* text;
    const char* program;  // nullptr: a null string
    const char* library;
};

// IPToFullString
inline const AddressConvertCase kIpToFullCases[] = {
    {"192.168.1.64", "192.168.001.064", "192.168.001.064"},
    {"1.2.3.4", "001.002.003.004", "001.002.003.004"},
    {"1.2.3.0", nullptr, "001.002.003.000"},
    {"1.2.3.256", nullptr, nullptr},
    {"1.2.3", nullptr, nullptr},
};

// FullStringToIP: the same in both builds.
inline const AddressConvertCase kFullToIpCases[] = {
    {"192.168.000.001", "192.168.0.1", "192.168.0.1"},
    {"192.168.001.064", "192.168.1.64", "192.168.1.64"},
    {"010.000.000.001", "10.0.0.1", "10.0.0.1"},
    {"00a.0x1.000.1", "a.x1.0.1", "a.x1.0.1"},  // parts are only stripped of zeros
    {"1.2.3", "1.2.3", "1.2.3"},                // not four parts: unchanged
    {"1.2.3.4.5", "1.2.3.4.5", "1.2.3.4.5"},
};

}  // namespace kelotest

#endif
