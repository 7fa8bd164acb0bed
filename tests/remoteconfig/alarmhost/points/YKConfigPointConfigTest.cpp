/*
 * Drives the points page through its own widgets and checks the outcome in four places: the
 * widgets, the simulator's call log, the records kept for the demo panel, and the dialogs noted as
 * events. Most tests open the page with OpenPage, read a variable list with ReadList, then press
 * Get or Set and compare. The clock stands still once the page is open, so a list read ends
 * because the dialog handler, or the test itself, steps it. The widget helpers search under
 * m_page, which must therefore be set before any of them is used. Call log, events and scripted
 * failures last across steps, so tests clear or use them up before the step they mean to measure.
 */
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "YKRemConfigApi.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"
#include "points/PointConfigRules.h"
#include "points/PointConfigWidget.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

// The points page in the panel's window against the demo panel: the
// conditions it asks by, the variable list read behind the busy dialog on
// the held clock, the stages its frames go through, and Get and Set of one
// point.
namespace pointconfigpage {
namespace {

using YKConfig::PointConfigRules;
using YKConfig::PointConfigWidget;
using ykremwindow::AlarmHostWindowFixture;

// This number also stands as text in ListConditions, where the log is searched for "command=2057
// ", so the two must change together.
constexpr uint32_t kVariableList = 2057;
// The number serves twice: to make the page's own read fail, and as the key under which the
// panel's point records are read and written directly.
constexpr uint32_t kPointGet = 2058;

// Gives two lowercase digits per byte, so whole records can be compared with the "in=" text of the
// call log. The cast to unsigned char matters: a byte 0x80 taken as a signed char would widen to
// ffffff80 and be cut to "ff" in the three-byte buffer.
std::string Hex(const void* data, size_t size) {
    std::string hex;
    char pair[3];
    for (size_t i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof(pair), "%02x", static_cast<const unsigned char*>(data)[i]);
        hex += pair;
    }
    return hex;
}

// Holds the page under test and answers its dialogs. Helpers that return a value use EXPECT,
// because gtest's ASSERT macros need a void function; a failed lookup is reported and null is
// still returned.
class PointConfigPageTest : public AlarmHostWindowFixture {
protected:
    void SetUp() override {
        AlarmHostWindowFixture::SetUp();
        // Installed after the base has set itself up, so this handler is the one in force when the
        // test body starts. A test may replace it, as the one with the early dialog end does.
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        // The tip belongs to no single page: its text is read through a static call, so it is put
        // away here before the next test looks at it.
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
        // Comes last, so the window is still taken down on the clock it ran on, and the next test
        // starts on the real one.
        ZUL_Clock_UseReal();
    }

    // The page of the panel's window, the clock held from then on.
    PointConfigWidget* OpenPage(const char* address = kDemoPanel) {
        // A panel that doesn't open returns before the clock is held and before m_page changes;
        // callers assert on the null.
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        ZUL_Clock_SetManual(ZUL_GetWallTime());
        // Drops the calls made while the window opened, so what the log holds afterwards starts
        // with the visit to the page.
        simctl::ClearCallLog();
        Visit(5, 4);
        // If the visit ended on a page of another type the cast gives null, and the expectation
        // below reports it here rather than at the first widget lookup.
        m_page = dynamic_cast<PointConfigWidget*>(CurrentPage());
        EXPECT_NE(nullptr, m_page);
        return m_page;
    }
    template <class W>
    W* Field(const char* name) const {
        // Searches the page's whole widget tree by object name, hidden widgets included. A widget
        // of that name but another class isn't found, so W must be the real class or one of its
        // bases.
        W* widget = m_page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    QComboBox* Box(const char* name) const { return Field<QComboBox>(name); }
    QLineEdit* Edit(const char* name) const { return Field<QLineEdit>(name); }
    // QPushButton's click does nothing on a disabled button, so a push while the button frame is
    // disabled has no effect and raises no error.
    void Push(const char* name) { Field<QPushButton>(name)->click(); }
    static std::vector<std::string> Items(const QComboBox* box) {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i) {
            items.push_back(box->itemText(i).toStdString());
        }
        return items;
    }
    // Asks whether the widget would be visible if the page were, so the answer is about the page's
    // own hiding and showing, even for a page that is itself not on screen.
    bool Shown(const char* name) const { return Field<QWidget>(name)->isVisibleTo(m_page); }
    // (point frame, button frame) enabled.
    std::pair<bool, bool> Stage() const {
        return {Field<QFrame>("framePointConfig")->isEnabled(), Field<QFrame>("frameBtn")->isEnabled()};
    }
    // Qt signals an index change only when the index differs, so choosing the current entry again
    // doesn't make the page react.
    void Choose(const char* box, int index) { Box(box)->setCurrentIndex(index); }

