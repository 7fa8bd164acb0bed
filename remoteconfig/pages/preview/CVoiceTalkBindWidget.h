#ifndef YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDWIDGET_H
#define YK_CONFIG_PAGES_PREVIEW_CVOICETALKBINDWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The two-way audio binding page.
class CVoiceTalkBindWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CVoiceTalkBindWidget(QWidget* parent);

    // Reads the binding and the camera list and shows them.
    void ShowVoiceTalkBindInfo();
};

}  // namespace YKConfig

#endif
