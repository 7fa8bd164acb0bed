#include "image/ImageQualityRules.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "DeviceTypePredicates.h"
#include "Public/GuiTextCodec.h"
#include "Public/StreamEncodeText.h"

namespace YKConfig {

namespace {

constexpr size_t kQualityTypeByte = offsetof(NET_DVR_MULTI_STREAM_COMPRESSIONCFG, struStreamPara);

template <class T>
T QualityRead(const ImageQualityRules::Record& record, size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof(T));
    return value;
}

template <class T>
void QualityWrite(ImageQualityRules::Record& record, size_t offset, T value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + offset, &value, sizeof(T));
}

bool QualityHasOption(const OptElement& options, const char* option) {
    return std::find(options.m_options.begin(), options.m_options.end(), option) != options.m_options.end();
}

ImageQualityRules::SRowChanges QualityEnableLockable(bool enable) {
    ImageQualityRules::SRowChanges changes;
    for (const ImageQualityRules::ERow row : {ImageQualityRules::kRowIFrameInterval, ImageQualityRules::kRowComplexity,
                                              ImageQualityRules::kRowSvc, ImageQualityRules::kRowBitrate}) {
        changes.enabled[row] = enable;
    }
    return changes;
}

// The controls that the capability marks read-only while the smart codec
// runs; the others keep their state.
ImageQualityRules::SRowChanges QualityLockedBySmartCodec(const H264& codec) {
    ImageQualityRules::SRowChanges changes;
    for (const std::string& option : codec.readOnlyAbility.m_options) {
        if (option == "keyFrameInterval") {
            changes.enabled[ImageQualityRules::kRowIFrameInterval] = false;
        } else if (option == "Profile") {
            changes.enabled[ImageQualityRules::kRowComplexity] = false;
        } else if (option == "SVC") {
            changes.enabled[ImageQualityRules::kRowSvc] = false;
        }
    }
    if (QualityHasOption(codec.BitrateType.Variable.hiddenAbility, "videoBitrate")) {
        changes.enabled[ImageQualityRules::kRowBitrate] = false;
    }
    return changes;
}

std::vector<ImageQualityRules::SChoice> QualityChoicesOf(const std::vector<int>& values,
                                                         const std::vector<std::pair<int, QString>>& table) {
    std::vector<ImageQualityRules::SChoice> out;
    for (const int value : values) {
        for (const auto& entry : table) {
            if (entry.first == value) {
                out.push_back({entry.second, static_cast<uint32_t>(value)});
                break;
            }
        }
    }
    return out;
}

}  // namespace

void ImageQualityRules::SRowChanges::Merge(const SRowChanges& later) {
    for (const auto& entry : later.shown) {
        shown[entry.first] = entry.second;
    }
    for (const auto& entry : later.enabled) {
        enabled[entry.first] = entry.second;
    }
}

ImageQualityRules::SStreamForm ImageQualityRules::FormOf(const Record& record) {
    const NET_DVR_COMPRESSION_INFO_V30& info = record.struStreamPara;
    SStreamForm form;
    form.videoType = info.byStreamType & 0x7F;
    form.eventEnabled = (info.byStreamType & 0x80) != 0;
    form.resolution = info.byResolution;
    form.bitrateType = info.byBitrateType;
    form.imageQuality = info.byPicQuality;
    const uint32_t bitrate = QualityRead<uint32_t>(record, kQualityTypeByte + 4);
    form.customBitrate = StreamEncodeText::IsCustomBitrateWord(bitrate);
    form.bitrateIndex = form.customBitrate ? kCustomBitrate : bitrate;
    form.customKbps = form.customBitrate ? StreamEncodeText::CustomBitrateKbps(bitrate) : 0;
    form.frameRate = QualityRead<uint32_t>(record, kQualityTypeByte + 8);
    form.iFrameInterval = QualityRead<uint16_t>(record, kQualityTypeByte + 12);
    form.frameType = info.byIntervalBPFrame;
    form.videoEncoding = info.byVideoEncType;
    form.audioEncoding = info.byAudioEncType;
    form.complexity = info.byVideoEncComplexity;
    form.svc = info.byEnableSvc != 0;
    form.audioRate = info.byAudioBitRate;
    form.smartCodecByte = info.bySmartCodec;
    form.smartCodec = info.bySmartCodec != 0;
    return form;
}

