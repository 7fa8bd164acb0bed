#include "Public/Dialog/CInputInfoDlg.h"

#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "Public/LineEdit/CValidateLineEdit.h"

KELO_WIDGET_NS_BEGIN

#include "ui_CInputInfoClass.h"

CInputInfoDlg::CInputInfoDlg(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_CInputInfoClass>()) {
    auto* form = new QWidget;
    if constexpr (kKeloLibraryBuild) {
        form->setObjectName(QStringLiteral("CInputInfoClass"));
    }
    m_ui->setupUi(form);
    // The frame lays the form out: room for its hand-placed row.
    form->setMinimumSize(281, 42);
    SetContentWnd(form);
    m_ui->m_pEditName->setValidator(new CRegExpValidator(64, this));
    setFixedSize(324, 160);
    m_ui->m_pEditName->setFocus();
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

CInputInfoDlg::~CInputInfoDlg() = default;

void CInputInfoDlg::SetName(QString name) { m_ui->m_pEditName->setText(name); }

QLineEdit* CInputInfoDlg::NameEdit() const { return m_ui->m_pEditName; }

QString CInputInfoDlg::GetName() const { return m_ui->m_pEditName->text().trimmed(); }

void CInputInfoDlg::ClickedOKBtn() {
    const QPoint corner = m_ui->m_pEditName->mapToGlobal(QPoint(0, 0));
    const QString name = GetName();
    if (name.isEmpty()) {
        CToolTip::showText(corner, tr("Name cannot be empty."), m_ui->m_pEditName);
        return;
    }
    emit ClickedOKSig(name, corner);
}

KELO_WIDGET_NS_END
