#include <QStringList>

#include <string>
#include <vector>

#include "DevicePageFixture.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using kelotest::kBusinessTestNow;
using kelotest::kNoKey;
using kelotest::OperationRow;

class DeviceImportTest : public kelotest::DevicePageFixture {
protected:
    void SetUp() override {
        DevicePageFixture::SetUp();
        m_nvr = Register("nvr8", "192.0.2.40");
        ASSERT_TRUE(m_nvr->IsLogin());
        m_page = std::make_unique<CDeviceManage>();
        m_logBefore = OperationRows().size();
        Reported();
    }
    void TearDown() override {
        m_page.reset();
        DevicePageFixture::TearDown();
    }

    std::vector<CHandle<CChannel>> NvrChannels() const {
        std::vector<CHandle<CChannel>> channels;
        m_nvr->GetEnableChannels(channels);
        return channels;
    }
    QString ChannelLine(int channel) const {
        return QStringLiteral("nvr8: ") + QString::fromStdString(NvrChannels()[channel]->GetName());
    }
    std::vector<OperationRow> NewRows() {
        std::vector<OperationRow> rows = OperationRows();
        rows.erase(rows.begin(), rows.begin() + static_cast<long>(m_logBefore));
        return rows;
    }
    // Fills groups with cameras of channels of devices that are never logged
    // in, until all groups together hold `total` cameras; the last group
    // filled gets the name given.
    void FillCameras(int total, const std::string& lastName = std::string()) {
        int held = 0;
        std::vector<CHandle<CGroup>> groups;
        Groups()->GetAllGroups(groups);
        for (const auto& group : groups) {
            std::vector<CHandle<Kelo7310::CStream>> cameras;
            group->GetAllStreams(cameras);
            held += static_cast<int>(cameras.size());
        }
        int made = 0;
        while (held < total) {
            const int count = std::min(64, total - held);
            const auto device = OfflineDevice("filler" + std::to_string(made), count);
            const bool last = held + count >= total && !lastName.empty();
            const auto group = Groups()->CreateGroup(last ? lastName : "fill" + std::to_string(made));
            ASSERT_FALSE(group.Empty());
            for (const auto& channel : Channels(device)) {
                ASSERT_FALSE(group->CreateStream(channel, static_cast<unsigned long>(-1)).Empty());
            }
            held += count;
            ++made;
        }
    }

