// The settings preview window without a camera: the on-screen text frames
// with the clock, the preview size and the conversions between the
// rectangles and the device's motion scope.
#include <cstring>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include "FixedTimeZone.h"
#include "LocalTimeFields.h"
#include "Public/Overlay/CTextFrame.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "widgets/ProgramLook.h"

namespace stream_preview_wnd_test {

// Drives a real preview window without a camera, the clock held by the simulation, and checks what
// it shows, draws and stores. The fixture puts the window on a host widget. The tests then fill
// text slots or rectangles, choose a draw mode and produce displayed frames, which move the clock
// text on and record the shapes drawn. The relayout after a frame goes through the event loop, so
// events are processed before the clock's label is read. Tests that depend on the motion grid set
// the preview size first, because the window has no motion rows until then.
QRect Corners(int left, int top, int right, int bottom) {
    QRect rect;
    // setCoords keeps right and bottom as given, where the QRect constructor would take a width
    // and a height. Corners(0, 0, 32, 32) therefore has right() 32, although its width() is 33;
    // the expectations below compare corners, not sizes.
    rect.setCoords(left, top, right, bottom);
    return rect;
}

void SetText(CStreamPreviewWnd& wnd, int index, const char* text) {
    std::memset(wnd.m_szOSDText[index], 0, CStreamPreviewWnd::kOsdTextBytes);
    // strncpy adds no terminating zero when the text is kOsdTextBytes long or longer. That is a
    // legal state of a slot here, and the long line further down relies on it.
    std::strncpy(wnd.m_szOSDText[index], text, CStreamPreviewWnd::kOsdTextBytes);
}

std::string ClockText(const CStreamPreviewWnd& wnd) {
    // Reads up to the first zero byte, which is fine for the clock because its 19 characters are
    // shorter than the slot's kOsdTextBytes.
    return std::string(wnd.m_szOSDText[CStreamPreviewWnd::kClockText]);
}

// The window on a bare host, the clock held at 2013-05-07 09:03:27 local
// time.
class StreamPreviewWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetTime takes milliseconds, hence the factor of 1000. The local time is worked out in
        // the zone of m_zone, which is a member and so already exists when SetUp runs.
        simctl::SetTime(static_cast<int64_t>(kelotest::LocalTime(2013, 5, 7, 9, 3, 27)) * 1000);
        m_host = std::make_unique<QWidget>();
        m_host->resize(400, 320);
        // The host is the Qt parent and owns the window, so m_wnd stays a plain pointer and must
        // not be deleted by a test.
        m_wnd = new CStreamPreviewWnd(m_host.get());
        m_host->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // Deleting the host deletes the window with it, while the clock is still held; m_wnd
        // dangles from here on. Real time comes back after that, so the next test does not inherit
        // the held clock.
        m_host.reset();
        simctl::UseRealTime();
    }

    // The texts of the device's eight and the channel name.
    void FillTexts() {
        const char* texts[] = {"Front", "", "Gate 2", "", "", "", "", "", "Lobby"};
        for (int i = 0; i < 9; ++i) {
            SetText(*m_wnd, i, texts[i]);
            m_wnd->SetRectDisplay(i, true);
        }
        // Slot 9 gets its show flag but no text: the clock writes that text itself with the first
        // displayed frame.
        m_wnd->SetRectDisplay(9, true);
    }
    // One displayed frame, and the relayout it queues.
    void Frame() {
        m_wnd->DrawRectWithOpenGL();
        QCoreApplication::processEvents();
    }

    // Declared ahead of the widgets, so it is set up before them and outlives them.
    kelotest::FixedTimeZone m_zone{"UTC-8"};
    std::unique_ptr<QWidget> m_host;
    CStreamPreviewWnd* m_wnd = nullptr;
};

