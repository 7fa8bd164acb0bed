// The encoder card page of the device configuration window and its two
// dialogs on the simulated 16-channel recorder with two cards: a BNC card
// (display channels 1 and 2) and an HDMI card (display channel 3), used as
// an operator uses them.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "XRNetSDK.h"
#include "YKConfigPageHelper.h"
#include "decoder/CCodeDisplay.h"
#include "decoder/CDisplayControl.h"
#include "decoder/CEncVout.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "remoteconfig/RecordingPageServices.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CCodeDisplay;
using YKConfig::CDisplayControl;
using YKConfig::CEncVout;

// Group index handed to Click to bring the page up. Leaving for group 0 and coming back makes the
// page show, and therefore read, its cards again.
const int kCodeDisplayGroup = 17;
// Command 6401 reads an output record and 6402 writes one. The tests use the read command even
// when they place a record in the simulator; the write command serves to count what the page
// itself sends.
const uint32_t kOutputGet = 6401;
const uint32_t kOutputSet = 6402;
const char* const kCardRecorderId = "recorder16";
// Type and record size go with each SetAbilityBytes call here, so the byte offsets used below all
// count from the start of one 5352-byte card record.
const uint32_t kCardType = 625;
const uint32_t kCardRecordSize = 5352;

// Lowest byte first, whatever the host's order. For example 125967420 is 0x07821C3C and becomes
// 60, 28, 130, 7.
std::vector<uint8_t> CardBytesLE(uint32_t value) {
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

// The demo's two cards set by the test, so that single bytes can be changed
// over them (what a test sets replaces the scenario's whole record).
void SeedCards(const char* device) {
    // Offset 4 holds the number of cards, which the page shows in its card count field; the test
    // without cards sets the same byte to 0.
    simctl::SetAbilityBytes(device, kCardType, kCardRecordSize, 4, {2});
    // The first card starts at offset 8: raw type 22, shown as BNC, then 4 code channels and 2
    // display channels.
    simctl::SetAbilityBytes(device, kCardType, kCardRecordSize, 8, {22, 4, 2, 0, 0});
    // Card entries lie 660 bytes apart, so the second starts at 668. Its raw type 42 is shown as
    // HDMI, with 4 code channels and 1 display channel. The last two bytes, 4 and 2, agree with
    // its channels following the first card's: code channels from 5 and display channel 3.
    const uint32_t hdmi = 8 + 660;
    simctl::SetAbilityBytes(device, kCardType, kCardRecordSize, hdmi, {42, 4, 1, 4, 2});
    std::vector<uint8_t> resolutions;
    // The order matters, as the output dialog lists the resolutions in the order of the record.
    for (uint32_t code : {125967420u, 125967410u, 83978300u}) {
        const std::vector<uint8_t> bytes = CardBytesLE(code);
        resolutions.insert(resolutions.end(), bytes.begin(), bytes.end());
    }
    // Three codes of four bytes fill offsets 804 to 815 of the record, that is 668 + 136 onwards.
    simctl::SetAbilityBytes(device, kCardType, kCardRecordSize, hdmi + 136, resolutions);
    simctl::SetAbilityBytes(device, kCardType, kCardRecordSize, hdmi + 528, {1, 4, 9, 16});
    // Display channel 3, window 1: switched on, showing code channel 5, without audio.
    simctl::SetDisplayWindow(device, 3, 1, true, 5, false);
}

// Copying the bytes allows an offset that is not aligned for a 32-bit read. The caller must make
// sure that four bytes exist from the offset on, as the length is not checked here.
uint32_t U32At(const std::vector<uint8_t>& block, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, block.data() + offset, sizeof(value));
    return value;
}

// Selects by text as an operator would, which also fires the box's change signals. A text the list
// lacks sets the index to -1 and fails the test, but the ASSERT leaves this helper alone, so the
// caller goes on running.
void Choose(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    ASSERT_GE(box->currentIndex(), 0) << text.toStdString();
}

// Reads the entries in list order and leaves the selection as it is, so comparing with a
// QStringList checks the order as well as the content.
QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    return items;
}

