#include "Public/Dialog/CWarningDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include "Public/CModalSeam.h"

KELO_WIDGET_NS_BEGIN

CWarningDlg::CWarningDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    // The form is laid on the content frame itself.
    QWidget* form = GetSetUpUiWidget();
    m_formLayout = new QGridLayout(form);
    m_formLayout->setObjectName(QStringLiteral("gridLayout"));
    m_formLayout->setSpacing(6);
    m_formLayout->setContentsMargins(52, -1, 52, -1);
    m_pIconLabel = new QLabel(form);
    m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pIconLabel->setPixmap(QPixmap(QStringLiteral(":/images/Dialog/Info.png")));
    m_formLayout->addWidget(m_pIconLabel, 0, 0, 1, 1);
    m_pInfoLabel = new QLabel(form);
    m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
    m_formLayout->addWidget(m_pInfoLabel, 0, 1, 1, 1);
}

void CWarningDlg::SetText(const QString& text) { m_pInfoLabel->setText(text); }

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
    m_pInfoLabel->setWordWrap(false);
    m_formLayout->activate();
    const QMargins frame = layout()->contentsMargins();
    const int width = m_formLayout->totalMinimumSize().width() + frame.left() + frame.right() + 50;
    int height = m_formLayout->hasHeightForWidth() ? m_formLayout->totalHeightForWidth(width)
                                                   : m_formLayout->totalMinimumSize().height();
    height += frame.top() + frame.bottom();
    setFixedSize(qMax(width, 302), qMax(height, 227));
}

KELO_WIDGET_NS_END
