// The library's variant of the address checks, built into this executable
// with the library's switch (the library itself exports no C++ symbols).
#include "AddressValidateCases.h"

#include "Public/AddressValidate.h"

#include <gtest/gtest.h>

namespace {

bool LibraryAddressCheck(kelotest::AddressCheck check, const QString& text) {
    using kelotest::AddressCheck;
    switch (check) {
        case AddressCheck::ParseIp4:
            return YKConfig::ParseIp4(text);
        case AddressCheck::IsAvailableIpv4:
            return YKConfig::IsAvailableIpv4(text);
        case AddressCheck::ParseIpv6:
            return YKConfig::ParseIpv6(text);
        case AddressCheck::ParseIpv6Multicast:
            return YKConfig::ParseIpv6Multicast(text);
        case AddressCheck::IsNetMask:
            return YKConfig::IsNetMask(text);
        case AddressCheck::IsMulticast:
            return YKConfig::IsMulticast(text);
        case AddressCheck::ParseIpv4Multicast:
            return YKConfig::ParseIpv4Multicast(text);
        case AddressCheck::ParseMacAddress:
            return YKConfig::ParseMacAddress(text);
        case AddressCheck::IsInputValid:
            return YKConfig::IsInputValid(text);
        case AddressCheck::IsInputValidV2:
            return YKConfig::IsInputValidV2(text);
    }
    return false;
}

TEST(YKConfigAddressValidateTest, ChecksAnswerAsTheLibraryBuildDoes) {
    for (const auto& row : kelotest::kAddressCheckCases) {
        EXPECT_EQ(LibraryAddressCheck(row.check, QString::fromUtf8(row.text)), row.library)
            << kelotest::AddressCheckName(row.check) << "(\"" << row.text << "\")";
    }
}

TEST(YKConfigAddressValidateTest, FullFormConversionsOfTheLibraryBuild) {
    for (const auto& row : kelotest::kIpToFullCases) {
        const QString full = YKConfig::IPToFullString(QString::fromUtf8(row.text));
        if (row.library == nullptr) {
            EXPECT_TRUE(full.isNull()) << row.text << " gave " << full.toStdString();
        } else {
            EXPECT_EQ(full.toStdString(), row.library) << row.text;
        }
    }
    for (const auto& row : kelotest::kFullToIpCases) {
        EXPECT_EQ(YKConfig::FullStringToIP(QString::fromUtf8(row.text)).toStdString(), row.library) << row.text;
    }
    EXPECT_EQ(YKConfig::ParseUrl("a&quot;b").toStdString(), "\"a\"b\"");
}

}  // namespace