// Shared steps for the page and its dialogs. A test sets m_dialogAnswer before it presses a page
// button; the answer then works the dialog from inside that click, so the click returns once the
// dialog has been dealt with.
class CodeDisplayPagesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override { DeviceConfigWindowFixture::SetUp(); }
    // Returns null when the window does not open or the group cannot be chosen, so each test
    // asserts on the result first. Card data meant for the first showing must be set before this
    // call.
    CCodeDisplay* OpenPage() {
        if (Open(kSecondRecorder) == nullptr || !Click(-1, kCodeDisplayGroup)) {
            return nullptr;
        }
        return m_window->findChild<CCodeDisplay*>();
    }
    template <class T>
    T* W(QWidget* in, const char* name) {
        return Field<T>(in, name);
    }
    // Takes the device's display channel number, not the index in the page's list: the HDMI card's
    // single entry "1" is display channel 3 here. In these records the tests use byte 5 as the
    // video format and offset 12 as the window mode.
    std::vector<uint8_t> Output(int32_t display) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kCardRecorderId, kOutputGet, display, &block));
        return block;
    }
    // Matches part of the logged detail, so a test can give the start of a command's bytes and
    // leave the rest open. The log keeps growing, hence the ClearCallLog before a step whose calls
    // are counted.
    size_t CallsWith(const char* function, const std::string& text) {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The control dialog's fields, as the operator works them.
    using ControlWork = std::function<void(CDisplayControl*, QComboBox* region, QComboBox* code, QComboBox* audio,
                                           QCheckBox* status, QPushButton* confirm)>;
    // Answers the control dialog the page opens with `work`, counted in
    // `opened`; shown meanwhile, so that Return reaches its default button.
    void AnswerControl(int& opened, ControlWork work) {
        // The counter is held by reference and must live until the dialog has been answered; the
        // work is copied. Anything that the work itself captured by reference has to live as long
        // as well.
        m_dialogAnswer = [&opened, work](QDialog& dialog) {
            auto* control = dynamic_cast<CDisplayControl*>(&dialog);
            if (control == nullptr) {
                // Another kind of dialog is turned away uncounted, so a count of 1 also proves
                // that the control dialog was the one opened.
                return 0;
            }
            ++opened;
            control->show();
            // Lets the pending show events run before the work starts, so that key presses reach a
            // dialog that is really on screen.
            QCoreApplication::processEvents();
            QPushButton* confirm = YKConfig::ConfirmButtonOf(control);
            EXPECT_NE(nullptr, confirm);
            if (confirm != nullptr) {
                work(control, Field<QComboBox>(control, "m_comboBox_Region"),
                     Field<QComboBox>(control, "m_comboBox_CodeChan"), Field<QComboBox>(control, "m_comboBox_Audio"),
                     Field<QCheckBox>(control, "m_pcheckBox_WinStatus"), confirm);
            }
            control->hide();
            return 0;
        };
    }
    // A window's state as the device holds it.
    DisplayWindowStatus WindowStatus(uint32_t display, uint32_t window) {
        DisplayWindowCond cond{};
        // The SDK's structures carry their own size first. For this condition it is 28, which is
        // the 1c000000 that opens the logged bytes.
        cond.dwSize = sizeof(cond);
        cond.dwDisplayChan = display;
        cond.dwWindowNo = window;
        DisplayWindowStatus status{};
        // Goes through the SDK as the dialog's own reads do, so a fault still armed would hit this
        // call too. The null is the place for the per-item results, which are not asked for; the
        // return value alone decides.
        EXPECT_TRUE(NET_DVR_GetDeviceStatus(m_login, 6405, 1, &cond, sizeof(cond), nullptr, &status, sizeof(status)));
        return status;
    }
};

TEST_F(CodeDisplayPagesTest, CardsKindsAndDisplayChannelsAsTheDeviceReportsThem) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Code Display.", Header());
    EXPECT_EQ(QStringLiteral("2"), W<QLineEdit>(page, "m_lineEdit_CardNums")->text());
    EXPECT_EQ((QStringList{"1", "2"}), Items(W<QComboBox>(page, "m_comboxCardNum")));
    QComboBox* type = W<QComboBox>(page, "m_combox_CardType");
    // The type list holds five entries whichever card is current; changing the card moves the
    // selection in it.
    EXPECT_EQ(5, type->count());
    EXPECT_EQ(QStringLiteral("2 BNC"), type->currentText());
    EXPECT_EQ(QStringLiteral("4"), W<QLineEdit>(page, "m_lineEdit_CodeChanNum")->text());
    EXPECT_EQ((QStringList{"1", "2"}), Items(W<QComboBox>(page, "m_combox_DisIndex")));

    // A change of card refills the display list, whose numbers count within the card: display
    // channel 3 appears as "1".
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("1 HDMI"), type->currentText());
    EXPECT_EQ((QStringList{"1"}), Items(W<QComboBox>(page, "m_combox_DisIndex")));

    // Shown again: read again, first card current, five card types still.
    SeedCards(kCardRecorderId);
    // Changes the first card's raw type alone. The seeding before it keeps the other card bytes in
    // place, so the page still finds two cards.
    simctl::SetAbilityBytes(kCardRecorderId, kCardType, kCardRecordSize, 8, {24});
    ASSERT_TRUE(Click(-1, 0));
    ASSERT_TRUE(Click(-1, kCodeDisplayGroup));
    // The page was left on the second card, so index 0 shows that the selection was reset by the
    // new reading and not merely kept.
    EXPECT_EQ(0, W<QComboBox>(page, "m_comboxCardNum")->currentIndex());
    EXPECT_EQ(5, type->count());
    EXPECT_EQ(-1, type->currentIndex()) << "raw type 24 is no kind";
    EXPECT_EQ(0, W<QComboBox>(page, "m_combox_DisIndex")->currentIndex());

    // A failed read keeps what the page showed.
    simctl::FailAbility(kCardRecorderId, kCardType, 23);
    ASSERT_TRUE(Click(-1, 0));
    ASSERT_TRUE(Click(-1, kCodeDisplayGroup));
    EXPECT_EQ(QStringLiteral("2"), W<QLineEdit>(page, "m_lineEdit_CardNums")->text());
    // Two entries, neither emptied nor filled a second time.
    EXPECT_EQ(2, W<QComboBox>(page, "m_comboxCardNum")->count());
    // The failed read raises no message either; the page simply stays as it was.
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CodeDisplayPagesTest, NoCardsLeaveTheListsEmptyAndTheButtonsIdle) {
    // Set before the page opens, because the cards are read when it is shown.
    simctl::SetAbilityBytes(kCardRecorderId, kCardType, kCardRecordSize, 4, {0});
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(QStringLiteral("0"), W<QLineEdit>(page, "m_lineEdit_CardNums")->text());
    EXPECT_EQ(0, W<QComboBox>(page, "m_comboxCardNum")->count());
    // Cleared after opening, so that the count below covers the two clicks and nothing the opening
    // itself asked for.
    simctl::ClearCallLog();
    W<QPushButton>(page, "m_btnDisplayParam")->click();
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    EXPECT_TRUE(TakeEvents().empty());
    // Without a current card there is no display channel to ask about, so both buttons stop before
    // they read an output.
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetDVRConfig"));
}

