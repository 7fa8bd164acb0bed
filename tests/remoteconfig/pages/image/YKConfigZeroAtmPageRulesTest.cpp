/*
 * Checks the rules behind the zero channel page and the ATM page on plain records, with no window
 * or device taking part. Records start out with a known byte pattern, stored values are planted at
 * fixed offsets, and the bytes that differ after an apply are compared with those it may touch.
 * Reads and writes are thus tied to the record layout as well as to the values. For the ATM page,
 * protocol lists built byte by byte become type items, and the stored type is then looked up among
 * them. A change to either record's layout means changing the offsets here too.
 */
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image/ATMPageRules.h"
#include "image/ZeroChannelPageRules.h"
#include "XRNetSDK.h"

namespace {

namespace Zero = YKConfig::ZeroChannelPageRules;
namespace Atm = YKConfig::ATMPageRules;

// Every byte marked by its position, so a write to the wrong place shows.
template <typename Record>
Record Marked() {
    Record record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof(record); ++i) {
        // The values run from 0x40 to 0x7C, so no marked byte is 0 or 1 and an enable byte written
        // as off or on shows up as a change. Offset 4 holds 0x44, which later tests use as a
        // stored value that is neither.
        bytes[i] = static_cast<unsigned char>(0x40 + i % 61);
    }
    return record;
}

// Lists the positions where two records differ, padding included. A write that stores the value
// already there leaves no trace, so tests that depend on a change start from marked bytes.
template <typename Record>
std::vector<std::size_t> ChangedOffsets(const Record& before, const Record& after) {
    std::vector<std::size_t> offsets;
    const auto* a = reinterpret_cast<const unsigned char*>(&before);
    const auto* b = reinterpret_cast<const unsigned char*>(&after);
    for (std::size_t i = 0; i < sizeof(Record); ++i) {
        if (a[i] != b[i]) {
            offsets.push_back(i);
        }
    }
    return offsets;
}

// Writes the four bytes in the machine's own order and at any alignment. The offset is not
// checked, so offset + 4 must lie within the record.
template <typename Record>
void PutU32(Record& record, std::size_t offset, std::uint32_t value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&record) + offset, &value, 4);
}

std::vector<std::size_t> Range(std::size_t from, std::size_t count) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < count; ++i) {
        offsets.push_back(from + i);
    }
    return offsets;
}

TEST(YKConfigZeroChannelPageRules, ListsCarryTheDeviceCodes) {
    // The 22 bit rates have codes 2 to 23, so a row is not its code: row 0 is code 2. In the frame
    // rate, mode and dwell lists the rows checked here do match their codes.
    ASSERT_EQ(Zero::BitRates().size(), 22u);
    EXPECT_EQ(std::string(Zero::BitRates().front().text), "32Kbps");
    EXPECT_EQ(Zero::BitRates().front().code, 2);
    EXPECT_EQ(Zero::BitRates().back().code, 23);
    ASSERT_EQ(Zero::FrameRates().size(), 17u);
    // The text drops from 20 to 15 between rows 13 and 14, so the rows follow the device codes and
    // not the size of the rate.
    EXPECT_EQ(std::string(Zero::FrameRates()[13].text), "20");
    EXPECT_EQ(Zero::FrameRates()[13].code, 13);
    EXPECT_EQ(std::string(Zero::FrameRates()[14].text), "15");
    EXPECT_EQ(Zero::FrameRates()[14].code, 14);
    EXPECT_EQ(Zero::ItemText(Zero::Modes()[3]), QStringLiteral("4*4"));
    EXPECT_EQ(Zero::ItemText(Zero::DwellTimes()[2]), QStringLiteral("10s"));
    EXPECT_EQ(Zero::DwellTimes()[7].code, 7);
    // 0 and 24 lie just outside the bit rate codes, while 0 is a valid frame rate code. The check
    // therefore has to look into the given list and not treat 0 as unset.
    EXPECT_FALSE(Zero::Offers(Zero::BitRates(), 0));
    EXPECT_FALSE(Zero::Offers(Zero::BitRates(), 24));
    EXPECT_TRUE(Zero::Offers(Zero::FrameRates(), 0));
}

