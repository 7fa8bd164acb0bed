#ifndef KELO_MODULE_PUBLIC_IPALARMNAME_H
#define KELO_MODULE_PUBLIC_IPALARMNAME_H

// Display names of the alarm inputs and outputs that a recorder takes over
// from its IP devices. Both binaries build them, each in its own namespace;
// the library's rule differs in one place (see the V40 input overload).

#include <string>

#include "Public/GuiVariant.h"
#include "XRNetSDK.h"

namespace KELO_CORE_NS {

// "D<channel><-<input>" for an input and "D<channel>-><output>" for an
// output: the channel is the 1-based index of the first IP channel fed by the
// device. Empty when the device number is 0 or no channel matches. For the
// 8-bit input of the V40 record the program reads every entry as a direct
// channel; the library passes over entries not fed straight by a device.
std::string GetIPAlarmInName(const tagNET_DVR_IPPARACFG_V31& ipParam, const NET_DVR_IPALARMININFO& alarmIn);
std::string GetIPAlarmInName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMININFO& alarmIn);
std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V31& ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut);
std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut);
// A null record gives the empty text.
std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40* ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut);

// The same for the 16-bit device numbers of the large tables: the record is
// IP channel group `group`, so the channel is group * 64 + index + 1.
// Inputs only count channels that take their stream straight from a device.
std::string GetIPAlarmInName(const tagNET_DVR_IPPARACFG_V40& ipParam, const tagNET_DVR_IPALARMININFO_V40& alarmIn,
                             int group);
std::string GetIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40& ipParam, const tagNET_DVR_IPALARMOUTINFO_V40& alarmOut,
                              int group);

// A storage server numbers its IP channels by device: the name carries the
// device number itself when it is 1 to 63, otherwise it is empty. The IP
// parameters are not read.
std::string GetPCNVRIPAlarmInName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMININFO& alarmIn);
std::string GetPCNVRIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40& ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut);
std::string GetPCNVRIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40* ipParam, const NET_DVR_IPALARMOUTINFO& alarmOut);
std::string GetPCNVRIPAlarmOutName(const tagNET_DVR_IPPARACFG_V40* ipParam,
                                   const tagNET_DVR_IPALARMOUTINFO_V40& alarmOut);

}  // namespace KELO_CORE_NS

#endif
