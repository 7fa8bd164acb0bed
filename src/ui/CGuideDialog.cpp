#include "CGuideDialog.h"

CGuideDialog::CGuideDialog(QWidget* parent) : CBaseDialog(parent, true, true, false, false, true) {
    SetTitle(tr("Open Guide"));
    setWindowTitle(GetTitle());
}
