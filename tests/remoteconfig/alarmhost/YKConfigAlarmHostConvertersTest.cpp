#include "integrated/AlarmHostConverters.h"

#include <gtest/gtest.h>

#include <vector>

// The point selections of the alarm-host pages into and out of the panel's
// byte and bit arrays: all or nothing.
namespace alarmhostconverters {
namespace {

constexpr unsigned char kUntouched = 0xEE;

TEST(AlarmHostConvertersTest, ByteSelectionsMoveWholeOrNotAtAll) {
    const struct {
        const char* what;
        size_t length;  // of the selection
        int result;
        size_t written;  // leading bytes of the 512 that changed
    } cases[] = {
        {"one byte too many", 513, 0, 0},
        {"exactly the record", 512, 1, 512},
        {"empty", 0, 1, 0},
        {"three", 3, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> record(512, kUntouched);
        const std::vector<unsigned char> selection(c.length, 1);
        EXPECT_EQ(YKConfig::VectorToByteArray(record.data(), 512, selection), c.result);
        for (size_t i = 0; i < record.size(); ++i) {
            ASSERT_EQ(record[i], i < c.written ? 1 : kUntouched) << i;
        }
    }
}

TEST(AlarmHostConvertersTest, BytesIntoASizedVectorOnly) {
    unsigned char record[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        const char* what;
        size_t sized;
        unsigned int count;
        unsigned char* src;
        unsigned int srcLength;
        int result;
    } cases[] = {
        {"sized to the count", 4, 4, record, 8, 1},   {"sized to another length", 5, 4, record, 8, 0},
        {"more than the record", 9, 9, record, 8, 0}, {"no record", 4, 4, nullptr, 8, 0},
        {"an empty record", 4, 4, record, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> selection(c.sized, kUntouched);
        EXPECT_EQ(YKConfig::ByteArrayToVector(selection, c.count, c.src, c.srcLength), c.result);
        EXPECT_EQ(selection.size(), c.sized) << "never resized";
        for (size_t i = 0; i < selection.size(); ++i) {
            EXPECT_EQ(selection[i], c.result ? record[i] : kUntouched) << i;
        }
    }
}

TEST(AlarmHostConvertersTest, BitsLeastSignificantFirst) {
    unsigned char mask[2] = {0xF0, 0x0F};
    std::vector<bool> bits(3, false);
    EXPECT_EQ(YKConfig::BoolVectorToByteArr(mask, 2, bits = {true, false, true}), 1);
    EXPECT_EQ(mask[0], 0xF5) << "bits 0-2 only";
    EXPECT_EQ(mask[1], 0x0F);

    std::vector<bool> read(12, false);
    ASSERT_EQ(YKConfig::ByteArrToBoolVector(read, 12, mask, 2), 1);
    const std::vector<bool> expected = {true, false, true, false, true, true, true, true, true, true, true, true};
    EXPECT_EQ(read, expected);

    std::vector<bool> tooMany(17, true);
    EXPECT_EQ(YKConfig::BoolVectorToByteArr(mask, 2, tooMany), 0);
    std::vector<bool> none;
    EXPECT_EQ(YKConfig::BoolVectorToByteArr(mask, 2, none), 0);
    EXPECT_EQ(mask[0], 0xF5);
    EXPECT_EQ(mask[1], 0x0F);
    std::vector<bool> wide(17, false);
    EXPECT_EQ(YKConfig::ByteArrToBoolVector(wide, 17, mask, 2), 0) << "too few bits";
    EXPECT_EQ(wide, std::vector<bool>(17, false));
    std::vector<bool> missized(3, false);
    EXPECT_EQ(YKConfig::ByteArrToBoolVector(missized, 4, mask, 2), 0);
}

}  // namespace
}  // namespace alarmhostconverters
