/*
 * Checks the address functions of qKelo7310 against shared case tables, where each row's `program`
 * member holds the answer expected here, and adds fixed cases for sorting and URL quoting.
 * ProgramAddressCheck turns a row's AddressCheck value into the matching function call.
 */
#include "AddressValidateCases.h"

#include "Public/AddressValidate.h"

#include <gtest/gtest.h>

namespace {

bool ProgramAddressCheck(kelotest::AddressCheck check, const QString& text) {
    using kelotest::AddressCheck;
    switch (check) {
        case AddressCheck::ParseIp4:
            return qKelo7310::ParseIp4(text);
        case AddressCheck::IsAvailableIpv4:
            return qKelo7310::IsAvailableIpv4(text);
        case AddressCheck::ParseIpv6:
            return qKelo7310::ParseIpv6(text);
        case AddressCheck::ParseIpv6Multicast:
            return qKelo7310::ParseIpv6Multicast(text);
        case AddressCheck::IsNetMask:
            return qKelo7310::IsNetMask(text);
        case AddressCheck::IsMulticast:
            return qKelo7310::IsMulticast(text);
        case AddressCheck::ParseIpv4Multicast:
            return qKelo7310::ParseIpv4Multicast(text);
        case AddressCheck::ParseMacAddress:
            return qKelo7310::ParseMacAddress(text);
        case AddressCheck::IsInputValid:
            return qKelo7310::IsInputValid(text);
        case AddressCheck::IsInputValidV2:
            return qKelo7310::IsInputValidV2(text);
    }
    // Reached only by a value that has no case above. A new AddressCheck needs its own case, or
    // its rows all get false whatever their text.
    return false;
}

TEST(AddressValidateTest, ChecksAnswerAsTheProgramBuildDoes) {
    for (const auto& row : kelotest::kAddressCheckCases) {
        EXPECT_EQ(ProgramAddressCheck(row.check, QString::fromUtf8(row.text)), row.program)
            << kelotest::AddressCheckName(row.check) << "(\"" << row.text << "\")";
    }
}

TEST(AddressValidateTest, FullFormConversionsOfTheProgramBuild) {
    for (const auto& row : kelotest::kIpToFullCases) {
        const QString full = qKelo7310::IPToFullString(QString::fromUtf8(row.text));
        // A null `program` means the conversion must return a null QString, which an empty one is
        // not; toStdString would hide that difference.
        if (row.program == nullptr) {
            EXPECT_TRUE(full.isNull()) << row.text << " gave " << full.toStdString();
        } else {
            EXPECT_EQ(full.toStdString(), row.program) << row.text;
        }
    }
    for (const auto& row : kelotest::kFullToIpCases) {
        EXPECT_EQ(qKelo7310::FullStringToIP(QString::fromUtf8(row.text)).toStdString(), row.program) << row.text;
    }
}

TEST(AddressValidateTest, FullFormSortsLikeTheAddresses) {
    // The models sort addresses by their full form as text.
    EXPECT_LT(qKelo7310::IPToFullString("10.0.0.9"), qKelo7310::IPToFullString("10.0.0.10"));
    EXPECT_LT(qKelo7310::IPToFullString("9.255.0.1"), qKelo7310::IPToFullString("10.0.0.1"));
}

TEST(AddressValidateTest, ParseUrlQuotesAndDecodesTheEntity) {
    // The result is always wrapped in double quotes, even for empty text, and a decoded quote
    // inside is not escaped: a&quot;b, eight characters, becomes "a"b", five.
    const struct {
        const char* text;
        const char* quoted;
    } rows[] = {
        {"a&quot;b", "\"a\"b\""}, {"", "\"\""}, {"rtsp://h/x", "\"rtsp://h/x\""},
        {"&QUOT;", "\"&QUOT;\""},  // case-sensitive
        {"%1", "\"%1\""},          // the text is not a format
    };
    for (const auto& row : rows) {
        EXPECT_EQ(qKelo7310::ParseUrl(QString::fromUtf8(row.text)).toStdString(), row.quoted) << row.text;
    }
}

}  // namespace
