// The picture page of the device configuration window on the simulated
// devices: its channel selector, the sub-page switch, the live preview and
// the video effect controls that write every change at once, seen in the
// device's records and the SDK's call log.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "ConfigWithDevThread.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamConfig.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/RecordingPageServices.h"
#include "simctl/SimControl.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimDeviceControl.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace ykremwindow {
namespace {

using YKConfig::CDeviceConfig;
using YKConfig::CStreamConfig;
using YKConfig::EHostedPage;

// Error code injected where the simulated device is to refuse a call. Most tests compare only the
// start of the message it produces; ExpectToldOnce in the defaults tests is given the code as
// well.
const uint32_t kRefused = 23;
// The tests use this number in three ways: to read the device's record, to seed it with
// WriteDeviceConfig and to make its read fail. The page's write of the same record is logged under
// 1287, so the two must not be mixed up in a filter.
const uint32_t kInputEffectGet = 1286;
// Each added device needs an ending of its own: AddRecorder takes the last two characters of the
// address for the MAC, so two addresses that end alike would give two devices the same one.
const char* const kCustomAddress = "192.0.2.77";
const char* const kFixedAddress = "192.0.2.78";
const char* const kCvrAddress = "192.0.2.79";

// A recorder's capability list with its video picture document replaced.
QJsonArray AbilitiesWithPicture(const std::string& xml) {
    // Works on a parsed copy of the demo scenario, so the scenario itself stays as it is. Every
    // ability other than the replaced one is copied over unchanged, which keeps the added device
    // like the demo recorder in all but this document.
    const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
    for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
        if (device.toObject().value(QStringLiteral("id")).toString() != QLatin1String("recorder")) {
            continue;
        }
        QJsonArray abilities;
        for (const QJsonValue ability : device.toObject().value(QStringLiteral("abilities")).toArray()) {
            QJsonObject entry = ability.toObject();
            // The entry of type 14 carries the picture document. Its fixture reference is removed
            // before the inline text is set, so the entry names one source for the document and
            // not two.
            if (entry.value(QStringLiteral("type")).toInt() == 14) {
                entry.remove(QStringLiteral("fixture"));
                entry[QStringLiteral("text")] = QString::fromStdString(xml);
            }
            abilities.append(entry);
        }
        return abilities;
    }
    // Reached only when the scenario has no device with the id "recorder". The caller then adds a
    // device with no abilities at all, so a renamed demo device shows up as tests failing on
    // missing controls.
    return QJsonArray();
}

// Helpers shared by the picture page tests. A test changes the page through its widgets or public
// calls and then compares three views of the result: what the widgets show, what the simulated
// device holds (InputEffect) and which SDK calls were logged (Calls, Writes, ReadsOf). The counts
// run from the last ClearCallLog, so where that call stands decides what a count covers.
class StreamPicturePageTest : public DeviceConfigWindowFixture {
protected:
    // Looked up afresh on each use and null while the window hosts no such page. W goes through
    // this pointer unchecked, so a test has to establish that the page exists before it asks for a
    // widget.
    CStreamConfig* Page() const { return m_window->HostedPage<CStreamConfig>(EHostedPage::Stream); }
    template <typename T>
    T* W(const char* name) const {
        // Finds the widget by its object name, and findChild gives null for a name or type that
        // does not match. Renaming a control on the page therefore breaks these tests at run time,
        // not when they are compiled.
        return Page()->findChild<T*>(QString::fromLatin1(name));
    }
    QComboBox* Combo() const { return W<QComboBox>("m_pGroupStreamCmb"); }
    QSlider* Slider(const char* name) const { return W<QSlider>(name); }
    YKConfig::CPreviewWndMgr& Previews() const { return *YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance(); }
    // A handle without a preview counts as not playing, so the check also holds when the preview
    // window is gone and not merely stopped.
    bool Playing() const {
        YKConfig::CStreamPreviewWnd* preview = Previews().GetPreWndByHandle(m_handle);
        return preview != nullptr && preview->IsPlaying();
    }

    // The window of the device on its picture item.
    CStreamConfig* OpenPicture(const char* address = kDemoRecorder) {
        // The order matters: m_window is used only after Open has succeeded. Either failure gives
        // null, which the tests catch with ASSERT_NE before they touch a control.
        if (Open(address) == nullptr || m_window->ChangePageToImage(2) != TRUE) {
            return nullptr;
        }
        return Page();
    }

    // Has to run before OpenPicture, since the page reads the abilities and the type while it
    // opens. The picture document and the device type together decide which controls appear: the
    // tests use 2201 for a type without effect modes of its own and 2004 for one that has them.
    static void AddRecorder(const char* id, const char* address, const std::string& pictureXml, int deviceType) {
        QJsonObject changes;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-PIC-") + QLatin1String(id);
        // The last two characters of the address end the MAC, so an address ending in 77 gives a
        // MAC ending in 77. They have to be digits that are valid in a MAC.
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:") + QString::fromLatin1(address).right(2);
        changes[QStringLiteral("deviceType")] = deviceType;
        changes[QStringLiteral("abilities")] = AbilitiesWithPicture(pictureXml);
        AddDemoRecorderCopy(changes);
    }

    // Reads the record from the simulated device itself, not from the page, so a test can tell a
    // value that was really written from one that is merely shown.
    static NET_DVR_VIDEO_INPUT_EFFECT InputEffect(const char* id, int channel) {
        NET_DVR_VIDEO_INPUT_EFFECT record{};
        std::vector<uint8_t> block;
        // EXPECT is used because an ASSERT cannot return from a function with a result. After a
        // failed read the test goes on with what was copied, which for an empty block is a record
        // of zeros.
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, kInputEffectGet, channel, &block));
        // The smaller of the two sizes bounds the copy: a short block leaves the rest of the
        // record zero, and a long one cannot write past its end.
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }

    // The calls of a function since the log was cleared, with their details.
    static std::vector<std::string> Calls(const std::string& function) {
        // Matches the whole function name and keeps the order of the log, which lets a test
        // compare a sequence of calls, such as the four arrow moves, in one expression.
        std::vector<std::string> out;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function) {
                out.push_back(call.detail);
            }
        }
        return out;
    }
    // Adds up the four ways the page changes the picture on the device: colour levels, picture
    // position, the whole effect record (1287) and a single value (6106). SetDVRConfig and
    // RemoteControl also serve other commands, so those two are filtered by command and a write of
    // something else does not count.
    static size_t Writes() {
        size_t writes = Calls("NET_DVR_SetVideoEffect").size() + Calls("NET_DVR_MatrixPicAdjust").size();
        for (const std::string& detail : Calls("NET_DVR_SetDVRConfig")) {
            // The text must stand at the very start, and the space after the number ends it:
            // without that space, 1287 would also match a longer number that begins with the same
            // digits.
            writes += detail.find("command=1287 ") == 0 ? 1 : 0;
        }
        for (const std::string& detail : Calls("NET_DVR_RemoteControl")) {
            writes += detail.find("command=6106 ") == 0 ? 1 : 0;
        }
        return writes;
    }
    // Counts the configuration reads of one command given as text, for example "6179". The space
    // added after it keeps a longer command number from matching.
    static size_t ReadsOf(const std::string& command) {
        size_t reads = 0;
        for (const std::string& detail : Calls("NET_DVR_GetDVRConfig")) {
            reads += detail.find("command=" + command + " ") == 0 ? 1 : 0;
        }
        return reads;
    }
};

