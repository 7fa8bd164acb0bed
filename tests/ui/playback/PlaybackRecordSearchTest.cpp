#include "PlaybackPageFixture.h"

#include "playback/CInterfaceSplitManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Calendar/CCalendarWidget.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/TimeLine/CMultiChartView.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/CTimeSliderFilterPopup.h"
#include "playback/CPlaybackGroupView.h"
#include "playback/CPlaybackSearchThread.h"
#include "playback/CRecordFileTypeModel.h"
#include "sim/AdvanceClock.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>
#include <set>

namespace {

using kelotest::PlaybackPageFixture;
using Split = CInterfaceSplitManager::SplitType;
using Kelo7310::CHandle;
using Kelo7310::CStream;

const QString kLineTime = "yyyy-MM-dd HH:mm:ss";

// ---- record types and span colours, no page needed ----

QStringList Names(const QStandardItemModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.index(row, 0).data().toString();
        EXPECT_EQ(row == 0 ? 255 : row - 1, model.index(row, 0).data(Qt::UserRole).toInt()) << row;
    }
    return names;
}

TEST(RecordFileTypes, TheListHoldsTheOrdinaryOrTheCardSetInTypeOrder) {
    CRecordFileTypeModel model(nullptr);
    EXPECT_EQ(QStringList({"All", "Schedule", "Motion Detection", "Alarm", "Alarm | Motion", "Alarm & Motion",
                           "Command", "Manual Record", "Intelligent Record"}),
              Names(model));
    model.OnEnableCard(true);
    EXPECT_EQ(QStringList({"All", "Schedule", "Motion Detection", "Approach Alarm", "CashOut Alarm", "CashIn Alarm",
                           "Command", "Manual Record", "Vibration Alarm", "Environment Alarm", "Intelligent Alarm"}),
              Names(model));
    model.OnEnableCard(false);
    EXPECT_EQ(9, model.rowCount());
    EXPECT_TRUE(model.GetRecordFileName(8).isEmpty());
    EXPECT_TRUE(model.GetRecordFlieNameWithCard(10).isEmpty());
    EXPECT_TRUE(model.GetRecordIcon(255).isNull());
    EXPECT_FALSE(model.GetRecordIconWithCard(9).isNull());
}

TEST(RecordFileTypes, ASpanTakesItsTypeAndTheColourOfItsIconInItsSet) {
    using Kind = CRecordFileTypeModel::SpanKind;
    const QColor blue(103, 121, 254), green(141, 239, 41), orange(197, 113, 43), red(255, 0, 0), yellow(255, 239, 11);
    struct Case {
        Kind kind;
        bool card;
        int type;
        QVariant level;  // invalid: no type on the span
        QColor colour;   // invalid: no brush
    } cases[] = {
        {Kind::SpanRecord, false, 0, 0, blue},
        {Kind::SpanRecord, true, 6, 6, blue},
        {Kind::SpanRecord, false, 7, 7, green},
        {Kind::SpanRecord, true, 7, 7, orange},
        {Kind::SpanRecord, true, 9, 9, green},
        {Kind::SpanRecord, false, 3, 3, orange},
        {Kind::SpanRecord, false, 8, 8, QColor()},
        {Kind::SpanRecord, true, 10, 10, QColor()},
        {Kind::SpanRecord, false, 255, QVariant(), QColor()},
        {Kind::SpanRecord, true, 255, QVariant(), QColor()},
        {Kind::SpanTag, false, 0, 101, yellow},
        {Kind::SpanSmart, true, 0, 100, red},
        {Kind::SpanOther, false, 1, QVariant(), QColor()},
    };
    for (const Case& c : cases) {
        CDateTimePair span;
        CRecordFileTypeModel::ColourSpan(c.kind, c.card, c.type, span);
        const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.card) + "/" + std::to_string(c.type);
        EXPECT_EQ(c.level, span.GetData(CDateTimePair::kLevelRole)) << what;
        const QVariant brush = span.GetData(CDateTimePair::kBrushRole);
        EXPECT_EQ(c.colour.isValid(), brush.isValid()) << what;
        if (c.colour.isValid()) {
            EXPECT_EQ(c.colour, brush.value<QBrush>().color()) << what;
            EXPECT_EQ(Qt::SolidPattern, brush.value<QBrush>().style()) << what;
        }
    }
}

