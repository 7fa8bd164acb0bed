#ifndef KELO_TESTS_MODULE_PLAYBACK_RECORDEDCAMERAFIXTURE_H
#define KELO_TESTS_MODULE_PLAYBACK_RECORDEDCAMERAFIXTURE_H

#include <ctime>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "module/PlayerTestHelpers.h"
#include "Public/CSingleton.h"
#include "TestDir.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"

namespace kelotest {

// A camera recorded all morning of 25 October 2016 on its own disk and on a
// storage server (LogInCameraAndStorageServer), both logged in; the manual
// clock, the options of a fresh database, snapshots and clips in the test's
// folder. Files played are a few seconds long: a stream sent as fast as it
// is taken must fit the decoder's buffer, or the simulator never goes idle.
class RecordedCameraFixture : public DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        simctl::Reset();
        simctl::SetTime(kMediaTestWallMs);
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        ASSERT_NO_FATAL_FAILURE(LogInCameraAndStorageServer(m_cam, m_store));
        m_t = LocalTime(2016, 10, 25, 8, 0, 0);
        ASSERT_TRUE(simctl::SetRecordings("cam", 1, {PlaybackRecording(m_t - 3600, m_t + 3 * 3600)}));
        ASSERT_TRUE(simctl::SetRecordings("store", 33, {PlaybackRecording(m_t - 3600, m_t + 3 * 3600)}));
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("shots/")));
        ASSERT_TRUE(Options()->SetVideoFile(m_dir.File("clips/")));
    }
    void TearDown() override {
        NET_DVR_Logout_V30(m_cam);
        NET_DVR_Logout_V30(m_store);
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        simctl::UseRealTime();
        simctl::Reset();
        DBFixture::TearDown();
    }

    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }

    TestDir m_dir;
    LONG m_cam = -1;
    LONG m_store = -1;
    time_t m_t = 0;
};

}  // namespace kelotest

#endif
