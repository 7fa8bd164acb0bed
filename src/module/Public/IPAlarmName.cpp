#include "Public/IPAlarmName.h"

namespace KELO_CORE_NS {

namespace {

// "D<channel><arrow><number>"; wide integers so that a large group number
// cannot overflow the channel arithmetic.
std::string IPAlarmNameFormat(long long channel, const char* arrow, unsigned long long number) {
    return "D" + std::to_string(channel) + arrow + std::to_string(number);
}

unsigned int IPAlarmNameDeviceId16(const NET_DVR_IPCHANINFO& channel) {
    return (static_cast<unsigned int>(channel.byIPIDHigh) << 8) | channel.byIPID;
}

// Index of the first of the 32 channels of the older record fed by the
// device, or -1.
int IPAlarmNameFindV31Channel(const tagNET_DVR_IPPARACFG_V31& ipParam, BYTE deviceId) {
    for (int i = 0; i < NET_DVR_MAX_IP_CHANNEL; ++i) {
        if (ipParam.struIPChanInfo[i].byIPID == deviceId) {
            return i;
        }
    }
    return -1;
}

// Index of the first of the 64 stream entries of a group record whose
// device number matches, or -1. With directOnly, entries that do not take
// their stream straight from a device are passed over; otherwise every
// entry is read as a direct channel.
int IPAlarmNameFindV40Channel(const tagNET_DVR_IPPARACFG_V40& ipParam, unsigned int deviceId, bool wideId,
                              bool directOnly) {
    for (int i = 0; i < NET_DVR_MAX_CHANNUM_V30; ++i) {
        const NET_DVR_STREAM_MODE& entry = ipParam.struStreamMode[i];
        if (directOnly && entry.byGetStreamType != NET_DVR_STREAM_FROM_DEVICE) {
            continue;
        }
        const NET_DVR_IPCHANINFO& channel = entry.uGetStream.struChanInfo;
        unsigned int entryId = wideId ? IPAlarmNameDeviceId16(channel) : channel.byIPID;
        if (entryId == deviceId) {
            return i;
        }
    }
    return -1;
}

std::string IPAlarmNameStorageServer(unsigned long long deviceId, const char* arrow, unsigned long long number) {
    if (deviceId < 1 || deviceId > 63) {
        return std::string();
    }
    return IPAlarmNameFormat(static_cast<long long>(deviceId), arrow, number);
}

}  // namespace

std::string GetIPAlarmInName(const tagNET_DVR_IPPARACFG_V31& ipParam, const NET_DVR_IPALARMININFO& alarmIn) {
    if (alarmIn.byIPID == 0) {
        return std::string();
    }
    const int index = IPAlarmNameFindV31Channel(ipParam, alarmIn.byIPID);
    return index < 0 ? std::string() : IPAlarmNameFormat(index + 1, "<-", alarmIn.byAlarmIn);
}

std::string GetIPAlarmInName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMININFO& alarmIn) {
    if (alarmIn.byIPID == 0) {
        return std::string();
    }
    // The program's core has always read every entry as a direct channel;
    // the library passes over entries fed by other sources.
    const int index = IPAlarmNameFindV40Channel(ipParam, alarmIn.byIPID, false, kKeloLibraryBuild);
    return index < 0 ? std::string() : IPAlarmNameFormat(index + 1, "<-", alarmIn.byAlarmIn);
}

std::string GetIPAlarmInName(const tagNET_DVR_IPPARACFG_V40& ipParam, const tagNET_DVR_IPALARMININFO_V40& alarmIn,
                             int group) {
    if (alarmIn.dwIPID == 0) {
        return std::string();
    }
    const int index = IPAlarmNameFindV40Channel(ipParam, alarmIn.dwIPID, true, true);
    if (index < 0) {
        return std::string();
    }
    return IPAlarmNameFormat(static_cast<long long>(group) * NET_DVR_MAX_CHANNUM_V30 + index + 1, "<-",
                             alarmIn.dwAlarmIn);
}

std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V31& ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut) {
    if (alarmOut.byIPID == 0) {
        return std::string();
    }
    const int index = IPAlarmNameFindV31Channel(ipParam, alarmOut.byIPID);
    return index < 0 ? std::string() : IPAlarmNameFormat(index + 1, "->", alarmOut.byAlarmOut);
}

std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut) {
    if (alarmOut.byIPID == 0) {
        return std::string();
    }
    const int index = IPAlarmNameFindV40Channel(ipParam, alarmOut.byIPID, false, false);
    return index < 0 ? std::string() : IPAlarmNameFormat(index + 1, "->", alarmOut.byAlarmOut);
}

std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40& ipParam, const tagNET_DVR_IPALARMOUTINFO_V40& alarmOut,
                              int group) {
    if (alarmOut.dwIPID == 0) {
        return std::string();
    }
    const int index = IPAlarmNameFindV40Channel(ipParam, alarmOut.dwIPID, true, false);
    if (index < 0) {
        return std::string();
    }
    return IPAlarmNameFormat(static_cast<long long>(group) * NET_DVR_MAX_CHANNUM_V30 + index + 1, "->",
                             alarmOut.dwAlarmOut);
}

std::string GetPCNVRIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40* ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut) {
    return IPAlarmNameStorageServer(alarmOut.byIPID, "->", alarmOut.byAlarmOut);
}

std::string GetPCNVRIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40* ipParam,
                                   const tagNET_DVR_IPALARMOUTINFO_V40& alarmOut) {
    return IPAlarmNameStorageServer(alarmOut.dwIPID, "->", alarmOut.dwAlarmOut);
}

std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40* ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut) {
    return ipParam ? GetIPAlarmOutName(*ipParam, alarmOut) : std::string();
}

std::string GetPCNVRIPAlarmInName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMININFO& alarmIn) {
    return IPAlarmNameStorageServer(alarmIn.byIPID, "<-", alarmIn.byAlarmIn);
}

std::string GetPCNVRIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut) {
    return IPAlarmNameStorageServer(alarmOut.byIPID, "->", alarmOut.byAlarmOut);
}

}  // namespace KELO_CORE_NS
