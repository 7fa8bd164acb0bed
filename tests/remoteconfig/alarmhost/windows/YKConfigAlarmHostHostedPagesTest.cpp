#include <string>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/ToolTip/CToolTip.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"
#include "system/CRS232Config.h"
#include "system/CSystemMaintenance.h"
#include "system/CSystemTime.h"

// The device pages an alarm panel's configuration window hosts beside its
// own: made through the window's page table, once, and shown at each visit.
namespace {

using YKConfig::EAlarmHostWindow;
using ykremwindow::AlarmHostWindowFixture;

// What a hosted page saw of its window.
struct SSeen {
    int made = 0;
    int shows = 0;
    std::vector<YKConfig::CDevConfigUnify*> hubs;  // at each show
};

// The real page, counting.
template <class Page>
class CCounted : public Page {
public:
    explicit CCounted(SSeen& seen) : Page(nullptr), m_seen(seen) { ++m_seen.made; }
    bool ShowWnd() override {
        ++m_seen.shows;
        m_seen.hubs.push_back(this->m_pDevConfigUnify);
        return Page::ShowWnd();
    }

private:
    SSeen& m_seen;
};

class AlarmHostHostedPagesTest : public AlarmHostWindowFixture {
protected:
    template <class Page>
    void ExpectHostedOnce(int item, const char* header) {
        SCOPED_TRACE(header);
        SSeen seen;
        SwapAlarmFactory(EAlarmHostWindow::Config, item,
                         [&seen](YKConfig::CDevConfigUnify*, QWidget*) -> YKConfig::CBaseDlgWithBusiness* {
                             return new CCounted<Page>(seen);
                         });
        YKConfig::CAlarmDeviceBaseUI* window = OpenPanel(kConfigWindow);
        ASSERT_NE(nullptr, window);
        ASSERT_TRUE(Click(item, 0));
        auto* page = dynamic_cast<Page*>(CurrentPage());
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(header, Header());
        ASSERT_TRUE(Click(0, 0));
        ASSERT_TRUE(Click(item, 0));
        EXPECT_EQ(page, CurrentPage());
        EXPECT_EQ(1, seen.made);
        EXPECT_EQ(2, seen.shows);
        const std::vector<YKConfig::CDevConfigUnify*> hubs(2, window->GetDevConfigUnify());
        EXPECT_EQ(hubs, seen.hubs) << "the hub is handed before the first show";
        TakeEvents();
    }
};

TEST_F(AlarmHostHostedPagesTest, TheTimePageOpensFromTheSystemGroup) {
    ExpectHostedOnce<YKConfig::CSystemTime>(1, "Time e.g. NTP,DST");
}

// The demo panel's document counts the time server's interval in hours: the
// panel holds one the page takes, so an Apply nobody touched is no error
// and a changed server goes out with the interval as read.
TEST_F(AlarmHostHostedPagesTest, TheTimePageSendsTheNtpRecordAsRead) {
    constexpr uint32_t kNtpGet = 224;
    constexpr uint32_t kNtpSet = 225;
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    ASSERT_TRUE(Click(1, 0));
    auto* page = dynamic_cast<YKConfig::CSystemTime*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    auto* interval = page->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Time"));
    auto* server = page->findChild<QLineEdit*>(QStringLiteral("m_plineEdit_Server"));
    auto* apply = page->findChild<QPushButton*>(QStringLiteral("m_pBtnApplyTime"));
    ASSERT_TRUE(interval && server && apply);
    EXPECT_EQ("24", interval->text().toStdString());
    TakeEvents();
    std::vector<uint8_t> before;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kNtpGet, -1, &before));

    YKConfig::CToolTip::HideTipImmediately();
    simctl::ClearCallLog();
    apply->click();
    EXPECT_FALSE(YKConfig::CToolTip::isVisible()) << YKConfig::CToolTip::text().toStdString();
    EXPECT_TRUE(TakeEvents().empty());
    std::vector<uint8_t> after;
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kNtpGet, -1, &after));
    EXPECT_EQ(before, after);

    server->setText(QStringLiteral("pool.example.org"));
    apply->click();
    EXPECT_FALSE(YKConfig::CToolTip::isVisible()) << YKConfig::CToolTip::text().toStdString();
    EXPECT_EQ(1u, kelotest::SetCalls(kNtpSet));
    ASSERT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, kNtpGet, -1, &after));
    ASSERT_GE(after.size(), 66u);
    EXPECT_EQ("pool.example.org", std::string(reinterpret_cast<const char*>(after.data())));
    EXPECT_EQ(before[64], after[64]) << "the interval as read";
    EXPECT_EQ(before[65], after[65]);
    YKConfig::CToolTip::HideTipImmediately();
}

TEST_F(AlarmHostHostedPagesTest, TheMaintenancePageOpensFromTheSystemGroup) {
    ExpectHostedOnce<YKConfig::CSystemMaintenance>(2, "System Maintenance");
}

TEST_F(AlarmHostHostedPagesTest, TheRS232PageOpensFromTheSystemGroup) {
    ExpectHostedOnce<YKConfig::CRS232Config>(3, "Configure RS232 parameters.");
}

}  // namespace
