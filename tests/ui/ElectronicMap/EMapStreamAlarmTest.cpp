/*
 * Drives a CEMapStreamAlarm store through its public calls and compares what it holds, and what
 * the shown map items display, after each step. An alarm record goes into ProcessAlarm and its
 * finish into OnCleanHotspotAlarm; the store keeps texts per camera inside per-group entries and
 * passes changes on to the camera and region items it knows. A store is made before the items that
 * listen to it, and the items before the alarms they should show. The last test changes groups and
 * cameras underneath the store and checks that its entries follow.
 */
#include <QAction>
#include <QCoreApplication>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EMapAlarmFixture.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CHotSpot;
using Kelo7310::CHotZone;
using Kelo7310::CStream;

class EMapStreamAlarmTest : public kelotest::EMapAlarmFixture {};

// Alarms and finishes of the camera channel, each case on a fresh store
// with the Gate item shown: the texts each camera's first entry holds
// afterwards, and the Gate item's menu.
struct StreamAlarmCase {
    const char* name;
    std::function<void(EMapStreamAlarmTest&, CEMapStreamAlarm&)> run;
    // Oldest text first. The two gate lists are two camera objects of channel 0 in different
    // groups, so one record is expected to land in both.
    QList<QString> gate;
    QList<QString> gateTwin;
    QList<QString> crane;
    // Newest text first, the reverse of the stored order, in three rows. A first row of spaces is
    // an item that no alarm has touched; an empty first row is one whose last alarm has finished.
    QList<QString> gateMenu;
    // Compared with both IsBlinking and IsInAlarm, so a case cannot describe an item where the two
    // differ.
    bool gateBlinks;
};

