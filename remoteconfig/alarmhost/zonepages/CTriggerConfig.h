#ifndef YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERCONFIG_H
#define YK_CONFIG_ALARMHOST_ZONEPAGES_CTRIGGERCONFIG_H

#include <map>
#include <memory>
#include <vector>

#include <QModelIndex>

#include "CRecordPage.h"
#include "common/CTriggerRowReader.h"
#include "Zul.h"

namespace YKConfig {

class ConfigWithDevThread;
class Ui_TriggerConfigWidget;

// The alarm panel's triggers (its outputs) in one table: name, output delay
// and, when the panel reports module data, the module carrying each. A
// row's "Settings" or a double-click opens the trigger's settings dialog;
// every trigger a dialog saved is read again and its row redrawn. The page
// itself writes nothing. The trigger the operator last opened (the first at
// a visit) is the page's point slot; a panel may have hundreds of triggers,
// each a round trip of its own, so a reader reads the rows on its thread
// and they come as their triggers arrive, those it could not read named in
// one box at the end.
class CTriggerConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CTriggerConfig(QWidget* parent = nullptr);
    ~CTriggerConfig() override;

    bool ShowWnd() override;
    // `refresh` 1 asks the panel again for every trigger.
    bool InitUIControl(int refresh);
    Ui_TriggerConfigWidget* Form() const { return m_ui.get(); }
    // The reader of the rows of the last fill; null before the first.
    ConfigWithDevThread* TriggerReader() const { return m_rowReader.Thread(); }

public slots:
    void OnTriggerSettings(int index);
    void OnTriggerDoubleClicked(const QModelIndex& index);
    void OnUpdateRowByChannel(int iChannel);
    void OnModuleNo();
    void OnRefresh();

protected:
    // Redraws the picked trigger's row from its slot, when it has one.
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override { return {}; }
    QPushButton* ApplyButton() override { return nullptr; }
    QString ReadFailureName() const override;

private:
    void ReadTriggers(bool refresh);
    void RereadTriggerEvents();
    void doSetTriggerRow(int row, const NET_DVR_ALARMOUT_PARAM& parameters, int position);
    void setPagingControlHidden(bool hidden);
    int TriggerCount() const;

    std::unique_ptr<Ui_TriggerConfigWidget> m_ui;
    bool m_moduleInfo = false;
    // Trigger index -> the table row showing it.
    std::map<int, int> m_rows;
    CRecordSlot<TriggerConfig>& m_trigger;
    int m_picked = 0;
    int m_count = 0;
    std::unique_ptr<ConfigWithDevThread> m_eventReader;
    // The visit told a failed read already: one message per visit.
    bool m_visitTold = false;
    // Last: stopped and joined before what its rows land in goes.
    CTriggerRowReader m_rowReader;
};

}  // namespace YKConfig

#endif
