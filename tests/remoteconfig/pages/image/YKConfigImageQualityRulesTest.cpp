// The encoding page's rules without its widgets: record bytes and form
// values, the batch condition, what the compression capability offers, the
// rows shown and the controls locked, the grid places and the reboot
// question.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Public/StreamEncodeText.h"
#include "image/ImageQualityRules.h"

namespace {

using YKConfig::ImageQualityRules;
using Rules = YKConfig::ImageQualityRules;
using QualityRecord = Rules::Record;

// Every byte numbered, so a byte the rules should not touch shows.
QualityRecord NumberedRecord() {
    QualityRecord record;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(record); ++i) {
        bytes[i] = static_cast<uint8_t>(0x40 + i);
    }
    return record;
}

std::vector<size_t> ChangedOffsets(const QualityRecord& a, const QualityRecord& b) {
    std::vector<size_t> out;
    const auto* x = reinterpret_cast<const uint8_t*>(&a);
    const auto* y = reinterpret_cast<const uint8_t*>(&b);
    for (size_t i = 0; i < sizeof(QualityRecord); ++i) {
        if (x[i] != y[i]) {
            out.push_back(i);
        }
    }
    return out;
}

uint32_t U32At(const void* data, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, 4);
    return value;
}

YKConfig::ChannelEntryOfVCI VideoEntryOf(const std::string& channelEntry) {
    YKConfig::AudioVideoCompressInfo document(
        "<AudioVideoCompressInfo version=\"2.0\"><VideoCompressInfo><ChannelList><ChannelEntry><ChannelNumber>1"
        "</ChannelNumber>" +
        channelEntry + "</ChannelEntry></ChannelList></VideoCompressInfo></AudioVideoCompressInfo>");
    EXPECT_FALSE(document.VideoCompressInfo.ChannelList.empty());
    return document.VideoCompressInfo.ChannelList.empty() ? YKConfig::ChannelEntryOfVCI()
                                                          : document.VideoCompressInfo.ChannelList.front();
}

YKConfig::ChannelEntryOfAudio AudioEntryOf(const std::string& content) {
    YKConfig::AudioVideoCompressInfo document(
        "<AudioVideoCompressInfo version=\"2.0\"><AudioCompressInfo><Audio><ChannelList><ChannelEntry>"
        "<ChannelNumber>1</ChannelNumber>" +
        content + "</ChannelEntry></ChannelList></Audio></AudioCompressInfo></AudioVideoCompressInfo>");
    const auto& list = document.AudioCompressInfo.Audio.ChannelList;
    EXPECT_FALSE(list.empty());
    return list.empty() ? YKConfig::ChannelEntryOfAudio() : list.front();
}

const char* const kSmartMain =
    "<MainChannel><VideoEncodeType><Range>1,10</Range></VideoEncodeType>"
    "<VideoResolutionList><VideoResolutionEntry><Index>27</Index><VideoFrameRate>17</VideoFrameRate>"
    "<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate></VideoResolutionEntry></VideoResolutionList>"
    "<SmartCodecCap><supportCodeType opt=\"H.264,H.265\"/><smartCodec opt=\"true,false\"/>"
    "<H264><readOnlyAbility opt=\"keyFrameInterval,Profile,SVC\"/><BitrateType><Variable><support opt=\"true\"/>"
    "<hiddenAbility opt=\"videoBitrate\"/></Variable></BitrateType><velo264EnabledPrompt opt=\"prompt1\"/></H264>"
    "<H265><readOnlyAbility opt=\"Profile\"/></H265></SmartCodecCap></MainChannel>";

// ---- records ----

