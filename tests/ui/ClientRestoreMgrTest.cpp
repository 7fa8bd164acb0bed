// The window restore file and the live record of the page frames.
#include "Public/CClientReaderProperty.h"
#include "Public/CUiSingleton.h"
#include "Public/ClientRestoreMgr.h"
#include "TestDir.h"

#include <QPointer>
#include <QWidget>

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using PageType = qKelo7310::struFrameTypeData::FrameType;

constexpr PageType PageOfType(int type) { return static_cast<PageType>(type); }

const QVector<QRect> kOneScreen = {QRect(0, 0, 1920, 1080)};
const QVector<QRect> kTwoScreens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1400)};

class ClientRestoreMgrTest : public ::testing::Test {
protected:
    bool Load(const std::string& views, const QVector<QRect>& screens = kOneScreen) {
        const std::string path = m_dir.File("ClientRestore.xml");
        kelotest::WriteFileBytes(
            path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Kelo-7310>\n" + views + "</Kelo-7310>\n");
        return m_restore.LoadXml(QString::fromStdString(path), screens);
    }

    std::vector<int> Pages(int reader) const {
        std::vector<int> pages;
        for (PageType type : m_restore.GetReaderProperty(reader)->GetValues()) {
            pages.push_back(type);
        }
        return pages;
    }

    kelotest::TestDir m_dir;
    ClientRestoreMgr m_restore;
};

TEST_F(ClientRestoreMgrTest, MissingAttributesReadAsMinusOne) {
    ASSERT_TRUE(Load("<Views/>\n"));
    ASSERT_TRUE(m_restore.IsLoaded());
    ASSERT_EQ(m_restore.GetReaderCount(), 1);
    const CClientReaderProperty* reader = m_restore.GetReaderProperty(0);
    EXPECT_EQ(reader->GetScreenNumber(), -1);
    EXPECT_EQ(reader->GetCurrentValue(), -1);
    EXPECT_TRUE(reader->IsWindowFullScreen());
    EXPECT_TRUE(reader->IsWindowMaximized());
    EXPECT_EQ(reader->GetXPos(), -1);
    EXPECT_EQ(reader->GetYPos(), -1);
    EXPECT_EQ(reader->GetWidth(), -1);
    EXPECT_EQ(reader->GetHeight(), -1);
    EXPECT_TRUE(reader->GetValues().isEmpty());
    EXPECT_EQ(m_restore.GetReaderProperty(1), nullptr);
    EXPECT_EQ(m_restore.GetReaderProperty(-1), nullptr);
}

TEST_F(ClientRestoreMgrTest, APageBelongsToTheFirstWindowThatListsIt) {
    ASSERT_TRUE(
        Load("<Views Screen=\"0\" ViewType=\"2\" WindowFullScreen=\"0\" WindowMaximized=\"1\" X=\"0\" Y=\"22\" "
             "Width=\"1280\" Height=\"778\"><View>1</View><View>2</View><View>2</View></Views>\n"
             "<Other><View>5</View></Other>\n"
             "<Views><View>2</View><Tab>4</Tab><View/><View>1</View></Views>\n"));
    ASSERT_EQ(m_restore.GetReaderCount(), 2);
    const CClientReaderProperty* first = m_restore.GetReaderProperty(0);
    EXPECT_EQ(first->GetCurrentValue(), 2);
    EXPECT_FALSE(first->IsWindowFullScreen());
    EXPECT_TRUE(first->IsWindowMaximized());
    EXPECT_EQ(first->GetYPos(), 22);
    EXPECT_EQ(Pages(0), (std::vector<int>{1, 2, 2}));
    // Pages 2 and 1 went to the first window; another tag counts, no text is -1.
    EXPECT_EQ(Pages(1), (std::vector<int>{4, -1}));
    EXPECT_TRUE(m_restore.IsHasValue(PageOfType(4)));
    EXPECT_FALSE(m_restore.IsHasValue(PageOfType(5)));
}

TEST_F(ClientRestoreMgrTest, UnreadableFilesLoadNothing) {
    EXPECT_FALSE(m_restore.LoadXml(QString::fromStdString(m_dir.File("none.xml")), kOneScreen));
    EXPECT_FALSE(m_restore.IsLoaded());
    kelotest::WriteFileBytes(m_dir.File("bad.xml"), "<Kelo-7310><Views>");
    EXPECT_FALSE(m_restore.LoadXml(QString::fromStdString(m_dir.File("bad.xml")), kOneScreen));
    EXPECT_EQ(m_restore.GetReaderCount(), 0);
}

TEST_F(ClientRestoreMgrTest, ScreenRulesOverGivenScreens) {
    struct Row {
        const char* what;
        int y, screen;
        QVector<QRect> screens;
        int expected;
    };
    const Row yRows[] = {
        {"below the primary's height", 1200, 0, kOneScreen, 0},
        {"on the primary", 1079, 0, kOneScreen, 1079},
        {"-1 is above any height", -1, 0, kOneScreen, -1},
        {"screen 2 of two: the second's height", 1200, 2, kTwoScreens, 1200},
        {"screen 1 of two: index 0, the primary", 1200, 1, kTwoScreens, 0},
        {"a number past the list: the last screen", 1300, 7, kTwoScreens, 1300},
        {"missing screen: the primary", 1200, -1, kTwoScreens, 0},
    };
    for (const Row& row : yRows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(ClientRestoreMgr::RestoredYPos(row.y, row.screen, row.screens), row.expected);
    }

    struct Fit {
        const char* what;
        const char* attributes;
        QVector<QRect> screens;
        int x, y, screen;
    };
    const Fit fits[] = {
        {"inside its screen stays", "Screen=\"1\" X=\"2000\" Y=\"100\" Width=\"400\" Height=\"300\"", kTwoScreens, 2000,
         100, 1},
        {"off its screen moves to (0, 0) on screen 0", "Screen=\"0\" X=\"2000\" Y=\"100\" Width=\"400\" Height=\"300\"",
         kTwoScreens, 0, 0, 0},
        {"a number past the list answers the primary", "Screen=\"5\" X=\"100\" Y=\"100\" Width=\"400\" Height=\"300\"",
         kTwoScreens, 100, 100, 5},
        {"a number past the list, off the primary", "Screen=\"5\" X=\"2000\" Y=\"100\" Width=\"400\" Height=\"300\"",
         kTwoScreens, 0, 0, 0},
        {"no size moves", "Screen=\"0\" X=\"10\" Y=\"10\"", kOneScreen, 0, 0, 0},
    };
    for (const Fit& fit : fits) {
        SCOPED_TRACE(fit.what);
        m_restore.Clear();
        ASSERT_TRUE(Load(std::string("<Views ") + fit.attributes + "/>\n", fit.screens));
        const CClientReaderProperty* reader = m_restore.GetAvailableReaderProperty(0, fit.screens);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->GetXPos(), fit.x);
        EXPECT_EQ(reader->GetYPos(), fit.y);
        EXPECT_EQ(reader->GetScreenNumber(), fit.screen);
    }
    EXPECT_EQ(m_restore.GetAvailableReaderProperty(1, kOneScreen), nullptr);

