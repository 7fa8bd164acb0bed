/*
 * Checks that the client's rights, operation records and operator messages agree when someone
 * works with cameras, groups and devices. The fixture supplies a recorder, a group with three
 * cameras and a fixed clock, and a test acts as the super user until LoginOperator() takes over.
 * The calls under test leave two traces: Reported() hands over the messages since its last call,
 * which divides a test into steps, while OperationRows() keeps returning the whole log. Later
 * tests also carry messages from worker threads to the event list, where posted rows need a turn
 * of the Qt event loop before they can be read.
 */
#include "ui/BusinessRelatedFixture.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "BusinessRelated/OperationLog.h"
#include "BusinessRelated/PrivilegeCheck.h"
#include "BusinessRelated/CBusinessInterfaceMgr.h"
#include "BusinessRelated/CErrorNoticeReceiver.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CEventModel.h"
#include "InfoMgr/DataProcess/CPermissionDataProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "Public/CGeneralHandleException.h"
#include "Public/Information/CInformationDlg.h"
#include "Public/CModalSeam.h"
#include "SyncTimeMgr/CSyncTimeMgr.h"
#include "Zul.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QTextBrowser>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CBaseProcess;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CPermissionDataProcess;
using Kelo7310::CSQLite3Recordset;
using Kelo7310::CStream;
using Kelo7310::tagOperationLog;
using Kelo7310::tagPermissionData;
using Kelo7310::tagUserData;
using Type = tagPermissionData::PermissionType;
using LogType = tagOperationLog::LogType;
using kelotest::kBusinessTestNow;
using kelotest::kNoKey;
using kelotest::OperationRow;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
// Googletest builds a new fixture object for each test, so members such as m_rowsBefore and
// m_toasts do not carry over.
class BusinessRelatedTest : public kelotest::BusinessRelatedFixture {};

// No right is inserted here, so the super user has to pass without any granted record, both for a
// camera and for the e-map right that needs none.
TEST_F(BusinessRelatedTest, TheSuperUserHoldsEveryRight) {
    // The rights are listed by number and cast, so a new right has to be added by hand. The trace
    // names the number when one of them fails inside the loop.
    for (int type : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 100, 101}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(g_VerifyPrivilege(Type(type), m_cameras[0], nullptr, qKelo7310::ShowNoPrivilegeToast));
        EXPECT_TRUE(g_VerifyPrivilege_NoInfo(Type(type), m_cameras[1]));
    }
    EXPECT_TRUE(g_VerifyPrivilege(tagPermissionData::EmapParameterConfiguration, nullptr));
    EXPECT_TRUE(g_VerifyPrivilege_NoInfo(tagPermissionData::EmapParameterConfiguration));
    EXPECT_TRUE(g_VerifyPrivilege_GroupPreview(m_hall, nullptr));
    // Toasts were asked for in the loop, so an empty list shows that a granted right produces no
    // message.
    EXPECT_TRUE(Reported().empty());
}

// The same refusal is asked for twice and only the last argument differs: the answer stays false,
// but a message appears only with ShowNoPrivilegeToast.
TEST_F(BusinessRelatedTest, ARefusalIsReportedOnlyWhenAskedTo) {
    LoginOperator();
    EXPECT_FALSE(g_VerifyPrivilege(tagPermissionData::Preview, m_cameras[0], nullptr, qKelo7310::ShowNoPrivilegeNone));
    EXPECT_TRUE(Reported().empty());
    EXPECT_FALSE(g_VerifyPrivilege(tagPermissionData::Preview, m_cameras[0], nullptr, qKelo7310::ShowNoPrivilegeToast));
    // The camera's name leads the text, here "Gate". Reading the list also empties it, which is
    // why the check after the grant sees the later refusal alone.
    EXPECT_EQ(std::vector<QString>{"Gate No preview privilege."}, Reported());

    // The right is inserted after the login, and the very next check must already honour it. A
    // copy of the rights taken once at login would fail here.
    CPermissionDataProcess::InsertPermisWithStreamLSH(OperatorKey(), tagPermissionData::Preview,
                                                      m_cameras[0]->GetLSH());
    EXPECT_TRUE(g_VerifyPrivilege(tagPermissionData::Preview, m_cameras[0], nullptr, qKelo7310::ShowNoPrivilegeToast));
    EXPECT_TRUE(g_VerifyPrivilege_StreamPreview(m_cameras[0], nullptr));
    // The grant was stored under the key of the first camera, so the second one is still refused.
    // This function has its own text, which does not name the camera.
    EXPECT_FALSE(g_VerifyPrivilege_StreamPreview(m_cameras[1], nullptr));
    EXPECT_EQ(std::vector<QString>{"Camera don't have preview privilege."}, Reported());

    // Only the e-map right reports a refusal without a camera.
    EXPECT_FALSE(g_VerifyPrivilege(tagPermissionData::PTZControl, nullptr));
    EXPECT_TRUE(Reported().empty());
    EXPECT_FALSE(g_VerifyPrivilege(tagPermissionData::EmapParameterConfiguration, nullptr));
    EXPECT_EQ(std::vector<QString>{"No Emap config privilege."}, Reported());
}

