#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include "DeviceConfig/AbilityDisplayRules.h"

namespace {

using YKConfig::AbilityDisplayRules;
using YKConfig::SAbilityInputs;
using YKConfig::SAbilityTreeStep;
using YKConfig::SAbilityWidgetFlags;

using Item = std::pair<int, int>;  // (group, sub); (group, -1) for a group without items
using Items = std::vector<Item>;

// The window's tree as its page list file gives it, group by group.
const std::vector<std::pair<int, std::vector<int>>>& FullTree() {
    static const std::vector<std::pair<int, std::vector<int>>> tree = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {6, {0, 1, 4, 5}},
        {14, {}},
        {15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {16, {0, 2, 4, 5, 6}},
        {17, {}},
    };
    return tree;
}

// The tree after the steps, removed as the tree view removes: an item of a
// group, the group with its last item, or a whole group.
Items Surviving(const AbilityDisplayRules::Steps& steps) {
    auto tree = FullTree();
    for (const SAbilityTreeStep& step : steps) {
        if (step.kind != SAbilityTreeStep::EKind::Hide) {
            continue;
        }
        for (auto group = tree.begin(); group != tree.end(); ++group) {
            if (step.parent == -1 && group->first == step.id) {
                tree.erase(group);
                break;
            }
            if (group->first != step.parent) {
                continue;
            }
            auto& subs = group->second;
            const auto sub = std::find(subs.begin(), subs.end(), step.id);
            if (sub != subs.end()) {
                subs.erase(sub);
                if (subs.empty()) {
                    tree.erase(group);
                }
            }
            break;
        }
    }
    Items items;
    for (const auto& group : tree) {
        if (group.second.empty()) {
            items.emplace_back(group.first, -1);
        }
        for (const int sub : group.second) {
            items.emplace_back(group.first, sub);
        }
    }
    return items;
}

Items Group(int group, std::vector<int> subs) {
    Items items;
    for (const int sub : subs) {
        items.emplace_back(group, sub);
    }
    return items;
}

Items Join(std::vector<Items> parts) {
    Items all;
    for (const Items& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::string Fixture(const char* name) {
    QFile file(QStringLiteral(":/kelosim/abilities/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().toStdString();
}

// The demo recorder as the simulated device answers it: its documents, and
// what its own requests give (no fisheye, ROI, alarm or code card answer).
SAbilityInputs DemoRecorder() {
    SAbilityInputs in;
    in.deviceType = 2201;
    in.hubDeviceType = 2201;
    in.basic.Parse(Fixture("recorder-basic.xml"));
    in.netApp.Parse(Fixture("netapp-recorder.xml"));
    in.wireless.Parse(Fixture("network.xml"));
    in.serial.Parse(Fixture("serial-recorder.xml"));
    in.event.Parse(Fixture("event-recorder.xml"));
    in.camera.Parse(Fixture("camerapara-recorder.xml"));
    in.vqd.Parse(Fixture("vqd.xml"));
    in.alarmInCount = 4;
    in.alarmOutCount = 2;
    in.gbtParsed = true;
    in.cameraPage = SAbilityInputs::ECameraPage::Ready;
    in.cameraHiddenRows = {16};
    return in;
}

SAbilityInputs WithType(SAbilityInputs in, int type) {
    in.deviceType = type;
    in.hubDeviceType = type;
    return in;
}

struct SProfile {
    const char* name;
    SAbilityInputs inputs;
    Items surviving;
};

TEST(AbilityDisplayRulesTest, EachProfileKeepsExactlyItsItems) {
    // No document parsed, no request answered, config 52 unreadable.
    SAbilityInputs none;
    none.deviceType = 2201;
    none.hubDeviceType = 2201;
    none.cameraPage = SAbilityInputs::ECameraPage::InitFailed;

    SAbilityInputs matrix = WithType(DemoRecorder(), 101);
    matrix.basic = YKConfig::BasicCapability(
        "<BasicCapability><HardwareCapability><IPChannelNum>4</IPChannelNum></HardwareCapability></BasicCapability>");
    ASSERT_TRUE(matrix.basic.m_bCapable);
    ASSERT_FALSE(matrix.basic.m_software.m_bCapable);

    const Items recorderSystem = Group(0, {0, 1, 2, 3, 4, 5, 6, 7, 9});
    const Items recorderNetwork = Group(1, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13});
    const Items recorderCamera = Group(15, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    const std::vector<SProfile> profiles = {
        {"demo recorder", DemoRecorder(),
         Join({recorderSystem, recorderNetwork, Group(2, {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 15}), Group(6, {0, 1, 5}),
               recorderCamera, Group(16, {0, 2, 4, 5})})},
        {"no documents", none,
         Join({Group(0, {0, 1, 3, 6, 7, 9}), Group(1, {0, 12}), Group(2, {0, 1, 2, 5, 6, 7}), Group(6, {0, 1, 5}),
               Group(16, {0, 2, 4})})},
        {"type 203", WithType(DemoRecorder(), 203),
         Join({recorderSystem, recorderNetwork, Group(2, {3, 4, 6, 9, 11, 12, 15}), Group(6, {0, 1, 5}),
               recorderCamera})},
        // Not a channel-configurable type, so the channels item goes with
        // the 4 IP channels only because they are counted.
        {"matrix encoder without software part", matrix,
         Join({recorderSystem, Group(1, {0, 4, 5, 7, 8, 9, 10, 11, 12, 13}), Group(2, {3, 5, 6, 9, 11, 12, 15}),
               Group(6, {0, 1, 5}), recorderCamera, Group(16, {0, 2, 4})})},
    };
    for (const SProfile& profile : profiles) {
        EXPECT_EQ(profile.surviving, Surviving(AbilityDisplayRules::All(profile.inputs))) << profile.name;
    }
    EXPECT_FALSE(AbilityDisplayRules::StreamPageWanted(WithType(DemoRecorder(), 203)));
    EXPECT_TRUE(AbilityDisplayRules::StreamPageWanted(DemoRecorder()));
}

TEST(AbilityDisplayRulesTest, StepsComeInTheWindowsOrderAndRepeatHarmlessly) {
    const AbilityDisplayRules::Steps system = AbilityDisplayRules::System(DemoRecorder());
    const AbilityDisplayRules::Steps expected = {{SAbilityTreeStep::EKind::Hide, 10, 0, nullptr},
                                                 {SAbilityTreeStep::EKind::Hide, 8, 0, nullptr},
                                                 {SAbilityTreeStep::EKind::Hide, 10, 0, nullptr},
                                                 {SAbilityTreeStep::EKind::Hide, 11, 0, nullptr},
                                                 {SAbilityTreeStep::EKind::Hide, 12, 0, nullptr}};
    EXPECT_EQ(expected, system) << "device services is tested twice";

    const AbilityDisplayRules::Steps all = AbilityDisplayRules::All(DemoRecorder());
    AbilityDisplayRules::Steps twice = all;
    twice.insert(twice.end(), all.begin(), all.end());
    EXPECT_EQ(Surviving(all), Surviving(twice)) << "a second run on the trimmed tree takes nothing more";

    // The camera image rows go in the order the page reports them.
    SAbilityInputs rows = DemoRecorder();
    rows.cameraHiddenRows = {9, 3, 16};
    const AbilityDisplayRules::Steps camera = AbilityDisplayRules::CCD(rows);
    ASSERT_EQ(3u, camera.size());
    EXPECT_EQ((std::vector<int>{9, 3, 16}), (std::vector<int>{camera[0].id, camera[1].id, camera[2].id}));
    EXPECT_EQ(15, camera[0].parent);
    rows.cameraPage = SAbilityInputs::ECameraPage::InitFailed;
    EXPECT_EQ((AbilityDisplayRules::Steps{{SAbilityTreeStep::EKind::Hide, 15, -1, nullptr}}),
              AbilityDisplayRules::CCD(rows))
        << "a page that could not start takes its group, not its rows";
    rows.cameraPage = SAbilityInputs::ECameraPage::Unmade;
    EXPECT_TRUE(AbilityDisplayRules::CCD(rows).empty()) << "a page without memory hides nothing";
}

bool Has(const Items& items, int group, int sub) {
    return std::find(items.begin(), items.end(), Item(group, sub)) != items.end();
}

TEST(AbilityDisplayRulesTest, PresenceRulesTakeTheirItems) {
    struct SCase {
        const char* name;
        void (*change)(SAbilityInputs&);
        Item item;
        bool stays;
    };
    const std::vector<SCase> cases = {
        {"coaxial PTZ keeps RS-485",
         [](SAbilityInputs& in) { in.basic.m_software.CoaxitronPTZControl.m_bCapable = true; },
         {0, 5},
         true},
        {"no Email element", [](SAbilityInputs& in) { in.netApp.email.m_bCapable = false; }, {2, 4}, false},
        {"EmailSupport false", [](SAbilityInputs& in) { in.basic.m_software.EmailSupport = false; }, {2, 4}, false},
        {"no NTP, config 52 read",
         [](SAbilityInputs& in) {
             in.netApp.ntp.m_bCapable = false;
             in.timeRead = true;
         },
         {0, 2},
         true},
        {"no NTP, config 52 unreadable", [](SAbilityInputs& in) { in.netApp.ntp.m_bCapable = false; }, {0, 2}, false},
        {"NTP, config 52 unreadable", [](SAbilityInputs&) {}, {0, 2}, true},
        {"code card answered", [](SAbilityInputs& in) { in.codeCardRead = true; }, {17, -1}, true},
        {"no code card", [](SAbilityInputs&) {}, {17, -1}, false},
        {"manual diagnosis disabled", [](SAbilityInputs& in) { in.vqd.manualDiagnose.enabled = false; }, {2, 9}, false},
        {"aux alarm with PIR",
         [](SAbilityInputs& in) { in.alarm = YKConfig::AlarmAbility(Fixture("alarm.xml")); },
         {2, 8},
         true},
        {"no alarm inputs or outputs counted",
         [](SAbilityInputs& in) {
             in.alarmInCount = 0;
             in.alarmOutCount = 0;
         },
         {2, 3},
         false},
        {"type 200 loses network storage", [](SAbilityInputs& in) { in.deviceType = 200; }, {6, 1}, false},
        {"no network disks at all", [](SAbilityInputs& in) { in.basic.m_software.NasNumber = 0; }, {6, 1}, false},
        {"ATM support", [](SAbilityInputs& in) { in.basic.m_software.ATMSupport = true; }, {14, -1}, true},
        {"no zero channel", [](SAbilityInputs& in) { in.basic.m_software.ZeroChanNumber = 0; }, {16, 5}, false},
        {"ROI answered", [](SAbilityInputs& in) { in.roiParsed = true; }, {16, 6}, true},
        {"line crossing offered", [](SAbilityInputs&) {}, {2, 11}, true},
        {"intrusion offered", [](SAbilityInputs&) {}, {2, 12}, true},
        {"no line crossing",
         [](SAbilityInputs& in) { in.event.traversingVirtualPlane = YKConfig::TraversingVirtualPlane(); },
         {2, 11},
         false},
        {"no intrusion",
         [](SAbilityInputs& in) { in.event.fieldDetection = YKConfig::FieldDetection(); },
         {2, 12},
         false},
        {"line crossing gone, intrusion stays",
         [](SAbilityInputs& in) { in.event.traversingVirtualPlane = YKConfig::TraversingVirtualPlane(); },
         {2, 12},
         true},
    };
    for (const SCase& c : cases) {
        SAbilityInputs in = DemoRecorder();
        c.change(in);
        EXPECT_EQ(c.stays, Has(Surviving(AbilityDisplayRules::All(in)), c.item.first, c.item.second)) << c.name;
    }
    ASSERT_TRUE(DemoRecorder().event.traversingVirtualPlane.m_bCapable);
    ASSERT_TRUE(DemoRecorder().event.fieldDetection.m_bCapable);

    SAbilityInputs ptz = DemoRecorder();
    ptz.basic.m_software.CoaxitronPTZControl.m_bCapable = true;
    const AbilityDisplayRules::Steps system = AbilityDisplayRules::System(ptz);
    const auto rename = std::find_if(system.begin(), system.end(), [](const SAbilityTreeStep& s) {
        return s.kind == SAbilityTreeStep::EKind::Rename;
    });
    ASSERT_NE(system.end(), rename);
    EXPECT_EQ((SAbilityTreeStep{SAbilityTreeStep::EKind::Rename, 5, 0, "PTZ Settings"}), *rename);
}

TEST(AbilityDisplayRulesTest, BuiltInPageRowsFollowTypeAndSoftware) {
    struct SCase {
        const char* name;
        SAbilityInputs inputs;
        SAbilityWidgetFlags expected;
    };
    const auto flags = [](bool name, bool replace, bool number, bool scale, bool ipc, int snapshot, bool backup,
                          bool lock, bool status, bool spin) {
        SAbilityWidgetFlags f;
        f.deviceNameEnabled = name;
        f.recordReplaceShown = replace;
        f.deviceNumberEnabled = number;
        f.scaleRowsShown = scale;
        f.ipcModuleRowShown = ipc;
        f.snapshotFile = snapshot;
        f.backupShown = backup;
        f.lockFilterShown = lock;
        f.statusColumnShown = status;
        f.pageSpinShown = spin;
        return f;
    };
    SAbilityInputs noBackup = DemoRecorder();
    noBackup.basic.m_software.BackupSupport = false;
    noBackup.basic.m_software.FileLockSupport = false;
    noBackup.basic.m_software.VideoOutScaleConfig = false;
    SAbilityInputs unparsed;
    unparsed.deviceType = 2201;
    SAbilityInputs type2301 = WithType(DemoRecorder(), 2301);
    SAbilityInputs type2301NoLock = WithType(noBackup, 2301);
    // Type 42 has no channels page and no IP channel here, so no IPC row.
    SAbilityInputs camera = WithType(unparsed, 42);
    const std::vector<SCase> cases = {
        {"demo recorder", DemoRecorder(), flags(true, true, true, true, true, 1, true, true, true, false)},
        {"type 203", WithType(DemoRecorder(), 203), flags(false, false, false, true, true, 0, true, true, true, true)},
        {"type 200", WithType(DemoRecorder(), 200), flags(true, false, false, true, true, 0, true, true, true, false)},
        {"no backup, lock or scale", noBackup, flags(true, true, true, false, true, 1, false, false, false, false)},
        {"software part unparsed", unparsed, flags(true, true, true, false, true, 1, true, true, true, false)},
        {"type 2301 drops the lock filter only", type2301,
         flags(true, true, true, true, true, 0, true, false, true, false)},
        {"type 2301 without lock support", type2301NoLock,
         flags(true, true, true, false, true, 0, false, false, false, false)},
        {"no channels item", camera, flags(true, true, true, false, false, 0, true, true, true, false)},
    };
    for (const SCase& c : cases) {
        const SAbilityWidgetFlags got = AbilityDisplayRules::Widgets(c.inputs);
        const SAbilityWidgetFlags& want = c.expected;
        EXPECT_EQ(want.deviceNameEnabled, got.deviceNameEnabled) << c.name;
        EXPECT_EQ(want.recordReplaceShown, got.recordReplaceShown) << c.name;
        EXPECT_EQ(want.deviceNumberEnabled, got.deviceNumberEnabled) << c.name;
        EXPECT_EQ(want.scaleRowsShown, got.scaleRowsShown) << c.name;
        EXPECT_EQ(want.ipcModuleRowShown, got.ipcModuleRowShown) << c.name;
        EXPECT_EQ(want.snapshotFile, got.snapshotFile) << c.name;
        EXPECT_EQ(want.backupShown, got.backupShown) << c.name;
        EXPECT_EQ(want.lockFilterShown, got.lockFilterShown) << c.name;
        EXPECT_EQ(want.statusColumnShown, got.statusColumnShown) << c.name;
        EXPECT_EQ(want.pageSpinShown, got.pageSpinShown) << c.name;
        EXPECT_EQ(got.ipcModuleRowShown, Has(Surviving(AbilityDisplayRules::System(c.inputs)), 0, 9)) << c.name;
    }
}

TEST(AbilityDisplayRulesTest, TheCameraPageComesForwardOnlyForAOneEntryHost) {
    const std::string isp =
        "<CAMERAPARA><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><ISPAdvanceCfg>"
        "<ISPCfgSupport opt=\"brightnessLevel,contrastLevel\"/></ISPAdvanceCfg></ChannelEntry></ChannelList>"
        "</CAMERAPARA>";
    SAbilityInputs in = DemoRecorder();
    EXPECT_FALSE(AbilityDisplayRules::CameraPageForward(in).has_value()) << "a full tree";
    in.hostShowsOneEntry = true;
    in.hostEntryGroup = 0;
    EXPECT_FALSE(AbilityDisplayRules::CameraPageForward(in).has_value()) << "one entry of another group";
    in.hostEntryGroup = 15;
    EXPECT_EQ(0, AbilityDisplayRules::CameraPageForward(in).value_or(-1)) << "no ISP set";
    in.camera = YKConfig::CameraPara(isp);
    ASSERT_FALSE(in.camera.ChannelList.empty());
    EXPECT_EQ(16, AbilityDisplayRules::CameraPageForward(in).value_or(-1));
    in.cameraPage = SAbilityInputs::ECameraPage::InitFailed;
    EXPECT_FALSE(AbilityDisplayRules::CameraPageForward(in).has_value()) << "no page to bring";
}

TEST(AbilityDisplayRulesTest, TheIPChannelWalkGoesOnOnlyFromANetworkCardChoice) {
    struct SCase {
        const char* name;
        int start;
        std::vector<int> nicChannels;  // the channels whose answer offers the choice
        std::vector<int> requested;
        std::list<int> listed;
    };
    const std::vector<SCase> cases = {
        {"start without the choice", 33, {34, 35}, {33}, {}},
        {"start 63", 63, {63}, {63}, {63}},
        {"start past 63", 70, {70}, {70}, {70}},
        {"a chain", 60, {60, 62}, {60, 61, 62, 63}, {60, 62}},
    };
    for (const SCase& c : cases) {
        std::vector<int> requested;
        const AbilityDisplayRules::SIPChannelWalk walk =
            AbilityDisplayRules::WalkIPChannels(c.start, [&](int channel, YKConfig::DynChannelAbility& ability) {
                requested.push_back(channel);
                ability.channelNO = channel;
                ability.chanNICConfig.NICSelect =
                    std::find(c.nicChannels.begin(), c.nicChannels.end(), channel) != c.nicChannels.end();
            });
        EXPECT_EQ(c.requested, requested) << c.name;
        EXPECT_EQ(c.listed, walk.nicSelectChannels) << c.name;
        std::vector<int> kept;
        for (const auto& entry : walk.abilities) {
            kept.push_back(entry.first);
            EXPECT_EQ(entry.first, entry.second.channelNO) << c.name;
        }
        EXPECT_EQ(c.requested, kept) << c.name << ": every answer is kept by its channel";
    }
}

}  // namespace
