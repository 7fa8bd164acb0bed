// The fisheye display page of the device configuration window on the
// simulated demo fisheye camera, used as an operator uses it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "decoder/CFisheyeDisplayConfigWidget.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CFisheyeDisplayConfigWidget;
using YKConfig::EHostedPage;

// Drives the fisheye display page through its own widgets and then checks the effect from outside:
// the setting stored in the simulated camera, the log of SDK calls, and the boxes the fixture
// recorded as text. A test prepares the simulator first, then opens the page, because the
// capability and the setting are read on a visit. Bytes 5 and 6 of the display setting carry the
// mounting and the display mode, and both the stream row and the real-time row show byte 6. Page
// pointers are valid only after OpenPage has succeeded.
const char* const kFisheyeCamera = "192.0.2.24";
const char* const kFisheyeId = "cam-fisheye";
const int kFisheyeItem = 12;
const int kFeSystemGroup = 0;
// The simulator helpers use this one command number to read the setting, to store it and to make
// its reading fail.
const uint32_t kDisplayGet = 3211;
const uint32_t kFisheyeAbilityType = 1792;
// The leading "? " is how a question appears in the list TakeEvents returns; other boxes appear
// with "Error: " or "Information: ".
const char* const kFeRebootQuestion =
    "? Save successful. The parameters will take effect after rebooting device, reboot now?";

// Wraps the given elements in a complete document, so a case names only the rows it wants. An
// element left out means a hidden row, or no reboot rule.
std::string FeAbility(const std::string& elements) {
    return "<FishEyeAbility version=\"2.0\"><channelNO>1</channelNO>" + elements + "</FishEyeAbility>";
}

// Without this element a changed real-time output is saved and no reboot question follows.
const char* const kFeRebootElement = "<NeedReboot><RealTimeOutputChange>true</RealTimeOutputChange></NeedReboot>";

class FisheyeDisplayPageTest : public DeviceConfigWindowFixture {
protected:
    // Must succeed before P or the row accessors are used, since they go through m_page.
    // Abilities, stored bytes and failures meant for the first load have to be set before this
    // call.
    CFisheyeDisplayConfigWidget* OpenPage() {
        if (Open(kFisheyeCamera) == nullptr) {
            return nullptr;
        }
        Visit(kFisheyeItem, kFeSystemGroup);
        m_page = m_window->HostedPage<CFisheyeDisplayConfigWidget>(EHostedPage::FisheyeDisplay);
        return m_page;
    }
    // Finds a child by object name. The check is EXPECT because gtest's fatal assertions need a
    // void function, so a missing widget is reported by name and null is returned.
    template <class T>
    T* P(const char* name) {
        T* widget = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    QComboBox* Mount() { return P<QComboBox>("m_pcomboBox_MountType"); }
    QComboBox* RealTime() { return P<QComboBox>("m_pcomboBoxRTOutput"); }
    QComboBox* Stream() { return P<QComboBox>("m_pComboBoxPreviewMode"); }
    // click() runs the connected slots at once; processEvents then lets posted work finish before
    // the test looks at the result.
    void Apply() {
        P<QPushButton>("m_pBtnApply")->click();
        QCoreApplication::processEvents();
    }
    // Keeps the order of the combo, so comparing the result with a list checks the order as well
    // as the texts.
    static std::vector<std::string> Items(const QComboBox* box) {
        std::vector<std::string> items;
        for (int i = 0; i < box->count(); ++i) {
            items.push_back(box->itemText(i).toStdString());
        }
        return items;
    }
    // Selects by the item's data, not its index: with only "Ceiling" and "Wall" listed, value 2
    // selects index 1. A value not listed gives -1 and fails here, but ASSERT leaves only this
    // helper and the test goes on.
    static void Choose(QComboBox* box, int value) {
        box->setCurrentIndex(box->findData(value));
        ASSERT_GE(box->currentIndex(), 0) << value;
    }
    // Reads from the simulator and not from the page, so it shows what really reached the device.
    static std::vector<uint8_t> Display() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kFisheyeId, kDisplayGet, 1, &block));
        return block;
    }
    // Reads the block first and replaces two bytes, so the rest of the stored setting stays as it
    // was. The page is not involved and does not learn of the change by itself.
    static void SetDisplayBytes(uint8_t mount, uint8_t display) {
        std::vector<uint8_t> block = Display();
        block[5] = mount;
        block[6] = display;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kFisheyeId, kDisplayGet, 1, block));
    }
    // Returns a set of offsets so that a test can demand exactly {5, 6}: a stray byte written
    // elsewhere fails just as a missing change does. Only the common length is compared.
    static std::set<size_t> Diff(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        std::set<size_t> offsets;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] != b[i]) {
                offsets.insert(i);
            }
        }
        return offsets;
    }
    // Counts since the call log was last cleared, and a failed call counts too.
    static size_t Sends() { return simctl::CountCalls("NET_DVR_SetDVRConfig"); }

    // Set by OpenPage. The tests leave the page and come back without looking it up again, so they
    // rely on the window keeping the same object.
    CFisheyeDisplayConfigWidget* m_page = nullptr;
};

