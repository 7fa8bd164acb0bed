/*
 * Drives the preview widget with synthetic mouse events and slots called by name, then checks the
 * rectangles it holds and the SDK structures it fills from them. A test builds a PreviewOnHost,
 * which sizes the drawing space to 352 by 288, then picks a draw mode before it draws, because the
 * mode decides what a drag produces. Rectangles are read back through Shapes(), by index.
 */
#include <memory>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "preview/CStreamPreviewWnd.h"

namespace streampreviewwndtest {
namespace {

using YKConfig::CStreamPreviewWnd;

// QRect's right and bottom are inclusive: a rectangle from 10 to 60 is 51 wide, not 50.
std::vector<int> CoordsOf(const QRect& r) { return {r.left(), r.top(), r.right(), r.bottom()}; }

// A move with no button pressed, as mouse tracking delivers it.
void Hover(QWidget& w, QPoint pt, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, pt, w.mapToGlobal(pt), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
}

// The held button travels in the move's buttons state, so the second Hover must pass LeftButton;
// without it the widget would see a plain hover between press and release.
void Drag(QWidget& w, QPoint from, QPoint to) {
    Hover(w, from);
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    Hover(w, to, Qt::LeftButton);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, to);
}

struct PreviewOnHost {
    QWidget host;
    // Declared after host, so it is destroyed first. Should the host have become its parent, the
    // preview has left it by then and is not deleted twice.
    std::unique_ptr<CStreamPreviewWnd> owner = std::make_unique<CStreamPreviewWnd>(nullptr);
    CStreamPreviewWnd* preview = owner.get();
    PreviewOnHost() {
        host.resize(352, 288);
        host.show();
        preview->SetPlayWinPos(&host);
        preview->SetPreviewSize(0);
    }
};

TEST(StreamPreviewWnd, DragsDrawTheModelsRectangles) {
    PreviewOnHost f;
    EXPECT_TRUE(f.preview->hasMouseTracking());
    f.preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_MOTION);
    Drag(*f.preview, {35, 20}, {100, 70});
    // Motion mode snaps to a grid; the values fit rounding down to multiples of 16: 35 to 32, 20
    // to 16, 100 to 96, 70 to 64.
    EXPECT_EQ(CoordsOf(f.preview->Shapes().Rect(0)), (std::vector<int>{32, 16, 96, 64}));
    // The right-middle handle shows its cursor on hover.
    Hover(*f.preview, {93, 40});
    // The point lies 3 px inside the right edge at 96 and halfway down, (16 + 64) / 2 = 40, so a
    // near hit is enough.
    EXPECT_EQ(f.preview->cursor().shape(), Qt::SizeHorCursor);

    f.preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_PRIVACY);
    f.preview->ClearRect();
    Drag(*f.preview, {13, 17}, {51, 49});
    // Privacy mode keeps the exact pixels, with no grid.
    EXPECT_EQ(CoordsOf(f.preview->Shapes().Rect(0)), (std::vector<int>{13, 17, 51, 49}));
    // Not editable: a drag changes nothing and shows the arrow.
    f.preview->m_bEditable = false;
    Drag(*f.preview, {100, 100}, {200, 200});
    EXPECT_EQ(f.preview->GetValidRectCount(), 1);
    EXPECT_EQ(f.preview->cursor().shape(), Qt::ArrowCursor);
}

TEST(StreamPreviewWnd, ExpertAreaFollowsThePagesAreaIndex) {
    PreviewOnHost f;
    f.preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_MOTION_EXPERT);
    f.preview->m_iCurAreaIndex = 5;
    Drag(*f.preview, {10, 10}, {60, 40});
    EXPECT_EQ(CoordsOf(f.preview->Shapes().Rect(5)), (std::vector<int>{10, 10, 60, 40}));
    NET_DVR_PICCFG_V40 picture{};
    f.preview->GetMotionExPlace(picture, 6);
    // 10 to 60 inclusive is 51 pixels, stored as a fraction of the 352 px width.
    EXPECT_FLOAT_EQ(picture.struMotion.struMotionArea[5].fWidth, 51.0f / 352.0f);
}

TEST(StreamPreviewWnd, ButtonSlots) {
    PreviewOnHost f;
    f.preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_TAMPER);
    QMetaObject::invokeMethod(f.preview, "OnBtnWholeArea");
    // The whole area ends at 352 and 288, not at the last pixels 351 and 287.
    EXPECT_EQ(CoordsOf(f.preview->Shapes().Rect(0)), (std::vector<int>{0, 0, 352, 288}));
    EXPECT_EQ(f.preview->Shapes().Selected(), 0);
    // Deletes the selected rectangle, which is why the selection is checked first.
    QMetaObject::invokeMethod(f.preview, "OnBtnDelet");
    EXPECT_EQ(f.preview->GetValidRectCount(), 0);

    f.preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_PRIVACY);
    Drag(*f.preview, {10, 10}, {50, 50});
    Drag(*f.preview, {100, 10}, {150, 50});
    ASSERT_EQ(f.preview->GetValidRectCount(), 2);
    QMetaObject::invokeMethod(f.preview, "OnBtnDeletAll");
    EXPECT_EQ(f.preview->GetValidRectCount(), 0);
    EXPECT_EQ(f.preview->Shapes().Selected(), -1);

    f.preview->SetBackLightWholeArea();
    EXPECT_EQ(CoordsOf(f.preview->Shapes().Rect(0)), (std::vector<int>{0, 0, 352, 288}));
}

TEST(StreamPreviewWnd, DroppedTextFrameIsWrittenBackDoubled) {
    PreviewOnHost f;
    f.preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_MODE_OSD);
    const QPoint global = f.preview->mapToGlobal(QPoint(40, 25));
    QMetaObject::invokeMethod(f.preview, "OnOSDMouseRelease", Q_ARG(int, 3), Q_ARG(QPoint, global));
    QMetaObject::invokeMethod(f.preview, "OnOSDMouseRelease", Q_ARG(int, 11), Q_ARG(QPoint, global));
    NET_DVR_SHOWSTRING_V30 strings{};
    // A position is written for a string with a size: 40 and 25 come back as 80 and 50. Size 0
    // below overwrites them with 0.
    strings.struStringInfo[3].wStringSize = 6;
    f.preview->GetShowStringPlace(strings, 3);
    EXPECT_EQ(strings.struStringInfo[3].wShowStringTopLeftX, 80);
    EXPECT_EQ(strings.struStringInfo[3].wShowStringTopLeftY, 50);
    strings.struStringInfo[3].wStringSize = 0;
    f.preview->GetShowStringPlace(strings, 3);
    EXPECT_EQ(strings.struStringInfo[3].wShowStringTopLeftX, 0);
    EXPECT_EQ(strings.struStringInfo[3].wShowStringTopLeftY, 0);
}

}  // namespace
}  // namespace streampreviewwndtest
