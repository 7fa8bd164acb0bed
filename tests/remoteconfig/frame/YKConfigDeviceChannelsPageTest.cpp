// The channels page of the device configuration window on simulated
// recorders, used as an operator uses it: the lists with their link state,
// security and recording texts, the buttons a selection leaves, Refresh,
// Apply with its reboot question, and the paged list of type-203 recorders
// that a reader fills in the background.
#include <chrono>
#include <cstdint>
#include <cstring>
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
#include "ConfigWithDevThread.h"
#include "DebugOutputOn.h"
#include "DeviceConfig/IPChannelPageRules.h"
#include "DynChannelAbility.h"
#include "Public/Table/CTableView.h"
#include "ipc/CIPCState.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace channelspage {
namespace {

using YKConfig::CTableView;

const int kSystemGroup = 0;
const int kChannelsItem = 9;
const int kInformationItem = 0;
const uint32_t kGroupGet = 1062;
const uint32_t kGroupSet = 1063;
const uint32_t kRecordStatusGet = 6013;
const uint32_t kRefused = 23;
// The hub's id for a block of channels, addressed by group number. The device sees the same block
// as kGroupGet and kGroupSet, so an edit stored under this id shows in the call log as command
// 1063.
const int kGroupId = 8223;

// The ability of channel `channel` as the device's document states it: the
// camera upgrade, the record states and, when asked, a NIC choice.
YKConfig::DynChannelAbility Ability(int channel, bool nicSelect) {
    // Only the channel number and NICSelect vary. The upgrade and record parts are fixed, so a
    // test that wants them absent passes an empty ability table instead.
    const std::string xml = "<DynChannelAbility version=\"2.0\"><channelNO>" + std::to_string(channel) +
                            "</channelNO><chanNICConfig><NICSelect>" + (nicSelect ? "true" : "false") +
                            "</NICSelect></chanNICConfig><IPCUpgradeAbility><supportChannelMode>true"
                            "</supportChannelMode></IPCUpgradeAbility><ChannelRecordStatus><recordStatus "
                            "opt=\"recording,notRecording\"/></ChannelRecordStatus></DynChannelAbility>";
    return YKConfig::DynChannelAbility(xml);
}

// Configuration calls of one function and command: "channel=<n>" each.
std::vector<std::string> Calls(const char* function, uint32_t command) {
    std::vector<std::string> calls;
    // The trailing space ends the number, so that a search for 1062 does not also match a longer
    // command that starts with the same digits.
    const std::string wanted = "command=" + std::to_string(command) + " ";
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        const size_t at = call.detail.find(wanted);
        if (call.function == function && at != std::string::npos) {
            // Keeps the word after the command, up to the next space: "command=1062 channel=1 ..."
            // gives "channel=1". For the group commands that channel is the group number.
            const std::string rest = call.detail.substr(at + wanted.size());
            calls.push_back(rest.substr(0, rest.find(' ')));
        }
    }
    return calls;
}

class DeviceChannelsPageTest : public DeviceConfigWindowFixture {
protected:
    template <class T>
    T* W(const char* name) {
        // A missing widget is reported by name but null is still returned, since a fatal gtest
        // assertion cannot be used in a function that returns a value.
        T* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    CTableView* IpList() { return W<CTableView>("m_pIPChannelView"); }
    CTableView* AnalogList() { return W<CTableView>("m_pAnalogChannelView"); }
    QPushButton* Button(const char* name) { return W<QPushButton>(name); }

    std::vector<std::string> Column(CTableView* list, int column) {
        std::vector<std::string> texts;
        for (int row = 0; row < list->GetRowCount(); ++row) {
            texts.push_back(list->GetText(row, column).toStdString());
        }
        return texts;
    }

    void Select(int row) {
        CTableView* list = IpList();
        // ClearAndSelect drops the earlier selection, so the button states checked afterwards
        // belong to this one row.
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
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
            // Even numbers get cam-lobby and odd ones cam-ptz-gate, except 6, which gets cam-new.
            // With ip 0 the loop adds nothing and the recorder has no channels at all.
            bound.emplace_back(number, number == 6 ? "cam-new" : (number % 2 == 0 ? "cam-lobby" : "cam-ptz-gate"));
        }
        AddRecorder(id, address, 203, 0, ip, 1, bound);
    }