// Offers selfDefine, so the page has a custom mode, and gives sharpness and noise reduction a
// range of 0 to 100. The left and right ranges differ on purpose: 1 to 10 and 2 to 20 must come
// out as one horizontal spin box running from 1 to 20.
const std::string kCustomPicture =
    "<VideoPicAbility version=\"2.0\"><channelNO>33</channelNO><VideoInputEffect>"
    "<mode opt=\"standard,mode1,selfDefine\"/><bright min=\"1\" max=\"255\"/><contrast min=\"1\" max=\"255\"/>"
    "<saturation min=\"1\" max=\"255\"/><hue min=\"1\" max=\"255\"/><sharpness min=\"0\" max=\"100\"/>"
    "<denoising min=\"0\" max=\"100\"/></VideoInputEffect>"
    "<PicAdjust><leftAdjustParam min=\"1\" max=\"10\"/><rightAdjustParam min=\"2\" max=\"20\"/>"
    "<upAdjustParam min=\"0\" max=\"8\"/><downAdjustParam min=\"0\" max=\"12\"/></PicAdjust></VideoPicAbility>";
// A document without the input effect, on a type that has effect modes.
const std::string kFixedModesPicture =
    "<VideoPicAbility version=\"2.0\"><channelNO>33</channelNO><VILostDetection><alarmTime>8</alarmTime>"
    "</VILostDetection></VideoPicAbility>";

// ---- channels and sub-pages ----

TEST_F(StreamPicturePageTest, TheWindowOpensThePictureSubPageOnTheFirstListedChannelAndPlaysIt) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    // The sub-page is checked twice, by the page's own number and by the widget the stack shows,
    // because the two could drift apart. The channel is checked the same way below, in the page
    // and in the preview manager.
    EXPECT_EQ(CStreamConfig::kPicturePage, page->CurrentSubPage());
    EXPECT_EQ(W<QWidget>("pagePicture"), W<QStackedWidget>("stackedWidget")->currentWidget());
    ASSERT_EQ(4, Combo()->count());
    EXPECT_EQ("IP Channel1", Combo()->itemText(0).toStdString());
    EXPECT_EQ(33, Combo()->itemData(0).toInt());
    EXPECT_EQ(33, page->GetCurrentChannelNO()) << "channel 1 is not listed: the first item";
    EXPECT_EQ(33, Previews().GetChannelNo(m_handle));
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(W<QPushButton>("m_pbtnPTZCopy")->isHidden()) << "more than one channel";
    // isVisibleTo asks whether the widget would show if the page did, so the answer does not
    // depend on the window being on the screen.
    EXPECT_FALSE(W<QWidget>("groupBox")->isVisibleTo(page));

    // Any number but 8 is the picture sub-page; 8 the RS-485 one, unplayed.
    page->ClickBtn(8);
    EXPECT_EQ(CStreamConfig::kPTZPage, page->CurrentSubPage());
    EXPECT_FALSE(Playing());
    page->ClickBtn(5);
    EXPECT_EQ(CStreamConfig::kPicturePage, page->CurrentSubPage());
    EXPECT_TRUE(Playing());
    // TakeEvents hands over the messages gathered so far and empties the list. An empty result
    // here means that opening and both switches reported nothing to the user.
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StreamPicturePageTest, PageAndHostFollowOneChannelBothWaysWithoutEcho) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    std::vector<int> sent;
    // Records each channel the page announces to its host. The list is compared after every step
    // below, so an echo of a channel set from outside would show as a second entry.
    QObject::connect(page, &CStreamConfig::CurrentChanNoChangeSig, page,
                     [&sent](ZUL_INT32 channel) { sent.push_back(channel); });

    // A choice in the combo is the user's change: it is announced once, and both the page's number
    // and the preview move to channel 35.
    Combo()->setCurrentIndex(2);
    EXPECT_EQ(std::vector<int>{35}, sent);
    EXPECT_EQ(35, page->GetCurrentChannelNO());
    EXPECT_EQ(35, Previews().GetChannelNo(m_handle));

    // Adopted from elsewhere: the selection follows, nothing goes back.
    page->OnSetCurrentChannelNO(34);
    EXPECT_EQ(34, Combo()->currentData().toInt());
    EXPECT_EQ(34, page->GetCurrentChannelNO());
    EXPECT_EQ(std::vector<int>{35}, sent);
    // A channel the combo does not list: the number, not the selection.
    page->OnSetCurrentChannelNO(40);
    EXPECT_EQ(40, page->GetCurrentChannelNO());
    EXPECT_EQ(34, Combo()->currentData().toInt());
    EXPECT_EQ(std::vector<int>{35}, sent);
}

TEST_F(StreamPicturePageTest, WithoutChannelsSelectorAndSubPageAreDisabledAndNothingPlays) {
    // Without its IP parameters the recorder lists its analog channels: none.
    simctl::FailCommand(kDemoRecorderId, 1062, simctl::kAnyChannel, kRefused, 1000);
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    // The page still opens without channels, so this state has to be handled rather than refused.
    // The label, the selector and the whole sub-page go off together, and the copy button is
    // hidden since there is nothing to copy to.
    EXPECT_EQ(0, Combo()->count());
    EXPECT_FALSE(Combo()->isEnabled());
    EXPECT_FALSE(W<QLabel>("m_pLabelCamera")->isEnabled());
    EXPECT_FALSE(W<QWidget>("pagePicture")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("m_pbtnPTZCopy")->isHidden());
    EXPECT_FALSE(Playing());
    TakeEvents();
}

TEST_F(StreamPicturePageTest, HideAndCloseStopThePreviewAndTheWheelChangesNothing) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    QSlider* contrast = Slider("m_pSlider_Contrast");
    const int before = contrast->value();
    simctl::ClearCallLog();
    // An angle delta of 120 is one notch of an ordinary wheel. The event goes straight to the
    // page, so its own wheel handling is what is tested; contrast stands in for the controls,
    // while Writes() covers the device side.
    QWheelEvent wheel(QPointF(5, 5), page->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &wheel);
    EXPECT_EQ(before, contrast->value());
    EXPECT_EQ(0u, Writes());

    // The log still runs from before the wheel event. The zero reads of 6179 therefore cover both
    // the wheel and the hiding, neither of which changed an effect.
    page->hide();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(0u, ReadsOf("6179")) << "no effect changed: the picture settings stay cached";
    page->show();
    // The sub-page is chosen again after showing, and playback is checked after that step; the
    // test does not say that showing the page alone restarts the preview.
    page->ClickBtn(2);
    EXPECT_TRUE(Playing());
    page->close();
    EXPECT_FALSE(Playing());
}

TEST_F(StreamPicturePageTest, DecoderModeHidesTheSelectorAndTheCopyButton) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    // The mode is set first and a sub-page chosen after it, because the switch also decides what
    // is visible. The demo recorder has four channels, for which the copy button is normally
    // offered, so it is the mode that hides it here.
    page->SetDecoderDevice();
    page->ClickBtn(8);
    EXPECT_FALSE(Combo()->isVisibleTo(page));
    EXPECT_FALSE(W<QLabel>("m_pLabelCamera")->isVisibleTo(page));
    EXPECT_FALSE(W<QPushButton>("m_pbtnPTZCopy")->isVisibleTo(page));
}

