/*
 * Sets up fisheye views on a decoded test picture and gives tests the means to steer them and read
 * the result. SetUp feeds a generated stream into a decoder port before building the frame,
 * controller and panel on it. A test then calls Expand to lay out the views, sends mouse or wheel
 * events through the helpers and reads back the software PTZ state, the call log or the stored PTZ
 * data. The port, camera number and panel are shared through static members, so only one such
 * setup can be in use at a time.
 */
#ifndef KELO_TESTS_UI_FISHEYE_FISHEYESTEERINGFIXTURE_H
#define KELO_TESTS_UI_FISHEYE_FISHEYESTEERINGFIXTURE_H

#include "ui/FishEyeFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <memory>
#include <string>
#include <vector>

#include "FishEye/CutModePtzButton.h"
#include "FishEye/PtzScanObject.h"
#include "FishEye/ViewBorder.h"
#include "sim/MediaTestStreams.h"
#include "Movra.h"
#include "Public/Base/CTimerFactory.h"
#include "simctl/SimControl.h"

namespace kelotest {

// A decoder port showing a fisheye picture, the view area with its layout
// controller on it, and a mode panel steering the views; the clock is held
// and stepped by the test.
class FishEyeSteeringFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_state = std::make_unique<FishEyeState>();
        simctl::Reset();
        // Holds the clock at the same moment that the stream below is generated with.
        simctl::SetTime(kMediaTestWallMs);
        const SMediaTestStream stream =
            MakeMediaTestStream("SN-FISH", 1, 320, 320, 25, 2, kMediaTestWallMs, 10, 0, true);
        ASSERT_TRUE(Movra4_GetPort(&m_port));
        ASSERT_TRUE(Movra4_SetStreamOpenMode(m_port, MOVRA4_STREAM_REALTIME));
        // The header opens the stream, and packets are fed only after that and after play has
        // started. The length is fixed, so the header must have at least 40 bytes.
        ASSERT_TRUE(Movra4_OpenStream(m_port, stream.header.data(), 40, 0x200000));
        ASSERT_TRUE(Movra4_Play(m_port, 0));
        for (const auto& packet : stream.packets) {
            ASSERT_TRUE(Movra4_InputData(m_port, packet.data(), static_cast<unsigned>(packet.size())));
        }
        // Lets the simulator work off the packets before any view is built on the port.
        simctl::WaitIdle();
        ViewWidget::setViewMode(QStringLiteral("preview"));
        ViewWidget::setCameraID(12);
        ViewWidget::setMainPort(m_port);
        m_frame = std::make_unique<ViewBorder>(nullptr);
        m_frame->resize(640, 480);
        m_frame->show();
        m_controller = new ViewController(m_frame.get());
        m_panel = std::make_unique<CutModeWidget>(nullptr);
        m_panel->setViewController(m_controller);
        ViewWidget::setCutModeWidget(m_panel.get());
        CutModePtzButton::setCutModeWidget(m_panel.get());
    }
    void TearDown() override {
        // Views stop while the port still exists, and the port is freed only after the widgets
        // using it are gone. gtest also calls TearDown when an ASSERT ended SetUp early; m_port is
        // then still -1 if no port was obtained, and the port calls are skipped.
        ViewWidget::stopAllView();
        ViewWidget::setCutModeWidget(nullptr);
        m_panel.reset();
        m_frame.reset();
        ViewWidget::viewList().clear();
        if (m_port > 0) {
            Movra4_Stop(m_port);
            Movra4_FreePort(m_port);
        }
        simctl::UseRealTime();
        simctl::Reset();
        m_state.reset();
    }

    QList<ViewWidget*> Expand(int mode) {
        const QList<ViewWidget*> views = m_controller->setCutMode(mode, m_port, false);
        EXPECT_TRUE(m_controller->setFishExpland(mode, views));
        // Runs pending layout and paint events, so the views have their real sizes before At
        // computes points from them.
        QApplication::processEvents();
        return views;
    }
    ViewWidget* View(int n) const { return m_frame->getViewWidget(static_cast<ViewBorder::FISH_WINDOW_NO>(n)); }
    static void Mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
        // Delivers directly and synchronously: the handler has finished on return, and the widget
        // gets the event whatever lies over it.
        QApplication::sendEvent(widget, &event);
    }
    // A point of a view from normalised coordinates.
    static QPoint At(QWidget* view, double x, double y) {
        // Truncates to whole pixels. A coordinate of 1.0 gives the width itself, one pixel past
        // the last column.
        return QPoint(static_cast<int>(x * view->width()), static_cast<int>(y * view->height()));
    }
    static void Wheel(QWidget* widget, int delta) {
        const QPoint pos(widget->width() / 2, widget->height() / 2);
        // The delta is passed as the angle in eighths of a degree, so 120 is one notch of a common
        // wheel.
        QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }
    static QPointF Centre(ViewWidget* view) {
        // Starting at -1 makes a failed read stand out from a normalised position.
        float x = -1.0f;
        float y = -1.0f;
        EXPECT_TRUE(view->getFishControlSoft()->GetPTZPosition(x, y));
        return QPointF(x, y);
    }
    static float Zoom(ViewWidget* view) {
        float zoom = -1.0f;
        EXPECT_TRUE(view->getFishControlSoft()->GetPTZZoom(zoom));
        return zoom;
    }
    static std::vector<std::string> Details(const std::string& function) {
        std::vector<std::string> details;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                details.push_back(call.detail);
            }
        }
        return details;
    }
    // The stored PTZ data of a view of the camera, if any.
    static bool Stored(ViewWidget* view, ViewController::PTZ_DATA& data) {
        // The key combines camera number and the view's KEY_DATA property, so one view has
        // separate data for each camera. On a miss `data` is left as it was.
        const QString key = ViewController::ptzDataKey(ViewWidget::cameraID(), view->property("KEY_DATA").toString());
        if (!ViewController::ptzDataMap().contains(key)) {
            return false;
        }
        data = ViewController::ptzDataMap().value(key);
        return true;
    }

    std::unique_ptr<FishEyeState> m_state;
    int m_port = -1;
    std::unique_ptr<ViewBorder> m_frame;
    ViewController* m_controller = nullptr;
    std::unique_ptr<CutModeWidget> m_panel;
};

}  // namespace kelotest

#endif
