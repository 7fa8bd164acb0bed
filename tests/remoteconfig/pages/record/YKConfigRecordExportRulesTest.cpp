// The rules of the picture export and of the record file download without
// widgets: size texts, day folders, where a device-named file may land, the
// progress, the start decision and what one poll of a transfer means.
#include <cstdint>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

#include "FixedTimeZone.h"
#include "record/CExportPictureRules.h"
#include "record/CRecordLocalFile.h"
#include "record/FileDownloadRules.h"

namespace {

using YKConfig::CExportPictureRules;
using YKConfig::CPictureFile;
using YKConfig::CRecordLocalFile;
using YKConfig::FileDownloadRules;

constexpr uint64_t kExportRulesGiB = 1024ull * 1024ull * 1024ull;
// 2023-11-14 00:00:00 UTC.
constexpr time_t kExportRulesDayStart = 1699920000;

// The unit follows from the byte count before rounding, and KB and MB round to the nearest value:
// 1048575 bytes are one short of a megabyte, so they stay in KB, and 1023.999 shows as "1024 KB".
// KB has no decimals, MB and GB have two.
TEST(RecordExportRulesTest, SizeTextScalesAtEachUnit) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1048575, "1024 KB"},
        {1048576, "1.00 MB"},
        {1073741823, "1024.00 MB"},
        {kExportRulesGiB, "1.00 GB"},
        {3 * kExportRulesGiB, "3.00 GB"},
        {5 * kExportRulesGiB + kExportRulesGiB / 2, "5.50 GB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.text), CExportPictureRules::SizeText(c.bytes)) << c.bytes;
    }
}

TEST(RecordExportRulesTest, PicturesGoToTheFolderOfTheirLocalDay) {
    const kelotest::FixedTimeZone utc("UTC0");
    // Second 86399 is 23:59:59 of the day and still belongs to it; one second more opens the next
    // folder. A time before 1970 has no day and gives eight zeros.
    EXPECT_EQ("20231114", CExportPictureRules::DayFolder(kExportRulesDayStart + 86399));
    EXPECT_EQ("20231115", CExportPictureRules::DayFolder(kExportRulesDayStart + 86400));
    EXPECT_EQ("00000000", CExportPictureRules::DayFolder(-5));
    {
        // The local date decides, not the UTC one.
        const kelotest::FixedTimeZone east("CET-1");
        // "CET-1" is POSIX notation for one hour east of UTC, so 23:59:59 UTC on the 14th is
        // already 00:59:59 on the 15th there.
        EXPECT_EQ("20231115", CExportPictureRules::DayFolder(kExportRulesDayStart + 86399));
    }
}

TEST(RecordExportRulesTest, DeviceNamesBecomeOneFileInsideTheDayFolder) {
    const kelotest::FixedTimeZone utc("UTC0");
    const struct {
        const char* name;
        time_t time;
        const char* file;
        const char* display;
    } cases[] = {
        {"ch01_pic", kExportRulesDayStart, "/out/20231114/ch01_pic.jpg", ".../20231114/ch01_pic.jpg"},
        {"../x", kExportRulesDayStart, "/out/20231114/.._x.jpg", ".../20231114/.._x.jpg"},
        {"a/b", kExportRulesDayStart + 86400, "/out/20231115/a_b.jpg", ".../20231115/a_b.jpg"},
        {"a\\b", -1, "/out/00000000/a_b.jpg", ".../00000000/a_b.jpg"},
        {"..", kExportRulesDayStart, "/out/20231114/__.jpg", ".../20231114/__.jpg"},
        {"/etc/passwd", kExportRulesDayStart, "/out/20231114/_etc_passwd.jpg", ".../20231114/_etc_passwd.jpg"},
    };
    for (const auto& c : cases) {
        const CExportPictureRules::SPaths paths =
            CExportPictureRules::PathsOf("/out/", CPictureFile(c.name, c.time, 10, 255, ""));
        EXPECT_EQ(c.file, paths.file) << c.name;
        EXPECT_EQ(c.display, paths.display) << c.name;
        // The folder keeps its closing slash: "/out/" is 5 characters, the day 8 and the slash 1,
        // which makes the 14 taken here.
        EXPECT_EQ(std::string(c.file).substr(0, 14), paths.folder) << c.name;
    }
}

