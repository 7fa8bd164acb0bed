#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "matrix/MatrixInfoRules.h"
#include "remoteconfig/Latin1DeviceProvider.h"

namespace {

namespace InfoRules = YKConfig::MatrixInfoRules;

constexpr size_t kDeviceBytes = 180;
constexpr size_t kAbilityBytes = 25624;
constexpr size_t kUserBytes = 25348;

// A record laid out byte by byte at the offsets the matrix uses; every byte
// starts as a filler so a stray write shows.
template <typename T>
class MatrixInfoBytes {
public:
    MatrixInfoBytes(size_t size, uint8_t filler) : m_bytes(size, filler) {}
    MatrixInfoBytes& Text(size_t at, size_t width, const std::string& text) {
        std::memset(&m_bytes[at], 0, width);
        std::memcpy(&m_bytes[at], text.data(), std::min(width, text.size()));
        return *this;
    }
    MatrixInfoBytes& U32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    MatrixInfoBytes& Byte(size_t at, uint8_t v) {
        m_bytes[at] = v;
        return *this;
    }
    T Record() const {
        T record;
        static_assert(sizeof(T) > 0, "");
        std::memcpy(&record, m_bytes.data(), m_bytes.size());
        return record;
    }
    std::vector<uint8_t> Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

template <typename T>
std::vector<uint8_t> MatrixInfoBytesOf(const T& record) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(p, p + sizeof(T));
}

std::vector<size_t> MatrixInfoChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::vector<size_t> changed;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) changed.push_back(i);
    }
    return changed;
}

std::vector<size_t> MatrixInfoRange(size_t from, size_t count) {
    std::vector<size_t> range;
    for (size_t i = 0; i < count; ++i) range.push_back(from + i);
    return range;
}

using DeviceBytes = MatrixInfoBytes<NET_DVR_DEVICECFG_V40>;
using UserBytes = MatrixInfoBytes<NET_DVR_USER_V30>;

DeviceBytes MatrixInfoDevice() {
    DeviceBytes bytes(kDeviceBytes, 0x5A);
    bytes.U32(0, kDeviceBytes).Text(4, 32, "Matrix-A").U32(36, 7).Text(44, 48, "SN0042").Text(140, 24, "MX-Panel");
    return bytes;
}

UserBytes MatrixInfoUsers() {
    UserBytes bytes(kUserBytes, 0x3C);
    bytes.U32(0, kUserBytes).Text(4, 32, "admin").Text(36, 16, "old'pass");
    return bytes;
}

TEST(MatrixInfoRulesTest, VersionIsZeroOnlyForAllZeroNumbersBeforeBuild) {
    const struct {
        const char* text;
        bool zero;
    } rows[] = {
        {"V0.0 build 000000", true},
        {"V0.0 build 120509", true},
        {"V0.0.0 build 120509", true},
        {"V 0 . 0 build 000000", true},
        {"V0.1 build 000000", false},
        {"V1.0 build 000000", false},
        {"V1.0.0 build 120509", false},
        {"V0.0.1 build 120509", false},
        {"V0 build 000000", false},
        {"V0.0", false},
        {"", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.zero, InfoRules::VersionIsZero(QString::fromLatin1(row.text))) << row.text;
        EXPECT_EQ(!row.zero, InfoRules::ShowsEncodeVersion(QString::fromLatin1(row.text))) << row.text;
    }
}

TEST(MatrixInfoRulesTest, TheBasicPageShowsEachPortCountAndFullFieldsUncut) {
    MatrixInfoBytes<NET_DVR_VIDEOPLATFORM_ABILITY_V40> ability(kAbilityBytes, 0);
    ability.Byte(24984, 2).Byte(24985, 1);
    DeviceBytes device = MatrixInfoDevice();
    device.Text(140, 24, "ABCDEFGHIJKLMNOPQRSTUVWX").Byte(164, 'Z');
    const InfoRules::SBasicTexts texts = InfoRules::BasicTexts(device.Record(), ability.Record());
    EXPECT_EQ(QStringLiteral("2"), texts.rs485);
    EXPECT_EQ(QStringLiteral("1"), texts.rs232);
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"), texts.deviceType);
    EXPECT_EQ(QStringLiteral("SN0042"), texts.serial);
}

TEST(MatrixInfoRulesTest, TheNameIsCheckedTrimmedCutAndWrittenAlone) {
    const std::string forty(40, 'n');
    const std::string thirtyTwo(32, 'm');
    const struct {
        const char* field;
        const char* message;
        std::string stored;  // the 32 name bytes after Apply
    } rows[] = {
        {"", "The name can not be empty!", "Matrix-A"},
        {"   ", "", ""},
        {"  Hall B  ", "", "Hall B"},
        {forty.c_str(), "", std::string(32, 'n')},
        {thirtyTwo.c_str(), "", thirtyTwo},
    };
    for (const auto& row : rows) {
        const DeviceBytes read = MatrixInfoDevice();
        NET_DVR_DEVICECFG_V40 device = read.Record();
        const InfoRules::SNameResult result = InfoRules::ApplyName(QString::fromLatin1(row.field), &device);
        EXPECT_EQ(QString::fromLatin1(row.message), result.message) << row.field;
        EXPECT_EQ(result.message.isEmpty(), result.written) << row.field;
        DeviceBytes expected = read;
        expected.Text(4, 32, row.stored);
        // Nothing but the 32 name bytes may change; the number (36) stays.
        EXPECT_EQ(std::vector<size_t>{}, MatrixInfoChanged(expected.Bytes(), MatrixInfoBytesOf(device))) << row.field;
        EXPECT_EQ(QString::fromStdString(row.stored), InfoRules::NameOf(device)) << row.field;
    }
}

