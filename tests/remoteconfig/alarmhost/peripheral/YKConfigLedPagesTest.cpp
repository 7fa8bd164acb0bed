/*
 * Drives the configuration window's two LED pages, CLedConfig and CLEDOperation, through their
 * widgets and checks each outcome from two sides: the SDK calls in the simulator's log and the
 * record the simulated device holds afterwards. A test opens a page through the fixture, edits
 * fields found by object name, clicks Apply, then compares. Order matters: failures of a read and
 * changed capabilities are set up before the page opens, because that is when it reads, and the
 * call log is cleared just before the click being counted. TakeEvents hands over the messages
 * gathered so far, so a later empty result speaks for the later steps alone.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include "Public/ToolTip/CToolTip.h"
#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "Zul.h"
#include "peripheral/CLEDOperation.h"
#include "peripheral/CLedConfig.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "remoteconfig/RecordingAlarmHostSdk.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

// The LED screen pages of the alarm panel's configuration window against
// the simulated panel: what they show, what Apply writes and sends, and how
// they tell a setting the panel would not give.
namespace ledpages {
namespace {

using ykremwindow::AlarmHostWindowFixture;

// The two constants name one simulated panel: the window is opened by address, while Held and
// LastRemoteControl look the device up by id.
constexpr const char* kLedPanel = "192.0.2.143";
constexpr const char* kLedPanelId = "panel-ledswitch";

// Looks a widget up by its Qt object name and type. A miss is recorded as a non-fatal failure and
// returned as null, since gtest's ASSERT macros cannot be used in a function that returns a value;
// tests that keep the pointer therefore assert on it before using it.
template <class W>
W* Field(QWidget* page, const char* name) {
    W* widget = page->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(nullptr, widget) << name;
    return widget;
}

// Reads what the device itself holds, past the page, so a test sees the result of a write and not
// the page's own idea of it. The command is the reading one, such as 2009 for the screen record
// that Apply writes with 2010.
template <class Record>
Record Held(const char* device, uint32_t command) {
    std::vector<uint8_t> block;
    Record record{};
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, 0, &block)) << command;
    // The copy is limited to the shorter of the two sizes: a short block leaves the rest of the
    // zeroed record at 0, and a long one cannot run past it.
    std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
    return record;
}

// Counts logged calls of one function that carry exactly this command number.
size_t Calls(const char* function, int command) {
    const std::string wanted = "command=" + std::to_string(command);
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const std::string& d = call.detail;
        const size_t at = d.find(wanted);
        // The number must end the text or be followed by a blank, so a search for command=201 does
        // not count command=2010. The whole condition is a bool and adds 1 or 0.
        count += call.function == function && at != std::string::npos &&
                 (at + wanted.size() == d.size() || d[at + wanted.size()] == ' ');
    }
    return count;
}

// Adds a held clock and the LED helpers to the shared window fixture. Whatever SetUp changes
// outside the window has to be put back in TearDown, as the next test runs in the same process.
class LedPagesTest : public AlarmHostWindowFixture {
protected:
    // Held, so the screen's clock is set to a time the test knows.
    static constexpr int64_t kClockAt = 1798626030000;  // 2026-12-30 10:20:30 UTC

    void SetUp() override {
        AlarmHostWindowFixture::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it has to be
        // asked for here before the clock is touched.
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(kClockAt);
    }
    void TearDown() override {
        // The tip is reached through static functions and so outlives a page; a refusal test would
        // otherwise leave its text up for the next test.
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
        // The real clock comes back last, so the window is still torn down under the held time.
        ZUL_Clock_UseReal();
    }

    // Opens the window on a panel and returns the page reached as the wanted type. Item 2 is
    // expected to be CLedConfig and item 3 CLEDOperation; if the window does not open, or another
    // page is current, the result is null and the caller's ASSERT stops the test.
    template <class Page>
    Page* OpenLedPage(int item, const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(item, 5);
        return dynamic_cast<Page*>(CurrentPage());
    }

    // Finds the button by its caption, not its object name, so the lookup depends on the text
    // shown being exactly "Apply". The first match is taken.
    static QPushButton* Apply(QWidget* page) {
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Apply")) {
                return button;
            }
        }
        ADD_FAILURE() << "no Apply button";
        return nullptr;
    }

    // A copy of the demo panel whose LED capability is changed by `edit`.
    static void AddLedPanel(const char* id, const char* address, const std::function<void(QString& document)>& edit) {
        // The demo panel's own capability document, read from the Qt resources, is the starting
        // point, so a copy differs from the demo only by what the edit changes.
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // The edit works on the text in place and has to run before the document is wrapped into
        // the abilities value of the new panel.
        edit(text);
        AddPanelCopy(id, address, {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    }
    static void SwitchedByThePage(QString& text) {
        const QString manual = QStringLiteral("<LEDSwitch>\n      <manual>true</manual>");
        // QString::replace does nothing when the text is not found, and the copy would then behave
        // like the demo. The assertion catches that, for instance when the line break or the six
        // blanks of indentation in the resource change.
        ASSERT_TRUE(text.contains(manual));
        text.replace(manual, QStringLiteral("<LEDSwitch>\n      <manual>false</manual>"));
    }
};

// Walks through three saves on one page: nothing edited, both records edited, then the action
// alone. The first shows that an Apply without edits sends neither record.
TEST_F(LedPagesTest, TheScreenPageShowsThePanelsScreenAndWritesOnlyWhatChanged) {
    auto* page = OpenLedPage<YKConfig::CLedConfig>(2);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(page->isEnabled());
    auto* name = Field<QLineEdit>(page, "m_pEdtName");
    auto* content = Field<QLineEdit>(page, "m_pEdtDisplay");
    ASSERT_TRUE(name && content);
    EXPECT_EQ("Lobby LED", name->text().toStdString());
    EXPECT_EQ("double color", Field<QComboBox>(page, "m_pComboColor")->currentText().toStdString());
    EXPECT_EQ("64", Field<QLineEdit>(page, "m_pEdtWidth")->text().toStdString());
    EXPECT_EQ("Welcome", content->text().toStdString());
    EXPECT_EQ("4", Field<QComboBox>(page, "m_pComboSpeed")->currentText().toStdString());
    auto* action = Field<QComboBox>(page, "m_pComboAction");
    ASSERT_NE(nullptr, action);
    EXPECT_EQ(5, action->count()) << "every movement the panel's capability lists";
    EXPECT_EQ("still", action->currentText().toStdString()) << "the stored action";
    EXPECT_FALSE(Field<QComboBox>(page, "m_pComboProtype")->isVisibleTo(page));
    EXPECT_TRUE(TakeEvents().empty());

    simctl::ClearCallLog();
    Apply(page)->click();
    // Both counts are unsigned, so a sum of 0 means each is 0.
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2010) + Calls("NET_DVR_SetDVRConfig", 2012));

    name->setText(QStringLiteral("Hall screen"));
    content->setText(QStringLiteral("Closed today"));
    Field<QLineEdit>(page, "m_pEdtStayTime")->setText(QStringLiteral("5"));
    // The name belongs to the screen record and the text and stay time to the content record, so
    // this one click has to give one write of each.
    Apply(page)->click();
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2010));
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2012));
    const auto screen = Held<NET_DVR_LED_SCREEN_CFG>(kDemoPanelId, 2009);
    const auto shown = Held<NET_DVR_LED_CONTENT_CFG>(kDemoPanelId, 2011);
    // The comparison covers the 11 characters and the terminator after them, 12 bytes in all, so a
    // name followed by left-over characters would fail. The content is compared in the same way
    // with 12 characters and 13 bytes.
    EXPECT_EQ(0, std::memcmp("Hall screen\0", screen.sLEDName, 12));
    // The colour was not edited; its stored 2 is what the page showed as "double color" and must
    // come through the write of the name unchanged.
    EXPECT_EQ(2, screen.byColor);
    EXPECT_EQ(0, std::memcmp("Closed today\0", shown.sLEDContent, 13));
    EXPECT_EQ(1, shown.byContentAct) << "the stored action stays";
    EXPECT_EQ(5, shown.byContentStayTime);
    EXPECT_TRUE(TakeEvents().empty()) << "a save that worked says nothing";

    // The entry is picked by its text, so the test does not rest on its place in the list. The
    // stored value goes from 1 for "still" to 3 for "move right".
    action->setCurrentIndex(action->findText(QStringLiteral("move right")));
    Apply(page)->click();
    EXPECT_EQ(3, Held<NET_DVR_LED_CONTENT_CFG>(kDemoPanelId, 2011).byContentAct);
}

// One bad field holds back the whole save, including edits that are fine by themselves.
TEST_F(LedPagesTest, AWidthBelowTheMinimumIsRefusedAtItsField) {
    auto* page = OpenLedPage<YKConfig::CLedConfig>(2);
    ASSERT_NE(nullptr, page);
    auto* width = Field<QLineEdit>(page, "m_pEdtWidth");
    ASSERT_NE(nullptr, width);
    width->setText(QStringLiteral("8"));
    // A valid change to the same record, so the zero writes below come from the refused width and
    // not from a form with nothing to send.
    Field<QLineEdit>(page, "m_pEdtName")->setText(QStringLiteral("Other"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << "nothing is written";
    // QWidget::focusWidget gives the child that was last given focus, so the check does not need
    // the window to be the active one.
    EXPECT_EQ(width, page->focusWidget());
    EXPECT_EQ(width->toolTip(), YKConfig::CToolTip::text());
    // Without this the equality above would also hold for two empty texts.
    EXPECT_FALSE(width->toolTip().isEmpty());
}

// A screen read the panel refuses is listed in one box and never written;
// the content it gave is shown and saved.
TEST_F(LedPagesTest, ARefusedScreenReadIsToldOnceAndOnlyTheContentIsSaved) {
    // Armed before the page is opened, because opening it performs the read of command 2009 that
    // is to fail.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 11, 1, 2009);
    auto* page = OpenLedPage<YKConfig::CLedConfig>(2);
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // A position of 0 means the message starts with this prefix.
    EXPECT_EQ(0u, events[0].find("Error: LED,")) << events[0];
    EXPECT_TRUE(page->isEnabled());
    EXPECT_TRUE(Field<QLineEdit>(page, "m_pEdtName")->text().isEmpty());
    auto* content = Field<QLineEdit>(page, "m_pEdtDisplay");
    EXPECT_EQ("Welcome", content->text().toStdString());
    content->setText(QStringLiteral("Open"));
    // An edit in the part that was not read. It must not reach the device, which the stored name
    // confirms at the end.
    Field<QLineEdit>(page, "m_pEdtName")->setText(QStringLiteral("Blank"));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2010)) << "the screen was never read";
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2012));
    EXPECT_EQ(0, std::memcmp("Lobby LED\0", Held<NET_DVR_LED_SCREEN_CFG>(kDemoPanelId, 2009).sLEDName, 10));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(LedPagesTest, AScreenThePanelLacksDisablesThePage) {
    // The same read fails as in the test before, but with code 23 in place of 11, and that turns
    // the outcome: the page is disabled and the message comes without the "LED," title.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1, 2009);
    auto* page = OpenLedPage<YKConfig::CLedConfig>(2);
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(std::string::npos, events[0].find("LED,")) << "told at once, not in the list";
    EXPECT_FALSE(page->isEnabled());
    // No failure was armed for the content record, yet its field stays empty too: the page does
    // not go on to show half of its data.
    EXPECT_TRUE(Field<QLineEdit>(page, "m_pEdtDisplay")->text().isEmpty());
}

// One set of widgets edits three schedule entries, so moving the list to another entry has to keep
// the edits of the entry being left and load the next. The test changes a different part of each
// entry and expects them all in a single write.
TEST_F(LedPagesTest, ScheduleEntriesKeepTheirEditsAndGoOutInOneWrite) {
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3);
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(TakeEvents().empty());
    auto* index = Field<QComboBox>(page, "m_pComboSwitch");
    auto* enable = Field<QCheckBox>(page, "m_pChkSwitchEnable");
    auto* start = Field<QTimeEdit>(page, "m_pEdtSwitchStart");
    auto* end = Field<QTimeEdit>(page, "m_pEdtSwitchEnd");
    ASSERT_TRUE(index && enable && start && end);
    ASSERT_EQ(3, index->count());
    EXPECT_TRUE(enable->isChecked());
    EXPECT_EQ(QTime(7, 0), start->time());
    EXPECT_EQ(QTime(22, 30), end->time());
    EXPECT_FALSE(Field<QCheckBox>(page, "m_pChkTurnOn")->isVisibleTo(page)) << "the demo switches by hand only";

    // Entry 0 gets a new start alone; its end of 22:30 has to survive both the move to entry 1 and
    // the write.
    start->setTime(QTime(6, 45));
    index->setCurrentIndex(1);
    EXPECT_FALSE(enable->isChecked());
    EXPECT_EQ(QTime(12, 15), start->time());
    enable->setChecked(true);
    end->setTime(QTime(14, 0));
    index->setCurrentIndex(2);
    start->setTime(QTime(20, 5));
    end->setTime(QTime(23, 10));
    enable->setChecked(true);
    // Going back serves twice: it leaves entry 2, whose edits must be kept, and shows entry 1
    // again. Apply is then clicked with entry 1 on display, so entries 0 and 2 can only come from
    // what was kept.
    index->setCurrentIndex(1);
    EXPECT_EQ(QTime(14, 0), end->time()) << "entry 1 kept its edit";

    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2016));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl"));
    const auto held = Held<NET_DVR_LED_SWITCH_TIME>(kDemoPanelId, 2015);
    // Each row mixes edited and loaded values: entry 0 keeps its loaded end, entry 1 its loaded
    // start of 12:15, and entry 2 is set in full.
    const struct {
        int valid, onHour, onMinute, offHour, offMinute;
    } expected[] = {{1, 6, 45, 22, 30}, {1, 12, 15, 14, 0}, {1, 20, 5, 23, 10}};
    for (int i = 0; i < 3; ++i) {
        const NET_DVR_LED_SWITCH_ENTRY& e = held.struTimeSwitch[i];
        // Comparing the five values as vectors prints the whole entry when one of them differs.
        EXPECT_EQ((std::vector<int>{expected[i].valid, expected[i].onHour, expected[i].onMinute, expected[i].offHour,
                                    expected[i].offMinute}),
                  (std::vector<int>{e.byValid, e.struTimeOn.byHour, e.struTimeOn.byMinute, e.struTimeOff.byHour,
                                    e.struTimeOff.byMinute}))
            << "entry " << i;
    }
    // The log is not cleared between the two clicks, so a count that stays at 1 means the second
    // click sent nothing.
    Apply(page)->click();
    EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2016)) << "nothing changed since";
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2019));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(LedPagesTest, TheBrightnessScheduleBoxIsLoadedAndSaved) {
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3);
    ASSERT_NE(nullptr, page);
    auto* enable = Field<QCheckBox>(page, "m_pChkBright");
    auto* segment = Field<QSlider>(page, "m_pSliderBright");
    ASSERT_TRUE(enable && segment);
    EXPECT_TRUE(enable->isVisibleTo(page));
    EXPECT_TRUE(enable->isChecked());
    EXPECT_EQ(2, segment->value());
    EXPECT_EQ(8, Field<QComboBox>(page, "m_pComboBright")->count());
    // Both parts of the record are changed from what was loaded, the box from on to off and the
    // slider from 2 to 5, so neither check below can pass on the old value.
    enable->setChecked(false);
    segment->setValue(5);
    Apply(page)->click();
    const auto held = Held<NET_DVR_LED_BRIGHTNESS_STEP>(kDemoPanelId, 2018);
    EXPECT_EQ(0, held.byValid);
    // The slider writes the step it was showing, the first one. The second, still 4, shows that
    // the neighbouring steps are not overwritten.
    EXPECT_EQ(5, held.byValue[0]);
    EXPECT_EQ(4, held.byValue[1]);
    EXPECT_TRUE(TakeEvents().empty());
}

// The button acts by itself: no field is edited and Apply is not clicked, yet the clock goes out
// once.
TEST_F(LedPagesTest, CheckTimeSendsTheClockEvenWithNothingChanged) {
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3);
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    Field<QPushButton>(page, "m_pBtnCheckTime")->click();
    ASSERT_EQ(1u, Calls("NET_DVR_SetDVRConfig", 2020));
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_SetDVRConfig") {
            EXPECT_TRUE(call.ok);
            // Equality works because the fixture holds the clock; the logged time of the call is
            // compared with the time that is still current after the click.
            EXPECT_EQ(ZUL_GetWallTime(), call.time) << "sent at once";
        }
    }
    EXPECT_TRUE(TakeEvents().empty());
}

// With the switch the page's to operate, a lit screen is switched off only
// when the box is unchecked, and a status the panel would not give sends
// no command at all.
TEST_F(LedPagesTest, PowerAndBrightnessFollowTheReadStatus) {
    // The copy is needed because the demo's capability leaves the power box hidden.
    AddLedPanel(kLedPanelId, kLedPanel, &LedPagesTest::SwitchedByThePage);
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3, kLedPanel);
    ASSERT_NE(nullptr, page);
    auto* power = Field<QCheckBox>(page, "m_pChkTurnOn");
    auto* manual = Field<QSlider>(page, "m_pSliderBrightManaul");
    ASSERT_TRUE(power && manual);
    EXPECT_TRUE(power->isVisibleTo(page));
    EXPECT_TRUE(power->isChecked());
    EXPECT_EQ(8, manual->value());
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl")) << "the box and slider match the status";

    // A refused switch is told with its prefix, and the next Apply tries
    // again: the page compares with the status it read.
    power->setChecked(false);
    manual->setValue(7);
    // Only command 2014, the one that switches the screen off, is to be refused; it is armed after
    // the page was read and just before the click.
    simctl::FailNextCall("NET_DVR_RemoteControl", 11, 1, 2014);
    Apply(page)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: LED switch,")) << events[0];
    // Nothing is edited between the two clicks. The second still has something to send because the
    // box differs from the status the page read, not from what it last tried to send.
    Apply(page)->click();
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::LastRemoteControl(kLedPanelId, 2014, &block));
    // Unticking the box must send 2014 and at no point 2013.
    EXPECT_FALSE(simctl::LastRemoteControl(kLedPanelId, 2013, &block));
    ASSERT_TRUE(simctl::LastRemoteControl(kLedPanelId, 2017, &block));
    ASSERT_EQ(76u, block.size());
    // The slider's value travels in byte 4 of the 76-byte block.
    EXPECT_EQ(7, block[4]);
    const auto status = Held<NET_DVR_LED_STATUS>(kLedPanelId, 2023);
    // A lit screen reads 1 here and a screen switched off reads 2, so the status shows that the
    // device took the command, not merely that it was sent.
    EXPECT_EQ(2, status.bySwitchState);
    EXPECT_EQ(7, status.byBrightValue);
    EXPECT_TRUE(TakeEvents().empty());
}

// Swaps the services in the page's context for a recording set and checks that the remote commands
// end up there.
TEST_F(LedPagesTest, TheSwitchAndBrightnessGoThroughThePagesServices) {
    AddLedPanel(kLedPanelId, kLedPanel, &LedPagesTest::SwitchedByThePage);
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3, kLedPanel);
    ASSERT_NE(nullptr, page);
    auto services = std::make_shared<kelotest::CAlarmHostSdkServices>();
    YKConfig::CPageContext context = page->Context();
    // The context is changed first and then given back to the page, which must happen before the
    // click. The test keeps its own shared pointer so that it can read the recorded calls
    // afterwards.
    context.SetServices(services);
    page->SetPageContext(context);
    const std::string login = std::to_string(context.Hub()->GetUserID());
    Field<QCheckBox>(page, "m_pChkTurnOn")->setChecked(false);
    Field<QSlider>(page, "m_pSliderBrightManaul")->setValue(7);
    simctl::ClearCallLog();
    Apply(page)->click();
    // The vector also fixes the order: the power command comes first and the brightness command
    // second, both under the panel's login and with 76 bytes.
    EXPECT_EQ((std::vector<std::string>{"control user " + login + " command 2014 size 76",
                                        "control user " + login + " command 2017 size 76"}),
              services->sdk.calls);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl")) << "the SDK was asked directly";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(LedPagesTest, AnUnreadStatusIsToldOnceAndSwitchesNothing) {
    AddLedPanel(kLedPanelId, kLedPanel, &LedPagesTest::SwitchedByThePage);
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 11, 1, 2023);
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3, kLedPanel);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, TakeEvents().size());
    auto* power = Field<QCheckBox>(page, "m_pChkTurnOn");
    ASSERT_NE(nullptr, power);
    // Ticking and then unticking guarantees a real change of the box whatever it showed after the
    // failed read, so the page cannot stay quiet merely because nobody touched it.
    power->setChecked(true);
    power->setChecked(false);
    Field<QSlider>(page, "m_pSliderBrightManaul")->setValue(3);
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RemoteControl")) << "an unread status is no state to switch from";
    EXPECT_EQ(1, Held<NET_DVR_LED_STATUS>(kLedPanelId, 2023).bySwitchState);
}

TEST_F(LedPagesTest, NoScheduleEntriesLeaveTheListEmptyAndTheEntriesAlone) {
    // Nothing checks that the replacement found its text, but the empty list asserted on below
    // would still have three entries if it had not.
    AddLedPanel("panel-noswitchtimes", "192.0.2.144", [](QString& text) {
        text.replace(QStringLiteral("<switchTimeNum>3</switchTimeNum>"),
                     QStringLiteral("<switchTimeNum>0</switchTimeNum>"));
    });
    auto* page = OpenLedPage<YKConfig::CLEDOperation>(3, "192.0.2.144");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, Field<QComboBox>(page, "m_pComboSwitch")->count());
    const auto before = Held<NET_DVR_LED_SWITCH_TIME>("panel-noswitchtimes", 2015);
    // An edit with no entry selected has nowhere to go, and Apply must not turn it into a write.
    Field<QTimeEdit>(page, "m_pEdtSwitchStart")->setTime(QTime(3, 3));
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 2016));
    const auto after = Held<NET_DVR_LED_SWITCH_TIME>("panel-noswitchtimes", 2015);
    // The records are compared byte by byte over their full size, reserved bytes included.
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before)));
}

}  // namespace
}  // namespace ledpages
