#ifndef YK_CONFIG_PAGEKIT_CPAGECALLBACKS_H
#define YK_CONFIG_PAGEKIT_CPAGECALLBACKS_H

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace YKConfig {

// Where an SDK callback of a page finds the page. The SDK hands a callback
// only the user pointer it was started with and may still call it after
// the page ended the session (a stop that failed, a level already on its
// way), so the pointer names a ticket of this registry, never the page.
// Tickets live as long as the registry: a late call finds its ticket
// detached and is dropped, and no later session reuses it. The registry
// belongs to the page services, which outlive the SDK's sessions.
class CPageCallbacks {
public:
    CPageCallbacks() = default;
    CPageCallbacks(const CPageCallbacks&) = delete;
    CPageCallbacks& operator=(const CPageCallbacks&) = delete;

    // A ticket that hands each value to `sink` until it is detached; null
    // when there is no memory for it.
    void* Attach(std::function<void(int)> sink);
    // After this returns, no value reaches the ticket's sink, and no call
    // is still running in it.
    void Detach(void* ticket);
    // From the SDK's thread: the value to the ticket's sink, if attached.
    static void Deliver(void* ticket, int value);

private:
    struct STicket {
        CPageCallbacks* owner;
        uint64_t key;
    };
    void DeliverTo(uint64_t key, int value);

    std::mutex m_mutex;
    std::map<uint64_t, std::function<void(int)>> m_sinks;
    std::vector<std::unique_ptr<STicket>> m_tickets;
    uint64_t m_next = 1;
};

}  // namespace YKConfig

#endif
