/*
 * Drives DeviceModel, a table of devices, against the simulated core: devices are made through the
 * fixture, handed over with AddDevice, and their rows read back as cells. What a worker thread
 * does to a device reaches the rows when the GUI thread runs its events, so tests call
 * processEvents before they look. A QAbstractItemModelTester watches the model throughout and
 * aborts on an inconsistent signal. The cases cover login state, password strength, address
 * sorting, removal and the editing of connection records.
 */
#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "Alarm/Core/CAlarmMgr.h"
#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"
#include "Public/CTemporaryMgr.h"
#include "simctl/SimControl.h"
#include "ResourceModel/DeviceModel.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::tagDeviceData;

class DeviceModelTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        m_model = std::make_unique<DeviceModel>(nullptr);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        // Reverse order of SetUp: the tester was given the model's plain pointer, and the model
        // refers to devices of the core, so each goes before what it depends on.
        m_tester.reset();
        m_model.reset();
        GroupFixture::TearDown();
    }

    // Created and given its first login as the add-device dialogs do.
    CHandle<CDevice> Add(const char* name, const char* address, unsigned short port = 8000) {
        CHandle<CDevice> device = AddByIP(name, address, port);
        const bool login = device->Login();
        // Anything the login has queued is delivered before the device has a row, so it can't show
        // up later as a change of the new row.
        QCoreApplication::processEvents();
        m_model->AddDevice(device, login);
        return device;
    }
    // What the cells read below hold: column 0 has the login marker under Qt::UserRole and the
    // activation state (1 or 0) under 132, column 1 the address with its sort key under 234, and
    // column 3 the status text.
    QVariant Cell(int row, int column, int role = Qt::DisplayRole) const {
        return m_model->index(row, column).data(role);
    }

    std::unique_ptr<DeviceModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(DeviceModelTest, AWorkerLoginReachesTheRowOnTheGuiThreadOnce) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    m_model->AddDevice(device, false);
    EXPECT_EQ(1, Cell(0, 0, 132).toInt()) << "a failure other than 250 leaves it usable";
    EXPECT_EQ(QString(), Cell(0, 3).toString());

    QSignalSpy logins(m_model.get(), &DeviceModel::DeviceLogin);
    std::vector<QThread*> changeThreads;
    int flips = 0;
    // Connected without a receiver object, the lambda runs directly in the thread that emits,
    // which is why the recorded thread tells where the model changed.
    QObject::connect(m_model.get(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& from, const QModelIndex&, const QVector<int>& roles) {
                         changeThreads.push_back(QThread::currentThread());
                         // The login marker is column 0 under Qt::UserRole. Changes of other cells
                         // or roles, such as the status text, are recorded for their thread but
                         // not counted as flips.
                         if (from.column() == 0 && roles.contains(Qt::UserRole)) {
                             ++flips;
                         }
                     });
    bool loggedIn = false;
    // While the test waits in join the GUI thread handles no events, so the login is complete in
    // the core but must not have touched the model yet. The join also orders the write of loggedIn
    // before the read below.
    std::thread worker([&] { loggedIn = device->Login(); });
    worker.join();
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(0, logins.count()) << "nothing applied before the GUI thread runs its events";
    QCoreApplication::processEvents();

    EXPECT_EQ(1, logins.count());
    EXPECT_EQ(1, flips);
    EXPECT_TRUE(Cell(0, 0, Qt::UserRole).toBool());
    EXPECT_EQ(1, Cell(0, 0, 132).toInt());
    EXPECT_EQ(QStringLiteral("Strong"), Cell(0, 3).toString()) << "Pass1234 against admin";
    // Attached views react to dataChanged by touching widgets, so it has to come from the
    // application's own thread although the login ran on another.
    for (QThread* thread : changeThreads) {
        EXPECT_EQ(QCoreApplication::instance()->thread(), thread);
    }

    // A logout flips the marker back, once.
    device->Logout();
    QCoreApplication::processEvents();
    EXPECT_EQ(2, flips);
    EXPECT_FALSE(Cell(0, 0, Qt::UserRole).toBool());
}

TEST_F(DeviceModelTest, OnlyLoginFailureLogoutAndRefreshBecomeEvents) {
    CHandle<CDevice> device = Add("dvr", "192.0.2.10");
    std::vector<int> states;
    QObject::connect(m_model.get(), &DeviceModel::SignalDeviceEvent,
                     [&](CDeviceEvent& event) { states.push_back(event.m_nState); });
    device->Logout();              // about to log out (3), then logged out (4)
    ASSERT_TRUE(device->Login());  // channels may be re-created (5), then logged in (1)
    ASSERT_TRUE(device->RefreshDevice());
    // An empty list would let the loop below pass without checking anything, and front() needs at
    // least one element.
    ASSERT_FALSE(states.empty());
    for (int state : states) {
        EXPECT_TRUE(state == 1 || state == 2 || state == 4 || state == 7) << state;
    }
    // The logout gives 3 and then 4; as 3 is held back, the first state to come through is 4.
    EXPECT_EQ(4, states.front());
    EXPECT_NE(std::find(states.begin(), states.end(), 1), states.end());
}

