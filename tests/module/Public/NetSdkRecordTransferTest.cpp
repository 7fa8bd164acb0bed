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
            Kelo7310::NetSdkReadConfig(login, 1000, -1, buffer, 1956, false, ENetSdkFailResult::ErrorNumber);
        EXPECT_EQ(transfer.result, -1);
        EXPECT_FALSE(transfer.sdkFailed);
    }
    EXPECT_EQ(ConfigCalls(), 0u);

    std::vector<uint8_t> onDevice;
    ASSERT_TRUE(simctl::ReadDeviceConfig("nvr", 1000, -1, &onDevice));
    EXPECT_EQ(
        Kelo7310::NetSdkReadConfig(m_login, 1000, -1, out.data(), 1956, false, ENetSdkFailResult::MinusOne).result, 0);
    EXPECT_EQ(out, onDevice);

    // A refusal leaves the caller's record; the result follows the caller's rule.
    for (const auto rule : {ENetSdkFailResult::MinusOne, ENetSdkFailResult::ErrorNumber}) {
        simctl::FailCommand("nvr", 1000, simctl::kAnyChannel, 23);
        std::vector<uint8_t> kept = untouched;
        const SNetSdkTransfer transfer = Kelo7310::NetSdkReadConfig(m_login, 1000, -1, kept.data(), 1956, false, rule);
        EXPECT_EQ(transfer.result, rule == ENetSdkFailResult::ErrorNumber ? 23 : -1);
        EXPECT_TRUE(transfer.sdkFailed);
        EXPECT_EQ(transfer.sdkError, 23u);
        EXPECT_EQ(kept, untouched);
    }
}

TEST_F(NetSdkRecordTransferTest, SizeWordsGoWhereTheCallerAsked) {
    // A read presets the word of its private, zeroed record.
    std::vector<uint8_t> out(48, 0x5A);
    uint32_t seen = 0;
    bool zeroedAfterWord = true;
    const SNetSdkTransfer read = Kelo7310::NetSdkReadRecord(m_login, out.data(), 48, true, ENetSdkFailResult::MinusOne,
                                                            [&](void* record) -> BOOL {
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
