#include "playback/CBasePlayWnd.h"

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool modal) : CBaseDialog(parent, true, true, false, false, true) {
    SetTitle(tr("Open Video File"));
    setWindowTitle(GetTitle());
    setModal(modal);
}