// ---- the page: tree, search, calendar ----

// The page over the fixture's recorder with more cameras: the groups
// "Wing 1" to "Wing 3" hold the recorder's four analog and two IP channels
// each, so the tree has more than sixteen; "Lobby" and the three recorded
// cameras stay in "Hall". The busy dialog of a search runs through the seam
// while the clock steps, until the thread has ended (or the test cancels).
class PlaybackRecordSearchTest : public PlaybackPageFixture {
protected:
    void SetUp() override {
        PlaybackPageFixture::SetUp();
        for (const auto& channel : Channels(m_dvr)) {
            if (channel->GetChannelType() == Kelo7310::CChannel::Zero) {
                m_zeroChannel = channel;
            } else {
                m_channels.push_back(channel);
            }
        }
        for (int wing = 1; wing <= 3; ++wing) {
            auto group = Groups()->CreateGroup("Wing " + std::to_string(wing));
            // As the group dialog does: the tree shows a new group when told.
            Model()->addGroup(group);
            for (size_t i = 0; i < m_channels.size(); ++i) {
                m_wings.push_back(group->CreateStream(m_channels[i], i));
            }
        }
        // The tree hears of the new groups and cameras through queued events.
        ASSERT_TRUE(kelotest::AdvanceClockUntil([this] { return Row(m_wings.back()).isValid(); }));
        m_tester = std::make_unique<QAbstractItemModelTester>(Model());
        Form()->m_pCalendarWidget->SetSelectedDate(m_day1, m_day1);
    }
    void TearDown() override {
        m_tester.reset();
        PlaybackPageFixture::TearDown();
    }

