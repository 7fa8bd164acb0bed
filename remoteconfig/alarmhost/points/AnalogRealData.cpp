#include "points/AnalogRealData.h"

namespace YKConfig {

AnalogRealData::AnalogRealData(QWidget* parent) : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

bool AnalogRealData::ShowWnd() { return CBaseDlgWithBusiness::ShowWnd(); }

}  // namespace YKConfig
