// What an alarm costs the full alarm list on screen: 1,000 rows in the
// model, both proxies, every filter box ticked, the table shown (offscreen)
// and the sounds on, played through a seam that only counts. A burst of
// 1,000 alarms (500 starts, then their stops) is posted at once and
// delivered; each row drops the oldest, is filtered, sorted and drawn, and
// each stop looks up its start. The yardstick is a plain model of the same
// cap taking a row of eight texts at the top: "ratio_to_plain_row" compares
// the cost per alarm with it in the same run (want at most 4).
//
// The event list takes messages from any thread: "ratio_to_bare_post"
// compares four threads adding messages with four threads posting bare
// events to an object (want at most 1.5).

#include <benchmark/benchmark.h>

#include "BenchApplication.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QStandardItemModel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Alarm/Core/AlarmRecords.h"
#include "AlarmEvent/CAlarmEvent.h"
#include "AlarmEvent/CAlarmModel.h"
#include "ResourceModel/CEventModel.h"
#include "BusinessRelated/CSoundFilePlayer.h"
#include "DBFixture.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CAlarmInfo;
using AlarmPtr = std::shared_ptr<CAlarmInfo>;
using BenchClock = std::chrono::steady_clock;

constexpr int kAlarmListBurst = 1000;

// The panel over a scratch database whose options name a motion sound.
class AlarmListWorld {
public:
    static AlarmListWorld& Get() {
        static AlarmListWorld world;
        return world;
    }

    CAlarmEvent& Panel() { return *m_panel; }
    int Sounds() const { return m_sounds; }

    std::vector<AlarmPtr> Starts(int count, int round) const {
        std::vector<AlarmPtr> alarms;
        alarms.reserve(count);
        for (int n = 0; n < count; ++n) {
            alarms.push_back(Kelo7310::ShareAlarm(Kelo7310::CMotionDetectionAlarmInfo::Construct(
                CAlarmInfo::Device, 7, static_cast<unsigned>(n % 64),
                "bench " + std::to_string(round) + "/" + std::to_string(n))));
        }
        return alarms;
    }

private:
    AlarmListWorld() {
        StartBenchApplication();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->InitSystemMgr();
        Kelo7310::CSingleton<Kelo7310::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetMotionSoundFile(
            "sounds/motion.wav");
        CSoundFilePlayer::SetPlayer([this](const QString&) { ++m_sounds; });
        m_panel = std::make_unique<CAlarmEvent>();
        m_panel->resize(1000, 215);
        m_panel->show();
        m_panel->on_btnShowHideContent_clicked();
        m_panel->OnVoiceBtnClicked();
        QCoreApplication::processEvents();
    }

    kelotest::TestDatabase m_database;
    std::unique_ptr<CAlarmEvent> m_panel;
    int m_sounds = 0;
};

