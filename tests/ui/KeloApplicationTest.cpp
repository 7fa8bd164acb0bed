#include "CExceptionReport.h"
#include "DBFilesFixture.h"
#include "KeloApplication/CKeloApplication.h"
#include "Public/CError.h"
#include "Public/CModalSeam.h"
#include "Public/CSingleton.h"
#include "CViewStoregeManager.h"
#include "TestDir.h"

#include <QDialog>
#include <QLabel>
#include <QTextCodec>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

TEST(KeloApplicationRules, DesktopCheckOverScreenLists) {
    struct Case {
        const char* name;
        QVector<QRect> screens;
        bool passes;
    } cases[] = {
        {"1280x1024", {QRect(0, 0, 1280, 1024)}, true},
        {"1024x768", {QRect(0, 0, 1024, 768)}, true},
        {"1023x768", {QRect(0, 0, 1023, 768)}, false},
        {"1024x767", {QRect(0, 0, 1024, 767)}, false},
        {"two 800x1200 side by side", {QRect(0, 0, 800, 1200), QRect(800, 0, 800, 1200)}, true},
        {"width and height from different screens", {QRect(0, 0, 1100, 600), QRect(0, 600, 700, 200)}, true},
        {"no screen", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.passes, CKeloApplication::IsAvailableDesktop(c.screens)) << c.name;
    }
}

TEST(KeloApplicationRules, ErrorTextsByCategory) {
    EXPECT_EQ(QStringLiteral("Failed to allocate memory, please restart the program."),
              CKeloApplication::ErrorText(6, 1));
    EXPECT_EQ(QStringLiteral("Capture a database exception, please restart the program. Error code: 2067."),
              CKeloApplication::ErrorText(3, 2067));
    EXPECT_EQ(QStringLiteral("Capture to an unknown error, please restart the program. The first level error code: 2. "
                             "The second level error code: 0."),
              CKeloApplication::ErrorText(2, 0));
}

TEST(KeloApplicationRules, SplashShowsEachPagesShareWhileThatPageIsMade) {
    EXPECT_EQ(17, Kelo7310::CSingleton<CViewStoregeManager>::Instance()->GetInitViewNum());
    QString onScreen;
    std::vector<QString> whileMade;
    CKeloApplication::RunFrameLoad(
        17, [&](const QString& text) { onScreen = text; }, [&](int) { whileMade.push_back(onScreen); });
    ASSERT_EQ(17u, whileMade.size());
    EXPECT_EQ(QStringLiteral("Init Client...(5%)"), whileMade.front());
    EXPECT_EQ(QStringLiteral("Init Client...(11%)"), whileMade[1]);
    EXPECT_EQ(QStringLiteral("Init Client...(100%)"), whileMade.back());

    int made = 0;
    CKeloApplication::RunFrameLoad(
        0, [](const QString&) {}, [&](int) { ++made; });
    EXPECT_EQ(0, made);
}

TEST(KeloApplicationRules, LongTranslationsAreCutAtACharacterBoundary) {
    // The locale's codec is UTF-8 in the tests, as in the program.
    EXPECT_EQ(std::string(62, 'x'), CKeloApplication::LocalTextCut(QString(70, QLatin1Char('x')), 62));
    // "é" takes two bytes: 61 ASCII bytes leave no room for it in 62.
    const QString accented = QString(61, QLatin1Char('a')) + QChar(0xE9) + QStringLiteral("bc");
    EXPECT_EQ(std::string(61, 'a'), CKeloApplication::LocalTextCut(accented, 62));
    // A character outside the basic plane (four bytes) is kept or left whole.
    const QString wide = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c");
    EXPECT_EQ("ab", CKeloApplication::LocalTextCut(wide, 5));
    EXPECT_EQ(std::string("ab\xF0\x9F\x98\x80"), CKeloApplication::LocalTextCut(wide, 6));
    EXPECT_EQ("short", CKeloApplication::LocalTextCut(QStringLiteral("short"), 62));
}

TEST(ExceptionReport, OnlyADamagedImageIsOfferedTheRepair) {
    struct Case {
        int first;
        int second;
        bool repair;
    } cases[] = {
        {3, 11, true},  {3, 11 | (1 << 8), true},  // an extended code of the damaged image
        {3, 5, false},                             // busy
        {3, 13, false},                            // disk full
        {2, 11, false},                            // not a database error at all
        {6, 11, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.repair, CExceptionReport::IsDamagedImage(c.first, c.second)) << c.first << "/" << c.second;
    }
    EXPECT_EQ("0000-00-00 00:00:00", CExceptionReport::TimeText(-1));
    EXPECT_EQ(19u, CExceptionReport::TimeText(1773144000).size());
}

class ExceptionReportTest : public kelotest::DBFilesFixture {
protected:
    std::vector<std::string> Lines(const std::string& folder) const {
        std::ifstream file(folder + CExceptionReport::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(ExceptionReportTest, ADamagedImageIsRepairedAndEachReportReplacesTheLast) {
    MakeConfigDB("DerUze.db", kCurrentVersion, 1);
    std::vector<QString> texts;
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&texts](QDialog& dialog) {
        if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))) {
            texts.push_back(label->text());
        }
        return 0;
    });
    const std::string logs = Path("Log/");
    EXPECT_EQ(1, CExceptionReport::ReportCError(Kelo7310::CError(3, "database disk image is malformed", 11), logs,
                                                std::string()));
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(QStringLiteral("Database disk image is malformed, try to repair."), texts[0]);
    EXPECT_EQ(QStringLiteral("Take effect after reboot."), texts[1]);
    std::vector<std::string> lines = Lines(logs);
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find(" CError: database disk image is malformed"));
    EXPECT_EQ(19u, lines[0].find(' ', 11)) << lines[0];
    EXPECT_EQ("", lines[1]);

    texts.clear();
    EXPECT_EQ(1, CExceptionReport::ReportCError(Kelo7310::CError(3, "database is locked", 5), logs, "states"));
    EXPECT_TRUE(texts.empty()) << "a busy database is not damaged";
    lines = Lines(logs);
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find(" CError: database is locked"));
    EXPECT_EQ("states", lines[1]);

    EXPECT_EQ(1, CExceptionReport::ReportBadAlloc("std::bad_alloc", logs, "w"));
    lines = Lines(logs);
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find(" bad_alloc: std::bad_alloc"));
}

}  // namespace
