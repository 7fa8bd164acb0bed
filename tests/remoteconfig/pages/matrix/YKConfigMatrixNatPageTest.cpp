/*
 * Drives the NAT page of the matrix panel and its board address dialog against a simulated matrix,
 * checking both what the user sees and the bytes the device ends up holding. A typical test opens
 * the matrix, changes or refuses something in the simulator, runs the panel with a callback that
 * visits the page and clicks, then reads the raw blocks back. Device blocks changed after the
 * matrix is open are followed by a fresh Init of the shared CMatrix model, so that it reads them
 * anew. Questions, messages and dialogs arrive as strings in one event list, which is emptied
 * between steps so that a comparison covers just the last action. The dialog tests reuse the same
 * fixture but build the dialog directly, without the page.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CMatrix.h"
#include "Public/ToolTip/CToolTip.h"
#include "YKConfigPageHelper.h"
#include "matrix/CNATConfig.h"
#include "matrix/CSubsysNetCfg.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "simctl/SimBackupControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using YKConfig::CNATConfig;
using YKConfig::CSubsysNetCfg;
using ykremwindow::SMessage;

constexpr int kNatPanelPage = 6;
// The NAT record is read with this command and written with 1111, which the tests look for in the
// logged call details.
constexpr uint32_t kNatRead = 1110;
// Byte offset of the on/off switch in the NAT record. The page shows NAT as on only when this byte
// is 1.
constexpr size_t kNatSwitch = 3916;

// The order matters: Fill and the tables of the check test address the fields by index, 0 to 2 for
// the first NAT block, 3 to 5 for the second, 6 and 7 for the internal address and mask.
const char* const kNatFields[] = {"m_plineEdit_NATIP1", "m_plineEdit_NATMASK1", "m_plineEdit_NATGate1",
                                  "m_plineEdit_NATIP2", "m_plineEdit_NATMASK2", "m_plineEdit_NATGate1_2",
                                  "m_plineEdit_IntIP",  "m_plineEdit_IntMask"};

// Reads a text of at most 16 bytes and stops at the first zero, so a text that fills its field
// needs no terminator. The offset must lie inside the block, since nothing here checks the length.
std::string NatTextAt(const std::vector<uint8_t>& block, size_t at) {
    std::string text;
    for (size_t i = at; i < at + 16 && block[i] != 0; ++i) text += static_cast<char>(block[i]);
    return text;
}

class MatrixNatPageTest : public ykremwindow::MatrixPanelFixture {
protected:
    // Remembers the page it visited. The accessors below search in m_page, so a test has to call
    // this before it uses any of them.
    CNATConfig* Visit() { return m_page = VisitPanelPage<CNATConfig>(kNatPanelPage); }
    QLineEdit* Field(const char* name) const { return PageChild<QLineEdit>(m_page, name); }
    QCheckBox* NatBox() const { return PageChild<QCheckBox>(m_page, "m_pcheckBox_NAT"); }
    QPushButton* BoardsButton() const { return PageChild<QPushButton>(m_page, "m_ppushButton_SubsystemConfig"); }
    QPushButton* ApplyButton() const { return PageChild<QPushButton>(m_page, "m_SaveBtn"); }
    // Fills the fields from the front of kNatFields. A shorter list leaves the remaining fields as
    // they were; a list longer than the eight names would run past the array.
    void Fill(const std::vector<const char*>& texts) {
        for (size_t i = 0; i < texts.size(); ++i) Field(kNatFields[i])->setText(QString::fromUtf8(texts[i]));
    }

    // A refused read is recorded as a failure but does not stop the test, so a caller that indexes
    // the result may want to check its size first, as the NAT write test does.
    static std::vector<uint8_t> Block(uint32_t command) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kMatrixId, command, 0, &block));
        return block;
    }
    // The assertion leaves only this helper: after a refused write the calling test is marked
    // failed but runs on.
    static void SetBlock(uint32_t command, const std::vector<uint8_t>& block) {
        ASSERT_TRUE(simctl::WriteDeviceConfig(kMatrixId, command, 0, block));
    }
    // Counts logged calls of one function, optionally only those whose detail contains a given
    // text. Passing "1111" separates NAT writes from other SetDVRConfig calls. The count runs from
    // the last ClearCallLog.
    static size_t Calls(const char* function, const char* detail = nullptr) {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function && (detail == nullptr || call.detail.find(detail) != std::string::npos)) {
                ++count;
            }
        }
        return count;
    }
    std::string Refusal() {
        // Only a tip on the screen counts: a hidden one keeps its last text.
        const std::string text =
            YKConfig::CToolTip::isVisible() ? YKConfig::CToolTip::text().toStdString() : std::string();
        // Hiding the tip makes the next call report only a refusal raised after this one;
        // otherwise a passing Apply would seem to repeat the previous message.
        YKConfig::CToolTip::HideTipImmediately();
        return text;
    }
    // Answers the board dialog with the five texts (none: cancel).
    void AnswerBoards(std::vector<QString> texts) {
        // The texts are captured by value because the handler runs later, when the button opens
        // the dialog. It stays installed for further dialogs until a test replaces it or sets
        // m_pageDialog to null.
        m_pageDialog = [this, texts](QDialog& dialog) {
            auto* boards = dynamic_cast<CSubsysNetCfg*>(&dialog);
            // A dialog of another kind is logged by class name and answered with 0, so it shows up
            // as an unexpected event instead of blocking the run.
            if (boards == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            m_events.push_back("boards " + boards->windowTitle().toStdString());
            if (texts.empty()) {
                boards->ClicknCancelBtn();
                return boards->result();
            }
            const char* names[] = {"m_plineEdit_StartIP", "m_plineEdit_EndIP", "m_plineEdit_Batch_port",
                                   "m_plineEdit_Batch_Mask", "m_plineEdit_Batch_Gate"};
            // Reads exactly five texts, in the order start, end, port, mask, gateway. Callers pass
            // five or none.
            for (int i = 0; i < 5; ++i) boards->findChild<QLineEdit*>(names[i])->setText(texts[i]);
            boards->ClickOKBtn();
            // Save leaves the dialog unaccepted when a field is refused, so the tip text is put in
            // the event list, where a test expecting success will notice it.
            if (boards->result() != QDialog::Accepted) {
                m_events.push_back("refused " + Refusal());
            }
            return boards->result();
        };
    }
    // The boards' records of the batch's types, in record order.
    static std::vector<int> BatchRecords(const std::vector<uint8_t>& list) {
        std::vector<int> records;
        for (int i = 0; i < 120; ++i) {
            const uint8_t type = list[4 + 732 * i];
            if (type == 1 || type == 2 || type == 6 || type == 12) records.push_back(i);
        }
        return records;
    }

    CNATConfig* m_page = nullptr;
};

// ---- the NAT check ----

TEST_F(MatrixNatPageTest, TheCheckRefusesTheFirstFaultyFieldWithItsFocusAndWritesNothing) {
    // A set that passes the check. Each row below starts from it and spoils one field, so the
    // refusal can only come from that field.
    const std::vector<const char*> good = {"203.0.113.80",  "255.255.255.0", "203.0.113.1", "198.51.100.80",
                                           "255.255.255.0", "198.51.100.1",  "10.20.0.1",   "255.255.0.0"};
    const struct {
        int field;
        const char* text;
        const char* refused;  // empty: passes
        int at;               // the field refused
    } rows[] = {
        {0, "", "IP address is not correct!", 0},
        {0, "1.2.3", "IP address is not correct!", 0},
        {0, "010.000.000.001", "IP address is not correct!", 0},
        {1, "0.0.0.0", "Mask address is not correct!", 1},
        {1, "255.255.255.255", "Mask address is not correct!", 1},
        {2, "0.0.0.0", "", -1},
        {2, "", "Gateway IP cannot be empty.", 2},
        {2, "300.1.1.1", "Gateway IP is not correct.", 2},
        {3, "1.2.3", "IP address is not correct!", 3},
        {4, "255.255.255.255", "Mask address is not correct!", 4},
        {5, "", "Gateway IP cannot be empty.", 5},
        {5, "300.1.1.1", "Gateway IP is not correct.", 5},
        {3, "203.0.113.80", "NAT1 and NAT2: IP address can not be the same!", 3},
        {6, "10.20.0", "IP address is not correct!", 6},
        {7, "0.0.0.0", "Mask address is not correct!", 7},
    };
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        for (const auto& row : rows) {
            Fill(good);
            // Ticked again for each row, because the row that passes ends with NAT switched off.
            NatBox()->setChecked(true);
            Field(kNatFields[row.field])->setText(QString::fromLatin1(row.text));
            // Cleared after the fields are set and before the click, so the zero count below
            // speaks for this Apply alone.
            simctl::ClearCallLog();
            ApplyButton()->click();
            if (row.at < 0) {
                EXPECT_EQ("", Refusal()) << row.text;
                NatBox()->setChecked(false);
                ApplyButton()->click();
                continue;
            }
            EXPECT_EQ(row.refused, Refusal()) << kNatFields[row.field] << " " << row.text;
            // Focus must land on the refused field. In the row with equal addresses that is the
            // second one, index 3, although the first has the same text.
            EXPECT_EQ(Field(kNatFields[row.at]), QApplication::focusWidget()) << row.text;
            EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig")) << row.text;
        }
        // Equal IPs wait for both blocks: a faulty NAT2 mask is named first.
        Fill(good);
        Field(kNatFields[3])->setText("203.0.113.80");
        Field(kNatFields[4])->setText("255.0.255.0");
        ApplyButton()->click();
        EXPECT_EQ("Mask address is not correct!", Refusal());
        TakeEvents();
    }));
}

// ---- apply ----

TEST_F(MatrixNatPageTest, NatOnWritesBothBlocksAndTheQuestionComesBackUntilTheNextVisit) {
    ASSERT_NE(nullptr, OpenMatrix());
    // Taken before any change, so that the bytes behind the switch can be compared at the end.
    const std::vector<uint8_t> before = Block(kNatRead);
    ASSERT_EQ(3980u, before.size());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg& panel) {
        ASSERT_NE(nullptr, Visit());
        EXPECT_FALSE(NatBox()->isChecked()) << "the demo's NAT is off";
        EXPECT_FALSE(Field("m_plineEdit_NATIP1")->isEnabled());
        EXPECT_TRUE(BoardsButton()->isEnabled());
        EXPECT_EQ("203.0.113.80", Field("m_plineEdit_NATIP1")->text().toStdString());
        EXPECT_EQ("198.51.100.1", Field("m_plineEdit_NATGate1_2")->text().toStdString());
        EXPECT_EQ("10.20.0.1", Field("m_plineEdit_IntIP")->text().toStdString());

        // The log is not cleared again in this test, so the later counts of 1 cover both Applies,
        // and the closing zero for board writes covers the whole run.
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig"));
        EXPECT_TRUE(TakeEvents().empty()) << "nothing changed, nothing pending";

        NatBox()->setChecked(true);
        EXPECT_TRUE(Field("m_plineEdit_NATIP1")->isEnabled());
        EXPECT_FALSE(BoardsButton()->isEnabled());
        // The blanks around the address are deliberate: the stored text and the field on the next
        // visit must both come back without them.
        Field("m_plineEdit_NATIP1")->setText(" 203.0.113.90 ");
        Field("m_plineEdit_IntIP")->setText("10.30.0.1");
        Field("m_plineEdit_IntMask")->setText("255.255.255.0");
        ApplyButton()->click();
        const std::string question = "? The parameters will take effect after rebooting device, reboot now?";
        EXPECT_EQ((std::vector<std::string>{question}), TakeEvents());
        EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", "1111"));
        // The first Apply already stored the values, so this one finds nothing to write, yet the
        // reboot is still outstanding and the question has to return.
        ApplyButton()->click();
        EXPECT_EQ((std::vector<std::string>{question}), TakeEvents()) << "asked again";
        EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", "1111")) << "without a new write";

        // Leaving the page and coming back reloads the fields from the stored values and forgets
        // the outstanding reboot, so an Apply without edits stays silent.
        ASSERT_EQ(1, panel.ChangePage(0));
        ASSERT_NE(nullptr, Visit());
        EXPECT_EQ("203.0.113.90", Field("m_plineEdit_NATIP1")->text().toStdString());
        ApplyButton()->click();
        EXPECT_TRUE(TakeEvents().empty()) << "a visit drops the pending reboot";
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40")) << "NAT on: no batch";
    }));
    const std::vector<uint8_t> after = Block(kNatRead);
    EXPECT_EQ(1, after[kNatSwitch]);
    // The second block repeats the layout of the first 1956 bytes further on: 8 and 1964 hold the
    // outer addresses, 312 and 2268 the internal address, 456 and 2412 its mask. The page has one
    // internal address and mask, so an edit has to reach both copies.
    EXPECT_EQ("203.0.113.90", NatTextAt(after, 8));
    EXPECT_EQ("10.30.0.1", NatTextAt(after, 312));
    EXPECT_EQ("10.30.0.1", NatTextAt(after, 2268)) << "the internal address in both blocks";
    EXPECT_EQ("255.255.255.0", NatTextAt(after, 456));
    EXPECT_EQ("255.255.255.0", NatTextAt(after, 2412));
    EXPECT_EQ("198.51.100.80", NatTextAt(after, 1964));
    // Compares the 63 bytes after the switch, from 3917 up to 3980, which a write must carry over
    // unchanged.
    EXPECT_EQ(std::vector<uint8_t>(before.begin() + 3917, before.end()),
              std::vector<uint8_t>(after.begin() + 3917, after.end()));
}

TEST_F(MatrixNatPageTest, NatOffChangesOnlyTheSwitchAndAnyValueButOneShowsOff) {
    // With 1 stored the box starts ticked and is cleared by the test. With 2 it already shows off
    // and clearing it does nothing, yet Apply must still write, because the stored byte is not 0.
    for (const uint8_t stored : {uint8_t(1), uint8_t(2)}) {
        ASSERT_NE(nullptr, OpenMatrix());
        std::vector<uint8_t> before = Block(kNatRead);
        before[kNatSwitch] = stored;
        SetBlock(kNatRead, before);
        // The block was changed behind the model's back, after the matrix was opened. Without this
        // the page could show values read earlier.
        YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
        ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
            ASSERT_NE(nullptr, Visit());
            EXPECT_EQ(stored == 1, NatBox()->isChecked()) << int(stored);
            NatBox()->setChecked(false);
            ApplyButton()->click();
            EXPECT_EQ(
                (std::vector<std::string>{"? The parameters will take effect after rebooting device, reboot now?"}),
                TakeEvents());
        }));
        // The expected record is the one put in, with a single byte changed. Comparing whole
        // blocks catches any other byte that Apply disturbs.
        std::vector<uint8_t> expected = before;
        expected[kNatSwitch] = 0;
        EXPECT_EQ(expected, Block(kNatRead)) << int(stored);
        // Closes the window so that the next stored value starts with an opening of its own.
        YK_REM_CloseWin(m_handle);
    }
}

TEST_F(MatrixNatPageTest, WithoutNatSupportOnlyTheBoardsCanBeReaddressed) {
    ASSERT_NE(nullptr, OpenMatrix());
    std::vector<uint8_t> ability = Block(simctl::kMatrixAbility);
    // Clearing this byte of the ability block is what takes NAT support away here. The switch is
    // then stored as 1, so the page has to show off against the record.
    ability[6] = 0;
    SetBlock(simctl::kMatrixAbility, ability);
    std::vector<uint8_t> nat = Block(kNatRead);
    nat[kNatSwitch] = 1;
    SetBlock(kNatRead, nat);
    YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        EXPECT_FALSE(NatBox()->isEnabled());
        EXPECT_FALSE(NatBox()->isChecked());
        for (const char* name : kNatFields) EXPECT_FALSE(Field(name)->isEnabled()) << name;
        EXPECT_TRUE(BoardsButton()->isEnabled());
        EXPECT_TRUE(ApplyButton()->isEnabled());
        ApplyButton()->click();
        TakeEvents();
    }));
    // The user could not touch the box, but Apply still replaces the stored 1 with 0.
    EXPECT_EQ(0, Block(kNatRead)[kNatSwitch]) << "the switch written off";
}

// A failed read of the platform's abilities leaves NAT off for that visit
// only: the next visit asks again and offers it.
TEST_F(MatrixNatPageTest, AFailedAbilityReadIsTriedAgainAtTheNextVisit) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        // The model asks the matrix again from now on.
        YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
        simctl::FailAbility(kMatrixId, VIDEOPLATFORM_ABILITY_V40, 23);
        ASSERT_NE(nullptr, Visit());
        EXPECT_FALSE(NatBox()->isEnabled());
        // Going to another page and back is what makes the next Visit count as a new one.
        ASSERT_NE(nullptr, VisitPanelPage<QWidget>(1));
        simctl::ClearCallLog();
        ASSERT_EQ(m_page, Visit());
        // Exactly one ability call shows that the failed read was not kept as an answer. After
        // this success the following visit makes none.
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDeviceAbility"));
        EXPECT_TRUE(NatBox()->isEnabled());
        ASSERT_NE(nullptr, VisitPanelPage<QWidget>(1));
        simctl::ClearCallLog();
        ASSERT_EQ(m_page, Visit());
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDeviceAbility")) << "read once held";
        TakeEvents();
    }));
}

TEST_F(MatrixNatPageTest, FailedWritesStopApplyAtTheirStepAndTheRebootEndsThePanel) {
    const struct {
        const char* what;
        const char* failing;  // the function refused once; null: none
        uint32_t command;
        std::vector<int> answers;
        std::vector<std::string> events;
        size_t boardWrites;
        bool closed;
    } rows[] = {
        {"NAT write", "NET_DVR_SetDVRConfig", 1111, {}, {"Information: Apply failed!"}, 0, false},
        {"board write", "NET_DVR_MatrixSetSubSystemInfo_V40", 0, {}, {"Information: Apply failed!"}, 1, false},
        {"reboot refused",
         "NET_DVR_RebootDVR",
         0,
         {1},
         {"? The parameters will take effect after rebooting device, reboot now?", "Information: Reboot failed."},
         1,
         false},
        {"rebooted",
         nullptr,
         0,
         {1},
         {"? The parameters will take effect after rebooting device, reboot now?", "Information: Reboot successful."},
         1,
         true},
    };
    int start = 20;
    for (const auto& row : rows) {
        // A range of its own each time: the list the last row wrote stays.
        start += 20;
        // Gives the rows .40 to .50, .60 to .70, .80 to .90 and .100 to .110. Eleven addresses are
        // plenty for the demo's four boards.
        const QString first = QStringLiteral("192.168.1.") + QString::number(start);
        const QString last = QStringLiteral("192.168.1.") + QString::number(start + 10);
        ASSERT_NE(nullptr, OpenMatrix()) << row.what;
        // A switch stored as 2 shows off and is written as 0: with NAT off
        // Apply writes both records.
        std::vector<uint8_t> nat = Block(kNatRead);
        nat[kNatSwitch] = 2;
        SetBlock(kNatRead, nat);
        YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
        // Window messages are compared as a whole list in the last row, so those of earlier rows
        // have to go first.
        messages.clear();
        bool closed = false;
        ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg& panel) {
            ASSERT_NE(nullptr, Visit());
            AnswerBoards({first, last, "8000", "255.255.255.0", "192.168.1.1"});
            BoardsButton()->click();
            // The accepted values now live in the page. Dropping the handler keeps it from
            // answering any dialog that Apply might raise.
            m_pageDialog = nullptr;
            TakeEvents();
            simctl::ClearCallLog();
            if (row.failing != nullptr) {
                // SetDVRConfig serves several commands, so its fault is bound to 1111. The other
                // functions need no command, and the row says so with 0.
                if (row.command != 0) {
                    simctl::FailNextCall(row.failing, 23, 1, row.command);
                } else {
                    simctl::FailNextCall(row.failing, 23);
                }
            }
            // Queues the answers for questions to come; 1 agrees to the reboot. The rows that fail
            // earlier queue nothing, as no question is reached.
            m_answers.assign(row.answers.begin(), row.answers.end());
            ApplyButton()->click();
            EXPECT_EQ(row.events, TakeEvents()) << row.what;
            EXPECT_EQ(row.boardWrites, simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40")) << row.what;
            closed = panel.isHidden();
        })) << row.what;
        EXPECT_EQ(row.closed, closed) << row.what;
        EXPECT_EQ(row.closed, m_matrix->isHidden()) << row.what;
        if (row.closed) {
            // After a successful reboot the matrix window closes by itself and reports 2 and then
            // 1. In the other rows it is still open and must be closed here before the next
            // opening.
            EXPECT_EQ((std::vector<SMessage>{{m_login, m_handle, 2}, {m_login, m_handle, 1}}), messages);
        } else {
            YK_REM_CloseWin(m_handle);
        }
    }
}

// ---- the batch ----

TEST_F(MatrixNatPageTest, NatOffGivesEveryBoardTheNextAddressOfTheAcceptedRange) {
    ASSERT_NE(nullptr, OpenMatrix());
    const std::vector<uint8_t> before = Block(simctl::kMatrixSubsystems);
    const std::vector<int> records = BatchRecords(before);
    // The simulated matrix holds four boards of the batch's types. The range tests further down
    // count on the same number.
    ASSERT_EQ(4u, records.size());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        // Cancelled before anything was accepted, so the page has no range to hand out and Apply
        // must not write the board list.
        AnswerBoards({});
        BoardsButton()->click();
        EXPECT_EQ((std::vector<std::string>{"boards Sub System Network Config"}), TakeEvents());
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40")) << "no accepted dialog";

        AnswerBoards({"192.168.1.20", "192.168.1.30", "8100", "255.255.255.0", "192.168.1.1"});
        BoardsButton()->click();
        AnswerBoards({});
        BoardsButton()->click();  // a cancelled one keeps the accepted values
        m_pageDialog = nullptr;
        TakeEvents();
        ApplyButton()->click();
        // A single call carries the whole list, however many boards are readdressed.
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40"));
        EXPECT_EQ((std::vector<std::string>{"? The parameters will take effect after rebooting device, reboot now?"}),
                  TakeEvents());
    }));
    const std::vector<uint8_t> after = Block(simctl::kMatrixSubsystems);
    // Encoders first, then decoders, alarms and servers, each in record order.
    std::vector<int> order;
    // The type order decides who gets which address. An encoder in a late record still comes
    // before a decoder in an early one, and boards of one type follow their record order.
    for (const uint8_t type : {2, 1, 6, 12}) {
        for (const int record : records) {
            if (before[4 + 732 * record] == type) order.push_back(record);
        }
    }
    // Addresses are handed out without gaps: the four boards get .20, .21, .22 and .23, and the
    // rest of the range up to .30 stays unused.
    int octet = 20;
    for (const int record : order) {
        const size_t at = 4 + 732 * static_cast<size_t>(record);
        EXPECT_EQ("192.168.1." + std::to_string(octet++), NatTextAt(after, at + 8)) << record;
        EXPECT_EQ("255.255.255.0", NatTextAt(after, at + 152)) << record;
        EXPECT_EQ("192.168.1.1", NatTextAt(after, at + 296)) << record;
        // The port is stored low byte first: 8100 is 164 + 31 * 256. The shift binds tighter than
        // the or, so no parentheses are needed.
        EXPECT_EQ(8100, after[at + 440] | after[at + 441] << 8) << record;
        for (const size_t text : {size_t(8), size_t(152), size_t(296)}) {
            // An address takes at most 16 bytes, and whatever follows in these 64 must be zero, so
            // no remains of a longer earlier text survive the write.
            for (size_t i = at + text; i < at + text + 64; ++i) {
                if (after[i] == 0) continue;
                EXPECT_LT(i, at + text + 16) << "the rest of the first 64 bytes cleared";
            }
        }
        // The last 284 bytes of the record must come through the write exactly as they were read.
        EXPECT_EQ(std::vector<uint8_t>(before.begin() + at + 448, before.begin() + at + 732),
                  std::vector<uint8_t>(after.begin() + at + 448, after.begin() + at + 732))
            << "the account and serial as read";
    }
}

TEST_F(MatrixNatPageTest, AnUnreadBoardListTurnsTheBatchOffAndAnUnreadNatRecordIsNeverWritten) {
    ASSERT_NE(nullptr, OpenMatrix());
    YKConfig::Singleton<YKConfig::CMatrix>::instance()->SetFirstSubsys(true);
    // A large count, where other tests refuse a single call, keeps the list unreadable even if it
    // is asked for again, until ClearFaults.
    simctl::FailNextCall("NET_DVR_MatrixGetSubSystemInfo_V40", 23, 1000);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        TakeEvents();
        ASSERT_NE(nullptr, Visit());
        EXPECT_EQ((std::vector<std::string>{"Information: Get subsystem information failed."}), TakeEvents());
        EXPECT_FALSE(BoardsButton()->isEnabled());
        // Ticking and clearing the box normally gives the board button back. With no list read,
        // that path must not enable it.
        NatBox()->setChecked(true);
        NatBox()->setChecked(false);
        EXPECT_FALSE(BoardsButton()->isEnabled()) << "nor after the switch went off again";
        NatBox()->setChecked(true);
        // A real edit, so that Apply has a NAT change to write while the batch is unavailable.
        Field("m_plineEdit_NATIP2")->setText("198.51.100.81");
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", "1111")) << "a NAT change is still written";
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40"));
        TakeEvents();
    }));
    YK_REM_CloseWin(m_handle);
    simctl::ClearFaults();

    ASSERT_NE(nullptr, OpenMatrix());
    const std::vector<uint8_t> nat = Block(kNatRead);
    // The fault is tied to the NAT command, so other configuration reads still work, and it is set
    // before Init, so the model cannot obtain the record first.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1000, kNatRead);
    YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        TakeEvents();
        ASSERT_NE(nullptr, Visit());
        EXPECT_EQ((std::vector<std::string>{"Information: Get NAT parameters failed."}), TakeEvents());
        EXPECT_TRUE(ApplyButton()->isEnabled()) << "the board list was read";
        EXPECT_TRUE(Field("m_plineEdit_NATIP1")->text().isEmpty());
        EXPECT_FALSE(NatBox()->isEnabled()) << "nothing of it to edit";
        EXPECT_FALSE(Field("m_plineEdit_NATIP1")->isEnabled());
        EXPECT_TRUE(BoardsButton()->isEnabled());
        AnswerBoards({"192.168.1.20", "192.168.1.30", "8000", "255.255.255.0", "0.0.0.0"});
        BoardsButton()->click();
        m_pageDialog = nullptr;
        // Clears the log after the dialog is accepted, so both counts below belong to Apply: the
        // batch goes out even though the NAT record could not be read.
        simctl::ClearCallLog();
        ApplyButton()->click();
        EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", "1111")) << "nothing of the unread record written";
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_MatrixSetSubSystemInfo_V40"));
        TakeEvents();
    }));
    simctl::ClearFaults();
    // Read only after the faults are lifted, as the refusal would otherwise hit this check too.
    // The record must be byte for byte what it was.
    EXPECT_EQ(nat, Block(kNatRead));
}

// ---- the board dialog ----

class MatrixBoardDialogTest : public MatrixNatPageTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since OpenMatrix belongs to the fixture it prepares.
        MatrixNatPageTest::SetUp();
        ASSERT_NE(nullptr, OpenMatrix());  // binds the matrix model
        m_list = Block(simctl::kMatrixSubsystems);
        // Turns the raw block into the structure the dialog takes. The block must be at least as
        // long as the structure, because the copy is sized by the structure.
        std::memcpy(&m_all, m_list.data(), sizeof(m_all));
    }
    QLineEdit* DialogField(CSubsysNetCfg& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name); }
    // The dialog with the five texts, Save pressed; the refusal or "".
    std::string Save(CSubsysNetCfg& dialog, const std::vector<QString>& texts) {
        const char* names[] = {"m_plineEdit_StartIP", "m_plineEdit_EndIP", "m_plineEdit_Batch_port",
                               "m_plineEdit_Batch_Mask", "m_plineEdit_Batch_Gate"};
        for (int i = 0; i < 5; ++i) DialogField(dialog, names[i])->setText(texts[static_cast<size_t>(i)]);
        // Resets the result so that an earlier acceptance cannot pass for this one when the same
        // dialog is saved twice.
        dialog.setResult(0);
        // Emitting the signal runs the dialog's check at once, without a mouse click, so the
        // result can be read on the next line.
        emit dialog.ClickedOKBtnSig();
        return dialog.result() == QDialog::Accepted ? std::string() : Refusal();
    }

    std::vector<uint8_t> m_list;
    // Dialogs receive its address through SetSubsystems. As a member it outlives the dialogs that
    // the tests create locally.
    NET_DVR_ALLSUBSYSTEMINFO_V40 m_all{};
};

TEST_F(MatrixBoardDialogTest, TypingTheStartAddressFillsTheEndAndTheGatewayUntilItsLastPart) {
    CSubsysNetCfg dialog(nullptr);
    dialog.show();
    QLineEdit* start = DialogField(dialog, "m_plineEdit_StartIP");
    // The field needs focus on a visible dialog, as the text is typed key by key.
    start->setFocus();
    // End and gateway copy the start address while its first three parts are typed, up to and
    // including the third dot. The last two keys, 2 and 0, change only the start field, which
    // leaves both others at "192.168.1." for the user to finish.
    const struct {
        const char* key;
        const char* follows;
    } steps[] = {{"1", "1"},         {"9", "19"},         {"2", "192"},        {".", "192."},
                 {"1", "192.1"},     {"6", "192.16"},     {"8", "192.168"},    {".", "192.168."},
                 {"1", "192.168.1"}, {".", "192.168.1."}, {"2", "192.168.1."}, {"0", "192.168.1."}};
    for (const auto& step : steps) {
        QTest::keyClicks(start, QString::fromLatin1(step.key));
        EXPECT_EQ(step.follows, DialogField(dialog, "m_plineEdit_EndIP")->text().toStdString()) << step.key;
        EXPECT_EQ(step.follows, DialogField(dialog, "m_plineEdit_Batch_Gate")->text().toStdString()) << step.key;
    }
    EXPECT_EQ("192.168.1.20", start->text().toStdString());
    // In Qt, setText does not emit textEdited, which typing does. Filling the start field from
    // code therefore must not overwrite the other two.
    start->setText("10.0.0.1");
    EXPECT_EQ("192.168.1.", DialogField(dialog, "m_plineEdit_EndIP")->text().toStdString())
        << "a text set by the program runs nothing";
    EXPECT_EQ("8000", DialogField(dialog, "m_plineEdit_Batch_port")->text().toStdString());
    EXPECT_EQ("255.255.255.0", DialogField(dialog, "m_plineEdit_Batch_Mask")->text().toStdString());
    EXPECT_EQ("Save", YKConfig::ConfirmButtonOf(&dialog)->text().toStdString());

    // A QDialog normally closes on Escape, so staying visible is behaviour of this dialog. The
    // event is sent to the dialog itself and not to the focused field.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible()) << "Escape keeps it open";
}

TEST_F(MatrixBoardDialogTest, SaveRefusesTheFirstFaultyFieldAndARangeShortOfTheBoards) {
    // Rows follow the order of the check: start, end, range, port, mask, gateway. Where a row has
    // a second fault, such as an empty gateway, the earlier one is named. With four boards .20 to
    // .22 is one address short and .20 to .23 just fits; likewise .251 to .254 passes and .252 to
    // .254 does not. Ports 2000 and 65535 are both accepted limits.
    const struct {
        std::vector<QString> texts;
        const char* refused;  // "" accepted
        const char* focus;
    } rows[] = {
        {{"", "192.168.1.30", "8000", "255.255.255.0", ""}, "IP address cannot be Empty.", "m_plineEdit_StartIP"},
        {{"0.1.1.1", "0.1.1.9", "8000", "255.255.255.0", ""},
         "Start IP address is not correct!",
         "m_plineEdit_StartIP"},
        {{"224.1.1.1", "224.1.1.9", "8000", "255.255.255.0", ""},
         "Start IP address is not correct!",
         "m_plineEdit_StartIP"},
        {{"192.168.1.20", "", "8000", "255.255.255.0", ""}, "IP address cannot be Empty.", "m_plineEdit_EndIP"},
        {{"192.168.1.20", "192.168.2.30", "8000", "255.255.255.0", ""},
         "The start IP address and end IP address are not in the same network segment!",
         "m_plineEdit_EndIP"},
        {{"192.168.1.20", "192.168.1.19", "8000", "255.255.255.0", ""},
         "The end IP address cannot be smaller than the start IP address!",
         "m_plineEdit_EndIP"},
        {{"192.168.1.20", "192.168.1.22", "8000", "255.255.255.0", ""},
         "the Ip Num can not match all sub systems!",
         "m_plineEdit_EndIP"},
        {{"192.168.1.20", "192.168.1.23", "", "255.255.255.0", "0.0.0.0"},
         "Port number range from 2000 to 65535.",
         "m_plineEdit_Batch_port"},
        {{"192.168.1.20", "192.168.1.23", "8000", "", "0.0.0.0"},
         "Subnet mask address cannot be empty.",
         "m_plineEdit_Batch_Mask"},
        {{"192.168.1.20", "192.168.1.23", "8000", "255.255.255.255", "0.0.0.0"},
         "Mask IP address is not correct!",
         "m_plineEdit_Batch_Mask"},
        {{"192.168.1.20", "192.168.1.23", "8000", "0.0.0.0", "0.0.0.0"},
         "Mask IP address is not correct!",
         "m_plineEdit_Batch_Mask"},
        {{"192.168.1.20", "192.168.1.23", "8000", "255.255.255.0", ""},
         "Gateway IP cannot be empty.",
         "m_plineEdit_Batch_Gate"},
        {{"192.168.1.20", "192.168.1.23", "8000", "255.255.255.0", "0.1.1.1"},
         "Gateway IP is not correct.",
         "m_plineEdit_Batch_Gate"},
        {{"192.168.1.20", "192.168.1.23", "2000", "255.255.255.0", "0.0.0.0"}, "", ""},
        {{"192.168.1.251", "192.168.1.254", "65535", "255.255.255.0", "192.168.1.1"}, "", ""},
        {{"192.168.1.252", "192.168.1.254", "8000", "255.255.255.0", "192.168.1.1"},
         "the Ip Num can not match all sub systems!",
         "m_plineEdit_EndIP"},
    };
    for (const auto& row : rows) {
        // A new dialog for each row, so neither focus nor texts carry over from the previous one.
        CSubsysNetCfg dialog(nullptr);
        dialog.SetSubsystems(&m_all);
        dialog.show();
        EXPECT_EQ(row.refused, Save(dialog, row.texts)) << row.texts[0].toStdString() << " " << row.refused;
        if (*row.focus != 0) {
            ASSERT_NE(nullptr, QApplication::focusWidget()) << row.refused;
            EXPECT_EQ(row.focus, QApplication::focusWidget()->objectName().toStdString()) << row.refused;
        } else {
            // On acceptance the dialog keeps the entered values in its members, from where they
            // can be read after it closes.
            EXPECT_EQ(row.texts[0], dialog.m_strStartIP);
            EXPECT_EQ(row.texts[2].toInt(), dialog.m_iPort);
        }
    }
}

TEST_F(MatrixBoardDialogTest, TheRangeHoldsEveryBoardWhenThePlatformCountsFewer) {
    // A platform that reports no boards, with the demo's four in its list.
    std::vector<uint8_t> ability = Block(simctl::kMatrixAbility);
    // Clears the ability bytes that make up the reported board count here; byte 6, which governs
    // NAT support, is left alone. The list in m_all still has its four boards.
    for (const size_t at : {4, 5, 7, 8, 9, 10, 12, 13, 14}) ability[at] = 0;
    SetBlock(simctl::kMatrixAbility, ability);
    YKConfig::Singleton<YKConfig::CMatrix>::instance()->Init(m_login);
    CSubsysNetCfg dialog(nullptr);
    dialog.SetSubsystems(&m_all);
    // .9 to .11 gives three addresses for four listed boards. The refusal shows that the list
    // decides when the reported count is lower; .9 to .12 then fits exactly.
    EXPECT_EQ("the Ip Num can not match all sub systems!",
              Save(dialog, {"10.0.0.9", "10.0.0.11", "8000", "255.255.255.0", "0.0.0.0"}));
    EXPECT_EQ("", Save(dialog, {"10.0.0.9", "10.0.0.12", "8000", "255.255.255.0", "0.0.0.0"}));
    // This dialog is never given a list, so nothing asks for more than one address and an equal
    // start and end is a valid range.
    CSubsysNetCfg alone(nullptr);
    EXPECT_EQ("", Save(alone, {"10.0.0.9", "10.0.0.9", "8000", "255.255.255.0", "0.0.0.0"}))
        << "no boards and no count: one address does";
}

}  // namespace