// Counts the rights the user manager looks up in the shared database while
// it lives: every camera asked about is one look-up.
class CRightLookups {
public:
    // SQLite keeps one trace callback per connection, and a second registration replaces the
    // first. Two counters must therefore not overlap on this connection. The object passes its own
    // address as context, so it must stay where it is until its destructor runs.
    CRightLookups() {
        sqlite3_trace_v2(CBaseProcess::GetSQLite3Conn()->GetHandle(), SQLITE_TRACE_STMT, &CRightLookups::Traced, this);
    }
    // An event mask of zero and a null callback switch tracing off. Without this the connection
    // would go on calling Traced with a pointer to a dead object.
    ~CRightLookups() { sqlite3_trace_v2(CBaseProcess::GetSQLite3Conn()->GetHandle(), 0, nullptr, nullptr); }
    int Count() const { return m_count; }

private:
    // SQLite calls this when a prepared statement starts to run and passes the statement as the
    // third argument. It is static because the C interface takes a plain function pointer, so the
    // counter comes back through the context pointer.
    static int Traced(unsigned, void* self, void* statement, void*) {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        // Matching the table name in the SQL text leaves other statements on the shared connection
        // out of the count. Renaming the table or reformatting the query would keep the count at
        // 0, and the tests that expect look-ups would fail.
        if (sql != nullptr && std::strstr(sql, "FROM TInfo_UserPermission") != nullptr) {
            ++static_cast<CRightLookups*>(self)->m_count;
        }
        return 0;
    }
    int m_count = 0;
};

TEST_F(BusinessRelatedTest, AGroupStopsAtItsFirstRefusedCamera) {
    LoginOperator();
    CPermissionDataProcess::InsertPermisWithStreamLSH(OperatorKey(), tagPermissionData::Preview,
                                                      m_cameras[0]->GetLSH());
    {
        // The inner block ends the tracing before further groups are checked. Of the three cameras
        // the first is granted and the second refused, which makes two look-ups; a third would
        // mean the loop went on after the answer was known.
        CRightLookups lookups;
        EXPECT_FALSE(g_VerifyPrivilege_GroupPreview(m_hall, nullptr));
        EXPECT_EQ(2, lookups.Count()) << "the third camera is not asked about";
    }
    EXPECT_EQ(std::vector<QString>{"Some camera don't have preview privilege."}, Reported());

    // An existing group without cameras has nothing to refuse and passes, while an empty group
    // handle is refused. Both stay silent, so a caller cannot tell from a message which case it
    // met.
    CHandle<CGroup> empty = Groups()->CreateGroup("empty");
    EXPECT_TRUE(g_VerifyPrivilege_GroupPreview(empty, nullptr));
    CHandle<CGroup> none;
    EXPECT_FALSE(g_VerifyPrivilege_GroupPreview(none, nullptr));
    EXPECT_TRUE(Reported().empty());
}

