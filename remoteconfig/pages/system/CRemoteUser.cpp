#include "system/CRemoteUser.h"

namespace YKConfig {

CRemoteUser::CRemoteUser(QWidget* parent)
    : CBaseDlgWithBusiness(parent, true, true, true, false, false), m_struUserCfg(new NET_DVR_USER_V40()) {}

void CRemoteUser::ShowRemoteUserInfo() {}

}  // namespace YKConfig
