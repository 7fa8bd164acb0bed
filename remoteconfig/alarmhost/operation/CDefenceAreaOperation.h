#ifndef YK_CONFIG_ALARMHOST_OPERATION_CDEFENCEAREAOPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CDEFENCEAREAOPERATION_H

#include <memory>
#include <vector>

#include "integrated/COperatorBaseCommand.h"
#include "operation/CZoneListOperationPage.h"

namespace YKConfig {

class Ui_CDefenceAreaOperation;

// The alarm panel's zone operation page: the checked zones armed,
// disarmed, bypassed or restored with one command. A panel that lists the
// zones of its subsystems shows them per subsystem 16 to a page; any other
// shows all its zones in one table.
class CDefenceAreaOperation : public CZoneListOperationPage {
    Q_OBJECT

public:
    explicit CDefenceAreaOperation(QWidget* parent = nullptr);
    ~CDefenceAreaOperation() override;

    Ui_CDefenceAreaOperation* Form() const { return m_ui.get(); }
    const std::vector<unsigned char>& OperatorTarget() const { return m_vecTarget; }

    void SetPagingCtrlsVisible(bool show);
    void SetSubsystemCtrlsVisible(bool show);

public slots:
    void OnArm();
    void OnDisarm();
    void OnBypass();
    void OnBypassResume();

protected:
    bool InitUIControl() override;

private:
    void InitOpeartorTarget();
    void doExecute(EnumOperatorCommandID id, const QString& failText);

    std::unique_ptr<Ui_CDefenceAreaOperation> m_ui;
    int m_iZoneCount = 0;
    std::vector<unsigned char> m_vecTarget;
};

}  // namespace YKConfig

#endif
