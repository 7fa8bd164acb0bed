// The camera settings view's Picture page on the simulated recorder and on a
// camera with effect modes: what a slider sends while the camera plays, the
// log of a release, refused writes, and the modes' defaults.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include "DeviceConfig/CStreamCfgBusiness.h"
#include "PTZ/CPTZControlWnd.h"
#include "Public/ComboBox/CComboBox.h"
#include "Public/Slider/CSlider.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfig/StreamPicturePage.h"
#include "StreamConfig/StreamPictureRules.h"
#include "StreamConfigViewFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimDeviceControl.h"

namespace stream_config_picture_test {

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Item = StreamPictureRules::Item;

// SetAbilityAnswer and SetAbilityError are both keyed on this number. Each test settles one of the
// two before it opens a view, because the answer decides how a slider's change is sent.
const uint32_t kVideoPicAbility = 14;

// The list goes into the document as it stands, so it has to be comma-separated and free of quotes
// and other XML signs. The document names all six values: the colours run from 1 to 255, sharpness
// and noise reduction from 0 to 100. A four-value device is therefore made by refusing the query,
// not by a shorter list.
std::string PictureAbility(const char* modes) {
    return std::string("<VideoPicAbility version=\"2.0\"><channelNO>1</channelNO><VideoInputEffect><mode opt=\"") +
           modes +
           "\"/><bright min=\"1\" max=\"255\"/><contrast min=\"1\" max=\"255\"/><saturation min=\"1\" max=\"255\"/>"
           "<hue min=\"1\" max=\"255\"/><sharpness min=\"0\" max=\"100\"/><denoising min=\"0\" max=\"100\"/>"
           "</VideoInputEffect></VideoPicAbility>";
}

// The tests share the simulated devices' call log and the collected toasts, and they judge the
// view by those two, by the operation log and by what the device holds afterwards. A count means
// something only from the last point where the log was cleared or the toasts were taken, so each
// step resets them before it acts.
class StreamConfigPictureTest : public kelotest::StreamConfigViewFixture {
protected:
    // The view on the camera, playing.
    CStreamConfig* Playing(const CHandle<CStream>& camera) {
        // A null return is the caller's to handle: the helper only records a failed expectation
        // and goes on, so each test asserts on the view before using it.
        CStreamConfig* view = OpenOn(camera);
        if (view == nullptr) {
            return nullptr;
        }
        // The preview and the PTZ panel's stream both have to be there before the camera counts as
        // playing. Events are processed at each check, so that queued signals arrive while the
        // simulated clock moves on.
        const bool started = kelotest::AdvanceClockUntil([view] {
            QCoreApplication::processEvents();
            return view->Parts().preview->IsPreviewing() && !view->Parts().ptzPanel->GetStream().Empty();
        });
        EXPECT_TRUE(started);
        // Opening the view makes calls, and may raise messages, of its own. Dropping them here
        // lets a test expect exact counts, such as one write for one move. A test about the
        // messages of the opening itself has to use OpenOn, since they are gone after this.
        m_toasts->Take();
        simctl::ClearCallLog();
        return started ? view : nullptr;
    }

    // Without a command, all calls of the function count. With one, the call's detail must begin
    // with it, and the blank after the number belongs to the match: "6106" finds "command=6106 "
    // but would not find "command=61060 ".
    static size_t Calls(const std::string& function, const std::string& command = std::string()) {
        size_t count = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count +=
                call.function == function && (command.empty() || call.detail.rfind("command=" + command + " ", 0) == 0)
                    ? 1
                    : 0;
        }
        return count;
    }
    // Reads what the simulated device holds, not what the view believes, so it shows whether a
    // write arrived. It sees the result of both the single-value write (6106) and the whole-record
    // write (1287).
    static NET_DVR_VIDEO_INPUT_EFFECT InputEffect(const char* device, int channel) {
        NET_DVR_VIDEO_INPUT_EFFECT record{};
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, 1286, channel, &block));
        // The copy is bounded by the shorter of the two sizes: a short block leaves the rest of
        // the record at zero, a long one is cut.
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    // Goes through the recorder's login and channel 1, so it fits tests on m_live and not those on
    // the "ipc" camera. The values come back on the sliders' scale, for example 6, 5, 7, 4, and
    // not as device values up to 255.
    Kelo7310::_tagPictureColor Colours() {
        Kelo7310::_tagPictureColor colours{};
        EXPECT_EQ(0, Kelo7310::CStreamCfgBusiness().GetVideoPictureParameters(static_cast<LONG>(m_dvr->GetUserID()), 1,
                                                                              &colours));
        return colours;
    }
    // Both the type and the whole text have to match. The tests use it as a running total:
    // clearing the call log does not bring it back to zero, so a second release that logs nothing
    // still reads 1.
    size_t PictureRows(const std::string& text) const {
        size_t rows = 0;
        for (const kelotest::OperationRow& row : OperationRows()) {
            rows += row.type == 600 && row.content == text ? 1 : 0;
        }
        return rows;
    }

    // A camera whose device offers effect modes, in "Hall" as "Gate".
    CHandle<CStream> AddModeCamera() {
        std::string error;
        EXPECT_TRUE(simctl::AddDevice(R"({ "id": "ipc", "address": "192.0.2.44", "password": "Pass1234",
                                           "deviceType": 2001, "analogChannels": 1 })",
                                      &error))
            << error;
        // Four modes are offered, and the selector's data follows their order from 0, standard, to
        // 3, mode3. The same numbers are later compared with the record's wEffectMode.
        simctl::SetAbilityAnswer("ipc", kVideoPicAbility, PictureAbility("standard,mode1,mode2,mode3"));
        Kelo7310::CHandle<Kelo7310::CDevice> ipc = AddByIP("ipc", "192.0.2.44");
        EXPECT_TRUE(ipc->Login());
        CHandle<CStream> gate = m_hallGroup->CreateStream(Channels(ipc)[0], 2);
        EXPECT_TRUE(gate->SetName("Gate"));
        // The tree as start-up would make it with the new camera.
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
        return gate;
    }
    // The result is indexed by Item: four colours on the slider scale first, then sharpness and
    // noise reduction in the device's own units. A camera at its defaults gives 6, 6, 6, 6, 50,
    // 50.
    static std::vector<int> Positions(CStreamConfig* view) {
        std::vector<int> values;
        for (int item = 0; item < StreamPictureRules::kItemCount; ++item) {
            values.push_back(view->Parts().picture->PictureSlider(item)->value());
        }
        return values;
    }
    // Looks the mode up by its data, so the order of the rows does not matter. The selector
    // signals only a change of index, so a test that expects a write has to choose a mode other
    // than the current one.
    static void ChooseMode(CStreamConfig* view, int mode) {
        CComboBox* selector = Form(view).m_pVideoEffectModeCmb;
        selector->setCurrentIndex(selector->findData(mode));
    }
};

