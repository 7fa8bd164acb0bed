#ifndef YK_CONFIG_PAGES_STORAGE_CCREATEVIRTUALDISKDLG_H
#define YK_CONFIG_PAGES_STORAGE_CCREATEVIRTUALDISKDLG_H

#include <memory>

#include <QItemSelection>

#include "CContextPage.h"
#include "RAID.h"
#include "XRNetSDK.h"
#include "storage/CRaidConfig.h"

namespace YKConfig {

class CDevConfigUnify;
class Ui_CCreateVirtualDiskDlgClass;

// Creates and deletes the virtual disks of one array: the array's space
// slots, each allocated to a virtual disk or free, a free one current.
// Each change goes to the device at once; the dialog then reads the slots
// and the virtual disk list again, into the page's own records. It never
// accepts: the operator closes it. GUI thread.
class CCreateVirtualDiskDlg : public CContextPage, public CRaidConfig {
    Q_OBJECT

public:
    // `arrayIndex`: the array's row in `arrays`; `virtuals` and
    // `allocation` are re-read in place. Without any of them the form
    // stays empty and its buttons do nothing.
    CCreateVirtualDiskDlg(void* hub, int arrayIndex, tagNET_DVR_ARRAY_LIST* arrays, tagNET_DVR_VD_LIST* virtuals,
                          tagNET_DVR_ARRAY_SPACE_ALLOC_INFO* allocation, RAID* raidAbility, QWidget* parent);
    ~CCreateVirtualDiskDlg() override;

    void UpdateList();
    void UpdateSelectInfo();
    bool GetArrayInfo();
    int GetAvailableSlot() const;
    int GetVirtualDiskSelectIndex() const;

public slots:
    void OnDelete();
    void OnCreate();
    void OnListSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
    int ArrayNumber() const;

    std::unique_ptr<Ui_CCreateVirtualDiskDlgClass> m_ui;
    int m_iArrayIndex = -1;
    tagNET_DVR_ARRAY_LIST* m_pArrayList = nullptr;
    tagNET_DVR_VD_LIST* m_pVirtualDiskList = nullptr;
    tagNET_DVR_ARRAY_SPACE_ALLOC_INFO* m_pAllocInfo = nullptr;
};

}  // namespace YKConfig

#endif
