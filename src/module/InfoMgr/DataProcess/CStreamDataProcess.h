#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSTREAMDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSTREAMDATAPROCESS_H

#include <string>
#include <unordered_map>
#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_Stream: a camera of a group, that is a channel with the
// stream and transport it is watched with.
struct tagStreamData {
    enum StreamType { MainStream = 0, SubStream = 1 };
    enum ProtocolType { TCP = 0, UDP = 1, MultiCast = 2, RTP = 3 };

    int LSH = -1;
    char Name[129] = {0};
    int GroupLSH = -1;
    int ChannelLSH = -1;
    enum StreamType StreamType = MainStream;  // the member hides the type: name the type with "enum"
    ProtocolType Protocol = TCP;
    int SMSLSH = -1;             // stream media server that relays it
    char StreamIndex[65] = {0};  // index code; empty for cameras the client creates
    bool IsInAlarm = false;
    int Sequence = -1;  // position in the group; -1 none yet
};

// The cameras of the groups (table TInfo_Stream).
class CStreamDataProcess {
public:
    CStreamDataProcess() = delete;

    // The group's cameras with a saved position in position order (ties by
    // key), then those without one in key order.
    static void SelectByGroupLSH(std::vector<tagStreamData>& out, unsigned int groupLSH);
    // The cameras of every group, each group's in the order above, by group
    // key: loading reads the table once rather than once per group.
    static void SelectAllByGroup(std::unordered_map<int, std::vector<tagStreamData>>& out);
    // Keys of the cameras that the stream media server relays; -1 lists those
    // that none relays.
    static void SelectBySMSLSH(std::vector<unsigned int>& out, unsigned int smsLSH);
    // False, and the record all zero bytes, when there is no such row.
    static bool SelectByLSH(tagStreamData& rec, unsigned int lsh);
    static bool IsStreamIndexExist(const std::string& index);
    static void InsertInto(tagStreamData& rec);
    static void Update(const tagStreamData& rec);
    static void UpdateSequence(unsigned int sequence, unsigned int lsh);
    static void DeleteByLSH(unsigned int lsh);
    // Every camera of the group.
    static void DeleteByGroupLSH(unsigned int groupLSH);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
