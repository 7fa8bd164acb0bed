/*
 * Stores clip and snapshot records in the test database and reads them back, checking times,
 * sizes, texts, searches and deletions. Helper functions build records with fixed texts and local
 * times, and InsertInto writes the new row's key into the record, which the later calls then use.
 * Most checks compare a whole record read back with the one stored; a few read the raw column
 * text, to see the stored form without the conversion done on reading. The searches by one camera
 * and by several follow different time rules for clips: the first matches the recorded span, the
 * second the creation time.
 */
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSnapshotFileDataProcess.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CClipFileDataProcess;
using Kelo7310::CSnapshotFileDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagClipFileData;
using Kelo7310::tagSnapshotFileData;

// The key of a record that is not in the table, 4294967295 as an unsigned int. New records carry
// it in their key fields, so a successful insert must have replaced it in LSH.
const unsigned int kClipNone = static_cast<unsigned int>(-1);

// Field by field: the records have padding bytes that a byte compare would
// read.
::testing::AssertionResult ClipSame(const tagClipFileData& a, const tagClipFileData& b) {
    if (a.LSH == b.LSH && a.ChannelLSH == b.ChannelLSH && a.StreamLSH == b.StreamLSH && a.FileType == b.FileType &&
        a.CreateTime == b.CreateTime && std::strcmp(a.FileName, b.FileName) == 0 &&
        std::strcmp(a.Picture, b.Picture) == 0 && std::strcmp(a.FilePath, b.FilePath) == 0 &&
        a.FileStartTime == b.FileStartTime && a.FileStopTime == b.FileStopTime && a.FileSize == b.FileSize) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "clips " << a.LSH << " and " << b.LSH << " differ";
}

::testing::AssertionResult SnapshotSame(const tagSnapshotFileData& a, const tagSnapshotFileData& b) {
    if (a.LSH == b.LSH && a.ChannelLSH == b.ChannelLSH && a.StreamLSH == b.StreamLSH && a.CreateTime == b.CreateTime &&
        std::strcmp(a.FileName, b.FileName) == 0 && std::strcmp(a.FilePath, b.FilePath) == 0 &&
        a.FileSize == b.FileSize) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "snapshots " << a.LSH << " and " << b.LSH << " differ";
}

// Seconds since 1970 of a clock time on 3 March 2021, local time.
long ClipTableAt(int hour, int minute, int second) {
    std::tm parts{};
    // The year counts from 1900 and the month from 0, so 121 and 2 stand for March 2021.
    parts.tm_year = 2021 - 1900;
    parts.tm_mon = 2;
    parts.tm_mday = 3;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // Leaves it to mktime to find out whether summer time applies. A fixed 0 would be an hour off
    // where summer time runs in early March, as in parts of the southern hemisphere.
    parts.tm_isdst = -1;
    return static_cast<long>(std::mktime(&parts));
}

// LSH stays at its initial value until InsertInto fills it in. Name, picture and size are the same
// for every clip, so tests tell records apart by camera, times, path or key.
tagClipFileData ClipTableMake(unsigned int stream, long created, long start, long stop, const char* path) {
    tagClipFileData rec;
    rec.ChannelLSH = 11;
    rec.StreamLSH = stream;
    rec.FileType = tagClipFileData::Download;
    rec.CreateTime = created;
    rec.FileStartTime = start;
    rec.FileStopTime = stop;
    std::snprintf(rec.FilePath, sizeof(rec.FilePath), "%s", path);
    std::snprintf(rec.FileName, sizeof(rec.FileName), "%s", "clip.mp4");
    std::snprintf(rec.Picture, sizeof(rec.Picture), "%s", "clip.jpg");
    rec.FileSize = 1024;
    return rec;
}

tagSnapshotFileData SnapshotTableMake(unsigned int stream, long created) {
    tagSnapshotFileData rec;
    rec.ChannelLSH = 12;
    rec.StreamLSH = stream;
    rec.CreateTime = created;
    std::snprintf(rec.FileName, sizeof(rec.FileName), "%s", "shot.jpg");
    std::snprintf(rec.FilePath, sizeof(rec.FilePath), "%s", "/pics/shot.jpg");
    rec.FileSize = 2048;
    return rec;
}