TEST_F(DeviceModelTest, AFailedFirstLoginShowsWhetherTheDeviceIsActivated) {
    ASSERT_TRUE(simctl::AddDevice(
        R"({ "id": "fresh", "address": "192.0.2.40", "deviceType": 31, "analogChannels": 1, "activated": false })"));
    struct Case {
        const char* name;
        const char* address;
        const char* status;
        int active;
    } cases[] = {{"fresh", "192.0.2.40", "Inactive", 0}, {"gone", "192.0.2.99", "", 1}};
    // Devices go in at the end, even when their login fails, so a counter finds the row of each
    // case.
    int row = 0;
    for (const Case& c : cases) {
        Add(c.name, c.address);
        EXPECT_EQ(QString::fromUtf8(c.status), Cell(row, 3).toString()) << c.name;
        EXPECT_EQ(c.active, Cell(row, 0, 132).toInt()) << c.name;
        ++row;
    }
}

TEST_F(DeviceModelTest, TheStatusColumnShowsThePasswordStrength) {
    struct Case {
        const char* password;
        // The two nine-character cases differ in the last character alone: with a digit beside the
        // lower-case letters it is Weak, with a symbol Medium. Pass1234 mixes upper case, lower
        // case and digits and is Strong; nimda, which is admin reversed, is Risk.
        const char* text;
    } cases[] = {{"nimda", "Risk"}, {"abcdefgh1", "Weak"}, {"abcdefgh!", "Medium"}, {"Pass1234", "Strong"}};
    int row = 0;
    for (const Case& c : cases) {
        // The last number runs from 150 to 153, so no two devices share an address.
        const std::string address = "192.0.2." + std::to_string(150 + row);
        CHandle<CDevice> device = AddByIP(c.password, address.c_str(), 8000, c.password);
        m_model->AddDevice(device, false);
        // No login takes place here: AddDevice with false leaves the status blank, and
        // SetActiveLevel alone fills in the strength.
        m_model->SetActiveLevel(device);
        EXPECT_EQ(QString::fromUtf8(c.text), Cell(row, 3).toString()) << c.password;
        ++row;
    }
    // The activation text replaces the strength: the row that read Risk now reads Inactive, and
    // activating it again gives Active, not Risk.
    m_model->UpdateActiveState(m_model->index(0, 0), false);
    EXPECT_EQ(QStringLiteral("Inactive"), Cell(0, 3).toString());
    EXPECT_EQ(0, Cell(0, 0, 132).toInt());
    m_model->UpdateActiveState(m_model->index(0, 0), true);
    EXPECT_EQ(QStringLiteral("Active"), Cell(0, 3).toString());
    EXPECT_EQ(1, Cell(0, 0, 132).toInt());
}

TEST_F(DeviceModelTest, AddressesSortByTheirPaddedForm) {
    struct Case {
        const char* address;
        const char* key;
    } cases[] = {{"10.1.2.30", "010.001.002.030"}, {"fe80::1", "fe80::1"}, {"site.example", "site.example"}};
    int row = 0;
    for (const Case& c : cases) {
        m_model->AddDevice(AddByIP(("d" + std::to_string(row)).c_str(), c.address), false);
        EXPECT_EQ(QString::fromUtf8(c.address), Cell(row, 1).toString());
        EXPECT_EQ(QString::fromUtf8(c.key), Cell(row, 1, 234).toString()) << c.address;
        ++row;
    }
}

