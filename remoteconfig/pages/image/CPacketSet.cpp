#include "image/CPacketSet.h"

namespace YKConfig {

CPacketSet::CPacketSet(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true) {}

void CPacketSet::SetPacketInfo() {}

}  // namespace YKConfig
