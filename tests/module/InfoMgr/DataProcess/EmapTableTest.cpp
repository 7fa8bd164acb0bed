/*
 * Checks how maps and the hot spots and hot zones placed on them are stored and read back. Tests
 * insert a record, which receives its row key, then read by map and compare field by field, or
 * look at the raw column text to see the stored form itself. Three conversions get special care:
 * scales rounded to six decimals whatever the locale, colours kept as signed numbers, and the none
 * key kept as -1. The last test inserts from several threads at once and needs each record to come
 * back with the key of its own row.
 */
#include <clocale>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CEmapDataProcess.h"
#include "InfoMgr/DataProcess/CHotSpotDataProcess.h"
#include "InfoMgr/DataProcess/CHotZoneDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CEmapDataProcess;
using Kelo7310::CHotSpotDataProcess;
using Kelo7310::CHotZoneDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::tagEmapData;
using Kelo7310::tagHotSpotData;
using Kelo7310::tagHotZoneData;

// With all bits set this is 4294967295 in the record, while the column holds it as -1.
const unsigned int kEmapNone = static_cast<unsigned int>(-1);

// Field by field: the records have padding bytes that a byte compare would
// read.
::testing::AssertionResult EmapSame(const tagEmapData& a, const tagEmapData& b) {
    // Scale is compared exactly, so a record with more than six decimals differs from its own
    // stored row; compare with a scale such as 1.0, which rounding leaves alone.
    if (a.LSH == b.LSH && std::strcmp(a.Name, b.Name) == 0 && a.GroupLSH == b.GroupLSH &&
        std::strcmp(a.MapFilePath, b.MapFilePath) == 0 && a.ViewXPos == b.ViewXPos && a.ViewYPos == b.ViewYPos &&
        a.IsLockScale == b.IsLockScale && a.Scale == b.Scale) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "maps " << a.LSH << " '" << a.Name << "' and " << b.LSH << " '" << b.Name
                                         << "' differ";
}

::testing::AssertionResult HotSpotSame(const tagHotSpotData& a, const tagHotSpotData& b) {
    // Color is compared as the unsigned record value, so a stored negative number must already be
    // turned back when the row is read.
    if (a.LSH == b.LSH && std::strcmp(a.Name, b.Name) == 0 && a.EmapLSH == b.EmapLSH && a.StreamLSH == b.StreamLSH &&
        a.XPos == b.XPos && a.YPos == b.YPos && a.Color == b.Color && a.PicIndex == b.PicIndex) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "hot spots " << a.LSH << " and " << b.LSH << " differ";
}

::testing::AssertionResult HotZoneSame(const tagHotZoneData& a, const tagHotZoneData& b) {
    // The two map keys are compared separately, so a row that swaps the map a zone lies on with
    // the map it leads to does not pass.
    if (a.LSH == b.LSH && std::strcmp(a.Name, b.Name) == 0 && a.XPos == b.XPos && a.YPos == b.YPos &&
        a.Color == b.Color && a.PicIndex == b.PicIndex && a.LocationEMapLSH == b.LocationEMapLSH &&
        a.AssociatedEMapLSH == b.AssociatedEMapLSH) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "hot zones " << a.LSH << " and " << b.LSH << " differ";
}

// The view position, the scale lock and the key keep the record's defaults; the insert fills in
// the key.
tagEmapData EmapTableMake(const char* name, unsigned int group, double scale) {
    tagEmapData rec;
    std::snprintf(rec.Name, sizeof(rec.Name), "%s", name);
    std::snprintf(rec.MapFilePath, sizeof(rec.MapFilePath), "%s", "/maps/floor 1.png");
    rec.GroupLSH = group;
    rec.Scale = scale;
    return rec;
}

// The stored value of one column of one row, as its text.
std::string EmapTableRawText(const char* table, const char* column, unsigned int lsh) {
    // The cast makes SQLite hand over its own text of the value, past the conversions of the
    // record classes. Table and column names cannot be bound as parameters, so they are joined
    // into the statement and must be plain names from the tests; the key is bound.
    CSQLite3Recordset rs;
    CBaseProcess::Execute(std::string("SELECT CAST(") + column + " AS TEXT) FROM " + table + " WHERE LSH = ?", {lsh},
                          rs);
    // The marker tells a missing row from a column that holds an empty text.
    return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
}

