#ifndef YK_CONFIG_ALARMHOST_OPERATION_CALARMOPERATIONPAGE_H
#define YK_CONFIG_ALARMHOST_OPERATION_CALARMOPERATIONPAGE_H

#include <type_traits>
#include <vector>

#include <QString>

#include "CContextPage.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/COperatorBaseCommand.h"

class QComboBox;

namespace YKConfig {

class AlarmHostAbility;
class CAlarmDeviceAbilityHelper;
class CAlarmDeviceIntegratedStatus;

// What the alarm panel's operation pages share: the hub's command runner
// and status reader (the hub owns both), a command that tells its failure
// once over the page, and the rebuild on every showing. The pages keep no
// settings and save nothing; they read the panel's state on showing, on a
// selection and after a command, never on a timer. Everything they say and
// every hub they use comes through their context. GUI thread only.
class CAlarmOperationPage : public CContextPage {
    Q_OBJECT

public:
    explicit CAlarmOperationPage(QWidget* parent);

    // The page rebuilt from the hub; always true, so the window enables it.
    bool ShowWnd() override;

protected:
    virtual bool InitUIControl() = 0;

    // Null without a hub.
    CDevConfigUnify* Hub() const { return Context().Hub(); }
    CAlarmDeviceIntegratedOperator* Operator() const;
    CAlarmDeviceIntegratedStatus* StatusReader() const;
    CAlarmDeviceAbilityHelper* Counts() const;
    const AlarmHostAbility* Ability() const;

    // True when the panel took the command; else the failure is told once
    // in an "Error" box: the text naming what failed, then the panel's
    // reason when the library has one.
    bool Execute(EnumOperatorCommandID id, int target, const QString& failText);
    // The same with the command's parameter block, sent as it stands.
    template <class Param>
    bool Execute(EnumOperatorCommandID id, int target, const QString& failText, Param& param) {
        static_assert(std::is_trivially_copyable<Param>::value, "command parameters are plain SDK blocks");
        return Taken(RunOn([&](CAlarmDeviceIntegratedOperator& runner) {
                         return runner.Execute(id, target, &param, static_cast<unsigned int>(sizeof(param)));
                     }),
                     failText);
    }
    bool Execute(EnumOperatorCommandID id, const std::vector<unsigned char>& targets, const QString& failText);
    // The command alone, nothing told: for a page that gathers the failures
    // of one press (see FailureText).
    bool Run(EnumOperatorCommandID id, int target);
    // `taken` passes through; a refusal is told first.
    bool Taken(bool taken, const QString& failText);
    void ReportFailure(const QString& failText);
    // A read of the panel that failed: "Get <name> failed." and the panel's
    // reason when the library has one.
    void ReportReadFailure(const QString& name);
    // What a failure tells: the text, then the library's last error when it
    // has a text for it.
    QString FailureText(const QString& failText);
    // The library's last error forgotten before a call of the panel, so a
    // reason told after it is that call's and never one left by an earlier
    // failure.
    void ForgetLastError() const;

    // The current item's number; an empty selector has none.
    static int CurrentNumber(const QComboBox* selector);

private:
    // Runs `call` on the hub's runner; false without one.
    template <class Call>
    bool RunOn(Call&& call) {
        CAlarmDeviceIntegratedOperator* runner = Operator();
        if (runner == nullptr) {
            return false;
        }
        ForgetLastError();
        return call(*runner) != 0;
    }
};

}  // namespace YKConfig

#endif
