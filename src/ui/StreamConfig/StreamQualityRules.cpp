/*
 * Decides what the quality form offers, shows and writes, without any widget or device call. What
 * a device offers is taken from its parsed capability document, failing that from the lists in its
 * ability block, and failing that from fixed tables chosen by channel and device type. Shown
 * prepares the records for display, Collect turns the controls back into record values, and
 * WritePlan and NeedsReboot judge the result for the save. Shown has to run before Collect, which
 * relies on the picture quality that Shown leaves in the device copy. The records belong to the
 * caller and are changed in place.
 */
#include "StreamConfig/StreamQualityRules.h"

#include <cstring>

#include "Public/CompressionAbilityNodes.h"
#include "Public/DeviceFieldText.h"
#include "Public/GuiTextCodec.h"
#include "Public/StreamCfgConvert.h"
#include "Public/StreamEncodeText.h"

using KELO_CORE_NS::AudioVideoCompressInfo;
using KELO_CORE_NS::StreamEncodeText;

namespace {

// One fixed choice. The code is what the device record stores, so rows may be reordered, but a
// code must not be changed to close a gap.
struct SFixed {
    const char* name;
    int code;
};

// clang-format off
const std::vector<SFixed> kIpChannelMain = {
    {"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}, {"VGA", 16}, {"UXGA", 17}, {"HD720P", 19}};
const std::vector<SFixed> kWideMain = {
    {"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}, {"VGA", 16}, {"UXGA", 17}, {"SVGA", 18},
    {"HD720P", 19}, {"HD900P", 21}};
const std::vector<SFixed> kMegapixelMain = {{"VGA", 16}, {"HD720P", 19}, {"XVGA", 20}};
const std::vector<SFixed> kPlainMain = {{"DCIF", 0}, {"CIF", 1}, {"QCIF", 2}, {"4CIF", 3}, {"2CIF", 4}};
const std::vector<SFixed> kFixedSub = {{"CIF", 1}, {"QCIF", 2}};
// clang-format on

StreamQualityRules::Items FixedItems(const std::vector<SFixed>& rows, bool pal) {
    StreamQualityRules::Items items;
    for (const SFixed& row : rows) {
        // The video standard affects only the text; the code stays the same for PAL and for the
        // other standard.
        items.push_back({QString::fromStdString(KELO_CORE_NS::TransResolution(row.name, pal)), row.code});
    }
    return items;
}

StreamQualityRules::Items DocumentItems(const KELO_CORE_NS::MainChannel& part, bool pal) {
    StreamQualityRules::Items items;
    for (const KELO_CORE_NS::VideoResolutionEntryOfAVCI& entry : part.VideoResolutionList) {
        // An entry with index -1 is left out. If it were chosen, the one-byte resolution field
        // would turn it into 255.
        if (entry.Index == -1) {
            continue;
        }
        items.push_back({QString::fromStdString(KELO_CORE_NS::TransResolution(entry.Name, pal)), entry.Index});
    }
    return items;
}

// A null document and one not marked as capable count the same, so the rules below need only this
// one test.
bool Parsed(const AudioVideoCompressInfo* doc) { return doc != nullptr && doc->m_bCapable; }

// Only the first channel entry is consulted. The pointer leads into the document and is valid only
// as long as that list is; null means that the document, its audio part or the channel list has
// nothing to offer.
const KELO_CORE_NS::ChannelEntryOfVoiceTalk* FirstVoiceTalk(const AudioVideoCompressInfo* doc) {
    if (!Parsed(doc) || !doc->AudioCompressInfo.m_bCapable || doc->AudioCompressInfo.VoiceTalk.ChannelList.empty()) {
        return nullptr;
    }
    return &doc->AudioCompressInfo.VoiceTalk.ChannelList.front();
}

const KELO_CORE_NS::ChannelEntryOfAudio* FirstAudio(const AudioVideoCompressInfo* doc) {
    if (!Parsed(doc) || !doc->AudioCompressInfo.m_bCapable || doc->AudioCompressInfo.Audio.ChannelList.empty()) {
        return nullptr;
    }
    return &doc->AudioCompressInfo.Audio.ChannelList.front();
}

// Collect and WritePlan both ask this, so the document permits changing the audio encoding and
// writing it under the same condition.
bool OffersEncoding(const AudioVideoCompressInfo* doc) {
    const KELO_CORE_NS::ChannelEntryOfVoiceTalk* talk = FirstVoiceTalk(doc);
    return talk != nullptr && talk->VoiceTalkEncodeType.m_bCapable;
}

bool OffersInput(const AudioVideoCompressInfo* doc) {
    const KELO_CORE_NS::ChannelEntryOfAudio* audio = FirstAudio(doc);
    return audio != nullptr && audio->AudioInType.m_bCapable;
}

// The record holds the bitrate as a code, which has to be converted before a size can be worked
// out from it.
int KbpsOf(const NET_DVR_COMPRESSION_INFO_V30& block) {
    return static_cast<int>(KELO_CORE_NS::TransCompresstoNum(block.dwVideoBitrate));
}

}  // namespace

// The result refers into the given record, so assigning through it edits that record. Any number
// other than the sub or event stream gives the main stream's block.
NET_DVR_COMPRESSION_INFO_V30& StreamQualityRules::Block(NET_DVR_COMPRESSIONCFG_V30& cfg, int stream) {
    switch (stream) {
        case kSubStream:
            return cfg.struNetPara;
        case kEventStream:
            return cfg.struEventRecordPara;
        default:
            return cfg.struNormHighRecordPara;
    }
}

// The cast only lets both forms share one switch. Nothing is written through it, and the result is
// const again.
const NET_DVR_COMPRESSION_INFO_V30& StreamQualityRules::Block(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream) {
    return Block(const_cast<NET_DVR_COMPRESSIONCFG_V30&>(cfg), stream);
}

// Picture quality can be chosen under variable bitrate and not under constant bitrate. For any
// other type there is no answer, and the caller leaves its button as it is.
std::optional<bool> StreamQualityRules::QualitySelectorEnabled(const NET_DVR_COMPRESSION_INFO_V30& block) {
    if (block.byBitrateType == kConstantBitrate) {
        return false;
    }
    if (block.byBitrateType == kVariableBitrate) {
        return true;
    }
    return std::nullopt;
}

// The table sets the order and the device's codes only select from it. Unknown codes are dropped
// and repeated ones appear once: 6, 1, 1, 9 gives G711_U and then G726.
StreamQualityRules::Items StreamQualityRules::EncodingItems(const std::vector<int>& codes) {
    static const SFixed kEncodings[] = {{"OggVorbis", 0}, {"G711_U", 1}, {"G711_A", 2}, {"G726", 6}};
    Items items;
    for (const SFixed& encoding : kEncodings) {
        for (int code : codes) {
            if (code == encoding.code) {
                items.push_back({QLatin1String(encoding.name), encoding.code});
                break;
            }
        }
    }
    return items;
}

StreamQualityRules::Items StreamQualityRules::AudioInputItems() { return {{tr("mic in"), 0}, {tr("line in"), 1}}; }

StreamQualityRules::Items StreamQualityRules::InterfaceItems() {
    return {{QStringLiteral("VGA"), 1},
            {QStringLiteral("HDMI"), 2},
            {QStringLiteral("YPbPr"), 3},
            {QStringLiteral("HD-SDI"), 4},
            {QStringLiteral("OPT"), 5}};
}

StreamQualityRules::SAudioRows StreamQualityRules::AudioRows(const AudioVideoCompressInfo* doc,
                                                             uint8_t mainAudioEncType, int deviceType) {
    SAudioRows rows;
    // Without an audio part the rows go back with their default values.
    if (!Parsed(doc) || !doc->AudioCompressInfo.m_bCapable) {
        return rows;
    }
    const KELO_CORE_NS::ChannelEntryOfVoiceTalk* talk = FirstVoiceTalk(doc);
    if (talk != nullptr && !talk->VoiceTalkEncodeType.m_values.empty()) {
        rows.elements = true;
        rows.encoding = deviceType != kStorageServerType;
        rows.encodingOffered = true;
        rows.encodingItems = EncodingItems(talk->VoiceTalkEncodeType.m_values);
    }
    // An input type is of use only if the main stream carries audio. WritePlan applies the same
    // test before it writes the record.
    if (OffersInput(doc) && mainAudioEncType != kNoAudioEncoding) {
        rows.elements = true;
        rows.input = true;
    }
    // Overrides both rows but not elements or encodingOffered, so the surrounding frame can still
    // be shown and the encoding combo is still filled.
    if (deviceType == kStorageServerType) {
        rows.encoding = false;
        rows.input = false;
    }
    return rows;
}

// Reads the bytes by offset and not through a named member, so the offset and the length have to
// match the layout of the SDK's struct.
QString StreamQualityRules::CameraInfoText(const NET_DVR_ACCESS_CAMERA_INFO& info) {
    return KELO_GUI_NS::DeviceFieldBytesText(reinterpret_cast<const uint8_t*>(&info) + kCameraInfoOffset,
                                             kCameraInfoBytes, true);
}

int StreamQualityRules::InterfaceType(const NET_DVR_ACCESS_CAMERA_INFO& info) {
    return reinterpret_cast<const uint8_t*>(&info)[kInterfaceTypeOffset];
}

// Writes the same byte that InterfaceType reads. The field is one byte wide, which the codes 1 to
// 5 from InterfaceItems fit.
void StreamQualityRules::SetInterfaceType(NET_DVR_ACCESS_CAMERA_INFO& info, int type) {
    reinterpret_cast<uint8_t*>(&info)[kInterfaceTypeOffset] = static_cast<uint8_t>(type);
}

std::array<StreamQualityRules::Items, StreamQualityRules::kStreamCount> StreamQualityRules::FixedResolutions(
    const SDeviceFacts& facts) {
    const std::vector<SFixed>* main = &kPlainMain;
    // The channel is tested before the device type, so a number above the analog count gets the IP
    // list on any device. With 16 analog channels, channel 17 takes that list, while channel 16
    // goes on to the device type.
    if (facts.channel > facts.analogChannels) {
        main = &kIpChannelMain;
    } else if (facts.deviceType == 31 || facts.deviceType == 41) {
        main = &kWideMain;
    } else if (facts.deviceType == 32 || facts.deviceType == 42) {
        main = &kMegapixelMain;
    }
    Items mainItems = FixedItems(*main, facts.pal);
    // The event stream offers the same choices as the main stream; the sub stream has its own
    // short list on all devices.
    return {mainItems, FixedItems(kFixedSub, facts.pal), mainItems};
}

StreamQualityRules::SResolutionLists StreamQualityRules::ResolutionLists(const AudioVideoCompressInfo* doc,
                                                                         const NET_DVR_COMPRESSIONCFG_ABILITY& ability,
                                                                         const SDeviceFacts& facts) {
    SResolutionLists out;
    out.eventBox = !facts.qr4712;
    // A document that describes video settles the matter even if it lists no channel. The main and
    // sub lists are then set but empty, and neither the ability block nor the fixed tables are
    // asked.
    if (Parsed(doc) && doc->VideoCompressInfo.m_bCapable) {
        if (!doc->VideoCompressInfo.ChannelList.empty()) {
            const KELO_CORE_NS::ChannelEntryOfVCI& entry = doc->VideoCompressInfo.ChannelList.front();
            out.lists[kMainStream] = DocumentItems(entry.MainChannel, facts.pal);
            // Only the first sub channel is used. Without one the list is empty, not unset, so the
            // combo does not keep another device's items.
            out.lists[kSubStream] =
                entry.SubChannelList.empty() ? Items() : DocumentItems(entry.SubChannelList.front(), facts.pal);
            out.eventRow = entry.EventChannel.m_bCapable;
            // Without an event channel its list stays unset. The row is hidden in that case, so
            // the old items in its combo are not seen.
            if (out.eventRow) {
                out.lists[kEventStream] = DocumentItems(entry.EventChannel, facts.pal);
            }
        } else {
            out.lists[kMainStream] = Items();
            out.lists[kSubStream] = Items();
            out.eventRow = false;
        }
        return out;
    }
    // Once the device has this bit, the fixed tables are out of play. A stream for which the block
    // holds no list stays unset.
    if ((facts.supportBits & kAbilityResolutionBit) != 0) {
        const unsigned int types[kStreamCount] = {kMainResolutionList, kSubResolutionList, kEventResolutionList};
        for (int stream = 0; stream < kStreamCount; ++stream) {
            for (const KELO_CORE_NS::CompressionAbilityNodes::List& list :
                 KELO_CORE_NS::CompressionAbilityNodes::ListsOfType(ability, types[stream])) {
                Items items;
                for (const KELO_CORE_NS::CompressionAbilityNodes::SNode& node : list) {
                    items.push_back({KELO_GUI_NS::ConvertToUnicode(node.description.c_str(), true), node.value});
                }
                // A later list of the same type refills the combo again.
                out.lists[static_cast<size_t>(stream)] = items;
            }
        }
        return out;
    }
    const std::array<Items, kStreamCount> fixed = FixedResolutions(facts);
    for (int stream = 0; stream < kStreamCount; ++stream) {
        out.lists[static_cast<size_t>(stream)] = fixed[static_cast<size_t>(stream)];
    }
    return out;
}

// A hidden box counts as checked, because the user could not tick it and the event row would
// otherwise stay disabled.
bool StreamQualityRules::EventChecked(bool boxHidden, const NET_DVR_COMPRESSION_INFO_V30& eventBlock) {
    return boxHidden || (eventBlock.byStreamType & kEventEnableBit) != 0;
}

// Takes each quality value to its rank and back, and puts the result in the device copy; the
// working copy is left alone. A rank the user does not move then converts in Collect to the same
// value the device copy holds, even if the camera sent one that lies between two ranks.
std::array<int, StreamQualityRules::kStreamCount> StreamQualityRules::Shown(Records& working, Records& device) {
    std::array<int, kStreamCount> ranks{};
    for (int stream = 0; stream < kStreamCount; ++stream) {
        const int rank = StreamEncodeText::QualityToUiRank(Block(working.compression, stream).byPicQuality);
        ranks[static_cast<size_t>(stream)] = rank;
        Block(device.compression, stream).byPicQuality =
            static_cast<uint8_t>(StreamEncodeText::GetSDKQualityValueFromUiRank(rank));
    }
    return ranks;
}

std::array<QString, StreamQualityRules::kStreamCount> StreamQualityRules::SizeTexts(
    const NET_DVR_COMPRESSIONCFG_V30& cfg, const NET_DVR_COMPRESSIONCFG_ABILITY& ability) {
    std::array<int, kStreamCount> kbps{};
    for (int stream = 0; stream < kStreamCount; ++stream) {
        kbps[static_cast<size_t>(stream)] = KbpsOf(Block(cfg, stream));
    }
    // An event block without a bitrate borrows the first value of the ability's bitrate list for
    // the text only; the record is not changed. If there are several such lists, the last one that
    // is not empty counts.
    if (kbps[kEventStream] == 0) {
        for (const KELO_CORE_NS::CompressionAbilityNodes::List& list :
             KELO_CORE_NS::CompressionAbilityNodes::ListsOfType(ability, kBitrateList)) {
            if (!list.empty()) {
                kbps[kEventStream] =
                    static_cast<int>(KELO_CORE_NS::TransCompresstoNum(static_cast<unsigned int>(list.front().value)));
            }
        }
    }
    std::array<QString, kStreamCount> texts;
    for (int stream = 0; stream < kStreamCount; ++stream) {
        texts[static_cast<size_t>(stream)] = StreamEncodeText::RecordSizePerDayText(kbps[static_cast<size_t>(stream)]);
    }
    return texts;
}

// Changes only the working records and reads the device records for comparison. A control without
// a value leaves its field alone, so a code the form could not show survives a save.
void StreamQualityRules::Collect(const SControls& controls, const AudioVideoCompressInfo* doc, bool qr4712,
                                 bool setsCameraInfo, const Records& device, Records& working) {
    NET_DVR_COMPRESSION_INFO_V30& event = Block(working.compression, kEventStream);
    // Only the enable bit is set or cleared, and the other bits of the stream type are kept. With
    // the box hidden, or on the type that has none, the whole byte stays as read.
    if (controls.eventBoxVisible && !qr4712) {
        event.byStreamType = static_cast<uint8_t>(controls.eventChecked ? (event.byStreamType | kEventEnableBit)
                                                                        : (event.byStreamType & ~kEventEnableBit));
    }
    if (setsCameraInfo && controls.interfaceType) {
        SetInterfaceType(working.camera, *controls.interfaceType);
    }
    for (int stream = 0; stream < kStreamCount; ++stream) {
        if (const std::optional<int>& code = controls.resolution[static_cast<size_t>(stream)]) {
            Block(working.compression, stream).byResolution = static_cast<uint8_t>(*code);
        }
    }
    // The audio fields change only if the document offers them. WritePlan requires the same, so a
    // value set here is not left unwritten for want of a document.
    if (Parsed(doc)) {
        if (OffersEncoding(doc) && controls.audioEncoding) {
            working.audio.byAudioEncType = static_cast<uint8_t>(*controls.audioEncoding);
        }
        if (OffersInput(doc) && controls.audioInput) {
            working.audioInput.byAudioInputType = static_cast<uint8_t>(*controls.audioInput);
        }
    }
    for (int stream = 0; stream < kStreamCount; ++stream) {
        // A rank has no empty state, so the quality of all three streams is set on each call.
        // GetQualityParam gets the device's value along with the one from the rank and makes the
        // stored value out of the two.
        const int fromRank =
            StreamEncodeText::GetSDKQualityValueFromUiRank(controls.ranks[static_cast<size_t>(stream)]);
        Block(working.compression, stream).byPicQuality = static_cast<uint8_t>(
            StreamEncodeText::GetQualityParam(Block(device.compression, stream).byPicQuality, fromRank));
    }
}

StreamQualityRules::SWritePlan StreamQualityRules::WritePlan(const AudioVideoCompressInfo* doc, const Records& working,
                                                             int deviceType, const SReadFlags& read) {
    SWritePlan plan;
    // The main record depends on nothing but a complete read. The audio records also need a
    // document that offers them.
    plan.compression = read.compression;
    if (Parsed(doc)) {
        plan.audioInput = read.audioInput && OffersInput(doc) &&
                          Block(working.compression, kMainStream).byAudioEncType != kNoAudioEncoding;
        plan.audio = read.audio && OffersEncoding(doc);
    }
    // On the storage server type an audio write that fails does not make the whole save fail.
    plan.audioFailureCounts = deviceType != kStorageServerType;
    return plan;
}

// Compares only the main and sub streams and the audio encoding; the event stream is not looked
// at. Moving the main stream's resolution from 3 to 19 gives false, while moving its video
// encoding type from 1 to 2 gives true. The device copy has to be uncommitted, or there would be
// no difference left to find.
bool StreamQualityRules::NeedsReboot(const Records& working, const Records& device) {
    for (int stream : {kMainStream, kSubStream}) {
        const NET_DVR_COMPRESSION_INFO_V30& a = Block(working.compression, stream);
        const NET_DVR_COMPRESSION_INFO_V30& b = Block(device.compression, stream);
        if (a.byStreamType != b.byStreamType || a.byVideoEncType != b.byVideoEncType) {
            return true;
        }
    }
    return working.audio.byAudioEncType != device.audio.byAudioEncType;
}

QString StreamQualityRules::LogText() { return tr("Quality configuration"); }

QString StreamQualityRules::SavedText(bool reboot) {
    return reboot ? tr("Save successful. The parameters will take effect after rebooting device.")
                  : tr("Save successful.");
}

QString StreamQualityRules::FailedTitle() { return tr("Error"); }

// The names follow the text without a separator, so a translation has to bring its own.
QString StreamQualityRules::FailedText(const QString& names) { return tr("Save failed! Failed Camera:") + names; }

QString StreamQualityRules::ReadFailedText() { return tr("Get parameters failed."); }
