// The channels page of the device configuration window on simulated
// recorders, used as an operator uses it: the lists with their link state,
// security and recording texts, the buttons a selection leaves, Refresh,
// Apply with its reboot question, and the paged list of type-203 recorders
// that a reader fills in the background.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "DebugOutputOn.h"
#include "ipc/IPChannelPageRules.h"
#include "DynChannelAbility.h"
#include "HeapHighWater.h"
#include "MarkedRecord.h"
#include "Public/Table/CTableView.h"
#include "ipc/CActivedIPCDlg.h"
#include "ipc/CIPCConfig.h"
#include "ipc/CIPCCustomProtocol.h"
#include "ipc/CIPCParameter.h"
#include "ipc/CIPCPawwsord.h"
#include "ipc/CIPCState.h"
#include "ipc/IpcNetConfigRules.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/IPChannelAbility.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui/CountedThreadSteps.h"

namespace ykremwindow {
namespace channelspage {
namespace {

using YKConfig::CTableView;

// These two numbers go to Click as item and group. Tests leave the page through the information
// item and come back through the channels item when they need the page entered again.
const int kSystemGroup = 0;
const int kChannelsItem = 9;
const int kInformationItem = 0;
// The group read and write commands take a group number as their channel argument. A group holds
// 64 IP channels, so with a first channel of 33, channel 97 has index 64 and is entry 0 of group
// 1.
const uint32_t kGroupGet = 1062;
const uint32_t kGroupSet = 1063;
const uint32_t kRecordStatusGet = 6013;
const uint32_t kRefused = 23;
// The working copy's own id for the group records, used with GetConfig, SetConfig and Changed. It
// is separate from the device commands 1062 and 1063, which appear in the call log.
const int kGroupId = 8223;

using kelotest::IPChannelAbility;

// Configuration calls of one function and command: "channel=<n>" each.
std::vector<std::string> Calls(const char* function, uint32_t command) {
    std::vector<std::string> calls;
    // The trailing space ends the number, so looking for 1062 does not also match a longer number
    // that begins with the same digits.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find(wanted);
        if (call.function == function && at != std::string::npos) {
            const std::string rest = call.detail.substr(at + wanted.size());
            // What is kept runs up to the next space. When no space follows, find gives npos and
            // the whole rest is taken.
            calls.push_back(rest.substr(0, rest.find(' ')));
        }
    }
    return calls;
}

class DeviceChannelsPageTest : public DeviceConfigWindowFixture {
protected:
    // Finds a child of the window by type and object name, at any depth. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value; a missing child is
    // reported by name and the caller gets null.
    template <class T>
    T* W(const char* name) {
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    CTableView* IpList() { return W<CTableView>("m_pIPChannelView"); }
    CTableView* AnalogList() { return W<CTableView>("m_pAnalogChannelView"); }
    QPushButton* Button(const char* name) { return W<QPushButton>(name); }

    // Takes the texts in the order the rows stand, so a comparison with a whole column checks the
    // number and order of the rows as well as their content.
    std::vector<std::string> Column(CTableView* list, int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            texts.push_back(list->GetText(row, column).toStdString());
        }
        return texts;
    }

    // Only the selection changes here, the current index stays where it was. That is enough for
    // tests of the buttons' state; tests of the operations behind the buttons use MakeCurrent.
    void Select(int row) {
        CTableView* list = IpList();
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }

    // As a click does: the row becomes current and selected.
    void MakeCurrent(int row) {
        CTableView* list = IpList();
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
    }

    // The row of an IP channel index, -1 when the list lacks it.
    int RowOf(int index) {
        // The index counts from 0 over all groups and is stored with the row's first cell. Only
        // the rows now shown are searched, so on a paged recorder the right page must be set
        // first.
        for (int row = 0; row < IpList()->GetRowCount(); ++row) {
            if (IpList()->GetUserDefineData(row, 0, Qt::UserRole).toInt() == index) {
                return row;
            }
        }
        return -1;
    }

    // Reads the page's working copy of a group, including edits that Apply has not yet sent. The
    // record is tens of kilobytes, so it lives on the heap. Taken before and after an operation,
    // two such copies show which bytes it changed.
    std::unique_ptr<NET_DVR_IPPARACFG_V40> WorkingGroup(int group) {
        auto record = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::memset(record.get(), 0, sizeof(*record));
        EXPECT_EQ(1, m_window->GetDevConfigUnify()->GetConfig(kGroupId, group, record.get(), 0)) << group;
        return record;
    }

    // A recorder of the demo kind with its own channels; `bound` lists
    // (channel number, camera id).
    void AddRecorder(const char* id, const char* address, int type, int analog, int ip, int firstIp,
                     const std::vector<std::pair<int, const char*>>& bound) {
        QJsonObject changes;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-CH-") + QLatin1String(id);
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:02:") + QString::fromLatin1(address).right(2);
        changes[QStringLiteral("deviceType")] = type;
        changes[QStringLiteral("analogChannels")] = analog;
        changes[QStringLiteral("ipChannels")] = ip;
        changes[QStringLiteral("firstIpChannel")] = firstIp;
        QJsonArray channels;
        for (const auto& entry : bound) {
            QJsonObject channel;
            // This is the device's channel number, not an index: with a first IP channel of 33,
            // the entry for index 64 is written as 97.
            channel[QStringLiteral("number")] = entry.first;
            channel[QStringLiteral("camera")] = QLatin1String(entry.second);
            channels.append(channel);
        }
        changes[QStringLiteral("channels")] = channels;
        changes[QStringLiteral("alarms")] = QJsonArray();
        AddDemoRecorderCopy(changes);
    }

    // A type-203 recorder whose IP channels, numbered from 1, all have a
    // camera; channel 6 the one not yet activated.
    void AddPagedRecorder(const char* id, const char* address, int ip) {
        std::vector<std::pair<int, const char*>> bound;
        for (int number = 1; number <= ip; ++number) {
            // Number 6 is tested before the parity, since it is even and would otherwise get the
            // lobby camera. The other even numbers get the lobby camera and the odd ones the gate
            // camera.
            bound.emplace_back(number, number == 6 ? "cam-new" : (number % 2 == 0 ? "cam-lobby" : "cam-ptz-gate"));
        }
        // No analog channels and a first IP channel of 1, so here channel number and index differ
        // by one: channel 70 is index 69, entry 5 of group 1.
        AddRecorder(id, address, 203, 0, ip, 1, bound);
    }

    // Opens the window on the channels page with the start channel's
    // ability in the window's table.
    void OpenChannels(const char* address, int startChannel, bool nicSelect = false) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(nullptr, Open(address));
        std::map<int, YKConfig::DynChannelAbility> abilities;
        abilities.emplace(startChannel, IPChannelAbility(startChannel, nicSelect));
        // The abilities are set before the click because entering the page decides from them
        // whether the security texts and the state button are shown.
        m_window->SetIPChannelAbilities(abilities, {});
        ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    }

    // Until the paged fill's reader has delivered every group.
    void WaitReader() {
        YKConfig::ConfigWithDevThread* reader = m_window->ChannelReader();
        ASSERT_NE(nullptr, reader);
        // The reader's device calls run on the simulated clock, so the clock has to be moved for
        // the thread to end. The events are processed afterwards, as deliveries to this thread may
        // still be queued when the reader has ended.
        ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*reader));
        QCoreApplication::processEvents();
    }

    // Counts over all messages the fixture holds, so a count of 0 at one point and 1 later proves
    // that exactly one message came in between.
    int Reasons(YK_REM_MSGTYPE_ENUM type) const {
        int count = 0;
        for (const SMessage& message : messages) {
            count += message.type == type ? 1 : 0;
        }
        return count;
    }
};

