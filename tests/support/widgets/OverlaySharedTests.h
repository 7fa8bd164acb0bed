/*
 * Drives the sound button with its pop-up, the draggable text box, the label and the OpenGL
 * drawer, and compares positions, signals and pixels. Placement and coordinate rules are checked
 * as tables through static functions, which need no window, and the widgets themselves then get
 * mouse events. The sound button keeps requests apart from state: a user's click or drag comes out
 * as a signal, while the setters change the state without one. ForThisBuild takes the program's
 * expected value first and the library's second.
 */
#ifndef KELO_TESTS_UI_WIDGETS_OVERLAYSHAREDTESTS_H
#define KELO_TESTS_UI_WIDGETS_OVERLAYSHAREDTESTS_H

// The sound button and the widgets drawn over video, in both builds.

#include "WidgetTestSupport.h"

#include "Public/Overlay/CDrawWithOpenGL.h"
#include "Public/Overlay/CLabel.h"
#include "Public/Overlay/CTextFrame.h"
#include "Public/Volume/CVolumeButton.h"
#include "Public/Volume/CVolumeWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_1_1>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace kelotest {

TEST_P(WidgetTest, VolumePopupStaysOnTheAvailableArea) {
    const QRect area(0, 0, 1000, 700);
    const QSize popup(27, 128);
    struct {
        const char* what;
        QRect button;
        QPoint placed;
    } rows[] = {
        {"centred above", QRect(400, 500, 31, 24), QPoint(402, 372)},
        {"at the right edge, flush with it", QRect(980, 500, 31, 24), QPoint(973, 372)},
        {"below the area", QRect(400, 720, 31, 24), QPoint(402, 572)},
    };
    // The anchor centres the pop-up over the button: 400 + (31 - 27) / 2 = 402 and 500 - 128 =
    // 372. KeepInArea then shifts it by what sticks out: at the right edge 982 becomes 1000 - 27 =
    // 973, and below the area 592 becomes 700 - 128 = 572.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CVolumeButton::KeepInArea(CVolumeButton::PopupAnchor(row.button, popup), popup, area), row.placed);
    }

    // On the screen: at its top and at its right edge the pop-up is moved in.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CVolumeButton button(nullptr);
    button.resize(31, 24);
    // The first place leaves no room above the button, the second too little to its right, so the
    // plain anchor would be off the screen in both.
    for (const QPoint& at : {QPoint(screen.x() + 300, screen.y()), QPoint(screen.right() - 10, screen.y() + 300)}) {
        button.move(at);
        button.show();
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(button.Popup()->isVisible());
        EXPECT_TRUE(screen.contains(button.Popup()->frameGeometry()));
        // Hidden by hand, so that the next round's press finds the pop-up closed.
        button.Popup()->hide();
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    }
}

TEST_P(WidgetTest, VolumeSliderReportsOnlyTheUsersMoves) {
    CVolumeButton button(nullptr);
    QSignalSpy volume(&button, &CVolumeButton::SignalVolumeValueChanged);
    // A value set by the program is stored without a signal; otherwise setting the volume would
    // look like a user's wish to change it.
    button.SetVolumeValue(30000);
    EXPECT_EQ(button.GetVolumeValue(), 30000);
    EXPECT_EQ(volume.count(), 0);
    button.SetVoiceOpened(true);
    QSlider* slider = button.Popup()->Slider();
    // Stands in for a drag with the mouse: handle down, moved, let go. The whole drag must give
    // one signal.
    slider->setSliderDown(true);
    slider->setSliderPosition(20000);
    slider->setSliderDown(false);
    ASSERT_EQ(volume.count(), 1);
    EXPECT_EQ(volume.at(0).at(0).toInt(), 20000);
    EXPECT_EQ(slider->maximum(), 65535);
}

