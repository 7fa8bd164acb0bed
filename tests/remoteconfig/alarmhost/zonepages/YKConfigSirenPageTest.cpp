/*
 * Drives the siren page in the alarm host window against a simulated panel and compares what the
 * widgets show with what the panel holds. Helpers read records straight from the simulator, count
 * logged calls and find widgets by object name. Panels with fewer abilities are copies of the demo
 * panel whose ability document has had elements cut out before the window opens. An Apply may send
 * two records: the siren's own, read with 1187 and written with 1186, and the enable flags of all
 * sirens, read with 1193 and written with 1192.
 */
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "zonepages/CSirenConfig.h"

// The alarm panel's siren page through the configuration window on the
// simulated demo panel: what it shows of each siren, which tabs the
// panel's capabilities leave, and what Apply writes of the enable record
// and the siren's record.
namespace sirenpage {
namespace {

using YKConfig::CSirenConfig;
using YKConfig::CTableView;
using ykremwindow::AlarmHostWindowFixture;

// The simulator knows the panel by this id, while OpenPage takes an address; a test on a copy
// needs that copy's own id to read its records.
constexpr const char* kSirenPanel = "alarm-panel";

// Gives an empty string when the resource cannot be opened; SirenDocumentWithout then reports a
// failure for each name it was to remove.
QString SirenDocument() {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The document without the siren elements named, each a single line.
QString SirenDocumentWithout(const std::vector<const char*>& names) {
    QString text = SirenDocument();
    // The search for the names starts here, so an element of the same name earlier in the document
    // stays.
    const int siren = text.indexOf(QStringLiteral("<SirenConfig>"));
    for (const char* name : names) {
        // The space after the name keeps a longer name with the same beginning from matching, and
        // means the element must carry attributes.
        const int from = text.indexOf(QLatin1Char('<') + QLatin1String(name) + QLatin1Char(' '), siren);
        if (siren < 0 || from < 0) {
            ADD_FAILURE() << name;
            continue;
        }
        // The 2 takes in the closing "/>" itself: with the element at 100 and "/>" at 140, 42
        // characters go, 100 to 141.
        text.remove(from, text.indexOf(QStringLiteral("/>"), from) + 2 - from);
    }
    return text;
}

// Copies the panel's block into a zeroed record of the type asked for. The channel is the siren's
// number counted from 1, or 0 for the enable record, which all sirens share. A size mismatch fails
// the test, but the copy is cut to the smaller size, so neither buffer is overrun.
template <class Record>
Record HeldBySiren(uint32_t command, int channel, const char* device = kSirenPanel) {
    std::vector<uint8_t> block;
    Record record{};
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
    return record;
}

size_t SirenCalls(const char* function, int command) {
    size_t count = 0;
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // A space is added to the detail so that a command at its very end matches too, while 1186
        // still does not match 11860.
        count += call.function == function && (call.detail + " ").find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

// The helpers are static where they need no window, and take the page as an argument because one
// test works with two pages in turn.
class SirenPageTest : public AlarmHostWindowFixture {
protected:
    CSirenConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(3, 3);
        return dynamic_cast<CSirenConfig*>(CurrentPage());
    }
    // The copy has to exist before the window opens at its address. It is a device of its own:
    // what is saved there leaves the demo panel's records as they were.
    CSirenConfig* OpenCopy(const char* id, const char* address, const QString& document) {
        AddPanelCopy(id, address,
                     {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", document)}});
        return OpenPage(address);
    }
    template <class W>
    static W* Child(QWidget* parent, const char* name) {
        // Searches the whole tree below the parent. A missing name or a widget of another type is
        // recorded with its name, and null is returned.
        W* widget = parent->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    static void Apply(QWidget* page) { Child<QPushButton>(page, "m_pPushButtonApply")->click(); }
    // Lists the titles in tab order, so a tab the page took out is simply absent.
    static std::vector<std::string> Tabs(QWidget* page) {
        auto* tabs = Child<QTabWidget>(page, "tabEventTrigger");
        std::vector<std::string> titles;
        for (int i = 0; i < tabs->count(); ++i) {
            titles.push_back(tabs->tabText(i).toStdString());
        }
        return titles;
    }
    // Reads the first column of each row; a partial tick counts as ticked, since the test is for
    // anything but 0.
    static std::vector<bool> Ticks(QWidget* page, const char* list) {
        auto* table = Child<CTableView>(page, list);
        std::vector<bool> ticks;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            ticks.push_back(table->GetCheckState(row, 0) != 0);
        }
        return ticks;
    }
    // The tool tip a refused Apply showed, empty for none.
    static std::string RefusedWith(QWidget* page) {
        // The tip is shared by the whole program. Without hiding it first, the tip of an earlier
        // refusal would be taken for one from this Apply.
        YKConfig::CToolTip::HideTipImmediately();
        Apply(page);
        return YKConfig::CToolTip::isVisible() ? YKConfig::CToolTip::text().toStdString() : std::string();
    }
};

TEST_F(SirenPageTest, EachSirenShowsItsNameDelayEnableAndEvents) {
    NET_DVR_SIREN_PARAM full = HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 2);
    // Fills the name to its last byte with no terminating zero, so a page that read it as a C
    // string would run on into the next field.
    std::memset(full.byName, 'O', sizeof(full.byName));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&full);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kSirenPanel, 1187, 2, std::vector<uint8_t>(bytes, bytes + sizeof(full))));
    CSirenConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto* sirens = Child<QComboBox>(page, "m_pcomboBox_SirenNo");
    ASSERT_EQ(2, sirens->count());
    EXPECT_EQ("1", sirens->itemText(0).toStdString());
    EXPECT_EQ("2", sirens->itemText(1).toStdString());
    auto* name = Child<QLineEdit>(page, "m_plineEdit_SirenName");
    auto* delay = Child<QLineEdit>(page, "m_plineEdit_SirenDelayTime");
    auto* enable = Child<QCheckBox>(page, "m_pCheckBoxSiensEnable");
    EXPECT_EQ("Indoor Siren", name->text().toStdString());
    EXPECT_EQ("180", delay->text().toStdString());
    EXPECT_TRUE(enable->isChecked());
    EXPECT_EQ((std::vector<std::string>{"Subsystem Event", "Global Event"}), Tabs(page));
    // The ticks mirror the stored event masks: a mask of 1 has bit 0 set, which ticks the first
    // row and leaves the others empty.
    EXPECT_EQ((std::vector<bool>{true, false, false}), Ticks(page, "treeSubsystemTriggerOn"));
    EXPECT_EQ((std::vector<bool>{true, false}), Ticks(page, "treeGlobalTriggerOn"));
    // The panel's "off" events have no rows: the page stores no such mask.
    EXPECT_FALSE(Child<QLabel>(page, "labelGlobalTriggerOff")->isHidden());
    EXPECT_EQ(0, Child<CTableView>(page, "treeGlobalTriggerOff")->GetRowCount());
    EXPECT_EQ(2, Child<QComboBox>(page, "combSubsystem")->count()) << "no entry for all subsystems";

