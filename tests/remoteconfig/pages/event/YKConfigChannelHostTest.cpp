// The per-channel page host of the device configuration window on the
// simulated devices: its camera selector, the pages it makes by kind, the
// channel it keeps them and the preview on, and the paged list of a CVR
// device read in the background.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "preview/CPreviewWndMgr.h"
#include "CYKRemErrorCode.h"
#include "ConfigWithDevThread.h"
#include "DebugOutputOn.h"
#include "event/CChannelConfig.h"
#include "event/CEventCoverConfig.h"
#include "event/CEventMotionConfig.h"
#include "ChannelListRules.h"
#include "preview/CStreamConfig.h"
#include "preview/CStreamPreviewWnd.h"
#include "record/CEventScheduleConfig.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "request/CCapabilityApp.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui/CountedThreadSteps.h"
#include "ServeEvents.h"

namespace ykremwindow {
namespace {

using YKConfig::CChannelConfig;
using YKConfig::CDeviceConfig;
using YKConfig::ChannelListRules;
using YKConfig::EHostedPage;

// This one command number serves the whole fixture: the simulator's stored IP record is both read
// and written under it, and tests make reads fail or wait by naming it.
const uint32_t kGroupGet = 1062;
const uint32_t kRefused = 23;
// This is the simulator's id of the recorder that the tests open at kSecondRecorder. The two must
// stay on the same device, or a record written under the id would not show in the window opened at
// the address.
const char* const kSixteen = "recorder16";
const char* const kCvrAddress = "192.0.2.75";

// The fixture reaches the host's inner widgets by object name and looks them up anew on each call,
// so nothing goes stale when pages change. A renamed widget gives null, and the tests use most of
// these pointers unchecked, so a rename in the host must be repeated here.
class ChannelHostTest : public DeviceConfigWindowFixture {
protected:
    CChannelConfig* Host() const { return m_window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost); }
    QComboBox* Combo() const { return Host()->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb")); }
    QSpinBox* Spin() const { return Host()->findChild<QSpinBox*>(QStringLiteral("m_pSpinBoxPage")); }
    QLabel* Label() const { return Host()->findChild<QLabel*>(QStringLiteral("m_pLabelCamera")); }
    QStackedWidget* Stack() const { return Host()->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidget")); }
    // The preview manager is one shared instance and keeps its state per window handle, which is
    // why the tests pass m_handle to its calls.
    YKConfig::CPreviewWndMgr& Previews() const { return *YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance(); }

    // The window of the device on its motion item: the host, made and
    // started as the window makes it.
    CChannelConfig* OpenHost(const char* address = kDemoRecorder) {
        // Open has to come first, since m_window is used right after it; the short circuit keeps a
        // failed open from reaching that call. Item 0 is the motion item; other tests use 1 for
        // tamper and 6 for the recording schedule.
        if (Open(address) == nullptr || m_window->ChangePageToEvent(0) != TRUE) {
            return nullptr;
        }
        return Host();
    }

    // Gives only what the combo holds now. On a CVR device that is one page of at most 64
    // channels, so the full list has to be taken from the hosted page instead.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (int i = 0; i < Combo()->count(); ++i) {
            out.push_back(Combo()->itemText(i).toStdString());
        }
        return out;
    }
    // The channel number travels as user data of each item, so a test can compare numbers without
    // parsing the item texts.
    std::vector<int> Data() const {
        std::vector<int> out;
        for (int i = 0; i < Combo()->count(); ++i) {
            out.push_back(Combo()->itemData(i, Qt::UserRole).toInt());
        }
        return out;
    }

