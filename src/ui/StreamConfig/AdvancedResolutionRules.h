#ifndef KELO_UI_STREAMCONFIG_ADVANCEDRESOLUTIONRULES_H
#define KELO_UI_STREAMCONFIG_ADVANCEDRESOLUTIONRULES_H

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "AudioVideoCompressInfo.h"
#include "xrnetsdk/NetSdkCapture.h"
#include "xrnetsdk/NetSdkCompression.h"

// What the advanced compression dialog of one stream offers, shows and
// writes, without widgets: the lists built from the camera's compression
// document and ability lists at the stream's resolution, the values shown
// for the working copy, the ability request sent with it, and what Confirm
// checks and writes back. Texts are the dialog's own.
class AdvancedResolutionRules {
    Q_DECLARE_TR_FUNCTIONS(AdvancedResolutionCfg)

public:
    enum Stream { kMainStream = 0, kSubStream = 1, kEventStream = 2 };

    // The item value of the typed-in bitrate.
    static constexpr int kSelfDefine = -1;
    static constexpr int kMinCustomKbps = 32;
    static constexpr int kMaxCustomKbps = 16384;
    // The ability request sent with the working copy, and its answer.
    static constexpr unsigned int kAbilityRequestType = 1025;
    static constexpr unsigned int kFrameRateList = 4;
    static constexpr unsigned int kBitrateList = 6;
    static constexpr size_t kAbilityRequestSize = 140;

    struct SItem {
        QString text;
        int value = 0;
    };
    using Items = std::vector<SItem>;

    // ---- the bitrate code table ----

    static int GetVideoBiterateByIndex(int code);
    static int GetIndexByVideoBiterate(int kbps);
    // Empty for anything but the codes 1 to 27.
    static QString GetMaxBitrateDesByValue(int code);
    static bool IsSelfDefineBitrate(const QString& description);
    // Codes 1 to 27, then "self-define".
    static Items DefaultVideoBiterate();

    // ---- the stream's part of the compression document ----

    // The block of the working copy a stream edits; null for another index.
    static NET_DVR_COMPRESSION_INFO_V30* Block(NET_DVR_COMPRESSIONCFG_V30& cfg, int stream);
    static const NET_DVR_COMPRESSION_INFO_V30* Block(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream);
    // The stream's part of the first channel entry; null without a channel
    // entry, for a sub stream without a sub-stream entry, or another index.
    static const KELO_CORE_NS::MainChannel* StreamPart(const KELO_CORE_NS::AudioVideoCompressInfo* doc, int stream);

    // The predicates over a stream part (may be null: all false, empty) and
    // the resolution code of its block.
    static bool SupportCompressAbility20(const KELO_CORE_NS::MainChannel* part, uint8_t resolution);
    static std::vector<int> GetVideoFrameRateMain20(const KELO_CORE_NS::MainChannel* part, uint8_t resolution);
    static bool VideoRange20Capable(const KELO_CORE_NS::MainChannel* part, uint8_t resolution);
    static bool VideoRange10Capable(const KELO_CORE_NS::MainChannel* part);
    static bool IsFullFrameRate(const QString& text);

    // ---- the bitrate list of a stream ----

