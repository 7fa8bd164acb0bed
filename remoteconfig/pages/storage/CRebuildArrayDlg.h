#ifndef YK_CONFIG_PAGES_STORAGE_CREBUILDARRAYDLG_H
#define YK_CONFIG_PAGES_STORAGE_CREBUILDARRAYDLG_H

#include <memory>

#include "Public/Dialog/CBaseDialog.h"
#include "CPageContext.h"
#include "storage/CArrayRepairSteps.h"
#include "storage/CRaidConfig.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace YKConfig {

class Ui_CRebuildArrayDlgClass;

// Rebuilds one array onto a free disk the operator picks. Works on the
// records the RAID page passed (the page owns them and outlives the
// dialog); ends Accepted only once the device took the request.
class CRebuildArrayDlg : public CBaseDialog, public CRaidConfig {
    Q_OBJECT

public:
    CRebuildArrayDlg(RaidOperator* raidOperator, tagNET_DVR_ARRAY_INFO* array, tagNET_DVR_PHY_DISK_LIST* disks,
                     QWidget* parent);
    ~CRebuildArrayDlg() override;

    // The context of the page that opened it, for its messages.
    void SetPageContext(const CPageContext& context);

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui_CRebuildArrayDlgClass> m_ui;
    CArrayRepairSteps::STarget m_target;
    CPageContext m_context;
};

}  // namespace YKConfig

#endif
