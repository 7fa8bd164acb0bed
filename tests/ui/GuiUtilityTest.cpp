#include "Public/CCustomConfigMgr.h"
#include "Public/CSingleton.h"
#include "Public/GuiUtility.h"
#include "Public/KeloUtility.h"
#include "ChildTestRun.h"
#include "ProcessFolder.h"
#include "TestDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmapCache>
#include <QScreen>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const char kGuiUtilityXpm[] =
    "/* XPM */\nstatic const char* x[] = {\n\"3 2 1 1\",\n\". c #00FF00\",\n\"...\",\n\"...\"};\n";

// Points the program's folder at a folder (empty: the executable's own) for
// the life of the object, then back at the test process's own.
class GuiUtilityExeDir {
public:
    explicit GuiUtilityExeDir(const std::string& folder) { Kelo7310::SetCurExeDir(folder); }
    explicit GuiUtilityExeDir(const kelotest::TestDir& dir) : GuiUtilityExeDir(dir.Path()) {}
    ~GuiUtilityExeDir() { Kelo7310::SetCurExeDir(kelotest::ProcessFolder()); }
};

TEST(GuiUtilityPathTest, PathsHangOffTheProgramFolder) {
    kelotest::TestDir dir;
    GuiUtilityExeDir redirect(dir);
    const QString folder = QString::fromStdString(dir.Path());

    EXPECT_EQ(qKelo7310::GetTargetPath(), folder);
    EXPECT_EQ(qKelo7310::GetTargetPathFile("Setup.xml"), folder + "Setup.xml");
    EXPECT_EQ(qKelo7310::GetTargetPathFile("/etc/hosts"), QStringLiteral("/etc/hosts"));
    EXPECT_EQ(qKelo7310::GetResources(), folder + "../Resources/");
}

TEST(GuiUtilityPathTest, TargetPathDefaultsToTheExecutableFolder) {
    GuiUtilityExeDir unredirected{std::string()};
    EXPECT_EQ(QDir(qKelo7310::GetTargetPath()).canonicalPath(),
              QDir(QCoreApplication::applicationDirPath()).canonicalPath());
    EXPECT_TRUE(qKelo7310::GetTargetPath().endsWith('/'));
}

TEST(GuiUtilityPathTest, ParsePathNameCollapsesDoubledSlashesInOnePass) {
    const struct {
        const char* path;
        const char* parsed;
    } rows[] = {
        {"/a//b", "/a/b"}, {"/a/b", "/a/b"}, {"a///b", "a//b"}, {"////", "//"}, {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(qKelo7310::ParsePathName(row.path).toStdString(), row.parsed) << row.path;
    }
}

TEST(GuiUtilityPixmapTest, LoadedPicturesAreCachedMissingOnesAreNot) {
    kelotest::TestDir dir;
    const QString path = QString::fromStdString(dir.File("picture.xpm"));

    EXPECT_TRUE(qKelo7310::QStringCovertPixmap(path).isNull());
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("picture.xpm"), kGuiUtilityXpm));
    const QPixmap first = qKelo7310::QStringCovertPixmap(path);
    ASSERT_FALSE(first.isNull());  // the earlier miss was not cached
    EXPECT_EQ(first.size(), QSize(3, 2));

    ASSERT_TRUE(QFile::remove(path));
    const QPixmap second = qKelo7310::QStringCovertPixmap(path);
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    QPixmapCache::remove(path);
}

TEST(GuiUtilityIconTest, FirstResourceFolderWins) {
    EXPECT_EQ(qKelo7310::CreateIconSet("kelotest_first_and_last.xpm").availableSizes(), QList<QSize>{QSize(2, 2)});
    EXPECT_EQ(qKelo7310::CreateIconSet("kelotest_menubar_and_tab.xpm").availableSizes(), QList<QSize>{QSize(2, 2)});
    EXPECT_TRUE(qKelo7310::CreateIconSet("kelotest_nowhere.xpm").isNull());
}

// Whether each listed point lies in the region.
void GuiUtilityExpectPoints(const QRegion& region, std::initializer_list<QPoint> inside,
                            std::initializer_list<QPoint> outside) {
    for (const QPoint& p : inside) {
        EXPECT_TRUE(region.contains(p)) << p.x() << "," << p.y();
    }
    for (const QPoint& p : outside) {
        EXPECT_FALSE(region.contains(p)) << p.x() << "," << p.y();
    }
}

