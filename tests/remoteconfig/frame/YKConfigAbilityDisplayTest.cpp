#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "CConfigTreeView.h"
#include "CDeviceConfig.h"
#include "CYKRemErrorCode.h"
#include "ConfigFileManager.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "Public/CSingleton.h"
#include "Public/ComboBox/CComboBox.h"
#include "event/CChannelConfig.h"
#include "image/CCDParam.h"
#include "preview/CStreamConfig.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CBaseDlgWithBusiness;
using YKConfig::CDevConfigUnify;
using YKConfig::CDeviceConfig;
using YKConfig::EHostedPage;

using Item = std::pair<int, int>;  // (group, sub); (group, -1) for a group without items
using Items = std::vector<Item>;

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

const int kDynChannelAbilityType = 11;
const int kTimeZoneRead = 128;
const int kIspRead = 3255;
const char kLobbyCamera[] = "192.0.2.21";

class AbilityDisplayTest : public DeviceConfigWindowFixture {
protected:
    // The tree as the operator sees it, group by group.
    Items Tree() const {
        const QAbstractItemModel* model = m_window->GetTreeView()->model();
        Items items;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex group = model->index(row, 0);
            const int id = model->data(group, Qt::UserRole).toInt();
            if (model->rowCount(group) == 0) {
                items.emplace_back(id, -1);
            }
            for (int child = 0; child < model->rowCount(group); ++child) {
                items.emplace_back(id, model->data(model->index(child, 0, group), Qt::UserRole).toInt());
            }
        }
        return items;
    }

    // Hides the window and shows it again; the capabilities come from the
    // device again, not from a cache another test process may have filled.
    void Reshow() {
        m_window->hide();
        YKConfig::XmlFileManager::instance()->ClearAttri();
        Show();
    }

    bool Has(int group, int sub) const {
        const Items tree = Tree();
        return std::find(tree.begin(), tree.end(), Item(group, sub)) != tree.end();
    }

    // A widget of the window's form by its name.
    QWidget* W(const char* name) const {
        QWidget* widget = m_window->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }

    bool Loading() const {
        QLabel* loading = m_window->GetTreeView()->LoadingLabel();
        return loading != nullptr && loading->isVisible();
    }

    // The per-channel ability requests since the call log was cleared.
    static std::vector<int> DynChannelRequests() {
        std::vector<int> channels;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_GetDeviceAbility" &&
                call.detail.rfind("type=" + std::to_string(kDynChannelAbilityType) + " ", 0) == 0) {
                const size_t at = call.detail.find("<channelNO>");
                channels.push_back(at == std::string::npos ? -1 : std::stoi(call.detail.substr(at + 11)));
            }
        }
        return channels;
    }

    static void AddRecorder(const char* id, const char* address, int type, QJsonArray config = QJsonArray()) {
        QJsonObject changes{{"id", id}, {"address", address}, {"serial", QString("SN-") + id}, {"deviceType", type}};
        if (!config.isEmpty()) {
            changes["config"] = config;
        }
        AddDemoRecorderCopy(changes);
    }
};

// The recorder has no camera of its own on channel 1: its camera image
// page cannot read its record, and the group goes.
const Items& DemoRecorderTree() {
    static const Items tree = Join({
        Group(0, {0, 1, 2, 3, 4, 5, 6, 7, 9}),
        Group(1, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}),
        Group(2, {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 15}),
        Group(6, {0, 1, 5}),
        Group(16, {0, 2, 4, 5}),
    });
    return tree;
}

// ---- the tree ----

TEST_F(AbilityDisplayTest, TheDemoRecorderKeepsWhatItOffersAndASecondShowTakesNothingMore) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(DemoRecorderTree(), Tree());
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(Has(2, 15)) << "smart (VCA) detection";
    EXPECT_TRUE(TakeEvents().empty());

    Reshow();
    EXPECT_EQ(2, window->ControlDisplayRuns());
    EXPECT_EQ(DemoRecorderTree(), Tree()) << "nothing comes back, nothing more goes";
    EXPECT_FALSE(Loading());

    // Only a new login binding gives the whole tree again.
    window->SetUserID(m_login, "admin");
    EXPECT_TRUE(Has(2, 11));
    EXPECT_TRUE(Has(17, -1));
}

