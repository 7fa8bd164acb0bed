#ifndef YK_CONFIG_CAPABILITY_XMLFILEMANAGER_H
#define YK_CONFIG_CAPABILITY_XMLFILEMANAGER_H

#include "Singleton.h"
#include "XmlFileAttribute.h"
#include "Zul.h"

#include <string>
#include <vector>

static_assert(kKeloLibraryBuild, "the capability cache is the library's own");

namespace YKConfig {

// The process-wide index of the device folders of the capability cache,
// read from disk once, so that the question asked at every window opening
// (DirRecorded) touches no file. Reached through instance(); tests build
// their own on a folder of their choice.
class XmlFileManager : public Singleton<XmlFileManager> {
public:
    // The index holds at most this many folders; the oldest goes first.
    static constexpr std::size_t kMaxRecords = 1000;

    XmlFileManager();
    ~XmlFileManager() override;

    // Rebuilds the index from disk. One folder that does not read as a
    // device folder leaves the whole index empty (false): every device is
    // then asked again and its folder rewritten.
    bool MapFileToMemory();
    // The names of the cache root's sub-folders ("." and ".." left out).
    void TraverseDir(std::vector<std::string>& names) const;
    bool DirRecorded(std::string serial, std::string key);
    bool FileRecorded(std::string serial, std::string key, std::string fileName);
    // Takes the record. Older records of the same serial leave the index
    // first (their folder is the record's folder and stays); when the index
    // is full the oldest record goes, with its folder. False for null.
    bool AddFileAttri(XmlFileAttribute* record);
    void ClearAttri();
    std::size_t Count();

private:
    void ClearLocked();

    std::vector<XmlFileAttribute*> m_records;
    ZUL_Mutex m_mutex;
};

}  // namespace YKConfig

#endif