void ImageQualityRules::Store(const SStreamForm& form, const SStoreScope& scope, Record& record) {
    NET_DVR_COMPRESSION_INFO_V30& info = record.struStreamPara;
    info.byStreamType = static_cast<BYTE>(form.videoType);
    info.byResolution = static_cast<BYTE>(form.resolution);
    info.byBitrateType = static_cast<BYTE>(form.bitrateType);
    info.byPicQuality = static_cast<BYTE>(form.imageQuality);
    uint32_t bitrate = form.bitrateIndex;
    if (form.bitrateIndex == kCustomBitrate) {
        bitrate =
            StreamEncodeText::CustomBitrateWord(std::max(scope.customMin, std::min(scope.customMax, form.customKbps)));
    }
    QualityWrite<uint32_t>(record, kQualityTypeByte + 4, bitrate);
    if (scope.smartCodec) {
        info.bySmartCodec = form.smartCodec ? 1 : 0;
    }
    QualityWrite<uint32_t>(record, kQualityTypeByte + 8, form.frameRate);
    QualityWrite<uint16_t>(
        record, kQualityTypeByte + 12,
        static_cast<uint16_t>(std::max(kMinIFrameInterval, std::min(kMaxIFrameInterval, form.iFrameInterval))));
    if (scope.frameType) {
        info.byIntervalBPFrame = static_cast<BYTE>(form.frameType);
    }
    info.byVideoEncType = static_cast<BYTE>(form.videoEncoding);
    info.byVideoEncComplexity = static_cast<BYTE>(form.complexity);
    info.byAudioEncType = static_cast<BYTE>(form.audioEncoding);
    if (scope.audioRate) {
        info.byAudioBitRate = static_cast<BYTE>(form.audioRate);
    }
    info.byEnableSvc = form.svc ? 1 : 0;
    if (scope.eventBit) {
        info.byStreamType =
            static_cast<BYTE>(form.eventEnabled ? (info.byStreamType | 0x80) : (info.byStreamType & 0x7F));
    }
}

ImageQualityRules::Condition ImageQualityRules::ConditionOf(int channel, int streamType) {
    Condition condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(Condition);
    condition.struStreamInfo.dwSize = sizeof(NET_DVR_STREAM_INFO);
    condition.struStreamInfo.dwChannel = static_cast<DWORD>(channel);
    condition.dwStreamType = static_cast<DWORD>(streamType);
    return condition;
}

bool ImageQualityRules::ItemCameBack(const Record& record, int streamType) {
    return record.dwSize == sizeof(Record) && record.dwStreamType == static_cast<DWORD>(streamType);
}

std::vector<int> ImageQualityRules::OfferedStreamTypes(const ChannelEntryOfVCI& entry) {
    std::vector<int> types;
    if (entry.MainChannel.m_bCapable) {
        types.push_back(kMainStream);
    }
    if (!entry.SubChannelList.empty()) {
        types.push_back(kSubStream);
    }
    if (entry.EventChannel.m_bCapable) {
        types.push_back(kEventStream);
    }
    if (entry.Stream3.m_bCapable) {
        types.push_back(kThirdStream);
    }
    if (entry.TranscodeStream.m_bCapable) {
        types.push_back(kTranscodeStream);
    }
    return types;
}

bool ImageQualityRules::StreamPart(const ChannelEntryOfVCI& entry, int streamType, MainChannel& out) {
    switch (streamType) {
        case kMainStream:
            out = entry.MainChannel;
            return true;
        case kSubStream:
            if (entry.SubChannelList.empty()) {
                return false;
            }
            out = entry.SubChannelList.front();
            return true;
        case kEventStream:
            out = entry.EventChannel;
            return true;
        case kThirdStream:
            out = entry.Stream3;
            return true;
        case kTranscodeStream:
            out = entry.TranscodeStream;
            return true;
        default:
            return false;
    }
}

bool ImageQualityRules::AudioEncodeRange(const ChannelEntryOfAudio& entry, int streamType, RangeElement& out) {
    switch (streamType) {
        case kMainStream:
            out = entry.MainAudioEncodeType.Range;
            return true;
        case kSubStream:
            out = entry.SubAudioEncodeType.Range;
            return true;
        case kEventStream:
            out = entry.EventAudioEncodeType.Range;
            return true;
        case kThirdStream:
            out = entry.Stream3AudioEncodeType.Range;
            return true;
        default:
            return false;
    }
}

