/*
 * Turns a camera's compression document, its ability lists and one stream's block of the working
 * copy into the lists and values a form shows, then turns the form's state back into a changed
 * copy. The functions keep no state between calls. StreamPart picks the stream's part of the
 * document, the resolution code picks an entry inside it, and the bitrate and frame-rate builders
 * use that entry or fall back to a coarser source. Shown reads the block and Save writes it; both,
 * like the list builders, use -1 as the item value of a typed bitrate, so that meaning has to stay
 * the same everywhere.
 */
#include "StreamConfig/AdvancedResolutionRules.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "Public/CompressionAbilityNodes.h"
#include "Public/GuiTextCodec.h"
#include "Public/StreamEncodeText.h"

using KELO_CORE_NS::AudioVideoCompressInfo;
using KELO_CORE_NS::MainChannel;
using KELO_CORE_NS::MinMaxOrRangeElement;
using KELO_CORE_NS::StreamEncodeText;
using KELO_CORE_NS::VideoResolutionEntryOfAVCI;

namespace {

// The frame-rate codes in the order the list shows them: 12 to 16 are not
// in the order of their rates.
const int kFrameRateOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16};
// FrameRateItems drops codes above this, so a code added to kFrameRateOrder needs this raised too
// or it never reaches the list.
constexpr int kHighestFrameRateCode = 16;

// The first entry with the resolution wins and later duplicates are ignored. The result points
// into the document's own list, so it is valid only while the document stays alive and unchanged.
const VideoResolutionEntryOfAVCI* ResolutionEntry(const MainChannel* part, uint8_t resolution) {
    if (part == nullptr) {
        return nullptr;
    }
    for (const auto& entry : part->VideoResolutionList) {
        if (entry.Index >= 0 && entry.Index == static_cast<int>(resolution)) {
            return &entry;
        }
    }
    return nullptr;
}

bool Holds(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The cap comes before the cast because a bound above INT_MAX has no int value: 4294967295 becomes
// 2147483647.
int ValidatorTop(unsigned int max) { return static_cast<int>(std::min<unsigned int>(max, INT_MAX)); }

// Codes 1 to 27 whose kbit/s lie within the bounds, both included.
AdvancedResolutionRules::Items CodesWithin(unsigned int min, unsigned int max) {
    // If min is above max nothing qualifies and the list comes back empty.
    AdvancedResolutionRules::Items items;
    for (int code = 1; code <= StreamEncodeText::kBitrateIndexCount; ++code) {
        const auto kbps = static_cast<unsigned int>(StreamEncodeText::GetBitrateValueByIndex(code));
        if (kbps >= min && kbps <= max) {
            items.push_back({StreamEncodeText::GetBitrateTextByIndex(code), code});
        }
    }
    return items;
}

// Limits guide the typing (validator top and tool tip), while SetBounds sets what Save checks.
// They are separate because BitratePathC replaces the limits alone.
void SetLimits(AdvancedResolutionRules::SBitrateList& list, unsigned int min, unsigned int max) {
    list.limitsReplaced = true;
    list.validatorTop = ValidatorTop(max);
    list.toolTip = AdvancedResolutionRules::RangeMessage(static_cast<int>(min), static_cast<int>(max));
}

void SetBounds(AdvancedResolutionRules::SBitrateList& list, unsigned int min, unsigned int max) {
    list.boundsReplaced = true;
    list.minBitrate = static_cast<int>(min);
    list.maxBitrate = static_cast<int>(max);
}

}  // namespace

int AdvancedResolutionRules::GetVideoBiterateByIndex(int code) {
    return StreamEncodeText::GetBitrateValueByIndex(code);
}

// Only an exact rate matches, with no rounding to the nearest one. 0 can mean "no such code"
// because the codes start at 1.
int AdvancedResolutionRules::GetIndexByVideoBiterate(int kbps) {
    for (int code = 1; code <= StreamEncodeText::kBitrateIndexCount; ++code) {
        if (StreamEncodeText::GetBitrateValueByIndex(code) == kbps) {
            return code;
        }
    }
    return 0;
}

