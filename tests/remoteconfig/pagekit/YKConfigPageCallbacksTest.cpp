// The tickets through which the SDK's callbacks reach a page: a value goes
// to the sink of an attached ticket only, a late value of a detached one is
// dropped and never reaches a later page, and a detach waits for a value
// already being handed on.

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "CPageCallbacks.h"
#include "IPageServices.h"

namespace {

using YKConfig::CPageCallbacks;

TEST(PageCallbacksTest, AValueReachesOnlyTheSinkOfItsAttachedTicket) {
    CPageCallbacks callbacks;
    std::vector<int> first;
    std::vector<int> second;
    void* one = callbacks.Attach([&first](int value) { first.push_back(value); });
    ASSERT_NE(nullptr, one);
    CPageCallbacks::Deliver(one, 7);
    callbacks.Detach(one);
    // The level of the ended connection still on its way, then a new
    // connection of another page.
    CPageCallbacks::Deliver(one, 8);
    void* two = callbacks.Attach([&second](int value) { second.push_back(value); });
    ASSERT_NE(nullptr, two);
    EXPECT_NE(one, two) << "a ticket is never handed out again";
    CPageCallbacks::Deliver(one, 9);
    CPageCallbacks::Deliver(two, 10);
    CPageCallbacks::Deliver(nullptr, 11);
    callbacks.Detach(nullptr);
    callbacks.Detach(one);  // twice: nothing more happens
    EXPECT_EQ(std::vector<int>{7}, first);
    EXPECT_EQ(std::vector<int>{10}, second);

    // Every services object carries its own registry.
    YKConfig::IPageServices services;
    void* own = services.Callbacks().Attach([](int) {});
    ASSERT_NE(nullptr, own);
    services.Callbacks().Detach(own);
}

TEST(PageCallbacksTest, ADetachWaitsForAValueBeingHandedOn) {
    CPageCallbacks callbacks;
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
    int handed = 0;
    void* ticket = callbacks.Attach([&](int value) {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [&released] { return released; });
        handed = value;
    });
    ASSERT_NE(nullptr, ticket);
    std::thread sdk([ticket] { CPageCallbacks::Deliver(ticket, 42); });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&entered] { return entered; });
    }
    std::future<void> detach = std::async(std::launch::async, [&callbacks, ticket] { callbacks.Detach(ticket); });
    // The sink is still running: the detach cannot have returned.
    EXPECT_EQ(std::future_status::timeout, detach.wait_for(std::chrono::seconds(0)));
    {
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
    }
    changed.notify_all();
    detach.get();
    sdk.join();
    EXPECT_EQ(42, handed);
}

}  // namespace
