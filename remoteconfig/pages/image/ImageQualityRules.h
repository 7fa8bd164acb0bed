#ifndef YK_CONFIG_PAGES_IMAGE_IMAGEQUALITYRULES_H
#define YK_CONFIG_PAGES_IMAGE_IMAGEQUALITYRULES_H

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "AudioVideoCompressInfo.h"
#include "BasicCapability.h"
#include "XRNetSDK.h"

namespace YKConfig {

// What the encoding page decides without its widgets: a stream record's
// bytes as form values and back, the batch condition of a stream, which
// streams and choices the compression capability offers, which rows show and
// which controls take input, the grid places of the shown rows, and the
// smart codec's reboot question.
class ImageQualityRules {
    Q_DECLARE_TR_FUNCTIONS(YKConfig::CImageQualityCfg)

public:
    ImageQualityRules() = delete;

    using Record = NET_DVR_MULTI_STREAM_COMPRESSIONCFG;
    using Condition = NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND;

    enum EStreamType { kMainStream = 0, kSubStream = 1, kEventStream = 2, kThirdStream = 3, kTranscodeStream = 4 };
    static constexpr int kStreamTypeCount = 5;
    // The item data of the "Custom" bitrate entry.
    static constexpr uint32_t kCustomBitrate = 0xFFFFFFFFu;
    static constexpr int kMinIFrameInterval = 1;
    static constexpr int kMaxIFrameInterval = 400;
    static constexpr int kMp2l2AudioEncoding = 5;
    static constexpr int kStdH264 = 1;
    static constexpr int kStdH265 = 10;

    // ---- records ----

    // A stream's record as the form shows it.
    struct SStreamForm {
        int videoType = 0;          // bits 0-6 of byte 8
        bool eventEnabled = false;  // bit 7 of byte 8
        int resolution = 0;
        int bitrateType = 0;
        int imageQuality = 0;
        bool customBitrate = false;
        uint32_t bitrateIndex = 0;  // the stored word when not custom
        int customKbps = 0;
        uint32_t frameRate = 0;
        int iFrameInterval = 0;
        int frameType = 0;  // the B/P frame field, byte 22
        int videoEncoding = 0;
        int audioEncoding = 0;
        int complexity = 0;
        bool svc = false;
        int audioRate = 0;
        bool smartCodec = false;
        int smartCodecByte = 0;
    };
    static SStreamForm FormOf(const Record& record);

    // What a store writes besides the fields it always writes.
    struct SStoreScope {
        bool smartCodec = false;  // the switch is shown
        bool audioRate = false;   // the audio rate row is shown
        bool eventBit = false;    // the event stream on a device that lets it be switched
        bool frameType = false;   // the frame type list has a current entry
        int customMin = 0;
        int customMax = 0;
    };
    // Writes the form into the record; every byte the form does not own is
    // kept as it was.
    static void Store(const SStreamForm& form, const SStoreScope& scope, Record& record);

    // The zero-filled condition of one stream of a channel.
    static Condition ConditionOf(int channel, int streamType);
    // An item counts as read only when it came back whole, for the stream asked.
    static bool ItemCameBack(const Record& record, int streamType);

    // ---- capability ----

    // The stream types the channel's entry offers, in code order.
    static std::vector<int> OfferedStreamTypes(const ChannelEntryOfVCI& entry);
    // The video part of a stream type; false for an unknown type or a sub
    // stream without entries.
    static bool StreamPart(const ChannelEntryOfVCI& entry, int streamType, MainChannel& out);
    // The audio encoding range of types 0 to 3; false (out untouched) else.
    static bool AudioEncodeRange(const ChannelEntryOfAudio& entry, int streamType, RangeElement& out);
    // The MP2L2 rate options of types 0 to 3; null else.
    static const OptElement* Mp2l2Rates(const ChannelEntryOfAudio& entry, int streamType);

