// The settings preview's size by video standard and the drawing tools,
// mode and editing of each page.
#include <gtest/gtest.h>

#include "StreamConfig/StreamPreviewToolRules.h"

namespace stream_preview_tool_rules_test {

using Rules = StreamPreviewToolRules;

TEST(StreamPreviewToolRulesTest, TheVideoStandardSetsThePreviewHeightAndTheMotionRows) {
    const struct {
        uint8_t standard;
        int ntsc;
        int height;
        int rows;
    } cases[] = {{0, 0, 288, 18}, {1, 1, 240, 15}, {2, 1, 240, 15}, {255, 1, 240, 15}};
    // Just 0 gives the taller picture, and 255 stands for other values that are not 0. The rows
    // follow from the height at 16 pixels each: 288 / 16 = 18 and 240 / 16 = 15.
    for (const auto& c : cases) {
        const Rules::PreviewSize size = Rules::OfStandard(c.standard);
        EXPECT_EQ(c.ntsc, size.ntsc) << int(c.standard);
        EXPECT_EQ(c.height, size.height) << int(c.standard);
        EXPECT_EQ(c.rows, size.motionRows) << int(c.standard);
    }
}

// Turning the box off has different effects by page. Motion and tampering lose their tools and
// editing but keep their range and hook. The display page keeps editing, since its texts can still
// be moved, and passes the box state on as the hook argument.
TEST(StreamPreviewToolRulesTest, EachPageAndEnableBoxGetsItsToolsRangeHookAndEditing) {
    struct Case {
        const char* name;
        int page;
        bool enabled;
        bool privacy;
        // sensitivity, whole, delete, delete all, combo
        bool tools[5];
        // Expected in one case: with privacy off the mode combo is disabled, so it has to be put
        // back to the texts.
        bool comboToOsd;
        // Where this is false the page sets no range, and min and max are not compared.
        bool range;
        int min;
        int max;
        Rules::Hook hook;
        bool hookArgument;
        bool editing;
        Rules::DrawMode mode;
    };
    // clang-format off
    const Case cases[] = {
        {"display, privacy on, privacy drawn", 4, true, true, {false, false, true, true, true}, false, false, 0, 0,
         Rules::HookPrivacyAndOsd, true, true, Rules::DrawPrivacy},
        {"display, privacy on, texts drawn", 4, true, false, {false, false, false, false, true}, false, false, 0, 0,
         Rules::HookPrivacyAndOsd, true, true, Rules::DrawOsd},
        {"display, privacy off", 4, false, false, {false, false, false, false, false}, true, false, 0, 0,
         Rules::HookPrivacyAndOsd, false, true, Rules::DrawOsd},
        {"motion on", 5, true, true, {true, true, false, true, false}, false, true, -1, 5,
         Rules::HookMotion, false, true, Rules::DrawMotion},
        {"motion off", 5, false, true, {false, false, false, false, false}, false, true, -1, 5,
         Rules::HookMotion, false, false, Rules::DrawMotion},
        {"tampering on", 6, true, true, {true, true, true, false, false}, false, true, 1, 3,
         Rules::HookTamper, false, true, Rules::DrawTamper},
        {"tampering off", 6, false, false, {false, false, false, false, false}, false, true, 1, 3,
         Rules::HookTamper, false, false, Rules::DrawTamper},
        {"picture", 1, true, true, {false, false, false, false, false}, false, false, 0, 0,
         Rules::HookNone, false, true, Rules::DrawNone},
        {"connection", 9, false, false, {false, false, false, false, false}, false, false, 0, 0,
         Rules::HookNone, false, true, Rules::DrawNone},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The third argument tells whether privacy masks are what is being drawn. On the display
        // page it decides the two delete tools, which go with masks and not with texts.
        const Rules::Tools tools = Rules::ToolsOf(c.page, c.enabled, c.privacy);
        EXPECT_EQ(c.tools[0], tools.sensitivity) << c.name;
        EXPECT_EQ(c.tools[1], tools.whole) << c.name;
        EXPECT_EQ(c.tools[2], tools.remove) << c.name;
        EXPECT_EQ(c.tools[3], tools.removeAll) << c.name;
        EXPECT_EQ(c.tools[4], tools.drawModeCombo) << c.name;
        EXPECT_EQ(c.comboToOsd, tools.comboToOsd) << c.name;
        EXPECT_EQ(c.range, tools.setRange) << c.name;
        if (c.range) {
            EXPECT_EQ(c.min, tools.rangeMin) << c.name;
            EXPECT_EQ(c.max, tools.rangeMax) << c.name;
        }
        EXPECT_EQ(c.hook, tools.hook) << c.name;
        EXPECT_EQ(c.hookArgument, tools.hookArgument) << c.name;
        EXPECT_EQ(c.editing, tools.editing) << c.name;
        // The mode is asked for without the enable box, so switching a page off does not change
        // what it draws.
        EXPECT_EQ(c.mode, Rules::DrawModeOf(c.page, c.privacy)) << c.name;
    }
}

}  // namespace stream_preview_tool_rules_test
