#ifndef KELO_MODULE_INFOMGR_EMAPMGR_CEMAPMGR_H
#define KELO_MODULE_INFOMGR_EMAPMGR_CEMAPMGR_H

#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/EmapMgr/Emap/CEmap.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CRelinkableHandle.h"
#include "Public/CSingleton.h"

namespace Kelo7310 {

// The e-maps, one at most per group, in load or creation order; reached
// through CSingleton<CEmapMgr>::Instance(). Started right after the group
// manager, released right before it. It observes the group of every map and
// drops the map when the group goes (the group's owner deleted its rows).
class CEmapMgr : public CSingleton<CEmapMgr>, public CObserver {
    friend class CSingleton<CEmapMgr>;

public:
    ~CEmapMgr() override;

    // A map of a missing group, or a hot spot of a camera not in the map's
    // group, throws CError 4; the maps loaded before it stay.
    void InitEmapMgr();
    // Releases every map; the rows stay.
    void UninitEmapMgr() { ClearWithoutDB(); }

    // The group's map unchanged, or a new one named after the group. Empty
    // for an empty group handle.
    CHandle<CEmap> CreateEmap(const CHandle<CGroup>& group, const std::string& picturePath);
    CHandle<CEmap> FindEmap(const CHandle<CGroup>& group) const;
    CHandle<CEmap> FindEmap(unsigned int emapLSH) const;
    void GetAllEmaps(std::vector<CHandle<CEmap>>& out) const;
    // Deletes the map's row with its hot spots and the regions on it.
    void Delete(const CHandle<CEmap>& emap);
    void DeleteAll();

    void Update() override;

private:
    CEmapMgr() = default;
    void ClearWithoutDB();
    void LeaveStaleGroups();

    std::vector<CRelinkableHandle<CEmap>> m_vecEmaps;
    mutable std::mutex m_mutex;
    std::vector<CHandle<CGroup>> m_vecStaleGroups;
};

}  // namespace Kelo7310

#endif