// On an ISO-8859-1 matrix a Chinese name would be stored as "??".
TEST(MatrixInfoRulesTest, ANameTheDevicesCodePageCannotHoldIsRefusedAndWritesNothing) {
    const ykremwindow::Latin1DeviceProvider latin1;
    const struct {
        QString field;
        bool written;
        std::string stored;
    } rows[] = {
        {QString::fromUtf8("\xE5\xA4\xA7\xE5\x8E\x85"), false, "Matrix-A"},
        {QString::fromUtf8("Hall \xD0\x91"), false, "Matrix-A"},
        {QString::fromUtf8("Caf\xC3\xA9"), true, "Caf\xE9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field.toStdString());
        const DeviceBytes read = MatrixInfoDevice();
        NET_DVR_DEVICECFG_V40 device = read.Record();
        const InfoRules::SNameResult result = InfoRules::ApplyName(row.field, &device);
        EXPECT_EQ(row.written, result.written);
        EXPECT_EQ(
            row.written ? QString() : QStringLiteral("The device name contains characters the device cannot store."),
            result.message);
        DeviceBytes expected = read;
        expected.Text(4, 32, row.stored);
        EXPECT_EQ(std::vector<size_t>{}, MatrixInfoChanged(expected.Bytes(), MatrixInfoBytesOf(device)));
    }
}

TEST(MatrixInfoRulesTest, AStoredNumberOutsideOneTo255NeverStopsARename) {
    for (uint32_t number : {0u, 256u, 7u}) {
        DeviceBytes read = MatrixInfoDevice();
        read.U32(36, number);
        NET_DVR_DEVICECFG_V40 device = read.Record();
        EXPECT_EQ(QString::number(number), InfoRules::NumberOf(device));
        ASSERT_TRUE(InfoRules::ApplyName(QStringLiteral("Renamed"), &device).written) << number;
        EXPECT_EQ(MatrixInfoRange(4, 8), MatrixInfoChanged(read.Bytes(), MatrixInfoBytesOf(device))) << number;
    }
}

TEST(MatrixInfoRulesTest, ThePasswordChecksRunInOrderAtTheirFields) {
    const QString empty = "The password can not be empty!";
    const QString quote = "The password can not contain(').";
    const QString latin = "The password contains characters the device cannot store.";
    const QString mismatch = "The password you typed do not match.";
    const QString euro = QString(QChar(0x20AC)) + "uro";
    const struct {
        QString password;
        QString confirm;
        InfoRules::EPasswordField field;
        QString message;
    } rows[] = {
        {"", "", InfoRules::kPasswordField, empty},
        {"a'b", "", InfoRules::kPasswordField, quote},
        {euro, euro, InfoRules::kPasswordField, latin},
        {"secret", "", InfoRules::kConfirmField, empty},
        {"secret", "sec'ret", InfoRules::kConfirmField, quote},
        {"secret", euro, InfoRules::kConfirmField, latin},
        {"secret", "Secret", InfoRules::kConfirmField, mismatch},
        {"secret", "secret", InfoRules::kNoPasswordField, ""},
        {QString::fromUtf8("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9"), InfoRules::kNoPasswordField, ""},
    };
    for (const auto& row : rows) {
        const InfoRules::SPasswordCheck check = InfoRules::CheckPassword(row.password, row.confirm);
        EXPECT_EQ(row.field, check.field) << row.password.toStdString() << "/" << row.confirm.toStdString();
        EXPECT_EQ(row.message, check.message) << row.password.toStdString() << "/" << row.confirm.toStdString();
    }
}

TEST(MatrixInfoRulesTest, APasswordIsWrittenAsLatin1IntoTheFirstUserOnly) {
    const struct {
        QString password;
        std::string stored;
    } rows[] = {
        {"new", "new"},
        {"0123456789abcdef", "0123456789abcdef"},  // 16 bytes, no terminator
        {QString::fromUtf8("caf\xC3\xA9"), std::string("caf\xE9")},
    };
    for (const auto& row : rows) {
        const UserBytes read = MatrixInfoUsers();
        NET_DVR_USER_V30 users = read.Record();
        EXPECT_EQ(QStringLiteral("admin"), InfoRules::UserNameOf(users));
        ASSERT_TRUE(InfoRules::WritePassword(row.password, row.password, &users)) << row.stored;
        UserBytes expected = read;
        expected.Text(36, 16, row.stored);
        EXPECT_EQ(std::vector<size_t>{}, MatrixInfoChanged(expected.Bytes(), MatrixInfoBytesOf(users))) << row.stored;
    }

    // A refused password leaves the table as read.
    const UserBytes read = MatrixInfoUsers();
    NET_DVR_USER_V30 users = read.Record();
    EXPECT_FALSE(InfoRules::WritePassword(QStringLiteral("one"), QStringLiteral("two"), &users));
    EXPECT_EQ(read.Bytes(), MatrixInfoBytesOf(users));
}

}  // namespace