QString AdvancedResolutionRules::GetMaxBitrateDesByValue(int code) {
    // Lists taken from a document may hold codes outside the table. Such an item keeps its value
    // but gets an empty text.
    if (code < 1 || code > StreamEncodeText::kBitrateIndexCount) {
        return QString();
    }
    return StreamEncodeText::GetBitrateTextByIndex(code);
}

// The words match anywhere in the text and in any case, so "Self-Define" and "custom bitrate" both
// count.
bool AdvancedResolutionRules::IsSelfDefineBitrate(const QString& description) {
    for (const char* word : {"self", "def", "Custom"}) {
        if (description.indexOf(QLatin1String(word), 0, Qt::CaseInsensitive) >= 0) {
            return true;
        }
    }
    return false;
}

AdvancedResolutionRules::Items AdvancedResolutionRules::DefaultVideoBiterate() {
    // The widest unsigned span filters nothing out, so the whole table comes back in code order.
    Items items = CodesWithin(0, UINT_MAX);
    items.push_back({tr("self-define"), kSelfDefine});
    return items;
}

NET_DVR_COMPRESSION_INFO_V30* AdvancedResolutionRules::Block(NET_DVR_COMPRESSIONCFG_V30& cfg, int stream) {
    switch (stream) {
        case kMainStream:
            return &cfg.struNormHighRecordPara;
        case kSubStream:
            return &cfg.struNetPara;
        case kEventStream:
            return &cfg.struEventRecordPara;
        default:
            return nullptr;
    }
}

const NET_DVR_COMPRESSION_INFO_V30* AdvancedResolutionRules::Block(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream) {
    // The cast only reuses the switch above, which takes an address and writes nothing; the result
    // becomes const again on return.
    return Block(const_cast<NET_DVR_COMPRESSIONCFG_V30&>(cfg), stream);
}

// Only the first channel entry and its first sub stream are read, however many the document lists.
// The pointer is borrowed from doc.
const MainChannel* AdvancedResolutionRules::StreamPart(const AudioVideoCompressInfo* doc, int stream) {
    if (doc == nullptr || doc->VideoCompressInfo.ChannelList.empty()) {
        return nullptr;
    }
    const auto& entry = doc->VideoCompressInfo.ChannelList.front();
    switch (stream) {
        case kMainStream:
            return &entry.MainChannel;
        case kSubStream:
            return entry.SubChannelList.empty() ? nullptr : &entry.SubChannelList.front();
        case kEventStream:
            return &entry.EventChannel;
        default:
            return nullptr;
    }
}

// With two entries for one resolution, the first without frame rates and the second with some,
// this is true although ResolutionEntry returns the first. Callers must therefore still cope with
// an entry whose rate list is empty.
bool AdvancedResolutionRules::SupportCompressAbility20(const MainChannel* part, uint8_t resolution) {
    if (part == nullptr) {
        return false;
    }
    // Any entry of the resolution counts, not only the first.
    return std::any_of(part->VideoResolutionList.begin(), part->VideoResolutionList.end(), [&](const auto& entry) {
        return entry.Index >= 0 && entry.Index == static_cast<int>(resolution) && !entry.VideoFrameRate.empty();
    });
}

std::vector<int> AdvancedResolutionRules::GetVideoFrameRateMain20(const MainChannel* part, uint8_t resolution) {
    const VideoResolutionEntryOfAVCI* entry = ResolutionEntry(part, resolution);
    return entry != nullptr ? entry->VideoFrameRate : std::vector<int>();
}

bool AdvancedResolutionRules::VideoRange20Capable(const MainChannel* part, uint8_t resolution) {
    const VideoResolutionEntryOfAVCI* entry = ResolutionEntry(part, resolution);
    return entry != nullptr && entry->VideoBitrate.m_range.m_bCapable;
}

