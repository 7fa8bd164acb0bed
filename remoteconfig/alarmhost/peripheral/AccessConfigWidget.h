#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_ACCESSCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_ACCESSCONFIGWIDGET_H

#include <memory>

#include "CRecordPage.h"
#include "peripheral/AccessConfigRules.h"

class Ui_AccessConfigUI;

namespace YKConfig {

// The alarm panel's access-control gateways, one at a time: whether each
// is enabled and enabled locally, its name, opening delay and lock work
// mode, each control offered only when the panel's capability names it.
class AccessConfigWidget : public CRecordPage {
    Q_OBJECT

public:
    explicit AccessConfigWidget(QWidget* parent = nullptr);
    ~AccessConfigWidget() override;

    bool ShowWnd() override;
    Ui_AccessConfigUI* Form() const { return m_ui.get(); }

public slots:
    void SlotSettings();
    void OnAccessIDChanged(int index);

protected:
    // The page reads one gateway at a time, not on the kit's visit.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    void keyPressEvent(QKeyEvent* e) override;

private:
    void InitControl();
    void FillControl();
    void ShowGateway(const NET_DVR_GATEWAY_CFG& record);
    SGatewayForm FormValues() const;
    int CurrentGateway() const;
    void SetApplyEnabled(bool enabled);

    std::unique_ptr<Ui_AccessConfigUI> m_ui;
    SGatewayControls m_controls;
    // Whether the shown gateway was read: Apply of a gateway whose read
    // failed would write the zeros the form shows over the panel's record.
    bool m_shownRead = false;
};

}  // namespace YKConfig

#endif
