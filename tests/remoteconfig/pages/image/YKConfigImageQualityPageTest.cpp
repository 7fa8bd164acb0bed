// The encoding page of the device configuration window, used as an operator
// uses it on the simulated demo camera and the 16-channel recorder: the
// streams as the device keeps them, edits kept across stream switches, one
// batch on Apply, copies to other channels, the audio records, the smart
// codec's reboot and reads that fail.
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "Public/Information/CInformationDlg.h"
#include "event/CChannelConfig.h"
#include "image/CImageQualityCfg.h"
#include "preview/StreamCfgCopy.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimBatchControl.h"
#include "xrnetsdk/NetSdkCore.h"

namespace ykremwindow {
namespace qualitypage {

using YKConfig::CChannelConfig;
using YKConfig::CImageQualityCfg;
using YKConfig::EHostedPage;
using EncodingRecord = NET_DVR_MULTI_STREAM_COMPRESSIONCFG;

// These two numbers are what OpenPage passes to Visit to reach the encoding page: first the item,
// then the group it belongs to.
const int kImageGroup = 16;
const int kEncodingItem = 0;
// Each camera has two handles: the address opens its window, and the id asks the simulator for
// that device's stored records. A test must pair them, as kCamera with kCameraId. kSixteenId goes
// with kSecondRecorder from the base fixture.
const char* const kCamera = "192.0.2.21";
const char* const kCameraId = "cam-lobby";
const char* const kFisheye = "192.0.2.24";
const char* const kFisheyeId = "cam-fisheye";
const char* const kSixteenId = "recorder16";
// The command numbers serve twice: to read the simulator's store directly, and to aim an injected
// failure or a call count at one kind of request while other commands on the same SDK function go
// through.
const uint32_t kStreamsGet = 3216;
const uint32_t kStreamsSet = 3217;
const uint32_t kAudioInGet = 3201;
const uint32_t kAudioOutGet = 3237;
// The error code injected where a test needs a refusal. The tests check that a call failed and
// what the operator sees of it, not this number.
const uint32_t kRefused = 23;

// Lets a test compare two sides that can differ: the page, through widgets looked up by member
// name, and the device, through the simulator's store. A value seen on one side alone proves
// little, so most edits are made in widgets and then checked in the store after Apply.
class ImageQualityPageTest : public DeviceConfigWindowFixture {
protected:
    // Returns null instead of asserting, because gtest's fatal assertions work only in functions
    // returning void. The caller must therefore check the result with ASSERT_NE before touching a
    // widget.
    CImageQualityCfg* OpenPage(const char* address = kCamera) {
        if (Open(address) == nullptr) {
            return nullptr;
        }
        Visit(kEncodingItem, kImageGroup);
        return Page();
    }
    // The page is looked up again on each call instead of being kept, and is null when the window
    // has no channel host or the host's page is of another class. m_window must exist, so a
    // successful Open comes first.
    CImageQualityCfg* Page() const {
        auto* host = m_window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
        return host == nullptr ? nullptr
                               : dynamic_cast<CImageQualityCfg*>(host->PageOfKind(CChannelConfig::ENCODE_QUALITY_PAGE));
    }
    // QComboBox is the default type because most lookups are for combo boxes; other widgets name
    // their class, as in Widget<QSlider>("sliderVolumnOut").
    template <class W = QComboBox>
    W* Widget(const char* name) const {
        return Field<W>(Page(), name);
    }
    std::string Current(const char* combo) const { return Widget(combo)->currentText().toStdString(); }
    uint32_t CurrentData(const char* combo) const { return Widget(combo)->currentData().toUInt(); }
    // Chooses by the item's data, the number the record stores, so a test does not depend on list
    // order or translated text. Qt emits currentIndexChanged only when the index really changes,
    // so selecting the current entry triggers nothing. A missing value fails the assertion, which
    // leaves this function but not the calling test.
    void Select(const char* combo, uint32_t data) const {
        QComboBox* box = Widget(combo);
        const int at = box->findData(QVariant(static_cast<uint>(data)));
        ASSERT_GE(at, 0) << combo << " " << data;
        box->setCurrentIndex(at);
    }
    void Apply() const {
        Widget<QPushButton>("m_pBtnApply")->click();
        // Work queued by the click has to run before the test looks at the device or at the
        // collected events.
        QCoreApplication::processEvents();
    }