bool AdvancedResolutionRules::VideoRange10Capable(const MainChannel* part) {
    return part != nullptr && part->VideoBitrate.m_range.m_bCapable;
}

bool AdvancedResolutionRules::IsFullFrameRate(const QString& text) {
    return text.indexOf(QLatin1String("full"), 0, Qt::CaseInsensitive) >= 0 ||
           text.indexOf(QLatin1String("real"), 0, Qt::CaseInsensitive) >= 0;
}

QString AdvancedResolutionRules::RangeMessage(int minKbps, int maxKbps) {
    // The translated format keeps the printf placeholders of the shipped
    // catalogues; each is filled in turn.
    QString text = tr("Max bitrate ranges from %d to %d.");
    // Each number replaces the first placeholder still left, so 32 and 16384 give "ranges from 32
    // to 16384". A translation with fewer placeholders ends the loop early instead of failing.
    for (int value : {minKbps, maxKbps}) {
        const int at = text.indexOf(QLatin1String("%d"));
        if (at < 0) {
            break;
        }
        text.replace(at, 2, QString::number(value));
    }
    return text;
}

AdvancedResolutionRules::SBitrateList AdvancedResolutionRules::BitratePathA(const VideoResolutionEntryOfAVCI* entry) {
    SBitrateList list;
    list.rebuilt = true;
    // A null entry still counts as rebuilt, so the result is an empty list, not a request to keep
    // the earlier one.
    if (entry == nullptr) {
        return list;
    }
    const unsigned int min = entry->VideoBitrate.m_minMax.m_nMin;
    const unsigned int max = entry->VideoBitrate.m_minMax.m_nMax;
    // The document's order is kept here, unlike in BitratePathC, which sorts.
    for (int value : entry->VideoBitrate.m_range.m_values) {
        list.items.push_back({GetMaxBitrateDesByValue(value), value});
    }
    // Typing is offered only for a real span. With 32 and 8192 the item is added, the validator
    // stops at 8192 and Save checks both ends; with two equal values the list stays fixed and the
    // limits are left as they were.
    if (min < max) {
        list.items.push_back({tr("self-define"), kSelfDefine});
        SetLimits(list, min, max);
        SetBounds(list, min, max);
    }
    return list;
}

AdvancedResolutionRules::SBitrateList AdvancedResolutionRules::BitratePathB(const VideoResolutionEntryOfAVCI* entry) {
    SBitrateList list;
    list.rebuilt = true;
    // A null entry is read as the pair 0 and 0. Typing is still offered then, and since equal
    // bounds make Save skip its device range, only the fixed 32 to 16384 check applies.
    const unsigned int min = entry != nullptr ? entry->VideoBitrate.m_minMax.m_nMin : 0;
    const unsigned int max = entry != nullptr ? entry->VideoBitrate.m_minMax.m_nMax : 0;
    list.items = CodesWithin(min, max);
    list.items.push_back({tr("self-define"), kSelfDefine});
    SetLimits(list, min, max);
    SetBounds(list, min, max);
    return list;
}

AdvancedResolutionRules::SBitrateList AdvancedResolutionRules::BitratePathC(const MinMaxOrRangeElement& own) {
    SBitrateList list;
    list.rebuilt = true;
    const unsigned int min = own.m_minMax.m_nMin;
    const unsigned int max = own.m_minMax.m_nMax;
    if (own.m_range.m_bCapable) {
        // A copy is sorted because the element belongs to the document. The order is by code, not
        // by rate.
        std::vector<int> values = own.m_range.m_values;
        std::sort(values.begin(), values.end());
        for (int value : values) {
            list.items.push_back({GetMaxBitrateDesByValue(value), value});
        }
        // As in BitratePathA, the typed item needs a real span, but here boundsReplaced stays
        // false in both branches.
        if (min < max) {
            SetLimits(list, min, max);
            list.items.push_back({tr("self-define"), kSelfDefine});
        }
    } else {
        // Without a list of codes the Min/Max pair is the only source, so the table is filtered by
        // it and typing is offered whatever the span.
        SetLimits(list, min, max);
        Items codes = CodesWithin(min, max);
        list.items.insert(list.items.end(), codes.begin(), codes.end());
        list.items.push_back({tr("self-define"), kSelfDefine});
    }
    return list;
}

