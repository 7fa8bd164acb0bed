#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Public/CGeneralHandleException.h"
#include "Public/CHandle.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"
#include "Public/CPublishedValue.h"
#include "Public/CRelinkableHandle.h"

namespace kelo_handle_test {

// A managed object: a subject with a published state, like a device.
class Device : public Kelo7310::CObservable {
public:
    explicit Device(int key) : key(key) {}
    void NotifyObservers(int state) {
        Kelo7310::CPublishedValue<int>::Scope published(m_state, state);
        Kelo7310::CObservable::NotifyObservers();
    }
    int GetNotifyState() const { return m_state; }
    int key;

private:
    Kelo7310::CPublishedValue<int> m_state{0};
};

class OtherKind : public Kelo7310::CObservable {};

// Watches a device through a handle, as item models and guards do: in
// Update it asks Empty() first, then reads the published state.
class HandleWatcher : public Kelo7310::CObserver {
public:
    explicit HandleWatcher(const Kelo7310::CHandle<Device>& handle) : m_handle(handle) {
        RegisterWith(m_handle.GetObservable());
    }
    ~HandleWatcher() override { UnregisterWith(m_handle.GetObservable()); }

    void Update() override {
        if (m_handle.Empty()) {
            seen.push_back(-1);
        } else {
            seen.push_back(m_handle->GetNotifyState());
        }
    }
    std::vector<int> seen;

private:
    Kelo7310::CHandle<Device> m_handle;
};

}  // namespace kelo_handle_test

TEST(Handle, EmptyHandleThrowsOnDereference) {
    using kelo_handle_test::Device;
    const Kelo7310::CHandle<Device> handle;
    EXPECT_TRUE(handle.Empty());
    try {
        (void)handle->key;
        ADD_FAILURE() << "no exception";
    } catch (const Kelo7310::CGeneralHandleException<Device>& e) {
        EXPECT_STREQ(e.what(), "empty Handle cannot be dereferenced");
    }
    EXPECT_THROW(handle.CurrentLink(), Kelo7310::CHandleException);
    // One exception type per kind of handle.
    bool caughtAsOtherKind = false;
    try {
        handle.CurrentLink();
    } catch (const Kelo7310::CGeneralHandleException<kelo_handle_test::OtherKind>&) {
        caughtAsOtherKind = true;
    } catch (const Kelo7310::CHandleException&) {
    }
    EXPECT_FALSE(caughtAsOtherKind);
}

TEST(Handle, ClearIsSeenByEveryCopyWithItsNotification) {
    using kelo_handle_test::Device;
    Device* device = new Device(7);
    Kelo7310::CRelinkableHandle<Device> owned(device, true);
    const Kelo7310::CHandle<Device> copied(owned);
    Kelo7310::CHandle<Device> assigned;
    assigned = copied;
    std::vector<Kelo7310::CHandle<Device>> inAList{assigned};

    EXPECT_EQ(copied->key, 7);
    EXPECT_EQ(assigned.CurrentLink(), device);

    kelo_handle_test::HandleWatcher watcher(copied);
    bool emptyInsideClear = false;
    struct EmptyProbe : Kelo7310::CObserver {
        const Kelo7310::CHandle<Device>* handle = nullptr;
        bool* emptySeen = nullptr;
        void Update() override { *emptySeen = handle->Empty(); }
    } probe;
    probe.handle = &inAList[0];
    probe.emptySeen = &emptyInsideClear;
    probe.RegisterWith(assigned.GetObservable());

    // Removal by the owner: clear first, then delete.
    owned.Clear();
    delete device;

    EXPECT_TRUE(emptyInsideClear);
    EXPECT_EQ(watcher.seen, (std::vector<int>{-1}));
    const Kelo7310::CHandle<Device>* everyCopy[] = {&owned, &copied, &assigned, &inAList[0]};
    for (const Kelo7310::CHandle<Device>* h : everyCopy) {
        EXPECT_TRUE(h->Empty());
        EXPECT_THROW((void)(*h)->key, Kelo7310::CGeneralHandleException<Device>);
        EXPECT_TRUE(*h == owned);
    }

    // Clearing twice tells nobody again.
    owned.Clear();
    EXPECT_EQ(watcher.seen.size(), 1u);
    probe.UnregisterWith(assigned.GetObservable());
}

