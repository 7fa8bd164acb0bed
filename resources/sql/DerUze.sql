-- Configuration database "DerUze.db" as the program ships it.
-- The build runs this script into maintain/DerUze.db.benchmark beside the
-- executable; the tests run it into fresh files of their own.
--
-- Keys: LSH INTEGER PRIMARY KEY AUTOINCREMENT, so that a key is never handed
-- out twice and a new object never inherits the rows that still name a
-- deleted one. The key read-back of the table classes ("SELECT MAX(LSH)")
-- relies on new keys being larger than every key already used.
--
-- Schema version: 100020000 (1.0.2.0), above every migration threshold of the
-- data import, so that an older database is always migrated into this layout.

BEGIN TRANSACTION;

-- One-row user name and password store. Same text as the program uses when it
-- finds the table missing.
CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER);

-- Names the key file the stored passwords of this database were protected
-- with (a keyed hash, never the key). It belongs to the key on this machine,
-- not to the configuration: import and upgrade never copy it. Empty in a new
-- database; same text as the program uses when it finds the table missing.
CREATE TABLE TSYS_KEYCHECK(CheckValue TEXT);

-- Devices and channels -------------------------------------------------------

CREATE TABLE TInfo_Device (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Address TEXT,
    UserName TEXT,
    UserPwd TEXT,
    Port INTEGER,
    Identifier TEXT,
    IPServerAddr TEXT,
    MulticastAddr TEXT,
    LoginType INTEGER,
    InputChanNum INTEGER,
    InputIpChanNum INTEGER,
    RealChanNum INTEGER,
    RealIpChanNum INTEGER,
    ZeroChanNum INTEGER,
    StarChanNo INTEGER,
    DVRType INTEGER,
    IDForLoginIPServer TEXT,
    ServerPort INTEGER
);

CREATE TABLE TInfo_Channel (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    DeviceLSH INTEGER,
    ChannelType INTEGER,
    ChannelNo INTEGER,
    PicturePath TEXT,
    NVRLSH INTEGER
);

-- Groups, cameras of groups and preset names ---------------------------------

-- A group inserted without a position is listed after the ordered ones.
CREATE TABLE TInfo_Group (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    GroupIndex TEXT,
    Sequence INTEGER DEFAULT -1
);

CREATE TABLE TInfo_Stream (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    GroupLSH INTEGER,
    ChannelLSH INTEGER,
    StreamType INTEGER,
    Protocol INTEGER,
    SMSLSH INTEGER,
    StreamIndex TEXT,
    IsInAlarm INTEGER,
    Sequence INTEGER
);

CREATE TABLE TInfo_Preset (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    ChannelLSH INTEGER,
    PresetNo INTEGER
);

-- Decoders and the TV wall ---------------------------------------------------

CREATE TABLE TInfo_Decoder (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Address TEXT,
    UserName TEXT,
    UserPwd TEXT,
    Port INTEGER,
    Identifier TEXT,
    IPServerAddr TEXT,
    LoginType INTEGER,
    BNCOutputNum INTEGER,
    VGAOutputNum INTEGER,
    HDMIOutputNum INTEGER,
    DVIOutputNum INTEGER,
    DecodingResolution INTEGER
);

CREATE TABLE TInfo_DecoderOutput (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    DecoderLSH INTEGER,
    OutputNo INTEGER,
    OutputType INTEGER,
    IsEnable INTEGER,
    DivideType INTEGER,
    XPos INTEGER,
    YPos INTEGER,
    Width INTEGER,
    Height INTEGER
);

-- A region is named by its output and its number; it has no key of its own.
CREATE TABLE TInfo_DecoderOutputRegion (
    DecoderOutputLSH INTEGER,
    RegionNo INTEGER,
    RegionIndex TEXT,
    Usage INTEGER
);

CREATE TABLE TInfo_DecoderOutputWndDivide (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    WndDivideType INTEGER,
    DecoderOutputLSH INTEGER
);

CREATE TABLE TInfo_StreamOnWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DecoderOutputLSH INTEGER,
    RegionNo INTEGER,
    GroupLSH INTEGER,
    StreamLSH INTEGER,
    StreamEnable INTEGER
);

CREATE TABLE TInfo_TVWall (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    CurOutputCfg INTEGER
);

-- Local logs -----------------------------------------------------------------

CREATE TABLE TLog_Alarm (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH INTEGER,
    ChannelLSH INTEGER,
    NVRLSH INTEGER,
    DecoderLSH INTEGER,
    HappenTime TEXT,
    LogType INTEGER,
    Content TEXT,
    Details TEXT,
    CurrentUserLSH INTEGER,
    Comment TEXT
);