AdvancedResolutionRules::SBitrateList AdvancedResolutionRules::StreamBitrateList(const MainChannel* part,
                                                                                 uint8_t resolution) {
    if (part == nullptr) {
        // The default result has rebuilt false, which leaves the list as the earlier steps built
        // it.
        return SBitrateList();
    }
    // An entry for the resolution counts only if one of them carries frame rates; otherwise the
    // stream-wide element decides.
    if (!SupportCompressAbility20(part, resolution)) {
        return BitratePathC(part->VideoBitrate);
    }
    const VideoResolutionEntryOfAVCI* entry = ResolutionEntry(part, resolution);
    // The entry cannot be null here, because the check above found at least one with this
    // resolution. Its own code list is preferred to its Min/Max pair.
    return VideoRange20Capable(part, resolution) ? BitratePathA(entry) : BitratePathB(entry);
}

std::optional<AdvancedResolutionRules::Items> AdvancedResolutionRules::BitratesFromAbility(
    const NET_DVR_COMPRESSIONCFG_ABILITY& ability) {
    const auto lists = KELO_CORE_NS::CompressionAbilityNodes::ListsOfType(ability, kBitrateList);
    // No list at all gives nothing, which differs from a last list without nodes: that gives an
    // empty set of items.
    if (lists.empty()) {
        return std::nullopt;
    }
    // Each list replaces the one before it.
    Items items;
    for (const auto& node : lists.back()) {
        const QString description = KELO_GUI_NS::ConvertToUnicode(node.description.c_str(), true);
        // Only the text is normalised; the node's own value is kept, and Save treats a negative
        // value as typed.
        items.push_back(
            {IsSelfDefineBitrate(description) ? tr("self-define") : GetMaxBitrateDesByValue(node.value), node.value});
    }
    return items;
}

std::array<uint8_t, AdvancedResolutionRules::kAbilityRequestSize> AdvancedResolutionRules::AbilityRequest(
    int channel, int stream, const NET_DVR_COMPRESSIONCFG_V30& cfg) {
    // The copy at offset 24 must end exactly at the end of the array. If the structure changed
    // size, the memcpy below would overrun it or leave a gap, so the build stops instead.
    static_assert(sizeof(NET_DVR_COMPRESSIONCFG_V30) == kAbilityRequestSize - 24, "the copy follows 24 bytes");
    // The braces zero the whole array, which leaves bytes 9 to 23 as zeros because nothing below
    // writes them.
    std::array<uint8_t, kAbilityRequestSize> request{};
    const uint32_t size = kAbilityRequestSize;
    const auto channelWord = static_cast<uint32_t>(channel);
    // The words go in by memcpy in the host's byte order, with no conversion.
    std::memcpy(request.data(), &size, sizeof(size));
    std::memcpy(request.data() + 4, &channelWord, sizeof(channelWord));
    // Streams count from 0 here but from 1 in the request: main is 1, sub is 2, event is 3.
    request[8] = static_cast<uint8_t>(stream + 1);
    std::memcpy(request.data() + 24, &cfg, sizeof(cfg));
    return request;
}

AdvancedResolutionRules::Items AdvancedResolutionRules::FullFrameRates() {
    return FrameRateItems(std::vector<int>(std::begin(kFrameRateOrder), std::end(kFrameRateOrder)));
}