TEST_F(DeviceChannelsPageTest, TheDemoRecorderListsItsCamerasWithLinkStateAndSecurity) {
    OpenChannels(kDemoRecorder, 33);
    EXPECT_EQ(CurrentPage(), W<QWidget>("m_pPageChannels"));
    EXPECT_EQ("Configure channels.", Header());
    EXPECT_EQ(0, AnalogList()->GetRowCount());
    EXPECT_EQ(Column(IpList(), 1),
              (std::vector<std::string>{"IP Camera 01", "IP Camera 02", "IP Camera 03", "IP Camera 04"}));
    // Four equal texts are expected, one for each of the four cameras, so a missing or extra row
    // fails as well as a wrong state.
    EXPECT_EQ(Column(IpList(), 0), std::vector<std::string>(4, "The IP camera is connected"));
    EXPECT_EQ(Column(IpList(), 2), std::vector<std::string>(4, "Medium")) << "Demo12345: three kinds";
    EXPECT_FALSE(IpList()->isColumnHidden(2));
    EXPECT_TRUE(Button("m_pBtnActived")->isVisibleTo(m_window));
    EXPECT_TRUE(Button("m_pIPCStateBtn")->isVisibleTo(m_window));
    EXPECT_TRUE(Button("m_pIPCNetCfgBtn")->isVisibleTo(m_window));
    // The button is shown but off because no row is selected yet.
    EXPECT_FALSE(Button("m_pIPCNetCfgBtn")->isEnabled());
    // The recorder has no analog channels, so their button is hidden; the page number is hidden
    // too, as this list is not a paged one.
    EXPECT_FALSE(Button("m_pAnalogChannelBtn")->isVisibleTo(m_window));
    EXPECT_FALSE(W<QSpinBox>("m_pSpinBoxPage")->isVisibleTo(m_window));
    EXPECT_TRUE(TakeEvents().empty());

    // Without the upgrade ability of the start channel the list is not
    // decorated and the state dialog is not offered.
    m_window->SetIPChannelAbilities({}, {});
    // The page is left and entered again so that the list is built with the empty ability table.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    EXPECT_FALSE(Button("m_pIPCStateBtn")->isVisibleTo(m_window));
    EXPECT_EQ(Column(IpList(), 2), std::vector<std::string>(4, ""));

    // A recorder that does not check its cameras' passwords shows neither
    // the column nor the activation; the capability is asked at every entry.
    simctl::SetAbilityAnswer(kDemoRecorderId, 17,
                             "<GetAccessDeviceChannelAbility version=\"2.0\"><Enable>true</Enable>"
                             "<SupportActivateIPC>true</SupportActivateIPC></GetAccessDeviceChannelAbility>",
                             "GetAccessDeviceChannelAbility");
    // The new answer reaches the page only through another entry, so the window goes to the
    // information page and back. Activation is still stated as supported in that answer, yet its
    // button goes together with the password column.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    EXPECT_TRUE(IpList()->isColumnHidden(2));
    EXPECT_FALSE(Button("m_pBtnActived")->isVisibleTo(m_window));
}

// Follows the two groups of a 70-channel recorder through the list, the buttons, Refresh and the
// state dialog. Three bound channels are enough: a connected one, one awaiting activation in group
// 0 and another in group 1.
TEST_F(DeviceChannelsPageTest, ChannelsPastTheFirstGroupAndTheirStatesAndButtons) {
    // 70 IP channels from 33: channel 97 is IP channel index 64, on a camera
    // that refuses logins until it is activated.
    AddRecorder("rec70", "192.0.2.70", 2201, 4, 70, 33, {{33, "cam-lobby"}, {34, "cam-new"}, {97, "cam-new"}});
    OpenChannels("192.0.2.70", 33);
    EXPECT_EQ(Column(AnalogList(), 1), (std::vector<std::string>{"Camera 01", "Camera 02", "Camera 03", "Camera 04"}));
    // The number in the name is the index plus one: channel 97 less the first channel 33 is index
    // 64, shown as IP Camera 65. Channels without a camera have no row.
    EXPECT_EQ(Column(IpList(), 1), (std::vector<std::string>{"IP Camera 01", "IP Camera 02", "IP Camera 65"}));
    EXPECT_EQ(Column(IpList(), 0),
              (std::vector<std::string>{"The IP camera is connected", "Username and password error",
                                        "Username and password error"}));
    EXPECT_EQ(Column(IpList(), 2), (std::vector<std::string>{"Medium", "Inactive", "Inactive"}));

    Select(0);
    EXPECT_TRUE(Button("m_pDigitalModifyBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pDigitalRemBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pIPCNetCfgBtn")->isEnabled());
    // Activation is for cameras listed as inactive, and the first row is at Medium, so its button
    // stays off while the network settings are offered.
    EXPECT_FALSE(Button("m_pBtnActived")->isEnabled());
    Select(2);
    EXPECT_TRUE(Button("m_pBtnActived")->isEnabled()) << "level 1";
    EXPECT_FALSE(Button("m_pIPCNetCfgBtn")->isEnabled()) << "offline";

    // A channel that takes its network card from a PoE port cannot be
    // removed; its settings follow how it was added.
    std::vector<uint8_t> addMode(132, 0);
    // Byte 0 holds the record's length, 132, which fits in the low byte of its size word. Byte 4
    // is the add mode, 1 here for a channel added over the network.
    addMode[0] = 132;
    addMode[4] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig("rec70", 6124, 33, addMode));
    std::map<int, YKConfig::DynChannelAbility> poe;
    poe.emplace(33, IPChannelAbility(33, true));
    // Only channel 33 gets an ability entry. The next checks select channel 33, which may not be
    // removed, and then channel 34, which has no entry and may be.
    m_window->SetIPChannelAbilities(poe, {33});
    Select(0);
    EXPECT_FALSE(Button("m_pDigitalRemBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pIPCNetCfgBtn")->isEnabled()) << "added over the network, online";
    Select(1);
    EXPECT_TRUE(Button("m_pDigitalRemBtn")->isEnabled()) << "no ability entry of its own";

    // Refresh reads every group once from the device and leaves nothing
    // selected.
    simctl::ClearCallLog();
    Button("m_pRefreshBtn")->click();
    QCoreApplication::processEvents();
    // 70 channels need two groups, 64 in the first and 6 in the second, so two reads are expected
    // and neither group is read twice.
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig", kGroupGet), (std::vector<std::string>{"channel=0", "channel=1"}));
    for (const char* name : {"m_pDigitalModifyBtn", "m_pDigitalRemBtn", "m_pIPCNetCfgBtn", "m_pIPCPasswordCfgBtn"}) {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }

    // The state dialog lists every channel with a code.
    std::vector<std::string> listed;
    // The fixture hands each dialog to this function instead of an operator, and the returned
    // number is the dialog's answer: 0 cancels and 1 accepts. The rows are copied here because the
    // dialog exists only during the call.
    m_dialogAnswer = [&listed](QDialog& dialog) {
        if (auto* state = dynamic_cast<YKConfig::CIPCState*>(&dialog)) {
            for (int row = 0; row < state->List()->GetRowCount(); ++row) {
                listed.push_back(state->List()->GetText(row, 0).toStdString() + ": " +
                                 state->List()->GetText(row, 1).toStdString());
            }
        }
        return 0;
    };
    Button("m_pIPCStateBtn")->click();
    // The dialog's texts end with a full stop, which those of the page's list do not.
    EXPECT_EQ(listed, (std::vector<std::string>{"IP Camera 01: The IP camera is connected.",
                                                "IP Camera 02: Username and password error.",
                                                "IP Camera 65: Username and password error."}));
}

// The demo recorder stating its first digital channel at either end of
// int, the start's ability choosing network cards: selecting the second IP
// channel numbers it from a start of -2^31 as on any recorder, while past a
// start of 2^31-1 it has no number, so its camera's settings are offered
// at no wrapped number.
TEST_F(DeviceChannelsPageTest, ASelectionPastAStartAtEitherEndOfIntIsNumberedOnlyWhereAnIntHoldsIt) {
    const struct {
        int32_t start;
        bool numbered;
    } starts[] = {{INT32_MIN, true}, {INT32_MAX, false}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.start);
        std::vector<uint8_t> block;
        // The group record is read, changed in one field and written back, so the cameras and
        // counts stay as the demo recorder has them and only the start differs.
        ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kGroupGet, 0, &block));
        ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), block.size());
        std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan), &s.start, 4);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kGroupGet, 0, block));
        OpenChannels(kDemoRecorder, s.start, true);
        TakeEvents();
        // Index 1 is numbered start plus 1. From -2147483648 that is -2147483647 and fits; from
        // 2147483647 it would be 2147483648, which no int holds.
        Select(RowOf(1));
        // Changing and removing work on the group record by index and need no device channel
        // number, so both stay on for either start.
        EXPECT_TRUE(Button("m_pDigitalModifyBtn")->isEnabled());
        EXPECT_TRUE(Button("m_pDigitalRemBtn")->isEnabled()) << "no ability entry of its own";
        // The network and password settings are sent to the device under the channel's number, so
        // they are offered only where there is one.
        EXPECT_EQ(s.numbered, Button("m_pIPCNetCfgBtn")->isEnabled());
        EXPECT_EQ(s.numbered, Button("m_pIPCPasswordCfgBtn")->isEnabled());
    }
}

