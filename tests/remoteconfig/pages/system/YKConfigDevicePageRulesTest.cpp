// The rules of the device information, resource usage and general pages on
// byte fixtures: which bytes each text comes from, what a save writes and
// what it keeps, and which settings Apply writes in which order.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "system/GeneralPageRules.h"
#include "system/InfoPageRules.h"
#include "MarkedRecord.h"

namespace {

using YKConfig::GeneralPageRules;
using YKConfig::InfoPageRules;

// Clears the record as raw bytes, padding included, so later byte-for-byte comparisons of whole
// records don't depend on what the memory held before. It suits plain C structs, which may be
// filled with memset.
template <class Record>
Record ZeroedRecord() {
    Record record;
    std::memset(&record, 0, sizeof(record));
    return record;
}

// Writes a 32-bit word at a byte offset in the machine's own byte order; memcpy lets the offset be
// unaligned. An offset that would pass the record's end fails the test and writes nothing, but
// ASSERT_LE leaves just this helper, so the calling test goes on.
template <class Record>
void Put32(Record& record, size_t offset, uint32_t value) {
    ASSERT_LE(offset + 4, sizeof(record));
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, 4);
}

// Copies exactly the given bytes and adds no terminator. On a marked record the text therefore
// runs straight into the marks behind it, unless the caller includes a '\0' in the string.
template <class Record>
void PutBytes(Record& record, size_t offset, const std::string& bytes) {
    ASSERT_LE(offset + bytes.size(), sizeof(record));
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, bytes.data(), bytes.size());
}

using kelotest::ChangedBytes;

// ---- information ----

TEST(InfoPageRulesTest, EveryTextComesFromItsOwnBytes) {
    NET_DVR_DEVICECFG_V40 device = ZeroedRecord<NET_DVR_DEVICECFG_V40>();
    PutBytes(device, 140, "NR-8IP");
    PutBytes(device, 44, "KS-NR8-20240001");
    // Below 0x1000000 a version word is read as two 16-bit halves: 0x00040001 has 4 above and 1
    // below, which gives V4.1. The build word holds year, month and day in one byte each: 0x18,
    // 0x06, 0x15 are 24, 6, 21, shown with two digits each as 240621.
    Put32(device, 92, 0x00040001);   // V4.1
    Put32(device, 96, 0x00180615);   // 24-06-21
    Put32(device, 100, 0x00050002);  // V5.2
    Put32(device, 104, 0x0018010A);
    Put32(device, 108, 3);
    Put32(device, 112, 0xA1B2);
    // These four counts are single bytes, unlike the 32-bit words above: alarm inputs at 116,
    // alarm outputs at 117, disks at 122 and channels at 124.
    reinterpret_cast<uint8_t*>(&device)[116] = 4;
    reinterpret_cast<uint8_t*>(&device)[117] = 2;
    reinterpret_cast<uint8_t*>(&device)[122] = 2;
    reinterpret_cast<uint8_t*>(&device)[124] = 16;
    const InfoPageRules::STexts texts = InfoPageRules::Texts(device);
    EXPECT_EQ(QStringLiteral("NR-8IP"), texts.deviceType);
    EXPECT_EQ(QStringLiteral("16"), texts.channels);
    EXPECT_EQ(QStringLiteral("2"), texts.disks);
    EXPECT_EQ(QStringLiteral("4"), texts.alarmInputs);
    EXPECT_EQ(QStringLiteral("2"), texts.alarmOutputs);
    EXPECT_EQ(QStringLiteral("KS-NR8-20240001"), texts.serial);
    EXPECT_EQ(QStringLiteral("V4.1 build 240621"), texts.version);
    EXPECT_EQ(QStringLiteral("V5.2 build 240110"), texts.encodeVersion);
    EXPECT_EQ(QStringLiteral("V3"), texts.panelVersion);
    EXPECT_EQ(QStringLiteral("0xa1b2"), texts.hardwareVersion);
}

