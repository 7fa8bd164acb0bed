#include "module/GroupFixture.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "AlarmEvent/CAlarmInputModel.h"
#include "ExceptionMgr/CExceptionMgr.h"
#include "ResourceModel/CGroupModel.h"
#include "simctl/SimControl.h"
#include "Public/CSingleton.h"
#include "Zul.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CAlarmIn;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

// Device A with two alarm inputs and device B with one, both logged in; the
// group "hall" holds a camera of A, one of B and a second of A, in that
// order, and stands second in the group tree.
class AlarmInputModelTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        ZUL_Clock_SetManual(static_cast<uint64_t>(1773144000) * 1000);
        ASSERT_TRUE(simctl::AddDevice(R"({"id": "devA", "address": "192.0.2.51", "password": "Pass1234",
            "deviceType": 2201, "analogChannels": 2, "alarmInputs": 2})"));
        ASSERT_TRUE(simctl::AddDevice(R"({"id": "devB", "address": "192.0.2.52", "password": "Pass1234",
            "deviceType": 2201, "analogChannels": 1, "alarmInputs": 1})"));
        m_a = AddByIP("devA", "192.0.2.51");
        m_b = AddByIP("devB", "192.0.2.52");
        ASSERT_TRUE(m_a->Login());
        ASSERT_TRUE(m_b->Login());
        Groups()->CreateGroup("lobby");
        m_hall = Groups()->CreateGroup("hall");
        m_hall->CreateStream(Channels(m_a)[0], 0);
        m_hall->CreateStream(Channels(m_b)[0], 1);
        m_hall->CreateStream(Channels(m_a)[1], 2);
        m_groups = std::make_unique<CGroupModel>();
        m_model = std::make_unique<CAlarmInputModel>();
        m_removed = std::make_unique<QSignalSpy>(m_model.get(), &CAlarmInputModel::SignalAlarmRemoved);
        // Rows leave the list only on the GUI thread.
        QObject::connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, m_model.get(),
                         [] { EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread()); });
    }
    void TearDown() override {
        m_removed.reset();
        m_model.reset();
        m_groups.reset();
        QCoreApplication::processEvents();
        ZUL_Clock_UseReal();
        GroupFixture::TearDown();
    }

    static std::string InputName(const CHandle<CDevice>& device, size_t index) {
        std::vector<CHandle<CAlarmIn>> inputs;
        device->GetAlarmIns(inputs);
        return inputs.at(index)->GetName();
    }
    // The list as text, each row "name@device key/number".
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            rows.push_back(index.data().toString().toStdString() + "@" +
                           std::to_string(index.data(CAlarmInputModel::kDeviceKeyRole).toUInt()) + "/" +
                           std::to_string(index.data(CAlarmInputModel::kAlarmInNumberRole).toUInt()));
        }
        return rows;
    }
    std::string Row(const CHandle<CDevice>& device, size_t index) const {
        std::vector<CHandle<CAlarmIn>> inputs;
        device->GetAlarmIns(inputs);
        return inputs.at(index)->GetName() + "@" + std::to_string(device->GetLSH()) + "/" +
               std::to_string(inputs.at(index)->GetNumber());
    }
    std::vector<std::string> Listed(std::initializer_list<std::pair<CHandle<CDevice>, size_t>> rows) const {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            out.push_back(Row(row.first, row.second));
        }
        return out;
    }
    CHandle<CAlarmIn> Input(const CHandle<CDevice>& device, size_t index) const {
        std::vector<CHandle<CAlarmIn>> inputs;
        device->GetAlarmIns(inputs);
        return inputs.at(index);
    }
    // Lets each worker act a bounded number of times per reload round. Left
    // free, the workers post reports faster than a slow machine's GUI thread
    // handles them, each round then handles a longer backlog than the last,
    // and the test never ends.
    class Pace {
    public:
        // Waits for the next round once this worker's share is spent; false
        // once the reloads are over.
        bool Next(int& round, int& spent) {
            std::unique_lock<std::mutex> lock(m_lock);
            if (m_round != round) {
                round = m_round;
                spent = 0;
            }
            if (spent == kPerRound) {
                m_advanced.wait(lock, [&] { return m_done || m_round != round; });
                round = m_round;
                spent = 0;
            }
            ++spent;
            return !m_done;
        }
        void Advance(bool done) {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                ++m_round;
                m_done = done;
            }
            m_advanced.notify_all();
        }

    private:
        static constexpr int kPerRound = 25;
        std::mutex m_lock;
        std::condition_variable m_advanced;
        int m_round = 0;
        bool m_done = false;
    };
    // Reloads and clears the hall's list on the GUI thread while the workers
    // run, then stops and joins them; the number of loads that failed. The
    // workers are always joined, so a failure here cannot leave them running.
    int ReloadWhileWorkersRun(std::vector<std::thread>& workers, Pace& pace) {
        int failedLoads = 0;
        for (int round = 0; round < 40; ++round) {
            failedLoads += m_model->LoadAlarmInfo(m_groups.get(), HallRow()) ? 0 : 1;
            QCoreApplication::processEvents();
            if (round % 3 == 0) {
                m_model->Clear();
            }
            pace.Advance(false);
        }
        pace.Advance(true);
        for (std::thread& worker : workers) {
            worker.join();
        }
        return failedLoads;
    }
    static Kelo7310::CExceptionMgr* Exceptions() { return Kelo7310::CSingleton<Kelo7310::CExceptionMgr>::Instance(); }
    int HallRow() const { return m_groups->GetGroupRowIndex(m_hall); }
    CHandle<CStream> Camera(size_t position) const { return m_hall->GetStream(position); }
    // Lets the core's reports reach the models.
    static bool Delivered(const std::function<bool()>& reached) {
        return kelotest::AdvanceClockUntil([&] {
            QCoreApplication::processEvents();
            return reached();
        });
    }

    CHandle<CDevice> m_a;
    CHandle<CDevice> m_b;
    CHandle<CGroup> m_hall;
    std::unique_ptr<CGroupModel> m_groups;
    std::unique_ptr<CAlarmInputModel> m_model;
    std::unique_ptr<QSignalSpy> m_removed;
};

