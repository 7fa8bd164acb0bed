// The line crossing and intrusion lists through the device configuration
// window on the demo recorders: each item lists the picked camera's rules
// as the device keeps them, another camera's on a pick, and sends nothing;
// with the video-diagnosis list, the demo's smart and diagnosis lists are
// filled as such devices fill them.

#include <string>
#include <vector>

#include <QCheckBox>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "alarm/CVQDManual.h"
#include "event/CSmartRuleList.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"

namespace ykremwindow {
namespace {

using YKConfig::CComboBox;
using YKConfig::CSmartRuleList;
using YKConfig::CTableView;
using YKConfig::EHostedPage;

constexpr int kRuleListGroup = 2;
constexpr int kRuleListTraverse = 11;
constexpr int kRuleListIntrusion = 12;
constexpr int kRuleListVqd = 9;
constexpr uint32_t kRuleListGetLines = 3360;

using RuleRows = std::vector<std::vector<std::string>>;

class SmartRuleListPageTest : public DeviceConfigWindowFixture {
protected:
    CSmartRuleList* Visit(int item) {
        DeviceConfigWindowFixture::Visit(item, kRuleListGroup);
        auto* page = dynamic_cast<CSmartRuleList*>(CurrentPage());
        EXPECT_NE(nullptr, page) << item;
        return page;
    }
    static RuleRows RowsOf(CTableView* table) {
        RuleRows rows;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < table->model()->columnCount(); ++column) {
                cells.push_back(table->GetText(row, column).toStdString());
            }
            rows.push_back(cells);
        }
        return rows;
    }
    static RuleRows RowsOf(CSmartRuleList* page) { return RowsOf(Field<CTableView>(page, "m_pTableRules")); }
    static CComboBox* Cameras(CSmartRuleList* page) { return Field<CComboBox>(page, "m_pComboBoxCamera"); }
    static bool Enabled(CSmartRuleList* page) { return Field<QCheckBox>(page, "m_pCheckBoxEnable")->isChecked(); }
};

