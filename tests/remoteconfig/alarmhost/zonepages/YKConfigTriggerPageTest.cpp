/*
 * Clicks through the trigger page's widgets and compares the table, the reported messages and the
 * simulated panel's stored records. Records, refused commands or an edited ability document meant
 * for the page's first read have to be in place before OpenPage, because opening the page reads
 * the triggers. Dialogs raised by a click go through m_dialogAnswer to Answer, which runs the
 * callback held in m_inSettings or m_inCopy and returns its result. Triggers count from 1 on
 * screen but from 0 as channels and saved indexes, so trigger 3 is channel 2. Trigger records are
 * read with command 1185 and written with 1184, event masks with 2037 and 2038.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "Public/ComboBox/CComboBox.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "ConfigWithDevThread.h"
#include "Zul.h"
#include "common/CCopyToUI.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "ui/CountedThreadSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "zonepages/CExternalModuleNumber.h"
#include "zonepages/CTriggerConfig.h"
#include "zonepages/CTriggerSettings.h"

// The alarm panel's trigger page and its settings dialog through the
// configuration window on the simulated demo panel: the table, what the
// dialog shows of a trigger's event masks, and what Apply and "Copy to..."
// leave on the panel.
namespace triggerpage {
namespace {

using YKConfig::CTableView;
using YKConfig::CTriggerConfig;
using YKConfig::CTriggerSettings;
using ykremwindow::AlarmHostWindowFixture;

constexpr int64_t kTriggerClockAt = 1767261600000;  // 2026-01-01 10:00:00 UTC
// The last of the eight columns; its cells hold a push button, so it is reached through
// GetItemWidget and not GetText.
constexpr int kSettingsColumn = 7;
constexpr const char* kTriggerPanel = "alarm-panel";

// Gives an empty string when the resource cannot be opened; Without and Replaced then report a
// failure, because they no longer find what they are to change.
QString PanelDocument() {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The document without the element `name` (empty or with children).
QString Without(QString text, const QString& name) {
    // Matches the first tag that begins with `name`, so a name that is also the start of an
    // earlier, longer tag would hit that one.
    const int from = text.indexOf(QLatin1Char('<') + name);
    if (from < 0) {
        ADD_FAILURE() << name.toStdString();
        return text;
    }
    // An element is self-closed only if "/>" comes before its first ">". In <a><b/></a> the first
    // ">" is at 2 and "/>" at 5, so the inner <b/> is not taken for the end of <a>.
    const int selfClosed = text.indexOf(QStringLiteral("/>"), from);
    const int opened = text.indexOf(QLatin1Char('>'), from);
    const int to = selfClosed >= 0 && selfClosed < opened
                       ? selfClosed + 2
                       : text.indexOf(QStringLiteral("</") + name + QLatin1Char('>'), from) + name.size() + 3;
    // The cut includes the closing tag: 2 characters for "/>", or the name plus 3 for "</" and
    // ">". With name "ab", <ab>x</ab> has its closing tag at 5, so the end is 5 + 2 + 3 = 10, the
    // whole text.
    text.remove(from, to - from);
    return text;
}

// Changes every occurrence of `from`. A text that lacks it fails the test but is returned
// unchanged, so a changed ability document is noticed here and not as a puzzling page later.
QString Replaced(QString text, const char* from, const char* to) {
    EXPECT_TRUE(text.contains(QLatin1String(from))) << from;
    return text.replace(QLatin1String(from), QLatin1String(to));
}

// Reads the record the panel holds for a zero-based channel, using the read command. A block of
// another size is reported, and only the smaller of the two sizes is copied; the rest of the
// record stays zero.
template <class Record>
Record Held(uint32_t command, int channel, const char* device = kTriggerPanel) {
    std::vector<uint8_t> block;
    Record record{};
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
    EXPECT_EQ(sizeof(record), block.size());
    std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
    return record;
}

// Stores a record's raw bytes on the panel directly, past the page and its dialogs. The tests name
// it by the same command number they give to Held. The ASSERT leaves only this function, so the
// calling test continues after a failed write.
template <class Record>
void Hold(uint32_t command, int channel, const Record& record, const char* device = kTriggerPanel) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    ASSERT_TRUE(
        simctl::WriteDeviceConfig(device, command, channel, std::vector<uint8_t>(bytes, bytes + sizeof(record))));
}

size_t Calls(const char* function, int command) {
    size_t count = 0;
    // The space after the number, also appended to the logged detail below, ends the match:
    // command=118 does not count a call with command=1185, and a command at the very end of the
    // detail is still found.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        count += call.function == function && (call.detail + " ").find(wanted) != std::string::npos ? 1 : 0;
    }
    return count;
}

class TriggerPageTest : public AlarmHostWindowFixture {
protected:
    void SetUp() override {
        AlarmHostWindowFixture::SetUp();
        // An ASSERT failing in the base SetUp returns only from that function, so it has to be
        // asked for here before building on a half-made fixture.
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(kTriggerClockAt);
        // The default way dialogs are answered; a test may put its own function here instead, as
        // the one for "Trigger No." does.
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        // The window goes down while the clock is still manual; the real clock is restored last,
        // so the fixed time does not reach tests that run later in the process.
        AlarmHostWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    // Returns with the rows already in the table. Null means the panel did not open or the current
    // page is of another type; callers assert on it, and WaitRows accepts null for that reason.
    CTriggerConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(2, 3);
        auto* page = dynamic_cast<CTriggerConfig*>(CurrentPage());
        WaitRows(page);
        return page;
    }
    // Until the page's reader has delivered every trigger's row.
    static void WaitRows(CTriggerConfig* page) {
        YKConfig::ConfigWithDevThread* reader = page != nullptr ? page->TriggerReader() : nullptr;
        if (reader == nullptr) {
            return;
        }
        ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*reader)) << "the trigger reader hangs";
        // The reader's thread may have ended with rows still queued for this thread. Without this
        // pass the table could be checked before they are in it.
        QCoreApplication::processEvents();
    }
    // Opens the page on a further panel whose ability document is `document`. `id` names that
    // panel to Held and Hold, `address` to the window. `before` runs once the panel exists but
    // before the page opens, so records it stores are the ones the page and dialog find.
    CTriggerConfig* OpenCopy(const char* id, const char* address, const QString& document,
                             const std::function<void()>& before = {}) {
        AddPanelCopy(id, address,
                     {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", document)}});
        if (before) {
            before();
        }
        return OpenPage(address);
    }
    static CTableView* Table(QWidget* page) { return page->findChild<CTableView*>(QStringLiteral("m_pTableView")); }
    // The texts are in table order. Their index is the row, which equals the channel only while no
    // trigger is missing from the table.
    static std::vector<std::string> Column(QWidget* page, int column) {
        std::vector<std::string> texts;
        CTableView* table = Table(page);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            texts.push_back(table->GetText(row, column).toStdString());
        }
        return texts;
    }
    template <class W>
    static W* Child(QWidget* parent, const char* name) {
        W* widget = parent->findChild<W*>(QString::fromLatin1(name));
        // A value-returning function cannot use ASSERT, so a missing widget is reported by name
        // and null goes back to the caller.
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    // Presses the row's "Settings"; `inDialog` works the dialog and gives
    // its result. The dialog's AlarmOutSaved are counted.
    void Settings(QWidget* page, int row, std::function<int(CTriggerSettings&)> inDialog) {
        m_inSettings = std::move(inDialog);
        // Emptied per opening, so afterwards m_saved tells only what this one dialog saved.
        m_saved.clear();
        auto* button = qobject_cast<QPushButton*>(Table(page)->GetItemWidget(row, kSettingsColumn));
        ASSERT_NE(nullptr, button);
        // The dialog is raised and answered inside click(), so `inDialog` has run by the time it
        // returns.
        button->click();
        // The callback usually refers to locals of the test; dropping it keeps a later dialog from
        // running it again. Such a dialog is answered with 0.
        m_inSettings = nullptr;
        // Delivers updates still queued for the page, so a saved row can be checked as soon as
        // Settings returns.
        QCoreApplication::processEvents();
    }
    // Returns the result the dialog has after the click, QDialog::Accepted if it closed itself by
    // accepting. Callbacks pass it on as their answer.
    static int Apply(CTriggerSettings& dialog) {
        Child<QPushButton>(&dialog, "m_pConfirmBtn")->click();
        return dialog.result();
    }
    static CTableView* SubsystemList(CTriggerSettings& dialog) {
        return Child<CTableView>(&dialog, "m_ptreeView_SubsystemEvent");
    }
    // Finds a row by the exact text of column 0. An unknown name fails the test and yields row 0,
    // so that the caller still has an index to go on with.
    static int RowOf(CTableView* list, const char* name) {
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetText(row, 0) == QLatin1String(name)) {
                return row;
            }
        }
        ADD_FAILURE() << name;
        return 0;
    }
    static bool Ticked(CTableView* list, const char* name) { return list->GetCheckState(RowOf(list, name), 0) != 0; }
    // Offered means the row is enabled, whatever its tick; a row can be listed and yet not be
    // available in the chosen style and subsystem.
    static bool Offered(CTableView* list, const char* name) {
        return (list->GetFlags(RowOf(list, name), 0) & Qt::ItemIsEnabled) != 0;
    }
    // Picks an entry by its text, so a test does not depend on the order of the box. QComboBox
    // signals a change only if the index differs from the current one.
    static void Choose(QComboBox* box, const char* text) {
        const int at = box->findText(QString::fromLatin1(text));
        ASSERT_GE(at, 0) << text;
        box->setCurrentIndex(at);
    }

    // Decides by the dialog's type and returns the result it is to end with. A type not handled
    // here is noted as an event with its class name and answered with 0, so an unexpected dialog
    // leaves a trace instead of waiting for input.
    int Answer(QDialog& dialog) {
        if (auto* settings = dynamic_cast<CTriggerSettings*>(&dialog)) {
            // What a copy's worker tells reaches the page queued; only the
            // dialog's own saves, told on this thread, are counted here.
            QObject::connect(settings, &CTriggerSettings::AlarmOutSaved, settings,
                             [this](int index) { m_saved.push_back(index); });
            // The connection above has the dialog as its context and ends with it.
            return m_inSettings ? m_inSettings(*settings) : 0;
        }
        if (auto* copy = dynamic_cast<YKConfig::CCopyToUI*>(&dialog)) {
            return m_inCopy ? m_inCopy(*copy) : 0;
        }
        // A progress dialog gets no answer made up for it: its work runs on until it finishes by
        // itself, and the result it ended with is returned.
        if (auto* progress = qobject_cast<YKConfig::CProgress*>(&dialog)) {
            bool done = false;
            QObject::connect(progress, &QDialog::finished, [&done](int) { done = true; });
            EXPECT_TRUE(kelotest::AdvanceClockUntil(
                [&] {
                    // Events are processed only until `finished` has come. The flag is read again
                    // after the pass, because that very pass may deliver the signal.
                    if (!done) {
                        QCoreApplication::processEvents();
                    }
                    return done;
                },
                20));
            return progress->result();
        }
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    }

    // Works the settings dialog; set by Settings for the length of one click.
    std::function<int(CTriggerSettings&)> m_inSettings;
    // Works the "Copy to..." dialog. A test sets it before opening the settings dialog; left
    // empty, the copy dialog is answered with 0.
    std::function<int(YKConfig::CCopyToUI&)> m_inCopy;
    // Zero-based trigger indexes from AlarmOutSaved, in the order told.
    std::vector<int> m_saved;
};

TEST_F(TriggerPageTest, TheDemoPanelsTriggersAreListedWithTheirModules) {
    NET_DVR_ALARMOUT_PARAM full = Held<NET_DVR_ALARMOUT_PARAM>(1185, 1);
    // Fills the name to its last byte and leaves no terminating zero, so whoever shows it has to
    // stop at the field's size, 32 characters. Channel 1 is the second row.
    std::memset(full.byName, 'D', sizeof(full.byName));
    Hold(1185, 1, full);
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    CTableView* table = Table(page);
    ASSERT_EQ(8, table->GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}), Column(page, 0));
    EXPECT_EQ("Hall Light", Column(page, 1)[0]);
    EXPECT_EQ(std::string(32, 'D'), Column(page, 1)[1]) << "a full name is shown whole";
    EXPECT_EQ((std::vector<std::string>{"10", "5", "0", "0", "10", "5", "0", "60"}), Column(page, 2));
    EXPECT_EQ("Online", Column(page, 3)[0]);
    EXPECT_EQ("invalid", Column(page, 4)[0]) << "a trigger of the panel's own board";
    EXPECT_EQ("invalid", Column(page, 5)[0]);
    EXPECT_EQ("Local Trigger", Column(page, 6)[0]);
    // Row 4 is trigger 5, which sits on a module: the two columns that read "invalid" for trigger
    // 1 hold numbers here.
    EXPECT_EQ("2", Column(page, 4)[4]);
    EXPECT_EQ("1", Column(page, 5)[4]);
    EXPECT_EQ("Four Chan Trigger", Column(page, 6)[4]);
    for (int column = 0; column < 8; ++column) {
        EXPECT_FALSE(table->isColumnHidden(column)) << column;
    }
    // The narrow width belongs to the layout with all eight columns; without module data the same
    // column is 330 wide.
    EXPECT_EQ(100, table->columnWidth(2));
    EXPECT_TRUE(Child<QPushButton>(page, "m_pPushButtonTriggerNo")->isVisibleTo(page));
    EXPECT_FALSE(Child<QPushButton>(page, "m_pPushButtonNextPage")->isVisibleTo(page));
    auto* settings = qobject_cast<QPushButton*>(table->GetItemWidget(7, kSettingsColumn));
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ("Settings", settings->text().toStdString());

    std::string edited;
    Settings(page, 1, [&edited](CTriggerSettings& dialog) {
        edited = Child<QLineEdit>(&dialog, "m_plineEdit_AlarmOutName")->text().toStdString();
        return 0;
    });
    EXPECT_EQ(std::string(32, 'D'), edited) << "the dialog's edit holds the full name too";

    // An update for a trigger without a row changes nothing.
    const std::vector<std::string> names = Column(page, 1);
    // Channels run from 0 to 7, so 8 is the first one past the end and -1 lies before the start.
    page->OnUpdateRowByChannel(8);
    page->OnUpdateRowByChannel(-1);
    EXPECT_EQ(8, table->GetRowCount());
    EXPECT_EQ(names, Column(page, 1));

    // Refresh asks the panel for every trigger and every event record.
    simctl::ClearCallLog();
    Child<QPushButton>(page, "btnRefresh")->click();
    WaitRows(page);
    // The dialog is opened before the calls are counted, so the numbers below cover the refresh
    // and the opening together: one read of each kind per trigger, 8 in all.
    Settings(page, 0, [](CTriggerSettings&) { return 0; });
    EXPECT_EQ(8u, Calls("NET_DVR_GetDVRConfig", 1185));
    EXPECT_EQ(8u, Calls("NET_DVR_GetDVRConfig", 2037));
    EXPECT_EQ(8, table->GetRowCount());
    EXPECT_TRUE(TakeEvents().empty());
}

// "Trigger No." places the panel's triggers on their modules: the module
// dialog for triggers, over the page.
TEST_F(TriggerPageTest, TriggerNoOpensTheModuleDialogOfTheTriggers) {
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::string header;
    // Tells a dialog that never opened (-1) from one with an empty table (0).
    int rows = -1;
    // Takes the place of the fixture's Answer for this test, since that one does not know the
    // module dialog and would note it as an unexpected event.
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* modules = dynamic_cast<YKConfig::CExternalModuleNumber*>(&dialog)) {
            header = modules->Table()->model()->headerData(0, Qt::Horizontal).toString().toStdString();
            rows = modules->Table()->GetRowCount();
        }
        return 0;
    };
    Child<QPushButton>(page, "m_pPushButtonTriggerNo")->click();
    EXPECT_EQ("Trigger", header);
    EXPECT_EQ(8, rows) << "every trigger of the panel";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TriggerPageTest, WithoutModuleDataThePageShowsFourColumns) {
    CTriggerConfig* page = OpenCopy("panel-nomodule", "192.0.2.151", Without(PanelDocument(), "ModuleConfig"));
    ASSERT_NE(nullptr, page);
    CTableView* table = Table(page);
    EXPECT_EQ(8, table->GetRowCount());
    for (int column = 0; column < 8; ++column) {
        // Hidden for columns 3 to 6 and for no others, which leaves number, name, delay and the
        // settings button.
        EXPECT_EQ(column >= 3 && column <= 6, table->isColumnHidden(column)) << column;
    }
    EXPECT_EQ(330, table->columnWidth(2));
    EXPECT_FALSE(Child<QPushButton>(page, "m_pPushButtonTriggerNo")->isVisibleTo(page));
}

TEST_F(TriggerPageTest, ATriggerThatCannotBeReadHasNoRowIsNamedOnceAndTheOthersKeepTheirOwn) {
    // Has to come before the page opens, because the rows are read then. Channel 2 is trigger 3.
    simctl::FailCommand(kDemoPanelId, 1185, 2, 3);
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    // A find result of 0 means the message begins with this text; what follows it is left open.
    EXPECT_EQ(0u, told[0].find("Error: Failed to read trigger 3.")) << told[0];
    EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "5", "6", "7", "8"}), Column(page, 0));
    // With trigger 3 gone, row 2 belongs to trigger 4: from here on row and channel differ by one.
    EXPECT_EQ("Relay 4", Column(page, 1)[2]);
    // Channel 2 has no row. Taking the channel for a row number would redraw trigger 4's row with
    // another trigger's data.
    page->OnUpdateRowByChannel(2);
    EXPECT_EQ(7, Table(page)->GetRowCount()) << "the trigger without a row gets none";
    std::string shown;
    Settings(page, 2, [&shown](CTriggerSettings& dialog) {
        shown = Child<QLineEdit>(&dialog, "m_pLineEdit_AlarmOut")->text().toStdString() + " " +
                Child<QLineEdit>(&dialog, "m_plineEdit_AlarmOutName")->text().toStdString();
        return 0;
    });
    EXPECT_EQ("4 Relay 4", shown) << "the row opens its own trigger";
}

// The operator's trigger is read first: when the panel refuses it, that is
// the visit's one message, and the rows read after it add none of their own.
TEST_F(TriggerPageTest, TheOperatorsTriggerRefusedIsTheVisitsOneMessage) {
    simctl::FailCommand(kDemoPanelId, 1185, 0, 3, 2);
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(0u, told[0].find("Error: Get trigger failed.")) << told[0];
    EXPECT_EQ((std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8"}), Column(page, 0));

    // The next visit reads it again and lists it.
    Visit(3, 3);
    Visit(2, 3);
    WaitRows(page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(8, Table(page)->GetRowCount());
}

TEST_F(TriggerPageTest, WithoutEventFlagsTheDialogIsSmallAndWritesTheTriggerOnly) {
    CTriggerConfig* page = OpenCopy("panel-noevents", "192.0.2.152", Without(PanelDocument(), "TriggerEventConfig"));
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Settings(page, 0, [](CTriggerSettings& dialog) {
        // Fixed at the small content area: fixing it there again changes
        // nothing, fixing it at the event dialog's does.
        const QSize small = dialog.size();
        dialog.SetFixedSizeWithMargin(340, 156);
        EXPECT_EQ(small, dialog.size());
        // Only the content height differs from the first call, 500 - 156 = 344, so the margins
        // cancel out and the expected growth needs no knowledge of them.
        dialog.SetFixedSizeWithMargin(340, 500);
        EXPECT_EQ(small + QSize(0, 344), dialog.size());
        EXPECT_FALSE(Child<QWidget>(&dialog, "m_pTabWidgetEvent")->isVisibleTo(&dialog));
        EXPECT_FALSE(Child<QWidget>(&dialog, "m_pComboBoxTriggedStyle")->isVisibleTo(&dialog));
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmOutDelayTime")->setText(QStringLiteral("30"));
        return Apply(dialog);
    });
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 1184));
    // Without event flags the dialog has no masks to save, so the event write must be absent and
    // not merely harmless.
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2038));
    EXPECT_EQ(30, Held<NET_DVR_ALARMOUT_PARAM>(1185, 0, "panel-noevents").wDelay);
    // The table shows the new delay without a refresh: the saved index 0 leads to a redraw of that
    // row.
    EXPECT_EQ("30", Column(page, 2)[0]) << "the saved row redrawn";
    EXPECT_EQ((std::vector<int>{0}), m_saved);
}

TEST_F(TriggerPageTest, APanelThatOnlySwitchesOffOffersTheOffStyleAlone) {
    QString document =
        Replaced(PanelDocument(), "<overallEventTriggerAlarmoutOn>true", "<overallEventTriggerAlarmoutOn>false");
    document = Replaced(document, "<subsystemEventTriggerAlarmoutOn>true", "<subsystemEventTriggerAlarmoutOn>false");
    CTriggerConfig* page = OpenCopy("panel-offonly", "192.0.2.153", document, [] {
        NET_DVR_TRIGGER_EVENT events = Held<NET_DVR_TRIGGER_EVENT>(2037, 0, "panel-offonly");
        // Index 0 is subsystem 1. The bit is put into the off mask so that the dialog has
        // something to show for the only style left.
        events.dwSubSystemEventJointTriggerOff[0] = 0x8;  // "disarm"
        Hold(2037, 0, events, "panel-offonly");
    });
    ASSERT_NE(nullptr, page);
    Settings(page, 0, [](CTriggerSettings& dialog) {
        auto* styles = Child<QComboBox>(&dialog, "m_pComboBoxTriggedStyle");
        EXPECT_EQ(1, styles->count());
        EXPECT_EQ("Off", styles->currentText().toStdString());
        EXPECT_TRUE(Ticked(SubsystemList(dialog), "Alarm Close"));
        EXPECT_FALSE(Ticked(SubsystemList(dialog), "Alarm On")) << "the on mask is not shown";
        return 0;
    });
}

TEST_F(TriggerPageTest, AnEventSwitchingOnIsNotOfferedToSwitchOffAndTicksSurviveSwitching) {
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Settings(page, 0, [](CTriggerSettings& dialog) {
        CTableView* list = SubsystemList(dialog);
        auto* styles = Child<QComboBox>(&dialog, "m_pComboBoxTriggedStyle");
        auto* subsystems = Child<QComboBox>(&dialog, "m_pComboBox_SubsystemNo");
        EXPECT_EQ("On", styles->currentText().toStdString());
        // The ability document lists 1, 2 and 0xffffffff; the last gets no entry, which leaves
        // two.
        EXPECT_EQ(2, subsystems->count()) << "no entry for all subsystems";
        EXPECT_TRUE(Ticked(list, "Alarm On"));
        EXPECT_TRUE(list->header()->sectionsClickable());

        Choose(styles, "Off");
        EXPECT_FALSE(Ticked(list, "Alarm On"));
        // One event may not switch the same trigger both on and off for the same subsystem, so the
        // tick in the on mask disables the row under "Off".
        EXPECT_FALSE(Offered(list, "Alarm On")) << "it switches the trigger on already";
        EXPECT_TRUE(Offered(list, "Alarm Setup"));
        // The header takes no clicks in this view, where one row is disabled; it does again for
        // subsystem 2, where "Alarm On" is available.
        EXPECT_FALSE(list->header()->sectionsClickable());
        list->SetCheckState(RowOf(list, "Alarm Clear"), 0, true);
        Choose(subsystems, "2");
        EXPECT_TRUE(Offered(list, "Alarm On")) << "subsystem 2 is not affected";
        EXPECT_TRUE(list->header()->sectionsClickable());
        // The tick made for subsystem 1 must not show for subsystem 2: the list is refilled from
        // the mask of the subsystem chosen.
        EXPECT_FALSE(Ticked(list, "Alarm Clear"));

        Choose(subsystems, "1");
        EXPECT_TRUE(Ticked(list, "Alarm Clear")) << "kept across the subsystem switch";
        Choose(styles, "On");
        list->SetCheckState(RowOf(list, "Alarm Setup"), 0, true);
        // Switching away and back at once forces the list to be refilled, so the tick can only
        // come from what the dialog kept, not from the widget.
        Choose(styles, "Off");
        Choose(styles, "On");
        EXPECT_TRUE(Ticked(list, "Alarm Setup")) << "kept across the style switch";
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmOutName")->setText(QStringLiteral("Hall Lamp"));
        EXPECT_EQ(QDialog::Accepted, Apply(dialog));
        return dialog.result();
    });
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 1184));
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2038));
    const NET_DVR_TRIGGER_EVENT events = Held<NET_DVR_TRIGGER_EVENT>(2037, 0);
    // 0x10 for the alarm event the panel already had, plus 0x4 for "Alarm Setup" ticked above,
    // gives 0x14.
    EXPECT_EQ(0x14u, events.dwSubSystemEventJointTriggerOn[0]) << "alarm and arm";
    EXPECT_EQ(0x20u, events.dwSubSystemEventJointTriggerOff[0]) << "clear alarm";
    // Index 1 is subsystem 2, which was looked at but not changed.
    EXPECT_EQ(0u, events.dwSubSystemEventJointTriggerOn[1]);
    // Ten bytes are the 9 letters and spaces of "Hall Lamp" and its terminating zero. The old name
    // "Hall Light" has a "t" in that tenth place, so the comparison also shows that nothing of it
    // remains.
    EXPECT_EQ(0, std::memcmp("Hall Lamp", Held<NET_DVR_ALARMOUT_PARAM>(1185, 0).byName, 10));
    EXPECT_EQ((std::vector<int>{0}), m_saved) << "told once";
    EXPECT_EQ("Hall Lamp", Column(page, 1)[0]);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(TriggerPageTest, UnknownWordsAndSubsystemsWithoutAMaskAreLeftOutAndKept) {
    // "sirenOn" stands for a word the dialog has no row for. Leaving out "alarm" takes away the
    // "Alarm On" row while its bit stays set on the panel.
    QString document = Replaced(PanelDocument(), "exitDelayTime,arm,disarm,alarm,clearAlarm", "arm,sirenOn,disarm");
    document = Replaced(document, "<subSystemNo opt=\"1,2,0xffffffff\"/>", "<subSystemNo opt=\"1,2,40,0xffffffff\"/>");
    CTriggerConfig* page = OpenCopy("panel-words", "192.0.2.154", document);
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Settings(page, 0, [](CTriggerSettings& dialog) {
        CTableView* list = SubsystemList(dialog);
        std::vector<std::string> rows;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            rows.push_back(list->GetText(row, 0).toStdString());
        }
        // The rows follow the order of the document's words, and the unknown word leaves no blank
        // row between "Alarm Setup" and "Alarm Close".
        EXPECT_EQ((std::vector<std::string>{"Enter Delay", "Alarm Setup", "Alarm Close", "Alarm Restore"}), rows);
        auto* subsystems = Child<QComboBox>(&dialog, "m_pComboBox_SubsystemNo");
        // Of the four listed values 1, 2, 40 and 0xffffffff, only the first two become entries.
        EXPECT_EQ(2, subsystems->count());
        EXPECT_LT(subsystems->findText(QStringLiteral("40")), 0);
        EXPECT_LT(subsystems->findText(QStringLiteral("0xffffffff")), 0);
        list->SetCheckState(RowOf(list, "Alarm Setup"), 0, true);
        return Apply(dialog);
    });
    // The bits are merged, not rebuilt from the visible rows: 0x10 held before plus 0x4 ticked now
    // is 0x14. Writing only the ticks would give 0x4 and lose the alarm event.
    EXPECT_EQ(0x14u, Held<NET_DVR_TRIGGER_EVENT>(2037, 0, "panel-words").dwSubSystemEventJointTriggerOn[0])
        << "the alarm bit no row shows is kept";
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1184)) << "the trigger itself unchanged";
    EXPECT_TRUE(m_saved.empty()) << "an event write tells nothing";
}

TEST_F(TriggerPageTest, AnUnchangedApplyWritesAndTellsNothingAndFailuresShowInOneBox) {
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Drops what opening the page may have reported, so the later checks see only what Apply
    // causes.
    TakeEvents();
    simctl::ClearCallLog();
    int result = -1;
    Settings(page, 1, [&result](CTriggerSettings& dialog) {
        result = Apply(dialog);
        return result;
    });
    EXPECT_EQ(QDialog::Accepted, result) << "closed all the same";
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1184));
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2038));
    EXPECT_TRUE(m_saved.empty());
    EXPECT_TRUE(TakeEvents().empty());

    // Both writes are refused for the same trigger, so a dialog that stopped at the first failure
    // would lack the second line checked below.
    simctl::FailCommand(kDemoPanelId, 1184, 1, 3);
    simctl::FailCommand(kDemoPanelId, 2038, 1, 3);
    Settings(page, 1, [&result](CTriggerSettings& dialog) {
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmOutDelayTime")->setText(QStringLiteral("7"));
        CTableView* list = SubsystemList(dialog);
        list->SetCheckState(RowOf(list, "Exit Delay"), 0, true);
        result = Apply(dialog);
        return result;
    });
    EXPECT_EQ(QDialog::Accepted, result);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    const std::string& box = events[0];
    EXPECT_EQ(0u, box.find("Information: Save trigger parameters failed.")) << box;
    const size_t second = box.find("\nSave event trig trigger parameters failed.");
    ASSERT_NE(std::string::npos, second) << box;
    // The first message is 44 characters long. Were there no error text after it, the second would
    // start at exactly 44, so a greater offset shows that text lies between them.
    EXPECT_GT(second, std::strlen("Information: Save trigger parameters failed.")) << "with the error text";
    EXPECT_GT(box.size(), second + std::strlen("\nSave event trig trigger parameters failed."));
    EXPECT_TRUE(m_saved.empty());
    // The refused delay of 7 did not reach the panel, which still holds 5.
    EXPECT_EQ(5, Held<NET_DVR_ALARMOUT_PARAM>(1185, 1).wDelay);
}

TEST_F(TriggerPageTest, ACopyThenCancelLeavesThisTriggerAndTheTargetsHoldTheCopy) {
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const NET_DVR_ALARMOUT_PARAM before = Held<NET_DVR_ALARMOUT_PARAM>(1185, 0);
    m_inCopy = [](YKConfig::CCopyToUI& copy) {
        auto* list = Child<CTableView>(&copy, "m_pTableView");
        for (int row = 0; row < list->GetRowCount(); ++row) {
            // The user data carries the target's channel, so the choice does not depend on which
            // rows the copy dialog lists. Each row is set explicitly, which also clears ticks it
            // may have come with.
            const int point = list->GetUserDefineData(row, 0, Qt::UserRole).toInt();
            list->SetCheckState(row, 0, point == 2 || point == 5);
        }
        Child<QPushButton>(&copy, "m_pConfirmBtn")->click();
        return copy.result();
    };
    Settings(page, 0, [](CTriggerSettings& dialog) {
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmOutDelayTime")->setText(QStringLiteral("42"));
        // The copy starts from the delay just typed and not yet applied; the dialog is then left
        // with 0, so the typed value reaches the chosen targets only.
        Child<QPushButton>(&dialog, "m_pLeftBtn")->click();
        return 0;
    });
    // The condition is true at once; what matters is the event pass inside it, which delivers the
    // row updates the copy's worker has queued.
    EXPECT_TRUE(kelotest::AdvanceClockUntil([] {
        QCoreApplication::processEvents();
        return true;
    }));
    const NET_DVR_ALARMOUT_PARAM after = Held<NET_DVR_ALARMOUT_PARAM>(1185, 0);
    // Compares the whole record, so a change to any field of the source would show, not just one
    // to the delay.
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before))) << "this trigger unchanged";
    EXPECT_EQ(42, Held<NET_DVR_ALARMOUT_PARAM>(1185, 2).wDelay);
    EXPECT_EQ(42, Held<NET_DVR_ALARMOUT_PARAM>(1185, 5).wDelay);
    // 16 is the alarm bit (0x10) of the source, trigger 1.
    EXPECT_EQ(16u, Held<NET_DVR_TRIGGER_EVENT>(2037, 5).dwSubSystemEventJointTriggerOn[0]) << "events copied too";
    EXPECT_EQ((std::vector<std::string>{"10", "5", "42", "0", "10", "42", "0", "60"}), Column(page, 2))
        << "each target's row redrawn";
}

TEST_F(TriggerPageTest, EventsTheDialogCouldNotReadAreCopiedAsThePanelHoldsThem) {
    CTriggerConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    m_inCopy = [](YKConfig::CCopyToUI& copy) {
        auto* list = Child<CTableView>(&copy, "m_pTableView");
        for (int row = 0; row < list->GetRowCount(); ++row) {
            list->SetCheckState(row, 0, list->GetUserDefineData(row, 0, Qt::UserRole).toInt() == 3);
        }
        Child<QPushButton>(&copy, "m_pConfirmBtn")->click();
        return copy.result();
    };
    // Set after the page has opened, so that it meets the dialog's own read of trigger 1's events.
    simctl::FailCommand(kDemoPanelId, 2037, 0, 3);
    bool unticked = false;
    Settings(page, 0, [&unticked](CTriggerSettings& dialog) {
        CTableView* list = SubsystemList(dialog);
        // Only noted here and checked after the dialog has closed; it confirms that the read did
        // fail, without which the copy below would prove nothing.
        unticked = !Ticked(list, "Alarm On");
        Child<QPushButton>(&dialog, "m_pLeftBtn")->click();
        return 0;
    });
    EXPECT_TRUE(unticked) << "the failed read shows nothing ticked";
    EXPECT_EQ(16u, Held<NET_DVR_TRIGGER_EVENT>(2037, 3).dwSubSystemEventJointTriggerOn[0])
        << "the target has the source's events, not the dialog's empty lists";
    // The source keeps its mask as well: the empty lists were not written back to it.
    EXPECT_EQ(16u, Held<NET_DVR_TRIGGER_EVENT>(2037, 0).dwSubSystemEventJointTriggerOn[0]);
}

}  // namespace
}  // namespace triggerpage
