#ifndef YK_CONFIG_CAPABILITY_XMLFILEREADER_H
#define YK_CONFIG_CAPABILITY_XMLFILEREADER_H

#include "AbilityType.h"

#include <string>

static_assert(kKeloLibraryBuild, "the capability cache is the library's own");

namespace YKConfig {

// Reads the documents of one device folder of the capability cache.
class XmlFileReader {
public:
    explicit XmlFileReader(const std::string& serial);

    // The whole document of that type as it was stored. False for a serial
    // that cannot name a folder, an unknown type or a file that cannot be
    // opened or read; an empty file gives true and an empty text.
    bool ReadXmlFile(AbilityType type, std::string& text);

private:
    std::string m_serial;
    std::string m_path;  // of the file read last
};

}  // namespace YKConfig

#endif
