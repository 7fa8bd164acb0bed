#ifndef YK_CONFIG_PAGES_STORAGE_CSETSPAREDLG_H
#define YK_CONFIG_PAGES_STORAGE_CSETSPAREDLG_H

#include <memory>

#include "CPageContext.h"
#include "Public/Dialog/CBaseDialog.h"
#include "RAID.h"
#include "storage/CRaidConfig.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

class QRadioButton;

namespace YKConfig {

class RaidOperator;
class Ui_CSetSpareDlgClass;

// Makes one general disk a hot spare: for every array, or for one array
// of the list the RAID page passed (the page owns it and outlives the
// dialog). The spare kinds offered follow the device's RAID capability.
// Ends Accepted only once the device took the request.
class CSetSpareDlg : public CBaseDialog, public CRaidConfig {
    Q_OBJECT

public:
    // `diskSlot`: the disk's slot number, not its row. `raidAbility` may be
    // null: both kinds are then offered, neither chosen.
    CSetSpareDlg(RaidOperator* raidOperator, int diskSlot, tagNET_DVR_ARRAY_LIST* arrays, RAID* raidAbility,
                 QWidget* parent);
    ~CSetSpareDlg() override;

    // The context of the page or window that made it.
    void SetPageContext(const CPageContext& context);
    const CPageContext& Context() const { return m_context; }

public slots:
    void OnOK();

private:
    static constexpr int kArrayButtons = 8;

    std::unique_ptr<Ui_CSetSpareDlgClass> m_ui;
    RaidOperator* m_pRaidOperator = nullptr;
    tagNET_DVR_ARRAY_LIST* m_pArrayList = nullptr;
    int m_iDiskSlot = -1;
    tagNET_DVR_SPARE_DISK_PARAM m_struSpareParam;
    // The eight array buttons in list order, then the global one.
    QRadioButton* m_pButtons[kArrayButtons + 1] = {};
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
