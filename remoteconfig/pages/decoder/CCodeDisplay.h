#ifndef YK_CONFIG_PAGES_DECODER_CCODEDISPLAY_H
#define YK_CONFIG_PAGES_DECODER_CCODEDISPLAY_H

#include "CBaseDlgWithBusiness.h"

namespace YKConfig {

// The code display page: the display output of an encoder card.
class CCodeDisplay : public CBaseDlgWithBusiness {
    Q_OBJECT

public:
    explicit CCodeDisplay(QWidget* parent);
};

}  // namespace YKConfig

#endif
