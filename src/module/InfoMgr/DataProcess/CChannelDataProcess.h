#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CCHANNELDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CCHANNELDATAPROCESS_H

#include <unordered_map>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Channel.
struct tagChannelData {
    int LSH = -1;
    char Name[65] = {0};
    int DeviceLSH = -1;
    int ChannelType = 0;          // 0 analog, 1 IP, 2 zero channel
    int ChannelNo = -1;           // the channel's number on the device
    char PicturePath[257] = {0};  // thumbnail picture; empty when none was taken
    int NVRLSH = -1;              // storage server that records it
};

// The video channels of the devices (table TInfo_Channel).
class CChannelDataProcess {
public:
    CChannelDataProcess() = delete;

    static void SelectByDeviceLSH(std::vector<tagChannelData>& out, unsigned int deviceLSH);
    // Every row by device key, each device's in key order as the read above
    // gives them: loading reads the table once rather than once per device,
    // which the device key (not indexed) would make a full scan each time.
    static void SelectAllByDevice(std::unordered_map<int, std::vector<tagChannelData>>& out);
    // False, and the record all zero bytes, when there is no such row.
    static bool SelectByLSH(tagChannelData& rec, unsigned int lsh);
    // The device's analog, IP and zero channel rows; 0 for a count whose query
    // could not run.
    static void SelectChannelCount(unsigned int& analog, unsigned int& ip, unsigned int& zero, unsigned int deviceLSH);
    static void InsertInto(tagChannelData& rec);
    static void Update(const tagChannelData& rec);
    static void DeleteByLSH(unsigned int lsh);
    static void DeleteByDeviceLSH(unsigned int deviceLSH);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