TEST_F(CodeDisplayPagesTest, HdmiOutputSetToNineWindowsIsSavedWithTheOtherBytesAsRead) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // The second card with its first display entry leads to display channel 3, the one whose
    // record is compared before and after.
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    const std::vector<uint8_t> before = Output(3);
    QStringList resolutions;
    // Both flags start as the opposite of what is expected, so the checks fail if the dialog does
    // not open at all.
    bool formatShown = true;
    bool resolutionShown = false;
    // Capturing the locals by reference works because the dialog is answered within the click
    // below, while they are still alive.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* vout = dynamic_cast<CEncVout*>(&dialog);
        if (vout == nullptr) {
            return 0;
        }
        resolutions = Items(Field<QComboBox>(vout, "m_comboBox_Resolution"));
        // isHidden tells whether the widget itself was hidden. isVisible would also be false for
        // the children of a dialog that is not on screen.
        formatShown = !Field<QComboBox>(vout, "m_comboBox_VideoFormat")->isHidden();
        resolutionShown = !Field<QComboBox>(vout, "m_comboBox_Resolution")->isHidden();
        EXPECT_EQ(QStringLiteral("_1080P_60HZ"), Field<QComboBox>(vout, "m_comboBox_Resolution")->currentText());
        EXPECT_EQ(QStringLiteral("4"), Field<QComboBox>(vout, "m_comboBox_Windows")->currentText());
        Choose(Field<QComboBox>(vout, "m_comboBox_Windows"), QStringLiteral("9"));
        vout->SlotSettings();
        // Hands back the dialog's own result, so the page learns whether SlotSettings accepted the
        // input.
        return vout->result();
    };
    simctl::ClearCallLog();
    W<QPushButton>(page, "m_btnDisplayParam")->click();
    EXPECT_EQ((QStringList{"_1080P_60HZ", "_1080P_50HZ", "_720P_60HZ"}), resolutions);
    EXPECT_FALSE(formatShown);
    EXPECT_TRUE(resolutionShown);
    EXPECT_EQ(1u, SetCalls(kOutputSet));
    const std::vector<uint8_t> after = Output(3);
    EXPECT_EQ(9u, U32At(after, 12));
    // The hidden format list writes what it shows: NTSC for a record without one.
    EXPECT_EQ((std::set<size_t>{5, 12}), Differences(before, after));
    EXPECT_EQ(1, after[5]);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(CodeDisplayPagesTest, OutputDialogUnchangedFailedWriteAndFailedRead) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    int opened = 0;
    // The answer reads this through a reference, so one lambda serves both openings: the expected
    // format is changed between the clicks.
    QString format = QStringLiteral("PAL");
    m_dialogAnswer = [&opened, &format](QDialog& dialog) {
        auto* vout = dynamic_cast<CEncVout*>(&dialog);
        if (vout == nullptr) {
            return 0;
        }
        ++opened;
        EXPECT_EQ(format, Field<QComboBox>(vout, "m_comboBox_VideoFormat")->currentText());
        // The BNC output offers a single window, unlike the HDMI one.
        EXPECT_EQ((QStringList{"1"}), Items(Field<QComboBox>(vout, "m_comboBox_Windows")));
        vout->SlotSettings();
        return vout->result();
    };
    simctl::ClearCallLog();
    W<QPushButton>(page, "m_btnDisplayParam")->click();
    EXPECT_EQ(1, opened);
    EXPECT_EQ(0u, SetCalls(kOutputSet)) << "accepted unchanged: nothing sent";
    EXPECT_TRUE(TakeEvents().empty());

    // A changed record whose write fails shows the error.
    simctl::WriteDeviceConfig(kCardRecorderId, kOutputGet, 2, [] {
        std::vector<uint8_t> block(80, 0);
        // The record begins with its own size, 80, whose other three bytes are zero.
        block[0] = 80;
        block[12] = 1;
        return block;
    }());
    W<QComboBox>(page, "m_combox_DisIndex")->setCurrentIndex(1);
    format = QStringLiteral("NTSC");
    // Armed on the write function, so the read that opens the dialog still succeeds and the
    // failure falls on the save.
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 17);
    W<QPushButton>(page, "m_btnDisplayParam")->click();
    EXPECT_EQ(2, opened);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // The text after the prefix is left open; what counts is that exactly one message appears and
    // that it is an error.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // Had the write gone through, byte 5 would now be 1.
    EXPECT_EQ(0, Output(2)[5]) << "the device keeps what it had";

    // A failed read opens nothing and sends nothing: editing zeros would
    // overwrite the output's other bytes.
    simctl::ClearCallLog();
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    // Names the read command as well as the function, since it is the reading of the output record
    // that has to fail.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 17, 1, kOutputGet);
    W<QPushButton>(page, "m_btnDisplayParam")->click();
    // Still the two openings from before, so the third click ended ahead of the dialog.
    EXPECT_EQ(2, opened);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(0u, SetCalls(kOutputSet));
}

