#include "PlaybackPageFixture.h"

#include "Public/Base/CTimerFactory.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Slider/CSlider.h"
#include "Public/TimeLine/CMultiTimeSlider.h"
#include "Public/TimeLine/TimeLevel.h"
#include "simctl/SimDeviceControl.h"
#include "playback/CSmartSearchGrid.h"
#include "sim/AdvanceClock.h"

#include <QMouseEvent>

#include <chrono>
#include <functional>

namespace playback_smart_search_test {

using Region = CPlaybackOverlay::Region;
using Grid = CSmartSearchGrid::Grid;

// ---- the cell grid ----

struct Marked {
    int count = 0;
    int top = -1;
    int bottom = -1;
    int left = -1;
    int right = -1;
    bool operator==(const Marked& o) const {
        return count == o.count && top == o.top && bottom == o.bottom && left == o.left && right == o.right;
    }
};

std::ostream& operator<<(std::ostream& out, const Marked& m) {
    return out << m.count << " cells r" << m.top << "-" << m.bottom << " c" << m.left << "-" << m.right;
}

Marked MarkedOf(const Grid& grid) {
    Marked m;
    for (int r = 0; r < Kelo7310::CRemoteFindSmartFile::kGridRows; ++r) {
        for (int c = 0; c < Kelo7310::CRemoteFindSmartFile::kGridColumns; ++c) {
            if (grid[r][c] == 0) {
                continue;
            }
            EXPECT_EQ(1, grid[r][c]);
            ++m.count;
            m.top = m.top < 0 ? r : m.top;
            m.bottom = r;
            m.left = m.left < 0 || c < m.left ? c : m.left;
            m.right = std::max(m.right, c);
        }
    }
    return m;
}

// Pixel corners as fractions, half a pixel in so that they come back as
// the same pixels.
Region Px(double x1, double y1, double x2, double y2, int w, int h) {
    return {(x1 + 0.5) / w, (y1 + 0.5) / h, (x2 + 0.5) / w, (y2 + 0.5) / h};
}

TEST(SmartSearchGrid, CellsWhollyInsideTheDrawnRectangleAreMarkedWhicheverWayItWasDragged) {
    struct {
        const char* what;
        Region region;
        bool whole;
        int w;
        int h;
        Marked marked;
    } cases[] = {
        {"the whole picture", {-1, -1, -1, -1}, true, 300, 180, {396, 0, 17, 0, 21}},
        {"the whole picture of any frame", {-1, -1, -1, -1}, true, 5, 5, {396, 0, 17, 0, 21}},
        // 300 / 22 = 13-pixel columns, 180 / 18 = 10-pixel rows.
        {"two columns: pixels 0 to 25", Px(0, 0, 25, 9, 300, 180), false, 300, 180, {2, 0, 0, 0, 1}},
        {"one pixel short of the second", Px(0, 0, 24, 9, 300, 180), false, 300, 180, {1, 0, 0, 0, 0}},
        {"dragged the other way", Px(25, 9, 0, 0, 300, 180), false, 300, 180, {2, 0, 0, 0, 1}},
        {"a block in the middle", Px(26, 20, 64, 49, 300, 180), false, 300, 180, {9, 2, 4, 2, 4}},
        {"the same block dragged up", Px(64, 49, 26, 20, 300, 180), false, 300, 180, {9, 2, 4, 2, 4}},
        {"the right strip of 14 pixels is no cell", Px(286, 0, 300, 180, 300, 180), false, 300, 180, {}},
        {"the whole frame dragged", {0, 0, 1, 1}, false, 300, 180, {396, 0, 17, 0, 21}},
        {"smaller than a cell", Px(14, 11, 20, 15, 300, 180), false, 300, 180, {}},
        {"a frame smaller than the grid", {0, 0, 1, 1}, false, 21, 17, {}},
    };
    for (const auto& c : cases) {
        Grid grid;
        std::memset(grid, 7, sizeof(grid));  // whatever was there before
        CSmartSearchGrid::Build(c.region, c.whole, c.w, c.h, grid);
        EXPECT_EQ(c.marked, MarkedOf(grid)) << c.what;
        EXPECT_EQ(c.marked.count, CSmartSearchGrid::CountMarked(grid)) << c.what;
    }
}

// ---- the window's smart search ----

// Window 1 plays "Porch" (channel 2) of a recorder that can search motion
// in an area: recorded from 8:00:00 for 8 seconds, from 8:01:00 for 8
// seconds and from 8:03:00 for 8 seconds; its hits are set per test.
class PlaybackSmartSearchTest : public kelotest::PlaybackPageFixture {
protected:
    void TearDown() override {
        // A dialog's focus can hand the camera tree a current camera, whose
        // record days a worker then asks for on the held clock: it ends on
        // a stepping clock before the page goes.
        kelotest::AdvanceClockDuringCall([this] { m_page->OnClose(); });
        PlaybackPageFixture::TearDown();
    }
    static constexpr int kWindow = 1;

