// Logins and group changes on worker threads while the GUI thread adds and
// removes devices and groups; afterwards the models show exactly what the
// managers hold. Run it under ThreadSanitizer too (build/tsan).

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/DeviceModel.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

class ResourceModelStressTest : public kelotest::GroupFixture {};

TEST_F(ResourceModelStressTest, WorkersAndTheGuiThreadLeaveTheModelsAsTheManagers) {
    constexpr int kRounds = 30;
    CHandle<CDevice> recorder = AddByIP("dvr", "192.0.2.10");
    ASSERT_TRUE(recorder->Login());
    const std::vector<CHandle<CChannel>> channels = Channels(recorder);
    ASSERT_GE(channels.size(), 4u);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    hall->CreateStream(channels[0], 0);

    auto devices = std::make_unique<DeviceModel>(nullptr);
    auto groups = std::make_unique<CGroupModel>(nullptr);
    QAbstractItemModelTester deviceTester(devices.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester groupTester(groups.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    std::atomic<int> running{2};
    std::thread logins([&] {
        for (int i = 0; i < kRounds; ++i) {
            recorder->Logout();
            recorder->Login();
        }
        --running;
    });
    std::thread cameras([&] {
        for (int i = 0; i < kRounds; ++i) {
            CHandle<CStream> added = hall->CreateStream(channels[1 + i % 3], 0);
            hall->SetGroupName(i % 2 ? "hall" : "lobby");
            std::vector<CHandle<CStream>> now;
            hall->GetAllStreams(now);
            if (!added.Empty() && now.size() > 2) {
                hall->Delete(added);
            }
        }
        --running;
    });

    for (int i = 0; running > 0 || i < kRounds; ++i) {
        CHandle<CDevice> camera = AddByIP("cam1", "192.0.2.21");
        devices->AddDevice(camera, camera->Login());
        CHandle<CGroup> extra = Groups()->CreateGroup("extra" + std::to_string(i));
        groups->addGroup(extra);
        extra->CreateStream(Channels(camera)[0], 0);
        QCoreApplication::processEvents();
        groups->DeleteGroup(extra);
        Groups()->Delete(extra);
        ASSERT_TRUE(devices->RemoveDevice(devices->GetDeviceRowIndex(camera)));
        QCoreApplication::processEvents();
    }
    logins.join();
    cameras.join();
    QCoreApplication::processEvents();

    std::vector<CHandle<CDevice>> allDevices;
    Mgr()->GetAllDevices(allDevices);
    ASSERT_EQ(static_cast<int>(allDevices.size()), devices->rowCount());
    for (std::size_t i = 0; i < allDevices.size(); ++i) {
        EXPECT_TRUE(devices->GetDevice(static_cast<int>(i)) == allDevices[i]);
    }
    std::vector<CHandle<CGroup>> allGroups;
    Groups()->GetAllGroups(allGroups);
    ASSERT_EQ(static_cast<int>(allGroups.size()), groups->rowCount());
    for (std::size_t i = 0; i < allGroups.size(); ++i) {
        const int row = static_cast<int>(i);
        ASSERT_TRUE(groups->GetGroup(row) == allGroups[i]);
        EXPECT_EQ(QString::fromStdString(allGroups[i]->GetName()), groups->index(row, 0).data().toString());
        std::vector<CHandle<CStream>> streams;
        allGroups[i]->GetAllStreams(streams);
        EXPECT_EQ(streams, groups->GetStreams(row));
        ASSERT_EQ(static_cast<int>(streams.size()), groups->item(row)->rowCount());
        for (std::size_t j = 0; j < streams.size(); ++j) {
            EXPECT_EQ(QString::fromStdString(streams[j]->GetName()),
                      groups->index(static_cast<int>(j), 0, groups->index(row, 0)).data().toString());
        }
    }
    groups.reset();
    devices.reset();
}

}  // namespace
