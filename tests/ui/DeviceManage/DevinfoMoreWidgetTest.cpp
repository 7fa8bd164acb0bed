/*
 * Checks how a device's disk totals and network rates become label and tip text, first through
 * static helpers that need no device, then with a real widget on a simulated SDK. UpdateDevInfo()
 * begins a showing: it reads the disk figures and starts the flow tests, whose reports come in as
 * posted events and go out as SignalUpdateExinfoBtnTips. The scenario, clock and call log belong
 * to the simulator and are shared state, so the fixture loads the scenario before it creates the
 * widget and resets the simulator only after the widget is gone. Tests that compare SDK calls
 * clear the log just before the step they look at.
 */
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QSignalSpy>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/BusinessRelatedFixture.h"
#include "module/DeviceFixture.h"
#include "DeviceManage/CDevinfoMoreWidget.h"
#include "Public/CCustomEvent.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;

TEST(DevinfoMoreWidgetSums, DiskRecordsAndCardSetUp) {
    auto config = std::make_unique<NET_DVR_HDCFG>();
    std::memset(config.get(), 0, sizeof(NET_DVR_HDCFG));
    config->dwHDCount = 34;  // more than the record holds
    // This fills the whole array of 33 slots, so a count of 34 has to be cut to the array's size.
    // The sum is then 33 * 1024, and following the count would read past the last slot.
    for (auto& disk : config->struHDInfo) {
        disk.dwCapacity = 1024;
        disk.dwFreeSpace = 512;
    }
    tagDiskTotals totals = CDevinfoMoreWidget::SumDiskConfig(*config);
    EXPECT_EQ(33u * 1024, totals.ullCapacityMB);
    EXPECT_EQ(33u * 512, totals.ullFreeMB);
    // The other slots keep their figures, so a result of 2 * 1024 = 2048 shows that slots beyond
    // the count are left out.
    config->dwHDCount = 2;
    EXPECT_EQ(2048u, CDevinfoMoreWidget::SumDiskConfig(*config).ullCapacityMB);

    auto state = std::make_unique<NET_DVR_WORKSTATE_V30>();
    // The work state is summed without a disk count, so a slot counts when its capacity is not 0.
    // Slot 32 follows a long gap, which means an empty slot must not end the walk: 2048 + 1024 =
    // 3072 in capacity and 1024 + 1024 = 2048 free.
    std::memset(state.get(), 0, sizeof(NET_DVR_WORKSTATE_V30));
    state->struHardDiskStatic[0] = {2048, 1024, 0};
    state->struHardDiskStatic[1] = {0, 5000, 0};  // no disk: its figure is not counted
    state->struHardDiskStatic[32] = {1024, 1024, 0};
    totals = CDevinfoMoreWidget::SumWorkState(*state);
    EXPECT_EQ(3072u, totals.ullCapacityMB);
    EXPECT_EQ(2048u, totals.ullFreeMB);

    // Megabytes are divided by 1024 and the remainder is dropped: 1048575 MB is one short of 1024
    // GB and shows as 1023, and 1023 MB free shows as 0.
    EXPECT_EQ(QString("Total Disk Capacity(GB):1023\nTotal Free Space(GB):0\n"),
              CDevinfoMoreWidget::DiskText({1048575, 1023}));
    // Capacity decides whether there is a text at all, so a free figure without any capacity gives
    // an empty string.
    EXPECT_EQ(QString(), CDevinfoMoreWidget::DiskText({0, 100}));

    struct Case {
        bool bonding;
        int cards;
        const char* first;
        DWORD index;
        const char* second;
    };
    // Bonding is looked at before the card count: a bonded device gets the one index 0x80000000
    // whether it has one card or two. Without bonding, only a count of 2 brings a second caption
    // here, and an unknown count is treated like one card.
    const Case cases[] = {
        {false, 1, "LAN1:", 0, ""},
        {false, 2, "LAN1:", 0, "LAN2:"},
        {false, 0, "LAN1:", 0, ""},  // the card count could not be read
        {true, 2, "bonding:", 0x80000000u, ""},
        {true, 1, "bonding:", 0x80000000u, ""},
    };
    for (const Case& c : cases) {
        const tagFlowCardSetup setup = CDevinfoMoreWidget::CardSetup(c.bonding, c.cards);
        EXPECT_EQ(c.first, setup.strFirstCaption) << c.bonding << c.cards;
        EXPECT_EQ(c.index, setup.dwFirstIndex) << c.bonding << c.cards;
        EXPECT_EQ(c.second, setup.strSecondCaption) << c.bonding << c.cards;
        // The flag must agree with the caption, as it does here for the unbonded device with two
        // cards and for no other row.
        EXPECT_EQ(!setup.strSecondCaption.isEmpty(), setup.bSecond);
    }
}