    // Opens the window on the channels page with the start channel's
    // ability in the window's table.
    void OpenChannels(const char* address, int startChannel, bool nicSelect = false) {
        // The order matters: the ability table belongs to the window, so the window must be open
        // first, and the page looks at the table when it is entered, so the click comes last.
        ASSERT_NE(nullptr, Open(address));
        std::map<int, YKConfig::DynChannelAbility> abilities;
        abilities.emplace(startChannel, Ability(startChannel, nicSelect));
        m_window->SetIPChannelAbilities(abilities, {});
        ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    }

    // Until the paged fill's reader has delivered every group.
    void WaitReader() {
        YKConfig::ConfigWithDevThread* reader = m_window->ChannelReader();
        ASSERT_NE(nullptr, reader);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The reader's results are handed over through the GUI thread's event loop, so the loop
        // keeps turning while it runs. Blocking on the thread instead would leave the rows
        // undelivered.
        while (!reader->isFinished()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
        // One more round, for results posted between the last processEvents and the thread's end.
        QCoreApplication::processEvents();
    }

    int Reasons(YK_REM_MSGTYPE_ENUM type) const {
        int count = 0;
        // Counts over the whole list and removes nothing, so a second call in the same test counts
        // earlier messages again.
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
    EXPECT_EQ(Column(IpList(), 0), std::vector<std::string>(4, "Online"));
    EXPECT_EQ(Column(IpList(), 2), std::vector<std::string>(4, "Medium")) << "Demo12345: three kinds";
    EXPECT_FALSE(IpList()->isColumnHidden(2));
    // isVisibleTo asks whether the button would show along with the window, so the result does not
    // depend on the window itself being on screen.
    EXPECT_TRUE(Button("m_pBtnActived")->isVisibleTo(m_window));
    EXPECT_TRUE(Button("m_pIPCStateBtn")->isVisibleTo(m_window));
    EXPECT_TRUE(Button("m_pIPCNetCfgBtn")->isVisibleTo(m_window));
    EXPECT_FALSE(Button("m_pIPCNetCfgBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pAnalogChannelBtn")->isVisibleTo(m_window));
    EXPECT_FALSE(W<QSpinBox>("m_pSpinBoxPage")->isVisibleTo(m_window));
    EXPECT_TRUE(TakeEvents().empty());

    // Without the upgrade ability of the start channel the list is not
    // decorated and the state dialog is not offered.
    m_window->SetIPChannelAbilities({}, {});
    // Going to another page and back makes the channels page run its entry again, which is when
    // the emptied ability table takes effect.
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
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    // Different from the case before, where the column stayed and only its texts were blank: here
    // the column itself is gone.
    EXPECT_TRUE(IpList()->isColumnHidden(2));
    EXPECT_FALSE(Button("m_pBtnActived")->isVisibleTo(m_window));
}

TEST_F(DeviceChannelsPageTest, ChannelsPastTheFirstGroupAndTheirStatesAndButtons) {
    // 70 IP channels from 33: channel 97 is IP channel index 64, on a camera
    // that refuses logins until it is activated.
    AddRecorder("rec70", "192.0.2.70", 2201, 4, 70, 33, {{33, "cam-lobby"}, {34, "cam-new"}, {97, "cam-new"}});
    OpenChannels("192.0.2.70", 33);
    EXPECT_EQ(Column(AnalogList(), 1), (std::vector<std::string>{"Camera 01", "Camera 02", "Camera 03", "Camera 04"}));
    // Only channels with a camera are listed, three of the 70. The name counts from the first IP
    // channel: 97 - 33 + 1 = 65.
    EXPECT_EQ(Column(IpList(), 1), (std::vector<std::string>{"IP Camera 01", "IP Camera 02", "IP Camera 65"}));
    EXPECT_EQ(Column(IpList(), 0), (std::vector<std::string>{"Online", "Username and password error",
                                                             "Username and password error"}));
    // The link text is the same for a wrong password and a camera not yet activated; this column
    // is what tells them apart, and it decides whether activation is offered.
    EXPECT_EQ(Column(IpList(), 2), (std::vector<std::string>{"Medium", "Inactive", "Inactive"}));

    Select(0);
    EXPECT_TRUE(Button("m_pDigitalModifyBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pDigitalRemBtn")->isEnabled());
    EXPECT_TRUE(Button("m_pIPCNetCfgBtn")->isEnabled());
    EXPECT_FALSE(Button("m_pBtnActived")->isEnabled());
    // Row 2 is channel 97, offline and inactive, so its two buttons stand the opposite way from
    // those of row 0.
    Select(2);
    EXPECT_TRUE(Button("m_pBtnActived")->isEnabled()) << "level 1";
    EXPECT_FALSE(Button("m_pIPCNetCfgBtn")->isEnabled()) << "offline";

    // A channel that takes its network card from a PoE port cannot be
    // removed; its settings follow how it was added.
    std::vector<uint8_t> addMode(132, 0);
    // The first byte repeats the block's length of 132. Byte 4 set to 1 is the add mode under
    // which the network settings stay available below.
    addMode[0] = 132;
    addMode[4] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig("rec70", 6124, 33, addMode));
    std::map<int, YKConfig::DynChannelAbility> poe;
    // Channel 33 is row 0 and gets both a NIC choice and a place in the second argument. Channel
    // 34 in row 1 gets neither, so it can still be removed.
    poe.emplace(33, Ability(33, true));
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
    // 70 channels in groups of 64 need two groups. The exact comparison also fails if a group is
    // read twice or in another order.
    EXPECT_EQ(Calls("NET_DVR_GetDVRConfig", kGroupGet), (std::vector<std::string>{"channel=0", "channel=1"}));
    for (const char* name : {"m_pDigitalModifyBtn", "m_pDigitalRemBtn", "m_pIPCNetCfgBtn", "m_pIPCPasswordCfgBtn"}) {
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    }

    // The state dialog lists every channel with a code.
    std::vector<std::string> listed;
    // Runs when the page opens a dialog and reads the list while the dialog still exists. Any
    // other dialog type is skipped, which leaves listed empty and fails the check below.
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
    // IP Camera 01 is online and so missing here; the other two keep the order of the channel
    // list.
    EXPECT_EQ(listed, (std::vector<std::string>{"IP Camera 02: Username and password error.",
                                                "IP Camera 65: Username and password error."}));
}

TEST_F(DeviceChannelsPageTest, ApplyWritesWhatChangedAndReportsTheRebootOnlyAfterTheWrites) {
    // Channels 33 and 97 fall into groups 0 and 1, so one group's write can be refused while the
    // other's goes through.
    AddRecorder("rec70", "192.0.2.70", 2201, 4, 70, 33, {{33, "cam-lobby"}, {97, "cam-lobby"}});
    OpenChannels("192.0.2.70", 33);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    // Drops what opening the page recorded, so that the checks below see only the events of Apply.
    TakeEvents();

    // Nothing changed: nothing is written, the page is shown again.
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
    // That is two rows, one for each bound channel.
    EXPECT_EQ(3, IpList()->GetRowCount() + 1);
    EXPECT_TRUE(TakeEvents().empty());

    // Cancelling the analog question writes no group and keeps the edit.
    AnalogList()->SetCheckState(0, 0, false);
    // Answers the next question box: 0 cancels, 1 confirms.
    m_answers = {0};
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                                "? Modifying analog channel will take effect after rebooting device, are you sure?"}));
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
    // The box staying unchecked matters for the next step too: the kept edit is what gives group 0
    // something to write there.
    EXPECT_EQ(Qt::Unchecked, AnalogList()->GetCheckState(0, 0)) << "not reloaded";

    // A refused group: reported, its edits dropped, the other group still
    // written, no reboot reported and the window stays open.
    auto group1 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    // The block is read before it is changed because SetConfig takes it whole; flipping one
    // reserved bit makes group 1 differ while its channels stay as the device gave them.
    ASSERT_EQ(1, hub->GetConfig(kGroupId, 1, group1.get(), 0));
    group1->byRes[0] ^= 1;
    hub->SetConfig(kGroupId, 1, group1.get());
    // Channel 0 of this command is group 0. The refusal is used up by one write, since the last
    // Apply of this test writes the same group with success.
    simctl::FailCommand("rec70", kGroupSet, 0, kRefused);
    m_answers = {1};
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    const std::vector<std::string> events = TakeEvents();
    // The first event is the reboot question, the second the refused write; the successful write
    // of group 1 adds none.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[1].find("Error: ")) << events[1];
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kGroupSet), (std::vector<std::string>{"channel=0", "channel=1"}));
    // The refused edit no longer counts as changed, so it cannot slip into a later Apply unseen.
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
    // Only group 0 goes out: the edit of group 1 was already written in the round before, although
    // that round as a whole had an error.
    EXPECT_EQ(Calls("NET_DVR_SetDVRConfig", kGroupSet), std::vector<std::string>{"channel=0"});
    EXPECT_EQ(1, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
    EXPECT_FALSE(m_window->isVisible());
    std::vector<uint8_t> block;
    // Read back from the simulated device, not from the hub. The analog flags start at byte 20,
    // one byte a channel: row 0 was unchecked and gives 0, row 1 was left alone and gives 1.
    ASSERT_TRUE(simctl::ReadDeviceConfig("rec70", kGroupGet, 0, &block));
    EXPECT_EQ(0, block[20]);
    EXPECT_EQ(1, block[21]);
}