    static std::unique_ptr<NET_DVR_IPPARACFG_V40> ReadGroup(const char* id, int group) {
        // The record starts zeroed and the copy is bounded by the smaller size. A block of another
        // length therefore fails the size check but neither overruns the record nor leaves part of
        // it undefined.
        auto record = std::make_unique<NET_DVR_IPPARACFG_V40>();
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, kGroupGet, group, &block));
        EXPECT_EQ(sizeof(*record), block.size());
        std::memcpy(record.get(), block.data(), std::min(block.size(), sizeof(*record)));
        return record;
    }
    // Changes the simulated device itself, not a copy the window's hub may already hold. Write
    // before the window opens, or make the hub read again afterwards. A failed assertion here
    // leaves only this helper; the calling test goes on.
    static void WriteGroup(const char* id, int group, const NET_DVR_IPPARACFG_V40& record) {
        std::vector<uint8_t> block(sizeof(record));
        std::memcpy(block.data(), &record, sizeof(record));
        ASSERT_TRUE(simctl::WriteDeviceConfig(id, kGroupGet, group, block));
    }

    // The 16-channel recorder with analog channel 3 off and four IP entries
    // of the kinds the host weighs, from channel 33.
    static void WriteMixedChannels() {
        std::unique_ptr<NET_DVR_IPPARACFG_V40> record = ReadGroup(kSixteen, 0);
        std::memset(record->byAnalogChanEnable, 0, sizeof(record->byAnalogChanEnable));
        // The count cuts off the flags: with 4 channels the flags at 0, 1 and 3 give channels 1, 2
        // and 4, and the flag at index 4 must be ignored.
        record->dwAnalogChanNum = 4;
        record->byAnalogChanEnable[0] = 1;
        record->byAnalogChanEnable[1] = 1;
        record->byAnalogChanEnable[3] = 1;
        record->byAnalogChanEnable[4] = 1;  // past the count
        record->dwDigitalChanNum = 4;
        // Entry n becomes channel 33 + n, so entries 1 to 3 are expected as 34, 35 and 36.
        record->lStartDigitalChan = 33;
        // Each entry is cleared before its bytes are set, so nothing of the recorder's own
        // configuration can decide whether it is listed. The pairs are an offset into the union
        // and the value put there.
        auto put = [&record](int entry, int kind, std::vector<std::pair<int, int>> bytes) {
            NET_DVR_STREAM_MODE& mode = record->struStreamMode[entry];
            std::memset(&mode, 0, sizeof(mode));
            mode.byGetStreamType = static_cast<BYTE>(kind);
            for (const auto& b : bytes) {
                mode.uGetStream.byUnion[b.first] = static_cast<BYTE>(b.second);
            }
        };
        // Three readers weigh these entries differently. The selector takes entries 1 to 3, the
        // picture page only entry 3, which is channel 36, and the two-way audio page none of them.
        put(0, 0, {{0, 1}});                  // online, but no device in either id byte
        put(1, 6, {{0, 1}, {2, 1}, {3, 1}});  // by its 16-bit id 257
        put(2, 1, {{4, 1}});                  // through a media server
        put(3, 0, {{0, 1}, {3, 1}});          // by the high id byte alone
        WriteGroup(kSixteen, 0, *record);
    }

    // A CVR device (type 203) whose IP channels, from channel 1, all show a
    // demo camera.
    void AddCvr(const char* id, const char* address, int ip) {
        QJsonObject changes;
        changes[QStringLiteral("id")] = QLatin1String(id);
        changes[QStringLiteral("address")] = QLatin1String(address);
        changes[QStringLiteral("serial")] = QStringLiteral("KS-CVR-") + QLatin1String(id);
        // The last two characters of the address become the last part of the MAC, so an address
        // ending in 75 gives one ending in 75. The address must therefore end in two digits, and
        // two devices with the same ending would share a MAC.
        changes[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:03:") + QString::fromLatin1(address).right(2);
        changes[QStringLiteral("deviceType")] = 203;
        changes[QStringLiteral("analogChannels")] = 0;
        changes[QStringLiteral("ipChannels")] = ip;
        changes[QStringLiteral("firstIpChannel")] = 1;
        QJsonArray channels;
        // Numbers run from 1 without gaps, in step with firstIpChannel. With 64 channels to a
        // group, 150 of them fill group 0 with 1 to 64, group 1 with 65 to 128 and group 2 with
        // 129 to 150.
        for (int number = 1; number <= ip; ++number) {
            QJsonObject channel;
            channel[QStringLiteral("number")] = number;
            channel[QStringLiteral("camera")] =
                number % 2 == 0 ? QStringLiteral("cam-lobby") : QStringLiteral("cam-ptz-gate");
            channels.append(channel);
        }
        changes[QStringLiteral("channels")] = channels;
        changes[QStringLiteral("alarms")] = QJsonArray();
        AddDemoRecorderCopy(changes);
    }

    // Until the host's reader has delivered its run.
    void WaitReader() {
        // Two steps are needed. The reader's end only means its reports are queued for the GUI
        // thread; processing events afterwards is what puts the channels into the selector and the
        // page.
        YKConfig::ConfigWithDevThread* reader = Host()->ChannelReader();
        ASSERT_NE(nullptr, reader);
        ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*reader));
        QCoreApplication::processEvents();
    }

    // Takes any direct child widget of the area as the sign of a running preview, so it only works
    // on an area that has no children of its own.
    static bool Playing(QWidget& area) {
        return !area.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
    }
};

