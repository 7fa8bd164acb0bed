// The custom ATM protocol's rules on byte fixtures of the 2084-byte frame
// format: where each part lies, the hex rule, the packet identifiers and
// filter, the trigger rows and flags, the transaction fields and their
// checks, and the picture positions.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/GuiTextCodec.h"
#include "image/AtmFrameRules.h"

namespace atmrulestest {

using YKConfig::AtmFrameRules;
using Rules = AtmFrameRules;
using kelotest::ChangedBytes;
using kelotest::Marked;

template <class Part>
const uint8_t* BytesOf(const Part& part) {
    return reinterpret_cast<const uint8_t*>(&part);
}

std::string FieldBytes(const BYTE* field, size_t width) {
    return std::string(reinterpret_cast<const char*>(field), width);
}

// A character of two bytes in the device code page, or none.
QString AtmTwoByteCharacter() {
    for (const char* candidate : {"\xe5\x95\x8a", "\xc3\xa9"}) {
        const QString text = QString::fromUtf8(candidate);
        if (YKConfig::ConvertFromUnicodeQString(text, true).size() == 2) {
            return text;
        }
    }
    return QString();
}

TEST(YKConfigAtmFrameRulesTest, ThePartsLieWhereTheDeviceKeepsThem) {
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = Marked<NET_DVR_ATM_FRAMEFORMAT_V30>();
    const uint8_t* bytes = BytesOf(frame);
    struct Part {
        const void* part;
        size_t offset;
        size_t size;
    };
    const Part parts[] = {
        {&frame.struPacketIdentify, 192, 40},       {&frame.struPacketFilter, 232, 32},
        {&frame.struCardNoPara, 264, 120},          {&frame.struTradeActionPara[0], 384, 84},
        {&frame.struTradeActionPara[11], 1308, 84}, {&frame.struAmountPara, 1392, 120},
        {&frame.struSerialNoPara, 1512, 120},       {&frame.struTriggerChan, 1632, 80},
    };
    for (const Part& part : parts) {
        EXPECT_EQ(bytes + part.offset, part.part) << part.offset;
    }
    // A few named fields at the frame's absolute offsets.
    EXPECT_EQ(bytes[1632 + 68], frame.struTriggerChan.byDelayEnable);
    EXPECT_EQ(bytes + 264 + 100, frame.struCardNoPara.byPrecedeText);
    EXPECT_EQ(bytes + 384 + 52, frame.struTradeActionPara[0].byActionCode);
    EXPECT_EQ(bytes + 1392 + 84, reinterpret_cast<const uint8_t*>(&frame.struAmountPara.struOsdPosition.dwPosX));
    EXPECT_EQ(2084u, sizeof(frame));
}

TEST(YKConfigAtmFrameRulesTest, HexRuleTestsTheLengthFirst) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", Rules::kHexOk},        {"0a1B", Rules::kHexOk}, {"ABC", Rules::kHexOdd},
        {"0G", Rules::kHexInvalid}, {" 0A", Rules::kHexOdd}, {" 0A1", Rules::kHexInvalid},
        {"0a1B ", Rules::kHexOdd},  {"fF09", Rules::kHexOk}, {"g0", Rules::kHexInvalid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, Rules::CheckHex(QString::fromLatin1(c.text))) << '"' << c.text << '"';
    }
    EXPECT_EQ("Hex must be even number, please input again.",
              Rules::HexMessage(Rules::kHexOdd, "YKConfig::CPacketSet").toStdString());
    EXPECT_EQ("Please input valid hex digit.",
              Rules::HexMessage(Rules::kHexInvalid, "YKConfig::CPacketSet").toStdString());
}

// ---- packet ----

Rules::SPacketForm Packet(const char* start, bool startHex, const char* stop, bool stopHex) {
    Rules::SPacketForm form;
    form.startText = QString::fromUtf8(start);
    form.startHex = startHex;
    form.stopText = QString::fromUtf8(stop);
    form.stopHex = stopHex;
    return form;
}