TEST_F(CodeDisplayPagesTest, ControlDialogShowsTheWindowsAndStartsOne) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    QStringList regions;
    QStringList codes;
    // Starts false, so the later check needs the dialog to have found the first window running.
    bool firstOn = false;
    QString firstCode;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* control = dynamic_cast<CDisplayControl*>(&dialog);
        if (control == nullptr) {
            return 0;
        }
        auto* region = Field<QComboBox>(control, "m_comboBox_Region");
        auto* code = Field<QComboBox>(control, "m_comboBox_CodeChan");
        auto* status = Field<QCheckBox>(control, "m_pcheckBox_WinStatus");
        regions = Items(region);
        codes = Items(code);
        firstOn = status->isChecked();
        firstCode = code->currentText();
        EXPECT_TRUE(code->isEnabled());
        // Changing the region makes the dialog read that window; window 2 is off, which clears the
        // box and disables the lists.
        region->setCurrentIndex(1);
        EXPECT_FALSE(status->isChecked());
        EXPECT_FALSE(code->isEnabled()) << "an off window: the lists wait for the box";
        status->setChecked(true);
        EXPECT_TRUE(code->isEnabled());
        Choose(code, QStringLiteral("6"));
        // Index 1 is "On" and is sent as audio byte 1.
        Field<QComboBox>(control, "m_comboBox_Audio")->setCurrentIndex(1);
        control->SlotSettings();
        // Taken inside the answer, where the message has just been raised by SlotSettings.
        EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());
        return 0;
    };
    simctl::ClearCallLog();
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    EXPECT_EQ((QStringList{"1", "2", "3", "4"}), regions) << "HDMI outputs start with four windows";
    EXPECT_EQ((QStringList{"5", "6", "7", "8"}), codes) << "HDMI: its own code channels";
    EXPECT_TRUE(firstOn);
    EXPECT_EQ(QStringLiteral("5"), firstCode);
    // The condition in bytes: size 28 (1c), display channel 3, window 2, then 16 zero bytes,
    // written as 32 hex digits. The answer asked for is 40 bytes long. A count of 1 also shows
    // that one change of region makes one read.
    EXPECT_EQ(1u, CallsWith("NET_DVR_GetDeviceStatus",
                            "command=6405 count=1 in=1c0000000300000002000000" + std::string(32, '0') + " size=40"))
        << "window 2 of display channel 3 asked";
    // Command 6403 starts a window. Its bytes are size 48 (30), display channel 3, code channel 6,
    // window 2 and audio 1, each number taking four bytes and the audio one.
    EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6403 size=48 in=3000000003000000060000000200000001"));

    DisplayWindowCond cond{};
    cond.dwSize = sizeof(cond);
    cond.dwDisplayChan = 3;
    cond.dwWindowNo = 2;
    DisplayWindowStatus status{};
    // Reads the window back from the device, which proves that the command took effect there and
    // was not merely sent.
    ASSERT_TRUE(NET_DVR_GetDeviceStatus(m_login, 6405, 1, &cond, sizeof(cond), nullptr, &status, sizeof(status)));
    EXPECT_EQ(1, status.byOutputState);
    EXPECT_EQ(6u, status.dwCodeChan);
    EXPECT_EQ(1, status.byAudio);
}

TEST_F(CodeDisplayPagesTest, ControlDialogNeedsAWindowModeAndReportsFailures) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    int opened = 0;
    m_dialogAnswer = [&opened](QDialog& dialog) {
        auto* control = dynamic_cast<CDisplayControl*>(&dialog);
        if (control == nullptr) {
            return 0;
        }
        ++opened;
        EXPECT_EQ((QStringList{"1", "2", "3", "4"}), Items(Field<QComboBox>(control, "m_comboBox_CodeChan")))
            << "BNC: the code channels of the BNC cards";
        // Armed once the dialog is open, so it hits the command that SlotSettings sends. This
        // window is off and its box clear, so that command is a stop, as the message below says.
        simctl::FailNextCall("NET_DVR_RemoteControl", 17);
        control->SlotSettings();
        return 0;
    };
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    EXPECT_EQ(1, opened) << "window mode 1 opens";
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Stop window output failed.")) << events[0];

    // Window modes 0 and 17 refuse the dialog.
    std::vector<uint8_t> second = Output(2);
    second[12] = 0;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kCardRecorderId, kOutputGet, 2, second));
    std::vector<uint8_t> third = Output(3);
    // 0 and 17 are the neighbours of the range 1 to 16; mode 1 was accepted above.
    third[12] = 17;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kCardRecorderId, kOutputGet, 3, third));
    // First card, second entry: display channel 2 with mode 0. The next pair of lines reaches
    // display channel 3 with mode 17.
    W<QComboBox>(page, "m_combox_DisIndex")->setCurrentIndex(1);
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    EXPECT_EQ(std::vector<std::string>(2, "Information: Please set Display window mode first."), TakeEvents());
    EXPECT_EQ(1, opened);
}

