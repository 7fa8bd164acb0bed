/*
 * Sends alarms down the whole way from their source to the map and checks what arrives and when.
 * An alarm reaches a receiver owned by a CEMapAlarm, whose two signals feed the CEMapStreamAlarm
 * store, which passes texts to the camera items and answers GetAlarmInfo for one camera. Records
 * come to the store through Qt's event loop, so a test has to pump events or advance the clock
 * before it reads. The alarm manager and centre are singletons that outlive a test, hence the
 * emptying in TearDown.
 */
#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Alarm/Core/AlarmRecords.h"
#include "Alarm/Core/CAlarmCenter.h"
#include "EMapAlarmFixture.h"
#include "ElectronicMap/CEMapAlarm.h"
#include "ElectronicMap/CEMapAlarmReceiver.h"
#include "Zul.h"
#include "simctl/SimAlarmControl.h"
#include "sim/AdvanceClock.h"

namespace {

using Kelo7310::CAlarmCenter;
using Kelo7310::CAlarmInfo;
using Kelo7310::CHandle;

// The page's wiring of the alarm road: receiver, its owner and the store,
// registered last.
struct EMapAlarmRoad {
    // Declared before the store: members die in reverse order, so a test that leaves early on a
    // failed ASSERT still loses the store first, as in Destroy.
    std::unique_ptr<CEMapAlarm> alarm = std::make_unique<CEMapAlarm>();
    std::unique_ptr<CEMapStreamAlarm> store;