// ---- the camera selector ----

TEST_F(ChannelHostTest, TheSelectorListsEnabledAnalogChannelsAndTheIpKindsItTakes) {
    // Written before the window opens, so that the host's first read already finds the mixed
    // record.
    WriteMixedChannels();
    CChannelConfig* host = OpenHost(kSecondRecorder);
    ASSERT_NE(nullptr, host);
    EXPECT_EQ((std::vector<std::string>{"Analog Channel1", "Analog Channel2", "Analog Channel4", "IP Channel2",
                                        "IP Channel3", "IP Channel4"}),
              Texts());
    EXPECT_EQ((std::vector<int>{1, 2, 4, 34, 35, 36}), Data());
    EXPECT_EQ(1, host->GetCurrentChannelNO());
    auto* motion = dynamic_cast<YKConfig::CEventMotionConfig*>(host->PageOfKind(CChannelConfig::MOTION_PAGE));
    ASSERT_NE(nullptr, motion);
    EXPECT_EQ(1, motion->GetChannelNo());
    EXPECT_EQ((std::vector<int>{1, 2, 4}), motion->AnalogChannels());
    EXPECT_EQ((std::vector<int>{34, 35, 36}), motion->IPChannels());
    // The start channel comes from the record, so it stays 33 although channel 33 itself is not
    // listed.
    EXPECT_EQ(33, motion->StartIPChannel());
    EXPECT_EQ(1, Previews().GetChannelNo(m_handle));

    // The page gets the capability the device gives for the current camera.
    YKConfig::VideoPicAbility direct;
    unsigned int error = 0;
    // The expected value is asked of the device directly, for channel 1, so the check follows what
    // the simulated recorder can do instead of a fixed answer.
    YKConfig::CCapabilityApp::GetVideoPicAbility(direct, error, m_login, 1, std::string());
    EXPECT_EQ(direct.m_bCapable, motion->GetVideoPicAbility().m_bCapable);

    // The picture page and the two-way audio page read the same records
    // their own way.
    YKConfig::CDevConfigUnify& hub = *m_window->GetDevConfigUnify();
    const ChannelListRules::List picture = ChannelListRules::ReadForPicture(hub);
    EXPECT_EQ((std::vector<int>{1, 2, 4}), picture.analog);
    EXPECT_EQ((std::vector<int>{36}), picture.ip) << "kind 0 by its 16-bit id only";
    const ChannelListRules::List voice = ChannelListRules::ReadForVoiceTalk(hub);
    EXPECT_EQ((std::vector<int>{1, 2, 4}), voice.analog);
    EXPECT_TRUE(voice.ip.empty());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ChannelHostTest, UnreadableIpParametersListEveryAnalogChannelOfTheDeviceParameters) {
    // Set before opening, so that no good copy of the IP parameters can be in the hub when the
    // host fills its selector. The analog count then has to come from the device parameters, and
    // no IP channel is listed.
    simctl::FailCommand(kSixteen, kGroupGet, simctl::kAnyChannel, kRefused, 1000);
    CChannelConfig* host = OpenHost(kSecondRecorder);
    ASSERT_NE(nullptr, host);
    std::vector<std::string> expected;
    for (int n = 1; n <= 16; ++n) {
        expected.push_back("Analog Channel" + std::to_string(n));
    }
    EXPECT_EQ(expected, Texts());
    const ChannelListRules::List voice = ChannelListRules::ReadForVoiceTalk(*m_window->GetDevConfigUnify());
    EXPECT_EQ(16u, voice.analog.size());
    EXPECT_EQ(16u, ChannelListRules::ReadForPicture(*m_window->GetDevConfigUnify()).analog.size());
    TakeEvents();
}