std::string ClipTableRaw(const char* table, const char* column, unsigned int lsh) {
    // Reads the column as SQLite holds it, past the conversion in the data classes. Table and
    // column names cannot be bound as parameters and are therefore joined into the text; they come
    // only from literals in these tests. "<no row>" keeps a missing row apart from an empty value.
    CSQLite3Recordset rs;
    CBaseProcess::Execute(std::string("SELECT CAST(") + column + " AS TEXT) FROM " + table + " WHERE LSH = ?", {lsh},
                          rs);
    return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
}

// Takes the array by reference so that N is its real size; a plain pointer would not compile. N -
// 1 characters and the terminator make the longest text the field can hold.
template <std::size_t N>
void ClipTableFill(char (&field)[N], char c) {
    std::memset(field, c, N - 1);
    field[N - 1] = '\0';
}

using ClipSnapshotTableTest = kelotest::DBFixture;

// A clip is found when it starts no later than the range ends and stops no earlier than the range
// begins. For the span 10:00:00 to 10:30:00, a range from 10:30:00 finds it and one from 10:30:01
// does not, although the creation time 10:30:05 lies inside that later range.
TEST_F(ClipSnapshotTableTest, ClipOfOneCameraIsFoundWhenItsSpanOverlapsTheRange) {
    tagClipFileData clip =
        ClipTableMake(5, ClipTableAt(10, 30, 5), ClipTableAt(10, 0, 0), ClipTableAt(10, 30, 0), "/clips/a.mp4");
    CClipFileDataProcess::InsertInto(clip);
    // Same times as the first clip, so only the camera number can keep it out of the results.
    tagClipFileData otherCamera =
        ClipTableMake(6, ClipTableAt(10, 30, 5), ClipTableAt(10, 0, 0), ClipTableAt(10, 30, 0), "/clips/b.mp4");
    CClipFileDataProcess::InsertInto(otherCamera);

    const struct {
        long begin;
        long end;
        bool found;
    } cases[] = {
        {ClipTableAt(10, 29, 0), ClipTableAt(11, 0, 0), true},   // overlaps the end
        {ClipTableAt(9, 0, 0), ClipTableAt(10, 0, 0), true},     // ends where the clip starts
        {ClipTableAt(10, 30, 0), ClipTableAt(11, 0, 0), true},   // starts where the clip ends
        {ClipTableAt(10, 10, 0), ClipTableAt(10, 20, 0), true},  // inside the clip
        {ClipTableAt(9, 0, 0), ClipTableAt(12, 0, 0), true},     // around the clip
        {ClipTableAt(10, 30, 1), ClipTableAt(11, 0, 0), false},  // after the clip
        {ClipTableAt(9, 0, 0), ClipTableAt(9, 59, 59), false},   // before the clip
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin);
        // Starts with two stale entries: the search must replace the contents of the vector, so a
        // miss leaves it empty and not with 2.
        std::vector<tagClipFileData> out(2);
        CClipFileDataProcess::SelectByStreamLSH(out, c.begin, c.end, 5);
        ASSERT_EQ(out.size(), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_TRUE(ClipSame(out[0], clip));
        }
    }
}

