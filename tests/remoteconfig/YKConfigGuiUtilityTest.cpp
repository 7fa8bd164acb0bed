// The library's variant of the display helpers, built into this executable
// with the library's switch.
#include "Public/GuiUtility.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(YKConfigGuiUtilityTest, LibraryBuildFollowsTheSameRules) {
    // The library has no notion of a redirected program folder.
    EXPECT_EQ(YKConfig::GetTargetPath(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(YKConfig::GetTargetPathFile("YMRemConfig.xml"),
              QCoreApplication::applicationDirPath() + "/YMRemConfig.xml");

    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(YKConfig::GetFileSize(1610612736).toStdString(), "1.50 GB");
    EXPECT_EQ(YKConfig::GetFileSize(1023).toStdString(), "1023 bytes");
    QLocale::setDefault(previous);

    const QRect rect(0, 0, 40, 30);
    EXPECT_EQ(YKConfig::RoundedRect(rect, 0), QRegion(rect));
    EXPECT_FALSE(YKConfig::RoundedTopRect(rect, 5).contains(QPoint(0, 0)));

    int w = 0, h = 0;
    YKConfig::GetShowWindowsSize(1920, 1080, 800, 600, w, h);
    EXPECT_EQ(QSize(w, h), QSize(800, 450));
}

}  // namespace
