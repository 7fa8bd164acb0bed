/*
 * Drives a CDeviceConfig window against a simulated device and checks what each page change leaves
 * behind: the current page, the header text, the recorded messages and the last error. A test sets
 * abilities, stored records, faults or page factories through simctl and SwapFactory, opens the
 * window, then navigates by Click or by calling a page-change method directly. TakeEvents empties
 * the message list as it returns it, so each check sees only what happened since the previous one.
 * Later tests also read the hub's working copy through GetConfig and count device calls, which
 * separates edits kept in the window from those sent out.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QStackedWidget>

#include "CDevConfigUnify.h"
#include "CYKRemErrorCode.h"
#include "DeviceConfig/DeviceHostedPages.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "DeviceTypePredicates.h"
#include "Public/Schedule/ScheduleFrame.h"
#include "Public/Schedule/ScheduleWidget.h"
#include "alarm/CAlarm.h"
#include "alarm/CAlarmAction.h"
#include "alarm/CVQDManual.h"
#include "event/CChannelConfig.h"
#include "image/CCDParam.h"
#include "network/CEmailSettings.h"
#include "preview/CStreamConfig.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "storage/CHDDConfigGeneral.h"
#include "storage/CNFSSettings.h"
#include "storage/CRaidConfigDlg.h"
#include "remoteconfig/DevicePageSteps.h"

namespace ykremwindow {
namespace {

using YKConfig::CBaseDlgWithBusiness;
using YKConfig::CChannelConfig;
using YKConfig::CDevConfigUnify;
using YKConfig::CDeviceConfig;
using YKConfig::EHostedPage;

// Shared by image sub 6, which shows a host kind, and sub 3, which sets this header and leaves the
// page alone.
const char kImageHeader[] = "Configure channel parameters of a device.";

// The argument is pasted unescaped between the software tags, so it must be well-formed XML
// elements. With an empty argument the device reports its eight IP channels and no software
// ability at all.
std::string StorageBasicWith(const std::string& software) {
    return "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
           "</HardwareCapability><SoftwareCapability>" +
           software + "</SoftwareCapability></BasicCapability>";
}

using EventStorageTest = DeviceConfigWindowFixture;

// Does by hand what the page factory path would do, for tests whose Stream factory returns null.
// The page must go into the stack as well as into the hosted-page table: the window finds it
// through the table, but it can become current only as a member of the stack, which also becomes
// its Qt parent.
YKConfig::CStreamConfig* AddStreamPage(CDeviceConfig* window) {
    auto* stream = new YKConfig::CStreamConfig(window->GetDevConfigUnify(), window);
    window->GetPageArea()->addWidget(stream);
    window->SetHostedPage(EHostedPage::Stream, stream);
    return stream;
}

// ---- the channel page host ----

TEST_F(EventStorageTest, TheFirstEventOrImageVisitMakesTheOneHost) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    const int pages = PageCount();
    ASSERT_TRUE(Click(3, 2)) << "the alarm page, which the host does not show";
    auto* host = window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(1, host->ReInitCount());
    EXPECT_EQ(window->HostedPage<CBaseDlgWithBusiness>(EHostedPage::Alarm), CurrentPage());
    // One of the two new pages is the alarm page and the other is the host, which is made even
    // though this visit shows the alarm page.
    EXPECT_EQ(pages + 2, PageCount());
    ASSERT_TRUE(Click(5, 16));
    EXPECT_EQ(host, window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost));
    EXPECT_EQ(pages + 2, PageCount());

    // Moves to an unrelated page first, so that an unwanted page or header change by the next call
    // would be noticed.
    ASSERT_TRUE(Click(1, 0));
    const std::string header = Header();
    QWidget* before = CurrentPage();
    // Sub 17 returns TRUE although it changes neither header nor page, so the result alone does
    // not tell that a page was shown.
    EXPECT_EQ(TRUE, window->ChangePageToEvent(17));
    EXPECT_EQ(header, Header());
    EXPECT_EQ(before, CurrentPage());
    EXPECT_EQ(1, host->ReInitCount()) << "only the host's making starts it";
    EXPECT_TRUE(TakeEvents().empty());
}

// Counterpart of the event visit above, where the count is 1: the restart belongs to making the
// host on the event path. Through an image item the host is made with a count of 0.
TEST_F(EventStorageTest, AnImageVisitMakesTheHostWithoutStartingItAgain) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(5, 16));
    auto* host = window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(0, host->ReInitCount());
    EXPECT_EQ("Zero Channel Settings.", Header());
}

TEST_F(EventStorageTest, AHostThatCannotBeMadeLeavesHeaderAndStack) {
    SwapFactory(EHostedPage::ChannelHost, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    const std::string header = Header();
    QWidget* before = CurrentPage();
    // Seeds an error value that differs from the expected one, so the later Pair(0, 1) proves that
    // the failed calls wrote the error themselves.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_EQ(FALSE, window->ChangePageToEvent(0));
    EXPECT_EQ(FALSE, window->ChangePageToImage(0));
    EXPECT_EQ(header, Header());
    EXPECT_EQ(before, CurrentPage());
    EXPECT_EQ(Pair(0, 1), Error());
    // One message for each of the two failed calls: a failed making is not remembered, and the
    // next visit tries and reports again.
    EXPECT_EQ((std::vector<std::string>{"Information: Memory is not enough.", "Information: Memory is not enough."}),
              TakeEvents());
}

TEST_F(EventStorageTest, EachItemAsksTheHostForItsKindUnderItsHeader) {
    // No stream page until the test gives one: the ability display cannot.
    SwapFactory(EHostedPage::Stream, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    // Opening already tries to make the stream page and reports the failure. Taking that message
    // here lets the later check for an empty list cover only the page changes.
    EXPECT_EQ(std::vector<std::string>{"Information: Memory is not enough."}, TakeEvents());
    // The sub item and the host's kind are different numberings: event sub 6 is kind 3 and sub 16
    // is kind 12, while image subs 0 and 1 both map to kind 5. The event flag picks which of the
    // two change methods gets the sub.
    const struct {
        bool event;
        int sub;
        int kind;
        const char* header;
    } cases[] = {
        {true, 0, 0, "Configure motion detection parameters."},
        {true, 1, 1, "Configure video tampering parameters."},
        {true, 2, 2, "Configure video loss detection parameters."},
        {true, 6, 3, "Configure record schedule."},
        {true, 10, 7, "Configure face detection parameters."},
        {true, 13, 10, "Configure Audio Exception detection parameters."},
        {true, 14, 11, "Configure Defocus detection parameters."},
        {true, 16, 12, "Configure scene detection parameters."},
        {false, 0, 5, "Configure image quality, resolution and other parameters for the video."},
        {false, 1, 5, "Configure image quality, resolution and other parameters for the video."},
        {false, 4, 4, "Configure display parameters, including OSD, privacy mask, etc."},
        {false, 6, 6, kImageHeader},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // Leaves the host before each case. Without this the host would still be current from the
        // previous case, and the check that it is shown would prove nothing.
        ASSERT_TRUE(Click(1, 0));
        EXPECT_EQ(TRUE, c.event ? window->ChangePageToEvent(c.sub) : window->ChangePageToImage(c.sub));
        auto* host = window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
        ASSERT_NE(nullptr, host);
        EXPECT_EQ(c.kind, host->CurrentKind());
        EXPECT_EQ(host, CurrentPage());
        EXPECT_EQ(c.header, Header());
    }
    auto* host = window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    ASSERT_TRUE(Click(1, 0));
    QWidget* before = CurrentPage();
    EXPECT_EQ(TRUE, window->ChangePageToImage(3));
    EXPECT_EQ(kImageHeader, Header()) << "sub 3: the group header only";
    EXPECT_EQ(before, CurrentPage());
    // Here the header changes although the call fails and the page stays, unlike a failed host
    // making, which leaves the header alone. No message is raised either, as the empty event list
    // further down shows.
    EXPECT_EQ(FALSE, window->ChangePageToImage(2)) << "no stream page";
    EXPECT_EQ("Configure video parameters.", Header());
    EXPECT_EQ(before, CurrentPage());
    const struct {
        int sub;
        EHostedPage page;
    } lists[] = {{11, EHostedPage::TraversePlane}, {12, EHostedPage::FieldDetection}};
    for (const auto& list : lists) {
        EXPECT_EQ(TRUE, window->ChangePageToEvent(list.sub));
        ASSERT_NE(nullptr, CurrentPage());
        EXPECT_EQ(window->HostedPage<CBaseDlgWithBusiness>(list.page), CurrentPage()) << list.sub;
        // The 6 is left over from the last table case, image sub 6. These two event items have
        // pages of their own, so the host must keep that kind.
        EXPECT_EQ(6, host->CurrentKind()) << "the host is not asked for a kind it lacks";
    }
    EXPECT_EQ("Configure Intrusion detection parameters.", Header());
    EXPECT_TRUE(TakeEvents().empty());

    // With a stream page registered, the same item that just failed now succeeds and passes its
    // sub number on to the page as the sub page.
    YKConfig::CStreamConfig* stream = AddStreamPage(window);
    EXPECT_EQ(TRUE, window->ChangePageToImage(2));
    EXPECT_EQ(stream, CurrentPage());
    EXPECT_EQ(2, stream->CurrentSubPage());
}

// The link between the two pages runs both ways, and it exists only when the stream page was there
// at the time the host was made. The first window covers that order, the second the reverse.
TEST_F(EventStorageTest, HostAndStreamPageFollowEachOthersCameraOnlyWhenBothExisted) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    YKConfig::CStreamConfig* stream = window->HostedPage<YKConfig::CStreamConfig>(EHostedPage::Stream);
    ASSERT_NE(nullptr, stream) << "the ability display made it";
    ASSERT_EQ(TRUE, window->ChangePageToEvent(0));
    auto* host = window->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    ASSERT_NE(nullptr, host);
    auto* combo = host->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
    ASSERT_NE(nullptr, combo);
    // The combo index is a position and not a channel number: index 2 is channel 35 on this
    // device, but channel 3 on the second recorder below.
    combo->setCurrentIndex(2);
    EXPECT_EQ(35, stream->GetCurrentChannelNO());
    // Uses 34 because the host stands at 35 after the combo change, so a host that ignored the
    // signal would fail the next check.
    emit stream->CurrentChanNoChangeSig(34);
    EXPECT_EQ(34, host->CurrentChannel());

    // A stream page made after the host: the two stay apart.
    SwapFactory(EHostedPage::Stream, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CDeviceConfig* later = Open(kSecondRecorder);
    ASSERT_NE(nullptr, later);
    // Drops the message that opening raises when the stream page cannot be made.
    TakeEvents();
    ASSERT_EQ(TRUE, later->ChangePageToEvent(0));
    YKConfig::CStreamConfig* lateStream = AddStreamPage(later);
    auto* lateHost = later->HostedPage<CChannelConfig>(EHostedPage::ChannelHost);
    ASSERT_NE(nullptr, lateHost);
    auto* lateCombo = lateHost->findChild<QComboBox*>(QStringLiteral("m_pGroupStreamCmb"));
    ASSERT_NE(nullptr, lateCombo);
    lateCombo->setCurrentIndex(2);
    ASSERT_EQ(3, lateHost->CurrentChannel());
    EXPECT_EQ(1, lateStream->GetCurrentChannelNO()) << "still its own first channel";
    // Checks the other direction too: the host stays at 3 although the late stream page announces
    // 4.
    emit lateStream->CurrentChanNoChangeSig(4);
    EXPECT_EQ(3, lateHost->CurrentChannel());
}

// ---- event pages ----

TEST_F(EventStorageTest, TheAlarmPageReloadsOnEveryVisitAndTheDiagnosisIsShownBeforeItIsCurrent) {
    // Records the state of the stack at the moment ShowWnd runs, which cannot be seen from outside
    // once the page change has returned.
    struct ProbeVQD : YKConfig::CVQDManual {
        using YKConfig::CVQDManual::CVQDManual;
        bool ShowWnd() override {
            auto* stack = qobject_cast<QStackedWidget*>(parentWidget());
            currentAtShow = stack != nullptr && stack->currentWidget() == this;
            ++shows;
            return true;
        }
        // Starts as true so that the later EXPECT_FALSE can pass only if ShowWnd really ran and
        // stored a new value.
        bool currentAtShow = true;
        int shows = 0;
    };
    ProbeVQD* vqd = nullptr;
    // The lambda keeps the created page in vqd by reference, giving the test the probe type
    // without a cast. The window makes the page on the visit, so vqd stays null until then.
    SwapFactory(EHostedPage::VQDManual, [&](CDevConfigUnify*, QWidget* parent) {
        vqd = new ProbeVQD(parent);
        return vqd;
    });
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(3, 2));
    auto* alarm = window->HostedPage<YKConfig::CAlarm>(EHostedPage::Alarm);
    ASSERT_NE(nullptr, alarm);
    EXPECT_TRUE(alarm->LastShowReloaded());
    EXPECT_EQ("Configure alarm input/output parameters.", Header());
    ASSERT_TRUE(Click(9, 2));
    ASSERT_NE(nullptr, vqd);
    EXPECT_EQ(1, vqd->shows);
    EXPECT_FALSE(vqd->currentAtShow);
    EXPECT_EQ(vqd, CurrentPage());
    EXPECT_EQ("Manual Diagnosis", Header());
    // Returns to an alarm page that already exists, after another page was current, to show that
    // the reload is not limited to the first visit.
    ASSERT_TRUE(Click(3, 2));
    EXPECT_TRUE(alarm->LastShowReloaded());
}

TEST_F(EventStorageTest, TheEmailPageIsHandedOnlyARecordTheDeviceAnswered) {
    // Expects TRUE and the header whatever the device answers, since support and read failures are
    // told only through messages and the page's own state. The callers check those after each
    // visit.
    const auto email = [this](CDeviceConfig* window) {
        EXPECT_EQ(TRUE, window->ChangePageToEvent(4));
        EXPECT_EQ("Email", Header());
        return window->HostedPage<YKConfig::CEmailSettings>(EHostedPage::Email);
    };
    // Without the capability.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, StorageBasicWith(std::string()));
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    YKConfig::CEmailSettings* page = email(window);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support Email config."}, TakeEvents());
    EXPECT_EQ(0, page->ShownCount());

    // With it: a failed read, then one the device refuses, then a read.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1, StorageBasicWith("<EmailSupport>true</EmailSupport>"));
    simctl::LeaveMarkerOnFailedRead(true);
    // A fault set this way is used up by one failing read here: the last visit of this test
    // succeeds without ClearFaults being called. Code 10 leads to a message starting with "Error:
    // ", while code 23 further down is reported as lack of support.
    simctl::FailCommand(kDemoRecorderId, 1012, simctl::kAnyChannel, 10);
    window = Open();
    ASSERT_NE(nullptr, window);
    // Swapping after Open still works because the email page is made on its first visit. Filling
    // the record with 0x5A makes it visible later whether anything was copied into it.
    SwapFactory(EHostedPage::Email, [](CDevConfigUnify*, QWidget* parent) -> CBaseDlgWithBusiness* {
        auto* marked = new YKConfig::CEmailSettings(nullptr, parent);
        std::memset(&marked->m_struEmailCfg, 0x5A, sizeof(marked->m_struEmailCfg));
        return marked;
    });
    page = email(window);
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    // Byte 10 still holds the fill value, so the failed read left the page's record alone instead
    // of handing over an empty or half-read one.
    EXPECT_EQ(0x5A, reinterpret_cast<const unsigned char*>(&page->m_struEmailCfg)[10]) << "no record handed";
    EXPECT_EQ(0, page->ShownCount());

    simctl::FailCommand(kDemoRecorderId, 1012, simctl::kAnyChannel, 23);
    ASSERT_TRUE(Click(1, 0));
    email(window);
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support Email config."}, TakeEvents());

    // No fault is pending now, so this visit reads a record. The page is the one made before, and
    // ShownCount reaches 1 because the earlier failed visits never counted.
    ASSERT_TRUE(Click(1, 0));
    email(window);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1, page->ShownCount());
    EXPECT_EQ(2201, page->m_iDeviceType);
    EXPECT_EQ(YKConfig::IsDeviceTypeQR4712(2201), page->m_bQR4712);
    EXPECT_EQ(page, CurrentPage());
}

// ---- camera image and code display ----

TEST_F(EventStorageTest, TheCameraImagePageShowsTheSubPageAskedForUnderItsTitle) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    const char* titles[] = {"Video Parameters",
                            "White Balance",
                            "Exposure",
                            "WDR",
                            "Day/Night Switch",
                            "Gamma Correction",
                            "Digital Noise Reduction",
                            "Backlight Compensation",
                            "Low Illumination",
                            "Focus Mode",
                            "Infrared",
                            "Auto Exposure",
                            "Dehaze",
                            "Park Action",
                            "Electronic Stabilization",
                            "Others",
                            "ISP"};
    // Runs one past the 17 titles on purpose. Sub 17 has no title and gives an empty header, yet
    // the page is still shown and its row still becomes 17.
    for (int sub = 0; sub <= 17; ++sub) {
        EXPECT_EQ(TRUE, window->ChangePagetoCCD(sub));
        EXPECT_EQ(sub < 17 ? titles[sub] : "", Header()) << sub;
        auto* page = window->HostedPage<YKConfig::CCDParam>(EHostedPage::CCDParam);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(sub, page->CurrentRow());
        EXPECT_EQ(page, CurrentPage());
    }

    // The ability display is the first to try to make the page.
    SwapFactory(EHostedPage::CCDParam, [](CDevConfigUnify*, QWidget*) -> CBaseDlgWithBusiness* { return nullptr; });
    CDeviceConfig* other = Open(kSecondRecorder);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(std::vector<std::string>{"Information: Memory is not enough."}, TakeEvents());
    const std::string header = Header();
    // The seeded 77 must survive: a failed making of this page raises the message but does not
    // touch the last error, whereas a failed channel host sets it to 1.
    CYKRemErrorCode::GetInstance()->SetYKRemInterLastError(0, 77);
    EXPECT_EQ(FALSE, other->ChangePagetoCCD(2));
    EXPECT_EQ(header, Header());
    EXPECT_EQ(Pair(0, 77), Error()) << "no error recorded";
    EXPECT_EQ(std::vector<std::string>{"Information: Memory is not enough."}, TakeEvents());
    // The code display does not depend on the camera image page, so it still opens while that page
    // cannot be made.
    EXPECT_EQ(TRUE, other->ChangePagetoCodeDisplay());
    EXPECT_EQ("Code Display.", Header());
}

// ---- storage ----

TEST_F(EventStorageTest, TheNetworkStoragePageAndTheDiskPagesFormat) {
    // Marks the record with 0x5A before any visit, so a later look at one byte tells whether a
    // read result was handed over.
    SwapFactory(EHostedPage::NFS, [](CDevConfigUnify*, QWidget* parent) -> CBaseDlgWithBusiness* {
        auto* marked = new YKConfig::CNFSSettings(parent);
        std::memset(&marked->m_struNetDiskCfg, 0x5A, sizeof(marked->m_struNetDiskCfg));
        return marked;
    });
    // The three limits differ from one another, so a mix-up between them shows: they must arrive
    // as 4 net disks, 8 NAS and 2 IP SAN.
    simctl::SetAbilityAnswer(kDemoRecorderId, 1,
                             StorageBasicWith("<MaxNetworkHDNum>4</MaxNetworkHDNum><NasNumber>8</NasNumber>"
                                              "<iSCSINum>2</iSCSINum>"));
    simctl::FailCommand(kDemoRecorderId, 1038, simctl::kAnyChannel, 23);
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(Click(1, 0));
    const std::string header = Header();
    QWidget* before = CurrentPage();
    // Subs 2 and 3 report TRUE but leave header and page as they were.
    EXPECT_EQ(TRUE, window->ChangePagetoHDD(2));
    EXPECT_EQ(TRUE, window->ChangePagetoHDD(3));
    EXPECT_EQ(header, Header());
    EXPECT_EQ(before, CurrentPage());

    EXPECT_EQ(TRUE, window->ChangePageToHDD_NFS());
    EXPECT_EQ("Configure NFS parameters.", Header());
    auto* nfs = window->HostedPage<YKConfig::CNFSSettings>(EHostedPage::NFS);
    ASSERT_NE(nullptr, nfs);
    EXPECT_EQ(nfs, CurrentPage());
    EXPECT_EQ(std::vector<std::string>{"Information: Device not support NFS config."}, TakeEvents());
    // With code 23 the page is shown but not filled: even the limits, which come from the ability
    // answer and not from the failed read, stay at 0.
    EXPECT_EQ(0u, nfs->MaxNetDisks()) << "nothing else";
    EXPECT_EQ(-1, nfs->ShownIpSan());

    // Any other read error is treated differently from lack of support: the limits are set and
    // only the disk record is held back.
    simctl::FailCommand(kDemoRecorderId, 1038, simctl::kAnyChannel, 10);
    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ(TRUE, window->ChangePageToHDD_NFS());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    EXPECT_EQ(4u, nfs->MaxNetDisks()) << "the limits are set";
    EXPECT_EQ(8u, nfs->NasCount());
    EXPECT_EQ(2u, nfs->IpSanCount());
    EXPECT_EQ(0x5A, reinterpret_cast<const unsigned char*>(&nfs->m_struNetDiskCfg)[8]) << "no record handed";

    ASSERT_TRUE(Click(1, 0));
    EXPECT_EQ(TRUE, window->ChangePageToHDD_NFS());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(1, nfs->ShownIpSan());

    EXPECT_EQ(TRUE, window->ChangePageToHDD_General());
    EXPECT_EQ("Configure HDD parameters.", Header());
    auto* disks = window->HostedPage<YKConfig::CHDDConfigGeneral>(EHostedPage::HDDGeneral);
    ASSERT_NE(nullptr, disks);
    // The page announces the start and end of formatting with one signal. The window locks its
    // navigation tree on true and must unlock it on false, or the user could not leave the page.
    emit disks->SignalFormatHDD(true);
    EXPECT_FALSE(window->GetTreeView()->isEnabled());
    emit disks->SignalFormatHDD(false);
    EXPECT_TRUE(window->GetTreeView()->isEnabled());
}

TEST_F(EventStorageTest, TheRaidPagesBranchByTheDevicesSoftwareRaidSwitch) {
    const int kAdapterCommand = 1134;
    const int kSoftRaidCommand = 6001;
    // The first byte repeats the record's length of 48. Bytes 18 and 19 form a little-endian word,
    // 0x0F + 0x01 * 256 = 0x010F, which the page must report as its supported RAID types.
    std::vector<uint8_t> adapter(48, 0);
    adapter[0] = 48;
    adapter[18] = 0x0F;
    adapter[19] = 0x01;
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kAdapterCommand, -1, adapter));

    // When the ability enables RAID, the soft-RAID switch decides whether the lists are read.
    // Without that ability the adapter read decides: success reads the lists with the disk RAID
    // part hidden, and failure returns FALSE and disables the page.
    const struct {
        const char* what;
        bool enable;
        bool softRaidOn;
        bool adapterReadable;
        ZUL_BOOL result;
        bool visible;
        bool enabled;
        int raidShows;
    } cases[] = {
        {"switch off", true, false, true, TRUE, true, true, 0},
        {"switch on", true, true, true, TRUE, true, true, 1},
        {"no switch, adapter read", false, false, true, TRUE, false, true, 1},
        {"no switch, adapter unreadable", false, false, false, FALSE, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simctl::SetAbilityAnswer(kDemoRecorderId, 7,
                                 c.enable ? "<RAID><RaidInfo><Enable>true</Enable></RaidInfo></RAID>" : "<RAID/>");
        std::vector<uint8_t> soft(40, 0);
        // Same layout rule as the adapter record, with the length of 40 in the first byte. Byte 4
        // carries the switch.
        soft[0] = 40;
        soft[4] = c.softRaidOn ? 1 : 0;
        ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, kSoftRaidCommand, -1, soft));
        if (!c.adapterReadable) {
            simctl::FailCommand(kDemoRecorderId, kAdapterCommand, simctl::kAnyChannel, 10);
        }
        CDeviceConfig* window = Open();
        ASSERT_NE(nullptr, window);
        // Opening the window may raise messages and make device calls of its own. Both logs are
        // emptied so that the counts below belong to the RAID page change alone.
        TakeEvents();
        simctl::ClearCallLog();
        EXPECT_EQ(c.result, window->ChangePageToHDD_Raid());
        EXPECT_EQ("Configure raid parameters.", Header());
        auto* raid = window->HostedPage<YKConfig::CRaidConfigDlg>(EHostedPage::Raid);
        ASSERT_NE(nullptr, raid);
        // Holds in the FALSE case as well: the page and its header are shown even when the adapter
        // cannot be read.
        EXPECT_EQ(raid, CurrentPage());
        EXPECT_EQ(c.visible, raid->DiskRaidVisible());
        EXPECT_EQ(c.enabled, raid->isEnabled());
        // The RAID lists are read only when the page goes on to show them.
        EXPECT_EQ(c.raidShows > 0, CallsOf("NET_DVR_GetPDList") > 0);
        EXPECT_EQ(c.raidShows, static_cast<int>(CallsOf("NET_DVR_GetArrayList")));
        const std::vector<std::string> events = TakeEvents();
        if (c.adapterReadable) {
            EXPECT_TRUE(events.empty());
        } else {
            ASSERT_EQ(1u, events.size());
            EXPECT_EQ(0u, events[0].find("Error: Failed to get the information of RAID adapter!")) << events[0];
        }
        if (c.raidShows > 0) {
            EXPECT_EQ(0x010F, raid->SupportRaidType()) << "the word at byte 18";
            EXPECT_FALSE(raid->DeviceX86NVR());
        }
        // Keeps a fault of one case from reaching the next read of the same command.
        simctl::ClearFaults();
    }
}

// ---- disk groups in the window ----

TEST_F(EventStorageTest, DiskGroupChangesGoIntoTheWorkingCopyOnly) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    CDevConfigUnify* hub = window->GetDevConfigUnify();
    NET_DVR_HDGROUP_CFG groups;
    std::memset(&groups, 0, sizeof(groups));
    ASSERT_NE(0, hub->GetConfig(40, &groups, 0));
    simctl::ClearCallLog();
    // Reduces the table to a single known group, number 2 at index 2. The two free entries before
    // it give the add and the resort something to do.
    groups.dwHDGroupCount = 0;
    for (NET_DVR_SINGLE_HDGROUP& entry : groups.struHDGroupAttr) {
        entry.dwHDGroupNo = 0;
    }
    groups.struHDGroupAttr[2].dwHDGroupNo = 2;
    groups.dwHDGroupCount = 1;
    // Adding group 1 and sorting must leave 1 and 2 in the first two entries. The calls update the
    // caller's table as well as the hub's copy, which is why the two are compared byte for byte
    // afterwards.
    EXPECT_EQ(1, window->AddHDGroup(1, groups));
    EXPECT_EQ(1, window->ResortHDGroupInfo(groups));
    NET_DVR_HDGROUP_CFG working;
    ASSERT_NE(0, hub->GetConfig(40, &working, 0));
    EXPECT_EQ(0, std::memcmp(&working, &groups, sizeof(groups)));
    EXPECT_EQ(1, static_cast<int>(working.struHDGroupAttr[0].dwHDGroupNo));
    EXPECT_EQ(2, static_cast<int>(working.struHDGroupAttr[1].dwHDGroupNo));
    NET_DVR_HDCFG disks;
    std::memset(&disks, 0, sizeof(disks));
    disks.dwHDCount = 40;
    // Only disk 0 has a group, number 2. Group 1 therefore has no disk and is removed, which
    // brings the count from 2 back to 1.
    disks.struHDInfo[0].dwHdGroup = 2;
    EXPECT_EQ(1, window->RemoveEmptyHDGroup(groups, disks));
    ASSERT_NE(0, hub->GetConfig(40, &working, 0));
    EXPECT_EQ(1u, working.dwHDGroupCount);
    EXPECT_EQ(0, window->IsHDGroupEmpty(2, disks));
    EXPECT_EQ(1, window->IsNewHDGroup(1, groups));
    // Removing group 1 freed entry 0 without moving group 2 down, so 0 is the first free index.
    EXPECT_EQ(0, window->GetEmptyHDGroupIndex(groups));
    // The disk numbers are all zero after the memset, so the search for number 0 returns the first
    // match.
    EXPECT_EQ(0, window->GetHDDIndexByNo(disks, 0));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << "nothing sent";
}

// ---- operations no control starts ----

TEST_F(EventStorageTest, TheAlarmInputActionDialogWorksOnAConvertedCopy) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    CDevConfigUnify* hub = window->GetDevConfigUnify();
    const size_t tableBytes = 160 * sizeof(NET_DVR_ALARMINCFG_V30);
    std::vector<unsigned char> before(tableBytes, 0);
    hub->GetConfig(14, before.data(), 0);
    simctl::ClearCallLog();

    int runs = 0;
    // Stands in for the user: it is called with the dialog, and its return value acts as the
    // dialog's result, 0 for cancel and 1 for accept.
    m_dialogAnswer = [&](QDialog& dialog) {
        ++runs;
        auto* action = dynamic_cast<YKConfig::CAlarmAction*>(&dialog);
        EXPECT_NE(nullptr, action);
        return 0;
    };
    window->ShowAlarmInActionDlg();
    EXPECT_EQ(1, runs);
    std::vector<unsigned char> after(tableBytes, 0);
    hub->GetConfig(14, after.data(), 0);
    EXPECT_EQ(before, after) << "a cancel changes nothing";

    // The dialog edits a V40 record although the hub stores V30 records, so an accepted edit has
    // to be converted back. The five bytes copied for the name include its terminating zero.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* action = dynamic_cast<YKConfig::CAlarmAction*>(&dialog);
        EXPECT_EQ(sizeof(NET_DVR_ALARMINCFG_V40), action->m_struAlarmInCfg.dwSize);
        std::memcpy(action->m_struAlarmInCfg.sAlarmInName, "Door", 5);
        // Written by raw offset. This byte is expected back as byAlarmInHandle in the V30 record.
        reinterpret_cast<unsigned char*>(&action->m_struAlarmInCfg)[37] = 1;
        const int32_t one = 1;
        const int32_t channel = 1;
        std::memcpy(reinterpret_cast<unsigned char*>(&action->m_struAlarmInCfg) + 16792, &one, 4);
        std::memcpy(reinterpret_cast<unsigned char*>(&action->m_struAlarmInCfg) + 16796, &channel, 4);
        return 1;
    };
    window->ShowAlarmInActionDlg();
    hub->GetConfig(14, after.data(), 0);
    NET_DVR_ALARMINCFG_V30 first;
    std::memcpy(&first, after.data(), sizeof(first));
    EXPECT_STREQ("Door", reinterpret_cast<const char*>(first.sAlarmInName));
    EXPECT_EQ(1, first.byAlarmInHandle);
    NET_DVR_DEVICECFG_V40 device;
    std::memset(&device, 0, sizeof(device));
    ASSERT_NE(0, hub->GetConfig(8, &device, 0));
    const int firstChannel = reinterpret_cast<const unsigned char*>(&device)[125];
    // Keeps the index 1 - firstChannel from going negative. The edited record names a channel by
    // number, while V30 keeps one flag per channel counted from the device's first: if that is 1,
    // channel 1 is flag 0.
    ASSERT_LE(firstChannel, 1);
    EXPECT_EQ(1, first.byRelRecordChan[1 - firstChannel]) << "channel 1 is flag 1 - first channel";
    // The edit concerns the first input only, so the remaining 159 records must match the copy
    // taken before, byte for byte.
    EXPECT_EQ(0, std::memcmp(before.data() + sizeof(first), after.data() + sizeof(first), tableBytes - sizeof(first)))
        << "the other inputs stay";
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
}

// What the editor of the exception schedule is given: a holiday row only
// when the device has a holiday enabled, and four segments a day on IP
// devices (the recorder keeps the editor's eight).
struct SScheduleEditorSeen {
    // A count of 0 means that no schedule editor came up, in which case the other two numbers
    // carry no information.
    int dialogs = 0;
    int rows = 0;
    int segments = 0;
};

// Takes the fixture's dialog callback by reference and replaces it for one run of the editor. The
// sizes are read while the dialog is up, and the editor is then cancelled.
SScheduleEditorSeen EditTempAlarmSchedule(CDeviceConfig* window, std::function<int(QDialog&)>& answer) {
    SScheduleEditorSeen seen;
    answer = [&seen](QDialog& dialog) {
        if (auto* schedule = dynamic_cast<YKConfig::ScheduleWidget*>(&dialog)) {
            ++seen.dialogs;
            seen.rows = schedule->GetScheduleFrame()->RowCount();
            seen.segments = schedule->GetScheduleFrame()->GetMaxItemNum();
        }
        return 0;
    };
    window->OnBtnEditTempAlarm();
    // The callback holds a reference to the local variable seen, so it must be cleared before this
    // function returns.
    answer = nullptr;
    return seen;
}

TEST_F(EventStorageTest, TheScheduleEditorHasAHolidayRowOnlyWithAHolidayEnabled) {
    std::vector<uint8_t> plan(sizeof(NET_DVR_HOLIDAY_PARAM_CFG), 0);
    const uint32_t size = sizeof(NET_DVR_HOLIDAY_PARAM_CFG);
    std::memcpy(plan.data(), &size, 4);
    // The record starts with a 4-byte size, followed by 68-byte holiday entries, so the entry at
    // index 5 begins at 4 + 5 * 68 = 344. Using a late entry shows that the search does not stop
    // at the first holiday.
    plan[4 + 5 * 68] = 1;  // the sixth holiday's enable byte
    ASSERT_TRUE(simctl::WriteDeviceConfig(kDemoRecorderId, 1240, 1, plan));
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    // Guards the expectation of eight segments below, which applies only to devices that are not
    // IP devices.
    ASSERT_FALSE(YKConfig::IsIPDevice(window->GetDevConfigUnify()->GetDeviceType()));
    const SScheduleEditorSeen seen = EditTempAlarmSchedule(window, m_dialogAnswer);
    EXPECT_EQ(1, seen.dialogs);
    EXPECT_EQ(8, seen.rows) << "seven days and the holiday row";
    EXPECT_EQ(8, seen.segments) << "a recorder keeps the editor's own limit";
}

TEST_F(EventStorageTest, TheScheduleEditorOfAnIPDeviceTakesFourSegmentsADay) {
    CDeviceConfig* window = Open("192.0.2.21");  // the lobby camera, no holiday enabled
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(YKConfig::IsIPDevice(window->GetDevConfigUnify()->GetDeviceType()));
    const SScheduleEditorSeen seen = EditTempAlarmSchedule(window, m_dialogAnswer);
    EXPECT_EQ(1, seen.dialogs);
    EXPECT_EQ(7, seen.rows) << "no holiday row without an enabled holiday";
    EXPECT_EQ(4, seen.segments);
}

TEST_F(EventStorageTest, TheScheduleEditorAndTheExceptionSave) {
    CDeviceConfig* window = Open();
    ASSERT_NE(nullptr, window);
    int schedules = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        schedules += dynamic_cast<YKConfig::ScheduleWidget*>(&dialog) != nullptr ? 1 : 0;
        return 0;
    };
    window->OnBtnEditTempAlarm();
    EXPECT_EQ(1, schedules);

    CDevConfigUnify* hub = window->GetDevConfigUnify();
    simctl::ClearCallLog();
    // A save compares before it sends: with no difference in the exception record it returns 0 and
    // makes no device call.
    EXPECT_EQ(0, window->SaveDeviceInfo_Exception()) << "nothing changed";
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
    std::vector<unsigned char> exception(3204, 0);
    ASSERT_NE(0, hub->GetConfig(12, exception.data(), 0));
    // Flipping a bit guarantees a value different from the stored one, whatever that was, so the
    // record is sure to count as changed.
    exception[10] ^= 1;
    ASSERT_NE(0, hub->SetConfig(12, exception.data()));
    EXPECT_NE(0, window->SaveDeviceInfo_Exception());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_SetDVRConfig"));
    // After a successful send the record no longer counts as changed, so a further save would have
    // nothing to send.
    EXPECT_EQ(0, hub->Changed(12));
}

}  // namespace
}  // namespace ykremwindow