TEST(YKConfigAtmFrameRulesTest, PacketChecksRunStartStopPositionThenFilter) {
    using F = Rules::EPacketField;
    const struct {
        Rules::SPacketForm form;
        F field;
        const char* message;
    } cases[] = {
        {Packet("ABC", true, "0G", true), F::Start, "Hex must be even number, please input again."},
        {Packet("0a1B", true, "0G", true), F::Stop, "Please input valid hex digit."},
        {Packet("ABC", false, "xyz", false), F::None, ""},
        {Packet("", true, "", true), F::None, ""},
    };
    for (const auto& c : cases) {
        const Rules::SPacketRefusal refusal = Rules::CheckPacket(c.form);
        EXPECT_EQ(c.field, refusal.field) << c.form.startText.toStdString();
        EXPECT_EQ(c.message, refusal.message.toStdString());
    }
    // Filter on: an empty position is reported before the filter's digits.
    Rules::SPacketForm form = Packet("02", true, "03", true);
    form.filterOn = true;
    form.filterHex = true;
    form.filterText = QStringLiteral("ABC");
    EXPECT_EQ(F::Position, Rules::CheckPacket(form).field);
    EXPECT_EQ("Position cannot be empty.", Rules::CheckPacket(form).message.toStdString());
    form.positionText = QStringLiteral("0");
    EXPECT_EQ(F::Filter, Rules::CheckPacket(form).field);
    form.filterOn = false;
    EXPECT_EQ(F::None, Rules::CheckPacket(form).field) << "a filter switched off is not checked";
}

TEST(YKConfigAtmFrameRulesTest, PacketStoreKeepsTheFilterOffAsItCame) {
    NET_DVR_ATM_PACKET_IDENTIFY identify = Marked<NET_DVR_ATM_PACKET_IDENTIFY>();
    NET_DVR_ATM_PACKET_FILTER filter = Marked<NET_DVR_ATM_PACKET_FILTER>();
    const NET_DVR_ATM_PACKET_IDENTIFY identifyBefore = identify;
    const NET_DVR_ATM_PACKET_FILTER filterBefore = filter;
    Rules::SPacketForm form = Packet("", true, "0a1B", true);
    form.filterText = QStringLiteral("whatever the disabled entry shows");
    form.positionText = QStringLiteral("9");
    Rules::StorePacket(form, identify, filter);
    EXPECT_EQ(std::string(12, '\0'), FieldBytes(identify.byStartCode, 12)) << "an empty identifier is 12 zero bytes";
    EXPECT_EQ(std::string("0a1B") + std::string(8, '\0'), FieldBytes(identify.byStopCode, 12))
        << "HEX digits are stored as the characters";
    EXPECT_EQ(1, identify.byStartMode);
    EXPECT_EQ(1, identify.byStopMode);
    std::set<size_t> identifyChanged = ChangedBytes(identifyBefore, identify);
    for (size_t at : identifyChanged) {
        EXPECT_TRUE(at < 2 || (at >= 4 && at < 28)) << "reserve bytes untouched: " << at;
    }
    EXPECT_EQ((std::set<size_t>{0}), ChangedBytes(filterBefore, filter)) << "only the switch, to 0";
    EXPECT_EQ(0, filter.byEnable);

    // On: mode, text and position, and the trimmed texts; nothing else.
    form.filterOn = true;
    form.filterHex = false;
    form.filterText = QStringLiteral("  ATM-7 ");
    form.positionText = QStringLiteral("200");
    form.startHex = false;
    Rules::StorePacket(form, identify, filter);
    EXPECT_EQ(1, filter.byEnable);
    EXPECT_EQ(0, filter.byMode);
    EXPECT_EQ(200, filter.byFilterPos);
    EXPECT_EQ(std::string("ATM-7") + std::string(11, '\0'), FieldBytes(filter.byFilterText, 16));
    EXPECT_EQ(0, identify.byStartMode);
    for (size_t at : ChangedBytes(filterBefore, filter)) {
        EXPECT_TRUE(at < 3 || (at >= 4 && at < 20)) << at;
    }
    // Shown again as it was stored, the position as unsigned decimal.
    const Rules::SPacketForm shown = Rules::PacketForm(identify, filter);
    EXPECT_EQ(QStringLiteral("ATM-7"), shown.filterText);
    EXPECT_EQ(QStringLiteral("200"), shown.positionText);
    EXPECT_TRUE(shown.filterOn);
    EXPECT_FALSE(shown.startHex);
    EXPECT_TRUE(shown.stopHex);
}