TEST_F(ClipSnapshotTableTest, ClipsOfSeveralCamerasAreFoundByCreationTime) {
    tagClipFileData clip =
        ClipTableMake(5, ClipTableAt(10, 30, 5), ClipTableAt(10, 0, 0), ClipTableAt(10, 30, 0), "/clips/a.mp4");
    tagClipFileData second =
        ClipTableMake(7, ClipTableAt(10, 30, 5), ClipTableAt(10, 0, 0), ClipTableAt(10, 30, 0), "/clips/c.mp4");
    tagClipFileData notListed =
        ClipTableMake(6, ClipTableAt(10, 30, 5), ClipTableAt(10, 0, 0), ClipTableAt(10, 30, 0), "/clips/b.mp4");
    CClipFileDataProcess::InsertInto(clip);
    CClipFileDataProcess::InsertInto(second);
    CClipFileDataProcess::InsertInto(notListed);

    // Camera 99 has no clips and must not disturb the others. Camera 6 does have one, created at
    // the same second, but is missing from the list.
    const std::vector<unsigned int> cameras{5, 7, 99};
    const struct {
        long begin;
        long end;
        std::size_t found;
    } cases[] = {
        {ClipTableAt(10, 30, 5), ClipTableAt(10, 30, 5), 2},  // both ends included
        {ClipTableAt(10, 0, 0), ClipTableAt(11, 0, 0), 2},
        {ClipTableAt(10, 29, 0), ClipTableAt(10, 30, 4), 0},  // overlaps the span, not the creation
        {ClipTableAt(10, 30, 6), ClipTableAt(11, 0, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin);
        std::vector<tagClipFileData> out;
        CClipFileDataProcess::SelectByStreamLSHs(out, c.begin, c.end, cameras);
        EXPECT_EQ(out.size(), c.found);
        for (const tagClipFileData& rec : out) {
            EXPECT_NE(rec.StreamLSH, notListed.StreamLSH);
        }
    }

    // The range covers all three clips, so the empty result can only come from the empty list of
    // cameras. The three old entries have to go as well.
    std::vector<tagClipFileData> out(3);
    CClipFileDataProcess::SelectByStreamLSHs(out, 0, ClipTableAt(23, 0, 0), {});
    EXPECT_TRUE(out.empty()) << "no camera, no clip";
}

TEST_F(ClipSnapshotTableTest, ClipOfFiveGibibytesKeepsItsExactSize) {
    // The ULL suffix makes the whole product 64 bits wide. The result, 5368709120, does not fit in
    // 32 bits; cut down to them it would be 1073741824.
    const unsigned long long fiveGiB = 5ULL * 1024 * 1024 * 1024;
    tagClipFileData clip = ClipTableMake(5, ClipTableAt(8, 0, 0), ClipTableAt(8, 0, 0), ClipTableAt(9, 0, 0), "/c");
    clip.FileSize = fiveGiB;
    CClipFileDataProcess::InsertInto(clip);
    ASSERT_NE(clip.LSH, kClipNone);
    // Checks the stored number itself, since an error made on writing and undone on reading would
    // stay hidden in the round trip. A floating point value would show as 5368709120.0.
    EXPECT_EQ(ClipTableRaw("TInfo_ClipFile", "FileSize", clip.LSH), "5368709120");

    tagClipFileData back;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(back, clip.LSH));
    EXPECT_EQ(back.FileSize, fiveGiB);
    EXPECT_TRUE(ClipSame(back, clip));

    // The odd 3 at the end would be lost in a single-precision float, whose neighbouring values
    // are 512 apart at this size.
    CClipFileDataProcess::UpdateFileSize(fiveGiB + 3, clip.LSH);
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(back, clip.LSH));
    EXPECT_EQ(back.FileSize, fiveGiB + 3);

    clip.FileSize = 2 * fiveGiB;
    CClipFileDataProcess::Update(clip);
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(back, clip.LSH));
    EXPECT_EQ(back.FileSize, 2 * fiveGiB);
}

TEST_F(ClipSnapshotTableTest, ClipTextsOfApostrophesAtFullLengthAreStoredWhole) {
    tagClipFileData clip = ClipTableMake(5, ClipTableAt(8, 0, 0), ClipTableAt(8, 0, 0), ClipTableAt(9, 0, 0), "");
    // In a quoted SQL literal every apostrophe takes two characters, so these fields would double
    // in length. They come back whole only if no step on the way is limited to the plain length or
    // cuts the text at a quote.
    ClipTableFill(clip.FileName, '\'');
    ClipTableFill(clip.Picture, '\'');
    ClipTableFill(clip.FilePath, '\'');
    CClipFileDataProcess::InsertInto(clip);
    tagClipFileData back;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(back, clip.LSH));
    EXPECT_TRUE(ClipSame(back, clip));

    // The update must write the changed type and picture and still carry the apostrophes of the
    // other two texts.
    clip.FileType = tagClipFileData::LiveRecord;
    ClipTableFill(clip.Picture, 'p');
    CClipFileDataProcess::Update(clip);
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(back, clip.LSH));
    EXPECT_TRUE(ClipSame(back, clip));
}

