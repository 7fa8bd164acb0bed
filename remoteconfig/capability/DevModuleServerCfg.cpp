#include "DevModuleServerCfg.h"

#include "CapabilityRead.h"

#include <initializer_list>
#include <utility>

namespace KELO_CORE_NS {

DevModuleServerCfg::DevModuleServerCfg(const std::string& xml) { Parse(xml); }

void DevModuleServerCfg::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "DevModuleServerCfg");
    for (auto [name, member] : {std::pair<const char*, OptElement*>{"telnetServer", &telnetServer},
                                {"irLampServer", &irLampServer},
                                {"abfServer", &abfServer}}) {
        if (ReadElemOptions(reader, name, *member)) {
            SetCapable();
        }
    }
}

}  // namespace KELO_CORE_NS
