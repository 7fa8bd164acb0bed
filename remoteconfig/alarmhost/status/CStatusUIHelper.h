#ifndef YK_CONFIG_ALARMHOST_STATUS_CSTATUSUIHELPER_H
#define YK_CONFIG_ALARMHOST_STATUS_CSTATUSUIHELPER_H

namespace YKConfig {

class Ui_StatusUI;

// Shows or hides the status form's selector rows; a hidden row gives its
// room to the table, so its spacer leaves the layout with it.
class CStatusUIHelper {
public:
    explicit CStatusUIHelper(Ui_StatusUI& ui) : m_ui(ui) {}

    void SetChannelOneCtrlsVisible(bool visible);
    void SetChannelTwoCtrlsVisible(bool visible);

private:
    Ui_StatusUI& m_ui;  // not owned
};

}  // namespace YKConfig

#endif
