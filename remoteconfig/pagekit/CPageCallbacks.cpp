#include "CPageCallbacks.h"

#include <new>

namespace YKConfig {

void* CPageCallbacks::Attach(std::function<void(int)> sink) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::unique_ptr<STicket> ticket(new (std::nothrow) STicket{this, m_next});
    if (!ticket) {
        return nullptr;
    }
    ++m_next;
    m_sinks[ticket->key] = std::move(sink);
    m_tickets.push_back(std::move(ticket));
    return m_tickets.back().get();
}

void CPageCallbacks::Detach(void* ticket) {
    if (ticket == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.erase(static_cast<STicket*>(ticket)->key);
}

void CPageCallbacks::Deliver(void* ticket, int value) {
    if (ticket == nullptr) {
        return;
    }
    const STicket* held = static_cast<STicket*>(ticket);
    held->owner->DeliverTo(held->key, value);
}

void CPageCallbacks::DeliverTo(uint64_t key, int value) {
    // Held while the sink runs, so a page detaching on the GUI thread
    // waits for a value already on its way rather than being left behind.
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sinks.find(key);
    if (found != m_sinks.end()) {
        found->second(value);
    }
}

}  // namespace YKConfig