    // Choosing the second entry makes the page show siren 2, whose record was filled above.
    sirens->setCurrentIndex(1);
    EXPECT_EQ(std::string(32, 'O'), name->text().toStdString()) << "a full name fills the edit whole";
    EXPECT_FALSE(enable->isChecked());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(SirenPageTest, TheDelayIsCheckedAtItsBoundsAndARenameWritesTheSirenAndItsFlagOnly) {
    const NET_DVR_ALARMHOST_ENABLECFG enableBefore = HeldBySiren<NET_DVR_ALARMHOST_ENABLECFG>(1193, 0);
    CSirenConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto* delay = Child<QLineEdit>(page, "m_plineEdit_SirenDelayTime");
    simctl::ClearCallLog();
    // 600 is the first value past the upper bound; 1000 has a digit more than the bound itself.
    for (const char* refused : {"600", "1000"}) {
        delay->setText(QString::fromLatin1(refused));
        EXPECT_EQ("Siren delay time ranges from 0s to 599s.", RefusedWith(page)) << refused;
    }
    // Counted over both refusals: the check comes before anything is sent.
    EXPECT_EQ(0u, SirenCalls("NET_DVR_SetDVRConfig", 1186));
    for (const char* accepted : {"0", "599"}) {
        delay->setText(QString::fromLatin1(accepted));
        EXPECT_EQ("", RefusedWith(page)) << accepted;
        EXPECT_EQ(static_cast<unsigned>(std::atoi(accepted)), HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1).wDelay);
    }

