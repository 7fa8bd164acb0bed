// The ZHV server window's rules on byte fixtures: the version line, the
// video-quality lists from the encoding options, the bitrate word, the three
// checks and what each Apply writes into the 116-, 25348- and 1956-byte
// records, with every other byte as it was.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "zhv/ZHVServerRules.h"

namespace zhvserverrules {

namespace Rules = YKConfig::ZHVServerRules;
using kelotest::ChangedBytes;

// A record as the device's bytes, set at the offsets the device uses.
template <class Record>
class ZHVRecordBytes {
public:
    ZHVRecordBytes() : m_bytes(sizeof(Record), 0) {}
    explicit ZHVRecordBytes(const Record& from) : m_bytes(sizeof(Record)) {
        std::memcpy(m_bytes.data(), &from, sizeof(Record));
    }
    ZHVRecordBytes& U8(size_t offset, uint8_t value) {
        m_bytes.at(offset) = value;
        return *this;
    }
    ZHVRecordBytes& U16(size_t offset, uint16_t value) {
        for (size_t i = 0; i < 2; ++i) {
            m_bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
        }
        return *this;
    }
    ZHVRecordBytes& U32(size_t offset, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) {
            m_bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
        }
        return *this;
    }
    ZHVRecordBytes& Text(size_t offset, const std::string& text) {
        std::memcpy(&m_bytes.at(offset), text.data(), text.size());
        return *this;
    }
    Record Get() const {
        Record record;
        std::memcpy(&record, m_bytes.data(), sizeof(Record));
        return record;
    }

private:
    std::vector<uint8_t> m_bytes;
};