TEST(ImageQualityRulesTest, AStoredFormChangesOnlyTheFieldsItOwns) {
    const QualityRecord device = NumberedRecord();
    Rules::SStreamForm form = Rules::FormOf(device);
    QualityRecord stored = device;
    Rules::Store(form, Rules::SStoreScope{true, true, false, true, 0, 0}, stored);
    // Read and stored again, the record keeps every byte but the I-frame
    // interval, which the numbering put past its limit (400 is stored), and
    // the SVC and smart codec switches, stored as 1 when on.
    EXPECT_EQ((std::vector<size_t>{20, 21, 27, 32}), ChangedOffsets(device, stored));
    EXPECT_EQ(400, stored.struStreamPara.wIntervalFrameI);

    form.videoType = 1;
    form.resolution = 19;
    form.bitrateType = 0;
    form.imageQuality = 3;
    form.bitrateIndex = 23;
    form.frameRate = 17;
    form.iFrameInterval = 75;
    form.frameType = 1;
    form.videoEncoding = 10;
    form.audioEncoding = 5;
    form.complexity = 2;
    form.svc = true;
    form.audioRate = 4;
    form.smartCodec = true;
    Rules::Store(form, Rules::SStoreScope{true, true, false, true, 0, 0}, stored);
    const std::vector<size_t> owned = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                       19, 20, 21, 22, 24, 25, 26, 27, 29, 32};
    for (const size_t offset : ChangedOffsets(device, stored)) {
        EXPECT_NE(owned.end(), std::find(owned.begin(), owned.end(), offset)) << "byte " << offset;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(&stored);
    EXPECT_EQ(1, bytes[8]);
    EXPECT_EQ(19, bytes[9]);
    EXPECT_EQ(23u, U32At(&stored, 12));
    EXPECT_EQ(17u, U32At(&stored, 16));
    EXPECT_EQ(75, bytes[20] | bytes[21] << 8);
    EXPECT_EQ(1, bytes[22]);
    EXPECT_EQ(10, bytes[24]);
    EXPECT_EQ(5, bytes[25]);
    EXPECT_EQ(2, bytes[26]);
    EXPECT_EQ(1, bytes[27]);
    EXPECT_EQ(4, bytes[29]);
    EXPECT_EQ(1, bytes[32]);

    // Rows that are not shown keep their bytes: the smart codec, the audio
    // rate and a frame type without an entry.
    QualityRecord hidden = device;
    Rules::Store(form, Rules::SStoreScope{false, false, false, false, 0, 0}, hidden);
    for (const size_t offset : {size_t{22}, size_t{29}, size_t{32}}) {
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&device)[offset], reinterpret_cast<const uint8_t*>(&hidden)[offset])
            << "byte " << offset;
    }
}

TEST(ImageQualityRulesTest, CustomBitratesAndTheIFrameIntervalAreReadAndClamped) {
    QualityRecord record{};
    const uint32_t custom1024 = 0x80000000u | (1024u << 10);
    std::memcpy(reinterpret_cast<uint8_t*>(&record) + 12, &custom1024, 4);
    Rules::SStreamForm form = Rules::FormOf(record);
    EXPECT_TRUE(form.customBitrate);
    EXPECT_EQ(1024, form.customKbps);
    EXPECT_EQ(Rules::kCustomBitrate, form.bitrateIndex);

    const struct {
        int typed;
        int iFrame;
        uint32_t word;
        int storedIFrame;
    } cases[] = {
        {2000, 50, 0x801F4000u, 50},
        {20000, 0, 0x80000000u | (8192u << 10), 1},  // to the spin box's maximum
        {5, 401, 0x80000000u | (32u << 10), 400},    // to its minimum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form.customKbps = c.typed;
        form.iFrameInterval = c.iFrame;
        Rules::Store(form, Rules::SStoreScope{false, false, false, false, 32, 8192}, record);
        EXPECT_EQ(c.word, U32At(&record, 12));
        EXPECT_EQ(c.storedIFrame, Rules::FormOf(record).iFrameInterval);
    }
    EXPECT_EQ(2000, YKConfig::StreamEncodeText::CustomBitrateKbps(0x801F4000u));
}