// Line crossing and intrusion follow the event capability, each item on
// its own; offered, each opens its header over its list without a box.
TEST_F(AbilityDisplayTest, LineCrossingAndIntrusionFollowTheEventCapability) {
    QFile file(QStringLiteral(":/kelosim/abilities/event-recorder.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string offered = file.readAll().toStdString();
    const auto without = [&offered](const char* element) {
        const std::string open = std::string("<") + element + ">";
        const std::string close = std::string("</") + element + ">";
        const size_t from = offered.find(open);
        const size_t to = offered.find(close);
        EXPECT_TRUE(from != std::string::npos && to != std::string::npos) << element;
        std::string text = offered;
        text.erase(from, to + close.size() - from);
        return text;
    };
    const struct {
        const char* what;
        std::string event;
        bool lineCrossing;
        bool intrusion;
    } cases[] = {
        {"both offered", offered, true, true},
        {"no line crossing", without("TraversingVirtualPlane"), false, true},
        {"no intrusion", without("FieldDetection"), true, false},
    };
    const int kEventAbilityType = 17;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::SetAbilityAnswer(kDemoRecorderId, kEventAbilityType, c.event);
        ASSERT_NE(nullptr, Open());
        EXPECT_EQ(c.lineCrossing, Has(2, 11));
        EXPECT_EQ(c.intrusion, Has(2, 12));
        EXPECT_TRUE(Has(2, 15)) << "the other detections stay";
        TakeEvents();
        const struct {
            int sub;
            bool shown;
            const char* header;
            EHostedPage page;
        } items[] = {
            {11, c.lineCrossing, "Configure Traversing Virtual Plane detection parameters.",
             EHostedPage::TraversePlane},
            {12, c.intrusion, "Configure Intrusion detection parameters.", EHostedPage::FieldDetection},
        };
        for (const auto& item : items) {
            if (!item.shown) {
                continue;
            }
            ASSERT_TRUE(Click(item.sub, 2));
            EXPECT_EQ(item.header, Header());
            QWidget* page = CurrentPage();
            ASSERT_NE(nullptr, page);
            EXPECT_EQ(m_window->HostedPage<CBaseDlgWithBusiness>(item.page), page) << "the item's list";
        }
        EXPECT_TRUE(TakeEvents().empty()) << "no box";
    }
}

TEST_F(AbilityDisplayTest, CoaxialPTZRenamesTheRS485Item) {
    const auto itemText = [this](int sub, int group) {
        return m_window->GetTreeView()->model()->data(TreeIndex(sub, group), Qt::DisplayRole).toString().toStdString();
    };
    ASSERT_NE(nullptr, Open());
    const std::string plain = itemText(5, 0);
    EXPECT_NE("PTZ Settings", plain);
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             "<BasicCapability version=\"2.0\"><SoftwareCapability>"
                             "<CoaxitronPTZControl opt=\"zoom,focus\"/></SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Open());
    EXPECT_EQ("PTZ Settings", itemText(5, 0));
}

TEST_F(AbilityDisplayTest, ADeviceWithoutDocumentsKeepsOnlyWhatTypeAndFlagsDecide) {
    // The second recorder answers no capability request but the code card,
    // once its basic capability is refused too.
    simctl::SetAbilityError("recorder16", 1, 23);
    simctl::FailCommand("recorder16", kTimeZoneRead, simctl::kAnyChannel, 23, 10);
    CDeviceConfig* window = Open(kSecondRecorder);
    ASSERT_NE(nullptr, window);
    EXPECT_FALSE(window->BasicAbility().m_bCapable);
    EXPECT_EQ(Join({Group(0, {0, 1, 3, 6, 7, 9}),
                    Group(1, {0, 12}),
                    Group(2, {0, 1, 2, 5, 6, 7}),
                    Group(6, {0, 1, 5}),
                    Group(16, {0, 2, 4}),
                    {{17, -1}}}),
              Tree());
    EXPECT_FALSE(Loading());
    EXPECT_EQ(std::vector<std::string>{}, TakeEvents());
}

TEST_F(AbilityDisplayTest, TheTimeItemStaysByNTPOrAReadableTimeZone) {
    CDeviceConfig* window = Open(kSecondRecorder);
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(Has(0, 2)) << "no NTP element, but the time zone reads";
    EXPECT_TRUE(window->AbilityInputs().timeRead);

    simctl::FailCommand("recorder", kTimeZoneRead, simctl::kAnyChannel, 23, 10);
    simctl::ClearCallLog();
    Open();
    EXPECT_TRUE(Has(0, 2)) << "NTP keeps it";
    const std::vector<simctl::CallRecord> calls = simctl::CallLog();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const simctl::CallRecord& call) {
        return call.detail.find("command=" + std::to_string(kTimeZoneRead)) != std::string::npos;
    })) << "NTP decides alone";
}

