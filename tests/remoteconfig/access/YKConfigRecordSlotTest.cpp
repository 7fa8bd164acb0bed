#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "RecordSlot.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace recordslot {
namespace {

using YKConfig::CDevConfigUnify;
using YKConfig::ESlotRead;
using YKConfig::ESlotSend;

class RecordSlotTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        simctl::ClearCallLog();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    }
    static size_t Sets() { return simctl::CountCalls("NET_DVR_SetDVRConfig"); }

    CDevConfigUnify m_hub{1};
};

// One case per kind of row: a record of the generic calls, one of a class
// with its own device steps, and a per-channel record. Each reads the
// device's own bytes, sends nothing when untouched, sends an edit and reads
// it back, and after a failed read keeps the slot unread and sends nothing.
struct SRowCase {
    const char* name;
    uint32_t getCommand;
    int32_t channel;
    // The slot's steps on this fixture's hub, the record seen as bytes.
    std::function<YKConfig::SSlotReadResult(CDevConfigUnify&, std::vector<uint8_t>&)> read;
    std::function<YKConfig::SSlotSendResult(CDevConfigUnify&, const std::vector<uint8_t>&)> putAndSend;
    std::function<bool(CDevConfigUnify&)> sendUnread;
};

template <class Accessor>
SRowCase Case(const char* name, uint32_t getCommand, int32_t channel) {
    using Slot = YKConfig::CRecordSlot<Accessor>;
    using Record = typename Slot::Record;
    auto make = [channel](CDevConfigUnify& hub) {
        if constexpr (YKConfig::RecordRow<Accessor>::kPerChannel) {
            return hub.Record<Accessor>(channel);
        } else {
            return hub.Record<Accessor>();
        }
    };
    SRowCase c{name, getCommand, channel, nullptr, nullptr, nullptr};
    c.read = [make](CDevConfigUnify& hub, std::vector<uint8_t>& bytes) {
        Slot slot = make(hub);
        const auto result = slot.Read();
        bytes.assign(sizeof(Record), 0);
        std::memcpy(bytes.data(), &slot.Get(), sizeof(Record));
        return result;
    };
    c.putAndSend = [make](CDevConfigUnify& hub, const std::vector<uint8_t>& bytes) {
        Slot slot = make(hub);
        if (!slot.Read().ok()) {
            return YKConfig::SSlotSendResult{};
        }
        Record record;
        std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof(Record));
        slot.Put(record);
        return slot.Send();
    };
    c.sendUnread = [make](CDevConfigUnify& hub) {
        Slot slot = make(hub);
        const bool failed = slot.Read().state == ESlotRead::Failed;
        return failed && !slot.WasRead() && slot.Send().state == ESlotSend::NotRead;
    };
    return c;
}

std::vector<SRowCase> RowCases() {
    return {
        Case<YKConfig::DDNSConfig>("DDNSConfig", 1010, -1),
        Case<YKConfig::QoSConfig>("QoSConfig", 6132, -1),
        Case<YKConfig::NetWorkConfig>("NetWorkConfig", 1000, -1),
        Case<YKConfig::RecorConfig>("RecorConfig", 1004, 1),
    };
}

