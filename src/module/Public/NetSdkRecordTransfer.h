#ifndef KELO_MODULE_PUBLIC_NETSDKRECORDTRANSFER_H
#define KELO_MODULE_PUBLIC_NETSDKRECORDTRANSFER_H

// The mechanics that every direct (uncached) settings read and write of the
// network device SDK shares, in the program's wrappers and the library's
// decoder and stream services alike. They report what happened and leave
// logging and the error store to the caller, so this source calls nothing of
// either binary; each binary builds it in its own namespace.

#include <functional>

#include "Public/GuiVariant.h"
#include "XRNetSDK.h"

namespace KELO_CORE_NS {

// What a failed SDK call makes the caller return.
enum class ENetSdkFailResult {
    MinusOne,     // -1
    ErrorNumber,  // the SDK's error number
};

struct SNetSdkTransfer {
    int result = -1;         // what the caller hands on
    bool sdkFailed = false;  // the SDK refused: `sdkError` holds its number
    DWORD sdkError = 0;      // taken right after the failed call
    bool noMemory = false;   // the private record could not be had
};

// A read into a private record of `size` bytes, zeroed and, with
// `presetSize`, its first word set to `size`; `call` fills it. Only a
// successful call copies the record to `out` (result 0). A negative login or
// a null `out` gives -1 without any call.
SNetSdkTransfer NetSdkReadRecord(LONG login, void* out, DWORD size, bool presetSize, ENetSdkFailResult failResult,
                                 const std::function<BOOL(void* record)>& call);

// The same over NET_DVR_GetDVRConfig(login, command, channel, ...).
SNetSdkTransfer NetSdkReadConfig(LONG login, DWORD command, LONG channel, void* out, DWORD size, bool presetSize,
                                 ENetSdkFailResult failResult);

// A write of the caller's record as it stands, after setting its first word
// to `size` when `presetSize` (the caller sees that word afterwards, also
// when the call then fails); `call` sends it. 0 or -1; a negative login or a
// null record gives -1 without any call.
SNetSdkTransfer NetSdkWriteRecord(LONG login, void* in, DWORD size, bool presetSize,
                                  const std::function<BOOL(void* record)>& call);

// The same over NET_DVR_SetDVRConfig(login, command, channel, ...).
SNetSdkTransfer NetSdkWriteConfig(LONG login, DWORD command, LONG channel, void* in, DWORD size, bool presetSize);

}  // namespace KELO_CORE_NS

#endif
