#ifndef YK_CONFIG_PAGES_STORAGE_CARRAYQUICKCONFIGDLG_H
#define YK_CONFIG_PAGES_STORAGE_CARRAYQUICKCONFIGDLG_H

#include <memory>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "RAID.h"
#include "XRNetSDK.h"
#include "storage/CRaidConfig.h"

class QCloseEvent;
class QKeyEvent;

namespace YKConfig {

class CWidgetTimer;
class RaidOperator;
class Ui_CArrayQuickConfigDlgClass;

// Builds one array of every free disk in a single step: the operator names
// it, the device picks the level and the disks, and the dialog follows the
// device's progress every 100 ms until the run ends. The disks' data is
// erased, so the operator is asked first. While a run goes on nothing
// closes the dialog; a successful run accepts it. GUI thread.
class CArrayQuickConfigDlg : public CBaseDialog, public CRaidConfig {
    Q_OBJECT

public:
    // `raidOperator`: the window hub's RAID operation object; `ability`:
    // the RAID page's capability document, may be null. Both borrowed.
    CArrayQuickConfigDlg(void* raidOperator, RAID* ability, QWidget* parent);
    // A run still open releases its handle: none outlives the dialog.
    ~CArrayQuickConfigDlg() override;

    // The context of the page or window that made it.
    void SetPageContext(const CPageContext& context);
    const CPageContext& Context() const { return m_context; }

    bool Running() const { return m_lQuickHandle >= 0; }

public slots:
    void OnOK();
    void OnClose();
    void OnQuickTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Releases the handle and stops polling, before any box is shown.
    void EndRun();

    std::unique_ptr<Ui_CArrayQuickConfigDlgClass> m_ui;
    RaidOperator* m_pRaidOperator = nullptr;
    RAID* m_pRaidAbility = nullptr;
    LONG m_lQuickHandle = -1;
    CWidgetTimer* m_pTimer = nullptr;
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