TEST_F(SmartRuleListPageTest, EachItemListsThePickedCamerasRulesAndSendsNothing) {
    ASSERT_NE(nullptr, Open());
    const struct {
        int item;
        const char* header;
        CSmartRuleList::EKind kind;
        // The demo's rules of its first two cameras, channels 33 and 34.
        RuleRows first;
        RuleRows second;
    } cases[] = {
        {kRuleListTraverse,
         "Configure Traversing Virtual Plane detection parameters.",
         CSmartRuleList::EKind::Traverse,
         {{"1", "Both Ways", "50"}, {"2", "Left to Right", "70"}},
         {{"1", "Both Ways", "50"}}},
        {kRuleListIntrusion,
         "Configure Intrusion detection parameters.",
         CSmartRuleList::EKind::Field,
         {{"1", "4", "5", "50", "0"}},
         {{"1", "4", "5", "50", "0"}, {"2", "3", "2", "80", "20"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        CSmartRuleList* page = Visit(c.item);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(m_window->HostedPage<CSmartRuleList>(c.item == kRuleListTraverse ? EHostedPage::TraversePlane
                                                                                   : EHostedPage::FieldDetection),
                  page);
        EXPECT_EQ(c.kind, page->Kind());
        EXPECT_EQ(c.header, Header());
        CComboBox* cameras = Cameras(page);
        ASSERT_GE(cameras->count(), 2);
        EXPECT_EQ("IP Channel1", cameras->itemText(0).toStdString());
        EXPECT_EQ(33, page->CurrentChannel());
        EXPECT_TRUE(Enabled(page));
        EXPECT_EQ(c.first, RowsOf(page));

        simctl::ClearCallLog();
        cameras->setCurrentIndex(1);
        EXPECT_EQ(34, page->CurrentChannel());
        EXPECT_EQ(c.second, RowsOf(page)) << "the pick's own record";
        Press(page, Qt::Key_Return);
        EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig")) << "the list edits nothing";
        EXPECT_TRUE(TakeEvents().empty());
    }
}

TEST_F(SmartRuleListPageTest, ACameraWithDetectionOffShowsItsLinesUnderAClearBox) {
    NET_VCA_TRAVERSE_PLANEPARAM record{};
    record.dwSize = sizeof(record);
    record.struAlertLine[3].byEnable = 1;
    record.struAlertLine[3].byCrossDirection = 2;
    record.struAlertLine[3].bySensitivity = 15;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kRuleListGetLines, 33,
                                          std::vector<uint8_t>(bytes, bytes + sizeof(record))));
    ASSERT_NE(nullptr, Open());
    CSmartRuleList* page = Visit(kRuleListTraverse);
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(Enabled(page));
    EXPECT_EQ((RuleRows{{"4", "Right to Left", "15"}}), RowsOf(page));
    EXPECT_TRUE(TakeEvents().empty());
}

// The demo fills what such devices fill: the recorder's line crossing and
// intrusion rules on every camera, and the DVR's video-diagnosis cameras
// (the IP-only recorder lists none there, as its device does).
TEST_F(SmartRuleListPageTest, TheDemoRecordersFillTheirSmartAndDiagnosisLists) {
    ASSERT_NE(nullptr, Open());
    for (int item : {kRuleListTraverse, kRuleListIntrusion}) {
        SCOPED_TRACE(item);
        CSmartRuleList* page = Visit(item);
        ASSERT_NE(nullptr, page);
        CComboBox* cameras = Cameras(page);
        ASSERT_GT(cameras->count(), 0);
        for (int camera = 0; camera < cameras->count(); ++camera) {
            cameras->setCurrentIndex(camera);
            EXPECT_TRUE(Enabled(page)) << camera;
            EXPECT_FALSE(RowsOf(page).empty()) << camera;
        }
    }
    EXPECT_TRUE(TakeEvents().empty());

    ASSERT_NE(nullptr, Open(kSecondRecorder));
    DeviceConfigWindowFixture::Visit(kRuleListVqd, kRuleListGroup);
    auto* vqd = m_window->HostedPage<YKConfig::CVQDManual>(EHostedPage::VQDManual);
    ASSERT_NE(nullptr, vqd);
    EXPECT_EQ(16, Field<CTableView>(vqd, "m_pVQDChannelTreeView")->GetRowCount());
    TakeEvents();
}

// The IP cameras come from the IP channel parameters. A device stating IP
// channels that cannot answer them lists its cameras short, and the visit
// says so once, naming that record with the device's error; a device
// without IP channels refuses the record too and lacks nothing by it. A
// camera whose own record fails as well is the one failure told.
TEST_F(SmartRuleListPageTest, AnUnreadIpChannelListIsToldOnceWhereTheDeviceStatesIpChannels) {
    QJsonObject mixed;
    mixed[QStringLiteral("id")] = QStringLiteral("mixedrules");
    mixed[QStringLiteral("address")] = QStringLiteral("192.0.2.93");
    mixed[QStringLiteral("serial")] = QStringLiteral("KS-MIX-93");
    mixed[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:93");
    mixed[QStringLiteral("analogChannels")] = 2;
    const struct {
        const char* what;
        const char* address;
        const char* device;
        bool ruleFails;
        int cameras;
        const char* told;  // null: nothing
    } cases[] = {
        {"IP channels only", kDemoRecorder, kDemoRecorderId, false, 0, "Error: Get IP channel parameters failed."},
        {"analog and IP channels", "192.0.2.93", "mixedrules", false, 2, "Error: Get IP channel parameters failed."},
        {"the camera's record failing too", "192.0.2.93", "mixedrules", true, 2,
         "Error: Get Line Crossing Detection failed."},
        {"no IP channel stated", kSecondRecorder, "recorder16", false, 16, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world: a device's failures stay queued until it is reset.
        TearDown();
        SetUp();
        AddDemoRecorderCopy(mixed);
        ASSERT_NE(nullptr, Open(c.address));
        TakeEvents();
        // The hub forgets what the window's open read, so the page asks.
        YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
        hub->SetUserID(hub->GetUserID());
        simctl::FailCommand(c.device, kIpChannelGroupGet, 0, NET_DVR_NETWORK_FAIL_CONNECT, 1000);
        if (c.ruleFails) {
            simctl::FailCommand(c.device, kRuleListGetLines, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT, 1000);
        }
        simctl::ClearCallLog();
        CSmartRuleList* page = Visit(kRuleListTraverse);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.cameras, Cameras(page)->count());
        const std::vector<std::string> events = TakeEvents();
        ExpectToldOnce(events, c.told, NET_DVR_NETWORK_FAIL_CONNECT);
        EXPECT_EQ(0u, CallsOf("NET_DVR_SetDVRConfig"));
    }
}

}  // namespace
}  // namespace ykremwindow