// The four devices cover the ways a showing can differ: two separate cards, two bonded cards, one
// card, and a type without network status. The disks of "lan2" add up to 1049599 MB, one short of
// 1025 GB, so the total shows as 1024; its free space is 525312 / 1024 = 513.
const char* kInfoScenario = R"({
  "devices": [
    { "id": "lan2", "address": "192.0.2.60", "password": "Pass1234", "deviceType": 2201, "analogChannels": 1,
      "networkCards": 2, "disks": [ { "capacityMB": 1048575, "freeMB": 524288 }, { "capacityMB": 1024, "freeMB": 1024 } ] },
    { "id": "bond", "address": "192.0.2.61", "password": "Pass1234", "deviceType": 2202, "analogChannels": 1,
      "networkCards": 2, "bonding": true, "disks": [ { "capacityMB": 4096, "freeMB": 2048 } ] },
    { "id": "lan1", "address": "192.0.2.62", "password": "Pass1234", "deviceType": 2203, "analogChannels": 1,
      "disks": [ { "capacityMB": 4096, "freeMB": 2048 } ] },
    { "id": "ipc", "address": "192.0.2.63", "password": "Pass1234", "deviceType": 31, "analogChannels": 1,
      "disks": [ { "capacityMB": 2048, "freeMB": 1024 } ] }
  ]
})";

class DevinfoMoreWidgetTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kInfoScenario, &error)) << error;
        m_widget = std::make_unique<CDevinfoMoreWidget>();
        m_spy = std::make_unique<QSignalSpy>(m_widget.get(), &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips);
    }
    // The widget stops its running flow tests when it is destroyed, so it has to go while the
    // simulator still knows their handles. Resetting the simulator first would leave those stops
    // with nothing to act on.
    void TearDown() override {
        m_spy.reset();
        m_widget.reset();
        simctl::Reset();
        BusinessRelatedFixture::TearDown();
    }
    // A failed login is reported with EXPECT because the fatal ASSERT macros cannot be used in a
    // function that returns a value; the test goes on with the device as it is.
    static CHandle<CDevice> Online(const char* name, const char* address) {
        CHandle<CDevice> device = Mgr()->CreateDeviceByIP(name, address, 8000, "admin", "Pass1234", "");
        EXPECT_TRUE(device->Login()) << name;
        return device;
    }
    // Flow test starts and stops since the log was cleared, as "start card"
    // and "stop".
    static std::vector<std::string> FlowCalls() {
        std::vector<std::string> calls;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_StartNetworkFlowTest") {
                // The card number is whatever follows the first '=' in the logged detail. If there
                // were no '=', find() would give npos, npos + 1 wraps to 0, and the whole detail
                // would be kept.
                calls.push_back("start " + call.detail.substr(call.detail.find('=') + 1) + (call.ok ? "" : " refused"));
            } else if (call.function == "NET_DVR_StopNetworkFlowTest") {
                calls.push_back(call.ok ? "stop" : "stop refused");
            }
        }
        return calls;
    }
    // One second of reports, delivered to the widget.
    void Report() {
        // The order matters: the workers must be at rest before the clock moves, and at rest again
        // before events are processed, so that the reports due in this second are already posted.
        // Without processEvents() they would stay in the queue and the labels would not change.
        simctl::WaitIdle();  // every test waits on the clock
        simctl::AdvanceTime(1000);
        simctl::WaitIdle();
        QCoreApplication::processEvents();
    }
    // The signal's first argument is the number given to UpdateDevInfo() and the second is the tip
    // text.
    QString LastTip() const { return m_spy->isEmpty() ? QString() : m_spy->last().at(1).toString(); }

    std::unique_ptr<CDevinfoMoreWidget> m_widget;
    std::unique_ptr<QSignalSpy> m_spy;
};

