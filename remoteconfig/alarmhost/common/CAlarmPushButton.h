#ifndef YK_CONFIG_ALARMHOST_COMMON_CALARMPUSHBUTTON_H
#define YK_CONFIG_ALARMHOST_COMMON_CALARMPUSHBUTTON_H

#include "Public/Button/CPushButton.h"

namespace YKConfig {

// A button in a table row that tells which row's point it stands for, so
// one slot serves the buttons of every row. The page sets the id after
// creating it; a button without one (-1) tells nothing.
class CAlarmPushButton : public CPushButton {
    Q_OBJECT

public:
    explicit CAlarmPushButton(QWidget* parent = nullptr);
    CAlarmPushButton(const QString& text, QWidget* parent = nullptr);
    CAlarmPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    int m_iButtonId = -1;

signals:
    void buttonClicked(int id);

private slots:
    void buttonClickedTemp();

private:
    void ConnectClick();
};

}  // namespace YKConfig

#endif
