#include "operation/CAlarmOperationPage.h"

#include <QComboBox>
#include <QVariant>

#include "CDevConfigUnify.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"

namespace YKConfig {

CAlarmOperationPage::CAlarmOperationPage(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CAlarmOperationPage::ShowWnd() {
    InitUIControl();
    return true;
}

void CAlarmOperationPage::SetDevConfigUnify(CDevConfigUnify* hub) {
    CBaseDlgWithBusiness::SetDevConfigUnify(hub);
    m_context.SetHub(hub);
}

void CAlarmOperationPage::SetPageContext(const CPageContext& context) {
    m_context = context;
    SetDevConfigUnify(context.Hub());
}

CAlarmDeviceIntegratedOperator* CAlarmOperationPage::Operator() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetAlarmDevIntegratedOperator() : nullptr;
}

CAlarmDeviceIntegratedStatus* CAlarmOperationPage::StatusReader() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetAlarmDevIntegratedStatus() : nullptr;
}

CAlarmDeviceAbilityHelper* CAlarmOperationPage::Counts() const {
    return m_pDevConfigUnify != nullptr ? m_pDevConfigUnify->GetAlarmDevAbilityHepler() : nullptr;
}

const AlarmHostAbility* CAlarmOperationPage::Ability() const {
    return m_pDevConfigUnify != nullptr ? &m_pDevConfigUnify->GetAlarmHostAbility() : nullptr;
}

bool CAlarmOperationPage::Execute(EnumOperatorCommandID id, int target, const QString& failText) {
    CAlarmDeviceIntegratedOperator* runner = Operator();
    if (runner == nullptr) {
        return false;
    }
    return Taken(runner->Execute(id, target, nullptr, 0) != 0, failText);
}

bool CAlarmOperationPage::Taken(bool taken, const QString& failText) {
    if (!taken) {
        ReportFailure(failText);
    }
    return taken;
}

bool CAlarmOperationPage::Execute(EnumOperatorCommandID id, const std::vector<unsigned char>& targets,
                                  const QString& failText) {
    CAlarmDeviceIntegratedOperator* runner = Operator();
    if (runner == nullptr) {
        return false;
    }
    if (runner->Execute(id, targets, nullptr, 0) != 0) {
        return true;
    }
    ReportFailure(failText);
    return false;
}

void CAlarmOperationPage::ReportFailure(const QString& failText) { m_context.ShowLastError(this, failText); }

int CAlarmOperationPage::CurrentNumber(const QComboBox* selector) {
    return selector != nullptr && selector->currentIndex() >= 0 ? selector->currentData().toInt() : 0;
}

}  // namespace YKConfig
