// The camera settings view as the page registry makes it, on the demo
// recorder's camera "Lobby" in "Hall".
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include "CViewStoregeManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CModalSeam.h"
#include "Public/struFrameTypeData.h"
#include "ResourceModel/CGroupComboBox.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "StreamConfig/CStreamConfig.h"
#include "StreamConfig/StreamConfigPageRecords.h"
#include "sim/DeviceBlockSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui/LiveViewFixture.h"
#include "ui/ToastCollector.h"
#include "Public/CUiSingleton.h"
#include "Public/ClientRestoreMgr.h"
#include "Public/Overlay/CTextFrame.h"
#include "StreamConfig/CCDParam.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfigViewFixture.h"
#include "ui_CStreamConfigClass.h"

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;
using Kelo7310::tagPermissionData;

// A page row of the test's own: one 8-byte record, read from a fixed answer,
// the widgets "taken" by the edit the test sets, and every step counted.
struct TestPage {
    // Two copies of one record: the page edits working, while device stands for what the recorder
    // holds. A difference between them is what makes the view ask.
    StreamRecordCopy<NET_DVR_AUDIO_INPUT_PARAM> record;
    // Holds the record above by reference, which is how the view can compare and clear it; a
    // copied TestPage would still point at the original's record.
    StreamConfigPageRecords records;
    int reads = 0;
    int shows = 0;
    int saves = 0;
    // Stands for the operator's input and runs at each take. While it is empty, take leaves the
    // record as it was read, so the page counts as unedited.
    std::function<void(NET_DVR_AUDIO_INPUT_PARAM&)> edit;

    TestPage() { records.Add(record); }
    CStreamConfig::PageSteps Steps() {
        CStreamConfig::PageSteps steps;
        steps.read = [this] {
            ++reads;
            // Commit after the read makes both copies start at 40; without it the page would look
            // edited as soon as it was left.
            record.working.byVolume = 40;
            record.read = true;
            record.Commit();
        };
        steps.show = [this] { ++shows; };
        // The view calls this before it compares the copies, so an edit set by a test takes effect
        // only when the page is being left.
        steps.take = [this] {
            if (edit) {
                edit(record.working);
            }
        };
        steps.save = [this] {
            ++saves;
            // After a save the device copy takes the edited values, so the same edit does not
            // raise the question again.
            record.Commit();
        };
        steps.records = &records;
        return steps;
    }
};

// Uses the shared fixture as it is: each test starts with root logged in, an empty call log, and
// questions declined because m_answer begins at 0.
class StreamConfigViewTest : public kelotest::StreamConfigViewFixture {};

// ---- opening on a camera -----------------------------------------------------