TEST_F(BusinessRelatedTest, AGoneCameraIsRefusedSilently) {
    LoginOperator();
    CHandle<CStream> none;
    // The counter covers all three calls below. Together with the empty message list it shows that
    // an empty handle is turned away before the database is asked, even with toasts switched on.
    CRightLookups lookups;
    EXPECT_FALSE(g_VerifyPrivilege(tagPermissionData::Preview, none, nullptr, qKelo7310::ShowNoPrivilegeToast));
    EXPECT_FALSE(g_VerifyPrivilege_NoInfo(tagPermissionData::Preview, none));
    EXPECT_FALSE(g_VerifyPrivilege_StreamPreview(none, nullptr));
    EXPECT_EQ(0, lookups.Count()) << "nothing to ask about";
    EXPECT_TRUE(Reported().empty());
}

// A device right is held for the device. A camera of a second recorder has
// a key that no device has, while its recorder's key is another camera's:
// asking with the camera's key would decide by the wrong record.
TEST_F(BusinessRelatedTest, ADeviceRightIsCheckedAgainstTheCamerasDevice) {
    // The second recorder makes the two keys differ. With equal keys both ways of asking would
    // give the same answer and the test would prove nothing, hence the assertion below.
    CHandle<CDevice> far = OfflineDevice("far-dvr", 1);
    CHandle<CStream> farCamera = m_hall->CreateStream(Channels(far)[0], 3);
    ASSERT_TRUE(farCamera->SetName("Far"));
    const unsigned cameraKey = farCamera->GetLSH();
    const unsigned deviceKey = far->GetLSH();
    ASSERT_NE(cameraKey, deviceKey);
    LoginOperator();
    // This plants the misleading record: a device right stored under the number that is the
    // camera's key. A check that used the camera's key would find it and wrongly answer true.
    CPermissionDataProcess::InsertPermisWithDeviceLSH(OperatorKey(), tagPermissionData::Broadcast, cameraKey);
    EXPECT_FALSE(g_VerifyPrivilege_NoInfo(tagPermissionData::Broadcast, farCamera));
    EXPECT_FALSE(g_VerifyPrivilege(tagPermissionData::Broadcast, farCamera, nullptr, qKelo7310::ShowNoPrivilegeToast));
    EXPECT_EQ(std::vector<QString>{"Far No audio broadcast privilege."}, Reported());

    // Now the right is stored under the recorder's own key, and both forms of the check have to
    // pass for its camera.
    CPermissionDataProcess::InsertPermisWithDeviceLSH(OperatorKey(), tagPermissionData::Broadcast, deviceKey);
    EXPECT_TRUE(g_VerifyPrivilege(tagPermissionData::Broadcast, farCamera, nullptr, qKelo7310::ShowNoPrivilegeToast));
    EXPECT_TRUE(g_VerifyPrivilege_NoInfo(tagPermissionData::Broadcast, farCamera));
    EXPECT_FALSE(g_VerifyPrivilege_NoInfo(tagPermissionData::Broadcast, m_cameras[0])) << "the first recorder's";
}

// The expected rows are compared as a complete list, so a missing, additional or reordered record
// fails as well. All of them carry the root user's key, as nobody else has logged in.
TEST_F(BusinessRelatedTest, CameraWritersRecordGroupCameraTimeAndUser) {
    EXPECT_TRUE(g_WriteUserLog(LogType(200), m_cameras[0]));
    // A type for which this writer has no text still gets its row, with empty content, and the
    // call still reports success.
    EXPECT_TRUE(g_WriteUserLog(LogType(202), m_cameras[1]));
    EXPECT_TRUE(g_WriteUserLog_Emap(LogType(1504), m_cameras[2]));
    // Each writer has its own texts: type 200 is "Start Preview" when g_WriteUserLog writes it,
    // but stays empty when it comes through the e-map writer.
    EXPECT_TRUE(g_WriteUserLog_Emap(LogType(200), m_cameras[2]));
    EXPECT_EQ(
        (std::vector<OperationRow>{CameraRow(0, 200, "Start Preview", RootKey()), CameraRow(1, 202, "", RootKey()),
                                   CameraRow(2, 1504, "Modify hotspot", RootKey()), CameraRow(2, 200, "", RootKey())}),
        OperationRows());

    // Nobody logged in: a fresh start of the user manager.
    Users()->UninitUserMgr();
    // After the restart no user is current. The record is still written, with kNoKey in place of a
    // user key.
    Users()->InitUserMgr();
    EXPECT_TRUE(g_WriteUserLog(LogType(801), m_cameras[0]));
    EXPECT_EQ(CameraRow(0, 801, "Stop Remote Playback", kNoKey), OperationRows().back());
}