// The ability answer picks the way. A refused one makes the contrast move a write of all four
// colours; six values without selfDefine make it a single-value write; with selfDefine a colour
// goes by the four-colour write again. The recorder keeps its state from case to case, so the
// order of the table matters.
TEST_F(StreamConfigPictureTest, EachKindOfDeviceTakesASliderChangeItsOwnWay) {
    // The two counts are exact, so a change sent both ways fails as surely as one not sent at all.
    // The sharpness case expects 0 and 0.
    struct Case {
        const char* name;
        std::string ability;  // empty: the document is refused
        int item;
        int value;
        size_t colourWrites;
        size_t singleWrites;
    };
    const Case cases[] = {
        {"four-value device, contrast", std::string(), Item::Contrast, 7, 1, 0},
        // The case before left the camera's contrast at 7, which this one
        // now shows.
        {"six-value device without custom, contrast", PictureAbility("standard,mode1"), Item::Contrast, 8, 0, 1},
        // The recorder's type reads no effect record: its sharpness is not
        // known, and a move sends nothing (known after a Default, below).
        {"six-value device with custom, sharpness", PictureAbility("standard,selfDefine"), Item::Sharpness, 40, 0, 0},
        {"six-value device with custom, hue", PictureAbility("standard,selfDefine"), Item::Hue, 3, 1, 0},
    };
    for (const Case& c : cases) {
        if (c.ability.empty()) {
            simctl::SetAbilityError("dvr", kVideoPicAbility, 23);
        } else {
            simctl::SetAbilityAnswer("dvr", kVideoPicAbility, c.ability);
        }
        CStreamConfig* view = Playing(m_live);
        ASSERT_NE(nullptr, view) << c.name;
        // The value has to differ from the one shown, or the slider signals nothing and no write
        // follows. That is why contrast goes to 7 in the first case and to 8 in the next, where it
        // already stands at 7.
        view->Parts().picture->PictureSlider(c.item)->setValue(c.value);
        EXPECT_EQ(c.colourWrites, Calls("NET_DVR_SetVideoEffect")) << c.name;
        EXPECT_EQ(c.singleWrites, Calls("NET_DVR_RemoteControl", "6106")) << c.name;
        if (c.singleWrites == 1) {
            const NET_DVR_VIDEO_INPUT_EFFECT effect = InputEffect("dvr", 1);
            // Laid out in the order of Item, so that the case's item can serve as the index. For
            // contrast at slider position 8 the device has to hold 192.
            const DWORD values[] = {effect.dwBrightValue, effect.dwContrastValue, effect.dwSaturationValue,
                                    effect.dwHueValue,    effect.dwSharpness,     effect.dwDenoising};
            // A colour goes as the device value of its rank.
            EXPECT_EQ(c.item == Item::Contrast ? 192u : static_cast<DWORD>(c.value), values[c.item]) << c.name;
        }
        if (c.colourWrites == 1 && c.item == Item::Contrast) {
            EXPECT_EQ(7u, Colours().dwContrast) << c.name;
        }
        EXPECT_TRUE(m_toasts->Take().empty()) << c.name;
        // The clock is moved on while OnClose runs, so that a wait on simulated time inside it can
        // end. The stored views are cleared after that, which keeps this pass's view out of the
        // next one, where the ability answer is another.
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

// Three stages share one running count of log rows: a release without a change, a change while
// stopped, and a change while playing. Only the last may add a row, and only once.
TEST_F(StreamConfigPictureTest, AReleaseIsLoggedOnlyForAValueTheCameraTook) {
    simctl::SetAbilityError("dvr", kVideoPicAbility, 23);
    CStreamConfig* view = Playing(m_live);
    ASSERT_NE(nullptr, view);
    CSlider* contrast = view->Parts().picture->PictureSlider(Item::Contrast);
    const int shown = contrast->value();
    const char* const text = "Picture Settings: Contrast";

    // The release signal is emitted by hand, since setValue only changes the value and does not
    // act as a mouse letting go.
    emit contrast->SignalSliderChangedReleased(shown);
    EXPECT_EQ(0u, PictureRows(text)) << "released where it was shown";

    // Stopped: the slider moves, nothing reaches the camera, nothing logged.
    EXPECT_TRUE(view->IsClose());
    // The preview does not end within the IsClose call above; it takes events and simulated time.
    // Moving the slider before it has ended would test a playing camera.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([view] {
        QCoreApplication::processEvents();
        return !view->Parts().preview->IsPreviewing();
    }));
    simctl::ClearCallLog();
    // Takes 8 unless the slider already stands there, so that the value does change. Without a
    // change, the zero counts below would prove nothing.
    contrast->setValue(shown == 8 ? 9 : 8);
    emit contrast->SignalSliderChangedReleased(contrast->value());
    EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect"));
    EXPECT_EQ(0u, PictureRows(text));

    view = Playing(m_live);
    ASSERT_NE(nullptr, view);
    // The slider is fetched again from the view just returned, as the earlier pointer belongs to
    // the view from before the stop.
    contrast = view->Parts().picture->PictureSlider(Item::Contrast);
    contrast->setValue(shown == 4 ? 5 : 4);
    emit contrast->SignalSliderChangedReleased(contrast->value());
    EXPECT_EQ(1u, Calls("NET_DVR_SetVideoEffect"));
    EXPECT_EQ(1u, PictureRows(text));
    // The release before has made this value the one to compare with, so the count stays at 1
    // although the value still differs from the one first shown.
    emit contrast->SignalSliderChangedReleased(contrast->value());
    EXPECT_EQ(1u, PictureRows(text)) << "the same value again is no change";
}