    // Reads the simulator's store directly, without the page and without adding a step to its
    // flow. When the read fails, the result is an all-zero record, which a check such as
    // bySmartCodec == 0 would accept; the EXPECT_TRUE inside is what makes that case fail.
    static EncodingRecord DeviceRecord(const char* device, int channel, int type) {
        const NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND condition =
            YKConfig::ImageQualityRules::ConditionOf(channel, type);
        std::vector<uint8_t> bytes;
        EncodingRecord record{};
        EXPECT_TRUE(simctl::ReadBatchRecord(device, kStreamsGet, &condition, sizeof(condition), &bytes))
            << device << " channel " << channel << " stream " << type;
        // The copy is bounded by the smaller size: a short answer leaves the tail of the record
        // zero, and a long one cannot write past it.
        if (!bytes.empty()) {
            std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof(record)));
        }
        return record;
    }
    // The raw bytes of the whole structure, reserved fields included, so that Differences can show
    // a change in a field no test names.
    static std::vector<uint8_t> Bytes(const EncodingRecord& record) {
        const auto* data = reinterpret_cast<const uint8_t*>(&record);
        return std::vector<uint8_t>(data, data + sizeof(record));
    }
    // Tells whether the store holds a record at all, with no expectation of its own, so it can
    // also be used to prove absence. A stream whose read or write was refused has none, which
    // makes this the witness that nothing was sent for it.
    static bool DeviceHasRecord(const char* device, int channel, int type) {
        const NET_DVR_MULTI_STREAM_COMPRESSIONCFG_COND condition =
            YKConfig::ImageQualityRules::ConditionOf(channel, type);
        std::vector<uint8_t> bytes;
        return simctl::ReadBatchRecord(device, kStreamsGet, &condition, sizeof(condition), &bytes);
    }
    // Counts the stream writes attempted since the log was last cleared, refused ones included:
    // three writes with one refused still give 3. Callers clear the log just before the step they
    // measure.
    static size_t BatchWrites() {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == "NET_DVR_SetDeviceConfig" &&
                             call.detail.find("command=" + std::to_string(kStreamsSet) + " ") != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
    // Reads the stored record past any failure injected into the page's own calls, so a test can
    // make the page's load fail and still learn what the device holds.
    static NET_DVR_AUDIO_INPUT_PARAM DeviceAudioInput(const char* device, int channel) {
        std::vector<uint8_t> block;
        NET_DVR_AUDIO_INPUT_PARAM record{};
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, kAudioInGet, channel, &block));
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    static int DeviceOutputVolume(const char* device, int channel) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, kAudioOutGet, channel, &block));
        // The volume is the fifth byte of the block. A block too short to hold it gives -1, which
        // no byte value from 0 to 255 can equal, so a missing record cannot pass for a volume.
        return block.size() > 4 ? block[4] : -1;
    }

    // The (row, column) of a widget in its grid; (-1, -1) when out of it.
    static std::pair<int, int> GridPlace(QGridLayout* grid, QWidget* widget) {
        const int at = grid->indexOf(widget);
        if (at < 0) {
            return {-1, -1};
        }
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
        return {row, column};
    }
    // The layouts are found by object name among the page's children, so the page must be open
    // when either of these is called.
    QGridLayout* VideoGrid() const { return Page()->findChild<QGridLayout*>(QStringLiteral("m_pVideoLayout")); }
    QGridLayout* AudioGrid() const { return Page()->findChild<QGridLayout*>(QStringLiteral("m_pAudioLayout")); }

    // Counts the messages of one type that the window has sent out. The reboot tests need the
    // exact number: one after a successful reboot, none after a refused one.
    int Reasons(int type) const {
        int count = 0;
        for (const SMessage& message : messages) {
            count += message.type == type ? 1 : 0;
        }
        return count;
    }

    // The picker answered with these channels checked and Save pressed.
    void AnswerPicker(std::vector<int> channels) {
        m_dialogAnswer = [this, channels](QDialog& dialog) {
            auto* picker = dynamic_cast<YKConfig::StreamCfgCopy*>(&dialog);
            if (picker == nullptr) {
                // Any other dialog is turned down and noted as an event, so an unexpected box
                // shows up in the test's event checks instead of being accepted as if it were the
                // picker.
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            picker->SetSeletectedChannels(channels);
            return 1;
        };
    }
};

// ---- the demo camera ----

