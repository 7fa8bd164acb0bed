/*
 * Checks the rules behind the PTZ page and the connection page as plain functions, with no window
 * involved. A device record or camera value is turned into what the form shows, and the form's
 * controls are collected back into a record or settings. The PTZ tests start from a patterned
 * record and compare it with a copy taken beforehand, so bytes the form does not own are seen to
 * survive. The connection tests check how values outside the form's range and a missing server are
 * mapped in both directions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <QStringList>

#include "StreamConfig/StreamConnectionRules.h"
#include "StreamConfig/StreamPtzPageRules.h"

namespace {

using PtzRules = StreamPtzPageRules;
using ConnRules = StreamConnectionRules;

// A template because the item lists of the two rule classes need not share a type; an element just
// has to have a text member, and a value member for the function below.
template <class Items>
QStringList PtzPageTexts(const Items& items) {
    QStringList texts;
    for (const auto& item : items) {
        texts << item.text;
    }
    return texts;
}

template <class Items>
std::vector<int> PtzPageValues(const Items& items) {
    std::vector<int> values;
    for (const auto& item : items) {
        values.push_back(item.value);
    }
    return values;
}

TEST(StreamPtzPageRulesTest, TheLineCombosHoldTheSharedItemsInValueOrder) {
    const struct {
        KELO_CORE_NS::PtzLineCombo combo;
        QStringList texts;
    } cases[] = {
        {KELO_CORE_NS::kPtzBaudRate,
         {"50", "75", "110", "150", "300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "76800",
          "115.2K"}},
        {KELO_CORE_NS::kPtzDataBit, {"5", "6", "7", "8"}},
        {KELO_CORE_NS::kPtzStopBit, {"1", "2"}},
        {KELO_CORE_NS::kPtzParity, {"None", "Odd", "Even"}},
        {KELO_CORE_NS::kPtzFlowControl, {"None", "Software", "Hardware"}},
    };
    // The value is the row's own index, which is also the number saved to the record: "115.2K" is
    // the fifteenth baud rate and has the value 14.
    for (const auto& c : cases) {
        const PtzRules::Items items = PtzRules::LineItems(c.combo);
        EXPECT_EQ(c.texts, PtzPageTexts(items)) << c.combo;
        std::vector<int> expected;
        for (int i = 0; i < c.texts.size(); ++i) {
            expected.push_back(i);
        }
        EXPECT_EQ(expected, PtzPageValues(items)) << c.combo;
    }
}

// Bytes that differ from their neighbours, so a stray write shows.
NET_DVR_DECODERCFG_V30 PtzPagePattern() {
    NET_DVR_DECODERCFG_V30 record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        // Neighbouring bytes differ by 29 modulo 256, starting 7, 36, 65. As 29 is odd, the
        // sequence repeats only after 256 bytes, so a shifted copy of the tables would also show.
        bytes[i] = static_cast<uint8_t>(i * 29 + 7);
    }
    return record;
}

// The 768 bytes after the address hold the preset, patrol and pattern tables.
bool PtzPageTablesKept(const NET_DVR_DECODERCFG_V30& before, const NET_DVR_DECODERCFG_V30& after) {
    // Ties the offset to the layout: 16 leading bytes and 768 of tables make 784. If the record
    // changed size, the comparison would no longer cover the tables, and the build stops instead.
    static_assert(sizeof(NET_DVR_DECODERCFG_V30) == 784, "decoder record");
    return std::memcmp(reinterpret_cast<const uint8_t*>(&before) + 16, reinterpret_cast<const uint8_t*>(&after) + 16,
                       768) == 0;
}

TEST(StreamPtzPageRulesTest, AProtocolPastTheListReadsAsTheFirst) {
    const struct {
        unsigned int read;
        unsigned int kept;
    } cases[] = {{200, 0}, {65535, 0}, {199, 199}, {3, 3}};
    // The list has 200 slots, so 199 is the last type kept and 200 already falls back to 0. Read
    // corrects the record in place and must leave the tables alone.
    for (const auto& c : cases) {
        NET_DVR_DECODERCFG_V30 record = PtzPagePattern();
        const NET_DVR_DECODERCFG_V30 before = record;
        record.wDecoderType = static_cast<WORD>(c.read);
        PtzRules::Read(record);
        EXPECT_EQ(c.kept, record.wDecoderType) << c.read;
        EXPECT_TRUE(PtzPageTablesKept(before, record));
    }
}

TEST(StreamPtzPageRulesTest, CollectWritesTheFormAndKeepsThePresetTables) {
    const struct {
        QString address;
        unsigned int saved;
    } cases[] = {{" 12 ", 12}, {"255", 255}, {"", 0}, {"x1", 0}, {"65535", 65535}};
    // Blanks around the number are ignored, and a text that is not a number, or is empty, saves 0.
    // 65535 is the largest address the 16 bit field can hold. The page's values replace the
    // patterned bytes, while dwSize keeps what the record came with.
    for (const auto& c : cases) {
        NET_DVR_DECODERCFG_V30 record = PtzPagePattern();
        const NET_DVR_DECODERCFG_V30 before = record;
        PtzRules::SControls controls;
        controls.baudRate = 14;
        controls.dataBit = 3;
        controls.stopBit = 1;
        controls.parity = 2;
        controls.flowControl = 1;
        controls.protocol = 7;
        controls.address = c.address;
        PtzRules::Collect(controls, record);
        EXPECT_EQ(14u, record.dwBaudRate);
        EXPECT_EQ(3, record.byDataBit);
        EXPECT_EQ(1, record.byStopBit);
        EXPECT_EQ(2, record.byParity);
        EXPECT_EQ(1, record.byFlowcontrol);
        EXPECT_EQ(7, record.wDecoderType);
        EXPECT_EQ(c.saved, record.wDecoderAddress) << c.address.toStdString();
        EXPECT_EQ(before.dwSize, record.dwSize);
        EXPECT_TRUE(PtzPageTablesKept(before, record));
    }
    // A combo without a current item leaves its field as read.
    NET_DVR_DECODERCFG_V30 record = PtzPagePattern();
    const NET_DVR_DECODERCFG_V30 before = record;
    // The address has no such "no current item" state, as its text is always collected. It is
    // therefore filled from the record itself, and the round trip through text has to give the
    // same number for the whole record to compare equal.
    PtzRules::SControls none;
    none.address = PtzRules::AddressText(record);
    PtzRules::Collect(none, record);
    EXPECT_EQ(0, std::memcmp(&before, &record, sizeof(record)));
}

TEST(StreamPtzPageRulesTest, TheProtocolListStopsAtItsCountAndItsSlots) {
    NET_DVR_PTZCFG list{};
    // Far more than the 200 slots of the list, so the count from the device cannot be used as the
    // loop's bound by itself.
    list.dwPtzNum = 100000;
    for (size_t i = 0; i < 200; ++i) {
        list.struPtz[i].dwType = static_cast<DWORD>(i);
        // Fills the name to its last byte with no terminating zero; the text has to stop at the
        // field's 16 bytes.
        std::memset(list.struPtz[i].byDescribe, 'P', sizeof(list.struPtz[i].byDescribe));
    }
    const PtzRules::Items items = PtzRules::ProtocolItems(list);
    ASSERT_EQ(200u, items.size());
    EXPECT_EQ(QString(16, QLatin1Char('P')), items.back().text);
    // Now the count is the smaller bound: the remaining 198 slots still hold entries but are not
    // listed.
    list.dwPtzNum = 2;
    EXPECT_EQ((std::vector<int>{0, 1}), PtzPageValues(PtzRules::ProtocolItems(list)));
    EXPECT_TRUE(PtzRules::ReadsChannelProtocols(2301));
    EXPECT_FALSE(PtzRules::ReadsChannelProtocols(2300));
}

TEST(StreamConnectionRulesTest, TheCameraValuesBecomeTheFormsAndBack) {
    const struct {
        int protocol, stream, key;
        uint8_t shownProtocol, shownStream, use;
    } cases[] = {
        {3, 1, 7, 3, 1, 1},
        {4, 2, -1, 0, 0, 0},
        {-1, 0, 0, 0, 0, 1},
        {1, 1, -1, 1, 1, 0},
    };
    // A protocol outside 0 to 3 and a stream type outside 0 to 1 show as 0. Key 0 is a real server
    // and ticks the box, whereas -1 means none, so the test for a server must not be a test for
    // nonzero. The key itself is passed through unchanged.
    for (const auto& c : cases) {
        const ConnRules::Settings s = ConnRules::FromCamera(c.protocol, c.stream, c.key);
        EXPECT_EQ(c.shownProtocol, s.protocol) << c.protocol;
        EXPECT_EQ(c.shownStream, s.streamType) << c.stream;
        EXPECT_EQ(c.use, s.useServer) << c.key;
        EXPECT_EQ(c.key, s.serverKey);
    }
    // An unticked box drops the selected server 5, and a ticked box with nothing selected ends up
    // without a server as well.
    EXPECT_EQ(ConnRules::kNoServer, ConnRules::Collect(0, 0, false, 5).serverKey);
    EXPECT_EQ(0, ConnRules::Collect(0, 0, false, 5).useServer);
    EXPECT_EQ(ConnRules::kNoServer, ConnRules::Collect(0, 0, true, std::nullopt).serverKey);
    const ConnRules::Settings bound = ConnRules::Collect(2, 1, true, 5);
    EXPECT_EQ(5, bound.serverKey);
    EXPECT_EQ(1, bound.useServer);
    EXPECT_EQ(2, ConnRules::CameraProtocol(bound));
    EXPECT_EQ(1, ConnRules::CameraStreamType(bound, 0));
    // The zero channel gets stream type 0 even though the form holds 1.
    EXPECT_EQ(0, ConnRules::CameraStreamType(bound, ConnRules::kZeroChannelType));
}

TEST(StreamConnectionRulesTest, AUnicastOnlyDeviceOffersTcpAndUdp) {
    // The value 200 cuts the list down to the first two protocols, while 201 keeps the four that
    // FromCamera accepts.
    EXPECT_EQ((QStringList{"TCP", "UDP"}), PtzPageTexts(ConnRules::ProtocolItems(200)));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), PtzPageValues(ConnRules::ProtocolItems(201)));
    EXPECT_EQ((std::vector<int>{0, 1}), PtzPageValues(ConnRules::CameraTypeItems()));
}

}  // namespace