TEST(RecordExportRulesTest, OnlyPlainRelativePathsStayInside) {
    const struct {
        const char* relative;
        bool inside;
    } cases[] = {
        {"20231114/a.jpg", true}, {"a.mp4", true},      {".mp4", true},  {"../a.mp4", false},
        {"a/../../b", false},     {"20231114/", false}, {"", false},     {"./a", false},
        {"a\\..\\b", false},      {"/a.mp4", false},    {"a//b", false},
    };
    // A path that ends in a slash names no file and is refused like an empty one. Backslash paths
    // are refused too, so the answer does not depend on which separator a platform accepts.
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, CRecordLocalFile::StaysInside(c.relative)) << c.relative;
    }
    // Only the file name is made harmless by replacing its separators. The subfolder is taken as
    // given, so "../" cannot be mended and the result is an empty path, which callers must read as
    // a refusal.
    EXPECT_EQ("/f/a_b.mp4", CRecordLocalFile::Inside("/f/", "", "a/b", ".mp4"));
    EXPECT_EQ("", CRecordLocalFile::Inside("/f/", "../", "a", ".jpg"));
    EXPECT_EQ("", CRecordLocalFile::Inside("/f/", "", "", ""));
}

TEST(RecordExportRulesTest, ProgressAndSpaceCheckHoldAboveFourGigabytes) {
    // A total of 0 is answered before any division. Otherwise the share is rounded down, so 1 of 3
    // gives 33, and 100 appears when all bytes are done.
    EXPECT_EQ(0, CExportPictureRules::Percent(0, 0));
    EXPECT_EQ(0, CExportPictureRules::Percent(500, 0)) << "a total of 0 keeps the bar at 0";
    EXPECT_EQ(33, CExportPictureRules::Percent(1, 3));
    EXPECT_EQ(50, CExportPictureRules::Percent(3 * kExportRulesGiB / 2, 3 * kExportRulesGiB));
    EXPECT_EQ(100, CExportPictureRules::Percent(5 * kExportRulesGiB, 5 * kExportRulesGiB));

    using EStart = CExportPictureRules::EStart;
    const struct {
        bool read;
        uint64_t free;
        uint64_t total;
        EStart start;
    } cases[] = {
        {true, 1000, 1000, EStart::Start},
        {true, 999, 1000, EStart::NotEnough},
        {true, 0, 0, EStart::Start},
        // As signed 32-bit numbers 3 GiB reads negative and any free space
        // would pass.
        {true, 2 * kExportRulesGiB, 3 * kExportRulesGiB, EStart::NotEnough},
        {true, 5 * kExportRulesGiB, 5 * kExportRulesGiB, EStart::Start},
        {false, 0, 1000, EStart::Ask},
        {false, 5000, 1000, EStart::Ask},
    };
    // Free space equal to the total is enough. When the free space could not be read, the two
    // numbers are ignored and the user is asked, even where 5000 against 1000 would look
    // sufficient.
    for (const auto& c : cases) {
        EXPECT_EQ(c.start, CExportPictureRules::StartDecision(c.read, c.free, c.total)) << c.free << " " << c.total;
    }
}

TEST(RecordExportRulesTest, DownloadGoesIntoTheFolderUnderItsSafeName) {
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/tmp/rec", "ch01_001", "/tmp/rec/ch01_001.mp4"},
        {"/tmp/rec", "../x", "/tmp/rec/.._x.mp4"},
        {"/tmp/rec", "a/b", "/tmp/rec/a_b.mp4"},
        {"/tmp/rec", "a\\b", "/tmp/rec/a_b.mp4"},
        {"/tmp/rec", "..", "/tmp/rec/__.mp4"},
        {"", "ch01_001", ""},
    };
    // The folder comes without a closing slash here, unlike the root of the picture export. An
    // empty folder gives an empty path instead of a file at the root of the disk.
    for (const auto& c : cases) {
        EXPECT_EQ(c.path, FileDownloadRules::LocalPath(c.folder, c.name)) << c.name;
    }
}

TEST(RecordExportRulesTest, APollReadsThePositionUnsigned) {
    using EPoll = FileDownloadRules::EPoll;
    const struct {
        bool allDone;
        int position;
        EPoll poll;
    } cases[] = {
        {false, 0, EPoll::Progress},   {false, 45, EPoll::Progress},    {false, 99, EPoll::Progress},
        {false, 100, EPoll::Finished}, {false, 101, EPoll::Failed},     {false, 200, EPoll::Failed},
        {false, -1, EPoll::Failed},    {true, 100, EPoll::AllFinished}, {true, -1, EPoll::AllFinished},
    };
    // The all-done flag is looked at first and wins over the position, even over -1. Without it
    // 100 ends one file and anything above fails; -1 read as unsigned is 4294967295, so it fails
    // by the same comparison.
    for (const auto& c : cases) {
        EXPECT_EQ(c.poll, FileDownloadRules::Poll(c.allDone, c.position)) << c.allDone << " " << c.position;
    }
    EXPECT_EQ(QStringLiteral("45%"), FileDownloadRules::ProgressText(45));
    EXPECT_EQ(QStringLiteral("0%"), FileDownloadRules::ProgressText(0));
}

}  // namespace