TEST(Handle, EqualityAndOrderFollowTheSharedLink) {
    using kelo_handle_test::Device;
    Device device(1);
    Kelo7310::CRelinkableHandle<Device> first(&device, true);
    Kelo7310::CRelinkableHandle<Device> second(&device, true);
    const Kelo7310::CHandle<Device> copyOfFirst(first);

    EXPECT_TRUE(copyOfFirst == first);
    EXPECT_FALSE(first == second);  // separate links, same object
    EXPECT_TRUE(first != second);
    EXPECT_FALSE(copyOfFirst < first);
    EXPECT_FALSE(first < copyOfFirst);
    EXPECT_NE(first < second, second < first);

    std::map<Kelo7310::CHandle<Device>, int> guards;
    guards[first] = 10;
    guards[second] = 20;
    EXPECT_EQ(guards.size(), 2u);
    EXPECT_EQ(guards[copyOfFirst], 10);

    // Self-assignment and re-assignment of the same link keep the handle.
    Kelo7310::CHandle<Device> h(first);
    h = h;
    h = copyOfFirst;
    EXPECT_TRUE(h == first);
    h = second;
    EXPECT_TRUE(h == second);
    first.Clear();
    second.Clear();
}

TEST(Handle, WatcherHearsEachObjectNotificationOnceWithItsState) {
    using kelo_handle_test::Device;
    Device device(3);
    Kelo7310::CRelinkableHandle<Device> owned(&device, true);
    {
        kelo_handle_test::HandleWatcher watcher(owned);
        device.NotifyObservers(4);
        device.NotifyObservers(5);
        EXPECT_EQ(watcher.seen, (std::vector<int>{4, 5}));
        owned.Clear();
        EXPECT_EQ(watcher.seen, (std::vector<int>{4, 5, -1}));
        device.NotifyObservers(6);  // the cleared link no longer observes
        EXPECT_EQ(watcher.seen.size(), 3u);
    }
}

TEST(Handle, LinkToChangesAndNotifiesOnlyWhenSomethingChanges) {
    using kelo_handle_test::Device;
    Device device(1);
    Device other(2);
    Kelo7310::CRelinkableHandle<Device> owned(&device, true);
    kelo_handle_test::HandleWatcher watcher(owned);

    owned.LinkTo(&device, true);  // nothing to change: nobody is told
    EXPECT_TRUE(watcher.seen.empty());

    owned.LinkTo(&device, false);  // stops observing the object, and says so
    EXPECT_EQ(watcher.seen, (std::vector<int>{0}));
    device.NotifyObservers(8);
    EXPECT_EQ(watcher.seen.size(), 1u);

    owned.LinkTo(&device, true);  // observes again
    device.NotifyObservers(9);
    EXPECT_EQ(watcher.seen, (std::vector<int>{0, 0, 9}));

    owned.LinkTo(&other, true);  // every copy follows a relink
    const Kelo7310::CHandle<Device> copy(owned);
    EXPECT_EQ(copy->key, 2);
    device.NotifyObservers(10);
    other.NotifyObservers(11);
    EXPECT_EQ(watcher.seen, (std::vector<int>{0, 0, 9, 0, 11}));

    // A link without target but without the empty mark still reads empty.
    owned.LinkTo(nullptr, false);
    EXPECT_TRUE(copy.Empty());
    owned.LinkTo(&other, false);
    EXPECT_FALSE(copy.Empty());
    owned.Clear();
}