TEST_F(ChannelHostTest, AfterReInitTheChannelIsZeroUntilFilledThenTheFirstItem) {
    CChannelConfig* host = OpenHost();
    ASSERT_NE(nullptr, host);
    EXPECT_EQ((std::vector<std::string>{"IP Channel1", "IP Channel2", "IP Channel3", "IP Channel4"}), Texts());
    // The list starts at channel 33, so index 2 is 35. Moving off the first item is what makes the
    // later return to 33 a real change.
    Combo()->setCurrentIndex(2);
    EXPECT_EQ(35, host->GetCurrentChannelNO());

    // Hidden: nothing is shown again until the window asks.
    ASSERT_TRUE(Click(1, 0));
    ASSERT_NE(host, CurrentPage());
    // Compared with a count taken here, because opening the window may already have counted some.
    const int reInits = host->ReInitCount();
    host->ReInit();
    EXPECT_EQ(reInits + 1, host->ReInitCount());
    // Zero stands for no channel. While the host is hidden the combo stays empty after ReInit, and
    // the next ChangeToPage fills it and picks the first item, forgetting channel 35.
    EXPECT_EQ(0, host->GetCurrentChannelNO());
    EXPECT_EQ(0, Combo()->count());
    ASSERT_TRUE(host->ChangeToPage(CChannelConfig::MOTION_PAGE));
    EXPECT_EQ(33, host->GetCurrentChannelNO());
    EXPECT_EQ(0, Combo()->currentIndex());

    // Shown: the kind is shown again at once.
    ASSERT_EQ(TRUE, m_window->ChangePageToEvent(1));
    // Index 3 is channel 36, so finding 33 after ReInit shows that the selector was filled again.
    // The kind, unlike the channel, survives the ReInit.
    Combo()->setCurrentIndex(3);
    host->ReInit();
    EXPECT_EQ(33, host->GetCurrentChannelNO());
    EXPECT_EQ(CChannelConfig::TAMPER_PAGE, host->CurrentKind());
    EXPECT_EQ(
        33, dynamic_cast<YKConfig::CEventCoverConfig*>(host->PageOfKind(CChannelConfig::TAMPER_PAGE))->GetChannelNo());
}

// ---- kinds ----

TEST_F(ChannelHostTest, EachKindIsMadeOnceAndKindsWithoutAPageAreRefused) {
    CChannelConfig* host = OpenHost();
    ASSERT_NE(nullptr, host);
    const struct {
        CChannelConfig::CHANNEL_PAGE_ENUM kind;
        const char* page;
    } kinds[] = {
        {CChannelConfig::MOTION_PAGE, "YKConfig::CEventMotionConfig"},
        {CChannelConfig::TAMPER_PAGE, "YKConfig::CEventCoverConfig"},
        {CChannelConfig::VIDEOLOSS_PAGE, "YKConfig::CEventVedioLossConfig"},
        {CChannelConfig::RECORD_SCHEDULE_PAGE, "YKConfig::CEventScheduleConfig"},
        {CChannelConfig::OSD_PAGE, "YKConfig::CImageDisplayConfig"},
        {CChannelConfig::ENCODE_QUALITY_PAGE, "YKConfig::CImageQualityCfg"},
        {CChannelConfig::ROI_PAGE, "YKConfig::CROIConfig"},
        {CChannelConfig::FACE_DETECTION_PAGE, "YKConfig::CFaceDetectCfg"},
        {CChannelConfig::AUDIO_EXCEPTION_PAGE, "YKConfig::CEventAudioConfig"},
        {CChannelConfig::DEFOCUS_PAGE, "YKConfig::CEventDefocusConfig"},
        {CChannelConfig::SCENE_CHANGE_PAGE, "YKConfig::CEventSceneCfg"},
    };
    // The first round makes the pages and the second must find them again. The stack holds 11
    // after both rounds: kinds 0 to 12 without 8 and 9.
    for (int round = 0; round < 2; ++round) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.page);
            ASSERT_TRUE(host->ChangeToPage(k.kind));
            YKConfig::CBaseDlgWithChannel* page = host->PageOfKind(k.kind);
            ASSERT_NE(nullptr, page);
            // The class name comes from Qt's meta object, so a page class without its own Q_OBJECT
            // would report its base class here and fail.
            EXPECT_STREQ(k.page, page->metaObject()->className());
            EXPECT_EQ(page, Stack()->currentWidget());
        }
        EXPECT_EQ(11, Stack()->count()) << "made once, then reused";
    }

    QWidget* shown = Stack()->currentWidget();
    // Kinds 8 and 9 are gaps among the kinds that have pages, and 13 lies just past the last of
    // them.
    for (const int kind : {8, 9, 13}) {
        SCOPED_TRACE(kind);
        // A different error is planted first, so that the pair read afterwards can only have been
        // set by the refusal itself.
        CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
        EXPECT_FALSE(host->ChangeToPage(static_cast<CChannelConfig::CHANNEL_PAGE_ENUM>(kind)));
        EXPECT_EQ(Pair(0, 1), Error());
        EXPECT_EQ(std::vector<std::string>{"Information: Memory is not enough."}, TakeEvents());
        EXPECT_EQ(shown, Stack()->currentWidget());
        EXPECT_EQ(11, Stack()->count());
        // The refused kind is remembered although the stack still shows the earlier page, so
        // CurrentKind alone does not tell which page is visible.
        EXPECT_EQ(kind, host->CurrentKind());
    }
}

