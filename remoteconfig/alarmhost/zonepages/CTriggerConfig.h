#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERCONFIG_H

#include <map>
#include <memory>

#include <QModelIndex>

#include "CRecordPage.h"

namespace YKConfig {

class Ui_TriggerConfigWidget;

// The alarm panel's triggers (its outputs) in one table: name, output delay
// and, when the panel reports module data, the module carrying each. A
// row's "Settings" or a double-click opens the trigger's settings dialog;
// every trigger a dialog saved is read again and its row redrawn. The page
// itself writes nothing.
class CTriggerConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CTriggerConfig(QWidget* parent = nullptr);
    ~CTriggerConfig() override;

    bool ShowWnd() override;
    // `refresh` 1 asks the panel again for every trigger.
    bool InitUIControl(int refresh);
    Ui_TriggerConfigWidget* Form() const { return m_ui.get(); }

public slots:
    void OnTriggerSettings(int index);
    void OnTriggerDoubleClicked(const QModelIndex& index);
    void OnUpdateRowByChannel(int iChannel);
    void OnModuleNo();
    void OnRefresh();

protected:
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override { return nullptr; }

private:
    void doSetTriggerRow(int row, const NET_DVR_ALARMOUT_PARAM& parameters, int position);
    void setPagingControlHidden(bool hidden);
    int TriggerCount() const;

    std::unique_ptr<Ui_TriggerConfigWidget> m_ui;
    bool m_moduleInfo = false;
    // Trigger index -> the table row showing it.
    std::map<int, int> m_rows;
};

}  // namespace YKConfig

#endif
