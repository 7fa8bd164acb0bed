/*
 * Replays fixed tables against the stream and picture conversions and reports each mismatch
 * through gtest. The three functions are independent of each other and keep no state, so a test
 * may call them in any order. Outputs start at -7, a value that none of the tables expects as a
 * result, which makes an output left untouched visible. Where the two builds differ,
 * kKeloLibraryBuild selects the expected value.
 */
#ifndef KELO_TESTS_MODULE_PUBLIC_STREAMCFGCONVERTCASES_H
#define KELO_TESTS_MODULE_PUBLIC_STREAMCFGCONVERTCASES_H

// The encoding conversions are built into the program and into the library
// from one source; both test executables replay these tables against the
// build they link (KELO_CORE_NS).

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Public/GuiVariant.h"
#include "Public/StreamCfgConvert.h"

namespace kelotest {

// The ten picture levels and their device values, both ways.
inline void ExpectPictureLevelsOfThisBuild() {
    // The rows sit on the edges of the levels: 24 is the last value of level 1 and 25 the first of
    // level 2, and likewise 127 and 128, 159 and 160, 254 and 255.
    const struct {
        int value;
        int level;
    } toLevel[] = {{0, 1}, {24, 1}, {25, 2}, {49, 2}, {127, 5}, {128, 6}, {159, 6}, {160, 7}, {254, 9}, {255, 10}};
    for (const auto& c : toLevel) {
        int out = -7;
        KELO_CORE_NS::ExchangeValue(0, c.value, out);
        EXPECT_EQ(out, c.level) << "value " << c.value;
    }
    // Above 255: the library's page shows the top level, the program's keeps
    // what the output held.
    for (const int value : {300, 0x7FFFFFFF}) {
        int out = -7;
        KELO_CORE_NS::ExchangeValue(0, value, out);
        EXPECT_EQ(out, kKeloLibraryBuild ? 10 : -7) << "value " << value;
    }
    const struct {
        int level;
        int value;
    } toValue[] = {{1, 0}, {2, 25}, {5, 100}, {6, 128}, {7, 160}, {9, 224}, {10, 255}};
    // Direction 1 turns a level into its device value and direction 0 turns it back: level 5 gives
    // 100, and 100 gives 5. A change to one direction alone breaks this round trip.
    for (const auto& c : toValue) {
        int out = -7;
        KELO_CORE_NS::ExchangeValue(1, c.level, out);
        EXPECT_EQ(out, c.value) << "level " << c.level;
        int back = -7;
        KELO_CORE_NS::ExchangeValue(0, out, back);
        EXPECT_EQ(back, c.level) << "a level's value is that level again";
    }
    // Levels outside 1 to 10 give 0, which is also the value of level 1, so the result alone does
    // not reveal a bad level.
    EXPECT_EQ(KELO_CORE_NS::PictureLevelToValue(0), 0);
    EXPECT_EQ(KELO_CORE_NS::PictureLevelToValue(11), 0);
    // Inputs outside the range, and other directions, leave the output alone.
    const struct {
        int direction;
        int in;
    } untouched[] = {{1, 0}, {1, 11}, {1, -1}, {0, -1}, {2, 128}, {-1, 5}};
    // Level 0 is refused in direction 1, although PictureLevelToValue answers it with 0:
    // ExchangeValue does not write that answer out.
    for (const auto& c : untouched) {
        int out = -7;
        KELO_CORE_NS::ExchangeValue(c.direction, c.in, out);
        EXPECT_EQ(out, -7) << "direction " << c.direction << " in " << c.in;
    }
}

inline void ExpectStreamCfgConversionsOfThisBuild() {
    // The count of 30 is also the limit for the values. In "0,31,2" the 31 ends the list, so the 2
    // after it is not stored; "29," stores a 0 for the empty entry after the comma.
    const struct {
        const char* text;
        std::vector<int> stored;
    } lists[] = {
        {"0,1,2", {0, 1, 2}}, {"0,31,2", {0}}, {"1,2,40", {1, 2}}, {"7", {7}},
        {"35", {}},           {"-1,2", {}},    {"29,", {29, 0}},   {"99999999999999999999", {}},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.text);
        std::vector<int> out(30, -7);
        const int stored = KELO_CORE_NS::PraseStrIndex(list.text, out.data(), 30);
        // An assertion, not an expectation: it leaves the function on a wrong count, before that
        // count is used to index out.
        ASSERT_EQ(stored, static_cast<int>(list.stored.size()));
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + stored), list.stored);
        EXPECT_EQ(out[stored], -7) << "nothing stored past the list";
    }
    // Never more values than slots.
    int two[3] = {-7, -7, -7};
    EXPECT_EQ(KELO_CORE_NS::PraseStrIndex("1,2,1", two, 2), 1) << "a value not below the count ends the list";
    EXPECT_EQ(KELO_CORE_NS::PraseStrIndex("0,0,0", two, 2), 2);
    EXPECT_EQ(two[2], -7);

    // A small code is looked up, and 31 is already past the table. With bit 31 set the rate is in
    // bits 10 to 30: the row built from 100 gives 100 whatever the low ten bits hold, and all ones
    // give 0x1FFFFF.
    const struct {
        unsigned int code;
        unsigned int kbits;
    } rates[] = {{0, 0},
                 {1, 16},
                 {15, 512},
                 {23, 2048},
                 {30, 8192},
                 {31, 0},
                 {0x80000000u | (100u << 10) | 0x3FFu, 100},
                 {0xFFFFFFFFu, 0x1FFFFF}};
    for (const auto& rate : rates) {
        EXPECT_EQ(KELO_CORE_NS::TransCompresstoNum(rate.code), rate.kbits) << rate.code;
    }

    // Names match in any letter case, and pal changes the height, as with cif: 288 or 240 lines. A
    // name without an entry, such as "Odd" or "D1", comes back as it was given.
    const struct {
        const char* name;
        bool pal;
        const char* text;
    } names[] = {
        {"hd720p", false, "HD720p(1280*720)"},
        {"cif", true, "CIF(352*288)"},
        {"cif", false, "CIF(352*240)"},
        {"DCIF", true, "DCIF(528*384)"},
        {"QCIF", false, "QCIF(176*120)"},
        {"4cif", true, "4CIF(704*576)"},
        {"QQVGA", true, "QQVGA(160*120)"},
        {"qvga", false, "QVGA(320*240)"},
        {"1080i", false, "HD1080i(1920*1080)"},
        {"1080P", true, "HD1080p(1920*1080)"},
        {"SXGAp", false, "SXGAp(1280*1024)"},
        {"sxga", false, "SXGA(1280*1024)"},
        {"XGA", false, "XGA(1024*768)"},
        {"2448*2048", true, "2448*2048"},
        {"Odd", false, "Odd"},
        {"D1", true, "D1"},
        {"qqvga", false, "QQVGA(160*120)"},
        {"SXGAP", true, "SXGAp(1280*1024)"},
        {"HD1080I", true, "HD1080i(1920*1080)"},
    };
    for (const auto& name : names) {
        EXPECT_EQ(KELO_CORE_NS::TransResolution(name.name, name.pal), name.text) << name.name << " " << name.pal;
    }

    // Codes without an entry, negative ones included, give an empty text.
    const struct {
        int code;
        const char* text;
    } values[] = {{0, "DCIF(528*384)"},
                  {5, ""},
                  {19, "HD720p(1280*720)"},
                  {27, "HD1080i(1920*1080)"},
                  {31, "2448*2048"},
                  {34, "XGA(1024*768)"},
                  {35, ""},
                  {-1, ""}};
    for (const auto& value : values) {
        EXPECT_EQ(KELO_CORE_NS::TransResolutionByValue(value.code), value.text) << value.code;
    }
}