TEST_F(StreamPreviewWndTest, EmptyTextsStayHiddenWhateverTheShowFlagSays) {
    FillTexts();
    m_wnd->SetRectDisplay(2, false);
    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
    // Slots 1 and 3 are flagged but empty, slot 2 has "Gate 2" but its flag is off, and slot 9 is
    // flagged but still empty because no frame has been displayed. Just 0 and 8 have both a text
    // and the flag.
    struct {
        int index;
        bool visible;
    } const expected[] = {{0, true}, {1, false}, {2, false}, {3, false}, {8, true}, {9, false}};
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& e : expected) {
            ASSERT_NE(nullptr, m_wnd->OsdFrame(e.index));
            EXPECT_EQ(e.visible, m_wnd->OsdFrame(e.index)->isVisible()) << "text " << e.index << " pass " << pass;
        }
        // The second pass checks that laying the frames out again does not bring a hidden one
        // back.
        m_wnd->ShowOSDDlg();
    }
    // Out of range: ignored.
    m_wnd->SetRectDisplay(10, true);
    m_wnd->SetRectDisplay(-1, true);
    EXPECT_EQ(nullptr, m_wnd->OsdFrame(10));

    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_TAMPER);
    for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
        EXPECT_FALSE(m_wnd->OsdFrame(i)->isVisible()) << "leaving the text mode hides text " << i;
    }
}

TEST_F(StreamPreviewWndTest, ATextFrameReleasedSomewhereStoresItsPlaceInItsSlot) {
    FillTexts();
    // A corner pair with no extent is enough, since a text's place is the top left corner of its
    // rectangle. Slot 3 has no text, so its frame is placed even though it stays hidden.
    m_wnd->m_rcOSD[3] = Corners(20, 30, 20, 30);
    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
    EXPECT_EQ(m_wnd->mapToGlobal(QPoint(20, 30)), m_wnd->OsdFrame(3)->pos()) << "laid out at its slot";

    // The signal carries screen coordinates and the slot holds window coordinates. The point is
    // mapped out here and the window has to map it back, which makes the result independent of
    // where the host sits on the screen.
    const QPoint global = m_wnd->mapToGlobal(QPoint(117, 64));
    emit m_wnd->OsdFrame(3)->SignalMouseRelease(3, global);
    EXPECT_EQ(QPoint(117, 64), m_wnd->m_rcOSD[3].topLeft());

    // The copy covers the whole array, so an index one past the end or below zero that landed in
    // some other slot would be noticed.
    QRect before[CStreamPreviewWnd::kOsdCount];
    std::copy(std::begin(m_wnd->m_rcOSD), std::end(m_wnd->m_rcOSD), before);
    m_wnd->OnOSDMouseRelease(10, global);
    m_wnd->OnOSDMouseRelease(-1, global);
    for (int i = 0; i < CStreamPreviewWnd::kOsdCount; ++i) {
        EXPECT_EQ(before[i], m_wnd->m_rcOSD[i]) << "slot " << i;
    }
}

