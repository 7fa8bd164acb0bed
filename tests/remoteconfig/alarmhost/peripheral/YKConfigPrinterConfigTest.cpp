/*
 * Tests the printer settings at two levels: PrinterConfigRules is called directly on a record in
 * memory, then PrinterConfigWidget is opened on a simulated panel, edited and applied. Both levels
 * rest on the same link, in which a row of an event list stands for one bit of that list's mask in
 * the printer record. Many checks start from a marked record and list the bytes that differ
 * afterwards, so a write outside the expected places fails as well. The page tests read the record
 * back from the device under command 2032, while the page writes it under 2033.
 */
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/Table/CTableView.h"
#include "alarmhost/AlarmPrinterConfig.h"
#include "peripheral/PrinterConfigRules.h"
#include "peripheral/PrinterConfigWidget.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// The alarm panel's printer: the rows of the three event lists in the
// page's bit order, the printer record's bytes and masks, and what Apply
// writes through the window on the simulated demo panel.
namespace printerpage {
namespace {

using YKConfig::CTableView;
using YKConfig::PrinterConfigRules;
using ykremwindow::AlarmHostWindowFixture;
using Printer = NET_DVR_ALARMHOST_PRINTER_CFG;
using Rows = std::vector<std::pair<std::string, int>>;

// Turns the rows into plain text and bit pairs, which gtest can compare and print.
Rows RowsOf(PrinterConfigRules::EList list, const std::vector<std::string>& tokens) {
    Rows rows;
    for (const YKConfig::SPrinterRow& row : PrinterConfigRules::Rows(list, tokens)) {
        rows.emplace_back(row.text.toStdString(), row.bit);
    }
    return rows;
}

// The capability may name its words in any order; rows are sorted by bit. "hardDiskFault",
// "ACLoss" gives bit 0 first and bit 17 second. A word that belongs to another list, such as
// "ACLoss" among the operations, or an empty word gives no row, and no words at all give an empty
// list.
TEST(PrinterConfigRulesTest, RowsComeInBitOrderWhateverTheWordsOrder) {
    const struct {
        PrinterConfigRules::EList list;
        std::vector<std::string> tokens;
        Rows rows;
    } cases[] = {
        {PrinterConfigRules::DeviceInfo,
         {"hardDiskFault", "ACLoss"},
         {{"AC Power Break", 0}, {"Hard Disk Failure", 17}}},
        {PrinterConfigRules::DeviceInfo,
         {"hardDiskFaultRestore", "temperAlarmRestore", "RS485deviceFault"},
         {{"Tamper Alarm Restore", 8}, {"Device Offline", 9}, {"Hard Disk Fault Restore", 18}}},
        {PrinterConfigRules::AlarmInfo,
         {"duressAlarm", "zoneAlarm", "zoneAlarmRestore", "emergencyKeypadAlarm"},
         {{"Zone Alarm", 0}, {"Zone Alarm Restore", 1}, {"Emergency Alarm", 2}, {"Hijack Alarm", 3}}},
        {PrinterConfigRules::OperateInfo, {"restart", "arm", "ACLoss", ""}, {{"Arming", 0}, {"Host Recovery", 7}}},
        {PrinterConfigRules::OperateInfo, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rows, RowsOf(c.list, c.tokens)) << c.tokens.size();
    }
}

TEST(PrinterConfigRulesTest, BytesAndMasksSitAtTheirOffsets) {
    Printer read = kelotest::Marked<Printer>();
    read.byPrinterEnable = 1;
    read.byPrintTime = 0;
    // A value other than 1, to show that any non-zero byte reads as switched on. It is used again
    // further down, where the record's own byte has to be kept.
    read.byFaultDetect = 2;
    const YKConfig::SPrinterForm form = PrinterConfigRules::Form(read);
    EXPECT_TRUE(form.enabled);
    EXPECT_FALSE(form.printTime);
    EXPECT_TRUE(form.faultDetect);

    const struct {
        PrinterConfigRules::EList list;
        size_t at;
    } masks[] = {{PrinterConfigRules::AlarmInfo, 8},
                 {PrinterConfigRules::DeviceInfo, 12},
                 {PrinterConfigRules::OperateInfo, 16}};
    for (const auto& m : masks) {
        // A fresh copy for each list, so the difference shows the effect of one mask alone.
        Printer stored = read;
        PrinterConfigRules::SetMask(stored, m.list, 0xC0FFEE11u);
        // The set holds exactly the four bytes of the mask, for example 8 to 11 for the alarm
        // list. It would come out short if a byte of the value happened to equal the marked one,
        // so the value cannot be replaced freely.
        EXPECT_EQ((std::set<size_t>{m.at, m.at + 1, m.at + 2, m.at + 3}), kelotest::ChangedBytes(read, stored)) << m.at;
        EXPECT_EQ(0xC0FFEE11u, PrinterConfigRules::Mask(stored, m.list));
    }

    // A box the panel does not offer saves 0; one on that the record held on
    // keeps the record's byte, whichever non-zero byte the panel marks it
    // with.
    const struct {
        const char* document;
        YKConfig::SPrinterForm form;
        uint8_t bytes[3];
    } cases[] = {
        {"<PrinterConfig><printTime>true</printTime><faultDetect>true</faultDetect></PrinterConfig>",
         {true, true, true},
         {1, 1, 1}},
        {"<PrinterConfig><faultDetect>true</faultDetect></PrinterConfig>", {false, true, true}, {0, 0, 1}},
        {"<PrinterConfig><enablePrinter>true</enablePrinter></PrinterConfig>", {true, true, true}, {1, 0, 0}},
    };
    // Each case stores a form under another capability. In the first two documents enablePrinter
    // is not named, yet the enable byte is still expected to follow the form, while printTime and
    // faultDetect fall to 0 when the document leaves them out, even with the form saying on.
    for (const auto& c : cases) {
        Printer stored = read;
        PrinterConfigRules::Store(stored, c.form, YKConfig::AlarmPrinterConfig(c.document));
        // Works out the expected byte. Fault detection wanted as 1 over a held 2 stays 2; wanted
        // as 0 it becomes 0; print time wanted as 1 over a held 0 becomes 1.
        const auto kept = [](uint8_t wanted, uint8_t held) { return wanted != 0 && held != 0 ? held : wanted; };
        EXPECT_EQ(kept(c.bytes[0], read.byPrinterEnable), stored.byPrinterEnable) << c.document;
        EXPECT_EQ(kept(c.bytes[1], read.byPrintTime), stored.byPrintTime) << c.document;
        EXPECT_EQ(kept(c.bytes[2], read.byFaultDetect), stored.byFaultDetect) << c.document;
        // The three flags sit in bytes 4, 5 and 6. Storing the form must leave the size before
        // them and the masks after them alone.
        for (const size_t at : kelotest::ChangedBytes(read, stored)) {
            EXPECT_TRUE(at >= 4 && at < 7) << c.document << ", byte " << at;
        }
    }
}

// Opens the printer page and wraps what its tests repeat: finding widgets by object name, ticking
// rows by text, and reading the record and the number of writes from the simulator.
class PrinterPageTest : public AlarmHostWindowFixture {
protected:
    // Returns null if the window does not open or if the page reached is of another type, so each
    // test asserts on the result first.
    YKConfig::PrinterConfigWidget* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(2, 4);
        return dynamic_cast<YKConfig::PrinterConfigWidget*>(CurrentPage());
    }
    static CTableView* List(QWidget* page, const char* name) {
        return page->findChild<CTableView*>(QString::fromLatin1(name));
    }
    static QCheckBox* Box(QWidget* page, const char* name) {
        return page->findChild<QCheckBox*>(QString::fromLatin1(name));
    }
    static QPushButton* Apply(QWidget* page) { return page->findChild<QPushButton*>(QStringLiteral("btnApply")); }
    // Uses the same pair type as RowsOf but with another meaning: the number here is 1 for a
    // ticked row and 0 for an unticked one, not the bit.
    static Rows RowsIn(const CTableView* list) {
        Rows rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            rows.emplace_back(list->GetText(row, 0).toStdString(), list->GetCheckState(row, 0) != Qt::Unchecked);
        }
        return rows;
    }
    // Finds the row by its text, so a test does not depend on the row's place, which varies with
    // the capability. A text that is not listed fails the test instead of ticking nothing
    // unnoticed.
    static void Tick(CTableView* list, const char* text, bool on) {
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetText(row, 0) == QLatin1String(text)) {
                list->SetCheckState(row, 0, on);
                return;
            }
        }
        ADD_FAILURE() << "no row " << text;
    }
    static Printer Held(const char* device = kDemoPanelId) {
        Printer record{};
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, 2032, -1, &block));
        // The block is copied only when its size is exactly that of the record; otherwise the
        // caller gets a record of zeros.
        if (block.size() == sizeof(record)) {
            std::memcpy(&record, block.data(), sizeof(record));
        }
        return record;
    }
    // Counts writes of the printer record since the log was last cleared; other records written by
    // the window are not counted.
    static size_t Writes() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDVRConfig" && call.detail.find("command=2033") != std::string::npos;
        }
        return count;
    }
};