    void SetUp() override {
        PlaybackPageFixture::SetUp();
        ASSERT_TRUE(simctl::SetDeviceSupport("dvr", 1));
        m_dvr->Logout();
        ASSERT_TRUE(kelotest::AdvanceClockDuringCall([&] { return m_dvr->Login(); }));
        ASSERT_TRUE(simctl::SetRecordings(
            "dvr", 2,
            {kelotest::PlaybackRecording(m_t, m_t + 8), kelotest::PlaybackRecording(m_t + 60, m_t + 68),
             kelotest::PlaybackRecording(m_t + 180, m_t + 188)}));
        Install(kWindow, m_recorded[1]);
        Form()->m_pMultiTimeSlider->SetTimeRange(QDate(2016, 10, 25), QDate(2016, 10, 25));
        Data()->m_tmSearchStart = m_t - 3600;
    }

    CPlaybackWnd* Wnd() const { return Window(kWindow); }
    bool PlayPorch() {
        return Play(kWindow) &&
               kelotest::AdvanceClockUntil([&] { return Remote(kWindow)->GetPlayer().GetOSDTime() >= m_t; });
    }
    // Runs the window's search: its busy dialog lets the thread's end
    // through, or `whileBusy` acts (and may cancel).
    int Analyse(const std::function<void(ChaseDialog&)>& whileBusy = {}) {
        int busyDialogs = 0;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            auto* busy = qobject_cast<ChaseDialog*>(&dialog);
            EXPECT_NE(nullptr, busy);
            ++busyDialogs;
            int result = -1;
            QObject::connect(&dialog, &QDialog::finished, [&](int code) { result = code; });
            if (whileBusy && busy != nullptr) {
                whileBusy(*busy);
            }
            kelotest::AdvanceClockUntil([&result] { return result >= 0; });
            return result;
        });
        Wnd()->OnAnalysis();
        QCoreApplication::processEvents();
        return busyDialogs;
    }
    static std::vector<std::string> Searches() {
        std::vector<std::string> details;
        for (const auto& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_SmartSearch") {
                details.push_back(call.detail);
            }
        }
        return details;
    }
    std::vector<std::pair<time_t, time_t>> HitMarks() const {
        std::vector<std::pair<time_t, time_t>> marks;
        CMultiTimeSlider* line = Form()->m_pMultiTimeSlider;
        for (const CDateTimePair& span : line->getTimeByName(line->GetChartNames()[kWindow])) {
            if (span.GetData(CDateTimePair::kLevelRole).toInt() == KELO_GUI_NS::kTimeLevelSmartSearch) {
                marks.emplace_back(span.start.toSecsSinceEpoch(), span.end.toSecsSinceEpoch());
            }
        }
        return marks;
    }
    // The page shown (so that a drawn area has a picture to lie in), Porch
    // playing and an area drawn over a good part of its picture.
    bool ShowPlayingWithAnArea() {
        m_page->show();
        QCoreApplication::processEvents();
        if (!PlayPorch()) {
            return false;
        }
        Wnd()->OnDrawArea();
        Drag(QPoint(10, 10), QPoint(200, 150));
        return true;
    }
    void Drag(QPoint from, QPoint to) {
        QWidget* frame = Wnd()->RenderFrame();
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &press);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(frame, &release);
    }
};