TEST_F(ChannelHostTest, PagesWithoutVideoStopThePreviewAndTheOthersKeepIt) {
    CChannelConfig* host = OpenHost();
    ASSERT_NE(nullptr, host);
    TakeEvents();
    QWidget area;
    for (int kind = 0; kind <= 12; ++kind) {
        if (kind == 8 || kind == 9) {
            continue;
        }
        SCOPED_TRACE(kind);
        // Started anew for each kind, since the one before may have stopped the preview or moved
        // it. Every round thus begins with video playing in this outside area.
        kelotest::AdvanceClockDuringCall([&] { Previews().PlayStart(m_handle, &area); });
        ASSERT_TRUE(Playing(area));
        ASSERT_TRUE(host->ChangeToPage(static_cast<CChannelConfig::CHANNEL_PAGE_ENUM>(kind)));
        // The OSD and ROI pages take the video themselves: into their own
        // areas, or, as the ROI page on this recorder without ROI, they stop
        // it. A page with video of its own may take the preview into its
        // frame, where it keeps playing.
        const bool stops = kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 12;
        // The preview window is asked rather than the area: once a page has taken the preview into
        // its own frame, the area is empty while the video still plays.
        YKConfig::CStreamPreviewWnd* preview = Previews().GetPreWndByHandle(m_handle);
        ASSERT_NE(nullptr, preview);
        EXPECT_EQ(!stops, preview->IsPlaying());
        EXPECT_EQ(33, Previews().GetChannelNo(m_handle));
    }

    // Hiding the host, as another item of the window comes up, stops it.
    ASSERT_TRUE(host->ChangeToPage(CChannelConfig::OSD_PAGE));
    // Started after the page change, because showing the OSD page takes the video away from this
    // area.
    kelotest::AdvanceClockDuringCall([&] { Previews().PlayStart(m_handle, &area); });
    ASSERT_TRUE(Playing(area));
    ASSERT_TRUE(Click(1, 0));
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(Playing(area));
    Previews().PlayStop(m_handle);
}

TEST_F(ChannelHostTest, WithoutACameraTheSelectorAndThePageAreDisabledAndNotLoaded) {
    CChannelConfig* host = OpenHost(kSecondRecorder);
    ASSERT_NE(nullptr, host);
    auto* motion = dynamic_cast<YKConfig::CEventMotionConfig*>(host->PageOfKind(CChannelConfig::MOTION_PAGE));
    ASSERT_NE(nullptr, motion);
    EXPECT_EQ(1, motion->GetChannelNo());
    EXPECT_TRUE(Combo()->isEnabled());

    std::unique_ptr<NET_DVR_IPPARACFG_V40> none = ReadGroup(kSixteen, 0);
    std::memset(none->byAnalogChanEnable, 0, sizeof(none->byAnalogChanEnable));
    WriteGroup(kSixteen, 0, *none);
    auto fresh = std::make_unique<NET_DVR_IPPARACFG_V40>();
    // The record was changed on the device behind the hub's back. This read, with 1 as its last
    // argument, brings the hub's copy up to date, so the next filling of the selector finds no
    // channel.
    ASSERT_EQ(1, m_window->GetDevConfigUnify()->GetConfig(ChannelListRules::kIpGroupId, 0, fresh.get(), 1));
    ASSERT_TRUE(host->ChangeToPage(CChannelConfig::MOTION_PAGE));
    EXPECT_EQ(0, Combo()->count());
    EXPECT_EQ(0, host->GetCurrentChannelNO());
    EXPECT_FALSE(Combo()->isEnabled());
    EXPECT_FALSE(Label()->isEnabled());
    EXPECT_FALSE(Spin()->isEnabled());
    EXPECT_FALSE(motion->isEnabled());
    EXPECT_EQ(1, motion->GetChannelNo()) << "no channel to load";
}