TEST(GuiUtilityShapeTest, RadiusZeroGivesTheWholeRectangle) {
    const QRect rect(10, 20, 100, 50);
    EXPECT_EQ(qKelo7310::RoundedRect(rect, 0), QRegion(rect));
    EXPECT_EQ(qKelo7310::RoundedLeftRect(rect, 0), QRegion(rect));
    EXPECT_EQ(qKelo7310::RoundedRightRect(rect, 0), QRegion(rect));
    EXPECT_EQ(qKelo7310::RoundedTopRect(rect, 0), QRegion(rect));
}

TEST(GuiUtilityShapeTest, OnlyTheNamedCornersAreRounded) {
    const QRect rect(0, 0, 100, 60);  // right 99, bottom 59
    const QPoint tl(0, 0), tr(99, 0), bl(0, 59), br(99, 59);
    const QPoint edges[] = {QPoint(50, 0), QPoint(50, 59), QPoint(0, 30), QPoint(99, 30)};

    const QRegion all = qKelo7310::RoundedRect(rect, 10);
    GuiUtilityExpectPoints(all, {edges[0], edges[1], edges[2], edges[3], QPoint(5, 5)}, {tl, tr, bl, br});
    EXPECT_EQ(all.boundingRect(), rect);  // never larger than the window

    GuiUtilityExpectPoints(qKelo7310::RoundedLeftRect(rect, 10), {tr, br, edges[2]}, {tl, bl});
    GuiUtilityExpectPoints(qKelo7310::RoundedRightRect(rect, 10), {tl, bl, edges[3]}, {tr, br});
    GuiUtilityExpectPoints(qKelo7310::RoundedTopRect(rect, 10), {bl, br, edges[1]}, {tl, tr});
    for (const QRegion& region : {qKelo7310::RoundedLeftRect(rect, 10), qKelo7310::RoundedRightRect(rect, 10),
                                  qKelo7310::RoundedTopRect(rect, 10)}) {
        EXPECT_EQ(region.boundingRect(), rect);
    }
}

TEST(GuiUtilityDisplayTest, FileSizeTexts) {
    const QLocale previous;
    QLocale::setDefault(QLocale::c());
    const struct {
        quint64 bytes;
        const char* text;
    } rows[] = {
        {0, "0 bytes"},
        {1023, "1023 bytes"},
        {1024, "1 KB"},
        {1048575, "1023 KB"},
        {1048576, "1.0 MB"},
        {1610612736, "1.50 GB"},
        {Q_UINT64_C(1) << 40, "1.000 TB"},
        {(Q_UINT64_C(5) << 40) + (Q_UINT64_C(1) << 39), "5.500 TB"},
        {~Q_UINT64_C(0), "16777216.000 TB"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(qKelo7310::GetFileSize(row.bytes).toStdString(), row.text) << row.bytes;
    }
    // The default locale writes the number.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(qKelo7310::GetFileSize(1610612736).toStdString(), "1,50 GB");
    QLocale::setDefault(previous);
}

TEST(GuiUtilityDisplayTest, VideoFitsTheAreaKeepingItsAspect) {
    const struct {
        int srcW, srcH, areaW, areaH, w, h;
    } rows[] = {
        {1920, 1080, 800, 600, 800, 450},
        {0, 0, 800, 600, 800, 600},
        {-4, 3, 800, 600, 800, 600},
        {600, 800, 800, 600, 450, 600},
        {800, 600, 800, 600, 800, 600},
        {704, 576, 333, 222, 271, 222},  // truncated, not rounded
        {7680, 4320, 65535, 65535, 65535, 36863},
    };
    for (const auto& row : rows) {
        int w = -1, h = -1;
        qKelo7310::GetShowWindowsSize(row.srcW, row.srcH, row.areaW, row.areaH, w, h);
        EXPECT_EQ(w, row.w) << row.srcW << "x" << row.srcH << " in " << row.areaW << "x" << row.areaH;
        EXPECT_EQ(h, row.h) << row.srcW << "x" << row.srcH << " in " << row.areaW << "x" << row.areaH;
    }
}

TEST(GuiUtilityDisplayTest, MonthDaysAndEventNames) {
    const struct {
        int month, day;
        bool valid;
    } days[] = {
        {2, 29, true},   {2, 30, false}, {2, 31, false}, {4, 31, false}, {6, 31, false}, {9, 31, false},
        {11, 31, false}, {1, 31, true},  {12, 31, true}, {4, 30, true},  {13, 40, true},  // ranges are not its business
    };
    for (const auto& row : days) {
        EXPECT_EQ(qKelo7310::ParseMonthValid(row.month, row.day), row.valid) << row.month << "/" << row.day;
    }

    const struct {
        int type;
        const char* name;
    } events[] = {
        {0, "None"},  {1, "Timer"},       {14, "Resize"}, {27, "HideToParent"},
        {63, "Drop"}, {129, "HoverMove"}, {15, "15"},     {1000, "1000"},
    };
    for (const auto& row : events) {
        EXPECT_EQ(qKelo7310::GetEventName(static_cast<QEvent::Type>(row.type)).toStdString(), row.name);
    }
}

TEST(GuiUtilityScreenTest, PointsAreKeptOnTheScreen) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    const QPoint inside = area.center();
    EXPECT_EQ(qKelo7310::GetAvailablePoint(inside), inside);
    EXPECT_EQ(qKelo7310::GetAvailablePoint(QPoint(area.left() - 50, inside.y())), QPoint(area.left(), inside.y()));
    EXPECT_EQ(qKelo7310::GetAvailablePoint(QPoint(area.right() + 9, area.bottom() + 9)), area.bottomRight());
    EXPECT_EQ(qKelo7310::GetAvailablePoint(QPoint(area.left() - 1, area.top() - 1)), area.topLeft());
}

