#include "ReplaceCharacter.h"

namespace YKConfig {

void ReplaceCharacter(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return;
    }
    std::string::size_type at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        at = text.find(from, at + to.size());
    }
}

}  // namespace YKConfig