TEST(InfoPageRulesTest, FullFieldsStopAtTheirEndAndVersionsSwitchFormAt0x1000000) {
    // Every byte marked: a serial of 48 bytes and a type name of 24 without
    // terminator must not run into the fields that follow them.
    NET_DVR_DEVICECFG_V40 device = kelotest::Marked<NET_DVR_DEVICECFG_V40>();
    // The serial starts at 44, so 48 bytes end at 92, exactly where the version word begins.
    // Reading one byte too many would add a byte of the version to the text.
    const std::string serial(48, 'S');
    const std::string type(24, 'T');
    PutBytes(device, 44, serial);
    PutBytes(device, 140, type);
    const struct {
        uint32_t version;
        const char* text;
    } versions[] = {
        {0x00FFFFFF, "V255.65535 build 240621"},
        {0x01000000, "V1.0.0 build 240621"},
        {0x05020001, "V5.2.1 build 240621"},
    };
    // The three words sit around the switch. 0x00FFFFFF is the largest two-part value, 255 and
    // 65535. From 0x01000000 on, the top byte, the next byte and the low 16 bits become three
    // parts, so 0x05020001 reads as 5, 2, 1.
    for (const auto& c : versions) {
        Put32(device, 92, c.version);
        Put32(device, 96, 0x00180615);
        const InfoPageRules::STexts texts = InfoPageRules::Texts(device);
        EXPECT_EQ(QString::fromStdString(serial), texts.serial);
        EXPECT_EQ(QString::fromStdString(type), texts.deviceType);
        EXPECT_EQ(QString::fromLatin1(c.text), texts.version) << std::hex << c.version;
    }
    // The encoder's version always has two parts.
    Put32(device, 100, 0x05020001);
    Put32(device, 104, 0x00180615);
    EXPECT_EQ(QStringLiteral("V1282.1 build 240621"), InfoPageRules::Texts(device).encodeVersion);
}

// A record without data still gives complete texts: the build keeps its six digits, while the
// hardware version is hexadecimal without padding, so zero reads 0x0. Just the two character
// fields come out empty.
TEST(InfoPageRulesTest, AZeroRecordShowsEmptyTextsZeroCountsAndZeroVersions) {
    const InfoPageRules::STexts texts = InfoPageRules::Texts(ZeroedRecord<NET_DVR_DEVICECFG_V40>());
    EXPECT_TRUE(texts.deviceType.isEmpty());
    EXPECT_TRUE(texts.serial.isEmpty());
    for (const QString& count : {texts.channels, texts.disks, texts.alarmInputs, texts.alarmOutputs}) {
        EXPECT_EQ(QStringLiteral("0"), count);
    }
    EXPECT_EQ(QStringLiteral("V0.0 build 000000"), texts.version);
    EXPECT_EQ(QStringLiteral("V0.0 build 000000"), texts.encodeVersion);
    EXPECT_EQ(QStringLiteral("V0"), texts.panelVersion);
    EXPECT_EQ(QStringLiteral("0x0"), texts.hardwareVersion);
}

// A non-zero bonding byte, 1 or 7 here, wins over the card count: one measurement on card
// 0x80000000. Without bonding the first card is 0, and a second one is measured when the count is
// exactly 2; a count of 3 gives LAN1 alone, just like 0 and 1.
TEST(InfoPageRulesTest, TheCardsToMeasureAndTheirRequests) {
    const struct {
        uint8_t bonding;
        uint8_t cards;
        uint32_t firstCard;
        const char* first;
        bool second;
    } cases[] = {
        {1, 2, 0x80000000u, "bonding:", false},
        {7, 1, 0x80000000u, "bonding:", false},
        {0, 2, 0, "LAN1:", true},
        {0, 1, 0, "LAN1:", false},
        {0, 0, 0, "LAN1:", false},
        {0, 3, 0, "LAN1:", false},
    };
    for (const auto& c : cases) {
        NET_DVR_NETWORK_BONDING bonding = ZeroedRecord<NET_DVR_NETWORK_BONDING>();
        NET_DVR_NETCFG_MULTI multi = ZeroedRecord<NET_DVR_NETCFG_MULTI>();
        reinterpret_cast<uint8_t*>(&bonding)[4] = c.bonding;
        reinterpret_cast<uint8_t*>(&multi)[5] = c.cards;
        const YKConfig::SFlowCardSetup setup = InfoPageRules::Cards(bonding, multi);
        const std::string label = std::to_string(c.bonding) + "/" + std::to_string(c.cards);
        EXPECT_EQ(c.firstCard, setup.firstCard) << label;
        EXPECT_STREQ(c.first, setup.firstCaption) << label;
        EXPECT_EQ(c.second, setup.second) << label;
        // The second caption and card number are compared just for the setup that has a second
        // card; for the others the test makes no demand on these fields.
        if (c.second) {
            EXPECT_STREQ("LAN2:", setup.secondCaption);
            EXPECT_EQ(1u, setup.secondCard);
        }
    }

    const NET_DVR_FLOW_TEST_PARAM request = InfoPageRules::FlowRequest(0x80000000u);
    // The expected request is built by hand: the card at byte 4, the interval of 10 at byte 8,
    // zeros elsewhere. Comparing the 20 bytes also shows that the first four bytes stay zero.
    uint8_t expected[20] = {0};
    const uint32_t card = 0x80000000u;
    const uint32_t interval = 10;
    std::memcpy(expected + 4, &card, 4);
    std::memcpy(expected + 8, &interval, 4);
    EXPECT_EQ(0, std::memcmp(expected, &request, sizeof(expected))) << "only the card and the interval are set";
}