TEST_F(DevinfoMoreWidgetTest, TwoCardsAreMeasuredSecondCardFirst) {
    const auto device = Online("lan2", "192.0.2.60");
    simctl::SetNetworkFlow("lan2", 0, 1200, 300);
    simctl::SetNetworkFlow("lan2", 1, 80, 9);
    simctl::ClearCallLog();
    ASSERT_TRUE(m_widget->UpdateDevInfo(7, device));
    // The log keeps call order, so this also pins that card 1 is started before card 0.
    EXPECT_EQ(std::vector<std::string>({"start 1", "start 0"}), FlowCalls());
    EXPECT_EQ(QString("Total Disk Capacity(GB):1024\nTotal Free Space(GB):513\n"), m_widget->GetInfoText());
    EXPECT_EQ("Total Disk Capacity(GB):1024", m_widget->GetDiskLabel()->text());
    EXPECT_EQ("Total Free Space(GB):513", m_widget->GetFreeLabel()->text());

    Report();
    const QString disks = "Total Disk Capacity(GB):1024\nTotal Free Space(GB):513\n\n";
    QStringList tips;
    for (const QList<QVariant>& tip : *m_spy) {
        EXPECT_EQ(7u, tip.at(0).toUInt());
        tips << tip.at(1).toString();
    }
    // Two cards report independently and either may come first, so the tips are sorted before
    // comparing. A tip carries the disk text and the rates of one card only, while the labels
    // below keep both.
    tips.sort();
    EXPECT_EQ(QStringList({disks + "LAN1:\nSend:1200kbps\nRev:300kbps", disks + "LAN2:\nSend:80kbps\nRev:9kbps"}),
              tips);
    EXPECT_EQ("LAN1:\nSend:1200kbps\nRev:300kbps", m_widget->GetFirstCardLabel()->text());
    EXPECT_EQ("LAN2:\nSend:80kbps\nRev:9kbps", m_widget->GetSecondCardLabel()->text());
}

TEST_F(DevinfoMoreWidgetTest, BondedCardsHaveOneTest) {
    const auto device = Online("bond", "192.0.2.61");
    // The rates are set under the bonding index, not under card 0 or 1. That index is 0x80000000,
    // which the log shows as 2147483648.
    simctl::SetNetworkFlow("bond", NET_DVR_FLOW_TEST_BONDING, 64, 32);
    simctl::ClearCallLog();
    ASSERT_TRUE(m_widget->UpdateDevInfo(3, device));
    EXPECT_EQ(std::vector<std::string>({"start 2147483648"}), FlowCalls());
    // The second handle stays at -1, the value for "no test running", since one test covers both
    // cards.
    EXPECT_EQ(-1, m_widget->GetSecondFlowHandle());
    Report();
    EXPECT_EQ(QString("Total Disk Capacity(GB):4\nTotal Free Space(GB):2\n\nbonding:\nSend:64kbps\nRev:32kbps"),
              LastTip());
}

