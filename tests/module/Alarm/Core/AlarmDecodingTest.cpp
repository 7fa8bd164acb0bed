#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/AlarmFactory.h"
#include "AlarmPushFixture.h"
#include "Public/CHandleException.h"

namespace {

using Kelo7310::AlarmRecords;
using Kelo7310::AlarmType;
using Kelo7310::CAlarmInfo;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;

NET_DVR_ALARMER AlarmSender(const std::string& serial) {
    NET_DVR_ALARMER sender;
    std::memset(&sender, 0, sizeof(sender));
    std::memcpy(sender.sSerialNumber, serial.data(), std::min(serial.size(), sizeof(sender.sSerialNumber)));
    return sender;
}

AlarmRecords DecodeMessage(int command, const std::string& serial, const std::vector<uint8_t>& body) {
    AlarmRecords records;
    Kelo7310::DecodeAlarmMessage(records, command, AlarmSender(serial), body.data());
    return records;
}

// "type:detail" of each record, with "@channel key" for channel records.
std::vector<std::string> RecordStory(const AlarmRecords& records) {
    std::vector<std::string> story;
    for (const auto& record : records) {
        story.push_back(std::to_string(record->GetAlarmType()) + ":" + record->GetDetail());
    }
    return story;
}

class AlarmDecodingTest : public kelotest::AlarmPushFixture {
protected:
    void SetUp() override {
        AlarmPushFixture::SetUp();
        m_dvr = LoggedIn("dvr", "192.0.2.10");
        std::vector<CHandle<CChannel>> all;
        m_dvr->GetAllChannels(all);
        for (const auto& channel : all) {
            if (channel->GetChannelType() != 2) {
                m_cameras.push_back(channel);
            }
        }
        ASSERT_EQ(4u, m_cameras.size());
    }

    std::string Cam(int index) const { return "dvr " + m_cameras[index]->GetName(); }

    CHandle<CDevice> m_dvr;
    std::vector<CHandle<CChannel>> m_cameras;
};

// Channel flags 0 and 2, disk flags 0 and 2, alarm input 0, no linked channel.
TEST_F(AlarmDecodingTest, GeneralMessagesMakeTheRecordsOfEachAlarmType) {
    struct Case {
        unsigned type;
        std::vector<std::string> story;
        bool olderMessageToo;
    };
    const std::string disks = "dvr HDD1 HDD3";
    const std::vector<Case> cases = {
        {0, {"0:dvr  A1"}, true},
        {1, {"1:" + disks}, true},
        {2, {"2:" + Cam(0), "2:" + Cam(2)}, true},
        {3, {"3:" + Cam(0), "3:" + Cam(2)}, true},
        {4, {"4:" + disks}, true},
        {5, {"5:" + disks}, true},
        {6, {"6:" + Cam(0), "6:" + Cam(2)}, true},
        {7, {"7:dvr"}, true},
        {8, {"8:dvr"}, true},
        {9, {"9:" + Cam(0), "9:" + Cam(2)}, true},
        {10, {"10:" + Cam(0), "10:" + Cam(2)}, true},
        {11, {}, true},
        {12, {"12:" + disks}, false},
        {13, {"13:" + Cam(0), "13:" + Cam(2)}, false},
        {14, {}, true},
    };
    for (const Case& c : cases) {
        simctl::AlarmFields fields;
        fields.type = c.type;
        fields.channels = {0, 2};
        fields.disks = {0, 2};
        EXPECT_EQ(c.story, RecordStory(DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields))))
            << c.type;
        const std::vector<std::string> older = c.olderMessageToo ? c.story : std::vector<std::string>();
        EXPECT_EQ(older, RecordStory(DecodeMessage(COMM_ALARM, "SN-DVR", simctl::AlarmBody(fields))))
            << "older " << c.type;
    }
}

TEST_F(AlarmDecodingTest, ChannelRecordsCarryTheKeysOfTheDeviceAndChannel) {
    simctl::AlarmFields fields;
    fields.type = 3;
    fields.channels = {0, 2};
    const AlarmRecords records = DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields));
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(m_dvr->GetLSH(), records[0]->GetDeviceLSH());
    EXPECT_EQ(m_cameras[0]->GetLSH(), records[0]->GetChannelLSH());
    EXPECT_EQ(m_cameras[2]->GetLSH(), records[1]->GetChannelLSH());
    EXPECT_EQ(CAlarmInfo::Device, records[1]->GetSource());

    fields.type = 1;
    const AlarmRecords disk = DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields));
    ASSERT_EQ(1u, disk.size());
    EXPECT_EQ("dvr", disk[0]->GetDetail()) << "no disk flag set: the name alone";
}