TEST_F(BusinessRelatedTest, PtzWritersChooseTheirTexts) {
    // OperationRows() returns the whole log, so the loop below starts at this count and looks only
    // at rows added by this test.
    const size_t before = OperationRows().size();
    // Command 29 has a text for both start and stop, while command 21 is recorded only when it
    // starts. Eight calls therefore leave seven rows.
    EXPECT_FALSE(g_WriteUserLog_PTZControl(m_cameras[0], 21, false)) << "a plain stop has nothing to record";
    EXPECT_TRUE(g_WriteUserLog_PTZControl(m_cameras[0], 21, true));
    EXPECT_TRUE(g_WriteUserLog_PTZControl(m_cameras[0], 29, true));
    EXPECT_TRUE(g_WriteUserLog_PTZControl(m_cameras[0], 29, false));
    EXPECT_TRUE(g_WriteUserLog_PTZPreset(m_cameras[0], 5));
    // The preset number does not reach the record: presets 5 and 6 leave the same text.
    EXPECT_TRUE(g_WriteUserLog_PTZPreset(m_cameras[0], 6));
    EXPECT_TRUE(g_WriteUserLog_PTZTrack(m_cameras[0], 1));
    EXPECT_TRUE(g_WriteUserLog_PTZCruise(m_cameras[0], 1));
    std::vector<std::string> contents;
    const auto rows = OperationRows();
    for (size_t i = before; i < rows.size(); ++i) {
        EXPECT_EQ(300, rows[i].type);
        contents.push_back(rows[i].content);
    }
    EXPECT_EQ((std::vector<std::string>{"PTZ Control", "Start auto turn", "Stop auto turn", "PTZ Preset Operation",
                                        "PTZ Preset Operation", "PTZ Track Operation", "PTZ Cruise Operation"}),
              contents);
}

// A map record is tied to a group alone, so the device and camera fields hold kNoKey. The five
// calls with empty handles return false and must add no row to the two expected ones.
TEST_F(BusinessRelatedTest, MapWritersCarryTheGroupAndEmptyHandlesWriteNothing) {
    EXPECT_TRUE(g_WriteUserLog_Emap(LogType(1500), m_hall));
    EXPECT_TRUE(g_WriteUserLog_Emap(LogType(1503), m_hall));
    CHandle<CStream> noCamera;
    CHandle<CGroup> noGroup;
    EXPECT_FALSE(g_WriteUserLog(LogType(200), noCamera));
    EXPECT_FALSE(g_WriteUserLog_Emap(LogType(1504), noCamera));
    EXPECT_FALSE(g_WriteUserLog_Emap(LogType(1500), noGroup));
    EXPECT_FALSE(g_WriteUserLog_PTZControl(noCamera, 21, true));
    EXPECT_FALSE(g_WriteUserLog_PTZPreset(noCamera, 1));
    const unsigned group = m_hall->GetLSH();
    EXPECT_EQ((std::vector<OperationRow>{{kNoKey, group, kNoKey, kBusinessTestNow, 1500, "Add Map", RootKey()},
                                         {kNoKey, group, kNoKey, kBusinessTestNow, 1503, "", RootKey()}}),
              OperationRows());
}

// Only playback and download have a message. The third call passes a kind outside these two and
// the fourth an empty camera, and both must pass without a message.
TEST_F(BusinessRelatedTest, AStoppedTransferIsReportedByKind) {
    g_EventInfoException(m_cameras[0], UI_Exception_Playback, nullptr);
    g_EventInfoException(m_cameras[1], UI_Exception_Download, nullptr);
    g_EventInfoException(m_cameras[2], UI_Exception_Type(2), nullptr);
    CHandle<CStream> none;
    g_EventInfoException(none, UI_Exception_Playback, nullptr);
    EXPECT_EQ((std::vector<QString>{"Exception occurs while camera Gate playback, stop playback!",
                                    "Exception occurs while camera Yard download, stop download!"}),
              Reported());
    // A stopped transfer is told to the operator but is not an operation, so the log stays empty.
    EXPECT_TRUE(OperationRows().empty());
}