TEST(GuiUtilityWidgetTest, DragFilesSortingAndIndependentWindow) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.jpg"), QUrl("http://host/b.jpg"), QUrl::fromLocalFile("/tmp/c d.jpg")});
    EXPECT_EQ(qKelo7310::GetDragFiles(&data), (QStringList{"/tmp/a.jpg", "/tmp/c d.jpg"}));
    EXPECT_TRUE(qKelo7310::GetDragFiles(nullptr).isEmpty());

    const QRect left(1, 9, 5, 5), right(7, 2, 5, 5);
    EXPECT_TRUE(qKelo7310::SortRectByX(&left, &right));
    EXPECT_FALSE(qKelo7310::SortRectByX(&right, &left));
    EXPECT_FALSE(qKelo7310::SortRectByX(&left, &left));
    EXPECT_TRUE(qKelo7310::SortRectByY(&right, &left));

    QWidget window;
    QWidget* panel = new QWidget(&window);
    QWidget* popup = new QWidget(panel, Qt::Popup);
    QWidget* button = new QWidget(popup);
    EXPECT_EQ(qKelo7310::GetIndependentWindow(button), popup);
    EXPECT_EQ(qKelo7310::GetIndependentWindow(panel), &window);
    EXPECT_EQ(qKelo7310::GetIndependentWindow(&window), &window);
    EXPECT_EQ(qKelo7310::GetIndependentWindow(nullptr), nullptr);
}

TEST(GuiUtilityTitleTest, CustomisationReplacesTitleAndVersion) {
    // The customised texts stay for the life of the process, whose later
    // tests (and this one again, repeated) expect the built-in ones: they
    // are loaded in a process of their own.
    if (qEnvironmentVariableIsEmpty("KELO_TEST_CHILD")) {
        EXPECT_EQ(0, kelotest::RunThisTestProgram("GuiUtilityTitleTest.CustomisationReplacesTitleAndVersion", {}));
        return;
    }
    kelotest::TestDir dir;
    GuiUtilityExeDir redirect(dir);
    // Nothing beside the program: the built-in texts.
    EXPECT_EQ(qKelo7310::GetWindowTitle(), QStringLiteral("Kelo-7310"));
    EXPECT_EQ(qKelo7310::GetSoftwareVersion(), QStringLiteral("v1.02.03.02"));

    const QByteArray name = QByteArray("Gate \xe5\x95\x8a");
    const QByteArray version("v9.1\0junk", 9);  // only the text before a zero counts
    const std::string xml = "<Custom><appname>" + name.toBase64().toStdString() + "</appname><version>" +
                            version.toBase64().toStdString() + "</version></Custom>";
    ASSERT_TRUE(kelotest::WriteFileBytes(dir.File("custom.xml"), xml));
    ASSERT_TRUE(Kelo7310::CSingleton<CCustomConfigMgr>::Instance()->LoadCustomXml(
        QString::fromStdString(dir.File("custom.xml"))));
    EXPECT_EQ(qKelo7310::GetWindowTitle(), QString::fromUtf8(name));
    EXPECT_EQ(qKelo7310::GetSoftwareVersion(), QStringLiteral("v9.1"));
}

}  // namespace
