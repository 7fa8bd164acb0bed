#include "operation/CSubsystemOpreation.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

#include <QAction>
#include <QMenu>

#include "Public/CModalSeam.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "operation/AlarmOperationRules.h"
#include "operation/CZoneOperationViewModel.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_CSubsystemOpreation.h"
}  // namespace YKConfig

namespace YKConfig {

CSubsystemOpreation::CSubsystemOpreation(QWidget* parent)
    : CZoneListOperationPage(parent, false), m_ui(std::make_unique<Ui_CSubsystemOpreation>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    BindZoneControls({m_ui->m_pComboBoxSubsystemNo, m_ui->m_pDefenceTreeView, m_ui->m_pLabelCurrentPage,
                      m_ui->m_pPushButtonFirstPage, m_ui->m_pPushButtonPrevPage, m_ui->m_pPushButtonNextPage,
                      m_ui->m_pPushButtonLastPage});
    m_pMenu = new QMenu(this);
    m_pActionEgress = new QAction(AlarmOperationRules::ArmText(OPERATOR_SUBSYSTEM_AWAY_ON_GUARD), this);
    m_pActionInside = new QAction(AlarmOperationRules::ArmText(OPERATOR_SUBSYSTEM_STAY_ON_GUARD), this);
    m_pActionInstant = new QAction(AlarmOperationRules::ArmText(OPERATOR_SUBSYSTEM_INSTANT_ON_GUARD), this);
    connect(m_pActionEgress, &QAction::triggered, this, &CSubsystemOpreation::OnEgressArmAct);
    connect(m_pActionInside, &QAction::triggered, this, &CSubsystemOpreation::OnInsideArmAct);
    connect(m_pActionInstant, &QAction::triggered, this, &CSubsystemOpreation::OnInstantArmAct);
    // The menu runs through the modal seam below the button: a button's own
    // menu would run an event loop of its own.
    connect(m_ui->m_pPushButtonEgresAlarm, &QPushButton::clicked, this, &CSubsystemOpreation::OnArmButton);
    connect(m_ui->m_pPushButtonDisarming, &QPushButton::clicked, this, &CSubsystemOpreation::OnDisArming);
    connect(m_ui->m_pPushButtonClearAlarm, &QPushButton::clicked, this, &CSubsystemOpreation::OnClearArm);
    connect(m_ui->m_pPushButtonArrayByPass, &QPushButton::clicked, this, &CSubsystemOpreation::OnArrayByPass);
    connect(m_ui->m_pPushButtonArrayByPassResume, &QPushButton::clicked, this,
            &CSubsystemOpreation::OnArrayByPassResume);
}

CSubsystemOpreation::~CSubsystemOpreation() = default;

int CSubsystemOpreation::GetCurrentSubsystemNo() const { return CurrentNumber(m_ui->m_pComboBoxSubsystemNo); }

bool CSubsystemOpreation::InitUIControl() {
    m_ui->m_pLabelCurrentPage->setAlignment(Qt::AlignCenter);
    if (Hub() == nullptr) {
        return true;
    }
    const AlarmSubSystem& ability = Ability()->SubSystem;
    const bool any = FillSubsystemSelector();

    m_pMenu->clear();
    for (const SArmEntry& entry : AlarmOperationRules::ArmMenu(ability.subSystemArmType.m_options)) {
        QAction* action = entry.command == OPERATOR_SUBSYSTEM_STAY_ON_GUARD      ? m_pActionInside
                          : entry.command == OPERATOR_SUBSYSTEM_INSTANT_ON_GUARD ? m_pActionInstant
                                                                                 : m_pActionEgress;
        m_pMenu->addAction(action);
    }
    const SSubsystemButtons shown = AlarmOperationRules::SubsystemButtons(ability);
    m_ui->m_pPushButtonEgresAlarm->setVisible(shown.arm);
    m_ui->m_pPushButtonDisarming->setVisible(shown.disarm);
    m_ui->m_pPushButtonClearAlarm->setVisible(shown.clearAlarm);
    m_ui->m_pPushButtonArrayByPass->setVisible(shown.groupBypass);
    m_ui->m_pPushButtonArrayByPassResume->setVisible(shown.groupBypass);
    // Without a subsystem a command would go to subsystem 0.
    for (QWidget* button :
         {static_cast<QWidget*>(m_ui->m_pPushButtonEgresAlarm), static_cast<QWidget*>(m_ui->m_pPushButtonDisarming),
          static_cast<QWidget*>(m_ui->m_pPushButtonClearAlarm), static_cast<QWidget*>(m_ui->m_pPushButtonArrayByPass),
          static_cast<QWidget*>(m_ui->m_pPushButtonArrayByPassResume)}) {
        button->setEnabled(any);
    }
    m_pMenu->setEnabled(any);
    return true;
}

void CSubsystemOpreation::OnArmButton() {
    QPushButton* button = m_ui->m_pPushButtonEgresAlarm;
    if (m_pMenu->isEmpty() || !m_pMenu->isEnabled()) {
        return;
    }
    CModalSeam::ExecMenu(*m_pMenu, button->mapToGlobal(QPoint(0, button->height())));
}

void CSubsystemOpreation::RunCommand(EnumOperatorCommandID id, const QString& failText) {
    if (m_ui->m_pComboBoxSubsystemNo->count() == 0) {
        return;
    }
    Execute(id, GetCurrentSubsystemNo(), failText);
    Model()->Update();
}

void CSubsystemOpreation::OnEgressArmAct() { RunCommand(OPERATOR_SUBSYSTEM_AWAY_ON_GUARD, tr("Egress Arm failed.")); }

void CSubsystemOpreation::OnInsideArmAct() { RunCommand(OPERATOR_SUBSYSTEM_STAY_ON_GUARD, tr("InsideAlarm failed.")); }

void CSubsystemOpreation::OnInstantArmAct() {
    RunCommand(OPERATOR_SUBSYSTEM_INSTANT_ON_GUARD, tr("Instant Arm failed."));
}

void CSubsystemOpreation::OnDisArming() { RunCommand(OPERATOR_SUBSYSTEM_OFF_GUARD, tr("Disarm failed.")); }

void CSubsystemOpreation::OnClearArm() { RunCommand(OPERATOR_SUBSYSTEM_CLEAR_ALARM, tr("Clear Arm failed.")); }

void CSubsystemOpreation::OnArrayByPass() { RunCommand(OPERATOR_SUBSYSTEM_BYPASS, tr("Array Bypass failed.")); }

void CSubsystemOpreation::OnArrayByPassResume() {
    RunCommand(OPERATOR_SUBSYSTEM_BYPASS_RESUME, tr("Array Bypass Resume failed."));
}

}  // namespace YKConfig
