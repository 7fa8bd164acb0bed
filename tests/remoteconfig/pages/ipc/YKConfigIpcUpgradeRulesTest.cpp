/*
 * Checks the static functions of IpcUpgradeRules on plain data, with no window and no device.
 * Group records and result records are written byte by byte at fixed offsets, so the tests pin the
 * binary layout as well as the decisions made from it. Group records become listed rows, ticks
 * choose among the rows, the chosen channels and the path become a request, and the request with a
 * result record becomes the result lines. The tests share no state, but inside the tick test the
 * steps run on one object and depend on their order.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ipc/IpcUpgradeRules.h"

namespace ykipcupgraderules {
namespace {

using YKConfig::IpcUpgradeRules;
using Path = IpcUpgradeRules::Path;

// A group record laid out byte by byte: group count at 4, start channel at
// 16, stream source entry j at 19028 + 496 j (kind at 0, device id low byte
// at 5 and high byte at 7, address text at 8).
struct IpcUpgradeGroupBytes {
    // Zero bytes mean kind 0 with device id 0 at a position nobody set, which the listing passes
    // over. Setters write over one another, so Bound(0, 10).Source(5, 2, ...) changes the kind at
    // position 5 but leaves its device id 6 in place.
    std::vector<uint8_t> bytes = std::vector<uint8_t>(50792, 0);
    // The listing takes the count and the start channel from group 0, so the cases leave both at
    // zero in group 1.
    IpcUpgradeGroupBytes& Head(int32_t groups, int32_t start) {
        std::memcpy(bytes.data() + 4, &groups, 4);
        std::memcpy(bytes.data() + 16, &start, 4);
        return *this;
    }
    // The two halves of the id are not adjacent: 256 gives low byte 0 and high byte 1. Position
    // must stay within 0 to 63; entry 63 ends at 50772, inside the 50792 bytes.
    IpcUpgradeGroupBytes& Device(int position, int id) {
        const size_t at = 19028 + 496 * static_cast<size_t>(position);
        // Kind is written back to 0 so that a Device call after a Source call at the same position
        // wins.
        bytes[at] = 0;
        bytes[at + 5] = static_cast<uint8_t>(id & 0xFF);
        bytes[at + 7] = static_cast<uint8_t>(id >> 8);
        return *this;
    }
    // The text is copied without its terminator and relies on the zero fill to end it. An empty
    // address copies nothing, so the entry keeps its kind with no text.
    IpcUpgradeGroupBytes& Source(int position, int kind, const char* address) {
        const size_t at = 19028 + 496 * static_cast<size_t>(position);
        bytes[at] = static_cast<uint8_t>(kind);
        std::memcpy(bytes.data() + at + 8, address, std::strlen(address));
        return *this;
    }
    // Position p gets id p + 1, because id 0 would count as no device and hide position 0.
    IpcUpgradeGroupBytes& Bound(int from, int count) {
        for (int p = from; p < from + count; ++p) {
            Device(p, p + 1);
        }
        return *this;
    }
    // The size check guarantees that the copy fills the typed record exactly, with no byte left
    // unset or cut off.
    NET_DVR_IPPARACFG_V40 Record() const {
        static_assert(sizeof(NET_DVR_IPPARACFG_V40) == 50792, "the group record");
        NET_DVR_IPPARACFG_V40 record;
        std::memcpy(&record, bytes.data(), sizeof(record));
        return record;
    }
};

// Keeps the order of the rows, so comparing vectors checks the order of the list too.
std::vector<int> IpcUpgradeChannelsOf(const std::vector<IpcUpgradeRules::Row>& rows) {
    std::vector<int> out;
    for (const auto& row : rows) {
        out.push_back(row.channel);
    }
    return out;
}

// Both ends are included: 33 to 37 gives five channels, and a last below first gives none.
std::vector<int> IpcUpgradeRange(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(i);
    }
    return out;
}

std::vector<int> IpcUpgradeJoin(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A channel is the start channel plus 64 per group plus the position. With start 33, group 1
// position 5 is 33 + 64 + 5 = 102, which the cases write as f + 69.
TEST(YKConfigIpcUpgradeRulesTest, TheGroupsListTheirChannelsByKind) {
    const int f = 33;
    const struct {
        const char* name;
        std::map<int, NET_DVR_IPPARACFG_V40> groups;
        std::vector<int> channels;
    } cases[] = {
        {"70 bound in two groups",
         {{0, IpcUpgradeGroupBytes().Head(2, f).Bound(0, 64).Record()},
          {1, IpcUpgradeGroupBytes().Bound(0, 6).Record()}},
         IpcUpgradeRange(f, f + 69)},
        {"a kind 2 0.0.0.0 at 5 ends its group, not the next",
         {{0, IpcUpgradeGroupBytes().Head(2, f).Bound(0, 10).Source(5, 2, "0.0.0.0").Record()},
          {1, IpcUpgradeGroupBytes().Bound(0, 2).Record()}},
         IpcUpgradeJoin(IpcUpgradeRange(f, f + 4), {f + 64, f + 65})},
        {"a kind 0 without device only hides itself",
         {{0, IpcUpgradeGroupBytes().Head(1, f).Bound(0, 10).Device(5, 0).Record()}},
         IpcUpgradeJoin(IpcUpgradeRange(f, f + 4), IpcUpgradeRange(f + 6, f + 9))},
        {"device id high byte alone counts", {{0, IpcUpgradeGroupBytes().Head(1, f).Device(3, 256).Record()}}, {f + 3}},
        {"kind 2 and 5 with an address are listed, other kinds skipped",
         {{0, IpcUpgradeGroupBytes()
                  .Head(1, f)
                  .Source(0, 2, "198.51.100.7")
                  .Source(1, 5, "cam.example")
                  .Source(2, 7, "")
                  .Device(3, 9)
                  .Record()}},
         {f, f + 1, f + 3}},
        {"an empty kind 5 ends the group",
         {{0, IpcUpgradeGroupBytes().Head(1, f).Bound(0, 4).Source(2, 5, "").Record()}},
         {f, f + 1}},
        {"kind 5 0.0.0.0 is an address",
         {{0, IpcUpgradeGroupBytes().Head(1, f).Source(0, 5, "0.0.0.0").Record()}},
         {f}},
        {"2^31 - 1 groups claimed, two held",
         {{0, IpcUpgradeGroupBytes().Head(INT32_MAX, f).Bound(0, 1).Record()},
          {1, IpcUpgradeGroupBytes().Bound(0, 1).Record()}},
         {f, f + 64}},
        {"a held group beyond the count is not listed",
         {{0, IpcUpgradeGroupBytes().Head(1, f).Bound(0, 1).Record()},
          {1, IpcUpgradeGroupBytes().Bound(0, 1).Record()}},
         {f}},
        {"a negative count lists nothing", {{0, IpcUpgradeGroupBytes().Head(-5, f).Bound(0, 3).Record()}}, {}},
        {"no group 0, nothing", {{1, IpcUpgradeGroupBytes().Head(2, f).Bound(0, 3).Record()}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.channels, IpcUpgradeChannelsOf(IpcUpgradeRules::ListedRows(c.groups)));
    }
    // Ordinals count positions, not rows: group 1 position 6 is 64 + 6 + 1 = 71 although it is the
    // second row.
    const auto rows = IpcUpgradeRules::ListedRows({{0, IpcUpgradeGroupBytes().Head(2, f).Bound(0, 1).Record()},
                                                   {1, IpcUpgradeGroupBytes().Device(6, 7).Record()}});
    // Stops here on a wrong size, before rows[1] is read.
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(1, rows[0].ordinal);
    EXPECT_EQ(71, rows[1].ordinal);
}

// Padding is to two digits and cuts nothing, so 130 keeps three. The result name stays unpadded,
// so the two names differ for channels 1 to 9.
TEST(YKConfigIpcUpgradeRulesTest, NamesAreZeroPaddedInTheListOnly) {
    EXPECT_EQ(QStringLiteral("IP Camera 01"), IpcUpgradeRules::ListName(1));
    EXPECT_EQ(QStringLiteral("IP Camera 71"), IpcUpgradeRules::ListName(71));
    EXPECT_EQ(QStringLiteral("IP Camera 130"), IpcUpgradeRules::ListName(130));
    EXPECT_EQ(QStringLiteral("IP Camera 1"), IpcUpgradeRules::ResultName(1));
}

// RowChanged and Header change the ticks in place, and RowChanged returns the index of the row it
// unticked to make room, or -1 if none had to go.
TEST(YKConfigIpcUpgradeRulesTest, AtMost64RowsStayTicked) {
    // As listed.
    IpcUpgradeRules::Ticks few = IpcUpgradeRules::Listed(10);
    EXPECT_EQ(10, few.count);
    EXPECT_FALSE(IpcUpgradeRules::LimitApplies(few));
    IpcUpgradeRules::Ticks many = IpcUpgradeRules::Listed(70);
    EXPECT_TRUE(IpcUpgradeRules::LimitApplies(many));
    EXPECT_EQ(64, many.count);
    EXPECT_EQ(std::vector<bool>(many.ticked.begin(), many.ticked.begin() + 64), std::vector<bool>(64, true));
    EXPECT_EQ(std::vector<bool>(many.ticked.begin() + 64, many.ticked.end()), std::vector<bool>(6, false));
    // The limit already applies at exactly 64 rows, not first at 65.
    EXPECT_TRUE(IpcUpgradeRules::LimitApplies(IpcUpgradeRules::Listed(64)));

    // Row 66 (index 65) ticked: the topmost other ticked row goes.
    EXPECT_EQ(0, IpcUpgradeRules::RowChanged(many, 65, true));
    EXPECT_EQ(64, many.count);
    EXPECT_FALSE(many.ticked[0]);
    EXPECT_TRUE(many.ticked[65]);
    // Row index 0 is free since the previous step. Ticking it would make 65, and the topmost
    // ticked row other than itself is now index 1.
    EXPECT_EQ(1, IpcUpgradeRules::RowChanged(many, 0, true)) << "row 1 again: row 2 goes";
    EXPECT_EQ(64, many.count);
    // Unticking makes room.
    EXPECT_EQ(-1, IpcUpgradeRules::RowChanged(many, 2, false));
    EXPECT_EQ(63, many.count);
    // The count goes from 63 to exactly 64, so no other row has to give way.
    EXPECT_EQ(-1, IpcUpgradeRules::RowChanged(many, 69, true));
    EXPECT_EQ(64, many.count);
    // Seventy rows have indices 0 to 69, so 70 is one past the end and must leave the ticks and
    // the count alone.
    EXPECT_EQ(-1, IpcUpgradeRules::RowChanged(many, 70, true)) << "no such row";
    EXPECT_EQ(64, many.count);

    // These run in order on one object. State 2 ticks the first 64 and state 0 clears; state 1 is
    // tried on a cleared list and stays at 0, state 7 on a full one and stays at 64.
    const struct {
        int state;
        int count;
        int ticked;  // the first rows ticked, the rest not
    } headers[] = {{2, 64, 64}, {0, 0, 0}, {1, 0, 0}, {2, 64, 64}, {7, 64, 64}};
    IpcUpgradeRules::Ticks header = IpcUpgradeRules::Listed(70);
    for (const auto& h : headers) {
        SCOPED_TRACE(h.state);
        IpcUpgradeRules::Header(header, h.state);
        EXPECT_EQ(h.count, header.count);
        std::vector<bool> want(70, false);
        std::fill(want.begin(), want.begin() + h.ticked, true);
        EXPECT_EQ(want, header.ticked);
    }
}

// The length that counts is that of the encoded bytes, not of the QString: 130 characters of two
// bytes each make 260 and are refused. The limit of 259 leaves one byte for the terminator in the
// request's 260-byte path field. A path of blanks counts as empty.
TEST(YKConfigIpcUpgradeRulesTest, APathIsCheckedByItsBytes) {
    const struct {
        const char* name;
        QString path;
        std::string encoded;
        Path verdict;
    } cases[] = {
        {"259 bytes", QString(259, 'a'), std::string(259, 'a'), Path::Ok},
        {"260 bytes", QString(260, 'a'), std::string(260, 'a'), Path::TooLong},
        {"130 two-byte characters", QString(130, QChar(0x00E4)), std::string(260, 'x'), Path::TooLong},
        {"blanks", QStringLiteral("  \t "), std::string("  \t "), Path::Empty},
        {"nothing", QString(), std::string(), Path::Empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.verdict, IpcUpgradeRules::CheckPath(c.path, c.encoded));
    }
    EXPECT_EQ(QStringLiteral("Update file path cannot be empty."), IpcUpgradeRules::PathTip(Path::Empty));
    EXPECT_EQ(QStringLiteral("Update file path is too long."), IpcUpgradeRules::PathTip(Path::TooLong));
    EXPECT_EQ(QStringLiteral("Please select one channel at least."), IpcUpgradeRules::NoChannelTip());
}

// The 64 entries of 72 bytes end at 4608, where the path begins, and 260 bytes of path give the
// total of 4868.
TEST(YKConfigIpcUpgradeRulesTest, TheRequestCarriesChannelsAt72kPlus36AndThePathAt4608) {
    std::vector<int> channels = IpcUpgradeRange(33, 102);  // 70: the first 64 go
    // The byte E4 must arrive as it is, one byte, without being encoded again.
    const QByteArray request = IpcUpgradeRules::Request(std::string("C:\\fw\\\xE4.dav"), channels);
    QByteArray want(4868, '\0');
    for (int k = 0; k < 64; ++k) {
        // Channels 33 to 96 fit in the low byte, so the three bytes above it stay zero.
        want[72 * k + 36] = static_cast<char>(33 + k);
    }
    const char path[] = "C:\\fw\\\xE4.dav";
    std::memcpy(want.data() + 4608, path, sizeof(path) - 1);
    // Comparing the hex text covers the zero bytes between the fields as well and keeps a mismatch
    // readable.
    EXPECT_EQ(want.toHex().toStdString(), request.toHex().toStdString());
    EXPECT_EQ(IpcUpgradeRange(33, 96), IpcUpgradeRules::RequestChannels(request));

    // The channel is four bytes, low byte first. A path of 259 bytes, the longest accepted, fills
    // 4608 to 4866 and leaves 4867 as its terminator.
    const QByteArray wide = IpcUpgradeRules::Request(std::string(259, 'p'), {0x01020304});
    EXPECT_EQ(QByteArray::fromHex("04030201"), wide.mid(36, 4));
    EXPECT_EQ(QByteArray(259, 'p'), wide.mid(4608, 259));
    EXPECT_EQ('\0', wide[4867]) << "zero-terminated";
    EXPECT_EQ(4868, wide.size());
}

// A result record byte by byte: entry k at 104 k, channel at 36, code at 72.
QByteArray IpcUpgradeRecord(std::vector<std::pair<int, int>> entries, int size = 6656) {
    // The default size is 64 entries of 104 bytes. A smaller size must still hold the entries
    // given, up to offset 80 of the last one.
    QByteArray record(size, '\0');
    int k = 0;
    for (const auto& entry : entries) {
        const int at = 104 * k++;
        std::memcpy(record.data() + at + 36, &entry.first, 4);
        // The code takes two bytes, low byte first, so 1003 is stored as EB 03.
        record[at + 72] = static_cast<char>(entry.second & 0xFF);
        record[at + 73] = static_cast<char>(entry.second >> 8);
        record[at + 80] = 'x';  // the unread tail
    }
    return record;
}

// State 1002 takes its lines from the record, states 1000 and 1003 give one text to the channels
// of the request, and 1001 gives no lines. Names come from channel - f + 1, so f + 70 becomes IP
// Camera 71.
TEST(YKConfigIpcUpgradeRulesTest, FinalStatesGiveOneLinePerChannel) {
    const int f = 33;
    const QByteArray request = IpcUpgradeRules::Request("fw.dav", {f, f + 2, f + 70});
    using Lines = std::vector<std::pair<std::string, std::string>>;
    // An entry with channel 0 gives no line, even with a code set. Repeated channels are not
    // merged: eight entries for f give eight lines. In the record cut to 110 bytes, entry 0 is
    // still complete, and what lies beyond the end counts as zero and so adds nothing.
    const struct {
        const char* name;
        unsigned int state;
        QByteArray record;
        Lines lines;
    } cases[] = {
        {"1002: codes by entry",
         1002,
         IpcUpgradeRecord({{f + 2, 5}, {0, 1}, {f + 70, 9}}),
         {{"IP Camera 3", "Flash write failed."}, {"IP Camera 71", "Unknown error."}}},
        {"1002: every listed code",
         1002,
         IpcUpgradeRecord({{f, 0}, {f, 1}, {f, 2}, {f, 3}, {f, 4}, {f, 6}, {f, 1003}, {f, 0xFFFF}}),
         {{"IP Camera 1", "The channel is not correct."},
          {"IP Camera 1", "Upgrade is successful."},
          {"IP Camera 1", "Failed to connect to the IP camera."},
          {"IP Camera 1", "The IP camera is not support upgrade."},
          {"IP Camera 1", "Language mismatches."},
          {"IP Camera 1", "Unknown error."},
          {"IP Camera 1", "Upgrade exception."},
          {"IP Camera 1", "Unknown error."}}},
        {"1002: a short record reads as zeros",
         1002,
         IpcUpgradeRecord({{f, 1}}, 110),
         {{"IP Camera 1", "Upgrade is successful."}}},
        {"1002: the last entry is read",
         1002,
         [] {
             // Entry 63 is the last that fits in 6656 bytes. Channel 40 with first channel 33
             // gives 40 - 33 + 1 = 8.
             QByteArray r(6656, '\0');
             r[104 * 63 + 36] = 40;
             r[104 * 63 + 72] = 2;
             return r;
         }(),
         {{"IP Camera 8", "Failed to connect to the IP camera."}}},
        {"1000: the request",
         1000,
         QByteArray(),
         {{"IP Camera 1", "Upgrade is successful."},
          {"IP Camera 3", "Upgrade is successful."},
          {"IP Camera 71", "Upgrade is successful."}}},
        {"1003: the request",
         1003,
         QByteArray(),
         {{"IP Camera 1", "Upgrade exception."},
          {"IP Camera 3", "Upgrade exception."},
          {"IP Camera 71", "Upgrade exception."}}},
        {"1001: none", 1001, IpcUpgradeRecord({{f, 1}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines;
        for (const auto& line : IpcUpgradeRules::ResultLines(c.state, request, c.record, f)) {
            lines.emplace_back(line.name.toStdString(), line.text.toStdString());
        }
        EXPECT_EQ(c.lines, lines);
    }
}

TEST(YKConfigIpcUpgradeRulesTest, CaptionsAndBoxes) {
    // Errors 2 and 13 are the privilege refusals; 23 and 35 stand for the errors that get the
    // general failure text.
    const struct {
        unsigned int error;
        const char* caption;
        const char* box;
    } refusals[] = {{2, "Result(No privilege):", "No privilege."},
                    {13, "Result(No privilege):", "No privilege."},
                    {23, "Result(Upgrade failed):", "Upgrade failed!"},
                    {35, "Result(Upgrade failed):", "Upgrade failed!"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.error);
        EXPECT_EQ(QString::fromLatin1(r.caption), IpcUpgradeRules::RefusedCaption(r.error));
        EXPECT_EQ(QString::fromLatin1(r.box), IpcUpgradeRules::RefusedBox(r.error));
    }
    // A caption does not make a state final: 1001 has one and the upgrade goes on. The neighbours
    // 999 and 1004 have neither.
    const struct {
        unsigned int state;
        const char* caption;
        bool final;
    } states[] = {{1000, "Result(Upgrade succeed):", true},
                  {1001, "Result(Upgrading...):", false},
                  {1002, "Result(Upgrade failed):", true},
                  {1003, "Result(Upgrade exception):", true},
                  {999, "", false},
                  {1004, "", false}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        EXPECT_EQ(QString::fromLatin1(s.caption), IpcUpgradeRules::StateCaption(s.state));
        EXPECT_EQ(s.final, IpcUpgradeRules::IsFinal(s.state));
    }
    EXPECT_EQ(QStringLiteral("Result:"), IpcUpgradeRules::StartCaption());
    EXPECT_EQ(QStringLiteral("Result(Manual Stop):"), IpcUpgradeRules::StopCaption());
}

}  // namespace
}  // namespace ykipcupgraderules
