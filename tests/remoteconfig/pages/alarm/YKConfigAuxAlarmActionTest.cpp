// The auxiliary alarm linkage dialog on copies of the three kinds' records:
// the boxes the PIR document places, the handling word with hidden boxes,
// output and camera rows against the flags, and Save, the one road to
// acceptance, which changes only the word and the flags.

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "YKConfigPageHelper.h"
#include "alarm/CAuxAlarmAction.h"

namespace {

using YKConfig::AlarmAbility;
using YKConfig::CAuxAlarmAction;
using YKConfig::CTableView;

// The role under which the output table keeps each row's output index, counted from zero, so
// "Analog AlarmOut 3" carries 2.
constexpr int kAuxActionTestRole = 32;

// Only the PIR alarm of channel 1 is described, with no node for the other two kinds. The tokens
// go into the opt attribute as they stand, separated by commas and unescaped.
AlarmAbility AuxActionDocument(const std::string& pirTokens) {
    return AlarmAbility(
        "<AlarmAbility version=\"2.0\"><channelEntry><channelID>1</channelID><PIRAlarm>"
        "<enabled opt=\"true,false\"/><alarmHandleType opt=\"" +
        pirTokens + "\"/></PIRAlarm></channelEntry></AlarmAbility>");
}

// Each test works on a dialog whose records are filled by hand, with no device behind it. Make
// gives a known start, Fields hides which record a kind uses, and Records takes the snapshot that
// shows what a test changed.
class AuxAlarmActionTest : public ::testing::Test {
protected:
    void SetUp() override { Make(); }
    // Tests with several cases call this at the top of each round, so no box, flag or result is
    // left over from the case before. It destroys the old dialog, so pointers taken earlier from
    // Fields or Widget are dead afterwards.
    void Make() {
        m_dialog = std::make_unique<CAuxAlarmAction>(nullptr);
        m_dialog->m_struDeviceCfg.byChanNum = 2;
        m_dialog->m_struDeviceCfg.byAlarmOutPortNum = 3;
        m_dialog->m_iAlarmOutCount = 3;
        // A zero dwSize stands for an output that does not exist. With a count of 3 and the size
        // set in slots 0 and 2, the table must show two rows and pass over slot 1.
        m_dialog->m_vecAlarmOutCfg.assign(96, NET_DVR_ALARMOUTCFG_V30{});
        std::memset(m_dialog->m_vecAlarmOutCfg.data(), 0, 96 * sizeof(NET_DVR_ALARMOUTCFG_V30));
        // Local outputs 1 and 3 present, 2 absent.
        m_dialog->m_vecAlarmOutCfg[0].dwSize = m_dialog->m_vecAlarmOutCfg[2].dwSize = sizeof(NET_DVR_ALARMOUTCFG_V30);
        // Markers in every byte the dialog does not own.
        std::memset(&m_dialog->m_struPirAlarm, 0x6B, sizeof(m_dialog->m_struPirAlarm));
        // Each record gets its own filler value, so bytes copied from one kind's record into
        // another's would also show in a comparison.
        std::memset(&m_dialog->m_struWirelessAlarm, 0x6C, sizeof(m_dialog->m_struWirelessAlarm));
        std::memset(&m_dialog->m_struCallHelpAlarm, 0x6D, sizeof(m_dialog->m_struCallHelpAlarm));
        // The handling word and the two flag arrays are what the dialog loads into its boxes and
        // rows. They start at zero instead of filler, and a test sets only the bits it needs.
        for (int type : {1, 2, 3}) {
            const SFields fields = Fields(type);
            *fields.word = 0;
            std::memset(fields.outputs, 0, 96);
            std::memset(fields.records, 0, 64);
        }
    }
    // The three parts of a record that the dialog edits. The pointers lead into the dialog's own
    // record, so they show what Save wrote, and they hold only until the next Make.
    struct SFields {
        DWORD* word;
        BYTE* outputs;
        BYTE* records;
    };
    // Kind 1 is PIR and 2 is wireless; any other number ends at the emergency record, so callers
    // pass 1 to 3 only.
    SFields Fields(int type) {
        switch (type) {
            case 1:
                return {&m_dialog->m_struPirAlarm.dwHandleType, m_dialog->m_struPirAlarm.byRelAlarmOut,
                        m_dialog->m_struPirAlarm.byRelRecordChan};
            case 2:
                return {&m_dialog->m_struWirelessAlarm.dwHandleType, m_dialog->m_struWirelessAlarm.byRelAlarmOut,
                        m_dialog->m_struWirelessAlarm.byRelRecordChan};
            default:
                return {&m_dialog->m_struCallHelpAlarm.dwHandleType, m_dialog->m_struCallHelpAlarm.byRelAlarmOut,
                        m_dialog->m_struCallHelpAlarm.byRelRecordChan};
        }
    }
    // The three records as bytes, for comparisons of everything at once.
    std::vector<uint8_t> Records() const {
        std::vector<uint8_t> bytes;
        const auto add = [&bytes](const void* record, size_t size) {
            const auto* at = static_cast<const uint8_t*>(record);
            bytes.insert(bytes.end(), at, at + size);
        };
        // PIR goes first, so an offset below its size means the same byte in the result and in the
        // PIR record. The rows test counts on this order.
        add(&m_dialog->m_struPirAlarm, sizeof(m_dialog->m_struPirAlarm));
        add(&m_dialog->m_struWirelessAlarm, sizeof(m_dialog->m_struWirelessAlarm));
        add(&m_dialog->m_struCallHelpAlarm, sizeof(m_dialog->m_struCallHelpAlarm));
        return bytes;
    }
    // Finds a child by object name and type. The check is an EXPECT because ASSERT cannot be used
    // in a function that returns a value; a wrong name therefore records a failure and still hands
    // back null.
    template <class T>
    T* Widget(const char* name) {
        T* widget = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    // Clicks the real confirm button, so the button's wiring is tested along with the writing. The
    // ASSERT leaves only this helper, not the test that called it.
    void Save() {
        QPushButton* confirm = YKConfig::ConfirmButtonOf(m_dialog.get());
        ASSERT_NE(nullptr, confirm);
        EXPECT_EQ("Save", confirm->text().toStdString());
        confirm->click();
        EXPECT_EQ(QDialog::Accepted, m_dialog->result());
    }
    // Row and column of a box in the grid, or {-1, -1} when the box is not in the grid. The spans
    // are fetched because getItemPosition demands them, and are then dropped.
    std::pair<int, int> CellOf(const char* name) {
        auto* grid = m_dialog->findChild<QGridLayout*>(QStringLiteral("gridLayout_Actions"));
        const int at = grid->indexOf(Widget<QWidget>(name));
        int row = -1, column = -1, rows = 0, columns = 0;
        if (at >= 0) {
            grid->getItemPosition(at, &row, &column, &rows, &columns);
        }
        return {row, column};
    }

    std::unique_ptr<CAuxAlarmAction> m_dialog;
    AlarmAbility m_document;
};

// The boxes that the document's tokens can show or hide. The alarm output box is not among them,
// since it follows the number of outputs.
const char* const kAuxSixBoxes[] = {"m_pcheckBox_Monitor", "m_pcheckBox_Audio",     "m_pcheckBox_Upcenter",
                                    "m_pcheckBox_Email",   "m_pPicToFtpAlarmCheck", "m_pWerelessAlarmCheck"};

// With a document, the PIR boxes are packed three to a row without gaps: the fourth shown box,
// index 3, lands in row 1, column 0. The other kinds, and PIR without a document, show all six
// boxes in one fixed layout.
TEST_F(AuxAlarmActionTest, OnlyThePirKindIsLaidOutByItsDocument) {
    struct Case {
        int type;
        const char* tokens;  // null: no document
        // For PIR with tokens this is the full list of visible boxes. In the other cases it names
        // only the cells to check, and all six boxes are expected to be visible.
        std::vector<std::pair<const char*, std::pair<int, int>>> shown;
    };
    // The second case gives its tokens in the reverse of the grid order, which proves that the
    // order of the boxes does not come from the document. The cases for kinds 2 and 3 carry a PIR
    // document that must have no effect on them.
    const Case cases[] = {
        {1, "audio,center", {{"m_pcheckBox_Audio", {0, 0}}, {"m_pcheckBox_Upcenter", {0, 1}}}},
        {1,
         "wirelesslight,uploadftp,picture,center,audio,monitor",
         {{"m_pcheckBox_Monitor", {0, 0}},
          {"m_pcheckBox_Audio", {0, 1}},
          {"m_pcheckBox_Upcenter", {0, 2}},
          {"m_pcheckBox_Email", {1, 0}},
          {"m_pPicToFtpAlarmCheck", {1, 1}},
          {"m_pWerelessAlarmCheck", {1, 2}}}},
        {1,
         nullptr,
         {{"m_pcheckBox_Audio", {0, 0}},
          {"m_pcheckBox_Email", {0, 1}},
          {"m_pcheckBox_Upcenter", {0, 2}},
          {"m_pcheckBox_Monitor", {1, 0}},
          {"m_pPicToFtpAlarmCheck", {1, 1}},
          {"m_pWerelessAlarmCheck", {1, 2}}}},
        {2,
         "audio",
         {{"m_pcheckBox_Audio", {0, 0}}, {"m_pWerelessAlarmCheck", {1, 2}}, {"m_pcheckBox_Monitor", {1, 0}}}},
        {3, "audio", {{"m_pcheckBox_Email", {0, 1}}, {"m_pPicToFtpAlarmCheck", {1, 1}}}},
    };
    for (const Case& c : cases) {
        Make();
        m_document = c.tokens != nullptr ? AuxActionDocument(c.tokens) : AlarmAbility();
        // The document has to be set before ShowActionInfo, which lays out the boxes by it.
        m_dialog->SetAbility(&m_document);
        m_dialog->ShowActionInfo(c.type);
        std::set<std::string> shown;
        for (const auto& box : c.shown) {
            shown.insert(box.first);
            EXPECT_EQ(box.second, CellOf(box.first)) << c.type << " " << box.first;
        }
        for (const char* box : kAuxSixBoxes) {
            // isHidden tells the box's own state; isVisible would also be false whenever the
            // dialog itself is not on the screen.
            const bool expected = c.type != 1 || c.tokens == nullptr || shown.count(box) != 0;
            EXPECT_EQ(expected, !Widget<QWidget>(box)->isHidden()) << c.type << " " << box;
        }
    }
}

// In the first case 0x72D becomes 0x229: 0x400 and 0x100 have no box and go, while 0x200, 0x20 and
// 0x1 survive through hidden boxes and 0x8 through the visible output box. All bits set for
// wireless become 0x23F, the seven bits that have a box.
TEST_F(AuxAlarmActionTest, SaveRebuildsTheWordFromTheBoxesKeepingHiddenOnes) {
    struct Case {
        int type;
        int outputCount;
        DWORD word;
        DWORD saved;
    };
    // PIR shows only audio and centre: the hidden monitor, wireless light
    // and FTP boxes carry their bits; bits without a box are dropped. With
    // no outputs the alarm-output box is hidden and keeps 0x8.
    const Case cases[] = {
        {1, 3, 0x200 | 0x100 | 0x400 | 0x20 | 0x8 | 0x1, 0x229},
        {1, 0, 0x8 | 0x400, 0x8},
        {2, 3, 0xFFFFFFFF, 0x23F},
        {3, 0, 0x10 | 0x80000000, 0x10},
    };
    for (const Case& c : cases) {
        Make();
        // Make puts the count back to 3, so the case's own count is set after it and before the
        // dialog is filled.
        m_dialog->m_iAlarmOutCount = c.outputCount;
        m_document = AuxActionDocument("audio,center");
        m_dialog->SetAbility(&m_document);
        *Fields(c.type).word = c.word;
        // The boxes take their state from the word here. A word set later would not be in them,
        // and Save would overwrite it.
        m_dialog->ShowActionInfo(c.type);
        EXPECT_EQ(c.outputCount != 0, !Widget<QWidget>("m_pwidget_AlarmOut")->isHidden()) << c.type;
        Save();
        EXPECT_EQ(c.saved, *Fields(c.type).word) << c.type << " " << c.outputCount;
    }
}

// Flags are seeded on both sides of each count, since Save may write only below it: 3 for outputs,
// 2 for analog cameras. The absent output 2 lies below the count, so its flag is cleared although
// it has no row.
TEST_F(AuxAlarmActionTest, RowsStandForTheirIndexAndSaveWritesFlagsBelowTheCounts) {
    const SFields pir = Fields(1);
    pir.outputs[1] = 1;   // no such output: becomes 0
    pir.outputs[2] = 1;   // "Analog AlarmOut 3"
    pir.outputs[5] = 1;   // at or above the local output count: kept
    pir.records[1] = 1;   // Camera 02
    pir.records[10] = 1;  // at or above the analog count: kept
    m_dialog->ShowActionInfo(1);

    auto* outputs = Widget<CTableView>("m_ptableWidget_Alarmout");
    ASSERT_EQ(2, outputs->GetRowCount());
    EXPECT_EQ("Analog AlarmOut 1", outputs->GetText(0, 0).toStdString());
    EXPECT_EQ("Analog AlarmOut 3", outputs->GetText(1, 0).toStdString());
    // Row 1 carries index 2 because the missing output 2 leaves no empty row. Row number and flag
    // index therefore differ, and only the stored index leads back to the right flag.
    EXPECT_EQ(2, outputs->GetUserDefineData(1, 0, kAuxActionTestRole).toInt());
    EXPECT_EQ(Qt::Unchecked, outputs->GetCheckState(0, 0));
    EXPECT_EQ(Qt::Checked, outputs->GetCheckState(1, 0));
    EXPECT_EQ("All", outputs->model()->headerData(0, Qt::Horizontal).toString().toStdString());
    auto* records = Widget<CTableView>("m_ptableWidget_Record");
    ASSERT_EQ(2, records->GetRowCount());
    EXPECT_EQ("Camera 02", records->GetText(1, 0).toStdString());
    EXPECT_EQ(Qt::Checked, records->GetCheckState(1, 0));

    // The table follows "Trigger Alarm Output" at once; its marks stay.
    auto* trigger = Widget<QCheckBox>("m_pcheckBox_Alarmout");
    EXPECT_FALSE(trigger->isChecked());
    EXPECT_FALSE(outputs->isEnabled());
    trigger->setChecked(true);
    EXPECT_TRUE(outputs->isEnabled());
    EXPECT_EQ(Qt::Checked, outputs->GetCheckState(1, 0));

    // Output 1 is added and the camera mark moves from Camera 02 to Camera 01, so Save has to both
    // set and clear flags.
    outputs->SetCheckState(0, 0, true);
    records->SetCheckState(0, 0, true);
    records->SetCheckState(1, 0, false);
    const std::vector<uint8_t> before = Records();
    Save();
    EXPECT_EQ(1, pir.outputs[0]);
    EXPECT_EQ(0, pir.outputs[1]);
    EXPECT_EQ(1, pir.outputs[2]);
    EXPECT_EQ(1, pir.outputs[5]);
    EXPECT_EQ(1, pir.records[0]);
    EXPECT_EQ(0, pir.records[1]);
    EXPECT_EQ(1, pir.records[10]);
    // The word started at zero and only the trigger box was ticked, so its bit alone is expected.
    EXPECT_EQ(0x8u, *pir.word);
    // Name, enable and the other kinds' records as the page gave them.
    const std::vector<uint8_t> after = Records();
    for (size_t at = 0; at < before.size(); ++at) {
        // Offsets within the PIR record: the handling word takes bytes 36 to 39, then 96 output
        // flags and 64 camera flags fill bytes 40 to 199. Everything else, the other two records
        // included, must be unchanged.
        const bool owned = (at >= 36 && at < 40) || (at >= 40 && at < 200);
        if (!owned) {
            ASSERT_EQ(before[at], after[at]) << "byte " << at;
        }
    }
}

// The boxes and rows hold edits only until Save, so any other way out must leave all three records
// byte for byte as they were.
TEST_F(AuxAlarmActionTest, CancelCloseAndEscapeChangeNothingAndAnUnknownKindWritesNothing) {
    enum class How { Cancel, Close, Escape };
    for (const How how : {How::Cancel, How::Close, How::Escape}) {
        Make();
        *Fields(2).word = 0x2;
        m_dialog->ShowActionInfo(2);
        // The dialog has to be on the screen for the Escape case, which checks that it is still
        // visible.
        m_dialog->show();
        const std::vector<uint8_t> before = Records();
        Widget<QCheckBox>("m_pcheckBox_Monitor")->setChecked(true);
        Widget<CTableView>("m_ptableWidget_Record")->SetCheckState(0, 0, true);
        switch (how) {
            case How::Cancel:
                Widget<QPushButton>("m_pCancelBtn")->click();
                EXPECT_EQ(QDialog::Rejected, m_dialog->result());
                break;
            case How::Close:
                Widget<QPushButton>("m_pCloseBtn")->click();
                EXPECT_EQ(QDialog::Rejected, m_dialog->result());
                break;
            case How::Escape: {
                // A QDialog rejects itself on Escape by default, so this holds only as long as the
                // dialog handles the key itself. sendEvent delivers at once, and the check can
                // follow directly.
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(m_dialog.get(), &escape);
                EXPECT_TRUE(m_dialog->isVisible()) << "Escape never closes the dialog";
                break;
            }
        }
        // Lets events queued by the click or the key run before the records are compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(before, Records());
        m_dialog->hide();
    }

    Make();
    *Fields(1).word = 0x400;
    // ShowActionInfo was not called on this fresh dialog, so it has no kind. The 0x400 bit has no
    // box: a Save that rebuilt the PIR word anyway would drop it and fail the comparison.
    const std::vector<uint8_t> before = Records();
    EXPECT_EQ(-1, m_dialog->Type());
    Save();
    EXPECT_EQ(before, Records()) << "no kind shown: accepted, nothing written";
}

}  // namespace