TEST(YKConfigAtmFrameRulesTest, PacketTextsAreReadWithinTheirFieldAndCutAtAWholeCharacter) {
    NET_DVR_ATM_PACKET_IDENTIFY identify = Marked<NET_DVR_ATM_PACKET_IDENTIFY>();
    NET_DVR_ATM_PACKET_FILTER filter = Marked<NET_DVR_ATM_PACKET_FILTER>();
    std::memcpy(identify.byStartCode, "ABCDEFGHIJKL", 12);  // full: no terminator, the stop code follows
    std::memcpy(identify.byStopCode, "stop", 5);
    std::memcpy(filter.byFilterText, "0123456789abcdef", 16);
    identify.byStartMode = 2;  // any value but 1 reads as ASCII
    const Rules::SPacketForm shown = Rules::PacketForm(identify, filter);
    EXPECT_EQ(QStringLiteral("ABCDEFGHIJKL"), shown.startText);
    EXPECT_EQ(QStringLiteral("stop"), shown.stopText);
    EXPECT_EQ(QStringLiteral("0123456789abcdef"), shown.filterText);
    EXPECT_FALSE(shown.startHex);

    const QString wide = AtmTwoByteCharacter();
    if (wide.isEmpty()) {
        GTEST_SKIP() << "the device code page has no two-byte character to cut";
    }
    Rules::SPacketForm form = Packet("", false, "", false);
    form.startText = QString(11, QLatin1Char('s')) + wide;
    Rules::StorePacket(form, identify, filter);
    EXPECT_EQ(std::string(11, 's') + std::string(1, '\0'), FieldBytes(identify.byStartCode, 12))
        << "cut before the character, never inside it";
}

// ---- trigger ----

NET_DVR_IPPARACFG_V40 IpBound(std::initializer_list<int> entries, long firstDigital) {
    NET_DVR_IPPARACFG_V40 ip{};
    ip.lStartDigitalChan = firstDigital;
    for (int entry : entries) {
        ip.struStreamMode[entry].uGetStream.struChanInfo.byIPID = static_cast<BYTE>(entry + 1);
    }
    return ip;
}

TEST(YKConfigAtmFrameRulesTest, TriggerRowsListAnalogThenBoundIpChannels) {
    NET_DVR_ATM_TRIGGER_CHAN trigger{};
    trigger.byTriggerChan[6] = 1;
    trigger.byTriggerChan[1] = 2;  // only 1 counts as checked
    const auto rows = Rules::TriggerRows(trigger, IpBound({0, 2}, 5), 4, 1);
    const std::vector<std::string> texts = {"Analog 01", "Analog 02",    "Analog 03",
                                            "Analog 04", "IP Camera 01", "IP Camera 03"};
    const std::vector<int> channels = {1, 2, 3, 4, 5, 7};
    ASSERT_EQ(texts.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(texts[i], rows[i].text.toStdString());
        EXPECT_EQ(channels[i], rows[i].channel);
        EXPECT_EQ(i == 5, rows[i].checked) << i;
    }
    EXPECT_TRUE(Rules::TriggerRows(trigger, IpBound({}, 5), 0, 1).empty());
}