TEST(YKConfigZeroChannelPageRules, ReadsTheFieldsAtTheirOffsets) {
    struct SCase {
        unsigned char coding;
        bool checked;
        bool ratesEnabled;
    };
    // Only 1 checks the box; anything but 0 leaves the rate boxes usable.
    const SCase cases[] = {{0, false, false}, {1, true, true}, {2, false, true}};
    for (const SCase& c : cases) {
        // Fresh records for every case keep one coding value from influencing the next.
        NET_DVR_ZEROCHANCFG zero = Marked<NET_DVR_ZEROCHANCFG>();
        NET_DVR_PREVIEWCFG_V30 preview = Marked<NET_DVR_PREVIEWCFG_V30>();
        reinterpret_cast<unsigned char*>(&zero)[4] = c.coding;
        PutU32(zero, 8, 19);
        PutU32(zero, 12, 13);
        reinterpret_cast<unsigned char*>(&preview)[4] = 1;
        reinterpret_cast<unsigned char*>(&preview)[6] = 2;
        // The dwell is two bytes with the low one first, so the high byte has to be cleared. Its
        // mark 0x47 would otherwise turn the 2 into 0x4702.
        reinterpret_cast<unsigned char*>(&preview)[7] = 0;
        const Zero::SForm form = Zero::FromRecords(zero, preview);
        // A coding value of 2 separates the two rules: the box is unchecked, yet the rate boxes
        // can be used.
        EXPECT_EQ(form.coding, c.checked) << int(c.coding);
        EXPECT_EQ(form.ratesEnabled, c.ratesEnabled) << int(c.coding);
        EXPECT_EQ(form.bitRate, 19);
        EXPECT_EQ(form.frameRate, 13);
        EXPECT_EQ(form.mode, 1);
        EXPECT_EQ(form.dwell, 2);
    }
}

TEST(YKConfigZeroChannelPageRules, ApplyWritesOnlyItsFieldsAndKeepsUnlistedCodes) {
    const NET_DVR_ZEROCHANCFG before = Marked<NET_DVR_ZEROCHANCFG>();
    NET_DVR_ZEROCHANCFG zero = before;
    Zero::ApplyZero(zero, false, 7, 14);
    // The enable byte goes from its mark 0x44 to 0, so offset 4 is certain to change.
    std::vector<std::size_t> expected = {4};
    // Bytes 8 to 15 hold the two rates. They are expected just where they really differ, so a
    // written byte that happens to equal its mark does not fail the test, while a change outside
    // these offsets does. The values themselves are checked below.
    for (std::size_t offset : Range(8, 8)) {
        if (reinterpret_cast<const unsigned char*>(&before)[offset] !=
            reinterpret_cast<unsigned char*>(&zero)[offset]) {
            expected.push_back(offset);
        }
    }
    EXPECT_EQ(ChangedOffsets(before, zero), expected);
    EXPECT_EQ(zero.byEnable, 0);
    EXPECT_EQ(zero.dwVideoBitrate, 7u);
    EXPECT_EQ(zero.dwVideoFrameRate, 14u);

    // A box without a selection (the device's code was no item) keeps it.
    NET_DVR_ZEROCHANCFG unlisted = before;
    Zero::ApplyZero(unlisted, true, std::nullopt, std::nullopt);
    EXPECT_EQ(ChangedOffsets(before, unlisted), std::vector<std::size_t>{4});
    EXPECT_EQ(unlisted.byEnable, 1);

    const NET_DVR_PREVIEWCFG_V30 previewBefore = Marked<NET_DVR_PREVIEWCFG_V30>();
    NET_DVR_PREVIEWCFG_V30 preview = previewBefore;
    Zero::ApplyPreview(preview, 3, 5);
    // Offset 5 is missing from the list: the byte between the mode and the dwell must survive. The
    // dwell changes both its bytes, from 0x46 and 0x47 to 5 and 0.
    EXPECT_EQ(ChangedOffsets(previewBefore, preview), (std::vector<std::size_t>{4, 6, 7}));
    EXPECT_EQ(preview.byPreviewNumber, 3);
    EXPECT_EQ(preview.wSwitchTime, 5);
    NET_DVR_PREVIEWCFG_V30 kept = previewBefore;
    Zero::ApplyPreview(kept, std::nullopt, std::nullopt);
    // With neither box selected nothing at all is written, so codes the page cannot show go back
    // as they came.
    EXPECT_TRUE(ChangedOffsets(previewBefore, kept).empty());

    NET_DVR_PREVIEWCFG_V30 dialogCopy = previewBefore;
    Zero::SetDialogMode(dialogCopy, 3);
    // The dialog's copy gets a new mode while the dwell at 6 and 7 stays.
    EXPECT_EQ(ChangedOffsets(previewBefore, dialogCopy), std::vector<std::size_t>{4});
    EXPECT_EQ(reinterpret_cast<unsigned char*>(&dialogCopy)[4], 3);
}