// ---- video effects ----

TEST_F(StreamPicturePageTest, WithTheInputEffectAndNoCustomModeAMoveSendsOneValueThenTheRecord) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    QSlider* contrast = Slider("m_pSlider_Contrast");
    ASSERT_TRUE(contrast->isVisibleTo(page));
    EXPECT_FALSE(Slider("m_pSlider_Sharpness")->isVisibleTo(page)) << "the document lists no sharpness";
    // The log has not been cleared since the page opened, so the zero covers the whole opening:
    // filling the sliders with the device's values must not pass for the user moving them.
    EXPECT_EQ(0u, Writes()) << "showing the values writes nothing";
    simctl::ClearCallLog();

    // One move makes two writes on this device: the value alone by RemoteControl 6106, then the
    // whole record by 1287. Level 7 reaches the record as 160, so the slider's level and the
    // device's value are not the same number.
    contrast->setValue(7);
    EXPECT_EQ("Contrast:(7)", W<QLabel>("m_pContrastLabel")->text().toStdString());
    const std::vector<std::string> remote = Calls("NET_DVR_RemoteControl");
    ASSERT_EQ(1u, remote.size());
    EXPECT_EQ(0u, remote[0].find("command=6106 "));
    const NET_DVR_VIDEO_INPUT_EFFECT record = InputEffect(kDemoRecorderId, 33);
    EXPECT_EQ(160u, record.dwContrastValue) << "level 7's value";
    // Writes() is 2 at this point, the single value plus the record. Taking off the single value
    // leaves 1 for the record, and a second write of either kind would make it 2.
    EXPECT_EQ(1u, Writes() - 1) << "then the record written once";
    EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect").size());

    // Hidden after a change: the picture settings are read once again.
    simctl::ClearCallLog();
    // The first hide after a change reads 6179 once. The log is not cleared before the second
    // hide, so the count staying at 1 shows that the first one used up the change.
    page->hide();
    EXPECT_EQ(1u, ReadsOf("6179"));
    page->show();
    page->hide();
    EXPECT_EQ(1u, ReadsOf("6179")) << "once per change";
    EXPECT_TRUE(TakeEvents().empty());
}

// Every reload and sub-page switch connects the sliders again: a move
// still reaches the device once, and one switched off stays silent.
TEST_F(StreamPicturePageTest, ReloadsLeaveOneWritePerSliderMove) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    // Three rounds, so that connections piling up would be plain: a slider connected again without
    // first being disconnected would send several values for one move.
    for (int round = 0; round < 3; ++round) {
        page->ReInit();
        page->ClickBtn(CStreamConfig::kPicturePage);
    }
    TakeEvents();
    QSlider* contrast = Slider("m_pSlider_Contrast");
    simctl::ClearCallLog();
    // A slider signals only when its value really changes. Choosing 8 when it already stands at 7
    // makes sure there is a move; setting 7 again would send nothing and the test would fail for
    // the wrong reason.
    contrast->setValue(contrast->value() == 7 ? 8 : 7);
    EXPECT_EQ(1u, Calls("NET_DVR_RemoteControl").size()) << "one value per move";

    // Switching off cuts the sliders from the device, not from the user: they still move. The log
    // is not cleared after switching on again, so the single call counted at the end also rules
    // out a late write of the silent move.
    page->SetEffectChangeConnect(0);
    simctl::ClearCallLog();
    contrast->setValue(contrast->value() == 7 ? 8 : 7);
    EXPECT_EQ(0u, Writes()) << "no write while the sliders are off";
    page->SetEffectChangeConnect(1);
    contrast->setValue(contrast->value() == 7 ? 8 : 7);
    EXPECT_EQ(1u, Calls("NET_DVR_RemoteControl").size());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StreamPicturePageTest, ARefusedSingleValuePutsTheSlidersBackAndShowsTheError) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    QSlider* brightness = Slider("m_pSlider_Brightness");
    // The position is kept before the fault is set, as the value to return to. The new value is
    // chosen to differ from it; otherwise no signal would come and the fault would stay waiting
    // for a later call.
    const int shown = brightness->value();
    simctl::FailNextCall("NET_DVR_RemoteControl", kRefused);
    brightness->setValue(shown == 3 ? 4 : 3);
    EXPECT_EQ(shown, brightness->value()) << "the device's value again";
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: "));
}

TEST_F(StreamPicturePageTest, WithACustomModeColoursGoAsLevelsAndSharpnessAsOneValue) {
    AddRecorder("picture-custom", kCustomAddress, kCustomPicture, 2201);
    CStreamConfig* page = OpenPicture(kCustomAddress);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    QSlider* sharpness = Slider("m_pSlider_Sharpness");
    ASSERT_TRUE(sharpness->isVisibleTo(page));
    // Sharpness takes its range from the document and shows the device's number as it is, 50 for
    // 50. The colours go through levels instead, which is why a hue of 128 appears as 6.
    EXPECT_EQ(0, sharpness->minimum());
    EXPECT_EQ(100, sharpness->maximum());
    EXPECT_EQ(50, sharpness->value()) << "the device's value, unconverted";
    EXPECT_EQ(6, Slider("m_pSlider_Hue")->value()) << "128 is level 6";
    QComboBox* modes = W<QComboBox>("m_pVideoEffectModeCmb");
    ASSERT_TRUE(modes->isVisibleTo(page));
    EXPECT_EQ(3, modes->count());
    // The combo's item data are the mode numbers the device uses, 255 for the custom mode and 0
    // for the one now set. Tests should therefore find a mode by its data and not by its position.
    EXPECT_EQ(255, modes->itemData(0).toInt()) << "Custom first, as the document's order asks";
    EXPECT_EQ(0, modes->currentData().toInt());

    simctl::ClearCallLog();
    // With a custom mode in the document, a colour goes out by SetVideoEffect and not as a single
    // value. Sharpness has no place among the four colour levels, so the next move must take the
    // other way.
    Slider("m_pSlider_Saturation")->setValue(8);
    EXPECT_EQ(1u, Calls("NET_DVR_SetVideoEffect").size());
    EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl").size());

    simctl::ClearCallLog();
    sharpness->setValue(70);
    const std::vector<std::string> remote = Calls("NET_DVR_RemoteControl");
    ASSERT_EQ(1u, remote.size()) << "sharpness never goes with the colour levels";
    EXPECT_EQ(70u, InputEffect("picture-custom", 33).dwSharpness);
    EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect").size());

    // A refused colour write: the colours back to what the device holds,
    // the error with its prefix.
    simctl::FailNextCall("NET_DVR_SetVideoEffect", kRefused);
    Slider("m_pSlider_Saturation")->setValue(2);
    // 8 is the level accepted earlier in this test, not the one shown when the page opened. A page
    // that kept its first reading as the value to fall back on would fail here.
    EXPECT_EQ(8, Slider("m_pSlider_Saturation")->value());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Set camera parameters failed. "));

    // The picture position: each arrow one move with its spin box's step.
    EXPECT_EQ(1, W<QSpinBox>("m_pSpinBox_Horizontal")->minimum());
    EXPECT_EQ(20, W<QSpinBox>("m_pSpinBox_Horizontal")->maximum());
    // The two steps differ so that the log tells them apart: left and right must take 5 from the
    // horizontal box, up and down 3 from the vertical one. With equal steps, a swapped box would
    // go unnoticed.
    W<QSpinBox>("m_pSpinBox_Horizontal")->setValue(5);
    W<QSpinBox>("m_pSpinBox_Vertical")->setValue(3);
    simctl::ClearCallLog();
    for (const char* arrow : {"m_pBtnLeftAdjust", "m_pBtnRightAdjust", "m_pBtnUpAdjust", "m_pBtnDownAdjust"}) {
        W<QPushButton>(arrow)->click();
    }
    EXPECT_EQ((std::vector<std::string>{"output=33 adjust=1 value=5", "output=33 adjust=2 value=5",
                                        "output=33 adjust=3 value=3", "output=33 adjust=4 value=3"}),
              Calls("NET_DVR_MatrixPicAdjust"));
}