TEST_F(PrinterPageTest, TheDemoPrinterShowsItsListsAndUntickingArmingClearsItsBit) {
    YKConfig::PrinterConfigWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(Box(page, "checkEnablePrinter")->isChecked());
    EXPECT_TRUE(Box(page, "checkPrintTime")->isChecked());
    EXPECT_FALSE(Box(page, "checkFaultDetection")->isChecked());
    EXPECT_EQ((Rows{{"Zone Alarm", 1}, {"Zone Alarm Restore", 1}, {"Emergency Alarm", 0}, {"Hijack Alarm", 0}}),
              RowsIn(List(page, "tableAlarmInfo")));
    const Rows device = RowsIn(List(page, "tableDeviceInfo"));
    ASSERT_EQ(19u, device.size());
    // The demo offers so many device events that place and bit agree here: row 17 is the event of
    // bit 17. With a shorter list they differ, as the capability test below shows.
    EXPECT_EQ(std::make_pair(std::string("Hard Disk Failure"), 1), device[17]);
    EXPECT_EQ(8, List(page, "tableOperationInfo")->GetRowCount());

    Tick(List(page, "tableOperationInfo"), "Arming", false);
    // Cleared after the page has loaded, so the count covers the click and nothing before it.
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, Writes());
    const Printer held = Held();
    // The mask was 0x3, arming in bit 0 and disarming in bit 1; taking bit 0 away leaves 0x2.
    EXPECT_EQ(0x2u, held.dwOperateInfo) << "bit 0 cleared, disarming kept";
    // The device list was not touched and keeps bits 0, 1 and 17, which is 0x20003.
    EXPECT_EQ((1u << 0) | (1u << 1) | (1u << 17), held.dwDeviceInfo);
    EXPECT_EQ(276u, held.dwSize);

    // Unchanged, it is sent again all the same.
    Apply(page)->click();
    // The log still holds the first write, so 2 means the second click sent the record once more.
    EXPECT_EQ(2u, Writes());
    EXPECT_TRUE(TakeEvents().empty());
}

