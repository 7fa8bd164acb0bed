#include "XmlFileAttribute.h"

#include "AbilityPath.h"
#include "Zul.h"

#include <algorithm>

namespace YKConfig {

namespace {
constexpr const char* kAttributeMarkExtension = ".mark";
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
    ZUL_DIR dir = ZUL_OpenDir(m_path.c_str());
    if (dir == nullptr) {
        return false;
    }
    int marks = 0;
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
            ++marks;
        } else {
            m_files.push_back(name);
        }
    }
    ZUL_CloseDir(dir);
    return !m_files.empty() && marks == 1;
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