TEST_F(StreamPicturePageTest, DefaultReadsAModesDefaultsOnceAndWritesThem) {
    AddRecorder("picture-custom", kCustomAddress, kCustomPicture, 2201);
    CStreamConfig* page = OpenPicture(kCustomAddress);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    QComboBox* modes = W<QComboBox>("m_pVideoEffectModeCmb");
    simctl::ClearCallLog();
    // Indoor's defaults: the colours at 144, which is level 6.
    modes->setCurrentIndex(modes->findData(1));
    // Choosing the mode reads its defaults, and this is the only read in the test: the log is not
    // cleared again, so the same count after two presses of Default proves that both used the kept
    // values.
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceConfig").size());
    EXPECT_EQ(1, InputEffect("picture-custom", 33).wEffectMode);
    // The counts are equal only if everything Writes() saw was a SetDVRConfig record write. A
    // single value or a colour-level write would raise Writes() alone and leave a difference.
    EXPECT_EQ(0u, Writes() - Calls("NET_DVR_SetDVRConfig").size()) << "a mode change sets no single values";

    // Moves sharpness away from the mode's default of 50, so that the 50 found later, on the
    // slider and in the device, can only come from the Default button.
    Slider("m_pSlider_Sharpness")->setValue(90);
    W<QPushButton>("m_pbtnPictureDefault")->click();
    W<QPushButton>("m_pbtnPictureDefault")->click();
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceConfig").size()) << "the mode's defaults are kept";
    EXPECT_EQ(50, Slider("m_pSlider_Sharpness")->value());
    EXPECT_EQ(50u, InputEffect("picture-custom", 33).dwSharpness) << "Default writes what it shows";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StreamPicturePageTest, FixedModesHideTheSlidersForAPresetAndCustomFollowsTheCamera) {
    AddRecorder("picture-fixed", kFixedAddress, kFixedModesPicture, 2004);
    CStreamConfig* page = OpenPicture(kFixedAddress);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    QComboBox* modes = W<QComboBox>("m_pVideoEffectModeCmb");
    ASSERT_TRUE(modes->isVisibleTo(page));
    ASSERT_EQ(5, modes->count());
    EXPECT_EQ(0, modes->currentData().toInt());
    // Mode 0 is a preset, whose picture the user cannot adjust, so all six sliders and the Default
    // button are hidden. Choosing 255 below brings back the button and the four colours.
    for (const char* slider : {"m_pSlider_Brightness", "m_pSlider_Contrast", "m_pSlider_Saturation", "m_pSlider_Hue",
                               "m_pSlider_Sharpness", "m_pSlider_Noisa"}) {
        EXPECT_FALSE(Slider(slider)->isVisibleTo(page)) << slider;
    }
    EXPECT_FALSE(W<QPushButton>("m_pbtnPictureDefault")->isVisibleTo(page));

    // The demo recorder's camera parameters list all four colours.
    modes->setCurrentIndex(modes->findData(255));
    for (const char* slider : {"m_pSlider_Brightness", "m_pSlider_Contrast", "m_pSlider_Saturation", "m_pSlider_Hue"}) {
        EXPECT_TRUE(Slider(slider)->isVisibleTo(page)) << slider;
    }
    EXPECT_TRUE(W<QPushButton>("m_pbtnPictureDefault")->isVisibleTo(page));
    EXPECT_EQ(255, InputEffect("picture-fixed", 33).wEffectMode);

    // A refused mode write is reported.
    simctl::FailCommand("picture-fixed", 1287, simctl::kAnyChannel, kRefused);
    modes->setCurrentIndex(modes->findData(2));
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: "));
}

TEST_F(StreamPicturePageTest, AnUnreadInputEffectIsReportedOnceAndNeverWrittenBack) {
    AddRecorder("picture-custom", kCustomAddress, kCustomPicture, 2201);
    simctl::FailCommand("picture-custom", kInputEffectGet, simctl::kAnyChannel, kRefused, 1000);
    CStreamConfig* page = OpenPicture(kCustomAddress);
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    // Counts this one message among whatever else opening reports. The read may be tried more than
    // once while the page loads, but the user must be told of it once.
    ASSERT_EQ(1u, std::count_if(events.begin(), events.end(), [](const std::string& e) {
                  return e.find("Error: Get video input effect failed.") == 0;
              }));
    simctl::ClearCallLog();
    // Two ways by which an unread record could reach the device: a single value from a slider and
    // a record write from a mode change. Both are tried, since a record never read would overwrite
    // the device's settings with values nobody chose.
    Slider("m_pSlider_Sharpness")->setValue(30);
    W<QComboBox>("m_pVideoEffectModeCmb")->setCurrentIndex(1);
    EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl").size()) << "a value never read is never written";
    // Other SetDVRConfig commands are allowed here; only the effect record must not be among them,
    // so each logged call is checked by its command.
    for (const std::string& detail : Calls("NET_DVR_SetDVRConfig")) {
        EXPECT_NE(0u, detail.find("command=1287 ")) << detail;
    }
    TakeEvents();
}

// The mode defaults' read failing each way a batch read fails: its item
// refused, its item answered in part, the call itself failed.
enum class EDefaultsFault { Refused, Part, Call };

// One row of the fault table: what names the row in a failure report, fault picks how the read is
// made to fail, and error is the code the page's message must carry.
struct SDefaultsFault {
    const char* what;
    EDefaultsFault fault;
    uint32_t error;
};

const SDefaultsFault kDefaultsFaults[] = {
    {"refused item", EDefaultsFault::Refused, kRefused},
    {"part item", EDefaultsFault::Part, NET_DVR_NETWORK_ERRORDATA},
    {"failed call", EDefaultsFault::Call, 10},
};

// Sets up the failure of the next defaults read, so it has to come right before the action that
// reads. Only the Call case uses times; the Part case takes no error, because a half answer leads
// to its own code, the one given in its table row.
void FaultNextDefaults(EDefaultsFault fault, uint32_t error, int times = 1) {
    switch (fault) {
        case EDefaultsFault::Refused:
            simctl::FailBatchItem(0, error);
            break;
        case EDefaultsFault::Part:
            // Half of the record is answered, which is more than nothing but too short to use. It
            // checks that a partial answer counts as a failure and does not fill some sliders.
            simctl::AnswerBatchItemPart(0, sizeof(NET_DVR_VIDEO_EFFECT) / 2);
            break;
        case EDefaultsFault::Call:
            // The fault is tied to command 6105, so another GetDeviceConfig call made in between
            // does not use it up.
            simctl::FailNextCall("NET_DVR_GetDeviceConfig", error, times, 6105);
            break;
    }
}

