#ifndef KELO_MODULE_INFOMGR_DATAPROCESS_CSMSDATAPROCESS_H
#define KELO_MODULE_INFOMGR_DATAPROCESS_CSMSDATAPROCESS_H

#include <vector>

#include "Zul.h"

namespace Kelo7310 {

// One row of TInfo_SMS, a stream media server.
struct tagSMSData {
    // Every server the client creates uses the default protocol; the value is
    // stored and handed on, never interpreted by the tables.
    enum ProtocolType : int {
        DefaultProtocol = 0,
    };

    unsigned int LSH = static_cast<unsigned int>(-1);
    char Name[65] = {0};
    char Address[65] = {0};
    unsigned short Port = 554;
    ProtocolType Protocol = DefaultProtocol;
};

// The stream media servers (table TInfo_SMS).
class CSMSDataProcess {
public:
    CSMSDataProcess() = delete;

    static void SelectAll(std::vector<tagSMSData>& out);
    // Stores the record and gives it the new row's key; the key stays as it
    // was when the row could not be stored.
    static void InsertInto(tagSMSData& rec);
    static void Update(const tagSMSData& rec);
    static void Delete(unsigned int lsh);
    static void DeleteAll();

private:
    static ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