TEST_F(RecordSlotTest, ReadsSendsOnlyEditsAndNeverSendsAfterAFailedRead) {
    for (const SRowCase& c : RowCases()) {
        SCOPED_TRACE(c.name);
        m_hub.ResetAllConfig();
        std::vector<uint8_t> read;
        ASSERT_TRUE(c.read(m_hub, read).ok()) << "error " << NET_DVR_GetLastError();
        const std::vector<uint8_t> device = ReadBytes(m_login, c.getCommand, c.channel, read.size());
        EXPECT_EQ(read, device);

        const size_t setsBefore = Sets();
        const auto untouched = c.putAndSend(m_hub, read);
        EXPECT_EQ(untouched.state, ESlotSend::Unchanged);
        EXPECT_TRUE(untouched.ok());
        EXPECT_EQ(Sets(), setsBefore);

        std::vector<uint8_t> edited = read;
        edited.back() ^= 0x5A;
        EXPECT_EQ(c.putAndSend(m_hub, edited).state, ESlotSend::Sent);
        EXPECT_EQ(ReadBytes(m_login, c.getCommand, c.channel, read.size()), edited);

        // A fresh window's hub, so the device itself is asked.
        CDevConfigUnify fresh(2);
        ASSERT_EQ(fresh.SetUserID(m_login), 1);
        std::vector<uint8_t> again;
        simctl::FailCommand("nvr", c.getCommand, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
        const auto failed = c.read(fresh, again);
        EXPECT_EQ(failed.state, ESlotRead::Failed);
        EXPECT_EQ(failed.errorKind, 1);
        EXPECT_EQ(failed.errorCode, static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
        // What a failed read leaves behind is never taken for the record.
        EXPECT_EQ(again, std::vector<uint8_t>(read.size(), 0));

        const size_t setsAfterFailure = Sets();
        CDevConfigUnify other(3);
        ASSERT_EQ(other.SetUserID(m_login), 1);
        simctl::FailCommand("nvr", c.getCommand, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
        EXPECT_TRUE(c.sendUnread(other));
        EXPECT_EQ(Sets(), setsAfterFailure);
    }
}

// A row the device cannot read is refused without asking it, and a failed
// send reports the device's error and leaves the edit to be sent again.
TEST_F(RecordSlotTest, UnreadableRowsAndFailedSendsSayWhy) {
    auto wps = m_hub.Record<YKConfig::WPSConnectConfig>();
    const size_t calls = simctl::CallLog().size();
    EXPECT_EQ(wps.Read().state, ESlotRead::NotSupported);
    EXPECT_EQ(simctl::CallLog().size(), calls);
    EXPECT_EQ(wps.Send().state, ESlotSend::NotRead);

    CDevConfigUnify fresh(2);
    ASSERT_EQ(fresh.SetUserID(m_login), 1);
    simctl::FailCommand("nvr", 6132, simctl::kAnyChannel, 23);
    auto lacking = fresh.Record<YKConfig::QoSConfig>();
    const auto answer = lacking.Read();
    EXPECT_EQ(answer.state, ESlotRead::NotSupported) << "the device lacks the setting";
    EXPECT_EQ(answer.errorKind, 1);
    EXPECT_EQ(answer.errorCode, 23);
    EXPECT_FALSE(lacking.WasRead());

    auto qos = m_hub.Record<YKConfig::QoSConfig>();
    ASSERT_TRUE(qos.Read().ok());
    NET_DVR_QOS_CFG edited = qos.Get();
    edited.byManageDscp = static_cast<BYTE>((edited.byManageDscp + 1) % 64);
    qos.Put(edited);
    simctl::FailCommand("nvr", 6133, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
    const auto failed = qos.Send();
    EXPECT_EQ(failed.state, ESlotSend::Failed);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.errorKind, 1);
    EXPECT_EQ(failed.errorCode, static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(qos.Send().state, ESlotSend::Sent);
    EXPECT_EQ(Read(m_login, 6132, -1, &edited), true);
    EXPECT_EQ(edited.byManageDscp, qos.Get().byManageDscp);
}

// The output list moves as one record of every entry: each entry is the
// device's own output, and an edit of one sends that output alone.
TEST_F(RecordSlotTest, TheAlarmOutputListIsReadWholeAndSendsTheEditedOutputOnly) {
    auto list = std::make_unique<YKConfig::CRecordSlot<YKConfig::AlarmOutConfig>>(&m_hub, -1);
    ASSERT_TRUE(list->Read().ok()) << "error " << NET_DVR_GetLastError();
    const size_t entry = sizeof(NET_DVR_ALARMOUTCFG_V30);
    const std::vector<uint8_t> first = ReadBytes(m_login, 1026, 0, entry);
    ASSERT_EQ(first.size(), entry);
    EXPECT_EQ(0, std::memcmp(first.data(), &list->Get().entries[0], entry));

    auto edited = std::make_unique<YKConfig::SAlarmOutList>(list->Get());
    edited->entries[0].sAlarmOutName[0] ^= 0x20;
    list->Put(*edited);
    const size_t setsBefore = Sets();
    EXPECT_EQ(list->Send().state, ESlotSend::Sent);
    EXPECT_EQ(Sets(), setsBefore + 1) << "only the edited output goes";
    EXPECT_EQ(0, std::memcmp(ReadBytes(m_login, 1026, 0, entry).data(), &edited->entries[0], entry));
}

// Some pages keep their edits in the hub's copy (their lists and dialogs put
// them there): the slot sends that copy only when it differs from the
// device's, and a failed send's edits are dropped on the slot's word, on
// one channel or on all of them.
TEST_F(RecordSlotTest, HubHeldEditsAreSentOnceAndDroppedOnRequest) {
    auto qos = m_hub.Record<YKConfig::QoSConfig>();
    ASSERT_TRUE(qos.Read().ok());
    const size_t setsBefore = Sets();
    EXPECT_FALSE(qos.Changed());
    EXPECT_EQ(qos.SendHubCopy().state, ESlotSend::Unchanged);
    EXPECT_EQ(Sets(), setsBefore);

    // Edited at the hub by another hand: the slot's own bytes are not what
    // goes out, the hub's are.
    NET_DVR_QOS_CFG edited = qos.Get();
    edited.byManageDscp = static_cast<BYTE>((edited.byManageDscp + 1) % 64);
    ASSERT_EQ(m_hub.SetConfig(YKConfig::CRecordSlot<YKConfig::QoSConfig>::ConfigId(), &edited), 1);
    EXPECT_TRUE(qos.Changed());
    simctl::FailCommand("nvr", 6133, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
    const auto failed = qos.SendHubCopy();
    EXPECT_EQ(failed.state, ESlotSend::Failed);
    EXPECT_EQ(failed.errorCode, static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(qos.SendHubCopy().state, ESlotSend::Sent);
    NET_DVR_QOS_CFG device{};
    EXPECT_TRUE(Read(m_login, 6132, -1, &device));
    EXPECT_EQ(device.byManageDscp, edited.byManageDscp);
    EXPECT_FALSE(qos.Changed());

    edited.byManageDscp = static_cast<BYTE>((edited.byManageDscp + 1) % 64);
    ASSERT_EQ(m_hub.SetConfig(YKConfig::CRecordSlot<YKConfig::QoSConfig>::ConfigId(), &edited), 1);
    qos.Reset();
    EXPECT_FALSE(qos.Changed()) << "the edit is dropped";

    // Per channel: one channel's reset leaves the other's edit, the reset of
    // every channel drops both; nothing is sent.
    const size_t setsBeforeChannels = Sets();
    auto first = m_hub.Record<YKConfig::RecorConfig>(1);
    auto second = m_hub.Record<YKConfig::RecorConfig>(2);
    for (auto* slot : {&first, &second}) {
        ASSERT_TRUE(slot->Read().ok());
        auto record = slot->Get();
        reinterpret_cast<uint8_t*>(&record)[sizeof(record) - 1] ^= 0x5A;
        slot->Put(record);
        ASSERT_TRUE(slot->Stage());
        EXPECT_TRUE(slot->Changed());
    }
    first.Reset();
    EXPECT_FALSE(first.Changed());
    EXPECT_TRUE(second.Changed());
    first.Stage();
    first.ResetEveryChannel();
    EXPECT_FALSE(first.Changed());
    EXPECT_FALSE(second.Changed());
    EXPECT_EQ(Sets(), setsBeforeChannels);
}

// "Copy to": the hub's copy of one channel's record goes to each target as
// it stands, the channel itself among them, and only the targets the device
// refused come back, with the device's error; a slot without a hub reaches
// none of them.
TEST_F(RecordSlotTest, ACopyReachesTheTargetsAndNamesTheOnesRefused) {
    auto source = m_hub.Record<YKConfig::RecorConfig>(1);
    ASSERT_TRUE(source.Read().ok());
    NET_DVR_RECORD_V30 edited = source.Get();
    reinterpret_cast<uint8_t*>(&edited)[sizeof(edited) - 1] ^= 0x5A;
    source.Put(edited);
    ASSERT_TRUE(source.Stage());
    std::vector<uint8_t> bytes(sizeof(edited));
    std::memcpy(bytes.data(), &edited, sizeof(edited));
    ASSERT_NE(ReadBytes(m_login, 1004, 2, sizeof(edited)), bytes);

    simctl::FailCommand("nvr", 1005, 2, NET_DVR_NETWORK_FAIL_CONNECT);
    const std::map<int, int> failed = source.CopyToWithError({1, 2});
    ASSERT_EQ(failed.size(), 1u);
    ASSERT_EQ(failed.count(2), 1u);
    EXPECT_EQ(failed.at(2), static_cast<int>(NET_DVR_NETWORK_FAIL_CONNECT));
    EXPECT_EQ(ReadBytes(m_login, 1004, 1, sizeof(edited)), bytes);
    EXPECT_NE(ReadBytes(m_login, 1004, 2, sizeof(edited)), bytes);

    const size_t sets = Sets();
    YKConfig::CRecordSlot<YKConfig::RecorConfig> unbound(nullptr, 1);
    EXPECT_EQ(unbound.CopyToWithError({1, 2}).size(), 2u);
    EXPECT_EQ(Sets(), sets);
}

// The analog alarm inputs come as one list of the accessor's own size: the
// slot holds every record the hub copies out, no more and no fewer.
TEST_F(RecordSlotTest, TheAlarmInputListIsReadWhole) {
    auto inputs = m_hub.Record<YKConfig::AlarmInConfig>();
    ASSERT_TRUE(inputs.Read().ok()) << "error " << NET_DVR_GetLastError();
    std::vector<uint8_t> hub(sizeof(YKConfig::SAlarmInList), 0xEE);
    ASSERT_EQ(m_hub.GetConfig(YKConfig::CRecordSlot<YKConfig::AlarmInConfig>::ConfigId(), hub.data(), 0), 1);
    EXPECT_EQ(0, std::memcmp(hub.data(), &inputs.Get(), hub.size()));
    EXPECT_NE(0u, inputs.Get().entries[0].dwSize) << "the device's first input is there";
}

}  // namespace
}  // namespace recordslot
