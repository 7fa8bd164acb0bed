#include "PIris.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

PIris::PIris(const std::string& xml) { Parse(xml); }

void PIris::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterAnyRoot(reader);
    ReadSubDocument(*this, reader, "Piris1", Piris1);
}

}  // namespace KELO_CORE_NS