TEST(YKConfigAtmFrameRulesTest, TriggerStoreWritesTheListedFlagsAndTheDelaySwitch) {
    NET_DVR_ATM_TRIGGER_CHAN trigger = Marked<NET_DVR_ATM_TRIGGER_CHAN>();
    trigger.byDelayEnable = 1;
    trigger.dwDelayTime = 30;
    const NET_DVR_ATM_TRIGGER_CHAN before = trigger;
    auto rows = Rules::TriggerRows(trigger, IpBound({0, 2}, 5), 4, 1);
    for (auto& row : rows) {
        row.checked = row.channel == 7;
    }
    const Rules::SDelayForm shown = Rules::DelayForm(trigger);
    EXPECT_TRUE(shown.enabled);
    EXPECT_EQ(QStringLiteral("30"), shown.text);
    Rules::StoreTrigger(rows, Rules::SDelayForm{false, QStringLiteral("30")}, trigger);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0}), std::vector<int>(trigger.byTriggerChan, trigger.byTriggerChan + 5));
    EXPECT_EQ(before.byTriggerChan[5], trigger.byTriggerChan[5]) << "entry 1 is not listed";
    EXPECT_EQ(1, trigger.byTriggerChan[6]);
    EXPECT_EQ(0, trigger.byDelayEnable);
    EXPECT_EQ(30u, trigger.dwDelayTime) << "switched off, the delay keeps its seconds";
    for (size_t at : ChangedBytes(before, trigger)) {
        EXPECT_TRUE(at < 7 || at == 68) << at;
    }
    EXPECT_TRUE(Rules::DelayMissing(Rules::SDelayForm{true, QString()}));
    EXPECT_FALSE(Rules::DelayMissing(Rules::SDelayForm{false, QString()}));
    Rules::StoreTrigger({}, Rules::SDelayForm{true, QStringLiteral("3600")}, trigger);
    EXPECT_EQ(1, trigger.byDelayEnable);
    EXPECT_EQ(3600u, trigger.dwDelayTime);
    EXPECT_FALSE(Rules::DelayForm(NET_DVR_ATM_TRIGGER_CHAN{}).enabled);
}

// A first digital channel past the flags, or 0 (a zeroed record after a
// failed read), and an analog count past 64: no row without a flag, so no
// byte outside the 64 flags is read or written.
TEST(YKConfigAtmFrameRulesTest, TriggerRowsNeverReachPastTheSixtyFourFlags) {
    NET_DVR_ATM_TRIGGER_CHAN trigger = Marked<NET_DVR_ATM_TRIGGER_CHAN>();
    const NET_DVR_ATM_TRIGGER_CHAN before = trigger;
    const struct {
        int analog;
        long firstDigital;
        std::initializer_list<int> bound;
        int lowest;
        int highest;
        size_t rows;
    } cases[] = {
        {70, 61, {0, 3, 4, 63}, 1, 64, 66},  // 64 analog rows, then IP channels 61 and 64
        {0, 61, {0, 3, 4, 63}, 61, 64, 2},   // 61 and 64 listed, 65 and 124 not
        {0, 0, {0, 1, 63}, 1, 63, 2},        // entry 0 would be channel 0, before the flags
        {255, -5, {10}, 1, 64, 65},          // entry 10 is channel 5
    };
    for (const auto& c : cases) {
        auto rows = Rules::TriggerRows(trigger, IpBound(c.bound, c.firstDigital), c.analog, 1);
        EXPECT_EQ(c.rows, rows.size()) << c.analog << " " << c.firstDigital;
        int lowest = 65;
        int highest = 0;
        for (auto& row : rows) {
            lowest = std::min(lowest, row.channel);
            highest = std::max(highest, row.channel);
            row.checked = !row.checked;
        }
        EXPECT_EQ(c.lowest, lowest);
        EXPECT_EQ(c.highest, highest);
        NET_DVR_ATM_TRIGGER_CHAN stored = trigger;
        Rules::StoreTrigger(rows, Rules::SDelayForm{false, QString()}, stored);
        for (size_t at : ChangedBytes(before, stored)) {
            EXPECT_TRUE(at < 64 || at == 68) << "byte " << at << " is no flag";
        }
        EXPECT_EQ(before.dwDelayTime, stored.dwDelayTime);
        EXPECT_EQ(0, std::memcmp(before.byRes, stored.byRes, sizeof(before.byRes)));
    }
}

// ---- transaction fields ----