TEST_F(DevinfoMoreWidgetTest, DiskFiguresFallBackAndFail) {
    const auto camera = Online("ipc", "192.0.2.63");
    simctl::ClearCallLog();
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, camera));
    EXPECT_TRUE(FlowCalls().empty()) << "no network status on this type";
    EXPECT_EQ(QString("Total Disk Capacity(GB):2\nTotal Free Space(GB):1\n"), m_widget->GetInfoText());
    EXPECT_TRUE(m_widget->GetFirstCardLabel()->isHidden());

    // From here the disk configuration is refused, so the figures have to come from the work
    // state, which gives the same 2 GB and 1 GB.
    simctl::FailCommand("ipc", NET_DVR_GET_HDCFG, -1, NET_DVR_NOSUPPORT);
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, camera));
    EXPECT_EQ(QString("Total Disk Capacity(GB):2\nTotal Free Space(GB):1\n"), m_widget->GetInfoText())
        << "taken from the work state";
    // The log was cleared before the first showing, so a count of one over two showings proves
    // that the work state is asked only after the configuration has failed.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDVRWorkState_V30"));

    // Both sources are made to fail. UpdateDevInfo() still returns true, because the device itself
    // is usable; the failure appears in the texts, and the label names the disk capacity while the
    // info text speaks of the device.
    simctl::FailCommand("ipc", NET_DVR_GET_HDCFG, -1, NET_DVR_NOSUPPORT);
    simctl::FailNextCall("NET_DVR_GetDVRWorkState_V30", NET_DVR_NOSUPPORT);
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, camera));
    EXPECT_EQ("Get Disk Capacity information failed.", m_widget->GetDiskLabel()->text());
    EXPECT_EQ(QString("Get Device information failed.\n"), m_widget->GetInfoText());
    EXPECT_TRUE(m_widget->GetFreeLabel()->isHidden());

    // False is kept for a device that cannot be shown at all: an empty handle, or one that was
    // never logged in.
    EXPECT_FALSE(m_widget->UpdateDevInfo(1, CHandle<CDevice>()));
    EXPECT_EQ("Get Device information failed.", m_widget->GetDiskLabel()->text());
    const auto offline = Mgr()->CreateDeviceByIP("off", "192.0.2.99", 8000, "admin", "x", "");
    EXPECT_FALSE(m_widget->UpdateDevInfo(1, offline));
}

// The SDK's side: a card the device lacks is refused, an unknown handle too,
// and no report follows a stop.
TEST_F(DevinfoMoreWidgetTest, TheFlowTestRefusesWhatTheDeviceLacks) {
    const auto single = Online("lan1", "192.0.2.62");
    const auto bonded = Online("bond", "192.0.2.61");
    struct Case {
        CHandle<CDevice> device;
        DWORD card;
        bool started;
    };
    const Case cases[] = {
        {single, 0, true},
        {single, 1, false},
        {single, NET_DVR_FLOW_TEST_BONDING, false},
        {bonded, NET_DVR_FLOW_TEST_BONDING, true},
        {bonded, 0, false},
    };
    // The callback is passed as a plain function pointer, so the lambda cannot capture anything
    // and the counter needs static storage. It is atomic because reports may come from another
    // thread.
    static std::atomic<int> reports{0};
    for (const Case& c : cases) {
        NET_DVR_FLOW_TEST_PARAM param;
        std::memset(&param, 0, sizeof(param));
        param.lCardIndex = c.card;
        param.dwInterval = 10;
        const LONG handle = NET_DVR_StartNetworkFlowTest(
            c.device->GetUserID(), &param, [](LONG, NET_DVR_FLOW_INFO*, void*) { ++reports; }, nullptr);
        EXPECT_EQ(c.started, handle >= 0) << c.card;
        if (handle < 0) {
            // A refused start leaves its reason in the last error, which is read before any other
            // SDK call can replace it.
            EXPECT_EQ(static_cast<DWORD>(NET_DVR_NOSUPPORT), NET_DVR_GetLastError()) << c.card;
            continue;
        }
        Report();
        // exchange(0) reads and clears the count in one step, so the check after the stop starts
        // from zero.
        EXPECT_EQ(1, reports.exchange(0)) << c.card;
        EXPECT_TRUE(NET_DVR_StopNetworkFlowTest(handle));
        Report();
        EXPECT_EQ(0, reports.load()) << "nothing after the stop";
        // The handle is spent after the first stop; stopping it again is refused as a wrong
        // parameter, not as an unsupported function.
        EXPECT_FALSE(NET_DVR_StopNetworkFlowTest(handle));
        EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
    }
}

