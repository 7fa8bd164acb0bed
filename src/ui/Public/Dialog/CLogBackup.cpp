#include "Public/Dialog/CLogBackup.h"

#include <QGridLayout>
#include <QLabel>

#include "Public/ComboBox/CPathComboBox.h"
#include "Public/ToolTip/CToolTip.h"

KELO_WIDGET_NS_BEGIN

CLogBackup::CLogBackup(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {
    auto* form = new QWidget;
    auto* grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("gridLayout"));
    auto* label = new QLabel(tr("File Path:"), form);
    label->setObjectName(QStringLiteral("label_2"));
    m_pBackcBox = new CPathComboBox(form);
    m_pBackcBox->setObjectName(QStringLiteral("pBackcBox"));
    if constexpr (kKeloLibraryBuild) {
        form->setObjectName(QStringLiteral("UiLogBackup"));
        grid->setContentsMargins(9, 9, 9, 0);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFixedWidth(150);
        m_pBackcBox->setFixedWidth(270);
    } else {
        form->setObjectName(QStringLiteral("KeloUiForMac__UiLogBackup"));
        grid->setContentsMargins(-1, 20, -1, 20);
        label->setFixedHeight(22);
        label->setSizePolicy(QSizePolicy::Fixed, label->sizePolicy().verticalPolicy());
    }
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(m_pBackcBox, 1, 0, 1, 2);
    SetContentWnd(form);

    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    if constexpr (kKeloLibraryBuild) {
        RemoveMargin();
        SetFixedSizeWithMargin(288, 55);
        SetBottomFixLocation(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_pBackcBox->SetDefaultFileName(tr("Log"));
    } else {
        setFixedSize(300, 180);
    }
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    m_pBackcBox->SetPathTitle(tr("Select Log Backup File"));
    m_pBackcBox->SetFileMode(0);
    m_pBackcBox->SetFilter(QStringLiteral("XML(*.xml)"));
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CLogBackup::OnAccepted);
}

void CLogBackup::OnAccepted() {
    const QString path = m_pBackcBox->currentText();
    if (path.isEmpty()) {
        CToolTip::showText(m_pBackcBox->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."), m_pBackcBox);
        return;
    }
    emit SignalAccepted(path);
    accept();
}

KELO_WIDGET_NS_END
