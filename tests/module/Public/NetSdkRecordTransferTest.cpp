#include "Public/NetSdkRecordTransfer.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimDeviceControl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using Kelo7310::ENetSdkFailResult;
using Kelo7310::SNetSdkTransfer;

class NetSdkRecordTransferTest : public simtest::NvrTest {
protected:
    static size_t ConfigCalls() {
        return simctl::CountCalls("NET_DVR_GetDVRConfig") + simctl::CountCalls("NET_DVR_SetDVRConfig");
    }
};

TEST_F(NetSdkRecordTransferTest, ReadsCopyOnlyWhatTheDeviceGave) {
    std::vector<uint8_t> out(1956, 0x5A);
    const std::vector<uint8_t> untouched = out;
    for (const LONG login : {LONG(-1), m_login}) {
        void* buffer = login < 0 ? static_cast<void*>(out.data()) : nullptr;
        const SNetSdkTransfer transfer =
            Kelo7310::NetSdkReadConfig(login, 1000, -1, {buffer, 1956, true}, false, ENetSdkFailResult::ErrorNumber);
        EXPECT_EQ(transfer.result, -1);
        EXPECT_FALSE(transfer.sdkFailed);
    }
    EXPECT_EQ(ConfigCalls(), 0u);

    std::vector<uint8_t> onDevice;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1000, -1, &onDevice));
    EXPECT_EQ(
        Kelo7310::NetSdkReadConfig(m_login, 1000, -1, {out.data(), 1956, true}, false, ENetSdkFailResult::MinusOne)
            .result,
        0);
    EXPECT_EQ(out, onDevice);

    // A refusal leaves the caller's record; the result follows the caller's rule.
    for (const auto rule : {ENetSdkFailResult::MinusOne, ENetSdkFailResult::ErrorNumber}) {
        simctl::FailCommand("nvr", 1000, simctl::kAnyChannel, 23);
        std::vector<uint8_t> kept = untouched;
        const SNetSdkTransfer transfer =
            Kelo7310::NetSdkReadConfig(m_login, 1000, -1, {kept.data(), 1956, true}, false, rule);
        EXPECT_EQ(transfer.result, rule == ENetSdkFailResult::ErrorNumber ? 23 : -1);
        EXPECT_TRUE(transfer.sdkFailed);
        EXPECT_EQ(transfer.sdkError, 23u);
        EXPECT_EQ(kept, untouched);
    }
}

// A device that answers part of a record, by its count of bytes or by its
// size word: the caller's record stays as it was and the part is told. A
// whole record comes with its size word stating its own size, whatever the
// device stated (none, or more than the record).
TEST_F(NetSdkRecordTransferTest, OnlyAWholeRecordReachesTheCallerStatingItsOwnSize) {
    constexpr uint32_t kSize = 1956;
    struct SCase {
        const char* what;
        int answered;  // bytes the device sends; -1 all
        uint32_t stated;
        bool whole;
    };
    const SCase cases[] = {
        {"whole", -1, kSize, true},
        {"a size word of none", -1, 0, true},
        {"a size word above the record", -1, 2 * kSize + 4, true},
        {"a size word of half", -1, kSize / 2, false},
        {"one byte short", static_cast<int>(kSize) - 1, kSize, false},
        {"no byte", 0, kSize, false},
    };
    std::vector<uint8_t> onDevice;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1000, -1, &onDevice));
    ASSERT_EQ(kSize, onDevice.size());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> block = onDevice;
        std::memcpy(block.data(), &c.stated, sizeof(c.stated));
        ASSERT_TRUE(simctl::WriteDeviceConfig("nvr", 1000, -1, block));
        simctl::AnswerReadsShort("nvr", 1000, simctl::kAnyChannel, c.answered);
        for (const auto rule : {ENetSdkFailResult::MinusOne, ENetSdkFailResult::ErrorNumber}) {
            std::vector<uint8_t> out(kSize, 0x5A);
            const SNetSdkTransfer transfer =
                Kelo7310::NetSdkReadConfig(m_login, 1000, -1, {out.data(), kSize, true}, false, rule);
            EXPECT_FALSE(transfer.sdkFailed);
            EXPECT_EQ(!c.whole, transfer.partRecord);
            if (c.whole) {
                EXPECT_EQ(0, transfer.result);
                std::vector<uint8_t> expected = block;
                std::memcpy(expected.data(), &kSize, sizeof(kSize));
                EXPECT_EQ(expected, out);
            } else {
                EXPECT_EQ(rule == ENetSdkFailResult::ErrorNumber ? NET_DVR_NETWORK_ERRORDATA : -1, transfer.result);
                EXPECT_EQ(c.answered < 0 ? kSize : static_cast<uint32_t>(c.answered), transfer.returned);
                EXPECT_EQ(std::vector<uint8_t>(kSize, 0x5A), out);
            }
        }
        simctl::AnswerReadsShort("nvr", 1000, simctl::kAnyChannel, -1);
    }
}

TEST_F(NetSdkRecordTransferTest, SizeWordsGoWhereTheCallerAsked) {
    // A read presets the word of its private, zeroed record.
    std::vector<uint8_t> out(48, 0x5A);
    uint32_t seen = 0;
    bool zeroedAfterWord = true;
    const SNetSdkTransfer read = Kelo7310::NetSdkReadRecord(
        m_login, {out.data(), 48, true}, true, ENetSdkFailResult::MinusOne, [&](void* record, DWORD*) -> BOOL {
            std::memcpy(&seen, record, sizeof(seen));
            const auto* bytes = static_cast<const uint8_t*>(record);
            for (int i = 4; i < 48; ++i) {
                zeroedAfterWord = zeroedAfterWord && bytes[i] == 0;
            }
            return TRUE;
        });
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(seen, 48u);
    EXPECT_TRUE(zeroedAfterWord);

    // A write presets the caller's own word, which stays set when the call fails.
    std::vector<uint8_t> in(564, 0x5A);
    simctl::FailCommand("nvr", 1013, simctl::kAnyChannel, 23);
    const SNetSdkTransfer write = Kelo7310::NetSdkWriteConfig(m_login, 1013, -1, in.data(), 564, true);
    EXPECT_EQ(write.result, -1);
    EXPECT_EQ(write.sdkError, 23u);
    uint32_t word = 0;
    std::memcpy(&word, in.data(), sizeof(word));
    EXPECT_EQ(word, 564u);
    EXPECT_EQ(Kelo7310::NetSdkWriteConfig(m_login, 1013, -1, nullptr, 564, true).result, -1);
    EXPECT_EQ(Kelo7310::NetSdkWriteConfig(m_login, 1013, -1, in.data(), 564, true).result, 0);
}

}  // namespace
