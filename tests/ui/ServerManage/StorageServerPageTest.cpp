// The storage server page: buttons by right and selection, the limit, the
// search and sort, removing from a sorted and filtered view, the login
// before configuration, and the online search.
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTest>

#include <algorithm>

#include "Alarm/Core/CAlarmMgr.h"
#include "ServerManage/CAddNvrDialog.h"
#include "BusinessRelated/CErrorInfoMgr.h"
#include "ServerManage/CNVRConfig.h"
#include "ServerManage/CNVRManage.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Public/LineEdit/CFilterLineEdit.h"
#include "ServerPagesFixture.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;
using Kelo7310::CNVR;
using Kelo7310::tagPermissionData;

class StorageServerPageTest : public ServerPagesFixture {
protected:
    // Config logs in to the server on the GUI thread, and waits for the
    // answer (one nobody gives too).
    static void ClickConfig(QWidget& page) {
        kelotest::AdvanceClockDuring([&page] { Field<QPushButton>(page, "m_pConfigBtn")->click(); });
    }
    // Add, Modify, Remove, Config and "Show online devices" as a word of
    // five letters (E enabled, - disabled).
    static std::string Buttons(CNVRManage& page) {
        std::string states;
        for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn", "m_pORBISBtn"}) {
            states += Field<QPushButton>(page, name)->isEnabled() ? 'E' : '-';
        }
        return states;
    }
    static void Search(CNVRManage& page, const char* text) {
        Field<CFilterLineEdit>(page, "m_pSearchEdit")->setText(text);
    }
    // Sixteen registered servers, three of them named "lab ...".
    static void SixteenServers() {
        for (int i = 0; RegisteredServers() < CNVRManage::kMaxServers; ++i) {
            const std::string name = i < 3 ? "lab " + std::to_string(i) : "store " + std::to_string(i);
            Listed(name, "198.51.100." + std::to_string(i + 1));
        }
    }
};

