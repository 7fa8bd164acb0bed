#ifndef YK_CONFIG_PAGEKIT_WINDOWCLOSER_H
#define YK_CONFIG_PAGEKIT_WINDOWCLOSER_H

namespace YKConfig {

// After a reboot, a reset or an import the device is gone and a page closes
// its window, with the reason the host is told. The window dispatch does
// the closing; it installs itself here when the library is loaded, so pages
// reach it without including the dispatch, which knows every window and so
// every page.
using WindowCloseFunction = int (*)(int handle, int reason);
void SetWindowCloser(WindowCloseFunction close);
// The dispatch's answer (1 when a window was closed); 0 when none is
// installed.
int CloseConfigWindow(int handle, int reason);

// While a page's long operation runs on the device (an upgrade), the
// operator must not work in its window; the dispatch, which knows the
// windows by handle, locks and unlocks them for the pages.
using WindowEnableFunction = bool (*)(int handle, bool enable);
void SetWindowEnabler(WindowEnableFunction enable);
// True when the window of the handle was found in the other state and put
// in this one; false when none is installed, none has the handle or it was
// so already.
bool EnableConfigWindow(int handle, bool enable);

}  // namespace YKConfig

#endif
