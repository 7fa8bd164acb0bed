#ifndef KELO_TESTS_UI_LIVEVIEWFIXTURE_H
#define KELO_TESTS_UI_LIVEVIEWFIXTURE_H

#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "ui/BusinessRelatedFixture.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfg.h"
#include "PreviewEx/CRecordInit.h"
#include "TestDir.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"
#include "simctl/SimStorageControl.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>

namespace kelotest {

// The business fixture's offline cameras, and "Lobby" in "Hall": the first
// camera of the recorder "dvr", logged in, with recordings on two days
// (one span on the first, two on the second) and a tag on the second.
// Snapshots and recordings go to the test's folder, whose free space the
// test sets.
class LiveViewFixture : public BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 25));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir.File("shots"))));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(m_dir.File("clips"))));
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("shots/")));
        ASSERT_TRUE(Options()->SetVideoFile(m_dir.File("clips/")));
        // The local storage reads its folder once, when it is made: made
        // again over this test's, whatever an earlier test of the process
        // made it over (none at all, or a folder gone since).
        Kelo7310::CRecordInit::Instance().Recreate();
        simctl::SetFreeSpace(m_dir.Path(), 4096LL * 1024 * 1024);
        m_dvr = AddByIP("dvr", "192.0.2.10");
        ASSERT_TRUE(m_dvr->Login());
        m_hallGroup = Groups()->CreateGroup("Hall");
        m_live = m_hallGroup->CreateStream(Channels(m_dvr)[0], 0);
        ASSERT_TRUE(m_live->SetName("Lobby"));
        m_day1 = QDate(2016, 10, 25);
        m_day2 = QDate(2016, 10, 26);
        const time_t t1 = kelotest::LocalTime(2016, 10, 25, 8, 0, 0);
        const time_t t2 = kelotest::LocalTime(2016, 10, 26, 9, 0, 0);
        ASSERT_TRUE(
            simctl::SetRecordings("dvr", 1,
                                  {kelotest::PlaybackRecording(t1, t1 + 8), kelotest::PlaybackRecording(t2, t2 + 8),
                                   kelotest::PlaybackRecording(t2 + 60, t2 + 68)}));
        simctl::RecordTag tag;
        tag.time = t2 + 4;
        tag.name = "door";
        ASSERT_TRUE(simctl::SetRecordTags("dvr", 1, {tag}));
    }

    static Kelo7310::CSystemCfg* Options() {
        return Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg();
    }

    void Grant(Kelo7310::tagPermissionData::PermissionType type, const Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        Kelo7310::CPermissionDataProcess::InsertPermisWithStreamLSH(OperatorKey(), type, camera->GetLSH());
    }

    kelotest::TestDir m_dir;
    Kelo7310::CHandle<Kelo7310::CDevice> m_dvr;
    Kelo7310::CHandle<Kelo7310::CGroup> m_hallGroup;
    Kelo7310::CHandle<Kelo7310::CStream> m_live;
    QDate m_day1;
    QDate m_day2;
};

}  // namespace kelotest

#endif