TEST_F(EMapStreamAlarmTest, TextsFollowTheStartsAndFinishesOfTheCameraChannel) {
    const std::vector<StreamAlarmCase> cases = {
        {"a fourth alarm drops the oldest text",
         [](EMapStreamAlarmTest& t, CEMapStreamAlarm& s) {
             // Three texts is the limit per camera: after a, b, c the arrival of d pushes out a
             // and leaves b, c, d.
             for (const char* text : {"10:00:01 a", "10:00:02 b", "10:00:03 c", "10:00:04 d"}) {
                 s.ProcessAlarm(t.Record(0, text));
             }
         },
         {"10:00:02 b", "10:00:03 c", "10:00:04 d"},
         {"10:00:02 b", "10:00:03 c", "10:00:04 d"},
         {},
         {"10:00:04 d", "10:00:03 c", "10:00:02 b"},
         true},
        {"the finish of a dropped text removes nothing",
         [](EMapStreamAlarmTest& t, CEMapStreamAlarm& s) {
             for (const char* text : {"10:00:01 a", "10:00:02 b", "10:00:03 c", "10:00:04 d"}) {
                 s.ProcessAlarm(t.Record(0, text));
             }
             // A finish is matched by its text. This one was pushed out by the fourth alarm, so
             // the three stored texts stay and the item goes on blinking.
             s.OnCleanHotspotAlarm(t.Record(0, "10:00:01 a"));
         },
         {"10:00:02 b", "10:00:03 c", "10:00:04 d"},
         {"10:00:02 b", "10:00:03 c", "10:00:04 d"},
         {},
         {"10:00:04 d", "10:00:03 c", "10:00:02 b"},
         true},
        {"two equal texts, one finish removes one",
         [](EMapStreamAlarmTest& t, CEMapStreamAlarm& s) {
             s.ProcessAlarm(t.Record(0, "10:00:01 a"));
             s.ProcessAlarm(t.Record(0, "10:00:01 a"));
             // Equal texts are stored twice rather than merged, so one finish takes one copy away
             // and the item stays in alarm for the other.
             s.OnCleanHotspotAlarm(t.Record(0, "10:00:01 a"));
         },
         {"10:00:01 a"},
         {"10:00:01 a"},
         {},
         {"10:00:01 a", "", ""},
         true},
        {"the last finish leaves the item quiet",
         [](EMapStreamAlarmTest& t, CEMapStreamAlarm& s) {
             s.ProcessAlarm(t.Record(0, "10:00:01 a"));
             s.OnCleanHotspotAlarm(t.Record(0, "10:00:01 a"));
         },
         {},
         {},
         {},
         {"", "", ""},
         false},
        {"a group without a map keeps no text, not even once it gets one",
         [](EMapStreamAlarmTest& t, CEMapStreamAlarm& s) {
             s.ProcessAlarm(t.Record(3, "10:00:01 a"));
             // The map comes after the alarm on purpose: the lists must still be empty, which
             // shows that the text was dropped and not held back until a map exists. A failed
             // ASSERT here leaves just the lambda, and the checks in the loop still run.
             ASSERT_FALSE(Kelo7310::CEmapMgr::Instance()->CreateEmap(t.m_dock, "/maps/dock.png").Empty());
         },
         {},
         {},
         {},
         {"               ", "", ""},
         false},
        {"a device-wide alarm reaches no camera",
         [](EMapStreamAlarmTest& t, CEMapStreamAlarm& s) {
             tagEmapAlarmInfo info = t.Record(0, "10:00:01 disk");
             // With -1 as the channel the record names the device as a whole. The other fields
             // stay those of channel 0, so a match on the device alone would wrongly reach the
             // gate.
             info.iChannelLSH = -1;
             s.ProcessAlarm(info);
         },
         {},
         {},
         {},
         {"               ", "", ""},
         false},
    };
    for (const StreamAlarmCase& c : cases) {
        SCOPED_TRACE(c.name);
        CEMapStreamAlarm& store = *MakeStore();
        // Shown before the case runs, because the item has to be known to the store when the
        // alarms arrive.
        CCameraNode* gate = ShowCamera(m_gate);
        c.run(*this, store);
        EXPECT_EQ(c.gate, Texts(m_gate));
        EXPECT_EQ(c.gateTwin, EntryTexts(m_yard, m_gateTwin)) << "the camera's other group";
        EXPECT_EQ(c.crane, Texts(m_crane));
        EXPECT_EQ(c.gateMenu, gate->GetAlarmMenuTexts());
        EXPECT_EQ(c.gateBlinks, gate->IsBlinking());
        EXPECT_EQ(c.gateBlinks, gate->IsInAlarm());
        EXPECT_TRUE(Texts(m_door).isEmpty()) << "another channel";
        // The item goes before the next round makes another store and another item for the same
        // camera.
        delete gate;
        // One of the cases gives the dock a map. It is removed here so that the dock is again
        // without one in later rounds; in the other cases the handle is empty and there is nothing
        // to delete.
        const CHandle<Kelo7310::CEmap> dockMap = Emaps()->FindEmap(m_dock);
        if (!dockMap.Empty()) {
            Emaps()->Delete(dockMap);
        }
    }
}

TEST_F(EMapStreamAlarmTest, AnswersForUnknownCamerasAndItemListsLeaveTheirArgumentsAlone) {
    CEMapStreamAlarm& store = *MakeStore();
    // A text already in the list shows both kinds of damage: a cleared list would lose it, and an
    // answer for the empty handle would add to it.
    QList<QString> kept = {QStringLiteral("caller's")};
    CHandle<CStream> stranger;
    store.GetAlarmInfo(stranger, kept);
    EXPECT_EQ(QList<QString>{QStringLiteral("caller's")}, kept);
    EXPECT_FALSE(store.InsertToNotifyList(nullptr));
    EXPECT_FALSE(store.InsertHotRegionToList(nullptr));

    // Cleared lists tell no item.
    CCameraNode* gate = ShowCamera(m_gate);
    // Items and texts are kept apart: with the item dropped from the list, the alarm below is
    // still stored for the camera but changes nothing on the item.
    store.ClearNotifyList();
    store.ProcessAlarm(Record(0, "10:00:01 a"));
    EXPECT_FALSE(gate->IsInAlarm());
    EXPECT_EQ(QList<QString>{QStringLiteral("10:00:01 a")}, Texts(m_gate));

    // Clearing a camera forgets its texts in every group; the item is not told.
    store.InsertToNotifyList(gate);
    store.ProcessAlarm(Record(0, "10:00:02 b"));
    // Texts are cleared by camera object, not by channel. The twin in the yard shares channel 0
    // and keeps both of its texts.
    store.ClearAlarm(m_gate);
    EXPECT_TRUE(Texts(m_gate).isEmpty());
    EXPECT_EQ((QList<QString>{"10:00:01 a", "10:00:02 b"}), EntryTexts(m_yard, m_gateTwin))
        << "another camera object of the channel";
    // The item still shows the alarm it was told about, since the clear changes the store without
    // passing anything on.
    EXPECT_TRUE(gate->IsInAlarm());
}

