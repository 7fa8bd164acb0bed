#ifndef KELO_MODULE_INFOMGR_SMSMGR_CSMSMGR_H
#define KELO_MODULE_INFOMGR_SMSMGR_CSMSMGR_H

#include <functional>
#include <string>
#include <vector>

#include "InfoMgr/SMSMgr/CSMS.h"
#include "Public/CBaseErrorCode.h"
#include "Public/CHandle.h"
#include "Public/CRelinkableHandle.h"

namespace Kelo7310 {

// The registered stream media servers, in database order then creation
// order; reached through CSingleton<CSMSMgr>::Instance(). Every operation
// runs on the GUI thread, so the list has no lock. Its last-error pair is
// shown by the server pages; no operation of its own sets it.
class CSMSMgr : public CBaseErrorCode {
public:
    CSMSMgr() = default;
    ~CSMSMgr();
    CSMSMgr(const CSMSMgr&) = delete;
    CSMSMgr& operator=(const CSMSMgr&) = delete;

    void InitSMSMgr();
    // Empties every handle and destroys the servers; the rows stay.
    void UninitSMSMgr();
    void ClearWithoutDB();

    // An empty handle for an empty name or address, or when a server has the
    // name, or the address and port.
    CHandle<CSMS> CreateSMS(const std::string& name, const std::string& address, unsigned short port);
    // Deletes the row and the server; every copy of its handle is empty
    // before the server goes. An index outside the list does nothing.
    void Delete(unsigned long index);
    void Delete(const CHandle<CSMS>& sms);
    void DeleteAll();

    int FindSMSIndex(const CHandle<CSMS>& sms) const;
    void GetAllSMSs(std::vector<CHandle<CSMS>>& out) const;
    CHandle<CSMS> FindSMS(unsigned int lsh) const;
    CHandle<CSMS> FindSMSByName(const std::string& name) const;
    CHandle<CSMS> FindSMSByIp(const std::string& address) const;

    bool IsCondition(const std::function<bool(const tagSMSData&)>& predicate, unsigned int excludedLsh) const;

private:
    CHandle<CSMS> FindFirst(const std::function<bool(const tagSMSData&)>& predicate) const;

    std::vector<CRelinkableHandle<CSMS>> m_vecSMSs;
};

}  // namespace Kelo7310

#endif