TEST_F(DeviceChannelsPageTest, RefusedCustomProtocolsAndAGroupThatCouldNotBeRead) {
    AddRecorder("rec70", "192.0.2.70", 2201, 0, 70, 33, {{33, "cam-lobby"}, {97, "cam-lobby"}});
    // Set before the window opens, so that the page's first read of group 1 already meets it.
    // Channel 97 belongs to that group and is missing from the list below.
    simctl::FailCommand("rec70", kGroupGet, 1, kRefused, 100);
    OpenChannels("192.0.2.70", 33);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failed group once";
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(Column(IpList(), 1), std::vector<std::string>{"IP Camera 01"});

    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    ASSERT_EQ(1, hub->GetConfig(kGroupId, 0, group0.get(), 0));
    group0->byRes[0] ^= 1;
    hub->SetConfig(kGroupId, 0, group0.get());
    // 16 records of 812 bytes, 12992 in all; the byte flipped below lies in the first record.
    std::vector<uint8_t> protocols(16 * 812, 0);
    ASSERT_NE(0, hub->GetConfig(80, protocols.data(), 0));
    protocols[100] ^= 1;
    hub->SetConfig(80, protocols.data());
    // The device command behind the hub's id 80 on Apply. With it refused, the test shows that a
    // failed protocol write does not keep the channel groups from being written.
    simctl::FailCommand("rec70", 6117, simctl::kAnyChannel, kRefused);
    simctl::ClearCallLog();
    Button("m_pBtnApplyChannel")->click();
    events = TakeEvents();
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
    // The two list paths are run alike: rec71 fills its list directly, cvr64 through the paged
    // fill. Each has its own address, and the window is closed at the end of each round.
    for (const SCase& c : {SCase{"rec71", "192.0.2.71", false}, SCase{"cvr64", "192.0.2.74", true}}) {
        SCOPED_TRACE(c.id);
        if (c.paged) {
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
        // For rec71 both of its groups are refused, yet the user sees a single error box.
        ASSERT_EQ(1u, events.size()) << "the failed read once";
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
        EXPECT_EQ(0, IpList()->GetRowCount());
        EXPECT_FALSE(Button("m_pBtnApplyChannel")->isEnabled());
        simctl::ClearCallLog();
        // A click on a disabled QPushButton does nothing, so the call log must stay as empty as it
        // was just cleared.
        Button("m_pBtnApplyChannel")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", kGroupSet).empty());
        EXPECT_TRUE(TakeEvents().empty());
        YK_REM_CloseWin(m_handle);
    }
}

// ---- the paged list of type-203 recorders ----

TEST_F(DeviceChannelsPageTest, APagedRecorderListsItsChannelsPageByPage) {
    // 130 channels make pages of 64, 64 and 2, which is the maximum of 3 expected below.
    AddPagedRecorder("cvr", "192.0.2.71", 130);
    simctl::ClearCallLog();
    OpenChannels("192.0.2.71", 1);
    WaitReader();
    QSpinBox* page = W<QSpinBox>("m_pSpinBoxPage");
    EXPECT_TRUE(page->isVisibleTo(m_window));
    EXPECT_EQ(130u, m_window->FoundChannels().size());
    EXPECT_EQ(3, page->maximum());
    EXPECT_EQ(64, IpList()->GetRowCount());
    // The same column 2 that holds the security level for other recorders holds the record state
    // here.
    EXPECT_EQ("Record Type", IpList()->model()->headerData(2, Qt::Horizontal).toString().toStdString());
    EXPECT_FALSE(IpList()->isColumnHidden(2));
    EXPECT_EQ(0, AnalogList()->GetRowCount());

    // Channel 6 is entry 5 of group 0; channel 70 entry 5 of group 1, whose
    // own status gives its text.
    EXPECT_EQ("No connection", IpList()->GetText(5, 2).toStdString());
    // Changing the value refills the table within this call, so the rows can be checked without
    // waiting or processing events.
    page->setValue(2);
    ASSERT_EQ(64, IpList()->GetRowCount());
    // Row 5 of page 2 is entry 64 + 5 counted from 0, which is channel 70.
    EXPECT_EQ("IP Camera 70", IpList()->GetText(5, 1).toStdString());
    std::vector<uint8_t> status;
    ASSERT_TRUE(simctl::ReadDeviceConfig("cvr", kRecordStatusGet, 1, &status));
    // Four bytes of head, then 16 bytes a channel, whose second byte is the state. Entry 5 gives 4
    // + 80 + 1, byte 85 of group 1's status.
    const int state = status[4 + 16 * 5 + 1];
    EXPECT_NE(3, state);
    EXPECT_EQ(YKConfig::IPChannelPageRules::RecordStateText(state).toStdString(), IpList()->GetText(5, 2).toStdString());
    const std::vector<std::string> statusReads = Calls("NET_DVR_GetDVRConfig", kRecordStatusGet);
    // The status is read by group like the channels, so the texts of page 2 need a read of group
    // 1.
    EXPECT_NE(std::find(statusReads.begin(), statusReads.end(), "channel=1"), statusReads.end());

    page->setValue(3);
    EXPECT_EQ(Column(IpList(), 1), (std::vector<std::string>{"IP Camera 129", "IP Camera 130"}));
    // Called directly because the spin box stops at 3. Page 4 would start at entry 192, past the
    // 130 channels, so the call returns with the two rows of page 3 still in place.
    m_window->OnCVRPageChanged(4);
    EXPECT_EQ(2, IpList()->GetRowCount()) << "a page beyond the channels changes nothing";

    // Entering again builds the list anew.
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));
    ASSERT_TRUE(Click(kChannelsItem, kSystemGroup));
    WaitReader();
    // Still 130 and not 260: the second entry replaces what the first one found.
    EXPECT_EQ(130u, m_window->FoundChannels().size());
    EXPECT_EQ(1, page->value());
}

