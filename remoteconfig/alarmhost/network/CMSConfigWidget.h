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
    // The page reads per platform index, not on the kit's visit.
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override;

private:
    bool InitUI();
    void ShowCMSConfig(unsigned index);
    bool CheckValid();
    SCmsForm FormValues() const;
    unsigned CurrentIndex() const;

    std::unique_ptr<Ui_CMSConfigWidgetUI> m_ui;
    CMS m_cms;
    SCmsRows m_rows;
    // Whether the shown index was read: Apply of an index whose read failed
    // would send the previous platform's fields to it.
    bool m_shownRead = false;
};

}  // namespace YKConfig

#endif