TEST_F(StreamConfigViewTest, OpeningOnACameraPutsTheChooserOnItAndReadsTheDeviceRecordsInOrder) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(13, view->GetType());
    const QModelIndex chosen = Form(view).m_pGroupStreamCmb->GetCurrentIndex();
    ASSERT_TRUE(chosen.isValid());
    EXPECT_EQ(QStringLiteral("Lobby"), chosen.data().toString());
    EXPECT_EQ(QStringLiteral("Hall"), chosen.parent().data().toString());
    EXPECT_EQ(m_live, Chosen(view));
    EXPECT_EQ(m_live, view->GetCurrentStream());

    // The camera's capabilities, then the device records and the device's
    // capabilities; the alarm outputs come as the device has them (the
    // recorder has IP outputs only).
    std::vector<std::string> calls;
    // Function and detail are joined into one text so that each expected call can be matched as a
    // prefix.
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        calls.push_back(call.function + " " + call.detail);
    }
    // The space at the end of each entry is part of the match: without it "type=1" would also
    // accept "type=10" and "type=14".
    const char* const order[] = {
        "NET_DVR_GetDeviceAbility type=8 ",   "NET_DVR_GetDeviceAbility type=9 ",
        "NET_DVR_GetDVRConfig command=1100 ", "NET_DVR_GetDVRConfig command=1062 ",
        "NET_DVR_GetDVRConfig command=1052 ", "NET_DVR_GetDVRConfig command=3201 channel=1 ",
        "NET_DVR_GetDVRConfig command=1028 ", "NET_DVR_GetDeviceAbility type=1 ",
        "NET_DVR_GetDeviceAbility type=10 ",  "NET_DVR_GetDeviceAbility type=14 ",
    };
    // Each search starts just behind the previous match, so the calls must come in this order
    // while others may lie between them. A match at index 4, for example, makes the next search
    // start at 5.
    size_t from = 0;
    for (const char* call : order) {
        const auto at = std::find_if(calls.begin() + static_cast<long>(from), calls.end(),
                                     [call](const std::string& made) { return made.rfind(call, 0) == 0; });
        ASSERT_NE(calls.end(), at) << call << " after the calls before it\n" << LogText();
        from = static_cast<size_t>(at - calls.begin()) + 1;
    }
    const StreamConfigDeviceRecords& records = view->Session().devices;
    EXPECT_TRUE(records.deviceCfg.read);
    EXPECT_TRUE(records.ipParaCfg.read);
    EXPECT_TRUE(records.audioInput.read);
    EXPECT_TRUE(records.videoOut.read);
    // The whole structure is compared byte for byte with the recorder's block, so a field changed
    // or left out on the way in would show.
    EXPECT_EQ(kelotest::DeviceBlock(1100, "dvr"),
              std::vector<uint8_t>(
                  reinterpret_cast<const uint8_t*>(&records.deviceCfg.device),
                  reinterpret_cast<const uint8_t*>(&records.deviceCfg.device) + sizeof(records.deviceCfg.device)));

    EXPECT_FALSE(view->Session().IsPageUnread(1)) << "the current page is read with the camera";
    for (int page = 2; page <= 9; ++page) {
        EXPECT_TRUE(view->Session().IsPageUnread(page)) << page;
    }
    EXPECT_EQ(1, view->Session().currentPage);
    EXPECT_TRUE(PagesEnabled(view));
    EXPECT_TRUE(Form(view).m_pBtnDvrCfg->isEnabled());
    EXPECT_TRUE(m_toasts->Take().empty());
}

TEST_F(StreamConfigViewTest, APageIsReadOnItsFirstVisitAndAnotherCameraMarksEveryPageUnread) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    TestPage quality;
    // The row is replaced after opening, when page 2 has not been visited yet, so its first read
    // is counted from 0.
    view->SetPageSteps(2, quality.Steps());

    Form(view).btnQuality->click();
    EXPECT_EQ(2, view->Session().currentPage);
    EXPECT_EQ(Form(view).pageQuality, Form(view).stackedWidget->currentWidget());
    EXPECT_EQ(1, quality.reads);
    EXPECT_EQ(1, quality.shows);
    // Emptied after the first visit, so the configuration reads checked below can only come from
    // the later clicks, including the one on the page already open.
    simctl::ClearCallLog();
    Form(view).btnQuality->click();
    Form(view).btnPicture->click();
    Form(view).btnQuality->click();
    EXPECT_EQ(1, quality.reads) << "read once per camera";
    EXPECT_TRUE(ConfigReads().empty()) << LogText();
    EXPECT_TRUE(m_questions.empty()) << "nothing edited";
    EXPECT_NE(QString(), Form(view).btnQuality->styleSheet());
    EXPECT_TRUE(Form(view).btnQuality->styleSheet().contains(QLatin1String("btn_selected_background")));
    EXPECT_FALSE(Form(view).btnPicture->styleSheet().contains(QLatin1String("btn_selected_background")));

    // Page 2 is current at this moment, so the change reads it at once for the new camera and the
    // count goes from 1 to 2.
    ASSERT_TRUE(view->ChangeToStream(m_second));
    EXPECT_EQ(m_second, view->GetCurrentStream());
    EXPECT_EQ(2, quality.reads) << "the current page is read for the new camera";
    // Moves off page 2, so that the next camera change clears its record without reading it again;
    // otherwise the cleared state could not be seen.
    Form(view).btnPicture->click();
    for (int page = 3; page <= 9; ++page) {
        EXPECT_TRUE(view->Session().IsPageUnread(page)) << page;
    }

    // Every record of every page is cleared for the next camera.
    quality.record.working.byAudioInputType = 9;
    // Both copies get the same mark: they stay equal and raise no question, and each must be seen
    // to return to 0.
    quality.record.device.byAudioInputType = 9;
    ASSERT_TRUE(view->ChangeToStream(m_live));
    EXPECT_EQ(0, quality.record.working.byAudioInputType);
    EXPECT_EQ(0, quality.record.device.byAudioInputType);
    EXPECT_FALSE(quality.record.read);
    EXPECT_TRUE(view->Session().IsPageUnread(2));
}