// After a refused four-colour write the slider returns to where it stood; after a refused single
// write it stays where it was moved. In both cases there is one message, and the release that
// follows is not logged.
TEST_F(StreamConfigPictureTest, ARefusedWriteIsToldAndOnlyTheFourColourWriteTakesTheSlidersBack) {
    // "command" narrows the failure to one remote control command. The four-colour write is picked
    // by its function alone, hence kAnyCall there.
    struct Case {
        const char* name;
        std::string ability;
        const char* function;
        int64_t command;
        bool back;
    };
    const Case cases[] = {
        {"four colours", std::string(), "NET_DVR_SetVideoEffect", simctl::kAnyCall, true},
        {"single value", PictureAbility("standard,mode1"), "NET_DVR_RemoteControl", 6106, false},
    };
    for (const Case& c : cases) {
        if (c.ability.empty()) {
            simctl::SetAbilityError("dvr", kVideoPicAbility, 23);
        } else {
            simctl::SetAbilityAnswer("dvr", kVideoPicAbility, c.ability);
        }
        CStreamConfig* view = Playing(m_live);
        ASSERT_NE(nullptr, view) << c.name;
        CSlider* saturation = view->Parts().picture->PictureSlider(Item::Saturation);
        const int shown = saturation->value();
        const int moved = shown == 9 ? 8 : 9;
        // Armed only after Playing has returned, so that no call made while opening can use up the
        // one failure. It has to be in place before the slider moves, because the write goes out
        // within setValue.
        simctl::FailNextCall(c.function, 23, 1, c.command);
        saturation->setValue(moved);
        EXPECT_EQ(c.back ? shown : moved, saturation->value()) << c.name;
        // Exactly one message is expected, so bringing the slider back must not raise a second
        // one.
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Set camera parameters failed. ")}, m_toasts->Take()) << c.name;
        // In the single-value case the slider still stands at the refused value, different from
        // the one first shown. The log therefore has to go by what the camera took, not by the
        // slider's position.
        emit saturation->SignalSliderChangedReleased(saturation->value());
        EXPECT_EQ(0u, PictureRows("Picture Settings: Saturation")) << c.name;
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

// Midway is 6 on the slider scale for all four colours. The device and the sliders are checked
// apart, since either could change without the other.
TEST_F(StreamConfigPictureTest, DefaultPutsAFourValueDevicesColoursMidwayOnlyWhileTheCameraPlays) {
    simctl::SetAbilityError("dvr", kVideoPicAbility, 23);
    CStreamConfig* view = Playing(m_live);
    ASSERT_NE(nullptr, view);
    // Brightness and hue are first moved to opposite sides of 6, so that Default has to raise one
    // and lower the other.
    view->Parts().picture->PictureSlider(Item::Brightness)->setValue(2);
    view->Parts().picture->PictureSlider(Item::Hue)->setValue(9);
    Form(view).m_pbtnPictureDefault->click();
    const Kelo7310::_tagPictureColor colours = Colours();
    EXPECT_EQ((std::vector<uint32_t>{6, 6, 6, 6}),
              (std::vector<uint32_t>{colours.dwBrightness, colours.dwContrast, colours.dwSaturation, colours.dwHue}));
    for (int item = 0; item < StreamPictureRules::kColourCount; ++item) {
        EXPECT_EQ(6, view->Parts().picture->PictureSlider(item)->value()) << item;
    }

    EXPECT_TRUE(view->IsClose());
    // The button is pressed again only once the preview has really ended; until then the camera
    // still counts as playing, and a write would be right.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([view] {
        QCoreApplication::processEvents();
        return !view->Parts().preview->IsPreviewing();
    }));
    simctl::ClearCallLog();
    Form(view).m_pbtnPictureDefault->click();
    EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect"));
}