CREATE TABLE TLog_Operation (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DeviceLSH INTEGER,
    GroupLSH INTEGER,
    StreamLSH INTEGER,
    HappenTime TEXT,
    LogType INTEGER,
    Content TEXT,
    CurrentUserLSH INTEGER,
    IsSnapshot INTEGER,
    SnapShotFileLSH INTEGER,
    IsClip INTEGER,
    ClipFileLSH INTEGER
);

CREATE TABLE TLog_System (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    HappenTime TEXT,
    LogType INTEGER,
    Content TEXT,
    CurrentUserLSH INTEGER
);

-- Every log search is by time; the client also makes these in databases of
-- older installations when it opens them.
CREATE INDEX IF NOT EXISTS IX_TLog_Alarm_HappenTime ON TLog_Alarm (HappenTime);
CREATE INDEX IF NOT EXISTS IX_TLog_Operation_HappenTime ON TLog_Operation (HappenTime);
CREATE INDEX IF NOT EXISTS IX_TLog_System_HappenTime ON TLog_System (HappenTime);

-- Armed devices and storage servers; the insert names no columns.
CREATE TABLE TInfo_AlarmGuard (
    DeviceLSH INTEGER,
    NVRLSH INTEGER,
    DecoderLSH INTEGER
);

-- Local users and their rights -----------------------------------------------

-- No user ships: the super user is registered at the first start.
CREATE TABLE TInfo_User (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Password TEXT,
    Type INTEGER,
    LoginTimes INTEGER,
    LastLoginTime TEXT
);

-- An insert names only the target column its right uses; the other one keeps
-- "none".
CREATE TABLE TInfo_UserPermission (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    UserLSH INTEGER,
    PermissionType INTEGER,
    StreamLSH INTEGER DEFAULT -1,
    DeviceLSH INTEGER DEFAULT -1
);

-- Options and e-mail settings ------------------------------------------------

-- Row ConfigType 0: the shipped defaults, which also carry the schema version.
-- Row ConfigType 1: the operator's options, while they exist.
CREATE TABLE TCfg_SystemParam (
    TVWallCycleTime INTEGER,
    LogRetentionTime INTEGER,
    PictureQuality INTEGER,
    PlaybackPriority INTEGER,
    IsEnableToolBar INTEGER,
    IsAutoStart INTEGER,
    IsAutoLogin INTEGER,
    VideoFile TEXT,
    CaptureFile TEXT,
    DeviceConfigFile TEXT,
    MotionSoundFile TEXT,
    VideoAbnormalSoundFile TEXT,
    AlarmInputSoundFile TEXT,
    DeviceAbnormalSoundFile TEXT,
    ConfigType INTEGER,
    DatabaseVersion INTEGER,
    Reserved1 INTEGER,
    NetworkPerformance INTEGER,
    PlayPerformance INTEGER,
    DisplayScale INTEGER,
    IsAutoSyncTime INTEGER,
    SyncTime TEXT,
    IsResumePreview INTEGER,
    InstantPlaybackTime INTEGER,
    COMJoystick INTEGER,
    EnableHighlight INTEGER,
    EnableRuleShow INTEGER
);

INSERT INTO TCfg_SystemParam VALUES (
    20, 30, 0, 0, 1, 0, 0,
    '/Share/video/', '/Share/capture/', '/Share/config/',
    '', '', '', '',
    0, 100020000, 0,
    1, 1, 0, 0, '00:00:00', 0, 300, 0, 0, 1
);

-- At most one row; the insert names no columns.
CREATE TABLE TCfg_Email (
    SMTPAddr TEXT,
    SMTPPort INTEGER,
    SMTPUserName TEXT,
    SMTPPwd TEXT,
    EmailFrom TEXT,
    EmailTo TEXT,
    IsSSL INTEGER
);

-- E-maps -----------------------------------------------------------------------

CREATE TABLE TInfo_Emap (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    GroupLSH INTEGER,
    MapFilePath TEXT,
    ViewXPos INTEGER,
    ViewYPos INTEGER,
    IsLockScale INTEGER,
    Scale REAL
);

CREATE TABLE TInfo_HotSpot (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    EmapLSH INTEGER,
    StreamLSH INTEGER,
    XPos INTEGER,
    YPos INTEGER,
    Color INTEGER,
    PicIndex INTEGER
);

CREATE TABLE TInfo_HotZone (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    XPos INTEGER,
    YPos INTEGER,
    Color INTEGER,
    PicIndex INTEGER,
    LocationEMapLSH INTEGER,
    AssociatedEMapLSH INTEGER
);

-- Storage servers and stream media servers ------------------------------------

CREATE TABLE TInfo_NVR (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Address TEXT,
    UserName TEXT,
    UserPwd TEXT,
    Port INTEGER,
    Identifier TEXT,
    IPServerAddr TEXT,
    LoginType INTEGER,
    IDForLoginIPServer TEXT
);