    CPlaybackGroupModel* Model() const { return m_page->GroupModel(); }
    CPlaybackGroupView* Tree() const { return Form()->m_pPlayBackTreeView; }
    QModelIndex Row(const CHandle<CStream>& camera) const { return Model()->GetStreamIndex(camera); }
    void Check(const CHandle<CStream>& camera, bool on = true) {
        Model()->setData(Row(camera), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    bool IsChecked(const CHandle<CStream>& camera) const {
        return Row(camera).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    int CheckedCount() const {
        int count = 0;
        for (int group = 0; group < Model()->rowCount(); ++group) {
            const QModelIndex g = Model()->index(group, 0);
            for (int row = 0; row < Model()->rowCount(g); ++row) {
                count += Model()->index(row, 0, g).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
            }
        }
        return count;
    }
    void Release(const QPoint& at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QMouseEvent release(QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
        QCoreApplication::sendEvent(Tree()->viewport(), &release);
    }
    QPoint At(const QModelIndex& index) {
        Tree()->expandAll();
        Tree()->scrollTo(index);
        return Tree()->visualRect(index).center();
    }
    void Select(const std::vector<QModelIndex>& rows) {
        Tree()->selectionModel()->clear();
        for (const QModelIndex& row : rows) {
            Tree()->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Runs a search action: its busy dialog steps the clock until the
    // thread has ended; `whileBusy` may act first (and cancel).
    void Search(const std::function<void()>& start, const std::function<void(ChaseDialog&)>& whileBusy = {}) {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            auto* busy = dynamic_cast<ChaseDialog*>(&dialog);
            EXPECT_NE(nullptr, busy);
            ++m_busyDialogs;
            m_busyTitle = busy != nullptr ? busy->GetTitle() : QString();
            int result = -1;
            QObject::connect(&dialog, &QDialog::finished, [&](int code) { result = code; });
            if (whileBusy && busy != nullptr) {
                whileBusy(*busy);
            }
            kelotest::AdvanceClockUntil([&result] { return result >= 0; });
            EXPECT_GE(result, 0) << "the search never ended";
            return result;
        });
        start();
        QCoreApplication::processEvents();
    }
    void SearchChecked() {
        Search([this] { m_page->OnSearchPlayback(); });
    }
    Split Division() const { return Data()->m_pSplitManager->GetSplitType(); }
    // The key of the window's camera, -1 for none.
    long CameraOf(int window) const {
        const CHandle<CStream> camera =
            Remote(window) != nullptr ? Remote(window)->GetStreamHandle() : CHandle<CStream>();
        return camera.Empty() ? -1 : static_cast<long>(camera->GetLSH());
    }
    static long KeyOf(const CHandle<CStream>& camera) { return static_cast<long>(camera->GetLSH()); }
    QList<CDateTimePair> SpansOf(int window) const {
        return Form()->m_pMultiTimeSlider->getTimeByName(Form()->m_pMultiTimeSlider->GetChartNames()[window]);
    }
    std::set<std::string> FilterEntries(int window) const {
        std::set<std::string> entries;
        for (QCheckBox* box : Form()->m_pMultiTimeSlider->GetFilterPopups()[window]->GetFilterBoxes()) {
            entries.insert(box->text().toStdString());
        }
        return entries;
    }

    Kelo7310::CHandle<Kelo7310::CChannel> m_zeroChannel;
    std::vector<Kelo7310::CHandle<Kelo7310::CChannel>> m_channels;
    std::vector<CHandle<CStream>> m_wings;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    int m_busyDialogs = 0;
    QString m_busyTitle;
};

TEST_F(PlaybackRecordSearchTest, TheTreeChecksAtMostSixteenCamerasAndNoZeroChannel) {
    ASSERT_GE(m_wings.size(), 17u);
    for (int i = 0; i < 16; ++i) {
        Check(m_wings[static_cast<size_t>(i)]);
    }
    EXPECT_EQ(16, CheckedCount());
    Check(m_wings[16]);
    EXPECT_FALSE(IsChecked(m_wings[16]));
    EXPECT_TRUE(IsChecked(m_wings[15]));
    // The same by a click on the row.
    Release(At(Row(m_wings[16])), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(IsChecked(m_wings[16]));
    EXPECT_EQ(16, CheckedCount());

    ASSERT_FALSE(m_zeroChannel.Empty());
    const auto zero = m_hallGroup->CreateStream(m_zeroChannel, 4);
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return Row(zero).isValid(); }));
    Release(At(Row(m_wings[0])), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(IsChecked(m_wings[0])) << "a Control release toggles the row";
    Release(At(Row(zero)), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(IsChecked(zero));
    Select({Row(zero)});
    Release(QPoint(-5, -5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(IsChecked(zero));
}

TEST_F(PlaybackRecordSearchTest, AShiftReleaseChecksTheSelectionInOrderWithinTheLimitOrUnchecksItAll) {
    // In tree order, as the selection hands its rows out.
    std::vector<QModelIndex> twenty = {Row(m_recorded[1]), Row(m_recorded[2])};
    for (size_t i = 0; i < 18; ++i) {
        twenty.push_back(Row(m_wings[i]));
    }
    Select(twenty);
    Release(QPoint(-5, -5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(16, CheckedCount());
    for (size_t i = 0; i < twenty.size(); ++i) {
        EXPECT_EQ(i < 16, twenty[i].data(Qt::CheckStateRole).toInt() == Qt::Checked) << i;
    }

    // All of a selection checked: all of it unchecked.
    Select({Row(m_wings[0]), Row(m_wings[1])});
    Release(QPoint(-5, -5), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(IsChecked(m_wings[0]));
    EXPECT_FALSE(IsChecked(m_wings[1]));
    EXPECT_EQ(14, CheckedCount());
}

TEST_F(PlaybackRecordSearchTest, GroupRowsOtherModifiersAndOtherButtonsCheckNothing) {
    const QModelIndex hall = Model()->GetGroupIndex(m_hallGroup);
    struct Case {
        QModelIndex row;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {{hall, Qt::LeftButton, Qt::NoModifier},
                 {hall, Qt::LeftButton, Qt::ControlModifier},
                 {Row(m_live), Qt::LeftButton, Qt::AltModifier},
                 {Row(m_live), Qt::RightButton, Qt::NoModifier}};
    for (const Case& c : cases) {
        Release(At(c.row), c.button, c.modifiers);
        EXPECT_EQ(0, CheckedCount()) << c.row.data().toString().toStdString() << " " << c.button << " " << c.modifiers;
        EXPECT_FALSE(hall.data(Qt::CheckStateRole).isValid());
    }
}

TEST_F(PlaybackRecordSearchTest, ACameraAddedWhileThePageIsOpenComesUncheckedWithItsBox) {
    const auto added = m_hallGroup->CreateStream(m_channels[4], 4);
    kelotest::AdvanceClockUntil([&] { return Row(added).isValid(); });
    const QModelIndex row = Row(added);
    ASSERT_TRUE(row.isValid());
    EXPECT_EQ(QVariant(static_cast<int>(Qt::Unchecked)), row.data(Qt::CheckStateRole));
    EXPECT_FALSE(Model()->flags(row) & Qt::ItemIsUserCheckable);
    Release(At(row), Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(IsChecked(added));
}

TEST_F(PlaybackRecordSearchTest, TheCardOptionIsOfferedOnlyWhileNoCheckedCameraIsOffAnAtmRecorder) {
    m_page->OnCheckBoxChanged(QModelIndex(), QModelIndex());
    EXPECT_TRUE(Form()->m_pCardCkBox->isEnabled());
    EXPECT_FALSE(Form()->m_pCardLEdit->isEnabled());
    Form()->m_pCardCkBox->setChecked(true);
    Form()->m_pCardLEdit->setText("1234");
    EXPECT_TRUE(Form()->m_pCardLEdit->isEnabled());
    EXPECT_EQ(11, Form()->m_pRecordTypeComboBox->count());
    Check(m_live);
    EXPECT_FALSE(Form()->m_pCardCkBox->isEnabled());
    EXPECT_FALSE(Form()->m_pCardCkBox->isChecked());
    EXPECT_FALSE(Form()->m_pCardLEdit->isEnabled());
    EXPECT_TRUE(Form()->m_pCardLEdit->text().isEmpty());
    EXPECT_EQ(9, Form()->m_pRecordTypeComboBox->count());
    EXPECT_EQ("All", Form()->m_pRecordTypeComboBox->currentText());
}

TEST_F(PlaybackRecordSearchTest, TheSearchButtonRefusesWithoutCameraRightOrCardNumber) {
    m_page->OnSearchPlayback();
    EXPECT_EQ(std::vector<QString>({"Please select a camera to search."}), Toasts());

    m_page->OnCheckBoxChanged(QModelIndex(), QModelIndex());
    Form()->m_pCardCkBox->setChecked(true);
    // Checked cameras of a non-ATM recorder take the option away: the empty
    // card is seen only while it stays on, as for a drop.
    Form()->m_pCardCkBox->setEnabled(true);
    Select({Row(m_recorded[1])});
    m_page->OnSearchSelected(0);
    EXPECT_EQ(std::vector<QString>({"Card cannot be empty."}), Toasts());
    Form()->m_pCardCkBox->setChecked(false);

    LoginOperator();
    Check(m_recorded[1]);
    m_page->OnSearchPlayback();
    EXPECT_EQ(std::vector<QString>({"Porch No remote playback privilege."}), Toasts());
    EXPECT_EQ(0, m_busyDialogs);
    EXPECT_EQ(nullptr, Remote(0));
}

TEST_F(PlaybackRecordSearchTest, CheckedCamerasGetWindowsFromTheSelectedOneAndTheDivisionGrowsToShowThem) {
    struct Case {
        const char* name;
        Split startDivision;
        int selected;
        bool sync;
        int cameras;
        Split division;
        bool syncEnabled;
        int firstWindow;
        int lastWindow;
    } cases[] = {
        {"1x1 + 3", Split::Split1x1_1, 0, false, 3, Split::Split2x2_4, true, 0, 2},
        {"2x2, window 3 + 2", Split::Split2x2_4, 3, false, 2, Split::Split3x3_9, false, 3, 4},
        {"window 10 + 8", Split::Split4x4_16, 10, false, 8, Split::Split4x4_16, false, 10, 15},
        {"one camera keeps 1x1", Split::Split1x1_1, 0, false, 1, Split::Split1x1_1, false, 0, 0},
        {"synchronous keeps 2x2", Split::Split2x2_4, 0, true, 6, Split::Split2x2_4, true, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_page->Reset();
        Data()->m_pSplitManager->ReDisplay(c.startDivision);
        Form()->m_pSynchronousChkBox->setEnabled(c.startDivision == Split::Split2x2_4);
        Form()->m_pSynchronousChkBox->setChecked(c.sync);
        Data()->SetSelectWnd(c.selected);
        for (int i = 0; i < c.cameras; ++i) {
            Check(m_wings[static_cast<size_t>(i)]);
        }
        SearchChecked();
        EXPECT_EQ(c.division, Division());
        EXPECT_EQ(c.syncEnabled, Form()->m_pSynchronousChkBox->isEnabled());
        for (int w = 0; w < 16; ++w) {
            const bool given = w >= c.firstWindow && w <= c.lastWindow;
            EXPECT_EQ(given ? KeyOf(m_wings[static_cast<size_t>(w - c.firstWindow)]) : -1, CameraOf(w)) << w;
        }
        EXPECT_EQ(c.firstWindow, Data()->m_iSearchFirstWnd);
        EXPECT_EQ(c.cameras, Data()->m_iSearchWndCount);
        EXPECT_EQ(0, CheckedCount()) << "a search run to its end clears the checks";
        Form()->m_pSynchronousChkBox->setChecked(false);
    }
}

TEST_F(PlaybackRecordSearchTest, ASearchStoresColouredSpansTagsAndFilterEntriesPerWindowAndLogsEachCamera) {
    Form()->m_pCalendarWidget->SetSelectedDate(m_day1, m_day2);
    Check(m_live);
    Check(m_recorded[1]);
    const size_t rowsBefore = OperationRows().size();
    SearchChecked();
    EXPECT_EQ(1, m_busyDialogs);
    EXPECT_EQ("Search...", m_busyTitle);
    EXPECT_EQ(std::vector<QString>({"Searching completed."}), Toasts());
    // The tree lists "Porch" above "Lobby": Porch went to window 0.
    EXPECT_EQ(1, SpansOf(0).size());
    const QList<CDateTimePair> lobby = SpansOf(1);
    ASSERT_EQ(3, lobby.size());
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_t), lobby[0].start);
    EXPECT_EQ(0, lobby[0].GetData(CDateTimePair::kLevelRole).toInt());
    EXPECT_EQ(QColor(103, 121, 254), lobby[0].GetData(CDateTimePair::kBrushRole).value<QBrush>().color());
    const QList<CDateTimePair> tags = Data()->m_mapTagTimes.value(1);
    ASSERT_EQ(1, tags.size()) << "the tag of the second day";
    EXPECT_EQ(101, tags[0].GetData(CDateTimePair::kLevelRole).toInt());
    EXPECT_EQ(std::set<std::string>({"Schedule", "Motion Detection", "Alarm", "Alarm | Motion", "Alarm && Motion",
                                     "Command",  // the box escapes the ampersand
                                     "Manual Record", "Intelligent Record", "Tag"}),
              FilterEntries(0));
    const auto rows = OperationRows();
    ASSERT_EQ(rowsBefore + 2, rows.size());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(800, rows[rowsBefore + i].type);
        EXPECT_EQ("Remote Recording Files Query", rows[rowsBefore + i].content);
    }
    EXPECT_EQ(static_cast<unsigned>(m_recorded[1]->GetLSH()), rows[rowsBefore].camera);
}

TEST_F(PlaybackRecordSearchTest, CardSearchesListTheAtmAlarmTypesBesideTheChosenOne) {
    m_page->OnCheckBoxChanged(QModelIndex(), QModelIndex());
    Form()->m_pCardCkBox->setChecked(true);
    Form()->m_pCardLEdit->setText("62220001");
    Form()->m_pRecordTypeComboBox->setCurrentIndex(3);
    ASSERT_EQ("Approach Alarm", Form()->m_pRecordTypeComboBox->currentText());
    Select({Row(m_recorded[1]), Row(m_recorded[2])});
    Search([this] { m_page->OnSearchSelected(4); });
    EXPECT_EQ("62220001", Data()->m_strCardNo);
    EXPECT_EQ(2, Data()->m_iRecordType);
    for (int w : {4, 5}) {
        EXPECT_EQ(std::set<std::string>({"Approach Alarm", "CashOut Alarm", "CashIn Alarm", "Tag"}), FilterEntries(w))
            << w;
    }
}

TEST_F(PlaybackRecordSearchTest, CamerasDroppedOnWindowFourteenFillTheLastTwoWindowsAndPlay) {
    Data()->m_pSplitManager->ReDisplay(Split::Split4x4_16);
    Check(m_wings[0]);
    // A group row in the dropped selection is passed over.
    Select({Model()->GetGroupIndex(m_hallGroup), Row(m_recorded[1]), Row(m_recorded[2]), Row(m_recorded[3])});
    Search([this] { m_page->OnSearchSelected(14); });
    // In tree order: the fixture put "Attic" above "Garage" and "Porch".
    EXPECT_EQ(KeyOf(m_recorded[3]), CameraOf(14));
    EXPECT_EQ(KeyOf(m_recorded[2]), CameraOf(15));
    EXPECT_EQ(14, Data()->m_iSearchFirstWnd);
    EXPECT_EQ(3, Data()->m_iSearchWndCount);
    EXPECT_TRUE(kelotest::AdvanceClockUntil([this] { return Data()->IsPlaying(14) && Data()->IsPlaying(15); }));
    EXPECT_TRUE(IsChecked(m_wings[0])) << "a drop leaves the checks alone";
}

// "Garage" stands above "Porch" in the tree: window 0 is Garage's (channel
// 3), window 1 Porch's (channel 2), whose record search is held.
TEST_F(PlaybackRecordSearchTest, ACancelWhileADeviceCallIsHeldShowsTheResultsSoFarAndKeepsTheChecks) {
    Check(m_recorded[1]);
    Check(m_recorded[2]);
    ASSERT_TRUE(simctl::HoldRecordSearch("dvr", 2, true));
    Search([this] { m_page->OnSearchPlayback(); },
           [this](ChaseDialog& busy) {
               EXPECT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::RecordSearchCallsHeld("dvr", 2) > 0; }));
               emit busy.SignalCancel();
               simctl::HoldRecordSearch("dvr", 2, false);
               // The call in progress runs to its end on the clock, and the
               // thread ends after it.
               EXPECT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::RecordSearchCallsHeld("dvr", 2) == 0; }));
               EXPECT_TRUE(kelotest::AdvanceClock(1000));
               busy.reject();
           });
    EXPECT_EQ(1, SpansOf(0).size()) << "the first camera's search had ended";
    EXPECT_TRUE(IsChecked(m_recorded[1]));
    EXPECT_TRUE(IsChecked(m_recorded[2]));
    EXPECT_TRUE(kelotest::AdvanceClock(1000));
    EXPECT_FALSE(Data()->IsPlaying(0));
    EXPECT_FALSE(Data()->IsPlaying(1));
}

TEST_F(PlaybackRecordSearchTest, ACameraDeletedDuringASearchResetsItsWindowOnceTheThreadHasEnded) {
    Check(m_recorded[1]);
    Check(m_recorded[2]);
    ASSERT_TRUE(simctl::HoldRecordSearch("dvr", 2, true));
    Search([this] { m_page->OnSearchPlayback(); },
           [this](ChaseDialog&) {
               EXPECT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::RecordSearchCallsHeld("dvr", 2) > 0; }));
               m_hallGroup->Delete(m_recorded[2]);
               EXPECT_TRUE(kelotest::AdvanceClockUntil(
                   [this] { return Model()->rowCount(Model()->GetGroupIndex(m_hallGroup)) == 3; }));
               EXPECT_TRUE(Data()->m_mapRecordTimes.contains(0)) << "nothing is taken from the thread";
               simctl::HoldRecordSearch("dvr", 2, false);
           });
    EXPECT_FALSE(Data()->m_mapRecordTimes.contains(0));
    EXPECT_TRUE(SpansOf(0).isEmpty());
    EXPECT_EQ(1, SpansOf(1).size());
    EXPECT_NE(nullptr, Remote(0)) << "the window keeps its remote playback";
}

