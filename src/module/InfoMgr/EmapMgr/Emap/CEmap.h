#ifndef KELO_MODULE_INFOMGR_EMAPMGR_EMAP_CEMAP_H
#define KELO_MODULE_INFOMGR_EMAPMGR_EMAP_CEMAP_H

#include <mutex>
#include <string>
#include <vector>

#include "InfoMgr/DataProcess/CEmapDataProcess.h"
#include "InfoMgr/EmapMgr/Emap/CHotSpot.h"
#include "InfoMgr/EmapMgr/Emap/CHotZone.h"
#include "InfoMgr/EmapMgr/Emap/CObservableEmap.h"
#include "InfoMgr/GroupMgr/Group/CGroup.h"
#include "Public/CHandle.h"
#include "Public/CObserver.h"
#include "Public/CRelinkableHandle.h"

namespace Kelo7310 {

// The map of one group with its hot spots and hot regions, mirroring the
// rows of TInfo_Emap, TInfo_HotSpot and TInfo_HotZone; every change is
// written at once. It observes the camera of every hot spot and drops the
// hot spot when the camera goes.
//
// Cameras are also deleted on core threads (a device that removes
// channels), while the GUI thread reads the map: m_mutex guards the record
// and both lists. It is never held while observers run or while
// registering with a camera.
class CEmap : public CObservableEmap, public CObserver {
public:
    // Loads the hot spots and regions; throws CError 4 for a hot spot whose
    // camera is not in the group (nothing of the map is left then).
    CEmap(const tagEmapData& data, const CHandle<CGroup>& group);
    ~CEmap() override;
    CEmap(const CEmap&) = delete;
    CEmap& operator=(const CEmap&) = delete;

    bool SetName(const std::string& name);
    bool SetFilePath(const std::string& path);
    void SetViewPos(int x, int y);
    void SetIsLockScale(bool lock);
    // Written only when it differs from the stored value by more than 1e-10.
    void SetScale(double scale);

    // The camera's existing hot spot, or a new one; the camera is one of the
    // group's (the e-map pages offer no other).
    CHandle<CHotSpot> CreateHotSpot(const CHandle<CStream>& stream);
    CHandle<CHotSpot> FindHotSpot(const CHandle<CStream>& stream) const;
    CHandle<CHotSpot> FindHotSpot(unsigned int hotSpotLSH) const;
    int FindHotSpotIndex(const CHandle<CHotSpot>& hotSpot) const;
    int FindHotZoneIndex(const CHandle<CHotZone>& hotZone) const;
    void GetAllHotSpots(std::vector<CHandle<CHotSpot>>& out) const;
    void GetAllHotZones(std::vector<CHandle<CHotZone>>& out) const;
    void Delete(const CHandle<CHotSpot>& hotSpot);
    void Delete(unsigned long index);
    // The associated map is not checked.
    CHandle<CHotZone> CreateHotZone(const std::string& name, int x, int y, unsigned int color, int picIndex,
                                    unsigned int associatedEmapLSH);
    void DelHotZone(const CHandle<CHotZone>& hotZone);
    void DelHotZone(unsigned long index);

    // A camera of a hot spot notified; a deleted one drops its hot spot (the
    // camera's owner deleted the row).
    void Update() override;

    tagEmapData GetEmapData() const;
    CHandle<CGroup> GetGroupHandle() const { return m_hGroup; }

private:
    void ClearWithoutDB();
    void LeaveStaleStreams();

    tagEmapData m_emapData;
    const CHandle<CGroup> m_hGroup;
    std::vector<CRelinkableHandle<CHotSpot>> m_vecHotSpots;
    std::vector<CRelinkableHandle<CHotZone>> m_vecHotZones;
    mutable std::mutex m_mutex;
    // Cameras whose link was notifying when their hot spot went: left later.
    std::vector<CHandle<CStream>> m_vecStaleStreams;
};

}  // namespace Kelo7310

#endif
