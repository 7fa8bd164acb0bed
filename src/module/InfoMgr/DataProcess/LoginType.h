#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_LOGINTYPE_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_LOGINTYPE_H

namespace Kelo7310 {

// How a device or storage server is reached; also the value of the tables'
// LoginType columns, so the numbers are part of the database format. The
// fixed underlying type lets a row hold any number without the enum reading
// out of range; the managers refuse the values they do not know.
struct LoginType {
    enum Type : int {
        IPAddress = 0,      // log in at the stored address
        CommonDomain = 1,   // resolve the stored domain name at each login
        PrivateDomain = 2,  // ask the IP server for the current address
        DynamicDomain = 3,  // the same through a dynamic DNS server
    };
};

}  // namespace Kelo7310

#endif