TEST_F(PlaybackSmartSearchTest, WithoutAnAreaNothingIsSearched) {
    ASSERT_TRUE(PlayPorch());
    simctl::ClearCallLog();
    EXPECT_EQ(0, Analyse());
    EXPECT_EQ(std::vector<QString>{"Draw the search area first."}, Toasts());
    EXPECT_TRUE(Searches().empty());

    Wnd()->OnDrawArea();
    EXPECT_TRUE(Wnd()->IsDrawArea());
    EXPECT_EQ(0, Analyse()) << "the mode alone is no area";
}

TEST_F(PlaybackSmartSearchTest, TheWholePictureGoesOutUnchangedAndItsHitsShowInTheWindowsRow) {
    ASSERT_TRUE(simctl::SetSmartHits("dvr", 2, {{m_t + 2, m_t + 4}, {m_t + 182, m_t + 185}}));
    ASSERT_TRUE(PlayPorch());
    Data()->m_pSensitivitySlider->OnSetLevel(2);
    ASSERT_EQ(3, Data()->m_iSensitivity);
    Wnd()->OnDrawArea();
    Wnd()->OnDrawFullScreen();
    EXPECT_TRUE(Wnd()->OverlayView().fullScreenArea);
    simctl::ClearCallLog();
    EXPECT_EQ(1, Analyse());
    EXPECT_EQ(std::vector<std::string>{"channel=2 cells=396 box=r0-17,c0-21 sensitivity=3"}, Searches());
    EXPECT_EQ((std::vector<std::pair<time_t, time_t>>{{m_t + 2, m_t + 4}, {m_t + 182, m_t + 185}}), HitMarks());
    EXPECT_FALSE(Wnd()->IsFullScreenArea()) << "the area is cleared";
    EXPECT_TRUE(Wnd()->IsDrawArea()) << "drawing goes on";
    EXPECT_EQ(0, CSmartSearchGrid::CountMarked(*reinterpret_cast<const Grid*>(Wnd()->AnalysisScope())));
}

TEST_F(PlaybackSmartSearchTest, AnAreaUnderOneCellStillSearchesWithAnEmptyGrid) {
    ASSERT_TRUE(PlayPorch());
    Wnd()->OnDrawArea();
    Drag(QPoint(1, 1), QPoint(3, 3));
    simctl::ClearCallLog();
    EXPECT_EQ(1, Analyse());
    ASSERT_EQ(1u, Searches().size());
    EXPECT_NE(std::string::npos, Searches()[0].find("cells=0 box=none")) << Searches()[0];
}