TEST_F(StreamConfigViewTest, ACameraTheTreeDoesNotListChangesNothing) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    simctl::ClearCallLog();
    // An empty handle has no row in the tree, so the change has to be refused before the chooser,
    // the current camera or the recorder is touched.
    EXPECT_FALSE(view->ChangeToStream(CHandle<CStream>()));
    EXPECT_EQ(m_live, view->GetCurrentStream());
    EXPECT_EQ(m_live, Chosen(view));
    EXPECT_TRUE(Functions().empty()) << LogText();
}

TEST_F(StreamConfigViewTest, ChoosingAGroupDisablesThePagesAndHostDeviceAndGoesBackToPageOne) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // Starts from page 4, since from page 1 the return to it would prove nothing.
    Form(view).btnOSD->click();
    ASSERT_EQ(4, view->Session().currentPage);
    ASSERT_TRUE(Form(view).m_pBtnDvrCfg->isEnabled());
    const QModelIndex group = Tree()->GetStreamIndex(m_live).parent();
    ASSERT_TRUE(group.isValid());
    // The chooser's signal is sent by hand with the group's row, the parent of the camera's row in
    // the tree.
    emit Form(view).m_pGroupStreamCmb->SignalCurrentIndexChanged(group);
    EXPECT_FALSE(PagesEnabled(view));
    EXPECT_EQ(1, view->Session().currentPage);
    EXPECT_EQ(Form(view).pagePicture, Form(view).stackedWidget->currentWidget());
    EXPECT_FALSE(Form(view).m_pBtnDvrCfg->isEnabled());
    EXPECT_TRUE(view->GetCurrentStream().Empty());
}

