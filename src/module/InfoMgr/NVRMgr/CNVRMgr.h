#ifndef KELO_MODULE_INFOMGR_NVRMGR_CNVRMGR_H
#define KELO_MODULE_INFOMGR_NVRMGR_CNVRMGR_H

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/NVRMgr/NVR/CNVR.h"
#include "Public/CHandle.h"
#include "Public/CRelinkableHandle.h"

namespace Kelo7310 {

// The registered storage servers, in database order then creation order;
// reached through CSingleton<CNVRMgr>::Instance().
//
// The list lock guards the list only. Servers leave the list under it, but
// they are emptied, logged out and destroyed after it is released: a logout
// waits for the SDK's running callbacks, and those look servers up here
// (FindNVRByUserID). Lock order: this lock before a server's locks.
class CNVRMgr {
public:
    CNVRMgr() = default;
    ~CNVRMgr();
    CNVRMgr(const CNVRMgr&) = delete;
    CNVRMgr& operator=(const CNVRMgr&) = delete;

    // Loads every row; nothing is logged in.
    void InitNVRMgr();
    // Empties every handle and destroys the servers; the rows stay.
    void UninitNVRMgr();
    void ClearWithoutDB();

    // An empty handle for an empty required field or a duplicate (name, or
    // address and port; for type 2 the name only), and when the row could
    // not be stored (a password the key at hand refused, which the operator
    // was told of); else a new server, not logged in.
    CHandle<CNVR> CreateNVRByIP(const std::string& name, const std::string& address, unsigned short port,
                                const std::string& user, const std::string& password);
    CHandle<CNVR> CreateNVRByCommonDomain(const std::string& name, const std::string& address, unsigned short port,
                                          const std::string& user, const std::string& password);
    CHandle<CNVR> CreateNVRByPrivateDomain(const std::string& name, unsigned short port, const std::string& user,
                                           const std::string& password, const std::string& ipServerAddr,
                                           const std::string& idForLoginIPServer);
    // Stores the row (the record receives its key) and adds the server; an
    // empty handle when the row could not be stored.
    CHandle<CNVR> CreateNVR(tagNVRData& data);

    // Deletes the row and the server; every copy of its handle is empty
    // before the server goes. An index outside the list does nothing.
    void Delete(unsigned long index);
    void Delete(const CHandle<CNVR>& nvr);
    void DeleteAll();

    int FindNVRIndex(const CHandle<CNVR>& nvr) const;
    CHandle<CNVR> GetNVR(unsigned long index) const;
    void GetAllNVRs(std::vector<CHandle<CNVR>>& out) const;

    // The first match, or an empty handle.
    CHandle<CNVR> FindNVR(unsigned int lsh) const;
    CHandle<CNVR> FindNVR(const std::string& name) const;
    CHandle<CNVR> FindNVRBySN(const std::string& serial) const;
    CHandle<CNVR> FindNVR(const std::string& address, unsigned short port) const;
    // By the current SDK login id; safe from SDK callback threads.
    CHandle<CNVR> FindNVRByUserID(int userId) const;

    void LoginAll();
    void LogoutAll();
    // True only when every server is logged in and took the time.
    bool CheckTimeAll() const;

    // Whether a server other than the one with `excludedLsh` satisfies the
    // predicate on its record.
    bool IsCondition(const std::function<bool(const tagNVRData&)>& predicate, unsigned int excludedLsh) const;

private:
    CHandle<CNVR> CreateNVRByAddress(const std::string& name, const std::string& address, unsigned short port,
                                     const std::string& user, const std::string& password, LoginType::Type type);
    // Deletes the row and takes the handle out of the list.
    bool TakeOut(unsigned long index, CRelinkableHandle<CNVR>& taken);
    CHandle<CNVR> FindFirst(const std::function<bool(const CNVR&)>& predicate) const;
    // Empties every copy of the handle, then destroys its server.
    static void Release(CRelinkableHandle<CNVR>& handle);
    std::vector<CRelinkableHandle<CNVR>> CopyList() const;

    mutable std::recursive_mutex m_mutex;
    std::vector<CRelinkableHandle<CNVR>> m_vecNVRs;
};

}  // namespace Kelo7310

#endif
