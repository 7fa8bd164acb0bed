/*
 * Checks how a device gets its connection, loses it and has its login data changed. The login
 * tests follow the route from address, domain name or address server to the SDK login, and compare
 * the error code, the observer states and the number of SDK calls. The simulator's login count
 * shows whether a connection was left open on the device. Other tests cover what a login writes to
 * storage, what a modification does to a running login and what remains after a logout.
 */
#include <sqlite3.h>

#include <cstring>
#include <functional>

#include "module/DeviceFixture.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CObservableDevice;
using Kelo7310::LoginType;
using Kelo7310::tagDeviceData;
using kelotest::DeviceError;
using kelotest::DeviceSdkError;
using kelotest::StateLog;

class DeviceLoginTest : public kelotest::DeviceFixture {
protected:
    // SQLite's running total of rows inserted, updated or deleted on this connection. An UPDATE
    // that stores the same values counts too, so an unchanged total means that no row was written
    // at all.
    static int Changes() { return sqlite3_total_changes(Kelo7310::CBaseProcess::GetSQLite3Conn()->GetHandle()); }
};

TEST_F(DeviceLoginTest, LoginOutcomes) {
    // Makes this one name resolvable. The name none.example is left out, so its case fails in the
    // name lookup.
    m_hosts.Add("dvr.example", "192.0.2.10");
    struct SCase {
        const char* what;
        std::function<CHandle<CDevice>()> create;
        uint64_t error;  // 0: logged in
        // The simulated device whose open logins are counted after the attempt.
        const char* simDevice;
        // A count of 0 shows that the attempt ended before the SDK login, while looking up the
        // address. The decoder has 1: it accepts the login and is refused afterwards for its type.
        size_t loginCalls;
    } const cases[] = {
        {"by address", [] { return AddByIP("d", "192.0.2.10"); }, 0, "dvr", 1},
        {"wrong password", [] { return AddByIP("d", "192.0.2.10", 8000, "nope"); },
         DeviceSdkError(NET_DVR_PASSWORD_ERROR), "dvr", 1},
        {"domain name",
         [] { return Mgr()->CreateDeviceByCommonDomain("d", "dvr.example", 8000, "admin", "Pass1234", ""); }, 0, "dvr",
         1},
        {"unknown domain name",
         [] { return Mgr()->CreateDeviceByCommonDomain("d", "none.example", 8000, "admin", "Pass1234", ""); },
         DeviceError(CDevice::ErrorDNSFailed), "dvr", 0},
        {"address server knows neither form",
         [] {
             return Mgr()->CreateDeviceByPrivateDomain("d", "admin", "Pass1234", "192.0.2.70", 7071, "site-x",
                                                       LoginType::PrivateDomain, "");
         },
         DeviceSdkError(NET_DVR_RESOLVE_NOTREGISTERED), "remote", 0},
        {"decoder", [] { return AddByIP("d", "192.0.2.30"); }, DeviceError(CDevice::ErrorNotEncoder), "decoder", 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse the name d and the address, and a duplicate of either would be refused.
        // The call log is cleared after the deletion, so that the counts cover this case alone.
        Mgr()->DeleteAll();
        simctl::ClearCallLog();
        CHandle<CDevice> device = c.create();
        ASSERT_FALSE(device.Empty());
        StateLog<CDevice> states(device);
        EXPECT_EQ(device->Login(), c.error == 0);
        EXPECT_EQ(device->IsLogin(), c.error == 0);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_Login_V30"), c.loginCalls);
        if (c.error == 0) {
            // A new device has no channels, so its first login adds them. They exist before
            // StateLogin is sent, and an observer of that state can already read them.
            EXPECT_EQ(states.states.front(), CObservableDevice::StateChannelsAdded);
            EXPECT_EQ(states.states.back(), CObservableDevice::StateLogin);
            // For the domain name case this is the resolved address, not the name that was
            // entered.
            EXPECT_EQ(device->GetLoginAddress(), "192.0.2.10");
            EXPECT_EQ(simctl::LoginCount(c.simDevice), 1);
        } else {
            EXPECT_EQ(device->GetLastErrorCode(), c.error);
            // A failure gives exactly one state, with no channel state before it, whatever step
            // the login stopped at.
            EXPECT_EQ(states.states, std::vector<int>{CObservableDevice::StateLoginFailed});
            EXPECT_EQ(device->GetUserID(), -1);
            // A login the device took but the client refused is closed again.
            EXPECT_EQ(simctl::LoginCount(c.simDevice), 0);
        }
    }
}

TEST_F(DeviceLoginTest, AddressServerAnsweringTheSecondFormSavesTheNewPortWithTheAddress) {
    CHandle<CDevice> device = Mgr()->CreateDeviceByPrivateDomain("r", "admin", "Pass1234", "192.0.2.70", 7071, "site-b",
                                                                 LoginType::PrivateDomain, "");
    ASSERT_TRUE(device->Login());
    // The server is asked twice, once for each form of the query. The first gets no answer for
    // site-b and the second does.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_GetDVRIPByResolveSvr_EX"), 2u);
    EXPECT_EQ(device->GetDeviceData().Port, 8010);
    tagDeviceData stored;
    // Reads the row back, since the resolved address, port and identifier must reach storage as
    // well as the object.
    ASSERT_TRUE(Kelo7310::CDeviceDataProcess::SelectByLSH(stored, device->GetLSH()));
    EXPECT_STREQ(stored.Address, "192.0.2.11");
    EXPECT_EQ(stored.Port, 8010);
    EXPECT_STREQ(stored.Identifier, "SN-REMOTE");
}

TEST_F(DeviceLoginTest, APasswordThatCannotBeRevealedIsNotTried) {
    tagDeviceData data;
    kelotest::SetText(data.Name, "moved");
    kelotest::SetText(data.Address, "192.0.2.10");
    kelotest::SetText(data.UserName, "admin");
    // Marks the stored password as one that could not be turned back into text. Creating the
    // device still works; the login is what refuses it.
    data.UserPwdUnrevealable = true;
    CHandle<CDevice> device = Mgr()->CreateDevice(data);
    StateLog<CDevice> states(device);
    simctl::ClearCallLog();
    EXPECT_FALSE(device->Login());
    EXPECT_EQ(simctl::CountCalls("NET_DVR_Login_V30"), 0u) << "an empty password would count a failed attempt";
    EXPECT_EQ(device->GetLastErrorCode(), DeviceError(CDevice::ErrorPasswordNotReadable));
    EXPECT_EQ(states.states, std::vector<int>{CObservableDevice::StateLoginFailed});

    // Entering the password again lets it log in.
    ASSERT_TRUE(device->ModifyInIPMode("moved", "192.0.2.10", 8000, "admin", "Pass1234", ""));
    EXPECT_TRUE(device->Login());
}

TEST_F(DeviceLoginTest, RepeatedLoginAndLogoutStates) {
    CHandle<CDevice> device = AddByIP("d", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    // Attached after the first login, so that the log holds the states of the repeated calls only.
    StateLog<CDevice> states(device);
    simctl::ClearCallLog();
    EXPECT_TRUE(device->Login());
    EXPECT_TRUE(states.states.empty()) << "already in: silent";
    EXPECT_EQ(simctl::CallLog().size(), 0u);

    device->Logout();
    EXPECT_EQ(states.states, (std::vector<int>{CObservableDevice::StatePreLogout, CObservableDevice::StateLogout}));
    device->Logout();
    // Two states from the first logout and one from the second make 3. The SDK logout runs once
    // for both calls.
    EXPECT_EQ(states.states.size(), 3u);
    EXPECT_EQ(states.states.back(), CObservableDevice::StatePreLogout) << "out: the pre-logout state only";
    EXPECT_EQ(simctl::CountCalls("NET_DVR_Logout_V30"), 1u);

    // The counts and the serial are as stored: the second login writes nothing.
    const int before = Changes();
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(Changes(), before);
}

TEST_F(DeviceLoginTest, Modification) {
    CHandle<CDevice> device = AddByIP("d", "192.0.2.10");
    // Supplies a name and an address that are already taken, for the refusals below.
    ASSERT_FALSE(AddByIP("other", "192.0.2.40").Empty());
    ASSERT_TRUE(device->Login());
    StateLog<CDevice> states(device);
    // A refusal leaves a logged-in device as it is and says why.
    EXPECT_FALSE(device->ModifyInIPMode("other", "192.0.2.10", 8000, "admin", "Pass1234", ""));
    EXPECT_EQ(device->GetLastErrorCode(), DeviceError(CDevice::ErrorAddressRepeated));
    // The name server form does not accept CommonDomain as its login type, so the call fails on
    // its parameters.
    EXPECT_FALSE(device->ModifyInPrivateDomainMode("d", "admin", "Pass1234", "192.0.2.70", 7071, "site-b",
                                                   LoginType::CommonDomain, ""));
    EXPECT_EQ(device->GetLastErrorCode(), DeviceError(CDevice::ErrorInvalidParam));
    EXPECT_TRUE(device->IsLogin());
    // The checks come before the logout, so a refused change neither closes the connection nor
    // notifies observers.
    EXPECT_TRUE(states.states.empty());
    // Every form of the change logs the device out itself, so that the
    // device is never left on a connection its record no longer describes.
    const struct {
        const char* what;
        std::function<bool()> modify;
    } forms[] = {
        {"address", [&] { return device->ModifyInIPMode("d", "192.0.2.10", 8000, "admin", "Pass1234", ""); }},
        {"name server",
         [&] {
             return device->ModifyInPrivateDomainMode("d", "admin", "Pass1234", "192.0.2.70", 7071, "site-b",
                                                      LoginType::PrivateDomain, "");
         }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.what);
        // The form before left the device logged out, so it must be logged in again. That login
        // sends states of its own, which are cleared before the change is made.
        ASSERT_TRUE(device->Login());
        states.states.clear();
        EXPECT_TRUE(form.modify());
        EXPECT_FALSE(device->IsLogin());
        EXPECT_EQ(states.states, (std::vector<int>{CObservableDevice::StatePreLogout, CObservableDevice::StateLogout}));
    }
    ASSERT_TRUE(device->Login()) << "through the name server";
    // The last form in the table left the device in name server mode, and site-b leads to this
    // address.
    EXPECT_EQ(device->GetLoginAddress(), "192.0.2.11");
    device->Logout();
    // The device is left out of the search for duplicates, so it may keep the name it already has.
    EXPECT_TRUE(device->ModifyInIPMode("d", "192.0.2.10", 8000, "admin", "Pass1234", "")) << "its own name";
    EXPECT_FALSE(device->ModifyInIPMode("other", "192.0.2.10", 8000, "admin", "Pass1234", ""));
    EXPECT_FALSE(device->ModifyInIPMode("e", "192.0.2.40", 8000, "admin", "Pass1234", ""));
    EXPECT_TRUE(device->ModifyInCommonDomainMode("e", "192.0.2.40", 8001, "admin", "Pass1234", "239.0.0.1"));
    tagDeviceData stored;
    ASSERT_TRUE(Kelo7310::CDeviceDataProcess::SelectByLSH(stored, device->GetLSH()));
    EXPECT_STREQ(stored.Name, "e");
    EXPECT_EQ(stored.LoginType, LoginType::CommonDomain);
    // Leaving name server mode clears the server's address but not the identifier used with it.
    EXPECT_STREQ(stored.IPServerAddr, "");
    EXPECT_STREQ(stored.IDForLoginIPServer, "site-b") << "kept";
    EXPECT_STREQ(stored.MulticastAddr, "239.0.0.1");
}

TEST_F(DeviceLoginTest, NetworkDisksAreACopyThatALogoutDoesNotTouch) {
    CHandle<CDevice> device = AddByIP("d", "192.0.2.10");
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<Kelo7310::CChannel>> channels;
    device->GetAllChannels(channels);
    const auto disks = channels.front()->GetHostDeviceNetDiskInfo();
    ASSERT_EQ(disks.size(), 1u);
    device->Logout();
    // Disk number 2 is the map's key, not a position. The held map keeps its entry, while a new
    // call on the same channel gives an empty one after the logout.
    EXPECT_EQ(disks.count(2), 1u);
    EXPECT_STREQ(reinterpret_cast<const char*>(disks.at(2).sDirectory), "/share");
    EXPECT_TRUE(channels.front()->GetHostDeviceNetDiskInfo().empty());
}

}  // namespace
