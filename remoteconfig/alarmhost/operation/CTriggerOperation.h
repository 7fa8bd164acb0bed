#ifndef YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H

#include <memory>
#include <vector>

#include "Zul.h"
#include "integrated/AlarmHostStatusRecords.h"
#include "integrated/COperatorBaseCommand.h"
#include "operation/CAlarmOperationPage.h"

namespace YKConfig {

class ConfigWithDevThread;
class Ui_CTriggerOperation;

// The alarm panel's trigger operation page: every trigger with its name and
// output, the checked ones switched on or off one command each, and the
// failures of one press told in one box. A panel may have hundreds of
// triggers, each read a round trip of its own: a reader reads them on its
// thread and the rows come as their triggers arrive, those it could not
// read named in one box at the end.
class CTriggerOperation : public CAlarmOperationPage {
    Q_OBJECT

public:
    explicit CTriggerOperation(QWidget* parent = nullptr);
    ~CTriggerOperation() override;

    Ui_CTriggerOperation* Form() const { return m_ui.get(); }

    void SetPagingCtrlsVisible(bool show);
    // The row's state as the last status read gave it.
    void UpdateTriggerStatusRow(int row);
    // The reader of the last fill; null before the first.
    ConfigWithDevThread* TriggerReader() const { return m_reader.get(); }

public slots:
    void OnOpen();
    void OnClose();

protected:
    bool InitUIControl() override;

private:
    void doExecute(EnumOperatorCommandID id);
    // The triggers' states, read once for every row.
    void ReadStatus();
    // A reader of its own for every fill: what an earlier one still had
    // queued is dropped with its generation.
    void ReadTriggers();
    void OnTriggerRead(int state, int trigger);
    void OnTriggersRead(ZUL_INT32 state);

    std::unique_ptr<Ui_CTriggerOperation> m_ui;
    std::unique_ptr<ConfigWithDevThread> m_reader;
    unsigned m_generation = 0;
    int m_iTriggerCount = 0;
    std::vector<int> m_unread;
    tagStruTriggerStatus m_status{};
    bool m_statusRead = false;
};

}  // namespace YKConfig

#endif
