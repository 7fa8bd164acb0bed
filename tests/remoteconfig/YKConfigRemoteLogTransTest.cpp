#include "Public/DeviceLog/CRemoteLogTrans.h"
#include "RemoteLogTransCases.h"

#include <QCoreApplication>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

namespace {

using YKConfig::CRemoteLogTrans;

TEST(YKConfigRemoteLogTrans, LibraryMinorTextsFollowTheSharedTable) {
    const CRemoteLogTrans texts;
    for (const kelotest::SRemoteLogTextCase& c : kelotest::kRemoteLogTextCases) {
        EXPECT_EQ(texts.GetLogMinorType(c.major, c.minor), QString::fromLatin1(c.library)) << c.major << "/" << c.minor;
    }
    EXPECT_EQ(texts.GetLogMajorType(2), "Exception");
    EXPECT_EQ(texts.GetLogTime(NET_DVR_TIME{}), "0000-00-00 00:00:00");
}

TEST(YKConfigRemoteLogTrans, AlarmHostTextsAreTheirOwnNumbering) {
    const CRemoteLogTrans texts;
    const struct {
        int major;
        int minor;
        const char* text;
    } cases[] = {
        {0, 0x01, ""},
        {5, 0x01, ""},
        {-1, 0x01, ""},
        {1, 0x00, ""},
        {1, 0x01, "Short circuit alarm"},
        {1, 0x21, "temparatrue humidity alarm"},
        {1, 0x22, ""},
        {2, 0x20, "HD error"},
        {2, 0x21, ""},
        {2, 0x22, "IP address conflict"},
        {2, 0x2A, "Print restore"},
        {2, 0x2B, ""},
        {3, 0x18, "Modify  the back operator"},
        {3, 0x1E, "delete  the keyboard / reader users"},
        {3, 0x4A, "Modify printer config"},
        {3, 0x4B, ""},
        {4, 0x03, "Timed Synchronization"},
        {4, 0x04, ""},
        {1, -1, ""},
        {2, -1, ""},
        {3, -1, ""},
        {4, -1, ""},
        {3, -0x7FFFFFFF - 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts.GetAlarmHostLogMinorType(c.major, c.minor), QString::fromLatin1(c.text))
            << c.major << "/" << c.minor;
    }
    // The recorders' table is untouched by the alarm hosts' rows.
    EXPECT_EQ(texts.GetLogMinorType(1, 0x01), "Alarm Input");
    EXPECT_EQ(texts.GetLogMinorType(2, 0x01), QString());
}

// Walks every code a table might hold: a slipped or lost row shows as a
// count that is off.
int RowsOf(const std::function<QString(int)>& table) {
    int rows = 0;
    for (int code = -1; code <= 0x2200; ++code) {
        rows += table(code).isEmpty() ? 0 : 1;
    }
    return rows;
}

TEST(YKConfigRemoteLogTrans, EveryTableHoldsTheRowsItShould) {
    const CRemoteLogTrans texts;
    const struct {
        const char* table;
        std::function<QString(int)> text;
        int rows;
    } tables[] = {
        {"alarm", [&](int code) { return texts.GetAlarmLogMinorType(code); }, 38},
        {"exception", [&](int code) { return texts.GetExceptionLogMinorType(code); }, 36},
        {"operation", [&](int code) { return texts.GetOperationLogMinorType(code); }, 183},
        {"information", [&](int code) { return texts.GetInformaionLogMinorType(code); }, 47},
        {"alarm host alarm", [&](int code) { return texts.GetAlarmHostAlarmLogMinorType(code); }, 33},
        {"alarm host exception", [&](int code) { return texts.GetAlarmHostExceptionLogMinorType(code); }, 41},
        {"alarm host operation", [&](int code) { return texts.GetAlarmHostOperationLogMinorType(code); }, 74},
        {"alarm host information", [&](int code) { return texts.GetAlarmHostInformaionLogMinorType(code); }, 3},
    };
    for (const auto& t : tables) {
        EXPECT_EQ(RowsOf(t.text), t.rows) << t.table;
    }
}

// Answers every text of the context "QObject" and nothing else.
class CQObjectTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArray(context) == "QObject" ? QStringLiteral("[") + QString::fromLatin1(source) + "]" : QString();
    }
};

TEST(YKConfigRemoteLogTrans, ALoadedTranslationShowsAtTheNextCall) {
    const CRemoteLogTrans texts;
    EXPECT_EQ(texts.GetAlarmHostLogMinorType(2, 0x20), "HD error");
    CQObjectTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString alarmHost = texts.GetAlarmHostLogMinorType(2, 0x20);
    const QString recorder = texts.GetLogMinorType(4, 0xA2);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(alarmHost, "[HD error]");
    EXPECT_EQ(recorder, "[SMART Information]");
    EXPECT_EQ(texts.GetAlarmHostLogMinorType(2, 0x20), "HD error");
}

}  // namespace
