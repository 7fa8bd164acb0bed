#ifndef YK_CONFIG_PAGES_PREVIEW_CSTREAMCONFIG_H
#define YK_CONFIG_PAGES_PREVIEW_CSTREAMCONFIG_H

#include "CBaseDlgWithBusiness.h"
#include "Zul.h"

namespace YKConfig {

class CDevConfigUnify;

// The stream page: picture and RS-485/PTZ sub-pages per channel. The
// window's ability display makes it with the hub.
class CStreamConfig : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    CStreamConfig(CDevConfigUnify* hub, QWidget* parent);

    // Reloads the page for the current device.
    void ReInit();
    // Refills the channel selector and opens the PTZ/RS-485 sub-page for 8,
    // the picture sub-page for any other value.
    void ClickBtn(int page);
    // The sub-page ClickBtn opened last, -1 before.
    int CurrentSubPage() const { return m_iSubPage; }
    ZUL_INT32 CurrentChannel() const { return m_iCurrentChannel; }
    int ReInitCount() const { return m_iReInits; }

signals:
    void CurrentChanNoChangeSig(ZUL_INT32 channel);

public slots:
    void OnSetCurrentChannelNO(ZUL_INT32 channel);

private:
    int m_iSubPage = -1;
    int m_iReInits = 0;
    ZUL_INT32 m_iCurrentChannel = 0;
};

}  // namespace YKConfig

#endif