    m_restore.Clear();
    ASSERT_TRUE(Load("<Views Screen=\"0\" Y=\"1200\"/>\n<Views Screen=\"0\" Y=\"1000\"/>\n"));
    EXPECT_EQ(m_restore.GetReaderProperty(0)->GetYPos(), 0);
    EXPECT_EQ(m_restore.GetReaderProperty(1)->GetYPos(), 1000);
}

TEST_F(ClientRestoreMgrTest, SavingWithoutFramesWritesTheRootOnly) {
    const std::string path = m_dir.File("ClientRestore.xml");
    ASSERT_TRUE(m_restore.SaveXml(QString::fromStdString(path)));
    EXPECT_EQ(kelotest::ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Kelo-7310/>\n");
}

TEST_F(ClientRestoreMgrTest, FramesAreSavedAndReadBack) {
    QWidget main;
    main.move(30, 40);
    main.resize(800, 600);
    QWidget frame;
    frame.move(100, 120);
    frame.resize(640, 480);
    auto* mainFrame = new QWidget(&main);
    m_restore.RecordWnd(0, mainFrame, &main);
    m_restore.RecordWnd(1, &frame, &frame);
    m_restore.InsertValue(0, 0, PageOfType(1));
    m_restore.InsertValue(0, 5, PageOfType(2));
    m_restore.InsertValue(1, 0, PageOfType(5));
    m_restore.SetCurrentValue(0, PageOfType(2));
    m_restore.SetCurrentValue(1, PageOfType(5));
    const std::string path = m_dir.File("ClientRestore.xml");
    ASSERT_TRUE(m_restore.SaveXml(QString::fromStdString(path)));
    // The records own nothing here: the frame is a stack object.
    m_restore.RemoveWnd(1);

    ClientRestoreMgr reread;
    ASSERT_TRUE(reread.LoadXml(QString::fromStdString(path), {QRect(0, 0, 1920, 1080)}));
    ASSERT_EQ(reread.GetReaderCount(), 2);
    const CClientReaderProperty* first = reread.GetReaderProperty(0);
    EXPECT_EQ(first->GetScreenNumber(), 0);
    EXPECT_EQ(first->GetCurrentValue(), 2);
    EXPECT_EQ(first->GetXPos(), 30);
    EXPECT_EQ(first->GetYPos(), 40);
    EXPECT_EQ(first->GetWidth(), 800);
    EXPECT_EQ(first->GetHeight(), 600);
    EXPECT_FALSE(first->IsWindowFullScreen());
    EXPECT_FALSE(first->IsWindowMaximized());
    EXPECT_EQ(first->GetValues(), (QVector<PageType>{PageOfType(1), PageOfType(2)}));
    const CClientReaderProperty* second = reread.GetReaderProperty(1);
    EXPECT_EQ(second->GetXPos(), 100);
    EXPECT_EQ(second->GetWidth(), 640);
    EXPECT_EQ(second->GetValues(), (QVector<PageType>{PageOfType(5)}));
}

TEST_F(ClientRestoreMgrTest, PagesMoveBetweenWindows) {
    QWidget one;
    QWidget two;
    m_restore.RecordWnd(0, &one, nullptr);
    m_restore.RecordWnd(1, &two, &two);
    m_restore.RecordWnd(1, &one, nullptr);  // the same id again: found second
    for (int type : {1, 2, 3}) {
        m_restore.InsertValue(0, 99, PageOfType(type));
    }
    m_restore.InsertValue(1, -4, PageOfType(4));
    EXPECT_EQ(m_restore.Values(0), (QList<PageType>{PageOfType(1), PageOfType(2), PageOfType(3)}));
    EXPECT_EQ(m_restore.Values(1), (QList<PageType>{PageOfType(4)}));

    m_restore.InsertValue(1, 1, PageOfType(2));  // out of window 0, into window 1
    EXPECT_EQ(m_restore.Values(0), (QList<PageType>{PageOfType(1), PageOfType(3)}));
    EXPECT_EQ(m_restore.Values(1), (QList<PageType>{PageOfType(4), PageOfType(2)}));
    m_restore.InsertValue(1, 0, PageOfType(2));  // already there: moves to the front
    EXPECT_EQ(m_restore.Values(1), (QList<PageType>{PageOfType(2), PageOfType(4)}));
    m_restore.InsertValue(7, 0, PageOfType(3));  // no such window: taken out everywhere
    EXPECT_EQ(m_restore.Values(0), (QList<PageType>{PageOfType(1)}));
    EXPECT_EQ(m_restore.FindValue(PageOfType(3)), -1);

    m_restore.MoveValue(1, 0, 2);  // out of range: nothing
    m_restore.MoveValue(1, 0, 1);
    EXPECT_EQ(m_restore.Values(1), (QList<PageType>{PageOfType(4), PageOfType(2)}));
    m_restore.RemoveValue(1, PageOfType(4));
    EXPECT_EQ(m_restore.Values(1), (QList<PageType>{PageOfType(2)}));

    EXPECT_EQ(m_restore.FindValue(PageOfType(2)), 1);
    EXPECT_EQ(m_restore.GetWndByValue(PageOfType(2)), &two);
    EXPECT_EQ(m_restore.GetParentWndByValue(PageOfType(1)), nullptr);
    EXPECT_EQ(m_restore.GetWndById(1), &two);
    EXPECT_EQ(m_restore.GetParentWndById(1), &two);
    EXPECT_EQ(m_restore.GetWndById(9), nullptr);
    m_restore.SetCurrentValue(1, PageOfType(5));
    EXPECT_EQ(m_restore.GetCurrentValue(1), 5);
    EXPECT_EQ(m_restore.GetCurrentValue(0), 1);
    EXPECT_EQ(m_restore.GetCurrentValue(9), -1);
    m_restore.RemoveWnd(1);
    EXPECT_EQ(m_restore.GetWndById(1), &one);    // the second record with id 1
    EXPECT_EQ(m_restore.GetCurrentValue(1), 5);  // it was changed too
    m_restore.RemoveWnd(1);
    m_restore.RemoveWnd(0);
    EXPECT_TRUE(m_restore.Values(0).isEmpty());
}

// A page frame of its own that leaves the restore record when it goes.
class RestoreFrame : public QWidget {
public:
    RestoreFrame(ClientRestoreMgr& restore, int id, QWidget* parent) : QWidget(parent), m_restore(restore), m_id(id) {
        m_restore.RecordWnd(id, this, parent != nullptr ? parent : this);
    }
    ~RestoreFrame() override { m_restore.RemoveWnd(m_id); }

private:
    ClientRestoreMgr& m_restore;
    int m_id;
};

TEST_F(ClientRestoreMgrTest, ClearDestroysFramesOfTheirOwnOnce) {
    QWidget main;
    QPointer<RestoreFrame> inMain = new RestoreFrame(m_restore, 0, &main);
    QPointer<RestoreFrame> own = new RestoreFrame(m_restore, 1, nullptr);
    QPointer<RestoreFrame> another = new RestoreFrame(m_restore, 2, nullptr);
    delete another.data();  // goes by itself first: its record goes with it
    EXPECT_EQ(m_restore.GetWndById(2), nullptr);
    ASSERT_TRUE(Load("<Views><View>1</View></Views>\n"));

    m_restore.Clear();
    EXPECT_TRUE(own.isNull());
    EXPECT_FALSE(inMain.isNull());
    EXPECT_EQ(m_restore.GetReaderCount(), 0);
    EXPECT_EQ(m_restore.GetWndById(0), nullptr);
    EXPECT_TRUE(m_restore.IsLoaded());
    delete inMain.data();
}

TEST_F(ClientRestoreMgrTest, AFailedSaveKeepsThePreviousFile) {
    const std::string folder = m_dir.File("restore/");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "ClientRestore.xml";
    QWidget frame;
    m_restore.RecordWnd(1, &frame, &frame);
    m_restore.InsertValue(1, 0, PageOfType(4));
    ASSERT_TRUE(m_restore.SaveXml(QString::fromStdString(path)));
    const std::string before = kelotest::ReadFileBytes(path);
    m_restore.InsertValue(1, 1, PageOfType(5));

    // Root writes into a read-only folder all the same, so as root the save
    // runs with the file rights of an ordinary user.
    ASSERT_EQ(::chmod(m_dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ::setfsuid(65534);
    }
    const bool savedReadOnly = m_restore.SaveXml(QString::fromStdString(path));
    if (root) {
        ::setfsuid(0);
    }
    ::chmod(folder.c_str(), 0755);
    EXPECT_FALSE(savedReadOnly);
    EXPECT_EQ(kelotest::ReadFileBytes(path), before);

    // A write that breaks off half-way (a file-size limit) keeps it too.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 16;
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved16 = m_restore.SaveXml(QString::fromStdString(path));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved16);
    EXPECT_EQ(kelotest::ReadFileBytes(path), before);
    m_restore.RemoveWnd(1);
}

struct Counted {
    Counted() { ++made; }
    static std::atomic<int> made;
};
std::atomic<int> Counted::made{0};

TEST(CUiSingletonTest, ConcurrentFirstCallsMakeOneInstance) {
    std::atomic<bool> go{false};
    std::vector<Counted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&go, &seen, i] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            seen[i] = CUiSingleton<Counted>::Instance();
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Counted::made.load(), 1);
    for (Counted* instance : seen) {
        EXPECT_EQ(instance, CUiSingleton<Counted>::Instance());
    }
}

}  // namespace