TEST_F(StreamConfigViewTest, AZeroOrType3ChannelOpensTheConnectionPageAlone) {
    struct Case {
        int type;
        bool combo;
    };
    // The two types differ in the stream combo and the server widgets: type 2 leaves the server
    // box and its management button enabled, type 3 disables both.
    for (const Case& c : {Case{2, false}, Case{3, true}}) {
        Kelo7310::CHandle<Kelo7310::CChannel> channel = m_second->GetChannelHandle();
        channel->SetChannelType(static_cast<Kelo7310::CChannel::ChannelType>(c.type));
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view);
        // The view opens on an ordinary camera first, so the change must switch off pages that
        // were in use before.
        ASSERT_TRUE(view->ChangeToStream(m_second));
        EXPECT_EQ(9, view->Session().currentPage) << c.type;
        EXPECT_TRUE(PagesEnabled(view)) << c.type;
        for (int page = 1; page <= 8; ++page) {
            // The button names come from the view's own page table, so this loop follows a renamed
            // button without a change here.
            const auto* row = StreamConfigFrameRules::RowOf(page);
            EXPECT_FALSE(view->findChild<QAbstractButton*>(QLatin1String(row->button))->isEnabled())
                << c.type << " " << row->button;
        }
        EXPECT_TRUE(Form(view).btnConnection->isEnabled()) << c.type;
        EXPECT_EQ(c.combo, Form(view).m_pcomboBox_Connection_Stream->isEnabled()) << c.type;
        // The Connection page shown then leaves the server list to its box:
        // the camera has no server.
        EXPECT_EQ(c.type != 3, Form(view).m_pcheckBox_Connection_UseSMS->isEnabled()) << c.type;
        EXPECT_FALSE(Form(view).m_pcheckBox_Connection_UseSMS->isChecked()) << c.type;
        EXPECT_FALSE(Form(view).m_pSMSCBox->isEnabled()) << c.type;
        EXPECT_EQ(c.type != 3, Form(view).m_pBtnSMSMgt->isEnabled()) << c.type;
        // The channel belongs to the site and not to the view, so its type is put back by hand
        // before the next round or test meets it.
        channel->SetChannelType(Kelo7310::CChannel::Analog);
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

// ---- rights ------------------------------------------------------------------------

TEST_F(StreamConfigViewTest, WithoutTheConfigurationRightThePagesStayDisabledForEveryChannelType) {
    // Type 3 would open page 9 for a user with the right, as the test above shows; without the
    // right it has to stay on page 1 like type 0.
    for (int type : {0, 3}) {
        m_live->GetChannelHandle()->SetChannelType(static_cast<Kelo7310::CChannel::ChannelType>(type));
        ASSERT_TRUE(Users()->Login("op", "oppw"));
        // Drops what the login itself may have announced, leaving only the toasts of opening the
        // view.
        m_toasts->Take();
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view);
        const std::vector<QString> toasts = m_toasts->Take();
        EXPECT_NE(toasts.end(),
                  std::find(toasts.begin(), toasts.end(), QStringLiteral("Lobby No camera configure privilege.")))
            << type;
        EXPECT_FALSE(PagesEnabled(view)) << type;
        EXPECT_EQ(1, view->Session().currentPage) << type;
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
    m_live->GetChannelHandle()->SetChannelType(Kelo7310::CChannel::Analog);
}

TEST_F(StreamConfigViewTest, WithoutTheDeviceRightHostDeviceStaysDisabled) {
    // The camera's right is granted but no right on the device, which separates the pages from the
    // host device button.
    Grant(tagPermissionData::CameraConfiguration, m_live);
    // The preview right too, so that no toast of the preview comes.
    Grant(tagPermissionData::Preview, m_live);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(PagesEnabled(view));
    EXPECT_FALSE(Form(view).m_pBtnDvrCfg->isEnabled());
    EXPECT_TRUE(m_toasts->Take().empty());
}

// ---- the change question -----------------------------------------------------------

TEST_F(StreamConfigViewTest, AnEditedPageAsksBeforeItIsLeftAndSavesOrRestoresByTheAnswer) {
    struct Case {
        const char* name;
        int answer;
        int saves;
        int shows;  // after the first showing
        uint8_t kept;
    };
    // Confirmed: the edit to 77 is saved, both copies end at 77, and the page is not shown again.
    // Declined: nothing is saved, working goes back to the device's 40, and one more showing puts
    // that on the widgets.
    const Case cases[] = {
        {"confirmed", 1, 1, 0, 77},
        {"declined", 0, 0, 1, 40},
    };
    for (const Case& c : cases) {
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view);
        TestPage quality;
        view->SetPageSteps(2, quality.Steps());
        Form(view).btnQuality->click();
        ASSERT_EQ(1, quality.shows);
        m_questions.clear();
        m_answer = c.answer;
        // Set only after the first visit, so the read has already stored 40 in both copies and
        // this edit is the sole difference.
        quality.edit = [](NET_DVR_AUDIO_INPUT_PARAM& r) { r.byVolume = 77; };
        // Leaving the page starts the chain of take, comparison and question; the change to page 5
        // then goes through under either answer.
        Form(view).btnMotion->click();
        ASSERT_EQ(1u, m_questions.size()) << c.name;
        EXPECT_EQ(QStringLiteral("Quality settings modified, do you want to save now?"), m_questions[0]) << c.name;
        EXPECT_EQ(c.saves, quality.saves) << c.name;
        EXPECT_EQ(1 + c.shows, quality.shows) << c.name;
        EXPECT_EQ(c.kept, quality.record.working.byVolume) << c.name;
        EXPECT_EQ(c.kept, quality.record.device.byVolume) << c.name;
        EXPECT_EQ(5, view->Session().currentPage) << c.name;
        // Drops the view that holds this round's page steps, so the next case starts with a new
        // one.
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

TEST_F(StreamConfigViewTest, EqualCopiesAskNothingAndLeavingTheViewAsksButLeavesWhateverTheAnswer) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    TestPage quality;
    view->SetPageSteps(2, quality.Steps());
    Form(view).btnQuality->click();
    m_questions.clear();
    Form(view).btnPicture->click();
    Form(view).btnQuality->click();
    EXPECT_TRUE(m_questions.empty());

    quality.edit = [](NET_DVR_AUDIO_INPUT_PARAM& r) { r.byAudioInputType = 1; };
    for (int answer : {0, 1}) {
        m_answer = answer;
        m_questions.clear();
        // Flipping the bit keeps this an edit after a confirmed save too: 0 becomes 1, and once 1
        // has been saved the next take turns it into 0. Setting a fixed value would then match the
        // device copy and raise no question.
        quality.edit = [](NET_DVR_AUDIO_INPUT_PARAM& r) { r.byAudioInputType ^= 1; };
        EXPECT_TRUE(view->IsClose()) << answer;
        EXPECT_EQ(1u, m_questions.size()) << answer;
        // The view is brought back to the Quality page, so the next way out starts from a page
        // with an edit.
        view->ShowInTab();
        Form(view).btnQuality->click();
    }
    // A camera change asks too.
    m_questions.clear();
    m_answer = 0;
    // Against the 40 that was read, a volume of 1 is a change. The question is declined and the
    // camera change must still succeed.
    quality.edit = [](NET_DVR_AUDIO_INPUT_PARAM& r) { r.byVolume = 1; };
    ASSERT_TRUE(view->ChangeToStream(m_second));
    EXPECT_EQ(1u, m_questions.size());
}

// ---- read flags ----------------------------------------------------------------------

TEST_F(StreamConfigViewTest, ARefusedDeviceReadLeavesItsRecordUnreadAndTheReadsAfterItAreStillMade) {
    // Opened without a camera change, so the refusal can be set up before the reads for the second
    // camera begin.
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    simctl::LeaveMarkerOnFailedRead(true);
    simctl::FailCommand("dvr", 1028, simctl::kAnyChannel, 23);
    simctl::ClearCallLog();
    ASSERT_TRUE(view->ChangeToStream(m_second));
    const StreamConfigDeviceRecords& records = view->Session().devices;
    EXPECT_FALSE(records.videoOut.read);
    // The record is compared as a whole with zeros, so bytes left behind by the refused read would
    // be noticed even where no single field is checked.
    const std::vector<uint8_t> zeros(sizeof(NET_DVR_VIDEOOUT_V30), 0);
    EXPECT_EQ(0, std::memcmp(&records.videoOut.working, zeros.data(), zeros.size())) << "no rubbish kept";
    EXPECT_TRUE(records.deviceCfg.read);
    EXPECT_TRUE(records.audioInput.read);
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    // The log's size stands for "not found", which the assertion after the loop relies on.
    size_t failedAt = log.size();
    for (size_t i = 0; i < log.size(); ++i) {
        if (!log[i].ok && log[i].detail.find("command=1028 ") != std::string::npos) {
            failedAt = i;
        }
    }
    ASSERT_LT(failedAt, log.size()) << LogText();
    size_t abilitiesAfter = 0;
    // Only calls after the refused one count. In the order checked by the opening test, capability
    // types 1, 10 and 14 follow command 1028, hence at least three.
    for (size_t i = failedAt + 1; i < log.size(); ++i) {
        abilitiesAfter += log[i].function == "NET_DVR_GetDeviceAbility" ? 1 : 0;
    }
    EXPECT_GE(abilitiesAfter, 3u) << LogText();
}

TEST_F(StreamConfigViewTest, ADeviceThatCannotLogInReadsNothing) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // Logged out first, so the view needs a new login and cannot go on with the old session; the
    // dropped connection then makes that login fail.
    m_dvr->Logout();
    ASSERT_TRUE(simctl::DropConnection("dvr"));
    simctl::ClearCallLog();
    // The login attempt waits out its connect time on the program's clock.
    EXPECT_FALSE(kelotest::AdvanceClockDuringCall([&] { return view->GetFirstStreamConfig(); }));
    EXPECT_TRUE(ConfigReads().empty()) << LogText();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetDeviceAbility"));
    // The connection is put back because the fixture still has a view on this recorder to close.
    ASSERT_TRUE(simctl::RestoreConnection("dvr"));
}

