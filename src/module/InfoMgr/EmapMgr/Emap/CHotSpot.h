#ifndef KELO_MODULE_INFOMGR_EMAPMGR_EMAP_CHOTSPOT_H
#define KELO_MODULE_INFOMGR_EMAPMGR_EMAP_CHOTSPOT_H

#include <mutex>
#include <string>

#include "InfoMgr/DataProcess/CHotSpotDataProcess.h"
#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CObservable.h"

namespace Kelo7310 {

// A camera placed on a map, mirroring its row of TInfo_HotSpot. The pages
// that change it refresh their own view: nothing is notified.
class CHotSpot : public CObservable {
public:
    CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& stream) : m_hotSpotData(data), m_hStream(stream) {}
    CHotSpot(const CHotSpot&) = delete;
    CHotSpot& operator=(const CHotSpot&) = delete;

    // False for an empty name; the first 64 bytes are stored.
    bool SetName(const std::string& name);
    void SetPosition(int x, int y);
    bool SetColor(unsigned int color);
    bool SetPicIndex(int picIndex);

    tagHotSpotData GetHotSpotData() const;
    CHandle<CStream> GetStreamHandle() const { return m_hStream; }

private:
    // Writes the changed record; the mutex is held.
    void Store(const tagHotSpotData& data);

    mutable std::mutex m_mutex;
    tagHotSpotData m_hotSpotData;
    const CHandle<CStream> m_hStream;
};

}  // namespace Kelo7310

#endif
