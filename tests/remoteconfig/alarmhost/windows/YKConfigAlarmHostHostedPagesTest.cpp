#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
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

TEST_F(AlarmHostHostedPagesTest, TheMaintenancePageOpensFromTheSystemGroup) {
    ExpectHostedOnce<YKConfig::CSystemMaintenance>(2, "System Maintenance");
}

TEST_F(AlarmHostHostedPagesTest, TheRS232PageOpensFromTheSystemGroup) {
    ExpectHostedOnce<YKConfig::CRS232Config>(3, "Configure RS232 parameters.");
}

}  // namespace