TEST_F(FisheyeDisplayPageTest, DemoCameraShowsTheThreeRowsAndApplyWritesBytesFiveAndSixOnly) {
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ("Configure Fisheye parameters.", Header());
    EXPECT_EQ(m_page, CurrentPage());
    EXPECT_TRUE(m_page->isEnabled());
    EXPECT_EQ((std::vector<std::string>{"Ceiling", "Table", "Wall"}), Items(Mount()));
    EXPECT_EQ((std::vector<std::string>{"Disable", "Enable"}), Items(RealTime()));
    EXPECT_EQ(6, Stream()->count());
    EXPECT_EQ(QStringLiteral("Ceiling"), Mount()->currentText());
    EXPECT_EQ(QStringLiteral("Enable"), RealTime()->currentText()) << "byte 6 of the demo camera";
    // Byte 6 holds 1, which is "Enable" in the real-time row and at the same time the value of
    // "Mode 2" in this row.
    EXPECT_EQ(QStringLiteral("Mode 2: Fisheye / 4 PTZ"), Stream()->currentText());
    // TakeEvents also empties the list, so later checks see only newer boxes.
    EXPECT_TRUE(TakeEvents().empty());

    // Nothing changed: nothing sent, nothing shown.
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, Sends());
    EXPECT_TRUE(TakeEvents().empty());

    // Mounting and real-time output; the reboot question declined.
    const std::vector<uint8_t> before = Display();
    Choose(Mount(), 2);
    Choose(RealTime(), 0);
    Apply();
    // The earlier Apply sent nothing, so a count of 1 means both rows travelled in a single write.
    EXPECT_EQ(1u, Sends());
    // No answer was queued in m_answers, which the fixture treats as declining; the reboot count
    // below stays at 0.
    EXPECT_EQ((std::vector<std::string>{kFeRebootQuestion}), TakeEvents());
    const std::vector<uint8_t> after = Display();
    EXPECT_EQ((std::set<size_t>{5, 6}), Diff(before, after));
    EXPECT_EQ(2, after[5]);
    EXPECT_EQ(0, after[6]);
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isVisible());

    // The next visit shows what was saved.
    Visit(0, kFeSystemGroup);
    Visit(kFisheyeItem, kFeSystemGroup);
    EXPECT_EQ(QStringLiteral("Wall"), Mount()->currentText());
    EXPECT_EQ(QStringLiteral("Disable"), RealTime()->currentText());
}

// The refused reboot has to come first because a successful one closes the window. The output goes
// from 1 to 0 and then back to 1, as an Apply without a change would send nothing and ask nothing.
TEST_F(FisheyeDisplayPageTest, ConfirmedRebootClosesTheWindowAndARefusedOneLeavesItOpen) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    // Refused first: error box, window open, the setting saved.
    simctl::FailNextCall("NET_DVR_RebootDVR", 7);
    // Queues the answer that confirms the next question.
    m_answers.push_back(1);
    Choose(RealTime(), 0);
    Apply();
    std::vector<std::string> events = TakeEvents();
    // Fatal, because both entries are indexed right below.
    ASSERT_EQ(2u, events.size());
    EXPECT_EQ(kFeRebootQuestion, events[0]);
    // Position 0 means the text starts this way; whatever detail follows it is left open.
    EXPECT_EQ(0u, events[1].find("Error: Reboot failed.")) << events[1];
    // The save comes before the reboot, so a refused reboot does not undo it.
    EXPECT_EQ(0, Display()[6]);
    EXPECT_TRUE(m_window->isVisible());
    // The host program is told of a reboot only when one has succeeded.
    EXPECT_TRUE(messages.empty());

    // Then confirmed.
    messages.clear();
    simctl::ClearCallLog();
    m_answers.push_back(1);
    Choose(RealTime(), 1);
    Apply();
    EXPECT_EQ((std::vector<std::string>{kFeRebootQuestion, "Information: Reboot successful."}), TakeEvents());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_TRUE(m_window->isHidden());
    ASSERT_FALSE(messages.empty());
    // Only the last message is compared, so others may come before it.
    EXPECT_EQ((SMessage{m_login, m_handle, YK_REM_MSGTYPE_DEVICE_REBOOT}), messages.back());
}