TEST_F(AbilityDisplayTest, Type203LosesImageAndChannelEventsAndGetsNoStreamPage) {
    AddRecorder("r203", "192.0.2.91", 203);
    CDeviceConfig* window = Open("192.0.2.91");
    ASSERT_NE(nullptr, window);
    EXPECT_FALSE(Has(16, -1) || Has(16, 0));
    for (const int sub : {0, 1, 2, 5}) {
        EXPECT_FALSE(Has(2, sub)) << sub;
    }
    EXPECT_TRUE(Has(2, 3));
    EXPECT_EQ(nullptr, window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream));

    EXPECT_TRUE(W("m_pcomboBox_RecordReplace")->isHidden());
    EXPECT_TRUE(W("m_pLabelRecordReplace")->isHidden());
    EXPECT_FALSE(W("m_pSpinBoxPage")->isHidden()) << "the paged IP list";
    ASSERT_TRUE(Click(1, 0));
    EXPECT_FALSE(W("m_plineEdit_DeviceName")->isEnabled());
    EXPECT_FALSE(W("m_plineEdit_DeviceNumber")->isEnabled());
}

TEST_F(AbilityDisplayTest, TheBuiltInPagesShowTheRowsTheDemoRecorderOffers) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_FALSE(W("m_pcomboBox_RecordReplace")->isHidden());
    EXPECT_FALSE(W("m_pcomboBox_MainScale")->isHidden()) << "it offers the output scale";
    EXPECT_FALSE(W("m_pSpotScaleLable")->isHidden());
    EXPECT_FALSE(W("m_pLabelIPCModule")->isHidden());
    EXPECT_FALSE(W("m_pLabelIPCModuleValue")->isHidden());
    EXPECT_TRUE(W("m_pSpinBoxPage")->isHidden());
    ASSERT_TRUE(Click(1, 0));
    EXPECT_TRUE(W("m_plineEdit_DeviceName")->isEnabled());
    EXPECT_TRUE(W("m_plineEdit_DeviceNumber")->isEnabled());
    const CDeviceConfig::SFileRows& files = window->FileRows();
    EXPECT_EQ(1, files.snapshot);
    EXPECT_TRUE(files.backup);
    EXPECT_TRUE(files.lockFilter);
    EXPECT_TRUE(files.statusColumn);

    AddRecorder("r2301", "192.0.2.92", 2301);
    CDeviceConfig* other = Open("192.0.2.92");
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(0, other->FileRows().snapshot);
    EXPECT_FALSE(other->FileRows().lockFilter) << "type 2301 has no lock filter";
    EXPECT_TRUE(other->FileRows().statusColumn);
}

// ---- demo cameras ----

