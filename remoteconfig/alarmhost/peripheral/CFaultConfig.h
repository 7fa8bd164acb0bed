#ifndef YK_CONFIG_ALARMHOST_PERIPHERAL_CFAULTCONFIG_H
#define YK_CONFIG_ALARMHOST_PERIPHERAL_CFAULTCONFIG_H

#include <memory>

#include "CRecordPage.h"

namespace YKConfig {

class CTableView;
class Ui_CFaultConfig;

// Which faults the alarm panel detects and how it signals them: by its
// indicator light and sound, panel-wide or per subsystem, and by its fault
// light. Every fault kind the panel names is a tickable row of four lists,
// each list one mask of the panel's fault record. Switching the source
// keeps its edits until Apply, which sends only when a mask changed.
class CFaultConfig : public CRecordPage {
    Q_OBJECT

public:
    explicit CFaultConfig(QWidget* parent = nullptr);
    ~CFaultConfig() override;

    bool ShowWnd() override;
    Ui_CFaultConfig* Form() const { return m_ui.get(); }

public slots:
    void OnSlotApply() { Save(); }
    void OnCboFaultSourceChanged(int position);

protected:
    void ShowForm() override;
    SPageRefusal FormFromWidgets() override;
    QString ReadFailureName() const override;
    QString SaveFailureName() const override;
    QPushButton* ApplyButton() override;

private:
    void InitUIControl();
    void SaveKeyboardLinkageParamters(int position);
    int SourceAt(int position) const;

    std::unique_ptr<Ui_CFaultConfig> m_ui;
    CRecordSlot<FaultConfig>& m_fault;
    // The page copy the lists edit: every source's edits stay here until
    // Apply puts it into the slot.
    NET_DVR_ALARMHOST_FAULT_CFG m_record{};
    int m_source = -1;  // the source position the linkage lists show
    bool m_detectionEditable = false;
};

}  // namespace YKConfig

#endif