TEST_F(DeviceChannelsPageTest, PagedEdgesEmptyPagesFailedGroupsAndUnknownStates) {
    AddPagedRecorder("cvr128", "192.0.2.72", 128);
    OpenChannels("192.0.2.72", 1);
    WaitReader();
    // 128 fills two pages exactly, and no empty third page is offered.
    EXPECT_EQ(2, W<QSpinBox>("m_pSpinBoxPage")->maximum());
    // Page 3 would start at entry 128, equal to the count and not past it. That start is accepted
    // and empties the table, whereas a start beyond the count leaves the rows alone.
    m_window->OnCVRPageChanged(3);
    EXPECT_EQ(0, IpList()->GetRowCount()) << "a page starting at the end";

    // A failed group leaves a line and its channels out.
    YK_REM_CloseWin(m_handle);
    {
        kelotest::CDebugOutputOn debug;
        ::testing::internal::CaptureStderr();
        // The failure and the changed status are both in place before the window opens again,
        // because the fill starts with the page's entry.
        simctl::FailCommand("cvr128", kGroupGet, 1, kRefused, 100);
        std::vector<uint8_t> status;
        ASSERT_TRUE(simctl::ReadDeviceConfig("cvr128", kRecordStatusGet, 0, &status));
        // The state byte of entry 0, at 4 + 16 * 0 + 1; the entry is shown in row 0 of page 1.
        status[4 + 1] = 12;
        ASSERT_TRUE(simctl::WriteDeviceConfig("cvr128", kRecordStatusGet, 0, status));
        OpenChannels("192.0.2.72", 1);
        WaitReader();
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("YK_REM Get CVR channel Faild, Group No is 1"), std::string::npos) << log;
    }
    // Only the channels of group 0 are left; the failed group does not end the fill with an empty
    // list.
    EXPECT_EQ(64u, m_window->FoundChannels().size());
    EXPECT_EQ("", IpList()->GetText(0, 2).toStdString()) << "state 12 has no text";

    // With no channels a reader still starts, or WaitReader would fail, and the spin box stays at
    // the one page from 1 to 1.
    AddPagedRecorder("cvr0", "192.0.2.73", 0);
    OpenChannels("192.0.2.73", 1);
    WaitReader();
    EXPECT_EQ(0, IpList()->GetRowCount());
    EXPECT_EQ(1, W<QSpinBox>("m_pSpinBoxPage")->minimum());
    EXPECT_EQ(1, W<QSpinBox>("m_pSpinBoxPage")->maximum());
}

