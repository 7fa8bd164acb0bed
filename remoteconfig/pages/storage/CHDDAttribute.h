#ifndef YK_CONFIG_PAGES_STORAGE_CHDDATTRIBUTE_H
#define YK_CONFIG_PAGES_STORAGE_CHDDATTRIBUTE_H

#include <memory>

#include <QString>

#include "CBaseDlgWithBusiness.h"
#include "XRNetSDK.h"

namespace YKConfig {

class CPageContext;
class Ui_HDDAttribute;

// The attribute and group of one disk, chosen by the operator; the disk
// page fills the members, runs the dialog and takes the choice back only
// when it was accepted. The dialog itself reads and writes nothing.
class CHDDAttribute : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CHDDAttribute(QWidget* parent);
    ~CHDDAttribute() override;

    // The disk page's copy of the disk groups, kept for it across the dialog.
    NET_DVR_HDGROUP_CFG_V40 m_struHDGroupCfg;
    int m_iHDDNo = -1;  // 0-based; negative: no disk, nothing shown
    int m_iAttribute = 0;
    uint32_t m_dwGroupNo = 0;
    int m_iHDDCount = 0;
    bool m_bDeviceType = false;  // the device is of type 203

public slots:
    void ShowHDDAttribute();
    void SaveHDDAttribute();

private:
    std::unique_ptr<Ui_HDDAttribute> m_ui;
};

// 1 when the RAID adapter record can be read through the
// hub; otherwise the last error is shown over `parent`, after the words
// "Failed to get the information of RAID adapter!", and 0. The title is
// not used.
int IsSupportRaid(QString title, void* parent, void* hub, int deviceType);
// The same through a page's context, the failure shown over `parent`.
int IsSupportRaid(const CPageContext& context, QWidget* parent);

}  // namespace YKConfig

#endif