const OptElement* ImageQualityRules::Mp2l2Rates(const ChannelEntryOfAudio& entry, int streamType) {
    switch (streamType) {
        case kMainStream:
            return &entry.MainAudioEncodeType.MP2L2AudioBitRate;
        case kSubStream:
            return &entry.SubAudioEncodeType.MP2L2AudioBitRate;
        case kEventStream:
            return &entry.EventAudioEncodeType.MP2L2AudioBitRate;
        case kThirdStream:
            return &entry.Stream3AudioEncodeType.MP2L2AudioBitRate;
        default:
            return nullptr;
    }
}

const VideoResolutionEntryOfAVCI* ImageQualityRules::ResolutionEntry(const MainChannel& part, int resolution) {
    for (const VideoResolutionEntryOfAVCI& entry : part.VideoResolutionList) {
        if (entry.Index == resolution) {
            return &entry;
        }
    }
    return nullptr;
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::FrameRateChoices(const VideoResolutionEntryOfAVCI* entry,
                                                                            bool ntsc) {
    std::vector<ImageQualityRules::SChoice> out;
    if (entry == nullptr) {
        return out;
    }
    const std::vector<int>& codes =
        ntsc && !entry->VideoFrameRateN.empty() ? entry->VideoFrameRateN : entry->VideoFrameRate;
    struct SRate {
        float fps;
        SChoice choice;
    };
    std::vector<SRate> rates;
    for (const int code : codes) {
        float fps = -1;
        const QString text = StreamEncodeText::GetFramerateByValue(code, fps);
        if (fps < 0) {
            continue;  // no rate to sort it by
        }
        rates.push_back({fps, {text, static_cast<uint32_t>(code)}});
    }
    std::stable_sort(rates.begin(), rates.end(), [](const SRate& a, const SRate& b) { return a.fps < b.fps; });
    for (size_t i = 0; i < rates.size(); ++i) {
        if (i > 0 && rates[i].fps == rates[i - 1].fps) {
            continue;
        }
        out.push_back(rates[i].choice);
    }
    return out;
}

std::vector<int> ImageQualityRules::BitrateIndexes(const VideoResolutionEntryOfAVCI* entry) {
    std::vector<int> out;
    if (entry == nullptr) {
        return out;
    }
    if (!entry->VideoBitrate.m_range.m_values.empty()) {
        return entry->VideoBitrate.m_range.m_values;
    }
    const unsigned int low = entry->VideoBitrate.m_minMax.m_nMin;
    const unsigned int high = entry->VideoBitrate.m_minMax.m_nMax;
    for (int index = 1; index <= StreamEncodeText::kBitrateIndexCount; ++index) {
        const unsigned int kbps = static_cast<unsigned int>(StreamEncodeText::GetBitrateValueByIndex(index));
        if (kbps >= low && kbps <= high) {
            out.push_back(index);
        }
    }
    return out;
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::AudioRateChoices(const OptElement& options) {
    std::vector<SChoice> out;
    for (const std::string& option : options.m_options) {
        const int code = StreamEncodeText::AudioAbility2Int(option);
        if (code < 0) {
            continue;
        }
        QString text = ConvertToUnicode(option.c_str(), false);
        if (text == QLatin1String("default")) {
            text = tr("default");
        }
        out.push_back({text, static_cast<uint32_t>(code)});
    }
    return out;
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::VideoEncodingChoices(const RangeElement& range) {
    return QualityChoicesOf(range.m_values, {{0, tr("TAV_H264")},
                                             {1, tr("STD_H264")},
                                             {2, tr("STD_MPEG4")},
                                             {7, tr("M_JPEG")},
                                             {8, tr("MPEG2")},
                                             {9, tr("SVAC")},
                                             {10, tr("STD_H265")}});
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::ComplexityChoices(const RangeElement& range) {
    return QualityChoicesOf(range.m_values, {{0, tr("Low")}, {1, tr("Middle")}, {2, tr("High")}});
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::FrameTypeChoices(const RangeElement& range) {
    return QualityChoicesOf(range.m_values, {{0, tr("BPP")}, {1, tr("BP")}, {2, tr("P")}});
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::AudioEncodingChoices(const RangeElement& range) {
    return QualityChoicesOf(range.m_values, {{0, QStringLiteral("OggVorbis")},
                                             {1, QStringLiteral("G711_U")},
                                             {2, QStringLiteral("G711_A")},
                                             {5, QStringLiteral("MP2L2")},
                                             {6, QStringLiteral("G726")},
                                             {7, QStringLiteral("AAC")}});
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::AudioInputTypeChoices(const RangeElement& range) {
    return QualityChoicesOf(range.m_values, {{0, tr("Mic In")}, {1, tr("Line In")}});
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::NoiseFilterChoices(const OptElement& options) {
    std::vector<SChoice> out;
    for (const std::string& option : options.m_options) {
        if (option == "true") {
            out.push_back({tr("On"), 0});
        } else if (option == "false") {
            out.push_back({tr("Off"), 1});
        }
    }
    return out;
}

std::vector<ImageQualityRules::SChoice> ImageQualityRules::StreamTypeChoices(const std::vector<int>& types) {
    return QualityChoicesOf(types, {{kMainStream, tr("Main Stream")},
                                    {kSubStream, tr("Sub Stream")},
                                    {kEventStream, tr("Event Stream")},
                                    {kThirdStream, tr("The Third Stream")},
                                    {kTranscodeStream, tr("Transcoding Stream")}});
}

bool ImageQualityRules::EventParamOffered(int streamType, int deviceType) {
    return streamType == kEventStream && !IsSupportDisableEventStream(deviceType);
}

bool ImageQualityRules::SmartCodecOffered(const MainChannel& part) {
    const SmartCodecCap& smart = part.SmartCodecCap;
    return smart.supportCodeType.m_bCapable && !smart.supportCodeType.m_options.empty() &&
           smart.supportCodeType.m_options.front() == "H.264" && smart.smartCodec.m_bCapable;
}

ImageQualityRules::SRowChanges ImageQualityRules::RowsByAbility(const SAbilityInputs& inputs) {
    SRowChanges changes;
    if (inputs.part == nullptr) {
        return changes;
    }
    const MainChannel& part = *inputs.part;
    changes.shown[kRowVideoEncoding] = part.VideoEncodeType.m_bCapable;
    changes.shown[kRowComplexity] = part.VideoEncodeEfficiency.m_bCapable;
    changes.shown[kRowFrameRate] = !inputs.resolutionListEmpty;
    changes.shown[kRowBitrate] = !inputs.resolutionListEmpty;
    changes.shown[kRowFrameType] = part.IntervalBPFrame.m_bCapable;
    changes.shown[kRowSvc] = part.SVCFunEnable.m_bCapable;
    changes.shown[kRowEventParam] = EventParamOffered(inputs.streamType, inputs.deviceType);
    if (inputs.audio != nullptr) {
        const ChannelEntryOfAudio& audio = *inputs.audio;
        RangeElement range;
        changes.shown[kRowAudioEncoding] = AudioEncodeRange(audio, inputs.streamType, range) && range.m_bCapable;
        changes.shown[kRowAudioRate] = audio.MainAudioEncodeType.MP2L2AudioBitRate.m_bCapable;
        changes.shown[kRowAudioInputType] = audio.AudioInType.m_bCapable;
        changes.shown[kRowAudioInputVolume] = audio.AudioInVolume.m_bCapable;
        changes.shown[kRowAudioOutputVolume] = audio.audioOutVolumeLevel.m_bCapable;
        changes.shown[kRowNoiseFilter] = audio.enableNoiseFilter.m_bCapable;
        changes.shown[kRowAudioSection] =
            audio.AudioInVolume.m_bCapable || audio.AudioInType.m_bCapable || audio.enableNoiseFilter.m_bCapable;
    }
    const bool transcoding = inputs.streamType == kTranscodeStream;
    for (const ERow row : {kRowVideoType, kRowBitrateType, kRowIFrameInterval}) {
        changes.shown[row] = !transcoding;
    }
    changes.enabled[kRowImageQuality] = !transcoding;
    const bool readOnly = !part.VideoResolutionList.empty() && part.VideoResolutionList.front().indexReadOnly;
    for (const ERow row : {kRowVideoType, kRowResolution, kRowBitrateType}) {
        changes.enabled[row] = !readOnly;
    }
    if (readOnly) {
        changes.enabled[kRowImageQuality] = false;
    }
    changes.shown[kRowSmartCodec] = SmartCodecOffered(part);
    return changes;
}

ImageQualityRules::SSmartCodec ImageQualityRules::SmartCodecForRecord(const MainChannel& part, int videoEncoding,
                                                                      int smartCodecByte) {
    SSmartCodec out;
    const SmartCodecCap& smart = part.SmartCodecCap;
    const H264* codec = nullptr;
    if (smart.smartCodec.m_bCapable) {
        if (videoEncoding == kStdH264) {
            out.label = tr("D.264 Iruv:");
            codec = &smart.H264;
        } else if (videoEncoding == kStdH265) {
            out.label = tr("V.265 Orod:");
            codec = &smart.H265;
        }
    }
    if (codec == nullptr) {
        out.controls = QualityEnableLockable(true);
        return out;
    }
    out.shown = true;
    out.checked = smartCodecByte != 0;
    out.controls =
        codec->m_bCapable && smartCodecByte == 1 ? QualityLockedBySmartCodec(*codec) : QualityEnableLockable(true);
    return out;
}

ImageQualityRules::SSmartCodec ImageQualityRules::SmartCodecForEncoding(const MainChannel& part, int videoEncoding,
                                                                        int smartCodecByte) {
    SSmartCodec out;
    if (!SmartCodecOffered(part)) {
        return out;
    }
    if (videoEncoding == kStdH265 || videoEncoding == kStdH264) {
        out.shown = true;
        out.label = videoEncoding == kStdH265 ? tr("V.265 Orod:") : tr("D.264 Iruv:");
        out.checked = smartCodecByte != 0;
        return out;
    }
    out.controls = QualityEnableLockable(true);
    return out;
}

const std::vector<ImageQualityRules::ERow>& ImageQualityRules::VideoGridOrder() {
    static const std::vector<ERow> order = {
        kRowStreamType,    kRowVideoType,  kRowEventParam, kRowBitrateType,    kRowBitrate,       kRowImageQuality,
        kRowResolution,    kRowFrameType,  kRowFrameRate,  kRowIFrameInterval, kRowAudioEncoding, kRowAudioRate,
        kRowVideoEncoding, kRowComplexity, kRowSvc,        kRowSmartCodec,     kRowFileSize};
    return order;
}

const std::vector<ImageQualityRules::ERow>& ImageQualityRules::AudioGridOrder() {
    static const std::vector<ERow> order = {kRowAudioInputType, kRowAudioInputVolume, kRowAudioOutputVolume,
                                            kRowNoiseFilter};
    return order;
}

std::vector<ImageQualityRules::SCell> ImageQualityRules::GridPlaces(const std::vector<ERow>& shownInOrder) {
    std::vector<SCell> cells;
    int row = 0;
    int column = 0;
    for (const ERow pair : shownInOrder) {
        if (pair == kRowFileSize) {
            if (column != 0) {
                ++row;
            }
            cells.push_back({pair, row, 0});
            ++row;
            column = 0;
            continue;
        }
        cells.push_back({pair, row, column});
        column += 2;
        if (column == 4) {
            column = 0;
            ++row;
        }
    }
    return cells;
}

ImageQualityRules::SRebootQuestion ImageQualityRules::RebootQuestion(bool checked,
                                                                     const ChannelEntryOfVCI& firstEntry) {
    SRebootQuestion question;
    const QString reboot = tr("Reboot now?");
    if (!checked) {
        question.text = reboot;
        question.longestLine = reboot.length();
        return question;
    }
    const QString note1 =
        tr("1. Upgrade your video player to the latest version if live view or playback does not work "
           "properly due to compatibility.\n");
    QString note2;
    const OptElement& prompt = firstEntry.MainChannel.SmartCodecCap.H264.velo264EnabledPrompt;
    if (!prompt.m_options.empty()) {
        const std::string& first = prompt.m_options.front();
        if (first == "prompt1") {
            note2 =
                tr("2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, "
                   "Target Cropping, High Frame Rate, are not supported.\n");
        } else if (first == "prompt2") {
            note2 =
                tr("2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, "
                   "Target Cropping, High Frame Rate, 4000*3000 resolution, 3840*2160 resolution, Counting, are "
                   "not supported.\n");
        } else if (first == "prompt3") {
            note2 =
                tr("2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, "
                   "Target Cropping, High Frame Rate, WDR, HLC, 4000*3000 resolution, 3840*2160 resolution, "
                   "Counting, are not supported.\n");
        } else if (first == "prompt4") {
            note2 = tr("2. When D.264 Iruv is enabled, functions such as SVC are not supported.\n");
        }
    }
    question.text = tr("Compared to H.264, D.264 Iruv reduces storage by up to 50% with the same maximum bitrate in "
                       "most scenes.\nNotes:\n") +
                    note1 + note2 + reboot;
    question.longestLine = std::max(note1.length(), note2.length());
    return question;
}

bool ImageQualityRules::SmartCodecNeedsReboot(const BasicCapability& basic) {
    return basic.m_software.NeedReboot.SmartCodec == 1;
}

}  // namespace YKConfig
