#include <QCoreApplication>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "Public/CCustomEvent.h"
#include "Public/CDeviceEvent.h"
#include "Public/CGroupEvent.h"
#include "Public/CStreamEvent.h"
#include "GuiEventRelay.h"
#include "Public/CGeneralHandleException.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CObservableDevice;
using Kelo7310::CStream;
using qKelo7310::CCustomEvent;
using qKelo7310::CGroupEvent;
using qKelo7310::CStreamEvent;

// Builds the event of each notification on the notifying thread.
class DeviceEventProbe : public Kelo7310::CObserver {
public:
    explicit DeviceEventProbe(const CHandle<CDevice>& device) : m_device(device) {
        RegisterWith(m_device.GetObservable());
    }
    ~DeviceEventProbe() override { UnregisterWith(m_device.GetObservable()); }
    void Update() override { states.push_back(CDeviceEvent(m_device).m_nState); }
    std::vector<int> states;

private:
    CHandle<CDevice> m_device;
};

class GuiEventTest : public kelotest::GroupFixture {};

TEST_F(GuiEventTest, EventsCarryTheStatePublishedDuringTheNotification) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    DeviceEventProbe probe(device);
    ASSERT_TRUE(device->Login());
    device->Logout();
    EXPECT_EQ((std::vector<int>{CObservableDevice::StateChannelsAdded, CObservableDevice::StateLogin,
                                CObservableDevice::StatePreLogout, CObservableDevice::StateLogout}),
              probe.states);
    EXPECT_EQ(0, CDeviceEvent(device).m_nState) << "outside a notification";

    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CStream> camera = hall->CreateStream(Channels(device)[0], 0);
    EXPECT_EQ(0, CGroupEvent(hall).m_nState);
    EXPECT_EQ(0, CStreamEvent(camera).m_nState);

    // Empty handles: group and camera events carry 0, a device event cannot
    // be built.
    EXPECT_EQ(0, CGroupEvent(CHandle<CGroup>()).m_nState);
    EXPECT_TRUE(CStreamEvent(CHandle<CStream>()).m_hStream.Empty());
    try {
        CDeviceEvent event{CHandle<CDevice>()};
        ADD_FAILURE() << "built from an empty handle";
    } catch (const Kelo7310::CGeneralHandleException<CDevice>& error) {
        EXPECT_STREQ("empty Handle cannot be dereferenced", error.what());
    }
}

TEST_F(GuiEventTest, ACopySharesTheHandlesLink) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    CDeviceEvent event(device);
    const CDeviceEvent copy(event);
    EXPECT_EQ(QEvent::User, copy.type());
    EXPECT_FALSE(copy.m_hDevice.Empty());
    Mgr()->Delete(device);
    EXPECT_TRUE(copy.m_hDevice.Empty()) << "the copy sees the device go";

    CCustomEvent custom(1107);
    custom.SetData(QStringLiteral("failed"), 32);
    CCustomEvent customCopy(custom);
    customCopy.SetData(QStringLiteral("other"), 32);
    EXPECT_EQ(1107, customCopy.type());
    EXPECT_EQ(QStringLiteral("failed"), custom.GetData(32).toString()) << "a write parts the copies";
    EXPECT_EQ(QEvent::User, CCustomEvent().type());
}

// A worker-thread notification reaches the GUI thread through a queued
// connection as a copy that carries the state of that moment.
TEST_F(GuiEventTest, AQueuedSignalHandsTheGuiThreadACopy) {
    CHandle<CDevice> device = AddByIP("dvr", "192.0.2.10");
    kelotest::DeviceEventRelay relay(device);
    kelotest::DeviceEventSink sink;
    // An automatic connection, as the models make: the types are looked up
    // when a signal is queued, by which time the event has registered them.
    ASSERT_TRUE(
        QObject::connect(&relay, SIGNAL(SignalDeviceEvent(CDeviceEvent&)), &sink, SLOT(OnDeviceEvent(CDeviceEvent&))));
    std::thread([&] { ASSERT_TRUE(device->Login()); }).join();
    EXPECT_TRUE(sink.states.empty()) << "nothing is delivered before the GUI thread's loop runs";
    QCoreApplication::processEvents();
    ASSERT_EQ((std::vector<int>{CObservableDevice::StateChannelsAdded, CObservableDevice::StateLogin}), sink.states);
    EXPECT_EQ(std::this_thread::get_id(), sink.threads[1]);
    device->Logout();
}

}  // namespace
