// The diagnosis worker against a simulated recorder on the held clock: the
// fetch statuses as the session answers them, what reaches the page queued
// and in which order, the stop request, the pause after "nothing yet", and
// the device-side end of every diagnosis that started.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include "RaidOperator.h"
#include "Zul.h"
#include "alarm/CVQDThread.h"
#include "sim/AdvanceClock.h"
#include "sim/SimTestFixture.h"
#include "simctl/SimRaidControl.h"

namespace {

using YKConfig::CVQDThread;

constexpr uint32_t kDiagnosis = 6408;
constexpr int64_t kVqdHeldAt = 1425719100000;  // 2015-03-07 09:05:00 UTC

struct SVqdRun {
    // "stop" and "result" in the order the page would hear them.
    std::vector<std::string> heard;
    std::string message;
    std::vector<std::string> channels;
    std::vector<std::string> types;
    std::vector<std::string> times;
};

std::vector<std::string> VqdStrings(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& text : list) {
        out.push_back(text.toStdString());
    }
    return out;
}

class VQDThreadTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        ZUL_Clock_SetManual(kVqdHeldAt);
        m_operator.m_lUserID = m_login;
    }
    void TearDown() override {
        ZUL_Clock_UseReal();
        simtest::NvrTest::TearDown();
    }

    // One diagnosis of `channels` on its thread, the clock stepped 10 ms at
    // a time until the worker is through; `meanwhile` runs before each step
    // and may stop the worker.
    SVqdRun Run(YKConfig::RaidOperator* raidOperator, const std::vector<unsigned>& channels, int count,
                const std::function<void(CVQDThread&)>& meanwhile = {}) {
        SVqdRun run;
        QObject page;
        CVQDThread worker(nullptr);
        worker.SetParams(raidOperator, channels, count);
        QObject::connect(
            &worker, &CVQDThread::SignalStop, &page, [&run] { run.heard.push_back("stop"); }, Qt::QueuedConnection);
        QObject::connect(
            &worker, &CVQDThread::SignalVQDResult, &page,
            [&run](QString message, QStringList channels, QStringList types, QStringList times) {
                run.heard.push_back("result");
                run.message = message.toStdString();
                run.channels = VqdStrings(channels);
                run.types = VqdStrings(types);
                run.times = VqdStrings(times);
            },
            Qt::QueuedConnection);
        worker.start();
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                if (meanwhile) {
                    meanwhile(worker);
                }
                return !worker.IsCounted();
            },
            10, 60000));
        EXPECT_TRUE(worker.wait(kelotest::kWorkerHangGuardMs));
        QCoreApplication::processEvents();
        return run;
    }
    SVqdRun Run(const std::vector<unsigned>& channels) {
        return Run(&m_operator, channels, static_cast<int>(channels.size()));
    }

    YKConfig::RaidOperator m_operator;
};

