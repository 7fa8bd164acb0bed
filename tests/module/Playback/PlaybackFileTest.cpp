#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Playback/BegTimeLessFunctor.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CDVREventFile.h"
#include "Playback/CDVRLabelFile.h"
#include "Playback/CDVRSmartFile.h"
#include "Playback/CNASContinuousFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CSimplePlaybackFile.h"

namespace kelo_playback_file_test {

using Kelo7310::CDVRContinuousFile;
using Kelo7310::CDVREventFile;
using Kelo7310::CDVRLabelFile;
using Kelo7310::CDVRSmartFile;
using Kelo7310::CNASContinuousFile;
using Kelo7310::CNVRContinuousFile;
using Kelo7310::CPlaybackFile;
using Kelo7310::CSimplePlaybackFile;

// Seconds of a day; the records' times are plain numbers to these rules.
long At(int hour, int minute, int second = 0) { return hour * 3600L + minute * 60L + second; }

TEST(PlaybackFile, FindFileAndPosOverAListAndASubRange) {
    CSimplePlaybackFile early("a", 1, At(9, 0), At(9, 50));
    CSimplePlaybackFile first("b", 1, At(10, 0), At(10, 10));
    CSimplePlaybackFile second("c", 1, At(10, 20), At(10, 30));
    const std::vector<CPlaybackFile*> list = {&first, &second};
    const std::vector<CPlaybackFile*> longer = {&early, &first, &second};

    const struct {
        long t;
        bool found;
        unsigned long index;
        long pos;
    } cases[] = {
        {At(10, 5), true, 0, At(10, 5)},                          // inside the first
        {At(10, 15), true, 1, At(10, 20)},                        // in the gap: the next begin
        {At(10, 10), true, 1, At(10, 20)},                        // the first's end is not after it
        {At(9, 0), true, 0, At(10, 0)},                           // before everything
        {At(10, 30), false, static_cast<unsigned long>(-1), -1},  // past the last end
    };
    for (const auto& c : cases) {
        std::pair<unsigned long, long> whole(7, 7);
        EXPECT_EQ(CPlaybackFile::FindFileAndPos(whole, list, c.t), c.found) << c.t;
        EXPECT_EQ(whole.first, c.index) << c.t;
        EXPECT_EQ(whole.second, c.pos) << c.t;
        // The same list as a range of a longer one counts from the range's start.
        std::pair<unsigned long, long> range(7, 7);
        EXPECT_EQ(CPlaybackFile::FindFileAndPos(range, longer.cbegin() + 1, longer.cend(), c.t), c.found) << c.t;
        EXPECT_EQ(range, whole) << c.t;
    }
    std::pair<unsigned long, long> none(7, 7);
    EXPECT_FALSE(CPlaybackFile::FindFileAndPos(none, std::vector<CPlaybackFile*>(), At(10, 0)));
    EXPECT_EQ(none, std::make_pair(static_cast<unsigned long>(-1), -1L));
}

TEST(PlaybackFile, KindsTellTheirTypeAndStreamSpan) {
    const long b = At(12, 0);
    const long e = At(12, 10);
    const struct {
        std::shared_ptr<CPlaybackFile> file;
        CPlaybackFile::Type type;
        long streamBegin;
        long streamEnd;
    } cases[] = {
        {std::make_shared<CSimplePlaybackFile>("f", 10, b, e), CPlaybackFile::TypeSimple, b, e},
        {std::make_shared<CDVRContinuousFile>("f", 10, b, e, 1, true), CPlaybackFile::TypeDVRContinuous, b, e},
        {std::make_shared<CDVREventFile>(b, e), CPlaybackFile::TypeDVREvent, b - 30, e + 30},
        // A tag at 12:00:00 ends at 12:00:01 and plays 11:59:30 to 12:00:31.
        {std::make_shared<CDVRLabelFile>("tag", "id", b), CPlaybackFile::TypeDVRLabel, At(11, 59, 30), At(12, 0, 31)},
        {std::make_shared<CNASContinuousFile>("xx07", 10, "//nas/share", b, e, 2, false),
         CPlaybackFile::TypeNASContinuous, b, e},
        {std::make_shared<CNVRContinuousFile>("f", 10, b, e, 3, false, true), CPlaybackFile::TypeNVRContinuous, b, e},
        {std::make_shared<CDVRSmartFile>(b, e), CPlaybackFile::TypeDVRSmart, b, e + 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.file->GetFileType(), c.type);
        EXPECT_EQ(c.file->GetStreamBegTime(), c.streamBegin) << c.type;
        EXPECT_EQ(c.file->GetStreamEndTime(), c.streamEnd) << c.type;
    }
    const CDVRLabelFile tag("tag", "id", b);
    EXPECT_EQ(tag.GetEndTime(), At(12, 0, 1));
    EXPECT_EQ(tag.GetFileSize(), 0u);
    EXPECT_TRUE(tag.IsTimeIn(At(12, 0, 1)));
    EXPECT_FALSE(tag.IsTimeIn(At(12, 0, 2)));
    const CDVREventFile event(b, e);
    EXPECT_EQ(event.GetFileName(), "");
    EXPECT_EQ(event.GetFileSize(), 0u);
}

TEST(PlaybackFile, DuplicateKeepsWhatEachKindKeeps) {
    const long b = At(8, 0);
    const long e = At(9, 0);
    const long nb = At(8, 10);
    const long ne = At(8, 20);

    // Device, storage server and network storage records keep name, size and
    // their extra fields; the size is not scaled to the shorter span.
    const CDVRContinuousFile device("ch01_0001", 4000, b, e, 5, true);
    std::unique_ptr<CPlaybackFile> copy(device.Duplicate(nb, ne));
    auto* deviceCopy = dynamic_cast<CDVRContinuousFile*>(copy.get());
    ASSERT_NE(deviceCopy, nullptr);
    EXPECT_EQ(deviceCopy->GetFileName(), "ch01_0001");
    EXPECT_EQ(deviceCopy->GetFileSize(), 4000u);
    EXPECT_EQ(deviceCopy->GetBegTime(), nb);
    EXPECT_EQ(deviceCopy->GetEndTime(), ne);
    EXPECT_EQ(deviceCopy->GetRecordType(), 5);
    EXPECT_TRUE(deviceCopy->HasCardNumber());
    // An end of -1 keeps the record's own end.
    copy.reset(device.Duplicate(nb, -1));
    EXPECT_EQ(copy->GetEndTime(), e);

    const CNVRContinuousFile server("srv", 300, b, e, 2, false, true);
    copy.reset(server.Duplicate(nb, ne));
    auto* serverCopy = dynamic_cast<CNVRContinuousFile*>(copy.get());
    ASSERT_NE(serverCopy, nullptr);
    EXPECT_EQ(serverCopy->GetFileSize(), 300u);
    EXPECT_EQ(serverCopy->GetRecordType(), 2);
    EXPECT_TRUE(serverCopy->IsFromServer());

    const CNASContinuousFile nas("xx12abc", 900, "//nas/a", b, e, 1, true);
    copy.reset(nas.Duplicate(nb, -1));
    auto* nasCopy = dynamic_cast<CNASContinuousFile*>(copy.get());
    ASSERT_NE(nasCopy, nullptr);
    EXPECT_EQ(nasCopy->GetNetPath(), "//nas/a");
    EXPECT_EQ(nasCopy->GetDiskNo(), 12);
    EXPECT_EQ(nasCopy->GetFileSize(), 900u);
    EXPECT_EQ(nasCopy->GetEndTime(), e);

    const CSimplePlaybackFile simple("pick", 77, b, e);
    copy.reset(simple.Duplicate(nb, ne));
    EXPECT_EQ(copy->GetFileType(), CPlaybackFile::TypeSimple);
    EXPECT_EQ(copy->GetFileSize(), 77u);

    // A tag stays one second long whatever end is asked; name and id stay.
    const CDVRLabelFile tag("door", "L-9", b);
    copy.reset(tag.Duplicate(nb, ne));
    auto* tagCopy = dynamic_cast<CDVRLabelFile*>(copy.get());
    ASSERT_NE(tagCopy, nullptr);
    EXPECT_EQ(tagCopy->GetFileName(), "door");
    EXPECT_EQ(tagCopy->GetLabelID(), "L-9");
    EXPECT_EQ(tagCopy->GetBegTime(), nb);
    EXPECT_EQ(tagCopy->GetEndTime(), nb + 1);

    // Events and smart hits are made afresh from the span.
    for (const CPlaybackFile* fresh :
         std::initializer_list<const CPlaybackFile*>{new CDVREventFile(b, e), new CDVRSmartFile(b, e)}) {
        std::unique_ptr<const CPlaybackFile> owner(fresh);
        copy.reset(fresh->Duplicate(nb, ne));
        EXPECT_EQ(copy->GetFileType(), fresh->GetFileType());
        EXPECT_EQ(copy->GetBegTime(), nb);
        EXPECT_EQ(copy->GetEndTime(), ne);
        EXPECT_EQ(copy->GetStreamEndTime() - ne, fresh->GetStreamEndTime() - e);
    }
}

TEST(PlaybackFile, NetworkStorageDiskNumberFromTheName) {
    const struct {
        const char* name;
        int disk;
    } cases[] = {{"xx07", 7}, {"ab07_rest", 7}, {"xxab", 0}, {"xx", 0}, {"xx7a", 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(CNASContinuousFile(c.name, 0, "", 0, 1, 0, false).GetDiskNo(), c.disk) << c.name;
    }
    EXPECT_THROW(CNASContinuousFile("x", 0, "", 0, 1, 0, false), std::out_of_range);
}

TEST(PlaybackFile, SortedByBeginTime) {
    CDVRSmartFile late(300, 400);
    CDVRSmartFile early(100, 500);
    CDVRSmartFile middle(200, 250);
    std::vector<CPlaybackFile*> list = {&late, &early, &middle};
    std::sort(list.begin(), list.end(), Kelo7310::BegTimeLessFunctor());
    EXPECT_EQ(list, (std::vector<CPlaybackFile*>{&early, &middle, &late}));
    EXPECT_FALSE(Kelo7310::BegTimeLessFunctor()(&early, &early));
}

}  // namespace kelo_playback_file_test