TEST_F(AlarmInputModelTest, ListsTheDevicesOfTheGroupsCamerasAndFollowsTheGroup) {
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), HallRow()));
    const std::vector<std::string> all = Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}});
    EXPECT_EQ(Rows(), all) << "blocks in the order of their first camera";
    EXPECT_EQ(m_model->index(0, 0).data(Qt::ToolTipRole).toString().toStdString(), InputName(m_a, 0));
    EXPECT_NE(m_model->GetAlarmInputPropty(m_a), nullptr);

    EXPECT_FALSE(m_model->LoadAlarmInfo(m_groups.get(), -1));
    EXPECT_EQ(Rows(), all) << "a refused load keeps the list";

    const CHandle<CStream> first = Camera(0);
    const unsigned firstChannel = first->GetChannelLSH();
    m_hall->Delete(first);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), all) << "A still has a camera in the group";
    EXPECT_EQ(m_removed->count(), 0);

    m_hall->Delete(Camera(1));  // A's second camera
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), Listed({{m_b, 0}}));
    EXPECT_EQ(m_removed->count(), 1);
    EXPECT_TRUE(m_model->HasAlarmIn(Input(m_a, 0))) << "A's entry outlives its rows";
    EXPECT_FALSE(m_model->HasAlarmIn(CHandle<CAlarmIn>()));

    m_hall->CreateStream(firstChannel, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), Listed({{m_b, 0}, {m_a, 0}, {m_a, 1}})) << "back at the end";
}

TEST_F(AlarmInputModelTest, TheLoadedGroupIsFollowedWhenAGroupIsInsertedAboveIt) {
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), HallRow()));
    const CHandle<CGroup> top = Groups()->CreateGroup("top");
    ASSERT_TRUE(m_groups->addGroup(top));
    ASSERT_TRUE(Groups()->ChangeOrder(top, 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(m_groups->GetGroupRowIndex(m_hall), 2);
    // The loaded group itself moved about: still the one followed.
    ASSERT_TRUE(Groups()->ChangeOrder(m_hall, 0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Groups()->ChangeOrder(m_hall, 2));
    QCoreApplication::processEvents();
    ASSERT_EQ(m_groups->GetGroupRowIndex(m_hall), 2);
    EXPECT_EQ(m_removed->count(), 0);

    // A camera added to the group that now stands where the loaded one
    // stood is not listed; one added to the loaded group is.
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "devC", "address": "192.0.2.53", "password": "Pass1234",
        "deviceType": 2201, "analogChannels": 1, "alarmInputs": 1})"));
    const CHandle<CDevice> c = AddByIP("devC", "192.0.2.53");
    ASSERT_TRUE(c->Login());
    Groups()->FindGroup("lobby")->CreateStream(Channels(c)[0], 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}}));
    m_hall->CreateStream(Channels(c)[0], 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}, {c, 0}}));

    // The loaded group removed: the list empties.
    m_groups->DeleteGroup(m_hall);
    Groups()->Delete(m_hall);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(m_removed->count(), 1);
}