// Gives a copied panel a shorter printer capability and a fully marked record, then checks three
// things together: what is hidden, which rows are listed, and that mask bits without a row come
// back unchanged.
TEST_F(PrinterPageTest, ListsAndBoxesFollowTheCapabilityAndBitsWithoutRowsSurvive) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const int from = text.indexOf(QStringLiteral("<PrinterConfig>"));
    const QString end = QStringLiteral("</PrinterConfig>");
    ASSERT_GE(from, 0);
    // The length runs from the opening tag to the end of the closing one. With the opening tag at
    // 100 and the closing tag at 300, which is 16 characters long, 216 characters are replaced.
    text.replace(from, text.indexOf(end, from) + end.size() - from,
                 QStringLiteral("<PrinterConfig><enablePrinter>true</enablePrinter><faultDetect>true</faultDetect>"
                                "<deviceInfo opt=\"hardDiskFault,ACLoss\"/></PrinterConfig>"));
    AddPanelCopy("panel-printer", "192.0.2.155",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    Printer marked = kelotest::Marked<Printer>();
    // The marking covers every field, so the size has to be set right again before the record is
    // given to the device.
    marked.dwSize = sizeof(marked);
    // Set to on, so that the 0 saved for the hidden box is a visible change.
    marked.byPrintTime = 1;
    std::vector<uint8_t> block(sizeof(marked));
    std::memcpy(block.data(), &marked, sizeof(marked));
    // The record is placed before the page is opened, because the page shows what it read on
    // opening.
    ASSERT_TRUE(simctl::WriteDeviceConfig("panel-printer", 2032, -1, block));

    YKConfig::PrinterConfigWidget* page = OpenPage("192.0.2.155");
    ASSERT_NE(nullptr, page);
    // isHidden asks whether the widget itself was hidden and, unlike isVisible, does not depend on
    // the window being shown.
    EXPECT_TRUE(Box(page, "checkPrintTime")->isHidden());
    EXPECT_FALSE(Box(page, "checkFaultDetection")->isHidden());
    EXPECT_TRUE(List(page, "tableAlarmInfo")->isHidden());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("labelAlarmInfo"))->isHidden());
    // The new capability names neither the alarm nor the operation list, yet they are treated
    // differently: the first is hidden and the second stays with no rows.
    EXPECT_FALSE(List(page, "tableOperationInfo")->isHidden()) << "shown, with no rows";
    EXPECT_EQ(0, List(page, "tableOperationInfo")->GetRowCount());
    const Rows device = RowsIn(List(page, "tableDeviceInfo"));
    ASSERT_EQ(2u, device.size());
    EXPECT_EQ("AC Power Break", device[0].first);
    EXPECT_EQ("Hard Disk Failure", device[1].first);

    // Each row is turned over from whatever the marked mask gave it, so the test needs no
    // knowledge of the marked bits. The XOR below describes the same change: bits 0 and 17
    // flipped, all others as they were.
    Tick(List(page, "tableDeviceInfo"), "AC Power Break", !device[0].second);
    Tick(List(page, "tableDeviceInfo"), "Hard Disk Failure", !device[1].second);
    Apply(page)->click();
    const Printer held = Held("panel-printer");
    EXPECT_EQ(0, held.byPrintTime) << "hidden: saved as 0";
    EXPECT_EQ(marked.dwAlarmInfo, held.dwAlarmInfo) << "a list not offered keeps its mask";
    EXPECT_EQ(marked.dwOperateInfo, held.dwOperateInfo);
    EXPECT_EQ(marked.dwDeviceInfo ^ ((1u << 0) | (1u << 17)), held.dwDeviceInfo);
    for (const size_t at : kelotest::ChangedBytes(marked, held)) {
        // Bytes 4 to 6 are the flags. The device mask starts at byte 12 with its lowest byte
        // first, so bit 0 lies in byte 12 and bit 17 in byte 12 + 17 / 8 = 14.
        EXPECT_TRUE((at >= 4 && at < 7) || at == 12 || at == 14) << "byte " << at;
    }
}