TEST_F(StreamPreviewWndTest, TheClockRunsWithTheFramesAndStandsWhilePausedOrDragged) {
    FillTexts();
    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
    QSignalSpy timeOk(m_wnd, &CStreamPreviewWnd::SignalGetTimeOK);
    Frame();
    EXPECT_EQ("2013-05-07 09:03:27", ClockText(*m_wnd));
    EXPECT_EQ(19u, ClockText(*m_wnd).size());
    // One displayed frame raises the signal once.
    EXPECT_EQ(1, timeOk.count());
    EXPECT_EQ(QStringLiteral("2013-05-07 09:03:27"), m_wnd->OsdFrame(9)->GetShowText()) << "the relayout shows it";

    // The steps build on each other, each starting from the clock text and mode the one before it
    // left, so they cannot be reordered. The act runs first, then time passes, then a frame is
    // displayed.
    struct Step {
        const char* what;
        void (*act)(CStreamPreviewWnd&);
        int64_t advanceMs;
        const char* clock;
    };
    // clang-format off
    const Step steps[] = {
        {"a press on a frame stops the clock", [](CStreamPreviewWnd& w) { w.OnOSDMousePressed(); }, 2000,
         "2013-05-07 09:03:27"},
        {"its release starts it again", [](CStreamPreviewWnd& w) { w.OnOSDMouseRelease(0, w.mapToGlobal(QPoint(5, 5))); },
         0, "2013-05-07 09:03:29"},
        {"leaving the text mode stops it", [](CStreamPreviewWnd& w) { w.EndDrawOSD(); }, 5000, "2013-05-07 09:03:29"},
        {"coming back starts it", [](CStreamPreviewWnd& w) { w.SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD); }, 0,
         "2013-05-07 09:03:34"},
    };
    // clang-format on
    for (const Step& step : steps) {
        step.act(*m_wnd);
        // Time moves on after the act, so the 2000 ms pass while the clock is stopped and the text
        // stays at :27. The release then shows :29 at once, since the clock is read anew and not
        // counted on from where it stood. With the further 5000 ms it ends at :34.
        if (step.advanceMs > 0) {
            kelotest::AdvanceClock(step.advanceMs);
        }
        Frame();
        EXPECT_EQ(step.clock, ClockText(*m_wnd)) << step.what;
    }
    EXPECT_EQ(QStringLiteral("2013-05-07 09:03:34"), m_wnd->OsdFrame(9)->GetShowText());
}

// Under the program's style sheet and font each shown frame's label is as
// wide as its text drawn in the label's own font: the date and a line as
// long as a device holds stand whole.
TEST_F(StreamPreviewWndTest, TextFramesHoldTheirTextsInTheFontTheyDrawThemIn) {
    kelotest::ScopedProgramLook look;
    // Without the style sheet and font the widths below would be measured in another look and
    // prove nothing, so the test ends here if they fail to load.
    ASSERT_TRUE(look.Loaded());
    FillTexts();
    const QString longLine = QStringLiteral("Parking level -1, north gate, lanes 12 to 14");
    // The line has to fill the slot exactly, leaving no room for a terminating zero. Shortening
    // the text or changing the slot size would silently lose that case, so the length is asserted.
    ASSERT_EQ(CStreamPreviewWnd::kOsdTextBytes, longLine.size());
    SetText(*m_wnd, 2, longLine.toLatin1().constData());
    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
    // The clock's frame shows once the first frame has given it its text.
    Frame();
    m_wnd->ShowOSDDlg();
    const struct {
        int slot;
        QString text;
    } shown[] = {{2, longLine}, {CStreamPreviewWnd::kClockText, QStringLiteral("2013-05-07 09:03:27")}};
    for (const auto& row : shown) {
        SCOPED_TRACE(row.text.toStdString());
        CTextFrame* frame = m_wnd->OsdFrame(row.slot);
        ASSERT_NE(nullptr, frame);
        ASSERT_TRUE(frame->isVisible());
        const QLabel* label = frame->TextLabel();
        ASSERT_EQ(row.text, label->text());
        // Measured with the label's own metrics, after the style sheet has been applied. A frame
        // sized with a different font would come out too narrow here and cut the text off.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(row.text));
        EXPECT_GE(label->height(), label->fontMetrics().height());
    }
}

TEST_F(StreamPreviewWndTest, AFullTextWithoutAZeroByteShowsWhole) {
    std::memset(m_wnd->m_szOSDText[2], 'A', CStreamPreviewWnd::kOsdTextBytes);
    // The neighbouring slot is filled with another letter, so a read that ran on past slot 2 would
    // show up as B's after the A's.
    std::memset(m_wnd->m_szOSDText[3], 'B', CStreamPreviewWnd::kOsdTextBytes);
    m_wnd->BeginDrawOSD();
    EXPECT_EQ(QString(CStreamPreviewWnd::kOsdTextBytes, QLatin1Char('A')), m_wnd->OsdFrame(2)->GetShowText());
}