    // "Get Variable List" with the panel's answers scripted (empty: as it
    // lists them).
    void ReadList(const char* script = "") {
        // The script goes in before the click, since the click starts the read. A failed assertion
        // here leaves ReadList but not the calling test.
        ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, kVariableList, script));
        Push("btnGetVariableList");
    }
    // The conditions the variable lists were asked by since the log was
    // cleared, as hex.
    static std::vector<std::string> ListConditions() {
        std::vector<std::string> conditions;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // The space that ends the search text keeps a longer number such as 20570 from
            // matching.
            if (call.function == "NET_DVR_StartRemoteConfig" &&
                call.detail.find("command=2057 ") != std::string::npos) {
                // Takes everything after "in=" to the end of the entry, which is the condition's
                // hex; the 3 is the length of "in=". The entries keep the order of the calls.
                conditions.push_back(call.detail.substr(call.detail.find("in=") + 3));
            }
        }
        return conditions;
    }
    // Counts log entries by exact function name and by a piece of their detail. Callers pass the
    // command with its trailing space, for the same reason as above.
    static size_t Calls(const char* function, const char* command) {
        size_t calls = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function && call.detail.find(command) != std::string::npos) {
                ++calls;
            }
        }
        return calls;
    }
    // Reads the record the simulator keeps, bypassing the page, so a test sees what really
    // arrived. A record of another size is not copied, and the result stays zeroed.
    static NET_DVR_ALARM_POINT_CFG PanelPoint(const NET_DVR_INPUT_INFO& condition) {
        NET_DVR_ALARM_POINT_CFG point{};
        std::vector<uint8_t> kept;
        EXPECT_TRUE(simctl::ReadBatchRecord(kDemoPanelId, kPointGet, &condition, sizeof(condition), &kept));
        if (kept.size() == sizeof(point)) {
            std::memcpy(&point, kept.data(), sizeof(point));
        }
        return point;
    }

    // The busy dialog has the clock stepped until the worker's end closes
    // it; what the variable box held when it closed is kept.
    int Answer(QDialog& dialog) {
        // Any other dialog is noted by its class name and answered with 0, which is
        // QDialog::Rejected. An unexpected message thus shows up in the next comparison of events.
        if (dynamic_cast<YKConfig::ChaseDialog*>(&dialog) == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        m_events.push_back("busy " + dialog.windowTitle().toStdString());
        bool done = false;
        // The items are copied inside the signal, at the moment the dialog finishes; read after
        // the click, they couldn't tell a list filled before the close from one filled after it.
        const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&] {
            done = true;
            m_itemsAtClose = Items(Box("combVariantNo"));
        });
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] { return done; }, 10, 60000));
        // The connected lambda refers to the local variable done, so it must not outlive this
        // call.
        QObject::disconnect(finished);
        // Hands back the result the dialog ended with, so the page sees the worker's own outcome
        // and not one made up here.
        return dialog.result();
    }

    // The demo panel's counts with no RS-485 slot.
    static QJsonArray CountsWithoutSlots() {
        return PanelAbilities([](QJsonObject& ability) {
            // Abilities other than the counts pass through unchanged.
            if (!IsAbility(ability, 1280, nullptr)) {
                return;
            }
            QJsonArray patches;
            for (const QJsonValue patch : ability.value(QStringLiteral("patches")).toArray()) {
                // Drops the patch at offset 96, which is the slot count. A patch without an offset
                // reads as 0 and is kept.
                if (patch.toObject().value(QStringLiteral("offset")).toInt() != 96) {
                    patches.append(patch);
                }
            }
            // The loop worked on a copy, as Qt's JSON values are held by value, so the shortened
            // array has to be stored back.
            ability[QStringLiteral("patches")] = patches;
        });
    }

    // Not owned. Usually the page inside the panel's window; one test points it at a page on its
    // own stack and resets it before that page goes.
    PointConfigWidget* m_page = nullptr;
    // Contents of the variable box at the moment the last busy dialog finished. Tests that compare
    // it clear it first, so an older list can't pass for a new one.
    std::vector<std::string> m_itemsAtClose;
};