TEST_F(ClipSnapshotTableTest, NegativeTimeIsStoredAsTheZeroDate) {
    // Two different negative times in one row, next to a normal stop time that must not be
    // affected by them.
    tagClipFileData clip = ClipTableMake(5, -1, -5, ClipTableAt(9, 0, 0), "/c");
    CClipFileDataProcess::InsertInto(clip);
    EXPECT_EQ(ClipTableRaw("TInfo_ClipFile", "CreateTime", clip.LSH), "0000-00-00 00:00:00");
    EXPECT_EQ(ClipTableRaw("TInfo_ClipFile", "FileStartTime", clip.LSH), "0000-00-00 00:00:00");

    tagClipFileData back;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(back, clip.LSH));
    // The zero date stands for any negative time, so the exact value is not kept: -5 goes in as a
    // start time and -1 comes back.
    EXPECT_EQ(back.CreateTime, -1);
    EXPECT_EQ(back.FileStartTime, -1);
    EXPECT_EQ(back.FileStopTime, ClipTableAt(9, 0, 0));

    tagSnapshotFileData shot = SnapshotTableMake(5, -7);
    CSnapshotFileDataProcess::InsertInto(shot);
    EXPECT_EQ(ClipTableRaw("TInfo_SnapshotFile", "CreateTime", shot.LSH), "0000-00-00 00:00:00");
}

TEST_F(ClipSnapshotTableTest, DeleteByPathRemovesExactlyThatPath) {
    const long t = ClipTableAt(8, 0, 0);
    // Two rows share the path and must both go. The third differs only by the missing apostrophe
    // and the fourth only by the file number, so a loose match or a mangled quote would remove too
    // much or too little.
    tagClipFileData a = ClipTableMake(5, t, t, t, "/data/Lobby's clips/1.mp4");
    tagClipFileData b = ClipTableMake(5, t, t, t, "/data/Lobby's clips/1.mp4");
    tagClipFileData similar = ClipTableMake(5, t, t, t, "/data/Lobbys clips/1.mp4");
    tagClipFileData other = ClipTableMake(5, t, t, t, "/data/Lobby's clips/2.mp4");
    // Goes through pointers because InsertInto writes the new key into each record, and the checks
    // below look the rows up by those keys.
    for (tagClipFileData* rec : {&a, &b, &similar, &other}) {
        CClipFileDataProcess::InsertInto(*rec);
    }

    CClipFileDataProcess::DeleteByPath("/data/Lobby's clips/1.mp4");
    tagClipFileData back;
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(back, a.LSH));
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(back, b.LSH));
    EXPECT_TRUE(CClipFileDataProcess::SelectByLSH(back, similar.LSH));
    EXPECT_TRUE(CClipFileDataProcess::SelectByLSH(back, other.LSH));

    // A path is a value, never statement text.
    CClipFileDataProcess::DeleteByPath("x' OR '1'='1");
    EXPECT_TRUE(CClipFileDataProcess::SelectByLSH(back, other.LSH));

    CClipFileDataProcess::DeleteByLSH(other.LSH);
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(back, other.LSH));
    EXPECT_TRUE(CClipFileDataProcess::SelectByLSH(back, similar.LSH));
    CClipFileDataProcess::DeleteAll();
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(back, similar.LSH));
}

TEST_F(ClipSnapshotTableTest, MissingRowLeavesANewRecord) {
    // Filled with values on purpose: a failed lookup must reset the record, and anything left over
    // from before, such as "/old", would show in the comparison.
    tagClipFileData clip = ClipTableMake(5, 100, 100, 100, "/old");
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(clip, 12345));
    EXPECT_TRUE(ClipSame(clip, tagClipFileData()));
    EXPECT_EQ(clip.LSH, kClipNone);
    EXPECT_EQ(clip.ChannelLSH, kClipNone);
    EXPECT_EQ(clip.StreamLSH, kClipNone);
    EXPECT_EQ(clip.FileSize, 0u);
    EXPECT_STREQ(clip.FilePath, "");

    tagSnapshotFileData shot = SnapshotTableMake(5, 100);
    EXPECT_FALSE(CSnapshotFileDataProcess::SelectByLSH(shot, 12345));
    EXPECT_EQ(shot.LSH, kClipNone);
    EXPECT_EQ(shot.StreamLSH, kClipNone);
    // A missing row gives 0, the initial value, and is thus distinct from the -1 that a clip with
    // a stored zero date reads back.
    EXPECT_EQ(shot.CreateTime, 0);
    EXPECT_STREQ(shot.FileName, "");
}

