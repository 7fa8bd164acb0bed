#ifndef KELO_MODULE_PREVIEWEX_CWORKSTATE_H
#define KELO_MODULE_PREVIEWEX_CWORKSTATE_H

#include <list>
#include <map>
#include <string>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Zul.h"

namespace Kelo7310 {

// Which cameras and groups are in use right now, and by whom: the user
// interface asks before it deletes or changes a device, group, camera or
// media server. Uses are counted per (key, module), so two windows showing
// one camera count twice. Reached through CSingleton<CWorkState>.
//
// Every use record of the stream list is indexed once under its camera's
// group and once under its camera's host device; an emptied index entry is
// erased. Lock order: the registry's mutex, then a stream handle's.
class CWorkState {
public:
    enum Module { Preview = 0, EventSearch = 1, Other = 2 };

    struct StreamWorkState {
        unsigned int key;  // a stream's key, or a group's in the group list
        Module module;
        int reference;
    };

    static std::string ModuleToString(int module);

    bool AddStreamWorkState(const CHandle<CStream>& stream, Module module);
    void DelStreamWorkState(unsigned int streamKey, Module module);
    void AddGroupWorkState(unsigned int groupKey, Module module);
    void DelGroupWorkState(unsigned int groupKey, Module module);

    bool IsStreamWork(unsigned int streamKey);
    bool IsGroupWork(unsigned int groupKey);
    bool IsDeviceWork(unsigned int deviceKey);
    // Forgets a deleted group: its group uses and every use of its cameras.
    void ClearStreamGroupByGroup(unsigned int groupKey);

    std::string Log();

private:
    using Index = std::map<unsigned int, std::list<StreamWorkState*>>;
    static void Unindex(Index& index, StreamWorkState* record);

    std::list<StreamWorkState> m_lstStream;
    Index m_mapGroup;
    Index m_mapDevice;
    std::list<StreamWorkState> m_lstGroup;
    ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
