#ifndef YK_CONFIG_ALARMHOST_OPERATION_CPOWERCONTROL_H
#define YK_CONFIG_ALARMHOST_OPERATION_CPOWERCONTROL_H

#include <memory>

#include <QString>

#include "XRNetSDK.h"
#include "operation/CAlarmOperationPage.h"

namespace YKConfig {

class Ui_PowerControl;

// The alarm panel's power control page: an air conditioner on one of the
// panel's RS-485 ports switched on or off with a mode and a temperature.
// It reads nothing from the panel.
class CPowerControl : public CAlarmOperationPage {
    Q_OBJECT

public:
    enum EnumOperatorType { OPERATOR_CLOSE = 0, OPERATOR_OPEN = 1 };

    explicit CPowerControl(QWidget* parent = nullptr);
    ~CPowerControl() override;

    Ui_PowerControl* Form() const { return m_ui.get(); }
    int GetCurrentChannel() const;
    // The temperature checked and the block written; false when the field
    // is out of range, with the hint shown at it.
    bool SaveUIData();

public slots:
    void OnOpen();
    void OnClose();

protected:
    bool InitUIControl() override;

private:
    void doExecute(EnumOperatorType operation, const QString& failText);

    std::unique_ptr<Ui_PowerControl> m_ui;
    QString m_strRangeHint;
    NET_DVR_AIR_CONDITION_PARAM m_struParam;
};

}  // namespace YKConfig

#endif
