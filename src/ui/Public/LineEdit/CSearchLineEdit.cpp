#include "Public/LineEdit/CSearchLineEdit.h"

#include "Public/Validator/CRegExpValidator.h"
#include "ui_CSearchLineEditUi.h"

CSearchLineEdit::CSearchLineEdit(QWidget* parent) : QWidget(parent), ui(new KeloUiForMac::Ui_CSearchLineEditUi) {
    ui->setupUi(this);
    ui->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(ui->m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this, &CSearchLineEdit::SignalFilterChanged);
    connect(ui->m_pSearchBtn, &QPushButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

CSearchLineEdit::~CSearchLineEdit() { delete ui; }

void CSearchLineEdit::SetPlaceholderText(const QString& text) { ui->m_pFilterLineEdit->setPlaceholderText(text); }

QString CSearchLineEdit::GetCurrentFilterText() const { return ui->m_pFilterLineEdit->text(); }

void CSearchLineEdit::SetFocusToLineEdit() { ui->m_pFilterLineEdit->setFocus(Qt::OtherFocusReason); }

void CSearchLineEdit::SetFocusToButton() { ui->m_pSearchBtn->setFocus(Qt::OtherFocusReason); }

bool CSearchLineEdit::LineEditHasFocus() const { return ui->m_pFilterLineEdit->hasFocus(); }

void CSearchLineEdit::SetSelectContent(int start, int length) { ui->m_pFilterLineEdit->setSelection(start, length); }

void CSearchLineEdit::SetTooltipToLineEdit(const QString& text) { ui->m_pFilterLineEdit->setToolTip(text); }

void CSearchLineEdit::SetMaxLineEditLength(int maxBytes, QObject* validatorParent) {
    ui->m_pFilterLineEdit->setValidator(new CRegExpValidator(maxBytes, validatorParent));
}