TEST_F(StorageServerPageTest, ButtonsFollowTheRightAndTheSelection) {
    Listed("one", "198.51.100.1");
    Listed("two", "198.51.100.2");
    ASSERT_NE(nullptr, Users()->RegisterUser("boss", "bosspw", Kelo7310::tagUserData::Admin));
    Kelo7310::CUser* boss = Users()->FindUserByName("boss");
    ASSERT_TRUE(Users()->Login("boss", "bosspw"));
    const struct Case {
        bool right;
        std::vector<int> rows;
        const char* states;
    } cases[] = {
        {true, {}, "E---E"},  {true, {0}, "EEEEE"},  {true, {0, 1}, "E-E-E"},
        {false, {}, "-----"}, {false, {0}, "-----"}, {false, {0, 1}, "-----"},
    };
    for (const Case& c : cases) {
        boss->DelAllPermises();
        if (c.right) {
            ASSERT_TRUE(boss->SetPermis(tagPermissionData::NVRManagement, Kelo7310::CUser::s_uNoneParam));
        }
        CNVRManage page;
        Field<CTableView>(page, "m_pTreeView")->selectionModel()->clearSelection();
        for (int row : c.rows) {
            Field<CTableView>(page, "m_pTreeView")
                ->selectionModel()
                ->select(page.Proxy()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        EXPECT_EQ(c.states, Buttons(page)) << "303 " << c.right << ", " << c.rows.size() << " selected";
        EXPECT_FALSE(Field<QPushButton>(page, "m_pBtnActive")->isVisibleTo(&page));
    }
}

// The limit counts every server, also those the search hides, and refuses
// before any dialog: from Add and from one device of the online search.
TEST_F(StorageServerPageTest, TheLimitCountsServersTheSearchHides) {
    SixteenServers();
    CNVRManage page;
    Search(page, "lab");
    ASSERT_EQ(3, page.Proxy()->rowCount());
    Field<QPushButton>(page, "m_pAddBtn")->click();
    EXPECT_EQ(std::vector<QString>{"NVR number already achieved maximum."}, m_toasts);
    EXPECT_TRUE(m_asked.empty()) << "no dialog";

    m_toasts.clear();
    m_answer = [](QDialog& dialog) {
        auto* search = qobject_cast<QtOrbis*>(&dialog);
        EXPECT_NE(nullptr, search);
        return search == nullptr ? static_cast<int>(QDialog::Rejected)
                                 : AnswerSearch(*search, {{"KS-SS16-NEW", "192.0.2.55", 8000}});
    };
    Field<QPushButton>(page, "m_pORBISBtn")->click();
    EXPECT_EQ(std::vector<QString>{"NVR number already achieved maximum."}, m_toasts);
    ASSERT_FALSE(m_asked.empty());
    EXPECT_EQ("Online Device", m_asked.front());
    EXPECT_EQ(m_asked.end(), std::find(m_asked.begin(), m_asked.end(), QString("Add NVR"))) << "no add dialog";
    EXPECT_EQ(CNVRManage::kMaxServers, RegisteredServers());
}

// The search is trimmed, case-insensitive and literal, on the nick name; the
// address sorts by its numbers.
TEST_F(StorageServerPageTest, SearchIsLiteralAndTheAddressSortsByNumber) {
    Listed("Lab NVR", "10.0.0.10");
    Listed("my lab", "10.0.0.2");
    Listed("NVR 2", "10.0.0.9");
    Listed("v1.2 (east)", "10.0.0.3");
    CNVRManage page;
    page.resize(900, 400);
    page.show();
    const struct Case {
        const char* text;
        std::vector<QString> names;
    } cases[] = {
        {"  lab ", {"Lab NVR", "my lab"}},
        {"LAB", {"Lab NVR", "my lab"}},
        {".", {"v1.2 (east)"}},
        {"(", {"v1.2 (east)"}},
        {"10.0", {}},
        {"", {"Lab NVR", "my lab", "NVR 2", "v1.2 (east)"}},
    };
    for (const Case& c : cases) {
        Search(page, c.text);
        std::vector<QString> shown = Column(page.Proxy(), 0);
        std::vector<QString> expected = c.names;
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, shown) << '"' << c.text << '"';
    }

    QHeaderView* header = Field<CTableView>(page, "m_pTreeView")->header();
    const QPoint ipHeader(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, ipHeader);
    std::vector<QString> order = Column(page.Proxy(), 1);
    if (header->sortIndicatorOrder() == Qt::DescendingOrder) {
        std::reverse(order.begin(), order.end());
    }
    EXPECT_EQ((std::vector<QString>{"10.0.0.2", "10.0.0.3", "10.0.0.9", "10.0.0.10"}), order);
}

// Rows removed from a sorted, filtered view take exactly their servers with
// them: disarmed, logged out and deleted.
TEST_F(StorageServerPageTest, RemovingFromASortedFilteredViewTakesExactlyThoseServers) {
    const CHandle<CNVR> kept = Listed("a keep", "198.51.100.1");
    const CHandle<CNVR> store = Listed("b store", "192.0.2.50");
    const CHandle<CNVR> other = Listed("c store", "198.51.100.3");
    const CHandle<CNVR> last = Listed("d store", "198.51.100.4");
    auto* alarms = Kelo7310::CSingleton<Kelo7310::CAlarmMgr>::Instance();
    for (const auto& server : {kept, store, other, last}) {
        alarms->OnGuard(server);
    }
    ASSERT_TRUE(store->Login());
    const unsigned keptKey = kept->GetLSH();
    const unsigned lastKey = last->GetLSH();
    CNVRManage page;
    Search(page, "store");
    page.Proxy()->sort(0, Qt::DescendingOrder);
    ASSERT_EQ((std::vector<QString>{"d store", "c store", "b store"}), Column(page.Proxy(), 0));

    m_questionAnswer = 0;
    Select(page, page.Proxy(), {1, 2});
    Field<QPushButton>(page, "m_pRemoveBtn")->click();
    EXPECT_EQ(std::vector<QString>{"Are you sure you want to delete selected NVR?"}, m_asked);
    EXPECT_EQ(4, RegisteredServers()) << "cancelled";

    m_questionAnswer = 1;
    simctl::ClearCallLog();
    Select(page, page.Proxy(), {1, 2});
    Field<QPushButton>(page, "m_pRemoveBtn")->click();
    EXPECT_EQ(2, RegisteredServers());
    EXPECT_TRUE(store.Empty());
    EXPECT_TRUE(other.Empty());
    EXPECT_EQ((std::vector<QString>{"d store"}), Column(page.Proxy(), 0));
    EXPECT_EQ(0, Field<CTableView>(page, "m_pTreeView")->currentIndex().row()) << "several removed: row 0";
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_Logout_V30")) << "the logged-in one left the device";
    EXPECT_EQ(2, Count("SELECT COUNT(*) FROM TInfo_NVR"));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_NVR WHERE LSH = " + std::to_string(keptKey)));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM TInfo_NVR WHERE LSH = " + std::to_string(lastKey)));
    EXPECT_FALSE(alarms->FindGuard(kept).Empty());
    EXPECT_FALSE(alarms->FindGuard(last).Empty());
    EXPECT_EQ(2, Count("SELECT COUNT(*) FROM TInfo_AlarmGuard"));

    // One row: the one above it becomes current.
    Search(page, "");
    Select(page, page.Proxy(), {1});
    const QString above = page.Proxy()->index(0, 0).data().toString();
    Field<QPushButton>(page, "m_pRemoveBtn")->click();
    EXPECT_EQ(1, RegisteredServers());
    EXPECT_EQ(0, Field<CTableView>(page, "m_pTreeView")->currentIndex().row());
    EXPECT_EQ(above, Field<CTableView>(page, "m_pTreeView")->currentIndex().data().toString());
}

