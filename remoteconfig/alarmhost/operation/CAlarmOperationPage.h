#ifndef YK_CONFIG_ALARMHOST_OPERATION_CALARMOPERATIONPAGE_H
#define YK_CONFIG_ALARMHOST_OPERATION_CALARMOPERATIONPAGE_H

#include <type_traits>
#include <vector>

#include <QString>

#include "CBaseDlgWithBusiness.h"
#include "CPageContext.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "integrated/COperatorBaseCommand.h"

class QComboBox;

namespace YKConfig {

class AlarmHostAbility;
class CAlarmDeviceAbilityHelper;
class CAlarmDeviceIntegratedStatus;

// What the alarm panel's operation pages share: the hub's command runner
// and status reader (the hub owns both), a command that reports its
// failure with the panel's reason over the page, and the rebuild on every
// showing. The pages keep no settings and save nothing; they read the
// panel's state on showing, on a selection and after a command, never on a
// timer. GUI thread only.
class CAlarmOperationPage : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAlarmOperationPage(QWidget* parent);

    // The page rebuilt from the hub; always true, so the window enables it.
    bool ShowWnd() override;
    void SetDevConfigUnify(CDevConfigUnify* hub) override;
    void SetPageContext(const CPageContext& context) override;
    const CPageContext& Context() const { return m_context; }

protected:
    virtual bool InitUIControl() = 0;

    // Null without a hub.
    CAlarmDeviceIntegratedOperator* Operator() const;
    CAlarmDeviceIntegratedStatus* StatusReader() const;
    CAlarmDeviceAbilityHelper* Counts() const;
    const AlarmHostAbility* Ability() const;

    // True when the panel took the command; else the failure text and the
    // library's last error in one "Error" box (none without an error text).
    bool Execute(EnumOperatorCommandID id, int target, const QString& failText);
    // The same with the command's parameter block, sent as it stands.
    template <class Param>
    bool Execute(EnumOperatorCommandID id, int target, const QString& failText, Param& param) {
        static_assert(std::is_trivially_copyable<Param>::value, "command parameters are plain SDK blocks");
        CAlarmDeviceIntegratedOperator* runner = Operator();
        if (runner == nullptr) {
            return false;
        }
        return Taken(runner->Execute(id, target, &param, static_cast<unsigned int>(sizeof(param))) != 0, failText);
    }
    bool Execute(EnumOperatorCommandID id, const std::vector<unsigned char>& targets, const QString& failText);
    // `taken` passes through; a refusal is reported first.
    bool Taken(bool taken, const QString& failText);
    void ReportFailure(const QString& failText);

    // The current item's number; an empty selector has none.
    static int CurrentNumber(const QComboBox* selector);

    CPageContext m_context;
};

}  // namespace YKConfig

#endif