TEST_F(PointConfigPageTest, ShowListsTheChannelsTheCountsGiveAndDisablesTheFrames) {
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ((std::vector<std::string>{"Local Sensor", "Local Switch", "485 Channel"}), Items(Box("combChannelType")));
    EXPECT_EQ((std::vector<std::string>{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}),
              Items(Box("combChannelNum")));
    // The slot box is filled although it is hidden for this channel type; its number still goes
    // into the condition of a local channel.
    EXPECT_EQ((std::vector<std::string>{"Slot 1", "Slot 2", "Slot 3", "Slot 4"}), Items(Box("combSlotNum")));
    EXPECT_FALSE(Shown("combSlotNum"));
    EXPECT_FALSE(Shown("labelSlotNo"));
    EXPECT_EQ((std::vector<std::string>{"Sensor", "Switch"}), Items(Box("combVariantType")));
    EXPECT_FALSE(Box("combVariantType")->isEnabled()) << "the capability makes it read-only";
    EXPECT_FALSE(Edit("editVariantDecription")->isEnabled());
    EXPECT_EQ((std::vector<std::string>{"HHHH", "HHHL", "HHLL", "HLLL", "LLLL"}), Items(Box("combAlarmMode")));
    EXPECT_EQ("-50.000~150.500", Edit("editRangeLower")->toolTip().toStdString());
    EXPECT_EQ("10.0~100.0", Edit("editSensitivity")->toolTip().toStdString());
    EXPECT_EQ("1~64", Edit("editPointNo")->toolTip().toStdString());
    EXPECT_TRUE(Shown("tableOSDConfig"));
    EXPECT_EQ(std::make_pair(false, false), Stage());

    // Index 1 is the local switch, which has eight channels here against four sensors, so the
    // count shows that the channel box was refilled for the new type.
    Choose("combChannelType", 1);
    EXPECT_EQ(8u, Items(Box("combChannelNum")).size());
    EXPECT_FALSE(Shown("editRangeLower")) << "a switch channel edits no measurement";
    EXPECT_TRUE(Shown("editPointNo"));
    Choose("combChannelType", 2);
    EXPECT_TRUE(Shown("combSlotNum"));
    EXPECT_TRUE(Shown("editRangeLower"));
    EXPECT_EQ(std::make_pair(false, false), Stage());

    // Every visit fills the page again, each connection once.
    Visit(4, 4);
    // The type was left at index 2, so index 0 and three types instead of six show that the second
    // visit starts over and doesn't append.
    Visit(5, 4);
    EXPECT_EQ(m_page, CurrentPage());
    EXPECT_EQ(3, Box("combChannelType")->count());
    EXPECT_EQ(0, Box("combChannelType")->currentIndex());
    EXPECT_EQ(4, Box("combChannelNum")->count());
    simctl::ClearCallLog();
    ReadList();
    // Had the second visit connected the button again, this one click would have asked twice. The
    // Get button is checked in the same way below.
    EXPECT_EQ(1u, ListConditions().size()) << "one read for one click";
    EXPECT_EQ(std::vector<std::string>{"busy Please wait..."}, TakeEvents());
    simctl::ClearCallLog();
    Push("btnGetPointConfig");
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceConfig", "command=2058 "));
}

// The local types carry the slot box's number (1 with slots), the RS-485
// channel its chosen slot; without slots the number is 0.
TEST_F(PointConfigPageTest, EachChannelTypeAsksByItsOwnCondition) {
    ASSERT_NE(nullptr, OpenPage());
    // The picks are box positions counted from 0, while the condition counts from 1: {2, 1, 2}
    // means type 3, channel 2, slot 3.
    const struct { int type, channel, slot; } picks[] = {{0, 1, 0}, {1, 7, 0}, {2, 1, 2}};
    std::vector<std::string> expected;
    for (const auto& p : picks) {
        // The type has to be chosen first because it refills the channel box; channel index 7
        // exists among the eight switches but not among the four sensors.
        Choose("combChannelType", p.type);
        Choose("combChannelNum", p.channel);
        Choose("combSlotNum", p.slot);
        ReadList();
        // The last argument is the variable number. It is 0 when asking for the list, while a
        // single point is asked for with 1 or 2.
        const NET_DVR_INPUT_INFO condition = PointConfigRules::Condition(p.type + 1, p.channel + 1, p.slot + 1, 0);
        expected.push_back(Hex(&condition, sizeof(condition)));
    }
    // The log was last cleared before the page was visited, so equality also shows that opening
    // the page asks for no list by itself.
    EXPECT_EQ(expected, ListConditions());

    AddPanelCopy("panel-noslots", "192.0.2.141", {{QStringLiteral("abilities"), CountsWithoutSlots()}});
    ASSERT_NE(nullptr, OpenPage("192.0.2.141"));
    EXPECT_EQ(0, Box("combSlotNum")->count());
    simctl::ClearCallLog();
    ReadList();
    // With the slot box empty the third argument is 0, where the same sensor on a panel with slots
    // gives 1.
    const NET_DVR_INPUT_INFO noSlot = PointConfigRules::Condition(1, 1, 0, 0);
    EXPECT_EQ(std::vector<std::string>{Hex(&noSlot, sizeof(noSlot))}, ListConditions());
}

