#include "XmlFileAttribute.h"

#include "AbilityPath.h"
#include "Zul.h"

#include <sys/stat.h>

#include <algorithm>

namespace YKConfig {

namespace {
constexpr const char* kAttributeMarkExtension = ".mark";
// Listings of a folder replaced again and again before one ends unchanged;
// the last one counts.
constexpr int kAttributeListings = 16;

struct FolderIdentity {
    bool known = false;
    dev_t device = 0;
    ino_t node = 0;
    bool operator==(const FolderIdentity& other) const {
        return known == other.known && device == other.device && node == other.node;
    }
};

FolderIdentity IdentityOf(const std::string& path) {
    FolderIdentity identity;
    struct stat info;
    if (::stat(path.c_str(), &info) == 0) {
        identity.known = true;
        identity.device = info.st_dev;
        identity.node = info.st_ino;
    }
    return identity;
}
}  // namespace

bool XmlFileAttribute::Init(std::string serial) {
    if (!IsCacheSerial(serial)) {
        return false;
    }
    m_serial = serial;
    const std::string root = GetAbilityPath();
    if (root.empty()) {
        return false;
    }
    m_path = root + serial;
    // A writer of another process puts a whole folder in place with one
    // rename and only then empties the one it replaced; a listing of that
    // one may have lost its documents midway. The path names another
    // folder by then, so the listing is made again.
    for (int listing = 0; listing < kAttributeListings; ++listing) {
        const FolderIdentity before = IdentityOf(m_path);
        if (!ListFolder()) {
            return false;
        }
        if (before.known && before == IdentityOf(m_path)) {
            break;
        }
    }
    return !m_files.empty() && m_marks == 1;
}

bool XmlFileAttribute::ListFolder() {
    ZUL_DIR dir = ZUL_OpenDir(m_path.c_str());
    if (dir == nullptr) {
        return false;
    }
    m_files.clear();
    m_attribute.clear();
    m_createTime = 0;
    m_marks = 0;
    ZUL_FILEINFO entry;
    while (ZUL_FindFileInDir(dir, &entry) == 0) {
        if (entry.isDirectory != 0 || entry.isLink != 0) {
            continue;
        }
        const std::string name = entry.name;
        const std::string::size_type dot = name.rfind('.');
        if (dot != std::string::npos && name.compare(dot, std::string::npos, kAttributeMarkExtension) == 0) {
            m_attribute = name.substr(0, dot);
            m_createTime = entry.createTime;
            ++m_marks;
        } else {
            m_files.push_back(name);
        }
    }
    ZUL_CloseDir(dir);
    return true;
}

void XmlFileAttribute::GetAllFile(std::vector<std::string>& names) const {
    names.insert(names.end(), m_files.begin(), m_files.end());
}

bool XmlFileAttribute::FileExist(std::string name) const {
    return std::find(m_files.begin(), m_files.end(), name) != m_files.end();
}

bool XmlFileAttribute::Compare(const XmlFileAttribute& other) const {
    return m_serial == other.m_serial && m_attribute == other.m_attribute && m_files == other.m_files;
}

void XmlFileAttribute::DeleteAll() {
    if (m_path.empty() || m_serial.empty()) {
        return;
    }
    RemoveDir(m_path);
    m_path.clear();
    m_serial.clear();
    m_attribute.clear();
}

bool XmlLess(const XmlFileAttribute* left, const XmlFileAttribute* right) { return *left < *right; }

bool XmlGreater(const XmlFileAttribute* left, const XmlFileAttribute* right) { return *left > *right; }

}  // namespace YKConfig
