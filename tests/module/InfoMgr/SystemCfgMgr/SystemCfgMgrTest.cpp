/*
 * Checks how the system and e-mail settings move between the database and the objects of
 * CSystemCfgMgr. Each test starts the manager with InitSystemMgr, changes or reads the settings,
 * stops it, and then looks at the rows or starts it again to see what was kept. The tables hold a
 * default row and perhaps a customised one, and much of the checking is about which of the two is
 * in force and when the second one is written or removed.
 */
#include <string>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CError.h"
#include "Public/CSingleton.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"

namespace {

using Kelo7310::CEmailDataProcess;
using Kelo7310::CSingleton;
using Kelo7310::CSystemCfg;
using Kelo7310::CSystemCfgMgr;
using Kelo7310::CSystemParamDataProcess;
using Kelo7310::tagEmailData;
using Kelo7310::tagSystemParamData;

class SystemCfgMgrTest : public kelotest::DBFixture {
protected:
    // The manager stops while the database is still open, because stopping can write pending
    // changes. Some tests have stopped it already or saw its start fail, so UninitSystemMgr has to
    // bear a repeated call.
    void TearDown() override {
        Mgr()->UninitSystemMgr();
        DBFixture::TearDown();
    }
    static CSystemCfgMgr* Mgr() { return CSingleton<CSystemCfgMgr>::Instance(); }
    // Asks the table and not the manager, so it also answers while the manager is stopped.
    static bool HasCustomRow() {
        tagSystemParamData row;
        return CSystemParamDataProcess::Select(row, tagSystemParamData::CustomizeConfig);
    }
};

TEST_F(SystemCfgMgrTest, WhichRowIsInForce) {
    // Only the shipped default row: the folders lie beside the executable.
    Mgr()->InitSystemMgr();
    CSystemCfg* cfg = Mgr()->GetSystemCfg();
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(cfg->IsDefault());
    EXPECT_FALSE(cfg->IsChanged());
    const std::string base = Kelo7310::GetCurExeDir() + "File/";
    EXPECT_EQ(cfg->GetVideoFile(), base + "video/");
    EXPECT_EQ(cfg->GetCaptureFile(), base + "capture/");
    EXPECT_EQ(cfg->GetDeviceConfigFile(), base + "config/");
    EXPECT_EQ(Mgr()->GetEmailCfg()->GetSMTPPort(), 25);
    Mgr()->UninitSystemMgr();
    EXPECT_FALSE(HasCustomRow()) << "loading writes nothing";

    // A customised row wins and keeps its own folders, even empty ones.
    tagSystemParamData custom;
    // Starting from the default row leaves only the two fields below different, so what is read
    // back later can only come from the customised row.
    ASSERT_TRUE(CSystemParamDataProcess::Select(custom, tagSystemParamData::DefaultConfig));
    custom.VideoFile[0] = '\0';
    custom.TVWallCycleTime = 60;
    CSystemParamDataProcess::UpdateCustomize(custom);
    Mgr()->InitSystemMgr();
    EXPECT_FALSE(Mgr()->GetSystemCfg()->IsDefault());
    // The empty folder stays empty; it is not replaced by the folder beside the executable as in
    // the default case.
    EXPECT_EQ(Mgr()->GetSystemCfg()->GetVideoFile(), "");
    EXPECT_EQ(Mgr()->GetSystemCfg()->GetTVWallCycleTime(), 60u);
    Mgr()->UninitSystemMgr();

    // Neither row: the start stops.
    Kelo7310::CBaseProcess::Execute("DELETE FROM TCfg_SystemParam");
    try {
        Mgr()->InitSystemMgr();
        FAIL() << "no exception";
    } catch (const Kelo7310::CError& error) {
        EXPECT_EQ(error.GetFirstLevelCode(), 4);
    }
    // A failed start leaves no half-built settings object behind.
    EXPECT_EQ(Mgr()->GetSystemCfg(), nullptr);
}

TEST_F(SystemCfgMgrTest, SaveResetAndChangeMarks) {
    Mgr()->InitSystemMgr();
    CSystemCfg* cfg = Mgr()->GetSystemCfg();
    // Setting the present value succeeds but leaves no change mark. An empty capture folder is
    // refused by the setter, although a stored row may carry an empty folder.
    const std::string video = cfg->GetVideoFile();
    EXPECT_TRUE(cfg->SetVideoFile(video));
    EXPECT_FALSE(cfg->IsChanged()) << "the same text changes nothing";
    EXPECT_FALSE(cfg->IsVideoFileChanged());
    EXPECT_FALSE(cfg->SetCaptureFile(""));

    // Two fields change, and a third is asked for as well, to show that the marks are kept per
    // field.
    cfg->SetNetworkPerformance(tagSystemParamData::LowQuality);
    EXPECT_TRUE(cfg->SetVideoFile("/srv/video/"));
    EXPECT_TRUE(cfg->IsNetworkPerformanceChanged());
    EXPECT_TRUE(cfg->IsVideoFileChanged());
    EXPECT_FALSE(cfg->IsPlayPerformanceChanged());
    cfg->Save();
    EXPECT_TRUE(HasCustomRow());
    EXPECT_FALSE(cfg->IsChanged());
    EXPECT_FALSE(cfg->IsDefault());
    EXPECT_FALSE(cfg->IsVideoFileChanged());

    // The customised row goes at once, without waiting for Save, and the default values are back
    // in the same object.
    cfg->ResetDefault();
    EXPECT_FALSE(HasCustomRow());
    EXPECT_TRUE(cfg->IsDefault());
    EXPECT_EQ(cfg->GetVideoFile(), Kelo7310::GetCurExeDir() + "File/video/");
    cfg->Save();
    Mgr()->UninitSystemMgr();
    EXPECT_FALSE(HasCustomRow()) << "a reset followed by a save writes nothing";
}

TEST_F(SystemCfgMgrTest, SyncTimeIsKeptInTwoDigitFields) {
    Mgr()->InitSystemMgr();
    CSystemCfg* cfg = Mgr()->GetSystemCfg();
    // For a refused text, stored is null; the conditional below then takes the value from before,
    // so no string is built from null.
    struct SCase {
        const char* text;
        bool accepted;
        const char* stored;
    } const cases[] = {
        {"24:00:00", false, nullptr},  {"12:60:00", false, nullptr}, {"12:00:60", false, nullptr},
        {"12:00", false, nullptr},     {"1:2:3", true, "01:02:03"},  {"23:59:59", true, "23:59:59"},
        {"07:5:09", true, "07:05:09"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string before = cfg->GetSyncTime();
        EXPECT_EQ(cfg->SetSyncTime(c.text), c.accepted);
        EXPECT_EQ(cfg->GetSyncTime(), c.accepted ? std::string(c.stored) : before);
    }
    // The last accepted case decides what is saved: "07:5:09" became "07:05:09", and that must
    // survive the restart.
    cfg->Save();
    Mgr()->UninitSystemMgr();
    Mgr()->InitSystemMgr();
    EXPECT_EQ(Mgr()->GetSystemCfg()->GetSyncTime(), "07:05:09");
}

TEST_F(SystemCfgMgrTest, EmailSettingsClearAndProtectedPassword) {
    const std::string secret = "Sm7p-Secret-Pw";
    Mgr()->InitSystemMgr();
    Kelo7310::CEmailCfg* mail = Mgr()->GetEmailCfg();
    EXPECT_TRUE(mail->SetSMTPAddr("smtp.example"));
    EXPECT_TRUE(mail->SetSMTPPwd(secret));
    mail->SetSMTPPort(465);
    mail->Save();
    Mgr()->UninitSystemMgr();
    // Moves the write-ahead log into the main file. Both files are searched afterwards, since the
    // text could stand in either.
    Kelo7310::CBaseProcess::Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    const std::string file =
        kelotest::ReadFileBytes(Database().DBPath()) + kelotest::ReadFileBytes(Database().DBPath() + "-wal");
    EXPECT_EQ(file.find(secret), std::string::npos) << "the password is not readable in the file";

    Mgr()->InitSystemMgr();
    mail = Mgr()->GetEmailCfg();
    // The password comes back in clear, so it is stored in a reversible form and not as a hash.
    EXPECT_EQ(mail->GetSMTPPwd(), secret);
    EXPECT_EQ(mail->GetSMTPPort(), 465);
    // Leaves a pending change on purpose: Clear must drop it too, or stopping the manager would
    // write the row again.
    mail->SetEmailTo("ops@example");
    mail->Clear();
    EXPECT_FALSE(mail->IsChanged());
    Mgr()->UninitSystemMgr();
    tagEmailData row;
    EXPECT_FALSE(CEmailDataProcess::Select(row)) << "nothing pending after a clear";
    Mgr()->InitSystemMgr();
    EXPECT_EQ(Mgr()->GetEmailCfg()->GetSMTPPort(), 25);
    EXPECT_EQ(Mgr()->GetEmailCfg()->GetSMTPAddr(), "");
}

}  // namespace