    struct SChoice {
        QString text;
        uint32_t data = 0;
        bool operator==(const SChoice& other) const { return text == other.text && data == other.data; }
    };
    // The resolution entry of a code in the part, first match; null when none.
    static const VideoResolutionEntryOfAVCI* ResolutionEntry(const MainChannel& part, int resolution);
    // Frame rates of a resolution, slowest first, one per rate (the first code
    // of a rate kept); the NTSC list when the entry has one and `ntsc`.
    // Codes the frame-rate table does not know are not offered.
    static std::vector<SChoice> FrameRateChoices(const VideoResolutionEntryOfAVCI* entry, bool ntsc);
    // The fixed bitrate indexes of a resolution: its value list, else every
    // index whose rate lies within its limits. "Custom" is the page's own.
    static std::vector<int> BitrateIndexes(const VideoResolutionEntryOfAVCI* entry);
    // The audio rate entries of the MP2L2 options, in their order.
    static std::vector<SChoice> AudioRateChoices(const OptElement& options);
    // The fixed lists.
    static std::vector<SChoice> VideoEncodingChoices(const RangeElement& range);
    static std::vector<SChoice> ComplexityChoices(const RangeElement& range);
    static std::vector<SChoice> FrameTypeChoices(const RangeElement& range);
    static std::vector<SChoice> AudioEncodingChoices(const RangeElement& range);
    static std::vector<SChoice> AudioInputTypeChoices(const RangeElement& range);
    static std::vector<SChoice> NoiseFilterChoices(const OptElement& options);
    static std::vector<SChoice> StreamTypeChoices(const std::vector<int>& types);

    // ---- rows ----

    // A row of the page: its label and field shown or hidden together. The
    // video rows are in the order of the video grid.
    enum ERow {
        kRowStreamType,
        kRowVideoType,
        kRowEventParam,
        kRowBitrateType,
        kRowBitrate,
        kRowImageQuality,
        kRowResolution,
        kRowFrameType,
        kRowFrameRate,
        kRowIFrameInterval,
        kRowAudioEncoding,
        kRowAudioRate,
        kRowVideoEncoding,
        kRowComplexity,
        kRowSvc,
        kRowSmartCodec,
        kRowFileSize,
        kRowAudioInputType,
        kRowAudioInputVolume,
        kRowAudioOutputVolume,
        kRowNoiseFilter,
        kRowAudioSection,
        kRowCount
    };
    // Changes to rows: shown or hidden, field enabled or disabled; a row a
    // rule does not name keeps its state.
    struct SRowChanges {
        std::map<ERow, bool> shown;
        std::map<ERow, bool> enabled;
        void Merge(const SRowChanges& later);
    };

    struct SAbilityInputs {
        const MainChannel* part = nullptr;
        const ChannelEntryOfAudio* audio = nullptr;
        int streamType = 0;
        int deviceType = 0;
        bool resolutionListEmpty = true;
    };
    // The rows the capability decides for a stream.
    static SRowChanges RowsByAbility(const SAbilityInputs& inputs);
    // Whether the event parameters are shown and stored for the device.
    static bool EventParamOffered(int streamType, int deviceType);

    // The smart codec switch of the main stream for a record's encoding.
    struct SSmartCodec {
        bool shown = false;
        QString label;
        bool checked = false;
        SRowChanges controls;  // the four controls the smart codec may lock
    };
    // For a shown record (the record's encoding and smart codec byte).
    static SSmartCodec SmartCodecForRecord(const MainChannel& part, int videoEncoding, int smartCodecByte);
    // For a change of the video encoding list.
    static SSmartCodec SmartCodecForEncoding(const MainChannel& part, int videoEncoding, int smartCodecByte);
    // Whether the capability offers the switch at all (the row by ability).
    static bool SmartCodecOffered(const MainChannel& part);

    // The grid places (row, column of the label) of the shown pairs, in the
    // order given; the file size pair gets a row of its own.
    struct SCell {
        ERow row;
        int gridRow;
        int gridColumn;
        bool operator==(const SCell& other) const {
            return row == other.row && gridRow == other.gridRow && gridColumn == other.gridColumn;
        }
    };
    static std::vector<SCell> GridPlaces(const std::vector<ERow>& shownInOrder);
    static const std::vector<ERow>& VideoGridOrder();
    static const std::vector<ERow>& AudioGridOrder();

    // ---- smart codec reboot ----

    struct SRebootQuestion {
        QString text;
        int longestLine = 0;
    };
    // The question before the reboot a smart codec change needs.
    static SRebootQuestion RebootQuestion(bool checked, const ChannelEntryOfVCI& firstEntry);
    static bool SmartCodecNeedsReboot(const BasicCapability& basic);
};

}  // namespace YKConfig

#endif
