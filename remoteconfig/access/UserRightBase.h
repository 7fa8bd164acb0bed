#ifndef YK_CONFIG_ACCESS_USERRIGHTBASE_H
#define YK_CONFIG_ACCESS_USERRIGHTBASE_H

namespace YKConfig {

// Which rights of the device user tables a device type offers, so that the
// user pages hide the rights a device of that type does not have. A right
// number is the index of a right in the user record's right tables. The
// rules are fixed per device type and keep no state; any thread may ask.
//
// The decoder set here is the user pages' own: it is not the free
// IsDecoderDevice predicate, whose set differs.
class UserRightBase {
public:
    UserRightBase() = default;

    static int IsDecoderDevice(unsigned short type);
    static int IsSupportLocalRight(int type, int right);
    static int IsSupportRemoteRigth(int type, int right);
    static int IsSupportLocalRightToChannel(int type, int right);
    static int IsSupportRemoteRightToChannel(int type, int right);
    static int IsSupportDVRRemoteUserRightToChannel(int type);
};

}  // namespace YKConfig

#endif
