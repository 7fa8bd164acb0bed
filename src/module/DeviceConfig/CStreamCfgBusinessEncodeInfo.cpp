/*
 * Turns a channel's encoding ability document, an XML text, into the flat lists of
 * _tagIPCEncodeParameters. ParseIPCEncodeInfo checks the outer elements and walks down to the
 * channel entries, and each entry sends its main and sub streams through one reader with different
 * target arrays. The helpers share a single CMarkupSTL cursor: each steps into the current element
 * and back out before it returns, so the caller's search goes on with the next sibling. What the
 * document lacks stays as the caller left it, so the structure should hold the defaults before the
 * parse.
 */
#include "CStreamCfgBusiness.h"

#include <cstdio>
#include <cstring>

#include "CMarkupSTL.h"
#include "Public/StreamCfgConvert.h"
#include "Public/StringConvert.h"

// The encoding ability document of a channel, apart from the device calls:
// the fuzz target runs this reading on its own.

namespace Kelo7310 {

namespace {

// ---- the encoding ability document ----

std::string EncodeInfoFirstRange(CMarkupSTL& xml) {
    // Only the first child element counts: when it is not Range the result is empty, which the
    // callers take as no list given.
    std::string range;
    xml.IntoElem();
    if (xml.FindElem() && xml.GetTagName() == "Range") {
        range = xml.GetData();
    }
    // Steps out even when no Range was found; otherwise the caller's next FindElem would search
    // among this element's children.
    xml.OutOfElem();
    return range;
}

unsigned int EncodeInfoNumber(const std::string& text) { return ConvertFromString<unsigned int>(text); }

// A main or sub stream's element: the current element of xml.
void EncodeInfoStream(CMarkupSTL& xml, int32_t* encodeTypes, uint32_t* resolutionIndexes, char (*resolutionNames)[32],
                      uint32_t* bitrateMin, uint32_t* bitrateMax, int32_t* frameRates) {
    const int slots = _tagIPCEncodeParameters::kSlots;
    xml.IntoElem();
    while (xml.FindElem()) {
        const std::string tag = xml.GetTagName();
        if (tag == "VideoEncodeType") {
            const std::string range = EncodeInfoFirstRange(xml);
            // An empty range skips the conversion, so the list keeps its earlier content.
            if (!range.empty()) {
                PraseStrIndex(range, encodeTypes, slots);
            }
        } else if (tag == "VideoFrameRate") {
            const std::string range = EncodeInfoFirstRange(xml);
            if (!range.empty()) {
                PraseStrIndex(range, frameRates, slots);
            }
        } else if (tag == "VideoBitrate") {
            xml.IntoElem();
            while (xml.FindElem()) {
                if (xml.GetTagName() == "Min") {
                    *bitrateMin = EncodeInfoNumber(xml.GetData());
                } else if (xml.GetTagName() == "Max") {
                    *bitrateMax = EncodeInfoNumber(xml.GetData());
                }
            }
            xml.OutOfElem();
        } else if (tag == "VideoResolutionList") {
            xml.IntoElem();
            // An entry's index and name go to the same slot, which keeps the two arrays parallel.
            // With 30 slots, positions 0 to 29 can be stored; later entries are walked over
            // without a write.
            for (int slot = 0; xml.FindElem(); ++slot) {
                if (slot >= slots || xml.GetTagName() != "VideoResolutionEntry") {
                    continue;
                }
                xml.IntoElem();
                while (xml.FindElem()) {
                    if (xml.GetTagName() == "Index") {
                        resolutionIndexes[slot] = EncodeInfoNumber(xml.GetData());
                    } else if (xml.GetTagName() == "Name") {
                        // A name may be longer than its slot: cut, and always ended.
                        std::snprintf(resolutionNames[slot], 32, "%s", xml.GetData().c_str());
                    }
                }
                xml.OutOfElem();
            }
            xml.OutOfElem();
        }
    }
    xml.OutOfElem();
}

void EncodeInfoChannelEntry(CMarkupSTL& xml, _tagIPCEncodeParameters& params) {
    xml.IntoElem();
    while (xml.FindElem()) {
        const std::string tag = xml.GetTagName();
        if (tag == "ChannelNumber") {
            params.dwChannelNumber = EncodeInfoNumber(xml.GetData());
        } else if (tag == "MainChannel") {
            EncodeInfoStream(xml, params.iMainEncodeType, params.dwMainResolutionIndex, params.szMainResolutionName,
                             &params.dwMainBitrateMin, &params.dwMainBitrateMax, params.iMainFrameRate);
        } else if (tag == "SubChannelList") {
            xml.IntoElem();
            while (xml.FindElem("SubChannelEntry")) {
                // Sub stream entries all write to the same arrays, as the structure holds one set
                // for the sub stream.
                EncodeInfoStream(xml, params.iSubEncodeType, params.dwSubResolutionIndex, params.szSubResolutionName,
                                 &params.dwSubBitrateMin, &params.dwSubBitrateMax, params.iSubFrameRate);
            }
            xml.OutOfElem();
        }
    }
    xml.OutOfElem();
}

}  // namespace

_tagIPCEncodeParameters CStreamCfgBusiness::DefaultIPCEncodeParameters() {
    _tagIPCEncodeParameters params;
    std::memset(&params, 0, sizeof(params));
    // A zero would count as a list entry, so every slot gets the end mark instead: a list that is
    // never filled already ends at slot 0. Names, bitrates and the channel number stay zero.
    for (int i = 0; i < _tagIPCEncodeParameters::kSlots; ++i) {
        params.iMainEncodeType[i] = -1;
        params.iSubEncodeType[i] = -1;
        params.dwMainResolutionIndex[i] = 0xFFFFFFFFu;
        params.dwSubResolutionIndex[i] = 0xFFFFFFFFu;
        params.iMainFrameRate[i] = -1;
        params.iSubFrameRate[i] = -1;
    }
    return params;
}

void CStreamCfgBusiness::ParseIPCEncodeInfo(const std::string& text, _tagIPCEncodeParameters* params) {
    if (params == nullptr) {
        return;
    }
    CMarkupSTL xml(text);
    // The returns here and below come before any write to params, and xml is local, so the cursor
    // need not be stepped back out.
    if (!xml.IsWellFormed() || !xml.FindElem() || xml.GetTagName() != "AudioVideoCompressInfo") {
        return;
    }
    xml.IntoElem();
    if (!xml.FindElem("VideoCompressInfo")) {
        return;
    }
    xml.IntoElem();
    if (!xml.FindElem("ChannelList")) {
        return;
    }
    xml.IntoElem();
    while (xml.FindElem("ChannelEntry")) {
        EncodeInfoChannelEntry(xml, *params);
    }
}

}  // namespace Kelo7310