// ---- the channel ----

TEST_F(ChannelHostTest, ChoosingACameraDropsUnsentEditsAndMovesPagePreviewAndPicturePage) {
    CChannelConfig* host = OpenHost();
    ASSERT_NE(nullptr, host);
    auto* stream = m_window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream);
    ASSERT_NE(nullptr, stream);
    auto* motion = dynamic_cast<YKConfig::CEventMotionConfig*>(host->PageOfKind(CChannelConfig::MOTION_PAGE));
    ASSERT_NE(nullptr, motion);
    YKConfig::CDevConfigUnify* hub = m_window->GetDevConfigUnify();
    const int pictureId = 8205;
    auto picture = std::make_unique<NET_DVR_PICCFG_V40>();
    ASSERT_EQ(1, hub->GetConfig(pictureId, 33, picture.get(), 0));
    // Flipping one bit makes the name differ from the device's copy whatever its first character
    // is, so the hub is certain to hold an unsent edit.
    picture->sChanName[0] ^= 0x01;
    ASSERT_EQ(1, hub->SetConfig(pictureId, 33, picture.get()));
    ASSERT_TRUE(hub->Changed(pictureId, 33));
    std::vector<int> chosen;
    // Connected only after the host has opened, so the first filling of the selector is not
    // counted as a choice.
    QObject::connect(host, &CChannelConfig::CurrentChanNoChangeSig, host,
                     [&chosen](ZUL_INT32 channel) { chosen.push_back(channel); });

    // Index 0 is already current, so the combo reports no change and the unsent edit must survive.
    Combo()->setCurrentIndex(0);
    EXPECT_TRUE(chosen.empty()) << "the current camera again";
    EXPECT_TRUE(hub->Changed(pictureId, 33));

    Combo()->setCurrentIndex(1);
    EXPECT_EQ(std::vector<int>{34}, chosen);
    EXPECT_FALSE(hub->Changed(pictureId, 33)) << "the edit is back to the device's copy";
    EXPECT_EQ(34, host->GetCurrentChannelNO());
    EXPECT_EQ(34, motion->GetChannelNo());
    EXPECT_EQ(34, Previews().GetChannelNo(m_handle));
    EXPECT_EQ(34, stream->GetCurrentChannelNO());

    // A channel chosen elsewhere: the combo follows, nothing reloads and
    // nothing goes back; the next showing brings the page to it.
    host->OnSetCurrentChannelNO(36);
    EXPECT_EQ(36, Combo()->currentData().toInt());
    EXPECT_EQ(34, motion->GetChannelNo());
    EXPECT_EQ(std::vector<int>{34}, chosen);
    // The stream page followed the combo's choice to 34 but not this call to 36, for which no
    // CurrentChanNoChangeSig was sent.
    EXPECT_EQ(34, stream->GetCurrentChannelNO());
    ASSERT_TRUE(host->ChangeToPage(CChannelConfig::MOTION_PAGE));
    EXPECT_EQ(36, motion->GetChannelNo());
    EXPECT_EQ(36, Previews().GetChannelNo(m_handle));
}

// ---- CVR devices ----

