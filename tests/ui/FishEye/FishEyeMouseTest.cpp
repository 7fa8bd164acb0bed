/*
 * Sends wheel and mouse events to fisheye views and checks the effect in up to three places: the
 * view's own parameters, the PTZ_DATA kept for it and the log of simulated library calls. A test
 * first lays out the views with Expand, then sends press, move and release in that order, because
 * a move works from what the press recorded and the release stores the result. Tests that need
 * particular drag handlers name them in CutModeWidget::m_allConfigMap before they call Expand.
 */
#include "FishEyeSteeringFixture.h"

#include <QtGlobal>

#include <cmath>

namespace {

using kelotest::FishEyeSteeringFixture;

class FishEyeMouseTest : public FishEyeSteeringFixture {};

// The debug traces of the drag handlers, in order.
QStringList g_traces;
// Installed as the Qt message handler, which must be a plain function, so its result goes to a
// list at namespace scope. While it is installed, messages without either suffix are swallowed.
// Trimming keeps stray blanks from upsetting the exact list comparison.
void KeepTrace(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains(QStringLiteral("_press")) || text.contains(QStringLiteral("_move"))) {
        g_traces.append(text.trimmed());
    }
}

TEST_F(FishEyeMouseTest, TheWheelZoomsAPtzViewInStepsWithinItsRangeAndStoresIt) {
    Expand(CutModeWidget::CELL_L_A_4Q);
    ViewWidget* ptz = View(3);
    // One step is 0.05, whatever the size of the delta: -15 still takes 0.5 to 0.45. Results are
    // held in 0 to 1, so 0.98 + 0.05 gives 1 and 0.02 - 0.05 gives 0.
    const struct {
        float from;
        int delta;
        float to;
    } steps[] = {{0.98f, 120, 1.0f}, {1.0f, 120, 1.0f}, {0.02f, -120, 0.0f}, {0.5f, -15, 0.45f}};
    for (const auto& step : steps) {
        ASSERT_TRUE(ptz->getFishControlSoft()->SetPTZZoom(step.from));
        Wheel(ptz, step.delta);
        EXPECT_NEAR(step.to, Zoom(ptz), 1e-6) << step.from << " by " << step.delta;
        // An entry from an earlier row may still be in the map, so finding one proves little; the
        // zoom comparison ties it to this step.
        ViewController::PTZ_DATA stored;
        ASSERT_TRUE(Stored(ptz, stored));
        EXPECT_NEAR(step.to, stored.zoom, 1e-6);
        EXPECT_EQ(MOVRA4_FEC_PTZ, stored.type);
    }

    // A zoom that cannot be read counts as 0.
    ASSERT_TRUE(ptz->getFishControlSoft()->SetPTZZoom(0.7f));
    simctl::FailNextCall("Movra4_FEC_GetParam", 5);
    Wheel(ptz, 120);
    // A good read would have given 0.7 + 0.05 = 0.75; 0.05 is one step up from 0.
    EXPECT_NEAR(0.05f, Zoom(ptz), 1e-6);

    // The round picture does not zoom.
    ViewController::ptzDataMap().clear();
    // The map was emptied just before, so an entry for view 0 could only come from this wheel
    // event.
    Wheel(View(0), 120);
    ViewController::PTZ_DATA stored;
    EXPECT_FALSE(Stored(View(0), stored));
}

