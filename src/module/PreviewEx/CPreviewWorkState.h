#ifndef KELO_MODULE_PREVIEWEX_CPREVIEWWORKSTATE_H
#define KELO_MODULE_PREVIEWEX_CPREVIEWWORKSTATE_H

#include <list>
#include <string>
#include <vector>

#include "InfoMgr/GroupMgr/Group/CStream.h"
#include "Public/CHandle.h"
#include "Zul.h"

namespace Kelo7310 {

// The live view as the next start restores it: which camera plays in which
// window, which groups cycle through which windows, and the live-view
// pages' layout text (opaque here). Loaded at module start, rebuilt by the
// live view at shut-down and saved in one transaction.
//
// Never calls the registry or the group manager while it holds its mutex.
class CPreviewWorkState {
public:
    struct StreamWorkState {
        unsigned int streamKey;
        int window;
    };
    struct GroupWorkState {
        unsigned int groupKey;
        std::vector<int> numbers;  // the cycle interval, then the windows
    };

    bool AddStreamPreview(const CHandle<CStream>& stream, int window);
    void DelStreamPreview(unsigned int streamKey);
    void AddGroupCycling(unsigned int groupKey, const std::vector<int>& numbers);
    void DelGroupCycling(unsigned int groupKey);
    bool IsGroupCycling(unsigned int groupKey);
    bool IsDeviceWorkingWithGroup(unsigned int deviceKey);
    void SetParam(const std::string& text);
    std::string GetParam();

    // Forgets every preview and cycling group, in memory and in the tables;
    // the layout row stays.
    void DelPreviewWorkState();
    // Drops a deleted group's cycling entry and, when it was cycling, the
    // preview entries of its cameras.
    void ClearStreamsByGroup(unsigned int groupKey);

    // Replaces the stored state; a failure rolls back and leaves the rows of
    // the last save.
    void Save();
    void LoadFromDB();

    std::vector<StreamWorkState> GetStreams();
    std::vector<GroupWorkState> GetGroups();

private:
    std::list<StreamWorkState> m_lstStream;
    std::list<GroupWorkState> m_lstGroup;
    std::string m_strParam;
    ZUL_Mutex m_mutex;
};

}  // namespace Kelo7310

#endif