// Each mode's defaults are kept once the camera has given them, while the record is written at
// each change. A refusal is not kept, so the next choice of that mode asks once more.
TEST_F(StreamConfigPictureTest, AModesDefaultsAreAskedOnceAndARefusalIsAskedAgain) {
    const CHandle<CStream> gate = AddModeCamera();
    CStreamConfig* view = Playing(gate);
    ASSERT_NE(nullptr, view);
    // Everything below rests on this: when the effect record was not read, the selector is off and
    // a mode change writes nothing.
    ASSERT_TRUE(view->Session().picture.inputEffectRead);
    CComboBox* selector = Form(view).m_pVideoEffectModeCmb;
    EXPECT_FALSE(selector->isHidden());
    EXPECT_TRUE(selector->isEnabled());

    // Modes 1, 0, 1: the first two are asked for, the third comes from what was kept. That makes
    // two reads but three writes, and the device ends in mode 1.
    ChooseMode(view, 1);
    ChooseMode(view, 0);
    ChooseMode(view, 1);
    EXPECT_EQ(2u, Calls("NET_DVR_GetDeviceConfig", "6105")) << "Mode1 once, Standard once";
    EXPECT_EQ(3u, Calls("NET_DVR_SetDVRConfig", "1287")) << "each change is written";
    EXPECT_EQ(1, InputEffect("ipc", 1).wEffectMode);

    simctl::ClearCallLog();
    // The failure meets the first request for mode 2. Mode 1 is already known and asks nothing,
    // then mode 2 is asked for again, which gives two reads in all.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", 23, 1, 6105);
    ChooseMode(view, 2);
    ChooseMode(view, 1);
    ChooseMode(view, 2);
    EXPECT_EQ(2u, Calls("NET_DVR_GetDeviceConfig", "6105")) << "the refused mode is asked again";
    EXPECT_EQ(2, InputEffect("ipc", 1).wEffectMode);
}

// A mode whose defaults the camera did not give, whether its item was
// refused, answered in part or the call failed: told once, the sliders keep
// the camera's values (never zeros in their place) and the record goes
// back with the mode alone changed. Default, its defaults unread, sends
// nothing.
TEST_F(StreamConfigPictureTest, AModeWhoseDefaultsWereNotReadLeavesTheSlidersAsTheyWere) {
    // These values lie between the steps of the slider scale. Brightness 30 shows as 2, but
    // position 2 itself is sent as 25; likewise 60 shows as 3, which is sent as 50. A record
    // rebuilt from the slider positions would thus differ from this one, and the byte comparison
    // below would catch it.
    NET_DVR_VIDEO_INPUT_EFFECT held{};
    held.dwSize = sizeof(held);
    held.dwBrightValue = 30;
    held.dwContrastValue = 60;
    held.dwSaturationValue = 200;
    held.dwHueValue = 240;
    held.dwSharpness = 37;
    held.dwDenoising = 63;
    const std::vector<int> shown = {2, 3, 8, 9, 37, 63};
    const CHandle<CStream> gate = AddModeCamera();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&held);
    // The record has to be on the device before the view opens, since the view takes its slider
    // positions from the read it makes then.
    ASSERT_TRUE(simctl::WriteDeviceConfig("ipc", 1286, 1, std::vector<uint8_t>(bytes, bytes + sizeof(held))));
    CStreamConfig* view = Playing(gate);
    ASSERT_NE(nullptr, view);
    const auto positions = [view] {
        std::vector<int> values;
        for (int item = 0; item < StreamPictureRules::kItemCount; ++item) {
            values.push_back(view->Parts().picture->PictureSlider(item)->value());
        }
        return values;
    };
    ASSERT_EQ(shown, positions());
    // Taking the toasts also empties the list, so this can be asked once for each step, and a
    // message left over from one step would fail the next.
    const auto toasts = [this] {
        std::vector<std::string> texts;
        for (const QString& toast : m_toasts->Take()) {
            texts.push_back(toast.toStdString());
        }
        return texts;
    };
    const std::vector<std::string> told = {StreamPictureRules::ModeDefaultsReadFailedText().toStdString()};
    // The fault is a function so that it is armed inside the loop, right before the mode change it
    // is meant for. In the first two cases the batch item at index 0 is spoilt, refused or cut to
    // half its length; in the third the whole call fails.
    const struct {
        const char* what;
        int mode;
        std::function<void()> fault;
    } cases[] = {
        {"refused item", 1, [] { simctl::FailBatchItem(0, 23); }},
        {"part item", 2, [] { simctl::AnswerBatchItemPart(0, sizeof(NET_DVR_VIDEO_EFFECT) / 2); }},
        {"failed call", 3, [] { simctl::FailNextCall("NET_DVR_GetDeviceConfig", 10, 1, 6105); }},
    };
    // The modes run 1, 2, 3, so each choice is a real change, and none of them has defaults kept
    // from an earlier pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Read afresh on each pass, because the pass before has already changed the mode on the
        // device.
        NET_DVR_VIDEO_INPUT_EFFECT expected = InputEffect("ipc", 1);
        simctl::ClearCallLog();
        c.fault();
        ChooseMode(view, c.mode);
        EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceConfig", "6105"));
        EXPECT_EQ(told, toasts());
        EXPECT_EQ(shown, positions());
        EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl", "6106"));
        EXPECT_EQ(1u, Calls("NET_DVR_SetDVRConfig", "1287"));
        const NET_DVR_VIDEO_INPUT_EFFECT after = InputEffect("ipc", 1);
        EXPECT_EQ(c.mode, after.wEffectMode);
        // Only the mode is carried over, so the comparison of the whole record fails on any other
        // byte that changed, also in fields that no slider shows.
        expected.wEffectMode = after.wEffectMode;
        EXPECT_EQ(0, std::memcmp(&expected, &after, sizeof(after))) << "nothing but the mode changed";
    }
    EXPECT_TRUE(StreamPictureRules::ModeDefaultsReadFailedText().contains(QStringLiteral("Effect mode defaults")));

    // The camera is now in mode 3, whose defaults are still unread. Default has to ask for them
    // first, and when that fails it has nothing to send by any of the three ways of writing.
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", 10, 1, 6105);
    Form(view).m_pbtnPictureDefault->click();
    EXPECT_EQ(1u, Calls("NET_DVR_GetDeviceConfig", "6105")) << "the mode is asked again";
    EXPECT_EQ(told, toasts());
    EXPECT_EQ(shown, positions());
    EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl"));
    EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect"));
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig"));
}