// Protocol lists with `count` entries named "<prefix><i>" and coded
// base + i, only as many written as the record holds.
NET_DVR_ATM_PROTOCOL Protocols() {
    NET_DVR_ATM_PROTOCOL protocols;
    // Zeros and not marks are needed here: lists that are not filled must have a count of 0, and
    // FillList relies on them to end its names.
    std::memset(&protocols, 0, sizeof(protocols));
    return protocols;
}

// A list is a 4-byte count and 256 entries of 36 bytes, 9220 bytes in all. That spacing gives the
// offsets used below: 4, 9224, 18444, 27664, and 36884 for the Customize code behind the last
// list.
void FillList(NET_DVR_ATM_PROTOCOL& protocols, std::size_t listOffset, std::uint32_t count, const char* prefix,
              std::uint32_t base) {
    auto* bytes = reinterpret_cast<unsigned char*>(&protocols);
    std::memcpy(bytes + listOffset, &count, 4);
    // The count is stored as given but the loop stops at 256 entries, so a record can claim more
    // than it holds without this helper writing past the list.
    for (std::uint32_t i = 0; i < std::min<std::uint32_t>(count, 256); ++i) {
        // An entry is a 4-byte code and a 32-byte description. Entry 1 of the list at 4 starts at
        // 4 + 4 + 36 = 44.
        unsigned char* entry = bytes + listOffset + 4 + i * 36;
        const std::uint32_t code = base + i;
        std::memcpy(entry, &code, 4);
        const std::string text = prefix + std::to_string(i);
        std::memcpy(entry + 4, text.data(), text.size());
    }
}

TEST(YKConfigATMPageRules, ModeTableAndListsByMode) {
    // The lists do not lie in the record in mode order: mode 1 reads the ip list at 18444 and mode
    // 2 the serial list at 9224. Different names and bases make a mix-up visible in both texts and
    // codes.
    NET_DVR_ATM_PROTOCOL protocols = Protocols();
    FillList(protocols, 4, 2, "net", 100);
    FillList(protocols, 9224, 1, "serial", 200);
    FillList(protocols, 18444, 3, "ip", 300);
    FillList(protocols, 27664, 1, "serialnet", 400);
    PutU32(protocols, 36884, 77);
    const QString customize = QStringLiteral("Customize");

    struct SCase {
        int mode;
        bool ip, port, custom;
        std::vector<std::string> texts;
        std::vector<std::uint32_t> codes;
    };
    // Modes 0 and 2 end with Customize, which carries the record's own code 77. Mode 4 has no list
    // and enables nothing.
    const SCase cases[] = {
        {0, true, false, true, {"net0", "net1", "Customize"}, {100, 101, 77}},
        {1, false, true, false, {"ip0", "ip1", "ip2"}, {300, 301, 302}},
        {2, false, false, true, {"serial0", "Customize"}, {200, 77}},
        {3, false, false, false, {"serialnet0"}, {400}},
        {4, false, false, false, {}, {}},
    };
    for (const SCase& c : cases) {
        const Atm::SModeFields fields = Atm::ModeFields(c.mode);
        EXPECT_EQ(fields.ipEnabled, c.ip) << c.mode;
        EXPECT_EQ(fields.portEnabled, c.port) << c.mode;
        EXPECT_EQ(fields.customize, c.custom) << c.mode;
        const std::vector<Atm::STypeItem> items = Atm::TypeItems(protocols, c.mode, customize);
        std::vector<std::string> texts;
        std::vector<std::uint32_t> codes;
        for (const Atm::STypeItem& item : items) {
            texts.push_back(item.text.toStdString());
            codes.push_back(item.code);
        }
        EXPECT_EQ(texts, c.texts) << c.mode;
        EXPECT_EQ(codes, c.codes) << c.mode;
    }
}

