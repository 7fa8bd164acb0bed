#ifndef YK_CONFIG_PAGES_STORAGE_CHDDGROUPATTRIBUTE_H
#define YK_CONFIG_PAGES_STORAGE_CHDDGROUPATTRIBUTE_H

#include <cstdint>
#include <memory>

#include "CContextPage.h"
#include "XRNetSDK.h"

class QKeyEvent;

namespace YKConfig {

class Ui_HDDGroupAttribute;

// The disk group sub-page of the disk page: the device's groups and, for
// the one chosen, a tick for each camera that records to it. The disk page
// reads the records into the members and calls ShowHDDGroupInfo(); Apply
// sends all 16 groups at once, switching the device to disk groups first
// when it stores another way.
class CHDDGroupAttribute : public CContextPage {
    Q_OBJECT

public:
    explicit CHDDGroupAttribute(QWidget* parent);
    ~CHDDGroupAttribute() override;

    void DisconnectAllWidget();
    void ConnectAllWidget();

    NET_DVR_HDGROUP_CFG_V40 m_struHDGroupCfg;
    NET_DVR_IPPARACFG_V40 m_struIPParaCfgV40;
    uint8_t m_byAnalogChanNum = 0;
    int m_iCurrentSlot = -1;  // the group slot the table shows

public slots:
    void ShowHDDGroupInfo();
    void ShowRelatedChannelInfo();
    void GetGroupNO(int index);
    void SaveHDDGroupInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The groups as the page holds them, when they differ from the device's.
    void SendGroups();
    void CollectTicks();

    std::unique_ptr<Ui_HDDGroupAttribute> m_ui;
};

}  // namespace YKConfig

#endif
