#ifndef YK_CONFIG_PAGES_STORAGE_CHDDCONFIGGENERAL_H
#define YK_CONFIG_PAGES_STORAGE_CHDDCONFIGGENERAL_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

class CDevConfigUnify;

// The disk page of the device configuration window: the disks, their work
// state and the long actions on them (formatting).
class CHDDConfigGeneral : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CHDDConfigGeneral(CDevConfigUnify* hub, QWidget* parent);

    // Ends a running action; the window calls it when it closes, so no
    // action outlives the window.
    void StopAction();
    // Reloads the disk list and work state; the page is enabled when they
    // could be read.
    bool ShowWnd() override;

signals:
    // A format starts (true) or ends (false).
    void SignalFormatHDD(bool start);
    // The N+1 machine list changed.
    void SignalNPORefresh();
};

}  // namespace YKConfig

#endif
