#ifndef YK_CONFIG_FRAME_CBASEDLGWITHBUSINESS_H
#define YK_CONFIG_FRAME_CBASEDLGWITHBUSINESS_H

#include "Public/Dialog/CBaseDialog.h"

namespace YKConfig {

class CDevConfigUnify;
class CPageContext;

// The base of every configuration page: a styled dialog holding its
// window's configuration hub, through which alone it reads and writes the
// device. The window owns the hub; the page only points at it.
class CBaseDlgWithBusiness : public CBaseDialog {
    Q_OBJECT

public:
    // The flags go to the dialog frame: bottom bar, Confirm, Cancel, left
    // button shown, default button texts kept.
    CBaseDlgWithBusiness(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                         bool keepTexts);

    // Reads the page's settings through the hub, fills the controls and
    // shows the page; the windows call it each time the page comes to the
    // front. The base only says whether a hub is set.
    virtual bool ShowWnd();
    virtual void SetDevConfigUnify(CDevConfigUnify* hub);
    // What the window hands a page it made. A page not on the page kit
    // takes only the context's hub; a record page keeps the whole context.
    virtual void SetPageContext(const CPageContext& context);

    // The device is a matrix's main panel (100, 301, 302, 353, 400, 408),
    // which takes a save, reboot or reset differently. Needs a hub.
    bool IsMatrixMainPanel();

protected:
    // For a page drawn with the dialog frame's own margins and close button
    // (the matrix control panel's), which the other constructor takes away.
    struct SKeepFrame {};
    CBaseDlgWithBusiness(QWidget* parent, bool bottomVisible, bool okVisible, bool cancelVisible, bool leftVisible,
                         bool keepTexts, SKeepFrame);

    CDevConfigUnify* m_pDevConfigUnify = nullptr;
};

}  // namespace YKConfig

#endif
