#include "image/CTriggerSet.h"

#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>

#include "CLabelLeft.h"
#include "Public/Overlay/CLabel.h"
#include "Public/Table/CTreeView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Validator/CIntValidator.h"
#include "YKConfigPageHelper.h"
#include "image/AtmFrameRules.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_CTriggerSet.h"
}  // namespace YKConfig

namespace YKConfig {

namespace {

constexpr int kTriggerWidth = 354;
constexpr int kTriggerHeight = 282;

}  // namespace

CTriggerSet::CTriggerSet(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_ui(std::make_unique<Ui_CTriggerSetClass>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    RemoveMargin();
    SetFixedSizeWithMargin(kTriggerWidth, kTriggerHeight);
    SetConfirmBtnText(tr("Save"));
    m_ui->m_pChannelTreeView->SetHeaderLabels({tr("All")});
    m_ui->m_pChannelTreeView->SetHeaderCheckState(0, false);
    m_ui->m_plineEdit_TimeDelay->setValidator(new CIntValidator(0, 3600, m_ui->m_plineEdit_TimeDelay));
    m_ui->m_plineEdit_TimeDelay->setToolTip(tr("Time delay range is 0 to 3600."));
    RouteConfirmToSave(this, &CTriggerSet::SlotSettings);
    connect(m_ui->m_pcheckBox_TimeDelay, &QCheckBox::stateChanged, this, &CTriggerSet::EnableTimeDelay);
    LetNumbersStand(this);
}

CTriggerSet::~CTriggerSet() = default;

void CTriggerSet::SetInitInfo() {
    CTreeView* view = m_ui->m_pChannelTreeView;
    for (const AtmFrameRules::STriggerRow& row :
         AtmFrameRules::TriggerRows(m_struTriggerChan, m_struIPParaCfg, m_iAnalogChanNum, m_iStartChan)) {
        const int at = view->AddBottomLevelItem();
        view->SetText(at, 0, row.text);
        view->SetCheckState(at, 0, false);
        view->SetUserDefineData(at, 0, row.channel, Qt::UserRole);
        if (row.checked) {
            view->SetCheckState(at, 0, true);
        }
    }
    const AtmFrameRules::SDelayForm delay = AtmFrameRules::DelayForm(m_struTriggerChan);
    m_ui->m_pcheckBox_TimeDelay->setChecked(delay.enabled);
    m_ui->m_plineEdit_TimeDelay->setText(delay.text);
    EnableTimeDelay(delay.enabled ? Qt::Checked : Qt::Unchecked);
}

void CTriggerSet::EnableTimeDelay(int iState) { m_ui->m_plineEdit_TimeDelay->setEnabled(iState == Qt::Checked); }

void CTriggerSet::SlotSettings() {
    QLineEdit* delayEdit = m_ui->m_plineEdit_TimeDelay;
    if (delayEdit->isEnabled() && delayEdit->text().isEmpty()) {
        delayEdit->setFocus(Qt::OtherFocusReason);
        CToolTip::showText(delayEdit->mapToGlobal(QPoint(0, 0)), tr("Time delay cannot be empty."), delayEdit);
        return;
    }
    if (RefuseNumberOutOfRange(this)) {
        return;
    }
    const CTreeView* view = m_ui->m_pChannelTreeView;
    std::vector<AtmFrameRules::STriggerRow> rows;
    for (int row = 0; row < view->GetRowCount(); ++row) {
        AtmFrameRules::STriggerRow shown;
        shown.channel = view->GetUserDefineData(row, 0, Qt::UserRole).toInt();
        shown.checked = view->GetCheckState(row, 0) != Qt::Unchecked;
        rows.push_back(shown);
    }
    AtmFrameRules::SDelayForm delay;
    delay.enabled = m_ui->m_pcheckBox_TimeDelay->isChecked();
    delay.text = delayEdit->text();
    AtmFrameRules::StoreTrigger(rows, delay, m_struTriggerChan);
    accept();
}

void CTriggerSet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            SlotSettings();
            event->accept();
            return;
        default:
            CBaseDialog::keyPressEvent(event);
    }
}

}  // namespace YKConfig