// The figure is divided by 1024, not 1000, so 1000 shows as 0.98 and 1536 as 1.50. The largest
// word must be taken as unsigned; 4294967295 / 1024 is just under 4194304 and rounds up to it.
TEST(InfoPageRulesTest, UsageFiguresAreMebibitsWithTwoDecimals) {
    const struct {
        uint32_t kbps;
        const char* text;
    } cases[] = {
        {1536, "1.50 Mbps"},
        {1000, "0.98 Mbps"},
        {0, "0.00 Mbps"},
        {2048, "2.00 Mbps"},
        {0xFFFFFFFFu, "4194304.00 Mbps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.text), InfoPageRules::UsageText(c.kbps)) << c.kbps;
    }
}

// ---- general ----

TEST(GeneralPageRulesTest, TheFormShowsItsFieldsAndUnknownCodesSelectNothing) {
    NET_DVR_DEVICECFG_V40 device = kelotest::Marked<NET_DVR_DEVICECFG_V40>();
    // The '\0' is needed because the rest of the 32-byte name field is filled with marks, which
    // would otherwise be shown as part of the name.
    PutBytes(device, 4, std::string("Hall recorder") + '\0');
    Put32(device, 36, 7);
    const struct {
        uint32_t word;
        int code;
    } codes[] = {{0, 0}, {1, 1}, {2, -1}, {0xFFFFFFFFu, -1}};
    // Codes 0 and 1 go into the form as they are; any other word becomes -1, which selects no
    // item. ShowDevice and ShowScale fill different fields of the same form, so both can run on it
    // one after the other.
    for (const auto& c : codes) {
        Put32(device, 40, c.word);
        GeneralPageRules::SForm form;
        GeneralPageRules::ShowDevice(device, form);
        EXPECT_EQ(QStringLiteral("Hall recorder"), form.name);
        EXPECT_EQ(QStringLiteral("7"), form.number);
        EXPECT_EQ(c.code, form.recordReplace) << c.word;

        NET_DVR_SCALECFG scale = kelotest::Marked<NET_DVR_SCALECFG>();
        Put32(scale, 4, c.word);
        Put32(scale, 8, 1);
        GeneralPageRules::ShowScale(scale, form);
        EXPECT_EQ(c.code, form.mainScale) << c.word;
        EXPECT_EQ(1, form.spotScale);
    }

    NET_DVR_SYNCHRONOUS_IPC sync = kelotest::Marked<NET_DVR_SYNCHRONOUS_IPC>();
    // The switch counts as on for the value 1 alone. A plain non-zero test would wrongly turn it
    // on for 2 and 0xFF.
    for (const uint8_t value : {0, 1, 2, 0xFF}) {
        reinterpret_cast<uint8_t*>(&sync)[4] = value;
        EXPECT_EQ(value == 1, GeneralPageRules::SynchronousOn(sync)) << int(value);
    }
    NET_DVR_RECORD_PACK pack = kelotest::Marked<NET_DVR_RECORD_PACK>();
    // A clip length of 0 is shown as an empty text, the counterpart of PackRecord, which writes 0
    // for an empty text.
    Put32(pack, 4, 60);
    EXPECT_EQ(QStringLiteral("60"), GeneralPageRules::ClipText(pack));
    Put32(pack, 4, 0);
    EXPECT_TRUE(GeneralPageRules::ClipText(pack).isEmpty());
}

// Both checks ignore blanks around the text. A device number must lie in 1 to 255; 4294967297 is
// 2^32 + 1 and would pass as 1 if it were cut to 32 bits. A clip length may be blank or lie in 1
// to 300.
TEST(GeneralPageRulesTest, DeviceNumberAndClipLengthChecks) {
    const struct {
        const char* text;
        bool accepted;
        int number;
    } numbers[] = {
        {" 7 ", true, 7},  {"1", true, 1},   {"255", true, 255}, {"", false, 0},   {"0", false, 0},
        {"256", false, 0}, {"-1", false, 0}, {"7a", false, 0},   {"  ", false, 0}, {"4294967297", false, 0},
    };
    for (const auto& c : numbers) {
        int number = -1;
        EXPECT_EQ(c.accepted, GeneralPageRules::DeviceNumber(QString::fromLatin1(c.text), &number)) << c.text;
        if (c.accepted) {
            EXPECT_EQ(c.number, number) << c.text;
        }
    }
    const struct {
        const char* text;
        bool accepted;
    } clips[] = {{"", true}, {" ", true}, {"1", true}, {" 300 ", true}, {"0", false}, {"301", false}, {"x", false}};
    for (const auto& c : clips) {
        EXPECT_EQ(c.accepted, GeneralPageRules::ClipLengthAccepted(QString::fromLatin1(c.text))) << c.text;
    }
}

TEST(GeneralPageRulesTest, StoringTouchesOnlyThePagesFieldsAndKeepsUnselectedCodes) {
    const NET_DVR_DEVICECFG_V40 before = kelotest::Marked<NET_DVR_DEVICECFG_V40>();
    NET_DVR_DEVICECFG_V40 device = before;
    GeneralPageRules::SForm form;
    form.name = QStringLiteral("  Gate  ");
    form.number = QStringLiteral(" 12 ");
    form.recordReplace = -1;
    GeneralPageRules::StoreDevice(form, device);
    // Bytes 4 to 35 hold the name and 36 to 39 the number. The word at 40 is the record-replace
    // code, which -1 in the form must leave as it was, so a change from 40 on would be an error.
    for (size_t offset : ChangedBytes(before, device)) {
        EXPECT_TRUE(offset >= 4 && offset < 40) << "byte " << offset;
    }
    // The name is stored without its outer blanks. The 4 letters and the 28 bytes checked next,
    // together with the four zeros between them, cover the 32-byte field, so no rest of an older,
    // longer name survives a save.
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const uint8_t*>(&device) + 4, "Gate\0\0\0\0", 8));
    EXPECT_EQ(std::string(28, '\0'), std::string(reinterpret_cast<const char*>(&device) + 8, 28)) << "zero padded";
    EXPECT_EQ(12u, device.dwDVRID);
    EXPECT_EQ(before.dwRecycleRecord, device.dwRecycleRecord) << "no item selected: the stored word stays";
    // Code 0 is a real selection and overwrites the stored word; just -1 means that nothing was
    // selected.
    form.recordReplace = 0;
    GeneralPageRules::StoreDevice(form, device);
    EXPECT_EQ(0u, device.dwRecycleRecord);

    // A name of exactly 32 bytes fills the field without terminator and
    // comes back whole; a longer one is cut at 32.
    const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    form.name = full;
    GeneralPageRules::StoreDevice(form, device);
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const uint8_t*>(&device) + 4, full.toLatin1().constData(), 32));
    GeneralPageRules::SForm shown;
    GeneralPageRules::ShowDevice(device, shown);
    EXPECT_EQ(full, shown.name);
    // These 36 characters are 4 more than the field holds. Written in full, they would land on the
    // number at byte 36, which is why the number is checked again below.
    form.name = full + QStringLiteral("6789");
    GeneralPageRules::StoreDevice(form, device);
    GeneralPageRules::ShowDevice(device, shown);
    EXPECT_EQ(full, shown.name);
    EXPECT_EQ(12u, device.dwDVRID) << "the number after the name is untouched";

    const NET_DVR_SCALECFG scaleBefore = kelotest::Marked<NET_DVR_SCALECFG>();
    NET_DVR_SCALECFG scale = scaleBefore;
    form.mainScale = 1;
    form.spotScale = -1;
    GeneralPageRules::StoreScale(form, scale);
    // Expecting all four bytes in the set works because the marks differ from the stored bytes of
    // the value 1. The spot scale at byte 8 keeps its marks, as its code is -1.
    EXPECT_EQ((std::set<size_t>{4, 5, 6, 7}), ChangedBytes(scaleBefore, scale));
    EXPECT_EQ(1u, scale.dwMajorScale);

    const NET_DVR_SYNCHRONOUS_IPC syncBefore = kelotest::Marked<NET_DVR_SYNCHRONOUS_IPC>();
    NET_DVR_SYNCHRONOUS_IPC sync = syncBefore;
    GeneralPageRules::StoreSynchronous(true, sync);
    EXPECT_EQ((std::set<size_t>{4}), ChangedBytes(syncBefore, sync));
    EXPECT_EQ(1, reinterpret_cast<const uint8_t*>(&sync)[4]);
    GeneralPageRules::StoreSynchronous(false, sync);
    EXPECT_EQ(0, reinterpret_cast<const uint8_t*>(&sync)[4]);

    // PackRecord gets nothing but the text, so it builds the record from zeros instead of changing
    // one that was read: 40 in the first word, the clip length in the second, zeros behind them.
    NET_DVR_RECORD_PACK expected = ZeroedRecord<NET_DVR_RECORD_PACK>();
    Put32(expected, 0, 40);
    Put32(expected, 4, 45);
    const NET_DVR_RECORD_PACK pack = GeneralPageRules::PackRecord(QStringLiteral(" 45 "));
    EXPECT_EQ(0, std::memcmp(&expected, &pack, sizeof(pack)));
    Put32(expected, 4, 0);
    const NET_DVR_RECORD_PACK empty = GeneralPageRules::PackRecord(QString());
    EXPECT_EQ(0, std::memcmp(&expected, &empty, sizeof(empty))) << "an empty clip length writes 0";
}

