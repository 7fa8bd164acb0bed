#ifndef KELO_UI_PLAYBACK_CBASEPLAYWND_H
#define KELO_UI_PLAYBACK_CBASEPLAYWND_H

#include "Public/Dialog/CBaseDialog.h"

// The player window for local record files. So far a frame with its title
// and Confirm; the player comes with the window itself.
class CBasePlayWnd : public CBaseDialog {
    Q_OBJECT

public:
    CBasePlayWnd(QWidget* parent, bool modal);
};

#endif