TEST_F(ImageQualityPageTest, TheMainStreamShowsTheDevicesRecordWithTheSmartCodecAndTheSizeEstimate) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // A clean load shows no box. Later tests call TakeEvents here without checking it, to drop
    // whatever the load produced and count just what their own steps cause.
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(1, page->GetChannelNo());
    EXPECT_EQ(0, page->CurrentStreamType());
    EXPECT_EQ((std::set<int>{0, 1, 2, 3, 4}), page->ReadStreamTypes());

    QComboBox* streams = Widget("m_pComboStreamType");
    std::vector<std::string> texts;
    for (int i = 0; i < streams->count(); ++i) {
        texts.push_back(streams->itemText(i).toStdString());
    }
    EXPECT_EQ((std::vector<std::string>{"Main Stream", "Sub Stream", "Event Stream", "The Third Stream",
                                        "Transcoding Stream"}),
              texts);
    const EncodingRecord main = DeviceRecord(kCameraId, 1, 0);
    // The whole structure is compared, not just the fields with a widget: the page must keep the
    // bytes it does not show, or a later Apply would write them back changed.
    EXPECT_EQ(0, std::memcmp(&main, &page->StreamRecord(0), sizeof(main)));
    EXPECT_EQ("Video & Audio", Current("m_pComboVideoType"));
    EXPECT_EQ("1080P(1920*1080)", Current("m_pComboResolution"));
    EXPECT_EQ("Constant", Current("m_pComboBitrateType"));
    EXPECT_FALSE(Widget("m_pComboImageQuality")->isEnabled()) << "a constant rate has no quality to choose";
    EXPECT_EQ("Bitrate:", Widget<QLabel>("m_pLaVideoBitrate")->text().toStdString());
    EXPECT_EQ("2048 Kbps", Current("m_pComboVideoBitrate"));
    EXPECT_EQ("15", Current("m_pComboFrameRate"));
    EXPECT_EQ(50, Widget<QSpinBox>("m_pEditIFrameInterval")->value());
    EXPECT_EQ("STD_H264", Current("m_pComboVideoEncType"));
    EXPECT_EQ("G711_U", Current("m_pComboAudioEncType"));
    EXPECT_TRUE(Widget<QLabel>("m_plabelAudioRate")->isHidden()) << "only MP2L2 has a rate";
    // The size is the bitrate over one day: 2048 Kbit/s * 86400 s / 8 = 22118400 KB, and divided
    // by 1024 twice that is 21.09, shown as 21.1G.
    EXPECT_EQ("21.1G", Widget<QLabel>("m_pLaFileSizePerDay")->text().toStdString());
    EXPECT_FALSE(Widget<QCheckBox>("m_pCheckBoxVelo264")->isHidden());
    EXPECT_FALSE(Widget<QCheckBox>("m_pCheckBoxVelo264")->isChecked());
    EXPECT_EQ("D.264 Iruv:", Widget<QLabel>("m_pLabelVelo264")->text().toStdString());
    EXPECT_TRUE(Widget<QCheckBox>("m_pChkEnableEventParam")->isHidden()) << "the main stream has no event switch";

    // The audio records as the device keeps them, with their sliders'
    // captions.
    EXPECT_EQ("Mic In", Current("m_pComboAudioInputType"));
    EXPECT_EQ(50, Widget<QSlider>("m_pSliderAudioInputVolume")->value());
    EXPECT_EQ(60, Widget<QSlider>("sliderVolumnOut")->value());
    EXPECT_EQ("On", Current("m_pComboNoiseFilter"));
    EXPECT_EQ("Volume(50)", Widget<QLabel>("m_pLaAudioInputVolume")->text().toStdString());
    EXPECT_EQ("Output Volume(60)", Widget<QLabel>("labelVolumnOut")->text().toStdString());
}