TEST_F(CodeDisplayPagesTest, ControlDialogFollowsWhatTheDeviceReports) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::SetDisplayWindow(kCardRecorderId, 1, 1, true, 3, true);
    // Built by hand instead of through the page's button, so the setters must supply what the page
    // would. They come before ShowDisplayInfo, which reads the first window with these values.
    // Both indices count from 0 and stand for display channel 1 here.
    CDisplayControl control(page);
    control.SetCardIndex(0);
    control.SetDisplayIndex(0);
    control.SetWindowCount(1);
    control.SetUserID(m_login);
    // The card data comes from the page, which has read it by now; it decides which code channels
    // the dialog lists.
    control.SetCodeCardAbility(page->CodeCardAbility());
    control.ShowDisplayInfo();
    auto* status = Field<QCheckBox>(&control, "m_pcheckBox_WinStatus");
    auto* code = Field<QComboBox>(&control, "m_comboBox_CodeChan");
    auto* audio = Field<QComboBox>(&control, "m_comboBox_Audio");
    EXPECT_TRUE(status->isChecked());
    EXPECT_EQ(QStringLiteral("3"), code->currentText());
    EXPECT_EQ(QStringLiteral("On"), audio->currentText());
    EXPECT_TRUE(code->isEnabled());
    EXPECT_TRUE(audio->isEnabled());

    // Code channel 7 is the HDMI card's: not offered here, none current.
    simctl::SetDisplayWindow(kCardRecorderId, 1, 1, false, 7, false);
    // Called directly because the region list is already at 0: setting the same index again sends
    // no change signal, and the dialog would not read.
    control.RegionChange(0);
    EXPECT_FALSE(status->isChecked());
    EXPECT_EQ(-1, code->currentIndex());
    EXPECT_FALSE(code->isEnabled());
    EXPECT_FALSE(audio->isEnabled());
    simctl::ClearCallLog();
    control.SlotSettings();
    // Command 6404 stops a window and carries size 28, display channel 1 and window 1, but no code
    // channel. That is why it can go although the channel list has no selection.
    EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6404 size=28 in=1c0000000100000001000000"))
        << "a cleared box stops the window";
    EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());
    simctl::SetDisplayWindow(kCardRecorderId, 1, 1, false, 3, false);
    control.RegionChange(0);
    // The selection returns from -1, so a window whose channel was not listed has no lasting
    // effect on the list.
    EXPECT_EQ(QStringLiteral("3"), code->currentText());

    // A failed status read is shown and leaves the lists as they were.
    simctl::FailNextCall("NET_DVR_GetDeviceStatus", 17);
    control.RegionChange(0);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get window status failed.")) << events[0];
    EXPECT_GT(events[0].size(), std::string("Error: Get window status failed.").size()) << "and the device's reason";
    EXPECT_EQ(QStringLiteral("3"), code->currentText());

    // Answered, but with the window's item refused: the same failure.
    simctl::LeaveMarkerOnFailedRead(true);
    // Here the call as a whole succeeds and the refusal is in the result of item 0, so the dialog
    // has to look at the item's result as well as the return value.
    simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
    control.RegionChange(0);
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get window status failed.")) << events[0];
    EXPECT_EQ(QStringLiteral("3"), code->currentText());
    // The middle state stands for "not known", which neither a start nor a stop can be made from.
    EXPECT_EQ(Qt::PartiallyChecked, status->checkState());

    // Without a login Confirm does nothing.
    control.SetUserID(-1);
    simctl::ClearCallLog();
    control.SlotSettings();
    EXPECT_EQ(0u, CallsOf("NET_DVR_RemoteControl"));
    EXPECT_TRUE(TakeEvents().empty());
}

