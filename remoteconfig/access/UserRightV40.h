#ifndef YK_CONFIG_ACCESS_USERRIGHTV40_H
#define YK_CONFIG_ACCESS_USERRIGHTV40_H

#include "AbsStreamConfigWithSameGet.h"
#include "UserRightBase.h"

namespace YKConfig {

// The device's user table in the larger layout, keyed by the number passed
// to the SDK as its channel (the pages pass 0). Over half a megabyte per
// key, on the heap. The accounts' passwords stay in the cached copies,
// which are never logged.
class UserRightV40 : public AbsStreamConfigWithSameGet<NET_DVR_USER_V40>, public UserRightBase {
public:
    UserRightV40() : AbsStreamConfigWithSameGet<NET_DVR_USER_V40>(NET_DVR_GET_USER_V40, NET_DVR_SET_USER_V40) {}
};

}  // namespace YKConfig

#endif
