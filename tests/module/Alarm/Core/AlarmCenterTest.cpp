/*
 * Drives the single alarm centre through ProcessAlarm, ClearAlarms and the expiry pass, and
 * compares what its listeners hear with an expected story: "R:" plus the detail for a start, "F:"
 * plus the detail for a finish. The centre outlives each test, so alarms a test leaves active stay
 * there until the fixture's TearDown clears them. Tests therefore unregister their local listeners
 * before the body ends. Time moves only when a test moves it, and except where StartCenter is
 * called, expiry happens only inside Step or a direct pass.
 */
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "AlarmCenterFixture.h"

namespace {

using Kelo7310::CAlarmInfo;
using kelotest::DiskFull;
using kelotest::Motion;
using kelotest::RecordingListener;
using Story = std::vector<std::string>;

class AlarmCenterTest : public kelotest::AlarmCenterFixture {};

TEST_F(AlarmCenterTest, ARepeatedAlarmIsDeliveredOnceAndFinishedTenQuietSecondsAfterItsLastRepeat) {
    RecordingListener listener;
    Center()->RegisterListener(&listener);
    // Holding the pointer to the end keeps this record alive, so the address compared below cannot
    // belong to a later record.
    const auto first = Motion(Dvr(), Channel(0), "dvr cam1");
    Center()->ProcessAlarm({first});
    for (int repeat = 0; repeat < 3; ++repeat) {
        Step(2000);
        Center()->ProcessAlarm({Motion(Dvr(), Channel(0), "dvr cam1")});
    }
    EXPECT_EQ(Story{"R:dvr cam1"}, listener.Story());

    // The repeats came at 2, 4 and 6 s, so this step ends 15 s after the first record but 9 s
    // after the last repeat. The next one reaches 10.5 s of quiet.
    Step(9000);
    EXPECT_EQ(1u, listener.Events().size()) << "not finished 9 s after the last repeat";
    Step(1500);
    const auto events = listener.Events();
    // The parentheses keep the comma inside the braces from splitting the macro's arguments; a
    // story of one entry does without them.
    ASSERT_EQ(Story({"R:dvr cam1", "F:dvr cam1"}), listener.Story());
    EXPECT_EQ(first.get(), events[1].record) << "the finish names the record first delivered";
    // The clock is 16.5 s past kStart at the finish, so this is neither the time of the finish nor
    // that of a repeat.
    EXPECT_EQ(kStart, events[1].time);
    EXPECT_EQ(0u, Center()->GetActiveAlarmCount());
    Center()->UnregisterListener(&listener);
}

TEST_F(AlarmCenterTest, AnotherDetailSourceOrTypeIsAnotherAlarm) {
    RecordingListener listener;
    Center()->RegisterListener(&listener);
    Center()->ProcessAlarm({
        Motion(Dvr(), Channel(0), "a"), Motion(Dvr(), Channel(0), "b"),
        Kelo7310::ShareAlarm(Kelo7310::CMaskAlarmAlarmInfo::Construct(CAlarmInfo::Device, Dvr(), Channel(0), "a")),
        DiskFull(Dvr(), "disk"), DiskFull(Dvr(), "disk", CAlarmInfo::NVR),
        Motion(Dvr(), Channel(0), "a"),  // the first again
    });
    // The second "R:a" is the mask alarm, not the repeated motion: of six records the first five
    // differ in detail, type or source, and the sixth adds neither a delivery nor an active alarm.
    EXPECT_EQ(Story({"R:a", "R:b", "R:a", "R:disk", "R:disk"}), listener.Story());
    EXPECT_EQ(5u, Center()->GetActiveAlarmCount());
    Center()->UnregisterListener(&listener);
}

TEST_F(AlarmCenterTest, ChannelRecordsNeedAKnownChannelThatAGroupShows) {
    RecordingListener listener;
    Center()->RegisterListener(&listener);
    Center()->ProcessAlarm({
        Motion(99999, Channel(0), "unknown device"),
        Motion(Dvr(), 88888, "unknown channel"),
        Motion(Dvr(), Channel(3), "no camera"),
        DiskFull(99999, "device record of an unknown device"),
        Motion(Dvr(), Channel(1), "shown"),
    });
    const std::string log = m_log.Text();
    EXPECT_EQ(Story({"R:device record of an unknown device", "R:shown"}), listener.Story());
    EXPECT_NE(std::string::npos,
              log.find("[tq][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的设备，设备LSH[99999]"))
        << log;
    EXPECT_NE(std::string::npos, log.find("[tq][CAlarmCenter::ProcessAlarm]工厂创建的报警，找不到对应的通道，设备LSH[" +
                                          std::to_string(Dvr()) + "]，通道流水号[88888]"))
        << log;
    // Counts the tag whatever the message after it, so an extra line for channel 3 would show up
    // as a third. Searching on from at + 1 steps past the match just counted.
    int lines = 0;
    for (auto at = log.find("[tq][CAlarmCenter::ProcessAlarm]"); at != std::string::npos;
         at = log.find("[tq][CAlarmCenter::ProcessAlarm]", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(2, lines) << "a channel without cameras is dropped silently";

    // Once a group shows the channel its alarms are delivered, once.
    ASSERT_FALSE(m_hall->CreateStream(m_channels[3], 99).Empty());
    // The record dropped earlier must not have been kept as active, or this equal one would pass
    // for a repeat and never be heard.
    Center()->ProcessAlarm({Motion(Dvr(), Channel(3), "no camera")});
    Center()->ProcessAlarm({Motion(Dvr(), Channel(3), "no camera")});
    EXPECT_EQ(Story({"R:device record of an unknown device", "R:shown", "R:no camera"}), listener.Story());
    Center()->UnregisterListener(&listener);
}

TEST_F(AlarmCenterTest, RegistrationReplaysActiveAlarmsOldestFirstAndNewestListenerHearsFirst) {
    Story order;
    RecordingListener older(RecordingListener::kAny, RecordingListener::kAny, &order, "older");
    Center()->RegisterListener(&older);
    Center()->ProcessAlarm({Motion(Dvr(), Channel(0), "one"), Motion(Dvr(), Channel(1), "two")});
    Step(1000);
    Center()->ProcessAlarm({Motion(Dvr(), Channel(2), "three"), Motion(Dvr(), Channel(0), "one")});

    RecordingListener newer(RecordingListener::kAny, RecordingListener::kAny, &order, "newer");
    Center()->RegisterListener(&newer);
    Center()->RegisterListener(&newer);  // a registered listener is left alone
    // The second registration must not replay again, which would make six entries here.
    EXPECT_EQ(Story({"R:two", "R:three", "R:one"}), newer.Story()) << "a repeat moved \"one\" to the back";

    // Both listeners write to this list, so the earlier deliveries and the replay have to go
    // before the order for one alarm can be read.
    order.clear();
    Center()->ProcessAlarm({DiskFull(Dvr(), "four")});
    EXPECT_EQ(Story({"newerR", "olderR"}), order);

    RecordingListener channelOnly(RecordingListener::kAny, Channel(1));
    Center()->RegisterListener(&channelOnly);
    EXPECT_EQ(Story{"R:two"}, channelOnly.Story()) << "the replay passes the filters";
    Center()->UnregisterListener(&channelOnly);
    Center()->UnregisterListener(&newer);
    Center()->UnregisterListener(&older);
}

TEST_F(AlarmCenterTest, ClearAlarmsFinishesEveryActiveAlarmOnce) {
    RecordingListener listener;
    Center()->RegisterListener(&listener);
    Center()->ClearAlarms();
    EXPECT_TRUE(listener.Events().empty());

    Center()->ProcessAlarm({Motion(Dvr(), Channel(0), "a"), DiskFull(Dvr(), "b")});
    Center()->ClearAlarms();
    EXPECT_EQ(Story({"R:a", "R:b", "F:a", "F:b"}), listener.Story());
    EXPECT_EQ(0u, Center()->GetActiveAlarmCount());
    Center()->ProcessAlarm({DiskFull(Dvr(), "b")});
    EXPECT_EQ("R:b", listener.Story().back()) << "a repeat after the clear is a new alarm";
    Center()->UnregisterListener(&listener);
}

// Repeats the alarm being finished from inside its finish, as the factory
// thread may while ClearAlarms notifies: the repeat must not move that alarm
// back so that another one vanishes unfinished and it finishes twice.
class RepeatingOnFinish : public RecordingListener {
public:
    explicit RepeatingOnFinish(std::shared_ptr<CAlarmInfo> repeat) : m_repeat(std::move(repeat)) {}
    void ReceiveFinishAlarm(const CAlarmInfo* alarm) override {
        // Recorded before the repeat is posted, so that "F:a" stands ahead of the nested "R:a" in
        // the story.
        RecordingListener::ReceiveFinishAlarm(alarm);
        if (m_repeat) {
            // The move leaves m_repeat null, so only the first finish posts a repeat and the later
            // ones just record. The call below re-enters the centre on the thread that is still
            // notifying.
            auto repeat = std::move(m_repeat);
            Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance()->ProcessAlarm({repeat});
        }
    }

private:
    std::shared_ptr<CAlarmInfo> m_repeat;
};

TEST_F(AlarmCenterTest, ARepeatDuringClearAlarmsIsANewAlarmAndEveryOldOneFinishesOnce) {
    RepeatingOnFinish listener(DiskFull(Dvr(), "a"));
    Center()->RegisterListener(&listener);
    Center()->ProcessAlarm({DiskFull(Dvr(), "a"), DiskFull(Dvr(), "b"), DiskFull(Dvr(), "c")});
    Center()->ClearAlarms();
    EXPECT_EQ(Story({"R:a", "R:b", "R:c", "F:a", "R:a", "F:b", "F:c"}), listener.Story());
    // The one left is the "a" posted from inside the first finish; the clear in progress must not
    // take it along.
    EXPECT_EQ(1u, Center()->GetActiveAlarmCount());
    Center()->UnregisterListener(&listener);
}

// Registers a second listener and unregisters itself from inside Receive.
class HandingOver : public RecordingListener {
public:
    explicit HandingOver(RecordingListener* next) : m_next(next) {}
    void Receive(const CAlarmInfo* alarm) override {
        RecordingListener::Receive(alarm);
        auto* center = Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance();
        // Registration replays the active alarms, so m_next hears the current one within this
        // call, and the delivery still under way must not bring it again.
        center->RegisterListener(m_next);
        center->UnregisterListener(this);
    }

private:
    // Not owned; it must outlive its registration, which goes on after this listener has left.
    RecordingListener* m_next;
};

TEST_F(AlarmCenterTest, ListenersMayRegisterAndUnregisterFromInsideReceive) {
    RecordingListener next;
    HandingOver first(&next);
    Center()->RegisterListener(&first);
    Center()->ProcessAlarm({DiskFull(Dvr(), "a"), DiskFull(Dvr(), "b")});
    EXPECT_EQ(Story{"R:a"}, first.Story());
    EXPECT_FALSE(first.IsRegistered());
    EXPECT_EQ(Story({"R:a", "R:b"}), next.Story()) << "the replay gave it the alarm in progress, once";
    Center()->ClearAlarms();
    EXPECT_EQ(Story({"R:a", "R:b", "F:a", "F:b"}), next.Story());
    // Having left, the first listener gets no finish even for the alarm whose start it received.
    EXPECT_EQ(Story{"R:a"}, first.Story());
    Center()->UnregisterListener(&next);
}

class Throwing : public RecordingListener {
public:
    void Receive(const CAlarmInfo* alarm) override {
        // Recorded before the throw, so the story shows that the failing delivery took place.
        RecordingListener::Receive(alarm);
        if (alarm->GetDetail() == "boom") {
            throw std::runtime_error("listener failed");
        }
    }
};

TEST_F(AlarmCenterTest, AListenersExceptionEndsTheMessageAndReleasesTheLock) {
    Throwing listener;
    Center()->RegisterListener(&listener);
    EXPECT_THROW(Center()->ProcessAlarm({DiskFull(Dvr(), "boom"), DiskFull(Dvr(), "after")}), std::runtime_error);
    // A second thread is needed, because a recursive lock left held would still admit this one.
    // With the lock held, the join would hang.
    std::thread other([] { Center()->ProcessAlarm({DiskFull(1, "other thread")}); });
    other.join();
    EXPECT_EQ(Story({"R:boom", "R:other thread"}), listener.Story());
    Center()->UnregisterListener(&listener);
}

TEST_F(AlarmCenterTest, NothingFinishesAfterCloseUntilTheThreadStartsAgain) {
    RecordingListener listener;
    Center()->RegisterListener(&listener);
    ASSERT_TRUE(Center()->StartCenter());
    EXPECT_FALSE(Center()->StartCenter()) << "already running";
    Center()->ProcessAlarm({DiskFull(Dvr(), "a")});
    Center()->Close();
    // Advances the clock directly because Step would run the expiry passes itself, and the point
    // is that none runs after Close.
    ZUL_Clock_Advance(60000);
    EXPECT_EQ(Story{"R:a"}, listener.Story());
    EXPECT_EQ(1u, Center()->GetActiveAlarmCount());

    // The thread's first pass runs at its start.
    ASSERT_TRUE(Center()->StartCenter());
    // The finish comes from the centre's thread, so the test has to wait for it; the count of two
    // includes the "R:a" heard before Close.
    ASSERT_TRUE(listener.WaitForEvents(2));
    EXPECT_EQ(Story({"R:a", "F:a"}), listener.Story());
    Center()->Close();
    Center()->UnregisterListener(&listener);
}

TEST_F(AlarmCenterTest, ATickWrapNeitherFinishesEarlyNorStalls) {
    RecordingListener listener;
    Center()->RegisterListener(&listener);
    // Starts 4000 ms below the 32-bit limit: the 9 s step crosses it at its eighth pass and ends
    // 5000 ms beyond, still inside the ten quiet seconds.
    ZUL_Clock_SetTick((uint64_t(1) << 32) - 4000);
    Center()->FinishExpiredAlarms();  // the clock reads the tick once before the alarm
    Center()->ProcessAlarm({DiskFull(Dvr(), "across")});
    Step(9000);
    EXPECT_EQ(Story{"R:across"}, listener.Story()) << "the wrap 4 s in is not a jump";
    Step(1500);
    EXPECT_EQ(Story({"R:across", "F:across"}), listener.Story());

    // A second alarm, begun wholly after the wrap, shows that expiry keeps its normal timing:
    // three events at 9 s, the fourth by 10.5 s.
    Center()->ProcessAlarm({DiskFull(Dvr(), "after")});
    Step(9000);
    EXPECT_EQ(3u, listener.Events().size());
    Step(1500);
    EXPECT_EQ(Story({"R:across", "F:across", "R:after", "F:after"}), listener.Story());
    Center()->UnregisterListener(&listener);
}

}  // namespace
