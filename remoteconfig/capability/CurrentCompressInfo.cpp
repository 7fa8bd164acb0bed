#include "CurrentCompressInfo.h"

#include "CapabilityRead.h"

namespace KELO_CORE_NS {

CurrentCompressInfo::CurrentCompressInfo(const std::string& xml) { Parse(xml); }

void CurrentCompressInfo::Parse(const std::string& xml) {
    if (xml.empty()) {
        return;
    }
    CMarkupSTL reader(xml);
    EnterRootNamed(reader, "CurrentCompressInfo");
    if (reader.FindElem("ChannelNumber")) {
        ConvertLeaf(reader.GetData(), ChannelNumber);
    }
    if (ReadElem(reader, "VideoEncodeType", VideoEncodeType)) {
        SetCapable();
    }
    if (ReadElem(reader, "VideoResolution", VideoResolution)) {
        SetCapable();
    }
    const auto nested = [this, &reader](const char* name, auto& member) {
        if (reader.FindElem(name)) {
            member.Parse(reader.GetSubDoc());
            if (member.m_bCapable) {
                SetCapable();
            }
        }
    };
    nested("VideoFrameRate", VideoFrameRate);
    nested("VideoBitrate", VideoBitrate);
    if (reader.FindElem("SubChannelList")) {
        reader.IntoElem();
        while (reader.FindElem("SubChannelEntry")) {
            SubChannelEntryOfCCI entry(reader.GetSubDoc());
            if (entry.m_bCapable) {
                SubChannelList.push_back(std::move(entry));
            }
        }
        reader.OutOfElem();
        if (!SubChannelList.empty()) {
            SetCapable();
        }
    }
}

}  // namespace KELO_CORE_NS