TEST(ImageQualityRulesTest, TheEventBitIsWrittenOnlyWhereTheDeviceLetsItBeSwitched) {
    // Type 31 is a camera that switches its event stream; 2201 recorders
    // do not.
    EXPECT_TRUE(Rules::EventParamOffered(Rules::kEventStream, 31));
    EXPECT_FALSE(Rules::EventParamOffered(Rules::kEventStream, 2201));
    EXPECT_FALSE(Rules::EventParamOffered(Rules::kMainStream, 31));

    QualityRecord record{};
    record.struStreamPara.byStreamType = 0x81;
    Rules::SStreamForm form = Rules::FormOf(record);
    EXPECT_EQ(1, form.videoType);
    EXPECT_TRUE(form.eventEnabled);
    for (const int deviceType : {31, 2201}) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(deviceType);
            form.eventEnabled = enabled;
            Rules::SStoreScope scope;
            scope.eventBit = Rules::EventParamOffered(Rules::kEventStream, deviceType);
            Rules::Store(form, scope, record);
            EXPECT_EQ(deviceType == 31 && enabled ? 0x81 : 0x01, record.struStreamPara.byStreamType);
        }
    }
}

TEST(ImageQualityRulesTest, TheConditionNamesTheChannelAndStreamAndAnItemCountsWhenItCameBackWhole) {
    const Rules::Condition condition = Rules::ConditionOf(35, Rules::kThirdStream);
    EXPECT_EQ(112u, U32At(&condition, 0));
    EXPECT_EQ(72u, U32At(&condition, 4));
    EXPECT_EQ(35u, U32At(&condition, 40));
    EXPECT_EQ(3u, U32At(&condition, 76));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&condition);
    for (size_t i = 0; i < sizeof(condition); ++i) {
        if (i >= 8 && i != 40 && i != 76) {
            ASSERT_EQ(0, bytes[i]) << "byte " << i;
        }
    }

    QualityRecord record{};
    EXPECT_FALSE(Rules::ItemCameBack(record, 0)) << "a zero item never came back";
    record.dwSize = sizeof(QualityRecord);
    record.dwStreamType = 1;
    EXPECT_TRUE(Rules::ItemCameBack(record, 1));
    EXPECT_FALSE(Rules::ItemCameBack(record, 0)) << "another stream's record";
    record.dwSize = 112;
    EXPECT_FALSE(Rules::ItemCameBack(record, 1));
}

// ---- capability ----

