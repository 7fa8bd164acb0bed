#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/AlarmerPool.h"
#include "AlarmTestSupport.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KELO_ALARM_POOL_ASAN 1
#endif

namespace {

using Kelo7310::AlarmerPoolFreeHelper;
using Kelo7310::AlarmerPoolMallocHelper;
using Kelo7310::CAlarmInfo;
using Kelo7310::CAlarmInfoMemPoolBase;
using Kelo7310::CIllegalAccessAlarmInfo;
using Kelo7310::CRaidExceptedAlarmInfo;

TEST(AlarmPoolTest, ThirtyThreeRecordsGrowASecondChunkOnce) {
    // A class other tests touch one record at a time: in a fresh process at
    // most its first chunk exists, with every block free. The pool keeps its
    // chunks until exit, so an earlier run of this test in the same process
    // leaves more of them, all free: chunks hold 32, 64, 128... blocks, and
    // the record after the last free block grows one chunk all the same.
    using Pool = CIllegalAccessAlarmInfo;
    const auto start = Pool::Statistics();
    ASSERT_EQ(0u, start.blocksOut);
    const std::size_t chunks = std::max<std::size_t>(start.chunks, 1);
    ASSERT_LT(chunks, 16u);
    const std::size_t held = 32 * ((std::size_t{1} << chunks) - 1);
    std::vector<CIllegalAccessAlarmInfo*> records;
    for (std::size_t i = 0; i < held; ++i) {
        records.push_back(Pool::Construct(CAlarmInfo::Device, 1, "x"));
    }
    EXPECT_EQ(chunks, Pool::Statistics().chunks) << "the first chunk holds 32";
    records.push_back(Pool::Construct(CAlarmInfo::Device, 1, "x"));
    EXPECT_EQ(chunks + 1, Pool::Statistics().chunks);
    EXPECT_EQ(held + 1, Pool::Statistics().blocksOut);

    for (auto* record : records) {
        EXPECT_TRUE(Pool::Destruct(record));
    }
    EXPECT_EQ(0u, Pool::Statistics().blocksOut);
    records.clear();
    for (std::size_t i = 0; i < held + 1; ++i) {
        records.push_back(Pool::Construct(CAlarmInfo::Device, 1, "x"));
    }
    EXPECT_EQ(chunks + 1, Pool::Statistics().chunks) << "freed blocks are taken again";
    for (auto* record : records) {
        Pool::Destruct(record);
    }
}

TEST(AlarmPoolTest, ABlockReturnsOnlyThroughItsOwnTypesPool) {
    CAlarmInfo* raid = CRaidExceptedAlarmInfo::Construct(CAlarmInfo::Device, 1, "r");
    void* block = raid;
    const auto raidBefore = CRaidExceptedAlarmInfo::Statistics();
    ASSERT_TRUE(CAlarmInfo::Destruct(raid));
    EXPECT_EQ(raidBefore.blocksOut - 1, CRaidExceptedAlarmInfo::Statistics().blocksOut);

    // Another class of the same size does not get the block.
    CAlarmInfo* access = CIllegalAccessAlarmInfo::Construct(CAlarmInfo::Device, 1, "a");
    EXPECT_NE(block, static_cast<void*>(access));
    CAlarmInfo* again = CRaidExceptedAlarmInfo::Construct(CAlarmInfo::Device, 1, "r");
    EXPECT_EQ(block, static_cast<void*>(again));
    CAlarmInfo::Destruct(access);
    CAlarmInfo::Destruct(again);
}

template <class T>
std::size_t BodiesOut() {
    return CAlarmInfoMemPoolBase<T>::Statistics().blocksOut;
}

TEST(AlarmPoolTest, PooledCommandsTakeTheirBodyBlockWhateverTheLength) {
    struct Row {
        int command;
        std::size_t size;
        std::size_t (*out)();
    };
    const Row rows[] = {
        {0x1100, sizeof(NET_DVR_ALARMINFO), &BodiesOut<NET_DVR_ALARMINFO>},
        {0x4000, sizeof(NET_DVR_ALARMINFO_V30), &BodiesOut<NET_DVR_ALARMINFO_V30>},
        {0x1102, sizeof(tagNET_VCA_RULE_ALARM), &BodiesOut<tagNET_VCA_RULE_ALARM>},
        {0x1112, sizeof(tagNET_VCA_FACESNAP_RESULT), &BodiesOut<tagNET_VCA_FACESNAP_RESULT>},
        {0x1151, sizeof(tagNET_DVR_DEFOCUS_ALARM), &BodiesOut<tagNET_DVR_DEFOCUS_ALARM>},
        {0x1130, sizeof(tagNET_DVR_SCENECHANGE_DETECTION_RESULT), &BodiesOut<tagNET_DVR_SCENECHANGE_DETECTION_RESULT>},
        {0x1150, sizeof(tagNET_DVR_AUDIOEXCEPTION_ALARM), &BodiesOut<tagNET_DVR_AUDIOEXCEPTION_ALARM>},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "command " << std::hex << row.command);
        const std::size_t before = row.out();
        unsigned char* body = AlarmerPoolMallocHelper(row.command, 1);
        ASSERT_NE(nullptr, body);
        EXPECT_EQ(before + 1, row.out());
        // The whole structure fits, though one byte was asked for.
        std::fill(body, body + row.size, 0xAB);
        EXPECT_TRUE(AlarmerPoolFreeHelper(row.command, body));
        EXPECT_EQ(before, row.out());
        EXPECT_FALSE(AlarmerPoolFreeHelper(row.command, nullptr));
    }
    EXPECT_FALSE(Kelo7310::details::FreeImpl<0x4000>(nullptr));
}

TEST(AlarmPoolTest, OtherCommandsTakeAHeapArrayOfTheLength) {
    for (unsigned int length : {1u, 372u, 5000u}) {
        SCOPED_TRACE(length);
        const std::size_t pooled = BodiesOut<NET_DVR_ALARMINFO_V30>() + BodiesOut<NET_DVR_ALARMINFO>();
        unsigned char* buffer = AlarmerPoolMallocHelper(0x4007, length);
        ASSERT_NE(nullptr, buffer);
        std::fill(buffer, buffer + length, 0xCD);
#ifdef KELO_ALARM_POOL_ASAN
        EXPECT_FALSE(__asan_address_is_poisoned(buffer + length - 1));
        EXPECT_TRUE(__asan_address_is_poisoned(buffer + length)) << "exactly the length";
#endif
        EXPECT_EQ(pooled, BodiesOut<NET_DVR_ALARMINFO_V30>() + BodiesOut<NET_DVR_ALARMINFO>());
        EXPECT_TRUE(AlarmerPoolFreeHelper(0x4007, buffer));
    }
    EXPECT_FALSE(AlarmerPoolFreeHelper(0x4007, nullptr));
}

}  // namespace