    // The blanks at both ends are there to be trimmed: the panel must hold "Hall Siren" and a
    // zero, the 11 bytes compared below.
    Child<QLineEdit>(page, "m_plineEdit_SirenName")->setText(QStringLiteral(" Hall Siren "));
    Child<QCheckBox>(page, "m_pCheckBoxSiensEnable")->setChecked(false);
    // Drops the writes of the two accepted delays, so the counts that follow belong to this one
    // Apply.
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_EQ(1u, SirenCalls("NET_DVR_SetDVRConfig", 1186));
    EXPECT_EQ(1u, SirenCalls("NET_DVR_SetDVRConfig", 1192));
    const NET_DVR_SIREN_PARAM siren = HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1);
    EXPECT_EQ(0, std::memcmp("Hall Siren\0", siren.byName, 11));
    const NET_DVR_ALARMHOST_ENABLECFG enableAfter = HeldBySiren<NET_DVR_ALARMHOST_ENABLECFG>(1193, 0);
    // The enable record is sent whole, with flags that are not this page's to change. Offset 100
    // is the first siren's flag and must be the one byte that differs.
    EXPECT_EQ(std::set<size_t>{100}, kelotest::ChangedBytes(enableBefore, enableAfter));
    EXPECT_EQ(0, enableAfter.bySirenEnable[0]);
    EXPECT_EQ(0, std::memcmp("Outdoor Siren", HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 2).byName, 13))
        << "the other siren untouched";
    EXPECT_TRUE(TakeEvents().empty());
}

// On an ISO-8859-1 panel a Chinese name would be stored as "??": it is
// refused at the name, and a Latin-1 one is stored in the panel's bytes.
TEST_F(SirenPageTest, ANameThePanelsCodePageCannotHoldIsRefusedAtTheName) {
    // Declared before the page opens and alive to the end of the test, so opening, refusing and
    // saving all run under it.
    const ykremwindow::Latin1DeviceProvider latin1;
    CSirenConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const NET_DVR_SIREN_PARAM before = HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1);
    auto* name = Child<QLineEdit>(page, "m_plineEdit_SirenName");
    // Two Chinese characters, three UTF-8 bytes each, neither of which exists in ISO-8859-1.
    name->setText(QString::fromUtf8("\xe8\xad\xa6\xe7\xac\x9b"));
    simctl::ClearCallLog();
    EXPECT_EQ("The siren name contains characters the device cannot store.", RefusedWith(page));
    EXPECT_EQ(0u, SirenCalls("NET_DVR_SetDVRConfig", 1186));
    const NET_DVR_SIREN_PARAM after = HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1);
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));

    // The accented letter takes two bytes in UTF-8, C3 A8, but the single byte E8 in Latin-1. The
    // stored name is therefore six bytes and a zero, the 7 compared.
    name->setText(QString::fromUtf8("Sir\xc3\xa8ne"));
    EXPECT_EQ("", RefusedWith(page));
    EXPECT_EQ(0, std::memcmp("Sir\xe8ne\0", HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1).byName, 7));
    EXPECT_TRUE(TakeEvents().empty());
}

// The page keeps ticks for the subsystem on show; moving to another one before Apply loses them,
// and the save leaves that subsystem's mask as it was read.
TEST_F(SirenPageTest, TicksOfASubsystemLeftBeforeApplyAreDropped) {
    CSirenConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    auto* list = Child<CTableView>(page, "treeSubsystemTriggerOn");
    list->SetCheckState(1, 0, true);  // subsystem 1: "Arming"
    Child<QComboBox>(page, "combSubsystem")->setCurrentIndex(1);
    EXPECT_EQ((std::vector<bool>{true, false, false}), Ticks(page, "treeSubsystemTriggerOn"));
    list->SetCheckState(2, 0, true);  // subsystem 2: "Disarming"
    Apply(page);
    const NET_DVR_SIREN_PARAM siren = HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1);
    EXPECT_EQ(1u, siren.dwSubSystemEventJointSirenOn[0]) << "subsystem 1 as read";
    // 5 is 1 + 4: bit 0 was already set on the panel, and bit 2 comes from the tick on row 2.
    EXPECT_EQ(5u, siren.dwSubSystemEventJointSirenOn[1]);
    EXPECT_EQ(1u, siren.dwOverallEventJointSirenOn);
}