// Each row holds two pairs, labels in columns 0 and 2 and their controls in columns 1 and 3. Pairs
// that are not shown leave no gap, so hiding one shifts every pair after it by half a row. The
// expected places depend on the stream shown.
TEST_F(ImageQualityPageTest, TheGridsPlaceTheShownPairsTwoARow) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QGridLayout* grid = VideoGrid();
    // The main stream hides the event row: the bitrate type moves left.
    EXPECT_EQ(std::make_pair(0, 0), GridPlace(grid, Widget<QLabel>("m_pLaStreamType")));
    EXPECT_EQ(std::make_pair(0, 2), GridPlace(grid, Widget<QLabel>("m_pLaVideoType")));
    EXPECT_EQ(std::make_pair(-1, -1), GridPlace(grid, Widget<QLabel>("m_pLaEventParam")));
    EXPECT_EQ(std::make_pair(1, 0), GridPlace(grid, Widget<QLabel>("m_pLaBitrateType")));
    EXPECT_EQ(std::make_pair(1, 3), GridPlace(grid, page->findChild<QWidget*>(QStringLiteral("m_pWidgetBitrate"))));
    // The file size starts a row of its own after the smart codec.
    const std::pair<int, int> smart = GridPlace(grid, Widget<QLabel>("m_pLabelVelo264"));
    const std::pair<int, int> size = GridPlace(grid, Widget<QLabel>("m_pLaFileSizeTile"));
    EXPECT_EQ(0, size.second);
    EXPECT_EQ(smart.first + 1, size.first);

    // The event stream shows the event row, on a camera that switches it.
    Select("m_pComboStreamType", 2);
    EXPECT_EQ(std::make_pair(1, 0), GridPlace(grid, Widget<QLabel>("m_pLaEventParam")));
    EXPECT_EQ(std::make_pair(1, 2), GridPlace(grid, Widget<QLabel>("m_pLaBitrateType")));

    // The output volume leaves the audio grid with its slider, its label
    // shown or not.
    QGridLayout* audio = AudioGrid();
    EXPECT_EQ(std::make_pair(1, 0), GridPlace(audio, Widget<QLabel>("labelVolumnOut")));
    Widget<QSlider>("sliderVolumnOut")->hide();
    // Hiding the slider alone does not move anything. The change to a custom bitrate makes the
    // page lay out its grids again, and the noise filter then takes the place (1, 0) that the
    // output volume had.
    Select("m_pComboVideoBitrate", YKConfig::ImageQualityRules::kCustomBitrate);
    EXPECT_EQ(std::make_pair(-1, -1), GridPlace(audio, Widget<QLabel>("labelVolumnOut")));
    EXPECT_EQ(std::make_pair(1, 0), GridPlace(audio, Widget<QLabel>("m_pLaNoiseFilter")));
}

// Edits live in the page's own records until Apply: leaving a stream stores its widgets, and
// coming back shows the stored values. The test edits the sub stream and the main stream in turn,
// so a lost edit, a value carried into the wrong stream or a write per stream would each show.
TEST_F(ImageQualityPageTest, EditsSurviveStreamSwitchesAndApplyWritesThemInOneBatch) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // Both records are taken before the first edit. The main one becomes the expected result with
    // a single field changed, and the third stream's shows that an unedited stream keeps its
    // bytes.
    const EncodingRecord mainBefore = DeviceRecord(kCameraId, 1, 0);
    const EncodingRecord thirdBefore = DeviceRecord(kCameraId, 1, 3);

    Select("m_pComboStreamType", 1);
    EXPECT_EQ("CIF(352*288)", Current("m_pComboResolution"));
    EXPECT_EQ("512 Kbps", Current("m_pComboVideoBitrate"));
    EXPECT_TRUE(Widget<QCheckBox>("m_pCheckBoxVelo264")->isHidden()) << "the smart codec is the main stream's";
    Select("m_pComboVideoBitrate", YKConfig::ImageQualityRules::kCustomBitrate);
    // A custom rate is typed in Kbps, and the estimate follows at once: 2000 * 86400 / 8 =
    // 21600000 KB, or 20.6G.
    Widget<QSpinBox>("m_pEditVideoBitrate_Custom")->setValue(2000);
    EXPECT_EQ("20.6G", Widget<QLabel>("m_pLaFileSizePerDay")->text().toStdString());

    // Switching away and back is the point of these steps: 2000 was typed for the sub stream and
    // must not follow to the main stream, which still shows 2048.
    Select("m_pComboStreamType", 0);
    Select("m_pComboResolution", 19);
    EXPECT_EQ("2048 Kbps", Current("m_pComboVideoBitrate")) << "the bitrate is kept where the list has it";
    Select("m_pComboStreamType", 1);
    EXPECT_EQ("Custom", Current("m_pComboVideoBitrate"));
    EXPECT_EQ(2000, Widget<QSpinBox>("m_pEditVideoBitrate_Custom")->value());
    Select("m_pComboStreamType", 0);
    EXPECT_EQ("HD720P(1280*720)", Current("m_pComboResolution"));

    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, BatchWrites()) << "one batch with the changed items";
    const EncodingRecord main = DeviceRecord(kCameraId, 1, 0);
    EXPECT_EQ(19, main.struStreamPara.byResolution);
    const EncodingRecord sub = DeviceRecord(kCameraId, 1, 1);
    // A custom rate is stored in bits per second with the top bit set as its mark: 2000 * 1024 =
    // 2048000 = 0x1F4000, and with 0x80000000 added it is 0x801F4000. Without the mark the value
    // would be taken for an entry of the fixed list.
    EXPECT_EQ(0x801F4000u, sub.struStreamPara.dwVideoBitrate);
    const EncodingRecord third = DeviceRecord(kCameraId, 1, 3);
    EXPECT_EQ(0, std::memcmp(&thirdBefore, &third, sizeof(EncodingRecord)));
    EncodingRecord expected = mainBefore;
    expected.struStreamPara.byResolution = 19;
    EXPECT_EQ(std::set<size_t>{}, Differences(Bytes(expected), Bytes(main))) << "only the resolution changed";

    // Nothing changed since: nothing is sent.
    simctl::ClearCallLog();
    // After a successful write the page must take the written records as its new base for
    // comparison; otherwise this second Apply would send the same edits again.
    Apply();
    EXPECT_EQ(0u, BatchWrites());
}

