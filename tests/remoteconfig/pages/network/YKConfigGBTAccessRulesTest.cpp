// The rules of the video platform access page on byte fixtures: the limits
// taken from the device's capability (and from the records without one),
// the checks of a save in their order, what a save writes and keeps, the
// alarm input rows and the bytes of every condition and id record.
#include <cstddef>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "GBTAccessAbility.h"
#include "MarkedRecord.h"
#include "network/CGBTAccessSettingsRules.h"

namespace gbtaccessrules {

using YKConfig::CGBTAccessSettingsRules;
using YKConfig::EGbtField;
using YKConfig::GBTAccessAbility;
using YKConfig::SGbtAlarmRow;
using YKConfig::SGbtForm;
using YKConfig::SGbtInput;
using YKConfig::SGbtLimits;
using YKConfig::SGbtRefusal;
using Rules = CGBTAccessSettingsRules;

using kelotest::ChangedBytes;
using kelotest::Marked;

GBTAccessAbility Ability(const std::string& inner) {
    return GBTAccessAbility("<GBT28181AccessAbility version=\"2.0\"><GBT28181AccessCfg>" + inner +
                            "</GBT28181AccessCfg></GBT28181AccessAbility>");
}

// The demo recorder's document, every element given.
GBTAccessAbility DemoAbility() {
    return Ability(
        "<enable opt=\"true,false\"/><localSipPort min=\"1024\" max=\"65535\"/><serverIDLen min=\"0\" max=\"64\"/>"
        "<serverDomainLen min=\"0\" max=\"128\"/><addressType opt=\"IP,domain\"/>"
        "<serverSipPort min=\"1024\" max=\"65535\"/><sipUserNameLen min=\"0\" max=\"64\"/>"
        "<sipAuthenticateIDLen min=\"0\" max=\"64\"/><SipAuthenticatePasswdLen min=\"0\" max=\"32\"/>"
        "<registerValid min=\"60\" max=\"65535\"/><heartbeatInterval min=\"5\" max=\"255\"/>"
        "<maxHeartbeatTimeOut min=\"3\" max=\"255\"/><streamType opt=\"mainstream,substream,stream3\"/>"
        "<cameraNoCompressionIDLen min=\"0\" max=\"20\"/><alarmInputCompressionIDLen min=\"0\" max=\"20\"/>");
}

// Input that passes every check under the demo's limits.
SGbtInput ValidInput() {
    SGbtInput input;
    input.enabled = true;
    input.localPort = QStringLiteral("5060");
    input.serverId = QStringLiteral("34020000002000000001");
    input.domain = QStringLiteral("3402000000");
    input.address = QStringLiteral("198.51.100.50");
    input.serverPort = QStringLiteral("5061");
    input.userName = QStringLiteral("34020000001110000001");
    input.authId = QStringLiteral("34020000001110000002");
    input.password = QStringLiteral("Sip#2024");
    input.expiry = QStringLiteral("3600");
    input.heartbeat = QStringLiteral("60");
    input.timeout = QStringLiteral("3");
    input.stream = 1;
    return input;
}

std::set<size_t> Span(size_t from, size_t to) {
    std::set<size_t> span;
    for (size_t i = from; i < to; ++i) {
        span.insert(i);
    }
    return span;
}

// ---- limits ----

TEST(GBTAccessRulesTest, LimitsComeFromTheCapabilityAndFallBackToTheRecords) {
    const SGbtLimits demo = Rules::Limits(DemoAbility());
    EXPECT_EQ(64, demo.serverIdBytes);
    EXPECT_EQ(128, demo.domainBytes);
    EXPECT_EQ(64, demo.userNameBytes);
    EXPECT_EQ(64, demo.authIdBytes);
    EXPECT_EQ(32, demo.passwordBytes);
    EXPECT_EQ(20, demo.cameraIdBytes);
    EXPECT_EQ(20, demo.alarmInIdBytes);
    EXPECT_EQ(60u, demo.registerValid.min);
    EXPECT_EQ(65535u, demo.registerValid.max);
    EXPECT_EQ(5u, demo.heartbeat.min);
    EXPECT_EQ(255u, demo.heartbeat.max);
    EXPECT_EQ(3u, demo.timeout.min);
    ASSERT_TRUE(demo.streamShown);
    ASSERT_EQ(3u, demo.streams.size());
    EXPECT_EQ(QStringLiteral("Main Stream"), demo.streams[0].text);
    EXPECT_EQ(0, demo.streams[0].code);
    EXPECT_EQ(QStringLiteral("Sub Stream"), demo.streams[1].text);
    EXPECT_EQ(QStringLiteral("The Third Stream"), demo.streams[2].text);
    EXPECT_EQ(2, demo.streams[2].code);

    // A failed request leaves the document empty: the fields take what
    // their records hold instead of nothing, and the heartbeat checks the
    // byte's range instead of accepting only 0.
    const SGbtLimits none = Rules::Limits(GBTAccessAbility());
    EXPECT_EQ(64, none.serverIdBytes);
    EXPECT_EQ(128, none.domainBytes);
    EXPECT_EQ(64, none.userNameBytes);
    EXPECT_EQ(64, none.authIdBytes);
    EXPECT_EQ(32, none.passwordBytes);
    EXPECT_EQ(64, none.cameraIdBytes);
    EXPECT_EQ(64, none.alarmInIdBytes);
    EXPECT_EQ(0u, none.heartbeat.min);
    EXPECT_EQ(255u, none.heartbeat.max);
    EXPECT_EQ(0u, none.timeout.min);
    EXPECT_EQ(255u, none.timeout.max);
    EXPECT_GE(none.registerValid.max, 65535u);
    EXPECT_FALSE(none.streamShown);
    EXPECT_TRUE(none.streams.empty());

    // Declared limits beyond the records are cut to what they hold.
    const SGbtLimits wide =
        Rules::Limits(Ability("<serverIDLen min=\"0\" max=\"100\"/><SipAuthenticatePasswdLen min=\"0\" max=\"64\"/>"
                              "<heartbeatInterval min=\"10\" max=\"600\"/><streamType opt=\"substream\"/>"));
    EXPECT_EQ(64, wide.serverIdBytes);
    EXPECT_EQ(32, wide.passwordBytes);
    EXPECT_EQ(128, wide.domainBytes) << "an element left out keeps the record's width";
    EXPECT_EQ(10u, wide.heartbeat.min);
    EXPECT_EQ(255u, wide.heartbeat.max);
    EXPECT_EQ(0u, wide.timeout.min);
    EXPECT_EQ(255u, wide.timeout.max);
    ASSERT_EQ(1u, wide.streams.size());
    EXPECT_EQ(QStringLiteral("Sub Stream"), wide.streams[0].text);
    EXPECT_EQ(1, wide.streams[0].code);
}

// ---- checks ----

TEST(GBTAccessRulesTest, ChecksRefuseInTheirOrderAndOnlyWhenEnabled) {
    const SGbtLimits narrow =
        Rules::Limits(Ability("<heartbeatInterval min=\"5\" max=\"30\"/><maxHeartbeatTimeOut min=\"3\" max=\"10\"/>"));
    struct Case {
        const char* name;
        void (*change)(SGbtInput&);
        EGbtField field;
        const char* message;
    };
    const char* const kLocal = "Local SIP Port ranges from 1024 to 65535.";
    const char* const kServer = "SIP Server Port ranges from 1024 to 65535.";
    const char* const kBeat = "Heartbeat Period ranges from 5 to 30.";
    const Case cases[] = {
        {"valid", [](SGbtInput&) {}, EGbtField::None, ""},
        {"local 1023", [](SGbtInput& i) { i.localPort = "1023"; }, EGbtField::LocalPort, kLocal},
        {"local 65536", [](SGbtInput& i) { i.localPort = "65536"; }, EGbtField::LocalPort, kLocal},
        {"local text", [](SGbtInput& i) { i.localPort = "sip"; }, EGbtField::LocalPort, kLocal},
        {"local 1024", [](SGbtInput& i) { i.localPort = " 1024 "; }, EGbtField::None, ""},
        {"local 65535", [](SGbtInput& i) { i.localPort = "65535"; }, EGbtField::None, ""},
        {"server port 70000", [](SGbtInput& i) { i.serverPort = "70000"; }, EGbtField::ServerPort, kServer},
        {"server port 1023", [](SGbtInput& i) { i.serverPort = "1023"; }, EGbtField::ServerPort, kServer},
        {"server port 65535", [](SGbtInput& i) { i.serverPort = "65535"; }, EGbtField::None, ""},
        {"heartbeat 4", [](SGbtInput& i) { i.heartbeat = "4"; }, EGbtField::Heartbeat, kBeat},
        {"heartbeat 31", [](SGbtInput& i) { i.heartbeat = "31"; }, EGbtField::Heartbeat, kBeat},
        {"heartbeat 5", [](SGbtInput& i) { i.heartbeat = "5"; }, EGbtField::None, ""},
        {"heartbeat 30", [](SGbtInput& i) { i.heartbeat = "30"; }, EGbtField::None, ""},
        {"time-outs 11", [](SGbtInput& i) { i.timeout = "11"; }, EGbtField::Timeout,
         "Maximum Time-out Heartbeats ranges from 3 to 10."},
        {"blank password", [](SGbtInput& i) { i.password = "   "; }, EGbtField::Password,
         "SIP Authentication Password cannot be empty."},
        {"expiry and camera id unchecked",
         [](SGbtInput& i) {
             i.expiry = "x";
             i.cameraId.clear();
         },
         EGbtField::None, ""},
    };
    for (const Case& c : cases) {
        SGbtInput input = ValidInput();
        input.heartbeat = QStringLiteral("20");
        c.change(input);
        const SGbtRefusal refusal = Rules::Check(input, narrow);
        EXPECT_EQ(c.field, refusal.field) << c.name;
        EXPECT_EQ(QString::fromLatin1(c.message), refusal.message) << c.name;
        // With the box unchecked the same input goes through.
        input.enabled = false;
        EXPECT_FALSE(Rules::Check(input, narrow).Refused()) << c.name;
    }

    // Every field wrong at once: fixing them one by one walks the ten checks
    // in their order.
    SGbtInput input;
    input.enabled = true;
    input.heartbeat = QStringLiteral("99");
    input.timeout = QStringLiteral("99");
    struct Step {
        EGbtField field;
        const char* message;
        void (*fix)(SGbtInput&);
    };
    const Step steps[] = {
        {EGbtField::LocalPort, kLocal, [](SGbtInput& i) { i.localPort = "5060"; }},
        {EGbtField::ServerId, "SIP Server ID cannot be empty.", [](SGbtInput& i) { i.serverId = "1"; }},
        {EGbtField::Domain, "SIP Sever Domain cannot be empty.", [](SGbtInput& i) { i.domain = "d"; }},
        {EGbtField::Address, "SIP Server Address cannot be empty.", [](SGbtInput& i) { i.address = "a"; }},
        {EGbtField::ServerPort, kServer, [](SGbtInput& i) { i.serverPort = "5060"; }},
        {EGbtField::UserName, "SIP User name cannot be empty.", [](SGbtInput& i) { i.userName = "u"; }},
        {EGbtField::AuthId, "SIP Authentication ID cannot be empty.", [](SGbtInput& i) { i.authId = "i"; }},
        {EGbtField::Password, "SIP Authentication Password cannot be empty.", [](SGbtInput& i) { i.password = "p"; }},
        {EGbtField::Heartbeat, kBeat, [](SGbtInput& i) { i.heartbeat = "10"; }},
        {EGbtField::Timeout, "Maximum Time-out Heartbeats ranges from 3 to 10.", [](SGbtInput& i) { i.timeout = "3"; }},
    };
    for (const Step& step : steps) {
        const SGbtRefusal refusal = Rules::Check(input, narrow);
        EXPECT_EQ(step.field, refusal.field) << step.message;
        EXPECT_EQ(QString::fromLatin1(step.message), refusal.message);
        step.fix(input);
    }
    EXPECT_FALSE(Rules::Check(input, narrow).Refused());
}

TEST(GBTAccessRulesTest, WithoutACapabilityTheHeartbeatsTakeTheirBytesRange) {
    const SGbtLimits none = Rules::Limits(GBTAccessAbility());
    SGbtInput input = ValidInput();
    EXPECT_FALSE(Rules::Check(input, none).Refused()) << "heartbeat 60 must pass";
    input.heartbeat = QStringLiteral("256");
    EXPECT_EQ(QStringLiteral("Heartbeat Period ranges from 0 to 255."), Rules::Check(input, none).message);
    input.heartbeat = QStringLiteral("255");
    input.timeout = QStringLiteral("300");
    EXPECT_EQ(QStringLiteral("Maximum Time-out Heartbeats ranges from 0 to 255."), Rules::Check(input, none).message);
}

// ---- the access record ----

TEST(GBTAccessRulesTest, FormReadsEachFieldWithinItsWidth) {
    NET_DVR_GBT28181_ACCESS_CFG record = Marked<NET_DVR_GBT28181_ACCESS_CFG>();
    record.enable = 1;
    record.localSipPort = 5060;
    std::memset(record.serverId, '7', sizeof(record.serverId));  // fills its field: no terminator
    std::memset(record.serverDomain, 0, sizeof(record.serverDomain));
    std::memcpy(record.serverDomain, "3402000000", 10);
    std::memset(record.sipAuthPassword, 0, sizeof(record.sipAuthPassword));
    std::memcpy(record.sipAuthPassword, "Sip#2024", 8);
    record.serverSipPort = 5061;
    record.registerValid = 86400;
    record.heartbeatInterval = 200;
    record.maxHeartbeatTimeOut = 9;
    record.streamType = 2;
    const SGbtForm form = Rules::Form(record);
    EXPECT_TRUE(form.enabled);
    EXPECT_EQ(QStringLiteral("5060"), form.localPort);
    EXPECT_EQ(QString(64, QLatin1Char('7')), form.serverId) << "the domain's bytes are not read into the id";
    EXPECT_EQ(QStringLiteral("3402000000"), form.domain);
    EXPECT_EQ(QStringLiteral("Sip#2024"), form.password);
    EXPECT_EQ(QStringLiteral("5061"), form.serverPort);
    EXPECT_EQ(QStringLiteral("86400"), form.expiry);
    EXPECT_EQ(QStringLiteral("200"), form.heartbeat);
    EXPECT_EQ(QStringLiteral("9"), form.timeout);
    EXPECT_EQ(2, form.stream);
    record.enable = 0;
    EXPECT_FALSE(Rules::Form(record).enabled);
}

TEST(GBTAccessRulesTest, StoreWritesTheFieldsAndKeepsEveryOtherByte) {
    const SGbtLimits demo = Rules::Limits(DemoAbility());
    const NET_DVR_GBT28181_ACCESS_CFG before = Marked<NET_DVR_GBT28181_ACCESS_CFG>();
    NET_DVR_GBT28181_ACCESS_CFG record = before;
    SGbtInput input = ValidInput();
    input.serverId = QString(70, QLatin1Char('9'));
    input.domain = QStringLiteral("  3402000000  ");
    Rules::Store(input, demo, record);
    EXPECT_EQ(1, record.enable);
    EXPECT_EQ(5060, record.localSipPort);
    EXPECT_EQ(5061, record.serverSipPort);
    EXPECT_EQ(std::string(64, '9'), std::string(reinterpret_cast<const char*>(record.serverId), 64))
        << "a text that fills its field is cut at the width, without a terminator";
    EXPECT_EQ(0, std::memcmp(record.serverDomain, "3402000000\0", 11)) << "texts are trimmed";
    EXPECT_EQ(0, std::memcmp(record.sipAuthPassword, "Sip#2024\0", 9));
    EXPECT_EQ(3600u, record.registerValid);
    EXPECT_EQ(60, record.heartbeatInterval);
    EXPECT_EQ(3, record.maxHeartbeatTimeOut);
    EXPECT_EQ(1, record.streamType);
    std::set<size_t> written = {4, 6, 7, 328, 329};
    for (const std::set<size_t>& span : {Span(8, 328), Span(332, 499)}) {
        written.insert(span.begin(), span.end());
    }
    for (size_t at : ChangedBytes(before, record)) {
        EXPECT_TRUE(written.count(at) != 0) << "byte " << at << " is not the page's";
    }
    EXPECT_EQ(before.dwSize, record.dwSize);
    EXPECT_EQ(before.byRes1, record.byRes1);
    EXPECT_EQ(0, std::memcmp(before.byRes2, record.byRes2, sizeof(record.byRes2)));
    EXPECT_EQ(0, std::memcmp(before.byRes, record.byRes, sizeof(record.byRes)));
}

TEST(GBTAccessRulesTest, StoreKeepsWhatTheInputCannotHold) {
    const SGbtLimits demo = Rules::Limits(DemoAbility());
    NET_DVR_GBT28181_ACCESS_CFG record = Marked<NET_DVR_GBT28181_ACCESS_CFG>();
    record.streamType = 2;
    record.localSipPort = 5060;
    record.serverSipPort = 5061;
    record.heartbeatInterval = 60;
    record.maxHeartbeatTimeOut = 3;

    // No stream selected: the device's stream stays, it is not made 0.
    SGbtInput input = ValidInput();
    input.stream = -1;
    Rules::Store(input, demo, record);
    EXPECT_EQ(2, record.streamType);
    // Without the stream element the row is hidden: the byte stays too.
    input.stream = 0;
    Rules::Store(input, Rules::Limits(GBTAccessAbility()), record);
    EXPECT_EQ(2, record.streamType);
    input.stream = 0;
    Rules::Store(input, demo, record);
    EXPECT_EQ(0, record.streamType);

    // The box unchecked runs no check, yet numbers too large for their
    // fields are never cut to their low bits.
    input = ValidInput();
    input.enabled = false;
    input.localPort = QStringLiteral("70000");
    input.serverPort = QStringLiteral("65536");
    input.heartbeat = QStringLiteral("300");
    input.timeout = QStringLiteral("256");
    Rules::Store(input, demo, record);
    EXPECT_EQ(0, record.enable);
    EXPECT_EQ(5060, record.localSipPort);
    EXPECT_EQ(5061, record.serverSipPort);
    EXPECT_EQ(60, record.heartbeatInterval);
    EXPECT_EQ(3, record.maxHeartbeatTimeOut);

    // The unchecked case of the page: an empty server id and port 80 are
    // written as they stand.
    input = ValidInput();
    input.enabled = false;
    input.serverId.clear();
    input.localPort = QStringLiteral("80");
    ASSERT_FALSE(Rules::Check(input, demo).Refused());
    Rules::Store(input, demo, record);
    EXPECT_EQ(0, record.enable);
    EXPECT_EQ(80, record.localSipPort);
    EXPECT_EQ(std::string(64, '\0'), std::string(reinterpret_cast<const char*>(record.serverId), 64));
}

// ---- alarm inputs ----

TEST(GBTAccessRulesTest, AlarmRowsListAnalogThenIpInputsWithTheirConditions) {
    auto analog = std::make_unique<NET_DVR_ALARMINCFG_V30[]>(Rules::kAlarmInEntries);
    std::memset(static_cast<void*>(analog.get()), 0, sizeof(NET_DVR_ALARMINCFG_V30) * Rules::kAlarmInEntries);
    analog[0].dwSize = sizeof(NET_DVR_ALARMINCFG_V30);
    analog[1].dwSize = sizeof(NET_DVR_ALARMINCFG_V30);
    // An IP input's own configuration is not an analog row.
    analog[32].dwSize = sizeof(NET_DVR_ALARMINCFG_V30);
    auto ipInputs = std::make_unique<NET_DVR_IPALARMINCFG>();
    std::memset(ipInputs.get(), 0, sizeof(NET_DVR_IPALARMINCFG));
    ipInputs->struIPAlarmInInfo[0].byIPID = 1;
    ipInputs->struIPAlarmInInfo[0].byAlarmIn = 1;
    auto channels = std::make_unique<NET_DVR_IPPARACFG_V40>();
    std::memset(channels.get(), 0, sizeof(NET_DVR_IPPARACFG_V40));
    channels->struStreamMode[0].byGetStreamType = NET_DVR_STREAM_FROM_DEVICE;
    channels->struStreamMode[0].uGetStream.struChanInfo.byIPID = 1;

    const std::vector<SGbtAlarmRow> rows = Rules::AlarmRows(analog.get(), *ipInputs, channels.get());
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(QStringLiteral("A<-1"), rows[0].name);
    EXPECT_EQ(QStringLiteral("A<-2"), rows[1].name);
    EXPECT_EQ(QStringLiteral("D1<-1"), rows[2].name);
    const DWORD numbers[] = {1, 2, 33};
    for (size_t i = 0; i < rows.size(); ++i) {
        const NET_DVR_ALARMIN_INFO condition = Rules::AlarmInCondition(rows[i].index);
        const auto* bytes = reinterpret_cast<const uint8_t*>(&condition);
        DWORD at72 = 0;
        std::memcpy(&at72, bytes + 72, 4);
        EXPECT_EQ(numbers[i], at72) << rows[i].name.toStdString();
    }

    // IP rows only with the IP channels read.
    const std::vector<SGbtAlarmRow> analogOnly = Rules::AlarmRows(analog.get(), *ipInputs, nullptr);
    ASSERT_EQ(2u, analogOnly.size());
    EXPECT_EQ(1, analogOnly[1].index);
}

TEST(GBTAccessRulesTest, ConditionsAndIdRecordsHaveTheirBytes) {
    struct Word {
        size_t offset;
        uint32_t value;
    };
    auto expectWords = [](const void* data, size_t size, std::vector<Word> words, const char* what) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        std::set<size_t> set;
        for (const Word& w : words) {
            uint32_t value = 0;
            std::memcpy(&value, bytes + w.offset, 4);
            EXPECT_EQ(w.value, value) << what << " at " << w.offset;
            for (size_t i = 0; i < 4; ++i) {
                set.insert(w.offset + i);
            }
        }
        for (size_t i = 0; i < size; ++i) {
            if (set.count(i) == 0) {
                EXPECT_EQ(0, bytes[i]) << what << " byte " << i;
            }
        }
    };
    const NET_DVR_STREAM_INFO channel = Rules::ChannelCondition();
    expectWords(&channel, sizeof(channel), {{0, 72}, {36, 1}}, "channel condition");
    const NET_DVR_ALARMIN_INFO first = Rules::AlarmInCondition(0);
    expectWords(&first, sizeof(first), {{0, 72}, {36, 1}, {72, 1}}, "first analog input");
    const NET_DVR_ALARMIN_INFO ip = Rules::AlarmInCondition(32 + 127);
    expectWords(&ip, sizeof(ip), {{0, 72}, {36, 1}, {72, 160}}, "last IP input");

    const NET_DVR_GBT28181_CHANINFO_CFG camera = Rules::ChannelIdRecord(QStringLiteral("34020000001310000001"));
    EXPECT_EQ(324u, camera.dwSize);
    EXPECT_EQ(0, std::memcmp(camera.channelId, "34020000001310000001\0", 21));
    for (BYTE b : camera.byRes) {
        ASSERT_EQ(0, b);
    }
    EXPECT_EQ(QStringLiteral("34020000001310000001"), Rules::ChannelId(camera));

    // A 64-byte id fills its field without a terminator and reads back whole,
    // without the reserved bytes behind it.
    const QString full(64, QLatin1Char('5'));
    NET_DVR_GBT28181_ALARMINCFG alarm = Rules::AlarmInIdRecord(full + QStringLiteral("66"));
    EXPECT_EQ(324u, alarm.dwSize);
    EXPECT_EQ(std::string(64, '5'), std::string(reinterpret_cast<const char*>(alarm.alarmInId), 64));
    std::memset(alarm.byRes, 'X', sizeof(alarm.byRes));
    EXPECT_EQ(full, Rules::AlarmInId(alarm));
}

}  // namespace gbtaccessrules