TEST_F(SirenPageTest, APanelWithoutDelayOrEventsHidesTheirFields) {
    CSirenConfig* page = OpenCopy(
        "panel-nosirendelay", "192.0.2.155",
        SirenDocumentWithout({"outputDelay", "subsystemEventTriggerSirenOn", "subsystemEventTriggerSirenOff"}));
    ASSERT_NE(nullptr, page);
    // isVisibleTo asks whether the widget would show along with its page, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(Child<QLineEdit>(page, "m_plineEdit_SirenDelayTime")->isVisibleTo(page));
    EXPECT_EQ((std::vector<std::string>{"Global Event"}), Tabs(page)) << "the overall elements alone";
    EXPECT_TRUE(Child<QTabWidget>(page, "tabEventTrigger")->isVisibleTo(page));
    Child<QLineEdit>(page, "m_plineEdit_SirenName")->setText(QStringLiteral("Renamed"));
    // The hidden edit is given a valid 9 on purpose: if Apply read it, the stored 180 would be
    // lost without any refusal.
    Child<QLineEdit>(page, "m_plineEdit_SirenDelayTime")->setText(QStringLiteral("9"));
    Apply(page);
    const NET_DVR_SIREN_PARAM siren = HeldBySiren<NET_DVR_SIREN_PARAM>(1187, 1, "panel-nosirendelay");
    EXPECT_EQ(0, std::memcmp("Renamed", siren.byName, 8));
    EXPECT_EQ(180, siren.wDelay) << "the delay read is kept";

    CSirenConfig* bare =
        OpenCopy("panel-nosirenevents", "192.0.2.156",
                 SirenDocumentWithout({"overallEventTriggerSirenOn", "overallEventTriggerSirenOff",
                                       "subsystemEventTriggerSirenOn", "subsystemEventTriggerSirenOff"}));
    ASSERT_NE(nullptr, bare);
    // With neither kind of event left there is no tab to show, so the whole tab widget goes, not
    // just its pages.
    EXPECT_FALSE(Child<QTabWidget>(bare, "tabEventTrigger")->isVisibleTo(bare));
}

TEST_F(SirenPageTest, AnEnableRecordNeverReadIsNeverSentAndFailuresShowTogether) {
    // Has to be set before the page opens, since the first showing already reads the enable
    // record.
    simctl::FailCommand(kSirenPanel, 1193, simctl::kAnyChannel, 3);
    CSirenConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    Child<QLineEdit>(page, "m_plineEdit_SirenName")->setText(QStringLiteral("Hall Siren"));
    simctl::ClearCallLog();
    Apply(page);
    EXPECT_EQ(0u, SirenCalls("NET_DVR_SetDVRConfig", 1192)) << "its other flags would go as zeros";
    EXPECT_EQ(1u, SirenCalls("NET_DVR_SetDVRConfig", 1186)) << "the siren is saved all the same";
    EXPECT_EQ(1, HeldBySiren<NET_DVR_ALARMHOST_ENABLECFG>(1193, 0).bySirenEnable[0]);
    EXPECT_TRUE(TakeEvents().empty());

    // Read now: both writes refused, both named in one box.
    Child<QComboBox>(page, "m_pcomboBox_SirenNo")->setCurrentIndex(1);
    Child<QCheckBox>(page, "m_pCheckBoxSiensEnable")->setChecked(true);
    Child<QLineEdit>(page, "m_plineEdit_SirenName")->setText(QStringLiteral("Yard Siren"));
    // Both faults are set before a single Apply: the second message can appear only if the siren
    // is still sent after the enable record was refused.
    simctl::FailCommand(kSirenPanel, 1192, simctl::kAnyChannel, 3);
    simctl::FailCommand(kSirenPanel, 1186, simctl::kAnyChannel, 3);
    Apply(page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // The first message must open the box and the second must follow a line break, which fixes
    // their order as well.
    EXPECT_EQ(0u, events[0].find("Information: Save siren enable failed.")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("\nSave siren failed.")) << events[0];
}

}  // namespace
}  // namespace sirenpage
