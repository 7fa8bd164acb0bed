#ifndef KELO_MODULE_PREVIEWEX_CWINDOWUPDATESSWITCH_H
#define KELO_MODULE_PREVIEWEX_CWINDOWUPDATESSWITCH_H

#include "Movra.h"

namespace Kelo7310 {

// Turns a window's own painting off while the player library draws into it
// and on again afterwards. The core has no widgets: the user interface
// installs the one implementation at start; while none is installed the
// windows are left as they are.
class CWindowUpdatesSwitch {
public:
    virtual ~CWindowUpdatesSwitch() = default;
    virtual void SetUpdatesEnabled(MOVRA_HWND window, bool enabled) = 0;

    // Not owned; null uninstalls. Installed before the first fisheye view
    // starts, on the GUI thread.
    static void Install(CWindowUpdatesSwitch* updates);
    static CWindowUpdatesSwitch* Installed();
};

}  // namespace Kelo7310

#endif