TEST(YKConfigAtmFrameRulesTest, PackageShowsItsModesAndNumbersAsUnsignedDecimals) {
    NET_DVR_ATM_PACKAGE_OTHERS package{};
    package.struPackageLocation.byLocationMode = 7;  // nonzero reads as fixed offset
    package.struPackageLocation.dwOffsetPos = 4000000000u;
    package.struPackageLocation.byMultiplierValue = 255;
    package.struPackageLocation.byTokenHex = 3;
    std::memcpy(package.struPackageLocation.byToken, "TOKEN6789012", 12);
    package.struPackageLength.byLengthMode = 9;  // any other value reads as automatic
    package.struPackageLength.dwLengthLen = 99999;
    std::memcpy(package.byPrecedeText, "Card number:", 12);
    const Rules::SFieldForm form = Rules::PackageForm(package);
    EXPECT_EQ(Rules::kFixedOffset, form.location);
    EXPECT_EQ(QStringLiteral("4000000000"), form.fixedOffset);
    EXPECT_EQ(QStringLiteral("255"), form.multiplier);
    EXPECT_TRUE(form.tokenHex);
    EXPECT_EQ(QStringLiteral("TOKEN6789012"), form.token) << "a full field is shown whole";
    EXPECT_EQ(QStringLiteral("Card number:"), form.prefix);
    EXPECT_EQ(Rules::kAuto, form.length);
    EXPECT_EQ(QStringLiteral("99999"), form.lengthValue);
    package.struPackageLength.byLengthMode = 1;
    EXPECT_EQ(Rules::kFixed, Rules::PackageForm(package).length);
    package.struPackageLength.byLengthMode = 0;
    EXPECT_EQ(Rules::kVariable, Rules::PackageForm(package).length);
}

Rules::SFieldForm FilledForm() {
    Rules::SFieldForm form;
    form.fixedOffset = QStringLiteral("77");
    form.token = QStringLiteral("NEW");
    form.tokenHex = true;
    form.multiplier = QStringLiteral("3");
    form.extraLength = QStringLiteral("4");
    form.fixedLength = QStringLiteral("12");
    form.minLength = QStringLiteral("5");
    form.maxLength = QStringLiteral("6");
    form.termination = QStringLiteral("0D");
    form.terminationHex = true;
    form.lengthValue = QStringLiteral("8");
    form.lengthPosition = QStringLiteral("9");
    form.prefix = QStringLiteral("  No:  ");
    form.actionCode = QStringLiteral("0a1B");
    form.actionHex = true;
    return form;
}

// Which bytes of a 120-byte package each mode may write.
TEST(YKConfigAtmFrameRulesTest, PackageStoreWritesOnlyTheChosenModes) {
    const NET_DVR_ATM_PACKAGE_OTHERS before = Marked<NET_DVR_ATM_PACKAGE_OTHERS>();
    const std::set<size_t> prefix = [] {
        std::set<size_t> at;
        for (size_t i = 100; i < 112; ++i) {
            at.insert(i);
        }
        return at;
    }();
    const auto range = [](size_t from, size_t to) {
        std::set<size_t> at;
        for (size_t i = from; i < to; ++i) {
            at.insert(i);
        }
        return at;
    };
    const struct {
        int location;
        int length;
        std::set<size_t> allowed;
    } cases[] = {
        {Rules::kFixedOffset, Rules::kFixed,
         [&] {
             auto at = range(0, 1);
             for (size_t i : range(4, 8)) at.insert(i);
             at.insert(32);
             for (size_t i : range(36, 40)) at.insert(i);
             return at;
         }()},
        {Rules::kTokenOffset, Rules::kVariable,
         [&] {
             auto at = range(0, 1);
             for (size_t i : range(8, 23)) at.insert(i);
             at.insert(32);
             for (size_t i : range(40, 49)) at.insert(i);
             for (size_t i : range(52, 64)) at.insert(i);
             return at;
         }()},
        {Rules::kTokenOffset, Rules::kAuto,
         [&] {
             auto at = range(0, 1);
             for (size_t i : range(8, 23)) at.insert(i);
             at.insert(32);
             for (size_t i : range(64, 72)) at.insert(i);
             return at;
         }()},
    };
    for (const auto& c : cases) {
        Rules::SFieldForm form = FilledForm();
        form.location = c.location;
        form.length = c.length;
        NET_DVR_ATM_PACKAGE_OTHERS package = before;
        Rules::StorePackage(form, package);
        for (size_t at : ChangedBytes(before, package)) {
            EXPECT_TRUE(c.allowed.count(at) != 0 || prefix.count(at) != 0)
                << "location " << c.location << " length " << c.length << " wrote " << at;
        }
        EXPECT_EQ(std::string("No:") + std::string(9, '\0'), FieldBytes(package.byPrecedeText, 12));
        EXPECT_EQ(c.location == Rules::kFixedOffset ? 1 : 0, package.struPackageLocation.byLocationMode);
        EXPECT_EQ(c.length, package.struPackageLength.byLengthMode);
    }
    // The values themselves, token and variable mode.
    NET_DVR_ATM_PACKAGE_OTHERS package = before;
    Rules::StorePackage(FilledForm(), package);
    EXPECT_EQ(std::string("NEW") + std::string(9, '\0'), FieldBytes(package.struPackageLocation.byToken, 12));
    EXPECT_EQ(1, package.struPackageLocation.byTokenHex);
    EXPECT_EQ(3, package.struPackageLocation.byMultiplierValue);
    EXPECT_EQ(4, package.struPackageLocation.byOffsetCode);
    EXPECT_EQ(5u, package.struPackageLength.dwMinLength);
    EXPECT_EQ(6u, package.struPackageLength.dwMaxLength);
    EXPECT_EQ(1, package.struPackageLength.byEndHex);
    EXPECT_EQ(std::string("0D") + std::string(10, '\0'), FieldBytes(package.struPackageLength.byEndCode, 12));
}