TEST_F(StreamPreviewWndTest, EachFrameDrawsTheCurrentModesShapesAsTheViewLeftThem) {
    // The size comes first because it gives the grid its 18 rows; the cell list below has to match
    // them, 18 * 22 = 396 entries.
    m_wnd->SetPreviewSize(0);
    QVector<bool> cells(18 * 22, false);
    cells[1] = true;
    m_wnd->SetMotionCellInfo(cells);
    m_wnd->m_rcArea[0] = Corners(16, 16, 30, 30);
    struct Case {
        CStreamPreviewWnd::DrawModeType mode;
        size_t primitives;
    };
    // One marked cell gives one primitive in motion mode and one rectangle gives one in privacy
    // mode, while the 396 of the tamper mode equals the number of cells in the grid. The count is
    // taken anew with each mode, so shapes from the previous mode must not remain.
    const Case cases[] = {{CStreamPreviewWnd::DRAW_MOTION, 1},
                          {CStreamPreviewWnd::DRAW_TAMPER, 396},
                          {CStreamPreviewWnd::DRAW_PRIVACY, 1},
                          {CStreamPreviewWnd::DRAW_NONE, 0}};
    for (const Case& c : cases) {
        m_wnd->SetRegisterDrawFun(c.mode);
        Frame();
        EXPECT_EQ(c.primitives, m_wnd->LastDrawn().size()) << c.mode;
    }
    // Written directly, without publishing: the next frame on the GUI
    // thread sees it.
    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_PRIVACY);
    m_wnd->m_rcArea[1] = Corners(40, 40, 80, 80);
    m_wnd->m_iSelRect = 1;
    Frame();
    // The second rectangle and its selection raise the count from 1 to 11, which shows that both
    // direct writes reached the frame.
    EXPECT_EQ(1u + 8 + 1 + 1, m_wnd->LastDrawn().size());
}

TEST_F(StreamPreviewWndTest, WithoutOpenGLTheOverlayIsPaintedWithThePlayersPainter) {
    // A frame twice the preview's size: the shapes scale with it.
    QImage frame(704, 576, QImage::Format_RGB32);
    frame.fill(Qt::black);
    m_wnd->m_rcArea[0] = Corners(40, 40, 80, 80);
    // With no selected rectangle the mask is the only shape, so the pixels checked below are not
    // covered by selection marks.
    m_wnd->m_iSelRect = -1;
    m_wnd->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_PRIVACY);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&frame);
        DrawFun(0, &painter, m_wnd);
    }
    // At the doubled scale the mask runs from 80 to 160. Pixel 120 is inside it, but would lie
    // outside an unscaled mask that ends at 80; pixel 170 is just past the scaled edge.
    EXPECT_EQ(qRgb(130, 130, 130), frame.pixel(120, 120)) << "inside the mask";
    EXPECT_EQ(qRgb(0, 0, 0), frame.pixel(170, 170)) << "outside it";
    EXPECT_EQ(1u, m_wnd->DrawPasses());
}

TEST_F(StreamPreviewWndTest, PreviewSizeSetsTheGridAndKeepsTheRectangles) {
    struct Case {
        int ntsc;
        int height;
        int rows;
    };
    // A row is 16 pixels high, so 240 gives 15 rows and 288 gives 18. The 7 shows that a value
    // other than 0 or 1 counts as NTSC too.
    const Case cases[] = {{1, 240, 15}, {0, 288, 18}, {7, 240, 15}};
    // Lies wholly below a height of 240, so clipping to the preview would change it in the first
    // case.
    m_wnd->m_rcArea[0] = Corners(0, 250, 32, 280);
    EXPECT_EQ(-1, m_wnd->GetMotionRows()) << "until the size is set";
    for (const Case& c : cases) {
        m_wnd->SetPreviewSize(c.ntsc);
        EXPECT_EQ(QSize(352, c.height), m_wnd->size()) << c.ntsc;
        EXPECT_EQ(c.rows, m_wnd->GetMotionRows()) << c.ntsc;
        // Passed in empty: the window sizes it to rows * 22, that is 330 or 396 cells.
        QVector<bool> cells;
        m_wnd->GetMotionCellInfo(cells);
        EXPECT_EQ(c.rows * 22, cells.size()) << c.ntsc;
        EXPECT_EQ(Corners(0, 250, 32, 280), m_wnd->m_rcArea[0]) << "kept, also below the NTSC height";
    }
}

