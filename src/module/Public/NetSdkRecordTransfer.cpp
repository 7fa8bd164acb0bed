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

SNetSdkTransfer NetSdkReadRecord(LONG login, const SNetSdkRecord& out, bool presetSize, ENetSdkFailResult failResult,
                                 const std::function<BOOL(void* record, DWORD* returned)>& call) {
    SNetSdkTransfer transfer;
    if (login < 0 || out.out == nullptr) {
        return transfer;
    }
    const DWORD size = out.size;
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
    DWORD returned = size;
    if (!call(record.get(), &returned)) {
        transfer.sdkFailed = true;
        transfer.sdkError = NET_DVR_GetLastError();
        transfer.result = failResult == ENetSdkFailResult::ErrorNumber ? static_cast<int>(transfer.sdkError) : -1;
        return transfer;
    }
    transfer.size = size;
    transfer.returned = returned;
    if (out.sizeWord && size >= sizeof(DWORD)) {
        std::memcpy(&transfer.stated, record.get(), sizeof(DWORD));
    }
    if (!RecordBytesTakeWhole(record.get(), size, out.sizeWord, returned)) {
        transfer.partRecord = true;
        transfer.result = failResult == ENetSdkFailResult::ErrorNumber ? NET_DVR_NETWORK_ERRORDATA : -1;
        return transfer;
    }
    std::memcpy(out.out, record.get(), size);
    transfer.result = 0;
    return transfer;
}

SNetSdkTransfer NetSdkReadConfig(LONG login, DWORD command, LONG channel, const SNetSdkRecord& out, bool presetSize,
                                 ENetSdkFailResult failResult) {
    return NetSdkReadRecord(login, out, presetSize, failResult, [&](void* record, DWORD* returned) {
        return NET_DVR_GetDVRConfig(login, command, channel, record, out.size, returned);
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

SNetSdkTransfer NetSdkReadAlarmSlots(LONG login, const SNetSdkAlarmSide& side, void* ports, void* ipTable,
                                     NET_DVR_HOLIDAY_HANDLE* holidays) {
    SNetSdkTransfer transfer;
    if (login < 0 || ports == nullptr || ipTable == nullptr || side.count <= 0) {
        return transfer;
    }
    const std::size_t count = static_cast<std::size_t>(side.count);
    // Hundreds of kilobytes for the inputs: kept off the caller's stack.
    std::unique_ptr<unsigned char[]> slotCopy(new (std::nothrow) unsigned char[side.slotSize * count]());
    std::unique_ptr<NET_DVR_HOLIDAY_HANDLE[]> holidayCopy(new (std::nothrow) NET_DVR_HOLIDAY_HANDLE[count]());
    std::unique_ptr<unsigned char[]> ipCopy(new (std::nothrow) unsigned char[side.ipTableSize]());
    if (!slotCopy || !holidayCopy || !ipCopy) {
        transfer.noMemory = true;
        return transfer;
    }
    NET_DVR_DEVICECFG device;
    std::memset(&device, 0, sizeof(device));
    DWORD returned = 0;
    if (!NET_DVR_GetDVRConfig(login, NET_DVR_GET_DEVICECFG, -1, &device, sizeof(device), &returned)) {
        transfer.sdkFailed = true;
        transfer.sdkError = NET_DVR_GetLastError();
        return transfer;
    }
    // The port counts of a part-record may be zeros where ports are.
    if (!RecordTakeWhole(device, returned)) {
        transfer.partRecord = true;
        transfer.size = sizeof(device);
        transfer.returned = returned;
        transfer.stated = device.dwSize;
        return transfer;
    }
    const int local = side.outputs ? device.byAlarmOutPortNum : device.byAlarmInPortNum;
    if (device.byIPChanNum != 0 &&
        (!NET_DVR_GetDVRConfig(login, side.ipTableCommand, 0, ipCopy.get(), side.ipTableSize, &returned) ||
         !RecordBytesTakeWhole(ipCopy.get(), side.ipTableSize, side.ipTableSizeWord, returned))) {
        std::memset(ipCopy.get(), 0, side.ipTableSize);
    }
    constexpr int kLocalPorts = 32;
    constexpr std::size_t kIpEntrySize = 20;
    for (int number = 0; number < side.count; ++number) {
        const int entry = number - kLocalPorts;
        const bool fromIpDevice = entry >= 0 && entry < side.ipEntries &&
                                  sizeof(DWORD) + kIpEntrySize * static_cast<std::size_t>(entry) < side.ipTableSize &&
                                  ipCopy[sizeof(DWORD) + kIpEntrySize * static_cast<std::size_t>(entry)] != 0;
        if (number >= local && !fromIpDevice) {
            continue;
        }
        unsigned char* slot = slotCopy.get() + side.slotSize * static_cast<std::size_t>(number);
        if (!NET_DVR_GetDVRConfig(login, side.slotCommand, number, slot, side.slotSize, &returned) ||
            !RecordBytesTakeWhole(slot, side.slotSize, side.slotSizeWord, returned)) {
            std::memset(slot, 0, side.slotSize);
        }
        NET_DVR_HOLIDAY_HANDLE* holiday = &holidayCopy[static_cast<std::size_t>(number)];
        if (!NET_DVR_GetDVRConfig(login, side.holidayCommand, number, holiday, sizeof(NET_DVR_HOLIDAY_HANDLE),
                                  &returned) ||
            !RecordTakeWhole(*holiday, returned)) {
            std::memset(static_cast<void*>(holiday), 0, sizeof(NET_DVR_HOLIDAY_HANDLE));
        }
    }
    std::memcpy(ports, slotCopy.get(), side.slotSize * count);
    if (holidays != nullptr) {
        std::memcpy(static_cast<void*>(holidays), holidayCopy.get(), sizeof(NET_DVR_HOLIDAY_HANDLE) * count);
    }
    std::memcpy(ipTable, ipCopy.get(), side.ipTableSize);
    transfer.result = 0;
    return transfer;
}

}  // namespace KELO_CORE_NS
