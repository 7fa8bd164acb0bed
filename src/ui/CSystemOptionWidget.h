#ifndef KELO_UI_CSYSTEMOPTIONWIDGET_H
#define KELO_UI_CSYSTEMOPTIONWIDGET_H

#include "Public/Dialog/CBaseDialog.h"

// The system options dialog, opened on one of its pages. So far a frame with
// its title and Confirm; the pages come with the dialog itself.
class CSystemOptionWidget : public CBaseDialog {
    Q_OBJECT

public:
    explicit CSystemOptionWidget(QWidget* parent);

    // Opens the dialog on that page (0 the first).
    void OnShowSystemOption(int page);
    int CurrentPage() const { return m_page; }

private:
    int m_page = 0;
};

#endif