    // What the stream's rebuild of the bitrate list gives: the items, and
    // the typed bitrate's limits where the rebuild replaces them.
    struct SBitrateList {
        bool rebuilt = false;  // false: the list stays as the earlier steps built it
        Items items;
        bool limitsReplaced = false;  // the field's validator top and tool tip
        int validatorTop = kMaxCustomKbps;
        QString toolTip;
        bool boundsReplaced = false;  // the bounds Confirm checks
        int minBitrate = 0;
        int maxBitrate = 0;
    };
    // The three ways a stream's bitrates are given: the resolution entry's
    // own list (entry may be null), its Min/Max pair, the stream's element.
    static SBitrateList BitratePathA(const KELO_CORE_NS::VideoResolutionEntryOfAVCI* entry);
    static SBitrateList BitratePathB(const KELO_CORE_NS::VideoResolutionEntryOfAVCI* entry);
    static SBitrateList BitratePathC(const KELO_CORE_NS::MinMaxOrRangeElement& own);
    // The rebuild for a stream part (null: nothing rebuilt) at a resolution.
    static SBitrateList StreamBitrateList(const KELO_CORE_NS::MainChannel* part, uint8_t resolution);
    // The last bitrate list of the ability lists, nodes with a self-define
    // description read as "self-define"; nothing when there is none.
    static std::optional<Items> BitratesFromAbility(const NET_DVR_COMPRESSIONCFG_ABILITY& ability);
    // The field's tool tip for the limits.
    static QString RangeMessage(int minKbps, int maxKbps);

    // ---- the device's ability answer ----

    // The request: size, channel, stream + 1, zeros, the working copy.
    static std::array<uint8_t, kAbilityRequestSize> AbilityRequest(int channel, int stream,
                                                                   const NET_DVR_COMPRESSIONCFG_V30& cfg);

    // ---- the frame rates ----

    // Codes 0 to 16 in the order of the full list.
    static Items FullFrameRates();
    // One item per known code, in the codes' order.
    static Items FrameRateItems(const std::vector<int>& codes);
    // The last frame-rate list of the ability lists; empty when none.
    static Items FrameRatesFromAbility(const NET_DVR_COMPRESSIONCFG_ABILITY& answer);
    // The frame rates offered: from the document where it has a channel
    // entry, from the answer's lists otherwise.
    static Items FrameRateList(const KELO_CORE_NS::AudioVideoCompressInfo* doc, int stream, uint8_t resolution,
                               const NET_DVR_COMPRESSIONCFG_ABILITY& answer);

    // ---- the other rows and the values shown ----

    struct SRow {
        bool shown = false;
        Items items;
    };
    static SRow ComplexityRow(const KELO_CORE_NS::AudioVideoCompressInfo* doc, int stream, uint8_t videoEncType);
    static SRow FrameTypeRow(const KELO_CORE_NS::AudioVideoCompressInfo* doc, int stream);
    // Empty items: the row is hidden.
    static Items EncodeTypes(const KELO_CORE_NS::AudioVideoCompressInfo* doc, int stream);

    // The values shown for the stream's block; a value no item carries
    // leaves its list without a current item unless firstWhenMissing.
    struct SShown {
        int streamType = 0;
        bool streamTypeEnabled = true;
        int bitrateType = 0;
        int bitrate = 0;  // kSelfDefine for a typed bitrate
        bool bitrateFirstWhenMissing = false;
        std::optional<QString> customText;
        int frameRate = 0;
        int frameType = 0;
        bool frameTypeEnabled = true;
        QString iFrameText;
        bool iFrameEnabled = true;
        int videoEncType = 0;
        int complexity = 0;
    };
    static SShown Shown(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream, bool qr4712Family);

    // ---- Confirm ----

    // What the controls hold when Confirm is clicked; an empty value is a
    // list without a current item.
    struct SControls {
        std::optional<int> streamType;
        std::optional<int> bitrateType;
        std::optional<int> bitrate;
        QString customText;
        std::optional<int> frameRate;
        std::optional<int> frameType;
        bool frameTypeVisible = false;
        QString iFrameText;
        std::optional<int> videoEncType;
        bool videoEncTypeShown = false;
        std::optional<int> complexity;
        int minBitrate = 0;
        int maxBitrate = 0;
    };
    enum class Field { IFrame, CustomBitrate };
    struct SSaved {
        bool accepted = false;
        Field field = Field::IFrame;  // the refused field
        QString message;
        NET_DVR_COMPRESSIONCFG_V30 cfg;  // the new working copy when accepted
    };
    static SSaved Save(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream, const SControls& controls);
};

#endif