TEST_F(DeviceModelTest, RemovingTheMiddleDeviceKeepsListAndRowsAligned) {
    CHandle<CDevice> first = Add("dvr", "192.0.2.10");
    CHandle<CDevice> middle = Add("cam1", "192.0.2.21");
    CHandle<CDevice> last = Add("cam2", "192.0.2.22");
    // The middle device gets what its removal has to clear away: a camera in a group, a guard and
    // a thumbnail folder.
    CHandle<Kelo7310::CGroup> hall = Groups()->CreateGroup("hall");
    hall->CreateStream(Channels(middle)[0], 0);
    Kelo7310::CAlarmMgr* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
    alarms->OnGuard(first);
    alarms->OnGuard(middle);
    ASSERT_TRUE(alarms->IsOnGuard(middle));
    // The thumbnails of its channels live in a folder of the device's own.
    const QString thumbnails =
        QFileInfo(QString::fromStdString(Kelo7310::CChanelPicture::GetPicturePath(Channels(middle)[0], false)))
            .absolutePath();
    // Made by hand, or the later check that the folder is gone could pass without any folder
    // having existed.
    ASSERT_TRUE(QDir().mkpath(thumbnails));

    // Rows 0 to 2 exist, so -1 and 3 are the nearest numbers outside the range; both are refused
    // and change nothing.
    EXPECT_FALSE(m_model->RemoveDevice(-1));
    EXPECT_FALSE(m_model->RemoveDevice(3));
    EXPECT_EQ(3, m_model->rowCount());

    std::vector<CHandle<CDevice>> before;
    std::vector<CHandle<CDevice>> after;
    // GetDevice is asked inside both signals because the device list has to shrink between them:
    // row 1 must still give middle in the first and already give last in the second. Shrinking it
    // earlier or later would let a view read the wrong device while it updates.
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved,
                     [&](const QModelIndex&, int row, int) { before.push_back(m_model->GetDevice(row)); });
    QObject::connect(m_model.get(), &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int row, int) {
        after.push_back(m_model->GetDevice(row));
        EXPECT_EQ(m_model->rowCount(), 2);
    });
    ASSERT_TRUE(m_model->RemoveDevice(1));

    ASSERT_EQ(1u, before.size());
    EXPECT_TRUE(before[0] == middle) << "the entry is still there while the row goes";
    ASSERT_EQ(1u, after.size());
    EXPECT_TRUE(after[0] == last) << "and gone once it went";
    // The test's own handle turns empty, so holding a handle does not keep a device alive.
    EXPECT_TRUE(middle.Empty()) << "the device itself is deleted";
    // Rows above the removed one keep their number and those below move up: last goes from row 2
    // to row 1.
    EXPECT_EQ(0, m_model->GetDeviceRowIndex(first));
    EXPECT_EQ(1, m_model->GetDeviceRowIndex(last));
    EXPECT_EQ(QStringLiteral("cam2"), Cell(1, 0).toString());
    std::vector<CHandle<Kelo7310::CStream>> cameras;
    hall->GetAllStreams(cameras);
    EXPECT_TRUE(cameras.empty()) << "its cameras leave the groups";
    EXPECT_FALSE(QFileInfo::exists(thumbnails)) << thumbnails.toStdString();
    EXPECT_TRUE(alarms->IsOnGuard(first));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_AlarmGuard")) << "only the guard of the device that stays";
}

TEST_F(DeviceModelTest, ALoginEventOfARemovedDeviceOnlyTellsTheLogin) {
    CHandle<CDevice> device = Add("dvr", "192.0.2.10");
    // The worker's logout and login wait in the GUI thread's queue until processEvents below, and
    // by then the row has been removed. The late login must still be announced, but with no row
    // left there is nothing that dataChanged could name.
    std::thread worker([&] {
        device->Logout();
        device->Login();
    });
    worker.join();
    ASSERT_TRUE(m_model->RemoveDevice(0));
    // The spies start after the removal, so they count just what the late events cause.
    QSignalSpy logins(m_model.get(), &DeviceModel::DeviceLogin);
    QSignalSpy changes(m_model.get(), &QAbstractItemModel::dataChanged);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, logins.count());
    EXPECT_EQ(0, changes.count());
    EXPECT_EQ(0, m_model->rowCount());
}

TEST_F(DeviceModelTest, TheRecordOfADeviceCarriesEveryConnectionFieldWhole) {
    const std::string ipv6 = "2001:0db8:85a3:0000:0000:8a2e:0370:7334";
    // This is the longest purely hexadecimal form: 8 groups of 4 digits plus 7 colons make 32 + 7
    // = 39 characters.
    ASSERT_EQ(39u, ipv6.size());
    CHandle<CDevice> device = AddByIP("dvr", ipv6.c_str());
    m_model->AddDevice(device, false);
    tagDeviceData data;
    ASSERT_TRUE(m_model->GetDeviceInfo(m_model->index(0, 0), &data));
    EXPECT_EQ(ipv6, data.Address);
    EXPECT_EQ(std::string("Pass1234"), data.UserPwd);
    // With one device in the model index(1, 0) is invalid, and an invalid index is refused.
    EXPECT_FALSE(m_model->GetDeviceInfo(m_model->index(1, 0), &data));

    tagDevInfo info;
    ASSERT_TRUE(m_model->GetDeviceInfo(0, &info));
    // The overload that takes a row number fills a different record, whose address field holds 15
    // characters, enough for a full dotted IPv4 address. What remains here is "2001:0db8:85a3:".
    EXPECT_EQ(std::string(ipv6, 0, 15), info.szIP) << "the summary keeps its own sizes";
}