TEST(ImageQualityRulesTest, StreamTypesAreOfferedByTheirCapableParts) {
    const struct {
        const char* name;
        std::string entry;
        std::vector<int> offered;
    } cases[] = {
        {"none", "", {}},
        {"sub only", "<SubChannelList><SubChannelEntry><index>1</index></SubChannelEntry></SubChannelList>", {1}},
        {"main, third and transcoding",
         "<MainChannel><EFrame>1</EFrame></MainChannel><Stream3><EFrame>1</EFrame></Stream3>"
         "<TranscodeStream><EFrame>1</EFrame></TranscodeStream>",
         {0, 3, 4}},
        {"all",
         std::string(kSmartMain) +
             "<SubChannelList><SubChannelEntry><index>1</index></SubChannelEntry></SubChannelList>"
             "<EventChannel><EFrame>1</EFrame></EventChannel><Stream3><EFrame>1</EFrame></Stream3>"
             "<TranscodeStream><EFrame>1</EFrame></TranscodeStream>",
         {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YKConfig::ChannelEntryOfVCI entry = VideoEntryOf(c.entry);
        EXPECT_EQ(c.offered, Rules::OfferedStreamTypes(entry));
        YKConfig::MainChannel part;
        EXPECT_EQ(!entry.SubChannelList.empty(), Rules::StreamPart(entry, 1, part));
        EXPECT_FALSE(Rules::StreamPart(entry, 5, part));
        EXPECT_FALSE(Rules::StreamPart(entry, -1, part));
    }

    const YKConfig::ChannelEntryOfAudio audio = AudioEntryOf(
        "<MainAudioEncodeType><Range>1,5</Range><MP2L2AudioBitRate opt=\"default,8kbps\"/></MainAudioEncodeType>");
    YKConfig::RangeElement range;
    range.m_values = {99};
    EXPECT_FALSE(Rules::AudioEncodeRange(audio, Rules::kTranscodeStream, range));
    EXPECT_EQ(std::vector<int>{99}, range.m_values) << "left as it was";
    EXPECT_TRUE(Rules::AudioEncodeRange(audio, Rules::kMainStream, range));
    EXPECT_EQ((std::vector<int>{1, 5}), range.m_values);
    EXPECT_EQ(nullptr, Rules::Mp2l2Rates(audio, Rules::kTranscodeStream));
}

TEST(ImageQualityRulesTest, FrameRatesAreSortedByRateOnePerRateAndTheNtscListOnNtscOnly) {
    YKConfig::VideoResolutionEntryOfAVCI entry;
    entry.VideoFrameRate = {17, 13, 14, 29, 5, 17, 0, 25};
    entry.VideoFrameRateN = {18, 13};
    using Choices = std::vector<Rules::SChoice>;
    EXPECT_EQ((Choices{{"Full Frame", 0}, {"1", 5}, {"3", 25}, {"15", 14}, {"20", 13}, {"25", 17}}),
              Rules::FrameRateChoices(&entry, false))
        << "code 29 has no rate and is not offered; the second 17 is dropped";
    EXPECT_EQ((Choices{{"20", 13}, {"30", 18}}), Rules::FrameRateChoices(&entry, true));
    entry.VideoFrameRateN.clear();
    EXPECT_EQ(6u, Rules::FrameRateChoices(&entry, true).size()) << "without an NTSC list the list serves";
    EXPECT_TRUE(Rules::FrameRateChoices(nullptr, false).empty());
}

TEST(ImageQualityRulesTest, BitratesComeFromTheValueListElseFromTheLimits) {
    YKConfig::VideoResolutionEntryOfAVCI entry;
    entry.VideoBitrate.m_minMax.m_nMin = 100;
    entry.VideoBitrate.m_minMax.m_nMax = 1000;
    EXPECT_EQ((std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}), Rules::BitrateIndexes(&entry));
    entry.VideoBitrate.m_minMax.m_nMin = 128;
    entry.VideoBitrate.m_minMax.m_nMax = 896;
    EXPECT_EQ(12u, Rules::BitrateIndexes(&entry).size()) << "both limits included";
    entry.VideoBitrate.m_range.m_values = {15, 11, 23};
    EXPECT_EQ((std::vector<int>{15, 11, 23}), Rules::BitrateIndexes(&entry));
    EXPECT_TRUE(Rules::BitrateIndexes(nullptr).empty());
}

TEST(ImageQualityRulesTest, AudioRatesAndFixedListsKeepTheCapabilityOrderAndSkipUnknownValues) {
    YKConfig::OptElement rates;
    rates.Parse("default,8kbps,48kbps,192kbps");
    using Choices = std::vector<Rules::SChoice>;
    EXPECT_EQ((Choices{{"default", 0}, {"8kbps", 1}, {"192kbps", 6}}), Rules::AudioRateChoices(rates));

    YKConfig::RangeElement range;
    range.SetValue({10, 3, 1});
    EXPECT_EQ((Choices{{"STD_H265", 10}, {"STD_H264", 1}}), Rules::VideoEncodingChoices(range));
    range.SetValue({7, 5, 4});
    EXPECT_EQ((Choices{{"AAC", 7}, {"MP2L2", 5}}), Rules::AudioEncodingChoices(range));
    range.SetValue({1, 2, 0});
    EXPECT_EQ((Choices{{"Line In", 1}, {"Mic In", 0}}), Rules::AudioInputTypeChoices(range));
    YKConfig::OptElement filter;
    filter.Parse("false,maybe,true");
    EXPECT_EQ((Choices{{"Off", 1}, {"On", 0}}), Rules::NoiseFilterChoices(filter));
    EXPECT_EQ((Choices{{"Sub Stream", 1}, {"Transcoding Stream", 4}}), Rules::StreamTypeChoices({1, 4}));
}

// ---- rows ----

TEST(ImageQualityRulesTest, TheTranscodingStreamHidesThreeRowsAndAReadOnlyResolutionLocksItsControls) {
    const YKConfig::ChannelEntryOfVCI entry = VideoEntryOf(std::string(kSmartMain));
    YKConfig::MainChannel part = entry.MainChannel;
    Rules::SAbilityInputs inputs;
    inputs.part = &part;
    inputs.streamType = Rules::kTranscodeStream;
    inputs.resolutionListEmpty = false;
    Rules::SRowChanges rows = Rules::RowsByAbility(inputs);
    for (const Rules::ERow row : {Rules::kRowVideoType, Rules::kRowBitrateType, Rules::kRowIFrameInterval}) {
        EXPECT_FALSE(rows.shown.at(row)) << row;
    }
    EXPECT_FALSE(rows.enabled.at(Rules::kRowImageQuality));
    EXPECT_TRUE(rows.shown.at(Rules::kRowSmartCodec));
    EXPECT_EQ(0u, rows.shown.count(Rules::kRowAudioInputType)) << "no audio entry: the audio rows keep their state";

    inputs.streamType = Rules::kMainStream;
    rows = Rules::RowsByAbility(inputs);
    EXPECT_TRUE(rows.shown.at(Rules::kRowVideoType));
    EXPECT_TRUE(rows.enabled.at(Rules::kRowImageQuality));
    EXPECT_TRUE(rows.enabled.at(Rules::kRowResolution));

    part.VideoResolutionList.front().indexReadOnly = true;
    rows = Rules::RowsByAbility(inputs);
    for (const Rules::ERow row :
         {Rules::kRowVideoType, Rules::kRowResolution, Rules::kRowBitrateType, Rules::kRowImageQuality}) {
        EXPECT_FALSE(rows.enabled.at(row)) << row;
    }

    // The smart codec row needs H.264 first among the encodings it names.
    part.SmartCodecCap.supportCodeType.m_options = {"1", "10"};
    EXPECT_FALSE(Rules::RowsByAbility(inputs).shown.at(Rules::kRowSmartCodec));
}

TEST(ImageQualityRulesTest, TheSmartCodecLocksWhatTheCapabilityMarksWhileItIsOn) {
    const YKConfig::MainChannel part = VideoEntryOf(std::string(kSmartMain)).MainChannel;
    const std::map<Rules::ERow, bool> allEnabled = {{Rules::kRowIFrameInterval, true},
                                                    {Rules::kRowComplexity, true},
                                                    {Rules::kRowSvc, true},
                                                    {Rules::kRowBitrate, true}};
    const struct {
        int encoding;
        int smartByte;
        bool shown;
        const char* label;
        std::map<Rules::ERow, bool> enabled;
    } cases[] = {
        {1,
         1,
         true,
         "D.264 Iruv:",
         {{Rules::kRowIFrameInterval, false},
          {Rules::kRowComplexity, false},
          {Rules::kRowSvc, false},
          {Rules::kRowBitrate, false}}},
        {1, 0, true, "D.264 Iruv:", allEnabled},
        {1, 2, true, "D.264 Iruv:", allEnabled},  // checked, but locks only at 1
        {10, 1, true, "V.265 Orod:", {{Rules::kRowComplexity, false}}},
        {2, 1, false, "", allEnabled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.encoding) + "/" + std::to_string(c.smartByte));
        const Rules::SSmartCodec smart = Rules::SmartCodecForRecord(part, c.encoding, c.smartByte);
        EXPECT_EQ(c.shown, smart.shown);
        EXPECT_EQ(QString::fromLatin1(c.label), smart.label);
        EXPECT_EQ(c.shown && c.smartByte != 0, smart.checked);
        EXPECT_EQ(c.enabled, smart.controls.enabled);
    }

    YKConfig::MainChannel without = part;
    without.SmartCodecCap.smartCodec = YKConfig::OptElement();
    EXPECT_FALSE(Rules::SmartCodecForRecord(without, 1, 1).shown);
    EXPECT_FALSE(Rules::SmartCodecForEncoding(without, 1, 1).shown);
    EXPECT_TRUE(Rules::SmartCodecForEncoding(without, 1, 1).controls.enabled.empty())
        << "an encoding change on a stream without the switch leaves the controls";
    EXPECT_EQ(allEnabled, Rules::SmartCodecForEncoding(part, 2, 0).controls.enabled);
}

