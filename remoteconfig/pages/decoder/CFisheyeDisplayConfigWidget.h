#ifndef YK_CONFIG_PAGES_DECODER_CFISHEYEDISPLAYCONFIGWIDGET_H
#define YK_CONFIG_PAGES_DECODER_CFISHEYEDISPLAYCONFIGWIDGET_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The fisheye display page.
class CFisheyeDisplayConfigWidget : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CFisheyeDisplayConfigWidget(QWidget* parent);

    // Reads the fisheye display settings of channel 1 and the fisheye
    // capability, and shows them.
    void ShowFisheyeInfo();
};

}  // namespace YKConfig

#endif