// Switches the C library's number format for the scope, as a comma-decimal
// desktop session does for the whole process.
class EmapCommaLocale {
public:
    EmapCommaLocale() {
        // A null name only asks for the current setting. The returned text may be overwritten by
        // the next setlocale call, so it is copied before the loop below changes the locale.
        const char* current = std::setlocale(LC_NUMERIC, nullptr);
        m_previous = current ? current : "C";
        // setlocale returns null and changes nothing for a locale that is not installed, so the
        // first one present is taken. With none present the object stays inactive.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                m_active = true;
                return;
            }
        }
    }
    // The setting belongs to the whole process, so without this later tests would format numbers
    // with commas. It runs also when an ASSERT leaves the test early.
    ~EmapCommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

using EmapTableTest = kelotest::DBFixture;

// The none group is checked twice: as the raw text -1 in the column, and as the unsigned none
// value once it is read back into a record.
TEST_F(EmapTableTest, MapRowRoundTripsWithApostropheAndNoneGroup) {
    tagEmapData rec = EmapTableMake("Lobby's map", kEmapNone, 1.0);
    rec.ViewXPos = -120;
    rec.ViewYPos = 75;
    CEmapDataProcess::InsertInto(rec);
    ASSERT_NE(rec.LSH, kEmapNone);
    EXPECT_EQ(EmapTableRawText("TInfo_Emap", "GroupLSH", rec.LSH), "-1");

    // Three blank records go in, so a size of 1 shows that the list is replaced.
    std::vector<tagEmapData> all(3);
    CEmapDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(EmapSame(all[0], rec));
    EXPECT_STREQ(all[0].Name, "Lobby's map");
    EXPECT_EQ(all[0].GroupLSH, kEmapNone);
    EXPECT_EQ(all[0].Scale, 1.0);
    EXPECT_FALSE(all[0].IsLockScale);
}

TEST_F(EmapTableTest, ScaleKeepsSixDecimalsInsertedAndUpdated) {
    tagEmapData rec = EmapTableMake("map", 7, 1.23456789);
    CEmapDataProcess::InsertInto(rec);
    EXPECT_EQ(EmapTableRawText("TInfo_Emap", "Scale", rec.LSH), "1.234568");

    std::vector<tagEmapData> all;
    CEmapDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    // An exact comparison holds because the stored number is the double nearest to 1.234568, the
    // same one the literal gives.
    EXPECT_EQ(all[0].Scale, 1.234568);

    // Six decimals of 0.0000004 are 0.000000, so a very small scale is stored as zero.
    rec.Scale = 0.0000004;  // below the sixth decimal
    rec.IsLockScale = true;
    CEmapDataProcess::Update(rec);
    CEmapDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Scale, 0.0);
    EXPECT_TRUE(all[0].IsLockScale);
}

TEST_F(EmapTableTest, ScaleIsStoredWholeUnderCommaDecimalLocale) {
    // Has to live until the test ends, since its destructor puts the old number format back.
    EmapCommaLocale locale;
    if (!locale.Active()) {
        GTEST_SKIP() << "no comma-decimal locale installed (Debian package locales-all)";
    }
    // Shows that the C library really formats with a comma now; otherwise the test could pass
    // without having tried anything.
    char probe[32];
    std::snprintf(probe, sizeof(probe), "%f", 1.5);
    ASSERT_STREQ(probe, "1,500000") << "the locale must really write decimal commas";

    tagEmapData rec = EmapTableMake("map", 3, 1.23456789);
    CEmapDataProcess::InsertInto(rec);
    ASSERT_NE(rec.LSH, kEmapNone);
    // A number written as 1,234568 would be two values inside a statement, or a text that is not a
    // number; the stored form must keep its point.
    EXPECT_EQ(EmapTableRawText("TInfo_Emap", "Scale", rec.LSH), "1.234568");

    rec.Scale = 2.5000004;
    CEmapDataProcess::Update(rec);
    std::vector<tagEmapData> all;
    CEmapDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].Scale, 2.5);
    // A decimal comma that split the scale could disturb the other columns, so the group is
    // checked as well.
    EXPECT_EQ(all[0].GroupLSH, 3u);
}

TEST_F(EmapTableTest, StoredScaleRoundsLikeTheSixDecimalText) {
    // Rounding goes to the nearest sixth decimal and works alike below zero: -0.0000016 becomes
    // -0.000002. 0.00000049 lies under half a step and drops to 0, and 3.9999996 carries all the
    // way up to 4. StoredScale gives this result without a row being written.
    const struct {
        double in;
        double out;
    } cases[] = {
        {1.23456789, 1.234568},          {1.0, 1.0},        {-0.0000016, -0.000002},
        {123456.1234564, 123456.123456}, {0.00000049, 0.0}, {3.9999996, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CEmapDataProcess::StoredScale(c.in), c.out);
    }
}