TEST(YKConfigAtmFrameRulesTest, ActionEntriesStoreTheirCodeAndLocationOnly) {
    const NET_DVR_ATM_PACKAGE_ACTION before = Marked<NET_DVR_ATM_PACKAGE_ACTION>();
    NET_DVR_ATM_PACKAGE_ACTION action = before;
    Rules::SFieldForm form = FilledForm();
    form.location = Rules::kFixedOffset;
    Rules::StoreAction(form, action);
    for (size_t at : ChangedBytes(before, action)) {
        EXPECT_TRUE(at == 0 || (at >= 4 && at < 8) || (at >= 52 && at < 77)) << at;
    }
    EXPECT_EQ(77u, action.struPackageLocation.dwOffsetPos);
    EXPECT_EQ(std::string("0a1B") + std::string(8, '\0'), FieldBytes(action.byActionCode, 12));
    EXPECT_EQ(1, action.byActionCodeHex);
    const Rules::SFieldForm shown = Rules::ActionForm(action);
    EXPECT_EQ(QStringLiteral("0a1B"), shown.actionCode);
    EXPECT_EQ(QStringLiteral("No:"), shown.prefix);
    EXPECT_EQ(Rules::kFixedOffset, shown.location);
    EXPECT_TRUE(shown.actionHex);
}

Rules::SCheckSnapshot CardSnapshot() {
    Rules::SCheckSnapshot form;
    form.locationId = Rules::kTokenOffset;
    form.fixedOffset = {false, QString()};
    form.multiplier = {true, QStringLiteral("1")};
    form.extraLength = {true, QStringLiteral("0")};
    form.lengthId = Rules::kVariable;
    form.minLength = {true, QStringLiteral("16")};
    form.maxLength = {true, QStringLiteral("19")};
    form.fixedLength = {false, QString()};
    form.lengthValue = {false, QString()};
    form.lengthPosition = {false, QString()};
    form.token = QStringLiteral("CARD");
    return form;
}