// The camera's own effect: no value any mode's defaults or a made-up
// default (levels 6, sharpness and noise reduction 0) would give.
std::vector<uint8_t> HeldInputEffect() {
    // The fields not set stay zero, among them the effect mode. The tests rely on that: the camera
    // starts in mode 0, so choosing mode 1 is a real change.
    NET_DVR_VIDEO_INPUT_EFFECT record{};
    record.dwSize = sizeof(record);
    record.dwBrightValue = 30;
    record.dwContrastValue = 60;
    record.dwSaturationValue = 200;
    record.dwHueValue = 240;
    record.dwSharpness = 37;
    record.dwDenoising = 63;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof(record));
}

// What HeldInputEffect must look like on the sliders, in the order Positions() reads them: the
// colours 30, 60, 200 and 240 become levels 2, 3, 8 and 9, while sharpness 37 and noise reduction
// 63 appear as they are.
const std::vector<int> kHeldPositions = {2, 3, 8, 9, 37, 63};

// The offsets at which two records differ.
std::vector<size_t> ChangedBytes(const NET_DVR_VIDEO_INPUT_EFFECT& before, const NET_DVR_VIDEO_INPUT_EFFECT& after) {
    // Compares raw bytes and not named fields, so a change in a reserved part of the record is
    // found too.
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&after);
    std::vector<size_t> changed;
    for (size_t k = 0; k < sizeof(before); ++k) {
        if (a[k] != b[k]) {
            changed.push_back(k);
        }
    }
    return changed;
}

// Adds to the picture page tests a camera with known values and separate counters for defaults
// reads, record writes and single-value writes. Writes() adds the last two together with other
// kinds, which is too coarse here: these tests must tell a mode written alone from a mode written
// with its values.
class StreamPictureDefaultsTest : public StreamPicturePageTest {
protected:
    static constexpr const char* kId = "picture-custom";

    // The camera with sharpness, its first channels holding HeldInputEffect,
    // on its picture item.
    CStreamConfig* OpenHeld() {
        AddRecorder(kId, kCustomAddress, kCustomPicture, 2201);
        // One channel for each row of kDefaultsFaults, 33 to 35; a further row needs a further
        // channel seeded here. The records are written before the page opens, so that its first
        // read already finds them.
        for (int channel = 33; channel <= 35; ++channel) {
            EXPECT_TRUE(simctl::WriteDeviceConfig(kId, kInputEffectGet, channel, HeldInputEffect())) << channel;
        }
        CStreamConfig* page = OpenPicture(kCustomAddress);
        // Drops the messages of opening, so that a test sees only what its own steps report. The
        // page may be null here; the caller checks it.
        TakeEvents();
        return page;
    }
    // The order of the names is a contract with kHeldPositions and the other expected lists:
    // brightness, contrast, saturation, hue, sharpness, noise reduction.
    std::vector<int> Positions() const {
        std::vector<int> positions;
        for (const char* slider : {"m_pSlider_Brightness", "m_pSlider_Contrast", "m_pSlider_Saturation",
                                   "m_pSlider_Hue", "m_pSlider_Sharpness", "m_pSlider_Noisa"}) {
            positions.push_back(Slider(slider)->value());
        }
        return positions;
    }
    // Selecting the mode that is already current gives no change signal, so the page would do
    // nothing. A test that wants a mode handled afresh has to choose another one in between.
    void ChooseMode(int mode) const {
        QComboBox* modes = W<QComboBox>("m_pVideoEffectModeCmb");
        modes->setCurrentIndex(modes->findData(mode));
    }
    static size_t DefaultsReads() {
        size_t reads = 0;
        // Counts only the batch reads of command 6105, the one FaultNextDefaults makes fail, so
        // other uses of GetDeviceConfig do not disturb the count.
        for (const std::string& detail : Calls("NET_DVR_GetDeviceConfig")) {
            reads += detail.find("command=6105 ") == 0 ? 1 : 0;
        }
        return reads;
    }
    static size_t ModeWrites() {
        size_t writes = 0;
        for (const std::string& detail : Calls("NET_DVR_SetDVRConfig")) {
            writes += detail.find("command=1287 ") == 0 ? 1 : 0;
        }
        return writes;
    }
    static size_t SingleWrites() {
        size_t writes = 0;
        for (const std::string& detail : Calls("NET_DVR_RemoteControl")) {
            writes += detail.find("command=6106 ") == 0 ? 1 : 0;
        }
        return writes;
    }
};

// A mode whose defaults could not be read has none: the failure is told by
// name, the sliders keep the camera's values, the record goes back with the
// mode alone changed, and the mode is asked again when chosen again. Each
// row on a channel of its own, so no row finds another's defaults kept.
TEST_F(StreamPictureDefaultsTest, AModeWhoseDefaultsWereNotReadWritesTheModeAloneAndIsAskedAgain) {
    ASSERT_NE(nullptr, OpenHeld());
    int index = 0;
    for (const SDefaultsFault& row : kDefaultsFaults) {
        SCOPED_TRACE(row.what);
        const int channel = 33 + index;
        // Row 0 uses channel 33, row 1 channel 34 and row 2 channel 35. For the first row the
        // combo already stands there and nothing changes; the assertion below confirms the channel
        // in either case.
        Combo()->setCurrentIndex(index++);
        ASSERT_EQ(channel, Page()->GetCurrentChannelNO());
        TakeEvents();
        // Starting conditions of the row: the camera's own values are on the sliders and mode 0 is
        // current. Without them, unchanged sliders or a choice of mode 1 would prove nothing.
        ASSERT_EQ(kHeldPositions, Positions());
        ASSERT_EQ(0, W<QComboBox>("m_pVideoEffectModeCmb")->currentData().toInt());
        const NET_DVR_VIDEO_INPUT_EFFECT before = InputEffect(kId, channel);

        simctl::ClearCallLog();
        // Set after the log is cleared and directly before the mode is chosen, so the failure hits
        // this read and the counts below belong to this choice alone.
        FaultNextDefaults(row.fault, row.error);
        ChooseMode(1);
        ExpectToldOnce(TakeEvents(), "Error: Get effect mode defaults failed.", row.error);
        EXPECT_EQ(1u, DefaultsReads());
        EXPECT_EQ(kHeldPositions, Positions()) << "the sliders as they were";
        EXPECT_EQ(0u, SingleWrites());
        EXPECT_EQ(1u, ModeWrites());
        const NET_DVR_VIDEO_INPUT_EFFECT after = InputEffect(kId, channel);
        EXPECT_EQ(1, after.wEffectMode);
        // Offset 4 is the low byte of the mode, which follows the four bytes of dwSize. Going from
        // 0 to 1 changes that one byte, so any other offset in the list means that a value was
        // written along with the mode.
        EXPECT_EQ(std::vector<size_t>{4}, ChangedBytes(before, after)) << "the mode alone changed";

        // Nothing stands for the mode's defaults: chosen again, it is
        // asked again and the device's own defaults come.
        ChooseMode(0);
        // Cleared after the way back to mode 0, so that the calls of that change are not counted.
        // The fault is used up by now, and the one read below succeeds.
        simctl::ClearCallLog();
        ChooseMode(1);
        EXPECT_EQ(1u, DefaultsReads());
        EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 50, 50}), Positions()) << "Indoor's defaults: the colours at 144";
        EXPECT_EQ(50u, InputEffect(kId, channel).dwSharpness);
        EXPECT_TRUE(TakeEvents().empty());
    }
}