TEST_F(PlaybackRecordSearchTest, TheCalendarMarksTheCurrentCamerasRecordedDaysAndMovesTheCursorWithinTheSearch) {
    CCalendarWidget* calendar = Form()->m_pCalendarWidget;
    calendar->SetSelectedDate(m_day1, m_day1);
    Tree()->setCurrentIndex(Row(m_live));
    m_page->OnCheckRemoteFile();
    EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return calendar->IsHasDayTick(m_day2); }));
    EXPECT_TRUE(calendar->IsHasDayTick(m_day1));
    EXPECT_FALSE(calendar->IsHasDayTick(m_day1.addDays(2)));

    Tree()->setCurrentIndex(Model()->GetGroupIndex(m_hallGroup));
    m_page->OnCheckRemoteFile();
    EXPECT_FALSE(calendar->IsHasDayTick(m_day1));

    // The next month has no recording: a page turn asks again.
    Tree()->setCurrentIndex(Row(m_live));
    m_page->OnCheckRemoteFile();
    EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return calendar->IsHasDayTick(m_day1); }));
    calendar->SetSelectedDate(m_day1.addMonths(1), m_day1.addMonths(1));
    m_page->OnCheckRemoteFile();
    EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return !calendar->IsHasDayTick(m_day1); }));

    calendar->SetSelectedDate(m_day1, m_day2);
    Check(m_live);
    SearchChecked();
    Data()->SetSelectWnd(0);
    m_page->OnClickedCalendar(m_day1.addDays(-3));
    EXPECT_EQ(QDateTime(m_day1, QTime(12, 0)).toString(kLineTime), Form()->m_pMultiTimeSlider->GetView()->GetMidText());
}