TEST_F(BusinessRelatedTest, ADevicesLastErrorBecomesItsText) {
    // The code is set by hand, so no failed device call is needed. With an empty name the message
    // begins directly with "Error code is"; with a name, as below, the name and a space come
    // first.
    m_recorder->SetLastErrorCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT, 65793);
    m_service->ShowLastErrorInfo(m_recorder, "", "", nullptr);
    EXPECT_EQ(std::vector<QString>{"Error code is 65793.Device not logged in."}, Reported());

    // A device whose stored password this computer cannot reveal does not
    // log in; the operator is told to enter the password again.
    Kelo7310::tagDeviceData moved;
    kelotest::SetText(moved.Name, "moved-dvr");
    kelotest::SetText(moved.Address, "198.51.100.250");
    kelotest::SetText(moved.UserName, "admin");
    // This flag stands for a password that was stored but could not be revealed. Login() then has
    // to fail and leave its own code, 65804, for ShowLastErrorInfo to find.
    moved.UserPwdUnrevealable = true;
    CHandle<CDevice> unreadable = Mgr()->CreateDevice(moved);
    ASSERT_FALSE(unreadable.Empty());
    EXPECT_FALSE(unreadable->Login());
    m_service->ShowLastErrorInfo(unreadable, "moved-dvr", "", nullptr);
    EXPECT_EQ(std::vector<QString>{"moved-dvr Error code is 65804.The stored password cannot be revealed on this "
                                   "computer; enter the password again."},
              Reported());

    // An empty device handle is a caller's mistake and raises an exception. The exception has to
    // come before anything is shown, so the name passed along appears in no message.
    EXPECT_THROW(m_service->ShowLastErrorInfo(CHandle<CDevice>(), "gate-dvr", "", nullptr),
                 Kelo7310::CGeneralHandleException<CDevice>);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(BusinessRelatedTest, UsersAndTheMediaServerManagerShowTheirLastErrors) {
    Kelo7310::CUser* op = Users()->FindUserByName("op");
    ASSERT_NE(nullptr, op);
    // The code is given in hexadecimal but shown in decimal: 0x80107 is 8 * 65536 + 263 = 524551.
    op->SetLastErrorCode(Kelo7310::CErrorMgr::EMM_INFOMGR, Kelo7310::CErrorMgr::EMS_CLIENT, 0x80107);
    m_service->ShowLastErrorInfo(op, "op", "", nullptr);
    EXPECT_EQ(std::vector<QString>{"op Error code is 524551.The device does not exist."}, Reported());

    // The manager's own pair is never set by its operations: a bare code.
    m_service->ShowLastErrorInfo(Sms(), "", "", nullptr);
    EXPECT_EQ(std::vector<QString>{"Error code is 0."}, Reported());
}

// The core's notice of stored passwords that cannot be revealed reaches the
// operator of a running program as a toast and a row, and is not taken for a
// fatal error.
TEST_F(BusinessRelatedTest, ANoticeOfUnrevealablePasswordsIsShownAndTaken) {
    Kelo7310::CErrorImplMgr* registry = Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance();
    const Kelo7310::CError notice(Kelo7310::CSecretKeyGuard::kNoticeCode,
                                  "1 of 2 stored passwords cannot be revealed; enter them again for: device \"gate\".",
                                  1);
    // An ordinary database error stands beside the notice, to show that the receiver claims only
    // what it can show and leaves the rest to others.
    const Kelo7310::CError fatal(3, "disk I/O error", 10);
    {
        CErrorNoticeReceiver receiver;
        QWidget window;
        // This tells the receiver that a window stands. Without it the notice would be kept for
        // later, as the next test shows, and no toast would appear.
        receiver.ShowKeptNotices(&window);
        // The notice is sent from a second thread, as the core may do. The join makes sure that
        // sending has finished before the result is read.
        std::thread([&] { EXPECT_TRUE(registry->Send(&notice)); }).join();
        EXPECT_FALSE(receiver.Receive(&fatal)) << "left to the receivers that end the program";
        EXPECT_EQ(std::vector<QString>{"Some stored passwords cannot be used: 1 of 2 stored passwords cannot "
                                       "be revealed; enter them again for: device \"gate\"."},
                  Reported());
    }
    // The receiver lived only inside the block above. Sending must now find nobody, which shows
    // that the destructor took it off the registry.
    EXPECT_FALSE(registry->Send(&notice)) << "no receiver once it is gone";
    EXPECT_TRUE(Reported().empty());
}

