/*
 * Prepares a simulated installation with logged-in devices and named cameras for the e-map's
 * preview tests, and offers helpers to send mouse input and read back what reached the devices.
 * SetUp loads the scenario, logs the devices in, hangs their channels as cameras under one group,
 * logs the user in and finally clears the call log, an order in which each step needs the ones
 * before it. A test then acts through the mouse helpers and looks at PtzSent or Calls for the
 * result.
 */
#ifndef KELO_TESTS_UI_ELECTRONICMAP_EMAPPREVIEWFIXTURE_H
#define KELO_TESTS_UI_ELECTRONICMAP_EMAPPREVIEWFIXTURE_H

#include "ui/BusinessRelatedFixture.h"
#include "module/PlayerTestHelpers.h"
#include "module/PtzCommandsSent.h"
#include "sim/AdvanceClock.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "TestDir.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimStorageControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>

#include <functional>
#include <string>
#include <vector>

namespace kelotest {

// The demo installation's cameras as the e-map shows them, the super user
// logged in: in the group "Site" the PTZ camera "Gate PTZ", the fixed
// camera "Lobby", the recorder's zero channel "Zero" and its IP channels
// 33 to 35 ("Ch33".."Ch35"); the business fixture's "Gate" of a recorder
// that is offline. Snapshots and recordings go to the test's folder.
class EMapPreviewFixture : public BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        // A failed assertion leaves only SetUp: GoogleTest skips the test body but still runs
        // TearDown, which must therefore cope with members that were never filled.
        ASSERT_TRUE(simctl::LoadScenarioText(simctl::DemoScenarioText(), &error)) << error;
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir.File("shots"))));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir.File("clips"))));
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("shots/")));
        ASSERT_TRUE(Options()->SetVideoFile(m_dir.File("clips/")));
        // 4096 * 1024 * 1024 is 4294967296 bytes, or 4 GiB, which is too large for a 32-bit int.
        // The LL on the first factor makes the whole product 64 bits wide.
        simctl::SetFreeSpace(m_dir.Path(), 4096LL * 1024 * 1024);

        m_gateDevice = LoggedIn("Gate PTZ", "192.0.2.22");
        m_lobbyDevice = LoggedIn("Lobby", "192.0.2.21");
        m_nvr = LoggedIn("Recorder 8CH", "192.0.2.10");
        m_site = Groups()->CreateGroup("Site");
        m_ptz = Camera(Channels(m_gateDevice)[0], "Gate PTZ");
        m_fixed = Camera(Channels(m_lobbyDevice)[0], "Lobby");
        // The zero channel is recognised by its type, before any number is looked at. Of the rest,
        // only 33 to 35 become cameras and other channels are passed over; the two assertions
        // after the loop catch a scenario that lacks any of the four.
        for (const auto& channel : Channels(m_nvr)) {
            if (channel->GetChannelType() == Kelo7310::CChannel::Zero) {
                m_zero = Camera(channel, "Zero");
            } else if (channel->GetChannelNo() >= 33 && channel->GetChannelNo() <= 35) {
                m_nvrCameras.push_back(Camera(channel, "Ch" + std::to_string(channel->GetChannelNo())));
            }
        }
        ASSERT_FALSE(m_zero.Empty());
        ASSERT_EQ(3u, m_nvrCameras.size());
        m_offline = m_cameras[0];
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        // This comes last, so that the logins above do not show up among the calls a test reads.
        simctl::ClearCallLog();
    }
    void TearDown() override {
        // The handle is empty if SetUp stopped early. Otherwise both modes are switched off on the
        // channel itself, where a test may have left them on.
        if (!m_ptz.Empty()) {
            m_ptz->GetChannelHandle()->m_b3DPosition = false;
            m_ptz->GetChannelHandle()->m_bAutoTurn = false;
        }
        QCoreApplication::processEvents();
        BusinessRelatedFixture::TearDown();
    }

    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }
    static Kelo7310::CHandle<Kelo7310::CDevice> LoggedIn(const char* name, const char* address) {
        Kelo7310::CHandle<Kelo7310::CDevice> device = AddByIP(name, address, 8000, "Demo12345");
        // EXPECT is used because GoogleTest's fatal ASSERT needs a function that returns void.
        // After a failed login the device is still returned and SetUp goes on.
        EXPECT_TRUE(device->Login()) << name;
        return device;
    }
    Kelo7310::CHandle<Kelo7310::CStream> Camera(const Kelo7310::CHandle<Kelo7310::CChannel>& channel,
                                                const std::string& name) {
        // The group has to exist already, so SetUp creates it before the first camera. The counter
        // gives each camera a different second argument.
        Kelo7310::CHandle<Kelo7310::CStream> camera = m_site->CreateStream(channel, m_next++);
        EXPECT_TRUE(camera->SetName(name));
        return camera;
    }
    void Grant(Kelo7310::tagPermissionData::PermissionType type, const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        // The right goes to the operator and for this one camera only, so a test must grant each
        // camera it needs.
        Kelo7310::CPermissionDataProcess::InsertPermisWithStreamLSH(OperatorKey(), type, camera->GetLSH());
    }

    static void Mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        // Following Qt's convention, button is the one that caused the event and held is the set
        // still down after it. A press has the left button in both, a move has no causing button,
        // and a release no longer counts it as held.
        QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    static void Press(QWidget* target, QPoint pos) {
        Mouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    }
    // Sends just the move, with the left button reported as held; the caller has to send Press
    // first and Release afterwards to make up a whole drag.
    static void Drag(QWidget* target, QPoint pos) {
        Mouse(target, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
    }
    static void Hover(QWidget* target, QPoint pos) {
        // Qt delivers real moves without a button only to widgets with mouse tracking on. An event
        // sent directly arrives either way, so this does not show that tracking is enabled.
        Mouse(target, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    }
    static void Release(QWidget* target, QPoint pos) {
        Mouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }

    static std::vector<std::string> PtzSent() { return kelotest::PtzCommandsSent(); }
    static std::vector<std::string> Calls(const char* function) { return kelotest::LoggedDetails(function); }

    kelotest::TestDir m_dir;
    Kelo7310::CHandle<Kelo7310::CDevice> m_gateDevice, m_lobbyDevice, m_nvr;
    Kelo7310::CHandle<Kelo7310::CGroup> m_site;
    Kelo7310::CHandle<Kelo7310::CStream> m_ptz, m_fixed, m_zero, m_offline;
    std::vector<Kelo7310::CHandle<Kelo7310::CStream>> m_nvrCameras;
    unsigned long m_next = 0;
};

}  // namespace kelotest

#endif
