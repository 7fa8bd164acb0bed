#include "CSystemOptionWidget.h"

CSystemOptionWidget::CSystemOptionWidget(QWidget* parent) : CBaseDialog(parent, true, true, false, false, true) {
    SetTitle(tr("System Option"));
    setWindowTitle(GetTitle());
}

void CSystemOptionWidget::OnShowSystemOption(int page) { m_page = page; }
