/*
 * Checks the text and pop-up helpers of CBusinessInterfaceMgr without a real modal box ever
 * opening. The fixture hooks a handler into CModalSeam that records each box and answers Ok, and
 * the tests compare the recorded kind, title, text and thread with what they expect. Failure texts
 * are built from the error pair that a test stores in CYKRemErrorCode first. A call from another
 * thread reaches the recorder only once the GUI thread processes its events.
 */
#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Message/CBusinessInterfaceMgr.h"
#include "CYKRemErrorCode.h"
#include "Public/CModalSeam.h"
#include "Public/Information/CInformationDlg.h"

namespace {

using YKConfig::CBusinessInterfaceMgr;
using YKConfig::CModalSeam;

struct SShownBox {
    CModalSeam::Kind kind;
    QString title;
    QString text;
    bool onGuiThread;
};

// Answers every box through the seam and records it.
class YKConfigBusinessInterfaceMgrTest : public ::testing::Test {
protected:
    YKConfigBusinessInterfaceMgrTest()
        : m_hooks([this](CModalSeam::Kind kind, const QString& title, const QString& text,
                         QMessageBox::StandardButtons buttons) {
              // Each box must offer Ok alone; one with other buttons fails here even when its
              // title and text are right.
              EXPECT_EQ(QMessageBox::StandardButtons(QMessageBox::Ok), buttons);
              m_shown.push_back({kind, title, text, QThread::currentThread() == qApp->thread()});
              return QMessageBox::Ok;
          }) {}
    void SetUp() override {
        m_service = CBusinessInterfaceMgr::Instance();
        ASSERT_NE(nullptr, m_service);
    }
    // The error pair lives in a singleton that outlives the fixture, so it is zeroed to keep one
    // test's failure out of the next one's texts.
    void TearDown() override { CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0); }

    // The handler writes to m_shown through this, so a box may open only while the fixture is
    // fully constructed.
    CModalSeam::ScopedHooks m_hooks;
    std::vector<SShownBox> m_shown;
    CBusinessInterfaceMgr* m_service = nullptr;
};

TEST_F(YKConfigBusinessInterfaceMgrTest, InformationFromAWorkerOpensOnTheGuiThread) {
    std::thread worker([this] {
        EXPECT_EQ(m_service, CBusinessInterfaceMgr::Instance());
        m_service->ShowInformation(QStringLiteral("Search finished"), nullptr);
    });
    // The GUI thread is blocked in this join, so the join returns only because ShowInformation
    // posts its box and does not wait for it.
    worker.join();
    EXPECT_TRUE(m_shown.empty()) << "queued to the GUI thread, not shown on the worker";
    // Bounded at 100 rounds, so a box that never arrives fails the size check below instead of
    // hanging the test.
    for (int round = 0; round < 100 && m_shown.empty(); ++round) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(1u, m_shown.size());
    EXPECT_TRUE(m_shown[0].onGuiThread);
    EXPECT_EQ(CModalSeam::Information, m_shown[0].kind);
    EXPECT_EQ("Information", m_shown[0].title.toStdString());
    EXPECT_EQ("Search finished", m_shown[0].text.toStdString());
}

TEST_F(YKConfigBusinessInterfaceMgrTest, EmptyTextsShowNothingExceptTheListForm) {
    m_service->ShowInformation(QString(), nullptr);
    m_service->ShowInformation(QString(), QStringLiteral("Title"), nullptr);
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 0);
    // The last argument asks for a box, yet with the pair at (0, 0) the text is empty and no box
    // opens.
    EXPECT_EQ("", m_service->ShowLastErrorInfoInConfig(nullptr, QStringLiteral("quota"), false, true).toStdString());
    EXPECT_TRUE(m_shown.empty());

    // The list form opens a box even for an empty list, with empty text. An empty title falls back
    // to "Information", as the second call shows.
    m_service->ShowInformation(nullptr, QList<QString>(), QStringLiteral("Saving"));
    m_service->ShowInformation(nullptr, {QStringLiteral("one"), QStringLiteral("two")}, QString());
    m_service->ShowInformation(QStringLiteral("text"), QStringLiteral("Own title"), nullptr);
    ASSERT_EQ(3u, m_shown.size());
    EXPECT_EQ("", m_shown[0].text.toStdString());
    EXPECT_EQ("Saving", m_shown[0].title.toStdString());
    EXPECT_EQ("one\ntwo", m_shown[1].text.toStdString());
    EXPECT_EQ("Information", m_shown[1].title.toStdString());
    EXPECT_EQ("Own title", m_shown[2].title.toStdString());
}