// ---- the search thread on its own ----

class PlaybackSearchThreadTest : public PlaybackRecordSearchTest {
protected:
    void Run(CPlaybackSearchThread& thread) {
        QSignalSpy over(&thread, &CPlaybackSearchThread::SendWriteOver);
        thread.StartThread();
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return thread.isFinished(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(1, over.count());
    }
    void Searching(int first, int count) {
        Data()->m_tmSearchStart = m_t - 3600;
        Data()->m_tmSearchEnd = m_t + 86400 * 2;
        Data()->m_iSearchFirstWnd = first;
        Data()->m_iSearchWndCount = count;
    }
    void Give(int window, const CHandle<CStream>& camera) {
        Data()->SetPlaybackRemote(window, new Kelo7310::CPlaybackRemote());
        Window(window)->SetStream(camera);
    }
};

TEST_F(PlaybackSearchThreadTest, NoWindowOrAStopBeforeTheFirstEndsAtOnceStillAnnouncingTheEnd) {
    Give(0, m_live);
    Searching(0, 0);
    {
        CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchAll);
        Run(thread);
    }
    EXPECT_EQ(std::vector<QString>({"Searching completed."}), Toasts());
    Searching(0, 1);
    {
        CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchAll);
        thread.OnStopThread();
        // A stop asked before the start: the start sets the run flag again.
        QObject::connect(&thread, &QThread::started, &thread, &CPlaybackSearchThread::OnStopThread,
                         Qt::DirectConnection);
        Run(thread);
    }
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(PlaybackSearchThreadTest, AFailingCameraIsListedAloneWhileTheOthersResultsAreStored) {
    Give(0, m_live);
    Give(1, m_cameras[0]);  // on a recorder that is not reachable
    Give(2, m_recorded[1]);
    Searching(0, 3);
    CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchAll);
    Run(thread);
    EXPECT_EQ(m_rowsBefore + 1, Events()->rowCount()) << "the summary is an event row too";
    const auto reported = Toasts();
    ASSERT_EQ(1u, reported.size());
    EXPECT_TRUE(reported[0].startsWith("Failed to find file camera(s) are:\nhall: Gate ")) << reported[0].toStdString();
    EXPECT_EQ(2, reported[0].count('\n'));
    EXPECT_EQ(3, Data()->m_mapRecordTimes.value(0).size());
    EXPECT_EQ(1, Data()->m_mapTagTimes.value(0).size());
    EXPECT_EQ(101, Data()->m_mapTagTimes.value(0)[0].GetData(CDateTimePair::kLevelRole).toInt());
    EXPECT_TRUE(Data()->m_mapRecordTimes.contains(1));
    EXPECT_TRUE(Data()->m_mapRecordTimes.value(1).isEmpty());
    EXPECT_EQ(1, Data()->m_mapRecordTimes.value(2).size());
}

