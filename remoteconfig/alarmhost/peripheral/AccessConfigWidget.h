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
// The shown gateway's record is the slot of the gateway picked.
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
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    // A panel without the setting is told so, once.
    bool ReportsLackingAsFailure() const override { return true; }

private:
    void InitControl();
    // The pick's read; one that failed shows the zeroed record, which no
    // Apply sends.
    bool ShowPicked();
    void ShowGateway(const NET_DVR_GATEWAY_CFG& record);
    SGatewayForm FormValues() const;
    int CurrentGateway() const;

    std::unique_ptr<Ui_AccessConfigUI> m_ui;
    SGatewayControls m_controls;
    CRecordSlot<GatewayConfig>& m_gateway;
    // The controls as the last showing of a gateway left them.
    SGatewayForm m_shown;
};

}  // namespace YKConfig

#endif
