#ifndef KELO_UI_PUBLIC_CWIDGETUPDATESSWITCH_H
#define KELO_UI_PUBLIC_CWIDGETUPDATESSWITCH_H

#include "PreviewEx/CWindowUpdatesSwitch.h"

// The program's way to keep a widget from painting over what the player
// library draws into its native window: the widget is found by its window
// id; an id of no widget of this process is left alone.
class CWidgetUpdatesSwitch : public Kelo7310::CWindowUpdatesSwitch {
public:
    void SetUpdatesEnabled(MOVRA_HWND window, bool enabled) override;

    // Installs the program's one instance; at start, on the GUI thread.
    static void Install();
};

#endif
