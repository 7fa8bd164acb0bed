/*
 * Tests event search and synchronised playback of up to four windows against a simulated recorder.
 * A test scripts the recorder's events, searches them into records, prepares windows for channels
 * that have records, and starts playback; a worker then compares the windows' picture times and
 * pauses or resumes them to keep them together. Each of these stages needs the one before it. Time
 * is simulated, so a call that waits on the clock has to run inside a helper that advances it
 * meanwhile. Expected times are given in seconds relative to m_t.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "module/SimDBFixture.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/NVRMgr/CNVRMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "Playback/PlaybackEvent/CPlaybackEvent.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimEventControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimPlayerControl.h"
#include "simctl/SimSearchControl.h"

namespace kelo_playback_event_test {

using Kelo7310::CAlarmIn;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::CPlaybackEvent;
using Kelo7310::CPlaybackFile;
using Kelo7310::CSingleton;
using Kelo7310::CStreamPlayer;
using kelotest::AdvanceClockDuringCountedCall;
using kelotest::AdvanceClockUntil;
using kelotest::PlaybackClientError;

// The search's results as the tests read them.
class CPlaybackEventProbe : public CPlaybackEvent {
public:
    // The tests compare these pointers for identity, to show that a record listed under several
    // channels is one object.
    const std::vector<CPlaybackFile*>& Files() const { return m_vecEventFiles; }
    // A channel without records gives an empty list; looking it up with find leaves the map
    // unchanged.
    std::vector<CPlaybackFile*> ChannelFiles(unsigned channel) const {
        const auto found = m_mapChannelFiles.find(channel);
        return found == m_mapChannelFiles.end() ? std::vector<CPlaybackFile*>() : found->second;
    }
    bool Playing() const { return m_bPlaying; }
};

// A recorder with four analog channels, a zero channel and two alarm
// inputs, every channel recorded around 10:00 of 25 October 2016.
constexpr const char* kScenario = R"({"devices": [
    {"id": "rec", "address": "192.0.2.81", "password": "Rec12345", "deviceType": 2201,
     "analogChannels": 4, "zeroChannels": 1, "alarmInputs": 2}]})";

class PlaybackEventTest : public kelotest::SimDBFixture {
protected:
    // The managers come up before the device is created in them, and the device is logged in
    // before its channels are used. The event object is made last, once all it works with is in
    // place.
    void SetUp() override {
        SimDBFixture::SetUp();
        LoadWorld(kScenario);
        simctl::SetTime(kelotest::kMediaTestWallMs);
        // An event plays with 30 s on either side, sent as fast as the
        // decoder takes it: at a few pictures a second the whole span fits
        // the decoder's buffer, so the simulator goes idle between steps.
        ASSERT_TRUE(simctl::SetVideoFormat(0, 160, 96, 5));
        CSingleton<Kelo7310::CNVRMgr>::Instance()->InitNVRMgr();
        Devices()->InitDeviceMgr();
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        ASSERT_TRUE(Options()->SetCaptureFile(m_dir.File("shots/")));
        ASSERT_TRUE(Options()->SetVideoFile(m_dir.File("clips/")));
        m_device = Devices()->CreateDeviceByIP("rec", "192.0.2.81", 8000, "admin", "Rec12345", "");
        ASSERT_FALSE(m_device.Empty());
        ASSERT_TRUE(m_device->Login());
        // Ten o'clock local time. Begin and end times in the tests are offsets from it, so they do
        // not depend on the time zone.
        m_t = kelotest::LocalTime(2016, 10, 25, 10, 0, 0);
        for (int channel = 1; channel <= 4; ++channel) {
            // Covers 09:00 to 11:00. The latest event the tests play ends at t + 204 s, well
            // inside that even with its 30 s on either side.
            ASSERT_TRUE(simctl::SetRecordings("rec", channel, {kelotest::PlaybackRecording(m_t - 3600, m_t + 3600)}));
        }
        m_event = std::make_unique<CPlaybackEventProbe>();
    }
    void TearDown() override {
        // The event goes first, while the device and the managers that its players and worker use
        // are still up.
        m_event.reset();
        Devices()->UninitDeviceMgr();
        CSingleton<Kelo7310::CNVRMgr>::Instance()->UninitNVRMgr();
        CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        simctl::UseRealTime();
        SimDBFixture::TearDown();
    }

    static Kelo7310::CDeviceMgr* Devices() { return CSingleton<Kelo7310::CDeviceMgr>::Instance(); }
    static Kelo7310::CSystemCfg* Options() { return CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg(); }

    CHandle<CChannel> Channel(int number, bool zero = false) const {
        std::vector<CHandle<CChannel>> channels;
        m_device->GetAllChannels(channels);
        for (const CHandle<CChannel>& channel : channels) {
            // For a zero channel the number is ignored and the first one found is returned. An
            // ordinary search compares the number and skips zero channels even if theirs would
            // match. Without a match the handle is empty.
            if ((channel->GetChannelType() == CChannel::Zero) == zero && (zero || channel->GetChannelNo() == number)) {
                return channel;
            }
        }
        return CHandle<CChannel>();
    }
    CHandle<CAlarmIn> AlarmIn(unsigned number) const {
        std::vector<CHandle<CAlarmIn>> inputs;
        m_device->GetAlarmIns(inputs);
        for (const CHandle<CAlarmIn>& input : inputs) {
            // Alarm inputs are numbered from 0: the scenario's two inputs are 0 and 1.
            if (input->GetNumber() == number) {
                return input;
            }
        }
        return CHandle<CAlarmIn>();
    }
    // A motion event from t + begin to t + end.
    simctl::SearchEvent Motion(long begin, long end, std::vector<int> channels) const {
        // The major type keeps its default, which makes this a motion event. The alarm input test
        // turns a copy into an alarm by setting it to 1.
        simctl::SearchEvent event;
        event.begin = m_t + begin;
        event.end = m_t + end;
        event.channels = std::move(channels);
        return event;
    }
    // A search of the channel from t + from to t + to, the clock stepping.
    bool Find(int channel, long from = 0, long to = 86400) {
        // The default range of 86,400 s, one day, holds even the longest list used here: 4,003
        // events, 10 s apart, the last ending at t + 40,025 s.
        const CHandle<CChannel> handle = Channel(channel);
        return AdvanceClockDuringCountedCall([&]() { return m_event->FindEventFiles(handle, m_t + from, m_t + to); });
    }
    // Times relative to t, in list order.
    std::vector<std::pair<long, long>> Spans(const std::vector<CPlaybackFile*>& files) const {
        std::vector<std::pair<long, long>> spans;
        for (const CPlaybackFile* file : files) {
            spans.emplace_back(file->GetBegTime() - m_t, file->GetEndTime() - m_t);
        }
        return spans;
    }
    // Where each pass of the event search started, relative to t.
    std::vector<long> PassStarts() const {
        std::vector<long> starts;
        for (const std::string& detail : kelotest::LoggedDetails("NET_DVR_FindFileByEvent")) {
            const size_t at = detail.find("from=");
            // The 5 skips the text "from=", after which atol reads up to the first character that
            // is not a digit. A log line without it gives -1, which matches no expected start.
            starts.push_back(at == std::string::npos ? -1 : std::atol(detail.c_str() + at + 5) - m_t);
        }
        return starts;
    }
    // Windows 1, 2 ... for the channels, named after them.
    bool Prepare(const std::vector<unsigned>& channels) {
        std::vector<void*> windows;
        std::vector<std::string> names;
        for (size_t i = 0; i < channels.size(); ++i) {
            // The window handles are just distinct values that are not null, 1 for the first
            // window, 2 for the second; nothing may be read through them.
            windows.push_back(reinterpret_cast<void*>(static_cast<uintptr_t>(i + 1)));
            names.push_back("Cam" + std::to_string(channels[i]));
        }
        return m_event->SetPlayChannels(channels, windows, names, "Gate");
    }
    bool Play(long from) {
        return AdvanceClockDuringCountedCall([&]() { return m_event->StartPlayback(m_t + from); });
    }
    // The pointer is not checked, so i has to be a window that was prepared.
    CStreamPlayer& Player(size_t i) { return *m_event->GetStreamPlayer(i); }
    // Seconds after t on screen, -1 without a picture.
    long Osd(size_t i) {
        const long t = static_cast<long>(Player(i).GetOSDTime());
        // -1 is tested before the subtraction; otherwise a window without a picture would seem to
        // be far in the past.
        return t == -1 ? -1 : t - static_cast<long>(m_t);
    }
    bool Paused(size_t i) { return Player(i).GetPlayStream().IsPause(); }
    // Steps player i one picture at a time until it shows `second` (after
    // t): it then holds the first pictures of that second, stepping on only
    // when asked.
    bool StepTo(size_t i, long second) {
        const int port = Player(i).getPort();
        const long target = static_cast<long>(m_t) + second;
        const auto osd = [&]() { return static_cast<long>(Player(i).GetOSDTime()); };
        // Stepping goes forward only, so a window already past the target gives false, as does one
        // that has no picture. At 5 pictures a second, one second takes about five rounds.
        while (osd() != -1 && osd() < target) {
            // The count is read before Frame is called, so a picture that appears during the call
            // itself still counts as the new one.
            const uint64_t shown = simctl::FramesShown(port);
            if (!Player(i).Frame() || !AdvanceClockUntil([&]() { return simctl::FramesShown(port) > shown; })) {
                return false;
            }
        }
        return osd() == target;
    }
    // Until the worker has made `passes` more passes.
    bool WaitPasses(unsigned long passes) {
        // The tests ask for two passes because the worker may be in the middle of one when the
        // count is read. Two more guarantee at least one whole pass over the state the test has
        // set up.
        const unsigned long from = m_event->GetPassCount();
        return AdvanceClockUntil([&]() { return m_event->GetPassCount() >= from + passes; });
    }

    kelotest::TestDir m_dir;
    CHandle<CDevice> m_device;
    time_t m_t = 0;
    std::unique_ptr<CPlaybackEventProbe> m_event;
};

// ---- event search ----

TEST_F(PlaybackEventTest, APassIsRepeatedFromTheLastRecordsEndOnlyWhenTheDeviceFilledIt) {
    // The device fills a pass at 4,000 results, so 3,999 need no second one. Event 4,000 has i =
    // 3999 and runs from 39,990 to 39,995, which is where the second pass begins. If that pass
    // fails, the 4,000 records already read are kept and the search still succeeds; just the error
    // code tells.
    const struct {
        const char* what;
        int events;    // consecutive events of 5 s, 10 s apart
        int failNext;  // the next call that fails, 0 none
        size_t records;
        std::vector<long> passStarts;
        bool found;
        uint64_t error;
    } cases[] = {
        {"3,999 results", 3999, 0, 3999, {0}, true, 0},
        // The second pass starts where the 4,000th ends and gets that event
        // again: it is listed once.
        {"4,000 results and more", 4003, 0, 4003, {0, 39995}, true, 0},
        {"a failing second pass",
         4003,
         4003,
         4000,
         {0, 39995},
         true,
         Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_NETSDK,
                                              NET_DVR_NETWORK_FAIL_CONNECT)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<simctl::SearchEvent> events;
        for (int i = 0; i < c.events; ++i) {
            // Each event leaves a gap of 5 s before the next, so no two touch and a record can be
            // told by its end time.
            events.push_back(Motion(10L * i, 10L * i + 5, {1}));
        }
        ASSERT_TRUE(simctl::SetEvents("rec", events));
        if (c.failNext != 0) {
            ASSERT_TRUE(simctl::FailSearchNext("rec", 1, c.failNext));
        }
        // Log and error code are cleared for every case, as the pass count and the code are
        // compared per case.
        simctl::ClearCallLog();
        m_event->SetLastErrorCode(0);
        EXPECT_EQ(Find(1), c.found);
        EXPECT_EQ(m_event->GetLastErrorCode(), c.error);
        EXPECT_EQ(PassStarts(), c.passStarts);
        // Has to be an ASSERT: back() below may not be called on an empty list.
        ASSERT_EQ(m_event->Files().size(), c.records);
        EXPECT_EQ(m_event->ChannelFiles(1), m_event->Files());
        // With 4,003 records the last has i = 4002 and ends at 10 x 4002 + 5 = 40,025; with 4,000
        // it ends at 39,995.
        EXPECT_EQ(m_event->Files().back()->GetEndTime() - m_t, 10L * (c.records - 1) + 5);
        EXPECT_EQ(simctl::CountCalls("NET_DVR_FindClose_V30"), c.passStarts.size()) << "every pass is closed";
    }
}

TEST_F(PlaybackEventTest, ResultsAcrossTheStartAreClippedAndOneResultServesEveryChannelItNames) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(-120, 120, {1}), Motion(-120, 0, {1}), Motion(300, 310, {1, 3}),
                                          Motion(400, 400, {1}), Motion(500, 510, {2})}));
    ASSERT_TRUE(Find(1, 0, 3600));
    EXPECT_EQ(Spans(m_event->Files()), (std::vector<std::pair<long, long>>{{0, 120}, {300, 310}}))
        << "09:58-10:02 from 10:00, 09:58-10:00 and an empty event dropped, channel 2 not searched";
    EXPECT_EQ(m_event->ChannelFiles(1), m_event->Files());
    // Channel 3 was not asked for. It has a list because the result at 300 to 310 names it next to
    // channel 1.
    ASSERT_EQ(m_event->ChannelFiles(3).size(), 1u);
    EXPECT_EQ(m_event->ChannelFiles(3)[0], m_event->Files()[1]) << "the one record, listed under both channels";
    EXPECT_EQ(m_event->Files()[1]->GetFileType(), CPlaybackFile::TypeDVREvent);
    EXPECT_TRUE(m_event->CheckIndexes({1, 3}));
    // Every channel given must have records; channel 2 has none, as its event was not part of this
    // search.
    EXPECT_FALSE(m_event->CheckIndexes({1, 2}));
    const std::vector<std::string> details = kelotest::LoggedDetails("NET_DVR_FindFileByEvent");
    ASSERT_EQ(details.size(), 1u);
    // Position 0 means the line starts with this text; what follows is left open. Channel 1 is
    // selected as 0, so channels go into the request counted from zero, whereas the alarm input
    // test below sees input 1 go in as 1.
    EXPECT_EQ(details[0].find("major=0 minor=65535 selected=0 "), 0u) << details[0];
}

TEST_F(PlaybackEventTest, AnAlarmInputSearchSelectsTheInputAndListsTheChannelsThatRecorded) {
    simctl::SearchEvent alarm = Motion(10, 20, {2});
    alarm.majorType = 1;
    alarm.alarmInput = 1;
    // Same time and channel as the first alarm, differing only in the input: a search that ignored
    // the input would return two records at 10 to 20.
    simctl::SearchEvent other = alarm;
    other.alarmInput = 0;
    ASSERT_TRUE(simctl::SetEvents("rec", {alarm, other, Motion(30, 40, {2})}));
    const CHandle<CAlarmIn> input = AlarmIn(1);
    ASSERT_FALSE(input.Empty());
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return m_event->FindEventFiles(input, m_t, m_t + 3600); }));
    EXPECT_EQ(Spans(m_event->Files()), (std::vector<std::pair<long, long>>{{10, 20}}));
    // The input itself has no pictures; the record is listed under channel 2, which the event
    // names.
    EXPECT_EQ(m_event->ChannelFiles(2), m_event->Files());
    const std::vector<std::string> details = kelotest::LoggedDetails("NET_DVR_FindFileByEvent");
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0].find("major=1 minor=65535 selected=1 "), 0u) << details[0];
}

TEST_F(PlaybackEventTest, SearchesThatCannotRunAreRefused) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(10, 20, {1, 2})}));
    // A code other than 0 is put in first, so that an error left alone can be told from one that
    // was reset.
    const uint64_t earlier = PlaybackClientError(77);

    m_event->SetLastErrorCode(earlier);
    EXPECT_FALSE(m_event->FindEventFiles(Channel(0, true), m_t, m_t + 3600));
    EXPECT_EQ(m_event->GetLastErrorCode(), earlier) << "a zero channel leaves the error alone";

    Channel(2)->Disable();
    EXPECT_FALSE(m_event->FindEventFiles(Channel(2), m_t, m_t + 3600));
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(CPlaybackEvent::ErrorCameraUnavailable));

    const CHandle<CAlarmIn> input = AlarmIn(0);
    // The handle is taken before the logout and checked, so the refusal below is due to the device
    // being away and not to an empty handle.
    ASSERT_FALSE(input.Empty());
    m_device->Logout();
    EXPECT_FALSE(m_event->FindEventFiles(input, m_t, m_t + 3600));
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(CPlaybackEvent::ErrorAlarmInUnavailable));
    EXPECT_FALSE(m_event->FindEventFiles(Channel(1), m_t, m_t + 3600));
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(CPlaybackEvent::ErrorCameraUnavailable));
    // All four refusals come before a request is sent. For that reason the calls above need no
    // clock helper: nothing in them waits.
    EXPECT_EQ(simctl::CountCalls("NET_DVR_FindFileByEvent"), 0u);
}

// ---- event playback ----

TEST_F(PlaybackEventTest, WindowsArePreparedOnlyForChannelsTheSearchFound) {
    EXPECT_FALSE(Prepare({1})) << "nothing searched";
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(10, 20, {1, 2, 3})}));
    ASSERT_TRUE(Find(1));
    // Each case breaks one rule only. The five channels all have records and a window each, so it
    // is their number that is refused; in the last case both channels are fine but there is a
    // window too many.
    const struct {
        const char* what;
        std::vector<unsigned> channels;
        size_t windows;
    } refused[] = {{"five channels", {1, 2, 3, 1, 2}, 5},
                   {"a channel without records", {1, 4}, 2},
                   {"three windows for two channels", {1, 2}, 3}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        m_event->SetLastErrorCode(0);
        const std::vector<void*> windows(c.windows, reinterpret_cast<void*>(1));
        const std::vector<std::string> names(c.channels.size(), "Cam");
        EXPECT_FALSE(m_event->SetPlayChannels(c.channels, windows, names, "Gate"));
        EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(0));
    }
    // Windows follow the order of this list: window 0 gets channel 3 and window 1 channel 1.
    ASSERT_TRUE(Prepare({3, 1}));
    EXPECT_NE(m_event->GetStreamDownloader(1), nullptr);
    EXPECT_EQ(m_event->GetStreamDownloader(2), nullptr) << "two windows prepared";
    EXPECT_FALSE(m_event->Pause(true)) << "not playing";
}

TEST_F(PlaybackEventTest, APlayerOnALaterEventWaitsUntilTheOthersReachIt) {
    // Channel 1 has both events, channel 2 just the later one. Starting at t therefore puts window
    // 0 on the first event and window 1 on the second at once.
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 2, {1}), Motion(100, 102, {1, 2})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2}));
    ASSERT_TRUE(Play(0));
    const CPlaybackFile* later = m_event->ChannelFiles(2).at(0);
    EXPECT_EQ(Player(1).GetCurPlayFile(), later);
    // Nobody asked for this pause: the worker holds window 1 back while window 0 is still on the
    // earlier event.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Paused(1); }));
    EXPECT_FALSE(Paused(0));

    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return m_event->SetPlaybackTime(m_t + 100); }));
    // Both windows now point to the same record object, which is listed under channels 1 and 2.
    EXPECT_EQ(Player(0).GetCurPlayFile(), later);
    // The jump restarted both unpaused. Paused again, the second is let go
    // once the first catches up with it: both are on the same event now.
    ASSERT_TRUE(Player(1).Pause(true));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return !Paused(0) && !Paused(1); })) << "both on the same event";
}

TEST_F(PlaybackEventTest, APlayerThreeSecondsAheadWaitsAndOneOrTwoAheadPlayOn) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 10, {1, 2, 3, 4})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2, 3, 4}));
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1 && Osd(1) != -1 && Osd(2) != -1 && Osd(3) != -1; }));
    // The windows are stepped picture by picture to 0, 1, 2 and 3 seconds
    // apart. A stepping player counts as playing but keeps its picture, so
    // the worker judges the same times at every pass, however unevenly the
    // decoders would have run.
    ASSERT_TRUE(m_event->Pause(true));
    // Starts at the smallest long, so the first window always replaces it. The result is one
    // second past the furthest window, because StepTo cannot go back: with windows at 2, 2, 3 and
    // 2 the base is 4 and the targets are 4, 5, 6 and 7.
    long base = std::numeric_limits<long>::min();
    for (size_t i = 0; i < 4; ++i) {
        base = std::max(base, Osd(i) + 1);
    }
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(StepTo(i, base + static_cast<long>(i))) << i;
    }
    ASSERT_TRUE(m_event->Pause(false));
    // The check is made against the slowest window, here window 0 at base: window 3 is 3 s ahead
    // and is paused, windows 1 and 2 are ahead by less and are not.
    ASSERT_TRUE(WaitPasses(2));
    EXPECT_TRUE(Paused(3)) << "three seconds ahead";
    EXPECT_FALSE(Paused(0));
    EXPECT_FALSE(Paused(1)) << "one second ahead plays on";
    EXPECT_FALSE(Paused(2)) << "two seconds ahead plays on";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Osd(i), base + static_cast<long>(i)) << "window " << i << " moved: the check saw other times";
    }

    // Paused, they stay paused.
    ASSERT_TRUE(Player(1).Pause(true));
    ASSERT_TRUE(Player(2).Pause(true));
    ASSERT_TRUE(WaitPasses(2));
    EXPECT_TRUE(Paused(1)) << "one second ahead";
    EXPECT_TRUE(Paused(2)) << "two seconds ahead";
    EXPECT_TRUE(Paused(3));

    // The slowest, paused too, is let go; each of the others goes on once
    // it is the slowest, the one held back last.
    ASSERT_TRUE(Player(0).Pause(true));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return !Paused(0); })) << "the slowest always plays";
    ASSERT_TRUE(AdvanceClockUntil([&]() { return !Paused(3); }));
    // Window 3 was held at base + 3, so it is the slowest only once the others have reached that
    // second. They may have played on since, hence at least and not equal.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(Osd(i), base + 3) << "window " << i;
    }
}

TEST_F(PlaybackEventTest, SlowStopsAtTheFirstRefusingPlayerAndFastGoesOn) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 10, {1, 2})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2}));
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1 && Osd(1) != -1; }));

    // At -3 the first player has no step left downwards and must refuse, and Slow gives up there.
    // Set to 3 further down, it refuses again, but Fast goes on to the second player and returns
    // true.
    Player(0).SetSpeedTo(-3);
    EXPECT_FALSE(m_event->Slow());
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(0));
    EXPECT_EQ(Player(1).GetPlayStream().GetSpeed(), 0) << "the second player was not asked";

    Player(0).SetSpeedTo(3);
    m_event->SetLastErrorCode(0);
    EXPECT_TRUE(m_event->Fast());
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(0)) << "the refusal is kept";
    EXPECT_EQ(Player(1).GetPlayStream().GetSpeed(), 1);

    // While playing, the records stay as they are.
    const CHandle<CChannel> channel = Channel(1);
    // Both calls would change or drop the records the players are reading. They are refused before
    // anything waits, so they run without the clock helper.
    const std::pair<const char*, std::function<bool()>> refused[] = {
        {"search", [&]() { return m_event->FindEventFiles(channel, m_t, m_t + 3600); }},
        {"clear", [&]() { return m_event->Clear(); }}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.first);
        m_event->SetLastErrorCode(0);
        EXPECT_FALSE(c.second());
        EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(0));
    }
    EXPECT_EQ(m_event->ChannelFiles(1).size(), 1u);
}

TEST_F(PlaybackEventTest, ASwitchedWindowJoinsTheOthersOnTheirEventWithTheirPauseOrItsSpeed) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 10, {1, 2, 3}), Motion(200, 204, {1, 4})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2}));
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1 && Osd(1) != -1; }));

    // Window 2 was not prepared and the recorder has four channels, so 9 does not exist. Channel 4
    // does have a record, but only at 200 to 204, while the other window is playing the one at 0
    // to 10.
    const struct {
        const char* what;
        unsigned long window;
        unsigned channel;
        uint64_t error;
    } refused[] = {{"a window not prepared", 2, 3, PlaybackClientError(0)},
                   {"a channel the device lacks", 1, 9, PlaybackClientError(0)},
                   {"no record at the others' record time", 1, 4, PlaybackClientError(CPlaybackEvent::ErrorNoFiles)}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        m_event->SetLastErrorCode(0);
        EXPECT_FALSE(m_event->SwitchChannel(c.window, c.channel, "Other"));
        EXPECT_EQ(m_event->GetLastErrorCode(), c.error);
    }

    // The pause is set on the whole group before the switch, so the new player has to take it over
    // from the others instead of starting to play.
    ASSERT_TRUE(m_event->Pause(true));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return m_event->SwitchChannel(1, 3, "Cam3"); }));
    EXPECT_EQ(Player(1).GetCurPlayFile(), m_event->ChannelFiles(3).at(0));
    EXPECT_TRUE(Paused(1)) << "the group is paused";

    ASSERT_TRUE(m_event->Pause(false));
    // A player that has been stopped is back at speed 0, so finding 1 after the switch shows that
    // the speed was carried over to the new channel.
    ASSERT_TRUE(m_event->SetSpeedTo(1));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return m_event->SwitchChannel(1, 2, "Cam2"); }));
    EXPECT_FALSE(Paused(1));
    EXPECT_EQ(Player(1).GetPlayStream().GetSpeed(), 1) << "the window's speed is kept";
}

// Players that have opened their streams but show no picture yet hold a
// record without a time to join them at.
TEST_F(PlaybackEventTest, ASwitchBeforeAnyWindowShowsAPictureIsRefused) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 10, {1, 2, 3})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2}));
    // Holding back the pictures keeps the players in the short state between opening a stream and
    // showing its first picture, for as long as the test needs it.
    ASSERT_TRUE(simctl::HoldPlaybackPictures("rec", 1, true));
    ASSERT_TRUE(simctl::HoldPlaybackPictures("rec", 2, true));
    ASSERT_TRUE(Play(0));
    // Confirms that state before the switch is tried: each player has its record, but no time yet.
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(Player(i).GetCurPlayFile(), m_event->Files().at(0)) << i;
        ASSERT_EQ(Osd(i), -1) << i;
    }

    m_event->SetLastErrorCode(0);
    EXPECT_FALSE(AdvanceClockDuringCountedCall([&]() { return m_event->SwitchChannel(1, 3, "Cam3"); }));
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(CPlaybackEvent::ErrorParam));
    EXPECT_FALSE(Player(1).IsPlayback()) << "the switched window is not started";

    // Once a picture shows, the same switch joins the first window there.
    ASSERT_TRUE(simctl::HoldPlaybackPictures("rec", 1, false));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1; }));
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return m_event->SwitchChannel(1, 3, "Cam3"); }));
    EXPECT_EQ(Player(1).GetCurPlayFile(), m_event->ChannelFiles(3).at(0));
}

TEST_F(PlaybackEventTest, OneWindowTakesSnapshotsClipsAndDownloads) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 10, {1, 2})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2}));
    ASSERT_TRUE(Play(0));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1 && Osd(1) != -1; }));

    EXPECT_FALSE(m_event->Snapshot(2)) << "not prepared";
    // Window 1 shows channel 2, so the saved file has to carry the identity of camera 2 and not
    // that of its window number.
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() { return m_event->Snapshot(1); }));
    const std::string shot = m_event->GetLastSnapshotPath(1);
    EXPECT_EQ(kelotest::CameraInJpegFile(shot), simctl::PictureIdentity("rec", 2)) << shot;
    // Window 0 exists but has taken no snapshot, and there is no window 7; both give an empty path
    // rather than an error.
    EXPECT_EQ(m_event->GetLastSnapshotPath(0), "");
    EXPECT_EQ(m_event->GetLastSnapshotPath(7), "");

    m_event->SetLastErrorCode(0);
    EXPECT_FALSE(m_event->StartClips(3));
    EXPECT_EQ(m_event->GetLastErrorCode(), PlaybackClientError(0));
    ASSERT_TRUE(m_event->StartClips(0));
    EXPECT_TRUE(m_event->IsClips(0));
    EXPECT_FALSE(m_event->IsClips(1));
    // Two simulated seconds give the clip some pictures to hold before it is closed.
    ASSERT_TRUE(kelotest::AdvanceClock(2000));
    // Closing the clip checks the file by playing it, which waits on the
    // clock this thread steps.
    ASSERT_TRUE(AdvanceClockDuringCountedCall([&]() {
        m_event->StopClips(0);
        return true;
    }));
    EXPECT_FALSE(m_event->IsClips(0));
    // The path may appear later than the return of StopClips, so it is waited for and not checked
    // at once.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return !m_event->GetLastClipsPath(0).empty(); }));

    EXPECT_FALSE(m_event->IsDownload());
    Kelo7310::CStreamDownloader* downloader = m_event->GetStreamDownloader(1);
    ASSERT_NE(downloader, nullptr);
    // Nothing in starting a download waits on the clock: it stands, so the
    // download is still under way when asked.
    ASSERT_TRUE(downloader->Download(m_event->ChannelFiles(2), {}, {}));
    EXPECT_TRUE(m_event->IsDownload()) << "a download in progress";
    // A stopped download's file is checked by playing it, on the clock.
    AdvanceClockDuringCountedCall([&]() {
        m_event->StopDownload();
        return true;
    });
    EXPECT_FALSE(m_event->IsDownload());
}

// ---- the device going ----

TEST_F(PlaybackEventTest, ALogoutDuringPlaybackEndsItAndDisablesEveryPreparedWindow) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 10, {1, 2})}));
    ASSERT_TRUE(Find(1));
    ASSERT_TRUE(Prepare({1, 2}));
    ASSERT_TRUE(Play(0));
    // One window with a picture is enough; the logout has to end playback whatever the other one
    // has reached.
    ASSERT_TRUE(AdvanceClockUntil([&]() { return Osd(0) != -1; }));
    Kelo7310::CStreamDownloader* downloader = m_event->GetStreamDownloader(1);
    ASSERT_TRUE(
        AdvanceClockDuringCountedCall([&]() { return downloader->Download(m_event->ChannelFiles(2), {}, {}); }));
    ASSERT_TRUE(m_event->Playing());

    // Logging out ends the players, the worker and the download, and some of that waits on the
    // clock, so it needs the helper. The lambda returns true merely because the helper expects a
    // result.
    AdvanceClockDuringCountedCall([&]() {
        m_device->Logout();
        return true;
    });
    EXPECT_FALSE(m_event->Playing());
    // Pause is refused whenever playback is not running, as it is before the first start.
    EXPECT_FALSE(m_event->Pause(true)) << "the worker ended";
    EXPECT_FALSE(m_event->IsDownload());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Player(i).IsPlayback());
        // The logout makes each player forget its parameters. To play again, the windows have to
        // be prepared anew; starting the old players is not enough.
        EXPECT_FALSE(Player(i).StartPlayback(m_t)) << "disabled: parameters are needed again";
        EXPECT_EQ(Player(i).GetLastErrorCode(), PlaybackClientError(CStreamPlayer::ErrorNoParam));
    }
    // The downloader pointer is still usable after the logout, but it too refuses until its window
    // is prepared again.
    EXPECT_FALSE(downloader->Download(m_event->ChannelFiles(2), {}, {})) << "disabled";
}

// Logins and logouts on one thread, searches on another, preparing and
// playing on a third: none waits for another for good.
TEST_F(PlaybackEventTest, LogoutsDuringSearchesAndPlaybackNeitherDeadlockNorRace) {
    ASSERT_TRUE(simctl::SetEvents("rec", {Motion(0, 30, {1, 2}), Motion(40, 50, {1, 2})}));
    constexpr int kRounds = 30;
    // The test thread waits blocked, not spinning: the clock moves only
    // while the waiting call waits.
    std::mutex runningLock;
    std::condition_variable ended;
    int running = 3;
    const auto end = [&]() {
        // The count is changed under the lock that the waiting side holds while it tests it, so
        // the last thread's notification cannot be missed.
        std::lock_guard<std::mutex> hold(runningLock);
        --running;
        ended.notify_all();
    };
    // Looked up before the threads start, so the search thread works with a handle of its own and
    // does not walk the device's channel list during a logout.
    const CHandle<CChannel> channel = Channel(1);
    std::thread logins([&]() {
        for (int i = 0; i < kRounds; ++i) {
            // Results are ignored in all three threads: a search or a start may succeed or be
            // refused depending on where a logout falls. What is tested is that every call
            // returns.
            m_device->Logout();
            m_device->Login();
        }
        end();
    });
    std::thread searches([&]() {
        for (int i = 0; i < kRounds; ++i) {
            m_event->FindEventFiles(channel, m_t, m_t + 3600);
        }
        end();
    });
    std::thread controls([&]() {
        for (int i = 0; i < kRounds; ++i) {
            // Prepare fails when the latest search left no records for a channel or the device is
            // logged out. The round is then skipped, as there is nothing to stop.
            if (Prepare({1, 2}) && m_event->StartPlayback(m_t)) {
                m_event->Pause(i % 2 == 0);
                // Puts window 1 on channel 1, which window 0 already shows, so that a switch as
                // well as a pause can meet a logout halfway.
                m_event->SwitchChannel(1, 1, "Cam1");
                m_event->StopPlayback();
            }
        }
        end();
    });
    // The three threads are the test's own, which the clock's accounting
    // does not know: the clock moves as the program's waits need it while
    // this thread waits for them, real time guarding only against a hang.
    bool finished = false;
    EXPECT_TRUE(kelotest::AdvanceClockDuring([&]() {
        // wait_for releases the lock while it waits, so the threads can count themselves out. The
        // four minutes are real time, unlike the times in the other tests.
        std::unique_lock<std::mutex> hold(runningLock);
        finished = ended.wait_for(hold, std::chrono::minutes(4), [&]() { return running == 0; });
    }));
    EXPECT_TRUE(finished) << "a thread is stuck";
    if (!finished) {
        std::abort();  // joining a stuck thread would hang the run
    }
    logins.join();
    searches.join();
    controls.join();
    // Clear is refused during playback, so playback is stopped first. That Clear then succeeds
    // shows the event object came out of the rounds in a usable state.
    m_event->StopPlayback();
    EXPECT_TRUE(m_event->Clear());
}

}  // namespace kelo_playback_event_test