// Seconds to deliver what was posted: the starts, then their stops.
double AlarmBurstSeconds(CAlarmModel& model, const std::vector<AlarmPtr>& starts) {
    for (const AlarmPtr& alarm : starts) {
        model.Receive(alarm.get());
    }
    for (const AlarmPtr& alarm : starts) {
        model.ReceiveFinishAlarm(alarm.get());
    }
    const auto start = BenchClock::now();
    QCoreApplication::sendPostedEvents(&model, 0);
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Seconds for `count` rows of eight texts at the top of a full plain model.
double PlainRowSeconds(int count) {
    QStandardItemModel plain;
    plain.setColumnCount(CAlarmModel::kColumnCount);
    auto row = [] {
        QList<QStandardItem*> cells;
        for (int column = 0; column < CAlarmModel::kColumnCount; ++column) {
            cells << new QStandardItem(QStringLiteral("cell %1").arg(column));
        }
        return cells;
    };
    for (int n = 0; n < CAlarmModel::kMaxRows; ++n) {
        plain.insertRow(0, row());
    }
    const auto start = BenchClock::now();
    for (int n = 0; n < count; ++n) {
        if (plain.rowCount() >= CAlarmModel::kMaxRows) {
            plain.removeRow(plain.rowCount() - 1);
        }
        plain.insertRow(0, row());
    }
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

void BM_AlarmListBurst(benchmark::State& state) {
    AlarmListWorld& world = AlarmListWorld::Get();
    CAlarmModel& model = *world.Panel().GetAlarmModel();
    int round = 0;
    // A full list before the first burst.
    AlarmBurstSeconds(model, world.Starts(kAlarmListBurst / 2, round++));
    double bestBurst = 1e9;
    double bestPlain = 1e9;
    for (auto _ : state) {
        const std::vector<AlarmPtr> starts = world.Starts(kAlarmListBurst / 2, round++);
        const int soundsBefore = world.Sounds();
        const double seconds = AlarmBurstSeconds(model, starts);
        state.SetIterationTime(seconds);
        bestBurst = std::min(bestBurst, seconds);
        bestPlain = std::min(bestPlain, PlainRowSeconds(kAlarmListBurst));
        if (model.rowCount() != CAlarmModel::kMaxRows || world.Sounds() - soundsBefore != kAlarmListBurst) {
            state.SkipWithError("the burst did not reach the list");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAlarmListBurst);
    state.counters["burst_ms"] = bestBurst * 1e3;
    state.counters["us_per_alarm"] = bestBurst * 1e6 / kAlarmListBurst;
    state.counters["us_per_plain_row"] = bestPlain * 1e6 / kAlarmListBurst;
    state.counters["ratio_to_plain_row"] = bestBurst / bestPlain;
}
BENCHMARK(BM_AlarmListBurst)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

constexpr int kEventPosters = 4;
constexpr int kEventsPerPoster = 20000;

// A receiver of bare events that only counts them.
class BarePostTarget : public QObject {
protected:
    void customEvent(QEvent*) override {}
};

// Seconds for four threads to hand their messages over with `post`.
template <class Post>
double PostSeconds(Post post) {
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kEventPosters; ++t) {
        threads.emplace_back([&, t] {
            ++ready;
            while (!go) {
                std::this_thread::yield();
            }
            for (int n = 0; n < kEventsPerPoster; ++n) {
                post(t, n);
            }
        });
    }
    while (ready < kEventPosters) {
        std::this_thread::yield();
    }
    const auto start = BenchClock::now();
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

void BM_EventListPosts(benchmark::State& state) {
    AlarmListWorld::Get();
    CEventModel events;
    BarePostTarget bare;
    // Each producer its own message, as the program's producers have: one
    // shared text would only measure its reference count going between cores.
    std::vector<QDateTime> at;
    std::vector<QString> text;
    for (int t = 0; t < kEventPosters; ++t) {
        at.push_back(QDateTime::currentDateTime());
        text.push_back(QStringLiteral("Camera %1 lost its stream").arg(t));
    }
    double bestModel = 1e9;
    double bestBare = 1e9;
    for (auto _ : state) {
        const double model = PostSeconds([&](int t, int) { events.OnAddEvent(text[t], at[t]); });
        // Not timed: the GUI thread takes the rows later.
        QCoreApplication::removePostedEvents(&events);
        const double plain = PostSeconds(
            [&](int, int) { QCoreApplication::postEvent(&bare, new QEvent(static_cast<QEvent::Type>(1000))); });
        QCoreApplication::removePostedEvents(&bare);
        state.SetIterationTime(model);
        bestModel = std::min(bestModel, model);
        bestBare = std::min(bestBare, plain);
    }
    const double posts = static_cast<double>(kEventPosters) * kEventsPerPoster;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(posts));
    state.counters["ns_per_message"] = bestModel * 1e9 / posts;
    state.counters["ns_per_bare_post"] = bestBare * 1e9 / posts;
    state.counters["ratio_to_bare_post"] = bestModel / bestBare;
}
BENCHMARK(BM_EventListPosts)->UseManualTime()->Iterations(10)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