TEST_F(ImageQualityPageTest, TheTranscodingStreamHidesItsFixedRowsAndLocksTheQuality) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Select("m_pComboStreamType", 4);
    EXPECT_EQ(4, page->CurrentStreamType());
    for (const char* hidden : {"m_pLaVideoType", "m_pLaBitrateType", "m_pLaIFrameInterval"}) {
        EXPECT_TRUE(Widget<QLabel>(hidden)->isHidden()) << hidden;
        EXPECT_EQ(std::make_pair(-1, -1), GridPlace(VideoGrid(), Widget<QLabel>(hidden))) << hidden;
    }
    EXPECT_FALSE(Widget("m_pComboImageQuality")->isEnabled());
    // The bitrate type's row is hidden on this stream, but its combo box still reacts when set
    // from code. On the main stream the type decides whether a quality can be chosen; here the
    // stream itself keeps it locked.
    Select("m_pComboBitrateType", 0);
    EXPECT_FALSE(Widget("m_pComboImageQuality")->isEnabled()) << "whatever the bitrate type";
    EXPECT_TRUE(Widget<QLabel>("m_pLaAudioEncType")->isHidden()) << "no audio on the transcoding stream";

    Select("m_pComboStreamType", 0);
    EXPECT_FALSE(Widget<QLabel>("m_pLaVideoType")->isHidden());
}

TEST_F(ImageQualityPageTest, MP2L2OffersTheRatesOfTheCapabilityAndStoresTheChosenOne) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Select("m_pComboAudioEncType", 5);
    QComboBox* rates = Widget("m_pcomboBox_AudioEncRate");
    EXPECT_FALSE(rates->isHidden());
    std::vector<std::string> texts;
    for (int i = 0; i < rates->count(); ++i) {
        texts.push_back(rates->itemText(i).toStdString());
    }
    EXPECT_EQ((std::vector<std::string>{"default", "16kbps", "32kbps", "64kbps", "128kbps"}), texts);
    // The item data goes into the record as it is: 5 as the encoder and 4 as the rate. The rate
    // list exists for this encoder alone, so the encoder has to be selected first.
    Select("m_pcomboBox_AudioEncRate", 4);
    Apply();
    const EncodingRecord main = DeviceRecord(kCameraId, 1, 0);
    EXPECT_EQ(5, main.struStreamPara.byAudioEncType);
    EXPECT_EQ(4, main.struStreamPara.byAudioBitRate);

    Select("m_pComboAudioEncType", 1);
    EXPECT_TRUE(rates->isHidden());
    EXPECT_EQ(std::make_pair(-1, -1), GridPlace(VideoGrid(), Widget<QLabel>("m_plabelAudioRate")));
}

TEST_F(ImageQualityPageTest, TheStreamsShownAreTheOnesTheCapabilityOffers) {
    // Installs a capability document with a fixed audio part for channel 1 and the given video
    // channels. The same text goes under both ability numbers, so the page gets one consistent
    // answer from either. It must be in place before the page loads.
    const auto answer = [](const std::string& video) {
        const std::string text =
            "<AudioVideoCompressInfo version=\"2.0\"><AudioCompressInfo><Audio><ChannelList><ChannelEntry>"
            "<ChannelNumber>1</ChannelNumber><AudioInType><Range>0,1</Range></AudioInType></ChannelEntry>"
            "</ChannelList></Audio></AudioCompressInfo><VideoCompressInfo><ChannelList>" +
            video + "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
        simctl::SetAbilityAnswer(kCameraId, 8, text);
        simctl::SetAbilityAnswer(kCameraId, 3, text);
    };
    // Only the sub stream: the page opens on the sub stream's record.
    answer(
        "<ChannelEntry><ChannelNumber>1</ChannelNumber><SubChannelList><SubChannelEntry><index>1</index>"
        "<VideoResolutionList><VideoResolutionEntry><Index>1</Index><VideoFrameRate>17</VideoFrameRate>"
        "<VideoBitrate><Min>32</Min><Max>2048</Max></VideoBitrate></VideoResolutionEntry></VideoResolutionList>"
        "</SubChannelEntry></SubChannelList></ChannelEntry>");
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1, page->CurrentStreamType());
    EXPECT_EQ((std::set<int>{1}), page->ReadStreamTypes());
    EXPECT_EQ(1, Widget("m_pComboStreamType")->count());
    EXPECT_EQ("CIF(352*288)", Current("m_pComboResolution"));
    EXPECT_EQ("512 Kbps", Current("m_pComboVideoBitrate"));

    // A document without a video channel: no stream, nothing read, the
    // page still takes the audio.
    answer("");
    // The settings already loaded are dropped first, then setting the same channel number again
    // makes the page load anew and meet the second document.
    m_window->GetDevConfigUnify()->ResetAllConfig();
    simctl::ClearCallLog();
    page->SetChannelNo(1);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(page->isEnabled());
    EXPECT_EQ(0, Widget("m_pComboStreamType")->count());
    EXPECT_TRUE(page->ReadStreamTypes().empty());
    // With no stream offered there is no condition to ask for, so the page must skip the batch
    // read altogether instead of sending an empty one.
    EXPECT_EQ(0u, CallsOf("NET_DVR_GetDeviceConfig"));
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, BatchWrites());
}

