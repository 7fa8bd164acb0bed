#include "CLabelLeft.h"

namespace YKConfig {

CLabelLeft::CLabelLeft(QWidget* parent) : CLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignVCenter); }

}  // namespace YKConfig
