/*
 * Replays tables of codes and expected texts or numbers against the static functions of
 * StreamEncodeText. Each row runs under a trace of its input, so a failure names the row. The
 * bitrate texts are the one place where the expectation depends on the build.
 */
#ifndef KELO_TESTS_SUPPORT_STREAMENCODETEXTCASES_H
#define KELO_TESTS_SUPPORT_STREAMENCODETEXTCASES_H

// The encoding pages' value tables are built into the program and into the
// library from one source; both test executables replay these tables
// against the build they link (KELO_CORE_NS).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Public/GuiVariant.h"
#include "Public/StreamEncodeText.h"

namespace kelotest {

inline void ExpectStreamEncodeTextOfThisBuild() {
    using Text = KELO_CORE_NS::StreamEncodeText;
    // The flag changes the text for codes 41, 0 and 39 only; the other rows expect the same text
    // both ways. Codes 22 and 35 share one text, so a text cannot be turned back into its code.
    const struct {
        int code;
        const char* pal;
        const char* other;
        // clang-format off
    } resolutions[] = {
        {41, "HD_Q(960*540)", "HD_Q(640*360)"},   {0, "DCIF(528*384)", "DCIF(528*320)"},
        {39, "HD_F(1920*1080)", "HD_F(1280*720)"}, {22, "SXGA(1280*1024)", "SXGA(1280*1024)"},
        {35, "SXGA(1280*1024)", "SXGA(1280*1024)"}, {27, "1080P(1920*1080)", "1080P(1920*1080)"},
        {58, "1600*600", "1600*600"},             {255, "Auto", "Auto"},
        {5, "Unknown", "Unknown"},                {59, "Unknown", "Unknown"},
        {-1, "Unknown", "Unknown"},               {254, "Unknown", "Unknown"},
    };
    // clang-format on
    for (const auto& r : resolutions) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(QString::fromLatin1(r.pal), Text::TransResolutionByValue(r.code, true));
        EXPECT_EQ(QString::fromLatin1(r.other), Text::TransResolutionByValue(r.code, false));
    }

    const struct {
        int code;
        const char* text;
        float fps;  // what the out-argument holds afterwards, from 25
    } rates[] = {
        {0, "Full Frame", 0}, {1, "1/16", 0.0625f}, {13, "20", 20}, {14, "15", 15}, {24, "60", 60},
        {25, "3", 3},         {28, "9", 9},         {29, "", 25},   {-1, "", 25},   {255, "", 25},
    };
    for (const auto& r : rates) {
        SCOPED_TRACE(r.code);
        // Set anew for each row: an unknown code gives an empty text and must leave the 25
        // standing, while "Full Frame" sets 0. Exact comparison works because 1/16 has an exact
        // float value.
        float fps = 25;
        EXPECT_EQ(QString::fromLatin1(r.text), Text::GetFramerateByValue(r.code, fps));
        EXPECT_EQ(r.fps, fps);
    }

    // The library has always put a blank before the unit, the program none.
    const struct {
        int index;
        int kbps;
        const char* library;
        const char* program;
        // clang-format off
    } bitrates[] = {
        {1, 16, "16 Kbps", "16Kbps"},             {16, 640, "640 Kbps", "640Kbps"},
        {24, 3072, "3072 Kbps", "3072Kbps"},      {27, 16384, "16384 Kbps", "16384Kbps"},
        {0, 0, " Kbps", "Kbps"},                  {28, 0, " Kbps", "Kbps"},
        {-3, 0, " Kbps", "Kbps"},
    };
    // clang-format on
    for (const auto& b : bitrates) {
        SCOPED_TRACE(b.index);
        // Index 27 is the last with a rate. Indexes 0, 28 and -3 give 0, and their text is the
        // unit without a number.
        EXPECT_EQ(b.kbps, Text::GetBitrateValueByIndex(b.index));
        EXPECT_EQ(QString::fromLatin1(kKeloLibraryBuild ? b.library : b.program), Text::GetBitrateTextByIndex(b.index));
    }

    // A typed bitrate: bit 31 and the kbit/s from bit 10; what does not fit
    // 21 bits is cut, a negative rate is 0.
    const struct {
        // 2000 shifted left by 10 is 0x1F4000, and bit 31 makes it 0x801F4000. 0x200001 needs 22
        // bits; its top bit is lost and 1 remains.
        int kbps;
        uint32_t word;
        int readBack;
    } custom[] = {
        {2000, 0x801F4000u, 2000}, {32, 0x80008000u, 32}, {16384, 0x81000000u, 16384},
        {0, 0x80000000u, 0},       {-5, 0x80000000u, 0},  {0x200001, 0x80000400u, 1},
    };
    for (const auto& c : custom) {
        SCOPED_TRACE(c.kbps);
        EXPECT_EQ(c.word, Text::CustomBitrateWord(c.kbps));
        EXPECT_TRUE(Text::IsCustomBitrateWord(c.word));
        EXPECT_EQ(c.readBack, Text::CustomBitrateKbps(c.word));
    }
    // Bit 31 alone decides: a plain table index such as 27 lacks it, and so does the word with all
    // the other bits set.
    EXPECT_FALSE(Text::IsCustomBitrateWord(27u));
    EXPECT_FALSE(Text::IsCustomBitrateWord(0x7FFFFFFFu));

    const struct {
        const char* option;
        int code;
    } audio[] = {
        {"default", 0}, {"8kbps", 1},    {"16kbps", 2}, {"64kbps", 4},  {"192kbps", 6},
        {"48kbps", -1}, {"Default", -1}, {"", -1},      {"8kbps ", -1},
    };
    // The option must match exactly: another letter case, a trailing blank or a rate outside the
    // table gives -1.
    for (const auto& a : audio) {
        SCOPED_TRACE(a.option);
        EXPECT_EQ(a.code, Text::AudioAbility2Int(a.option));
    }

    // 2048 kbit/s over 86400 seconds, divided by 8 and twice by 1024, is 21.09, shown as 21.1G.
    // For 1 kbit/s the sum is about 0.01 and is raised to 0.1, but a rate of 0 stays 0.0.
    const struct {
        int kbps;
        const char* text;
    } sizes[] = {{2048, "21.1G"}, {16, "0.2G"}, {1, "0.1G"}, {0, "0.0G"}, {16384, "168.8G"}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.kbps);
        EXPECT_EQ(QString::fromLatin1(s.text), Text::RecordSizePerDayText(s.kbps));
    }
    EXPECT_EQ(0.1f, Text::RecordSizePerDay(1)) << "the floor is the single-precision 0.1";
}

}  // namespace kelotest

#endif