TEST(YKConfigATMPageRules, ListCountsAreBoundedAndAFailedReadLeavesCustomizeAlone) {
    NET_DVR_ATM_PROTOCOL protocols = Protocols();
    FillList(protocols, 4, 300, "p", 1000);
    const std::vector<Atm::STypeItem> items = Atm::TypeItems(protocols, 0, QStringLiteral("Customize"));
    // 300 entries are claimed and 256 are taken, and Customize makes 257. The last real entry is
    // 1000 + 255 = 1255. Trusting the count would read on into the next list.
    ASSERT_EQ(items.size(), 257u);
    EXPECT_EQ(items[255].code, 1255u);
    EXPECT_EQ(items.back().text, QStringLiteral("Customize"));

    // A 32-byte description without a NUL stays inside its entry.
    NET_DVR_ATM_PROTOCOL full = Protocols();
    FillList(full, 9224, 1, "", 5);
    // The description starts behind the count and the code, at 9224 + 4 + 4. The B bytes at 9224 +
    // 40 are the start of the next entry and would appear in the text if the reader searched for a
    // NUL beyond 32 bytes.
    std::memset(reinterpret_cast<unsigned char*>(&full) + 9224 + 8, 'A', 32);
    std::memset(reinterpret_cast<unsigned char*>(&full) + 9224 + 40, 'B', 4);
    EXPECT_EQ(Atm::TypeItems(full, 2, QStringLiteral("Customize")).front().text, QString(32, QLatin1Char('A')));

    const NET_DVR_ATM_PROTOCOL zeroed = Protocols();
    for (int mode : {0, 2}) {
        const std::vector<Atm::STypeItem> only = Atm::TypeItems(zeroed, mode, QStringLiteral("Customize"));
        ASSERT_EQ(only.size(), 1u) << mode;
        // Customize is still offered when all counts are 0, with the code 0 that the zeroed record
        // holds.
        EXPECT_EQ(only[0].code, 0u);
    }
    EXPECT_TRUE(Atm::TypeItems(zeroed, 1, QStringLiteral("Customize")).empty());
}

TEST(YKConfigATMPageRules, StoredTypeIsSelectedOnlyInTheStoredMode) {
    std::vector<Atm::STypeItem> items = {
        {QStringLiteral("a"), 10}, {QStringLiteral("b"), 11}, {QStringLiteral("c"), 12}};
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = Marked<NET_DVR_ATM_FRAMEFORMAT_V30>();
    // Byte 5 is the stored mode and the four bytes at 188 are the stored type.
    reinterpret_cast<unsigned char*>(&frame)[5] = 1;
    PutU32(frame, 188, 12);
    EXPECT_EQ(Atm::SelectedType(items, frame, 1), 2);
    // The stored code 12 is in the list, but mode 0 is not the stored mode, so the first row is
    // taken. The same code may mean something else in another mode's list.
    EXPECT_EQ(Atm::SelectedType(items, frame, 0), 0);
    PutU32(frame, 188, 99);
    EXPECT_EQ(Atm::SelectedType(items, frame, 1), 0);
    // An empty list gives -1, which stands for no selection, so the result must be tested before
    // it is used as an index.
    EXPECT_EQ(Atm::SelectedType({}, frame, 1), -1);
}

// The stored type is offered as its code wherever the list lacks it, so an
// untouched Apply hands back what the device holds.
TEST(YKConfigATMPageRules, ShownTypesKeepTheStoredTypeInTheStoredMode) {
    NET_DVR_ATM_PROTOCOL protocols = Protocols();
    FillList(protocols, 4, 2, "net", 100);
    FillList(protocols, 18444, 1, "ip", 300);
    PutU32(protocols, 36884, 77);
    struct SCase {
        bool listed;
        int storedMode;
        std::uint32_t storedType;
        int shownMode;
        std::vector<std::string> texts;
        int selected;
    };
    // A missing code is added as its number behind Customize, so 99 lands in row 3. It is not
    // added when another mode is shown, and the first row is selected there. Without the lists, 77
    // appears as "77" and not as Customize, because the code for Customize is itself part of the
    // record that is absent.
    const SCase cases[] = {
        {true, 0, 101, 0, {"net0", "net1", "Customize"}, 1},
        {true, 0, 99, 0, {"net0", "net1", "Customize", "99"}, 3},
        {true, 1, 0x7FFFFFFF, 1, {"ip0", "2147483647"}, 1},
        {true, 0, 99, 1, {"ip0"}, 0},
        {false, 0, 77, 0, {"77"}, 0},
        {false, 0, 77, 1, {}, -1},
        {false, 3, 400, 3, {"400"}, 0},
    };
    for (const SCase& c : cases) {
        NET_DVR_ATM_FRAMEFORMAT_V30 frame = Marked<NET_DVR_ATM_FRAMEFORMAT_V30>();
        frame.byInputMode = static_cast<BYTE>(c.storedMode);
        frame.dwATMType = c.storedType;
        const std::vector<Atm::STypeItem> items =
            Atm::ShownTypes(c.listed ? &protocols : nullptr, frame, c.shownMode, QStringLiteral("Customize"));
        std::vector<std::string> texts;
        for (const Atm::STypeItem& item : items) {
            texts.push_back(item.text.toStdString());
        }
        EXPECT_EQ(texts, c.texts) << c.listed << " " << c.storedMode << " " << c.shownMode;
        const int selected = Atm::SelectedType(items, frame, c.shownMode);
        ASSERT_EQ(selected, c.selected) << c.storedType;
        // In the stored mode the selected row must carry the stored code, or an Apply without any
        // edit would change the type. In other modes the row is a fresh choice, so nothing is
        // compared.
        if (selected >= 0 && c.storedMode == c.shownMode) {
            EXPECT_EQ(items[static_cast<std::size_t>(selected)].code, c.storedType);
        }
    }
}