TEST(ImageQualityRulesTest, ShownPairsSitTwoARowInListOrderAndTheFileSizeOnARowOfItsOwn) {
    using Cells = std::vector<Rules::SCell>;
    EXPECT_EQ((Cells{{Rules::kRowStreamType, 0, 0},
                     {Rules::kRowVideoType, 0, 2},
                     {Rules::kRowEventParam, 1, 0},
                     {Rules::kRowBitrateType, 1, 2},
                     {Rules::kRowBitrate, 2, 0},
                     {Rules::kRowImageQuality, 2, 2}}),
              Rules::GridPlaces({Rules::kRowStreamType, Rules::kRowVideoType, Rules::kRowEventParam,
                                 Rules::kRowBitrateType, Rules::kRowBitrate, Rules::kRowImageQuality}));
    // The event row hidden: the bitrate type takes the left half of row 1.
    EXPECT_EQ((Cells{{Rules::kRowStreamType, 0, 0},
                     {Rules::kRowVideoType, 0, 2},
                     {Rules::kRowBitrateType, 1, 0},
                     {Rules::kRowBitrate, 1, 2},
                     {Rules::kRowSmartCodec, 2, 0},
                     {Rules::kRowFileSize, 3, 0}}),
              Rules::GridPlaces({Rules::kRowStreamType, Rules::kRowVideoType, Rules::kRowBitrateType,
                                 Rules::kRowBitrate, Rules::kRowSmartCodec, Rules::kRowFileSize}));
    EXPECT_EQ((Cells{{Rules::kRowSvc, 0, 0}, {Rules::kRowSmartCodec, 0, 2}, {Rules::kRowFileSize, 1, 0}}),
              Rules::GridPlaces({Rules::kRowSvc, Rules::kRowSmartCodec, Rules::kRowFileSize}))
        << "a full row needs no extra step";
    const std::vector<Rules::ERow>& order = Rules::VideoGridOrder();
    EXPECT_EQ(17u, order.size());
    EXPECT_EQ(Rules::kRowFileSize, order.back());
}