TEST_F(EMapStreamAlarmTest, RegionsStartTheFirstMatchingHotSpotAndStopItOnlyWhenTheCameraIsQuiet) {
    // The yard map shows the channel-0 camera twice: its own and the hall's.
    const CHandle<CHotSpot> twinSpot = m_yardMap->CreateHotSpot(m_gateTwin);
    // Created after the twin's spot, so the twin comes first when the store looks for a hot spot
    // of channel 0 on the yard map. Swapping the two lines would change the expected key and name
    // below.
    const CHandle<CHotSpot> gateSpot = m_yardMap->CreateHotSpot(m_gate);
    ASSERT_FALSE(twinSpot.Empty());
    ASSERT_TRUE(twinSpot->SetName("Twin spot"));
    const CHandle<CHotSpot> pierSpot = m_yardMap->CreateHotSpot(m_pier);
    ASSERT_TRUE(pierSpot->SetName("Pier spot"));
    CHandle<CHotZone> toYard = m_hallMap->CreateHotZone("to yard", 10, 10, 0xFF00FF00u, 0, MapKey(m_yardMap));
    ASSERT_FALSE(toYard.Empty());

    CEMapStreamAlarm& store = *MakeStore();
    CHotRegionNode* region = ShowRegion(toYard);
    store.ProcessAlarm(Record(0, "10:00:01 a"));
    ASSERT_TRUE(region->IsInAlarm());
    const unsigned int twinKey = twinSpot->GetHotSpotData().LSH;
    EXPECT_EQ(QVariant(twinKey), region->GetAlarmActions()[0]->data()) << "the first hot spot only";
    EXPECT_EQ(QStringLiteral("Twin spot  Alarm"), region->GetAlarmActions()[0]->text());
    // A row without a hot spot carries -1. It shows that the second spot of the same channel was
    // not listed as well.
    EXPECT_EQ(QVariant(-1), region->GetAlarmActions()[1]->data());

    // A second text keeps the hot spot listed past the first finish.
    store.ProcessAlarm(Record(0, "10:00:02 b"));
    // One of two texts ends, so the camera still has an alarm and the region must keep its row.
    // The row is freed when the second finish empties the camera's list.
    store.OnCleanHotspotAlarm(Record(0, "10:00:01 a"));
    EXPECT_TRUE(region->IsInAlarm());
    store.OnCleanHotspotAlarm(Record(0, "10:00:02 b"));
    EXPECT_FALSE(region->IsInAlarm());
    EXPECT_EQ(QVariant(-1), region->GetAlarmActions()[0]->data());

    // The group's alarms cleared, the next finish stops the hot spot.
    store.ProcessAlarm(Record(2, "10:00:03 pier"));
    store.ProcessAlarm(Record(2, "10:00:04 pier2"));
    EXPECT_TRUE(region->IsInAlarm());
    store.ClearAlarm(m_yard);
    EXPECT_TRUE(EntryTexts(m_yard, m_pier).isEmpty());
    // Two pier texts had arrived, so without the clear this first finish would leave one and the
    // region would stay in alarm. With the list already empty, the finish finds the camera quiet
    // and stops the hot spot.
    store.OnCleanHotspotAlarm(Record(2, "10:00:03 pier"));
    EXPECT_FALSE(region->IsInAlarm());

    // Asked at load: only while the map is shown in view mode.
    store.ProcessAlarm(Record(2, "10:00:05 pier"));
    QMap<unsigned int, QString> alarmed;
    m_yardMap->SetIsLockScale(false);
    store.GetAlarmInfoHotRegion(MapKey(m_yardMap), alarmed);
    EXPECT_TRUE(alarmed.isEmpty()) << "edit mode";
    m_yardMap->SetIsLockScale(true);
    store.GetAlarmInfoHotRegion(MapKey(m_yardMap), alarmed);
    // The answer maps the hot spot's key to its name. The twin spot is absent because both of its
    // texts have finished by now.
    EXPECT_EQ((QMap<unsigned int, QString>{{pierSpot->GetHotSpotData().LSH, QStringLiteral("Pier spot")}}), alarmed);
    store.GetAlarmInfoHotRegion(MapKey(m_yardMap) + 100, alarmed);
    EXPECT_EQ(1, alarmed.size()) << "an unknown map leaves the answer alone";

    // A region item given the store picks the alarmed hot spots up.
    CHotRegionNode* late = ShowRegion(toYard);
    // This region was shown after the alarm and has heard nothing, so it has to ask the store. The
    // lock set above matters here too: in edit mode the store would answer with nothing.
    late->SetAlarmCenterHotRegion(&store);
    EXPECT_TRUE(late->IsInAlarm());
    EXPECT_EQ(QStringLiteral("Pier spot  Alarm"), late->GetAlarmActions()[0]->text());
    EXPECT_EQ(QStringLiteral("               "), late->GetAlarmActions()[1]->text());
}