// Writing the record sends it whole. If it had never been read, a mode change would put made-up
// values over all the camera's other settings.
TEST_F(StreamConfigPictureTest, AnEffectRecordThatCouldNotBeReadIsNeverWrittenBack) {
    const CHandle<CStream> gate = AddModeCamera();
    // Set before the view is opened, because the record is read during the opening. OpenOn is used
    // in place of Playing so that the message about the failed read can still be counted.
    simctl::FailCommand("ipc", 1286, simctl::kAnyChannel, 23);
    CStreamConfig* view = OpenOn(gate);
    ASSERT_NE(nullptr, view);
    EXPECT_FALSE(view->Session().picture.inputEffectRead);
    EXPECT_FALSE(Form(view).m_pVideoEffectModeCmb->isEnabled());
    const std::vector<QString> toasts = m_toasts->Take();
    EXPECT_EQ(1, std::count(toasts.begin(), toasts.end(), QStringLiteral("Get camera parameters failed. ")));
    simctl::ClearCallLog();
    // Being disabled keeps out the user but not a change made from code. This therefore checks
    // that the handling of the change holds the write back, not only that the selector is off.
    ChooseMode(view, 3);
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", "1287"));
}

// The camera's colours could not be read as the preview started: told once
// by name, the colour rows off, and a move of any colour sends nothing (a
// four-colour write would put zeros over the three not moved). A read that
// works again gives the rows back.
TEST_F(StreamConfigPictureTest, AfterAFailedColourReadASliderMoveWritesNothing) {
    // The colours the simulated recorder holds, in the order brightness, contrast, saturation,
    // hue. They are compared again after the moves to show that nothing reached it.
    const std::vector<uint32_t> held = {6, 5, 7, 4};
    simctl::SetAbilityError("dvr", kVideoPicAbility, 23);
    // Fails a single read, the one made as the preview starts. Later reads work again, both the
    // test's own through Colours and the one ShowVideoEffect makes.
    simctl::FailNextCall("NET_DVR_GetVideoEffect", 23, 1);
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // The same wait as in Playing, written out here because Playing would take away the messages
    // this test counts.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([view] {
        QCoreApplication::processEvents();
        return view->Parts().preview->IsPreviewing() && !view->Parts().ptzPanel->GetStream().Empty();
    }));
    const std::vector<QString> toasts = m_toasts->Take();
    EXPECT_EQ(1, std::count(toasts.begin(), toasts.end(), StreamPictureRules::ColoursReadFailedText()))
        << toasts.size() << " messages";
    EXPECT_TRUE(StreamPictureRules::ColoursReadFailedText().contains(QStringLiteral("Picture colours")));
    const QAbstractButton* const steps[] = {Form(view).btnBrightDecrease, Form(view).btnBrightEnlarge};
    for (const QAbstractButton* step : steps) {
        EXPECT_FALSE(step->isEnabled());
    }
    simctl::ClearCallLog();
    for (int item = 0; item < StreamPictureRules::kColourCount; ++item) {
        SCOPED_TRACE(item);
        CSlider* slider = view->Parts().picture->PictureSlider(item);
        EXPECT_FALSE(slider->isEnabled());
        // A disabled slider still changes and signals when set from code, so the missing writes
        // show that the page itself refuses to send. The choice between 9 and 8 makes sure that
        // the value does change.
        slider->setValue(slider->value() == 9 ? 8 : 9);
        emit slider->SignalSliderChangedReleased(slider->value());
    }
    EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect"));
    // No command is given, so a colour sent by any remote control command would be counted as
    // well.
    EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl"));
    const Kelo7310::_tagPictureColor colours = Colours();
    EXPECT_EQ(held,
              (std::vector<uint32_t>{colours.dwBrightness, colours.dwContrast, colours.dwSaturation, colours.dwHue}));
    EXPECT_EQ(0u, PictureRows("Picture Settings: Brightness"));

    // Read again (as after the camera image dialog): the camera's own
    // values, and a move sends them with the one changed.
    view->ShowVideoEffect();
    EXPECT_TRUE(m_toasts->Take().empty());
    CSlider* hue = view->Parts().picture->PictureSlider(Item::Hue);
    EXPECT_TRUE(hue->isEnabled());
    // The 4 comes from the camera. The slider had just been moved to 9 or 8, so a read that only
    // enabled the row again would be caught here.
    EXPECT_EQ(4, hue->value());
    hue->setValue(3);
    EXPECT_EQ(1u, Calls("NET_DVR_SetVideoEffect"));
    const Kelo7310::_tagPictureColor after = Colours();
    // Only hue has changed, from 4 to 3. The other three went out in the same write and have to be
    // the camera's own 6, 5, 7, not the positions their sliders were moved to above.
    EXPECT_EQ((std::vector<uint32_t>{6, 5, 7, 3}),
              (std::vector<uint32_t>{after.dwBrightness, after.dwContrast, after.dwSaturation, after.dwHue}));
}

