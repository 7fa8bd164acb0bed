#include "BatchConfigRows.h"
#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceArrayConfigRows.h"
#include "DeviceConfigRows.h"
#include "OperationConfigRows.h"
#include "STDDeviceConfigRows.h"
#include "StreamConfigRows.h"

#include "sim/SimTestFixture.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

// Every config id a page may name, kind by kind, against what the hub's
// factories make of it on the demo recorder.
namespace configidtables {
namespace {

std::vector<int> Range(int first, int last, std::set<int> skip = {}) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        if (skip.count(id) == 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> ids;
    for (const std::vector<int>& part : parts) {
        ids.insert(ids.end(), part.begin(), part.end());
    }
    return ids;
}

const std::vector<int>& WholeDeviceIds() {
    static const std::vector<int> ids = Join({Range(1, 10),
                                              Range(12, 34),
                                              Range(36, 76),
                                              Range(78, 87),
                                              {1306, 2068},
                                              Range(8193, 8217, {8200}),
                                              {12304, 13001}});
    return ids;
}

const std::vector<int>& PerChannelIds() {
    static const std::vector<int> ids = Join({{11, 77, 88, 89, 6136},
                                              Range(8193, 8202),
                                              Range(8204, 8232),
                                              Range(12289, 12303),
                                              {12305, 12306, 12308, 12309}});
    return ids;
}

const std::vector<int>& BatchIds() {
    static const std::vector<int> ids = {2058, 3216, 3251, 3253, 3350, 3352, 3356,
                                         3360, 3362, 3364, 3366, 5041, 8200, 8203};
    return ids;
}

const std::vector<int>& OperationIds() {
    static const std::vector<int> ids = Range(16385, 16389);
    return ids;
}

// The ids of an alarm panel's settings, which a recorder does not keep:
// whole-device and per-channel.
const std::vector<int>& PanelWholeDeviceIds() {
    static const std::vector<int> ids = Join({{2068, 8198, 8199, 8201, 8202, 8204}, Range(8209, 8217), {12304}});
    return ids;
}
const std::vector<int>& PanelPerChannelIds() {
    static const std::vector<int> ids = Join({Range(12289, 12303), {12305, 12306, 12308, 12309}});
    return ids;
}

// The channel argument that addresses the first item of a row's kind.
int FirstChannel(YKConfig::EStreamChannel meaning) {
    switch (meaning) {
        case YKConfig::EStreamChannel::Channel:
        case YKConfig::EStreamChannel::PanelNumber:
            return 1;
        case YKConfig::EStreamChannel::PanelSlot:
            return (1 << 16) | 1;
        default:
            return 0;
    }
}

class ConfigIdTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_login = simtest::LoginDemoRecorder();
        ASSERT_GE(m_login, 0);
        ASSERT_EQ(m_hub.SetUserID(m_login), 1);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    // A read that fails was still understood: the device never calls its
    // command or size wrong, nor unknown.
    static void ExpectUnderstood(int id) {
        const uint64_t error = CYKRemErrorCode::GetInstance()->GetYKRemInterLastError();
        if (CYKRemErrorCode::KindOf(error) == 1) {
            EXPECT_NE(CYKRemErrorCode::CodeOf(error), NET_DVR_PARAMETER_ERROR) << id;
            EXPECT_NE(CYKRemErrorCode::CodeOf(error), NET_DVR_NOSUPPORT) << id;
        }
    }