// ---- the operation log -----------------------------------------------------------------

TEST_F(StreamConfigViewTest, TheOperationLogQueuesOneRowOfTheCameraAndNoneForADisabledChannel) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    const size_t before = OperationRows().size();
    // Taken just before the save with no clock advance between them, because the row's time is
    // compared for equality. The division by 1000 brings the clock value to the unit of the row.
    const long now = static_cast<long>(ZUL_GetWallTime() / 1000);
    view->SaveStreamConfigOperLog(m_live, Kelo7310::tagOperationLog::StreamPictureQuality, QStringLiteral("Quality"));
    std::vector<kelotest::OperationRow> rows = OperationRows();
    ASSERT_EQ(before + 1, rows.size());
    // The expected row holds, in order, no key of its own, the group, the camera, the time, 600 as
    // the row's value for StreamPictureQuality, the text and the user who is logged in.
    const kelotest::OperationRow expected{
        kelotest::kNoKey, m_hallGroup->GetLSH(), m_live->GetLSH(), now, 600, "Quality", RootKey()};
    EXPECT_EQ(expected, rows.back());

    m_live->GetChannelHandle()->Disable();
    view->SaveStreamConfigOperLog(m_live, Kelo7310::tagOperationLog::StreamPictureQuality, QStringLiteral("Quality"));
    // An empty handle must be ignored in the same way as the disabled channel, so after both calls
    // the count is still one above the start.
    view->SaveStreamConfigOperLog(CHandle<CStream>(), Kelo7310::tagOperationLog::StreamMotion, QStringLiteral("x"));
    EXPECT_EQ(before + 1, OperationRows().size());
    m_live->GetChannelHandle()->Enable();
}