TEST_F(AbilityDisplayTest, ManualDiagnosisFollowsTheCamerasAbility) {
    CDeviceConfig* window = Open("192.0.2.22");
    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(Has(2, 9));
    ASSERT_EQ(1u, window->VQDAbilities().size());
    EXPECT_EQ(1, window->VQDAbilities().begin()->first);
    EXPECT_TRUE(window->VQDAbilities().begin()->second.manualDiagnose.enabled);

    simctl::SetAbilityError("cam-ptz-gate", 17, 23, "VQDAbility");
    Reshow();
    EXPECT_EQ(1u, window->VQDAbilities().size()) << "emptied, then channel 1 again";
    EXPECT_FALSE(window->VQDAbilities().begin()->second.m_bCapable);

    Open("192.0.2.23");
    EXPECT_FALSE(Has(2, 9)) << "the camera without manual diagnosis";
    EXPECT_TRUE(Has(2, 8)) << "its alarm ability offers PIR";
    EXPECT_TRUE(Has(16, 6)) << "and ROI";
}

// ---- requests ----

TEST_F(AbilityDisplayTest, TheIPChannelWalkFollowsTheNetworkCardChoice) {
    simctl::ClearCallLog();
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    std::vector<int> chain;
    for (int channel = 33; channel <= 63; ++channel) {
        chain.push_back(channel);
    }
    EXPECT_EQ(chain, DynChannelRequests());
    EXPECT_EQ(std::list<int>(chain.begin(), chain.end()), window->NICSelectChannels());
    EXPECT_EQ(chain.size(), window->IPChannelAbilities().size());

    simctl::SetAbilityAnswer("recorder", kDynChannelAbilityType,
                             "<DynChannelAbility version=\"2.0\"><channelNO>33</channelNO><chanNICConfig>"
                             "<NICSelect>false</NICSelect></chanNICConfig></DynChannelAbility>");
    simctl::ClearCallLog();
    Reshow();
    EXPECT_EQ(std::vector<int>{33}, DynChannelRequests());
    EXPECT_TRUE(window->NICSelectChannels().empty());
    ASSERT_EQ(1u, window->IPChannelAbilities().size());
    EXPECT_EQ(33, window->IPChannelAbilities().begin()->first);

    AddRecorder("r63", "192.0.2.93", 2201, QJsonArray{QJsonObject{{"command", 1062}, {"offset", 16}, {"u32", 63}}});
    simctl::ClearCallLog();
    CDeviceConfig* late = Open("192.0.2.93");
    ASSERT_NE(nullptr, late);
    EXPECT_EQ(std::vector<int>{63}, DynChannelRequests());
    EXPECT_EQ(std::list<int>{63}, late->NICSelectChannels());
}

// ---- the camera image and stream pages ----

TEST_F(AbilityDisplayTest, TheCameraImagePageIsMadeAndReportsItsHiddenRows) {
    CDeviceConfig* window = Open(kLobbyCamera);
    ASSERT_NE(nullptr, window);
    auto* page = window->HostedPage<YKConfig::CCDParam>(EHostedPage::CCDParam);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page->parentWidget(), window->GetPageArea());
    EXPECT_TRUE(Has(15, 16)) << "the box camera's ISP set shows its row";
    QList<int> hidden;
    page->GetHidedRowList(hidden);
    for (int row = 0; row <= 16; ++row) {
        EXPECT_EQ(!hidden.contains(row), Has(15, row)) << "the tree shows what the page shows: " << row;
    }

    simctl::FailCommand("cam-lobby", kIspRead, simctl::kAnyChannel, 23, 10);
    Open(kLobbyCamera);
    EXPECT_FALSE(Has(15, 0) || Has(15, -1)) << "a page that cannot read its record takes its group";
    EXPECT_TRUE(Has(16, 0));
    EXPECT_NE(nullptr, m_window->HostedPage<YKConfig::CCDParam>(EHostedPage::CCDParam)) << "made all the same";
}

