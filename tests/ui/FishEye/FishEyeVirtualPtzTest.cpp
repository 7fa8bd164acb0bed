/*
 * Steers PTZ views through the panel's buttons and through each view's scan object, and reads the
 * outcome from the view's centre and zoom and from the logged library calls. Timers follow the
 * advanced clock, so repeats, scan ticks and dwell times can be counted exactly. Speed, auto scan
 * and patrol state are properties of the scan object, one per view; the panel shows those of the
 * view last given to setViewWidget() and acts on that view alone.
 */
#include "FishEyeSteeringFixture.h"

#include <QIcon>
#include <QImage>
#include <QTest>

#include "ui_CutModeWidget.h"

namespace {

using Kelo7310::PreviewLogical::FishEyeCruisePtInfo;
using kelotest::FishEyeSteeringFixture;

class FishEyeVirtualPtzTest : public FishEyeSteeringFixture {
protected:
    Ui_CutModeWidget& Ui() { return *m_panel->form(); }
    // A wall-mounted layout with its first PTZ view selected at (0.2, 0.5).
    ViewWidget* WallView() {
        Expand(CutModeWidget::WALL_L_A_4Q);
        ViewWidget* view = View(3);
        EXPECT_TRUE(view->getFishControlSoft()->SetPTZPosition(0.2f, 0.5f));
        m_panel->setViewWidget(view);
        return view;
    }
    // QIcon has no comparison of its own, so both icons are drawn at 20 x 20 and the images
    // compared.
    static bool SameIcon(const QIcon& icon, const char* file) {
        return icon.pixmap(20, 20).toImage() == QIcon(QLatin1String(file)).pixmap(20, 20).toImage();
    }
    static FishEyeCruisePtInfo Point(float x, float y, uint8_t dwell) {
        FishEyeCruisePtInfo point;
        point.struPreset.struPos = {x, y};
        // Zoom is in thousandths here: 500 arrives at the view as 0.5, which the patrol test
        // checks. The dwell is in seconds.
        point.struPreset.wZoom = 500;
        point.byDwell = dwell;
        point.bySpeed = 30;
        return point;
    }
};

TEST_F(FishEyeVirtualPtzTest, StepsAndScansGrowWithTheViewsSpeed) {
    ViewWidget* view = WallView();
    PtzScanObject* scan = view->dragObject();
    // A button step is 0.005 * (speed + 1), so speed 4 gives 0.025. A scan step is 0.004 + 0.001 *
    // speed, so speed 4 gives 0.008.
    const struct {
        int speed;
        double step;
        const char* scan;
    } speeds[] = {{1, 0.01, "step=0.005000"}, {4, 0.025, "step=0.008000"}, {7, 0.04, "step=0.011000"}};
    for (const auto& s : speeds) {
        Ui().m_pSliderSpeed->setValue(s.speed);
        EXPECT_EQ(s.speed, scan->property("AutoScanPtzSpeed").toInt());
        // Back to the start for each speed, otherwise the steps of the earlier rounds would add
        // up.
        ASSERT_TRUE(view->getFishControlSoft()->SetPTZPosition(0.2f, 0.5f));
        scan->OnPTZControl(QStringLiteral("btnPtzAutoScanRight"));
        EXPECT_NEAR(0.2 + s.step, Centre(view).x(), 1e-6) << "speed " << s.speed;
        scan->OnPTZControl(QStringLiteral("btnPtzAutoScanUp"));
        EXPECT_NEAR(0.5 - s.step, Centre(view).y(), 1e-6) << "speed " << s.speed;

        // Only the one tick that follows may be in the log when it is counted.
        simctl::ClearCallLog();
        scan->OnPTZAutoScan();
        const std::vector<std::string> scans = Details("Movra4_FEC_Scan");
        ASSERT_EQ(1u, scans.size());
        EXPECT_NE(std::string::npos, scans[0].find(s.scan)) << scans[0];
    }

    // The scan button runs the selected view's scan every 30 ms.
    Ui().btnPtzAutoScan->click();
    EXPECT_TRUE(scan->property("AutoScanPtz").toBool());
    const QPointF before = Centre(view);
    simctl::ClearCallLog();
    CTimerFactory::AdvanceClock(90);
    EXPECT_EQ(3u, Details("Movra4_FEC_Scan").size());
    EXPECT_NE(before, Centre(view));
    Ui().btnPtzAutoScan->click();
    EXPECT_FALSE(scan->property("AutoScanPtz").toBool());
    simctl::ClearCallLog();
    CTimerFactory::AdvanceClock(90);
    EXPECT_TRUE(Details("Movra4_FEC_Scan").empty());
}

TEST_F(FishEyeVirtualPtzTest, AHeldButtonStepsEvery40MillisecondsUntilReleased) {
    ViewWidget* view = WallView();
    QTest::mousePress(Ui().btnPtzAutoScanRight, Qt::LeftButton);
    EXPECT_FLOAT_EQ(0.2f, static_cast<float>(Centre(view).x())) << "no step at the press itself";
    // Twenty-five ticks at the default speed 4 move the centre by 25 * 0.025 = 0.625, to 0.825,
    // which is still inside the picture, so no limit cuts the sum short.
    for (int tick = 0; tick < 25; ++tick) {
        CTimerFactory::AdvanceClock(40);
    }
    QTest::mouseRelease(Ui().btnPtzAutoScanRight, Qt::LeftButton);
    EXPECT_NEAR(0.2 + 25 * 0.025, Centre(view).x(), 1e-4);
    CTimerFactory::AdvanceClock(200);
    EXPECT_NEAR(0.2 + 25 * 0.025, Centre(view).x(), 1e-4) << "the release ends the repeat";

    // Released within the first 40 ms: nothing moves.
    ASSERT_TRUE(view->getFishControlSoft()->SetPTZPosition(0.2f, 0.5f));
    QTest::mousePress(Ui().btnPtzAutoScanDown, Qt::LeftButton);
    // One millisecond short of the first repeat.
    CTimerFactory::AdvanceClock(39);
    QTest::mouseRelease(Ui().btnPtzAutoScanDown, Qt::LeftButton);
    CTimerFactory::AdvanceClock(100);
    EXPECT_EQ(QPointF(0.2f, 0.5f), Centre(view));

    // The zoom buttons step by 0.05; the button without a function does
    // nothing.
    ASSERT_TRUE(view->getFishControlSoft()->SetPTZZoom(0.5f));
    QTest::mousePress(Ui().ZoomUp, Qt::LeftButton);
    // Two repeats of 40 ms: 0.5 + 2 * 0.05 = 0.6.
    CTimerFactory::AdvanceClock(80);
    QTest::mouseRelease(Ui().ZoomUp, Qt::LeftButton);
    EXPECT_NEAR(0.6f, Zoom(view), 1e-5);
    simctl::ClearCallLog();
    QTest::mousePress(Ui().toolButton_7, Qt::LeftButton);
    // Long enough for ten repeats, had the button any.
    CTimerFactory::AdvanceClock(400);
    QTest::mouseRelease(Ui().toolButton_7, Qt::LeftButton);
    EXPECT_TRUE(Details("Movra4_FEC_SetParam").empty());
    EXPECT_EQ(QPointF(0.2f, 0.5f), Centre(view));
}

TEST_F(FishEyeVirtualPtzTest, AWallViewMovesItsCentreWhileARoundPictureDragsItsMiddle) {
    ViewWidget* wall = WallView();
    simctl::ClearCallLog();
    wall->dragObject()->OnPTZControl(QStringLiteral("btnPtzAutoScanLeft"));
    EXPECT_TRUE(Details("Movra4_FEC_PTZ2WindowEx").empty());
    EXPECT_NEAR(0.2 - 0.025, Centre(wall).x(), 1e-6);

    // View(3) is the same widget as `wall`; only the mode's mounting has changed, and with it the
    // way a step is carried out.
    Expand(CutModeWidget::CELL_L_A_4Q);
    ViewWidget* ceiling = View(3);
    ASSERT_TRUE(ceiling->getFishControlSoft()->SetPTZPosition(0.3f, 0.4f));
    simctl::ClearCallLog();
    ceiling->dragObject()->OnPTZControl(QStringLiteral("btnPtzAutoScanLeft"));
    const std::vector<std::string> drags = Details("Movra4_FEC_PTZ2WindowEx");
    ASSERT_EQ(1u, drags.size());
    // The drag starts in the middle of the view and goes one step of 0.025 to the left, from 0.5
    // to 0.475, with the view's present centre as its origin.
    EXPECT_NE(std::string::npos,
              drags[0].find("origin=0.300000,0.400000 start=0.500000,0.500000 current=0.475000,0.500000"))
        << drags[0];
    EXPECT_GT(Centre(ceiling).x(), 0.3) << "the picture follows the drag, the centre goes the other way";
}

TEST_F(FishEyeVirtualPtzTest, SelectingAViewShowsItsOwnSpeedAndStatesWithoutChangingAny) {
    Expand(CutModeWidget::CELL_L_A_4Q);
    ViewWidget* ptz = View(3);
    m_panel->setViewWidget(ptz);
    Ui().m_pSliderSpeed->setValue(6);
    Ui().btnPtzAutoScan->click();
    // Set by hand, with no patrol running: the panel's button takes its picture from this property
    // alone.
    ptz->dragObject()->setProperty("DeviceScanPtz", true);

    m_panel->setViewWidget(View(0));
    // View 0 is the round picture and cannot be steered, so the slider drops to 1 and PtzCurGo is
    // disabled. This is display only: the view's own speed is still 4 below, so moving the slider
    // for a newly selected view must not write into it.
    EXPECT_EQ(1, Ui().m_pSliderSpeed->value());
    EXPECT_FALSE(Ui().btnPtzAutoScan->isChecked());
    EXPECT_TRUE(SameIcon(Ui().PtzCurGo->icon(), "://images/MainView/ButtonIcon/StartViewing.png"));
    EXPECT_FALSE(Ui().PtzCurGo->isEnabled());
    EXPECT_EQ(6, ptz->dragObject()->property("AutoScanPtzSpeed").toInt());
    EXPECT_EQ(4.0, View(0)->dragObject()->property("AutoScanPtzSpeed").toDouble());
    EXPECT_TRUE(ptz->dragObject()->property("AutoScanPtz").toBool());

    // A PTZ view nobody has touched shows the default speed 4 and not the 6 of the view selected
    // before.
    m_panel->setViewWidget(View(4));
    EXPECT_EQ(4, Ui().m_pSliderSpeed->value());
    EXPECT_FALSE(Ui().btnPtzAutoScan->isChecked());
    EXPECT_TRUE(Ui().PtzCurGo->isEnabled());
    m_panel->setViewWidget(ptz);
    EXPECT_EQ(6, Ui().m_pSliderSpeed->value());
    EXPECT_TRUE(Ui().btnPtzAutoScan->isChecked());
    EXPECT_TRUE(SameIcon(Ui().PtzCurGo->icon(), "://images/MainView/ButtonIcon/StopViewing.png"));
}

TEST_F(FishEyeVirtualPtzTest, APatrolHoldsItsFirstPointTwiceThenWrapsAndFollowsAShorterList) {
    ViewWidget* view = WallView();
    PtzScanObject* scan = view->dragObject();
    scan->StartPtzDeviceScanScan();
    EXPECT_FALSE(scan->property("DeviceScanPtz").toBool()) << "an empty list starts nothing";

    // Starting shows point 0, and the first step after its 2 s shows it again, so it holds for 4 s
    // in the first round. Then come point 1 for 1 s and point 2, whose dwell of 0 still lasts 7
    // ms, and at 5007 ms the patrol is back at point 0.
    scan->setDeviceCurPtz({Point(0.1f, 0.1f, 2), Point(0.2f, 0.2f, 1), Point(0.3f, 0.3f, 0)});
    scan->StartPtzDeviceScanScan();
    EXPECT_TRUE(scan->property("DeviceScanPtz").toBool());
    EXPECT_EQ(QPointF(0.1f, 0.1f), Centre(view));
    EXPECT_NEAR(0.5f, Zoom(view), 1e-6);
    // Where the view is after each further step of the clock.
    const struct {
        int ms;
        float x;
    } steps[] = {{1999, 0.1f}, {1, 0.1f}, {1999, 0.1f}, {1, 0.2f}, {999, 0.2f}, {1, 0.3f}, {6, 0.3f}, {1, 0.1f}};
    for (const auto& step : steps) {
        CTimerFactory::AdvanceClock(static_cast<uint64_t>(step.ms));
        EXPECT_FLOAT_EQ(step.x, static_cast<float>(Centre(view).x())) << "after " << step.ms;
    }
    // The index names the point that comes next, not the one on show: the view is at point 0.
    EXPECT_EQ(1, scan->property("DeviceCurIndex").toInt());

    CTimerFactory::AdvanceClock(2000);
    EXPECT_EQ(2, scan->property("DeviceCurIndex").toInt());
    // The list is replaced while the patrol waits out the 1 s of the old point 1. The next index,
    // 2, is past the end of the new list of one, so it starts over at 0.
    scan->setDeviceCurPtz({Point(0.6f, 0.6f, 1)});
    CTimerFactory::AdvanceClock(1000);
    EXPECT_FLOAT_EQ(0.6f, static_cast<float>(Centre(view).x())) << "past the end of the new list: point 0";

    scan->StopPtzDeviceScan();
    EXPECT_FALSE(scan->property("DeviceScanPtz").toBool());
    // Moved by hand after the stop; five seconds without a change show that no step is left
    // pending.
    ASSERT_TRUE(view->getFishControlSoft()->SetPTZPosition(0.9f, 0.9f));
    CTimerFactory::AdvanceClock(5000);
    EXPECT_EQ(QPointF(0.9f, 0.9f), Centre(view));
}

TEST_F(FishEyeVirtualPtzTest, ThePlaybackPanelOffersNoMountingAndNoPtz) {
    m_panel->show();
    m_panel->playBackUi();
    // isHidden() tells whether the widget itself was hidden, whatever its parents do.
    EXPECT_TRUE(Ui().mountWidget->isHidden());
    EXPECT_TRUE(Ui().PTZWidget->isHidden());
    EXPECT_TRUE(Ui().CutFrame->isHidden());
    EXPECT_FALSE(Ui().spaceLabel->isHidden());
}

}  // namespace
