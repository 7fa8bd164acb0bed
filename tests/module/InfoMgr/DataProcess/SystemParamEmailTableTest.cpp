#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CEmailDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSystemParamDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "Public/CStoredSecret.h"

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CEmailDataProcess;
using Kelo7310::CopyFieldText;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CStoredSecret;
using Kelo7310::CSystemParamDataProcess;
using Kelo7310::tagEmailData;
using Kelo7310::tagSystemParamData;

const int kParamTestVersion = 100020000;  // the version of the shipped database

bool ParamTestAllZero(const void* data, std::size_t size) {
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

int ParamTestInt(const std::string& sql) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, rs);
    return rs.m_bEOF ? -999 : rs.GetInt(0);
}

std::string ParamTestText(const std::string& sql) {
    CSQLite3Recordset rs;
    CBaseProcess::Execute(sql, rs);
    return rs.m_bEOF ? std::string("<no row>") : rs.GetString(0);
}

// A text of exactly 256 characters holding apostrophes, distinct per seed.
std::string ParamTestLongText(char seed) {
    std::string text = "/it's/" + std::string(248, seed) + "''";
    return text;
}

using SystemParamTableTest = kelotest::DBFixture;
using EmailTableTest = kelotest::DBFixture;

TEST_F(SystemParamTableTest, DefaultRowOnlyUntilCustomised) {
    tagSystemParamData param;
    std::memset(static_cast<void*>(&param), 0xAB, sizeof(param));
    EXPECT_FALSE(CSystemParamDataProcess::Select(param, tagSystemParamData::CustomizeConfig));
    EXPECT_TRUE(ParamTestAllZero(&param, sizeof(param)));

    ASSERT_TRUE(CSystemParamDataProcess::Select(param, tagSystemParamData::DefaultConfig));
    EXPECT_EQ(20u, param.TVWallCycleTime);
    EXPECT_EQ(30u, param.LogRetentionTime);
    EXPECT_TRUE(param.IsEnableToolBar);
    EXPECT_FALSE(param.IsAutoStart);
    EXPECT_STREQ("/Share/video/", param.VideoFile);
    EXPECT_STREQ("/Share/config/", param.DeviceConfigFile);
    EXPECT_EQ(tagSystemParamData::DefaultConfig, param.enumConfigType);
    EXPECT_EQ(kParamTestVersion, param.DatabaseVersion);
    EXPECT_EQ(tagSystemParamData::MiddleQuality, param.NetworkPerformance);
    EXPECT_STREQ("00:00:00", param.SyncTime);
    EXPECT_EQ(300u, param.InstantPlaybackTime);
    EXPECT_FALSE(param.EnableHighlight);
    EXPECT_TRUE(param.EnableRuleShow);
}

TEST_F(SystemParamTableTest, UpdateCustomizeInsertsThenUpdatesAndNeverTouchesTheVersion) {
    tagSystemParamData param;
    ASSERT_TRUE(CSystemParamDataProcess::Select(param, tagSystemParamData::DefaultConfig));
    // Written as the customised row whatever the record says.
    param.TVWallCycleTime = 60;
    param.enumPlaybackPriority = tagSystemParamData::PlaybackFromNVR;
    param.IsAutoLogin = true;
    param.DatabaseVersion = 5;
    CopyFieldText(param.VideoFile, ParamTestLongText('v'));
    CopyFieldText(param.CaptureFile, ParamTestLongText('c'));
    CopyFieldText(param.DeviceConfigFile, ParamTestLongText('d'));
    CopyFieldText(param.MotionSoundFile, ParamTestLongText('m'));
    CopyFieldText(param.VideoAbnormalSoundFile, ParamTestLongText('a'));
    CopyFieldText(param.AlarmInputSoundFile, ParamTestLongText('i'));
    CopyFieldText(param.DeviceAbnormalSoundFile, ParamTestLongText('e'));
    param.PlayPerformance = tagSystemParamData::LowQuality;
    param.enumDisplayScale = tagSystemParamData::Scale16To9;
    param.IsAutoSyncTime = true;
    CopyFieldText(param.SyncTime, "23:59:58");
    param.IsResumePreview = true;
    param.InstantPlaybackTime = 600;
    param.enumCOMJoystick = tagSystemParamData::JoystickCOM2;
    param.EnableHighlight = true;
    param.EnableRuleShow = false;
    CSystemParamDataProcess::UpdateCustomize(param);
    EXPECT_EQ(2, ParamTestInt("SELECT COUNT(*) FROM TCfg_SystemParam"));

    tagSystemParamData custom;
    ASSERT_TRUE(CSystemParamDataProcess::Select(custom, tagSystemParamData::CustomizeConfig));
    EXPECT_EQ(tagSystemParamData::CustomizeConfig, custom.enumConfigType);
    EXPECT_EQ(60u, custom.TVWallCycleTime);
    EXPECT_EQ(30u, custom.LogRetentionTime);
    EXPECT_EQ(tagSystemParamData::PlaybackFromNVR, custom.enumPlaybackPriority);
    EXPECT_TRUE(custom.IsAutoLogin);
    EXPECT_EQ(ParamTestLongText('v'), custom.VideoFile);
    EXPECT_EQ(ParamTestLongText('c'), custom.CaptureFile);
    EXPECT_EQ(ParamTestLongText('d'), custom.DeviceConfigFile);
    EXPECT_EQ(ParamTestLongText('m'), custom.MotionSoundFile);
    EXPECT_EQ(ParamTestLongText('a'), custom.VideoAbnormalSoundFile);
    EXPECT_EQ(ParamTestLongText('i'), custom.AlarmInputSoundFile);
    EXPECT_EQ(ParamTestLongText('e'), custom.DeviceAbnormalSoundFile);
    EXPECT_EQ(tagSystemParamData::MiddleQuality, custom.NetworkPerformance);
    EXPECT_EQ(tagSystemParamData::LowQuality, custom.PlayPerformance);
    EXPECT_EQ(tagSystemParamData::Scale16To9, custom.enumDisplayScale);
    EXPECT_TRUE(custom.IsAutoSyncTime);
    EXPECT_STREQ("23:59:58", custom.SyncTime);
    EXPECT_TRUE(custom.IsResumePreview);
    EXPECT_EQ(600u, custom.InstantPlaybackTime);
    EXPECT_EQ(tagSystemParamData::JoystickCOM2, custom.enumCOMJoystick);
    EXPECT_TRUE(custom.EnableHighlight);
    EXPECT_FALSE(custom.EnableRuleShow);

    // Neither the default row nor any version is written by the options.
    tagSystemParamData defaults;
    ASSERT_TRUE(CSystemParamDataProcess::Select(defaults, tagSystemParamData::DefaultConfig));
    EXPECT_EQ(20u, defaults.TVWallCycleTime);
    EXPECT_STREQ("/Share/video/", defaults.VideoFile);
    EXPECT_EQ(kParamTestVersion, defaults.DatabaseVersion);
    EXPECT_EQ(-999, ParamTestInt("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 1 "
                                 "AND DatabaseVersion IS NOT NULL"));

    // The second write updates the same row.
    CBaseProcess::Execute("UPDATE TCfg_SystemParam SET DatabaseVersion = 77 WHERE ConfigType = 1");
    custom.TVWallCycleTime = 120;
    custom.enumConfigType = tagSystemParamData::DefaultConfig;
    custom.DatabaseVersion = 5;
    CSystemParamDataProcess::UpdateCustomize(custom);
    EXPECT_EQ(2, ParamTestInt("SELECT COUNT(*) FROM TCfg_SystemParam"));
    EXPECT_EQ(120, ParamTestInt("SELECT TVWallCycleTime FROM TCfg_SystemParam WHERE ConfigType = 1"));
    EXPECT_EQ(77, ParamTestInt("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 1"));
    EXPECT_EQ(20, ParamTestInt("SELECT TVWallCycleTime FROM TCfg_SystemParam WHERE ConfigType = 0"));
    EXPECT_EQ(kParamTestVersion, ParamTestInt("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"));

    CSystemParamDataProcess::DeleteCustomize();
    EXPECT_FALSE(CSystemParamDataProcess::Select(custom, tagSystemParamData::CustomizeConfig));
    EXPECT_TRUE(CSystemParamDataProcess::Select(custom, tagSystemParamData::DefaultConfig));
}