// ---- reads that fail ----

TEST_F(ImageQualityPageTest, AFailedItemIsNeitherShownAsReadNorSentBack) {
    // Armed before the window opens, because the page reads its streams while it is being opened.
    // Item 1 is the sub stream; the other four items of the same batch succeed and must stay
    // usable.
    simctl::FailBatchItem(1, NET_DVR_PARAMETER_ERROR);
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failure is shown once";
    EXPECT_EQ(0u, events[0].find("Error: Get video parameters failed.")) << events[0];
    EXPECT_EQ((std::set<int>{0, 2, 3, 4}), page->ReadStreamTypes());
    ASSERT_FALSE(DeviceHasRecord(kCameraId, 1, 1)) << "the device never made the item it refused";

    Select("m_pComboResolution", 16);
    // The visit to the unread sub stream and back is deliberate. Leaving a stream stores its
    // widgets, and that must not turn a record that was never read into one that counts as edited
    // and gets written.
    Select("m_pComboStreamType", 1);
    Select("m_pComboStreamType", 0);
    simctl::ClearCallLog();
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1u, BatchWrites());
    EXPECT_EQ(16, DeviceRecord(kCameraId, 1, 0).struStreamPara.byResolution) << "the main stream as edited";
    EXPECT_FALSE(DeviceHasRecord(kCameraId, 1, 1)) << "the sub stream, never read, is not sent";
}

TEST_F(ImageQualityPageTest, AFailedBatchReadKeepsNoEarlierChannelsRecords) {
    CImageQualityCfg* page = OpenPage(kSecondRecorder);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // Channel 1's records differ from channel 2's as the device keeps them.
    Select("m_pComboResolution", 16);
    Apply();
    ASSERT_EQ(16, DeviceRecord(kSixteenId, 1, 0).struStreamPara.byResolution);

    // The refusal is tied to the stream read, so the window's other reads through the same
    // function still work and the switch of channel itself completes.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", kRefused, 1, kStreamsGet);
    QComboBox* cameras = m_window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost)
                             ->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
    ASSERT_NE(nullptr, cameras);
    // The list counts from 0 and channels from 1, so index 1 is channel 2.
    cameras->setCurrentIndex(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(2, page->GetChannelNo());
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Get video parameters failed.")) << events[0];
    EXPECT_TRUE(page->ReadStreamTypes().empty());
    // After a failed read the page holds a zeroed record, not channel 1's with resolution 16. A
    // leftover one could be written to channel 2 by the next Apply.
    const EncodingRecord zero{};
    EXPECT_EQ(0, std::memcmp(&zero, &page->StreamRecord(0), sizeof(EncodingRecord)));

    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, BatchWrites()) << "nothing read, nothing written";
    EXPECT_FALSE(DeviceHasRecord(kSixteenId, 2, 0)) << "channel 2 never got channel 1's settings";
}

// ---- copying to other channels ----

