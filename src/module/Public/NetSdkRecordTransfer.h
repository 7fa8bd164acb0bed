#ifndef KELO_MODULE_PUBLIC_NETSDKRECORDTRANSFER_H
#define KELO_MODULE_PUBLIC_NETSDKRECORDTRANSFER_H

// The mechanics that every direct (uncached) settings read and write of the
// network device SDK shares, in the program's wrappers and the library's
// decoder and stream services alike. They report what happened and leave
// logging and the error store to the caller, so this source calls nothing of
// either binary; each binary builds it in its own namespace.

#include <functional>

#include "Public/GuiVariant.h"
#include "Public/RecordWhole.h"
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
    // The SDK answered with part of the record of `size` bytes
    // (RecordWhole.h): `returned` bytes, its size word stating `stated`.
    bool partRecord = false;
    DWORD size = 0;
    DWORD returned = 0;
    DWORD stated = 0;
};

// A caller's record as a read sees it: where it goes, its size, and whether
// its first word is its size word.
struct SNetSdkRecord {
    void* out;
    DWORD size;
    bool sizeWord;
};

template <class T>
SNetSdkRecord NetSdkRecordOf(T* record) {
    return {static_cast<void*>(record), static_cast<DWORD>(sizeof(T)), RecordSizeWordFirst<T>()};
}

// A read into a private record, zeroed and, with `presetSize`, its first
// word set to its size; `call` fills it and, where the SDK tells, sets the
// bytes it returned (preset to the record's size: a call that cannot tell
// is taken at its word). Only a successful call that returned the whole
// record copies it to `out` (result 0), its size word stating its own size
// (RecordTakeWhole). A part-record changes nothing and gives -1, or the
// SDK's number for wrong data under ErrorNumber. A negative login or a null
// `out` gives -1 without any call.
SNetSdkTransfer NetSdkReadRecord(LONG login, const SNetSdkRecord& out, bool presetSize, ENetSdkFailResult failResult,
                                 const std::function<BOOL(void* record, DWORD* returned)>& call);

// The same over NET_DVR_GetDVRConfig(login, command, channel, ...).
SNetSdkTransfer NetSdkReadConfig(LONG login, DWORD command, LONG channel, const SNetSdkRecord& out, bool presetSize,
                                 ENetSdkFailResult failResult);

// A write of the caller's record as it stands, after setting its first word
// to `size` when `presetSize` (the caller sees that word afterwards, also
// when the call then fails); `call` sends it. 0 or -1; a negative login or a
// null record gives -1 without any call.
SNetSdkTransfer NetSdkWriteRecord(LONG login, void* in, DWORD size, bool presetSize,
                                  const std::function<BOOL(void* record)>& call);

// The same over NET_DVR_SetDVRConfig(login, command, channel, ...).
SNetSdkTransfer NetSdkWriteConfig(LONG login, DWORD command, LONG channel, void* in, DWORD size, bool presetSize);

// One side of a device's alarm ports: inputs or outputs.
struct SNetSdkAlarmSide {
    int count;          // numbers 0 .. count - 1: 32 local ones, then IP entry k at 32 + k
    bool outputs;       // the local count is the device's output count, else its input count
    DWORD slotCommand;  // one port's settings, channel = its number
    DWORD slotSize;
    DWORD holidayCommand;  // one port's holiday handling (NET_DVR_HOLIDAY_HANDLE)
    DWORD ipTableCommand;  // the IP table: a size word, then 20-byte entries led by the IP device
    DWORD ipTableSize;
    int ipEntries;
    // Whether a port's record and the IP table lead with their size word.
    bool slotSizeWord = false;
    bool ipTableSizeWord = false;
};

// Reads every port the device has: the local ones by the count of its
// device record (command 100), and those whose IP table entry names an IP
// device; the IP table only when the device has IP channels. Per-port reads
// are not checked: a port that could not be read or came in part, like
// every port not read, comes back all zero. The caller's arrays (`holidays` may be null) are
// written in full, and only once the device record was read: a refusal of
// that record gives -1 with `sdkFailed` and changes nothing.
SNetSdkTransfer NetSdkReadAlarmSlots(LONG login, const SNetSdkAlarmSide& side, void* ports, void* ipTable,
                                     NET_DVR_HOLIDAY_HANDLE* holidays);

}  // namespace KELO_CORE_NS

#endif
