#include <QCoreApplication>

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceModel/CEventModel.h"
#include "AlarmEventFixture.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CDevice;
using Kelo7310::CHandle;

class EventListTest : public kelotest::AlarmEventFixture {
protected:
    static std::vector<QString> Descriptions(const CEventModel& events) {
        std::vector<QString> rows;
        for (int row = 0; row < events.rowCount(); ++row) {
            rows.push_back(events.index(row, 1).data().toString());
        }
        return rows;
    }
};

TEST_F(EventListTest, AWorkersMessagesArriveInOrderSimplifiedWithTheFullTextAsTip) {
    CEventModel events;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(kFrameTestNow);
    std::thread([&] {
        events.OnAddEvent("first", at);
        events.OnAddEvent("  second\n\twith   breaks ", at);
        events.OnAddEvent("third", at);
    }).join();
    EXPECT_EQ(0, events.rowCount()) << "rows are made on the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{"third", "second with breaks", "first"}), Descriptions(events));
    EXPECT_EQ("  second\n\twith   breaks ", events.index(1, 1).data(Qt::ToolTipRole).toString());
    EXPECT_EQ(at.toString("yyyy-MM-dd hh:mm:ss"), events.index(1, 0).data().toString());
}

// The real guard refuses to arm: its text names the device as stored
// (UTF-8) and the SDK's error number.
TEST_F(EventListTest, ARefusedArmingReportsTheDeviceAndTheErrorAndNothingOnceTheListIsGone) {
    CHandle<CDevice> dvr = LoggedInDevice(
        "Tor S\xC3\xBC"
        "d",
        "192.0.2.10");
    const unsigned error = 23;
    {
        CEventModel events;
        simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", error);
        std::thread([&] { EXPECT_FALSE(Alarms()->OnGuard(dvr).Empty()); }).join();
        QCoreApplication::processEvents();
        EXPECT_EQ(std::vector<QString>{QString::fromUtf8("Failed to setup alarm, device name: Tor S\xC3\xBC"
                                                         "d, error code: 23.")},
                  Descriptions(events));
        Alarms()->DelGuard(dvr);
    }
    // Clean under ASan: the gone list withdrew its callback.
    simctl::FailNextCall("NET_DVR_SetupAlarmChan_V30", error);
    std::thread([&] { Alarms()->OnGuard(dvr); }).join();
    QCoreApplication::processEvents();
    Alarms()->DelGuard(dvr);
}

}  // namespace