TEST_F(AlarmDecodingTest, AnAlarmInputNamesItsLinkedChannelsOrNone) {
    simctl::AlarmFields fields;
    fields.type = 0;
    fields.input = 33;
    fields.linkedChannels = {1, 3};
    const AlarmRecords linked = DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields));
    EXPECT_EQ((std::vector<std::string>{"0:" + Cam(1) + " D2", "0:" + Cam(3) + " D2"}), RecordStory(linked));
    ASSERT_EQ(2u, linked.size());
    EXPECT_EQ(m_cameras[1]->GetLSH(), linked[0]->GetChannelLSH());

    fields.linkedChannels.clear();
    fields.input = 160;
    const AlarmRecords none = DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields));
    ASSERT_EQ(1u, none.size());
    EXPECT_EQ("dvr ", none[0]->GetDetail());
    EXPECT_EQ(CAlarmInfo::kNoChannel, none[0]->GetChannelLSH());
}

TEST(AlarmTextTest, AlarmInputsAndDisksAreNamedFromOne) {
    const std::vector<std::pair<unsigned, std::string>> inputs = {{0, " A1"},     {31, " A32"}, {32, " D1"},
                                                                  {159, " D128"}, {160, ""},    {0xFFFFFFFFu, ""}};
    for (const auto& input : inputs) {
        EXPECT_EQ(input.second, Kelo7310::AlarmInputToString(input.first)) << input.first;
    }

    unsigned char v30[33] = {};
    EXPECT_EQ("", Kelo7310::HDDsToString(v30));
    v30[0] = 1;
    v30[2] = 1;
    v30[5] = 2;  // only 1 counts as set
    v30[32] = 1;
    EXPECT_EQ(" HDD1 HDD3 HDD33", Kelo7310::HDDsToString(v30));
    unsigned int older[16] = {};
    older[15] = 1;
    EXPECT_EQ(" HDD16", Kelo7310::HDDsToString(older));
}

TEST_F(AlarmDecodingTest, FlagsAreCountedFromTheFirstChannelAndSkipZeroAndDisabledChannels) {
    CHandle<CDevice> dvr33 = LoggedIn("dvr33", "192.0.2.12");
    ASSERT_EQ(33, dvr33->GetChannelStartNo());
    std::vector<CHandle<CChannel>> channels;
    dvr33->GetAllChannels(channels);
    simctl::AlarmFields fields;
    fields.type = 3;
    fields.channels = {0};
    EXPECT_EQ((std::vector<std::string>{"3:dvr33 " + channels[0]->GetName()}),
              RecordStory(DecodeMessage(COMM_ALARM_V30, "SN-33", simctl::AlarmBodyV30(fields))));

    m_cameras[1]->Disable();
    for (int i = 0; i < 64; ++i) {
        fields.channels.push_back(i);
    }
    EXPECT_EQ((std::vector<std::string>{"3:" + Cam(0), "3:" + Cam(2), "3:" + Cam(3)}),
              RecordStory(DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields))))
        << "the disabled camera and the zero channel are left out";
}

TEST_F(AlarmDecodingTest, SmartEventsNameTheChannelOfTheirChannelByte) {
    const std::string one = Cam(0);
    struct Case {
        int command;
        std::vector<uint8_t> body;
        std::vector<std::string> story;
    };
    const std::vector<Case> cases = {
        {COMM_ALARM_RULE, simctl::RuleAlarmBody(1, 1), {"901:" + one}},
        {COMM_ALARM_RULE, simctl::RuleAlarmBody(8, 1), {"904:" + one}},
        {COMM_ALARM_RULE, simctl::RuleAlarmBody(2, 1), {}},
        {COMM_ALARM_RULE, simctl::RuleAlarmBody(1, 9), {}},
        {COMM_UPLOAD_FACESNAP_RESULT, simctl::FaceSnapBody(1), {"1001:" + one}},
        {COMM_ALARM_DEFOCUS, simctl::DefocusBody(1), {"1101:" + one}},
        {COMM_SCENECHANGE_DETECTION_UPLOAD, simctl::SceneChangeBody(1), {"1102:" + one}},
        {COMM_ALARM_AUDIOEXCEPTION, simctl::AudioExceptionBody(1, 1), {"1201:" + one}},
        {COMM_ALARM_AUDIOEXCEPTION, simctl::AudioExceptionBody(2, 1), {"1202:" + one}},
        {COMM_ALARM_AUDIOEXCEPTION, simctl::AudioExceptionBody(3, 1), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.story, RecordStory(DecodeMessage(c.command, "SN-DVR", c.body))) << c.command;
    }
    m_dvr->Logout();
    for (const Case& c : cases) {
        EXPECT_TRUE(DecodeMessage(c.command, "SN-DVR", c.body).empty()) << "logged out " << c.command;
    }
}