TEST_F(ChannelHostTest, ACvrDeviceListsItsChannelsPageByPageOnTheScheduleItemOnly) {
    AddCvr("cvr", kCvrAddress, 150);
    ASSERT_NE(nullptr, Open(kCvrAddress));
    ASSERT_EQ(TRUE, m_window->ChangePageToEvent(6));
    CChannelConfig* host = Host();
    ASSERT_NE(nullptr, host);
    std::vector<int> chosen;
    QObject::connect(host, &CChannelConfig::CurrentChanNoChangeSig, host,
                     [&chosen](ZUL_INT32 channel) { chosen.push_back(channel); });
    // The signal was connected before this wait, so a choice wrongly reported by an arriving group
    // would be caught by the next check.
    WaitReader();
    EXPECT_TRUE(chosen.empty()) << "arriving groups are no camera choice";
    EXPECT_TRUE(Spin()->isVisibleTo(host));
    // At 64 channels a page, 150 make three pages. The combo holds just the current page, while
    // the schedule page is given all 150.
    EXPECT_EQ(3, Spin()->maximum());
    EXPECT_EQ(64, Combo()->count());
    EXPECT_EQ(1, host->GetCurrentChannelNO());
    auto* schedule =
        dynamic_cast<YKConfig::CEventScheduleConfig*>(host->PageOfKind(CChannelConfig::RECORD_SCHEDULE_PAGE));
    ASSERT_NE(nullptr, schedule);
    EXPECT_EQ(150u, schedule->IPChannels().size());
    EXPECT_EQ(1, schedule->GetChannelNo());
    EXPECT_EQ(1, Previews().GetChannelNo(m_handle)) << "the preview shows what the page edits";

    // A page of the spin box is a choice, of its first channel only.
    Spin()->setValue(3);
    // Page 3 starts after two full pages, at 2 * 64 + 1 = 129, and holds the remaining 22 channels
    // up to 150.
    EXPECT_EQ(std::vector<int>{129}, chosen);
    EXPECT_EQ(129, Previews().GetChannelNo(m_handle));
    ASSERT_EQ(22, Combo()->count());
    EXPECT_EQ("IP Channel129", Combo()->itemText(0).toStdString());
    EXPECT_EQ("IP Channel150", Combo()->itemText(21).toStdString());
    EXPECT_EQ(129, host->GetCurrentChannelNO()) << "the page's first channel";
    EXPECT_EQ(129, schedule->GetChannelNo());

    ASSERT_TRUE(host->ChangeToPage(CChannelConfig::MOTION_PAGE));
    // Showing another kind starts a new fill, so the reader has to be waited for again before the
    // motion page has its channels.
    WaitReader();
    EXPECT_FALSE(Spin()->isVisibleTo(host));
    EXPECT_EQ(150u, dynamic_cast<YKConfig::CEventMotionConfig*>(host->PageOfKind(CChannelConfig::MOTION_PAGE))
                        ->IPChannels()
                        .size());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ChannelHostTest, ACvrFillStartedTwiceWhileGroupsArriveListsEachChannelOnce) {
    AddCvr("cvr", kCvrAddress, 150);
    simctl::SetTime(1700000000000);
    ASSERT_NE(nullptr, Open(kCvrAddress));
    // The delay is set after Open, so it slows the filling of the selector and not the opening of
    // the window.
    simctl::SetCommandDelay("cvr", kGroupGet, 200);
    CChannelConfig* host = nullptr;
    // The GUI thread waits on delayed device calls, its own or the reader's
    // (whose hub read it waits behind), and then for the reader's end: the
    // clock moves for those waits alone. More fills start before any report
    // is taken: the earlier runs' reports are still queued when the last
    // fill begins.
    int opened = FALSE;
    kelotest::AdvanceClockDuringCall([&] {
        opened = m_window->ChangePageToEvent(6);
        host = Host();
        if (opened != TRUE || host == nullptr) {
            return;
        }
        // Opening item 6 has already started one fill, so these two calls make it three, with no
        // event taken by this test in between.
        host->ChangeToPage(CChannelConfig::RECORD_SCHEDULE_PAGE);
        host->ChangeToPage(CChannelConfig::RECORD_SCHEDULE_PAGE);
        if (YKConfig::ConfigWithDevThread* reader = host->ChannelReader()) {
            // A plain wait takes no events, so the reports stay queued until WaitReader below.
            // Running the event loop here would deliver the earlier runs too soon and miss the
            // overlap under test.
            reader->wait();
        }
    });
    ASSERT_EQ(TRUE, opened);
    ASSERT_NE(nullptr, host);
    WaitReader();
    // Removed before anything else is read, since the simulated clock no longer moves by itself
    // and a delayed read would not return.
    simctl::SetCommandDelay("cvr", kGroupGet, 0);
    auto* schedule =
        dynamic_cast<YKConfig::CEventScheduleConfig*>(host->PageOfKind(CChannelConfig::RECORD_SCHEDULE_PAGE));
    ASSERT_NE(nullptr, schedule);
    const std::vector<int>& ip = schedule->IPChannels();
    EXPECT_EQ(150u, ip.size());
    // The total and the number of distinct channels are both checked, as a doubled group could
    // otherwise hide a missing one.
    EXPECT_EQ(150u, std::set<int>(ip.begin(), ip.end()).size());
    const std::vector<int> data = Data();
    EXPECT_EQ(64u, data.size());
    EXPECT_EQ(64u, std::set<int>(data.begin(), data.end()).size());
    EXPECT_EQ(3, Spin()->maximum());
}

