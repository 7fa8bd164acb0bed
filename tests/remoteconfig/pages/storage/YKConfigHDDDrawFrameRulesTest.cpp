// The draw-frame sub-page's shares: how one box's edit moves the others
// through their clamping, and the record's bytes.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "storage/CHDDDrawFrameRules.h"

namespace {

using FrameRules = YKConfig::CHDDDrawFrameRules;

// Together the cases pin the ranges: ordinary 20 to 40, picture 0 to 30, draw frame 30 to 80. Draw
// frame balances an edit of ordinary or picture. An edit of draw frame goes to picture first, and
// ordinary moves only for what picture cannot absorb: 80 with ordinary 40 would leave picture at
// -20, so picture stops at 0 and ordinary drops to 20.
TEST(HDDDrawFrameRulesTest, AnEditKeepsTheSumAtHundredThroughEachBoxsRange) {
    const struct {
        const char* what;
        FrameRules::SShares before;
        FrameRules::EBox box;
        // May lie outside the box's range: ordinary 90 counts as 40, and draw frame then becomes
        // 100 - 40 - 10 = 50.
        int value;
        FrameRules::SShares after;
    } cases[] = {
        {"ordinary raised: draw frame takes the rest", {30, 50, 20}, FrameRules::kOrdinary, 35, {35, 45, 20}},
        {"draw frame raised to 80: picture clamps at 0, ordinary gives way",
         {40, 50, 10},
         FrameRules::kDrawFrame,
         80,
         {20, 80, 0}},
        {"picture 30 with ordinary 40: draw frame at its floor", {40, 50, 10}, FrameRules::kPicture, 30, {40, 30, 30}},
        {"ordinary 40 with picture 30: draw frame at its floor", {30, 40, 30}, FrameRules::kOrdinary, 40, {40, 30, 30}},
        {"draw frame lowered: picture takes the rest", {30, 60, 10}, FrameRules::kDrawFrame, 50, {30, 50, 20}},
        {"draw frame already summing: nothing else moves", {30, 60, 10}, FrameRules::kDrawFrame, 60, {30, 60, 10}},
        {"a value past the range is clamped first", {30, 60, 10}, FrameRules::kOrdinary, 90, {40, 50, 10}},
        {"draw frame at its floor from a full picture share", {40, 30, 30}, FrameRules::kDrawFrame, 30, {40, 30, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameRules::SShares after = FrameRules::Edit(c.before, c.box, c.value);
        EXPECT_EQ(c.after.ordinary, after.ordinary);
        EXPECT_EQ(c.after.drawFrame, after.drawFrame);
        EXPECT_EQ(c.after.picture, after.picture);
    }
}

TEST(HDDDrawFrameRulesTest, TheRecordsBytesAsTheBoxesShowThem) {
    NET_DVR_DRAWFRAME_DISK_QUOTA_CFG record;
    // The nonzero fill exposes stray writes; over zeros, a ToRecord that cleared the tail would
    // still pass.
    std::memset(&record, 0xAB, sizeof(record));
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    bytes[4] = 50;  // picture, past its 30
    bytes[5] = 10;  // ordinary, below its 20
    bytes[6] = 60;  // draw frame
    // Each byte is clamped by itself, so the shares shown here add up to 110.
    const FrameRules::SShares shown = FrameRules::FromRecord(record);
    EXPECT_EQ(20, shown.ordinary) << "values that do not sum to 100 are shown clamped, not mended";
    EXPECT_EQ(60, shown.drawFrame);
    EXPECT_EQ(30, shown.picture);

    // Three different values reveal a mix-up between the struct's order (ordinary, draw frame,
    // picture) and the record's (picture, ordinary, draw frame).
    FrameRules::ToRecord({35, 45, 20}, record);
    EXPECT_EQ(20, bytes[4]);
    EXPECT_EQ(35, bytes[5]);
    EXPECT_EQ(45, bytes[6]);
    for (size_t at = 7; at < sizeof(record); ++at) {
        ASSERT_EQ(0xAB, bytes[at]) << "the rest passes through, byte " << at;
    }
}

}  // namespace
