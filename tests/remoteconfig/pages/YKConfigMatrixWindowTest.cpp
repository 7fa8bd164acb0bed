/*
 * Drives the matrix parameter window against the simulated device service: its tables, row clicks,
 * address dialog, Apply with the reboot question, and the nested windows of decoder and encoder
 * boards. Tests open the window on a login, act through tree clicks, table signals and button
 * presses, then compare table texts, the window's working copy, the simulator's call log and the
 * events the fixture gathered. Dialogs are answered by a callback, which has to be installed
 * before the action that opens them. TakeEvents empties the event list, so events left over from
 * one step would spoil the next comparison.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

#include "CConfigTreeView.h"
#include "CDecoderConfig.h"
#include "CDeviceConfig.h"
#include "CMainContorlPanelCfg.h"
#include "CMatrix.h"
#include "CMatrixConfig.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKRemShowConfig.h"
#include "matrix/CSubsysCfg.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using YKConfig::CMatrixConfig;
using YKConfig::CSubsysCfg;
using ykremwindow::SMessage;

// The demo matrix goes by two names: logins and window openings take the address, while
// FailCommand and the scenario lookup in AddMatrixCopy take the id. Mixing them up finds no
// device.
constexpr const char* kDemoMatrix = "192.0.2.220";
constexpr const char* kDemoMatrixId = "matrix";

// Yields null when the dialog has no line edit of that object name. The callers use the result at
// once, so renaming a field in a form crashes these tests instead of failing an expectation.
QLineEdit* MatrixWindowField(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The helpers look their widgets up through Main() on each call and keep no pointers, so they
// follow the window the fixture currently holds, also after a second window has been adopted
// within one test.
class MatrixWindowTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    // The tree's name is set after the base set-up, so that whatever the base does to the field,
    // this window's own tree name stands when the test body starts.
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_treeName = "m_treeView";
    }

    // A copy of the demo matrix at `address` with `changes` laid over it.
    static void AddMatrixCopy(const char* id, const char* address, const QJsonObject& changes) {
        // The demo text is parsed anew for each copy and the entry is changed as a value, so one
        // copy's changes cannot leak into the next.
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            QJsonObject copy = device.toObject();
            if (copy.value(QStringLiteral("id")).toString() != QLatin1String(kDemoMatrixId)) {
                continue;
            }
            // Id, address and serial are replaced so that the copy can be told from the demo
            // matrix, which stays in the scenario beside it. The id "mixed" gives the serial
            // "KS-VP3-mixed".
            copy[QStringLiteral("id")] = QString::fromLatin1(id);
            copy[QStringLiteral("address")] = QString::fromLatin1(address);
            copy[QStringLiteral("serial")] = QStringLiteral("KS-VP3-") + QString::fromLatin1(id);
            // Dropped rather than replaced: otherwise two devices would carry the demo matrix's
            // hardware address.
            copy.remove(QStringLiteral("mac"));
            // Laid on last, so a change may also override the id, address or serial set above.
            // Keys are replaced whole: a "boards" entry takes the place of the demo's complete
            // board list and is not merged with it.
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                copy[it.key()] = it.value();
            }
            std::string error;
            // A failed ASSERT leaves only this helper, which is also why it returns void. The test
            // goes on and stops where it asserts that the window opened.
            ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
            return;
        }
        // Reached only when no device carried the id, because the loop returns after the first
        // match.
        ADD_FAILURE() << "the demo scenario has no matrix";
    }
    static QJsonArray MatrixBoards(std::initializer_list<std::pair<int, int>> slotsAndTypes) {
        QJsonArray boards;
        for (const auto& board : slotsAndTypes) {
            QJsonObject entry{{"slot", board.first}, {"type", board.second}};
            entry[QStringLiteral("address")] = QStringLiteral("192.0.2.%1").arg(180 + board.first);
            boards.append(entry);
        }
        return boards;
    }

    CMatrixConfig* Matrix() const { return dynamic_cast<CMatrixConfig*>(Main()); }
    YKConfig::CTableView* Table() const { return Main()->findChild<YKConfig::CTableView*>("m_TableView"); }
    QPushButton* Button(const char* name) const { return Main()->findChild<QPushButton*>(name); }

    // Reads the table as shown, six texts a row. By the expectations below, column 0 is the row
    // number, 1 the address, 2 the port, 4 the gateway and 5 the serial.
    std::vector<std::vector<std::string>> Rows() const {
        std::vector<std::vector<std::string>> rows;
        YKConfig::CTableView* table = Table();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            std::vector<std::string> texts;
            for (int column = 0; column < 6; ++column) {
                texts.push_back(table->GetText(row, column).toStdString());
            }
            rows.push_back(texts);
        }
        return rows;
    }
    // Reads the whole table again on each call, so the result reflects an edit made just before.
    // The index is not checked and has to lie between 0 and 5.
    std::vector<std::string> Column(int column) const {
        std::vector<std::string> texts;
        for (const auto& row : Rows()) {
            texts.push_back(row[static_cast<size_t>(column)]);
        }
        return texts;
    }
    // The label holds rich text. Passing it through a text document drops the markup, so the
    // comparison covers the words alone and survives a change of colour or size in the form.
    std::string Caption() const {
        QTextDocument document;
        document.setHtml(Main()->findChild<QLabel*>("m_pLable")->text());
        return document.toPlainText().trimmed().toStdString();
    }
    // Emits the view's signal instead of sending a mouse event. The connected slots run as for a
    // real click, but the row need not be scrolled into view, and the view's own selection does
    // not move.
    void ClickRow(int row) {
        YKConfig::CTableView* table = Table();
        emit table->clicked(table->model()->index(row, 0));
    }
    void DoubleClickRow(int row) {
        YKConfig::CTableView* table = Table();
        emit table->doubleClicked(table->model()->index(row, 0));
    }
    // QPushButton::click does nothing on a disabled button. Tests that want the handler to run
    // while the button is off therefore call on_RemoteCfgBtn_clicked directly. Pending events are
    // handled afterwards, so queued work is done before the test looks.
    void Press(const char* name) {
        Button(name)->click();
        QCoreApplication::processEvents();
    }
    // Counts over the whole log, so a test clears the log just before the step it wants to
    // measure.
    static size_t MatrixCalls(const char* function) { return simctl::CountCalls(function); }

    // Answers the address dialog with the four texts (an empty answer list
    // cancels it) and notes what its check said.
    void AnswerAddress(std::vector<QString> texts) {
        // The texts are captured by value because the dialog opens long after this function has
        // returned. The answer stays installed until another one replaces it, so further dialogs
        // get the same treatment.
        m_dialogAnswer = [this, texts](QDialog& dialog) {
            auto* address = dynamic_cast<CSubsysCfg*>(&dialog);
            // An unexpected dialog is noted by its class name and dismissed, so it shows up as a
            // difference in the event comparison rather than blocking the run.
            if (address == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            // Noted before anything is typed: the event tells which record the dialog was opened
            // on, not what the answer puts there.
            m_events.push_back("address " + MatrixWindowField(*address, "m_plineEdit_Address")->text().toStdString());
            if (texts.empty()) {
                address->ClicknCancelBtn();
                return dialog.result();
            }
            // The order is address, port, mask, gateway. A list that is not empty needs all four,
            // since the entries are indexed without a check.
            MatrixWindowField(*address, "m_plineEdit_Address")->setText(texts[0]);
            MatrixWindowField(*address, "m_plineEdit_Port")->setText(texts[1]);
            MatrixWindowField(*address, "m_plineEdit_Mask")->setText(texts[2]);
            MatrixWindowField(*address, "m_plineEdit_Gateway")->setText(texts[3]);
            address->ClickOKBtn();
            // Only a refusal adds a second event, with the tip's text. An accepted answer leaves
            // just the "address ..." event.
            if (dialog.result() != QDialog::Accepted) {
                m_events.push_back("refused " + YKConfig::CToolTip::text().toStdString());
            }
            return dialog.result();
        };
    }
};

// ---- tables ----

TEST_F(MatrixWindowTest, TheDemoMatrixListsItsPanelAndItsBoardsByKind) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ("Matrix Parameters", window->windowTitle().toStdString());
    EXPECT_EQ("Main Control Panel Information", Caption());
    ASSERT_EQ(1u, Rows().size());
    EXPECT_EQ("1", Rows()[0][0]);
    EXPECT_EQ("192.0.2.220", Rows()[0][1]);
    EXPECT_EQ("8000", Rows()[0][2]);
    EXPECT_EQ("KS-VP3-20240080", Rows()[0][5]);
    EXPECT_FALSE(Button("m_pRemoteCfgBtn")->isEnabled());
    EXPECT_TRUE(TreeIndex(0, 0).isValid());
    EXPECT_FALSE(TreeIndex(3, 0).isValid()) << "no alarm board";
    EXPECT_TRUE(TreeIndex(4, 0).isValid()) << "a server board";

    // Items are tree ids under group 0: 1 encoders, 2 decoders, 3 alarm boards, 4 servers. The
    // server board has an empty serial, yet its row is still listed.
    const struct {
        int item;
        const char* caption;
        std::vector<std::string> addresses;
        std::vector<std::string> serials;
    } tables[] = {
        {2, "Decoder Subsystem Information", {"192.0.2.221", "192.0.2.222"}, {"KS-DC8-20240081", "KS-DC8-20240082"}},
        {1, "Encoder Subsystem Information", {"192.0.2.225"}, {"KS-VE4-20240085"}},
        {4, "Server Subsystem Information", {"192.0.2.229"}, {""}},
    };
    for (const auto& table : tables) {
        // Clicking a row of the table shown so far turns the button on, so the check after the
        // tree click proves that the tree click turned it off. The server table comes last because
        // its rows would not enable the button.
        ClickRow(0);
        ASSERT_TRUE(Click(table.item, 0)) << table.caption;
        EXPECT_FALSE(Button("m_pRemoteCfgBtn")->isEnabled()) << "every tree click disables it";
        EXPECT_EQ(table.caption, Caption());
        EXPECT_EQ(table.addresses, Column(1));
        EXPECT_EQ(table.serials, Column(5));
        EXPECT_EQ(table.item, window->CurrentItem());
    }
    // The comma operator makes the tree click happen before the column is read. Numbering starts
    // at 1 within the kind.
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), (Click(2, 0), Column(0)));
    // Two decoders, one encoder and one server. The control panel has a row of its own but is not
    // counted.
    EXPECT_EQ(4, window->SubsystemCount());
    EXPECT_TRUE(TakeEvents().empty());
}

// At the program's font the window's addresses and masks are wider than
// the widths its form gives their columns, and "Remote Config" than its
// 90 px button: each table and the buttons read whole.
TEST_F(MatrixWindowTest, EveryTableAndButtonReadsWholeAtTheProgramsFont) {
    // The font belongs to the whole application, so it is kept here and put back at the end.
    // Otherwise later tests would measure their windows with it. It is set before the window
    // opens, so the first layout already uses it.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    // Item 3 is left out because the demo matrix has no alarm board and hence no such tree item.
    for (const int item : {0, 2, 1, 4}) {
        ASSERT_TRUE(Click(item, 0)) << item;
        ClickRow(0);
        // Lets pending layout work finish, so the widths measured next are those the operator
        // would see.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(window));
        EXPECT_TRUE(cut.empty()) << item << ": " << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    }
    QApplication::setFont(before);
    // Discards the events without checking them; this test is about widths only.
    TakeEvents();
}

TEST_F(MatrixWindowTest, RowsAreNumberedOverTheirKindAndTheSecondEncoderRowEditsItsRecord) {
    // Types sort the boards into tables: 1 decoder, 2 encoder, 6 alarm, 12 server. The encoders
    // are thus records 0 and 3, with a decoder and an alarm board between them, so visible row 1
    // has to map to record 3. A window that used the row as the record index would edit the
    // decoder in record 1.
    AddMatrixCopy("mixed", "192.0.2.140", {{"boards", MatrixBoards({{1, 2}, {2, 1}, {3, 6}, {4, 2}, {6, 12}})}});
    CMatrixConfig* window = Open<CMatrixConfig>("192.0.2.140");
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(TreeIndex(3, 0).isValid()) << "an alarm board keeps its item";
    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ((std::vector<std::string>{"1", "2"}), Column(0));
    EXPECT_EQ((std::vector<std::string>{"192.0.2.181", "192.0.2.184"}), Column(1));

    AnswerAddress({"192.0.2.199", "8100", "255.255.0.0", "0.0.0.0"});
    simctl::ClearCallLog();
    DoubleClickRow(1);
    EXPECT_EQ(3, window->SelectedSubsystem()) << "record 3 is the second encoder";
    EXPECT_EQ((std::vector<std::string>{"address 192.0.2.184"}), TakeEvents());
    EXPECT_EQ((std::vector<std::string>{"192.0.2.181", "192.0.2.199"}), Column(1)) << "shown at once";
    EXPECT_EQ("8100", Rows()[1][2]);
    EXPECT_EQ("0.0.0.0", Rows()[1][4]);
    // Record 3 holds the new address while record 0, the other encoder, keeps its own: the edit
    // hit one record and not the whole kind.
    EXPECT_STREQ("192.0.2.199", window->WorkingCopy().struSubSystemInfo[3].struSubSystemIP.sIpV4);
    EXPECT_STREQ("192.0.2.181", window->WorkingCopy().struSubSystemInfo[0].struSubSystemIP.sIpV4);
    EXPECT_EQ(0u, MatrixCalls("NET_DVR_MatrixSetSubSystemInfo_V40")) << "nothing is sent before Apply";

    AnswerAddress({});
    DoubleClickRow(0);
    EXPECT_EQ((std::vector<std::string>{"address 192.0.2.181"}), TakeEvents());
    EXPECT_STREQ("192.0.2.181", window->WorkingCopy().struSubSystemInfo[0].struSubSystemIP.sIpV4)
        << "a cancelled dialog leaves the copy";
}

TEST_F(MatrixWindowTest, APanelRowThatCannotBeReadShowsEmptyTextsAndPortZero) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    // Bound again, as for the next matrix, with both records unreadable.
    simctl::FailCommand(kDemoMatrixId, 1000, simctl::kAnyChannel, 23, 10);
    simctl::FailCommand(kDemoMatrixId, 1100, simctl::kAnyChannel, 23, 10);
    // Init and ShowFrame run on the window that is already open. The failures set above therefore
    // hit this second reading, not the opening. Both calls still return true, since unreadable
    // panel data does not stop the window.
    ASSERT_TRUE(window->Init(m_login));
    ASSERT_TRUE(window->ShowFrame());
    // The row remains with its number. The port is a number and reads "0", while the text columns
    // stay empty, and no message appears.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"1", "", "0", "", "", ""}}), Rows());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixWindowTest, TheReusedModalWindowShowsTheNextMatrixWithoutStaleRowsOrSelection) {
    AddMatrixCopy("bare", "192.0.2.141", {{"boards", MatrixBoards({{1, 1}})}});
    AddMatrixCopy("full", "192.0.2.142", {{"boards", MatrixBoards({{1, 1}, {2, 6}, {3, 12}})}});
    // Calls the window's entry point directly with a fresh login and closes nothing in between, so
    // the second call meets the window the first one left. Adopt then hands the window to the
    // fixture, which the table helpers read through.
    const auto open = [this](const char* address) {
        m_login = LoginTo(address);
        tagYKRemDeviceCongfigIn input = Input(-1, -1);
        auto* window = dynamic_cast<CMatrixConfig*>(YKConfig::ShowDeviceConfig(m_login, &input, 1, 0));
        Adopt(window);
        return window;
    };
    CMatrixConfig* first = open("192.0.2.141");
    ASSERT_NE(nullptr, first);
    EXPECT_FALSE(TreeIndex(3, 0).isValid());
    EXPECT_FALSE(TreeIndex(4, 0).isValid());
    // Leaves a table and a selected record behind on purpose. Without them the second showing
    // would have nothing stale to clear, and the checks for -1 and item 0 would prove little.
    ASSERT_TRUE(Click(2, 0));
    ClickRow(0);
    EXPECT_EQ(0, first->SelectedSubsystem());

    CMatrixConfig* second = open("192.0.2.142");
    ASSERT_EQ(first, second) << "the modal window of its kind is reused";
    EXPECT_EQ(-1, second->SelectedSubsystem());
    EXPECT_EQ(0, second->CurrentItem());
    EXPECT_EQ("Main Control Panel Information", Caption());
    ASSERT_EQ(1u, Rows().size());
    EXPECT_EQ("192.0.2.142", Rows()[0][1]);
    EXPECT_TRUE(TreeIndex(3, 0).isValid()) << "items hidden for the last matrix come back";
    EXPECT_TRUE(TreeIndex(4, 0).isValid());
    ASSERT_TRUE(Click(3, 0));
    // The alarm board sits in slot 2, hence the address ending in 182.
    EXPECT_EQ((std::vector<std::string>{"192.0.2.182"}), Column(1));
}

// ---- clicks ----

TEST_F(MatrixWindowTest, RemoteConfigFollowsTheClickedRowAndTheServerTableOnlyEditsAddresses) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    ClickRow(0);
    // Zero is also the index of the first board record, so the selection alone does not tell the
    // panel from a board; the current tree item does.
    EXPECT_EQ(0, window->SelectedSubsystem()) << "the panel row carries no record";
    EXPECT_TRUE(Button("m_pRemoteCfgBtn")->isEnabled());
    m_dialogAnswer = [this](QDialog& dialog) {
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    };
    Press("m_pRemoteCfgBtn");
    EXPECT_EQ((std::vector<std::string>{"dialog YKConfig::CMainContorlPanelCfg"}), TakeEvents());
    // The recording answer is still installed, so a dialog opened by the double click would appear
    // as an event.
    DoubleClickRow(0);
    EXPECT_TRUE(TakeEvents().empty()) << "the panel row has no address dialog";

    ASSERT_TRUE(Click(4, 0));
    ClickRow(0);
    EXPECT_FALSE(Button("m_pRemoteCfgBtn")->isEnabled()) << "a server board has no window";
    EXPECT_EQ(3, window->SelectedSubsystem());
    // The button is disabled and would swallow a click, so the handler is called directly to show
    // that it refuses by itself.
    window->on_RemoteCfgBtn_clicked();
    EXPECT_TRUE(TakeEvents().empty());
    AnswerAddress({});
    DoubleClickRow(0);
    EXPECT_EQ((std::vector<std::string>{"address 192.0.2.229"}), TakeEvents());
}

TEST_F(MatrixWindowTest, TheAddressDialogOpensUnlessNatIsBothSupportedAndOn) {
    // Puts the byte 1 at offset 3916 of the record read with command 1110. By the row labels
    // below, that turns NAT on, while the "nat" key says whether the device supports it. The two
    // are set apart so that either one alone can be shown not to block the dialog.
    const QJsonArray natOn{QJsonObject{{"command", 1110}, {"offset", 3916}, {"u8", 1}}};
    const struct {
        const char* what;
        QJsonObject changes;
        bool opens;
    } rows[] = {
        {"supported and on", {{"nat", true}, {"config", natOn}}, false},
        {"supported but off", {{"nat", true}}, true},
        {"on but not supported", {{"nat", false}, {"config", natOn}}, true},
    };
    int n = 0;
    for (const auto& row : rows) {
        const std::string id = "nat" + std::to_string(n);
        const std::string address = "192.0.2." + std::to_string(150 + n);
        ++n;
        AddMatrixCopy(id.c_str(), address.c_str(), row.changes);
        ASSERT_NE(nullptr, Open<CMatrixConfig>(address.c_str())) << row.what;
        ASSERT_TRUE(Click(2, 0));
        AnswerAddress({});
        DoubleClickRow(0);
        EXPECT_EQ(row.opens ? std::vector<std::string>{"address 192.0.2.221"} : std::vector<std::string>{},
                  TakeEvents())
            << row.what;
        // Closed before the next row opens its own matrix, so no window of the previous device is
        // left standing.
        YK_REM_CloseWin(m_handle);
    }
}

// ---- the address dialog ----

TEST_F(MatrixWindowTest, TheAddressDialogRefusesTheFirstFaultyFieldWithItsFocusAndKeepsItsCopy) {
    const struct {
        std::vector<QString> texts;
        const char* refused;
        const char* focus;
    } rows[] = {
        {{"", "1", "", ""}, "IP address cannot be Empty.", "m_plineEdit_Address"},
        {{"224.0.0.1", "8000", "255.255.255.0", "192.0.2.1"}, "IP address is not correct!", "m_plineEdit_Address"},
        {{"192.0.2.90", "1999", "0.0.0.0", ""}, "Port number range from 2000 to 65535.", "m_plineEdit_Port"},
        {{"192.0.2.90", "8000", "255.255.0.255", ""}, "Mask address is not correct!", "m_plineEdit_Mask"},
        {{"192.0.2.90", "8000", "255.255.255.0", ""}, "Gateway IP cannot be empty.", "m_plineEdit_Gateway"},
    };
    NET_DVR_SUBSYSTEMINFO_V40 record;
    // The whole record is zeroed because it is compared byte by byte below, unused bytes included.
    std::memset(&record, 0, sizeof(record));
    std::strcpy(record.struSubSystemIP.sIpV4, "192.0.2.221");
    record.wSubSystemPort = 8000;
    // The user name is not edited in this test. It is filled to show that fields outside the form
    // pass through the dialog unchanged.
    std::strcpy(reinterpret_cast<char*>(record.sUserName), "admin");
    for (const auto& row : rows) {
        CSubsysCfg dialog(nullptr);
        dialog.Init(&record);
        // A widget only gets the keyboard focus once its window is shown, and the focus is checked
        // below.
        dialog.show();
        EXPECT_EQ("192.0.2.221", MatrixWindowField(dialog, "m_plineEdit_Address")->text().toStdString());
        EXPECT_EQ("8000", MatrixWindowField(dialog, "m_plineEdit_Port")->text().toStdString());
        MatrixWindowField(dialog, "m_plineEdit_Address")->setText(row.texts[0]);
        MatrixWindowField(dialog, "m_plineEdit_Port")->setText(row.texts[1]);
        MatrixWindowField(dialog, "m_plineEdit_Mask")->setText(row.texts[2]);
        MatrixWindowField(dialog, "m_plineEdit_Gateway")->setText(row.texts[3]);
        emit dialog.ClickedOKBtnSig();
        EXPECT_NE(QDialog::Accepted, dialog.result()) << row.refused;
        EXPECT_EQ(row.refused, YKConfig::CToolTip::text().toStdString());
        // Without an active window there is no focus widget. The expected name is then compared
        // with itself, so the check counts only where the platform grants focus.
        EXPECT_EQ(row.focus, QApplication::focusWidget() != nullptr
                                 ? QApplication::focusWidget()->objectName().toStdString()
                                 : std::string(row.focus))
            << row.refused;
        EXPECT_EQ(0, std::memcmp(&record, &dialog.Record(), sizeof(record))) << "a refused check writes nothing";
        // Takes the tip away at once, so the next row cannot mistake this message for its own.
        YKConfig::CToolTip::HideTipImmediately();
    }
    CSubsysCfg dialog(nullptr);
    dialog.Init(&record);
    MatrixWindowField(dialog, "m_plineEdit_Mask")->setText("255.255.255.0");
    MatrixWindowField(dialog, "m_plineEdit_Gateway")->setText("0.0.0.0");
    emit dialog.ClickedOKBtnSig();
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_STREQ("0.0.0.0", dialog.Record().struGatewayIpAddr.sIpV4) << "no gateway, stored as that text";
    EXPECT_STREQ("admin", reinterpret_cast<const char*>(dialog.Record().sUserName)) << "the rest as handed over";
}

// ---- apply ----

TEST_F(MatrixWindowTest, ApplySendsOnlyAChangeAndRebootsOnlyWhenAsked) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    // Changes the first decoder, which is record 0, through the dialog. The dialog's own events
    // are dropped here, so the comparison that follows holds only what Apply reported.
    const auto edit = [this](const char* address) {
        ASSERT_TRUE(Click(2, 0));
        AnswerAddress({address, "8000", "255.255.255.0", "192.0.2.1"});
        DoubleClickRow(0);
        TakeEvents();
    };
    simctl::ClearCallLog();
    Press("m_pApplyButton");
    EXPECT_EQ(0u, MatrixCalls("NET_DVR_MatrixSetSubSystemInfo_V40")) << "unchanged: nothing sent";
    EXPECT_TRUE(TakeEvents().empty());

    edit("192.0.2.91");
    // Fails one call only, so the next Apply can succeed without any clean-up.
    simctl::FailNextCall("NET_DVR_MatrixSetSubSystemInfo_V40", 23);
    Press("m_pApplyButton");
    EXPECT_EQ((std::vector<std::string>{"Information: Apply failed!"}), TakeEvents());
    EXPECT_STREQ("192.0.2.91", window->WorkingCopy().struSubSystemInfo[0].struSubSystemIP.sIpV4) << "edits kept";

    // Answer 0 declines the reboot question and 1 accepts it. No new edit is made before this
    // Apply: the failed send must still count as unsent.
    m_answers = {0};
    simctl::ClearCallLog();
    Press("m_pApplyButton");
    EXPECT_EQ((std::vector<std::string>{"? The parameters will take effect after rebooting device, reboot now?"}),
              TakeEvents());
    EXPECT_EQ(1u, MatrixCalls("NET_DVR_MatrixSetSubSystemInfo_V40"));
    EXPECT_EQ(0u, MatrixCalls("NET_DVR_RebootDVR")) << "declined: written without reboot";
    Press("m_pApplyButton");
    EXPECT_TRUE(TakeEvents().empty()) << "written: nothing to send again";

    edit("192.0.2.92");
    simctl::FailNextCall("NET_DVR_RebootDVR", 23);
    m_answers = {1};
    Press("m_pApplyButton");
    EXPECT_EQ((std::vector<std::string>{"? The parameters will take effect after rebooting device, reboot now?",
                                        "Information: Reboot failed."}),
              TakeEvents());
    EXPECT_FALSE(window->isHidden());

    edit("192.0.2.93");
    m_answers = {1};
    // Emptied so that only the messages of the successful reboot, which closes the window, are
    // compared below.
    messages.clear();
    Press("m_pApplyButton");
    EXPECT_EQ((std::vector<std::string>{"? The parameters will take effect after rebooting device, reboot now?",
                                        "Information: Reboot successful."}),
              TakeEvents());
    EXPECT_TRUE(window->isHidden());
    // Order matters here: message 2 comes before message 1, both with the same login and window
    // handle.
    EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages);
}

// ---- boards ----

TEST_F(MatrixWindowTest, ADecoderBoardOpensNestedOnItsOwnLoginAndGivesItBackOnce) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    const struct {
        const char* what;
        bool reboot;
    } rows[] = {{"closed plainly", false}, {"rebooted", true}};
    for (const auto& row : rows) {
        ASSERT_TRUE(Click(2, 0));
        ClickRow(0);
        simctl::ClearCallLog();
        // The start values are ones a correct run cannot produce, so an answer callback that did
        // not run at all fails the checks after the press.
        std::vector<std::pair<int, int>> missing;
        int boardMatrixLogin = -2;
        int boardSlot = -2;
        int heldWhileOpen = -1;
        // Capturing by reference is fine because the callback runs inside Press, while these
        // locals still exist.
        m_dialogAnswer = [&](QDialog& dialog) {
            auto* board = dynamic_cast<YKConfig::CDecoderConfig*>(&dialog);
            if (board == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            boardMatrixLogin = board->GetMatrixUserID();
            boardSlot = board->GetSlotNum();
            heldWhileOpen = window->HeldBoardLogin();
            // Pairs of item id and group id. The last one, item 0 in group 0, does exist; it shows
            // that the search can find something and that the others are really absent.
            const std::pair<int, int> items[] = {{1, 2}, {0, 2}, {4, 0}, {8, 0}, {2, 0}, {1, 1}, {0, 0}};
            auto* tree = board->GetTreeView();
            for (const auto& item : items) {
                bool found = false;
                const QAbstractItemModel* model = tree->model();
                for (int r = 0; r < model->rowCount(); ++r) {
                    const QModelIndex group = model->index(r, 0);
                    // Groups are matched by their stored id and not by their row, because absent
                    // groups shift the rows.
                    if (model->data(group, Qt::UserRole).toInt() != item.second) continue;
                    for (int c = 0; c < model->rowCount(group); ++c) {
                        found = found || model->data(model->index(c, 0, group), Qt::UserRole).toInt() == item.first;
                    }
                }
                if (!found) missing.push_back(item);
            }
            if (row.reboot) {
                // Reports a saved change with a reboot while the board window is still open. The
                // login is given back at this moment, and closing the window afterwards must not
                // log out a second time, which the single logout below confirms.
                board->ShowSaveInformation(0, true);
                EXPECT_EQ(-1, window->HeldBoardLogin()) << "the reboot report gave the login back";
            }
            return 0;
        };
        Press("m_pRemoteCfgBtn");
        EXPECT_EQ(m_login, boardMatrixLogin) << row.what;
        EXPECT_EQ(1, boardSlot) << row.what;
        EXPECT_GE(heldWhileOpen, 0) << row.what;
        EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}, {0, 2}, {4, 0}, {8, 0}, {2, 0}, {1, 1}}), missing)
            << row.what << ": no events, RS-232, users, time or DDNS";
        EXPECT_EQ(1u, MatrixCalls("NET_DVR_Login_V30")) << row.what;
        EXPECT_EQ(1u, MatrixCalls("NET_DVR_Logout_V30")) << row.what;
        EXPECT_EQ(-1, window->HeldBoardLogin());
        EXPECT_EQ(row.reboot ? 1u : 0u, MatrixCalls("NET_DVR_MatrixGetSubSystemInfo_V40"))
            << row.what << ": a reboot reads the list from the matrix";
        EXPECT_TRUE(TakeEvents().empty()) << row.what;
    }
}

TEST_F(MatrixWindowTest, ABoardThatCannotBeReachedOrOpenedLeavesNoLoginBehind) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    m_dialogAnswer = [this](QDialog& dialog) {
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    };
    ASSERT_TRUE(Click(2, 0));
    // No row is clicked yet, so the button is off. The direct call reaches the handler's own check
    // for a selection.
    window->on_RemoteCfgBtn_clicked();
    EXPECT_EQ((std::vector<std::string>{"Information: Please select subsystem."}), TakeEvents());

    ClickRow(1);
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_Login_V30", 1);
    Press("m_pRemoteCfgBtn");
    const std::vector<std::string> refused = TakeEvents();
    ASSERT_EQ(1u, refused.size());
    // Only the start of the message is fixed, because further text may follow it.
    EXPECT_EQ(0u, refused[0].rfind("Error: Login failed.", 0)) << refused[0];
    EXPECT_EQ(0u, MatrixCalls("NET_DVR_Logout_V30")) << "nothing to log out";

    const struct {
        int item;
        const char* board;
        const char* text;
    } rows[] = {
        {2, "matrix-dec-1", "Information: Load DecoderConfig Failed."},
        {1, "matrix-enc-5", "Information: Load EncoderConfig Failed."},
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(Click(row.item, 0));
        ClickRow(0);
        // The login to the board works here, but its device information cannot be read, so the
        // window gives up after logging in. That login has to be returned, hence exactly one
        // logout. The boards are simulated devices with ids of their own.
        simctl::FailCommand(row.board, 1100, simctl::kAnyChannel, 23, 5);
        simctl::ClearCallLog();
        Press("m_pRemoteCfgBtn");
        EXPECT_EQ((std::vector<std::string>{row.text}), TakeEvents());
        EXPECT_EQ(1u, MatrixCalls("NET_DVR_Login_V30")) << row.board;
        EXPECT_EQ(1u, MatrixCalls("NET_DVR_Logout_V30")) << row.board;
        EXPECT_EQ(-1, window->HeldBoardLogin());
    }
}

TEST_F(MatrixWindowTest, AnEncoderBoardOpensTheDeviceWindowNestedWithItsSlot) {
    CMatrixConfig* window = Open<CMatrixConfig>(kDemoMatrix);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(1, 0));
    ClickRow(0);
    simctl::ClearCallLog();
    int slot = -2;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* board = dynamic_cast<YKConfig::CDeviceConfig*>(&dialog);
        // Tells the failures apart: -2 means that no dialog opened, -3 that another kind of window
        // did. The demo's encoder sits in slot 5.
        slot = board != nullptr ? board->GetSlotNum() : -3;
        return 0;
    };
    Press("m_pRemoteCfgBtn");
    EXPECT_EQ(5, slot);
    EXPECT_EQ(1u, MatrixCalls("NET_DVR_Login_V30"));
    EXPECT_EQ(1u, MatrixCalls("NET_DVR_Logout_V30"));
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
