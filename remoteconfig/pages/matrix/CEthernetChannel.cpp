#include "matrix/CEthernetChannel.h"

namespace YKConfig {

CEthernetChannel::CEthernetChannel(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool CEthernetChannel::ShowWnd() {
    ++m_iVisits;
    return CBaseDlgWithBusiness::ShowWnd();
}

}  // namespace YKConfig