// Config on a server that does not answer: one notice, no window.
TEST_F(StorageServerPageTest, ConfigOnAnUnreachableServerTellsOnceAndOpensNothing) {
    Listed("far", "198.51.100.77");
    CNVRManage page;
    Reported();
    Select(page, page.Proxy(), {0});
    ClickConfig(page);
    const std::vector<QString> notices = Reported();
    ASSERT_EQ(1u, notices.size());
    EXPECT_TRUE(notices[0].startsWith("far Login failed! ")) << qPrintable(notices[0]);
    EXPECT_GT(notices[0].size(), QString("far Login failed! ").size()) << "with the error text";
    EXPECT_TRUE(m_asked.empty());
}

// Modify and Config act on the one selected row: a current row that a
// Ctrl-click unselected opens nothing.
TEST_F(StorageServerPageTest, ModifyAndConfigWantOneSelectedRow) {
    Listed("one", "198.51.100.1");
    Listed("two", "198.51.100.2");
    CNVRManage page;
    QItemSelectionModel* selection = Field<CTableView>(page, "m_pTreeView")->selectionModel();
    Select(page, page.Proxy(), {0});
    selection->setCurrentIndex(page.Proxy()->index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    ASSERT_TRUE(selection->currentIndex().isValid());
    ASSERT_TRUE(selection->selectedRows().isEmpty());
    page.OnModifyBtn();
    page.OnConfigBtn();
    page.OnDoubleClicked(page.Proxy()->index(0, 0));
    EXPECT_TRUE(m_asked.empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Login_V30"));

    QString prefilled;
    m_answer = [&prefilled](QDialog& dialog) {
        prefilled = dialog.findChild<QLineEdit*>("m_pNickNameLEdit")->text();
        return static_cast<int>(QDialog::Rejected);
    };
    const int two = Column(page.Proxy(), 0)[0] == "two" ? 0 : 1;
    Select(page, page.Proxy(), {two});
    page.OnDoubleClicked(page.Proxy()->index(1 - two, 0));
    EXPECT_EQ((std::vector<QString>{"Connection Settings"}), m_asked);
    EXPECT_EQ("two", prefilled) << "the selected row, not the clicked one";
}

// One device of the search opens the add dialog filled in; several open it
// in batch mode.
TEST_F(StorageServerPageTest, TheOnlineSearchFillsTheAddDialogOrStartsABatch) {
    CNVRManage page;
    std::vector<SearchReport> found = {{"KS-SS16-20240301", "192.0.2.50", 8010}};
    QString filled;
    bool batch = false;
    m_answer = [&](QDialog& dialog) {
        if (auto* search = qobject_cast<QtOrbis*>(&dialog)) {
            return AnswerSearch(*search, found);
        }
        auto* add = qobject_cast<CAddNvrDialog*>(&dialog);
        EXPECT_NE(nullptr, add);
        if (add != nullptr) {
            filled = add->findChild<QLineEdit*>("m_pIpLEdit")->text() + ":" +
                     add->findChild<QLineEdit*>("m_pPortLEdit")->text();
            batch = add->IsBatchAddMode();
        }
        return static_cast<int>(QDialog::Rejected);
    };
    Field<QPushButton>(page, "m_pORBISBtn")->click();
    ASSERT_FALSE(m_asked.empty());
    EXPECT_EQ("Online Device", m_asked.front());
    EXPECT_EQ("Add NVR", m_asked.back());
    EXPECT_EQ("192.0.2.50:8010", filled);
    EXPECT_FALSE(batch);

    m_asked.clear();
    found = {{"KS-SS16-A", "192.0.2.55", 8000}, {"KS-SS16-B", "192.0.2.56", 8000}};
    Field<QPushButton>(page, "m_pORBISBtn")->click();
    ASSERT_FALSE(m_asked.empty());
    EXPECT_EQ("Add NVR", m_asked.back());
    EXPECT_TRUE(batch);
}

// Config logs a server in when needed and opens its configuration window
// once the device information was read; a failed first read opens nothing
// and says so. The server stays logged in.
TEST_F(StorageServerPageTest, ConfigOpensTheWindowOnceTheDeviceInformationIsRead) {
    const CHandle<CNVR> server = Listed("demo", "192.0.2.50");
    CNVRManage page;
    Select(page, page.Proxy(), {0});
    int loginId = -2;
    m_answer = [&loginId](QDialog& dialog) {
        auto* config = qobject_cast<CNVRConfig*>(&dialog);
        EXPECT_NE(nullptr, config);
        loginId = config != nullptr ? config->GetLoginID() : -2;
        return static_cast<int>(QDialog::Rejected);
    };
    ClickConfig(page);
    EXPECT_EQ(std::vector<QString>{"NVR Parameters"}, m_asked);
    EXPECT_TRUE(server->IsLogin());
    EXPECT_EQ(static_cast<int>(server->GetUserID()), loginId);

    m_asked.clear();
    Reported();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 20);
    ClickConfig(page);
    simctl::ClearFaults();
    EXPECT_TRUE(m_asked.empty());
    EXPECT_EQ(std::vector<QString>{"Login failed!"}, Reported());
    EXPECT_TRUE(server->IsLogin());
}

}  // namespace
}  // namespace kelotest
