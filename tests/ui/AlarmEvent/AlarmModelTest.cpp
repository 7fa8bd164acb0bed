/*
 * Feeds alarm starts and stops to CAlarmModel and checks the rows, signals, sounds and memory
 * blocks that result. Records go in through Receive and ReceiveFinishAlarm, mostly from a
 * short-lived thread, and rows are read only after processEvents() has run on the test's own
 * thread. New rows come in at the top, so row 0 is the latest report, and a stop looks among the
 * listed starts for one to take its ID and notation from. A model tester watches the inserts and
 * removals unless a test drops it first.
 */
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>

#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AlarmEvent/CAlarmModel.h"
#include "AlarmEventFixture.h"
#include "Public/GuiUtility.h"

namespace {

using Kelo7310::CAlarmInfo;
using AlarmPtr = std::shared_ptr<CAlarmInfo>;

// The tester watches the model through a pointer, so it is created after the model and has to go
// before it.
class AlarmModelTest : public kelotest::AlarmEventFixture {
protected:
    void SetUp() override {
        AlarmEventFixture::SetUp();
        m_model = std::make_unique<CAlarmModel>(nullptr);
        // Fatal mode aborts the run at the first breach of the item model contract, so a bad
        // insert or removal cannot pass as a mere warning.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        // The tester goes first, while the model it is attached to still exists; the model then
        // goes before the base fixture takes down what lies beneath it.
        m_tester.reset();
        m_model.reset();
        AlarmEventFixture::TearDown();
    }

    // Delivered from an alarm thread, as the core does, then built.
    void StartOnWorker(const AlarmPtr& alarm) {
        // The join ends the thread before the reference captures go out of scope. The row itself
        // appears only when the events are processed on the test's thread.
        std::thread([&] { m_model->Receive(alarm.get()); }).join();
        QCoreApplication::processEvents();
    }
    void StopOnWorker(const AlarmPtr& alarm) {
        std::thread([&] { m_model->ReceiveFinishAlarm(alarm.get()); }).join();
        QCoreApplication::processEvents();
    }
    // A position outside the model gives an invalid index and with it an empty value, so a check
    // for "" or false would also pass on a missing row. Assert the row count before relying on
    // one.
    QVariant Cell(int row, int column, int role = Qt::DisplayRole) const {
        return m_model->index(row, column).data(role);
    }
    QString Text(int row, int column) const { return Cell(row, column).toString(); }
    // The row must be listed already: item() returns null for a position without an item, and the
    // result is used unchecked.
    void SetNotation(int row, const QString& text) { m_model->item(row, CAlarmModel::ColumnNotation)->setText(text); }
    // Formats in local time, so the expected text moves with the machine's time zone.
    static QString TimeText(qint64 seconds) {
        return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }

    // Declared before the tester, so that even without TearDown the members would be destroyed in
    // the right order, tester first.
    std::unique_ptr<CAlarmModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(AlarmModelTest, AStartAndItsStopCarryTheirRoles) {
    // The arguments come back through the roles below: type 3, device 7, channel 9 and the detail
    // "Lobby".
    const AlarmPtr motion = MakeAlarm(3, 7, 9, "Lobby");
    StartOnWorker(motion);
    ASSERT_EQ(1, m_model->rowCount());
    EXPECT_EQ("1", Text(0, 0));
    // The sort key is not the number shown: the row with ID 1 has key 1001, and its stop row
    // further down carries the same key.
    EXPECT_EQ(1001, Cell(0, 0, CAlarmModel::kSortKeyRole).toInt());
    EXPECT_EQ(TimeText(kFrameTestNow), Text(0, 1));
    EXPECT_EQ("DVR", Text(0, 2));
    EXPECT_EQ("Lobby", Text(0, 3));
    const QString content = QString::fromUtf8(CAlarmInfo::ContentOf(Kelo7310::AlarmType::MotionDetection));
    EXPECT_EQ(content + " Start", Text(0, 4));
    EXPECT_EQ("Filter003", Cell(0, 4, CAlarmModel::kFilterKeyRole).toString());
    EXPECT_EQ(1, Cell(0, 5, CAlarmModel::kIdRole).toInt());
    EXPECT_EQ(kFrameTestNow, Cell(0, 5, CAlarmModel::kTimeRole).toInt());
    EXPECT_EQ(0, Cell(0, 5, CAlarmModel::kSourceRole).toInt());
    EXPECT_EQ("Lobby", Cell(0, 5, CAlarmModel::kDetailRole).toString());
    EXPECT_EQ(content, Cell(0, 5, CAlarmModel::kContentRole).toString());
    EXPECT_EQ(3, Cell(0, 5, CAlarmModel::kTypeRole).toInt());
    EXPECT_EQ(7u, Cell(0, 5, CAlarmModel::kDeviceRole).toUInt());
    EXPECT_EQ(9u, Cell(0, 5, CAlarmModel::kChannelRole).toUInt());
    EXPECT_TRUE(Cell(0, 5, CAlarmModel::kIsStartRole).toBool());
    EXPECT_TRUE(Cell(0, 5, CAlarmModel::kButtonRole).toBool());
    EXPECT_TRUE(Cell(0, 6, CAlarmModel::kButtonRole).toBool());
    EXPECT_FALSE(Cell(0, 5, Qt::DecorationRole).isNull());
    EXPECT_EQ(64, Cell(0, 7, CAlarmModel::kMaxLengthRole).toInt());
    for (int column = 0; column < CAlarmModel::kColumnCount; ++column) {
        // Both checks cover the whole row: red text in each column, and the editable flag set on
        // the notation column and on no other.
        EXPECT_EQ(QColor(255, 0, 0), Cell(0, column, Qt::ForegroundRole).value<QBrush>().color()) << column;
        EXPECT_EQ(column == CAlarmModel::ColumnNotation, bool(m_model->item(0, column)->flags() & Qt::ItemIsEditable))
            << column;
    }
    // Written before the stop arrives, because the stop row picks up its start's notation when it
    // is built.
    SetNotation(0, "checked by guard");

    // The clock counts milliseconds: 10000 puts the stop row's shown time 10 seconds after the
    // start's.
    ZUL_Clock_Advance(10000);
    StopOnWorker(motion);
    ASSERT_EQ(2, m_model->rowCount());
    EXPECT_EQ("1", Text(0, 0)) << "the stop row shows its start's ID";
    EXPECT_EQ(1001, Cell(0, 0, CAlarmModel::kSortKeyRole).toInt());
    EXPECT_EQ(TimeText(kFrameTestNow + 10), Text(0, 1)) << "the time the stop row was built";
    EXPECT_EQ(content + " Stop", Text(0, 4));
    EXPECT_FALSE(Cell(0, 5, CAlarmModel::kIsStartRole).toBool());
    EXPECT_FALSE(Cell(0, 5, CAlarmModel::kButtonRole).toBool());
    EXPECT_FALSE(Cell(0, 6, CAlarmModel::kButtonRole).toBool());
    EXPECT_TRUE(Cell(0, 5, Qt::DecorationRole).isNull());
    EXPECT_EQ("checked by guard", Text(0, 7));
    // Column 1 shows the moment the stop row was built, but the time role still holds the start's
    // time, 10 seconds earlier.
    EXPECT_EQ(kFrameTestNow, Cell(0, 5, CAlarmModel::kTimeRole).toInt());

    StartOnWorker(MakeAlarm(3, 7, 9, "Gate"));
    EXPECT_EQ("2", Text(0, 0)) << "the stop used up no ID";
}

// The two starts agree in type, device, channel and detail, so nothing but their age can decide
// the pairing.
TEST_F(AlarmModelTest, AStopPairsWithTheNewerOfTwoEqualStarts) {
    const AlarmPtr first = MakeAlarm(3, 7, 9, "Lobby");
    const AlarmPtr second = MakeAlarm(3, 7, 9, "Lobby");
    StartOnWorker(first);
    StartOnWorker(second);
    // The second start now stands in row 0 with ID 2 and the first in row 1 with ID 1.
    SetNotation(0, "newer");
    SetNotation(1, "older");
    // The stop is sent with the record of ID 1, yet takes ID 2 and "newer": the match goes by what
    // the record says, latest start first, and not by which record object was passed.
    StopOnWorker(first);
    ASSERT_EQ(3, m_model->rowCount());
    EXPECT_EQ("2", Text(0, 0));
    EXPECT_EQ("newer", Text(0, 7));
    StartOnWorker(MakeAlarm(3, 7, 9, "Lobby"));
    EXPECT_EQ("3", Text(0, 0));
}

TEST_F(AlarmModelTest, AStopWhoseStartIsGoneTakesANewIdAndNoNotation) {
    const AlarmPtr listed = MakeAlarm(3, 7, 9, "Lobby");
    // Differs from the listed start in its detail alone, which is enough to keep the two from
    // pairing.
    const AlarmPtr otherDetail = MakeAlarm(3, 7, 9, "Gate");
    StartOnWorker(listed);
    SetNotation(0, "seen");
    StopOnWorker(otherDetail);
    EXPECT_EQ("2", Text(0, 0));
    EXPECT_EQ("", Text(0, 7));

    m_model->ClearAlarm();
    EXPECT_EQ(0, m_model->rowCount());
    // The start of this very record was listed before the clearing. With its row gone the stop
    // counts as unpaired and draws the first ID of the new count.
    StopOnWorker(listed);
    EXPECT_EQ("1", Text(0, 0)) << "IDs start again at 1";
    EXPECT_EQ("", Text(0, 7));
    EXPECT_EQ(8, m_model->columnCount()) << "clearing keeps the columns";
}

TEST_F(AlarmModelTest, TheRowAfterTheLimitDropsTheOldestAndItsStopFindsNoStart) {
    const AlarmPtr first = MakeAlarm(3, 7, 9, "first");
    const AlarmPtr alarm = MakeAlarm(1, 7, 0, "disk");
    m_model->Receive(first.get());
    // With the start above this makes 1001 records for a list of 1000, so ID 1 falls out and IDs 2
    // to 1001 remain.
    for (int i = 0; i < CAlarmModel::kMaxRows; ++i) {
        m_model->Receive(alarm.get());
    }
    m_tester.reset();  // it would check the whole model at every row
    QCoreApplication::processEvents();
    ASSERT_EQ(CAlarmModel::kMaxRows, m_model->rowCount());
    EXPECT_EQ("1001", Text(0, 0));
    EXPECT_EQ("2", Text(CAlarmModel::kMaxRows - 1, 0));

    // This unpaired stop becomes ID 1002 and pushes out ID 2. The next stop pairs with start 1001
    // and pushes out ID 3, which leaves ID 4 at the bottom.
    StopOnWorker(first);
    EXPECT_EQ("1002", Text(0, 0)) << "the dropped start is not paired";
    StopOnWorker(alarm);
    EXPECT_EQ("1001", Text(0, 0)) << "the newest of the equal starts";
    EXPECT_EQ("4", Text(CAlarmModel::kMaxRows - 1, 0)) << "each stop row dropped one more";
}

TEST_F(AlarmModelTest, SourcesChannelsAndSignalsFollowTheRecord) {
    QSignalSpy updates(m_model.get(), &CAlarmModel::SignalUpdateAlarm);
    QSignalSpy previews(m_model.get(), &CAlarmModel::SignalOutoPreview);
    struct Case {
        int type;
        CAlarmInfo::Source source;
        const char* shown;
        bool previewButton;
        bool autoPreview;
    };
    // The preview signal needs both a camera and the automatic preview switched on. The second
    // case alone has both: the first and last lack the switch, the third lacks the camera.
    const Case cases[] = {
        {3, CAlarmInfo::Device, "DVR", true, false},
        {3, CAlarmInfo::NVR, "NVR", true, true},
        {1, CAlarmInfo::Device, "DVR", false, true},  // HDD full: no channel
        {2, CAlarmInfo::Decoder, "", true, false},
    };
    for (const Case& c : cases) {
        // The spies collect over the whole test, so they are emptied to make the counts below
        // belong to this case alone.
        updates.clear();
        previews.clear();
        m_model->SetAutoPreview(c.autoPreview);
        StartOnWorker(MakeAlarm(c.type, 7, 9, "x", c.source));
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.shown, Text(0, 2));
        EXPECT_EQ(c.previewButton, Cell(0, 5, CAlarmModel::kButtonRole).toBool());
        EXPECT_TRUE(Cell(0, 6, CAlarmModel::kButtonRole).toBool()) << "every start row can be mailed";
        EXPECT_EQ(c.previewButton ? 1 : 0, updates.count());
        EXPECT_EQ(c.previewButton && c.autoPreview ? 1 : 0, previews.count());
    }
    // After four inserts the third case stands in row 1. It was made with channel 9, but a type
    // without a channel reports the largest unsigned value, which is -1 converted.
    EXPECT_EQ(4294967295u, m_model->index(1, 5).data(CAlarmModel::kChannelRole).toUInt());
}

TEST_F(AlarmModelTest, PreviewIndexesComeInIdOrder) {
    // IDs 5, 7 and 9 have a camera; rows stand newest first.
    for (int id = 1; id <= 9; ++id) {
        // Type 3 belongs to a camera and type 1 does not. With nine rows, newest first, IDs 5, 7
        // and 9 stand in rows 4, 2 and 0, so plain row order would give 9, 7, 5.
        const bool camera = id == 5 || id == 7 || id == 9;
        StartOnWorker(MakeAlarm(camera ? 3 : 1, 7, 9, std::to_string(id)));
    }
    std::vector<int> ids;
    for (const QModelIndex& index : m_model->GetValidPreviewIndexs()) {
        EXPECT_EQ(CAlarmModel::ColumnPreview, index.column());
        ids.push_back(index.data(CAlarmModel::kIdRole).toInt());
    }
    EXPECT_EQ((std::vector<int>{5, 7, 9}), ids);
}

TEST_F(AlarmModelTest, EachTypeGroupPlaysItsOptionOnStartAndStop) {
    Kelo7310::CSystemCfg* options = Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    // The shipped options name no files: silence, and the row all the same.
    ASSERT_EQ("", options->GetMotionSoundFile());
    m_model->SetOpenVoice(true);
    StartOnWorker(MakeAlarm(3, 7, 9, "x"));
    EXPECT_TRUE(Played().isEmpty()) << "an empty option is silent";
    EXPECT_EQ(1, m_model->rowCount());

    ASSERT_TRUE(options->SetMotionSoundFile("sounds/motion.wav"));
    // An absolute path, unlike the other three: it is expected back unchanged, while the relative
    // ones are resolved first.
    ASSERT_TRUE(options->SetVideoAbnormalSoundFile("/opt/sounds/video.wav"));
    ASSERT_TRUE(options->SetAlarmInputSoundFile("sounds/input.wav"));
    ASSERT_TRUE(options->SetDeviceAbnormalSoundFile("sounds/device.wav"));
    const QString motion = qKelo7310::GetTargetPathFile("sounds/motion.wav");
    const QString video = "/opt/sounds/video.wav";
    const QString input = qKelo7310::GetTargetPathFile("sounds/input.wav");
    const QString device = qKelo7310::GetTargetPathFile("sounds/device.wav");
    // Were the resolved path equal to the option's text, the cases below could not tell whether
    // the model resolves it at all.
    ASSERT_NE("sounds/motion.wav", motion) << "relative options lie under the application folder";
    struct Case {
        int type;
        QString sound;
    };
    const Case cases[] = {{3, motion},   {901, motion}, {904, motion}, {1001, motion}, {2, video},
                          {6, video},    {9, video},    {1101, video}, {1102, video},  {1201, video},
                          {1202, video}, {0, input},    {1, device},   {4, device},    {5, device},
                          {7, device},   {8, device},   {10, device},  {12, device},   {13, QString()}};
    // Type 11 is asked for directly instead of through a row, and like type 13 it has no sound.
    EXPECT_EQ(QString(), CAlarmModel::SoundFileOf(11));

    m_model->SetOpenVoice(true);
    for (const Case& c : cases) {
        const AlarmPtr alarm = MakeAlarm(c.type, 7, 9, "x");
        StartOnWorker(alarm);
        StopOnWorker(alarm);
        // One sound for the start and one for the stop. The comparison is exact, so Played() has
        // to return only what was added since the call before.
        const QStringList expected = c.sound.isEmpty() ? QStringList() : QStringList{c.sound, c.sound};
        EXPECT_EQ(expected, Played()) << c.type;
    }

    m_model->SetOpenVoice(false);
    StartOnWorker(MakeAlarm(3, 7, 9, "x"));
    EXPECT_TRUE(Played().isEmpty()) << "sounds off";
}

// A record whose pool is exhausted: it cannot be duplicated.
class UnduplicableAlarm : public CAlarmInfo {
public:
    // The flag picks the way Duplicate() fails: by exception or by a null result. The type is one
    // that would otherwise make a row.
    explicit UnduplicableAlarm(bool throws) : CAlarmInfo(Device, 7, 0, "x"), m_throws(throws) {}
    Kelo7310::AlarmType::Type GetAlarmType() const override { return Kelo7310::AlarmType::MotionDetection; }
    const char* GetContent() const override { return "motion"; }
    CAlarmInfo* Duplicate() const override {
        if (m_throws) {
            throw std::bad_alloc();
        }
        return nullptr;
    }

private:
    bool m_throws;
};

TEST_F(AlarmModelTest, ARecordThatCannotBeDuplicatedMakesNoRow) {
    for (bool throws : {true, false}) {
        UnduplicableAlarm alarm(throws);
        // An exception that left this thread's function would end the whole program, so the model
        // has to deal with bad_alloc inside both calls.
        std::thread([&] {
            m_model->Receive(&alarm);
            m_model->ReceiveFinishAlarm(&alarm);
        }).join();
        QCoreApplication::processEvents();
        EXPECT_EQ(0, m_model->rowCount()) << throws;
    }
    StartOnWorker(MakeAlarm(3, 7, 9, "x"));
    EXPECT_EQ("1", Text(0, 0)) << "no ID was used up";
}

TEST_F(AlarmModelTest, AModelDestroyedWithEventsQueuedGivesEveryDuplicateBack) {
    // Taken before the test's own record is made, so that record counts in the sum below.
    const auto before = Kelo7310::CMotionDetectionAlarmInfo::Statistics().blocksOut;
    {
        const AlarmPtr alarm = MakeAlarm(3, 7, 9, "x");
        std::thread([&] {
            for (int i = 0; i < 50; ++i) {
                m_model->Receive(alarm.get());
                m_model->ReceiveFinishAlarm(alarm.get());
            }
        }).join();
        // One block for the record itself and 50 times 2 for the queued duplicates: 1 + 100 = 101.
        EXPECT_EQ(before + 101, Kelo7310::CMotionDetectionAlarmInfo::Statistics().blocksOut);
    }
    m_tester.reset();
    // The event loop has not run since the reports came in, so the 100 duplicates are still
    // waiting when the model goes. The count must fall back to its first value without their
    // having become rows.
    m_model.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(before, Kelo7310::CMotionDetectionAlarmInfo::Statistics().blocksOut);
}

}  // namespace