TEST(YKConfigAtmFrameRulesTest, CheckWindowInfoGivesTheFirstFailure) {
    using E = Rules::EEntry;
    struct Case {
        const char* name;
        void (*edit)(Rules::SCheckSnapshot&);
        E entry;
        int tab;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"valid", [](Rules::SCheckSnapshot&) {}, E::None, Rules::kNoTab, ""},
        {"empty multiplier", [](Rules::SCheckSnapshot& f) { f.multiplier.text.clear(); }, E::Multiplier,
         Rules::kLocationTab, "Multiplier cannot be empty."},
        {"empty disabled entries", [](Rules::SCheckSnapshot& f) { f.fixedOffset.text.clear(); f.fixedLength.text.clear(); },
         E::None, Rules::kNoTab, ""},
        {"empty extra length before the minimum",
         [](Rules::SCheckSnapshot& f) { f.extraLength.text.clear(); f.minLength.text.clear(); }, E::ExtraLength,
         Rules::kLocationTab, "Extra character len cannot be empty."},
        {"empty maximum", [](Rules::SCheckSnapshot& f) { f.maxLength.text.clear(); }, E::MaxLength, Rules::kLengthTab,
         "Max cannot be empty."},
        {"empty position", [](Rules::SCheckSnapshot& f) { f.lengthPosition = {true, QString()}; }, E::LengthPosition,
         Rules::kLengthTab, "Position cannot be empty."},
        {"HEX token ABC", [](Rules::SCheckSnapshot& f) { f.tokenHex = true; f.token = QStringLiteral("ABC"); },
         E::Token, Rules::kLocationTab, "Hex must be even number, please input again."},
        {"HEX token 0G", [](Rules::SCheckSnapshot& f) { f.tokenHex = true; f.token = QStringLiteral("0G"); },
         E::Token, Rules::kLocationTab, "Please input valid hex digit."},
        {"HEX token blank", [](Rules::SCheckSnapshot& f) { f.tokenHex = true; f.token = QStringLiteral(" 0A1"); },
         E::Token, Rules::kLocationTab, "Please input valid hex digit."},
        {"empty HEX token", [](Rules::SCheckSnapshot& f) { f.tokenHex = true; f.token.clear(); }, E::None,
         Rules::kNoTab, ""},
        {"HEX token in fixed offset mode",
         [](Rules::SCheckSnapshot& f) { f.locationId = Rules::kFixedOffset; f.fixedOffset = {true, "1"};
                                        f.tokenHex = true; f.token = QStringLiteral("ABC"); },
         E::None, Rules::kNoTab, ""},
        {"HEX termination", [](Rules::SCheckSnapshot& f) { f.terminationHex = true; f.termination = "0"; },
         E::Termination, Rules::kLengthTab, "Hex must be even number, please input again."},
        {"HEX action code of a package", [](Rules::SCheckSnapshot& f) { f.actionHex = true; f.actionCode = "0"; },
         E::None, Rules::kNoTab, ""},
        {"HEX action code of a trade action",
         [](Rules::SCheckSnapshot& f) { f.mainType = Rules::kTradeAction; f.actionHex = true; f.actionCode = "Z1"; },
         E::ActionCode, Rules::kOthersTab, "Please input valid hex digit."},
        {"min above max", [](Rules::SCheckSnapshot& f) { f.minLength.text = "20"; f.maxLength.text = "10"; },
         E::MaxLength, Rules::kNoTab, "Variable max value should not be less than min value."},
        {"min above max, fixed mode",
         [](Rules::SCheckSnapshot& f) { f.minLength = {false, "20"}; f.maxLength = {false, "10"};
                                        f.lengthId = Rules::kFixed; f.fixedLength = {true, "4"}; },
         E::None, Rules::kNoTab, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        Rules::SCheckSnapshot form = CardSnapshot();
        c.edit(form);
        const Rules::SCheckResult result = Rules::CheckWindowInfo(form);
        EXPECT_EQ(c.entry, result.entry) << c.name;
        EXPECT_EQ(c.tab, result.tab) << c.name;
        EXPECT_EQ(c.message, result.message.toStdString()) << c.name;
    }
}

// ---- picture positions ----