TEST_F(AlarmDecodingTest, StorageServersReportTheirDisksAndAccess) {
    CHandle<Kelo7310::CNVR> nvr = LoggedInNVR("nvr", "192.0.2.40");
    simctl::AlarmFields fields;
    fields.disks = {1};
    fields.channels = {0};
    const std::vector<std::pair<unsigned, std::vector<std::string>>> cases = {
        {1, {"1:nvr HDD2"}},
        {3, {}},
        {4, {"4:nvr HDD2"}},
        {5, {"5:nvr HDD2"}},
        {7, {"7:nvr"}},
        {8, {"8:nvr"}},
        {11, {}},
        {14, {}},
    };
    for (const auto& c : cases) {
        fields.type = c.first;
        const AlarmRecords records = DecodeMessage(COMM_ALARM_V30, "SN-NVR", simctl::AlarmBodyV30(fields));
        EXPECT_EQ(c.second, RecordStory(records)) << c.first;
        for (const auto& record : records) {
            EXPECT_EQ(CAlarmInfo::NVR, record->GetSource());
            EXPECT_EQ(nvr->GetLSH(), record->GetDeviceLSH());
        }
    }
    const std::string text = m_log.Text();
    EXPECT_EQ(1u, kelotest::LogCapture::Count(text, "[tq]SDK未定义的报警类型，可能来源于定制的设备，[11]\r\n")) << text;
    EXPECT_EQ(1u, kelotest::LogCapture::Count(text, "[tq]SDK未定义的报警类型，可能来源于定制的设备，[14]\r\n")) << text;
    EXPECT_EQ(0u, kelotest::LogCapture::Count(text, "可能来源于定制的设备，[3]")) << text;

    nvr->Logout();
    fields.type = 5;
    EXPECT_TRUE(DecodeMessage(COMM_ALARM_V30, "SN-NVR", simctl::AlarmBodyV30(fields)).empty());
}

TEST_F(AlarmDecodingTest, TheSenderIsFoundByItsSerialNumberAlone) {
    simctl::AlarmFields fields;
    fields.type = 5;
    m_dvr->Logout();
    EXPECT_TRUE(DecodeMessage(COMM_ALARM_V30, "SN-DVR", simctl::AlarmBodyV30(fields)).empty());
    EXPECT_EQ((std::vector<std::string>{"5:dvr"}),
              RecordStory(DecodeMessage(COMM_ALARM, "SN-DVR", simctl::AlarmBody(fields))))
        << "the older message is decoded for a logged-out device";

    // A device the client knows by the serial of a logged-in storage server.
    CHandle<Kelo7310::CNVR> twin = LoggedInNVR("twin", "192.0.2.41");
    Kelo7310::tagDeviceData ghost;
    kelotest::SetText(ghost.Name, "ghost");
    kelotest::SetText(ghost.Address, "198.51.100.9");
    kelotest::SetText(ghost.UserName, "admin");
    kelotest::SetText(ghost.UserPwd, "Pass1234");
    kelotest::SetText(ghost.Identifier, "SN-TWIN");
    ASSERT_FALSE(Mgr()->CreateDevice(ghost).Empty());
    EXPECT_TRUE(DecodeMessage(COMM_ALARM_V30, "SN-TWIN", simctl::AlarmBodyV30(fields)).empty())
        << "a logged-out device is not passed over for the storage server";
    EXPECT_TRUE(DecodeMessage(COMM_ALARM_V30, "SN-NOBODY", simctl::AlarmBodyV30(fields)).empty());
    EXPECT_THROW(DecodeMessage(COMM_ALARM, "SN-NOBODY", simctl::AlarmBody(fields)), Kelo7310::CHandleException);

    // A serial of all 48 bytes has no terminating zero.
    NET_DVR_ALARMER full;
    std::memset(&full, 'S', sizeof(full));
    EXPECT_EQ(std::string(48, 'S'), Kelo7310::AlarmerSerial(full));
}

}  // namespace
