#include "SubChannelEntryOfCCI.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

SubChannelEntryOfCCI::SubChannelEntryOfCCI(const std::string& xml) { Parse(xml); }

void SubChannelEntryOfCCI::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    if (reader.FindChildElem("index")) {
        ConvertLeaf(reader.GetChildData(), index);
    }
    if (reader.FindChildElem("VideoResolutionList")) {
        reader.IntoElem();
        while (reader.FindChildElem("VideoResolutionEntry")) {
            VideoResolutionEntry entry(reader.GetChildSubDoc());
            if (entry.m_bCapable) {
                VideoResolutionList.push_back(std::move(entry));
            }
        }
        reader.OutOfElem();
    }
    if (!VideoResolutionList.empty()) {
        SetCapable();
    }
}

}  // namespace KELO_CORE_NS
