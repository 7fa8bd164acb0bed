#ifndef YK_CONFIG_PAGES_STORAGE_CCREATEARRAYDLG_H
#define YK_CONFIG_PAGES_STORAGE_CCREATEARRAYDLG_H

#include <memory>

#include <QModelIndex>

#include "CContextPage.h"
#include "RAID.h"
#include "XRNetSDK.h"
#include "storage/CRaidConfig.h"

class QKeyEvent;

namespace YKConfig {

class CDevConfigUnify;
class Ui_CCreateArrayDlgClass;

// Creates one array from free disks the operator ticks, with a level, an
// initialisation type where the device lists them, and a name; the device
// computes the capacity of each choice as it is made. The dialog stays
// open after a creation, its disks read again, so that more arrays can
// follow. Every device call is made on demand from a slot. GUI thread.
class CCreateArrayDlg : public CContextPage, public CRaidConfig {
    Q_OBJECT

public:
    // `hub`: the window's configuration hub; `raidTypes`: the adapter's
    // mask of supported levels; `disks`: the RAID page's physical disk
    // list, copied; `ability`: the page's RAID document, may be null.
    CCreateArrayDlg(void* hub, int raidTypes, tagNET_DVR_PHY_DISK_LIST* disks, RAID* ability, QWidget* parent);
    ~CCreateArrayDlg() override;

    void InitUi();
    // The request as the widgets describe it now, into the member.
    void GetOperArrayInfo();
    // The disk list read afresh from the device; false when it failed.
    bool GetPhysicalDiskInfo(tagNET_DVR_PHY_DISK_LIST& disks);

    const tagNET_DVR_OPERATE_ARRAY_PARAM& OperArrayInfo() const { return m_struArrayParam; }

public slots:
    void OnOK();
    void OnUpDateArraySize();
    void OnRaidTypeChanged(int index);
    void OnDiskListDataChanged(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui_CCreateArrayDlgClass> m_ui;
    int m_iRaidTypes = 0;
    tagNET_DVR_PHY_DISK_LIST m_struDiskList;
    RAID* m_pRaidAbility = nullptr;
    tagNET_DVR_OPERATE_ARRAY_PARAM m_struArrayParam;
};

}  // namespace YKConfig

#endif