// Default with the mode's defaults unread writes nothing and keeps nothing:
// pressed again once they can be read, it asks for them and writes them.
TEST_F(StreamPictureDefaultsTest, DefaultWithTheModesDefaultsUnreadWritesNothing) {
    ASSERT_NE(nullptr, OpenHeld());
    // Two failures are set: the mode choice uses the first and the first press of Default the
    // second. The second press is then answered, with no need to clear the fault.
    FaultNextDefaults(EDefaultsFault::Call, 10, 2);
    ChooseMode(1);
    ExpectToldOnce(TakeEvents(), "Error: Get effect mode defaults failed.", 10);
    // Taken after the mode was chosen, so the record already holds mode 1. The comparison below
    // shows what the Default button does and not what the mode change did.
    const NET_DVR_VIDEO_INPUT_EFFECT before = InputEffect(kId, 33);

    simctl::ClearCallLog();
    W<QPushButton>("m_pbtnPictureDefault")->click();
    ExpectToldOnce(TakeEvents(), "Error: Get effect mode defaults failed.", 10);
    EXPECT_EQ(1u, DefaultsReads());
    EXPECT_EQ(0u, Writes()) << "no single value, no record, no colour levels";
    EXPECT_EQ(kHeldPositions, Positions());
    EXPECT_TRUE(ChangedBytes(before, InputEffect(kId, 33)).empty());

    simctl::ClearCallLog();
    W<QPushButton>("m_pbtnPictureDefault")->click();
    EXPECT_EQ(1u, DefaultsReads());
    EXPECT_EQ(50, Slider("m_pSlider_Sharpness")->value());
    EXPECT_EQ(50u, InputEffect(kId, 33).dwSharpness) << "the device's default, not a made-up one";
    EXPECT_EQ(50u, InputEffect(kId, 33).dwDenoising);
    EXPECT_TRUE(TakeEvents().empty());
}

// The colour levels the device holds, as the colour-level write left them.
std::vector<uint32_t> HeldLevels(const char* id, int channel) {
    // The block is read as up to four 32-bit levels in the order brightness, contrast, saturation,
    // hue. A short block gives a shorter list and a cut-off last value is left out, so a
    // comparison with four levels fails instead of reading past the end.
    const uint32_t kLevelsBlock = 0x7F00000B;
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(id, kLevelsBlock, channel, &block));
    std::vector<uint32_t> levels;
    for (size_t at = 0; at + 4 <= block.size() && levels.size() < 4; at += 4) {
        uint32_t level = 0;
        std::memcpy(&level, block.data() + at, sizeof(level));
        levels.push_back(level);
    }
    return levels;
}

// A read that failed gives no value: the sliders it would have filled are
// off and name no number, a move of one writes nothing, and Default gives
// them back. After it a move writes the one value moved with the others as
// the device took them, never a zero for one it did not give.
TEST_F(StreamPicturePageTest, AValueWhoseReadFailedIsNeitherShownNorWritten) {
    // Both rows add their device within one test, so their ids and addresses must differ. The
    // slider count also says which names apply: the colours stand first in the arrays below, so 4
    // covers them alone and 6 adds sharpness and noise reduction.
    const struct {
        const char* name;
        const char* id;
        const char* address;
        const std::string& picture;
        int sliders;  // the values the read gives, in slider order
        bool refuseInputEffect;
    } cases[] = {
        {"input effect refused", "picture-custom", kCustomAddress, kCustomPicture, 6, true},
        {"colour levels refused", "picture-levels", kFixedAddress, kFixedModesPicture, 4, false},
    };
    const char* const sliders[] = {"m_pSlider_Brightness", "m_pSlider_Contrast",  "m_pSlider_Saturation",
                                   "m_pSlider_Hue",        "m_pSlider_Sharpness", "m_pSlider_Noisa"};
    const char* const labels[] = {"m_pBrightnessLabel", "m_pContrastLabel",  "m_pSaturationLabel",
                                  "m_pHueLabel",        "m_pSharpnessLabel", "m_pNoiseLabel"};
    // A label whose value is unknown shows just this title; with a value it is followed by the
    // number in brackets, as in "Hue:(3)".
    const char* const titles[] = {"Brightness:", "Contrast:", "Saturation:", "Hue:", "Sharpness:", "Noise Reduction:"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A type without effect modes: the document alone says where the
        // values come from.
        AddRecorder(c.id, c.address, c.picture, 2201);
        // The document decides where the values come from: with the input effect it is the effect
        // record, without it the colour levels. Each row blocks its own source, and the high count
        // keeps the fault in force through all reads of the opening.
        if (c.refuseInputEffect) {
            simctl::FailCommand(c.id, kInputEffectGet, simctl::kAnyChannel, kRefused, 1000);
        } else {
            simctl::FailNextCall("NET_DVR_GetVideoEffect", kRefused, 1000);
        }
        CStreamConfig* page = OpenPicture(c.address);
        ASSERT_NE(nullptr, page);
        TakeEvents();
        for (int type = 0; type < c.sliders; ++type) {
            SCOPED_TRACE(sliders[type]);
            ASSERT_TRUE(Slider(sliders[type])->isVisibleTo(page));
            EXPECT_FALSE(Slider(sliders[type])->isEnabled());
            EXPECT_EQ(titles[type], W<QLabel>(labels[type])->text().toStdString()) << "no number of its own";
        }
        const std::vector<uint32_t> levelsBefore = HeldLevels(c.id, 33);
        simctl::ClearCallLog();
        for (int type = 0; type < c.sliders; ++type) {
            QSlider* slider = Slider(sliders[type]);
            // Disabling a slider stops the user but not setValue, which still moves it and
            // signals. The page itself therefore has to hold the write back. Counting from the
            // minimum keeps the new position in range on either scale.
            slider->setValue(slider->minimum() + 3);
        }
        EXPECT_EQ(0u, Writes()) << "nothing moved was read";
        EXPECT_EQ(levelsBefore, HeldLevels(c.id, 33));

        // The faults have to go before Default is pressed, since the button may need a read of its
        // own and the write must reach the device.
        simctl::ClearFaults();
        W<QPushButton>("m_pbtnPictureDefault")->click();
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_EQ((std::vector<uint32_t>{6, 6, 6, 6}), HeldLevels(c.id, 33)) << "the four defaults, written whole";
        for (int type = 0; type < c.sliders; ++type) {
            SCOPED_TRACE(sliders[type]);
            EXPECT_TRUE(Slider(sliders[type])->isEnabled());
            EXPECT_EQ(QString::fromLatin1(titles[type]) + QStringLiteral("(%1)").arg(Slider(sliders[type])->value()),
                      W<QLabel>(labels[type])->text());
        }
        // Moves one colour after all four were written as 6. The other three must go out as 6
        // again, giving 6, 6, 6, 3; a page that had not kept what it wrote would send something
        // else for them.
        Slider("m_pSlider_Hue")->setValue(3);
        EXPECT_EQ((std::vector<uint32_t>{6, 6, 6, 3}), HeldLevels(c.id, 33));
        TakeEvents();
    }
}

