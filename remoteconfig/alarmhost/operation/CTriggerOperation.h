#ifndef YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CTRIGGEROPERATION_H

#include <memory>
#include <vector>

#include "Zul.h"
#include "common/CTriggerRowReader.h"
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
    ConfigWithDevThread* TriggerReader() const { return m_rowReader.Thread(); }

public slots:
    void OnOpen();
    void OnClose();

protected:
    bool InitUIControl() override;

private:
    void doExecute(EnumOperatorCommandID id);
    // The triggers' states, read once for every row.
    void ReadStatus();
    void ReadTriggers();
    void ShowTriggerRow(int trigger, const NET_DVR_ALARMOUT_PARAM& parameters);

    std::unique_ptr<Ui_CTriggerOperation> m_ui;
    int m_iTriggerCount = 0;
    tagStruTriggerStatus m_status{};
    bool m_statusRead = false;
    // The visit told its failed state read.
    bool m_statusUnreadTold = false;
    // Last: stopped and joined before what its rows land in goes.
    CTriggerRowReader m_rowReader;
};

}  // namespace YKConfig

#endif