// WriteOrder asks the predicate about each id and returns those to send. The order comes from the
// rules, not from the caller: the predicate that names 85 before 9 still yields 9, 85.
TEST(GeneralPageRulesTest, ApplyWritesInItsOrderOnlyWhatWasReadAndChanged) {
    GeneralPageRules::SRecords all;
    all.scaleOffered = all.synchronousOffered = all.packOffered = true;
    all.deviceRead = all.scaleRead = all.synchronousRead = all.packRead = true;
    const auto every = [](int) { return true; };
    const auto none = [](int) { return false; };
    EXPECT_EQ((std::vector<int>{8, 9, 58, 85}), GeneralPageRules::WriteOrder(all, every));
    EXPECT_TRUE(GeneralPageRules::WriteOrder(all, none).empty());
    EXPECT_EQ((std::vector<int>{9, 85}), GeneralPageRules::WriteOrder(all, [](int id) { return id == 85 || id == 9; }));

    GeneralPageRules::SRecords noDevice = all;
    noDevice.deviceRead = false;
    EXPECT_EQ((std::vector<int>{9, 58, 85}), GeneralPageRules::WriteOrder(noDevice, every))
        << "a device record that was never read is never sent";
    // Being offered is not enough: the three optional records also need to have been read. The
    // record below shows the reverse, where all are read but none is offered, and again just id 8,
    // the device record, is left.
    GeneralPageRules::SRecords unread = all;
    unread.scaleRead = unread.synchronousRead = unread.packRead = false;
    EXPECT_EQ((std::vector<int>{8}), GeneralPageRules::WriteOrder(unread, every));
    GeneralPageRules::SRecords plain;
    plain.deviceRead = plain.scaleRead = plain.synchronousRead = plain.packRead = true;
    EXPECT_EQ((std::vector<int>{8}), GeneralPageRules::Writable(plain)) << "nothing optional offered";
    // A default SRecords has neither read nor offered records, so there is nothing to write before
    // a first read.
    EXPECT_TRUE(GeneralPageRules::Writable(GeneralPageRules::SRecords()).empty());
}

}  // namespace
