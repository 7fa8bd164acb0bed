#include "WindowCloser.h"

#include <atomic>

namespace YKConfig {

namespace {

std::atomic<WindowCloseFunction> g_close{nullptr};
std::atomic<WindowEnableFunction> g_enable{nullptr};

}  // namespace

void SetWindowCloser(WindowCloseFunction close) { g_close.store(close); }

int CloseConfigWindow(int handle, int reason) {
    const WindowCloseFunction close = g_close.load();
    return close != nullptr ? close(handle, reason) : 0;
}

void SetWindowEnabler(WindowEnableFunction enable) { g_enable.store(enable); }

bool EnableConfigWindow(int handle, bool enable) {
    const WindowEnableFunction function = g_enable.load();
    return function != nullptr && function(handle, enable);
}

}  // namespace YKConfig