TEST_P(WidgetTest, VolumeSoundButtonOnlyAsksAndTheSliderFollowsTheOutcome) {
    CVolumeButton button(nullptr);
    QSignalSpy asked(&button, &CVolumeButton::SignalVoiceOpened);
    QSlider* slider = button.Popup()->Slider();
    EXPECT_FALSE(slider->isEnabled());
    button.Popup()->SoundButton()->click();
    ASSERT_EQ(asked.count(), 1);
    // The signal carries the state asked for, the opposite of the present one: true while the
    // sound is closed, false once it is open. The button itself changes nothing until
    // SetVoiceOpened reports the outcome, so a refused request needs no undoing.
    EXPECT_TRUE(asked.at(0).at(0).toBool());
    EXPECT_FALSE(button.VoiceIsOpened());
    EXPECT_FALSE(slider->isEnabled());
    button.SetVoiceOpened(true);
    EXPECT_TRUE(slider->isEnabled());
    button.Popup()->SoundButton()->click();
    ASSERT_EQ(asked.count(), 2);
    EXPECT_FALSE(asked.at(1).at(0).toBool());
    button.SetVoiceOpened(false);
    EXPECT_FALSE(slider->isEnabled());
}

TEST_P(WidgetTest, VolumePopupStartsAtTheSharedVolumeWhereTheBinaryHasOne) {
    CVolumeButton button(nullptr);
    button.resize(31, 24);
    button.move(300, 300);
    button.show();
    QSignalSpy volume(&button, &CVolumeButton::SignalVolumeValueChanged);
    button.SetVolumeValue(1234);
    // The test has given the provider no volume yet, so opening the pop-up keeps the button's own
    // 1234.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.GetVolumeValue(), 1234);
    button.Popup()->hide();
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    // The shared volume is read when the pop-up opens, so it takes a new press for 0x7FFF to
    // replace 1234, and that too happens without a signal.
    Provider().soundVolume = 0x7FFF;
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.GetVolumeValue(), 0x7FFF);
    EXPECT_EQ(volume.count(), 0);
    // A toolbar that hides its button takes the pop-up with it.
    ASSERT_TRUE(button.Popup()->isVisible());
    button.hide();
    EXPECT_FALSE(button.Popup()->isVisible());
}

TEST_P(WidgetTest, VolumePressOnTheButtonWhileOpenClosesThePopupForGood) {
    CVolumeButton button(nullptr);
    button.resize(31, 24);
    button.move(300, 300);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // Presses go to the native window rather than to the widget, so that Qt routes them as real
    // ones and an open pop-up gets them first. Sent to the widget, they would bypass the pop-up.
    QWindow* window = button.windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(button.Popup()->isVisible());
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(10, 10));
    // The release that belongs to the opening press must leave the pop-up open.
    ASSERT_TRUE(button.Popup()->isVisible());
    // The press lands on the button under the open pop-up.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(button.Popup()->isVisible());
    // Whether the closing press is replayed is the platform's choice; the
    // pop-up has asked for it not to be.
    EXPECT_TRUE(button.Popup()->testAttribute(Qt::WA_NoMouseReplay));
    // The end of the closing click must not open the pop-up again.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(button.Popup()->isVisible());
}

// Where a released box goes: the first edge found outside is mended.
TEST_P(WidgetTest, TextFramePullBackTable) {
    // Built from two corners, so both belong to the rectangle: right() is 500 and bottom() is 400.
    const QRect border(QPoint(100, 100), QPoint(500, 400));
    struct {
        const char* what;
        QPoint at;
        QPoint placed;
    } rows[] = {
        {"inside", QPoint(200, 200), QPoint(200, 200)},
        {"left and bottom: left only", QPoint(90, 390), QPoint(101, 390)},
        {"then the bottom", QPoint(101, 390), QPoint(101, 369)},
        {"top and right: top only", QPoint(450, 95), QPoint(450, 101)},
        {"right", QPoint(450, 200), QPoint(419, 200)},
    };
    // The 80 by 30 box lands just inside the border: left and top at 100 + 1 = 101, right at 500 -
    // 80 - 1 = 419, bottom at 400 - 30 - 1 = 369. One call mends one edge, so the second row's
    // result, still too low, is the third row's input.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(CTextFrame::PulledBack(QRect(row.at, QSize(80, 30)), border), row.placed);
    }
}