AdvancedResolutionRules::Items AdvancedResolutionRules::FrameRateItems(const std::vector<int>& codes) {
    Items items;
    for (int code : codes) {
        // Unknown codes are skipped without an error, so a list of only unknown codes gives no
        // items. Duplicates are kept.
        if (code < 0 || code > kHighestFrameRateCode) {
            continue;
        }
        // The call needs somewhere to put the rate; only the text it returns is used.
        float fps = 0;
        items.push_back({code == 0 ? tr("Full Frame") : StreamEncodeText::GetFramerateByValue(code, fps), code});
    }
    return items;
}

AdvancedResolutionRules::Items AdvancedResolutionRules::FrameRatesFromAbility(
    const NET_DVR_COMPRESSIONCFG_ABILITY& answer) {
    const auto lists = KELO_CORE_NS::CompressionAbilityNodes::ListsOfType(answer, kFrameRateList);
    Items items;
    // The last list is taken below, and back() on an empty vector is undefined.
    if (lists.empty()) {
        return items;
    }
    for (const auto& node : lists.back()) {
        // Values are not limited to the known codes here, because the device sends its own text
        // with each one. Only 0 gets the translated name.
        items.push_back({node.value == 0
                             ? tr("Full Frame")
                             : QString::fromUtf8(node.description.data(), static_cast<int>(node.description.size())),
                         node.value});
    }
    return items;
}

AdvancedResolutionRules::Items AdvancedResolutionRules::FrameRateList(const AudioVideoCompressInfo* doc, int stream,
                                                                      uint8_t resolution,
                                                                      const NET_DVR_COMPRESSIONCFG_ABILITY& answer) {
    const MainChannel* main = StreamPart(doc, kMainStream);
    // The main part is missing only when the document is null or has no channel entry, so this
    // asks whether the document can be used at all.
    if (main == nullptr) {
        return FrameRatesFromAbility(answer);
    }
    const MainChannel* part = StreamPart(doc, stream);
    if (SupportCompressAbility20(part, resolution)) {
        const std::vector<int> codes = GetVideoFrameRateMain20(part, resolution);
        // The rates come from the first entry of the resolution, which can be empty when a later
        // duplicate satisfied the check. The full list is offered then.
        return codes.empty() ? FullFrameRates() : FrameRateItems(codes);
    }
    // The per-stream form: the main stream's rates serve every stream.
    if (main->VideoFrameRate.m_bCapable) {
        return FrameRateItems(main->VideoFrameRate.m_values);
    }
    return FrameRatesFromAbility(answer);
}

AdvancedResolutionRules::SRow AdvancedResolutionRules::ComplexityRow(const AudioVideoCompressInfo* doc, int stream,
                                                                     uint8_t videoEncType) {
    SRow row;
    const MainChannel* part = stream == kEventStream ? nullptr : StreamPart(doc, stream);
    // An encoding type of 0xFF hides the row, and Save leaves a block with that value as it is.
    if (part == nullptr || !part->VideoEncodeEfficiency.m_bCapable || videoEncType == 0xFF) {
        return row;
    }
    row.shown = true;
    const std::vector<int>& codes = part->VideoEncodeEfficiency.m_values;
    const SItem known[] = {{tr("Low"), 0}, {tr("Middle"), 1}, {tr("High"), 2}};
    // Walking the known items rather than the document's codes fixes the order and drops unknown
    // or repeated codes: 2, 0, 5 gives Low, High. The row can be shown with no items.
    for (const SItem& item : known) {
        if (Holds(codes, item.value)) {
            row.items.push_back(item);
        }
    }
    return row;
}