TEST_F(VQDThreadTest, EachStatusEndsOrGoesOnAsTheSessionAnswers) {
    const std::vector<std::string> both = {"1", "2"};
    const std::vector<std::string> first = {"1"};
    const std::vector<std::string> endedByDevice = {"stop", "result"};
    const struct {
        const char* name;
        std::vector<int32_t> answers;
        std::string message;
        std::vector<std::string> channels;
    } cases[] = {
        {"unscripted", {}, "Manual Diagnosis finished", both},
        {"waits, then records", {1001, 1001, 1001, 1000, 1001, 1000, 1002}, "Manual Diagnosis finished", both},
        {"abnormal end", {1000, 1003}, "Manual Diagnosis Abnormal", first},
        {"fetch failed", {1000, -1}, "Manual Diagnosis failed", first},
        {"other status", {1000, 7}, "", first},
        {"finished at once", {1002}, "Manual Diagnosis finished", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetSessionAnswers("nvr", kDiagnosis, c.answers);
        simctl::ClearCallLog();
        const SVqdRun run = Run({1, 2});
        EXPECT_EQ(endedByDevice, run.heard);
        EXPECT_EQ(c.message, run.message);
        EXPECT_EQ(c.channels, run.channels);
        EXPECT_EQ(c.channels.size(), run.types.size());
        EXPECT_EQ(c.channels.size(), run.times.size());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StartRemoteConfig"));
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig")) << "the device-side end, once";
    }
}

TEST_F(VQDThreadTest, ResultsCarryTheDevicesFaultAndClock) {
    simctl::SetDiagnosisResult("nvr", 2, 64);
    ASSERT_TRUE(simctl::SetDeviceClock("nvr", kVqdHeldAt + 3600 * 1000));
    const NET_DVR_TIME clock = simtest::LocalSdkTime(static_cast<time_t>(kVqdHeldAt / 1000 + 3600));
    const std::string time = QStringLiteral("%1-%2-%3 %4:%5:%6")
                                 .arg(clock.dwYear)
                                 .arg(clock.dwMonth, 2, 10, QLatin1Char('0'))
                                 .arg(clock.dwDay, 2, 10, QLatin1Char('0'))
                                 .arg(clock.dwHour, 2, 10, QLatin1Char('0'))
                                 .arg(clock.dwMinute, 2, 10, QLatin1Char('0'))
                                 .arg(clock.dwSecond, 2, 10, QLatin1Char('0'))
                                 .toStdString();
    const SVqdRun run = Run({2, 1});
    EXPECT_EQ((std::vector<std::string>{"2", "1"}), run.channels);
    EXPECT_EQ((std::vector<std::string>{"64", "0"}), run.types);
    EXPECT_EQ((std::vector<std::string>{time, time}), run.times);
}

TEST_F(VQDThreadTest, ARefusedStartReportsFailureWithoutEndingADiagnosis) {
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NOSUPPORT);
    const SVqdRun run = Run({1});
    EXPECT_EQ((std::vector<std::string>{"result", "stop"}), run.heard);
    EXPECT_EQ("Manual Diagnosis failed", run.message);
    EXPECT_TRUE(run.channels.empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetNextRemoteConfig"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
}

TEST_F(VQDThreadTest, NothingYetWaitsTenMillisecondsOfTheClockAndAStopEndsTheWait) {
    simctl::SetSessionAnswers("nvr", kDiagnosis, {1000, 1001}, true);
    size_t fetchesAtStop = 0;
    int64_t stoppedAt = 0;
    const int64_t start = ZUL_GetWallTime();
    const SVqdRun run = Run(&m_operator, {1, 2}, 2, [&](CVQDThread& worker) {
        if (fetchesAtStop == 0 && ZUL_GetWallTime() - start >= 100) {
            fetchesAtStop = simctl::CountCalls("NET_DVR_GetNextRemoteConfig");
            stoppedAt = ZUL_GetWallTime();
            worker.OnStopVQD();
        }
    });
    // One fetch at the start and one after each 10 ms: a spin would have
    // asked without end before the clock moved at all.
    EXPECT_GE(fetchesAtStop, 10u);
    EXPECT_LE(fetchesAtStop, 12u);
    std::vector<int64_t> times;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_GetNextRemoteConfig") {
            times.push_back(call.time);
        }
    }
    for (size_t i = 2; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 10) << "fetch " << i;
    }
    EXPECT_LE(ZUL_GetWallTime() - stoppedAt, 10) << "the stop is seen at the next turn";
    EXPECT_EQ((std::vector<std::string>{"result"}), run.heard) << "the cancelled dialog is already closed";
    EXPECT_EQ("Manual Diagnosis stopped", run.message);
    EXPECT_EQ((std::vector<std::string>{"1"}), run.channels);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopRemoteConfig"));
}

TEST_F(VQDThreadTest, TheChannelListIsCopiedUpToItsCountAndNoFurther) {
    const struct {
        std::vector<unsigned> channels;
        int count;
        const char* sent;
    } cases[] = {
        {{1, 2, 1}, 2, "in=0100000002000000"},
        {{2}, 5, "in=02000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        simctl::ClearCallLog();
        Run(&m_operator, c.channels, c.count);
        const std::vector<simctl::CallRecord> calls = simctl::CallLog();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ("NET_DVR_StartRemoteConfig", calls.front().function);
        const std::string& detail = calls.front().detail;
        const std::string sent = c.sent;
        EXPECT_TRUE(detail.size() >= sent.size() && detail.compare(detail.size() - sent.size(), sent.size(), sent) == 0)
            << detail;
    }

    // No channel, or no operation object: nothing asked, nothing heard.
    for (YKConfig::RaidOperator* raidOperator : {&m_operator, static_cast<YKConfig::RaidOperator*>(nullptr)}) {
        simctl::ClearCallLog();
        const SVqdRun run =
            Run(raidOperator, raidOperator != nullptr ? std::vector<unsigned>{} : std::vector<unsigned>{1},
                raidOperator != nullptr ? 0 : 1);
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartRemoteConfig"));
        if (raidOperator == nullptr) {
            EXPECT_TRUE(run.heard.empty()) << "no operation object: the worker ends at once, silent";
        } else {
            EXPECT_EQ((std::vector<std::string>{"result", "stop"}), run.heard);
            EXPECT_EQ("Manual Diagnosis failed", run.message);
        }
    }
}

}  // namespace