TEST(YKConfigAtmFrameRulesTest, PositionsFollowTheRectanglesTopLeftCorner) {
    NET_DVR_ATM_PACKAGE_OTHERS card = Marked<NET_DVR_ATM_PACKAGE_OTHERS>();
    NET_DVR_ATM_PACKAGE_ACTION actions[NET_DVR_ATM_TRADE_ACTIONS];
    for (auto& action : actions) {
        action = Marked<NET_DVR_ATM_PACKAGE_ACTION>();
    }
    NET_DVR_ATM_PACKAGE_OTHERS amount = Marked<NET_DVR_ATM_PACKAGE_OTHERS>();
    NET_DVR_ATM_PACKAGE_OTHERS serial = Marked<NET_DVR_ATM_PACKAGE_OTHERS>();
    const NET_DVR_ATM_PACKAGE_OTHERS cardBefore = card;
    Rules::StorePositions(QRect(10, 20, 200, 96), card, actions, amount, serial);
    const auto at = [](const NET_DVR_ATM_OSD_POSITION& p) {
        return std::vector<uint32_t>{p.byPositionMode, p.dwPosX, p.dwPosY};
    };
    EXPECT_EQ((std::vector<uint32_t>{1, 20, 40}), at(card.struOsdPosition));
    for (const auto& action : actions) {
        EXPECT_EQ((std::vector<uint32_t>{1, 20, 72}), at(action.struOsdPosition));
    }
    EXPECT_EQ((std::vector<uint32_t>{1, 20, 104}), at(amount.struOsdPosition));
    EXPECT_EQ((std::vector<uint32_t>{1, 20, 136}), at(serial.struOsdPosition));
    for (size_t changed : ChangedBytes(cardBefore, card)) {
        EXPECT_TRUE(changed == 80 || (changed >= 84 && changed < 92)) << changed;
    }

    // The null rectangle switches every position off, coordinates kept.
    Rules::StorePositions(Rules::NullRect(), card, actions, amount, serial);
    EXPECT_EQ((std::vector<uint32_t>{0, 20, 40}), at(card.struOsdPosition));
    for (const auto& action : actions) {
        EXPECT_EQ((std::vector<uint32_t>{0, 20, 72}), at(action.struOsdPosition));
    }
    EXPECT_EQ((std::vector<uint32_t>{0, 20, 136}), at(serial.struOsdPosition));
    EXPECT_EQ(QRect(), Rules::NullRect());
}

TEST(YKConfigAtmFrameRulesTest, TheRectangleIsPlacedAtTheCardsHalvedPosition) {
    NET_DVR_ATM_PACKAGE_OTHERS card{};
    card.struOsdPosition.dwPosX = 21;
    card.struOsdPosition.dwPosY = 41;
    EXPECT_EQ(Rules::NullRect(), Rules::InitialRect(card)) << "position off";
    card.struOsdPosition.byPositionMode = 2;
    EXPECT_EQ(Rules::NullRect(), Rules::InitialRect(card)) << "only 1 is on";
    card.struOsdPosition.byPositionMode = 1;
    EXPECT_EQ(QRect(10, 20, 200, 96), Rules::InitialRect(card));
    EXPECT_EQ(QRect(10, 20, 200, 96), Rules::CardRect(card));
}

TEST(YKConfigAtmFrameRulesTest, ThePreviewShowsTheFirstChannelFlaggedOne) {
    NET_DVR_ATM_TRIGGER_CHAN trigger{};
    EXPECT_EQ(1, Rules::PreviewChannel(trigger));
    trigger.byTriggerChan[0] = 0;
    trigger.byTriggerChan[1] = 2;
    trigger.byTriggerChan[2] = 1;
    EXPECT_EQ(3, Rules::PreviewChannel(trigger));
    trigger.byTriggerChan[2] = 0;
    trigger.byTriggerChan[63] = 1;
    EXPECT_EQ(64, Rules::PreviewChannel(trigger));
}

TEST(YKConfigAtmFrameRulesTest, PrefixTakesLettersDigitsAndTheListedPunctuationOnly) {
    const QRegExp pattern = Rules::PrefixPattern();
    for (const char* accepted : {"-", "=", "A1:b_", "{}<>", "a-z", "#$%^&*();'?,`~!@/."}) {
        EXPECT_TRUE(pattern.exactMatch(QString::fromLatin1(accepted))) << accepted;
    }
    for (const char* refused : {"|", "[", "]", "\\", " ", "a b", "", "\"", "+"}) {
        EXPECT_FALSE(pattern.exactMatch(QString::fromLatin1(refused))) << refused;
    }
}

}  // namespace atmrulestest