TEST_F(PrinterPageTest, ADeviceListThePanelDoesNotNameStaysShownEmptyAndKeepsItsMask) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    const int from = text.indexOf(QStringLiteral("<deviceInfo "));
    ASSERT_GE(from, 0);
    // Removes the whole self-closing element; the 2 added to the length is the "/>" itself.
    text.remove(from, text.indexOf(QStringLiteral("/>"), from) + 2 - from);
    AddPanelCopy("panel-nodevice", "192.0.2.156",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    YKConfig::PrinterConfigWidget* page = OpenPage("192.0.2.156");
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(List(page, "tableDeviceInfo")->isHidden());
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("labelDeviceInfo"))->isHidden());
    EXPECT_EQ(0, List(page, "tableDeviceInfo")->GetRowCount());
    // A change in another list, so that the record written differs from the one read while the
    // device mask must stay.
    Tick(List(page, "tableAlarmInfo"), "Hijack Alarm", true);
    Apply(page)->click();
    const Printer held = Held("panel-nodevice");
    EXPECT_EQ((1u << 0) | (1u << 1) | (1u << 17), held.dwDeviceInfo) << "as the panel holds it";
    // Bits 0 and 1 were on already and the new tick adds bit 3, which makes 0xB.
    EXPECT_EQ((1u << 0) | (1u << 1) | (1u << 3), held.dwAlarmInfo);
}

TEST_F(PrinterPageTest, AFailedReadIsShownOnceAndLeavesApplyOff) {
    // Has to be armed before the page opens, as the read takes place then.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2032);
    YKConfig::PrinterConfigWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get Printer Configuration failed.")) << events[0];
    EXPECT_FALSE(Apply(page)->isEnabled());
    simctl::ClearCallLog();
    // Called directly because a disabled button ignores click(). The refusal must therefore sit in
    // the saving itself and not only in the button's state.
    page->SaveParam();
    EXPECT_EQ(0u, Writes()) << "zero masks never go to the panel";

    // Leaving for another page and coming back makes the page read again. The armed failure has
    // been used up, so this read succeeds and Apply comes on.
    Visit(0, 0);
    Visit(2, 4);
    EXPECT_TRUE(Apply(page)->isEnabled());
    // Empties the list of messages, so the one counted below comes from the failed write.
    TakeEvents();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2033);
    Apply(page)->click();
    const std::vector<std::string> failed = TakeEvents();
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(0u, failed[0].find("Error: Save Printer Configuration failed.")) << failed[0];
}

}  // namespace
}  // namespace printerpage