// A channel past a start of INT32_MAX has no device channel number: each
// operation that would address it by one refuses, naming its setting and
// no error code, as no device call failed (its buttons are off, so the
// page's calls are made directly). The error pair the thread holds from
// before is another call's and is not shown.
TEST_F(DeviceChannelsPageTest, AChannelNoIntNumbersIsRefusedWithoutAnErrorCode) {
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kGroupGet, 0, &block));
    ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), block.size());
    const int32_t start = INT32_MAX;
    std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, lStartDigitalChan), &start, 4);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kGroupGet, 0, block));
    OpenChannels(kDemoRecorder, start, true);
    TakeEvents();
    const int row = RowOf(1);
    // A row must exist before it is made current; without this check a missing channel would pass
    // -1 on to every case below.
    ASSERT_GE(row, 0);
    // Each kind of dialog is answered as if the operator had filled it in and accepted, so that
    // the page gets as far as needing the channel's number. A dialog of another kind is cancelled.
    m_dialogAnswer = [](QDialog& dialog) {
        if (auto* modify = dynamic_cast<YKConfig::CIPCParameter*>(&dialog)) {
            modify->m_bPoeModeChanged = true;
            modify->m_struPoeAddMode.dwSize = sizeof(modify->m_struPoeAddMode);
            modify->m_struPoeAddMode.byAddMode = 1;
            return 1;
        }
        if (auto* net = dynamic_cast<YKConfig::CIPCConfig*>(&dialog)) {
            net->m_struIPCNetCfg = YKConfig::IpcNetConfigRules::Record(net->Address(), 8000);
            net->m_bNetChanged = true;
            return 1;
        }
        if (auto* password = dynamic_cast<YKConfig::CIPCPawwsord*>(&dialog)) {
            password->m_strNewPassword = QStringLiteral("Yard54321x");
            return 1;
        }
        if (auto* activate = dynamic_cast<CActivedIPCDlg*>(&dialog)) {
            activate->m_bUseNewPassword = false;
            return 1;
        }
        return 0;
    };
    // Each case calls one operation of the window and names the one text it must show. The
    // comparison below is for the whole text, so an error code added to it would fail.
    const struct {
        const char* what;
        std::function<void()> press;
        const char* told;
    } cases[] = {
        {"PoE add mode", [this] { m_window->ModifyIPC(); }, "Error: Get PoE add mode failed."},
        {"network", [this] { m_window->OnShowIPCConfig(); }, "Error: Save IP camera network parameters failed."},
        {"password", [this] { m_window->OnShowIPCPasswordCfg(); }, "Error: Save IP camera password failed."},
        {"activation", [this] { m_window->OnActivedIPC(); }, "Error: Save IP camera activation failed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row is made current anew for each case, so no case depends on the selection the one
        // before it left.
        MakeCurrent(row);
        // Plants an earlier call's error on this thread. If the page took its text from the last
        // error instead of knowing that no call was made, this one would show up in the message.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(1, NET_DVR_DVROPRATEFAILED);
        simctl::ClearCallLog();
        c.press();
        EXPECT_EQ(std::vector<std::string>{c.told}, TakeEvents());
        // Both ways of writing are checked: the camera's network and password settings use the
        // first function, the activation the second.
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
        EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetSTDConfig"));
    }
}

// The steps build on each other: no edit, an edit kept after a cancelled question, the same edit
// refused by the device, and the edit made again and written. Each starts from the state the one
// before it left.
TEST_F(DeviceChannelsPageTest, ApplyWritesWhatChangedAndReportsTheRebootOnlyAfterTheWrites) {
    AddRecorder("rec70", "192.0.2.70", 2201, 4, 70, 33, {{33, "cam-lobby"}, {97, "cam-lobby"}});
    OpenChannels("192.0.2.70", 33);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    TakeEvents();

    // Nothing changed: nothing is written, the page is shown again.
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
    // Channels 33 and 97 give two rows, so the row count plus one is 3.
    EXPECT_EQ(3, IpList()->GetRowCount() + 1);
    EXPECT_TRUE(TakeEvents().empty());

    // Cancelling the analog question writes no group and keeps the edit.
    AnalogList()->SetCheckState(0, 0, false);
    // The answers for question boxes: 0 cancels and 1 confirms. They are set before each click
    // that will ask.
    m_answers = {0};
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                "? Modifying analog channel will take effect after rebooting device, are you sure?"}));
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
    // The box is still unticked, so a cancelled question has neither dropped the edit nor shown
    // the page again from the device.
    EXPECT_EQ(Qt::Unchecked, AnalogList()->GetCheckState(0, 0)) << "not reloaded";

    // A refused group: reported, its edits dropped, the other group still
    // written, no reboot reported and the window stays open.
    auto group1 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    ASSERT_EQ(1, hub->GetConfig(kGroupId, 1, group1.get(), 0));
    // Flipping a bit in a reserved byte makes group 1 count as changed without touching a channel.
    // Group 0 is already changed by the analog edit kept above, so Apply has two groups to write.
    group1->byRes[0] ^= 1;
    hub->SetConfig(kGroupId, 1, group1.get());
    // The refusal is for group 0 alone, and it is used up by this Apply: the one further down
    // writes the same group successfully.
    simctl::FailCommand("rec70", kGroupSet, 0, kRefused);
    m_answers = {1};
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    const std::vector<std::string> events = TakeEvents();
    // The question comes first and the error second. Only the error's beginning is compared, as
    // the rest depends on the code the device returned.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kGroupSet), (std::vector<std::string>{"channel=0", "channel=1"}));
    // The refused edit is no longer marked as changed, so a later Apply would not send it again by
    // itself.
    EXPECT_EQ(0, hub->Changed(kGroupId, 0));
    EXPECT_EQ(0, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(Qt::Checked, AnalogList()->GetCheckState(0, 0)) << "reloaded from the device";

    // Confirmed and written: the host hears of the reboot once, after the
    // write, and the window closes.
    AnalogList()->SetCheckState(0, 0, false);
    m_answers = {1};
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kGroupSet), std::vector<std::string>{"channel=0"});
    // The count covers the whole test, so 1 also says that neither the cancelled nor the refused
    // Apply reported a reboot.
    EXPECT_EQ(1, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
    EXPECT_FALSE(m_window->isVisible());
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("rec70", kGroupGet, 0, &block));
    // The record on the device holds one flag for each analog channel from byte 20 on: the first
    // is now off and the second still on.
    EXPECT_EQ(0, block[20]);
    EXPECT_EQ(1, block[21]);
}

TEST_F(DeviceChannelsPageTest, RefusedCustomProtocolsAndAGroupThatCouldNotBeRead) {
    AddRecorder("rec70", "192.0.2.70", 2201, 0, 70, 33, {{33, "cam-lobby"}, {97, "cam-lobby"}});
    // The count of 100 keeps the read of group 1 failing for the whole test, so no later reload
    // can bring the group in by chance.
    simctl::FailCommand("rec70", kGroupGet, 1, kRefused, 100);
    OpenChannels("192.0.2.70", 33);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failed group once";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(Column(IpList(), 1), std::vector<std::string>{"IP Camera 01"});

    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    ASSERT_EQ(1, hub->GetConfig(kGroupId, 0, group0.get(), 0));
    // Group 0 needs a change of its own, or Apply would have no group to write and the check at
    // the end could not tell the two groups apart.
    group0->byRes[0] ^= 1;
    hub->SetConfig(kGroupId, 0, group0.get());
    // The working copy keeps the custom protocols as one block of 16 records of 812 bytes, so the
    // buffer must take 12992 bytes. Byte 100 lies in the first record.
    std::vector<uint8_t> protocols(16 * 812, 0);
    ASSERT_NE(0, hub->GetConfig(80, protocols.data(), 0));
    protocols[100] ^= 1;
    hub->SetConfig(80, protocols.data());
    // Each protocol is written by a call of its own, and the refusal is set for any channel so
    // that it meets whichever one Apply sends.
    simctl::FailCommand("rec70", 6117, simctl::kAnyChannel, kRefused);
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    events = TakeEvents();
    // One error is shown, for the protocols. The write of group 0 goes ahead despite it, and group
    // 1 is left alone because its content was never read.
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(0, hub->Changed(80)) << "the protocols' edits are dropped";
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kGroupSet), std::vector<std::string>{"channel=0"})
        << "the group read is written, the other never";
}