TEST(YKConfigATMPageRules, StoredAddressAndPort) {
    NET_DVR_ATM_FRAMEFORMAT_V30 frame = Marked<NET_DVR_ATM_FRAMEFORMAT_V30>();
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&frame);
    // The 16 address bytes are cleared first, as the text is copied without a terminator and the
    // marks behind it would be read as part of the address.
    std::memset(bytes + 40, 0, 16);
    std::memcpy(bytes + 40, "10.1.2.3", 8);
    // The low byte comes first: 0x90 and 0x1F make 0x1F90, which is 8080.
    bytes[184] = 0x90;
    bytes[185] = 0x1F;
    EXPECT_EQ(Atm::StoredAddress(frame), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(Atm::StoredPort(frame), QStringLiteral("8080"));
    // Without a NUL in the field the text has to stop at 16 characters and not run on into the
    // following bytes.
    std::memset(bytes + 40, '1', 16);
    EXPECT_EQ(Atm::StoredAddress(frame).size(), 16);
}

TEST(YKConfigATMPageRules, ApplyChecks) {
    struct SCase {
        int mode;
        const char* ip;
        const char* port;
        Atm::ECheck expected;
    };
    // The mode decides what is looked at: the address in mode 0, the port in mode 1, nothing in 2
    // and 3, where even "garbage" passes. Blanks around a value are ignored. An all-zero address
    // and an IPv6 one pass, a multicast one does not. An empty port has its own answer, apart from
    // one outside 1 to 65535.
    const SCase cases[] = {
        {0, "0.0.0.0", "", Atm::ECheck::Ok},
        {0, " 10.0.0.5 ", "", Atm::ECheck::Ok},
        {0, "fe80::1", "", Atm::ECheck::Ok},
        {0, "", "", Atm::ECheck::BadAddress},
        {0, "224.1.1.1", "", Atm::ECheck::BadAddress},
        {0, "10.0.0", "", Atm::ECheck::BadAddress},
        {1, "", "", Atm::ECheck::EmptyPort},
        {1, "", "0", Atm::ECheck::PortRange},
        {1, "", "65536", Atm::ECheck::PortRange},
        {1, "", " 8000 ", Atm::ECheck::Ok},
        {1, "", "65535", Atm::ECheck::Ok},
        {2, "", "", Atm::ECheck::Ok},
        {3, "garbage", "x", Atm::ECheck::Ok},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Atm::Check(c.mode, QString::fromLatin1(c.ip), QString::fromLatin1(c.port)), c.expected)
            << c.mode << " '" << c.ip << "' '" << c.port << "'";
    }
    EXPECT_EQ(Atm::CheckText(Atm::ECheck::BadAddress), QStringLiteral("IP address is not correct."));
    EXPECT_EQ(Atm::CheckText(Atm::ECheck::EmptyPort), QStringLiteral("Port cannot be empty."));
    EXPECT_EQ(Atm::CheckText(Atm::ECheck::PortRange), QStringLiteral("Port range is 1 to 65535."));
}

