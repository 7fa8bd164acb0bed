#include "Public/Dialog/CLogBackup.h"

#include "Public/ToolTip/CToolTip.h"

// What the form's generated header includes, before the form opens in the
// widget namespace (as the dialog frame does).
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "Public/ComboBox/CPathComboBox.h"

KELO_WIDGET_NS_BEGIN

#include "ui_UiLogBackup.h"

CLogBackup::CLogBackup(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<KeloUiForMac::Ui_UiLogBackup>()) {
    auto* form = new QWidget;
    if constexpr (kKeloLibraryBuild) {
        form->setObjectName(QStringLiteral("UiLogBackup"));
    }
    m_ui->setupUi(form);
    if constexpr (kKeloLibraryBuild) {
        // The library's measures: a left-aligned label of free height and
        // fixed widths, the bottom margin left to the frame.
        m_ui->gridLayout->setContentsMargins(9, 9, 9, 0);
        QLabel* label = m_ui->label_2;
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        label->setMinimumHeight(0);
        label->setMaximumHeight(QWIDGETSIZE_MAX);
        label->setFixedWidth(150);
        m_ui->pBackcBox->setFixedWidth(270);
    }
    SetContentWnd(form);

    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    if constexpr (kKeloLibraryBuild) {
        RemoveMargin();
        SetFixedSizeWithMargin(288, 55);
        SetBottomFixLocation(true);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_ui->pBackcBox->SetDefaultFileName(tr("Log"));
    } else {
        setFixedSize(300, 180);
    }
    SetShowCloseBtn(true);
    SetOKBtnBehavior(false);
    m_ui->pBackcBox->SetPathTitle(tr("Select Log Backup File"));
    m_ui->pBackcBox->SetFileMode(0);
    m_ui->pBackcBox->SetFilter(QStringLiteral("XML(*.xml)"));
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CLogBackup::OnAccepted);
}

CLogBackup::~CLogBackup() = default;

CPathComboBox* CLogBackup::PathBox() const { return m_ui->pBackcBox; }

void CLogBackup::OnAccepted() {
    const QString path = m_ui->pBackcBox->currentText();
    if (path.isEmpty()) {
        CToolTip::showText(m_ui->pBackcBox->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."),
                           m_ui->pBackcBox);
        return;
    }
    emit SignalAccepted(path);
    accept();
}

KELO_WIDGET_NS_END