// With the effect record read, the colour-level write carries the colours
// it gave: the three not moved go as read, not as zeros.
TEST_F(StreamPicturePageTest, TheColourLevelsOfAReadEffectRecordGoOutAsRead) {
    AddRecorder("picture-custom", kCustomAddress, kCustomPicture, 2201);
    ASSERT_TRUE(simctl::WriteDeviceConfig("picture-custom", kInputEffectGet, 33, HeldInputEffect()));
    CStreamConfig* page = OpenPicture(kCustomAddress);
    ASSERT_NE(nullptr, page);
    TakeEvents();
    // The camera holds levels 2, 3, 8 and 9. Moving the third to 5 must give 2, 3, 5, 9, with the
    // other three taken from the record that was read.
    Slider("m_pSlider_Saturation")->setValue(5);
    EXPECT_EQ((std::vector<uint32_t>{2, 3, 5, 9}), HeldLevels("picture-custom", 33)) << "30, 60 and 240 as levels";
    EXPECT_TRUE(TakeEvents().empty());
}

// ---- the access camera write's answers ----

TEST_F(StreamPicturePageTest, AccessCameraStatusesShowTheirTextsAndSuccessRereadsTheCamera) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    const struct {
        long status;
        std::vector<std::string> events;
        size_t cameraReads;
    } cases[] = {
        {3, {"Information: Setting access camera info..."}, 0},
        {2, {"Information: Set access camera info failed."}, 0},
        {1, {"Information: Set access camera info succeed."}, 1},
        {7, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        simctl::ClearCallLog();
        // The signal is emitted directly, without an SDK session, so the page's answer to a status
        // is tested alone. Status 1 also rereads the camera (6201), and a status the page does not
        // know, here 7, shows nothing.
        emit page->SetAccessCameraInfo(c.status);
        EXPECT_EQ(c.events, TakeEvents());
        EXPECT_EQ(c.cameraReads, ReadsOf("6201"));
        EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig").size()) << "unchanged compression stays unsent";
    }
}

// The write itself: its statuses come on an SDK thread as the clock steps
// and reach the page queued; the end closes the handle.
TEST_F(StreamPicturePageTest, TheAccessCameraWriteReportsRunningThenItsEndAndClosesItsHandle) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    const struct {
        const char* what;
        uint32_t end;
        const char* endText;
        size_t rereads;
    } cases[] = {
        {"accepted", 1, "Information: Set access camera info succeed.", 1},
        {"refused", 2, "Information: Set access camera info failed.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The session's script: status 3 for running after 500 ms, then the row's end status after
        // 500 ms more. It must be in place before the write starts, as the write opens the session
        // that plays it.
        simctl::LongSessionStep running;
        running.afterMs = 500;
        running.type = 3;
        simctl::LongSessionStep end;
        end.afterMs = 500;
        end.type = c.end;
        simctl::SetLongSessionScript(kDemoRecorderId, simctl::kAccessCameraSession, {running, end});
        ASSERT_TRUE(page->SaveAccessCameraInfo());
        EXPECT_GE(page->AccessCameraHandle(), 0);
        EXPECT_EQ((std::vector<std::string>{"channel=33"}), Calls("NET_DVR_SetAccessCameraInfo"));
        // Cleared once the write is confirmed, so the close and the reread counted below come from
        // the end status and not from starting the write.
        simctl::ClearCallLog();
        std::vector<std::string> events;
        // The clock is moved on for the statuses to be sent, and the event queue is run for them
        // to arrive; without processEvents they would stay queued. The messages are gathered over
        // several passes because TakeEvents empties the list each time.
        EXPECT_TRUE(kelotest::AdvanceClockUntil([&] {
            QCoreApplication::processEvents();
            for (const std::string& event : TakeEvents()) {
                events.push_back(event);
            }
            return events.size() >= 2;
        }));
        EXPECT_EQ((std::vector<std::string>{"Information: Setting access camera info...", c.endText}), events);
        EXPECT_EQ(-1, page->AccessCameraHandle());
        EXPECT_EQ(1u, Calls("NET_DVR_CloseLongCfgHandle").size());
        EXPECT_EQ(0, simctl::OpenLongSessions());
        EXPECT_EQ(c.rereads, ReadsOf("6201"));
        // Leaves an empty log for the next row, whose check for exactly one SetAccessCameraInfo
        // call would otherwise count this row's calls too.
        simctl::ClearCallLog();
    }
}

// A write still running when its channel is left, or its page goes, ends
// there: no status reaches a page that moved on or is gone.
TEST_F(StreamPicturePageTest, ALeftOrClosedPageEndsItsRunningAccessCameraWrite) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    ASSERT_TRUE(page->SaveAccessCameraInfo());
    EXPECT_EQ(1, simctl::OpenLongSessions());
    // Choosing the same item again loads the page anew, which counts as leaving the channel. The
    // session must be closed at once, before the clock moves.
    m_window->ChangePageToImage(2);
    EXPECT_EQ(0, simctl::OpenLongSessions());
    EXPECT_EQ(-1, page->AccessCameraHandle());
    // Gives a late status time to arrive and be delivered. The empty event list afterwards means
    // something only because both steps were taken.
    kelotest::StepClock(2000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TakeEvents().empty());

    ASSERT_TRUE(page->SaveAccessCameraInfo());
    EXPECT_EQ(1, YK_REM_CloseWin(m_handle));
    EXPECT_EQ(1, YK_REM_DelWin(m_handle));
    // The window is deleted by the call above, so the fixture's pointer is cleared and nothing
    // later can go through it. The local page pointer is not used after this point either.
    m_window = nullptr;
    // Running processEvents without an event loop does not carry out deleteLater, so the deferred
    // deletions are sent explicitly. The page is then really gone before the clock moves on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(0, simctl::OpenLongSessions());
    kelotest::StepClock(2000);
    QCoreApplication::processEvents();
    TakeEvents();
}

// The write is the page's services' call, not the SDK's: a stand-in's
// session is the page's, its status reaches the page and the end closes it
// there; a write the services refuse leaves no session.
TEST_F(StreamPicturePageTest, TheAccessCameraWriteGoesThroughThePageServices) {
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    auto services = std::make_shared<kelotest::CRecordingPageServices>();
    // The context is a copy, so changing its services has no effect until it is handed back with
    // SetPageContext. Everything else in it stays as the window set it up.
    YKConfig::CPageContext context = page->Context();
    context.SetServices(services);
    page->SetPageContext(context);
    const std::string write = "access camera 33 user " + std::to_string(m_window->GetDevConfigUnify()->GetUserID());
    simctl::ClearCallLog();

    ASSERT_TRUE(page->SaveAccessCameraInfo());
    EXPECT_EQ(services->handle, page->AccessCameraHandle());
    ASSERT_NE(nullptr, services->accessStatus);
    // Plays the SDK's part by calling the recorded callback with the session's handle, the end
    // status 1 and the user value the page gave. The status is queued, so the page sees it only
    // after processEvents.
    services->accessStatus(services->handle, 1, services->accessUser);
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<std::string>{"Information: Set access camera info succeed."}), TakeEvents());
    EXPECT_EQ((std::vector<std::string>{write, "close " + std::to_string(services->handle)}), services->calls);
    EXPECT_EQ(-1, page->AccessCameraHandle());

    services->calls.clear();
    services->sessionRefused = true;
    EXPECT_FALSE(page->SaveAccessCameraInfo());
    EXPECT_EQ(-1, page->AccessCameraHandle());
    // The write alone, with no close after it: there was no session to close. The two empty SDK
    // logs below cover the whole test and show that neither attempt went past the services.
    EXPECT_EQ((std::vector<std::string>{write}), services->calls);
    EXPECT_TRUE(Calls("NET_DVR_SetAccessCameraInfo").empty());
    EXPECT_TRUE(Calls("NET_DVR_CloseLongCfgHandle").empty());
    TakeEvents();
}