// The recorder's type has no effect modes, so its effect record (colours
// at 128, sharpness and noise reduction at 50) is never read: the colours
// show the colour read (6, 5, 7, 4) and a move sends from there, sharpness
// and noise reduction stay off and send nothing until a Default gives
// them, and a Default the camera refused changes nothing.
TEST_F(StreamConfigPictureTest, ASixValueCameraWithoutEffectModesShowsOnlyWhatItGave) {
    const struct {
        const char* name;
        const char* modes;
        bool single;  // a colour goes as its one value, else as all four
    } cases[] = {
        {"without custom", "standard,mode1", true},
        {"with custom", "standard,selfDefine", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetAbilityAnswer("dvr", kVideoPicAbility, PictureAbility(c.modes));
        CStreamConfig* view = Playing(m_live);
        ASSERT_NE(nullptr, view);
        // If the record had been read here, sharpness and noise reduction would be known from the
        // start and the checks below would have no sense.
        ASSERT_FALSE(view->Session().picture.inputEffectRead);
        StreamPicturePage& page = *view->Parts().picture;
        for (int item = 0; item < StreamPictureRules::kColourCount; ++item) {
            EXPECT_TRUE(page.PictureSlider(item)->isEnabled()) << item;
        }
        const QAbstractButton* const extras[] = {Form(view).m_pbtnSharpnessDecrease, Form(view).m_pbtnSharpnessEnlarge,
                                                 Form(view).m_pbtnNoiseDecrease, Form(view).m_pbtnNoiseEnlarge};
        // Two sliders and four step buttons, six controls in all, are gathered so that they can be
        // compared in one go: they have to turn on or off together.
        const auto extrasEnabled = [&] {
            std::vector<bool> enabled = {page.PictureSlider(Item::Sharpness)->isEnabled(),
                                         page.PictureSlider(Item::Noise)->isEnabled()};
            for (const QAbstractButton* button : extras) {
                enabled.push_back(button->isEnabled());
            }
            return enabled;
        };
        EXPECT_EQ(std::vector<bool>(6, false), extrasEnabled());
        const std::vector<int> shown = Positions(view);
        // Both passes expect the same start. The first one sends single values, which change the
        // effect record but not the colours that this read brings.
        EXPECT_EQ((std::vector<int>{6, 5, 7, 4}), std::vector<int>(shown.begin(), shown.begin() + 4));

        // One step up, as an operator moves it: from 6 where the camera is.
        page.PictureSlider(Item::Brightness)->setValue(shown[Item::Brightness] + 1);
        // Exactly one of the two ways is used: the single write where custom is not offered, the
        // four-colour write where it is.
        EXPECT_EQ(c.single ? 1u : 0u, Calls("NET_DVR_RemoteControl", "6106"));
        EXPECT_EQ(c.single ? 0u : 1u, Calls("NET_DVR_SetVideoEffect"));
        if (c.single) {
            EXPECT_EQ(160u, InputEffect("dvr", 1).dwBrightValue) << "rank 7's value";
        } else {
            // The four-colour write carries the unmoved values too, so 5, 7, 4 have to come back
            // beside the new 7.
            const Kelo7310::_tagPictureColor colours = Colours();
            EXPECT_EQ(
                (std::vector<uint32_t>{7, 5, 7, 4}),
                (std::vector<uint32_t>{colours.dwBrightness, colours.dwContrast, colours.dwSaturation, colours.dwHue}));
        }
        simctl::ClearCallLog();
        page.PictureSlider(Item::Sharpness)->setValue(80);
        page.PictureSlider(Item::Noise)->setValue(80);
        EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl"));
        EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect"));

        // Taken after the moves above, so the failed Default has to leave the sliders even where
        // those moves put them.
        const std::vector<int> before = Positions(view);
        // Default reads the mode's defaults before it writes anything, so failing that read is
        // enough to stop all the writes.
        simctl::FailNextCall("NET_DVR_GetDeviceConfig", 10, 1, 6105);
        Form(view).m_pbtnPictureDefault->click();
        EXPECT_EQ(std::vector<QString>{StreamPictureRules::ModeDefaultsReadFailedText()}, m_toasts->Take());
        EXPECT_EQ(before, Positions(view));
        EXPECT_EQ(std::vector<bool>(6, false), extrasEnabled());
        EXPECT_EQ(0u, Calls("NET_DVR_RemoteControl"));
        EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect"));

        // The standard mode's defaults: the colours at 128, the rest at 50.
        Form(view).m_pbtnPictureDefault->click();
        EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 50, 50}), Positions(view));
        // Once the camera has taken their defaults, sharpness and noise reduction are known, and
        // their controls turn on although the effect record itself was not read.
        EXPECT_EQ(std::vector<bool>(6, true), extrasEnabled());
        const NET_DVR_VIDEO_INPUT_EFFECT defaults = InputEffect("dvr", 1);
        EXPECT_EQ(50u, defaults.dwSharpness);
        EXPECT_EQ(50u, defaults.dwDenoising);
        simctl::ClearCallLog();
        // 41 differs from the default 50, so the move sends one write. It is a single write in
        // both passes, also where the colours go four at a time.
        page.PictureSlider(Item::Sharpness)->setValue(41);
        EXPECT_EQ(1u, Calls("NET_DVR_RemoteControl", "6106"));
        EXPECT_EQ(41u, InputEffect("dvr", 1).dwSharpness);
        EXPECT_TRUE(m_toasts->Take().empty());
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

