/*
 * Checks how a batch of network settings is validated and handed out to the boards in a subsystem
 * list. CheckBatch judges the texts of the dialog against a required number of addresses, and
 * AssignBatch then writes consecutive addresses into the records of the kinds it covers.
 * FollowStartAddress fills the end and gateway texts while the start is being typed. The list is
 * built as raw bytes, so the tests can also prove that other records and the gaps inside a record
 * are left alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "matrix/MatrixSubsystemRules.h"

namespace {

namespace BatchRules = YKConfig::MatrixSubsystemRules;

constexpr size_t kBatchAllBytes = 87852;
constexpr size_t kBatchRecordBytes = 732;

// Records follow a 4-byte head, so record 3 starts at 4 + 3 * 732 = 2200. The first byte of a
// record is its type.
size_t BatchAt(int record) { return 4 + kBatchRecordBytes * static_cast<size_t>(record); }

// The subsystem list byte by byte; every byte but the type bytes holds a
// filler, so whatever the batch writes or spares shows.
class MatrixBatchBytes {
public:
    // The filler 0x77 also lands in the type bytes. It is not a kind the batch addresses, so
    // records without a call to Type are spared.
    MatrixBatchBytes() : m_bytes(kBatchAllBytes, 0x77) {}
    MatrixBatchBytes& Type(int record, int type) {
        m_bytes[BatchAt(record)] = static_cast<uint8_t>(type);
        return *this;
    }
    // What the batch leaves in a record: three texts with 64 cleared bytes
    // each and the port.
    MatrixBatchBytes& Addressed(int record, const std::string& ip, const std::string& mask, const std::string& gw,
                                int port) {
        // The texts start 144 bytes apart but only 64 bytes of each are cleared, so the filler
        // between them must survive.
        const size_t at = BatchAt(record);
        Clear(at + 8, ip);
        Clear(at + 152, mask);
        Clear(at + 296, gw);
        // The port is stored low byte first: 8010 is 0x1F4A and becomes 4A 1F.
        m_bytes[at + 440] = static_cast<uint8_t>(port);
        m_bytes[at + 441] = static_cast<uint8_t>(port >> 8);
        return *this;
    }
    NET_DVR_ALLSUBSYSTEMINFO_V40 All() const {
        NET_DVR_ALLSUBSYSTEMINFO_V40 all;
        std::memcpy(&all, m_bytes.data(), kBatchAllBytes);
        return all;
    }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    // Clearing before copying removes the rest of a longer old text. The new text must be shorter
    // than 64 bytes to keep a zero at its end.
    void Clear(size_t at, const std::string& text) {
        std::memset(&m_bytes[at], 0, 64);
        std::memcpy(&m_bytes[at], text.data(), text.size());
    }
    std::vector<uint8_t> m_bytes;
};

std::vector<uint8_t> MatrixBatchBytesOf(const NET_DVR_ALLSUBSYSTEMINFO_V40& all) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&all);
    return std::vector<uint8_t>(p, p + kBatchAllBytes);
}

// The first differing offset, or -1: a readable failure over 87852 bytes.
long MatrixBatchFirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return static_cast<long>(i);
    }
    return -1;
}

BatchRules::SBatch MatrixBatchOf(const char* start, const char* end) {
    BatchRules::SBatch batch;
    batch.startIp = QString::fromLatin1(start);
    batch.endIp = QString::fromLatin1(end);
    batch.mask = QStringLiteral("255.255.255.0");
    batch.gateway = QStringLiteral("192.168.1.1");
    batch.port = 8010;
    return batch;
}

TEST(MatrixBatchRulesTest, BoardsAreNumberedByKindThenRecordAndOthersAreSpared) {
    MatrixBatchBytes read;
    // Records 3 and 7 are of kind 2, record 5 of kind 1 and record 9 of kind 12. Kinds 4 and 7 in
    // records 11 and 12 get no address.
    read.Type(3, 2).Type(7, 2).Type(5, 1).Type(9, 12).Type(11, 4).Type(12, 7);
    NET_DVR_ALLSUBSYSTEMINFO_V40 all = read.All();
    ASSERT_TRUE(BatchRules::AssignBatch(MatrixBatchOf("192.168.1.20", "192.168.1.30"), &all));

    MatrixBatchBytes expected = read;
    // Record 7 gets .21 before record 5 gets .22, because all boards of kind 2 are numbered before
    // those of kind 1.
    expected.Addressed(3, "192.168.1.20", "255.255.255.0", "192.168.1.1", 8010)
        .Addressed(7, "192.168.1.21", "255.255.255.0", "192.168.1.1", 8010)
        .Addressed(5, "192.168.1.22", "255.255.255.0", "192.168.1.1", 8010)
        .Addressed(9, "192.168.1.23", "255.255.255.0", "192.168.1.1", 8010);
    EXPECT_EQ(-1, MatrixBatchFirstDifference(expected.Bytes(), MatrixBatchBytesOf(all)));

    // One kind alone returns the octet after its last board.
    NET_DVR_ALLSUBSYSTEMINFO_V40 encoders = read.All();
    // Two boards of kind 2 take 40 and 41, so 42 comes back as the next free octet. There is no
    // board of kind 6, so its start of 17 is returned as given.
    EXPECT_EQ(42, BatchRules::SetSubsys(MatrixBatchOf("10.0.0.40", "10.0.0.50"), 2, 40, &encoders));
    EXPECT_EQ(17, BatchRules::SetSubsys(MatrixBatchOf("10.0.0.40", "10.0.0.50"), 6, 17, &encoders));
}

TEST(MatrixBatchRulesTest, TheRangeMustHoldEveryAddressedBoardBelow255) {
    // Five boards from .250 end exactly at .254. Three boards from .9 need .9, .10 and .11, one
    // more than the range ends with. No boards at all fit any of these ranges.
    const struct {
        int boards;
        const char* start;
        const char* end;
        bool fits;
    } rows[] = {
        {5, "192.168.1.250", "192.168.1.254", true},
        {6, "192.168.1.250", "192.168.1.255", false},  // .255 would be given
        {6, "192.168.1.249", "192.168.1.254", true},
        {3, "10.0.0.9", "10.0.0.10", false},  // the end address is passed
        {1, "10.0.0.9", "10.0.0.9", true},
        {0, "10.0.0.9", "10.0.0.9", true},
    };
    for (const auto& row : rows) {
        MatrixBatchBytes read;
        // The boards sit on even records and alternate between kinds 2 and 1, so the fit has to be
        // counted across kinds and gaps.
        for (int i = 0; i < row.boards; ++i) read.Type(i * 2, i % 2 ? 1 : 2);
        NET_DVR_ALLSUBSYSTEMINFO_V40 all = read.All();
        EXPECT_EQ(row.fits, BatchRules::AssignBatch(MatrixBatchOf(row.start, row.end), &all))
            << row.boards << " " << row.start << "-" << row.end;
        if (!row.fits) {
            // The fit must be decided before the first write, or a refused batch would leave some
            // boards already changed.
            EXPECT_EQ(-1, MatrixBatchFirstDifference(read.Bytes(), MatrixBatchBytesOf(all))) << "nothing written";
        }
    }
}

TEST(MatrixBatchRulesTest, TheRequiredCountIsTheLargerOfAbilityAndAddressedRecords) {
    MatrixBatchBytes read;
    // Kinds 2, 1 and 6 count and make three; kinds 4 and 0 don't.
    read.Type(0, 2).Type(1, 1).Type(2, 6).Type(3, 4).Type(4, 0);
    const NET_DVR_ALLSUBSYSTEMINFO_V40 all = read.All();
    EXPECT_EQ(3, BatchRules::BatchRecordCount(all));
    EXPECT_EQ(3, BatchRules::RequiredAddresses(0, all));
    EXPECT_EQ(9, BatchRules::RequiredAddresses(9, all));

    // A never-read ability with three boards: a range of two is refused.
    const BatchRules::SBatchForm form{"10.0.0.1", "10.0.0.2", "8000", "255.255.255.0", "0.0.0.0"};
    // The range .1 to .2 holds two addresses, while the three records raise the requirement above
    // the ability's 0.
    const BatchRules::SBatchCheck check = BatchRules::CheckBatch(form, BatchRules::RequiredAddresses(0, all));
    EXPECT_EQ(BatchRules::kBatchEnd, check.field);
    EXPECT_EQ(QStringLiteral("the Ip Num can not match all sub systems!"), check.message);
}

TEST(MatrixBatchRulesTest, TheDialogReportsTheFirstRefusalAtItsField) {
    // The range .20 to .30 holds 11 addresses with both ends counted, so this form passes with 11
    // required and fails with 12.
    const BatchRules::SBatchForm good{"192.168.1.20", "192.168.1.30", "8000", "255.255.255.0", "192.168.1.1"};
    const QString empty = "IP address cannot be Empty.";
    const QString segment = "The start IP address and end IP address are not in the same network segment!";
    const QString port = "Port number range from 2000 to 65535.";
    struct Row {
        BatchRules::SBatchForm form;
        int required;
        BatchRules::EBatchField field;
        QString message;
    };
    // Copies the good form and replaces one text: 0 is the start, 1 the end, 2 the port, 3 the
    // mask and 4 the gateway.
    auto with = [&good](int which, const char* text) {
        BatchRules::SBatchForm form = good;
        QString* fields[] = {&form.startIp, &form.endIp, &form.port, &form.mask, &form.gateway};
        *fields[which] = QString::fromLatin1(text);
        return form;
    };
    const Row rows[] = {
        {good, 11, BatchRules::kNoBatchField, ""},
        {with(0, ""), 0, BatchRules::kBatchStart, empty},
        {with(0, "0.168.1.20"), 0, BatchRules::kBatchStart, "Start IP address is not correct!"},
        {with(0, "224.168.1.20"), 0, BatchRules::kBatchStart, "Start IP address is not correct!"},
        {with(1, ""), 0, BatchRules::kBatchEnd, empty},
        {with(1, "192.168.1"), 0, BatchRules::kBatchEnd, "End IP address is not correct!"},
        {with(1, "192.168.2.40"), 0, BatchRules::kBatchEnd, segment},
        {with(1, "192.168.1.19"), 0, BatchRules::kBatchEnd,
         "The end IP address cannot be smaller than the start IP address!"},
        {good, 12, BatchRules::kBatchEnd, "the Ip Num can not match all sub systems!"},
        {with(1, "192.168.1.20"), 1, BatchRules::kNoBatchField, ""},
        {with(2, ""), 0, BatchRules::kBatchPort, port},
        {with(2, "1999"), 0, BatchRules::kBatchPort, port},
        {with(2, "2000"), 0, BatchRules::kNoBatchField, ""},
        {with(2, "65535"), 0, BatchRules::kNoBatchField, ""},
        {with(2, "65536"), 0, BatchRules::kBatchPort, port},
        {with(3, ""), 0, BatchRules::kBatchMask, "Subnet mask address cannot be empty."},
        {with(3, "0.0.0.0"), 0, BatchRules::kBatchMask, "Mask IP address is not correct!"},
        {with(3, "255.255.255.255"), 0, BatchRules::kBatchMask, "Mask IP address is not correct!"},
        {with(4, "0.0.0.0"), 0, BatchRules::kNoBatchField, ""},
        {with(4, ""), 0, BatchRules::kBatchGateway, "Gateway IP cannot be empty."},
        {with(4, "300.1.1.1"), 0, BatchRules::kBatchGateway, "Gateway IP is not correct."},
        {with(4, "0.1.1.1"), 0, BatchRules::kBatchGateway, "Gateway IP is not correct."},
    };
    for (const Row& row : rows) {
        const BatchRules::SBatchCheck check = BatchRules::CheckBatch(row.form, row.required);
        // Names the whole form and the required count in a failure, as many rows share the same
        // message.
        const std::string what = row.form.startIp.toStdString() + "|" + row.form.endIp.toStdString() + "|" +
                                 row.form.port.toStdString() + "|" + row.form.mask.toStdString() + "|" +
                                 row.form.gateway.toStdString() + " N=" + std::to_string(row.required);
        EXPECT_EQ(row.field, check.field) << what;
        EXPECT_EQ(row.message, check.message) << what;
    }
    // An empty port text reads as 0, which is below the allowed range.
    EXPECT_EQ(0, BatchRules::BatchPort(with(2, "")));
}

}  // namespace

namespace {

TEST(MatrixBatchRulesTest, TheEndAndTheGatewayFollowTheStartUntilItsNetworkIsTyped) {
    const struct {
        const char* start;
        const char* end;
        const char* gateway;
        bool follows;
        const char* endAfter;
        const char* gatewayAfter;
    } rows[] = {
        {"192.168", "", "", true, "192.168", "192.168"},
        {"192.168.1", "192.168.1.30", "192.168.1.1", true, "192.168.1", "192.168.1"},
        {"192.168.1.", "192.168.1", "192.168.1", true, "192.168.1.", "192.168.1."},
        {"192.168.1.2", "192.168.1.", "192.168.1.", false, "192.168.1.", "192.168.1."},
        {"192.168.1.2", "192.168.1.30", "192.168.1", true, "192.168.1.", "192.168.1."},
        {"10.0.0.9", "192.168.1.30", "192.168.1.1", false, "192.168.1.30", "192.168.1.1"},
        {"1.2.3.4.5", "x", "y", true, "1.2.3.4.5", "1.2.3.4.5"},
    };
    for (const auto& row : rows) {
        QString end = QString::fromLatin1(row.end);
        QString gateway = QString::fromLatin1(row.gateway);
        EXPECT_EQ(row.follows, BatchRules::FollowStartAddress(QString::fromLatin1(row.start), &end, &gateway))
            << row.start;
        EXPECT_EQ(row.endAfter, end.toStdString()) << row.start;
        EXPECT_EQ(row.gatewayAfter, gateway.toStdString()) << row.start;
    }
    // Null targets must be turned down with false and not be written through.
    EXPECT_FALSE(BatchRules::FollowStartAddress(QStringLiteral("1"), nullptr, nullptr));
}

}  // namespace
