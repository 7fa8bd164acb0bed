#ifndef YK_CONFIG_PAGES_STORAGE_CMIGRATEARRAYDLG_H
#define YK_CONFIG_PAGES_STORAGE_CMIGRATEARRAYDLG_H

#include <memory>
#include <vector>

#include "CContextPage.h"
#include "RAID.h"
#include "storage/CArrayRepairSteps.h"
#include "storage/CRaidConfig.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class Ui_CMigrateArrayDlgClass;

// Adds free disks of the recorder to one array and starts the array's
// migration to the level chosen among those the RAID page allows for it.
// Works on the records the page passed (the page owns them and outlives
// the dialog); ends Accepted only once the device took the request.
class CMigrateArrayDlg : public CContextPage, public CRaidConfig {
    Q_OBJECT

public:
    // `migrateTypes`: the level codes the array may be migrated to; none
    // offers the array's own level.
    CMigrateArrayDlg(RaidOperator* raidOperator, tagNET_DVR_ARRAY_INFO* array, tagNET_DVR_PHY_DISK_LIST* disks,
                     std::vector<int> migrateTypes, RAID* raidAbility, QWidget* parent);
    ~CMigrateArrayDlg() override;

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui_CMigrateArrayDlgClass> m_ui;
    CArrayRepairSteps::STarget m_target;
};

}  // namespace YKConfig

#endif
