#ifndef YK_CONFIG_ALARMHOST_OPERATION_CCHANNELOPERATIONPAGE_H
#define YK_CONFIG_ALARMHOST_OPERATION_CCHANNELOPERATIONPAGE_H

#include <QString>

#include "integrated/COperatorBaseCommand.h"
#include "operation/CAlarmOperationPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace YKConfig {

// The siren and gate pages: one numbered device of the panel chosen, its
// name shown, and an "Open" and a "Close" command for it.
class CChannelOperationPage : public CAlarmOperationPage {
    Q_OBJECT

public:
    int CurrentNumber() const;

public slots:
    void OnOpen();
    void OnClose();

protected:
    struct SChannelControls {
        QComboBox* selector = nullptr;
        QLineEdit* name = nullptr;
        QPushButton* open = nullptr;
        QPushButton* close = nullptr;
    };

    explicit CChannelOperationPage(QWidget* parent);
    void BindChannelControls(const SChannelControls& controls);

    bool InitUIControl() override;
    // Loads the name of the selector's item at `index`.
    void ShowName(int index);
    void doExecute(EnumOperatorCommandID id, const QString& failText);

    virtual int ChannelCount() const = 0;
    // The device's name as the hub holds it; false when it cannot be read.
    virtual bool ReadName(int number, QString* name) const = 0;
    // What a failed name read names: the kind of device read.
    virtual QString ReadFailName() const = 0;
    virtual QString OpenFailText() const = 0;
    virtual QString CloseFailText() const = 0;
    virtual EnumOperatorCommandID OpenCommand() const = 0;
    virtual EnumOperatorCommandID CloseCommand() const = 0;

private:
    SChannelControls m_controls;
};

}  // namespace YKConfig

#endif