AdvancedResolutionRules::SRow AdvancedResolutionRules::FrameTypeRow(const AudioVideoCompressInfo* doc, int stream) {
    SRow row;
    if (stream == kEventStream || doc == nullptr || !doc->m_bCapable) {
        // The fixed pair, as the device names them.
        row.shown = true;
        row.items = {{QStringLiteral("BBP"), 0}, {QStringLiteral("P"), 2}};
        return row;
    }
    const MainChannel* part = StreamPart(doc, stream);
    // A usable document that lacks this element hides the row; the fixed pair above is only for
    // the event stream or a document that cannot be used.
    if (part == nullptr || !part->IntervalBPFrame.m_bCapable) {
        return row;
    }
    row.shown = true;
    // Items follow the document's order here, and unknown codes are skipped.
    for (int code : part->IntervalBPFrame.m_values) {
        switch (code) {
            case 0:
                row.items.push_back({tr("BBP"), 0});
                break;
            case 1:
                row.items.push_back({tr("BP"), 1});
                break;
            case 2:
                row.items.push_back({tr("P"), 2});
                break;
            default:
                break;
        }
    }
    return row;
}

AdvancedResolutionRules::Items AdvancedResolutionRules::EncodeTypes(const AudioVideoCompressInfo* doc, int stream) {
    Items items;
    const MainChannel* part = stream == kEventStream ? nullptr : StreamPart(doc, stream);
    // Reading doc without its own null check works because StreamPart returns null for a null
    // document, and that is tested first.
    if (part == nullptr || !doc->VideoCompressInfo.m_bCapable || !part->VideoEncodeType.m_bCapable) {
        return items;
    }
    const SItem known[] = {{tr("TAV_H264"), 0}, {tr("STD_H264"), 1}, {tr("STD_MPEG4"), 2}, {tr("M_JPEG"), 7}};
    for (const SItem& item : known) {
        if (Holds(part->VideoEncodeType.m_values, item.value)) {
            items.push_back(item);
        }
    }
    return items;
}

AdvancedResolutionRules::SShown AdvancedResolutionRules::Shown(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream,
                                                               bool qr4712Family) {
    SShown shown;
    const NET_DVR_COMPRESSION_INFO_V30* block = Block(cfg, stream);
    if (block == nullptr) {
        // An unknown stream gives the default values, not an error.
        return shown;
    }
    const bool event = stream == kEventStream;
    if (event && !qr4712Family) {
        // Only that family sets the event stream's type apart from the main one.
        shown.streamType = cfg.struNormHighRecordPara.byStreamType;
        shown.streamTypeEnabled = false;
    } else {
        // Only bit 0 of the event stream's byte is the type, so 0x81 is shown as 1. Save puts the
        // other bits back.
        shown.streamType = event ? (block->byStreamType & 1) : block->byStreamType;
    }
    shown.bitrateType = block->byBitrateType;
    if (StreamEncodeText::IsCustomBitrateWord(block->dwVideoBitrate)) {
        // A typed bitrate is stored as a marked word, so it is split into the typed item and its
        // kbit/s text. Any other word is used directly as the item value.
        shown.bitrate = kSelfDefine;
        shown.customText = QString::number(StreamEncodeText::CustomBitrateKbps(block->dwVideoBitrate));
    } else {
        shown.bitrate = static_cast<int>(block->dwVideoBitrate);
        shown.bitrateFirstWhenMissing = event;
    }
    shown.frameRate = static_cast<int>(block->dwVideoFrameRate);
    shown.frameType = block->byIntervalBPFrame;
    shown.frameTypeEnabled = !event;
    // Save refuses a zero interval for every stream, and the event field cannot be edited, so a
    // stored 0 is shown as 100 to let Confirm pass. The 100 is never written back.
    shown.iFrameText = QString::number(event && block->wIntervalFrameI == 0 ? 100 : block->wIntervalFrameI);
    shown.iFrameEnabled = !event;
    shown.videoEncType = block->byVideoEncType;
    shown.complexity = block->byVideoEncComplexity;
    return shown;
}