// After a failed send the page must still regard the row as changed. If it took the choice as
// saved, the second Apply would find nothing to do and the count would stay at 1 instead of 2.
TEST_F(FisheyeDisplayPageTest, AFailedSendIsShownAndTheNextApplySendsAgain) {
    ASSERT_NE(nullptr, OpenPage());
    TakeEvents();
    simctl::ClearCallLog();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 7);
    Choose(Mount(), 1);
    Apply();
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // The refused write left the stored mounting at 0, although the row already shows 1.
    EXPECT_EQ(0, Display()[5]);
    Apply();
    EXPECT_EQ(2u, Sends());
    EXPECT_TRUE(TakeEvents().empty()) << "a mounting alone needs no reboot";
    EXPECT_EQ(1, Display()[5]);
}

// Each case replaces the capability and the stored bytes on the device, leaves the page and
// returns, then changes rows and applies. All cases share one window, so each must set everything
// it depends on.
TEST_F(FisheyeDisplayPageTest, RowsFollowTheCapabilityTheDeviceAnswers) {
    struct Case {
        const char* name;
        std::string ability;
        uint8_t display;  // byte 6 as stored
        // An empty list here or in modes means that the row must be hidden.
        std::vector<std::string> mounts;
        bool realTimeShown;
        std::vector<std::string> modes;
        // This and chooseRealTime are item values handed to Choose, not indexes: with
        // "mode4,mode1" listed, 0 selects the second entry, Mode 1.
        int chooseStream;  // -1: leave the row
        int chooseRealTime;
        uint8_t written;  // byte 6 after Apply
    };
    // clang-format off
    const Case cases[] = {
        {"mountings in the table's order", FeAbility("<mountType opt=\"wall,ceiling\"/>"), 1, {"Ceiling", "Wall"},
         false, {}, -1, -1, 1},
        {"stream modes in the device's order", FeAbility("<previewMode opt=\"mode4,mode1\"/>"), 3, {}, false,
         {"Mode 4: Panorama (Main Stream) + Panorama (Sub Stream)", "Mode 1: Fisheye + Panorama + 3 PTZ"}, 0, -1, 0},
        {"real-time output only: the stream row mirrors byte 6, Apply takes the output",
         FeAbility("<realTimeOutput opt=\"false,true\"/>"), 1, {}, true,
         {"Mode 1: Fisheye + Panorama + 3 PTZ", "Mode 2: Fisheye / 4 PTZ"}, 0, 1, 1},
        {"both lists: the row changed last", FeAbility("<realTimeOutput opt=\"false,true\"/><previewMode opt=\"mode1,mode2,mode3\"/>"), 1, {},
         true, {"Mode 1: Fisheye + Panorama + 3 PTZ", "Mode 2: Fisheye / 4 PTZ",
                "Mode 3: Fisheye (Main Stream) + Fisheye (Sub Stream) + 3 PTZ"}, 2, -1, 2},
    };
    // clang-format on
    ASSERT_NE(nullptr, OpenPage());
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetAbilityAnswer(kFisheyeId, kFisheyeAbilityType, c.ability);
        SetDisplayBytes(0, c.display);
        NET_DVR_PREVIEW_DISPLAYCFG fresh{};
        // SetDisplayBytes went straight to the device, so the hub has to read the setting again
        // before the visit. The record it fills is not looked at.
        ASSERT_NE(0, hub->GetConfig(8231, 1, &fresh, 1));
        // Every visit asks for the capability again.
        Visit(0, kFeSystemGroup);
        Visit(kFisheyeItem, kFeSystemGroup);
        // isHidden tells whether the row itself was hidden, whereas isVisible would also depend on
        // its parent windows.
        EXPECT_EQ(!c.mounts.empty(), !Mount()->isHidden());
        if (!c.mounts.empty()) {
            EXPECT_EQ(c.mounts, Items(Mount()));
        }
        EXPECT_EQ(c.realTimeShown, !RealTime()->isHidden());
        EXPECT_EQ(!c.modes.empty(), !Stream()->isHidden());
        EXPECT_EQ(!c.modes.empty(), !P<QLabel>("label_2")->isHidden());
        EXPECT_EQ(c.modes, Items(Stream()));
        if (!c.modes.empty()) {
            // Holds as well when only a real-time output is listed: byte 6 is 1 and the mirrored
            // row stands on Mode 2.
            EXPECT_EQ(c.display, Stream()->currentData().toInt()) << "the stream row shows byte 6";
        }
        // The real-time row is set before the stream row, so the stream row is the one changed
        // last. With both lists, byte 6 goes from 1 to 2 that way; with the real-time output alone
        // it stays 1, although the stream row was moved to 0.
        if (c.chooseRealTime >= 0) {
            Choose(RealTime(), c.chooseRealTime);
        }
        if (c.chooseStream >= 0) {
            Choose(Stream(), c.chooseStream);
        }
        // Gives the mounting-only case something to send. Byte 6 must then stay at 1, since no row
        // for it is shown.
        if (c.mounts.size() > 1) {
            Choose(Mount(), 2);
        }
        Apply();
        EXPECT_EQ(c.written, Display()[6]);
        // None of these capabilities lists a reboot rule, so even a changed output brings no
        // question.
        EXPECT_TRUE(TakeEvents().empty());
    }
}

