// The fisheye display page's rows and the two bytes it writes, over
// capability texts and byte images of the 68-byte display setting.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FishEyeAbility.h"
#include "XRNetSDK.h"
#include "decoder/FisheyeDisplayRules.h"

namespace {

namespace FeRules = YKConfig::FisheyeDisplayRules;
using YKConfig::FishEyeAbility;

// Checks the page's rules without a window or a device: capability text goes in, and out come the
// choices for each row and the bytes Apply changes. FeDocument wraps row elements in a root
// element and parses them. The first test turns the choices into text to compare them; the second
// runs Apply on a patterned record and compares it byte by byte with a copy taken before.
FishEyeAbility FeDocument(const std::string& elements) {
    return FishEyeAbility("<FishEyeAbility version=\"2.0\">" + elements + "</FishEyeAbility>");
}

// Joins text and value, for example "Wall=2", so one list comparison covers wording, value and
// order.
std::vector<std::string> FeTexts(const std::vector<FeRules::SChoice>& choices) {
    std::vector<std::string> texts;
    for (const FeRules::SChoice& choice : choices) {
        texts.push_back(choice.text.toStdString() + "=" + std::to_string(choice.value));
    }
    return texts;
}

// Fills the record with 0x40 to 0x7C, repeating after 61 bytes, then sets the two bytes under
// test. No filler byte is 0 and neighbours differ, so a cleared or shifted range shows up in
// FeChanged.
NET_DVR_PREVIEW_DISPLAYCFG FeMarked(uint8_t mount, uint8_t display) {
    NET_DVR_PREVIEW_DISPLAYCFG record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        bytes[i] = static_cast<uint8_t>(0x40 + i % 61);
    }
    // Has to follow the loop, which would otherwise overwrite both values.
    bytes[5] = mount;
    bytes[6] = display;
    return record;
}

