#include "CRemoteLogTransMatrix.h"

#include "sim/SimTestFixture.h"
#include "simctl/SimLogControl.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using YKConfig::CRemoteLogTransMatrix;

TEST(YKConfigRemoteLogTransMatrix, TimeAndMajorTexts) {
    const CRemoteLogTransMatrix texts;
    EXPECT_EQ(texts.GetLogTime(NET_DVR_TIME{2016, 3, 5, 7, 8, 9}), "2016-03-05 07:08:09");
    EXPECT_EQ(texts.GetLogTime(NET_DVR_TIME{}), "0000-00-00 00:00:00");
    EXPECT_EQ(texts.GetLogTime(NET_DVR_TIME{2016, 123, 5, 7, 8, 9}), "2016-123-05 07:08:09");
    const struct {
        int major;
        const char* text;
    } majors[] = {{0, ""}, {5, ""}, {-1, ""}, {1, "Alarm"}, {2, "Exception"}, {3, "Operation"}, {4, "Information"}};
    for (const auto& m : majors) {
        EXPECT_EQ(texts.GetLogMajorType(m.major), QString::fromLatin1(m.text)) << m.major;
    }
}

TEST(YKConfigRemoteLogTransMatrix, MinorTextsAtTheEdgesOfTheirRuns) {
    const CRemoteLogTransMatrix texts;
    const struct {
        int minor;
        const char* text;
    } cases[] = {
        {-1, ""},
        {0x00, ""},
        {0x01, "Alarm Input"},
        {0x0D, "Network alarm restore"},
        {0x0E, ""},
        {0x2B, "IPC Address Conflict"},
        {0x2C, ""},
        {0x2D, "Capture Error"},
        {0x91, "shen xun zhuan yong"},
        {0x92, "shen xun zhuan yong"},
        {0x93, "shen xun zhuan yong"},
        {0x94, "shen xun zhuan yong"},
        {0x95, "Local Operation: Export Picture File"},
        {0x135, ""},
        {0x136, "Remote Operation: Operate Tag"},
        {0x300, ""},
        {0x301, "Local Operation: Delete HDD"},
        {0x302, "Local Operation: Switch Output"},
        {0x303, "Local Operation: HDD Detect"},
        {0x304, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts.GetLogMinorType(c.minor), QString::fromLatin1(c.text)) << std::hex << c.minor;
    }
}

TEST(YKConfigRemoteLogTransMatrix, TheTableHoldsEveryRowOnce) {
    const CRemoteLogTransMatrix texts;
    int codes = 0;
    QSet<QString> distinct;
    for (int code = -1; code <= 0x2200; ++code) {
        const QString text = texts.GetLogMinorType(code);
        if (!text.isEmpty()) {
            ++codes;
            distinct.insert(text);
        }
    }
    EXPECT_EQ(codes, 170);
    EXPECT_EQ(distinct.size(), 167);
}

class CMatrixTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArray(context) == "QObject" ? QStringLiteral("<") + QString::fromLatin1(source) + ">" : QString();
    }
};

TEST(YKConfigRemoteLogTransMatrix, TextsAreTranslatedInTheSharedContext) {
    const CRemoteLogTransMatrix texts;
    CMatrixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString minor = texts.GetLogMinorType(0x41);
    const QString major = texts.GetLogMajorType(3);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(minor, "<Turn On>");
    EXPECT_EQ(major, "<Operation>");
}

NET_DVR_LOG_MATRIX MatrixRecord(DWORD major, DWORD minor, DWORD channel, DWORD alarmIn, DWORD alarmOut) {
    NET_DVR_LOG_MATRIX log{};
    log.dwMajorType = major;
    log.dwMinorType = minor;
    log.dwChannel = channel;
    log.dwAlarmInPort = alarmIn;
    log.dwAlarmOutPort = alarmOut;
    return log;
}

TEST(YKConfigRemoteLogTransMatrix, ChannelCellNamesThePortOfAnAlarmInOrOut) {
    const CRemoteLogTransMatrix texts;
    const struct {
        DWORD major;
        DWORD minor;
        int expected;
    } cases[] = {
        {1, 0x01, 11},  // alarm input
        {1, 0x0D, 11},  // network alarm restore: an input
        {1, 0x02, 22},  // alarm output
        {1, 0x03, 3},  {1, 0x0B, 3}, {2, 0x01, 3}, {3, 0x02, 3}, {4, 0x01, 3}, {0, 0x01, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts.GetChannelNo(MatrixRecord(c.major, c.minor, 3, 11, 22)), c.expected)
            << c.major << "/" << c.minor;
    }
    // Passed on unchecked: every output, and none.
    EXPECT_EQ(texts.GetChannelNo(MatrixRecord(1, 0x02, 3, 11, 65535)), 65535);
    EXPECT_EQ(texts.GetChannelNo(MatrixRecord(1, 0x01, 3, 0, 22)), 0);
    EXPECT_EQ(texts.GetChannelNo(MatrixRecord(3, 0x70, 65535, 0, 0)), 65535);
}

// The simulated matrix puts an entry's alarm ports where a matrix record
// carries them.
class MatrixLogRecordTest : public simtest::SimTest {};

TEST_F(MatrixLogRecordTest, TheMatrixRecordCarriesItsAlarmPorts) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "matrix", "address": "192.0.2.120", "password": "Pass1234",
        "deviceType": 100})",
                                  &error))
        << error;
    simctl::DeviceLogEntry input;
    input.time = 1700000000;
    input.major = 1;
    input.minor = 0x01;
    input.channel = 4;
    input.alarmIn = 7;
    input.alarmOut = 9;
    simctl::DeviceLogEntry output = input;
    output.minor = 0x02;
    output.alarmOut = 65535;
    simctl::DeviceLogEntry motion = input;
    motion.minor = 0x03;
    ASSERT_TRUE(simctl::SetDeviceLog("matrix", {input, output, motion}));
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30("192.0.2.120", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(login, 0);
    VEDIOPLATLOG board{};
    board.byDevSequence = simctl::kMatrixPanelBoard;
    const LONG handle = NET_DVR_FindDVRLog_Matrix(login, 0, 0, 0, &board, nullptr, nullptr);
    ASSERT_GE(handle, 0);
    std::vector<int> channels;
    std::vector<DWORD> ports;
    for (;;) {
        NET_DVR_LOG_MATRIX record;
        const LONG status = NET_DVR_FindNextLog_MATRIX(handle, &record);
        if (status == NET_DVR_FILE_SUCCESS) {
            channels.push_back(CRemoteLogTransMatrix().GetChannelNo(record));
            ports.push_back(record.dwAlarmInPort);
            ports.push_back(record.dwAlarmOutPort);
        } else if (status != NET_DVR_ISFINDING) {
            break;
        }
    }
    EXPECT_TRUE(NET_DVR_FindLogClose_V30(handle));
    EXPECT_EQ(channels, (std::vector<int>{7, 65535, 4}));
    EXPECT_EQ(ports, (std::vector<DWORD>{7, 9, 7, 65535, 7, 9}));
}

}  // namespace