TEST_F(StreamPicturePageTest, AnUnreadAccessCameraIsNeverWritten) {
    // Set before the page opens, so that its first read of the camera on channel 33 already fails.
    // Saving must then return false without any call, as there are no valid values to send.
    simctl::FailCommand(kDemoRecorderId, 6201, 33, 10, 1000);
    CStreamConfig* page = OpenPicture();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::ClearCallLog();
    EXPECT_FALSE(page->SaveAccessCameraInfo());
    EXPECT_TRUE(Calls("NET_DVR_SetAccessCameraInfo").empty());
    EXPECT_EQ(-1, page->AccessCameraHandle());
}

// The draw callback of the SDK's form reaches the preview by the number its
// draw function knows it by; any other value draws nothing.
TEST_F(StreamPicturePageTest, TheSdkFormDrawCallbackReachesThePreviewByItsDrawNumber) {
    ASSERT_NE(nullptr, OpenPicture());
    YKConfig::CStreamPreviewWnd* preview = Previews().GetPreWndByHandle(m_handle);
    ASSERT_NE(nullptr, preview);
    const uint64_t before = preview->DrawPasses();
    // The callback is given a number and not a pointer. Anything that does not belong to a live
    // preview, such as the number plus 1000 or 0, finds nothing, so the count of passes stays
    // where it was.
    YKConfig::DrawFun(0, nullptr, preview->DrawUser());
    EXPECT_EQ(before + 1, preview->DrawPasses());
    YKConfig::DrawFun(0, nullptr, preview->DrawUser() + 1000);
    YKConfig::DrawFun(0, nullptr, 0);
    EXPECT_EQ(before + 1, preview->DrawPasses());
    TakeEvents();
}

// ---- the page's conversions that no control calls ----

TEST(StreamPictureConversionsTest, QualityRanksAndRecordSizes) {
    // Ranks 1 to 3 map to 5, 3 and 1, so a lower rank gives a higher SDK value. The last two rows
    // lie outside that range, below and above, and both give 2.
    const struct {
        int rank;
        int sdk;
    } ranks[] = {{1, 5}, {2, 3}, {3, 1}, {0, 2}, {4, 2}};
    for (const auto& c : ranks) {
        EXPECT_EQ(c.sdk, CStreamConfig::GetSDKQualityValueFromUiRank(c.rank)) << c.rank;
    }
    EXPECT_EQ(5, CStreamConfig::GetQualityParam(5, 4));
    EXPECT_EQ(5, CStreamConfig::GetQualityParam(5, 6));
    EXPECT_EQ(8, CStreamConfig::GetQualityParam(5, 8));
    EXPECT_TRUE(CStreamConfig::IsPalForamt(0));
    EXPECT_FALSE(CStreamConfig::IsPalForamt(1));
    // 1024 kbit/s a day is 10.546875 GiB; a trickle is shown as 0.1.
    EXPECT_FLOAT_EQ(10.546875F, CStreamConfig::GetRecordSizePerDay(1024));
    // By the same sum, 1 kbit/s is 86400 / 8 / 1048576, about 0.0103 GiB a day, which is raised to
    // 0.1. Zero is left at 0 and must not be raised, as the next check shows.
    EXPECT_FLOAT_EQ(0.1F, CStreamConfig::GetRecordSizePerDay(1));
    EXPECT_FLOAT_EQ(0.0F, CStreamConfig::GetRecordSizePerDay(0));
}

// ---- CVR devices ----

TEST_F(StreamPicturePageTest, ACvrDeviceListsItsChannelsInPagesOf64) {
    QJsonObject changes;
    changes[QStringLiteral("id")] = QStringLiteral("picture-cvr");
    changes[QStringLiteral("address")] = QLatin1String(kCvrAddress);
    changes[QStringLiteral("serial")] = QStringLiteral("KS-PIC-CVR");
    changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:04:79");
    changes[QStringLiteral("deviceType")] = 203;
    changes[QStringLiteral("analogChannels")] = 0;
    changes[QStringLiteral("ipChannels")] = 150;
    changes[QStringLiteral("firstIpChannel")] = 1;
    QJsonArray channels;
    // 150 channels fill two pages of 64 and leave 22 for the third, which gives a full page and a
    // partly filled last page to test. They are numbered from 1, in line with the first IP channel
    // set above.
    for (int number = 1; number <= 150; ++number) {
        QJsonObject channel;
        channel[QStringLiteral("number")] = number;
        channel[QStringLiteral("camera")] = QStringLiteral("cam-lobby");
        channels.append(channel);
    }
    changes[QStringLiteral("channels")] = channels;
    changes[QStringLiteral("alarms")] = QJsonArray();
    AddDemoRecorderCopy(changes);
    ASSERT_NE(nullptr, Open(kCvrAddress));
    // The window offers a CVR device no picture item: the page is made as
    // a host would make it.
    CStreamConfig* page = Page();
    if (page == nullptr) {
        page = new CStreamConfig(m_window->GetDevConfigUnify(), m_window);
        m_window->GetPageArea()->addWidget(page);
        // The page has to be registered before any control is looked up: W finds its widgets
        // through HostedPage and would otherwise work on a null page.
        m_window->SetHostedPage(EHostedPage::Stream, page);
    }
    m_window->GetPageArea()->setCurrentWidget(page);
    page->ClickBtn(2);
    QSpinBox* spin = W<QSpinBox>("m_pSpinBoxPage");
    // The channel list arrives some time after the page is chosen, so the clock is moved on until
    // the spin box offers the third page. Checking the combo straight after ClickBtn would be too
    // early.
    EXPECT_TRUE(kelotest::AdvanceClockUntil([spin] { return spin->maximum() >= 3; }));
    EXPECT_EQ(3, spin->maximum());
    EXPECT_TRUE(spin->isVisibleTo(page));
    EXPECT_EQ(64, Combo()->count());
    EXPECT_TRUE(Combo()->isEnabled()) << "enabled once the channels arrived";
    EXPECT_TRUE(W<QWidget>("pagePicture")->isEnabled());
    EXPECT_EQ(1, page->GetCurrentChannelNO());

    // Page 3 begins after 2 x 64 channels, at 129, and holds the remaining 22. Changing the page
    // also moves the current channel to the first one listed.
    spin->setValue(3);
    ASSERT_EQ(22, Combo()->count());
    EXPECT_EQ("IP Channel129", Combo()->itemText(0).toStdString());
    EXPECT_EQ(129, page->GetCurrentChannelNO());
    // A spin box limits setValue to its maximum, so the maximum is raised first; otherwise the
    // value would stay at 3 and the page beyond the end would not be tried.
    spin->setMaximum(4);
    spin->setValue(4);
    EXPECT_EQ(22, Combo()->count()) << "a page past the channels changes nothing";
    EXPECT_EQ(129, page->GetCurrentChannelNO());
    TakeEvents();
}

}  // namespace
}  // namespace ykremwindow