// ---- the reboot question ----

TEST(ImageQualityRulesTest, TheRebootQuestionNamesWhatTheSmartCodecTurnsOff) {
    const QString note1 = QStringLiteral(
        "1. Upgrade your video player to the latest version if live view or playback does not work properly due to "
        "compatibility.\n");
    const QString prompt1 = QStringLiteral(
        "2. When D.264 Iruv is enabled, functions such as, Third Stream, SVC, Main Stream Smoothing, Target Cropping, "
        "High Frame Rate, are not supported.\n");
    const QString prompt4 = QStringLiteral("2. When D.264 Iruv is enabled, functions such as SVC are not supported.\n");
    const QString intro = QStringLiteral(
        "Compared to H.264, D.264 Iruv reduces storage by up to 50% with the same maximum bitrate in most "
        "scenes.\nNotes:\n");
    const struct {
        const char* prompt;
        QString note2;
    } cases[] = {{"prompt1", prompt1}, {"prompt4", prompt4}, {"prompt9", QString()}, {"", QString()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prompt);
        YKConfig::ChannelEntryOfVCI entry;
        entry.MainChannel.SmartCodecCap.H264.velo264EnabledPrompt.Parse(c.prompt);
        const Rules::SRebootQuestion question = Rules::RebootQuestion(true, entry);
        EXPECT_EQ(intro + note1 + c.note2 + QStringLiteral("Reboot now?"), question.text);
        EXPECT_EQ(std::max(note1.length(), c.note2.length()), question.longestLine);
        const Rules::SRebootQuestion off = Rules::RebootQuestion(false, entry);
        EXPECT_EQ(QStringLiteral("Reboot now?"), off.text);
        EXPECT_EQ(11, off.longestLine);
    }

    YKConfig::BasicCapability basic;
    EXPECT_FALSE(Rules::SmartCodecNeedsReboot(basic));
    basic.m_software.NeedReboot.SmartCodec = 1;
    EXPECT_TRUE(Rules::SmartCodecNeedsReboot(basic));
    basic.m_software.NeedReboot.SmartCodec = 2;
    EXPECT_FALSE(Rules::SmartCodecNeedsReboot(basic));
}

}  // namespace
