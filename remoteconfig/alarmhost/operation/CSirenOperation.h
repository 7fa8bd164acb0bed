#ifndef YK_CONFIG_ALARMHOST_OPERATION_CSIRENOPERATION_H
#define YK_CONFIG_ALARMHOST_OPERATION_CSIRENOPERATION_H

#include <memory>

#include "operation/CChannelOperationPage.h"

namespace YKConfig {

class Ui_SirenOperation;

// The alarm panel's siren operation page: one siren switched on or off.
class CSirenOperation : public CChannelOperationPage {
    Q_OBJECT

public:
    explicit CSirenOperation(QWidget* parent = nullptr);
    ~CSirenOperation() override;

    Ui_SirenOperation* Form() const { return m_ui.get(); }
    int GetCurrentSirenNo() const { return CurrentNumber(); }

public slots:
    void OnSirenCboIndexChanged(int index) { ShowName(index); }

protected:
    int ChannelCount() const override;
    bool ReadName(int number, QString* name) const override;
    QString ReadFailName() const override { return tr("Siren"); }
    QString OpenFailText() const override { return tr("Open siren failed."); }
    QString CloseFailText() const override { return tr("Close siren failed."); }
    EnumOperatorCommandID OpenCommand() const override { return OPERATOR_SIREN_OPEN; }
    EnumOperatorCommandID CloseCommand() const override { return OPERATOR_SIREN_CLOSE; }

private:
    std::unique_ptr<Ui_SirenOperation> m_ui;
};

}  // namespace YKConfig

#endif