// A window whose state could not be read shows none: the box neither on
// nor off, and nothing is confirmed by the button, by Return or by the
// slot, until the operator sets the box or a read of a window succeeds.
// The first window runs code channel 7 with audio; a Confirm from the
// form's defaults would have stopped it. A window read cleanly with a code
// channel the list lacks shows no channel rather than the last window's,
// and starts nothing until the operator picks one.
TEST_F(CodeDisplayPagesTest, ControlDialogConfirmsNothingForAWindowItCouldNotRead) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    // Three ways for a read to give no usable state: the call fails, the call succeeds with its
    // item refused, or the item is answered incompletely. The dialog must treat them alike.
    const struct {
        const char* how;
        std::function<void()> arm;
    } faults[] = {
        {"no answer in time", [] { simctl::FailNextCall("NET_DVR_GetDeviceStatus", NET_DVR_NETWORK_RECV_TIMEOUT); }},
        {"the window's item refused",
         [] {
             simctl::LeaveMarkerOnFailedRead(true);
             simctl::FailBatchItem(0, NET_DVR_DVROPRATEFAILED);
         }},
        {"the window's item in part", [] { simctl::AnswerBatchItemPart(0, 8); }},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.how);
        // Set anew for each fault, as each round leaves the first window on code channel 6 without
        // audio.
        simctl::SetDisplayWindow(kCardRecorderId, 3, 1, true, 7, true);
        simctl::SetDisplayWindow(kCardRecorderId, 3, 2, false, 5, false);
        int opened = 0;
        AnswerControl(opened, [&](CDisplayControl* control, QComboBox* region, QComboBox* code, QComboBox* audio,
                                  QCheckBox* status, QPushButton* confirm) {
            std::vector<std::string> events = TakeEvents();
            EXPECT_EQ(1u, events.size());
            // With no event the value 1 is compared with 0, which records a failure instead of
            // reading an element that is not there.
            EXPECT_EQ(0u, events.empty() ? 1 : events[0].find("Error: Get window status failed."))
                << (events.empty() ? "" : events[0]);
            EXPECT_EQ(Qt::PartiallyChecked, status->checkState()) << "no state shown as the window's";
            EXPECT_FALSE(code->isEnabled());
            EXPECT_FALSE(audio->isEnabled());
            EXPECT_FALSE(confirm->isEnabled());

            simctl::ClearCallLog();
            // Three ways to confirm: the button, the key that reaches the default button, and the
            // slot, which does not depend on the button being enabled.
            confirm->click();
            Press(control, Qt::Key_Return);
            control->SlotSettings();
            EXPECT_EQ(0u, CallsOf("NET_DVR_RemoteControl"));
            EXPECT_TRUE(TakeEvents().empty());

            // The operator ticks the box himself: his choice goes out.
            status->click();
            EXPECT_EQ(Qt::Checked, status->checkState());
            EXPECT_TRUE(code->isEnabled());
            EXPECT_TRUE(confirm->isEnabled());
            Choose(code, QStringLiteral("6"));
            audio->setCurrentIndex(0);
            confirm->click();
            EXPECT_EQ(1u,
                      CallsWith("NET_DVR_RemoteControl", "command=6403 size=48 in=3000000003000000060000000100000000"));
            EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());
            // Clearing the box sends nothing by itself; the first window keeps running, as the
            // device's state shows after the dialog.
            status->click();
            EXPECT_EQ(Qt::Unchecked, status->checkState()) << "a two-state box again";

            // Another window read cleanly: shown and confirmed as ever, by
            // Return too.
            region->setCurrentIndex(1);
            EXPECT_EQ(Qt::Unchecked, status->checkState());
            EXPECT_TRUE(confirm->isEnabled());
            // Drops the start command, so the count below sees the stop for window 2 alone.
            simctl::ClearCallLog();
            Press(control, Qt::Key_Return);
            EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6404 size=28 in=1c0000000300000002000000"));
            EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());
        });
        // Armed immediately before the click, so that the fault meets the dialog's first status
        // read and nothing earlier.
        fault.arm();
        W<QPushButton>(page, "m_btnDisplayStart")->click();
        // Switched off before WindowStatus makes its own read of the device.
        simctl::LeaveMarkerOnFailedRead(false);
        EXPECT_EQ(1, opened);
        const DisplayWindowStatus window = WindowStatus(3, 1);
        EXPECT_EQ(1, window.byOutputState) << "the running window was not stopped";
        EXPECT_EQ(6u, window.dwCodeChan) << "it shows what the operator chose";
        EXPECT_EQ(0, window.byAudio);
    }

    // The BNC card's first display channel in two windows: the first shows
    // code channel 3, the second 7, which is the HDMI card's.
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(0);
    std::vector<uint8_t> output = Output(1);
    // Window mode 2 gives the dialog two regions to move between; the page reads this record when
    // the button is pressed.
    output[12] = 2;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kCardRecorderId, kOutputGet, 1, output));
    simctl::SetDisplayWindow(kCardRecorderId, 1, 1, true, 3, false);
    simctl::SetDisplayWindow(kCardRecorderId, 1, 2, true, 7, true);
    int opened = 0;
    AnswerControl(opened, [&](CDisplayControl* control, QComboBox* region, QComboBox* code, QComboBox* /*audio*/,
                              QCheckBox* status, QPushButton* confirm) {
        EXPECT_EQ(QStringLiteral("3"), code->currentText());
        region->setCurrentIndex(1);
        EXPECT_TRUE(TakeEvents().empty()) << "a clean read";
        EXPECT_EQ(Qt::Checked, status->checkState());
        EXPECT_EQ(-1, code->currentIndex()) << "no channel shown as the window's";
        EXPECT_TRUE(code->isEnabled());
        // A start needs a code channel, so a ticked box with no channel chosen keeps the button
        // disabled.
        EXPECT_FALSE(confirm->isEnabled());
        simctl::ClearCallLog();
        confirm->click();
        Press(control, Qt::Key_Return);
        control->SlotSettings();
        EXPECT_EQ(0u, CallsOf("NET_DVR_RemoteControl"));
        EXPECT_TRUE(TakeEvents().empty());

        Choose(code, QStringLiteral("2"));
        EXPECT_TRUE(confirm->isEnabled());
        confirm->click();
        // Display channel 1, code channel 2, window 2, audio 1. The operator picked the channel
        // alone; the audio is what the device reported.
        EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6403 size=48 in=3000000001000000020000000200000001"));
        EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());

        // A listed channel is shown and started as ever, by Return too.
        region->setCurrentIndex(0);
        EXPECT_EQ(QStringLiteral("3"), code->currentText());
        EXPECT_TRUE(confirm->isEnabled());
        simctl::ClearCallLog();
        Press(control, Qt::Key_Return);
        EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6403 size=48 in=3000000001000000030000000100000000"));
        EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());

        // With the box cleared the unlisted channel does not matter: a stop
        // names none. Ticked again, nothing to start with.
        simctl::SetDisplayWindow(kCardRecorderId, 1, 2, true, 7, true);
        region->setCurrentIndex(1);
        EXPECT_EQ(-1, code->currentIndex());
        status->click();
        EXPECT_EQ(Qt::Unchecked, status->checkState());
        EXPECT_TRUE(confirm->isEnabled());
        simctl::ClearCallLog();
        confirm->click();
        EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6404 size=28 in=1c0000000100000002000000"));
        EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());
        status->click();
        EXPECT_FALSE(confirm->isEnabled());
    });
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    EXPECT_EQ(1, opened);
    EXPECT_EQ(0, WindowStatus(1, 2).byOutputState) << "the second window was stopped";
}