// ---- an empty tree ---------------------------------------------------------------------

TEST_F(StreamConfigViewTest, AnEmptyTreeSelectsNothingOnTheFirstShowing) {
    Groups()->DeleteAll();
    // Calls caused by deleting the groups are dropped, so the empty log below speaks only of the
    // view's opening.
    simctl::ClearCallLog();
    CStreamConfig* view = Open();
    ASSERT_NE(nullptr, view);
    EXPECT_FALSE(Form(view).m_pGroupStreamCmb->GetCurrentIndex().isValid());
    EXPECT_TRUE(view->GetCurrentStream().Empty());
    EXPECT_TRUE(Functions().empty()) << LogText();
    for (int page = 1; page <= 9; ++page) {
        EXPECT_TRUE(view->Session().IsPageUnread(page)) << page;
    }
    // With no camera chosen the read reports failure, and this holds when it is called directly
    // too.
    EXPECT_FALSE(view->GetFirstStreamConfig());
}

// ---- a user switch --------------------------------------------------------------------

TEST_F(StreamConfigViewTest, AUserSwitchReadsTheCameraAgainOnlyWhereAWindowShowsItAndAHiddenViewEndsItsTexts) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    CStreamPreviewWnd* preview = view->Parts().preview;
    ASSERT_NE(nullptr, preview);
    std::strcpy(preview->m_szOSDText[0], "Gate");
    // Text and display flag are set once for both rounds; the drawing mode set inside the loop
    // brings the frame up again each time.
    preview->SetRectDisplay(0, true);
    ClientRestoreMgr* restore = CUiSingleton<ClientRestoreMgr>::Instance();
    restore->Clear();
    QWidget window;
    QWidget frame(&window);
    struct Case {
        const char* name;
        bool inAWindow;
        bool textsKept;
    };
    // The round without a window has to come first, since the entries made for the second stay in
    // the restore manager until the end.
    for (const Case& c : {Case{"in no window", false, true}, Case{"in a window", true, false}}) {
        if (c.inAWindow) {
            restore->RecordWnd(1, &frame, &window);
            // Recording the window is only half of it: this entry says that its frame shows the
            // camera settings page, which is what OnUpdate needs to find.
            restore->InsertValue(1, 0, qKelo7310::struFrameTypeData::CameraConfiguration);
        }
        preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
        ASSERT_FALSE(preview->OsdFrame(0)->isHidden()) << c.name;
        simctl::ClearCallLog();
        // Both effects hang on the window: in none, the camera is not read and the text frame
        // stays; in one, the camera is read again and the frame is hidden.
        view->OnUpdate();
        EXPECT_EQ(c.inAWindow, !ConfigReads().empty()) << c.name << "\n" << LogText();
        EXPECT_EQ(c.textsKept, !preview->OsdFrame(0)->isHidden()) << c.name;
    }
    // The restore manager is a singleton while window and frame are locals, so their entry must go
    // before they are destroyed.
    restore->RemoveWnd(1);
}