TEST(Handle, LastHandleGoneLeavesTheLivingObject) {
    using kelo_handle_test::Device;
    Device device(1);
    {
        Kelo7310::CHandle<Device> handle(&device, true);
        Kelo7310::CHandle<Device> copy(handle);
        struct Counter : Kelo7310::CObserver {
            int updates = 0;
            void Update() override { ++updates; }
        } counter;
        counter.RegisterWith(copy.GetObservable());
        device.NotifyObservers(1);
        EXPECT_EQ(counter.updates, 1);
        counter.UnregisterWith(copy.GetObservable());
    }
    // The link was destroyed with the last handle and left the object: a
    // notification must not reach freed memory.
    EXPECT_NO_THROW(device.NotifyObservers(2));

    // Observers still registered with a link leave it when the link goes;
    // their own destructors would otherwise reach the freed link.
    struct Counter : Kelo7310::CObserver {
        int updates = 0;
        void Update() override { ++updates; }
    } stillRegistered;
    {
        Kelo7310::CHandle<Device> handle(&device, true);
        stillRegistered.RegisterWith(handle.GetObservable());
        device.NotifyObservers(3);
        EXPECT_EQ(stillRegistered.updates, 1);
    }
    device.NotifyObservers(4);
    EXPECT_EQ(stillRegistered.updates, 1);
}

TEST(Handle, CopiesAcrossThreadsWhileTheOwnerClears) {
    using kelo_handle_test::Device;
    auto device = std::make_unique<Device>(5);
    Kelo7310::CRelinkableHandle<Device> owned(device.get(), true);
    std::atomic<bool> go{false};
    std::atomic<int> emptySeen{0};
    std::vector<std::thread> users;
    for (int t = 0; t < 4; ++t) {
        users.emplace_back([&] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 2000; ++i) {
                Kelo7310::CHandle<Device> copy(owned);
                Kelo7310::CHandle<Device> other;
                other = copy;
                try {
                    Device* d = other.CurrentLink();
                    (void)d;
                } catch (const Kelo7310::CHandleException&) {
                    ++emptySeen;
                }
            }
        });
    }
    go = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Device* d = owned.CurrentLink();
    owned.Clear();
    device.reset();
    (void)d;
    for (auto& t : users) {
        t.join();
    }
    EXPECT_TRUE(owned.Empty());
}

// A worker's pin keeps the object for it while the owner removes it: the link
// is emptied at once, the delete waits for the pin. The owner's own pin does
// not hold its delete.
TEST(Handle, APinKeepsTheObjectUntilItsThreadReleasesIt) {
    struct Counted : Kelo7310::CObservable {
        explicit Counted(std::atomic<bool>& flag) : gone(flag) {}
        ~Counted() override { gone = true; }
        std::atomic<bool>& gone;
        int value = 7;
    };
    std::atomic<bool> gone{false};
    Kelo7310::CRelinkableHandle<Counted> owned(new Counted(gone), true);
    const Kelo7310::CHandle<Counted> copy(owned);
    std::atomic<bool> pinned{false};
    std::atomic<bool> release{false};
    int seen = 0;
    std::thread worker([&] {
        const Kelo7310::CHandle<Counted>::CPin pin = copy.Pin();
        pinned = true;
        while (!release.load()) {
            std::this_thread::yield();
        }
        seen = pin->value;
    });
    while (!pinned.load()) {
        std::this_thread::yield();
    }
    std::thread owner([&] { owned.ClearAndDelete(); });
    while (!copy.Empty()) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(copy.Pin()) << "an emptied link gives no pin";
    EXPECT_FALSE(gone.load()) << "deleted under the worker's pin";
    release = true;
    worker.join();
    owner.join();
    EXPECT_EQ(7, seen);
    EXPECT_TRUE(gone.load());

    std::atomic<bool> ownGone{false};
    Kelo7310::CRelinkableHandle<Counted> self(new Counted(ownGone), true);
    {
        const Kelo7310::CHandle<Counted>::CPin pin = self.Pin();
        ASSERT_TRUE(pin);
        self.ClearAndDelete();
        EXPECT_TRUE(ownGone.load());
    }
}