// Told while the program starts, a notice has no window to stand beside: it
// becomes its row at once and is shown whole over the main window once that
// stands, then never again; later notices are toasts. A password the key at
// hand may not store is a notice too, never a fatal error.
TEST_F(BusinessRelatedTest, NoticesOfTheStartAreShownWholeOnceTheWindowStands) {
    // A list of 600 letters is far longer than a usual message, so a text shortened for display
    // would not match the expected one.
    const std::string names(600, 'n');
    const Kelo7310::CError notice(Kelo7310::CSecretKeyGuard::kNoticeCode,
                                  "11 of 11 stored passwords cannot be revealed; enter them again for: " + names, 11);
    const QString noticeText = QStringLiteral(
                                   "Some stored passwords cannot be used: 11 of 11 stored passwords "
                                   "cannot be revealed; enter them again for: ") +
                               QString::fromStdString(names);
    // The refusal has 3 as its first code, just like the disk error at the end of the test. Only
    // the last argument, kKeyRefusedCode, marks it as a notice.
    const Kelo7310::CError refusal(3, "The key file k of the stored passwords is missing. No password is stored.",
                                   Kelo7310::CSecretKeyGuard::kKeyRefusedCode);
    // Declared before the hooks and the receiver, so the list the lambda writes to is destroyed
    // after both of them.
    std::vector<QString> boxes;
    // The hook stands in for the person at the screen: it notes the text of each dialog and
    // answers 0. A dialog without the expected label leaves "<no text>", so the comparison fails
    // visibly instead of using a null pointer.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&boxes](QDialog& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
        boxes.push_back(label != nullptr ? label->text() : QStringLiteral("<no text>"));
        return 0;
    });
    CErrorNoticeReceiver receiver;
    EXPECT_TRUE(receiver.Receive(&notice));
    // The row is there at once, although the message box has to wait for a window. Only rows are
    // compared at this point.
    EXPECT_EQ(std::vector<QString>{noticeText}, RowsWithoutToasts());
    EXPECT_TRUE(boxes.empty()) << "no window to show it over yet";

    QWidget window;
    receiver.ShowKeptNotices(&window);
    EXPECT_EQ(std::vector<QString>{noticeText}, boxes);
    // The first call used up the kept notice, so repeating it must open no second box.
    receiver.ShowKeptNotices(&window);
    EXPECT_EQ(1u, boxes.size()) << "shown once";

    EXPECT_TRUE(receiver.Receive(&refusal));
    EXPECT_EQ(std::vector<QString>{"The key file k of the stored passwords is missing. No password is stored."},
              Reported());
    // Asserted, not merely expected, because the next check uses the pointer.
    ASSERT_NE(nullptr, CInformationDlg::SharedNotice());
    EXPECT_EQ(QStringLiteral("The key file k of the stored passwords is missing. No password is stored."),
              CInformationDlg::SharedNotice()->TextView()->toPlainText());
    EXPECT_EQ(1u, boxes.size()) << "a toast once the window stands";

    // The first code is 3 again, as in the refusal that was just taken. A receiver that looked at
    // this code alone would swallow a real database failure.
    const Kelo7310::CError otherDatabaseError(3, "disk I/O error", 10);
    EXPECT_FALSE(receiver.Receive(&otherDatabaseError));
}