// ---- the camera image dialog -----------------------------------------------------------

TEST_F(StreamConfigViewTest, TheAdvancedSlotRunsTheImageDialogOnTheCamerasRecordAndHearsItsRefresh) {
    // Set before the view opens, because capability type 9 is among the first things read for a
    // camera.
    simctl::SetAbilityAnswer("dvr", 9, kelotest::kStreamConfigCameraPara);
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("dvr", 1067, 1, &block));
    // The record is changed on the recorder after the view has opened, so a copy taken at opening
    // would still carry the old byte and fail the comparison with held.
    block[10] = 70;
    ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", 1067, 1, block));

    std::vector<uint8_t> held;
    size_t refreshReads = 0;
    // Runs in place of the dialog's own loop, through the fixture's hook. The dialog's contents
    // can be examined only in here, so the results are copied out to the variables above.
    m_onDialog = [&](QDialog& dialog) {
        auto* ccd = dialog.findChild<CCDParam*>();
        if (ccd == nullptr) {
            return 0;
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(&ccd->SavedRecord());
        // The bytes are copied because the saved record belongs to the dialog's widget, while the
        // comparison is made after the slot has returned.
        held.assign(bytes, bytes + sizeof(NET_DVR_CAMERAPARAMCFG));
        simctl::ClearCallLog();
        // Sent while the dialog is still open and after the log was emptied, so the one read of
        // command 1028 counted below can only be the answer to this signal.
        emit ccd->RefreshStreamConfig();
        const std::vector<std::string> reads = ConfigReads();
        // ConfigReads cuts each text at the space, so whole strings are compared and a longer
        // command number cannot match.
        refreshReads = static_cast<size_t>(std::count(reads.begin(), reads.end(), std::string("command=1028")));
        return 0;
    };
    // The slot is called directly because the button stays hidden and an operator's click cannot
    // be played on it.
    view->OnBtnCCDParamClick();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("CCD Parameters")}, m_dialogTitles);
    EXPECT_EQ(block, held) << "the dialog holds the camera's own record";
    EXPECT_EQ(1u, refreshReads) << "the refresh reads the video output again";
    EXPECT_TRUE(view->Session().rebootNeeded);
    EXPECT_TRUE(view->Session().IsPageUnread(2));
    EXPECT_TRUE(Form(view).m_pBtnCCDParam->isHidden()) << "the button stays hidden";
    EXPECT_TRUE(m_toasts->Take().empty());

    // A record the device refuses: told, and no dialog.
    m_dialogTitles.clear();
    // With the record refused, the slot has nothing to give the dialog: the list of titles stays
    // empty and exactly one toast names the device.
    simctl::FailCommand("dvr", 1067, simctl::kAnyChannel, 23);
    view->OnBtnCCDParamClick();
    EXPECT_TRUE(m_dialogTitles.empty());
    const std::vector<QString> toasts = m_toasts->Take();
    EXPECT_EQ(std::vector<QString>{QStringLiteral("Network anomalies, dvr fails to obtain capability values.")},
              toasts);
    EXPECT_TRUE(Form(view).m_pBtnCCDParam->isHidden());
}

}  // namespace
