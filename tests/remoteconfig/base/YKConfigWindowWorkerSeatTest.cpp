#include "CWindowWorkerSeat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A worker's seat on its window's roster: what a window's close stops, and
// what it no longer reaches once the seat left, moved or outlived it.
namespace {

using YKConfig::CWindowWorkers;
using YKConfig::CWindowWorkerSeat;

TEST(WindowWorkerSeat, TheCloseStopsEverySeatStillOnItsRosterOnce) {
    const struct {
        const char* name;
        // What happens to the seat after it joined the first roster.
        std::function<void(CWindowWorkerSeat&, const std::shared_ptr<CWindowWorkers>& other)> then;
        int stopsByFirst;
        int stopsByOther;
    } cases[] = {
        {"stays", [](CWindowWorkerSeat&, const std::shared_ptr<CWindowWorkers>&) {}, 1, 0},
        {"joins none", [](CWindowWorkerSeat& seat, const std::shared_ptr<CWindowWorkers>&) { seat.Join(nullptr); }, 0,
         0},
        {"leaves", [](CWindowWorkerSeat& seat, const std::shared_ptr<CWindowWorkers>&) { seat.Leave(); }, 0, 0},
        {"moves", [](CWindowWorkerSeat& seat, const std::shared_ptr<CWindowWorkers>& other) { seat.Join(other); }, 0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto first = std::make_shared<CWindowWorkers>();
        const auto other = std::make_shared<CWindowWorkers>();
        int stops = 0;
        CWindowWorkerSeat seat([&stops] { ++stops; });
        seat.Join(first);
        c.then(seat, other);
        first->StopAll();
        EXPECT_EQ(c.stopsByFirst, stops);
        EXPECT_EQ(c.stopsByFirst != 0, seat.StoppedWithWindow());
        stops = 0;
        other->StopAll();
        EXPECT_EQ(c.stopsByOther, stops);
    }
}

// New work after a close is told again, until the next close.
TEST(WindowWorkerSeat, RearmingAfterACloseTellsAgainUntilTheNextClose) {
    const auto roster = std::make_shared<CWindowWorkers>();
    CWindowWorkerSeat seat;
    seat.Join(roster);
    EXPECT_FALSE(seat.StoppedWithWindow());
    roster->StopAll();
    EXPECT_TRUE(seat.StoppedWithWindow()) << "a seat without a stop still hears the close";
    seat.Rearm();
    EXPECT_FALSE(seat.StoppedWithWindow());
    roster->StopAll();
    EXPECT_TRUE(seat.StoppedWithWindow()) << "the seat stays on its roster";
}

// A stop that ends another worker (its seat goes with it) while the close
// walks the roster: the gone seat is not reached, and one that outlives its
// roster leaves nothing behind.
TEST(WindowWorkerSeat, SeatsGoneDuringTheCloseOrAfterTheirRosterAreNotReached) {
    auto roster = std::make_shared<CWindowWorkers>();
    std::vector<std::string> stopped;
    auto second = std::make_unique<CWindowWorkerSeat>([&stopped] { stopped.push_back("second"); });
    CWindowWorkerSeat first([&] {
        stopped.push_back("first");
        second.reset();
    });
    first.Join(roster);
    second->Join(roster);
    roster->StopAll();
    EXPECT_EQ(std::vector<std::string>{"first"}, stopped);

    auto outliving = std::make_unique<CWindowWorkerSeat>();
    outliving->Join(roster);
    roster.reset();
    outliving.reset();
}

}  // namespace
