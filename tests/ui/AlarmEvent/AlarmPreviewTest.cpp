/*
 * Works the alarm preview window through its own buttons, over a real CAlarmModel and the cameras
 * of one recorder. Alarms() fills the list, Open() shows one alarm by its ID, and the tests then
 * step, close or crowd out that alarm. What the video did is read from the camera log, where type
 * 200 is a start and 201 a stop, and a refusal from the toasts. The window uses the list and can
 * delete itself on closing, which sets the order of the clean-up.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AlarmEvent/CAlarmModel.h"
#include "AlarmEvent/CAlarmPreview.h"
#include "AlarmEventFixture.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "simctl/SimMediaControl.h"
#include "ui_CAlarmPreviewClass.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

// The logged-in recorder "dvr": "Lobby" (channel 0) in the groups "hall"
// and "yard", "Gate" (channel 1) in "hall"; an alarm list over them.
class AlarmPreviewTest : public kelotest::AlarmEventFixture {
protected:
    void SetUp() override {
        AlarmEventFixture::SetUp();
        m_dvr = LoggedInDevice("dvr", "192.0.2.10");
        m_channels = Channels(m_dvr);
        // The set-up below uses channels 0 and 1 unchecked; a failure here ends it before they are
        // reached.
        ASSERT_GE(m_channels.size(), 2u);
        m_hall = Groups()->CreateGroup("hall");
        m_yard = Groups()->CreateGroup("yard");
        m_lobby = m_hall->CreateStream(m_channels[0], 0);
        m_gate = m_hall->CreateStream(m_channels[1], 1);
        // The same channel as m_lobby but a separate camera entry, so a test can tell which
        // group's entry the window chose.
        m_yardLobby = m_yard->CreateStream(m_channels[0], 0);
        ASSERT_TRUE(m_lobby->SetName("Lobby"));
        ASSERT_TRUE(m_gate->SetName("Gate"));
        m_model = std::make_unique<CAlarmModel>(nullptr);
    }
    void TearDown() override {
        // The pointer is null once a window has deleted itself, and deleting null does nothing. A
        // window still open must go before the model it was given.
        delete m_preview.data();
        m_model.reset();
        AlarmEventFixture::TearDown();
    }

    unsigned ChannelKey(int channel) const { return m_channels[static_cast<size_t>(channel)]->GetLSH(); }
    // Alarm IDs 1..count; the listed ones on a channel, the others on none.
    void Alarms(int count, const std::vector<std::pair<int, int>>& onChannel) {
        // The IDs match this count only on an empty list. On a later call the model goes on
        // counting: after one alarm, Alarms(1, ...) adds ID 2 with the text "alarm 1".
        for (int id = 1; id <= count; ++id) {
            int channel = -1;
            for (const auto& entry : onChannel) {
                if (entry.first == id) {
                    channel = entry.second;
                }
            }
            const auto alarm = channel < 0
                                   ? MakeAlarm(1, m_dvr->GetLSH(), 0, "disk")
                                   : MakeAlarm(3, m_dvr->GetLSH(), ChannelKey(channel), "alarm " + std::to_string(id));
            // The record is released at the end of this pass, before the events are processed, so
            // the model has to work from a duplicate of its own.
            m_model->Receive(alarm.get());
        }
        QCoreApplication::processEvents();
    }
    CAlarmPreview* Open(unsigned id) {
        // Nothing here deletes an earlier window, so call this once per test.
        m_preview = new CAlarmPreview(id, m_model.get(), nullptr);
        return m_preview;
    }
    bool PreEnabled() const { return m_preview->GetForm()->m_pPreBtn->isEnabled(); }
    bool NextEnabled() const { return m_preview->GetForm()->m_pNextBtn->isEnabled(); }
    CameraLogRow Row(const CHandle<CStream>& camera, int type) const {
        // Builds the log row expected for a camera. A negative group key is logged as 0, and a
        // type other than 200 gets the stop text.
        return {camera->GetStreamData().GroupLSH < 0 ? 0u : static_cast<unsigned>(camera->GetStreamData().GroupLSH),
                camera->GetLSH(), type, type == 200 ? "Start Preview" : "Stop Preview"};
    }

    CHandle<Kelo7310::CDevice> m_dvr;
    std::vector<CHandle<Kelo7310::CChannel>> m_channels;
    CHandle<Kelo7310::CGroup> m_hall, m_yard;
    CHandle<CStream> m_lobby, m_gate, m_yardLobby;
    std::unique_ptr<CAlarmModel> m_model;
    // Becomes null by itself when the window is deleted, which is how the tests and TearDown
    // notice that it has closed.
    QPointer<CAlarmPreview> m_preview;
};

TEST_F(AlarmPreviewTest, TheButtonsStepThroughTheAlarmsWithACameraAndStopAtTheEnds) {
    // Only 3, 5 and 9 have a camera. From 5 the previous button must skip 4, and the next button
    // must skip 6 to 8.
    Alarms(9, {{3, 1}, {5, 0}, {9, 1}});
    Open(5);
    EXPECT_TRUE(PreEnabled());
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ("alarm 5", m_preview->GetForm()->m_pInfoLable->text());
    EXPECT_EQ("alarm 5", m_preview->GetForm()->m_pInfoLable->toolTip());
    EXPECT_EQ(QString::fromUtf8(Kelo7310::CAlarmInfo::ContentOf(Kelo7310::AlarmType::MotionDetection)),
              m_preview->GetForm()->m_pTypeLable->text());

    m_preview->GetForm()->m_pPreBtn->click();
    EXPECT_EQ(3u, m_preview->GetAlarmId());
    EXPECT_FALSE(PreEnabled());
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ("alarm 3", m_preview->GetForm()->m_pInfoLable->text());

    // Back to the middle, so that the next button is tried from 5 and lands on the last alarm with
    // a camera.
    m_preview->SetAlarmId(5);
    m_preview->GetForm()->m_pNextBtn->click();
    EXPECT_EQ(9u, m_preview->GetAlarmId());
    EXPECT_TRUE(PreEnabled());
    EXPECT_FALSE(NextEnabled());
    EXPECT_TRUE(m_preview->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Qt::Tool, m_preview->windowFlags() & Qt::WindowType_Mask);
    EXPECT_TRUE(m_preview->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(AlarmPreviewTest, ACameraInTwoGroupsPlaysTheFirstGroupsOnceAndExitStopsIt) {
    Alarms(1, {{1, 0}});
    Open(1);
    ASSERT_TRUE(m_preview->GetPreview()->IsPreviewing());
    // m_yardLobby shows the same channel, so this comparison proves that the entry of the group
    // created first was taken.
    EXPECT_TRUE(m_preview->GetPreview()->m_hStream == m_lobby);

    m_preview->SetAlarmId(1);  // the panel's preview cell of the alarm shown
    Alarms(1, {{1, 0}});       // a new alarm: the buttons follow, the video stays
    // A single start record shows that neither the repeated ID nor the new alarm restarted the
    // video.
    EXPECT_EQ(std::vector<CameraLogRow>{Row(m_lobby, 200)}, CameraLogRows());

    // Fetched before the click. Closing only schedules the window's deletion, so the pointer can
    // still be read until the deferred delete is delivered below, and not after that.
    const Kelo7310::CPreviewStream* live = m_preview->GetPreview();
    m_preview->GetForm()->m_pExitBtn->click();
    EXPECT_FALSE(live->IsPreviewing());
    // Deferred deletes are not carried out by a plain processEvents() outside a running event
    // loop, so they are delivered here by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_preview.isNull()) << "closing deletes the window";
    EXPECT_EQ((std::vector<CameraLogRow>{Row(m_lobby, 200), Row(m_lobby, 201)}), CameraLogRows());
}

TEST_F(AlarmPreviewTest, AnotherAlarmsCameraReplacesTheShownOneWithAStopRecord) {
    Alarms(2, {{1, 0}, {2, 1}});
    Open(1);
    m_preview->GetForm()->m_pNextBtn->click();
    EXPECT_TRUE(m_preview->GetPreview()->m_hStream == m_gate);
    // The order matters: the stop of the old camera is logged before the start of the new one.
    EXPECT_EQ((std::vector<CameraLogRow>{Row(m_lobby, 200), Row(m_lobby, 201), Row(m_gate, 200)}), CameraLogRows());
}

TEST_F(AlarmPreviewTest, WhenTheShownRowIsDroppedNextGoesToTheOldestListed) {
    m_model->Receive(MakeAlarm(3, m_dvr->GetLSH(), ChannelKey(0), "first").get());
    QCoreApplication::processEvents();
    Open(1);
    const auto disk = MakeAlarm(1, m_dvr->GetLSH(), 0, "disk");
    // ID 1 plus 498 disk alarms reach ID 499, so the next camera alarm gets 500. Another 500 disk
    // alarms end at 1000, and the last camera alarm is 1001.
    for (int i = 0; i < 498; ++i) {
        m_model->Receive(disk.get());
    }
    m_model->Receive(MakeAlarm(3, m_dvr->GetLSH(), ChannelKey(1), "oldest listed").get());  // ID 500
    for (int i = 0; i < 500; ++i) {
        m_model->Receive(disk.get());
    }
    m_model->Receive(MakeAlarm(3, m_dvr->GetLSH(), ChannelKey(1), "newest").get());  // ID 1001 drops ID 1
    QCoreApplication::processEvents();
    ASSERT_EQ(CAlarmModel::kMaxRows, m_model->rowCount());
    EXPECT_EQ(1u, m_preview->GetAlarmId());
    EXPECT_FALSE(PreEnabled());
    EXPECT_TRUE(NextEnabled());
    EXPECT_EQ("first", m_preview->GetForm()->m_pInfoLable->text()) << "the window keeps what it showed";
    // IDs 500 and 1001 are the camera alarms left. Starting from the vanished ID 1, next must take
    // the nearer one, 500, and not jump to the newest.
    m_preview->GetForm()->m_pNextBtn->click();
    EXPECT_EQ(500u, m_preview->GetAlarmId());
    EXPECT_EQ("oldest listed", m_preview->GetForm()->m_pInfoLable->text());
}

TEST_F(AlarmPreviewTest, WithoutThePreviewRightNothingStartsAndTheRefusalIsToldOnce) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    Alarms(1, {{1, 0}});
    Open(1);
    // These get IDs 2 and 3 and leave the window on ID 1. It is refreshed all the same, and must
    // neither try the camera again nor repeat the toast.
    Alarms(2, {{1, 1}, {2, 1}});  // updates of the window for the same alarm
    EXPECT_FALSE(m_preview->GetPreview()->IsPreviewing());
    EXPECT_TRUE(m_preview->GetPreview()->m_hStream.Empty());
    EXPECT_EQ("alarm 1", m_preview->GetForm()->m_pInfoLable->text()) << "the labels still show the alarm";
    EXPECT_EQ(std::vector<QString>{"Lobby No preview privilege."}, Toasts());
    m_preview->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // No video was started, so closing must not log a stop either.
    EXPECT_TRUE(CameraLogRows().empty());
}

}  // namespace