// No group read, on either path: Apply is off and writes nothing, since
// every channel it would send is one the device never gave.
TEST_F(DeviceChannelsPageTest, NoGroupReadLeavesNothingToApply) {
    struct SCase {
        const char* id;
        const char* address;
        bool paged;
    };
    for (const SCase& c : {SCase{"rec71", "192.0.2.71", false}, SCase{"cvr64", "192.0.2.74", true}}) {
        SCOPED_TRACE(c.id);
        if (c.paged) {
            // 64 channels fill exactly one group, so on the paged recorder too the failing read is
            // the one everything else depends on.
            AddPagedRecorder(c.id, c.address, 64);
        } else {
            AddRecorder(c.id, c.address, 2201, 0, 70, 33, {{33, "cam-lobby"}});
        }
        simctl::FailCommand(c.id, kGroupGet, simctl::kAnyChannel, kRefused, 100);
        OpenChannels(c.address, c.paged ? 1 : 33);
        // Without its first group the paged fill never starts a reader.
        if (c.paged && m_window->ChannelReader() != nullptr) {
            WaitReader();
        }
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << "the failed read once";
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
        EXPECT_EQ(0, IpList()->GetRowCount());
        EXPECT_FALSE(Button("m_pBtnApplyChannel")->isEnabled());
        simctl::ClearCallLog();
        // Qt ignores a click on a disabled button, so this shows what an operator can do. The next
        // test calls the handler itself.
        Button("m_pBtnApplyChannel")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
        EXPECT_TRUE(TakeEvents().empty());
        // The window is closed so that the second recorder starts with one of its own.
        YK_REM_CloseWin(m_handle);
    }
}

// A later visit that cannot read group 0 shows nothing of what an earlier
// one listed: rows left standing would be channels Apply could never send,
// and with the group unread Apply is off.
TEST_F(DeviceChannelsPageTest, ARevisitThatCannotReadGroupZeroEmptiesBothLists) {
    AddRecorder("rec73", "192.0.2.73", 2201, 4, 70, 33, {{33, "cam-lobby"}, {97, "cam-lobby"}});
    OpenChannels("192.0.2.73", 33);
    TakeEvents();
    // These checks make the later zeros meaningful: both lists had rows and Apply was on before
    // the read began to fail.
    ASSERT_EQ(4, AnalogList()->GetRowCount());
    ASSERT_EQ(2, IpList()->GetRowCount());
    ASSERT_TRUE(Button("m_pBtnApplyChannel")->isEnabled());

    // The failure is set only now, after a good first visit, so the refresh is the first read to
    // meet it.
    simctl::FailCommand("rec73", kGroupGet, simctl::kAnyChannel, kRefused, 100);
    Button("m_pRefreshBtn")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failed group once";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(0, AnalogList()->GetRowCount());
    EXPECT_EQ(0, IpList()->GetRowCount());
    EXPECT_FALSE(Button("m_pBtnApplyChannel")->isEnabled());
    EXPECT_TRUE(Button("m_pBtnApplyChannel")->parentWidget()->isEnabled()) << "the page stays usable";

    simctl::ClearCallLog();
    // The handler is called directly because the disabled button would swallow a click. It must
    // itself refuse to write when group 0 was not read.
    m_window->OnClickApplyChannel();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- the paged list of type-203 recorders ----

TEST_F(DeviceChannelsPageTest, APagedRecorderListsItsChannelsPageByPage) {
    // 130 channels make three pages of 64, 64 and 2, so the test meets a full first page, a full
    // middle one and a short last one.
    AddPagedRecorder("cvr", "192.0.2.71", 130);
    simctl::ClearCallLog();
    OpenChannels("192.0.2.71", 1);
    WaitReader();
    QSpinBox* page = W<QSpinBox>("m_pSpinBoxPage");
    EXPECT_TRUE(page->isVisibleTo(m_window));
    // The channels found are those of all pages, while the list holds the rows of the page shown,
    // at most 64.
    EXPECT_EQ(130u, m_window->FoundChannels().size());
    EXPECT_EQ(3, page->maximum());
    EXPECT_EQ(64, IpList()->GetRowCount());
    // On a paged recorder the third column shows recording states under its own heading instead of
    // the password's security.
    EXPECT_EQ("Record Type", IpList()->model()->headerData(2, Qt::Horizontal).toString().toStdString());
    EXPECT_FALSE(IpList()->isColumnHidden(2));
    EXPECT_EQ(0, AnalogList()->GetRowCount());

    // Channel 6 is entry 5 of group 0; channel 70 entry 5 of group 1, whose
    // own status gives its text.
    EXPECT_EQ("No connection", IpList()->GetText(5, 2).toStdString());
    page->setValue(2);
    ASSERT_EQ(64, IpList()->GetRowCount());
    // Page 2 starts at index 64, so its row 5 is index 69, named IP Camera 70.
    EXPECT_EQ("IP Camera 70", IpList()->GetText(5, 1).toStdString());
    std::vector<uint8_t> status;
    ASSERT_TRUE(simctl::ReadDeviceConfig("cvr", kRecordStatusGet, 1, &status));
    // The status record has 4 bytes in front and then 16 bytes for each channel, with the state in
    // the second. For entry 5 that is byte 4 + 80 + 1 = 85 of group 1's record.
    const int state = status[4 + 16 * 5 + 1];
    EXPECT_NE(3, state);
    // The expected text comes from the page's own rule, so this checks that the page took the
    // right group and entry, not how a state is worded.
    EXPECT_EQ(YKConfig::IPChannelPageRules::RecordStateText(state).toStdString(),
              IpList()->GetText(5, 2).toStdString());
    const std::vector<std::string> statusReads = Calls("NET_DVR_GetDVRConfig", kRecordStatusGet);
    EXPECT_NE(std::find(statusReads.begin(), statusReads.end(), "channel=1"), statusReads.end());

    page->setValue(3);
    // Page 3 begins at index 128, so only the last two of the 130 channels are left for it.
    EXPECT_EQ(Column(IpList(), 1), (std::vector<std::string>{"IP Camera 129", "IP Camera 130"}));
    // The handler is called directly because the page box stops at 3. Page 4 would start at index
    // 192, past the 130 channels, so the rows of page 3 stay.
    m_window->OnCVRPageChanged(4);
    EXPECT_EQ(2, IpList()->GetRowCount()) << "a page beyond the channels changes nothing";

    // Entering again builds the list anew.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    WaitReader();
    EXPECT_EQ(130u, m_window->FoundChannels().size());
    // The page was 3 before the visit to the other page. A new entry goes back to the first.
    EXPECT_EQ(1, page->value());
}

// Covers channel counts at the edges of the paging: 128, which fills two pages exactly, and 0. In
// between it makes one group fail and gives one channel an unknown state.
TEST_F(DeviceChannelsPageTest, PagedEdgesEmptyPagesFailedGroupsAndUnknownStates) {
    AddPagedRecorder("cvr128", "192.0.2.72", 128);
    OpenChannels("192.0.2.72", 1);
    WaitReader();
    // 128 channels are exactly two pages, and no empty third page is offered.
    EXPECT_EQ(2, W<QSpinBox>("m_pSpinBoxPage")->maximum());
    // Page 3 starts at index 128, equal to the number of channels, and empties the list. A page
    // starting further past the end leaves the list as it is, as the test above shows with page 4
    // of 130 channels.
    m_window->OnCVRPageChanged(3);
    EXPECT_EQ(0, IpList()->GetRowCount()) << "a page starting at the end";

    // A failed group leaves a line and its channels out.
    YK_REM_CloseWin(m_handle);
    {
        kelotest::CDebugOutputOn debug;
        ::testing::internal::CaptureStderr();
        simctl::FailCommand("cvr128", kGroupGet, 1, kRefused, 100);
        std::vector<uint8_t> status;
        ASSERT_TRUE(simctl::ReadDeviceConfig("cvr128", kRecordStatusGet, 0, &status));
        // Byte 5 is the state of entry 0: 4 bytes in front of the entries and the second byte of
        // the first one.
        status[4 + 1] = 12;
        ASSERT_TRUE(simctl::WriteDeviceConfig("cvr128", kRecordStatusGet, 0, status));
        OpenChannels("192.0.2.72", 1);
        WaitReader();
        // The captured output is taken only after the reader has ended, since the line about the
        // failed group comes while the groups are being read.
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("YK_REM Get CVR channel Faild, Group No is 1"), std::string::npos) << log;
    }
    // Only the 64 channels of group 0 are left; the failure of group 1 does not cost the channels
    // already read.
    EXPECT_EQ(64u, m_window->FoundChannels().size());
    EXPECT_EQ("", IpList()->GetText(0, 2).toStdString()) << "state 12 has no text";

    AddPagedRecorder("cvr0", "192.0.2.73", 0);
    OpenChannels("192.0.2.73", 1);
    // A reader is started even when the recorder has no IP channels, as WaitReader requires one.
    WaitReader();
    EXPECT_EQ(0, IpList()->GetRowCount());
    EXPECT_EQ(1, W<QSpinBox>("m_pSpinBoxPage")->minimum());
    // With no channels the page box runs from 1 to 1, so it still holds a valid page number.
    EXPECT_EQ(1, W<QSpinBox>("m_pSpinBoxPage")->maximum());
}

