/*
 * Holds one process-wide log writer pointer in an atomic: the release store and acquire load let a
 * reading thread see the writer's finished construction.
 */
#include "CCapabilityLogProvider.h"

#include <atomic>

namespace KELO_CORE_NS {

namespace {
std::atomic<CCapabilityLogProvider*> g_capabilityLogProvider{nullptr};
}  // namespace

void CCapabilityLogProvider::Install(CCapabilityLogProvider* provider) {
    g_capabilityLogProvider.store(provider, std::memory_order_release);
}

CCapabilityLogProvider* CCapabilityLogProvider::Get() {
    return g_capabilityLogProvider.load(std::memory_order_acquire);
}

}  // namespace KELO_CORE_NS