TEST_P(WidgetTest, TextFrameFollowsTheCursorOnlyWhileWhollyInsideItsBorder) {
    CTextFrame frame(nullptr);
    EXPECT_EQ(frame.windowType(), ForThisBuild(Qt::ToolTip, Qt::Dialog));
    frame.SetNumber(3);
    frame.SetBorder(QPoint(100, 100), QPoint(500, 400));
    frame.setGeometry(120, 120, 80, 30);
    frame.show();
    QSignalSpy pressed(&frame, &CTextFrame::SignalMousePressed);
    QSignalSpy released(&frame, &CTextFrame::SignalMouseRelease);
    // Takes screen points and works out the local one at each call, since the box moves between
    // events. A move names no button of its own and passes the held ones separately, as Qt does.
    auto send = [&frame](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
        QMouseEvent event(type, frame.mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&frame, &event);
    };
    // Grips the box 10 pixels in from its corner at (120, 120), so it follows at the cursor minus
    // (10, 10).
    send(QEvent::MouseButtonPress, QPoint(130, 130), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(frame.TextLabel()->styleSheet().contains(QLatin1String("rgb(0, 0, 255)")));
    send(QEvent::MouseMove, QPoint(300, 200), Qt::LeftButton);
    EXPECT_EQ(frame.pos(), QPoint(290, 190));
    // The cursor is beyond the border's right edge at 500, so the box stays where it is.
    send(QEvent::MouseMove, QPoint(600, 200), Qt::LeftButton);
    EXPECT_EQ(frame.pos(), QPoint(290, 190));
    // Past the right edge the box no longer follows, even back inside.
    send(QEvent::MouseMove, QPoint(490, 200), Qt::LeftButton);
    EXPECT_EQ(frame.pos(), QPoint(480, 190));
    send(QEvent::MouseMove, QPoint(300, 300), Qt::LeftButton);
    EXPECT_EQ(frame.pos(), QPoint(480, 190));
    // Letting go pulls the box back to 419, and the signal reports its number with this settled
    // place, not the one it was dragged to.
    send(QEvent::MouseButtonRelease, QPoint(300, 300), Qt::NoButton);
    EXPECT_EQ(frame.pos(), QPoint(419, 190));
    EXPECT_TRUE(frame.TextLabel()->styleSheet().contains(QLatin1String("rgb(255, 255, 255)")));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 3);
    EXPECT_EQ(released.at(0).at(1).toPoint(), QPoint(419, 190));
    // The label leaves 2 pixels free on each side of the 80 by 30 box.
    EXPECT_EQ(frame.TextLabel()->geometry(), QRect(2, 2, 76, 26));
}

TEST_P(WidgetTest, TextFrameShowsANewTextInArial12AndIgnoresTheSame) {
    CTextFrame frame(nullptr);
    frame.SetShowText(QStringLiteral("Gate"));
    EXPECT_EQ(frame.TextLabel()->text().toStdString(), "Gate");
    EXPECT_EQ(frame.TextLabel()->font().family().toStdString(), "Arial");
    EXPECT_EQ(frame.TextLabel()->font().pointSize(), 12);
    // A font set by hand works as a marker: it survives when the same text is set again, and a new
    // text puts the 12 point font back.
    frame.TextLabel()->setFont(QFont(QStringLiteral("Courier"), 20));
    frame.SetShowText(QStringLiteral("Gate"));
    EXPECT_EQ(frame.TextLabel()->font().pointSize(), 20);
    frame.SetShowText(QStringLiteral("Yard"));
    EXPECT_EQ(frame.TextLabel()->font().pointSize(), 12);
    EXPECT_EQ(CTextFrame::GetTextFont(), QFont(QStringLiteral("Arial"), 12));
}