TEST_F(StreamPreviewWndTest, RectanglesAndTheMotionScopeConvertBothWays) {
    // Counts the nonzero bytes of the whole scope, not just the visible grid, so a mark written
    // outside the 18 by 22 cells is counted as well.
    auto marked = [&] {
        int count = 0;
        for (const auto& row : m_wnd->MotionScope()) {
            for (uint8_t byte : row) {
                count += byte != 0 ? 1 : 0;
            }
        }
        return count;
    };
    // Before the size is set there are no rows: nothing is converted.
    m_wnd->m_rcArea[0] = Corners(0, 0, 32, 32);
    m_wnd->TransRectAreaToMotionScope();
    EXPECT_EQ(0, marked());
    // Even with a marked byte no rectangle comes out while the rows are unset, and the rectangle
    // stored earlier is cleared to zeros.
    m_wnd->MotionScope()[0][0] = 1;
    m_wnd->TranMotionScopeToRectArea();
    EXPECT_EQ(0, m_wnd->GetValidRectCount());
    EXPECT_EQ(Corners(0, 0, 0, 0), m_wnd->m_rcArea[0]);

    m_wnd->SetPreviewSize(0);
    struct Case {
        const char* what;
        QRect rect;
        int bytes;
    };
    // Corners are divided by the 16 pixel cell and the end cell is left out. For 16 to 47 that is
    // cell 1 up to but not including cell 2, so one column; 16 to 40 gives one row likewise. The
    // counts dropping from 4 to 1 to 0 also show that a conversion clears the marks of the one
    // before. The last case is held to the scope's 64 rows of 96 bytes, not to the smaller
    // preview.
    const Case cases[] = {
        {"two cells each way", Corners(0, 0, 32, 32), 4},
        {"ends inside a cell: that cell is not marked", Corners(16, 16, 47, 40), 1},
        {"less than a cell", Corners(16, 16, 30, 30), 0},
        {"reversed", Corners(64, 64, 16, 16), 0},
        // Corners the view took from the device: the scope's bounds hold.
        {"far outside the preview", Corners(-4000, -4000, 40000, 40000), 64 * 96},
    };
    for (const Case& c : cases) {
        m_wnd->m_rcArea[0] = c.rect;
        m_wnd->TransRectAreaToMotionScope();
        EXPECT_EQ(c.bytes, marked()) << c.what;
    }
    m_wnd->m_rcArea[0] = Corners(0, 0, 32, 32);
    m_wnd->TransRectAreaToMotionScope();
    // The first index is the row and the second the column. Cell 1 is the last one marked by a
    // corner at 32; row 2 begins there and stays clear.
    EXPECT_EQ(1, m_wnd->MotionScope()[1][1]);
    EXPECT_EQ(0, m_wnd->MotionScope()[2][0]);

    for (int row = 0; row < 18; ++row) {
        for (int column = 0; column < 22; ++column) {
            m_wnd->MotionScope()[row][column] = 1;
        }
    }
    m_wnd->TranMotionScopeToRectArea();
    // One rectangle for each marked cell, with neighbours not merged, numbered row by row: index
    // 395 is row 17, column 21, so its corner is at 21 * 16 = 336 and 17 * 16 = 272.
    EXPECT_EQ(396, m_wnd->GetValidRectCount());
    EXPECT_EQ(Corners(16, 0, 32, 16), m_wnd->m_rcArea[1]);
    EXPECT_EQ(Corners(336, 272, 352, 288), m_wnd->m_rcArea[395]);
    m_wnd->TransRectAreaToMotionScope();
    EXPECT_EQ(396, marked()) << "and back";
}

}  // namespace stream_preview_wnd_test
