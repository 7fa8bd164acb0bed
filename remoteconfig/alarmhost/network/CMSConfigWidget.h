#ifndef YK_CONFIG_ALARMHOST_NETWORK_CMSCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_NETWORK_CMSCONFIGWIDGET_H

#include <memory>

#include "CRecordPage.h"
#include "NetAppAbility.h"
#include "network/CMSConfigRules.h"

class Ui_CMSConfigWidgetUI;

namespace YKConfig {

// The management platforms an alarm panel registers with, one index at a
// time: their addresses, port, the panel's device ID and password there,
// and, read-only, the access protocol and whether the panel is online.
// The shown platform's record is the slot of the index picked.
class CMSConfigWidget : public CRecordPage {
    Q_OBJECT

public:
    explicit CMSConfigWidget(QWidget* parent = nullptr);
    ~CMSConfigWidget() override;

    bool ShowWnd() override;
    Ui_CMSConfigWidgetUI* Form() const { return m_ui.get(); }

public slots:
    void OnApply();
    void OnCMSIndexChanged(int nIndex);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QPushButton* ApplyButton() override;
    QString ReadFailureTextOf(int configId) const override;
    void TellSaveFailed(int configId) override;
    // Each Apply sends the platform's record, changed or not, as the page
    // always has: a refused send is told at every press.
    bool SendsUnchanged() const override { return true; }

private:
    bool InitUI();
    // Shows the platform of `index` as the operator's pick: the kit reads,
    // guards and shows its record.
    void ShowCMSConfig(unsigned index);
    SPageRefusal CheckValid() const;
    SCmsForm FormValues() const;
    unsigned CurrentIndex() const;
    bool IndexPicked() const;

    std::unique_ptr<Ui_CMSConfigWidgetUI> m_ui;
    CMS m_cms;
    SCmsRows m_rows;
    CRecordSlot<CMSParamConfig>& m_platform;
};

}  // namespace YKConfig

#endif
