#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CAlarmGuardDataProcess.h"

namespace {

using Kelo7310::CAlarmGuardDataProcess;
using Kelo7310::tagAlarmGuardData;

const unsigned kGuardTestNone = 0xFFFFFFFFu;

tagAlarmGuardData GuardTestRow(unsigned device, unsigned nvr) {
    tagAlarmGuardData rec;
    rec.DeviceLSH = device;
    rec.NVRLSH = nvr;
    return rec;
}

using AlarmGuardTableTest = kelotest::DBFixture;

TEST_F(AlarmGuardTableTest, RowsAreAddedAndRemovedByAllThreeColumns) {
    std::vector<tagAlarmGuardData> rows(2);
    CAlarmGuardDataProcess::Select(rows);
    EXPECT_TRUE(rows.empty());

    CAlarmGuardDataProcess::InsertInto(GuardTestRow(5, kGuardTestNone));
    CAlarmGuardDataProcess::InsertInto(GuardTestRow(kGuardTestNone, 5));
    CAlarmGuardDataProcess::InsertInto(GuardTestRow(5, kGuardTestNone));  // no check for an equal row
    CAlarmGuardDataProcess::Select(rows);
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(5u, rows[0].DeviceLSH);
    EXPECT_EQ(kGuardTestNone, rows[0].NVRLSH);
    EXPECT_EQ(kGuardTestNone, rows[0].DecoderLSH);
    EXPECT_EQ(kGuardTestNone, rows[1].DeviceLSH);
    EXPECT_EQ(5u, rows[1].NVRLSH);

    // Both equal device rows go; the storage server with the same number stays.
    CAlarmGuardDataProcess::Delete(GuardTestRow(5, kGuardTestNone));
    CAlarmGuardDataProcess::Select(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(kGuardTestNone, rows[0].DeviceLSH);
    EXPECT_EQ(5u, rows[0].NVRLSH);
}

}  // namespace