// All checks run before the first write, so a refusal over a field returns the copy unchanged.
// Only the first problem is reported.
AdvancedResolutionRules::SSaved AdvancedResolutionRules::Save(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream,
                                                              const SControls& controls) {
    SSaved saved;
    saved.cfg = cfg;
    const auto refuse = [&saved](Field field, const QString& message) {
        saved.field = field;
        saved.message = message;
        return saved;
    };

    const QString iFrame = controls.iFrameText.trimmed();
    if (iFrame.isEmpty()) {
        return refuse(Field::IFrame, tr("I frame interval cannot be empty."));
    }
    // toInt also gives 0 for text that is not a number, so such text is refused together with a
    // plain zero.
    if (iFrame.toInt(nullptr, 10) == 0) {
        return refuse(Field::IFrame, tr("I frame interval ranges from 1 to 400."));
    }
    // A list without a current item is not taken as typed; the typed text is then ignored and the
    // stored bitrate stays.
    const bool selfDefine = controls.bitrate.has_value() && *controls.bitrate < 0;
    qint64 kbps = 0;
    if (selfDefine) {
        const QString typed = controls.customText.trimmed();
        if (typed.isEmpty()) {
            return refuse(Field::CustomBitrate, tr("Max bit rate cannot be empty."));
        }
        kbps = typed.toLongLong(nullptr, 10);
        // Equal bounds mean no device range is known. With bounds 64 and 8192, typing 32 is
        // refused with that range in the message.
        if (controls.minBitrate != controls.maxBitrate && (kbps < controls.minBitrate || kbps > controls.maxBitrate)) {
            return refuse(Field::CustomBitrate, RangeMessage(controls.minBitrate, controls.maxBitrate));
        }
        // This applies even when the device range allows more: with bounds 16 and 8192, typing 20
        // passes above and stops here. It also catches text that failed to parse as 0, and keeps
        // the later cast to int within range.
        if (kbps < kMinCustomKbps || kbps > kMaxCustomKbps) {
            return refuse(Field::CustomBitrate, tr("Max bit rate ranges from 32 to 16384."));
        }
    }

    NET_DVR_COMPRESSION_INFO_V30* block = Block(saved.cfg, stream);
    // No field is at fault for an unknown stream, so the message is empty and the field is only a
    // filler.
    if (block == nullptr) {
        return refuse(Field::IFrame, QString());
    }
    // A list without a current item keeps what was loaded: nothing the
    // operator saw stands for it.
    if (controls.streamType) {
        if (stream == kEventStream) {
            // Bit 7 switches the event parameters, which the quality page owns.
            block->byStreamType = static_cast<BYTE>((block->byStreamType & ~1u) | (*controls.streamType & 1u));
        } else {
            block->byStreamType = static_cast<BYTE>(*controls.streamType);
        }
    }
    if (controls.bitrateType) {
        block->byBitrateType = static_cast<BYTE>(*controls.bitrateType);
    }
    if (selfDefine) {
        block->dwVideoBitrate = StreamEncodeText::CustomBitrateWord(static_cast<int>(kbps));
    } else if (controls.bitrate) {
        block->dwVideoBitrate = static_cast<DWORD>(*controls.bitrate);
    }
    if (controls.frameRate) {
        block->dwVideoFrameRate = static_cast<DWORD>(*controls.frameRate);
    }
    // The event stream ends here. Its frame type, I-frame interval, encoding and complexity stay
    // as loaded, whatever the controls hold.
    if (stream == kEventStream) {
        saved.accepted = true;
        return saved;
    }
    // A hidden row may still have a current item, so visibility is checked as well, or a value the
    // operator never saw would be written.
    if (controls.frameTypeVisible && controls.frameType) {
        block->byIntervalBPFrame = static_cast<BYTE>(*controls.frameType);
    }
    block->wIntervalFrameI = iFrame.toUShort(nullptr, 10);
    // The test reads the loaded value, since nothing above changes it; a block holding 0xFF keeps
    // it.
    if (block->byVideoEncType != 0xFF && controls.videoEncTypeShown && controls.videoEncType) {
        block->byVideoEncType = static_cast<BYTE>(*controls.videoEncType);
    }
    if (controls.complexity) {
        block->byVideoEncComplexity = static_cast<BYTE>(*controls.complexity);
    }
    saved.accepted = true;
    return saved;
}