TEST_F(YKConfigBusinessInterfaceMgrTest, FailureTextsJoinThePagesWordsWithTheErrorText) {
    // Kind 1 puts the library's name into the text and 7 is the code in brackets. The third
    // argument of the calls below picks "Get" or "Save", the fourth whether a box opens as well.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 7);
    EXPECT_EQ("Get hard disk failed.Error code is XRNetSDK.dll[7].(Failed to connect to the device.)",
              m_service->ShowLastErrorInfoInConfig(nullptr, QStringLiteral("hard disk"), true, false).toStdString());
    EXPECT_TRUE(m_shown.empty());
    const QString saved = m_service->ShowLastErrorInfoInConfig(nullptr, QStringLiteral("hard disk"), false, true);
    EXPECT_EQ("Save hard disk failed.Error code is XRNetSDK.dll[7].(Failed to connect to the device.)",
              saved.toStdString());
    ASSERT_EQ(1u, m_shown.size());
    EXPECT_EQ("Error", m_shown[0].title.toStdString());
    EXPECT_EQ(saved, m_shown[0].text);

    // The serial form takes its code from the argument: the stored pair is still (1, 7), but the
    // text says 5 and names no library. Code 0 gives an empty text without even the prefix.
    EXPECT_EQ("Search: Error code is [5].",
              m_service->ShowLastErrorInfoSerial(nullptr, 5, QStringLiteral("Search: "), false).toStdString());
    EXPECT_EQ("", m_service->ShowLastErrorInfoSerial(nullptr, 0, QStringLiteral("Search: "), true).toStdString());
    EXPECT_EQ(1u, m_shown.size());
}

TEST_F(YKConfigBusinessInterfaceMgrTest, SeveralChannelsFailureText) {
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, 7);
    // Channels below firstIp are named by their own number, the others as channel - firstIp + 1.
    // With firstIp 33, channel 34 becomes IP channel 2; with firstIp 0, channels 0 and 2 become 1
    // and 3. A list of one channel gives the single-failure text, and no failures or no channels
    // give none.
    const std::vector<int> many{0, 1, 2, 3, 33, 34};
    const struct {
        std::map<int, int> failed;
        std::vector<int> channels;
        int firstIp;
        const char* text;
    } cases[] = {
        {{{1, 7}, {3, 7}, {33, 7}, {34, 7}}, many, 33, "Analog channnel1,3 and IP channel1,2 save quota failed."},
        {{{0, 7}, {2, 7}}, many, 0, "IP channel1,3 save quota failed."},
        {{{1, 7}, {3, 7}}, many, 33, "Analog channnel1,3 save quota failed."},
        {{{1, 7}}, {1}, 33, "Save quota failed.Error code is XRNetSDK.dll[7].(Failed to connect to the device.)"},
        {{}, many, 33, ""},
        {{{1, 7}}, {}, 33, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            c.text,
            m_service->ShowLastErrorInfoInConfig(nullptr, c.failed, c.channels, QStringLiteral("quota"), 0, c.firstIp)
                .toStdString());
    }
    EXPECT_TRUE(m_shown.empty()) << "the gathered texts are shown by the page";
}

TEST_F(YKConfigBusinessInterfaceMgrTest, NotSupportedIsOnlyTheSdksNumber) {
    const struct {
        int kind, code;
        bool notSupported;
    } cases[] = {
        {1, 23, true}, {0, 23, false}, {1, 22, false}, {1, 0, false}, {4, 23, false},
    };
    // Kind and code must both match: 23 under kind 0 or 4 is not "not supported", nor is 22 under
    // kind 1.
    for (const auto& c : cases) {
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(c.kind, c.code);
        EXPECT_EQ(c.notSupported, m_service->IsNotSupportForXRNetSDK()) << c.kind << "," << c.code;
    }
}

TEST_F(YKConfigBusinessInterfaceMgrTest, PopUpsGoToTheSharedNotice) {
    // The notice is shared by the whole process and may be left over from an earlier test, so it
    // is hidden first; it may also not exist yet, hence the null check below.
    m_service->HideInformation();
    m_service->ShowInfoAtRightBottomANDAddEvent(QString(), nullptr);
    if (YKConfig::CInformationDlg* earlier = YKConfig::CInformationDlg::SharedNotice()) {
        EXPECT_FALSE(earlier->isVisible()) << "an empty text shows nothing";
    }
    m_service->ShowInfoAtRightBottomANDAddEvent(QStringLiteral("Saved."), nullptr);
    YKConfig::CInformationDlg* notice = YKConfig::CInformationDlg::SharedNotice();
    ASSERT_NE(nullptr, notice);
    EXPECT_TRUE(notice->isVisible());
    m_service->HideInformation();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(m_shown.empty());
}

}  // namespace
