#include "Public/Dialog/CInputInfoDlg.h"

#include <QHBoxLayout>
#include <QLabel>

#include "Public/LineEdit/CValidateLineEdit.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CRegExpValidator.h"

KELO_WIDGET_NS_BEGIN

CInputInfoDlg::CInputInfoDlg(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    auto* form = new QWidget;
    form->setObjectName(kKeloLibraryBuild ? QStringLiteral("CInputInfoClass")
                                          : QStringLiteral("KeloUiForMac__CInputInfoClass"));
    form->setMinimumSize(281, 42);
    auto* layoutWidget = new QWidget(form);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(30, 20, 251, 22);
    auto* row = new QHBoxLayout(layoutWidget);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Name:"), layoutWidget);
    label->setObjectName(QStringLiteral("labelName"));
    label->setFixedWidth(90);
    row->addWidget(label);
    m_pEditName = new CValidateLineEdit(layoutWidget);
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    row->addWidget(m_pEditName);
    label->setBuddy(m_pEditName);
    SetContentWnd(form);
    m_pEditName->setValidator(new CRegExpValidator(64, this));
    setFixedSize(324, 160);
    m_pEditName->setFocus();
    SetOKBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CInputInfoDlg::ClickedOKBtn);
}

void CInputInfoDlg::SetName(QString name) { m_pEditName->setText(name); }

QString CInputInfoDlg::GetName() const { return m_pEditName->text().trimmed(); }

void CInputInfoDlg::ClickedOKBtn() {
    const QPoint corner = m_pEditName->mapToGlobal(QPoint(0, 0));
    const QString name = GetName();
    if (name.isEmpty()) {
        CToolTip::showText(corner, tr("Name cannot be empty."), m_pEditName);
        return;
    }
    emit ClickedOKSig(name, corner);
}

KELO_WIDGET_NS_END
