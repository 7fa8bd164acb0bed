#ifndef KELO_UI_CGUIDEDIALOG_H
#define KELO_UI_CGUIDEDIALOG_H

#include "Public/Dialog/CBaseDialog.h"

// The add-device wizard; exec() ends accepted when the operator finished it.
// So far a frame with its title and Confirm; the wizard's steps come with
// the dialog itself.
class CGuideDialog : public CBaseDialog {
    Q_OBJECT

public:
    explicit CGuideDialog(QWidget* parent);
};

#endif
