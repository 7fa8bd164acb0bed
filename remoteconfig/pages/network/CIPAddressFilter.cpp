#include "network/CIPAddressFilter.h"

namespace YKConfig {

CIPAddressFilter::CIPAddressFilter(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CIPAddressFilter::InitIPFilterInfo() {}

}  // namespace YKConfig