TEST_F(DeviceChannelsPageTest, RowsArriveWhileADialogIsOpenAndADeletedWindowJoinsItsReader) {
    AddPagedRecorder("cvr", "192.0.2.71", 130);
    OpenChannels("192.0.2.71", 1);
    // The first fill is finished before the page is left, so the rows counted below can come only
    // from the second entry.
    WaitReader();
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));

    // Entered without the event loop: every group arrives while the state
    // dialog runs its own.
    int rowsAtOpen = -1;
    int rowsAtClose = -1;
    m_dialogAnswer = [&](QDialog&) {
        rowsAtOpen = IpList()->GetRowCount();
        // Moves the clock until all 130 channels have been delivered while the dialog is still
        // open. The rows counted before and after show that the list behind the dialog was filled
        // during that time.
        kelotest::AdvanceClockUntil([this] { return m_window->FoundChannels().size() >= 130; });
        rowsAtClose = IpList()->GetRowCount();
        return 0;
    };
    // The page is entered by a direct call and no events are processed before the dialog opens.
    // None of the new reader's groups can therefore have reached the list yet.
    m_window->ChangePagetoSystem_Channel();
    Button("m_pIPCStateBtn")->click();
    EXPECT_EQ(0, rowsAtOpen);
    // All 130 channels were found, but the list shows page 1 with its 64 rows.
    EXPECT_EQ(64, rowsAtClose);

    // A reader held in a device call when the window goes: it is stopped,
    // waited for and goes with the window.
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    hub->RestoreChannel(1);
    simctl::SetTime(1700000000000);
    // Each group read now waits until the simulated clock has moved on by 1000, which holds the
    // reader inside its device call.
    simctl::SetCommandDelay("cvr", kGroupGet, 1000);
    m_window->ChangePagetoSystem_Channel();
    // A guarded pointer becomes null when the reader is destroyed, which is how the test later
    // sees that it went with the window.
    QPointer<YKConfig::ConfigWithDevThread> reader(m_window->ChannelReader());
    // Waits until the reader really is inside the delayed call. Otherwise the window could go
    // before the reader had begun, and the case would not be tested.
    while (simctl::DelayedCommandsWaiting() == 0) {
        std::this_thread::yield();
    }
    simctl::SetCommandDelay("cvr", kGroupGet, 0);
    // Deleting the window waits for the reader, so this thread cannot move the clock itself. The
    // helper does so only once the reader has been asked to stop, which proves that the request
    // comes before the wait. The plain pointer stays valid that long, as the reader is held in its
    // call until the clock moves.
    std::thread release([raw = reader.data()] {
        while (!raw->isInterruptionRequested()) {
            std::this_thread::yield();
        }
        simctl::AdvanceTime(1000);
    });
    YK_REM_CloseWin(m_handle);
    YK_REM_DelWin(m_handle);
    // Objects given to deleteLater are destroyed only when their deferred delete event is handled.
    // Processing events outside an event loop does not do that, so the event is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    release.join();
    // The window is destroyed, so the fixture must not keep a pointer to it.
    m_window = nullptr;
    EXPECT_TRUE(reader.isNull());
    // The number of calls is taken after the reader is gone and compared once everything has come
    // to rest, so one late device call would be noticed.
    const size_t calls = simctl::CallLog().size();
    simctl::WaitIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, simctl::CallLog().size()) << "nothing read after the window went";
}

// ---- the operations behind the IP channel buttons ----

const uint32_t kCameraPasswordSet = 6008;
const uint32_t kCameraNetSet = 6012;
const uint32_t kActivate = 13000;

TEST_F(DeviceChannelsPageTest, AddStopsAtTheLimitAndAnAcceptedAddShowsItsRows) {
    // Two IP channels, both used: the limit is reached; no IP channels at
    // all: the first add is refused.
    AddRecorder("rec2", "192.0.2.74", 2201, 0, 2, 33, {{33, "cam-lobby"}, {34, "cam-ptz-gate"}});
    AddRecorder("rec0", "192.0.2.75", 2201, 4, 0, 33, {});
    // Both recorders must refuse with the same text: one has used 2 of its 2 channels, the other
    // has 0 of 0.
    for (const char* address : {"192.0.2.74", "192.0.2.75"}) {
        OpenChannels(address, 33);
        TakeEvents();
        Button("m_pDigitalAddBtn")->click();
        EXPECT_EQ(TakeEvents(), std::vector<std::string>{"Information: Channel number already achieved maximum."})
            << address;
        YK_REM_CloseWin(m_handle);
    }

    AddRecorder("rec70", "192.0.2.70", 2201, 0, 70, 33, {{33, "cam-lobby"}, {97, "cam-ptz-gate"}});
    OpenChannels("192.0.2.70", 33);
    TakeEvents();
    std::vector<int> given;
    int free = -1;
    // Plays the add dialog: it notes what the page handed over, binds two channels in the group
    // table and names them as added. The page then has to take over the table and show the rows.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* add = dynamic_cast<YKConfig::CIPCParameter*>(&dialog);
        if (add == nullptr) {
            return 0;
        }
        for (const auto& entry : add->m_mapIPParaCfgV40) {
            given.push_back(entry.first);
        }
        free = add->m_iFreeChannels;
        EXPECT_FALSE(add->m_bModify);
        EXPECT_EQ(33, add->m_iStartDigitalChan);
        EXPECT_EQ(70, add->m_byIPChanNum);
        // Two cameras into entries 1 and 2 of group 0.
        NET_DVR_IPPARACFG_V40& group0 = add->m_mapIPParaCfgV40[0];
        for (int entry : {1, 2}) {
            // The camera ids count from 1, so this binds the entries to device 1 of group 0, the
            // lobby camera already listed there. An id of 0 is a channel without a camera.
            group0.struStreamMode[entry].uGetStream.struChanInfo.byIPID = 1;
        }
        add->m_vecAddedChannels = {1, 2};
        return 1;
    };
    Button("m_pDigitalAddBtn")->click();
    EXPECT_EQ(given, (std::vector<int>{0, 1}));
    // 70 channels less the two in use, 33 and 97.
    EXPECT_EQ(68, free);
    // The added channels exist only in the working copy, so their state is a waiting text instead
    // of one reported by the recorder.
    EXPECT_EQ(Column(IpList(), 0), (std::vector<std::string>{"The IP camera is connected", "The IP camera is connected",
                                                             "Wait Apply", "Wait Apply"}));
    // New rows go to the end and are not sorted in: IP Camera 02 stands after IP Camera 65. The
    // row number is thus no channel index, and row 3 carries index 2.
    EXPECT_EQ(Column(IpList(), 1),
              (std::vector<std::string>{"IP Camera 01", "IP Camera 65", "IP Camera 02", "IP Camera 03"}));
    EXPECT_EQ(2, IpList()->GetUserDefineData(3, 0, Qt::UserRole).toInt());
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    EXPECT_NE(0, hub->Changed(kGroupId, 0));
    EXPECT_EQ(0, hub->Changed(kGroupId, 1)) << "given back unchanged";
    EXPECT_TRUE(TakeEvents().empty());

    // Apply sends the changed group and shows what the device now holds.
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kGroupSet), std::vector<std::string>{"channel=0"});

    // A cancelled add changes nothing.
    m_dialogAnswer = [](QDialog&) { return 0; };
    // The row count is taken after Apply has loaded the list again, so it is the right base for
    // the cancelled add.
    const int rows = IpList()->GetRowCount();
    Button("m_pDigitalAddBtn")->click();
    EXPECT_EQ(rows, IpList()->GetRowCount());
    EXPECT_EQ(0, hub->Changed(kGroupId, 0));
}

