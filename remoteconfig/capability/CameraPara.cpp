#include "CameraPara.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CameraPara::CameraPara(const std::string& xml) { Parse(xml); }

void CameraPara::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    // Without a CAMERAPARA root the reader stays at the top level, where a
    // ChannelList root is found as the list itself.
    const bool inRoot = EnterRootNamed(reader, "CAMERAPARA");
    CMarkupSTL probe = reader;
    if (probe.FindElem("ChannelList")) {
        if (ReadElemEntries(reader, "ChannelList", "ChannelEntry", ChannelList, EListEntries::All)) {
            SetCapable();
        }
        return;
    }
    if (!inRoot) {
        return;
    }
    CameraParaChannelEntry entry(xml);
    if (entry.m_bCapable) {
        ChannelList.push_back(std::move(entry));
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
