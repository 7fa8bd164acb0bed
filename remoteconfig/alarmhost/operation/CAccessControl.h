#ifndef YK_CONFIG_ALARMHOST_OPERATION_CACCESSCONTROL_H
#define YK_CONFIG_ALARMHOST_OPERATION_CACCESSCONTROL_H

#include <memory>

#include "operation/CChannelOperationPage.h"

namespace YKConfig {

class Ui_AccessControl;

// The alarm panel's access-control page: one gate opened or closed.
class CAccessControl : public CChannelOperationPage {
    Q_OBJECT

public:
    explicit CAccessControl(QWidget* parent = nullptr);
    ~CAccessControl() override;

    Ui_AccessControl* Form() const { return m_ui.get(); }
    int GetCurrentAccessNo() const { return CurrentNumber(); }

public slots:
    void OnAccessCboIndexChanged(int index) { ShowName(index); }

protected:
    int ChannelCount() const override;
    bool ReadName(int number, QString* name) const override;
    QString ReadFailName() const override { return tr("Access Control"); }
    QString OpenFailText() const override { return tr("Open access control"); }
    QString CloseFailText() const override { return tr("Close access control"); }
    EnumOperatorCommandID OpenCommand() const override { return OPERATOR_ACCESS_CONTROL_OPEN; }
    EnumOperatorCommandID CloseCommand() const override { return OPERATOR_ACCESS_CONTROL_CLOSE; }

private:
    std::unique_ptr<Ui_AccessControl> m_ui;
};

}  // namespace YKConfig

#endif