// A clean read that names the window's output neither off nor on shows no
// state, and one whose audio byte lies past the list shows no audio: the
// first window's ticked box and its audio "On" are not the second window's.
// Nothing is confirmed by the button, by Return or by the slot until a read
// gives a state or the operator makes the missing choice; with the box
// cleared a stop goes, as it needs neither.
TEST_F(CodeDisplayPagesTest, ControlDialogShowsNoStateOrAudioTheDeviceDidNotName) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    // Each row spoils one field of an otherwise good answer. In the first the output byte is 2 and
    // the audio stays valid; in the second the output is on and audio byte 2 lies past a list
    // whose last index is 1.
    const struct {
        const char* how;
        uint8_t output;
        uint8_t audio;
        Qt::CheckState shown;
        int audioIndex;
        // The operator's choice that makes the window confirmable.
        std::function<void(QCheckBox*, QComboBox*)> choose;
    } rows[] = {
        {"output state 2", 2, 0, Qt::PartiallyChecked, 0,
         [](QCheckBox* status, QComboBox*) {
             status->click();
             EXPECT_EQ(Qt::Checked, status->checkState());
         }},
        {"audio index past the list", 1, 2, Qt::Checked, -1,
         [](QCheckBox*, QComboBox* audio) {
             EXPECT_TRUE(audio->isEnabled());
             audio->setCurrentIndex(0);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        simctl::SetDisplayWindow(kCardRecorderId, 3, 1, true, 7, true);
        // Sets raw bytes, because the other setter takes the output state and the audio as
        // booleans and cannot express a 2.
        simctl::SetDisplayWindowBytes(kCardRecorderId, 3, 2, row.output, 5, row.audio);
        int opened = 0;
        AnswerControl(opened, [&](CDisplayControl* control, QComboBox* region, QComboBox* code, QComboBox* audio,
                                  QCheckBox* status, QPushButton* confirm) {
            EXPECT_EQ(Qt::Checked, status->checkState());
            EXPECT_EQ(QStringLiteral("On"), audio->currentText());
            // Goes through the first window each time. Choosing the region that is already current
            // would not read again, and this way the dialog holds a ticked box and audio "On" that
            // must not carry over to the second window.
            const auto readSecond = [&] {
                region->setCurrentIndex(0);
                EXPECT_EQ(Qt::Checked, status->checkState()) << "the first window's state read again";
                EXPECT_TRUE(confirm->isEnabled());
                region->setCurrentIndex(1);
                EXPECT_TRUE(TakeEvents().empty()) << "a clean read";
                EXPECT_EQ(row.shown, status->checkState());
                EXPECT_EQ(row.audioIndex, audio->currentIndex());
                EXPECT_EQ(QStringLiteral("5"), code->currentText()) << "the channel the device named";
                EXPECT_FALSE(confirm->isEnabled());
            };
            readSecond();
            simctl::ClearCallLog();
            confirm->click();
            Press(control, Qt::Key_Return);
            control->SlotSettings();
            EXPECT_EQ(0u, CallsOf("NET_DVR_RemoteControl"));
            EXPECT_TRUE(TakeEvents().empty());

            // The operator's choice goes out.
            row.choose(status, audio);
            EXPECT_TRUE(confirm->isEnabled());
            confirm->click();
            EXPECT_EQ(1u,
                      CallsWith("NET_DVR_RemoteControl", "command=6403 size=48 in=3000000003000000050000000200000000"));
            EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());

            // Read as before, then cleared: the stop names no channel and no
            // audio, so it goes.
            simctl::SetDisplayWindowBytes(kCardRecorderId, 3, 2, row.output, 5, row.audio);
            readSecond();
            // Set outright, because the rows differ here: a click would clear the ticked box of
            // the second row but tick the undecided one of the first.
            status->setCheckState(Qt::Unchecked);
            EXPECT_TRUE(confirm->isEnabled());
            simctl::ClearCallLog();
            Press(control, Qt::Key_Return);
            EXPECT_EQ(1u, CallsWith("NET_DVR_RemoteControl", "command=6404 size=28 in=1c0000000300000002000000"));
            EXPECT_EQ((std::vector<std::string>{"Information: Save successful."}), TakeEvents());
        });
        W<QPushButton>(page, "m_btnDisplayStart")->click();
        EXPECT_EQ(1, opened);
        for (uint32_t number : {1u, 2u}) {
            const DisplayWindowStatus window = WindowStatus(3, number);
            // Window 1 still runs channel 7, as the commands named window 2 alone. Window 2 is
            // stopped and keeps channel 5.
            EXPECT_EQ(number == 1 ? 1 : 0, window.byOutputState) << "window " << number;
            EXPECT_EQ(number == 1 ? 7u : 5u, window.dwCodeChan) << "window " << number;
        }
    }
}