TEST_F(EmailTableTest, NoRowGivesPort25) {
    tagEmailData mail;
    CopyFieldText(mail.SMTPAddr, "left over");
    CopyFieldText(mail.SMTPPwd, "left over");
    mail.SMTPPort = 465;
    mail.IsSSL = true;
    EXPECT_FALSE(CEmailDataProcess::Select(mail));
    EXPECT_EQ(25, mail.SMTPPort);
    EXPECT_STREQ("", mail.SMTPAddr);
    EXPECT_STREQ("", mail.SMTPPwd);
    EXPECT_FALSE(mail.IsSSL);
}

TEST_F(EmailTableTest, PasswordIsProtectedAtRestAndGivenBackInClear) {
    tagEmailData mail;
    CopyFieldText(mail.SMTPAddr, ParamTestLongText('s'));
    mail.SMTPPort = 65535;
    CopyFieldText(mail.SMTPUserName, "o'brien");
    const std::string password = "p'w" + std::string(61, 'x');  // 64 characters
    CopyFieldText(mail.SMTPPwd, password);
    CopyFieldText(mail.EmailFrom, ParamTestLongText('f'));
    CopyFieldText(mail.EmailTo, ParamTestLongText('t'));
    mail.IsSSL = true;
    CEmailDataProcess::Update(mail);

    const std::string stored = ParamTestText("SELECT SMTPPwd FROM TCfg_Email");
    EXPECT_TRUE(CStoredSecret::IsProtected(stored)) << stored;
    EXPECT_EQ(std::string::npos, stored.find("p'w"));

    tagEmailData read;
    ASSERT_TRUE(CEmailDataProcess::Select(read));
    EXPECT_EQ(ParamTestLongText('s'), read.SMTPAddr);
    EXPECT_EQ(65535, read.SMTPPort);
    EXPECT_STREQ("o'brien", read.SMTPUserName);
    EXPECT_EQ(password, read.SMTPPwd);
    EXPECT_EQ(ParamTestLongText('f'), read.EmailFrom);
    EXPECT_EQ(ParamTestLongText('t'), read.EmailTo);
    EXPECT_TRUE(read.IsSSL);

    // A second write replaces the one row.
    read.SMTPPort = 587;
    read.IsSSL = false;
    CEmailDataProcess::Update(read);
    EXPECT_EQ(1, ParamTestInt("SELECT COUNT(*) FROM TCfg_Email"));
    ASSERT_TRUE(CEmailDataProcess::Select(read));
    EXPECT_EQ(587, read.SMTPPort);
    EXPECT_FALSE(read.IsSSL);
    EXPECT_EQ(password, read.SMTPPwd);

    CEmailDataProcess::DeleteAll();
    EXPECT_FALSE(CEmailDataProcess::Select(read));
    EXPECT_EQ(25, read.SMTPPort);
}

}  // namespace
