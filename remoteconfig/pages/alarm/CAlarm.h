#ifndef YK_CONFIG_PAGES_ALARM_CALARM_H
#define YK_CONFIG_PAGES_ALARM_CALARM_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The alarm input and output page.
class CAlarm : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CAlarm(QWidget* parent);

    // Each visit sets it: the next ShowWnd reads every input and output
    // again instead of showing the first ones.
    bool m_bReload = false;
    bool ShowWnd() override;
    // The reload flag the last ShowWnd found.
    bool LastShowReloaded() const { return m_bLastReloaded; }

private:
    bool m_bLastReloaded = false;
};

}  // namespace YKConfig

#endif
