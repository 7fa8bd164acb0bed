#include "image/CCDParam.h"

namespace YKConfig {

CCDParam::CCDParam(QWidget* parent)
    : CBaseDlgWithBusiness(parent, false, false, false, false, true) {}

void CCDParam::OnListItemChanged(int row) { m_iRow = row; }

int CCDParam::InitCCD(int) { return 1; }

void CCDParam::GetHidedRowList(QList<int>&) {}

}  // namespace YKConfig
