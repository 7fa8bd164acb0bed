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

}  // namespace YKConfig

#endif
