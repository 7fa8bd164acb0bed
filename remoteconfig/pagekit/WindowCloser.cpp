#include "WindowCloser.h"

#include <atomic>

namespace YKConfig {

namespace {

std::atomic<WindowCloseFunction> g_close{nullptr};

}  // namespace

void SetWindowCloser(WindowCloseFunction close) { g_close.store(close); }

int CloseConfigWindow(int handle, int reason) {
    const WindowCloseFunction close = g_close.load();
    return close != nullptr ? close(handle, reason) : 0;
}

}  // namespace YKConfig