    LONG m_login = -1;
    YKConfig::CDevConfigUnify m_hub{1};
};

TEST_F(ConfigIdTablesTest, KindsHoldTheirNumberOfIds) {
    EXPECT_EQ(WholeDeviceIds().size(), 112u);
    EXPECT_EQ(PerChannelIds().size(), 63u);
    EXPECT_EQ(BatchIds().size(), 14u);
    EXPECT_EQ(OperationIds().size(), 5u);
}

TEST_F(ConfigIdTablesTest, WholeDeviceIdsReadOnTheRecorder) {
    for (const int id : WholeDeviceIds()) {
        SCOPED_TRACE(id);
        const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(id);
        const YKConfig::SDeviceArrayConfigRow* array = YKConfig::FindDeviceArrayConfigRow(id);
        const bool known = row != nullptr || array != nullptr;
        ASSERT_TRUE(known) << "every id has a row";
        YKConfig::DeviceConfigInterface* accessor = m_hub.GetDvrConfigByID(id);
        ASSERT_NE(accessor, nullptr);
        // The alarm lists are only fetched: the largest holds thousands of
        // entries until its first read says how many there are.
        std::vector<uint8_t> block(row != nullptr ? row->size : 0, 0);
        const size_t calls = simctl::CallLog().size();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        const int read = accessor->GetConfig(row != nullptr ? block.data() : nullptr, 0);
        if (row != nullptr && row->readCall == nullptr) {
            EXPECT_EQ(read, 0);
            EXPECT_EQ(simctl::CallLog().size(), calls) << "write-only: no call";
        } else if (!read) {
            ExpectUnderstood(id);
        }
    }
}

TEST_F(ConfigIdTablesTest, PerChannelIdsReadOnTheRecorder) {
    for (const int id : PerChannelIds()) {
        SCOPED_TRACE(id);
        const YKConfig::SStreamConfigRow* row = YKConfig::FindStreamConfigRow(id);
        ASSERT_NE(row, nullptr) << "every id has a row";
        YKConfig::StreamConfigInterface* accessor = m_hub.GetStreamConfigByID(id);
        ASSERT_NE(accessor, nullptr);
        std::vector<uint8_t> block(row->size, 0);
        const int channel = FirstChannel(row->channel);
        const size_t calls = simctl::CallLog().size();
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        const int read = accessor->GetConfig(block.data(), channel, 0);
        if (row->readCall == nullptr) {
            EXPECT_EQ(read, 0);
            EXPECT_EQ(simctl::CallLog().size(), calls) << "write-only: no call";
        } else if (!read) {
            ExpectUnderstood(id);
        }
    }
}

// On the demo panel every panel setting reads its first item; a setting
// the panel only takes asks nothing.
TEST(ConfigIdTablesPanelTest, PanelIdsReadOnTheDemoPanel) {
    const LONG login = simtest::LoginDemoPanel();
    ASSERT_GE(login, 0);
    YKConfig::CDevConfigUnify hub{1};
    ASSERT_EQ(hub.SetUserID(login), 1);
    for (const int id : PanelWholeDeviceIds()) {
        SCOPED_TRACE(id);
        const YKConfig::SDeviceConfigRow* row = YKConfig::FindDeviceConfigRow(id);
        ASSERT_NE(row, nullptr);
        std::vector<uint8_t> block(row->size, 0);
        const size_t calls = simctl::CallLog().size();
        if (row->readCall == nullptr) {
            EXPECT_EQ(hub.GetConfig(id, block.data(), 0), 0);
            EXPECT_EQ(simctl::CallLog().size(), calls) << "write-only: no call";
            continue;
        }
        EXPECT_EQ(hub.GetConfig(id, block.data(), 0), 1) << "error " << NET_DVR_GetLastError();
    }
    for (const int id : PanelPerChannelIds()) {
        SCOPED_TRACE(id);
        const YKConfig::SStreamConfigRow* row = YKConfig::FindStreamConfigRow(id);
        ASSERT_NE(row, nullptr);
        std::vector<uint8_t> block(row->size, 0);
        EXPECT_EQ(hub.GetConfig(id, FirstChannel(row->channel), block.data(), 0), 1)
            << "error " << NET_DVR_GetLastError();
    }
    simctl::Reset();
}

TEST_F(ConfigIdTablesTest, BatchIdsReadOnTheRecorder) {
    for (const int id : BatchIds()) {
        SCOPED_TRACE(id);
        const YKConfig::SBatchConfigRow* row = YKConfig::FindBatchConfigRow(id);
        ASSERT_NE(row, nullptr);
        YKConfig::BatchConfigInterface* accessor = m_hub.GetBatchConfigByID(id);
        ASSERT_NE(accessor, nullptr);
        // One condition naming channel 1 (or group 1) after its size word.
        std::vector<uint8_t> condition(row->conditionSize, 0);
        if (row->conditionSize >= 8) {
            std::memcpy(condition.data(), &row->conditionSize, 4);
            const uint32_t channel = 1;
            std::memcpy(condition.data() + 4, &channel, 4);
        } else {
            condition[0] = 1;
        }
        std::vector<uint8_t> value(row->recordSize, 0);
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        if (!accessor->GetConfig(value.data(), condition.data(), 1, 0)) {
            ExpectUnderstood(id);
        }
    }
}

TEST_F(ConfigIdTablesTest, OperationAndStandardIdsAreMade) {
    for (const int id : OperationIds()) {
        SCOPED_TRACE(id);
        ASSERT_NE(YKConfig::FindOperationConfigRow(id), nullptr);
        YKConfig::AbsOperationConfig* operation = m_hub.GetOperationConfigByID(id);
        ASSERT_NE(operation, nullptr);
        EXPECT_EQ(operation->m_lUserID, m_login);
    }
    ASSERT_NE(YKConfig::FindSTDDeviceConfigRow(13000), nullptr);
    EXPECT_NE(m_hub.GetSTDDeviceConfigByID(13000), nullptr);
    EXPECT_EQ(m_hub.GetSTDDeviceConfigByID(13001), nullptr);
    // Forwarded as it is: the recorder reads no standard configuration.
    NET_DVR_STD_CONFIG config{};
    EXPECT_EQ(m_hub.STDGetConfig(13000, config), 0);
}

}  // namespace
}  // namespace configidtables