    explicit EMapAlarmRoad(std::unique_ptr<CEMapStreamAlarm> made) : store(std::move(made)) {
        // Both connections use the default type, which compares threads at each emission: a signal
        // raised on another thread is queued until the store's own thread runs its event loop.
        QObject::connect(alarm.get(), &CEMapAlarm::SendAlarmSignal, store.get(), &CEMapStreamAlarm::ProcessAlarm);
        QObject::connect(alarm.get(), &CEMapAlarm::SendCleanAlarmSignal, store.get(),
                         &CEMapStreamAlarm::OnCleanHotspotAlarm);
    }
    // Kept apart from the constructor so that a test can first put items into the store; alarms
    // active at this moment are replayed to the new listener.
    void Register() { Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance()->RegisterListener(alarm->GetReceiver()); }
    // The page's order: the store first.
    void Destroy() {
        // Deleting a QObject cuts its connections, so whatever the owner emits between the two
        // resets reaches no store.
        store.reset();
        alarm.reset();
    }
};

class EMapAlarmRoadTest : public kelotest::EMapAlarmFixture {
protected:
    void TearDown() override {
        Alarms()->UninitAlarmMgr();
        Kelo7310::CSingleton<CAlarmCenter>::Instance()->ClearAlarms();
        EMapAlarmFixture::TearDown();
    }
    // The alarm comes from Construct, so the deleter hands it back to Destruct instead of using
    // plain delete.
    static std::shared_ptr<CAlarmInfo> Motion(unsigned int device, unsigned int channel, const std::string& detail) {
        return std::shared_ptr<CAlarmInfo>(
            Kelo7310::CMotionDetectionAlarmInfo::Construct(CAlarmInfo::Device, device, channel, detail),
            [](CAlarmInfo* alarm) { CAlarmInfo::Destruct(alarm); });
    }
};

TEST_F(EMapAlarmRoadTest, ARecordCarriesItsKeysAndTheLocalTimeBeforeTheContent) {
    const std::shared_ptr<CAlarmInfo> alarm = Motion(7, 9, "d");
    const tagEmapAlarmInfo info = CEMapAlarmReceiver::MakeRecord(*alarm);
    EXPECT_EQ(7, info.iDeviceLSH);
    EXPECT_EQ(9, info.iChannelLSH);
    // The expected time is built from the alarm's own stamp, not from the current clock, so a
    // second ticking over cannot break the comparison.
    const QString time = QDateTime::fromSecsSinceEpoch(alarm->GetAlarmTime()).toString(QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(time + QLatin1Char(' ') + QString::fromLocal8Bit(alarm->GetContent()), info.strAlarmInfo);
    const tagEmapAlarmInfo empty;
    EXPECT_EQ(-1, empty.iDeviceLSH);
    EXPECT_EQ(-1, empty.iChannelLSH);
    EXPECT_TRUE(empty.strAlarmInfo.isEmpty());
    // The name must match to the letter, lower-case l included; QMetaType::type gives 0 for a name
    // that is not registered. A queued signal can carry the record only if its type is registered.
    CEMapAlarm owner;
    EXPECT_EQ(qMetaTypeId<tagEmapAlarmInfo>(), QMetaType::type("EMAP_AlARM_INFO"));
}

TEST_F(EMapAlarmRoadTest, AMotionFromTheSimulatorBlinksTheCameraUntilItFinishes) {
    CHandle<Kelo7310::CDevice> dvr = LoggedInDevice("dvr", "192.0.2.10");
    std::vector<CHandle<Kelo7310::CChannel>> channels = Channels(dvr);
    CHandle<Kelo7310::CGroup> lobby = Groups()->CreateGroup("lobby");
    const CHandle<Kelo7310::CStream> camera = lobby->CreateStream(channels[0], 0);
    ASSERT_FALSE(Emaps()->CreateEmap(lobby, "/maps/lobby.png").Empty());
    ASSERT_FALSE(Alarms()->OnGuard(dvr).Empty());
    Alarms()->InitAlarmMgr();

    EMapAlarmRoad road(std::make_unique<CEMapStreamAlarm>());
    // Lets go of the fixture's store, so that the road's store alone feeds the item.
    m_store.reset();
    auto* item = new CCameraNode(camera, QStringLiteral("Lobby"), m_picture);
    road.store->InsertToNotifyList(item);
    road.Register();

    simctl::AlarmFields motion;
    motion.type = 3;
    motion.channels = {0};
    ASSERT_TRUE(simctl::SendAlarm("dvr", COMM_ALARM_V30, simctl::AlarmBodyV30(motion)));
    // Each step of the clock delivers what the alarm set off at its own
    // time, so the map shows it before it can age out.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return item->IsInAlarm(); }, 100));
    QList<QString> texts;
    CHandle<Kelo7310::CStream> asked = camera;
    road.store->GetAlarmInfo(asked, texts);
    ASSERT_EQ(1, texts.size());
    // Only the end is compared, because the text starts with the alarm's time of day.
    EXPECT_TRUE(texts[0].endsWith(QString::fromLocal8Bit(CAlarmInfo::ContentOf(Kelo7310::AlarmType::MotionDetection))))
        << texts[0].toStdString();
    EXPECT_TRUE(item->IsBlinking());

    // No second message ends the alarm; moving the clock is enough.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([&] { return !item->IsInAlarm(); }, 100));
    EXPECT_FALSE(item->IsBlinking());
    texts.clear();
    road.store->GetAlarmInfo(asked, texts);
    EXPECT_TRUE(texts.isEmpty());
    road.Destroy();
}

TEST_F(EMapAlarmRoadTest, RegistrationReplaysTheActiveAlarmsOnlyAfterItReturns) {
    // The centre's own thread stays off, so no expiry pass runs meanwhile.
    CAlarmCenter* center = Kelo7310::CSingleton<CAlarmCenter>::Instance();
    // Raised before the road exists, so the store can learn of it only through the replay at
    // registration.
    center->ProcessAlarm({Motion(m_recorder->GetLSH(), m_channels[2]->GetLSH(), "active")});
    ASSERT_EQ(1u, center->GetActiveAlarmCount());
    EMapAlarmRoad road(std::make_unique<CEMapStreamAlarm>());
    road.Register();
    CHandle<Kelo7310::CStream> pier = m_pier;
    QList<QString> replayed;
    road.store->GetAlarmInfo(pier, replayed);
    EXPECT_TRUE(replayed.isEmpty()) << "the store runs after RegisterListener returns";
    QCoreApplication::processEvents();
    road.store->GetAlarmInfo(pier, replayed);
    ASSERT_EQ(1, replayed.size());
    EXPECT_TRUE(
        replayed[0].endsWith(QString::fromLocal8Bit(CAlarmInfo::ContentOf(Kelo7310::AlarmType::MotionDetection))));
    // The finish takes the same queued way as the alarm, so it needs its own round of events.
    center->ClearAlarms();
    QCoreApplication::processEvents();
    replayed.clear();
    road.store->GetAlarmInfo(pier, replayed);
    EXPECT_TRUE(replayed.isEmpty());
    road.Destroy();
}

TEST_F(EMapAlarmRoadTest, RecordsFromAWorkerThreadArriveAndThePageMayGoWhileTheyDo) {
    Alarms()->InitAlarmMgr();
    EMapAlarmRoad road(std::make_unique<CEMapStreamAlarm>());
    road.Register();
    const unsigned int device = m_recorder->GetLSH();
    const unsigned int channel = m_channels[2]->GetLSH();
    CAlarmCenter* center = Kelo7310::CSingleton<CAlarmCenter>::Instance();
    std::atomic<bool> stop{false};
    std::atomic<int> raised{0};
    std::thread worker([&] {
        for (int n = 0; !stop; ++n) {
            center->ProcessAlarm({Motion(device, channel, std::to_string(n))});
            // Clears after n = 2, 5, 8 and so on, so at most three of these alarms are active at
            // once.
            if (n % 3 == 2) {
                center->ClearAlarms();
            }
            ++raised;
        }
    });
    CHandle<Kelo7310::CStream> pier = m_pier;
    // One wall-clock limit for both loops: if no record arrives, the first loop ends and the check
    // below fails instead of the run hanging.
    const auto backstop = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    QList<QString> texts;
    while (texts.isEmpty() && std::chrono::steady_clock::now() < backstop) {
        QCoreApplication::processEvents();
        road.store->GetAlarmInfo(pier, texts);
    }
    // Only EXPECT is used while the worker runs: an ASSERT would return with the thread still
    // joinable, and the destructor of std::thread would then end the program.
    EXPECT_FALSE(texts.isEmpty());
    EXPECT_LE(texts.size(), 3);
    // Gone while the worker goes on raising and finishing.
    road.Destroy();
    // Twenty more rounds contain about six clears, so both raises and finishes happen after the
    // page is gone.
    const int seen = raised;
    while (raised < seen + 20 && std::chrono::steady_clock::now() < backstop) {
        QCoreApplication::processEvents();
    }
    stop = true;
    worker.join();
    QCoreApplication::processEvents();
}

}  // namespace