uint32_t ZHVReadU32(const void* record, size_t offset) {
    const auto* bytes = static_cast<const uint8_t*>(record) + offset;
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

std::set<size_t> ZHVRange(size_t from, size_t to) {
    std::set<size_t> range;
    for (size_t i = from; i < to; ++i) {
        range.insert(i);
    }
    return range;
}

bool ZHVWithin(const std::set<size_t>& changed, size_t from, size_t to) {
    for (size_t offset : changed) {
        if (offset < from || offset >= to) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> ZHVTexts(const std::vector<Rules::SItem>& items) {
    std::vector<std::string> texts;
    for (const Rules::SItem& item : items) {
        texts.push_back(item.text.toStdString());
    }
    return texts;
}

TEST(ZHVServerRulesTest, VersionLineAndSerialFromTheDeviceParameters) {
    struct Case {
        uint32_t version;
        uint32_t date;
        const char* text;
    };
    const Case cases[] = {
        {0x00020003u, 0x180C0Au, "V2.3 build 241210"},    // top byte 0: upper and lower half
        {0x02020004u, 0x180C0Au, "V2.2.4 build 241210"},  // top byte set: three parts
        {0x010A0102u, 0x090105u, "V1.10.258 build 090105"},
        {0u, 0u, "V0.0 build 000000"},
    };
    for (const Case& c : cases) {
        const NET_DVR_DEVICECFG_V40 device =
            ZHVRecordBytes<NET_DVR_DEVICECFG_V40>().U32(92, c.version).U32(96, c.date).Get();
        EXPECT_EQ(c.text, Rules::VersionText(device).toStdString()) << std::hex << c.version;
    }
    const NET_DVR_DEVICECFG_V40 cut =
        ZHVRecordBytes<NET_DVR_DEVICECFG_V40>().Text(44, std::string("KS-ZV\0junk", 10)).Get();
    EXPECT_EQ("KS-ZV", Rules::SerialText(cut).toStdString());
    // A full field has no terminator; the text stops at its end, not at the
    // version word after it.
    const std::string full(48, 'S');
    const NET_DVR_DEVICECFG_V40 whole =
        ZHVRecordBytes<NET_DVR_DEVICECFG_V40>().Text(44, full).U32(92, 0x41414141u).Get();
    EXPECT_EQ(full, Rules::SerialText(whole).toStdString());
}

TEST(ZHVServerRulesTest, ListsFollowTheCapabilityOrderAndKnownCodes) {
    YKConfig::_tagIPCEncodeParameters options;
    options.SetInitial();
    const int resolutions[] = {35, 27, 99, 3, 34, 19};
    std::memcpy(options.mainResolutions, resolutions, sizeof(resolutions));
    const int rates[] = {13, 14, -1, 0, 99, 17};
    std::memcpy(options.mainFrameRates, rates, sizeof(rates));
    options.mainBitrateMin = 32;
    options.mainBitrateMax = 8192;
    const Rules::SQualityLists lists = Rules::QualityLists(options);
    EXPECT_EQ((std::vector<std::string>{"High", "Low", "Middle", "More"}), ZHVTexts(lists.resolutions));
    EXPECT_EQ(-1, lists.resolutions.back().code);
    EXPECT_EQ((std::vector<std::string>{"1280*1024", "1024*768"}), ZHVTexts(lists.moreResolutions));
    EXPECT_EQ(35, lists.moreResolutions.front().code);
    EXPECT_EQ((std::vector<std::string>{"20", "15", "25", "30"}), ZHVTexts(lists.frameRates));
    EXPECT_EQ((std::vector<int>{13, 14, 0, 17}), ([&] {
                  std::vector<int> codes;
                  for (const auto& item : lists.frameRates) codes.push_back(item.code);
                  return codes;
              }()));

    struct Range {
        int min;
        int max;
        std::vector<std::string> texts;
        std::vector<int> codes;
    };
    const Range ranges[] = {
        {0, 0, {"Customize(32-8192)"}, {-1}},
        {2048, 4096, {"Customize(32-8192)", "2048", "4096"}, {-1, 23, 25}},
        {32, 8192, {"Customize(32-8192)", "2048", "4096", "8192"}, {-1, 23, 25, 26}},
        {2049, 8191, {"Customize(32-8192)", "4096"}, {-1, 25}},
    };
    for (const Range& range : ranges) {
        YKConfig::_tagIPCEncodeParameters bounds;
        bounds.SetInitial();
        bounds.mainBitrateMin = range.min;
        bounds.mainBitrateMax = range.max;
        const Rules::SQualityLists bitrates = Rules::QualityLists(bounds);
        EXPECT_EQ(range.texts, ZHVTexts(bitrates.bitrates)) << range.min << "-" << range.max;
        std::vector<int> codes;
        for (const auto& item : bitrates.bitrates) {
            codes.push_back(item.code);
        }
        EXPECT_EQ(range.codes, codes) << range.min << "-" << range.max;
        // Nothing offered: "More" alone, no frame rates.
        EXPECT_EQ((std::vector<std::string>{"More"}), ZHVTexts(bitrates.resolutions));
        EXPECT_TRUE(bitrates.frameRates.empty());
    }
}

TEST(ZHVServerRulesTest, ChecksOfBitrateAndPort) {
    struct Case {
        const char* text;
        bool bitrate;
        bool port;
    };
    const Case cases[] = {
        {"32", true, false},    {"8192", true, true},   {"31", false, false},    {"", false, false},
        {" 100 ", true, false}, {"8193", false, true},  {"abc", false, false},   {"1999", true, false},
        {"2000", true, true},   {"65535", false, true}, {"65536", false, false}, {"-40", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bitrate, Rules::CustomBitrateValid(QString::fromUtf8(c.text))) << '"' << c.text << '"';
        EXPECT_EQ(c.port, Rules::PortValid(QString::fromUtf8(c.text))) << '"' << c.text << '"';
    }
}

TEST(ZHVServerRulesTest, UserChecksInTheOperatorsOrder) {
    using Check = Rules::EUserCheck;
    struct Case {
        QString password;
        QString confirmation;
        Check check;
        bool atConfirmation;
        const char* message;
    };
    const QString twoUmlauts = QString::fromUtf8("abcdefghijklmä") + QString::fromUtf8("ä");  // 15 characters
    const Case cases[] = {
        {"", "", Check::EmptyPassword, false, "Password cannot be empty."},
        {"", "abc", Check::EmptyPassword, false, "Password cannot be empty."},
        {"a'b", "a'b", Check::ApostropheInPassword, false, "Password cannot contain the following symbol (')."},
        {"abc", "a'c", Check::ApostropheInConfirmation, true, "Password cannot contain the following symbol (')."},
        {"abc", "", Check::Mismatch, true, "The password you typed do not match."},
        {"abc", "abc ", Check::Mismatch, true, "The password you typed do not match."},
        {twoUmlauts, twoUmlauts, Check::PasswordTooLong, false, "The password is too long for the device."},
        {QString(16, 'x'), QString(16, 'x'), Check::Ok, false, ""},
        {QString::fromUtf8("pässword"), QString::fromUtf8("pässword"), Check::Ok, false, ""},
    };
    ASSERT_EQ(15, twoUmlauts.size());
    ASSERT_EQ(17, twoUmlauts.toUtf8().size());
    for (const Case& c : cases) {
        const Check check = Rules::CheckUser(c.password, c.confirmation);
        EXPECT_EQ(c.check, check) << c.password.toStdString() << " / " << c.confirmation.toStdString();
        if (check != Check::Ok) {
            EXPECT_EQ(c.atConfirmation, Rules::AtConfirmation(check)) << c.password.toStdString();
        }
        EXPECT_EQ(c.message, Rules::UserCheckText(check).toStdString());
    }
}

TEST(ZHVServerRulesTest, PasswordGoesOverTheFirstUsersSixteenBytesOnly) {
    const NET_DVR_USER_V30 before = kelotest::Marked<NET_DVR_USER_V30>();
    struct Case {
        QString password;
        std::vector<uint8_t> field;  // bytes 36-51
    };
    std::vector<uint8_t> sixteen(16, 'k');
    std::vector<uint8_t> umlaut = {'p', 0xC3, 0xA4, 's', 's', 'w', 'o', 'r', 'd'};
    umlaut.resize(16, 0);
    std::vector<uint8_t> short_ = {'a', 'b'};
    short_.resize(16, 0);
    const Case cases[] = {
        {QString(16, 'k'), sixteen},
        {QString::fromUtf8("pässword"), umlaut},
        {QStringLiteral("ab"), short_},
    };
    for (const Case& c : cases) {
        NET_DVR_USER_V30 users = before;
        Rules::WritePassword(users, c.password);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&users);
        EXPECT_EQ(c.field, std::vector<uint8_t>(bytes + 36, bytes + 52)) << c.password.toStdString();
        EXPECT_TRUE(ZHVWithin(ChangedBytes(before, users), 36, 52)) << "name and the other 31 accounts untouched";
        EXPECT_EQ(c.password, Rules::UserPassword(users));
    }
}

TEST(ZHVServerRulesTest, UserNameAndPasswordReadWithinTheirFields) {
    const NET_DVR_USER_V30 plain = ZHVRecordBytes<NET_DVR_USER_V30>().Text(4, "admin").Text(36, "Demo12345").Get();
    EXPECT_EQ("admin", Rules::UserName(plain).toStdString());
    EXPECT_EQ("Demo12345", Rules::UserPassword(plain).toStdString());
    // Full fields carry no terminator: the name ends before the password,
    // the password before the first account's rights.
    const NET_DVR_USER_V30 full = ZHVRecordBytes<NET_DVR_USER_V30>()
                                      .Text(4, std::string(32, 'n'))
                                      .Text(36, std::string(16, 'p'))
                                      .U8(52, 'X')
                                      .Get();
    EXPECT_EQ(std::string(32, 'n'), Rules::UserName(full).toStdString());
    EXPECT_EQ(std::string(16, 'p'), Rules::UserPassword(full).toStdString());
}

TEST(ZHVServerRulesTest, QualityWritesResolutionBitrateAndFrameRateOfTheMainStream) {
    const NET_DVR_COMPRESSIONCFG_V30 before =
        ZHVRecordBytes<NET_DVR_COMPRESSIONCFG_V30>(kelotest::Marked<NET_DVR_COMPRESSIONCFG_V30>())
            .U8(5, 19)
            .U32(8, 25)
            .U32(12, 99)  // a rate the page does not offer
            .Get();
    struct Case {
        const char* what;
        Rules::SQualityChoice choice;
        uint8_t resolution;
        uint32_t bitrate;
        uint32_t frameRate;
    };
    auto choice = [](int resolution, bool hasMore, int more, bool hasRate, int rate, int bitrate, const char* custom) {
        Rules::SQualityChoice c;
        c.resolution = resolution;
        c.hasMoreResolution = hasMore;
        c.moreResolution = more;
        c.hasFrameRate = hasRate;
        c.frameRate = rate;
        c.bitrate = bitrate;
        c.customText = QString::fromUtf8(custom);
        return c;
    };
    const Case cases[] = {
        {"presets", choice(3, false, 0, true, 14, 23, ""), 3, 23, 14},
        {"custom 1000", choice(27, false, 0, true, 0, -1, " 1000 "), 27, 0x80000000u | (1000u << 10), 0},
        {"custom 8192", choice(27, false, 0, true, 0, -1, "8192"), 27, 0x80000000u | (8192u << 10), 0},
        {"More, 1280*1024", choice(-1, true, 35, true, 13, 26, ""), 35, 26, 13},
        {"More with nothing listed", choice(-1, false, 0, true, 13, 26, ""), 0, 26, 13},
        {"unlisted rate kept", choice(19, false, 0, false, 0, 25, ""), 19, 25, 99},
    };
    for (const Case& c : cases) {
        NET_DVR_COMPRESSIONCFG_V30 record = before;
        Rules::WriteQuality(record, c.choice);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        EXPECT_EQ(c.resolution, bytes[5]) << c.what;
        EXPECT_EQ(c.bitrate, ZHVReadU32(&record, 8)) << c.what;
        EXPECT_EQ(c.frameRate, ZHVReadU32(&record, 12)) << c.what;
        std::set<size_t> allowed = ZHVRange(8, 16);
        allowed.insert(5);
        for (size_t offset : ChangedBytes(before, record)) {
            EXPECT_TRUE(allowed.count(offset) == 1) << c.what << ": byte " << offset;
        }
    }
}

TEST(ZHVServerRulesTest, QualityShownFromTheStoredRecord) {
    const NET_DVR_COMPRESSIONCFG_V30 custom = ZHVRecordBytes<NET_DVR_COMPRESSIONCFG_V30>()
                                                  .U8(5, 35)
                                                  .U32(8, Rules::CustomBitrateWord(1000))
                                                  .U32(12, 13)
                                                  .U8(88 + 1, 3)  // the sub stream is not the page's
                                                  .Get();
    const Rules::SQualityShown shown = Rules::ShowQuality(custom);
    EXPECT_EQ(35, shown.resolution);
    EXPECT_EQ(13, shown.frameRate);
    EXPECT_TRUE(shown.custom);
    EXPECT_EQ("1000", shown.customText.toStdString());
    EXPECT_EQ(0x80000000u | (1000u << 10), Rules::CustomBitrateWord(1000));
    EXPECT_EQ(1000, Rules::CustomBitrateKbps(Rules::CustomBitrateWord(1000)));

    const NET_DVR_COMPRESSIONCFG_V30 preset = ZHVRecordBytes<NET_DVR_COMPRESSIONCFG_V30>().U8(5, 19).U32(8, 25).Get();
    const Rules::SQualityShown presetShown = Rules::ShowQuality(preset);
    EXPECT_FALSE(presetShown.custom);
    EXPECT_EQ(25u, presetShown.bitrate);
    EXPECT_TRUE(presetShown.customText.isEmpty());
}

TEST(ZHVServerRulesTest, NetworkWritesTheFirstInterfacesAddressAndPort) {
    const NET_DVR_NETCFG_V30 before = ZHVRecordBytes<NET_DVR_NETCFG_V30>(kelotest::Marked<NET_DVR_NETCFG_V30>())
                                          .Text(4, std::string("192.0.2.67\0", 11))
                                          .U16(296, 8000)
                                          .Get();
    EXPECT_EQ("192.0.2.67", Rules::AddressText(before).toStdString());
    EXPECT_EQ("8000", Rules::PortText(before).toStdString());

    NET_DVR_NETCFG_V30 record = before;
    Rules::WriteNetwork(record, QStringLiteral(" 192.0.2.67 "), QStringLiteral(" 65535 "));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    std::vector<uint8_t> address = {'1', '9', '2', '.', '0', '.', '2', '.', '6', '7'};
    address.resize(16, 0);
    EXPECT_EQ(address, std::vector<uint8_t>(bytes + 4, bytes + 20));
    EXPECT_EQ(0xFFu, bytes[296]);
    EXPECT_EQ(0xFFu, bytes[297]);
    std::set<size_t> allowed = ZHVRange(4, 20);
    allowed.insert(296);
    allowed.insert(297);
    for (size_t offset : ChangedBytes(before, record)) {
        EXPECT_TRUE(allowed.count(offset) == 1) << "byte " << offset;
    }
    // A full address field has no terminator and is read no further.
    const NET_DVR_NETCFG_V30 full = ZHVRecordBytes<NET_DVR_NETCFG_V30>().Text(4, "255.255.255.255X").U8(20, 'Y').Get();
    EXPECT_EQ("255.255.255.255X", Rules::AddressText(full).toStdString());
}

}  // namespace zhvserverrules