TEST_P(WidgetTest, LabelReportsDoubleClicksInTheProgramAndIsNarrowInTheLibrary) {
    CLabel label;
    QSignalSpy doubled(&label, &CLabel::SignalDoubleClicked);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), ForThisBuild(1, 0));
    // QWIDGETSIZE_MAX is Qt's default and means no limit on the width.
    EXPECT_EQ(label.maximumWidth(), ForThisBuild(QWIDGETSIZE_MAX, 150));
}

TEST_P(WidgetTest, WindowPixelsToDeviceCoordinatesTable) {
    struct {
        float x, y, w, h;
        QPointF device;
    } rows[] = {
        {0, 0, 640, 480, QPointF(-1, 1)},           {640, 480, 640, 480, QPointF(1, -1)},
        {320, 240, 640, 480, QPointF(0, 0)},        {160, 360, 640, 480, QPointF(-0.5, -0.5)},
        {1, 1, 3, 3, QPointF(-1.0f / 3, 1.0f / 3)},
    };
    // Pixels count down from the top left, device coordinates up from the centre: x is 2 * 160 /
    // 640 - 1 = -0.5 and y is 1 - 2 * 360 / 480 = -0.5. Thirds have no exact float, hence the
    // tolerant comparison.
    for (const auto& row : rows) {
        const QPointF device = CDrawWithOpenGL::ToDevice(row.x, row.y, row.w, row.h);
        EXPECT_FLOAT_EQ(static_cast<float>(device.x()), static_cast<float>(row.device.x())) << row.x;
        EXPECT_FLOAT_EQ(static_cast<float>(device.y()), static_cast<float>(row.device.y())) << row.y;
    }
}

TEST_P(WidgetTest, DrawnRectangleIsAOnePixelOutlineAlongTheWindowsEdges) {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // The checks need the OpenGL 1.1 functions of a desktop context, so a machine without one
    // skips the test instead of failing it.
    if (!context.create() || !context.makeCurrent(&surface) || context.isOpenGLES() ||
        context.versionFunctions<QOpenGLFunctions_1_1>() == nullptr) {
        GTEST_SKIP() << "no desktop OpenGL context here";
    }
    constexpr int w = 64;
    constexpr int h = 48;
    // Drawing goes to a framebuffer object, whose pixels can be read back, not to the offscreen
    // surface.
    QOpenGLFramebufferObject target(w, h);
    ASSERT_TRUE(target.bind());
    auto* gl = context.versionFunctions<QOpenGLFunctions_1_1>();
    gl->glViewport(0, 0, w, h);
    gl->glClearColor(0, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    // A wide line left behind by another drawer.
    gl->glLineWidth(5.0f);
    CDrawWithOpenGL draw;
    draw.SetColor(255, 0, 0);
    draw.DrawRect(QPoint(16, 12), QPoint(48, 36), w, h);
    GLfloat width = 0;
    gl->glGetFloatv(GL_LINE_WIDTH, &width);
    // Must be 1 despite the 5 set above, so the drawer sets its own width and does not inherit
    // one.
    EXPECT_EQ(width, 1.0f);
    gl->glFinish();
    // The picture is returned with its top row first, so y counts down as in the window
    // coordinates given to DrawRect.
    const QImage picture = target.toImage();
    auto red = [&picture](int x, int y) { return qRed(picture.pixel(x, y)) > 128; };
    // The top edge is drawn, one pixel thick, and the inside left empty.
    int thick = 0;
    // Column 32 is halfway between the sides at 16 and 48. Rows 8 to 16 surround the edge at 12,
    // which allows for rounding to a neighbouring row, while the count still demands a single one.
    for (int y = 8; y < 17; ++y) {
        thick += red(32, y) ? 1 : 0;
    }
    EXPECT_EQ(thick, 1);
    EXPECT_FALSE(red(32, 24));
    draw.SetLineWidth(3);
    draw.DrawLine(QPoint(0, 0), QPoint(w, h), w, h);
    // Reads the width back from the context, as the pixels of a slanted line would be a poor
    // measure of it.
    gl->glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 3.0f);
    target.release();
    context.doneCurrent();
}

}  // namespace kelotest

#endif
