#ifndef YK_CONFIG_ACCESS_USERRIGHT_H
#define YK_CONFIG_ACCESS_USERRIGHT_H

#include "AbsDevConfigWithSameGet.h"
#include "UserRightBase.h"

namespace YKConfig {

// The device's whole user table in one record. It holds the accounts'
// passwords: they stay in the cached copies, which are never logged.
class UserRight : public AbsDevConfigWithSameGet<NET_DVR_USER_V30>, public UserRightBase {
public:
    UserRight() : AbsDevConfigWithSameGet<NET_DVR_USER_V30>(NET_DVR_GET_USERCFG_V30, NET_DVR_SET_USERCFG_V30, -1) {}
};

}  // namespace YKConfig

#endif