CREATE TABLE TInfo_SMS (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT,
    Address TEXT,
    Port INTEGER,
    Protocol INTEGER
);

-- Record schedule templates -----------------------------------------------------

CREATE TABLE TCfg_RecordScheduleTemplate (
    No INTEGER,
    Name TEXT
);

CREATE TABLE TCfg_RecordSchedule (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    DayOfWeek INTEGER,
    TemplateNo INTEGER
);

CREATE TABLE TCfg_RecordingTime (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    BeginTime TEXT,
    EndTime TEXT,
    RecordType INTEGER,
    RecordScheduleLSH INTEGER
);

-- 66 templates in six blocks of eleven, one block per kind of schedule:
-- record, motion, tampering, video loss, alarm, capture (in the order of the
-- schedule editor's template bases 0, 11, 22, 33, 44, 55). In each block the
-- first slots are fixed ("Day Template", "Business Day", and for record and
-- capture "Alarm Template"), the others are the operator's to draw and name.
WITH RECURSIVE Tpl(No) AS (SELECT 1 UNION ALL SELECT No + 1 FROM Tpl WHERE No < 66)
INSERT INTO TCfg_RecordScheduleTemplate (No, Name)
SELECT No,
       CASE
           WHEN (No - 1) % 11 = 0 THEN 'Day Template'
           WHEN (No - 1) % 11 = 1 THEN 'Business Day'
           WHEN (No - 1) / 11 IN (0, 5) AND (No - 1) % 11 = 2 THEN 'Alarm Template'
           WHEN (No - 1) / 11 IN (0, 5) THEN printf('Template%02d', (No - 1) % 11 - 2)
           ELSE printf('Template%02d', (No - 1) % 11 - 1)
       END
FROM Tpl;

-- Eight day rows per template (0 Monday ... 6 Sunday, 7 holiday); the day row
-- of template n and day d has the key 8 * (n - 1) + d + 1, which the data
-- import of older databases relies on.
WITH RECURSIVE Tpl(No) AS (SELECT 1 UNION ALL SELECT No + 1 FROM Tpl WHERE No < 66),
               Day(D) AS (SELECT 0 UNION ALL SELECT D + 1 FROM Day WHERE D < 7)
INSERT INTO TCfg_RecordSchedule (LSH, DayOfWeek, TemplateNo)
SELECT 8 * (No - 1) + D + 1, D, No FROM Tpl, Day ORDER BY No, D;

-- Periods of the fixed templates. The record type of each block is the one its
-- editor draws with: 0 continuous (record, capture), 3 motion, 4 tampering,
-- 5 video loss, 6 alarm; the record and capture "Alarm Template" records on
-- events (type 1). An end of hh:mm:59 is how the editor stores a period that
-- ends at the full minute after it.
WITH RECURSIVE Blk(B, T) AS (VALUES (0, 0), (1, 3), (2, 4), (3, 5), (4, 6), (5, 0)),
               Day(D) AS (SELECT 0 UNION ALL SELECT D + 1 FROM Day WHERE D < 7)
INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH)
SELECT BeginTime, EndTime, RecordType, DayLSH FROM (
    SELECT '00:00:00' AS BeginTime, '23:59:59' AS EndTime, T AS RecordType,
           8 * (B * 11) + D + 1 AS DayLSH FROM Blk, Day
    UNION ALL
    SELECT '08:00:00', '17:59:59', T, 8 * (B * 11 + 1) + D + 1 FROM Blk, Day WHERE D < 5
    UNION ALL
    SELECT '00:00:00', '23:59:59', 1, 8 * (B * 11 + 2) + D + 1 FROM Blk, Day WHERE B IN (0, 5)
) ORDER BY DayLSH;

-- Clip and snapshot files ---------------------------------------------------------

CREATE TABLE TInfo_ClipFile (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER,
    StreamLSH INTEGER,
    FileType INTEGER,
    CreateTime TEXT,
    FileName TEXT,
    Picture TEXT,
    FilePath TEXT,
    FileStartTime TEXT,
    FileStopTime TEXT,
    FileSize INTEGER
);

CREATE TABLE TInfo_SnapshotFile (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ChannelLSH INTEGER,
    StreamLSH INTEGER,
    CreateTime TEXT,
    FileName TEXT,
    FilePath TEXT,
    FileSize INTEGER
);

-- Live-view state remembered between runs -------------------------------------------

CREATE TABLE TState_Module (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    ModuleNo INTEGER,
    Param2 TEXT
);

CREATE TABLE TState_Stream (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    StreamLSH INTEGER,
    Param1 INTEGER,
    ModuleNo INTEGER
);

CREATE TABLE TState_Group (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    GroupLSH INTEGER,
    Param2 TEXT,
    ModuleNo INTEGER
);

COMMIT;
