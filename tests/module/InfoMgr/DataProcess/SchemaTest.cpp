#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "TestDir.h"

namespace {

using Kelo7310::CSQLite3Conn;
using Kelo7310::CSQLite3Recordset;

// Every table of the configuration database with its columns in order: the
// table classes read "SELECT *" rows by position.
const std::map<std::string, std::vector<std::string>>& SchemaExpectedTables() {
    static const std::map<std::string, std::vector<std::string>> tables = {
        {"TSpecial1", {"Symbol1", "Size1", "Symbol2", "Size2"}},
        {"TSYS_KEYCHECK", {"CheckValue"}},
        {"TInfo_Device",
         {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Identifier", "IPServerAddr", "MulticastAddr",
          "LoginType", "InputChanNum", "InputIpChanNum", "RealChanNum", "RealIpChanNum", "ZeroChanNum", "StarChanNo",
          "DVRType", "IDForLoginIPServer", "ServerPort"}},
        {"TInfo_Channel", {"LSH", "Name", "DeviceLSH", "ChannelType", "ChannelNo", "PicturePath", "NVRLSH"}},
        {"TInfo_Group", {"LSH", "Name", "GroupIndex", "Sequence"}},
        {"TInfo_Stream",
         {"LSH", "Name", "GroupLSH", "ChannelLSH", "StreamType", "Protocol", "SMSLSH", "StreamIndex", "IsInAlarm",
          "Sequence"}},
        {"TInfo_Preset", {"LSH", "Name", "ChannelLSH", "PresetNo"}},
        {"TInfo_Decoder",
         {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Identifier", "IPServerAddr", "LoginType",
          "BNCOutputNum", "VGAOutputNum", "HDMIOutputNum", "DVIOutputNum", "DecodingResolution"}},
        {"TInfo_DecoderOutput",
         {"LSH", "Name", "DecoderLSH", "OutputNo", "OutputType", "IsEnable", "DivideType", "XPos", "YPos", "Width",
          "Height"}},
        {"TInfo_DecoderOutputRegion", {"DecoderOutputLSH", "RegionNo", "RegionIndex", "Usage"}},
        {"TInfo_DecoderOutputWndDivide", {"LSH", "WndDivideType", "DecoderOutputLSH"}},
        {"TInfo_StreamOnWall", {"LSH", "DecoderOutputLSH", "RegionNo", "GroupLSH", "StreamLSH", "StreamEnable"}},
        {"TInfo_TVWall", {"LSH", "CurOutputCfg"}},
        {"TLog_Alarm",
         {"LSH", "DeviceLSH", "ChannelLSH", "NVRLSH", "DecoderLSH", "HappenTime", "LogType", "Content", "Details",
          "CurrentUserLSH", "Comment"}},
        {"TLog_Operation",
         {"LSH", "DeviceLSH", "GroupLSH", "StreamLSH", "HappenTime", "LogType", "Content", "CurrentUserLSH",
          "IsSnapshot", "SnapShotFileLSH", "IsClip", "ClipFileLSH"}},
        {"TLog_System", {"LSH", "HappenTime", "LogType", "Content", "CurrentUserLSH"}},
        {"TInfo_AlarmGuard", {"DeviceLSH", "NVRLSH", "DecoderLSH"}},
        {"TInfo_User", {"LSH", "Name", "Password", "Type", "LoginTimes", "LastLoginTime"}},
        {"TInfo_UserPermission", {"LSH", "UserLSH", "PermissionType", "StreamLSH", "DeviceLSH"}},
        {"TCfg_SystemParam", {"TVWallCycleTime",     "LogRetentionTime",
                              "PictureQuality",      "PlaybackPriority",
                              "IsEnableToolBar",     "IsAutoStart",
                              "IsAutoLogin",         "VideoFile",
                              "CaptureFile",         "DeviceConfigFile",
                              "MotionSoundFile",     "VideoAbnormalSoundFile",
                              "AlarmInputSoundFile", "DeviceAbnormalSoundFile",
                              "ConfigType",          "DatabaseVersion",
                              "Reserved1",           "NetworkPerformance",
                              "PlayPerformance",     "DisplayScale",
                              "IsAutoSyncTime",      "SyncTime",
                              "IsResumePreview",     "InstantPlaybackTime",
                              "COMJoystick",         "EnableHighlight",
                              "EnableRuleShow"}},
        {"TCfg_Email", {"SMTPAddr", "SMTPPort", "SMTPUserName", "SMTPPwd", "EmailFrom", "EmailTo", "IsSSL"}},
        {"TInfo_Emap", {"LSH", "Name", "GroupLSH", "MapFilePath", "ViewXPos", "ViewYPos", "IsLockScale", "Scale"}},
        {"TInfo_HotSpot", {"LSH", "Name", "EmapLSH", "StreamLSH", "XPos", "YPos", "Color", "PicIndex"}},
        {"TInfo_HotZone", {"LSH", "Name", "XPos", "YPos", "Color", "PicIndex", "LocationEMapLSH", "AssociatedEMapLSH"}},
        {"TInfo_NVR",
         {"LSH", "Name", "Address", "UserName", "UserPwd", "Port", "Identifier", "IPServerAddr", "LoginType",
          "IDForLoginIPServer"}},
        {"TInfo_SMS", {"LSH", "Name", "Address", "Port", "Protocol"}},
        {"TCfg_RecordScheduleTemplate", {"No", "Name"}},
        {"TCfg_RecordSchedule", {"LSH", "DayOfWeek", "TemplateNo"}},
        {"TCfg_RecordingTime", {"LSH", "BeginTime", "EndTime", "RecordType", "RecordScheduleLSH"}},
        {"TInfo_ClipFile",
         {"LSH", "ChannelLSH", "StreamLSH", "FileType", "CreateTime", "FileName", "Picture", "FilePath",
          "FileStartTime", "FileStopTime", "FileSize"}},
        {"TInfo_SnapshotFile", {"LSH", "ChannelLSH", "StreamLSH", "CreateTime", "FileName", "FilePath", "FileSize"}},
        {"TState_Module", {"LSH", "ModuleNo", "Param2"}},
        {"TState_Stream", {"LSH", "StreamLSH", "Param1", "ModuleNo"}},
        {"TState_Group", {"LSH", "GroupLSH", "Param2", "ModuleNo"}},
    };
    return tables;
}

int SchemaCount(CSQLite3Conn& conn, const std::string& sql) {
    CSQLite3Recordset rs;
    conn.Execute(sql, rs);
    return rs.m_bEOF ? -1 : rs.GetInt(0);
}

void SchemaExpectLayout(CSQLite3Conn& conn) {
    std::vector<std::string> tables;
    CSQLite3Recordset rs;
    conn.Execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sqlite_sequence'", rs);
    for (; !rs.m_bEOF; rs.Next()) {
        tables.push_back(rs.GetString(0));
    }
    EXPECT_EQ(tables.size(), SchemaExpectedTables().size());
    for (const auto& entry : SchemaExpectedTables()) {
        CSQLite3Recordset columns;
        conn.Execute("SELECT * FROM " + entry.first + " LIMIT 0", columns);
        std::vector<std::string> names;
        EXPECT_TRUE(columns.GetFieldNames(names)) << entry.first << " is missing";
        EXPECT_EQ(names, entry.second) << entry.first;
    }
    // Keys are never reused: every LSH key is AUTOINCREMENT.
    for (const auto& entry : SchemaExpectedTables()) {
        if (entry.second.front() != "LSH") {
            continue;
        }
        CSQLite3Recordset sql;
        conn.Execute("SELECT sql FROM sqlite_master WHERE name = ?", {entry.first}, sql);
        ASSERT_FALSE(sql.m_bEOF);
        EXPECT_NE(sql.GetString(0).find("LSH INTEGER PRIMARY KEY AUTOINCREMENT"), std::string::npos) << entry.first;
    }
}

void SchemaExpectSeed(CSQLite3Conn& conn) {
    EXPECT_EQ(SchemaCount(conn, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"), 100020000)
        << "at or above every migration threshold of the data import";
    EXPECT_EQ(SchemaCount(conn, "SELECT COUNT(*) FROM TCfg_SystemParam"), 1);
    EXPECT_EQ(SchemaCount(conn, "SELECT COUNT(*) FROM TInfo_User"), 0) << "the super user is made at first start";
    EXPECT_EQ(SchemaCount(conn, "SELECT COUNT(*) FROM TSpecial1"), 0);

    EXPECT_EQ(SchemaCount(conn, "SELECT COUNT(DISTINCT No) FROM TCfg_RecordScheduleTemplate WHERE No BETWEEN 1 AND 66"),
              66);
    // Eight day rows per template, keyed 8 * (n - 1) + d + 1.
    EXPECT_EQ(SchemaCount(conn, "SELECT COUNT(*) FROM TCfg_RecordSchedule"), 528);
    EXPECT_EQ(SchemaCount(conn,
                          "SELECT COUNT(*) FROM TCfg_RecordSchedule WHERE LSH = 8 * (TemplateNo - 1) + DayOfWeek + 1 "
                          "AND DayOfWeek BETWEEN 0 AND 7"),
              528);
    EXPECT_EQ(SchemaCount(conn,
                          "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE RecordScheduleLSH NOT IN "
                          "(SELECT LSH FROM TCfg_RecordSchedule)"),
              0);
    // The migration of old schedules counts templates in blocks of eleven.
    EXPECT_EQ(SchemaCount(conn, "SELECT COUNT(DISTINCT(TemplateNo)) FROM TCfg_RecordSchedule") % 11, 0);

    CSQLite3Recordset names;
    conn.Execute("SELECT Name FROM TCfg_RecordScheduleTemplate ORDER BY No", names);
    std::vector<std::string> first4;
    for (int i = 0; i < 4 && !names.m_bEOF; ++i, names.Next()) {
        first4.push_back(names.GetString(0));
    }
    EXPECT_EQ(first4, (std::vector<std::string>{"Day Template", "Business Day", "Alarm Template", "Template01"}));
}

TEST(SchemaTest, ScriptBuildsEveryTableWithItsColumnsAndSeed) {
    kelotest::TestDir dir;
    kelotest::CreateDatabaseFromScript(dir.File("DerUze.db"));
    CSQLite3Conn conn;
    conn.Open(dir.File("DerUze.db"));
    SchemaExpectLayout(conn);
    SchemaExpectSeed(conn);
}

TEST(SchemaTest, BuiltBenchmarkMatchesTheScript) {
    ASSERT_TRUE(kelotest::FileExists(KELO_BENCHMARK_DB)) << KELO_BENCHMARK_DB;
    // Read from a copy: the build's file stays untouched.
    kelotest::TestDir dir;
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("bench.db"), kelotest::ReadFileBytes(KELO_BENCHMARK_DB)));
    CSQLite3Conn conn;
    conn.Open(dir.File("bench.db"));
    SchemaExpectLayout(conn);
    SchemaExpectSeed(conn);
}

}  // namespace
