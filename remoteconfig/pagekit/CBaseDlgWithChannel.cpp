#include "CBaseDlgWithChannel.h"

namespace YKConfig {

CBaseDlgWithChannel::CBaseDlgWithChannel(QWidget* parent) : CRecordPage(parent, false, false, false, false, true) {}

void CBaseDlgWithChannel::SetPageContext(const CPageContext& context) {
    CRecordPage::SetPageContext(context);
    SetDevConfigUnify(context.Hub());
}

void CBaseDlgWithChannel::SetCopytoPamameter(std::vector<int>&, std::vector<int>&, int) {}

}  // namespace YKConfig