TEST_F(ClipSnapshotTableTest, SnapshotRoundTripAndSizeAboveTwoGibibytes) {
    tagSnapshotFileData shot = SnapshotTableMake(5, ClipTableAt(12, 0, 0));
    std::snprintf(shot.FilePath, sizeof(shot.FilePath), "%s", "/pics/Lobby's door.jpg");
    // As a signed 32-bit number this is -1294967296; taken as unsigned again it is 3000000000.
    shot.FileSize = 3000000000u;  // stored signed, read back unsigned
    CSnapshotFileDataProcess::InsertInto(shot);
    ASSERT_NE(shot.LSH, kClipNone);

    tagSnapshotFileData back;
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(back, shot.LSH));
    EXPECT_TRUE(SnapshotSame(back, shot));

    shot.StreamLSH = 8;
    shot.FileSize = 1;
    CSnapshotFileDataProcess::Update(shot);
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(back, shot.LSH));
    EXPECT_TRUE(SnapshotSame(back, shot));

    CSnapshotFileDataProcess::DeleteByLSH(shot.LSH);
    EXPECT_FALSE(CSnapshotFileDataProcess::SelectByLSH(back, shot.LSH));
}

TEST_F(ClipSnapshotTableTest, SnapshotsAreFoundByCreationTimeWithBothEndsIncluded) {
    tagSnapshotFileData early = SnapshotTableMake(5, ClipTableAt(9, 0, 0));
    tagSnapshotFileData late = SnapshotTableMake(5, ClipTableAt(11, 0, 0));
    tagSnapshotFileData otherCamera = SnapshotTableMake(6, ClipTableAt(10, 0, 0));
    for (tagSnapshotFileData* rec : {&early, &late, &otherCamera}) {
        CSnapshotFileDataProcess::InsertInto(*rec);
    }

    std::vector<tagSnapshotFileData> out(4);
    CSnapshotFileDataProcess::SelectByStreamLSH(out, ClipTableAt(9, 0, 0), ClipTableAt(11, 0, 0), 5);
    EXPECT_EQ(out.size(), 2u);
    // One second inside each end, so both snapshots of camera 5 drop out. The snapshot of camera 6
    // at 10:00:00 lies in this range and is kept out by its camera number alone.
    CSnapshotFileDataProcess::SelectByStreamLSH(out, ClipTableAt(9, 0, 1), ClipTableAt(10, 59, 59), 5);
    EXPECT_TRUE(out.empty());

    // One snapshot sits exactly on each end of the range, from different cameras, and the one at
    // 11:00:00 falls outside. The order of the results is left open, so the loop accepts either
    // key at either place.
    CSnapshotFileDataProcess::SelectByStreamLSHs(out, ClipTableAt(9, 0, 0), ClipTableAt(10, 0, 0), {5, 6});
    ASSERT_EQ(out.size(), 2u);
    for (const tagSnapshotFileData& rec : out) {
        EXPECT_TRUE(rec.LSH == early.LSH || rec.LSH == otherCamera.LSH) << rec.LSH;
    }
    CSnapshotFileDataProcess::SelectByStreamLSHs(out, 0, ClipTableAt(23, 0, 0), {});
    EXPECT_TRUE(out.empty());

    CSnapshotFileDataProcess::DeleteAll();
    // Before the deletion this range and these cameras would have matched all three snapshots.
    CSnapshotFileDataProcess::SelectByStreamLSHs(out, 0, ClipTableAt(23, 0, 0), {5, 6});
    EXPECT_TRUE(out.empty());
}

}  // namespace