TEST_F(AbilityDisplayTest, AOneEntryHostSeesTheCameraImagePageAtOnce) {
    auto* settings = YKConfig::CSingleton<YKConfig::ConfigFileManager>::Instance();
    settings->SetConfigItem({{3, 15}}, 1);
    const char* withoutIsp =
        "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber>"
        "<CameraRestoreSupport><Range>1</Range></CameraRestoreSupport></ChannelEntry></ChannelList></CAMERAPARA>";
    simctl::SetAbilityAnswer("cam-lobby", 9, withoutIsp);
    CDeviceConfig* window = Open(kLobbyCamera);
    ASSERT_NE(nullptr, window);
    auto* page = window->HostedPage<YKConfig::CCDParam>(EHostedPage::CCDParam);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ(0, page->CurrentRow()) << "no ISP set";
    EXPECT_EQ("Video Parameters", Header());

    simctl::SetAbilityAnswer(
        "cam-lobby", 9,
        "<CAMERAPARA version=\"2.0\"><ChannelList><ChannelEntry><ChannelNumber>1</ChannelNumber><ISPAdvanceCfg>"
        "<ISPCfgSupport opt=\"brightnessLevel,contrastLevel\"/></ISPAdvanceCfg></ChannelEntry></ChannelList>"
        "</CAMERAPARA>");
    Open(kLobbyCamera);
    page = m_window->HostedPage<YKConfig::CCDParam>(EHostedPage::CCDParam);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(page, CurrentPage());
    EXPECT_EQ(16, page->CurrentRow());
    EXPECT_EQ("ISP", Header());

    settings->SetConfigItem({{0, 0}}, 1);
    Open(kLobbyCamera);
    EXPECT_EQ(W("m_pPageStatus"), CurrentPage()) << "the one entry of another group keeps its page";

    settings->SetConfigItem({{3, 15}, {0, 0}}, 1);
    simctl::SetAbilityAnswer("cam-lobby", 9, withoutIsp);
    // Nor motion tracking, which would give the camera its "Other" sub-page.
    simctl::SetAbilityAnswer("cam-lobby", 17, "<EventAbility version=\"2.0\"/>", "EventAbility");
    Open(kLobbyCamera);
    EXPECT_EQ(3, m_window->HostedPage<YKConfig::CCDParam>(EHostedPage::CCDParam)->CurrentRow())
        << "a list of two shows its first entry as clicked, and nothing is brought forward";
}

TEST_F(AbilityDisplayTest, PagesWithoutMemoryAreReportedAndTheRestStillRuns) {
    SwapFactory(EHostedPage::Stream, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(std::vector<std::string>{"Information: Memory is not enough."}, TakeEvents());
    EXPECT_EQ(nullptr, window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream));
    EXPECT_EQ(DemoRecorderTree(), Tree()) << "zero channel, ROI, ATM, events and code display still ran";
    EXPECT_FALSE(Loading());

    SwapFactory(EHostedPage::CCDParam, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    Open();
    EXPECT_EQ(std::vector<std::string>(2, "Information: Memory is not enough."), TakeEvents());
    EXPECT_TRUE(Has(15, 0)) << "the group stays: its visit reports the memory again";
    EXPECT_FALSE(Loading());
}

TEST_F(AbilityDisplayTest, ALaterDisplayStartsTheExistingPagesAgain) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    auto* stream = window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream);
    ASSERT_NE(nullptr, stream);
    EXPECT_EQ(0, stream->ReInitCount());
    const int pages = PageCount();
    ASSERT_TRUE(Click(0, 2));
    auto* host = window->HostedPage<YKConfig::CChannelConfig>(EHostedPage::ChannelHost);
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(1, host->ReInitCount());

    Reshow();
    EXPECT_EQ(2, host->ReInitCount());
    EXPECT_EQ(1, stream->ReInitCount());
    EXPECT_EQ(stream, window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream));
    EXPECT_EQ(pages + 1, PageCount()) << "only the host was added; nothing made twice";

    // The two follow each other's camera.
    emit stream->CurrentChanNoChangeSig(35);
    EXPECT_EQ(35, host->CurrentChannel());
    emit host->CurrentChanNoChangeSig(2);
    EXPECT_EQ(2, stream->GetCurrentChannelNO());
}

}  // namespace
}  // namespace ykremwindow
