#include "record/CRecordLocalFile.h"

#include "Public/FileNamePart.h"

namespace YKConfig {

bool CRecordLocalFile::StaysInside(const std::string& relative) {
    std::string::size_type begin = 0;
    while (true) {
        std::string::size_type end = relative.find_first_of("/\\", begin);
        const std::string part = relative.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        if (end == std::string::npos) {
            return true;
        }
        begin = end + 1;
    }
}

std::string CRecordLocalFile::Inside(const std::string& folder, const std::string& relativeFolder,
                                     const std::string& deviceName, const std::string& suffix) {
    const std::string relative = relativeFolder + FileNamePart(deviceName) + suffix;
    if (!StaysInside(relative)) {
        return std::string();
    }
    return folder + relative;
}

}  // namespace YKConfig