TEST_F(AlarmInputModelTest, LoginsLogoutsAndNewNamesReachTheRows) {
    ASSERT_TRUE(Exceptions()->InitExceptionMgr());
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), HallRow()));

    ASSERT_TRUE(simctl::DropConnection("devB"));
    ASSERT_TRUE(Delivered([&] { return m_removed->count() == 1; }));
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}}));

    ASSERT_TRUE(simctl::RestoreConnection("devB"));
    ASSERT_TRUE(m_b->Login());
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}})) << "listed once";
    // A second report of the same login lists nothing twice.
    CDeviceEvent again(m_b);
    again.m_nState = Kelo7310::CObservableDevice::StateLogin;
    m_model->OnDeviceEvent(again);
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}}));

    const QString before = QString::fromStdString(InputName(m_a, 1));
    std::vector<CHandle<CAlarmIn>> inputs;
    m_a->GetAlarmIns(inputs);
    ASSERT_TRUE(m_a->SetAlarmInName("Back door", inputs[1]->GetNumber()));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_model->index(1, 0).data().toString(), "Back door");
    EXPECT_EQ(m_model->index(1, 0).data(Qt::ToolTipRole).toString(), before);
    EXPECT_EQ(m_model->index(0, 0).data().toString().toStdString(), InputName(m_a, 0));

    m_model->Clear();
    Exceptions()->UninitExceptionMgr();
}

TEST_F(AlarmInputModelTest, ADeviceOfflineAtLoadIsListedOnceWhenItLogsIn) {
    // B's inputs are known from its earlier login; it cannot be reached now.
    m_b->Logout();
    ASSERT_TRUE(simctl::DropConnection("devB"));
    // The load's login of B waits out its time-out on the clock.
    std::atomic<bool> loaded{false};
    std::thread clock([&] {
        while (!loaded.load()) {
            kelotest::StepClock(200);
            std::this_thread::yield();
        }
    });
    const bool load = m_model->LoadAlarmInfo(m_groups.get(), HallRow());
    loaded = true;
    clock.join();
    ASSERT_TRUE(load);
    EXPECT_FALSE(m_b->IsLogin());
    const std::vector<std::string> listed = Rows();

    ASSERT_TRUE(simctl::RestoreConnection("devB"));
    ASSERT_TRUE(m_b->Login());
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}})) << "before: " << ::testing::PrintToString(listed);
}

}  // namespace

namespace {

// Device reports on workers while the GUI thread loads the list again and
// again: the reports read the device list the GUI thread replaces. Renames
// report without taking the inputs away; a logout on a worker frees them
// under a reader's feet in the device itself, which no list guard here can
// prevent.
TEST_F(AlarmInputModelTest, DeviceReportsOnWorkersRaceReloads) {
    Pace pace;
    std::vector<std::thread> workers;
    for (const CHandle<CDevice>& device : {m_a, m_b}) {
        const unsigned number = Input(device, 0)->GetNumber();
        workers.emplace_back([device, number, &pace] {
            int round = -1;
            int spent = 0;
            for (int i = 0; pace.Next(round, spent); ++i) {
                device->SetAlarmInName("Input " + std::to_string(i % 7), number);
            }
        });
    }
    EXPECT_EQ(ReloadWhileWorkersRun(workers, pace), 0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), HallRow()));
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}}));
}

// Logouts destroy a device's alarm inputs on the worker while the GUI thread
// lists them; under ThreadSanitizer this shows any read of a freed input.
TEST_F(AlarmInputModelTest, DeviceLoginsAndLogoutsOnWorkersRaceReloads) {
    Pace pace;
    std::atomic<int> failedLogins{0};
    std::vector<std::thread> workers;
    for (const CHandle<CDevice>& device : {m_a, m_b}) {
        workers.emplace_back([device, &pace, &failedLogins] {
            int round = -1;
            int spent = 0;
            while (pace.Next(round, spent)) {
                device->Logout();
                failedLogins += device->Login() ? 0 : 1;
            }
        });
    }
    EXPECT_EQ(ReloadWhileWorkersRun(workers, pace), 0);
    EXPECT_EQ(failedLogins.load(), 0);
    ASSERT_TRUE(m_a->IsLogin() && m_b->IsLogin());
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_model->LoadAlarmInfo(m_groups.get(), HallRow()));
    EXPECT_EQ(Rows(), Listed({{m_a, 0}, {m_a, 1}, {m_b, 0}}));
}

}  // namespace