// Hits at 8:00:02 and 8:03:02: from the start the next hit is the later one
// (the one under way lies within the step), and back again the earlier one.
// With windows kept in step, the group goes to the hit.
TEST_F(PlaybackSmartSearchTest, StepsBetweenHitsAndTheWindowsInStepFollow) {
    ASSERT_TRUE(simctl::SetSmartHits("dvr", 2, {{m_t + 2, m_t + 4}, {m_t + 182, m_t + 185}}));
    ASSERT_TRUE(simctl::SetRecordings(
        "dvr", 3,
        {kelotest::PlaybackRecording(m_t, m_t + 8), kelotest::PlaybackRecording(m_t + 60, m_t + 68),
         kelotest::PlaybackRecording(m_t + 180, m_t + 188)}));
    Install(0, m_recorded[2]);
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(PlayPorch());
    Wnd()->OnDrawArea();
    Wnd()->OnDrawFullScreen();
    ASSERT_EQ(1, Analyse());
    Form()->m_pSynchronousChkBox->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_TRUE(Data()->IsSyncPlayback());

    const auto at = [&](int id) { return static_cast<long>(Remote(id)->GetPlayer().GetOSDTime()); };
    kelotest::AdvanceClockDuringCall([&] { Wnd()->OnDynamicNext(); });
    EXPECT_FALSE(Data()->m_pNextEventBtn->isEnabled()) << "until the window shows the hit";
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return at(kWindow) >= m_t + 182 && at(kWindow) < m_t + 188; }))
        << at(kWindow) - m_t;
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return at(0) >= m_t + 182 && at(0) < m_t + 188; }))
        << "the group follows: " << at(0) - m_t;

    kelotest::AdvanceClockDuringCall([&] { Wnd()->OnDynamicPrevious(); });
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return at(kWindow) >= m_t + 2 && at(kWindow) < m_t + 8; }))
        << at(kWindow) - m_t;
    Form()->m_pSynchronousChkBox->setChecked(false);
}

// Cancelled at once: the thread is told to stop and joined; the drawn area
// stays, so the next search goes out with the same cells.
TEST_F(PlaybackSmartSearchTest, ACancelledSearchKeepsTheAreaForTheNextOne) {
    ASSERT_TRUE(simctl::SetSmartHits("dvr", 2, {{m_t + 2, m_t + 4}}));
    ASSERT_TRUE(ShowPlayingWithAnArea());
    simctl::ClearCallLog();
    int busyDialogs = 0;
    {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            ++busyDialogs;
            auto* busy = qobject_cast<ChaseDialog*>(&dialog);
            EXPECT_NE(nullptr, busy);
            if (busy != nullptr) {
                emit busy->SignalCancel();
            }
            return static_cast<int>(QDialog::Rejected);
        });
        // The thread ends on a stepping clock: it may be pausing between
        // polls of the device.
        kelotest::AdvanceClockDuringCall([&] { Wnd()->OnAnalysis(); });
    }
    EXPECT_EQ(1, busyDialogs);
    EXPECT_TRUE(Wnd()->IsDrawArea());
    const size_t cancelled = Searches().size();
    EXPECT_LE(cancelled, 1u);

    EXPECT_EQ(1, Analyse());
    const std::vector<std::string> searches = Searches();
    ASSERT_EQ(cancelled + 1, searches.size());
    EXPECT_EQ(std::string::npos, searches.back().find("cells=0 ")) << "the kept area: " << searches.back();
    EXPECT_EQ((std::vector<std::pair<time_t, time_t>>{{m_t + 2, m_t + 4}}), HitMarks());
}

// A new area that nothing moved in: the old marks go and the operator is
// told, as toast and event row.
TEST_F(PlaybackSmartSearchTest, ARedrawnAreaWithoutHitsClearsTheMarksAndSaysNoSmartFile) {
    ASSERT_TRUE(simctl::SetSmartHits("dvr", 2, {{m_t + 2, m_t + 4}}));
    ASSERT_TRUE(ShowPlayingWithAnArea());
    ASSERT_EQ(1, Analyse());
    ASSERT_EQ(1u, HitMarks().size());
    Toasts();

    ASSERT_TRUE(simctl::SetSmartHits("dvr", 2, {}));
    Drag(QPoint(20, 20), QPoint(120, 90));
    const int rows = Events()->rowCount();
    ASSERT_EQ(1, Analyse());
    EXPECT_TRUE(HitMarks().empty()) << "neither drawn nor handed on as the row's spans";
    EXPECT_EQ(std::vector<QString>{"Hall Porch no smart file."}, Toasts());
    EXPECT_EQ(rows + 1, Events()->rowCount());
}

}  // namespace playback_smart_search_test
