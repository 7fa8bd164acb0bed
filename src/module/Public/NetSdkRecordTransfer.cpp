#include "Public/NetSdkRecordTransfer.h"

#include <cstring>
#include <memory>
#include <new>

namespace KELO_CORE_NS {

namespace {

void NetSdkPresetSize(void* record, DWORD size) {
    if (size >= sizeof(DWORD)) {
        std::memcpy(record, &size, sizeof(DWORD));
    }
}

}  // namespace

SNetSdkTransfer NetSdkReadRecord(LONG login, void* out, DWORD size, bool presetSize, ENetSdkFailResult failResult,
                                 const std::function<BOOL(void* record)>& call) {
    SNetSdkTransfer transfer;
    if (login < 0 || out == nullptr) {
        return transfer;
    }
    // Some records run to tens of kilobytes: kept off the caller's stack.
    std::unique_ptr<unsigned char[]> record(new (std::nothrow) unsigned char[size == 0 ? 1 : size]);
    if (!record) {
        transfer.noMemory = true;
        return transfer;
    }
    std::memset(record.get(), 0, size);
    if (presetSize) {
        NetSdkPresetSize(record.get(), size);
    }
    if (!call(record.get())) {
        transfer.sdkFailed = true;
        transfer.sdkError = NET_DVR_GetLastError();
        transfer.result = failResult == ENetSdkFailResult::ErrorNumber ? static_cast<int>(transfer.sdkError) : -1;
        return transfer;
    }
    std::memcpy(out, record.get(), size);
    transfer.result = 0;
    return transfer;
}

SNetSdkTransfer NetSdkReadConfig(LONG login, DWORD command, LONG channel, void* out, DWORD size, bool presetSize,
                                 ENetSdkFailResult failResult) {
    return NetSdkReadRecord(login, out, size, presetSize, failResult, [&](void* record) {
        DWORD returned = 0;
        return NET_DVR_GetDVRConfig(login, command, channel, record, size, &returned);
    });
}

SNetSdkTransfer NetSdkWriteRecord(LONG login, void* in, DWORD size, bool presetSize,
                                  const std::function<BOOL(void* record)>& call) {
    SNetSdkTransfer transfer;
    if (login < 0 || in == nullptr) {
        return transfer;
    }
    if (presetSize) {
        NetSdkPresetSize(in, size);
    }
    if (!call(in)) {
        transfer.sdkFailed = true;
        transfer.sdkError = NET_DVR_GetLastError();
        return transfer;
    }
    transfer.result = 0;
    return transfer;
}

SNetSdkTransfer NetSdkWriteConfig(LONG login, DWORD command, LONG channel, void* in, DWORD size, bool presetSize) {
    return NetSdkWriteRecord(login, in, size, presetSize,
                             [&](void* record) { return NET_DVR_SetDVRConfig(login, command, channel, record, size); });
}

}  // namespace KELO_CORE_NS