TEST_F(DeviceModelTest, ModifyByDeviceInfoChecksItsRecordAndKeepsTheDeviceLoggedIn) {
    CHandle<CDevice> device = Add("dvr", "192.0.2.10");
    Add("cam1", "192.0.2.21");
    ASSERT_TRUE(device->IsLogin());
    // An apostrophe in the user name or the password is refused, and so is port 1999, while 2000
    // is accepted.
    struct Case {
        const char* what;
        const char* user;
        const char* password;
        unsigned short port;
        bool accepted;
    } cases[] = {
        {"apostrophe in user", "ad'min", "Pass1234", 8000, false},
        {"apostrophe in password", "admin", "Pa'ss", 8000, false},
        {"port 1999", "admin", "Pass1234", 1999, false},
        {"port 2000", "admin", "Pass1234", 2000, true},
        {"back to 8000", "admin", "Pass1234", 8000, true},
    };
    for (const Case& c : cases) {
        // Read afresh each round, so that a value refused in one case does not carry over into the
        // next.
        tagDeviceData data;
        ASSERT_TRUE(m_model->GetDeviceInfo(m_model->index(0, 0), &data));
        const unsigned short before = data.Port;
        std::strcpy(data.UserName, c.user);
        std::strcpy(data.UserPwd, c.password);
        data.Port = c.port;
        EXPECT_EQ(c.accepted, m_model->ModifyByDeviceInfo(data, m_model->index(0, 0))) << c.what;
        // A refused record leaves the port as it was: after the case with 1999 the device still
        // has 8000. The accepted 2000 then becomes the starting value of the last case.
        EXPECT_EQ(c.accepted ? c.port : before, device->GetDeviceData().Port) << c.what;
        EXPECT_EQ(std::string("admin"), device->GetDeviceData().UserName) << c.what;
    }

    // A change the device refuses (another device's address) leaves it
    // logged in again.
    tagDeviceData data;
    ASSERT_TRUE(m_model->GetDeviceInfo(m_model->index(0, 0), &data));
    // This address belongs to cam1, the second device added above.
    std::strcpy(data.Address, "192.0.2.21");
    EXPECT_FALSE(m_model->ModifyByDeviceInfo(data, m_model->index(0, 0)));
    EXPECT_TRUE(device->IsLogin());
    EXPECT_EQ(std::string("192.0.2.10"), device->GetDeviceData().Address);

    // An IPv6 address of full length is applied whole.
    const std::string ipv6 = "2001:0db8:85a3:0000:0000:8a2e:0370:7334";
    // The record still has the fields read before the refused change, so the address is all that
    // differs from the device.
    std::strcpy(data.Address, ipv6.c_str());
    m_model->ModifyByDeviceInfo(data, m_model->index(0, 0));
    EXPECT_EQ(ipv6, device->GetDeviceData().Address);
    EXPECT_EQ(QString::fromStdString(ipv6), Cell(0, 1).toString());
    EXPECT_EQ(QString::fromStdString(ipv6), Cell(0, 1, 234).toString());

    // A name-server device: the server's port counts, not the record's, and
    // the device ID must be there.
    CHandle<CDevice> remote = Mgr()->CreateDeviceByPrivateDomain("r", "admin", "Pass1234", "192.0.2.70", 7071, "site-b",
                                                                 Kelo7310::LoginType::PrivateDomain, "");
    m_model->AddDevice(remote, remote->Login());
    tagDeviceData named;
    ASSERT_TRUE(m_model->GetDeviceInfo(m_model->index(2, 0), &named));
    EXPECT_EQ(std::string("site-b"), named.IDForLoginIPServer);
    // This is the number of LoginType::PrivateDomain, with which the device was created.
    EXPECT_EQ(2, named.LoginType);
    // Port 80 lies below the limit seen in the cases above, yet the change passes, and the server
    // port keeps its 7071.
    named.Port = 80;
    std::strcpy(named.Name, "r2");
    EXPECT_TRUE(m_model->ModifyByDeviceInfo(named, m_model->index(2, 0)));
    EXPECT_EQ(std::string("r2"), remote->GetName());
    EXPECT_EQ(7071, remote->GetDeviceData().ServerPort);
    named.IDForLoginIPServer[0] = '\0';
    EXPECT_FALSE(m_model->ModifyByDeviceInfo(named, m_model->index(2, 0)));
    EXPECT_EQ(std::string("site-b"), remote->GetDeviceData().IDForLoginIPServer);

    // The remembered password is not kept in clear.
    const QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "Temporary", QString());
    // The settings are read directly and not through the program's own access, because the stored
    // form is what counts: the user name is readable, while the password must differ from its
    // plain text.
    EXPECT_EQ(QStringLiteral("admin"), raw.value("Device/UserName").toString());
    EXPECT_NE(QStringLiteral("Pass1234"), raw.value("Device/Password").toString());
}

}  // namespace