TEST_F(PlaybackSearchThreadTest, NothingFoundAsksForNoTagsAndWindowsWithoutCameraAreSkipped) {
    Give(0, m_recorded[1]);
    ASSERT_FALSE(m_zeroChannel.Empty());
    Give(1, m_hallGroup->CreateStream(m_zeroChannel, 4));
    Searching(0, 3);
    Data()->m_tmSearchStart = m_t + 86400 * 3;
    Data()->m_tmSearchEnd = m_t + 86400 * 4;
    simctl::ClearCallLog();
    {
        CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchAll);
        Run(thread);
    }
    EXPECT_EQ(std::vector<QString>({"Searching completed."}), Toasts());
    EXPECT_TRUE(Data()->m_mapRecordTimes.contains(0));
    EXPECT_TRUE(Data()->m_mapRecordTimes.value(0).isEmpty());
    EXPECT_FALSE(Data()->m_mapTagTimes.contains(0));
    EXPECT_FALSE(Data()->m_mapRecordTimes.contains(1));
    EXPECT_FALSE(Data()->m_mapRecordTimes.contains(2));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_FindRecordLabel"));

    // A smart search needs the window's records first.
    Searching(0, 1);
    {
        CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchSmart);
        Run(thread);
    }
    EXPECT_TRUE(Toasts().empty());
    EXPECT_FALSE(Data()->m_mapSmartTimes.contains(0));
}