TEST_F(DeviceChannelsPageTest, ModifyWritesBackOnlyTheGroupsTheDialogReturns) {
    AddRecorder("rec70", "192.0.2.70", 2201, 0, 70, 33, {{33, "cam-lobby"}, {97, "cam-ptz-gate"}});
    OpenChannels("192.0.2.70", 33);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    // A copy of group 1 from before the dialog. Comparing it afterwards finds even a change that
    // the changed mark would not show.
    const auto group1 = WorkingGroup(1);

    // The dialog leaves group 1 out of its table: group 1 keeps its copy
    // (an empty record sent by Apply would wipe its channels). Its PoE
    // add mode goes to the channel's own number, S + i.
    int channelIndex = -1;
    int groupNo = -1;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<YKConfig::CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        EXPECT_TRUE(modify->m_bModify);
        channelIndex = modify->m_iChannelIndex;
        groupNo = modify->m_iGroupNo;
        // Group 0 comes back with one reserved bit flipped, so the page has one group to take
        // over, and that is not the group of the channel being edited.
        modify->m_mapIPParaCfgV40[0].byRes[0] ^= 1;
        modify->m_mapIPParaCfgV40.erase(1);
        modify->m_bPoeModeChanged = true;
        modify->m_struPoeAddMode.dwSize = sizeof(modify->m_struPoeAddMode);
        modify->m_struPoeAddMode.byAddMode = 1;
        return 1;
    };
    MakeCurrent(1);
    Button("m_pDigitalModifyBtn")->click();
    // Row 1 is channel 97 with index 64. Divided by 64 that is group 1, remainder 0, so the dialog
    // gets entry 0 of group 1.
    EXPECT_EQ(0, channelIndex);
    EXPECT_EQ(1, groupNo);
    EXPECT_NE(0, hub->Changed(kGroupId, 0));
    EXPECT_EQ(0, hub->Changed(kGroupId, 1));
    EXPECT_TRUE(kelotest::ChangedBytes(*group1, *WorkingGroup(1)).empty());
    // The add mode is kept by device channel number. Had the page used the index within the group,
    // the change would have landed on channel 33, which the next check rules out.
    EXPECT_NE(0, hub->Changed(8215, 97)) << "channel 33 + 64";
    EXPECT_EQ(0, hub->Changed(8215, 33));
    EXPECT_EQ(Column(IpList(), 1), (std::vector<std::string>{"IP Camera 01", "IP Camera 65"})) << "list unchanged";

    // A double click modifies too.
    channelIndex = -1;
    MakeCurrent(0);
    // The handler is called with a cell of row 0 in the name column. Index 0 then gives entry 0 of
    // group 0.
    m_window->OnClickIPChan(IpList()->model()->index(0, 1));
    EXPECT_EQ(0, channelIndex);
    EXPECT_EQ(0, groupNo);
}

TEST_F(DeviceChannelsPageTest, ModifyOnAPagedRecorderChangesTheChannelsGroupOnly) {
    AddPagedRecorder("cvr", "192.0.2.71", 140);
    OpenChannels("192.0.2.71", 1);
    WaitReader();
    // RowOf sees only the rows shown. Index 130 is on page 3, which covers 128 to 139, so the page
    // is changed first.
    W<QSpinBox>("m_pSpinBoxPage")->setValue(3);
    const int row = RowOf(130);
    ASSERT_GE(row, 0);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    bool tableGiven = true;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modify = dynamic_cast<YKConfig::CIPCParameter*>(&dialog);
        if (modify == nullptr) {
            return 0;
        }
        // On a paged recorder the dialog gets the one group of its channel as a single record and
        // no table of all groups. Index 130 is entry 2 of group 2, as 2 × 64 + 2 = 130.
        tableGiven = !modify->m_mapIPParaCfgV40.empty();
        EXPECT_EQ(2, modify->m_iChannelIndex);
        EXPECT_EQ(2, modify->m_iGroupNo);
        modify->m_struIPParaCfgV40.byRes[0] ^= 1;
        return 1;
    };
    MakeCurrent(row);
    Button("m_pDigitalModifyBtn")->click();
    EXPECT_FALSE(tableGiven);
    EXPECT_NE(0, hub->Changed(kGroupId, 2));
    EXPECT_EQ(0, hub->Changed(kGroupId, 0));
    EXPECT_EQ(0, hub->Changed(kGroupId, 1));
}

TEST_F(DeviceChannelsPageTest, RemoveKeepsACameraAnotherChannelStillUses) {
    AddRecorder("rec70", "192.0.2.70", 2201, 0, 70, 33,
                {{33, "cam-lobby"}, {34, "cam-lobby"}, {35, "cam-ptz-gate"}, {97, "cam-ptz-yard"}});
    OpenChannels("192.0.2.70", 33);
    TakeEvents();
    // Both copies are taken before the first removal, so the comparison at the end covers both
    // removals together.
    const auto before0 = WorkingGroup(0);
    const auto before1 = WorkingGroup(1);

    // Cancelled: nothing goes.
    m_answers = {0};
    MakeCurrent(1);
    Button("m_pDigitalRemBtn")->click();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{"? Are you sure you want to delete channel?"});
    EXPECT_EQ(4, IpList()->GetRowCount());

    // IP Camera 02 shares the lobby camera with IP Camera 01: the camera stays.
    m_answers = {1};
    MakeCurrent(1);
    Button("m_pDigitalRemBtn")->click();
    EXPECT_EQ(Column(IpList(), 1), (std::vector<std::string>{"IP Camera 01", "IP Camera 03", "IP Camera 65"}));
    auto after = WorkingGroup(0);
    // The removed channel's stream entry no longer names a camera. Entry 1 belongs to channel 34,
    // the second of the group.
    EXPECT_EQ(0, after->struStreamMode[1].uGetStream.struChanInfo.byIPID);
    EXPECT_EQ(1, after->struIPDevInfo[0].byEnable) << "the lobby camera still feeds channel 33";

    // The last channel of the camera: its entry goes too.
    m_answers = {1};
    // After the first removal channel 33 is the only one left on the lobby camera, so this removal
    // must free the camera's entry too.
    MakeCurrent(0);
    Button("m_pDigitalRemBtn")->click();
    after = WorkingGroup(0);
    std::set<size_t> expected;
    for (size_t at : kelotest::ChangedBytes(*before0, *after)) {
        expected.insert(at);
    }
    for (size_t at : expected) {
        // The stream entries start at byte 19028 and take 496 bytes each, so entries 0 and 1 are
        // bytes 19028 to 20019. The first camera's entry is bytes 84 to 379. A change anywhere
        // else would have touched another channel or camera.
        const bool stream01 = at >= 19028 && at < 19028 + 2 * 496;
        const bool camera0 = at >= 84 && at < 84 + 296;
        EXPECT_TRUE(stream01 || camera0) << "byte " << at << " changed";
    }
    EXPECT_EQ(0, after->struIPDevInfo[0].byEnable);
    EXPECT_EQ(1, after->struIPDevInfo[1].byEnable) << "the gate camera";
    EXPECT_TRUE(kelotest::ChangedBytes(*before1, *WorkingGroup(1)).empty()) << "group 1 untouched";
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    EXPECT_NE(0, hub->Changed(kGroupId, 0));
    EXPECT_EQ(0, hub->Changed(kGroupId, 1));
}

