#ifndef YK_CONFIG_ALARMHOST_OPERATION_CFAULTAUDIOWARNINGOPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CFAULTAUDIOWARNINGOPERATION_H

#include <memory>

#include "operation/CAlarmOperationPage.h"

namespace YKConfig {

class Ui_FaultAudioWarningOperation;

// The alarm panel's fault-sound page: the keyboard fault sound silenced
// for the whole panel, one subsystem or all subsystems.
class CFaultAudioWarningOperation : public CAlarmOperationPage {
    Q_OBJECT

public:
    explicit CFaultAudioWarningOperation(QWidget* parent = nullptr);
    ~CFaultAudioWarningOperation() override;

    Ui_FaultAudioWarningOperation* Form() const { return m_ui.get(); }

public slots:
    void OnTurnOff();

protected:
    bool InitUIControl() override;

private:
    std::unique_ptr<Ui_FaultAudioWarningOperation> m_ui;
};

}  // namespace YKConfig

#endif