TEST_F(FishEyeMouseTest, APressOnTheRoundPicturePicksThePtzViewUnderItAndTheReleaseStoresThatView) {
    CutModeWidget::m_allConfigMap.insert(QStringLiteral("DRAG_MODE/CELL_L_A_4Q__1"),
                                         QStringLiteral("CPreviewFishEyeDelegate"));
    Expand(CutModeWidget::CELL_L_A_4Q);
    ViewWidget* picture = View(0);
    // The three views lie well apart, so a press at (0.3, 0.3) meets view 4 and neither of the
    // other two. The zoom of 0.5 is a known value to look for in the stored entry later.
    ASSERT_TRUE(View(4)->getFishControlSoft()->SetPTZPosition(0.3f, 0.3f));
    ASSERT_TRUE(View(4)->getFishControlSoft()->SetPTZZoom(0.5f));
    ASSERT_TRUE(View(3)->getFishControlSoft()->SetPTZPosition(0.8f, 0.8f));
    ASSERT_TRUE(View(5)->getFishControlSoft()->SetPTZPosition(0.8f, 0.2f));

    // Outside every outline: nothing picked, nothing dragged, nothing kept.
    Mouse(picture, QEvent::MouseButtonPress, At(picture, 0.05, 0.95), Qt::LeftButton, Qt::LeftButton);
    // A miss has to leave the "no sub port" value behind, otherwise the move and release below
    // would still have a view to act on.
    EXPECT_EQ(ViewWidget::kNoSubPort, picture->nSubPort());
    EXPECT_FALSE(picture->property("isPressed").toBool());
    Mouse(picture, QEvent::MouseMove, At(picture, 0.1, 0.9), Qt::NoButton, Qt::LeftButton);
    Mouse(picture, QEvent::MouseButtonRelease, At(picture, 0.1, 0.9), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(ViewController::ptzDataMap().isEmpty());
    EXPECT_EQ(picture, m_panel->viewWidget()) << "a left press selects the view in the panel";
    EXPECT_EQ(0, ViewWidget::selected());

    // On view 4's outline: the drag moves view 4, the release keeps view 4.
    Mouse(picture, QEvent::MouseButtonPress, At(picture, 0.3, 0.3), Qt::LeftButton, Qt::LeftButton);
    // nSubPort holds the library's sub port number of the picked view, not its index 4, so the
    // expected value is asked from view 4 itself.
    EXPECT_EQ(static_cast<unsigned>(View(4)->getFishControlSoft()->GetSubPort()), picture->nSubPort());
    EXPECT_TRUE(picture->property("isPressed").toBool());
    // The events keep going to the round picture although view 4 is what moves. The press hit view
    // 4's centre, so moving by the distance dragged and jumping to the pointer agree here: 0.3 +
    // 0.2 = 0.5 and 0.3 - 0.05 = 0.25.
    Mouse(picture, QEvent::MouseMove, At(picture, 0.5, 0.25), Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(0.5, Centre(View(4)).x(), 0.01);
    EXPECT_NEAR(0.25, Centre(View(4)).y(), 0.01);
    Mouse(picture, QEvent::MouseButtonRelease, At(picture, 0.5, 0.25), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(picture->property("isPressed").toBool());
    ViewController::PTZ_DATA stored;
    ASSERT_TRUE(Stored(View(4), stored));
    EXPECT_NEAR(0.5, stored.x, 0.01);
    // The entry carries the zoom as well as the dragged position.
    EXPECT_NEAR(0.5, stored.zoom, 1e-6);
    EXPECT_FALSE(Stored(View(3), stored));
    EXPECT_FALSE(Stored(View(0), stored)) << "the picture itself keeps nothing";
}

TEST_F(FishEyeMouseTest, DraggingAPanoramaTurnsItByTheDraggedShareOfAFullTurn) {
    CutModeWidget::m_allConfigMap.insert(QStringLiteral("DRAG_MODE/CELL_V_C__1"),
                                         QStringLiteral("CPreview180PanoramaWnd"));
    const QList<ViewWidget*> views = Expand(CutModeWidget::CELL_V_C);
    ASSERT_EQ(1, views.size());
    ViewWidget* panorama = views.first();
    ASSERT_EQ(MOVRA4_FEC_PANORAMA_OFFSET, panorama->property("FECCORRECTTYPE").toInt());
    // Starting away from 0 shows that the drag adds to the offset instead of replacing it.
    ASSERT_TRUE(panorama->getFishControlSoft()->SetWideScanOffset(0.5f));
    const int w = panorama->width();
    Mouse(panorama, QEvent::MouseButtonPress, QPoint(w / 4, 10), Qt::LeftButton, Qt::LeftButton);
    Mouse(panorama, QEvent::MouseMove, QPoint(w / 4 + w / 2, 30), Qt::NoButton, Qt::LeftButton);
    float offset = 0.0f;
    ASSERT_TRUE(panorama->getFishControlSoft()->GetWideScanOffset(offset));
    // Half the width is half a turn, so the offset becomes about 0.5 + 3.1416 = 3.6416. The
    // integer w / 2 is exactly the pixel distance moved, also for an odd width. The vertical move
    // from 10 to 30 plays no part.
    EXPECT_NEAR(0.5 + 3.1415926 * (w / 2) * 2 / w, offset, 1e-5);
    // Measured from the press, not from the last move.
    Mouse(panorama, QEvent::MouseMove, QPoint(w / 4, 30), Qt::NoButton, Qt::LeftButton);
    // Back at the press point the share is 0, which gives the starting 0.5. Adding the distance
    // from the press to the current offset would leave it at about 3.64.
    ASSERT_TRUE(panorama->getFishControlSoft()->GetWideScanOffset(offset));
    EXPECT_NEAR(0.5, offset, 1e-5);
    Mouse(panorama, QEvent::MouseButtonRelease, QPoint(w / 4, 30), Qt::LeftButton, Qt::NoButton);
    ViewController::PTZ_DATA stored;
    ASSERT_TRUE(Stored(panorama, stored));
    EXPECT_NEAR(0.5, stored.offset, 1e-5);
}

TEST_F(FishEyeMouseTest, APtzViewDragsFromItsCentreOrFromAboveThePictureCentre) {
    Expand(CutModeWidget::CELL_L_A_4Q);
    const struct {
        float x;
        float y;
        const char* origin;
    } cases[] = {{0.5f, 0.5f, "origin=0.500000,0.200000"}, {0.3f, 0.6f, "origin=0.300000,0.600000"}};
    for (const auto& c : cases) {
        ViewWidget* ptz = View(3);
        ASSERT_TRUE(ptz->getFishControlSoft()->SetPTZPosition(c.x, c.y));
        // Cleared after the position is set and before the press, so the single call expected
        // below covers the press and the move together.
        simctl::ClearCallLog();
        Mouse(ptz, QEvent::MouseButtonPress, At(ptz, 0.5, 0.5), Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(ptz->property("isPressed").toBool());
        Mouse(ptz, QEvent::MouseMove, At(ptz, 0.75, 0.5), Qt::NoButton, Qt::LeftButton);
        const std::vector<std::string> drags = Details("Movra4_FEC_PTZ2WindowEx");
        ASSERT_EQ(1u, drags.size());
        // A view at the picture centre (0.5, 0.5) drags from (0.5, 0.2); a view elsewhere drags
        // from its own centre. The origin is searched as text, so the table spells it with the
        // log's six decimals.
        EXPECT_NE(std::string::npos, drags[0].find(c.origin)) << drags[0];
        Mouse(ptz, QEvent::MouseButtonRelease, At(ptz, 0.75, 0.5), Qt::LeftButton, Qt::NoButton);
        ViewController::PTZ_DATA stored;
        ASSERT_TRUE(Stored(ptz, stored));
        EXPECT_FLOAT_EQ(static_cast<float>(Centre(ptz).x()), stored.x);
    }
}

TEST_F(FishEyeMouseTest, ConfiguredHandlersRunInTheirOrderAndUnknownNamesAreSkipped) {
    // Names are split at blanks. The double blank before the last name must not stop the handlers
    // after it, just as the unknown name must not.
    CutModeWidget::m_allConfigMap.insert(
        QStringLiteral("DRAG_MODE/CELL_V_C__1"),
        QStringLiteral("CPreviewPanoramaPtzWnd NoSuchHandler  CPreview180PanoramaWnd"));
    ViewWidget* panorama = Expand(CutModeWidget::CELL_V_C).first();
    g_traces.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&KeepTrace);
    Mouse(panorama, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    Mouse(panorama, QEvent::MouseMove, QPoint(20, 10), Qt::NoButton, Qt::LeftButton);
    // Put back before the checks, so that later messages reach the previous handler again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(
        (QStringList{"CPreviewPanoramaPtzWnd_press", "CPreview180PanoramaWnd_press", "CPreview180PanoramaWnd_move"}),
        g_traces);

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The lookup goes by handler name and event type: a release has no function, a press has one,
    // and the name must match in case.
    EXPECT_EQ(nullptr, DRAG_NM::getDragFunc(QStringLiteral("CPreviewFishEyeDelegate"), &release));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(&DRAG_NM::CPreviewFishEyeDelegate_press,
              DRAG_NM::getDragFunc(QStringLiteral("CPreviewFishEyeDelegate"), &press));
    EXPECT_EQ(nullptr, DRAG_NM::getDragFunc(QStringLiteral("cpreviewfisheyedelegate"), &press));
}

TEST_F(FishEyeMouseTest, ARightPressSelectsTheViewWithoutStartingADrag) {
    Expand(CutModeWidget::CELL_L_A_4Q);
    ViewWidget* ptz = View(4);
    ASSERT_TRUE(ptz->getFishControlSoft()->SetPTZPosition(0.4f, 0.4f));
    // The panel is given another view first, so that a wrong hand-over of view 4 would show.
    m_panel->setViewWidget(View(3));
    // Set by hand so that the false expected below proves the right press clears the flag, not
    // merely that it was never set.
    ptz->setProperty("isPressed", true);
    simctl::ClearCallLog();
    Mouse(ptz, QEvent::MouseButtonPress, At(ptz, 0.5, 0.5), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(4, ViewWidget::selected());
    // The selected view has a red pixel at its left edge, sampled at half height.
    EXPECT_EQ(QColor(Qt::red), ptz->grab().toImage().pixelColor(0, ptz->height() / 2));
    EXPECT_FALSE(ptz->property("isPressed").toBool());
    EXPECT_EQ(View(3), m_panel->viewWidget()) << "only the left button hands the view to the panel";
    Mouse(ptz, QEvent::MouseMove, At(ptz, 0.9, 0.5), Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(Details("Movra4_FEC_PTZ2WindowEx").empty());
    EXPECT_FLOAT_EQ(0.4f, static_cast<float>(Centre(ptz).x()));
}

}  // namespace
