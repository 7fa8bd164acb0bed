#include "AccessorTestFixture.h"
#include "LogSearchConfig.h"
#include "MarkedRecord.h"

#include "simctl/SimLogControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace logsearch {
namespace {

using accessortest::AccessorTest;
using YKConfig::LogSearchConfig;
using YKConfig::tagDEVICE_LOG;

constexpr const char* kMatrix = R"({"id": "matrix", "address": "192.0.2.120", "password": "Pass1234",
    "deviceType": 100})";
constexpr const char* kGuarded = R"({"id": "guarded", "address": "192.0.2.121", "password": "Pass1234",
    "deviceType": 2201, "analogChannels": 1, "users": [{"name": "guest", "password": "Guest123", "level": 0}]})";

using kelotest::Marked;

template <class Record>
void PutWord(Record& record, size_t offset, uint32_t value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, sizeof(value));
}

uint32_t WordAt(const void* record, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof(value));
    return value;
}

// Target bytes [to, to + width) hold source bytes [from, from + width).
::testing::AssertionResult Copied(const void* target, size_t to, const void* source, size_t from, size_t width) {
    const auto* t = static_cast<const uint8_t*>(target) + to;
    const auto* s = static_cast<const uint8_t*>(source) + from;
    for (size_t i = 0; i < width; ++i) {
        if (t[i] != s[i]) {
            return ::testing::AssertionFailure()
                   << "byte " << to + i << " is " << int(t[i]) << ", source byte " << from + i << " is " << int(s[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Zero(const void* target, size_t from, size_t width) {
    const auto* t = static_cast<const uint8_t*>(target);
    for (size_t i = from; i < from + width; ++i) {
        if (t[i] != 0) {
            return ::testing::AssertionFailure() << "byte " << i << " is " << int(t[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

// ---- conversions over marker records ----

TEST(DeviceLogConversionTest, RecorderEntryFillsEveryField) {
    NET_DVR_LOG_V30 entry = Marked<NET_DVR_LOG_V30>();
    PutWord(entry, 228, 300);
    tagDEVICE_LOG log;
    std::memset(&log, 0xEE, sizeof(log));
    LogSearchConfig::DvrLogToDeviceLog(log, entry);
    EXPECT_TRUE(Copied(&log, 0, &entry, 0, 32));  // time, major, minor
    EXPECT_TRUE(Copied(&log, 32, &entry, 48, 16));
    EXPECT_TRUE(Zero(&log, 48, 16));
    EXPECT_TRUE(Copied(&log, 64, &entry, 32, 16));
    EXPECT_TRUE(Copied(&log, 80, &entry, 64, 144));
    EXPECT_TRUE(Copied(&log, 224, &entry, 208, 8));  // parameter word, channel
    EXPECT_EQ(log.dwInfoLen, 300u);
    EXPECT_TRUE(Copied(&log, 236, &entry, 232, 11840));
}

TEST(DeviceLogConversionTest, MatrixEntryCarriesItsShorterInfo) {
    NET_DVR_LOG_MATRIX entry = Marked<NET_DVR_LOG_MATRIX>();
    PutWord(entry, 228, 11785);
    tagDEVICE_LOG log;
    std::memset(&log, 0xEE, sizeof(log));
    LogSearchConfig::MatrixLogToDeviceLog(log, entry);
    EXPECT_TRUE(Copied(&log, 0, &entry, 0, 32));
    EXPECT_TRUE(Copied(&log, 32, &entry, 48, 16));
    EXPECT_TRUE(Zero(&log, 48, 16));
    EXPECT_TRUE(Copied(&log, 64, &entry, 32, 16));
    EXPECT_TRUE(Copied(&log, 80, &entry, 64, 144));
    EXPECT_TRUE(Copied(&log, 224, &entry, 208, 8));
    EXPECT_EQ(log.dwInfoLen, 11785u);
    EXPECT_TRUE(Copied(&log, 236, &entry, 287, 11785));
    EXPECT_TRUE(Zero(&log, 236 + 11785, 55));
}

TEST(DeviceLogConversionTest, AlarmHostEntryIsMarkedAndSplitsItsTypeWord) {
    NET_DVR_ALARMHOST_LOG_RET entry = Marked<NET_DVR_ALARMHOST_LOG_RET>();
    PutWord(entry, 200, 0x00230011);  // minor 0x23 in the high half, major 0x11 in the low
    PutWord(entry, 216, 12);
    tagDEVICE_LOG log;
    std::memset(&log, 0xEE, sizeof(log));
    LogSearchConfig::AlarmHostLogToDeviceLog(log, entry);
    EXPECT_TRUE(Copied(&log, 0, &entry, 0, 24));
    EXPECT_EQ(log.dwMajorType, 0x11u);
    EXPECT_EQ(log.dwMinorType, 0x23u);
    EXPECT_TRUE(Copied(&log, 32, &entry, 24, 32));
    EXPECT_TRUE(Zero(&log, 64, 16));
    EXPECT_TRUE(Copied(&log, 80, &entry, 56, 144));
    EXPECT_EQ(log.dwParaType, 999u);
    EXPECT_EQ(log.dwChannel, WordAt(&entry, 204) & 0xFFFF);
    EXPECT_EQ(log.dwInfoLen, 12u);
    EXPECT_TRUE(Copied(&log, 236, &entry, 220, 11840));
}

TEST(DeviceLogConversionTest, InfoLengthNeverPassesTheBytesCopied) {
    const uint32_t claimed = 20000;
    NET_DVR_LOG_V30 recorder = Marked<NET_DVR_LOG_V30>();
    NET_DVR_LOG_MATRIX matrix = Marked<NET_DVR_LOG_MATRIX>();
    NET_DVR_ALARMHOST_LOG_RET host = Marked<NET_DVR_ALARMHOST_LOG_RET>();
    PutWord(recorder, 228, claimed);
    PutWord(matrix, 228, claimed);
    PutWord(host, 216, claimed);
    tagDEVICE_LOG log;
    LogSearchConfig::DvrLogToDeviceLog(log, recorder);
    EXPECT_EQ(log.dwInfoLen, 11840u);
    LogSearchConfig::MatrixLogToDeviceLog(log, matrix);
    EXPECT_EQ(log.dwInfoLen, 11785u);
    LogSearchConfig::AlarmHostLogToDeviceLog(log, host);
    EXPECT_EQ(log.dwInfoLen, 11840u);
}

TEST(DeviceLogConversionTest, AlarmHostConditionIsZeroBeyondItsFields) {
    NET_DVR_TIME start = Marked<NET_DVR_TIME>();
    NET_DVR_TIME end = Marked<NET_DVR_TIME>();
    end.dwYear = 2030;
    const NET_DVR_ALARMHOST_SEARCH_LOG_PARAM condition =
        LogSearchConfig::AlarmHostLogCondition(0x10005, 0x20006, &start, &end);
    EXPECT_EQ(WordAt(&condition, 0), 0x00060005u);  // both types cut to 16 bits
    EXPECT_TRUE(Copied(&condition, 4, &start, 0, 24));
    EXPECT_TRUE(Copied(&condition, 28, &end, 0, 24));
    EXPECT_TRUE(Zero(&condition, 52, 8));
}

// ---- searches on the simulated devices ----

class LogSearchTest : public AccessorTest {
protected:
    void SetUp() override {
        AccessorTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(kMatrix, &error)) << error;
        ASSERT_TRUE(simctl::AddDevice(kGuarded, &error)) << error;
        NET_DVR_DEVICEINFO_V30 info{};
        m_matrix = NET_DVR_Login_V30("192.0.2.120", 8000, "admin", "Pass1234", &info);
        ASSERT_GE(m_matrix, 0);
        m_search.m_lUserID = m_login;
        m_search.SetMatrixUserID(m_matrix);
        simctl::ClearCallLog();
    }

    // Runs a whole search of the object's kind; the entries delivered.
    std::vector<tagDEVICE_LOG> Search(int mode = 0, unsigned major = 0, int smartOnly = 0,
                                      tagVEDIOPLATLOG* source = nullptr) {
        std::vector<tagDEVICE_LOG> entries;
        const LONG handle = m_search.FindDeviceLog(mode, major, 0, source, nullptr, nullptr, smartOnly);
        EXPECT_GE(handle, 0);
        for (;;) {
            tagDEVICE_LOG log;
            const LONG status = m_search.FindNextDeviceLog(handle, &log);
            if (status == NET_DVR_FILE_SUCCESS) {
                entries.push_back(log);
            } else if (status != NET_DVR_ISFINDING) {
                break;
            }
        }
        EXPECT_TRUE(m_search.FindDeviceLogClose(handle));
        return entries;
    }

    LONG m_matrix = -1;
    LogSearchConfig m_search;
};

TEST_F(LogSearchTest, EachKindUsesItsFamilyAndLogin) {
    const struct {
        int kind;
        const char* start;
        const char* fetch;
        const char* close;
        bool matrixLogin;
    } kinds[] = {
        {0, "NET_DVR_FindDVRLog_V30", "NET_DVR_FindNextLog_V30", "NET_DVR_FindLogClose_V30", false},
        {1, "NET_DVR_FindDVRLog_Matrix", "NET_DVR_FindNextLog_MATRIX", "NET_DVR_FindLogClose_V30", true},
        {2, "NET_DVR_FindAlarmHostLog", "NET_DVR_FindNextAlarmHostLog", "NET_DVR_FindAlarmHostLogClose", false},
        {3, "NET_DVR_FindDVRLog_Matrix", "NET_DVR_FindNextLog_MATRIX", "NET_DVR_FindLogClose_V30", false},
        {4, "NET_DVR_FindDVRLog_V30", "NET_DVR_FindNextLog_V30", "NET_DVR_FindLogClose_V30", false},
        {5, "NET_DVR_FindDVRLog_Matrix", "NET_DVR_FindNextLog_MATRIX", "NET_DVR_FindLogClose_V30", true},
    };
    VEDIOPLATLOG source{};
    source.byDevSequence = simctl::kMatrixPanelBoard;
    for (const auto& k : kinds) {
        simctl::ClearCallLog();
        m_search.m_iDevKind = k.kind;
        const LONG handle = m_search.FindDeviceLog(0, 0, 0, &source, nullptr, nullptr, 0);
        ASSERT_GE(handle, 0) << "kind " << k.kind;
        tagDEVICE_LOG log;
        EXPECT_EQ(m_search.FindNextDeviceLog(handle, &log), NET_DVR_ISFINDING);
        EXPECT_TRUE(m_search.FindDeviceLogClose(handle));
        const std::vector<simctl::CallRecord> calls = simctl::CallLog();
        ASSERT_EQ(calls.size(), 3u) << "kind " << k.kind;
        EXPECT_EQ(calls[0].function, k.start) << "kind " << k.kind;
        EXPECT_EQ(calls[0].login, k.matrixLogin ? m_matrix : m_login) << "kind " << k.kind;
        EXPECT_EQ(calls[1].function, k.fetch) << "kind " << k.kind;
        EXPECT_EQ(calls[2].function, k.close) << "kind " << k.kind;
    }
    EXPECT_EQ(Error(), Pair(0, 77));
}

TEST_F(LogSearchTest, SearchesThatAreNotMadeAskNobody) {
    // A kind without a search.
    m_search.m_iDevKind = 6;
    tagDEVICE_LOG log;
    EXPECT_EQ(m_search.FindDeviceLog(0, 0, 0, nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(m_search.FindNextDeviceLog(0, &log), 0);
    EXPECT_FALSE(m_search.FindDeviceLogClose(0));
    // An alarm host keeps no smart information.
    m_search.m_iDevKind = LogSearchConfig::kAlarmHost;
    EXPECT_EQ(m_search.FindDeviceLog(0, 0, 0, nullptr, nullptr, nullptr, 1), -1);
    EXPECT_TRUE(simctl::CallLog().empty());
    EXPECT_EQ(Error(), Pair(0, 77));
}

TEST_F(LogSearchTest, MissingLoginIsRecordedWithoutAsking) {
    m_search.m_iDevKind = LogSearchConfig::kMatrixEncoder;
    m_search.SetMatrixUserID(-1);
    NET_DVR_GetDVRConfig(-5, 1100, 0, nullptr, 0, nullptr);  // leaves an SDK error behind
    const uint32_t sdkError = NET_DVR_GetLastError();
    simctl::ClearCallLog();
    tagDEVICE_LOG log;
    EXPECT_EQ(m_search.FindDeviceLog(0, 0, 0, nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(Error(), Pair(1, static_cast<int>(sdkError)));
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_EQ(m_search.FindNextDeviceLog(0, &log), -1);
    EXPECT_EQ(Error(), Pair(1, static_cast<int>(sdkError)));
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_FALSE(m_search.FindDeviceLogClose(0));
    EXPECT_EQ(Error(), Pair(1, static_cast<int>(sdkError)));
    EXPECT_TRUE(simctl::CallLog().empty());
}

TEST_F(LogSearchTest, StillSearchingOverwritesTheRecordWithAnEmptyEntry) {
    const LONG handle = m_search.FindDeviceLog(0, 0, 0, nullptr, nullptr, nullptr, 0);
    ASSERT_GE(handle, 0);
    tagDEVICE_LOG log;
    std::memset(&log, 0xEE, sizeof(log));
    EXPECT_EQ(m_search.FindNextDeviceLog(handle, &log), NET_DVR_ISFINDING);
    EXPECT_TRUE(Zero(&log, 0, sizeof(log)));
    EXPECT_TRUE(m_search.FindDeviceLogClose(handle));
}

TEST_F(LogSearchTest, DeviceEntriesArriveAsTheDeviceSentThem) {
    simctl::DeviceLogEntry full;
    full.time = 1700000000;
    full.major = 3;
    full.minor = 0x70;
    full.netUser = "operator-sixteen";  // fills its 16 bytes: no terminator
    full.address = "2001:db8::7";
    full.channel = 2;
    full.info = std::string(11840, 'i');
    simctl::DeviceLogEntry claims = full;
    claims.netUser = "op";
    claims.panelUser = "desk";
    claims.address = "192.0.2.55";
    claims.info = "short";
    claims.infoLength = 50000;
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", {full, claims}));

    const std::vector<tagDEVICE_LOG> entries = Search();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entries[0].sNetUser), 17),
              std::string("operator-sixteen") + '\0');
    EXPECT_STREQ(entries[0].struRemoteHostAddr.sIpV6, "2001:db8::7");
    EXPECT_EQ(entries[0].dwChannel, 2u);
    EXPECT_EQ(entries[0].dwInfoLen, 11840u);
    EXPECT_EQ(std::string(entries[0].sInfo, 11840), full.info);
    EXPECT_STREQ(reinterpret_cast<const char*>(entries[1].sPanelUser), "desk");
    EXPECT_STREQ(entries[1].struRemoteHostAddr.sIpV4, "192.0.2.55");
    EXPECT_EQ(entries[1].dwInfoLen, 11840u);
    EXPECT_STREQ(entries[1].sInfo, "short");
}

TEST_F(LogSearchTest, MatrixBoardsAndAlarmHostsHaveTheirOwnForms) {
    simctl::DeviceLogEntry panel;
    panel.time = 1700000000;
    panel.major = 1;
    panel.minor = 3;
    panel.info = std::string(11840, 'm');
    simctl::DeviceLogEntry board = panel;
    board.board = 2;
    board.info = "board two";
    ASSERT_TRUE(simctl::SetDeviceLog("matrix", {panel, board}));
    m_search.m_lUserID = m_matrix;
    m_search.m_iDevKind = LogSearchConfig::kMatrixPanel;
    VEDIOPLATLOG source{};
    source.byDevSequence = simctl::kMatrixPanelBoard;
    std::vector<tagDEVICE_LOG> entries = Search(0, 0, 0, &source);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].dwInfoLen, 11785u);
    EXPECT_EQ(std::string(entries[0].sInfo, 11785), std::string(11785, 'm'));
    EXPECT_TRUE(Zero(entries[0].sInfo, 11785, 55));
    source.byDevSequence = 2;
    m_search.m_iDevKind = LogSearchConfig::kMatrixEncoder;
    entries = Search(0, 0, 0, &source);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_STREQ(entries[0].sInfo, "board two");

    simctl::DeviceLogEntry alarm;
    alarm.time = 1700000000;
    alarm.major = 1;
    alarm.minor = 0x21;
    alarm.panelUser = "keypad";
    alarm.channel = 7;
    ASSERT_TRUE(simctl::SetDeviceLog("nvr", {alarm}));
    m_search.m_lUserID = m_login;
    m_search.m_iDevKind = LogSearchConfig::kAlarmHost;
    entries = Search();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].dwParaType, 999u);
    EXPECT_EQ(entries[0].dwMajorType, 1u);
    EXPECT_EQ(entries[0].dwMinorType, 0x21u);
    EXPECT_EQ(entries[0].dwChannel, 7u);
    EXPECT_STREQ(reinterpret_cast<const char*>(entries[0].sNetUser), "keypad");
    EXPECT_TRUE(Zero(entries[0].sPanelUser, 0, 16));
}

TEST_F(LogSearchTest, FiltersBySmartFlagAndType) {
    const std::vector<simctl::DeviceLogEntry> seeded = simctl::DeviceLog("nvr");
    ASSERT_FALSE(seeded.empty());
    size_t smart = 0, operations = 0;
    for (const simctl::DeviceLogEntry& entry : seeded) {
        smart += entry.smart ? 1 : 0;
        operations += entry.major == 3 ? 1 : 0;
    }
    ASSERT_GT(smart, 0u);
    EXPECT_EQ(Search().size(), seeded.size() - smart);
    EXPECT_EQ(Search(0, 0, 1).size(), smart);
    const std::vector<tagDEVICE_LOG> byType = Search(1, 3);
    EXPECT_EQ(byType.size(), operations);
    for (const tagDEVICE_LOG& log : byType) {
        EXPECT_EQ(log.dwMajorType, 3u);
    }
}

TEST_F(LogSearchTest, GuestMayNotReadTheLog) {
    NET_DVR_DEVICEINFO_V30 info{};
    m_search.m_lUserID = NET_DVR_Login_V30("192.0.2.121", 8000, "guest", "Guest123", &info);
    ASSERT_GE(m_search.m_lUserID, 0);
    EXPECT_EQ(m_search.FindDeviceLog(0, 0, 0, nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(Error(), Pair(1, 13));
}

}  // namespace
}  // namespace logsearch
