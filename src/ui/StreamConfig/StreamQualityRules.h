#ifndef KELO_UI_STREAMCONFIG_STREAMQUALITYRULES_H
#define KELO_UI_STREAMCONFIG_STREAMQUALITYRULES_H

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "AudioVideoCompressInfo.h"
#include "xrnetsdk/NetSdkCapture.h"
#include "xrnetsdk/NetSdkCompression.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

// What the camera settings view's Quality page shows and writes, without
// widgets: the three streams' resolution lists and ranks, the audio and
// camera rows the device offers, the sizes a day's recording takes, what
// the form's values make of the records and which records a save sends.
class StreamQualityRules {
    Q_DECLARE_TR_FUNCTIONS(StreamQualityRules)

public:
    enum Stream { kMainStream = 0, kSubStream = 1, kEventStream = 2, kStreamCount = 3 };

    static constexpr uint8_t kEventEnableBit = 0x80;
    static constexpr uint8_t kNoAudioEncoding = 0xFF;
    static constexpr uint8_t kConstantBitrate = 1;
    static constexpr uint8_t kVariableBitrate = 0;
    // The device keeps a protocol list per channel and answers no voice
    // talk encoding of its own.
    static constexpr int kStorageServerType = 2301;
    // Support bit of the device configuration: the compression ability
    // lists the resolutions.
    static constexpr uint8_t kAbilityResolutionBit = 0x04;
    static constexpr unsigned int kMainResolutionList = 1;
    static constexpr unsigned int kSubResolutionList = 2;
    static constexpr unsigned int kEventResolutionList = 3;
    static constexpr unsigned int kBitrateList = 6;
    static constexpr size_t kCameraInfoOffset = 4;
    static constexpr size_t kCameraInfoBytes = 32;
    static constexpr size_t kInterfaceTypeOffset = 36;

    struct SItem {
        QString text;
        int value = 0;
    };
    using Items = std::vector<SItem>;

    // The records the page edits, as one camera's working or device copy.
    struct Records {
        NET_DVR_COMPRESSIONCFG_V30 compression{};
        NET_DVR_COMPRESSION_AUDIO audio{};
        NET_DVR_AUDIO_INPUT_PARAM audioInput{};
        NET_DVR_ACCESS_CAMERA_INFO camera{};
    };

    static NET_DVR_COMPRESSION_INFO_V30& Block(NET_DVR_COMPRESSIONCFG_V30& cfg, int stream);
    static const NET_DVR_COMPRESSION_INFO_V30& Block(const NET_DVR_COMPRESSIONCFG_V30& cfg, int stream);

    // ---- showing ----

    // Whether a stream's quality selector can be used: a constant bitrate
    // fixes the quality; nothing when the type is neither.
    static std::optional<bool> QualitySelectorEnabled(const NET_DVR_COMPRESSION_INFO_V30& block);

    // The audio rows: the elements frame, the encoding and input rows and
    // the encoding items the voice talk entry offers.
    struct SAudioRows {
        bool elements = false;
        bool encoding = false;
        // The voice talk entry lists encodings: the combo takes these items,
        // none when it lists no code the page knows.
        bool encodingOffered = false;
        Items encodingItems;
        bool input = false;
    };
    static SAudioRows AudioRows(const KELO_CORE_NS::AudioVideoCompressInfo* doc, uint8_t mainAudioEncType,
                                int deviceType);
    static Items EncodingItems(const std::vector<int>& codes);
    static Items AudioInputItems();
    static Items InterfaceItems();

    // The camera's own text and its video interface in the access camera
    // record.
    static QString CameraInfoText(const NET_DVR_ACCESS_CAMERA_INFO& info);
    static int InterfaceType(const NET_DVR_ACCESS_CAMERA_INFO& info);
    static void SetInterfaceType(NET_DVR_ACCESS_CAMERA_INFO& info, int type);

    // The device facts the resolution lists are chosen by.
    struct SDeviceFacts {
        int deviceType = 0;
        uint8_t supportBits = 0;
        int analogChannels = 0;
        int channel = 0;
        bool pal = true;
        bool qr4712 = false;
    };
    // Each combo's new items; an empty optional keeps the combo's items.
    struct SResolutionLists {
        std::array<std::optional<Items>, kStreamCount> lists;
        bool eventRow = true;
        bool eventBox = true;
    };
    static SResolutionLists ResolutionLists(const KELO_CORE_NS::AudioVideoCompressInfo* doc,
                                            const NET_DVR_COMPRESSIONCFG_ABILITY& ability, const SDeviceFacts& facts);
    // The device's fixed lists, for a device without either source.
    static std::array<Items, kStreamCount> FixedResolutions(const SDeviceFacts& facts);

    // The event box: a hidden box counts as checked.
    static bool EventChecked(bool boxHidden, const NET_DVR_COMPRESSION_INFO_V30& eventBlock);

    // What the records become as they are shown: each device quality the
    // value its rank stands for, in both copies so it counts as no change.
    // A resolution no list offers stays as read: its list shows no current
    // item and gives nothing back unless the operator picks one. Returns
    // the three ranks.
    static std::array<int, kStreamCount> Shown(Records& working, Records& device);

    // ---- the size of a day's recording ----

    static std::array<QString, kStreamCount> SizeTexts(const NET_DVR_COMPRESSIONCFG_V30& cfg,
                                                       const NET_DVR_COMPRESSIONCFG_ABILITY& ability);

    // ---- collecting and saving ----

    // What the form holds; an empty value is a combo without a current item.
    struct SControls {
        bool eventBoxVisible = false;
        bool eventChecked = false;
        std::optional<int> interfaceType;
        std::array<std::optional<int>, kStreamCount> resolution;
        std::optional<int> audioEncoding;
        std::optional<int> audioInput;
        std::array<int, kStreamCount> ranks{};
    };
    static void Collect(const SControls& controls, const KELO_CORE_NS::AudioVideoCompressInfo* doc, bool qr4712,
                        bool setsCameraInfo, const Records& device, Records& working);

    // Which records a save sends to each camera. A record whose read failed
    // holds zeros, not the camera's settings, and is never sent.
    struct SReadFlags {
        bool compression = false;
        bool audio = false;
        bool audioInput = false;
    };
    struct SWritePlan {
        bool compression = false;
        bool audioInput = false;
        bool audio = false;
        // The audio encoding write of a storage server fails on every save.
        bool audioFailureCounts = true;
    };
    static SWritePlan WritePlan(const KELO_CORE_NS::AudioVideoCompressInfo* doc, const Records& working, int deviceType,
                                const SReadFlags& read);

    // The stream types, video and audio encodings only take effect after a
    // restart.
    static bool NeedsReboot(const Records& working, const Records& device);

    static QString LogText();
    static QString SavedText(bool reboot);
    static QString FailedTitle();
    static QString FailedText(const QString& names);
    static QString ReadFailedText();
};

#endif
