#include "XmlFileManager.h"

#include "AbilityPath.h"

#include <algorithm>
#include <memory>
#include <new>

namespace YKConfig {

XmlFileManager::XmlFileManager() { MapFileToMemory(); }

XmlFileManager::~XmlFileManager() { ClearLocked(); }

void XmlFileManager::ClearLocked() {
    for (XmlFileAttribute* record : m_records) {
        delete record;
    }
    m_records.clear();
}

bool XmlFileManager::MapFileToMemory() {
    ZUL_AutoLock lock(m_mutex);
    ClearLocked();
    std::vector<std::string> names;
    TraverseDir(names);
    for (const std::string& name : names) {
        std::unique_ptr<XmlFileAttribute> record(new (std::nothrow) XmlFileAttribute);
        if (!record) {
            continue;
        }
        if (!record->Init(name)) {
            ClearLocked();
            return false;
        }
        m_records.push_back(record.release());
    }
    return true;
}

void XmlFileManager::TraverseDir(std::vector<std::string>& names) const {
    names.clear();
    const std::string folder = GetCurrentExePath() + "/Abilities";
    ZUL_DIR dir = ZUL_OpenDir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    ZUL_FILEINFO entry;
    while (ZUL_FindFileInDir(dir, &entry) == 0) {
        const std::string name = entry.name;
        // A hidden folder is a writer's, still being written or set aside.
        if (entry.isDirectory != 0 && !name.empty() && name[0] != '.') {
            names.push_back(name);
        }
    }
    ZUL_CloseDir(dir);
}

bool XmlFileManager::DirRecorded(std::string serial, std::string key) {
    ZUL_AutoLock lock(m_mutex);
    return std::any_of(m_records.begin(), m_records.end(), [&](const XmlFileAttribute* record) {
        return record->GetSerial() == serial && record->GetAttribute() == key;
    });
}

bool XmlFileManager::FileRecorded(std::string serial, std::string key, std::string fileName) {
    ZUL_AutoLock lock(m_mutex);
    return std::any_of(m_records.begin(), m_records.end(), [&](const XmlFileAttribute* record) {
        return record->GetSerial() == serial && record->GetAttribute() == key && record->FileExist(fileName);
    });
}

bool XmlFileManager::AddFileAttri(XmlFileAttribute* record) {
    if (record == nullptr) {
        return false;
    }
    ZUL_AutoLock lock(m_mutex);
    // An older record of this serial names the same folder: evicting it
    // later would delete the new documents while the index still lists them.
    const std::string serial = record->GetSerial();
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [&serial](XmlFileAttribute* old) {
                                       if (old->GetSerial() != serial) {
                                           return false;
                                       }
                                       delete old;
                                       return true;
                                   }),
                    m_records.end());
    std::stable_sort(m_records.begin(), m_records.end(), XmlLess);
    if (m_records.size() >= kMaxRecords) {
        XmlFileAttribute* oldest = m_records.front();
        oldest->DeleteAll();
        delete oldest;
        m_records.erase(m_records.begin());
    }
    m_records.push_back(record);
    return true;
}

void XmlFileManager::ClearAttri() {
    ZUL_AutoLock lock(m_mutex);
    ClearLocked();
}

std::size_t XmlFileManager::Count() {
    ZUL_AutoLock lock(m_mutex);
    return m_records.size();
}

}  // namespace YKConfig