TEST_F(DevinfoMoreWidgetTest, ARefusedStartIsTriedAgainAtTheNextShowing) {
    const auto device = Online("lan1", "192.0.2.62");
    simctl::FailNextCall("NET_DVR_StartNetworkFlowTest", NET_DVR_NETWORK_FAIL_CONNECT);
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, device));
    // A refused start does not fail the showing. The handle stays at -1, and the next
    // UpdateDevInfo() therefore starts the test; the third call finds it running and keeps the
    // same handle.
    EXPECT_EQ(-1, m_widget->GetFirstFlowHandle());
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, device));
    EXPECT_NE(-1, m_widget->GetFirstFlowHandle());
    const LONG running = m_widget->GetFirstFlowHandle();
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, device));
    EXPECT_EQ(running, m_widget->GetFirstFlowHandle()) << "a running test is left running";
    EXPECT_EQ(1, simctl::RunningFlowTests());
}

TEST_F(DevinfoMoreWidgetTest, AnyLeaveOrWindowChangeStopsBothTests) {
    const auto device = Online("lan2", "192.0.2.60");
    QObject elsewhere;
    for (QEvent::Type type : {QEvent::Leave, QEvent::WindowActivate, QEvent::WindowDeactivate}) {
        ASSERT_TRUE(m_widget->UpdateDevInfo(1, device));
        ASSERT_EQ(2, simctl::RunningFlowTests());
        simctl::ClearCallLog();
        QEvent event(type);
        // The event goes to an object unrelated to the widget, so the widget must be watching
        // events of the whole application and not just its own.
        QCoreApplication::sendEvent(&elsewhere, &event);
        EXPECT_EQ(std::vector<std::string>({"stop", "stop"}), FlowCalls()) << type;
        EXPECT_EQ(0, simctl::RunningFlowTests()) << type;
        EXPECT_EQ(-1, m_widget->GetFirstFlowHandle());
        EXPECT_EQ(-1, m_widget->GetSecondFlowHandle());
    }
    QEvent other(QEvent::MouseMove);
    // Both tests were stopped in the last round and are started again here, so that the mouse move
    // has something it could wrongly stop.
    ASSERT_TRUE(m_widget->UpdateDevInfo(1, device));
    QCoreApplication::sendEvent(&elsewhere, &other);
    EXPECT_EQ(2, simctl::RunningFlowTests());

    // Destroyed while measuring: the tests end with the widget and no
    // report reaches it afterwards.
    m_spy.reset();
    simctl::ClearCallLog();
    m_widget.reset();
    EXPECT_EQ(std::vector<std::string>({"stop", "stop"}), FlowCalls());
    EXPECT_EQ(0, simctl::RunningFlowTests());
    Report();
}

TEST_F(DevinfoMoreWidgetTest, AReportAfterTheStopOnlyRefreshesTheText) {
    const auto device = Online("lan1", "192.0.2.62");
    ASSERT_TRUE(m_widget->UpdateDevInfo(4, device));
    m_widget->StopUpdate();
    // This stands for a report that was already queued when the tests were stopped. The event is
    // created on the heap because postEvent() takes ownership and Qt deletes it after delivery.
    auto* late = new qKelo7310::CCustomEvent(CDevinfoMoreWidget::kFirstFlowEvent);
    late->SetData(QString("999"), CDevinfoMoreWidget::kSendRole);
    late->SetData(QString("1"), CDevinfoMoreWidget::kRecvRole);
    QCoreApplication::postEvent(m_widget.get(), late);
    // Another class's event under the same number is not a report.
    QCoreApplication::postEvent(m_widget.get(),
                                new QEvent(static_cast<QEvent::Type>(CDevinfoMoreWidget::kSecondFlowEvent)));
    QCoreApplication::processEvents();
    // Two events were posted but one tip is expected: the plain QEvent must be told apart by its
    // class, since reading report data from it would be invalid. The late report repeats the disk
    // text without its figures, so 999 appears nowhere.
    ASSERT_EQ(1, m_spy->size());
    EXPECT_EQ(QString("Total Disk Capacity(GB):4\nTotal Free Space(GB):2\n\n"), LastTip());
    EXPECT_TRUE(m_widget->GetFirstCardLabel()->text().isEmpty());
}

}  // namespace