TEST_F(ImageQualityPageTest, CopyToWritesTheTargetsThenTheChannelAndNamesTheOneThatFailed) {
    CImageQualityCfg* page = OpenPage(kSecondRecorder);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    ASSERT_TRUE(Widget<QPushButton>("m_pBtnCopyTo")->isEnabled());
    // Picking the targets writes nothing; it only sets the list that Apply uses. The targets are
    // written in order before the channel on the page, so the writes here go to 3, 5 and then 1.
    AnswerPicker({3, 5});
    Widget<QPushButton>("m_pBtnCopyTo")->click();
    EXPECT_EQ((std::vector<int>{3, 5}), page->CopyTargets());

    Select("m_pComboResolution", 19);
    // The audio was not edited, so channel 3 must keep its own audio record even though it
    // receives the video settings.
    const NET_DVR_AUDIO_INPUT_PARAM audioBefore = DeviceAudioInput(kSixteenId, 3);
    // The second write of the batch, channel 5's, is refused.
    simctl::FailNthCall("NET_DVR_SetDeviceConfig", kRefused, 2, kStreamsSet);
    // Clearing the log leaves the armed failure in place, so the count starts at zero and the
    // second stream write is still refused. A refusal in the middle must not stop the batch:
    // channel 1 comes after channel 5 and is still saved.
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(3u, BatchWrites());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "one box for every failure";
    EXPECT_EQ("Error: Analog channnel5 save video parameters failed.", events[0])
        << "channel 5 alone, and unchanged audio written nowhere";
    EXPECT_EQ(19, DeviceRecord(kSixteenId, 3, 0).struStreamPara.byResolution);
    EXPECT_EQ(19, DeviceRecord(kSixteenId, 1, 0).struStreamPara.byResolution);
    EXPECT_FALSE(DeviceHasRecord(kSixteenId, 5, 0));
    const NET_DVR_AUDIO_INPUT_PARAM audioAfter = DeviceAudioInput(kSixteenId, 3);
    EXPECT_EQ(0, std::memcmp(&audioBefore, &audioAfter, sizeof(audioBefore)));
    EXPECT_EQ((std::vector<int>{3, 5}), page->CopyTargets()) << "Apply keeps the targets";

    // Changed audio and output volume go to every channel.
    Widget<QSlider>("m_pSliderAudioInputVolume")->setValue(80);
    Widget<QSlider>("sliderVolumnOut")->setValue(30);
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    // Channel 5 refused the video record the first time. Its resolution is now 19 as well, so this
    // Apply sends the video settings to the targets again, along with the audio.
    for (const int channel : {3, 5, 1}) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(80, DeviceAudioInput(kSixteenId, channel).byVolume);
        EXPECT_EQ(30, DeviceOutputVolume(kSixteenId, channel));
        EXPECT_EQ(19, DeviceRecord(kSixteenId, channel, 0).struStreamPara.byResolution);
    }
}

TEST_F(ImageQualityPageTest, TheOutputVolumeIsWrittenAsTheAudioInputIs) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Widget<QSlider>("sliderVolumnOut")->setValue(25);
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(25, DeviceOutputVolume(kCameraId, 1));
    // The input volume was not touched and stays at the 50 it was loaded with, so writing one
    // audio record does not disturb the other.
    EXPECT_EQ(50, DeviceAudioInput(kCameraId, 1).byVolume);
}

// An audio record the device would not give is said once at the load and
// never written back over the device's, while the other one still goes
// with Apply.
TEST_F(ImageQualityPageTest, AnAudioRecordThatFailedToLoadIsNeverSentBack) {
    // The failure covers the audio input's read on every channel and is armed before the load. The
    // output volume has its own command and loads as usual.
    simctl::FailCommand(kCameraId, kAudioInGet, simctl::kAnyChannel, NET_DVR_NETWORK_FAIL_CONNECT);
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the failure is shown once";
    EXPECT_EQ(0u, events[0].find("Error: Get audio parameters failed.")) << events[0];
    const NET_DVR_AUDIO_INPUT_PARAM before = DeviceAudioInput(kCameraId, 1);

    // Moving the slider of the unread record is the hard case: the page now has a value that
    // differs from the device's, and must still not send it, since the record's other fields were
    // never loaded.
    Widget<QSlider>("m_pSliderAudioInputVolume")->setValue(80);
    Widget<QSlider>("sliderVolumnOut")->setValue(25);
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(25, DeviceOutputVolume(kCameraId, 1));
    // Guards the next check: if the device already held 80, equal volumes would not show that the
    // write was left out.
    EXPECT_NE(80, before.byVolume);
    EXPECT_EQ(before.byVolume, DeviceAudioInput(kCameraId, 1).byVolume) << "the unread input keeps the device's";
}

// ---- the smart codec ----