// Camera ids are counted within each group, so both groups have a device 1, and here these are
// different cameras. A page that looked in the wrong group would change the lobby camera instead
// of the yard camera.
TEST_F(DeviceChannelsPageTest, NetworkAndPasswordFindTheCameraOfTheChannelsOwnGroup) {
    // Channel 97 (group 1) has the yard camera as device 1 of group 1;
    // device 1 of group 0 is the lobby camera.
    AddRecorder("rec70", "192.0.2.70", 2201, 0, 70, 33, {{33, "cam-lobby"}, {34, "cam-new"}, {97, "cam-ptz-yard"}});
    OpenChannels("192.0.2.70", 33);
    TakeEvents();

    // Offline (the camera refuses logins until activated): no dialog.
    MakeCurrent(1);
    // The buttons are off for an offline channel, so the handlers are called directly. They must
    // check the state themselves.
    m_window->OnShowIPCConfig();
    m_window->OnShowIPCPasswordCfg();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Information: The channel is offline.",
                                                      "Information: The channel is offline."}));

    std::string address;
    std::string port;
    std::string name;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* net = dynamic_cast<YKConfig::CIPCConfig*>(&dialog)) {
            address = net->Address().toStdString();
            port = net->Port().toStdString();
            name = net->Name().toStdString();
            // The camera stays where it is: the record of an applied change.
            net->m_struIPCNetCfg = YKConfig::IpcNetConfigRules::Record(net->Address(), 8000);
            net->m_bNetChanged = true;
            return 1;
        }
        return 0;
    };
    MakeCurrent(2);
    ASSERT_TRUE(Button("m_pIPCNetCfgBtn")->isEnabled());
    simctl::ClearCallLog();
    Button("m_pIPCNetCfgBtn")->click();
    EXPECT_EQ("192.0.2.23", address) << "the yard camera, not the lobby camera of group 0";
    EXPECT_EQ("8000", port);
    EXPECT_EQ("IP Camera 65", name);
    // The write is addressed to device channel 97, although the camera was found as device 1 of
    // group 1.
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kCameraNetSet), std::vector<std::string>{"channel=97"});
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig", kGroupGet), (std::vector<std::string>{"channel=0", "channel=1"}))
        << "reloaded from the device";

    // The password: the yard camera's stored password is the old one; 17
    // bytes are refused before anything is sent.
    std::string typed = "Seventeen-Bytes17";
    std::string user;
    // The typed text is captured by reference, so the test changes what the operator enters next
    // just by assigning to it.
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* password = dynamic_cast<YKConfig::CIPCPawwsord*>(&dialog)) {
            user = password->UserName().toStdString();
            password->m_strNewPassword = QString::fromStdString(typed);
            return 1;
        }
        return 0;
    };
    MakeCurrent(2);
    simctl::ClearCallLog();
    Button("m_pIPCPasswordCfgBtn")->click();
    const std::vector<std::string> refused = TakeEvents();
    ASSERT_EQ(1u, refused.size());
    EXPECT_EQ(0u, refused[0].find("Information: Valid password range [8-16]")) << refused[0];
    // The length is checked before the call, so no write of the password appears in the log.
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kCameraPasswordSet).empty());

    // The device refuses: its error is shown and the page stays.
    typed = "Yard54321x";
    // Refuses only the write for channel 97, and only once: the same click further down is
    // accepted.
    simctl::FailCommand("rec70", kCameraPasswordSet, 97, kRefused);
    MakeCurrent(2);
    simctl::ClearCallLog();
    Button("m_pIPCPasswordCfgBtn")->click();
    const std::vector<std::string> error = TakeEvents();
    ASSERT_EQ(1u, error.size());
    EXPECT_EQ(0u, error[0].find("Error: ")) << error[0];
    EXPECT_TRUE(Calls("NET_DVR_GetDVRConfig", kGroupGet).empty()) << "not reloaded";

    MakeCurrent(2);
    simctl::ClearCallLog();
    Button("m_pIPCPasswordCfgBtn")->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ("admin", user);
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kCameraPasswordSet), std::vector<std::string>{"channel=97"});
    NET_DVR_DEVICEINFO_V30 info{};
    // Logging in to the cameras themselves shows where the new password went: the yard camera
    // takes it and the lobby camera does not.
    EXPECT_GE(NET_DVR_Login_V30("192.0.2.23", 8000, "admin", "Yard54321x", &info), 0) << NET_DVR_GetLastError();
    EXPECT_LT(NET_DVR_Login_V30("192.0.2.21", 8000, "admin", "Yard54321x", &info), 0) << "the lobby camera";
    EXPECT_EQ(Column(IpList(), 0),
              (std::vector<std::string>{"The IP camera is connected", "Username and password error",
                                        "The IP camera is connected"}))
        << "reloaded: the recorder logs in with the new password";
}

// Sets up one recorder with a camera awaiting activation and presses the button with the dialog
// answered as the test asks. It gives back the activation calls, so a test can tell a refusal
// before sending, with none, from an activation sent, with one.
class ChannelActivationTest : public DeviceChannelsPageTest {
protected:
    // The demo's inactive camera on channel 34 of a recorder of its own;
    // the dialog answered as given. The activation's call details.
    std::vector<std::string> Activate(bool useOwn, const QString& password, std::string* cameraText = nullptr) {
        AddRecorder("rec-act", "192.0.2.76", 2201, 0, 8, 33, {{33, "cam-lobby"}, {34, "cam-new"}});
        OpenChannels("192.0.2.76", 33);
        TakeEvents();
        // Index 1 is channel 34, the one with the inactive camera. The check that follows is an
        // EXPECT, as this function returns a value.
        const int row = RowOf(1);
        EXPECT_EQ(row, 1);
        MakeCurrent(row);
        EXPECT_TRUE(Button("m_pBtnActived")->isEnabled());
        // Everything is captured by value because the answer stays set in the fixture after this
        // function has returned, when references to its parameters would be dangling.
        m_dialogAnswer = [=](QDialog& dialog) {
            if (auto* activate = dynamic_cast<CActivedIPCDlg*>(&dialog)) {
                if (cameraText != nullptr) {
                    *cameraText = activate->UserName().toStdString();
                }
                activate->m_bUseNewPassword = useOwn;
                // When the recorder's own password is to be used, the dialog gives back an empty
                // text. The password argument then serves only for the check that it does not
                // appear in the log.
                activate->m_strNewPassword = useOwn ? password : QString();
                return 1;
            }
            return 0;
        };
        simctl::ClearCallLog();
        Button("m_pBtnActived")->click();
        std::vector<std::string> sent;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // Activation goes through this function and not through the one that writes the other
            // settings, so the helper Calls is not used here.
            if (call.function == "NET_DVR_SetSTDConfig") {
                sent.push_back(call.detail);
                EXPECT_EQ(call.detail.find(password.toStdString()), std::string::npos) << "no password logged";
            }
        }
        return sent;
    }
};

TEST_F(ChannelActivationTest, ATypedPasswordActivatesTheCamera) {
    std::string cameraText;
    const std::vector<std::string> sent = Activate(true, QStringLiteral("Fresh!2024x"), &cameraText);
    ASSERT_EQ(1u, sent.size());
    // One call is expected, with the activation command and an input record of 644 bytes.
    EXPECT_NE(sent[0].find("command=13000 in=644"), std::string::npos) << sent[0];
    EXPECT_EQ("admin", cameraText);
    EXPECT_TRUE(TakeEvents().empty());
    NET_DVR_DEVICEINFO_V30 info{};
    // A login to the camera itself proves the activation, since it refuses logins until it is
    // activated.
    EXPECT_GE(NET_DVR_Login_V30("192.0.2.25", 8000, "admin", "Fresh!2024x", &info), 0) << NET_DVR_GetLastError();
    // The recorder has 8 IP channels, which fit in one group, so the reload is a single read.
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig", kGroupGet), std::vector<std::string>{"channel=0"}) << "reloaded";
}

TEST_F(ChannelActivationTest, TheAdminPasswordActivatesWithTheRecordersOwn) {
    const std::vector<std::string> sent = Activate(false, QStringLiteral("Ignored!2024"));
    ASSERT_EQ(1u, sent.size());
    NET_DVR_DEVICEINFO_V30 info{};
    // The camera accepts the recorder's password, although the test passed in a different one that
    // was to be ignored.
    EXPECT_GE(NET_DVR_Login_V30("192.0.2.25", 8000, "admin", kDemoPassword, &info), 0) << NET_DVR_GetLastError();
}

TEST_F(ChannelActivationTest, APasswordLongerThanTheFieldIsRefusedUnsent) {
    const std::vector<std::string> sent = Activate(true, QStringLiteral("Seventeen-Bytes17"));
    EXPECT_TRUE(sent.empty());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Information: Valid password range [8-16]")) << events[0];
    NET_DVR_DEVICEINFO_V30 info{};
    // Tries the first 16 of the 17 bytes, so an activation with a password cut to the length of
    // the field would be found too.
    EXPECT_LT(NET_DVR_Login_V30("192.0.2.25", 8000, "admin", "Seventeen-Bytes1", &info), 0) << "not activated";
}

TEST_F(DeviceChannelsPageTest, CustomProtocolsGoToTheWorkingCopyForApply) {
    OpenChannels(kDemoRecorder, 33);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    m_dialogAnswer = [](QDialog& dialog) {
        if (auto* protocols = dynamic_cast<YKConfig::CIPCCustomProtocol*>(&dialog)) {
            // One bit flipped in the fourth protocol is enough to mark the protocols as changed in
            // the working copy.
            protocols->m_struCustomPro[3].dwSize ^= 1;
            return 1;
        }
        return 0;
    };
    simctl::ClearCallLog();
    m_window->OnShowCustomProCfg();
    EXPECT_NE(0, hub->Changed(80));
    // The dialog ends in the working copy, so the log must show no protocol write although the
    // change is already marked.
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 6117).empty()) << "nothing sent before Apply";
}

