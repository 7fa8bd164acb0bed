#ifndef YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H

#include <memory>

#include "integrated/COperatorBaseCommand.h"
#include "operation/CAlarmOperationPage.h"

namespace YKConfig {

class Ui_CTriggerOperation;

// The alarm panel's trigger operation page: every trigger with its name and
// output, the checked ones switched on or off one command each, and the
// failures of one press told in one box.
class CTriggerOperation : public CAlarmOperationPage {
    Q_OBJECT

public:
    explicit CTriggerOperation(QWidget* parent = nullptr);
    ~CTriggerOperation() override;

    Ui_CTriggerOperation* Form() const { return m_ui.get(); }

    void SetPagingCtrlsVisible(bool show);
    void UpdateTriggerStatusRow(int row);

public slots:
    void OnOpen();
    void OnClose();

protected:
    bool InitUIControl() override;

private:
    void doExecute(EnumOperatorCommandID id);

    std::unique_ptr<Ui_CTriggerOperation> m_ui;
    int m_iTriggerCount = 0;
};

}  // namespace YKConfig

#endif