// Offsets whose bytes differ.
std::vector<size_t> FeChanged(const NET_DVR_PREVIEW_DISPLAYCFG& a, const NET_DVR_PREVIEW_DISPLAYCFG& b) {
    std::vector<size_t> changed;
    for (size_t i = 0; i < sizeof(a); ++i) {
        if (reinterpret_cast<const uint8_t*>(&a)[i] != reinterpret_cast<const uint8_t*>(&b)[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

// Mountings and the real-time output keep a fixed order: "true,false" still gives Disable before
// Enable. Stream modes follow the device's order instead. Tokens that are unknown, empty or in
// different case add no entry.
TEST(FisheyeDisplayRulesTest, RowsOfferWhatTheCapabilityListsInTheirOwnOrder) {
    struct Case {
        const char* elements;
        std::vector<std::string> mounts;
        std::vector<std::string> modes;
        std::vector<std::string> realTime;
    };
    const Case cases[] = {
        // Mountings in the table's order, whatever the device's.
        {"<mountType opt=\"wall,ceiling\"/>", {"Ceiling=0", "Wall=2"}, {}, {}},
        // Tokens compare exactly: "Table" is not "table".
        {"<mountType opt=\"Table,table,,floor\"/>", {"Table=1"}, {}, {}},
        // Stream modes in the device's order; unknown tokens add nothing.
        {"<previewMode opt=\"mode4,mode1,mode9\"/>",
         {},
         {"Mode 4: Panorama (Main Stream) + Panorama (Sub Stream)=3", "Mode 1: Fisheye + Panorama + 3 PTZ=0"},
         {}},
        // A real-time output alone: the two modes byte 6 can hold as a switch.
        {"<realTimeOutput opt=\"true,false\"/>",
         {},
         {"Mode 1: Fisheye + Panorama + 3 PTZ=0", "Mode 2: Fisheye / 4 PTZ=1"},
         {"Disable=0", "Enable=1"}},
        {"<realTimeOutput opt=\"true\"/><previewMode opt=\"mode6\"/>", {}, {"Mode 6=5"}, {"Enable=1"}},
        {"<correctMode opt=\"ptz\"/>", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        const FishEyeAbility ability = FeDocument(c.elements);
        EXPECT_EQ(c.mounts, FeTexts(FeRules::MountChoices(ability)));
        EXPECT_EQ(c.modes, FeTexts(FeRules::StreamModeChoices(ability)));
        EXPECT_EQ(c.realTime, FeTexts(FeRules::RealTimeChoices(ability)));
    }
    // The braces matter: with parentheses this line would declare a function rather than an
    // object.
    const FishEyeAbility empty{std::string()};
    EXPECT_FALSE(empty.m_bCapable);
    EXPECT_TRUE(FeRules::MountChoices(empty).empty());
    EXPECT_TRUE(FeRules::StreamModeChoices(empty).empty());
}

// Byte 5 comes from the mounting row. For byte 6, a capability with both lists takes the row
// changed last, and the real-time output if neither was changed; with one list, that row alone
// decides. A row that is hidden, has no current item or belongs to a capability that is not
// capable leaves its byte as read.
TEST(FisheyeDisplayRulesTest, ApplyWritesBytesFiveAndSixFromTheRowsThatHoldThem) {
    const FishEyeAbility all = FeDocument(
        "<mountType opt=\"ceiling,table,wall\"/><realTimeOutput opt=\"false,true\"/>"
        "<previewMode opt=\"mode1,mode2,mode3\"/>");
    const FishEyeAbility realTimeOnly =
        FeDocument("<mountType opt=\"ceiling,wall\"/><realTimeOutput opt=\"false,true\"/>");
    const FishEyeAbility previewOnly = FeDocument("<previewMode opt=\"mode1,mode2,mode3\"/>");
    const FishEyeAbility notCapable{std::string()};
    using Last = FeRules::ELastChanged;
    struct Case {
        const char* name;
        const FishEyeAbility* ability;
        // Filled by position: mounting, whether the stream row is shown, stream mode, real-time
        // output, and the row changed last. An empty optional stands for a combo without a current
        // item.
        FeRules::SForm form;
        uint8_t mount;  // expected bytes 5 and 6 from a record holding 1, 0
        uint8_t display;
    };
    // In the third case the rows hold stream mode 2 and output 1: the stream row changed last, so
    // byte 6 becomes 2. In the fourth the capability lists no stream modes, so the same last
    // change is ignored and the output's 1 is written.
    const Case cases[] = {
        {"mount and real-time output", &all, {2, true, 0, 1, Last::RealTimeOutput}, 2, 1},
        {"neither row changed: the real-time output", &all, {0, true, 2, 1, Last::None}, 0, 1},
        {"stream mode changed last", &all, {0, true, 2, 1, Last::StreamMode}, 0, 2},
        {"real-time output only: its row, not the mirror", &realTimeOnly, {0, true, 0, 1, Last::StreamMode}, 0, 1},
        {"preview only: byte 6 from the stream mode", &previewOnly, {0, true, 2, std::nullopt, Last::StreamMode}, 1, 2},
        // A stored mounting the device does not list: no current item, and
        // the byte stays as read instead of turning into 0 (ceiling).
        {"mounting without a current item", &realTimeOnly, {std::nullopt, true, 0, 0, Last::None}, 1, 0},
        {"stream row hidden", &previewOnly, {std::nullopt, false, 2, std::nullopt, Last::StreamMode}, 1, 0},
        {"real-time output without a current item", &realTimeOnly, {2, true, 1, std::nullopt, Last::None}, 2, 0},
        {"capability not capable", &notCapable, {2, true, 1, 1, Last::StreamMode}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from mounting 1 makes a kept byte visible, because a missing value turned into
        // a number would give 0.
        const NET_DVR_PREVIEW_DISPLAYCFG before = FeMarked(1, 0);
        NET_DVR_PREVIEW_DISPLAYCFG after = before;
        FeRules::Apply(*c.ability, c.form, after);
        // The bytes were set by offset and are read here by field name, so this also ties
        // byMountType to byte 5 and byDisplayMode to byte 6.
        EXPECT_EQ(c.mount, after.byMountType);
        EXPECT_EQ(c.display, after.byDisplayMode);
        // An unchanged record passes this loop, as it must where nothing may be written.
        for (const size_t offset : FeChanged(before, after)) {
            EXPECT_TRUE(offset == 5 || offset == 6) << offset;
        }
    }
}

}  // namespace