// The event list also reports the daily clock synchronisation: a row per
// device, the failed ones last (on top), and one log record per device set.
TEST_F(BusinessRelatedTest, ASynchronisationPassReportsEveryDeviceAndLogsTheOnesSet) {
    // Both devices are added and logged in beside the fixture's recorder, which makes three
    // devices for the pass. The second name is split into two literals because the letter d is a
    // hexadecimal digit and would otherwise be read as part of the escape before it.
    CHandle<CDevice> dvr = AddByIP("dvr", "192.0.2.10");
    // Names are stored as UTF-8.
    CHandle<CDevice> cam = AddByIP(
        "Tor S\xC3\xBC"
        "d",
        "192.0.2.21");
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(cam->Login());
    const unsigned dvrKey = dvr->GetLSH();
    const unsigned camKey = cam->GetLSH();
    // The synchronisation is due one second from now, local time.
    const std::time_t due = static_cast<std::time_t>(kBusinessTestNow + 1);
    // The setting is a local time of day, so the due moment is converted to local time first. The
    // text takes eight characters and its terminator, which fit in the 16 bytes.
    std::tm local{};
    localtime_r(&due, &local);
    char at[16];
    std::snprintf(at, sizeof(at), "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    ASSERT_TRUE(Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetSyncTime(at));
    Kelo7310::CSyncTimeMgr* sync = Kelo7310::CSyncTimeMgr::Instance();
    // The order matters. The first check sets the starting mark, the clock then moves 1.5 s past a
    // due time 1 s ahead, and the second check sees it crossed. That check runs on another thread,
    // so the event loop must turn before the rows are read.
    const auto pass = [&] {
        sync->CheckPass();  // marks the time only
        ZUL_Clock_Advance(1500);
        std::thread([&] { sync->CheckPass(); }).join();
        QCoreApplication::processEvents();
    };

    pass();
    std::vector<QString> rows;
    // New rows go in at the top, so counting down restores the order in which they were reported.
    // With three new rows the loop reads 2, 1 and 0, and the failed device at the top comes last.
    for (int row = Events()->rowCount() - m_rowsBefore - 1; row >= 0; --row) {
        rows.push_back(Events()->index(row, 1).data().toString());
    }
    EXPECT_EQ((std::vector<QString>{"Device dvr synchronize time Successful.",
                                    QString::fromUtf8("Device Tor S\xC3\xBC"
                                                      "d synchronize time Successful."),
                                    "Device gate-dvr synchronize time failed."}),
              rows);
    EXPECT_TRUE(m_toasts.empty()) << "rows only";
    const long at1 = kBusinessTestNow + 1;
    // Only the two devices that were set leave a record; the failed one has a row in the list but
    // none in the log. The time is one second after the start, since the 1.5 s are cut to whole
    // seconds.
    EXPECT_EQ((std::vector<OperationRow>{{dvrKey, kNoKey, kNoKey, at1, 500, "Synchronize Time", RootKey()},
                                         {camKey, kNoKey, kNoKey, at1, 500, "Synchronize Time", RootKey()}}),
              OperationRows());

    // Nobody logged in: neither rows nor records.
    Users()->UninitUserMgr();
    Users()->InitUserMgr();
    m_rowsBefore = Events()->rowCount();
    // The clock already stands 1.5 s after the start, so this brings it to exactly 24 hours after
    // it, one second before the next due time. The pass then crosses that moment again, and only
    // the missing login explains why nothing is added.
    ZUL_Clock_Advance(86400 * 1000 - 1500);
    pass();
    EXPECT_EQ(m_rowsBefore, Events()->rowCount());
    EXPECT_EQ(2u, OperationRows().size());
}

// An arming failure of the alarm core reaches the list that took over its
// callback, from whichever thread armed; a list that is gone gets nothing.
TEST_F(BusinessRelatedTest, ArmingFailuresReachTheEventList) {
    // The alarm manager is shared by the process and outlives the event list below, so its
    // callback must not point to the list after the block ends.
    Kelo7310::CAlarmMgr* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
    {
        CEventModel events;
        std::thread([&] {
            alarms->SendErrorMsg("Failed to setup alarm, device name: gate-dvr, error code: 7.");
        }).join();
        // Joining the thread only ends the sending. The row is added by the event loop of this
        // thread, so the list is still empty here.
        EXPECT_EQ(0, events.rowCount()) << "posted, not yet delivered";
        QCoreApplication::processEvents();
        ASSERT_EQ(1, events.rowCount());
        EXPECT_EQ("Failed to setup alarm, device name: gate-dvr, error code: 7.", events.index(0, 1).data().toString());
        // Only the date, the first ten characters, is compared; the time of day is left out.
        EXPECT_EQ("2026-03-10", events.index(0, 0).data().toString().left(10));
    }
    // Clean under ASan: the gone list withdrew its callback.
    alarms->SendErrorMsg("Failed to setup alarm, NVR name: store, error code: 7.");
    QCoreApplication::processEvents();
}

}  // namespace