TEST_F(PointConfigPageTest, APanelWithoutChannelElementsOrCountsOffersWhatIsLeft) {
    QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    for (const char* element : {"LocalSensorChannel", "LocalSwitchChannel", "RS485Channel"}) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(element));
        const QString close = QStringLiteral("</%1>").arg(QLatin1String(element));
        const int from = text.indexOf(open);
        ASSERT_GE(from, 0) << element;
        // The length runs from the opening tag to the end of the closing one. With the opening tag
        // at 10 and "</RS485Channel>", 15 characters, at 50, it is 50 + 15 - 10 = 55.
        text.remove(from, text.indexOf(close, from) + close.size() - from);
    }
    AddPanelCopy("panel-nochannels", "192.0.2.142",
                 {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    ASSERT_NE(nullptr, OpenPage("192.0.2.142"));
    EXPECT_EQ(0, Box("combChannelType")->count());
    ASSERT_GT(Box("combChannelNum")->count(), 0) << "the RS-485 channels";
    // The unchanged panel has four sensors, so any other count shows that the box was not filled
    // from them.
    EXPECT_NE(4, Box("combChannelNum")->count()) << "not the sensors";
    EXPECT_EQ("Channel 1", Box("combChannelNum")->itemText(0).toStdString());
    EXPECT_FALSE(Shown("combSlotNum"));

    // The panel's counts cannot be read: no local channel and no slot.
    AddPanelCopy("panel-nocounts", "192.0.2.143",
                 {{QStringLiteral("abilities"), PanelAbilities([](QJsonObject& ability) {
                       if (IsAbility(ability, 1280, nullptr)) {
                           // The whole ability is replaced, so its patches go too and the read of
                           // the counts ends in an error.
                           ability = QJsonObject{{QStringLiteral("type"), 1280}, {QStringLiteral("error"), 23}};
                       }
                   })}});
    ASSERT_NE(nullptr, OpenPage("192.0.2.143"));
    EXPECT_EQ(0, Box("combChannelNum")->count());
    EXPECT_EQ(0, Box("combSlotNum")->count());
    // The types come from the capability, which is intact here, so one can still be chosen; the
    // refill it causes must leave the channel box empty as well.
    Choose("combChannelType", 1);
    EXPECT_EQ(0, Box("combChannelNum")->count());
    EXPECT_TRUE(TakeEvents().empty()) << "the counts' failure is not told";
}

// Device parameters that cannot be read are told, and the page stays
// without channels. The window holds them from its opening on, so the page
// meets such a panel on a hub of its own.
TEST_F(PointConfigPageTest, UnreadDeviceParametersAreToldAndLeaveNoChannels) {
    const int login = LoginTo(kDemoPanel);
    ASSERT_GE(login, 0);
    // The hub's own read at binding fails, and so does the page's.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", NET_DVR_NETWORK_FAIL_CONNECT, 2, 1100);
    // Declared before the page that works on it, so it is destroyed after that page.
    YKConfig::CDevConfigUnify hub(1);
    EXPECT_EQ(0, hub.SetUserID(login));
    PointConfigWidget page;
    page.SetPageContext(YKConfig::CPageContext(&hub));
    m_page = &page;
    // Throws away whatever the binding noted, so the single event counted below comes from
    // ShowWnd.
    TakeEvents();
    EXPECT_TRUE(page.ShowWnd()) << "the page stays usable";
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // find() returning 0 means that the text starts with this message; what follows it is left
    // open.
    EXPECT_EQ(0u, events[0].find("Error: Get Device Param failed.")) << events[0];
    EXPECT_EQ(0, Box("combChannelNum")->count());
    EXPECT_EQ(0, Box("combSlotNum")->count());

    // Both scripted failures are used up, so this call reads the parameters and has nothing to
    // tell.
    EXPECT_TRUE(page.ShowWnd());
    EXPECT_TRUE(TakeEvents().empty()) << "read this time";
    // The page is a local about to be destroyed, and the pointer must not be left aimed at it.
    m_page = nullptr;
    NET_DVR_Logout_V30(login);
}

TEST_F(PointConfigPageTest, TheListComesBehindTheBusyDialogAsFarAsThePanelGaveIt) {
    ASSERT_NE(nullptr, OpenPage());
    // In a script, "item" delivers one entry, 1001 is a busy answer, 1002 ends the list and 1003
    // fails it. "1001,1001,item,1001,item,1002" therefore gives two entries. The panel has two
    // variables, so a third item comes with number 0.
    const struct {
        const char* what;
        const char* script;
        std::vector<std::string> items;
    } cases[] = {
        {"as listed", "", {"1", "2"}},
        {"three entries", "item,item,item,1002", {"1", "2", "0"}},
        {"busy answers first", "1001,1001,item,1001,item,1002", {"1", "2"}},
        {"failure after two", "item,item,1003", {"1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TakeEvents();
        m_itemsAtClose.clear();
        ReadList(c.script);
        EXPECT_EQ(std::vector<std::string>{"busy Please wait..."}, TakeEvents());
        EXPECT_EQ(c.items, Items(Box("combVariantNo")));
        EXPECT_EQ(c.items, m_itemsAtClose) << "the list was taken before the dialog closed";
        EXPECT_EQ(0, Box("combVariantNo")->currentIndex());
        EXPECT_TRUE(Box("combVariantNo")->isEnabled());
        // The new list enables the buttons but not the point's fields, since no point has been got
        // for the chosen variable yet.
        EXPECT_EQ(std::make_pair(false, true), Stage());
        EXPECT_EQ("Temperature", Edit("editVariantDecription")->text().toStdString());
        // The session is closed after a failure in mid-list as well as after a normal end.
        EXPECT_EQ(0, simctl::OpenRemoteConfigSessions());
    }

    // The end comes with no item before it, so the box is emptied of the previous case's entries
    // and disabled.
    ReadList("1002");
    EXPECT_EQ(0, Box("combVariantNo")->count());
    EXPECT_FALSE(Box("combVariantNo")->isEnabled());
    EXPECT_EQ(std::make_pair(true, true), Stage()) << "the buttons keep the stage they had";

    TakeEvents();
    // Here the start itself fails, before there is anything to wait for, so the one event is the
    // message.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kVariableList);
    ReadList();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "a message and no busy dialog";
    EXPECT_EQ(0u, events[0].find("Error: Get Get Variable List failed.")) << events[0];
    EXPECT_EQ(0, Box("combVariantNo")->count());
}

TEST_F(PointConfigPageTest, TheFramesFollowTheStagesOfAPoint) {
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(std::make_pair(false, false), Stage()) << "shown";
    ReadList();
    EXPECT_EQ(std::make_pair(false, true), Stage()) << "list read";
    Push("btnGetPointConfig");
    EXPECT_EQ(std::make_pair(true, true), Stage()) << "got";
    // Another variable closes the point's fields but leaves the buttons, because the list still
    // holds and Get can be pressed at once. Another channel, below, closes both, as the list
    // belonged to the old channel.
    Choose("combVariantNo", 1);
    EXPECT_EQ(std::make_pair(false, true), Stage()) << "another variable";
    Push("btnGetPointConfig");
    EXPECT_EQ(std::make_pair(true, true), Stage());
    Choose("combChannelNum", 2);
    EXPECT_EQ(std::make_pair(false, false), Stage()) << "another channel";
    // Brings the buttons back first; otherwise the frames would already be disabled and the change
    // of type would prove nothing.
    ReadList();
    Choose("combChannelType", 2);
    EXPECT_EQ(std::make_pair(false, false), Stage()) << "another channel type";
    EXPECT_EQ(2u, TakeEvents().size()) << "the two busy dialogs";
}

// The limit line type decides the limit rows over the capability: the
// humidity shows limits 1 and 2 only, and Set leaves 3 and 4 as the panel
// has them.
TEST_F(PointConfigPageTest, TheVariablesLimitLinesDecideTheLimitRows) {
    ASSERT_NE(nullptr, OpenPage());
    ReadList();
    // Limit 4 is visible for the first variable, so its absence below is due to the change of
    // variable.
    EXPECT_TRUE(Shown("editAlarmLimit4"));
    Choose("combVariantNo", 1);
    EXPECT_EQ("Humidity", Edit("editVariantDecription")->text().toStdString());
    EXPECT_TRUE(Shown("editAlarmLimit2"));
    EXPECT_FALSE(Shown("editAlarmLimit3"));
    EXPECT_FALSE(Shown("labelAlarmLimit4"));
    // Sensor 1, slot number 1, variable 2: the same key the page uses for the entry chosen above,
    // so Get finds the record written here.
    const NET_DVR_INPUT_INFO humidity = PointConfigRules::Condition(1, 1, 1, 2);
    NET_DVR_ALARM_POINT_CFG before{};
    before.dwSize = sizeof(before);
    before.byVariableType = 1;
    // Limits are kept in thousandths: 60000 is shown as 60.000, and 70 typed in the field reaches
    // the panel as 70000.
    before.iAlarmLimit[0] = 30000;
    before.iAlarmLimit[1] = 60000;
    before.iAlarmLimit[2] = 5000;  // below limit 2: compared, it would refuse
    before.iAlarmLimit[3] = 1000;
    before.dwSensitivity = 500;
    before.dwOsdMask = 0x6;  // the panel's OSD choice, which the page has no rows for
    const auto* bytes = reinterpret_cast<const uint8_t*>(&before);
    ASSERT_TRUE(simctl::WriteBatchRecord(kDemoPanelId, kPointGet, &humidity, sizeof(humidity),
                                         std::vector<uint8_t>(bytes, bytes + sizeof(before))));
    Push("btnGetPointConfig");
    EXPECT_EQ("60.000", Edit("editAlarmLimit2")->text().toStdString());
    // The record written above leaves the point number 0, outside the 1~64 the field accepts, so
    // Set needs a valid one typed in.
    Edit("editPointNo")->setText(QStringLiteral("2"));
    Edit("editAlarmLimit2")->setText(QStringLiteral("70"));
    TakeEvents();
    Push("btnSetPointConfig");
    EXPECT_TRUE(TakeEvents().empty());
    // Compares the stored record, not the page: the typed limit and point number have changed,
    // while the hidden limits and the OSD mask hold what was written before.
    const NET_DVR_ALARM_POINT_CFG after = PanelPoint(humidity);
    EXPECT_EQ(70000, after.iAlarmLimit[1]);
    EXPECT_EQ(5000, after.iAlarmLimit[2]);
    EXPECT_EQ(1000, after.iAlarmLimit[3]);
    EXPECT_EQ(0x6u, after.dwOsdMask);
    EXPECT_EQ(2u, after.dwPointNo);
}

TEST_F(PointConfigPageTest, GetAndSetAskThePanelEveryTimeAndSendOnlyAChange) {
    ASSERT_NE(nullptr, OpenPage());
    ReadList();
    simctl::ClearCallLog();
    Push("btnGetPointConfig");
    Push("btnGetPointConfig");
    // Two clicks make two reads, so Get doesn't answer from what it already holds.
    EXPECT_EQ(2u, Calls("NET_DVR_GetDeviceConfig", "command=2058 "));
    EXPECT_EQ("Boiler", Edit("editPointDescription")->text().toStdString());
    EXPECT_EQ("-20.000", Edit("editRangeLower")->text().toStdString());
    EXPECT_EQ("120.000", Edit("editRangeUpper")->text().toStdString());
    EXPECT_EQ("HHHL", Box("combAlarmMode")->currentText().toStdString());
    EXPECT_EQ("50.5", Edit("editSensitivity")->text().toStdString());

    simctl::ClearCallLog();
    Push("btnSetPointConfig");
    // Set reads the point, lays the fields over it and compares; with equal values the write is
    // left out.
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceConfig", "command=2058 ")) << "Set reads the point again";
    EXPECT_EQ(0u, Calls("NET_DVR_SetDeviceConfig", "command=2059 ")) << "nothing changed";

    Edit("editSensitivity")->setText(QStringLiteral("60"));
    // The failure is tied to the write's command, so Set's preceding read of the point still
    // succeeds and the error comes from saving.
    simctl::FailNextCall("NET_DVR_SetDeviceConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, 2059);
    TakeEvents();
    Push("btnSetPointConfig");
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save Point Config failed.")) << events[0];
    EXPECT_EQ("60", Edit("editSensitivity")->text().toStdString()) << "the input stays";

    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kPointGet);
    Push("btnGetPointConfig");
    const std::vector<std::string> failedGet = TakeEvents();
    ASSERT_EQ(1u, failedGet.size());
    EXPECT_EQ(0u, failedGet[0].find("Error: Get Point Config failed.")) << failedGet[0];
    // A failed Get leaves the fields alone: 60 is still there, not the 50.5 the panel holds.
    EXPECT_EQ("60", Edit("editSensitivity")->text().toStdString());

    // Set's own read fails: told once, and the typed values never go over
    // a point the page could not read.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", NET_DVR_NETWORK_FAIL_CONNECT, 1, kPointGet);
    simctl::ClearCallLog();
    Push("btnSetPointConfig");
    const std::vector<std::string> failedSet = TakeEvents();
    ASSERT_EQ(1u, failedSet.size());
    EXPECT_EQ(0u, failedSet[0].find("Error: Get Point Config failed.")) << failedSet[0];
    EXPECT_EQ(0u, Calls("NET_DVR_SetDeviceConfig", "command=2059 "));
    EXPECT_EQ("60", Edit("editSensitivity")->text().toStdString());
}

// The operator's road: local sensor 1, its list, variable 1, Get, limit 4
// to 95 and Set; a limit above the panel's range is refused at its field.
TEST_F(PointConfigPageTest, ALimitSetReachesThePanelAndOneOutOfRangeIsRefusedAtItsField) {
    ASSERT_NE(nullptr, OpenPage());
    ReadList();
    ASSERT_EQ("1", Box("combVariantNo")->currentText().toStdString());
    Push("btnGetPointConfig");
    EXPECT_EQ("100.000", Edit("editAlarmLimit4")->text().toStdString());
    Edit("editAlarmLimit4")->setText(QStringLiteral("95"));
    TakeEvents();
    simctl::ClearCallLog();
    Push("btnSetPointConfig");
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, Calls("NET_DVR_SetDeviceConfig", "command=2059 "));
    const NET_DVR_INPUT_INFO boiler = PointConfigRules::Condition(1, 1, 1, 1);
    std::vector<uint8_t> kept;
    ASSERT_TRUE(simctl::ReadBatchRecord(kDemoPanelId, kPointGet, &boiler, sizeof(boiler), &kept));
    // The bytes are taken at a fixed offset instead of through the struct, so the record's layout
    // is checked too. Limit 4 at 64 means the four-byte limits start at 64 - 3 * 4 = 52.
    ASSERT_EQ(136u, kept.size());
    int32_t limit4 = 0;
    std::memcpy(&limit4, kept.data() + 64, 4);
    EXPECT_EQ(95000, limit4);

    Edit("editAlarmLimit4")->setText(QStringLiteral("110"));
    simctl::ClearCallLog();
    Push("btnSetPointConfig");
    EXPECT_EQ(0u, Calls("NET_DVR_SetDeviceConfig", "command=2059 "));
    // 110 lies above the upper end of 100.000. The refusal is a tip with the allowed range, not a
    // dialog, and nothing is sent.
    EXPECT_EQ("0.000~100.000", YKConfig::CToolTip::text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
}

// The busy dialog may end before the reader does (its window going ends
// it at once): the page waits for the reader there, so the reader is
// through with the panel when the click returns, and the window goes right
// after without a reader left running.
TEST_F(PointConfigPageTest, TheWindowGoesRightAfterAListWithoutLeavingItsReader) {
    ASSERT_NE(nullptr, OpenPage());
    // Fills the box with two entries, so the single one expected later can't be left over from
    // this read.
    ReadList("1001,item,1001,item,1002");
    ASSERT_EQ(2, Box("combVariantNo")->count());

    // Ends the dialog at once and, unlike Answer, steps no clock.
    m_dialogAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    ASSERT_TRUE(simctl::SetRemoteConfigScript(kDemoPanelId, kVariableList, "1001,1001,1001,item,1002"));
    // The click waits for the reader, and the reader waits on the held clock, so the clock has to
    // be stepped while the call is still running.
    kelotest::AdvanceClockDuringCall([this] { Push("btnGetVariableList"); });
    EXPECT_EQ(0, simctl::OpenRemoteConfigSessions()) << "the reader closed its session before the click returned";
    // Lets events still queued by the read be delivered before the box is examined; its one item
    // was scripted after three busy answers.
    QCoreApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>{"1"}, Items(Box("combVariantNo")));

    QPointer<PointConfigWidget> page(m_page);
    EXPECT_EQ(1, YK_REM_DelWin(m_handle));
    // The window is gone, so the fixture's handle and pointers are reset before the base's
    // TearDown runs.
    m_handle = -1;
    m_main = nullptr;
    m_window = nullptr;
    // Objects given to deleteLater wait for a deferred delete event, which processEvents doesn't
    // deliver outside a running event loop; sending it here makes the page's end visible to the
    // QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(0, simctl::OpenRemoteConfigSessions());
}

// The page's boxes and edits, as its form sizes them.
constexpr const char* kPointFields[] = {
    "combChannelType", "combChannelNum",        "combSlotNum",     "combVariantNo",
    "combVariantType", "editVariantDecription", "editPointNo",     "editPointDescription",
    "editRangeLower",  "editRangeUpper",        "combAlarmMode",   "editAlarmLimit1",
    "editAlarmLimit2", "editAlarmLimit3",       "editAlarmLimit4", "editSensitivity",
};

// At a font where its texts fit, every box and edit of the page is as wide
// as the form makes it, 160 px, shown or not.
TEST_F(PointConfigPageTest, TheFieldsAre160PixelsWideWhereTheirTextsFit) {
    const QFont before = QApplication::font();
    QFont small = KeloProgramFont();
    small.setPointSize(6);
    // The font and the window size are set before the page is opened, so the page is built and
    // laid out with them.
    QApplication::setFont(small);
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    YK_REM_SetWndProperty(&property);
    ASSERT_NE(nullptr, OpenPage());
    QCoreApplication::processEvents();
    for (const char* name : kPointFields) {
        const QWidget* field = Field<QWidget>(name);
        ASSERT_NE(nullptr, field);
        // Equal minimum and maximum fix the width, which can be checked on hidden fields too; the
        // actual width is compared just for visible ones, as a hidden widget may not have been
        // laid out.
        EXPECT_EQ(160, field->minimumWidth()) << name;
        EXPECT_EQ(160, field->maximumWidth()) << name;
        if (field->isVisible()) {
            EXPECT_EQ(160, field->width()) << name;
        }
    }
    // Makes sure that the check of the actual width ran for at least one field.
    EXPECT_TRUE(Field<QWidget>("editRangeLower")->isVisible());
    // The application font is shared by the whole process, so later tests would otherwise measure
    // with the small one.
    QApplication::setFont(before);
}

// At the program's font the labels grow and the page needs more room than
// the page area has: the fields keep their 160 px, and the window stands
// the pairs of fields one under the other rather than leave "Get Variable
// List" past the area's edge; nothing reads cut and every control can be
// reached.
TEST_F(PointConfigPageTest, AtTheProgramsFontTheFieldsKeepTheirWidthAndEveryButtonIsInView) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    tagYKRemWndProperty property{};
    property.iWndWidth = 850;
    property.iWndHeight = 650;
    YK_REM_SetWndProperty(&property);
    ASSERT_NE(nullptr, OpenPage());
    QCoreApplication::processEvents();
    for (const char* name : kPointFields) {
        const QWidget* field = Field<QWidget>(name);
        ASSERT_NE(nullptr, field);
        if (field->isVisible()) {
            EXPECT_EQ(160, field->width()) << name;
        }
    }
    // Searches the whole window, not just the page, because the window does the rearranging. A
    // failure prints the number of cut texts and the first of them.
    const std::vector<std::string> cuts = DescribeEachCutText(FindCutTexts(Main()));
    EXPECT_TRUE(cuts.empty()) << cuts.size() << ", first: " << (cuts.empty() ? "" : cuts[0]);
    const std::vector<std::string> unreachable = DescribeEachCutText(FindUnreachableControls(Main()));
    EXPECT_TRUE(unreachable.empty()) << unreachable.size()
                                     << ", first: " << (unreachable.empty() ? "" : unreachable[0]);
    QApplication::setFont(before);
}

}  // namespace
}  // namespace pointconfigpage
