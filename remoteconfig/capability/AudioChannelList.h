#ifndef YK_CONFIG_CAPABILITY_AUDIOCHANNELLIST_H
#define YK_CONFIG_CAPABILITY_AUDIOCHANNELLIST_H

// The reading that the audio and the voice-talk part share: the channel
// entries of their ChannelList, or, from a device that describes a single
// channel without a list, the elements directly under the part as the entry
// of channel 1.

#include "CapabilityRead.h"

#include <string>
#include <utility>
#include <vector>

namespace KELO_CORE_NS {

// xml: the part's element (root: its name). Only capable entries are kept.
// True when the list holds an entry afterwards.
template <typename Entry>
bool ReadAudioChannelList(const std::string& xml, const char* root, std::vector<Entry>& list) {
    if (xml.empty()) {
        return false;
    }
    CMarkupSTL reader(xml);
    EnterClassRoot(reader, root);
    if (reader.FindElem("ChannelList")) {
        reader.IntoElem();
        while (reader.FindElem("ChannelEntry")) {
            Entry entry(reader.GetSubDoc());
            if (entry.m_bCapable) {
                list.push_back(std::move(entry));
            }
        }
        reader.OutOfElem();
        return !list.empty();
    }
    Entry single;
    single.ParseContent(xml);
    single.ChannelNumber = 1;
    if (single.m_bCapable) {
        list.push_back(std::move(single));
    }
    return !list.empty();
}

}  // namespace KELO_CORE_NS

#endif
