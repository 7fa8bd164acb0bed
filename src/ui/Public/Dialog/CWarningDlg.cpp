#include "Public/Dialog/CWarningDlg.h"

#include "Public/CModalSeam.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>
#include <QWidget>

KELO_WIDGET_NS_BEGIN

#include "ui_CWarnDlgClass.h"

CWarningDlg::CWarningDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_CWarnDlgClass>()) {
    // The form is laid on the content frame itself, which keeps its name.
    m_ui->setupUi(GetSetUpUiWidget());
}

CWarningDlg::~CWarningDlg() = default;

void CWarningDlg::SetText(const QString& text) { m_ui->m_pInfoLabel->setText(text); }

int CWarningDlg::Run(const QString& title, const QString& text, QWidget* parent, bool question) {
    CWarningDlg dialog(parent);
    dialog.SetTitle(title);
    dialog.SetText(text);
    dialog.SetShowCloseBtn(true);
    dialog.SetBottomVisible(question);
    return CModalSeam::ExecDialog(dialog);
}

int CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    return Run(title, text, parent, false);
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent) {
    return Run(title, text, parent, true);
}

void CWarningDlg::showEvent(QShowEvent* event) {
    CBaseDialog::showEvent(event);
    // One line, however long: the box widens instead.
    m_ui->m_pInfoLabel->setWordWrap(false);
    m_ui->gridLayout->activate();
    const QMargins frame = layout()->contentsMargins();
    const int width = m_ui->gridLayout->totalMinimumSize().width() + frame.left() + frame.right() + 50;
    int height = m_ui->gridLayout->hasHeightForWidth() ? m_ui->gridLayout->totalHeightForWidth(width)
                                                       : m_ui->gridLayout->totalMinimumSize().height();
    height += frame.top() + frame.bottom();
    setFixedSize(qMax(width, 302), qMax(height, 227));
}

KELO_WIDGET_NS_END
