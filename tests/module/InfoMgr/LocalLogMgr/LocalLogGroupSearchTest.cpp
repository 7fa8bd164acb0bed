#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "Public/CSingleton.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CLocalLogMgr;
using Kelo7310::CStream;
using Kelo7310::tagALarmLog;

const unsigned kSearchNone = 0xFFFFFFFFu;
const unsigned kSearchUser = 1;
const long kSearchAt = 1773144000;  // any fixed second

CLocalLogMgr* SearchLogs() { return Kelo7310::CSingleton<CLocalLogMgr>::Instance(); }

// Alarm rows on cameras that groups show: the search goes through the
// group manager's view of which devices and channels a group covers.
class LocalLogGroupSearchTest : public kelotest::GroupFixture {
protected:
    void TearDown() override {
        SearchLogs()->UninitLocalLogMgr();
        SearchLogs()->DeleteAll();
        GroupFixture::TearDown();
    }

    void Alarm(const CHandle<CDevice>& device, unsigned channel, const std::string& content) {
        SearchLogs()->AddAlarmLog(device->GetLSH(), channel, kSearchNone, kSearchNone, kSearchAt,
                                  tagALarmLog::LogType(3), content, "", kSearchUser);
    }

    static std::vector<std::string> Found(unsigned group, unsigned stream) {
        std::vector<tagALarmLog> rows;
        SearchLogs()->FindAlarmLogs(rows, tagALarmLog::LogType(-1), {kSearchUser}, group, stream, kSearchAt - 10,
                                    kSearchAt + 10, 1000);
        std::vector<std::string> contents;
        for (const tagALarmLog& row : rows) {
            contents.push_back(row.Content);
        }
        std::sort(contents.begin(), contents.end());
        return contents;
    }
};

TEST_F(LocalLogGroupSearchTest, AlarmLogsOfGroupsAndCameras) {
    CHandle<CDevice> front = OfflineDevice("front", 2);
    CHandle<CDevice> loose = OfflineDevice("loose", 1);
    const auto channels = Channels(front);
    CHandle<CGroup> hall = Groups()->CreateGroup("hall");
    CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    CHandle<CStream> first = hall->CreateStream(channels[0], 0);
    hall->CreateStream(channels[1], 1);
    yard->CreateStream(channels[1], 0);

    Alarm(front, kSearchNone, "front device");
    Alarm(front, channels[0]->GetLSH(), "front 1");
    Alarm(front, channels[1]->GetLSH(), "front 2");
    Alarm(loose, kSearchNone, "loose device");
    Alarm(loose, Channels(loose)[0]->GetLSH(), "loose 1");
    SearchLogs()->ExecuteCmd();

    const std::vector<std::string> all{"front 1", "front 2", "front device"};
    struct Row {
        const char* what;
        unsigned group;
        unsigned stream;
        std::vector<std::string> found;
    };
    const Row rows[] = {
        {"every group: a device in no group is never found", kSearchNone, kSearchNone, all},
        {"one group", hall->GetLSH(), kSearchNone, all},
        {"a group with one of the device's cameras", yard->GetLSH(), kSearchNone, {"front 2", "front device"}},
        {"one camera: its channel and its device's own rows",
         hall->GetLSH(),
         first->GetLSH(),
         {"front 1", "front device"}},
        {"a group that does not exist", 123456u, kSearchNone, {}},
        {"a camera that is not in the group", yard->GetLSH(), first->GetLSH(), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.found, Found(row.group, row.stream));
    }
}

}  // namespace