TEST_F(ImageQualityPageTest, WithoutARebootNeedTheSwitchAsksNothingAndGoesWithApply) {
    CImageQualityCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    QCheckBox* smart = Widget<QCheckBox>("m_pCheckBoxVelo264");
    // This camera needs no reboot for the switch, so it behaves as any other edit: no question,
    // and nothing on the device until Apply.
    smart->setChecked(true);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    Apply();
    EXPECT_EQ(1, DeviceRecord(kCameraId, 1, 0).struStreamPara.bySmartCodec);

    // Loaded with the switch on, the controls the capability marks are locked.
    m_window->GetDevConfigUnify()->ResetAllConfig();
    page->SetChannelNo(1);
    EXPECT_TRUE(smart->isChecked());
    EXPECT_FALSE(Widget<QSpinBox>("m_pEditIFrameInterval")->isEnabled());
    EXPECT_FALSE(Widget("m_pComboVideoEncComplexity")->isEnabled());
    EXPECT_FALSE(Widget<QCheckBox>("m_pChkEnableSVC")->isEnabled());
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("m_pWidgetBitrate"))->isEnabled());
    EXPECT_TRUE(Widget("m_pComboResolution")->isEnabled());
}

TEST_F(ImageQualityPageTest, ADeclinedRebootPutsTheSwitchBackWithoutAskingAgain) {
    CImageQualityCfg* page = OpenPage(kFisheye);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    QCheckBox* smart = Widget<QCheckBox>("m_pCheckBoxVelo264");
    ASSERT_FALSE(smart->isHidden());
    simctl::ClearCallLog();
    // A single answer is queued, 0 for no. Putting the box back changes its state a second time;
    // exactly one event proves that this second change is not taken for a new request.
    m_answers = {0};
    smart->setChecked(true);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("? Compared to H.264, D.264 Iruv")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("Reboot now?"));
    EXPECT_FALSE(smart->isChecked());
    EXPECT_EQ(0u, BatchWrites());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_EQ(0, DeviceRecord(kFisheyeId, 1, 0).struStreamPara.bySmartCodec);
}

TEST_F(ImageQualityPageTest, AConfirmedRebootSavesRebootsAndClosesTheWindow) {
    CImageQualityCfg* page = OpenPage(kFisheye);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    m_answers = {1};
    // Once confirmed, the switch does not wait for Apply. The order is save, reboot, close: the
    // device must hold the new setting before it restarts, and the window closes because its
    // connection ends with the reboot.
    Widget<QCheckBox>("m_pCheckBoxVelo264")->setChecked(true);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[0].find("? ")) << events[0];
    EXPECT_EQ("Information: Reboot successful.", events[1]);
    EXPECT_EQ(1u, BatchWrites());
    EXPECT_EQ(1, DeviceRecord(kFisheyeId, 1, 0).struStreamPara.bySmartCodec);
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(1, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
}

TEST_F(ImageQualityPageTest, ARefusedRebootLeavesTheWindowOpenWithTheNewState) {
    CImageQualityCfg* page = OpenPage(kFisheye);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // The save succeeds and just the reboot is refused. The device already holds the new setting,
    // so the box stays checked to match it, unlike a declined question or a failed save.
    simctl::FailNextCall("NET_DVR_RebootDVR", kRefused);
    m_answers = {1};
    QCheckBox* smart = Widget<QCheckBox>("m_pCheckBoxVelo264");
    smart->setChecked(true);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "the question only";
    // The refusal is reported in the shared notice window, which does not pass through the
    // collected events; that is why the event list holds the question alone.
    YKConfig::CInformationDlg* notice = YKConfig::CInformationDlg::SharedNotice();
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ("Reboot failed", notice->TextView()->toPlainText().toStdString());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(0, Reasons(YK_REM_MSGTYPE_DEVICE_REBOOT));
    EXPECT_TRUE(smart->isChecked());
    EXPECT_EQ(1, DeviceRecord(kFisheyeId, 1, 0).struStreamPara.bySmartCodec);
}

TEST_F(ImageQualityPageTest, ARefusedSaveNeverReboots) {
    CImageQualityCfg* page = OpenPage(kFisheye);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // Here the save fails, and the reboot must not follow: it would restart the device without the
    // setting the operator confirmed. Both the box and the page's record go back to 0, so the two
    // agree again.
    simctl::FailNextCall("NET_DVR_SetDeviceConfig", kRefused, 1, kStreamsSet);
    simctl::ClearCallLog();
    m_answers = {1};
    QCheckBox* smart = Widget<QCheckBox>("m_pCheckBoxVelo264");
    smart->setChecked(true);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(0u, events[0].find("? ")) << events[0];
    EXPECT_EQ(0u, events[1].find("Error: Save video parameters failed.")) << events[1];
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(smart->isChecked()) << "the switch is put back";
    EXPECT_EQ(0, page->StreamRecord(0).struStreamPara.bySmartCodec);

    // The switch put back asks nothing and a later Apply sends nothing of it.
    Apply();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0, DeviceRecord(kFisheyeId, 1, 0).struStreamPara.bySmartCodec);
}

}  // namespace qualitypage
}  // namespace ykremwindow