// The dialog asks for a window's state through the services of its
// context: what they answer is shown, their refusal is named, and the SDK
// is never asked behind them.
TEST_F(CodeDisplayPagesTest, ControlDialogAsksThroughItsContextsServices) {
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // The test keeps its own share of the object, so it can look at the recorded calls and change
    // the answer after the dialog has received the context.
    auto services = std::make_shared<kelotest::CRecordingPageServices>();
    DisplayWindowStatus reported;
    std::memset(&reported, 0, sizeof(reported));
    reported.dwCodeChan = 2;
    reported.byAudio = 1;
    reported.byOutputState = 1;
    // The answer is given as raw bytes of the status structure: running, code channel 2, audio on.
    services->status.resize(sizeof(reported));
    std::memcpy(services->status.data(), &reported, sizeof(reported));
    YKConfig::CPageContext context;
    context.SetServices(services);
    CDisplayControl control(page);
    // The context has to be in place before ShowDisplayInfo, which makes the first status request.
    control.SetPageContext(context);
    control.SetCardIndex(0);
    control.SetDisplayIndex(0);
    control.SetWindowCount(2);
    control.SetUserID(m_login);
    control.SetCodeCardAbility(page->CodeCardAbility());
    simctl::ClearCallLog();
    control.ShowDisplayInfo();
    EXPECT_TRUE(Field<QCheckBox>(&control, "m_pcheckBox_WinStatus")->isChecked());
    EXPECT_EQ(QStringLiteral("2"), Field<QComboBox>(&control, "m_comboBox_CodeChan")->currentText());
    EXPECT_EQ(QStringLiteral("On"), Field<QComboBox>(&control, "m_comboBox_Audio")->currentText());
    // Stops the test if nothing was asked; the loop over an empty list would pass without checking
    // anything.
    ASSERT_FALSE(services->calls.empty());
    for (const std::string& call : services->calls) {
        EXPECT_EQ("status 6405 user " + std::to_string(m_login), call);
    }
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetDeviceStatus"));
    EXPECT_TRUE(TakeEvents().empty());

    // An empty answer plays the refusal. The dialog must report it and not turn to the SDK
    // instead.
    services->status.clear();
    control.RegionChange(0);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get window status failed.")) << events[0];
    // The log was last cleared before the first read, so this covers both the answered and the
    // refused one.
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetDeviceStatus"));
}

// At the program's font both dialogs keep the sizes their design fixes and
// show every caption and value whole: the output dialog's lists stand at
// their 160 px, wide enough for every resolution the card may offer, and a
// caption longer than its column wraps; the control dialog's captions take
// the room they need beside the lists.
TEST_F(CodeDisplayPagesTest, BothDialogsReadWholeAtTheProgramsFont) {
    // The font belongs to the whole application, so the old one is kept and put back once both
    // dialogs are closed.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    std::vector<uint8_t> resolutions;
    // Twenty codes, the number of entries the resolution list must show further down.
    for (uint32_t code : {52505660u,  52505675u,  67207228u,  67207243u,  84017212u,  84009020u,  83978300u,
                          83978290u,  394402876u, 394402866u, 125967420u, 125967410u, 125967390u, 125967385u,
                          125967384u, 105011260u, 105011230u, 110234940u, 125982780u, 125982750u}) {
        const std::vector<uint8_t> bytes = CardBytesLE(code);
        resolutions.insert(resolutions.end(), bytes.begin(), bytes.end());
    }
    SeedCards(kCardRecorderId);
    // Offset 804 again, now with 20 codes of four bytes, filling 804 to 883. They replace the
    // three seeded ones and end well before the bytes seeded at 1196.
    simctl::SetAbilityBytes(kCardRecorderId, kCardType, kCardRecordSize, 8 + 660 + 136, resolutions);
    CCodeDisplay* page = OpenPage();
    ASSERT_NE(nullptr, page);
    W<QComboBox>(page, "m_comboxCardNum")->setCurrentIndex(1);
    int shown = 0;
    m_dialogAnswer = [&shown](QDialog& dialog) {
        ++shown;
        // Taken before the dialog is shown, to be compared with its size after the layout has run
        // and the values have been tried.
        const QSize designed = dialog.size();
        // As the page's exec shows it.
        dialog.show();
        QCoreApplication::processEvents();
        std::vector<std::string> cut;
        // The output dialog alone has this list. For the control dialog the search gives null, and
        // one pass checks its texts as they stand.
        auto* resolution = dialog.findChild<QComboBox*>(QStringLiteral("m_comboBox_Resolution"));
        const int values = resolution != nullptr ? resolution->count() : 1;
        for (int value = 0; value < values; ++value) {
            if (resolution != nullptr) {
                EXPECT_EQ(20, resolution->count());
                // A box draws its current entry, so each resolution has to be selected in turn to
                // see whether it fits.
                resolution->setCurrentIndex(value);
            }
            // Gathered over all values, so that one failure message can give the total and the
            // first cut text.
            for (const std::string& line : DescribeEachCutText(FindCutTexts(&dialog))) {
                cut.push_back(line);
            }
        }
        EXPECT_TRUE(cut.empty()) << dialog.metaObject()->className() << ": " << cut.size()
                                 << " cut, first: " << (cut.empty() ? "" : cut[0]);
        EXPECT_EQ(designed, dialog.size()) << "the design's size is kept";
        dialog.hide();
        return 0;
    };
    W<QPushButton>(page, "m_btnDisplayParam")->click();
    W<QPushButton>(page, "m_btnDisplayStart")->click();
    QApplication::setFont(before);
    // One output dialog and one control dialog; a button that opened nothing would otherwise leave
    // its dialog unchecked.
    EXPECT_EQ(2, shown);
    TakeEvents();
}

}  // namespace
}  // namespace ykremwindow
