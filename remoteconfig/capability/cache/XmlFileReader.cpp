#include "XmlFileReader.h"

#include "AbilityPath.h"

#include <fstream>
#include <iterator>

namespace YKConfig {

XmlFileReader::XmlFileReader(const std::string& serial) : m_serial(serial) {}

bool XmlFileReader::ReadXmlFile(AbilityType type, std::string& text) {
    if (!IsCacheSerial(m_serial)) {
        return false;
    }
    const std::string name = GetFileNameByType(type);
    if (name.empty()) {
        return false;
    }
    const std::string root = GetAbilityPath();
    if (root.empty()) {
        return false;
    }
    m_path = root + m_serial + "/" + name;
    // Binary and in the classic locale: the bytes as the device sent them,
    // and no process-wide locale switched under other threads.
    std::ifstream file(m_path, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        return false;
    }
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return false;
    }
    text.swap(content);
    return true;
}

}  // namespace YKConfig