TEST_F(EMapStreamAlarmTest, TheStoreFollowsGroupRowsByHandleThroughMovesInsertionsAndRemovals) {
    CEMapStreamAlarm& store = *MakeStore();
    ASSERT_EQ(3, store.GetStore().size());
    store.ProcessAlarm(Record(0, "10:00:01 gate"));
    store.ProcessAlarm(Record(2, "10:00:02 pier"));

    // The hall moves to the end: its entry stays, with its texts.
    ASSERT_TRUE(Groups()->ChangeOrder(m_hall, 2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_groupModel->GetGroup(2) == m_hall);
    ASSERT_EQ(3, store.GetStore().size());
    EXPECT_EQ(QList<QString>{QStringLiteral("10:00:01 gate")}, Texts(m_gate));

    // A camera inserted in the middle of the yard, then the pier removed:
    // exactly the pier's entry goes.
    const CHandle<CStream> mid = m_yard->CreateStream(m_channels[1], 1);
    QCoreApplication::processEvents();
    ASSERT_FALSE(mid.Empty());
    store.ProcessAlarm(Record(1, "10:00:03 mid"));
    m_yard->Delete(m_pier);
    QCoreApplication::processEvents();
    // The marker tells a missing entry from one with no texts, and value(0) gives an empty string
    // for an empty list instead of failing.
    EXPECT_EQ(QStringLiteral("<no entry>"), EntryTexts(m_yard, m_pier).value(0));
    EXPECT_EQ(QList<QString>{QStringLiteral("10:00:03 mid")}, EntryTexts(m_yard, mid));
    EXPECT_EQ(QList<QString>{QStringLiteral("10:00:01 gate")}, EntryTexts(m_yard, m_gateTwin));
    EXPECT_EQ(QList<QString>{QStringLiteral("10:00:03 mid")}, EntryTexts(m_hall, m_door)) << "same channel";

    // A deleted group's entry goes; the others keep theirs.
    Groups()->Delete(m_dock);
    QCoreApplication::processEvents();
    EXPECT_EQ(2, store.GetStore().size());
    EXPECT_EQ(QList<QString>{QStringLiteral("10:00:01 gate")}, Texts(m_gate));

    // Three group rows in one call give three entries, once.
    QObject::disconnect(m_groupModel, nullptr, &store, nullptr);
    for (const char* name : {"g1", "g2", "g3"}) {
        const CHandle<Kelo7310::CGroup> made = Groups()->CreateGroup(name);
        ASSERT_FALSE(made.Empty());
        ASSERT_TRUE(m_groupModel->addGroup(made));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(5, m_groupModel->rowCount());
    // Rows 2 to 4 inclusive are three groups, which takes the store from 2 entries to 5. The
    // repeated call finds all three present and must leave it at 5.
    store.RowsInserted(QModelIndex(), 2, 4);
    EXPECT_EQ(5, store.GetStore().size());
    store.RowsInserted(QModelIndex(), 2, 4);
    EXPECT_EQ(5, store.GetStore().size());
    // Camera rows the model cannot resolve add nothing.
    store.RowsInserted(m_groupModel->index(0, 0), 10, 12);
    EXPECT_EQ(2, store.GetStore()[0].listStreamAlarm.size());
}

}  // namespace
