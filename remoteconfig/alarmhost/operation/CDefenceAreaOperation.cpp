#include "operation/CDefenceAreaOperation.h"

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

#include "CDevConfigUnify.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Table/CTableView.h"
#include "common/AlarmHostPageHelper.h"
#include "common/CAlarmDeviceAbilityHelper.h"
#include "operation/CZoneOperationViewModel.h"

// The form's widgets are the library's classes: its header is read inside
// the library's namespace, after what it includes.
namespace YKConfig {
#include "ui_CDefenceAreaOperation.h"
}  // namespace YKConfig

namespace YKConfig {

CDefenceAreaOperation::CDefenceAreaOperation(QWidget* parent)
    : CZoneListOperationPage(parent, true), m_ui(std::make_unique<Ui_CDefenceAreaOperation>()) {
    m_ui->setupUi(GetSetUpUiWidget());
    BindZoneControls({m_ui->m_pComboBoxSubsystemNo, m_ui->m_pDefenceTreeView, m_ui->m_pLabelCurrentPage,
                      m_ui->m_pPushButtonFirstPage, m_ui->m_pPushButtonPrevPage, m_ui->m_pPushButtonNextPage,
                      m_ui->m_pPushButtonLastPage});
    connect(m_ui->m_pPushButtonAlarm, &QPushButton::clicked, this, &CDefenceAreaOperation::OnArm);
    connect(m_ui->m_pPushButtonDisarming, &QPushButton::clicked, this, &CDefenceAreaOperation::OnDisarm);
    connect(m_ui->m_pPushButtonByPass, &QPushButton::clicked, this, &CDefenceAreaOperation::OnBypass);
    connect(m_ui->m_pPushButtonByPassResume, &QPushButton::clicked, this, &CDefenceAreaOperation::OnBypassResume);
}

CDefenceAreaOperation::~CDefenceAreaOperation() {
    DeleteSpacerOutOfRow(m_ui->m_pHLayoutSubsystem, m_ui->horizontalSpacer_subsystem);
}

void CDefenceAreaOperation::SetPagingCtrlsVisible(bool show) {
    for (QWidget* control :
         {static_cast<QWidget*>(m_ui->m_pPushButtonFirstPage), static_cast<QWidget*>(m_ui->m_pPushButtonPrevPage),
          static_cast<QWidget*>(m_ui->m_pLabelCurrentPage), static_cast<QWidget*>(m_ui->m_pPushButtonNextPage),
          static_cast<QWidget*>(m_ui->m_pPushButtonLastPage)}) {
        control->setVisible(show);
    }
}

void CDefenceAreaOperation::SetSubsystemCtrlsVisible(bool show) {
    m_ui->m_pLabelSubsystem->setVisible(show);
    m_ui->m_pComboBoxSubsystemNo->setVisible(show);
    // The spacer is the row's last item.
    ShowRowSpacer(m_ui->m_pHLayoutSubsystem, m_ui->horizontalSpacer_subsystem, show);
}

void CDefenceAreaOperation::InitOpeartorTarget() {
    m_vecTarget.assign(static_cast<size_t>(m_iZoneCount > 0 ? m_iZoneCount : 0), 0);
}

bool CDefenceAreaOperation::InitUIControl() {
    m_ui->m_pLabelCurrentPage->setAlignment(Qt::AlignCenter);
    if (Hub() == nullptr) {
        return true;
    }
    m_iZoneCount = Counts() != nullptr ? Counts()->GetTotalDefenceAreaNum() : 0;
    const bool armShown = Ability()->Zone.ZoneArmDisarm.enabled;
    m_ui->m_pPushButtonAlarm->setVisible(armShown);
    m_ui->m_pPushButtonDisarming->setVisible(armShown);
    InitOpeartorTarget();

    const bool paged = !Ability()->SubSystem.subSystemNo.m_options.empty() && HasZoneList();
    SetPagingCtrlsVisible(paged);
    SetSubsystemCtrlsVisible(paged);
    bool commands = true;
    if (paged) {
        // Without a subsystem the rows would belong to none.
        commands = FillSubsystemSelector();
    } else {
        std::vector<int> zones;
        for (int zone = 0; zone < m_iZoneCount; ++zone) {
            zones.push_back(zone);
        }
        FillZones(zones);
    }
    for (QPushButton* button : {m_ui->m_pPushButtonAlarm, m_ui->m_pPushButtonDisarming, m_ui->m_pPushButtonByPass,
                                m_ui->m_pPushButtonByPassResume}) {
        button->setEnabled(commands);
    }
    return true;
}

void CDefenceAreaOperation::doExecute(EnumOperatorCommandID id, const QString& failText) {
    InitOpeartorTarget();
    Model()->GetCheckState(m_vecTarget);
    Execute(id, m_vecTarget, failText);
    Model()->Update();
}

void CDefenceAreaOperation::OnArm() { doExecute(OPERATOR_ZONE_ON_GUARD, tr("Arm failed.")); }

void CDefenceAreaOperation::OnDisarm() { doExecute(OPERATOR_ZONE_OFF_GUARD, tr("Disarm failed.")); }

void CDefenceAreaOperation::OnBypass() { doExecute(OPERATOR_ZONE_BYPASS, tr("Bypass failed.")); }

void CDefenceAreaOperation::OnBypassResume() { doExecute(OPERATOR_ZONE_BYPASS_RESUME, tr("Bypass resume failed.")); }

}  // namespace YKConfig