TEST_F(ChannelHostTest, AFailedCvrGroupLeavesOneErrorLineAndItsChannelsOut) {
    AddCvr("cvr", kCvrAddress, 150);
    // Only group 1 fails, which holds channels 65 to 128. That leaves 150 - 64 = 86 channels, and
    // at 64 a page these need two pages.
    simctl::FailCommand("cvr", kGroupGet, 1, kRefused, 1000);
    ASSERT_NE(nullptr, Open(kCvrAddress));
    std::string log;
    {
        kelotest::CDebugOutputOn debug;
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(TRUE, m_window->ChangePageToEvent(6));
        WaitReader();
        log = ::testing::internal::GetCapturedStderr();
    }
    // This must match the printed text letter for letter, spelling included. The character right
    // after it is the group number, which the loop compares with 1.
    const std::string line = "[Error]YK_REM---YK_REM Get CVR channel Faild, Group No is ";
    size_t lines = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
        ++lines;
        EXPECT_EQ("1", log.substr(at + line.size(), 1)) << log;
    }
    EXPECT_EQ(1u, lines) << log;
    auto* schedule =
        dynamic_cast<YKConfig::CEventScheduleConfig*>(Host()->PageOfKind(CChannelConfig::RECORD_SCHEDULE_PAGE));
    ASSERT_NE(nullptr, schedule);
    EXPECT_EQ(86u, schedule->IPChannels().size());
    EXPECT_EQ(2, Spin()->maximum());
    TakeEvents();
}

TEST_F(ChannelHostTest, AWindowClosedWhileAGroupIsReadJoinsTheReaderAndGetsNothingAfter) {
    AddCvr("cvr", kCvrAddress, 150);
    simctl::SetTime(1700000000000);
    ASSERT_NE(nullptr, Open(kCvrAddress));
    // Group 0 is in the hub already; the reader's next group waits.
    auto group0 = std::make_unique<NET_DVR_IPPARACFG_V40>();
    ASSERT_EQ(1, m_window->GetDevConfigUnify()->GetConfig(ChannelListRules::kIpGroupId, 0, group0.get(), 0));
    simctl::SetCommandDelay("cvr", kGroupGet, 1000);
    ASSERT_EQ(TRUE, m_window->ChangePageToEvent(6));
    // A QPointer turns null when its object is deleted, which lets the test ask after closing
    // whether the host is really gone.
    QPointer<CChannelConfig> host(Host());
    ASSERT_FALSE(host.isNull());
    YKConfig::ConfigWithDevThread* reader = host->ChannelReader();
    ASSERT_NE(nullptr, reader);
    // The limit is in real time because the simulated clock stands still here and could never end
    // the loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (simctl::DelayedCommandsWaiting() == 0 && !reader->isFinished()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::yield();
    }
    // The loop also ends if the reader finishes early. In that case no read is pending and the
    // closing would prove nothing.
    ASSERT_FALSE(reader->isFinished());
    // Later reads are no longer delayed, while the one already waiting keeps its 1000 and still
    // needs the clock to move.
    simctl::SetCommandDelay("cvr", kGroupGet, 0);
    // Closing blocks the GUI thread until the reader ends, and the reader is stuck in its delayed
    // read, so another thread must move the clock. It waits for the interruption request first, so
    // the read is released only once closing has begun; 1000 is exactly the delay set above.
    std::thread release([reader] {
        while (!reader->isInterruptionRequested()) {
            std::this_thread::yield();
        }
        simctl::AdvanceTime(1000);
    });
    YK_REM_CloseWin(m_handle);
    YK_REM_DelWin(m_handle);
    // Objects marked with deleteLater are not removed here without a running event loop, so their
    // deletion is carried out explicitly before the host is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    release.join();
    m_window = nullptr;
    EXPECT_TRUE(host.isNull());
    // Counted once the window is gone. Waiting for the simulator and then processing events gives
    // any late read or report the chance to show itself before the counts are compared.
    const size_t calls = simctl::CallLog().size();
    simctl::WaitIdle();
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, simctl::CallLog().size()) << "nothing read after the window went";
    TakeEvents();
}

}  // namespace
}  // namespace ykremwindow
