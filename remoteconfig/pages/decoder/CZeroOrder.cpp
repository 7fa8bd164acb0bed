#include "decoder/CZeroOrder.h"

namespace YKConfig {

CZeroOrder::CZeroOrder(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {}

void CZeroOrder::ShowZeroOrderInfo() {}

}  // namespace YKConfig
