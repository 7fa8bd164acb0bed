#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/CAlarmAppHotspot.h"
#include "Alarm/Core/CAlarmAppLog.h"
#include "Alarm/Core/CAlarmAppViewVideo.h"
#include "AlarmTestSupport.h"
#include "DBFixture.h"
#include "LocalTimeFields.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/LocalLogMgr/CLocalLogMgr.h"
#include "InfoMgr/UserMgr/CUserMgr.h"
#include "Zul.h"

namespace {

using Kelo7310::AlarmType;
using Kelo7310::CAlarmInfo;
using Kelo7310::CAlarmListener;
using kelotest::DiskFull;
using kelotest::Motion;
using kelotest::RecordingListener;

const unsigned kAny = CAlarmListener::kAny;

TEST(AlarmListenerTest, DeviceAndChannelFilters) {
    // Device key 3 and channel 7 against the other keys; the storage server
    // shares the number 3 with the device.
    const std::shared_ptr<CAlarmInfo> records[] = {
        DiskFull(3, "device"),                   // device record of device 3
        Motion(3, 7, "channel"),                 // channel 7 of device 3
        DiskFull(3, "server", CAlarmInfo::NVR),  // storage server 3
        Motion(5, 7, "other device"),            // channel 7 named with device 5
        Motion(3, 8, "other channel"),           // another channel of device 3
    };
    struct Row {
        unsigned device;
        unsigned channel;
        bool expected[5];
    };
    const Row rows[] = {
        {kAny, kAny, {true, true, true, true, true}},
        {3, kAny, {true, true, true, false, true}},
        {kAny, 7, {false, true, false, true, false}},
        {3, 7, {false, true, false, true, false}},  // a channel filter ignores the device
    };
    for (const Row& row : rows) {
        RecordingListener listener(row.device, row.channel);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "filters (" << static_cast<int>(row.device) << ","
                                            << static_cast<int>(row.channel) << ") record " << records[i]->GetDetail());
            EXPECT_EQ(row.expected[i], listener.Matches(*records[i]));
        }
    }
}

class MapSpot : public Kelo7310::CAlarmAppHotspot {
public:
    MapSpot() : CAlarmAppHotspot(7) {}
    void Receive(const CAlarmInfo*) override {}
};

class VideoView : public Kelo7310::CAlarmAppViewVideo {
public:
    VideoView() : CAlarmAppViewVideo(kAny, kAny) {}
    void Receive(const CAlarmInfo*) override {}
};

TEST(AlarmListenerTest, HotSpotAndVideoReceiversWantOnlyPictureAlarms) {
    MapSpot spot;
    VideoView video;
    EXPECT_EQ(kAny, spot.GetDeviceFilter());
    EXPECT_EQ(7u, spot.GetChannelFilter());
    const int refused[] = {1, 4, 5, 7, 8, 11, 12, 13, 901, 904, 1001, 1101, 1102, 1201, 1202};
    const int accepted[] = {0, 2, 3, 6, 9, 10};
    for (int type : refused) {
        EXPECT_TRUE(spot.FilterAlarmType(static_cast<AlarmType::Type>(type))) << type;
        EXPECT_TRUE(video.FilterAlarmType(static_cast<AlarmType::Type>(type))) << type;
    }
    for (int type : accepted) {
        EXPECT_FALSE(spot.FilterAlarmType(static_cast<AlarmType::Type>(type))) << type;
        EXPECT_FALSE(video.FilterAlarmType(static_cast<AlarmType::Type>(type))) << type;
    }
    EXPECT_FALSE(spot.Matches(
        *Kelo7310::ShareAlarm(Kelo7310::CVcaTraversePlaneAlarmInfo::Construct(CAlarmInfo::Device, 1, 7, "line"))));
    EXPECT_TRUE(spot.Matches(*Motion(1, 7, "motion")));
}

TEST(AlarmListenerTest, DestroyingAnUnregisteredListenerLeavesTheCentreAlone) {
    RecordingListener kept;
    auto* center = Kelo7310::CSingleton<Kelo7310::CAlarmCenter>::Instance();
    center->RegisterListener(&kept);
    {
        RecordingListener never;
        EXPECT_FALSE(never.IsRegistered());
    }
    center->ProcessAlarm({DiskFull(1, "still here")});
    EXPECT_EQ((std::vector<std::string>{"R:still here"}), kept.Story());
    center->ClearAlarms();
    center->UnregisterListener(&kept);
}

class AlarmAppLogTest : public kelotest::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        ZUL_Clock_SetManual(static_cast<int64_t>(kelotest::LocalTime(2026, 1, 1, 10, 0, 0)) * 1000);
        Users()->InitUserMgr();
    }
    void TearDown() override {
        Users()->UninitUserMgr();
        ZUL_Clock_UseReal();
        DBFixture::TearDown();
    }
    static Kelo7310::CUserMgr* Users() { return Kelo7310::CSingleton<Kelo7310::CUserMgr>::Instance(); }
    static Kelo7310::CLocalLogMgr* Logs() { return Kelo7310::CSingleton<Kelo7310::CLocalLogMgr>::Instance(); }

    static std::vector<std::string> Rows() {
        Logs()->ExecuteCmd();
        Kelo7310::CSQLite3Recordset rs;
        Kelo7310::CBaseProcess::Execute(
            "SELECT DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, Content, Details, CurrentUserLSH "
            "FROM TLog_Alarm ORDER BY LSH",
            rs);
        std::vector<std::string> rows;
        for (; !rs.m_bEOF; rs.Next()) {
            std::string row;
            for (int column = 0; column < 9; ++column) {
                row += (column ? "|" : "") + rs.GetString(column);
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(AlarmAppLogTest, KeyColumnsFollowTheSourceKind) {
    Kelo7310::CUser* root = Users()->RegisterSuperAdmin("root", "rootpw");
    ASSERT_NE(nullptr, root);
    Kelo7310::tagUserData current;
    ASSERT_TRUE(Users()->GetCurrentUserData(current));
    const std::string user = std::to_string(current.LSH);

    Kelo7310::CAlarmAppLog log(kAny, kAny);
    log.Receive(Motion(4, 9, "dvr cam").get());
    log.Receive(Motion(5, 9, "nvr", CAlarmInfo::NVR).get());
    log.Receive(Motion(6, 9, "decoder", CAlarmInfo::Decoder).get());
    log.Receive(Motion(7, 9, "stray", static_cast<CAlarmInfo::Source>(3)).get());
    log.Receive(DiskFull(4, "dvr HDD1").get());
    const std::string none = "-1";
    const std::string at = "2026-01-01 10:00:00";
    EXPECT_EQ((std::vector<std::string>{
                  "4|9|" + none + "|" + none + "|" + at + "|3|Motion detection alarm|dvr cam|" + user,
                  none + "|9|5|" + none + "|" + at + "|3|Motion detection alarm|nvr|" + user,
                  none + "|9|" + none + "|6|" + at + "|3|Motion detection alarm|decoder|" + user,
                  none + "|" + none + "|" + none + "|" + none + "|" + at + "|3|Motion detection alarm|stray|" + user,
                  "4|" + none + "|" + none + "|" + none + "|" + at + "|1|HDD full alarm|dvr HDD1|" + user,
              }),
              Rows());
}

TEST_F(AlarmAppLogTest, NothingIsLoggedWhileNobodyIsLoggedIn) {
    Kelo7310::CAlarmAppLog log(kAny, kAny);
    log.Receive(Motion(4, 9, "dvr cam").get());
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
