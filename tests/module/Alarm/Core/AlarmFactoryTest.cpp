#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Alarm/Core/CAlarmInfoMemPoolBase.h"
#include "AlarmPushFixture.h"

namespace {

using Kelo7310::CAlarmFactoryV30;
using Kelo7310::CAlarmInfo;

template <class Body>
std::size_t PayloadBlocksOut() {
    return Kelo7310::CAlarmInfoMemPoolBase<Body>::Statistics().blocksOut;
}

NET_DVR_ALARMER SenderOf(const std::string& serial) {
    NET_DVR_ALARMER sender;
    std::memset(&sender, 0, sizeof(sender));
    std::memcpy(sender.sSerialNumber, serial.data(), serial.size());
    return sender;
}

std::vector<uint8_t> DiskFullBody(int disk) {
    simctl::AlarmFields fields;
    fields.type = 1;
    fields.disks = {disk};
    return simctl::AlarmBodyV30(fields);
}

TEST(AlarmFactoryQueueTest, OnlyTheSevenMessagesOfTheirExactLengthAreQueued) {
    struct Case {
        int command;
        unsigned length;
        bool queued;
    };
    const std::vector<Case> cases = {
        {0x1100, 216, true},  {0x1102, 340, true},  {0x1112, 284, true},  {0x1130, 280, true},  {0x1150, 220, true},
        {0x1151, 216, true},  {0x4000, 268, true},  {0x4000, 267, false}, {0x4000, 269, false}, {0x1151, 220, false},
        {0x1150, 216, false}, {0x1101, 216, false}, {0x1101, 340, false},
    };
    const std::size_t v30Before = PayloadBlocksOut<NET_DVR_ALARMINFO_V30>();
    {
        CAlarmFactoryV30 factory;
        const NET_DVR_ALARMER sender = SenderOf("SN-DVR");
        std::vector<char> buffer(400, 1);
        std::size_t queued = 0;
        for (const Case& c : cases) {
            factory.CreateAlarm(c.command, &sender, buffer.data(), c.length);
            queued += c.queued ? 1 : 0;
            EXPECT_EQ(queued, factory.QueuedCount()) << std::hex << c.command << " " << std::dec << c.length;
        }
        EXPECT_EQ(queued, factory.BlocksOut());
        EXPECT_EQ(v30Before + 1, PayloadBlocksOut<NET_DVR_ALARMINFO_V30>());
    }
    EXPECT_EQ(v30Before, PayloadBlocksOut<NET_DVR_ALARMINFO_V30>()) << "what stays queued is released with the factory";
}

// A factory whose payload pool is exhausted for the first messages.
class StarvedFactory : public CAlarmFactoryV30 {
public:
    int starved = 0;

protected:
    unsigned char* TakePayload(int command, unsigned int length) override {
        if (starved > 0) {
            --starved;
            throw std::bad_alloc();
        }
        return CAlarmFactoryV30::TakePayload(command, length);
    }
};

TEST(AlarmFactoryQueueTest, AMessageWithoutMemoryIsDroppedAndSaidOnce) {
    kelotest::LogCapture log;
    StarvedFactory factory;
    factory.starved = 2;
    const NET_DVR_ALARMER sender = SenderOf("SN-DVR");
    std::vector<char> buffer(268, 0);
    factory.CreateAlarm(COMM_ALARM_V30, &sender, buffer.data(), 268);
    factory.CreateAlarm(COMM_ALARM_V30, &sender, buffer.data(), 268);
    EXPECT_EQ(0u, factory.QueuedCount());
    EXPECT_EQ(0u, factory.BlocksOut()) << "the block went back";
    factory.CreateAlarm(COMM_ALARM_V30, &sender, buffer.data(), 268);
    EXPECT_EQ(1u, factory.QueuedCount()) << "memory back, messages back";
    const std::string text = log.Text();
    EXPECT_EQ(1u, kelotest::LogCapture::Count(text, "[tq][CAlarmFactoryV30::CreateAlarm]")) << text;
    EXPECT_EQ(1u,
              kelotest::LogCapture::Count(text, "[tq][CAlarmFactoryV30::CreateAlarm]内存不足，报警消息被丢弃，命令[" +
                                                    std::to_string(COMM_ALARM_V30) + "]\r\n"))
        << text;
}

class AlarmFactoryTest : public kelotest::AlarmPushFixture {
protected:
    void SetUp() override {
        AlarmPushFixture::SetUp();
        m_dvr = LoggedIn("dvr", "192.0.2.10");
        ASSERT_FALSE(AlarmMgr()->OnGuard(m_dvr).Empty());
    }
    Kelo7310::CHandle<Kelo7310::CDevice> m_dvr;
};

TEST_F(AlarmFactoryTest, MessagesAreTakenOnlyWhileTheFactoryRuns) {
    const NET_DVR_ALARMER sender = SenderOf("SN-DVR");
    std::vector<uint8_t> body = DiskFullBody(0);
    char* bytes = reinterpret_cast<char*>(body.data());
    CAlarmFactoryV30::SDKCallback(COMM_ALARM_V30, const_cast<NET_DVR_ALARMER*>(&sender), bytes, 268, Factory());
    EXPECT_EQ(0u, Factory()->QueuedCount()) << "before ProductAlarms";

    AlarmMgr()->InitAlarmMgr();
    const uint64_t worker = Factory()->GetThreadId();
    Factory()->ProductAlarms();
    EXPECT_EQ(worker, Factory()->GetThreadId()) << "one thread";
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetDVRMessageCallBack_V30")) << "one registration";

    AlarmMgr()->UninitAlarmMgr();
    EXPECT_EQ(0u, Factory()->GetThreadId());
    CAlarmFactoryV30::SDKCallback(COMM_ALARM_V30, const_cast<NET_DVR_ALARMER*>(&sender), bytes, 268, Factory());
    EXPECT_EQ(0u, Factory()->QueuedCount()) << "after StopAlarms";
    EXPECT_FALSE(simctl::SendAlarm("dvr", COMM_ALARM_V30, body)) << "the callback is gone";
}

// On its first alarm the listener has the device send one more message, so
// that it is queued while the first one is being decoded.
class SendingListener : public kelotest::RecordingListener {
public:
    void Receive(const CAlarmInfo* alarm) override {
        RecordingListener::Receive(alarm);
        if (!m_sent) {
            m_sent = true;
            sentDuringDecode = simctl::SendAlarm("dvr", COMM_ALARM_V30, DiskFullBody(3));
        }
    }
    bool sentDuringDecode = false;

private:
    bool m_sent = false;
};

TEST_F(AlarmFactoryTest, MessagesReachTheCentreInArrivalOrder) {
    AlarmMgr()->InitAlarmMgr();
    SendingListener listener;
    AlarmMgr()->RegisterListener(&listener);
    std::vector<simctl::AlarmMessage> messages;
    for (int disk = 0; disk < 3; ++disk) {
        messages.push_back({"dvr", COMM_ALARM_V30, DiskFullBody(disk)});
    }
    ASSERT_EQ(3u, simctl::SendAlarms(messages, 1));
    ASSERT_TRUE(listener.WaitForEvents(4));
    ASSERT_TRUE(WaitForFactory());
    EXPECT_TRUE(listener.sentDuringDecode);
    EXPECT_EQ((std::vector<std::string>{"R:dvr HDD1", "R:dvr HDD2", "R:dvr HDD3", "R:dvr HDD4"}), listener.Story());
    AlarmMgr()->UnregisterListener(&listener);
}

TEST_F(AlarmFactoryTest, TheWorkersSayInTheLogsCodePageWhenTheyStartAndEnd) {
    AlarmMgr()->InitAlarmMgr();
    AlarmMgr()->UninitAlarmMgr();
    const std::string text = m_log.Text();  // every line GBK, read back in UTF-8
    for (const char* line :
         {"[tq][CAlarmCenter::InitInstance]开始线程", "[tq][CAlarmCenter::ExitInstance]结束线程",
          "[tq][CAlarmFactoryV30::InitInstance]开始线程", "[tq][CAlarmFactoryV30::ExitInstance]结束线程"}) {
        EXPECT_EQ(1u, kelotest::LogCapture::Count(text, std::string(line) + "\r\n")) << line << "\n" << text;
    }
    // The file holds the GBK bytes of the texts, not their UTF-8 ones.
    const std::string bytes = m_log.Bytes();
    EXPECT_NE(std::string::npos, bytes.find("[tq][CAlarmCenter::InitInstance]\xBF\xAA\xCA\xBC\xCF\xDF\xB3\xCC\r\n"));
    EXPECT_EQ(std::string::npos, bytes.find("开始线程"));
}

TEST_F(AlarmFactoryTest, AMessageOfAVanishedSenderIsLoggedAndReleased) {
    AlarmMgr()->InitAlarmMgr();
    kelotest::RecordingListener listener;
    AlarmMgr()->RegisterListener(&listener);
    const std::size_t bodiesBefore = PayloadBlocksOut<NET_DVR_ALARMINFO>();
    {
        NET_DVR_ALARMER sender = SenderOf("SN-NOBODY");
        std::vector<uint8_t> body = simctl::AlarmBody(simctl::AlarmFields());
        CAlarmFactoryV30::SDKCallback(COMM_ALARM, &sender, reinterpret_cast<char*>(body.data()), 216, Factory());
        ASSERT_TRUE(WaitForFactory());
        const std::string text = m_log.Text();
        EXPECT_NE(
            text.find("[tq][CAlarmFactoryV30::Run]由于设备或者流已经被删除，该条报警无效，[empty Handle cannot be "
                      "dereferenced]"),
            std::string::npos)
            << text;
    }
    EXPECT_TRUE(listener.Events().empty());
    EXPECT_EQ(0u, Factory()->BlocksOut());
    EXPECT_EQ(bodiesBefore, PayloadBlocksOut<NET_DVR_ALARMINFO>());
    AlarmMgr()->UnregisterListener(&listener);
}

}  // namespace
