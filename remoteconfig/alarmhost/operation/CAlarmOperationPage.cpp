#include "operation/CAlarmOperationPage.h"

#include <QComboBox>
#include <QVariant>

#include "CDevConfigUnify.h"
#include "YKConfigPageHelper.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/CAlarmDeviceIntegratedStatus.h"

namespace YKConfig {

CAlarmOperationPage::CAlarmOperationPage(QWidget* parent) : CContextPage(parent, false, false, false, false, true) {}

bool CAlarmOperationPage::ShowWnd() {
    InitUIControl();
    return true;
}

CAlarmDeviceIntegratedOperator* CAlarmOperationPage::Operator() const {
    return Hub() != nullptr ? Hub()->GetAlarmDevIntegratedOperator() : nullptr;
}

CAlarmDeviceIntegratedStatus* CAlarmOperationPage::StatusReader() const {
    return Hub() != nullptr ? Hub()->GetAlarmDevIntegratedStatus() : nullptr;
}

CAlarmDeviceAbilityHelper* CAlarmOperationPage::Counts() const {
    return Hub() != nullptr ? Hub()->GetAlarmDevAbilityHepler() : nullptr;
}

const AlarmHostAbility* CAlarmOperationPage::Ability() const {
    return Hub() != nullptr ? &Hub()->GetAlarmHostAbility() : nullptr;
}

bool CAlarmOperationPage::Run(EnumOperatorCommandID id, int target) {
    return RunOn([&](CAlarmDeviceIntegratedOperator& runner) { return runner.Execute(id, target, nullptr, 0); });
}

bool CAlarmOperationPage::Execute(EnumOperatorCommandID id, int target, const QString& failText) {
    return Taken(Run(id, target), failText);
}

bool CAlarmOperationPage::Execute(EnumOperatorCommandID id, const std::vector<unsigned char>& targets,
                                  const QString& failText) {
    return Taken(RunOn([&](CAlarmDeviceIntegratedOperator& runner) { return runner.Execute(id, targets, nullptr, 0); }),
                 failText);
}

bool CAlarmOperationPage::Taken(bool taken, const QString& failText) {
    if (!taken) {
        ReportFailure(failText);
    }
    return taken;
}

void CAlarmOperationPage::ReportFailure(const QString& failText) {
    // A refusal the library has no text for is still a refusal: the
    // operator must not take the silence for the panel's consent.
    if (Context().LastErrorText(this, failText).isEmpty()) {
        Context().Inform(this, failText, tr("Error"));
        return;
    }
    Context().ShowLastError(this, failText);
}

void CAlarmOperationPage::ReportReadFailure(const QString& name) {
    if (Context().LastErrorTextOf(this, name, true).isEmpty()) {
        Context().Inform(this, ReadFailureText(name), tr("Error"));
        return;
    }
    Context().ShowLastErrorOf(this, name, true);
}

QString CAlarmOperationPage::FailureText(const QString& failText) {
    const QString text = Context().LastErrorText(this, failText);
    return text.isEmpty() ? failText : text;
}

void CAlarmOperationPage::ForgetLastError() const { Context().SetLastError(0, 0); }

int CAlarmOperationPage::CurrentNumber(const QComboBox* selector) {
    return selector != nullptr && selector->currentIndex() >= 0 ? selector->currentData().toInt() : 0;
}

}  // namespace YKConfig