TEST_F(EmapTableTest, DeleteRemovesOnlyTheNamedMap) {
    tagEmapData a = EmapTableMake("a", 1, 1.0);
    tagEmapData b = EmapTableMake("b", 2, 1.0);
    CEmapDataProcess::InsertInto(a);
    CEmapDataProcess::InsertInto(b);
    // The later insert gets the higher key.
    EXPECT_GT(b.LSH, a.LSH);

    tagHotSpotData spot;
    // Ties the hot spot to the map that is about to be deleted.
    spot.EmapLSH = a.LSH;
    CHotSpotDataProcess::InsertInto(spot);

    CEmapDataProcess::Delete(a.LSH);
    std::vector<tagEmapData> maps;
    CEmapDataProcess::SelectAll(maps);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_STREQ(maps[0].Name, "b");
    // The map's hot spots are the caller's to remove.
    std::vector<tagHotSpotData> spots;
    CHotSpotDataProcess::SelectByEMapLSH(spots, a.LSH);
    EXPECT_EQ(spots.size(), 1u);

    CEmapDataProcess::DeleteAll();
    CEmapDataProcess::SelectAll(maps);
    EXPECT_TRUE(maps.empty());
}

TEST_F(EmapTableTest, OverlongNameFoundInTheDatabaseIsCut) {
    // Six characters more than a read keeps. The record could not carry them, so the row is
    // written by SQL, and reading returns the first 64.
    const std::string name(70, 'n');
    CBaseProcess::Execute(
        "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, "
        "Scale) VALUES (?, 1, '', 0, 0, 0, 1.0)",
        {name});
    std::vector<tagEmapData> all;
    CEmapDataProcess::SelectAll(all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(std::string(all[0].Name), name.substr(0, 64));
}

TEST_F(EmapTableTest, HotSpotColourIsStoredSignedAndReadBackAsARGB) {
    // The column holds the 32 colour bits as a signed number. 0xFFFF0000 is 4294901760, and less
    // 4294967296 that gives -65536. Colours from 0x80000000 up are therefore negative and those
    // below it stay as they are.
    const struct {
        unsigned int argb;
        const char* stored;
    } cases[] = {
        {0xFFFF0000u, "-65536"},      // opaque red
        {0xFFFFFFFFu, "-1"},          // opaque white, the default
        {0x00000000u, "0"},           // transparent black
        {0x7F00FF00u, "2130771712"},  // half-transparent green stays positive
        {0x80000000u, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        tagHotSpotData rec;
        std::snprintf(rec.Name, sizeof(rec.Name), "%s", "cam 1");
        rec.EmapLSH = 4;
        rec.StreamLSH = 9;
        rec.Color = c.argb;
        CHotSpotDataProcess::InsertInto(rec);
        EXPECT_EQ(EmapTableRawText("TInfo_HotSpot", "Color", rec.LSH), c.stored);

        // The rows of earlier cases stay on map 4, so the list grows with each pass and the newest
        // record is expected at its end.
        std::vector<tagHotSpotData> spots;
        CHotSpotDataProcess::SelectByEMapLSH(spots, 4);
        ASSERT_FALSE(spots.empty());
        EXPECT_TRUE(HotSpotSame(spots.back(), rec));
        EXPECT_EQ(spots.back().Color, c.argb);
    }
}

TEST_F(EmapTableTest, HotSpotSelectUpdateAndDelete) {
    tagHotSpotData first;
    first.EmapLSH = 1;
    tagHotSpotData second;
    second.EmapLSH = 1;
    tagHotSpotData elsewhere;
    elsewhere.EmapLSH = 2;
    CHotSpotDataProcess::InsertInto(first);
    CHotSpotDataProcess::InsertInto(second);
    CHotSpotDataProcess::InsertInto(elsewhere);

    // Filled beforehand, so the empty result must come from the call.
    std::vector<tagHotSpotData> spots(5);
    CHotSpotDataProcess::SelectByEMapLSH(spots, 3);
    EXPECT_TRUE(spots.empty()) << "a map without hot spots empties the list";

    std::snprintf(second.Name, sizeof(second.Name), "%s", "Gate's cam");
    second.XPos = 640;
    second.YPos = 480;
    second.PicIndex = 3;
    // Besides the new name and position, the update moves this hot spot from map 1 to map 2, where
    // the other one already lies.
    second.EmapLSH = 2;
    CHotSpotDataProcess::Update(second);
    CHotSpotDataProcess::SelectByEMapLSH(spots, 2);
    ASSERT_EQ(spots.size(), 2u);
    // The order of the two rows is not relied on; the moved one is picked by its key.
    const tagHotSpotData& moved = spots[0].LSH == second.LSH ? spots[0] : spots[1];
    EXPECT_TRUE(HotSpotSame(moved, second));

    CHotSpotDataProcess::Delete(elsewhere.LSH);
    CHotSpotDataProcess::SelectByEMapLSH(spots, 2);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].LSH, second.LSH);
    // Only the first hot spot is left here, which shows that the moved one was not copied.
    CHotSpotDataProcess::SelectByEMapLSH(spots, 1);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0].LSH, first.LSH);

    CHotSpotDataProcess::DeleteAll();
    CHotSpotDataProcess::SelectByEMapLSH(spots, 1);
    EXPECT_TRUE(spots.empty());
}

