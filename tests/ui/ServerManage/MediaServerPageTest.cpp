// The media server model and page: the roles the camera settings view
// reads, buttons by right and selection, the limit, the in-use questions,
// and the operation log.
#include <QHeaderView>
#include <QTest>

#include <algorithm>

#include "ServerManage/CAddNvrDialog.h"
#include "ServerManage/CAddSMSDlg.h"
#include "ServerManage/CNVRManage.h"
#include "ServerManage/CSMSConfigDlg.h"
#include "ServerManage/CSMSManage.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "PreviewEx/Private/RealStream/CRealStreamMgr.h"
#include "Public/LineEdit/CFilterLineEdit.h"
#include "ServerPagesFixture.h"

namespace kelotest {
namespace {

using Kelo7310::CHandle;
using Kelo7310::CSMS;
using Kelo7310::tagPermissionData;

// A live view relayed by the server while it lives.
class RelayedView {
public:
    explicit RelayedView(unsigned int serverKey) {
        Kelo7310::RealStreamParam param;
        param.iConnectType = Kelo7310::RealStreamParam::ConnectSMS;
        param.strDevIP = "192.0.2.21";
        param.iChannel = 1;
        param.struSMS.LSH = serverKey;
        std::strcpy(param.struSMS.Address, "192.0.2.60");
        param.struSMS.Port = 554;
        m_stream = Mgr()->CreateRealStream(param);
    }
    ~RelayedView() { Mgr()->DestroyRealStream(m_stream); }
    // A copy would hold the same stream, and both destructors would then destroy it.
    RelayedView(const RelayedView&) = delete;
    RelayedView& operator=(const RelayedView&) = delete;

private:
    static Kelo7310::CRealStreamMgr* Mgr() { return Kelo7310::CSingleton<Kelo7310::CRealStreamMgr>::Instance(); }
    Kelo7310::CRealStream* m_stream = nullptr;
};

class MediaServerPageTest : public ServerPagesFixture {
protected:
    // One character for each button in the order add, modify, remove, configure: "E-E-" means that
    // only add and remove can be clicked.
    static std::string Buttons(CSMSManage& page) {
        std::string states;
        for (const char* name : {"m_pAddBtn", "m_pModifyBtn", "m_pRemoveBtn", "m_pConfigBtn"}) {
            states += Field<QPushButton>(page, name)->isEnabled() ? 'E' : '-';
        }
        return states;
    }
    // The records since `before`, their times checked and left out: the
    // clock moves while the dialogs wait.
    std::vector<OperationRow> RowsSince(size_t before) {
        std::vector<OperationRow> rows = OperationRows();
        // The clamp keeps the erase inside the list: with before = 5 and only 3 rows, 3 are erased
        // and the result is empty.
        rows.erase(rows.begin(), rows.begin() + static_cast<long>(std::min(before, rows.size())));
        for (OperationRow& row : rows) {
            EXPECT_GE(row.time, kBusinessTestNow);
            // With the time set to 0, whole rows can be compared with the expected ones.
            row.time = 0;
        }
        return rows;
    }
};

TEST_F(MediaServerPageTest, TheModelCarriesKeyAndSortKeyAndRefusesRowsOutside) {
    const CHandle<CSMS> ten = ListedMedia("ten", "10.0.0.10");
    const CHandle<CSMS> nine = ListedMedia("nine", "10.0.0.9");
    SMSModel* model = MediaServers();
    ASSERT_EQ(2, model->rowCount());
    EXPECT_EQ("ten", model->index(0, 0).data().toString());
    EXPECT_EQ(ten->GetLSH(), model->index(0, 0).data(33).toUInt());
    EXPECT_EQ("010.000.000.009", model->index(1, 1).data(234).toString());
    EXPECT_EQ("Nick Name", model->headerData(0, Qt::Horizontal).toString());
    EXPECT_EQ("IP", model->headerData(1, Qt::Horizontal).toString());
    // -1 and 2 lie just outside the valid rows 0 and 1; both give an empty handle.
    EXPECT_TRUE(model->GetSMS(-1).Empty());
    EXPECT_TRUE(model->GetSMS(2).Empty());
    EXPECT_TRUE(model->GetSMS(1) == nine);

    // A model built later lists what the manager holds, in its order.
    SMSModel fresh(nullptr);
    ASSERT_EQ(2, fresh.rowCount());
    EXPECT_EQ("nine", fresh.index(1, 0).data().toString());

    // The core's own changes leave the rows alone; ModifySMS refreshes them.
    ASSERT_TRUE(ten->SetName("ten b"));
    EXPECT_EQ("ten", model->index(0, 0).data().toString());
    EXPECT_TRUE(model->ModifySMS(ten));
    EXPECT_EQ("ten b", model->index(0, 0).data().toString());
    EXPECT_FALSE(model->RemoveSMS(2));
    // Removing the row deletes the server itself, so the handle held by this test turns empty, and
    // ModifySMS then has nothing to refresh and returns false.
    EXPECT_TRUE(model->RemoveSMS(0));
    EXPECT_TRUE(ten.Empty()) << "deleted from the client";
    EXPECT_FALSE(model->ModifySMS(ten));
    EXPECT_EQ(1, model->rowCount());
}

TEST_F(MediaServerPageTest, ButtonsFollowTheRightAndTheSelection) {
    ListedMedia("one", "192.0.2.60");
    ListedMedia("two", "192.0.2.61");
    ASSERT_NE(nullptr, Users()->RegisterUser("boss", "bosspw", Kelo7310::tagUserData::Admin));
    Kelo7310::CUser* boss = Users()->FindUserByName("boss");
    ASSERT_TRUE(Users()->Login("boss", "bosspw"));
    // With the right, add needs no selection, modify and configure need exactly one row, and
    // remove needs at least one. Without the right the selection makes no difference.
    const struct Case {
        bool right;
        std::vector<int> rows;
        const char* states;
    } cases[] = {
        {true, {}, "E---"},  {true, {0}, "EEEE"},  {true, {0, 1}, "E-E-"},
        {false, {}, "----"}, {false, {0}, "----"}, {false, {0, 1}, "----"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case granted, so that the right is present only where the case
        // asks for it.
        boss->DelAllPermises();
        if (c.right) {
            ASSERT_TRUE(boss->SetPermis(tagPermissionData::StreamMediaServerManagement, Kelo7310::CUser::s_uNoneParam));
        }
        // Built after the rights are set, so each case shows the state of a newly opened page.
        CSMSManage page;
        // The cases without rows need an empty selection, whatever the page selects when it opens.
        Field<CTableView>(page, "m_pTreeView")->selectionModel()->clearSelection();
        for (int row : c.rows) {
            // The view shows the proxy, so the index must come from the proxy and not from the
            // model. Select adds to the selection, which is how the case with two rows builds up.
            Field<CTableView>(page, "m_pTreeView")
                ->selectionModel()
                ->select(page.Proxy()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        EXPECT_EQ(c.states, Buttons(page)) << "302 " << c.right << ", " << c.rows.size() << " selected";
        if (!c.right && c.rows.size() == 1) {
            page.OnDoubleClicked(page.Proxy()->index(0, 0));
            EXPECT_TRUE(m_asked.empty()) << "a double click does nothing without the right";
        }
    }
}

TEST_F(MediaServerPageTest, TheLimitCountsServersTheSearchHidesAndTheSearchIsLiteral) {
    // Fills the list up to the limit with three "Lab" names and "relay(3)" onwards for the rest.
    // The open bracket is there for the literal search below.
    for (int i = 0; i < CSMSManage::kMaxServers; ++i) {
        ListedMedia(i < 3 ? "Lab " + std::to_string(i) : "relay(" + std::to_string(i) + ")",
                    "198.51.100." + std::to_string(i + 1));
    }
    CSMSManage page;
    // Blanks around the text and the case of its letters do not matter: " lAB " finds the three
    // "Lab" servers.
    Field<CFilterLineEdit>(page, "m_pSearchEdit")->setText(" lAB ");
    ASSERT_EQ(3, page.Proxy()->rowCount());
    // Only three rows are visible, yet the limit applies, because the servers are counted and not
    // the rows the filter leaves.
    Field<QPushButton>(page, "m_pAddBtn")->click();
    EXPECT_EQ(std::vector<QString>{"Stream Media Servers number already achieved maximum."}, m_toasts);
    EXPECT_TRUE(m_asked.empty());
    Field<CFilterLineEdit>(page, "m_pSearchEdit")->setText("(1");
    // The six are relay(10) to relay(15). Server 1 is called "Lab 1" and so does not match.
    EXPECT_EQ(6, page.Proxy()->rowCount()) << "( is no pattern";
    // Every address here begins with 198.51, so a search that looked at addresses would find all
    // servers.
    Field<CFilterLineEdit>(page, "m_pSearchEdit")->setText("198.51");
    EXPECT_EQ(0, page.Proxy()->rowCount()) << "never the address";
}

TEST_F(MediaServerPageTest, TheAddressSortsByItsNumbers) {
    ListedMedia("a", "10.0.0.10");
    ListedMedia("b", "10.0.0.9");
    ListedMedia("c", "relay.example");
    CSMSManage page;
    // The header needs a real size and position, otherwise the click computed below would not land
    // on the address column.
    page.resize(800, 400);
    page.show();
    QHeaderView* header = Field<CTableView>(page, "m_pTreeView")->header();
    // Clicks 10 pixels inside the left edge of section 1, at half the height of the header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    std::vector<QString> order = Column(page.Proxy(), 1);
    // The click may leave either direction, so a descending list is turned round and only the
    // order itself is tested. The host name comes after the numeric addresses.
    if (header->sortIndicatorOrder() == Qt::DescendingOrder) {
        std::reverse(order.begin(), order.end());
    }
    EXPECT_EQ((std::vector<QString>{"10.0.0.9", "10.0.0.10", "relay.example"}), order);
}

// Add, modify and remove are logged with no device, group or camera and
// with the user who did them.
TEST_F(MediaServerPageTest, AddModifyAndRemoveAreLogged) {
    CSMSManage page;
    const size_t before = OperationRows().size();
    // This answer stands in for the user in both the add and the modify dialog. It uses EXPECT
    // with a return because ASSERT only works in functions that return void.
    m_answer = [](QDialog& dialog) {
        auto* edit = qobject_cast<CAddSMSDlg*>(&dialog);
        EXPECT_NE(nullptr, edit);
        if (edit == nullptr) {
            return static_cast<int>(QDialog::Rejected);
        }
        // The second time, in the modify dialog, the name and address are those already stored, so
        // they do not count as duplicates.
        edit->findChild<QLineEdit*>("m_pNickLEdit")->setText("relay");
        edit->findChild<QLineEdit*>("m_pIpLEdit")->setText("192.0.2.60");
        edit->findChild<QLineEdit*>("m_pPortLEdit")->setText("555");
        edit->setResult(-1);
        emit edit->ClickedOKBtnSig();
        return edit->result();
    };
    Field<QPushButton>(page, "m_pAddBtn")->click();
    ASSERT_EQ(1, MediaServers()->rowCount());
    EXPECT_EQ(0, Field<CTableView>(page, "m_pTreeView")->currentIndex().row()) << "the new last row";
    // Modify and remove act on the selected rows, so the new row is selected explicitly first.
    Select(page, page.Proxy(), {0});
    Field<QPushButton>(page, "m_pModifyBtn")->click();
    Field<QPushButton>(page, "m_pRemoveBtn")->click();
    // Dialog titles and question texts are collected in one list, in the order they appeared.
    EXPECT_EQ((std::vector<QString>{"Add Stream Media Server", "Connection Settings",
                                    "Are you sure you want to delete selected Stream Media Server?"}),
              m_asked);
    EXPECT_EQ(0, MediaServers()->rowCount());
    const unsigned user = RootKey();
    // The modification is logged although the values typed were the same as before.
    EXPECT_EQ((std::vector<OperationRow>{{kNoKey, kNoKey, kNoKey, 0, 8, "Add Stream Media Server", user},
                                         {kNoKey, kNoKey, kNoKey, 0, 9, "Modify Stream Media Server", user},
                                         {kNoKey, kNoKey, kNoKey, 0, 10, "Remove Stream Media Server", user}}),
              RowsSince(before));
    EXPECT_TRUE(m_toasts.empty()) << "no notice without a server in use";
}

// A server a live view goes through: Modify opens nothing; Remove asks the
// in-use question only, and a confirm removes every selected server.
TEST_F(MediaServerPageTest, AServerInUseIsGuarded) {
    const CHandle<CSMS> busy = ListedMedia("busy", "192.0.2.60");
    ListedMedia("idle", "192.0.2.61");
    ListedMedia("third", "192.0.2.62");
    CSMSManage page;
    // The server counts as in use only while this object lives, so it has to stay in scope for all
    // the steps below.
    RelayedView view(busy->GetLSH());

    Select(page, page.Proxy(), {0});
    Field<QPushButton>(page, "m_pModifyBtn")->click();
    EXPECT_EQ(std::vector<QString>{"There is some camera at preview by this stream media server."}, m_toasts);
    EXPECT_TRUE(m_asked.empty());
    m_toasts.clear();

    const QString inUse = "There are some cameras at preview by Stream Media Server. Are you sure to delete?";
    // 0 cancels the question and 1 confirms it.
    m_questionAnswer = 0;
    // One busy server among the selected ones is enough for the in-use question, even though
    // "idle" carries no view.
    Select(page, page.Proxy(), {0, 1});
    Field<QPushButton>(page, "m_pRemoveBtn")->click();
    EXPECT_EQ(std::vector<QString>{inUse}, m_asked);
    EXPECT_EQ(3, MediaServers()->rowCount()) << "cancelled";

    m_asked.clear();
    m_questionAnswer = 1;
    Select(page, page.Proxy(), {0, 1});
    Field<QPushButton>(page, "m_pRemoveBtn")->click();
    // A single entry shows that the ordinary delete question does not follow the in-use one.
    EXPECT_EQ(std::vector<QString>{inUse}, m_asked);
    ASSERT_EQ(1, MediaServers()->rowCount());
    EXPECT_EQ("third", MediaServers()->index(0, 0).data().toString());
    EXPECT_EQ(std::vector<QString>{"Delete successful. It will take effect after reconnecting."}, m_toasts);
    // After the removal the current row is the only one left.
    EXPECT_EQ(0, Field<CTableView>(page, "m_pTreeView")->currentIndex().row());
}

// Configure acts on the one selected row and tells the camera settings view
// when the dialog saved.
TEST_F(MediaServerPageTest, ConfigureWantsOneSelectedRowAndTellsWhenSaved) {
    ListedMedia("relay", "192.0.2.60");
    ListedMedia("second", "192.0.2.61");
    CSMSManage page;
    int finished = 0;
    QObject::connect(&page, &CSMSManage::ConfigFinished, [&finished] { ++finished; });
    QItemSelectionModel* selection = Field<CTableView>(page, "m_pTreeView")->selectionModel();
    Select(page, page.Proxy(), {0});
    // Makes row 0 current but takes it out of the selection. A current row alone must not be
    // enough to open a dialog.
    selection->setCurrentIndex(page.Proxy()->index(0, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // The slots are called directly, because without a selection the buttons are disabled and
    // click() would do nothing.
    page.on_m_pConfigBtn_clicked();
    page.on_m_pModifyBtn_clicked();
    EXPECT_TRUE(m_asked.empty()) << "no row selected: nothing opens";

    m_answer = [](QDialog& dialog) {
        auto* config = qobject_cast<CSMSConfigDlg*>(&dialog);
        EXPECT_NE(nullptr, config);
        if (config == nullptr) {
            return static_cast<int>(QDialog::Rejected);
        }
        // The mark is replaced only if accept() really ends the dialog, so the page gets the
        // dialog's own result.
        dialog.setResult(-1);
        config->accept();
        return dialog.result();
    };
    Select(page, page.Proxy(), {0});
    page.on_m_pConfigBtn_clicked();
    EXPECT_EQ(std::vector<QString>{"Stream Media Server Config"}, m_asked);
    EXPECT_EQ(1, finished) << "nothing changed still counts as saved";
}

// As the content of the camera settings view's dialog both pages show the
// shared models, so a server listed once is on every page at once.
TEST_F(MediaServerPageTest, BothPagesWorkInsideADialog) {
    CSMSManage mainPage;
    CBaseDialog frame(nullptr, false, false, false, false, true);
    frame.SetTitle("Stream Media Server Management");
    frame.SetShowCloseBtn(true);
    frame.setFixedSize(868, 600);
    auto* inner = new CSMSManage(nullptr);
    ASSERT_TRUE(frame.SetContentWnd(inner));
    int finished = 0;
    QObject::connect(inner, &CSMSManage::ConfigFinished, [&finished] { ++finished; });

    // Listed after both pages were built, so the rows have to arrive through the model they share.
    ListedMedia("relay", "192.0.2.60");
    EXPECT_EQ(1, inner->Proxy()->rowCount());
    EXPECT_EQ(1, mainPage.Proxy()->rowCount());
    m_answer = [](QDialog& dialog) {
        dialog.setResult(-1);
        // accept() is virtual in QDialog, so this reaches the configuration dialog's own version
        // without a cast.
        dialog.accept();
        return dialog.result();
    };
    Select(*inner, inner->Proxy(), {0});
    Field<QPushButton>(*inner, "m_pConfigBtn")->click();
    EXPECT_EQ(1, finished);

    CBaseDialog storageFrame(nullptr, false, false, false, false, true);
    storageFrame.setFixedSize(868, 600);
    auto* storage = new CNVRManage(nullptr);
    ASSERT_TRUE(storageFrame.SetContentWnd(storage));
    // Forgets the title of the configuration dialog, so that the list below holds only what the
    // storage page opens.
    m_asked.clear();
    // Checks the type of the dialog and then rejects it, so that no recorder is added.
    m_answer = [](QDialog& dialog) {
        EXPECT_NE(nullptr, qobject_cast<CAddNvrDialog*>(&dialog));
        return static_cast<int>(QDialog::Rejected);
    };
    Field<QPushButton>(*storage, "m_pAddBtn")->click();
    EXPECT_EQ(std::vector<QString>{"Add NVR"}, m_asked);
}

}  // namespace
}  // namespace kelotest