TEST_F(PlaybackSearchThreadTest, ACardNumberFindsOnlyThatCardsRecordingsColouredByTheCardSet) {
    auto atm = [](time_t begin, int type, const std::string& card) {
        simctl::SearchRecord r = kelotest::PlaybackRecording(begin, begin + 8);
        r.type = type;
        r.cardNumber = card;
        return r;
    };
    ASSERT_TRUE(simctl::SetRecordings("dvr", 2,
                                      {atm(m_t, 7, "62220001"), atm(m_t + 60, 7, ""), atm(m_t + 120, 2, "62220002")}));
    Give(0, m_recorded[1]);
    Searching(0, 1);
    {
        CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchAll);
        Run(thread);
    }
    QList<CDateTimePair> spans = Data()->m_mapRecordTimes.value(0);
    ASSERT_EQ(3, spans.size());
    EXPECT_EQ(QColor(197, 113, 43), spans[0].GetData(CDateTimePair::kBrushRole).value<QBrush>().color())
        << "card type 7 is an alarm";
    EXPECT_EQ(QColor(141, 239, 41), spans[1].GetData(CDateTimePair::kBrushRole).value<QBrush>().color())
        << "ordinary type 7 is a command";
    Toasts();

    Data()->m_strCardNo = "62220001";
    {
        CPlaybackSearchThread thread(Data(), CPlaybackSearchThread::SearchAll);
        Run(thread);
    }
    spans = Data()->m_mapRecordTimes.value(0);
    ASSERT_EQ(1, spans.size());
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(m_t), spans[0].start);
}

}  // namespace
