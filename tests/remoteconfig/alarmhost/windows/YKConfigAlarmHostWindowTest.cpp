#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "remoteconfig/AlarmHostWindowFixture.h"

namespace {

using ykremwindow::AlarmHostWindowFixture;
using Entries = std::vector<std::pair<int, int>>;

class AlarmHostWindowTest : public AlarmHostWindowFixture {};

// The demo panel keeps the entries its documents, counts and reads offer:
// no DDNS, PPPoE or UPnP in its documents, no disk, no event or video
// picture answers; its RS-485 bus offers the RS-485 page.
TEST_F(AlarmHostWindowTest, TheDemoPanelsConfigurationTreeKeepsWhatThePanelOffers) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    const Entries expected = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},  // system
        {1, 0}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},          // network
        {2, 2},                                                          // history kept without disks
        {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7},  // zones and outputs
        {4, 0}, {4, 1}, {4, 2}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8},  // points and peripherals
        {5, 2}, {5, 3},                                                  // LED only
    };
    EXPECT_EQ(expected, TreeEntries());
    EXPECT_EQ("Display device information.", Header());
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
