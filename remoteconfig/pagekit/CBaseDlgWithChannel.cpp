#include "CBaseDlgWithChannel.h"

namespace YKConfig {

CBaseDlgWithChannel::CBaseDlgWithChannel(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CBaseDlgWithChannel::SetCopytoPamameter(std::vector<int>&, std::vector<int>&, int) {}

}  // namespace YKConfig
