#include "PreviewEx/CWindowUpdatesSwitch.h"

#include <atomic>

namespace Kelo7310 {

namespace {

std::atomic<CWindowUpdatesSwitch*> g_windowUpdates{nullptr};

}  // namespace

void CWindowUpdatesSwitch::Install(CWindowUpdatesSwitch* updates) { g_windowUpdates.store(updates); }

CWindowUpdatesSwitch* CWindowUpdatesSwitch::Installed() { return g_windowUpdates.load(); }

}  // namespace Kelo7310