// Group 0 stating groups no recorder holds: every group is a blocking read
// of a 50792-byte record the page keeps, so the fill, Refresh and the
// channel dialog ask for at most the 8 groups a recorder can hold, on each
// window that holds the page. The window says once at its open that the
// device stated rubbish; the page's failed reads of groups the device never
// had are that same fault and add no box.
TEST_F(DeviceChannelsPageTest, StatedGroupCountsNoRecorderHoldsAreReadAsAtMostEightGroups) {
    // Eight groups of 64 are 512 channels. Taken at its word, a count of 0xFFFFFFF0 channels would
    // need 67108864 groups, each a blocking read of one large record.
    const size_t kMostGroupReads = 8;
    struct SWindow {
        const char* id;
        const char* address;
        int start;
        bool paged;
    };
    struct SSpoil {
        const char* what;
        int32_t groups;
        uint32_t digital;
        bool wholeRecord;  // every byte of group 0 is the pattern
    };
    // The three windows differ in how they fill the list: the demo recorder, a paged one with a
    // background reader, and the storage device. The limit must hold on each of them.
    const SWindow windows[] = {{kDemoRecorderId, kDemoRecorder, 33, false},
                               {"cvr203", "192.0.2.71", 1, true},
                               {"storage", "192.0.2.50", 1, false}};
    const SSpoil spoils[] = {{"the largest count over nearly 2^32 channels", 0x7FFFFFFF, 0xFFFFFFF0u, false},
                             {"a record of 'Z' bytes", 0, 0, true}};
    AddPagedRecorder("cvr203", "192.0.2.71", 130);
    for (const SWindow& w : windows) {
        for (const SSpoil& spoil : spoils) {
            SCOPED_TRACE(std::string(w.address) + ", " + spoil.what);
            std::vector<uint8_t> block;
            ASSERT_TRUE(simctl::ReadDeviceConfig(w.id, kGroupGet, 0, &block));
            ASSERT_EQ(sizeof(NET_DVR_IPPARACFG_V40), block.size());
            if (spoil.wholeRecord) {
                // With every byte 0x5A, each 4-byte field reads as 0x5A5A5A5A, or 1515870810,
                // including the number of groups and the number of channels.
                std::fill(block.begin(), block.end(), uint8_t{0x5A});
            } else {
                std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, lGroupNum), &spoil.groups, 4);
                std::memcpy(block.data() + offsetof(NET_DVR_IPPARACFG_V40, dwDigitalChanNum), &spoil.digital, 4);
            }
            ASSERT_TRUE(simctl::WriteDeviceConfig(w.id, kGroupGet, 0, block));
            // Opens the window without OpenChannels, because entering the page is itself one of
            // the measured actions.
            ASSERT_NE(nullptr, Open(w.address));
            std::map<int, YKConfig::DynChannelAbility> abilities;
            abilities.emplace(w.start, IPChannelAbility(w.start, false));
            m_window->SetIPChannelAbilities(abilities, {});
            size_t boxes = 0;
            size_t windowBoxes = 0;
            const auto countBoxes = [&] {
                for (const std::string& event : TakeEvents()) {
                    // Entries for opened dialogs are in the same event list but are no message
                    // boxes, so they are left out of both counts.
                    if (event.find("dialog ") == 0) {
                        continue;
                    }
                    ++boxes;
                    windowBoxes += event.find("IP channel parameters are out of range") != std::string::npos ? 1 : 0;
                }
            };
            // Counts the boxes shown by opening the window, where its one message about the
            // parameters is due, before the page is touched.
            countBoxes();

            kelotest::HeapHighWater heap;
            const auto action = [&](const char* name, const std::function<void()>& run) {
                SCOPED_TRACE(name);
                simctl::ClearCallLog();
                heap.Start();
                run();
                // The paged fill reads on another thread. Waiting for it inside the measured
                // action brings its reads and its memory under the two limits.
                if (w.paged && m_window->ChannelReader() != nullptr) {
                    WaitReader();
                }
                // The log was cleared just before, so the limit of 8 holds for each action by
                // itself.
                EXPECT_LE(Calls("NET_DVR_GetDVRConfig", kGroupGet).size(), kMostGroupReads);
                EXPECT_LT(heap.PeakAbove(), kelotest::kHostileHeapBound);
                countBoxes();
            };
            action("the fill", [&] { ASSERT_TRUE(Click(kChannelsItem, kSystemGroup)); });
            action("Refresh", [&] { Button("m_pRefreshBtn")->click(); });
            std::string opened;
            m_dialogAnswer = [&opened](QDialog& dialog) {
                opened = dialog.metaObject()->className();
                return 0;
            };
            action("the channel dialog", [&] { Button("m_pDigitalAddBtn")->click(); });
            // Makes sure the dialog really opened, so the limits were measured on the work of
            // preparing it and not on a refused click.
            EXPECT_EQ("YKConfig::CIPCParameter", opened);
            // The answer refers to a local variable that ends with this round, so it is taken away
            // before the next one.
            m_dialogAnswer = nullptr;
            // Counted over the opening and all three actions: the window's message comes once, and
            // the total of 1 below says that no other box was shown.
            EXPECT_EQ(1u, windowBoxes);
            EXPECT_EQ(1u, boxes) << "the page adds no box of its own";
            YK_REM_CloseWin(m_handle);
            YK_REM_DelWin(m_handle);
            m_window = nullptr;
            m_main = nullptr;
        }
    }
}

// A device that answers part of one protocol, by its count or by its size
// word: the list was not read, as told, no dialog offers its zeros for an
// edit, and Apply sends no protocol.
TEST_F(DeviceChannelsPageTest, APartProtocolIsAFailedReadAndApplySendsNoProtocol) {
    constexpr uint32_t kProtocolGet = 6116;
    // Protocol entries are read by numbers from 1, so entry 4 is element 3 of the dialog's array.
    constexpr int kCutEntry = 4;
    OpenChannels(kDemoRecorder, 33);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    bool offered = false;
    // Notes that the dialog was offered and makes an edit. If it opened after a partial read, both
    // the flag and the changed mark would show it.
    m_dialogAnswer = [&offered](QDialog& dialog) {
        if (auto* protocols = dynamic_cast<YKConfig::CIPCCustomProtocol*>(&dialog)) {
            offered = true;
            protocols->m_struCustomPro[kCutEntry - 1].byRes3[0] ^= 1;
            return 1;
        }
        return 0;
    };
    std::vector<uint8_t> held;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kProtocolGet, kCutEntry, &held));
    // The two rounds cut the same entry in different ways: first the device sends only half the
    // bytes, then it sends them all but states half the size.
    for (const bool bySizeWord : {false, true}) {
        SCOPED_TRACE(bySizeWord ? "half a size word" : "half the bytes");
        if (bySizeWord) {
            std::vector<uint8_t> halved = held;
            const uint32_t half = sizeof(NET_DVR_CUSTOM_PROTOCAL) / 2;
            // The size is the first word of the record, so overwriting the first 4 bytes leaves
            // the rest of the protocol as it was.
            std::memcpy(halved.data(), &half, sizeof(half));
            ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kProtocolGet, kCutEntry, halved));
        } else {
            simctl::AnswerReadsShort(kDemoRecorderId, kProtocolGet, kCutEntry, sizeof(NET_DVR_CUSTOM_PROTOCAL) / 2);
        }
        offered = false;
        TakeEvents();
        simctl::ClearCallLog();
        m_window->OnShowCustomProCfg();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
        EXPECT_FALSE(offered);
        EXPECT_EQ(0, hub->Changed(80));
        // Apply must leave the protocols alone after the failed read, as an edit of a list read in
        // part would overwrite the device's own.
        Button("m_pBtnApplyChannel")->click();
        EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 6117).empty());
        // Both kinds of cut are undone whichever one was used: -1 ends the short answers and the
        // held copy restores the size word. The second round and the final read then start from a
        // whole entry.
        simctl::AnswerReadsShort(kDemoRecorderId, kProtocolGet, kCutEntry, -1);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kProtocolGet, kCutEntry, held));
    }
    // Answered whole, the list is offered again.
    m_window->OnShowCustomProCfg();
    EXPECT_TRUE(offered);
    EXPECT_NE(0, hub->Changed(80));
}

}  // namespace
}  // namespace channelspage
}  // namespace ykremwindow