// Which slider moves may reach the camera, by which values the page holds
// as the camera's own: one unknown colour stops a four-colour move of any
// other, never a value sent alone.
inline void ExpectPictureMoveRuleOfThisBuild() {
    using Known = std::array<bool, KELO_CORE_NS::kPictureValueCount>;
    // The position in the array is the item number: hueUnknown has its false at item 3, sharpOnly
    // its true at item 4. The empty braces of none make every entry false.
    const Known all = {true, true, true, true, true, true};
    const Known none{};
    const Known hueUnknown = {true, true, true, false, true, true};
    const Known sharpOnly = {false, false, false, false, true, false};
    const struct {
        const char* name;
        bool alone;
        int item;
        Known known;
        bool writable;
    } cases[] = {
        {"all known, four colours", false, 1, all, true},
        {"all known, alone", true, 5, all, true},
        {"none known, four colours", false, 0, none, false},
        {"none known, alone", true, 4, none, false},
        {"hue unknown, contrast with the others", false, 1, hueUnknown, false},
        {"hue unknown, contrast alone", true, 1, hueUnknown, true},
        {"hue unknown, hue alone", true, 3, hueUnknown, false},
        {"only sharpness known, sharpness", false, 4, sharpOnly, true},
        {"only sharpness known, noise", true, 5, sharpOnly, false},
        {"only sharpness known, brightness with the others", false, 0, sharpOnly, false},
        {"no such item", true, 6, all, false},
        {"negative item", false, -1, all, false},
    };
    // Items 0 to 3 depend on each other unless sent alone. Sharpness, item 4, needs only its own
    // value even when alone is false. Items -1 and 6 are refused although everything is known.
    for (const auto& c : cases) {
        EXPECT_EQ(KELO_CORE_NS::PictureMoveWritable(c.alone, c.item, c.known), c.writable) << c.name;
    }
}

}  // namespace kelotest

#endif
