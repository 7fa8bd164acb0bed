#ifndef YK_CONFIG_PAGES_MATRIX_CSUBSYSCFG_H
#define YK_CONFIG_PAGES_MATRIX_CSUBSYSCFG_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "XRNetSDK.h"

namespace YKConfig {

class Ui_SubsysCfg;

// The address of one matrix board (IP address, port, mask and gateway),
// edited on a copy of its record. The dialog never talks to the device: the
// matrix window takes the copy back when the dialog is accepted and writes
// it with its own Apply.
class CSubsysCfg : public CBaseDialog {
    Q_OBJECT

public:
    explicit CSubsysCfg(QWidget* parent);
    ~CSubsysCfg() override;

    void Init(NET_DVR_SUBSYSTEMINFO_V40* record);
    void InitUI();
    void ShowFrame();
    // Refuses the first faulty field in form order with a tool tip at it;
    // on success writes the fields into the copy.
    bool Check();

    const NET_DVR_SUBSYSTEMINFO_V40& Record() const { return m_struSubsysInfo; }
    Ui_SubsysCfg* Form() const { return m_ui.get(); }

public slots:
    void ClickOKBtn();
    void ClicknCancelBtn();

private:
    std::unique_ptr<Ui_SubsysCfg> m_ui;
    NET_DVR_SUBSYSTEMINFO_V40 m_struSubsysInfo{};
};

}  // namespace YKConfig

#endif