TEST_F(EmapTableTest, HotZoneBelongsToTheMapItLiesOn) {
    tagHotZoneData zone;
    std::snprintf(zone.Name, sizeof(zone.Name), "%s", "Lobby's door");
    zone.XPos = 10;
    zone.YPos = 20;
    zone.Color = 0xFFFF0000u;
    zone.PicIndex = 2;
    // The two maps differ, so the searches below can tell which column they use: 6, the associated
    // map, finds nothing, and 5 finds the zone.
    zone.LocationEMapLSH = 5;
    zone.AssociatedEMapLSH = 6;
    CHotZoneDataProcess::InsertInto(zone);
    EXPECT_EQ(EmapTableRawText("TInfo_HotZone", "Color", zone.LSH), "-65536");

    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, 6);
    EXPECT_TRUE(zones.empty());
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, 5);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_TRUE(HotZoneSame(zones[0], zone));

    // A zone may lead to no map at all; it then still belongs to the map it lies on and is found
    // through that one.
    zone.AssociatedEMapLSH = kEmapNone;
    zone.XPos = -3;
    CHotZoneDataProcess::Update(zone);
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, 5);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0].AssociatedEMapLSH, kEmapNone);
    EXPECT_EQ(zones[0].XPos, -3);

    CHotZoneDataProcess::Delete(zone.LSH);
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, 5);
    EXPECT_TRUE(zones.empty());
}

TEST_F(EmapTableTest, ConcurrentHotSpotInsertsEachGetTheirOwnKey) {
    const int threads = 4;
    const int perThread = 25;
    // Sized before the threads start and not resized later. Each thread appends only to the list
    // at its own index, so the lists need no lock.
    std::vector<std::vector<tagHotSpotData>> inserted(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is copied because the loop goes on changing it while the thread runs; inserted is
        // shared by reference and outlives the threads, which are joined below.
        workers.emplace_back([t, &inserted] {
            for (int i = 0; i < perThread; ++i) {
                tagHotSpotData rec;
                std::snprintf(rec.Name, sizeof(rec.Name), "t%d-%d", t, i);
                rec.EmapLSH = 1;
                // The key has to be that of this thread's own row. If it were taken after another
                // thread's insert had come between, two records could carry the same key.
                CHotSpotDataProcess::InsertInto(rec);
                inserted[t].push_back(rec);
            }
        });
    }
    // The lists and the table are read only after all threads have ended.
    for (std::thread& worker : workers) {
        worker.join();
    }

    std::vector<tagHotSpotData> rows;
    CHotSpotDataProcess::SelectByEMapLSH(rows, 1);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(threads * perThread));
    std::set<unsigned int> keys;
    for (const auto& list : inserted) {
        for (const tagHotSpotData& rec : list) {
            keys.insert(rec.LSH);
            bool found = false;
            // The name holds the thread and the running number, such as t2-17, so a key that
            // points to another thread's row shows as a wrong name.
            for (const tagHotSpotData& row : rows) {
                if (row.LSH == rec.LSH) {
                    EXPECT_STREQ(row.Name, rec.Name);
                    found = true;
                }
            }
            EXPECT_TRUE(found) << rec.Name;
        }
    }
    // A set drops duplicates, so 4 times 25 inserts give 100 entries only if no key was handed out
    // twice.
    EXPECT_EQ(keys.size(), static_cast<std::size_t>(threads * perThread));
}

}  // namespace