    // Where a limit stops the import, every channel not yet in the group is
    // listed after the reason: the group's own 64, or the 1024 of all
    // groups together.
    void ExpectLimitStops(int filled, const std::string& fullGroup, int created, const QString& reason) {
        FillCameras(filled, fullGroup);
        m_logBefore = OperationRows().size();

        m_page->ImportDeviceToGroup(m_nvr->GetLSH());

        const CHandle<CGroup> group = Groups()->FindGroup("nvr8");
        ASSERT_FALSE(group.Empty());
        int made = 0;
        for (const auto& name : StreamNames(group)) {
            made += name.rfind("nvr8_", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(created, made);
        EXPECT_EQ(static_cast<size_t>(created + (fullGroup.empty() ? 1 : 0)), NewRows().size());
        QString expected = QStringLiteral("Import failed! ") + reason + " The failed channel(s) are:";
        for (int channel = created; channel < 8; ++channel) {
            expected += "\n" + ChannelLine(channel);
        }
        EXPECT_EQ(std::vector<QString>{expected}, Notices());
    }

    CHandle<CDevice> m_nvr;
    std::unique_ptr<CDeviceManage> m_page;
    size_t m_logBefore = 0;
};

// The group named after the device reaches the group tree first, then the
// e-map, live-view and playback models; every camera and the group are
// logged with their keys, and a success is a toast without an event row.
TEST_F(DeviceImportTest, ANewGroupReachesEveryGroupModelAndEveryChannelIsLogged) {
    std::vector<int> reached;
    for (int number : {CModelManager::kGroupModel, CModelManager::kMainviewGroupModel, CModelManager::kEmapModel,
                       CModelManager::kPlaybackGroupModel}) {
        QObject::connect(GroupModel(number), &QAbstractItemModel::rowsInserted,
                         [&reached, number](const QModelIndex& parent, int, int) {
                             if (!parent.isValid()) {
                                 reached.push_back(number);
                             }
                         });
    }
    m_page->ImportDeviceToGroup(m_nvr->GetLSH());

    EXPECT_EQ((std::vector<int>{1, 3, 2, 11}), reached);
    const CHandle<CGroup> group = Groups()->FindGroup("nvr8");
    ASSERT_FALSE(group.Empty());
    std::vector<std::string> expected;
    for (const auto& channel : NvrChannels()) {
        expected.push_back("nvr8_" + channel->GetName());
    }
    EXPECT_EQ(8u, expected.size());
    EXPECT_EQ(expected, StreamNames(group));
    for (int number : {CModelManager::kGroupModel, CModelManager::kMainviewGroupModel, CModelManager::kEmapModel,
                       CModelManager::kPlaybackGroupModel}) {
        EXPECT_TRUE(GroupModel(number)->GetGroupIndex(group).isValid()) << number;
    }

    std::vector<OperationRow> rows{{kNoKey, group->GetLSH(), kNoKey, kBusinessTestNow, 100, "Add Group", RootKey()}};
    std::vector<CHandle<Kelo7310::CStream>> cameras;
    group->GetAllStreams(cameras);
    for (const auto& camera : cameras) {
        rows.push_back({kNoKey, group->GetLSH(), camera->GetLSH(), kBusinessTestNow, 103, "Import Camera", RootKey()});
    }
    EXPECT_EQ(rows, NewRows());
    EXPECT_EQ(std::vector<QString>{"Import succeed!"}, m_toasts);
    m_toasts.clear();
    EXPECT_TRUE(Reported().empty()) << "no event row for a success";
}

// An existing group of the device's name is used as it is: the cameras go
// after the ones it holds, and a channel it holds already is listed as
// failed without any limit named.
TEST_F(DeviceImportTest, AnExistingGroupIsAppendedToAndAHeldChannelIsListed) {
    const CHandle<CGroup> group = Groups()->CreateGroup("nvr8");
    ASSERT_FALSE(group.Empty());
    const auto other = OfflineDevice("other", 1);
    ASSERT_FALSE(group->CreateStream(Channels(other)[0], 0).Empty());
    ASSERT_FALSE(group->CreateStream(NvrChannels()[2], 1).Empty());

    m_page->ImportDeviceToGroup(m_nvr->GetLSH());

    const std::vector<std::string> names = StreamNames(group);
    ASSERT_EQ(9u, names.size());
    EXPECT_EQ("other_" + Channels(other)[0]->GetName(), names[0]);
    EXPECT_EQ("nvr8_" + NvrChannels()[0]->GetName(), names[2]) << "appended after the cameras held";
    EXPECT_EQ((std::vector<QString>{"Import failed!\n" + ChannelLine(2)}), Notices());
    EXPECT_EQ(7u, NewRows().size()) << "one record per camera made, no group record";
}

TEST_F(DeviceImportTest, AFullGroupTakesNoCameraAndListsEveryChannel) {
    ExpectLimitStops(64 + 3, "nvr8", 0, "This group has maximum cameras.");
}

TEST_F(DeviceImportTest, TheLimitOfAllGroupsStopsTheImportHalfWay) {
    ExpectLimitStops(1020, std::string(), 4, "Already has maximum cameras.");
}

// Nothing is imported where the group cannot be made or the device cannot
// be reached; each says why once, as a toast with its event row.
TEST_F(DeviceImportTest, RefusalsSayWhyOnceAndChangeNothing) {
    for (int i = 1; i < CDeviceManage::kMaxGroups; ++i) {
        ASSERT_FALSE(Groups()->CreateGroup("g" + std::to_string(i)).Empty());
    }
    const int treeRows = GroupModel(CModelManager::kGroupModel)->rowCount();
    m_logBefore = OperationRows().size();
    m_page->ImportDeviceToGroup(m_nvr->GetLSH());
    EXPECT_EQ((std::vector<QString>{"Import failed! Group number already achieved maximum."}), Reported());
    EXPECT_TRUE(Groups()->FindGroup("nvr8").Empty());
    EXPECT_EQ(treeRows, GroupModel(CModelManager::kGroupModel)->rowCount());
    EXPECT_TRUE(NewRows().empty());

    // A device that cannot be logged in gets no group.
    const auto locked = Register("locked", "192.0.2.41", "Wrong999");
    m_page->ImportDeviceToGroup(locked->GetLSH());
    EXPECT_EQ((std::vector<QString>{"Import failed! Failed to connect to the device."}), Reported());
    EXPECT_TRUE(Groups()->FindGroup("locked").Empty());

    // An unknown key is no device: nothing at all.
    m_page->ImportDeviceToGroup(0xFFFFFF00u);
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(m_toasts.empty());
}

// A group name the manager refuses (taken) is its own message.
TEST_F(DeviceImportTest, ARefusedGroupNameIsItsOwnMessage) {
    ASSERT_FALSE(Groups()->CreateGroup("taken").Empty());
    EXPECT_TRUE(m_page->CreatDeviceGroup("taken").Empty());
    EXPECT_EQ((std::vector<QString>{"Import failed! Create group failed!"}), Reported());
    EXPECT_FALSE(m_page->IsEnableImport(CHandle<CGroup>()));
}

}  // namespace
