#ifndef YK_CONFIG_ALARMHOST_OPERATION_CSUBSYSTEMOPREATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CSUBSYSTEMOPREATION_H

#include <memory>

#include "integrated/COperatorBaseCommand.h"
#include "operation/CZoneListOperationPage.h"

class QAction;
class QMenu;

namespace YKConfig {

class Ui_CSubsystemOpreation;

// The alarm panel's subsystem operation page: a whole subsystem (or all of
// them) armed, disarmed, cleared and bypassed, with the subsystem's zones
// and their states read-only below.
class CSubsystemOpreation : public CZoneListOperationPage {
    Q_OBJECT

public:
    explicit CSubsystemOpreation(QWidget* parent = nullptr);
    ~CSubsystemOpreation() override;

    Ui_CSubsystemOpreation* Form() const { return m_ui.get(); }
    QMenu* ArmMenu() const { return m_pMenu; }
    int GetCurrentSubsystemNo() const;

public slots:
    void OnEgressArmAct();
    void OnInsideArmAct();
    void OnInstantArmAct();
    void OnDisArming();
    void OnClearArm();
    void OnArrayByPass();
    void OnArrayByPassResume();
    void OnArmButton();

protected:
    bool InitUIControl() override;

private:
    void RunCommand(EnumOperatorCommandID id, const QString& failText);

    std::unique_ptr<Ui_CSubsystemOpreation> m_ui;
    QMenu* m_pMenu = nullptr;
    QAction* m_pActionEgress = nullptr;
    QAction* m_pActionInside = nullptr;
    QAction* m_pActionInstant = nullptr;
};

}  // namespace YKConfig

#endif
