#ifndef KELO_MODULE_INFOMGR_EMAPMGR_EMAP_CHOTZONE_H
#define KELO_MODULE_INFOMGR_EMAPMGR_EMAP_CHOTZONE_H

#include <mutex>
#include <string>

#include "InfoMgr/DataProcess/CHotZoneDataProcess.h"
#include "Public/CObservable.h"

namespace Kelo7310 {

// An icon on a map that opens the map of another group, mirroring its row
// of TInfo_HotZone. Nothing is notified.
class CHotZone : public CObservable {
public:
    explicit CHotZone(const tagHotZoneData& data) : m_hotZoneData(data) {}
    CHotZone(const CHotZone&) = delete;
    CHotZone& operator=(const CHotZone&) = delete;

    // False for an empty name; the first 64 bytes are stored.
    bool SetName(const std::string& name);
    void SetPosition(int x, int y);
    bool SetColor(unsigned int color);
    bool SetPicIndex(int picIndex);

    tagHotZoneData GetHotZoneData() const;

private:
    // Writes the changed record; the mutex is held.
    void Store(const tagHotZoneData& data);

    mutable std::mutex m_mutex;
    tagHotZoneData m_hotZoneData;
};

}  // namespace Kelo7310

#endif