// Default on a six-value camera goes out value by value, and a value the
// camera refused is none of its own: its slider goes back where it stood
// (writing nothing on the way), it stays unknown and off if it was, the
// values the camera took stand and work, and one notice tells the press.
TEST_F(StreamConfigPictureTest, ADefaultTheCameraRefusedInPartShowsOnlyWhatItTook) {
    const std::vector<int> defaults = {6, 6, 6, 6, 50, 50};
    const struct {
        const char* name;
        // The order has to rise with the item number, as each failure is counted from the one
        // before it.
        std::vector<int> refused;  // items, in the order Default writes them
        bool sharpnessKnown;       // a Default and a move gave sharpness first
    } cases[] = {
        {"a colour and sharpness, sharpness unknown", {Item::Contrast, Item::Sharpness}, false},
        {"sharpness unknown", {Item::Sharpness}, false},
        {"sharpness known", {Item::Sharpness}, true},
    };
    simctl::SetAbilityAnswer("dvr", kVideoPicAbility, PictureAbility("standard,mode1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStreamConfig* view = Playing(m_live);
        ASSERT_NE(nullptr, view);
        StreamPicturePage& page = *view->Parts().picture;
        // Default makes sharpness known at 50, and the move to 41 takes it away from there.
        // Without the move, the next Default would find it at its default and send nothing that
        // could be refused.
        if (c.sharpnessKnown) {
            Form(view).m_pbtnPictureDefault->click();
            page.PictureSlider(Item::Sharpness)->setValue(41);
            ASSERT_TRUE(m_toasts->Take().empty());
        }
        const std::vector<int> before = Positions(view);
        std::vector<bool> enabledBefore;
        for (int item = 0; item < StreamPictureRules::kItemCount; ++item) {
            enabledBefore.push_back(page.PictureSlider(item)->isEnabled());
        }
        // Default writes each value not known and each away from its
        // default; the n-th of those writes is refused.
        int written = 0;
        int lastRefused = 0;
        std::vector<bool> refused(StreamPictureRules::kItemCount, false);
        for (int item = 0; item < StreamPictureRules::kItemCount; ++item) {
            // A known value already at its default is not written. A slider that is off is written
            // whatever it shows, as its position says nothing about the camera.
            if (enabledBefore[item] && before[item] == defaults[item]) {
                continue;
            }
            ++written;
            if (std::find(c.refused.begin(), c.refused.end(), item) != c.refused.end()) {
                // The position is counted from the last failure armed. With colours at 6, 5, 7, 4
                // and the last two unknown, brightness is skipped and contrast is write 1, so it
                // is armed as 1. Sharpness is write 4 and is armed as 4 - 1 = 3.
                simctl::FailNthCall("NET_DVR_RemoteControl", 23, written - lastRefused, 6106);
                lastRefused = written;
                refused[item] = true;
            }
        }
        ASSERT_TRUE(refused[Item::Sharpness]);
        // Kept from before the press, to show that the refused write did not change the value on
        // the device either.
        const DWORD sharpnessHeld = InputEffect("dvr", 1).dwSharpness;
        simctl::ClearCallLog();

        Form(view).m_pbtnPictureDefault->click();
        // Refused writes count too. Putting a slider back changes its value, and if that were sent
        // like a user's move, the count would be higher than planned.
        EXPECT_EQ(static_cast<size_t>(written), Calls("NET_DVR_RemoteControl", "6106")) << "nothing on the way back";
        // The first case has two refusals and still expects a single message.
        EXPECT_EQ(std::vector<QString>{StreamPictureRules::SetFailedText()}, m_toasts->Take());
        const std::vector<int> after = Positions(view);
        for (int item = 0; item < StreamPictureRules::kItemCount; ++item) {
            SCOPED_TRACE(item);
            EXPECT_EQ(refused[item] ? before[item] : defaults[item], after[item]);
            // A refused value keeps the state it had: off if it was unknown, on if it was known. A
            // value the camera took is on, even if it was off before.
            EXPECT_EQ(refused[item] ? enabledBefore[item] : true, page.PictureSlider(item)->isEnabled());
        }
        EXPECT_EQ(sharpnessHeld, InputEffect("dvr", 1).dwSharpness);

        // An unknown sharpness still sends nothing; a known one sends from
        // where it stands.
        simctl::ClearCallLog();
        // Known, sharpness stands at 41 again and the move to 33 is sent. Unknown, the same move
        // sends nothing.
        page.PictureSlider(Item::Sharpness)->setValue(33);
        EXPECT_EQ(c.sharpnessKnown ? 1u : 0u, Calls("NET_DVR_RemoteControl", "6106"));
        page.PictureSlider(Item::Noise)->setValue(44);
        EXPECT_EQ(44u, InputEffect("dvr", 1).dwDenoising) << "noise reduction, which the camera took, works";
        EXPECT_TRUE(m_toasts->Take().empty());
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

// A mode chosen again takes its defaults from the cache, and the record
// written with it carries them as the device gave them, not the values of
// the mode chosen in between.
TEST_F(StreamConfigPictureTest, AModeChosenAgainWritesItsOwnDefaults) {
    const CHandle<CStream> gate = AddModeCamera();
    CStreamConfig* view = Playing(gate);
    ASSERT_NE(nullptr, view);
    // Compares 24 raw bytes starting at offset 152 of the record, so it depends on the layout of
    // the structure. Slider positions would be too coarse: 144 and 128 both show as 6, so a
    // default rounded on its way through the slider would go unnoticed.
    const auto effectValues = [](const NET_DVR_VIDEO_INPUT_EFFECT& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record) + 152;
        return std::vector<uint8_t>(bytes, bytes + 24);
    };
    ChooseMode(view, 1);
    const NET_DVR_VIDEO_INPUT_EFFECT first = InputEffect("ipc", 1);
    EXPECT_EQ(144u, first.dwBrightValue);
    ChooseMode(view, 2);
    // Mode 2 has to give another brightness than mode 1, 160 against 144. Otherwise the return to
    // mode 1 could not show whose values were written.
    EXPECT_EQ(160u, InputEffect("ipc", 1).dwBrightValue);
    ChooseMode(view, 1);
    // Three choices but two reads: the second time, mode 1 is served from what was kept, while the
    // record is still written.
    EXPECT_EQ(2u, Calls("NET_DVR_GetDeviceConfig", "6105"));
    EXPECT_EQ(3u, Calls("NET_DVR_SetDVRConfig", "1287"));
    const NET_DVR_VIDEO_INPUT_EFFECT last = InputEffect("ipc", 1);
    EXPECT_EQ(1, last.wEffectMode);
    EXPECT_EQ(effectValues(first), effectValues(last));
    EXPECT_EQ((std::vector<int>{6, 6, 6, 6, 50, 50}), Positions(view));
}

// The view's slots hand on to the page: each reaches its own item, so a
// slot called for one value never moves another.
TEST_F(StreamConfigPictureTest, EachOfTheViewsValueSlotsWritesItsOwnItem) {
    // The slot is a pointer to a member function, so each one can be called directly on the view,
    // without a slider's signal in between.
    struct Case {
        const char* name;
        void (CStreamConfig::*slot)(int);
        int item;
        int value;
        DWORD written;  // the device value the item's single write carries
    };
    // Colours are turned from the slider scale into device values, here 2 to 25, 3 to 50, 7 to 160
    // and 9 to 224. Sharpness and noise reduction go out as they are.
    const Case cases[] = {
        {"brightness", &CStreamConfig::OnSliderBrightnessValueChanged, Item::Brightness, 2, 25},
        {"contrast", &CStreamConfig::OnSliderContrastValueChanged, Item::Contrast, 7, 160},
        {"saturation", &CStreamConfig::OnSliderSaturationValueChanged, Item::Saturation, 9, 224},
        {"hue", &CStreamConfig::OnSliderHueValueChanged, Item::Hue, 3, 50},
        {"sharpness", &CStreamConfig::OnSliderSharonessValueChanged, Item::Sharpness, 41, 41},
        {"noise reduction", &CStreamConfig::OnSliderNoiseValueChanged, Item::Noise, 17, 17},
    };
    // A camera whose effect record is read, so that all six are known.
    const CHandle<CStream> gate = AddModeCamera();
    CStreamConfig* view = Playing(gate);
    ASSERT_NE(nullptr, view);
    // All cases run on the same view and camera, so what one writes stays for the next. The record
    // is therefore read anew at the start of each pass.
    for (const Case& c : cases) {
        const NET_DVR_VIDEO_INPUT_EFFECT before = InputEffect("ipc", 1);
        simctl::ClearCallLog();
        (view->*c.slot)(c.value);
        EXPECT_EQ(1u, Calls("NET_DVR_RemoteControl", "6106")) << c.name;
        EXPECT_EQ(0u, Calls("NET_DVR_SetVideoEffect")) << c.name;
        const NET_DVR_VIDEO_INPUT_EFFECT after = InputEffect("ipc", 1);
        // Both arrays follow the order of Item, so one index serves the table, the old values and
        // the new ones.
        const DWORD was[] = {before.dwBrightValue, before.dwContrastValue, before.dwSaturationValue,
                             before.dwHueValue,    before.dwSharpness,     before.dwDenoising};
        const DWORD is[] = {after.dwBrightValue, after.dwContrastValue, after.dwSaturationValue,
                            after.dwHueValue,    after.dwSharpness,     after.dwDenoising};
        for (int item = 0; item < StreamPictureRules::kItemCount; ++item) {
            // All six values are checked on each pass: the slot's own has to hold the written
            // value, the other five what they held before. A slot wired to the wrong item fails
            // twice, once for each of the two items.
            EXPECT_EQ(item == c.item ? c.written : was[item], is[item]) << c.name << ", item " << item;
        }
    }
    EXPECT_TRUE(m_toasts->Take().empty());
}

}  // namespace stream_config_picture_test
