#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_PRINTERCONFIGWIDGET_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_PRINTERCONFIGWIDGET_H

#include <memory>

#include "CRecordPage.h"
#include "peripheral/PrinterConfigRules.h"

namespace YKConfig {

class CTableView;
class Ui_PrinterConfig;

// The alarm panel's printer: whether it is used, whether the time and the
// printer's own faults are printed, and which alarm, device and operation
// events it prints, each a tickable row of the kinds the panel offers. The
// panel gets the setting on every Apply.
class PrinterConfigWidget : public CRecordPage {
    Q_OBJECT

public:
    explicit PrinterConfigWidget(QWidget* parent = nullptr);
    ~PrinterConfigWidget() override;

    bool ShowWnd() override;
    Ui_PrinterConfig* Form() const { return m_ui.get(); }

public slots:
    void SaveParam() { Save(); }

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    // Sent even unchanged: the printer may have been set at the panel since
    // the page read it.
    bool SendsUnchanged() const override { return true; }
    QPushButton* ApplyButton() override;

private:
    void SetToUI();
    NET_DVR_ALARMHOST_PRINTER_CFG GetFromUI() const;
    void InitAlarmInfoTable();
    void InitDeviceInfoTable();
    void InitOperationInfoTable();
    void InitInfoTable(CTableView* table, PrinterConfigRules::EList list, const std::vector<std::string>& tokens);
    static void AddCheckRow(CTableView* table, const QString& text, int bit, bool checked);

    std::unique_ptr<Ui_PrinterConfig> m_ui;
    CRecordSlot<PrinterCfg>& m_printer;
};

}  // namespace YKConfig

#endif
