#include "BusinessRelated/MediaStart.h"
#include "ui/LiveViewFixture.h"
#include "playback/MainViewBusiness.h"
#include "PreviewEx/Preview/CPreviewStream.h"
#include "sim/AdvanceClock.h"

#include <QWidget>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CPreviewStream;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;

class MainViewBusinessTest : public kelotest::LiveViewFixture {
protected:
    // The snapshot may wait on the clock for a picture.
    bool SnapshotStepping(CPreviewStream& preview, QString& path, QWidget* parent) {
        std::atomic<bool> done{false};
        bool result = false;
        std::thread taking([&] {
            result = MainView_Snapshot(&preview, path, parent);
            done = true;
        });
        kelotest::AdvanceClockUntil([&] { return done.load(); });
        taking.join();
        return result;
    }

    QWidget m_parent;
};

TEST_F(MainViewBusinessTest, ASnapshotIsRefusedBeforeAnythingIsTaken) {
    CPreviewStream preview;
    ASSERT_TRUE(g_StartPreview(&preview, m_live, nullptr, nullptr));
    OperationRows();
    QString path;

    EXPECT_FALSE(SnapshotStepping(preview, path, nullptr)) << "no parent";
    EXPECT_TRUE(Reported().empty());

    CPreviewStream outside;
    outside.SetParem(m_cameras[0]);
    m_hall->Delete(m_cameras[0]);
    EXPECT_FALSE(SnapshotStepping(outside, path, &m_parent)) << "a camera in no group";
    EXPECT_TRUE(Reported().empty());

    LoginOperator();
    EXPECT_FALSE(SnapshotStepping(preview, path, &m_parent));
    EXPECT_EQ(std::vector<QString>{"Lobby No snapshot privilege."}, Reported());

    Grant(tagPermissionData::Snapshot, m_live);
    simctl::SetFreeSpace(m_dir.Path(), 0x20000000LL - 1);
    simctl::ClearCallLog();
    EXPECT_FALSE(SnapshotStepping(preview, path, &m_parent));
    EXPECT_EQ(std::vector<QString>{"The space of hard drive is not enough."}, Reported());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_CaptureJPEGPicture"));
    EXPECT_EQ(1u, OperationRows().size()) << "only the preview's start";
    preview.StopPreview();
}

TEST_F(MainViewBusinessTest, ASnapshotAtTheSpaceBoundaryStoresThePictureAndOneLog) {
    CPreviewStream preview;
    ASSERT_TRUE(g_StartPreview(&preview, m_live, nullptr, nullptr));
    simctl::SetFreeSpace(m_dir.Path(), 0x20000000LL);
    QString path;
    ASSERT_TRUE(SnapshotStepping(preview, path, &m_parent));
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(path.startsWith(QString::fromStdString(m_dir.File("shots/")))) << path.toStdString();
    EXPECT_EQ(simctl::PictureIdentity("dvr", 1), kelotest::CameraInJpegFile(path.toStdString()));

    const auto rows = OperationRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(204, rows[1].type);
    EXPECT_EQ("Preview Snapshot", rows[1].content);
    EXPECT_EQ(m_hallGroup->GetLSH(), rows[1].group);
    EXPECT_EQ(m_live->GetLSH(), rows[1].camera);
    Kelo7310::CSQLite3Recordset rs;
    Kelo7310::CBaseProcess::Execute("SELECT IsSnapshot, SnapshotFileLSH FROM TLog_Operation WHERE LogType = 204", rs);
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_EQ(1, rs.GetInt(0));
    EXPECT_EQ(static_cast<int64_t>(preview.GetSnapshotFile().LSH), rs.GetInt64(1));
    preview.StopPreview();
}

TEST_F(MainViewBusinessTest, LoginAsksOnlyADeviceThatIsLoggedOut) {
    simctl::ClearCallLog();
    EXPECT_TRUE(Mainview_LoginDevice(m_live, &m_parent));
    EXPECT_TRUE(simctl::CallLog().empty());

    EXPECT_FALSE(kelotest::AdvanceClockDuringCall([&] { return Mainview_LoginDevice(m_cameras[0], &m_parent); }));
    const std::vector<QString> shown = Reported();
    ASSERT_EQ(1u, shown.size());
    EXPECT_TRUE(shown[0].startsWith("gate-dvr logins failed. ")) << shown[0].toStdString();

    EXPECT_FALSE(Mainview_LoginDevice(CHandle<CStream>(), &m_parent));
    EXPECT_FALSE(g_LoginNVR(m_live)) << "no storage server records the camera";
    EXPECT_FALSE(g_LoginNVR(CHandle<CStream>()));
    EXPECT_TRUE(Reported().empty());
}

TEST_F(MainViewBusinessTest, TheDeviceClockIsSetOnlyWithTheRight) {
    const int64_t computer = simctl::Now();
    ASSERT_TRUE(simctl::SetDeviceClock("dvr", computer - 3600 * 1000));
    LoginOperator();
    simctl::ClearCallLog();
    EXPECT_FALSE(CheckDeviceTime(m_live, &m_parent));
    EXPECT_EQ(std::vector<QString>{"Lobby No synchronize time privilege."}, Reported());
    EXPECT_TRUE(simctl::CallLog().empty());

    Grant(tagPermissionData::SynchronizeTime, m_live);
    EXPECT_TRUE(CheckDeviceTime(m_live, &m_parent));
    EXPECT_TRUE(Reported().empty());
    EXPECT_LE(std::abs(simctl::DeviceClock("dvr") - computer), 1000);
    const auto rows = OperationRows();
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ((kelotest::OperationRow{m_dvr->GetLSH(), kelotest::kNoKey, kelotest::kNoKey, kelotest::kBusinessTestNow,
                                      500, "Synchronize Time", OperatorKey()}),
              rows[0]);
}

}  // namespace