TEST(YKConfigATMPageRules, ApplyWritesTheBytesOfTheShownMode) {
    const NET_DVR_ATM_FRAMEFORMAT_V30 before = Marked<NET_DVR_ATM_FRAMEFORMAT_V30>();
    // Every call works on its own copy of the marked record, so the cases do not build on each
    // other. It returns the record for its values and the offsets for what was touched.
    auto changed = [&](bool enabled, int mode, const char* ip, const char* port, std::optional<std::uint32_t> type) {
        NET_DVR_ATM_FRAMEFORMAT_V30 frame = before;
        Atm::Apply(frame, enabled, mode, QString::fromLatin1(ip), QString::fromLatin1(port), type);
        return std::make_pair(frame, ChangedOffsets(before, frame));
    };

    // Unchecking touches the enable byte alone, and only when it was on:
    // any other stored value already shows as off.
    NET_DVR_ATM_FRAMEFORMAT_V30 on = before;
    on.byEnable = 1;
    Atm::Apply(on, false, 1, QString(), QStringLiteral("9000"), 5u);
    // The comparison is with the marked record and not with the state before the call. Offset 4
    // shows up since 0 differs from 0x44. The mode, port and type passed along are ignored when
    // the box is unchecked.
    EXPECT_EQ(ChangedOffsets(before, on), std::vector<std::size_t>{4});
    EXPECT_EQ(on.byEnable, 0);
    EXPECT_TRUE(changed(false, 1, "", "9000", 5u).second.empty()) << "0x44 reads as off and stays";

    // Without a mode (a stored one outside the four) only the enable byte.
    EXPECT_EQ(changed(true, -1, "10.0.0.5", "9000", 5u).second, std::vector<std::size_t>{4});

    // The address as shown keeps the bytes behind its NUL.
    NET_DVR_ATM_FRAMEFORMAT_V30 shown = before;
    // Nine bytes are copied, the NUL included, so offsets 49 to 55 keep their marks and serve as
    // the bytes that must survive.
    std::memcpy(shown.sATMIP, "10.0.0.5\0", 9);
    NET_DVR_ATM_FRAMEFORMAT_V30 kept = shown;
    Atm::Apply(kept, true, 0, QStringLiteral(" 10.0.0.5"), QString(), shown.dwATMType);
    // The trimmed text equals the stored address, so the field is not rewritten. The type is
    // handed back unchanged too, which leaves the enable byte and the mode.
    for (std::size_t offset : ChangedOffsets(shown, kept)) {
        EXPECT_TRUE(offset == 4 || offset == 5) << offset;
    }

    auto ip = changed(true, 0, " 10.0.0.5 ", "", 0x01020304u);
    EXPECT_EQ(ip.first.byEnable, 1);
    EXPECT_EQ(ip.first.byInputMode, 0);
    EXPECT_EQ(Atm::StoredAddress(ip.first), QStringLiteral("10.0.0.5"));
    // This address differs from the stored bytes, so the whole field is written anew and the mark
    // in its last byte gives way to 0.
    EXPECT_EQ(ip.first.sATMIP[15], 0);
    EXPECT_EQ(ip.first.dwATMType, 0x01020304u);
    for (std::size_t offset : ip.second) {
        EXPECT_TRUE(offset == 4 || offset == 5 || (offset >= 40 && offset < 56) || (offset >= 188 && offset < 192))
            << offset;
    }

    auto port = changed(true, 1, "", " 8000 ", std::nullopt);
    EXPECT_EQ(port.first.wATMPort, 8000);
    // No selected type means the stored one stays, as with the empty boxes of the zero channel
    // page.
    EXPECT_EQ(port.first.dwATMType, before.dwATMType);
    for (std::size_t offset : port.second) {
        // 8000 is 0x1F40 and takes the two bytes at 184 and 185. The address at 40 to 55 is not
        // touched in this mode.
        EXPECT_TRUE(offset == 4 || offset == 5 || offset == 184 || offset == 185) << offset;
    }

    auto serial = changed(true, 2, "1.1.1.1", "1", 9u);
    for (std::size_t offset : serial.second) {
        // An address and a port are passed in, but mode 2 uses neither: apart from enable byte and
        // mode, just the type may change.
        EXPECT_TRUE(offset == 4 || offset == 5 || (offset >= 188 && offset < 192)) << offset;
    }
    EXPECT_EQ(serial.first.wATMPort, before.wATMPort);
}

}  // namespace