TEST_F(DeviceChannelsPageTest, RowsArriveWhileADialogIsOpenAndADeletedWindowJoinsItsReader) {
    AddPagedRecorder("cvr", "192.0.2.71", 130);
    OpenChannels("192.0.2.71", 1);
    WaitReader();
    ASSERT_TRUE(Click(kInformationItem, kSystemGroup));

    // Entered without the event loop: every group arrives while the state
    // dialog runs its own.
    int rowsAtOpen = -1;
    // Both counts start at -1, so a dialog that never opened cannot be mistaken for one that saw
    // no rows.
    int rowsAtClose = -1;
    m_dialogAnswer = [&](QDialog&) {
        rowsAtOpen = IpList()->GetRowCount();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The 60 second limit lets a group that never arrives fail the count below instead of
        // hanging inside the dialog.
        while (m_window->FoundChannels().size() < 130 && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
        rowsAtClose = IpList()->GetRowCount();
        return 0;
    };
    // Called directly, with no events processed before the button's click, so the reader's results
    // are still waiting when the dialog opens and the first count is 0.
    m_window->ChangePagetoSystem_Channel();
    Button("m_pIPCStateBtn")->click();
    EXPECT_EQ(0, rowsAtOpen);
    // All 130 channels have arrived by then, but the table shows page 1 only.
    EXPECT_EQ(64, rowsAtClose);

    // A reader held in a device call when the window goes: it is stopped,
    // waited for and goes with the window.
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    // Makes the next entry read from the device again. Groups served from the hub's copies would
    // never reach the delayed command, and the wait for it below would not end.
    hub->RestoreChannel(1);
    simctl::SetTime(1700000000000);
    simctl::SetCommandDelay("cvr", kGroupGet, 1000);
    m_window->ChangePagetoSystem_Channel();
    // A QPointer turns null when its object is destroyed, which is how the test later sees that
    // the reader went with the window.
    QPointer<YKConfig::ConfigWithDevThread> reader(m_window->ChannelReader());
    while (simctl::DelayedCommandsWaiting() == 0) {
        std::this_thread::yield();
    }
    // Only the read already held keeps its delay. A later one would wait on the clock too, and the
    // clock is moved only once.
    simctl::SetCommandDelay("cvr", kGroupGet, 0);
    // Closing the window blocks this thread until the reader ends, and the reader ends only when
    // the clock moves, so a second thread must move it. It waits for the stop request first, so
    // the held call returns into a run that is already being stopped.
    std::thread release([raw = reader.data()] {
        while (!raw->isInterruptionRequested()) {
            std::this_thread::yield();
        }
        simctl::AdvanceTime(1000);
    });
    YK_REM_CloseWin(m_handle);
    YK_REM_DelWin(m_handle);
    // Objects given to deleteLater are destroyed only when their DeferredDelete event is
    // delivered, and processEvents does not deliver it, so it is sent here by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    release.join();
    // The window is deleted by now, so the fixture's pointer is cleared before anything can use it
    // again.
    m_window = nullptr;
    EXPECT_TRUE(reader.isNull());
    // The count is taken after the window went and compared once the simulator is idle and the
    // event loop has turned, so a late read by a leftover task would show.
    const size_t calls = simctl::CallLog().size();
    simctl::WaitIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, simctl::CallLog().size()) << "nothing read after the window went";
}

}  // namespace
}  // namespace channelspage
}  // namespace ykremwindow
