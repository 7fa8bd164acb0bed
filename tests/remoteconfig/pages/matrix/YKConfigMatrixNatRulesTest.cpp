/*
 * Checks how a NAT association record turns into form texts, how that form is judged, and how it
 * is written back. Records are built as raw bytes at absolute offsets, copied into the SDK struct,
 * passed through FormOf, IsOn, Check or Apply, then compared byte by byte with an expected image.
 * The offsets here are written out separately from those in the rules, so an error in the rules'
 * own offsets cannot hide itself. Most cases start from one demo record and its matching form and
 * change just what they test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "matrix/MatrixNatRules.h"

namespace {

namespace NatRules = YKConfig::MatrixNatRules;

constexpr size_t kNatBytes = 3980;

// Absolute offsets of the page's texts in the NAT association record.
constexpr size_t kNat1Ip = 8, kNat1Mask = 152, kNat1Gateway = 1556, kNat1IntIp = 312, kNat1IntMask = 456;
// Each NAT2 text lies 1956 bytes after its NAT1 counterpart: 8 + 1956 = 1964 for the address, 456
// + 1956 = 2412 for the internal mask.
constexpr size_t kNat2Ip = 1964, kNat2Mask = 2108, kNat2Gateway = 3512, kNat2IntIp = 2268, kNat2IntMask = 2412;
constexpr size_t kSwitch = 3916;

// The record as the matrix sends it, laid out byte by byte; every byte the
// page does not own holds a filler so a stray write shows.
class MatrixNatBytes {
public:
    MatrixNatBytes() : m_bytes(kNatBytes, 0xA5) {
        // The record opens with its own length as four bytes, lowest first: 3980 is 0x0F8C, so
        // 0x8C then 0x0F, and the upper two bytes are zero.
        m_bytes[0] = static_cast<uint8_t>(kNatBytes & 0xFF);
        m_bytes[1] = static_cast<uint8_t>(kNatBytes >> 8);
        m_bytes[2] = m_bytes[3] = 0;
        // The ten text fields start out empty instead of holding filler; otherwise a record built
        // without texts would show 0xA5 bytes as its addresses.
        for (size_t at : {kNat1Ip, kNat1Mask, kNat1Gateway, kNat1IntIp, kNat1IntMask, kNat2Ip, kNat2Mask, kNat2Gateway,
                          kNat2IntIp, kNat2IntMask}) {
            std::memset(&m_bytes[at], 0, 16);
        }
    }
    // Clears all 16 bytes first, so a shorter text leaves no tail of the one before. The text may
    // be at most 16 bytes long; at exactly 16 the field has no terminator, which one test relies
    // on.
    MatrixNatBytes& Text(size_t at, const std::string& text) {
        std::memset(&m_bytes[at], 0, 16);
        std::memcpy(&m_bytes[at], text.data(), text.size());
        return *this;
    }
    MatrixNatBytes& Byte(size_t at, uint8_t value) {
        m_bytes[at] = value;
        return *this;
    }
    // Hands out an independent copy, so a test can let Apply change the struct and still compare
    // it with the builder's bytes. The copy counts on the struct spanning the full kNatBytes.
    tagNET_DVR_NATASSOCIATECFG Record() const {
        tagNET_DVR_NATASSOCIATECFG nat;
        std::memcpy(&nat, m_bytes.data(), kNatBytes);
        return nat;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> MatrixNatBytesOf(const tagNET_DVR_NATASSOCIATECFG& nat) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&nat);
    return std::vector<uint8_t>(p, p + kNatBytes);
}

// The offsets whose bytes differ between two records.
std::vector<size_t> MatrixNatChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::vector<size_t> changed;
    // Both vectors must hold kNatBytes bytes. Returning offsets rather than a yes or no makes a
    // failed expectation print exactly where a stray write landed.
    for (size_t i = 0; i < kNatBytes; ++i) {
        if (a[i] != b[i]) changed.push_back(i);
    }
    return changed;
}

// The two blocks carry different internal addresses and masks (.220 with .128, .221 with .192), so
// a test can tell which block was read and whether both were written.
MatrixNatBytes MatrixNatDemo() {
    MatrixNatBytes bytes;
    bytes.Text(kNat1Ip, "198.51.100.7")
        .Text(kNat1Mask, "255.255.255.0")
        .Text(kNat1Gateway, "198.51.100.1")
        .Text(kNat2Ip, "203.0.113.9")
        .Text(kNat2Mask, "255.255.0.0")
        .Text(kNat2Gateway, "203.0.113.1")
        .Text(kNat1IntIp, "192.0.2.220")
        .Text(kNat1IntMask, "255.255.255.128")
        .Text(kNat2IntIp, "192.0.2.221")
        .Text(kNat2IntMask, "255.255.255.192")
        .Byte(kSwitch, 1);
    return bytes;
}

// The texts stand in the order of the field numbers, which lets tests index the form by field.
// They match the demo record, with the internal pair taken from NAT1.
NatRules::SForm MatrixNatGoodForm() {
    return {"198.51.100.7", "255.255.255.0", "198.51.100.1", "203.0.113.9",
            "255.255.0.0",  "203.0.113.1",   "192.0.2.220",  "255.255.255.128"};
}

TEST(MatrixNatRulesTest, TheFieldsAreReadAtTheirOffsetsInBothBlocks) {
    // The unqualified names are this test's byte offsets, while those in NatRules are field
    // numbers. The second argument picks the block, which decides the result for the internal
    // fields: kInternalMask with 1 gives 2412.
    EXPECT_EQ(kNat1Ip, NatRules::TextOffset(NatRules::kNat1Ip, 0));
    EXPECT_EQ(kNat1Gateway, NatRules::TextOffset(NatRules::kNat1Gateway, 0));
    EXPECT_EQ(kNat2Mask, NatRules::TextOffset(NatRules::kNat2Mask, 1));
    EXPECT_EQ(kNat2IntMask, NatRules::TextOffset(NatRules::kInternalMask, 1));

    const NatRules::SForm form = NatRules::FormOf(MatrixNatDemo().Record());
    // The internal address comes from the NAT1 block, not the NAT2 one.
    const NatRules::SForm expected = MatrixNatGoodForm();
    for (int i = 0; i < NatRules::kFieldCount; ++i) {
        EXPECT_EQ(expected[i], form[i]) << i;
    }
}

TEST(MatrixNatRulesTest, AFullTextIsReadWithoutCrossingItsSixteenBytes) {
    // 16 bytes without terminator, followed by the filler of the next bytes.
    MatrixNatBytes bytes;
    // The text fills offsets 8 to 23 and the X sits at 24, so a read that looked for a terminator
    // would return a seventeenth character.
    bytes.Text(kNat1Ip, "1234567890123456").Byte(kNat1Ip + 16, 'X');
    EXPECT_EQ(QStringLiteral("1234567890123456"), NatRules::FormOf(bytes.Record())[NatRules::kNat1Ip]);
}

TEST(MatrixNatRulesTest, NatIsOnOnlyForTheValueOne) {
    const struct {
        uint8_t value;
        bool on;
    } rows[] = {{0, false}, {1, true}, {2, false}, {0xFF, false}};
    for (const auto& row : rows) {
        // The cast makes a failure print the switch value as a number instead of a character.
        EXPECT_EQ(row.on, NatRules::IsOn(MatrixNatBytes().Byte(kSwitch, row.value).Record())) << int(row.value);
    }
}

TEST(MatrixNatRulesTest, OnlyTheFirstRefusedFieldIsReportedInFormOrder) {
    const QString badIp = "IP address is not correct!";
    const QString badMask = "Mask address is not correct!";
    const QString noGateway = "Gateway IP cannot be empty.";
    const QString badGateway = "Gateway IP is not correct.";
    const QString same = "NAT1 and NAT2: IP address can not be the same!";
    struct Row {
        int field;
        QString text;
        NatRules::EField refused;
        QString message;
    };
    // Each row replaces one field of an otherwise good form. Rows with kNoField must pass and
    // carry an empty message; the others name the field to blame, so equal addresses are put down
    // to NAT2 and not NAT1.
    const Row rows[] = {
        {NatRules::kNat1Ip, "", NatRules::kNat1Ip, badIp},
        {NatRules::kNat1Ip, "1.2.3", NatRules::kNat1Ip, badIp},
        {NatRules::kNat1Ip, "256.1.1.1", NatRules::kNat1Ip, badIp},
        // Leading zeros pass the address check but not past 15 bytes.
        {NatRules::kNat1Ip, "0198.051.100.007", NatRules::kNat1Ip, badIp},
        // Fifteen bytes would fit, but a leading zero is refused all the same.
        {NatRules::kNat1Ip, "010.000.000.001", NatRules::kNat1Ip, badIp},
        {NatRules::kNat1Mask, "255.255.255.000", NatRules::kNat1Mask, badMask},
        {NatRules::kNat2Gateway, "198.51.100.01", NatRules::kNat2Gateway, badGateway},
        {NatRules::kInternalIp, "10.0.0.0", NatRules::kNoField, ""},
        {NatRules::kNat1Ip, "0.0.0.0", NatRules::kNoField, ""},
        {NatRules::kNat1Ip, "  198.51.100.8 ", NatRules::kNoField, ""},
        {NatRules::kNat1Mask, "", NatRules::kNat1Mask, badMask},
        {NatRules::kNat1Mask, "0.0.0.0", NatRules::kNat1Mask, badMask},
        {NatRules::kNat1Mask, "255.255.255.255", NatRules::kNat1Mask, badMask},
        {NatRules::kNat1Mask, "255.0.255.0", NatRules::kNat1Mask, badMask},
        {NatRules::kNat1Gateway, "0.0.0.0", NatRules::kNoField, ""},
        {NatRules::kNat1Gateway, "", NatRules::kNat1Gateway, noGateway},
        {NatRules::kNat1Gateway, "300.1.1.1", NatRules::kNat1Gateway, badGateway},
        {NatRules::kNat1Gateway, "0010.000.000.001", NatRules::kNat1Gateway, badGateway},
        {NatRules::kNat2Ip, "", NatRules::kNat2Ip, badIp},
        {NatRules::kNat2Ip, "1.2.3", NatRules::kNat2Ip, badIp},
        {NatRules::kNat2Mask, "0.0.0.0", NatRules::kNat2Mask, badMask},
        {NatRules::kNat2Mask, "255.255.255.255", NatRules::kNat2Mask, badMask},
        {NatRules::kNat2Gateway, "", NatRules::kNat2Gateway, noGateway},
        {NatRules::kNat2Gateway, "300.1.1.1", NatRules::kNat2Gateway, badGateway},
        {NatRules::kNat2Gateway, "0.0.0.0", NatRules::kNoField, ""},
        {NatRules::kNat2Ip, "198.51.100.7", NatRules::kNat2Ip, same},
        {NatRules::kNat2Ip, " 198.51.100.7", NatRules::kNat2Ip, same},
        {NatRules::kInternalIp, "", NatRules::kInternalIp, badIp},
        {NatRules::kInternalIp, "192.0.2", NatRules::kInternalIp, badIp},
        {NatRules::kInternalMask, "", NatRules::kInternalMask, badMask},
        {NatRules::kInternalMask, "255.255.255.255", NatRules::kInternalMask, badMask},
    };
    for (const Row& row : rows) {
        // A fresh good form for each row keeps one row's fault from masking the next one's.
        NatRules::SForm form = MatrixNatGoodForm();
        form[row.field] = row.text;
        const NatRules::SCheck check = NatRules::Check(form);
        EXPECT_EQ(row.refused, check.field) << row.field << " '" << row.text.toStdString() << "'";
        EXPECT_EQ(row.message, check.message) << row.field << " '" << row.text.toStdString() << "'";
    }

    // Several faults: the first in form order wins.
    NatRules::SForm several = MatrixNatGoodForm();
    // The faults are planted out of form order, NAT2 mask first, so reporting the NAT1 gateway
    // proves that the order comes from Check.
    several[NatRules::kNat2Mask] = "";
    several[NatRules::kNat1Gateway] = "";
    several[NatRules::kInternalIp] = "";
    EXPECT_EQ(NatRules::kNat1Gateway, NatRules::Check(several).field);

    // Equal addresses are refused only after both blocks passed.
    NatRules::SForm equalAndBadGateway = MatrixNatGoodForm();
    equalAndBadGateway[NatRules::kNat2Ip] = equalAndBadGateway[NatRules::kNat1Ip];
    equalAndBadGateway[NatRules::kNat2Gateway] = "";
    EXPECT_EQ(NatRules::kNat2Gateway, NatRules::Check(equalAndBadGateway).field);
}

TEST(MatrixNatRulesTest, NatOnWritesEveryTextAndTheInternalAddressIntoBothBlocks) {
    const MatrixNatBytes read = MatrixNatDemo();
    tagNET_DVR_NATASSOCIATECFG nat = read.Record();
    NatRules::SForm form = MatrixNatGoodForm();
    form[NatRules::kNat1Ip] = " 10.1.1.1 ";  // shorter than what it replaces, trimmed
    form[NatRules::kInternalIp] = "192.0.2.1";
    ASSERT_TRUE(NatRules::Apply(form, true, &nat));

    // Starting from the record as read means every byte not named below must survive Apply. The
    // old NAT1 address is four characters longer than the new one; without clearing the field it
    // would read back as 10.1.1.100.7.
    MatrixNatBytes expected = read;
    expected.Text(kNat1Ip, "10.1.1.1")
        .Text(kNat1IntIp, "192.0.2.1")
        .Text(kNat2IntIp, "192.0.2.1")
        .Text(kNat2IntMask, "255.255.255.128");
    EXPECT_EQ(std::vector<size_t>{}, MatrixNatChanged(expected.Bytes(), MatrixNatBytesOf(nat)));
}

TEST(MatrixNatRulesTest, NatOffChangesOnlyTheSwitchEvenWithBadTexts) {
    const MatrixNatBytes read = MatrixNatDemo();
    tagNET_DVR_NATASSOCIATECFG nat = read.Record();
    NatRules::SForm form = MatrixNatGoodForm();
    form[NatRules::kNat1Ip] = "not an address";
    ASSERT_TRUE(NatRules::Apply(form, false, &nat));
    // With NAT off the form is neither checked nor written: the bad address does not make Apply
    // fail, and the switch byte at 3916, going from 1 to 0, is the sole difference.
    EXPECT_EQ(std::vector<size_t>{kSwitch}, MatrixNatChanged(read.Bytes(), MatrixNatBytesOf(nat)));
    EXPECT_EQ(0, nat.natEnabled);

    // A stored 2 shows as off and is written as 0.
    MatrixNatBytes two = MatrixNatDemo();
    two.Byte(kSwitch, 2);
    tagNET_DVR_NATASSOCIATECFG other = two.Record();
    EXPECT_FALSE(NatRules::IsOn(other));
    // Feeding the record's own form and state back in still alters it, because 2 is normalised to
    // 0.
    ASSERT_TRUE(NatRules::Apply(NatRules::FormOf(other), NatRules::IsOn(other), &other));
    EXPECT_EQ(0, MatrixNatBytesOf(other)[kSwitch]);
}

TEST(MatrixNatRulesTest, ARefusedFormLeavesTheRecordUntouchedAndSizeIsSet) {
    const MatrixNatBytes read = MatrixNatDemo();
    tagNET_DVR_NATASSOCIATECFG nat = read.Record();
    NatRules::SForm form = MatrixNatGoodForm();
    form[NatRules::kInternalMask] = "";
    EXPECT_FALSE(NatRules::Apply(form, true, &nat));
    // The internal mask is the last field of the form, so seven good fields come before it. An
    // Apply that wrote while it checked would already have changed the record here.
    EXPECT_FALSE(NatRules::Differs(read.Record(), nat));

    // A zero record gets its size word.
    tagNET_DVR_NATASSOCIATECFG zero;
    std::memset(&zero, 0, sizeof(zero));
    ASSERT_TRUE(NatRules::Apply(MatrixNatGoodForm(), true, &zero));
    const std::vector<uint8_t> bytes = MatrixNatBytesOf(zero);
    // Puts the length together from its bytes, lowest first: 0x8C + 0x0F × 256 = 3980. The record
    // began as zeros, so Apply itself must have written it.
    EXPECT_EQ(kNatBytes, size_t(bytes[0]) | size_t(bytes[1]) << 8 | size_t(bytes[2]) << 16 | size_t(bytes[3]) << 24);
    EXPECT_EQ(1, bytes[kSwitch]);

    // Unchanged values give an equal record, so nothing would be sent.
    tagNET_DVR_NATASSOCIATECFG again = read.Record();
    ASSERT_TRUE(NatRules::Apply(NatRules::FormOf(again), true, &again));
    // The demo's NAT2 internal pair differs from NAT1's, and Apply copies NAT1's over it. The
    // comparison is therefore with a record whose two internal pairs already agree, not with the
    // demo as read.
    MatrixNatBytes internalCopied = read;
    internalCopied.Text(kNat2IntIp, "192.0.2.220").Text(kNat2IntMask, "255.255.255.128");
    EXPECT_FALSE(NatRules::Differs(internalCopied.Record(), again));
}

}  // namespace
