#ifndef YK_CONFIG_FRAME_CBASEDLGWITHCHANNEL_H
#define YK_CONFIG_FRAME_CBASEDLGWITHCHANNEL_H

#include <vector>

#include "CRecordPage.h"

namespace YKConfig {

// The base of the pages that show one channel at a time in the per-channel
// page host. Each time the host shows a page it sets the hub, then the
// channels the page may copy to, then (when it has channels) the current
// channel; a host reset for another device re-initialises every page.
//
// It stands on the record page so a channel page may keep its records in
// slots and save them by the kit's rule; a page with slots of its own
// shows and takes its form in ShowForm and FormFromWidgets, a page without
// any keeps the defaults, which show and refuse nothing.
class CBaseDlgWithChannel : public CRecordPage {
    Q_OBJECT

public:
    explicit CBaseDlgWithChannel(QWidget* parent);

    // The context's hub reaches the page's own SetDevConfigUnify.
    void SetPageContext(const CPageContext& context) override;
    // Reads the channel's settings through the hub and fills the controls.
    // Channel numbers are the host's: analog from 1, IP from the device's
    // first IP channel.
    virtual void SetChannelNo(int channel) = 0;
    // The channels a "copy to" may reach; the base keeps none.
    virtual void SetCopytoPamameter(std::vector<int>& analogChannels, std::vector<int>& ipChannels, int firstIpChannel);
    // Back to the page's first state, for the window's next device.
    virtual void ReInit() = 0;

protected:
    void ShowForm() override {}
    SPageRefusal FormFromWidgets() override { return SPageRefusal(); }
};

}  // namespace YKConfig

#endif
