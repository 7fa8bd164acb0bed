#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/CAlarmFactoryV30.h"
#include "AlarmEvent/CAlarmEvent.h"
#include "AlarmEvent/CAlarmModel.h"
#include "AlarmEvent/CAlarmPreview.h"
#include "AlarmEventFixture.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "Public/GuiUtility.h"
#include "XRNetSDK.h"
#include "simctl/SimAlarmControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimPlayerControl.h"
#include "sim/AdvanceClock.h"

namespace {

// The whole road: the simulated recorder sends, the core arms, decodes and
// dispatches, the real panel lists, sounds and pops up the camera.
class AlarmEventRoadTest : public kelotest::AlarmEventFixture {
protected:
    void TearDown() override {
        m_panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Alarms()->UninitAlarmMgr();
        AlarmEventFixture::TearDown();
    }
    // Delivers what the program's threads post until `done`, without moving
    // the clock; real time only as a backstop.
    static bool Deliver(const std::function<bool()>& done) {
        const auto backstop = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > backstop) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    // Steps the clock while waiting for `done`, at most `limitMs` of it.
    static bool Step(const std::function<bool()>& done, int stepMs, int limitMs) {
        for (int passed = 0; passed <= limitMs; passed += stepMs) {
            QCoreApplication::processEvents();
            if (done()) {
                return true;
            }
            kelotest::AdvanceClock(stepMs);
        }
        return Deliver(done);
    }
    static bool SendMotion() {
        simctl::AlarmFields motion;
        motion.type = 3;
        motion.channels = {0};
        return simctl::SendAlarm("dvr", COMM_ALARM_V30, simctl::AlarmBodyV30(motion));
    }

    std::unique_ptr<CAlarmEvent> m_panel;
};

TEST_F(AlarmEventRoadTest, AMotionMessageBecomesAStartRowAPopUpAndASoundThenItsStop) {
    Kelo7310::CHandle<Kelo7310::CDevice> dvr = LoggedInDevice("dvr", "192.0.2.10");
    Kelo7310::CHandle<Kelo7310::CGroup> lobby = Groups()->CreateGroup("lobby");
    const Kelo7310::CHandle<Kelo7310::CStream> camera = lobby->CreateStream(Channels(dvr)[0], 0);
    ASSERT_TRUE(Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetMotionSoundFile(
        "sounds/motion.wav"));
    ASSERT_FALSE(Alarms()->OnGuard(dvr).Empty());
    Alarms()->InitAlarmMgr();
    m_panel = std::make_unique<CAlarmEvent>();
    m_panel->OnAutoPreviewBtnClicked();
    m_panel->OnVoiceBtnClicked();
    CAlarmModel* model = m_panel->GetAlarmModel();

    ASSERT_TRUE(SendMotion());
    simctl::AdvanceTime(40);
    simctl::WaitIdle();
    ASSERT_TRUE(Deliver([&] { return model->rowCount() == 1; }));
    EXPECT_EQ("1", model->item(0, 0)->text());
    EXPECT_TRUE(model->item(0, CAlarmModel::ColumnContent)->text().endsWith(" Start"));
    const QString sound = qKelo7310::GetTargetPathFile("sounds/motion.wav");
    EXPECT_EQ(QStringList{sound}, Played());

    CAlarmPreview* preview = m_panel->GetPreview();
    ASSERT_NE(nullptr, preview) << "auto preview opens the pop-up";
    ASSERT_TRUE(preview->GetPreview()->IsPreviewing());
    EXPECT_TRUE(preview->GetPreview()->m_hStream == camera);
    const int port = preview->GetPreview()->getPort();
    EXPECT_TRUE(Step([&] { return simctl::FramesShown(port) > 0; }, 40, 2000)) << "the pop-up plays the camera";
    const std::vector<CameraLogRow> started{
        {static_cast<unsigned>(lobby->GetLSH()), camera->GetLSH(), 200, "Start Preview"}};
    EXPECT_EQ(started, CameraLogRows());

    auto* factory = dynamic_cast<Kelo7310::CAlarmFactoryV30*>(Alarms()->GetAlarmSource());
    ASSERT_NE(nullptr, factory);
    ASSERT_TRUE(SendMotion());
    simctl::AdvanceTime(40);
    simctl::WaitIdle();
    ASSERT_TRUE(Deliver([&] { return factory->QueuedCount() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(1, model->rowCount()) << "a repeat of an active alarm adds nothing";
    EXPECT_TRUE(Played().isEmpty());

    ASSERT_TRUE(Step([&] { return model->rowCount() == 2; }, 100, 11000)) << "the stop after 10 s without repeats";
    EXPECT_EQ("1", model->item(0, 0)->text());
    EXPECT_TRUE(model->item(0, CAlarmModel::ColumnContent)->text().endsWith(" Stop"));
    EXPECT_EQ(QStringList{sound}, Played());
    EXPECT_EQ(started, CameraLogRows()) << "the pop-up kept playing";
}

}  // namespace