// A stored mounting the device does not list leaves the combo without a
// current item; Apply keeps the byte instead of writing 0 (ceiling).
TEST_F(FisheyeDisplayPageTest, AnUnlistedStoredMountingIsKept) {
    simctl::SetAbilityAnswer(kFisheyeId, kFisheyeAbilityType,
                             FeAbility("<mountType opt=\"ceiling,wall\"/><realTimeOutput opt=\"false,true\"/>"));
    // Stores mounting 1, "Table", while the capability offers only 0 and 2. Both are set before
    // the page opens so that the first load meets the mismatch.
    SetDisplayBytes(1, 1);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ(-1, Mount()->currentIndex());
    const std::vector<uint8_t> before = Display();
    Choose(RealTime(), 0);
    Apply();
    EXPECT_EQ((std::set<size_t>{6}), Diff(before, Display()));
    EXPECT_EQ(1, Display()[5]);
    EXPECT_TRUE(TakeEvents().empty()) << "no reboot rule listed";
}

// The setting itself stays readable here; the missing capability alone must hide the rows and keep
// Apply from sending.
TEST_F(FisheyeDisplayPageTest, WithoutCapabilityOrSettingNothingIsSent) {
    // Capability unreadable: only the title, the line and Apply.
    simctl::SetAbilityError(kFisheyeId, kFisheyeAbilityType, 23);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_FALSE(m_page->Ability().m_bCapable);
    for (const char* name : {"m_plabel_MountType", "m_pcomboBox_MountType", "m_plabelRTOutput", "m_pcomboBoxRTOutput",
                             "label_2", "m_pComboBoxPreviewMode"}) {
        // findChild also matches derived classes, so QWidget finds labels and combos alike.
        EXPECT_TRUE(P<QWidget>(name)->isHidden()) << name;
    }
    for (const char* name : {"m_plabelFisheye", "line", "m_pBtnApply"}) {
        EXPECT_FALSE(P<QWidget>(name)->isHidden()) << name;
    }
    // Discards whatever opening the page showed, so the later check covers Apply alone.
    TakeEvents();
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, Sends());
    EXPECT_TRUE(TakeEvents().empty());
}

// Without a setting read from the device there is no base for a write, so the whole page is
// disabled. The test then tries a changed row, the Return key and the button, and none may send or
// show a second error.
TEST_F(FisheyeDisplayPageTest, AnUnreadableSettingIsShownOnceAndNeverWritten) {
    simctl::FailCommand(kFisheyeId, kDisplayGet, simctl::kAnyChannel, 7);
    ASSERT_NE(nullptr, OpenPage());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get fisheye display parameters failed.")) << events[0];
    EXPECT_FALSE(m_page->isEnabled());
    simctl::ClearCallLog();
    // A disabled combo still accepts a change made by code, so the row can differ while the page
    // is locked.
    Mount()->setCurrentIndex(2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Goes directly to the page, without needing focus, to cover the keyboard as well as the
    // button.
    QCoreApplication::sendEvent(m_page, &enter);
    Apply();
    EXPECT_EQ(0u, Sends());
    EXPECT_TRUE(TakeEvents().empty());
}

// An answer larger than the first 16 KiB request is read once the device
// has said 43 to every buffer below 48 KiB.
TEST_F(FisheyeDisplayPageTest, ALargeCapabilityAnswerIsReadAfterTheDeviceAsksForMore) {
    std::string padding;
    // Adds whole elements until the text reaches at least 20480 bytes, more than the 16384 of the
    // first request. The padding stands before the checked elements, so an answer cut short would
    // lose them.
    while (padding.size() < 20 * 1024) {
        padding += "<correctMode opt=\"ptz,panorama,semisphere\"/>";
    }
    simctl::SetAbilityAnswer(kFisheyeId, kFisheyeAbilityType,
                             FeAbility(padding + "<mountType opt=\"table\"/>" + kFeRebootElement));
    // 49152 is 48 * 1024: requests with a smaller buffer fail with 43 every time, not just once,
    // so the page has to keep enlarging its buffer.
    simctl::FailAbility(kFisheyeId, kFisheyeAbilityType, 43, simctl::kEveryTime, 49152);
    ASSERT_NE(nullptr, OpenPage());
    EXPECT_EQ((std::vector<std::string>{"Table"}), Items(Mount()));
    EXPECT_TRUE(m_page->Ability().needReboot.realTimeOutputChange);
}

}  // namespace
}  // namespace ykremwindow
