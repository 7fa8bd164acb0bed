/*
 * Drives the camera import page through its public handlers and checks what the user gets: cameras
 * made in the group, notices, questions and operation rows. Each fixture test starts with two
 * devices registered and a page built over them; it then picks a target in the group panel and
 * cameras in the device tree, and calls the handler a button would. Helpers fill groups to their
 * limits, script the answers to questions and mark a group as cycling. A handler's return value,
 * its message and the rows it writes are checked separately, because a refused import and one that
 * makes nothing differ in them.
 */
#include <QComboBox>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeviceManage/CAddDvrDialog.h"
#include "DeviceManage/CImportStream.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "Picture/CPictureGroup.h"
#include "ImportGroupFixture.h"
#include "DeviceManage/CImportComboBoxModel.h"
#include "DeviceManage/CImportDevTree.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ui/CountedThreadSteps.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;
using kelotest::kBusinessTestNow;
using kelotest::kNoKey;
using kelotest::OperationRow;

// The import page over a recorder of eight cameras ("nvr8") and a camera
// ("cam"), both logged in, beside the group "hall" of the fixture.
class ImportStreamTest : public kelotest::ImportGroupFixture {
protected:
    // The devices are registered before the page is built, so the page starts with both. The count
    // of operation rows is taken last, which puts whatever the registrations wrote into the
    // baseline and not among a test's own rows.
    void SetUp() override {
        ImportGroupFixture::SetUp();
        m_nvr = Register("nvr8", "192.0.2.40");
        m_cam = Register("cam", "192.0.2.41");
        ASSERT_TRUE(m_nvr->IsLogin());
        m_page = std::make_unique<CImportStream>();
        m_page->resize(1400, 1000);
        m_page->show();
        m_logBefore = OperationRows().size();
    }
    void TearDown() override {
        // The cycling mark sits in a singleton that outlives the test, so it has to be taken back
        // here or the next test would find the group still cycling. Zero means that Cycle() was
        // not called.
        if (m_cycling != 0) {
            Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState().DelGroupCycling(m_cycling);
        }
        // The page goes before the base fixture takes down the devices and groups that the page
        // works on.
        m_page.reset();
        // This test's answers enclose the base's: they go first, or they
        // would bring the base's back after it has taken them away.
        m_hooks.reset();
        ImportGroupFixture::TearDown();
    }

    CImportGroupWidget& GroupPanel() {
        return *m_page->findChild<CImportGroupWidget*>(QStringLiteral("m_pImportGroupWidget"));
    }
    CImportDevTree& Tree() { return *m_page->findChild<CImportDevTree*>(QStringLiteral("m_pDeviceTree")); }
    // The position in the returned vector is the camera position that SelectThumbnails() takes, so
    // Enabled(m_nvr)[4] names the camera that {4} selects.
    static std::vector<CHandle<CChannel>> Enabled(const CHandle<CDevice>& device) {
        std::vector<CHandle<CChannel>> channels;
        device->GetEnableChannels(channels);
        return channels;
    }
    // Selects thumbnails of a device by position (from 0) on the tree.
    void SelectThumbnails(const CHandle<CDevice>& device, std::initializer_list<int> cameras) {
        // The path goes from the device to its row, from the row to the group number at the same
        // position in the tree, and from that number to the thumbnail list. A failed ASSERT leaves
        // only this helper; the calling test runs on.
        const int row = Devices()->GetDeviceRowIndex(device);
        ASSERT_GE(row, 0);
        CPicLabelList* list = nullptr;
        ASSERT_TRUE(Tree().GetPictureGroup()->GetPicListbyLsh(Tree().GetGroupNumbers()[row], &list));
        for (int camera : cameras) {
            // Pictures are numbered from 1 and the callers count from 0: {2, 5} selects pictures 3
            // and 6. Selections add up, so a test that wants a fresh choice calls
            // ClearThumbnails() first.
            list->SetPicSelected(static_cast<unsigned int>(camera + 1));
        }
    }
    void ClearThumbnails() {
        for (unsigned int group : Tree().GetGroupNumbers()) {
            CPicLabelList* list = nullptr;
            if (Tree().GetPictureGroup()->GetPicListbyLsh(group, &list)) {
                list->SetNoSelectedPic();
            }
        }
    }
    // Builds one line of the failure text, the device's name, a colon and the channel's own name.
    // Cameras made by an import are named differently, with an underscore between the two.
    QString Entry(const char* device, const CHandle<CChannel>& channel) {
        return QString::fromLatin1(device) + ": " + QString::fromStdString(channel->GetName());
    }
    // Groups of cameras of devices never logged in, until all groups hold
    // `total`; the group `last` gets the last of them when named.
    void FillCameras(int total, const CHandle<CGroup>& last = CHandle<CGroup>()) {
        // Cameras already present count towards the total. With the three of "hall",
        // FillCameras(1024) has 1021 to make: fifteen groups of 64 and a sixteenth of 61. If the
        // groups already hold the total, nothing is made.
        int held = 0;
        std::vector<CHandle<CGroup>> groups;
        Groups()->GetAllGroups(groups);
        for (const auto& group : groups) {
            held += static_cast<int>(StreamNames(group).size());
        }
        for (int made = 0; held < total; ++made) {
            const int count = std::min(64, total - held);
            // Only the final round can go to `last`, the one whose count reaches the total. For
            // FillCameras(3 + 64, full) the first round already does: 3 held plus 64 gives 67, so
            // all 64 land in `full`. With a larger remainder, `last` would get only what is left
            // after the full rounds.
            const CHandle<CGroup> group =
                !last.Empty() && held + count >= total ? last : Groups()->CreateGroup("fill" + std::to_string(made));
            for (const auto& channel : Channels(OfflineDevice("filler" + std::to_string(made), count))) {
                ASSERT_FALSE(group->CreateStream(channel, static_cast<unsigned long>(-1)).Empty());
            }
            held += count;
        }
    }
    // Answers the questions in turn, each asked text kept.
    void AnswerQuestions(std::vector<int> answers) {
        // Answers are used up from the front, one for each question. Once they run out every
        // further question gets 0, which declines it, so a test need not list trailing refusals.
        // The texts in m_asked are not cleared here; a test that asks in two stages clears them
        // itself.
        m_answers = answers;
        m_hooks.reset();  // an earlier answer's scope ends before this one starts
        // The reset above cannot be left to this assignment: make_unique builds the new scope
        // before the assignment destroys the old one, so the two would overlap.
        m_hooks = std::make_unique<CModalSeam::ScopedHooks>(CModalSeam::MessageHook(), [this](QDialog& dialog) {
            if (auto* question = qobject_cast<CWarningDlg*>(&dialog)) {
                QLabel* label = question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"));
                m_asked.push_back(label != nullptr ? label->text() : QString());
                const int answer = m_answers.empty() ? 0 : m_answers.front();
                if (!m_answers.empty()) {
                    m_answers.erase(m_answers.begin());
                }
                return answer;
            }
            // A dialog other than a question fails the test, but is still answered with a
            // rejection so that the handler under test can return.
            ADD_FAILURE() << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        });
    }
    void Cycle(const CHandle<CGroup>& group) {
        // Only one group is remembered for TearDown() to release, so a test may mark one group at
        // most.
        m_cycling = group->GetLSH();
        Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState().AddGroupCycling(m_cycling,
                                                                                                         {0});
    }

    CHandle<CDevice> m_nvr;
    CHandle<CDevice> m_cam;
    std::unique_ptr<CImportStream> m_page;
    // Key of the group marked by Cycle(), 0 while there is none.
    unsigned m_cycling = 0;
    // Answers still to be given, the next one in front.
    std::vector<int> m_answers;
    std::unique_ptr<CModalSeam::ScopedHooks> m_hooks;
};

// Checks the summary text without a page. The limit flag alone does not choose the reason; the
// camera count of the target group does: 64 blames this group, while 10 with the same flag means
// that the groups together are full. With no failed camera the success text passed in comes back
// unchanged.
TEST(ImportSummaryTest, OneFunctionSaysHowEveryImportWent) {
    struct Case {
        const char* what;
        QStringList failed;
        bool limit;
        int groupCameras;
        QString expected;
        bool failure;
    };
    const Case cases[] = {
        {"nothing failed", {}, false, 3, "Import succeed!", false},
        {"a camera not made", {"dvr: C1"}, false, 3, "Import failed! The failed channel(s) are:\ndvr: C1", true},
        {"the group full",
         {"dvr: C1", "dvr: C2"},
         true,
         64,
         "Import failed! This group has maximum cameras. The failed channel(s) are:\ndvr: C1\ndvr: C2",
         true},
        {"all groups full",
         {"dvr: C1"},
         true,
         10,
         "Import failed! Already has maximum cameras. The failed channel(s) are:\ndvr: C1",
         true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a case passes only if the function
        // writes the flag itself, on success as well as on failure.
        bool failed = !c.failure;
        EXPECT_EQ(c.expected,
                  CImportStream::ImportSummary(c.failed, c.limit, c.groupCameras, "Import succeed!", &failed))
            << c.what;
        EXPECT_EQ(c.failure, failed) << c.what;
    }
}

TEST_F(ImportStreamTest, AddingADeviceStopsAtTwoHundredFiftySix) {
    int dialogs = 0;
    m_other = [&dialogs](QDialog& dialog) {
        EXPECT_NE(nullptr, qobject_cast<CAddDvrDialog*>(&dialog));
        ++dialogs;
        return int(QDialog::Rejected);
    };
    // The fixture's recorder, "nvr8" and "cam" are three.
    for (int i = 3; i < CImportStream::kMaxDevices - 1; ++i) {
        // The loop runs from 3 to 254 and makes 252 devices, which with the three present gives
        // 255, one below the limit.
        OfflineDevice("d" + std::to_string(i), 1);
    }
    // The 256th device may still be added, so the dialog opens. Rejecting it is no error: the
    // handler returns 0, and -1 is kept for the refusal at the limit, where no dialog appears.
    EXPECT_EQ(0, m_page->OnAddDeviceBtnClicked());
    EXPECT_EQ(1, dialogs);
    OfflineDevice("d255", 1);
    EXPECT_EQ(-1, m_page->OnAddDeviceBtnClicked());
    EXPECT_EQ(1, dialogs);
    EXPECT_EQ(std::vector<QString>{"Devices number already achieved maximum."}, m_toasts);
    m_toasts.clear();
}

TEST_F(ImportStreamTest, SelectedCamerasFollowTheCurrentCameraInSelectionOrder) {
    QSignalSpy next(&Tree(), &CImportDevTree::SignalMoveToNextChannel);
    // The current row is "Gate", the first camera of the first group. The two imported cameras
    // must go in directly behind it, at rows 1 and 2, and push "Yard" and "Dock" back.
    GroupPanel().SetCurrentGroupViewIndex(CameraIndex(0, 0));
    SelectThumbnails(m_nvr, {2, 5});
    m_page->OnImportSelectBtnClicked();

    const auto channels = Enabled(m_nvr);
    EXPECT_EQ((std::vector<std::string>{"Gate", "nvr8_" + channels[2]->GetName(), "nvr8_" + channels[5]->GetName(),
                                        "Yard", "Dock"}),
              StreamNames(m_hall));
    EXPECT_EQ(CameraIndex(0, 2), GroupPanel().CurrentGroupViewIndex()) << "the last camera made";
    EXPECT_EQ(0, next.count()) << "two cameras: the thumbnails stay";
    EXPECT_EQ(std::vector<QString>{"Import succeed!"}, m_toasts);
    m_toasts.clear();
    const std::vector<OperationRow> rows = NewRows();
    // One row for each camera made, not one for the whole import.
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(103, rows[0].type);
    EXPECT_EQ("Import Camera", rows[0].content);

    // One camera imported on a group row: appended, and the thumbnails move on.
    ClearThumbnails();
    GroupPanel().SetCurrentGroupViewIndex(GroupRow(0));
    SelectThumbnails(m_cam, {0});
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ("cam_" + Enabled(m_cam)[0]->GetName(), StreamNames(m_hall).back());
    // The signal is sent for an import of a single camera only; the spy still held 0 after the two
    // cameras above.
    EXPECT_EQ(1, next.count());

    // The same camera again: present already, and renamed as such.
    ASSERT_TRUE(m_hall->GetStream(5)->SetName("by hand"));
    m_toasts.clear();
    // The thumbnail selected for the previous import is still selected, so this asks for the same
    // camera. Stream 5 is that camera, behind Gate, the two of "nvr8", Yard and Dock. Although the
    // notice says that it exists, its name is set back from "by hand" to the device and channel
    // form.
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ(std::vector<QString>{"The selected channel(s) are already existed in the group."}, m_toasts);
    m_toasts.clear();
    EXPECT_EQ("cam_" + Enabled(m_cam)[0]->GetName(), StreamNames(m_hall).back());
}

TEST_F(ImportStreamTest, SelectionChecksComeBeforeAnyImport) {
    // No thumbnail is selected until the last part of this test, so the group messages also show
    // that the group is checked before the cameras. "Please select camera." can come only once a
    // single group is chosen.
    GroupPanel().SetCurrentGroupViewIndex(QModelIndex());
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ(-1, m_page->OnImportAllBtnClicked());
    const CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    // The group is also put into the model, which gives it the row that GroupRow(1) addresses.
    GroupModel(CModelManager::kGroupModel)->addGroup(yard);
    SelectRows(GroupPanel(), {GroupRow(0), GroupRow(1)});
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ(-1, m_page->OnImportAllBtnClicked());
    SelectRows(GroupPanel(), {GroupRow(1)});
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ((std::vector<QString>{"Please select a group.", "Please select a group.", "Please select a single group.",
                                    "Please select a single group.", "Please select camera."}),
              m_toasts);
    m_toasts.clear();

    // Two cameras selected, the first a camera: the import goes on.
    SelectRows(GroupPanel(), {CameraIndex(0, 0), CameraIndex(0, 1)});
    SelectThumbnails(m_cam, {0});
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ(std::vector<QString>{"Import succeed!"}, m_toasts);
    m_toasts.clear();
    EXPECT_TRUE(NewRows().size() == 1u);
}

TEST_F(ImportStreamTest, AFullGroupRefusesTheCameraWithTheExactText) {
    const CHandle<CGroup> full = Groups()->CreateGroup("full");
    GroupModel(CModelManager::kGroupModel)->addGroup(full);
    // "hall" holds 3 cameras, so a total of 67 puts exactly 64 into "full".
    FillCameras(3 + 64, full);
    GroupPanel().SetCurrentGroupViewIndex(GroupRow(1));
    SelectThumbnails(m_nvr, {4});
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ(std::vector<QString>{"Import failed! This group has maximum cameras. The failed channel(s) are:\n" +
                                   Entry("nvr8", Enabled(m_nvr)[4])},
              Notices());
    // A camera that could not be made leaves no operation row.
    EXPECT_TRUE(NewRows().empty());
}

TEST_F(ImportStreamTest, WhenAllGroupsHoldTheirMaximumTheReasonSaysSo) {
    // "hall" keeps its 3 cameras and is far from full itself, so the refusal must name the overall
    // limit and not the group's.
    FillCameras(1024);
    GroupPanel().SetCurrentGroupViewIndex(GroupRow(0));
    std::vector<CHandle<CDevice>> devices;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    // Position in the device list plus one, because row 0 of the filter stands for all devices.
    const int camRow = static_cast<int>(std::find(devices.begin(), devices.end(), m_cam) - devices.begin()) + 1;
    m_page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxDevice"))->setCurrentIndex(camRow);
    // Returns 0 although no camera was made: -1 reports that the import never started, and
    // failures of single cameras are told by the text alone.
    EXPECT_EQ(0, m_page->OnImportAllBtnClicked());
    EXPECT_EQ(std::vector<QString>{"Import failed! Already has maximum cameras. The failed channel(s) are:\n" +
                                   Entry("cam", Enabled(m_cam)[0])},
              Notices());
}

TEST_F(ImportStreamTest, TheFilterRowPicksTheDeviceImportAllTakes) {
    // The filter lists the devices in the device manager's order.
    std::vector<CHandle<CDevice>> devices;
    Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(devices);
    CImportComboBoxModel* filter = m_page->FilterModel();
    ASSERT_EQ(static_cast<int>(devices.size()) + 1, filter->rowCount());
    for (size_t i = 0; i < devices.size(); ++i) {
        EXPECT_EQ(QString::fromStdString(devices[i]->GetName()), filter->index(static_cast<int>(i) + 1, 0).data()) << i;
    }
    const int camRow = static_cast<int>(std::find(devices.begin(), devices.end(), m_cam) - devices.begin()) + 1;

    const CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    GroupModel(CModelManager::kGroupModel)->addGroup(yard);
    GroupPanel().SetCurrentGroupViewIndex(GroupRow(1));
    m_page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxDevice"))->setCurrentIndex(camRow);
    // The tree counts devices without the "All" row, hence one less than the filter's row.
    EXPECT_EQ(camRow - 1, Tree().GetShownDevice());
    EXPECT_EQ(0, m_page->OnImportAllBtnClicked());
    EXPECT_EQ(std::vector<std::string>{"cam_" + Enabled(m_cam)[0]->GetName()}, StreamNames(yard));
    EXPECT_TRUE(View(GroupPanel())->isExpanded(GroupRow(1)));

    // "All": the recorder's too; the camera is present already.
    m_page->findChild<QComboBox*>(QStringLiteral("m_pComboBoxDevice"))->setCurrentIndex(0);
    EXPECT_EQ(0, m_page->OnImportAllBtnClicked());
    // One camera of "cam" from the first import plus eight of "nvr8". The fixture's own recorder
    // adds none. A camera already present does not turn the result into a failure as long as
    // others are made.
    EXPECT_EQ(9u, StreamNames(yard).size());
    EXPECT_EQ((std::vector<QString>{"Import succeed!", "Import succeed!"}), m_toasts);
    m_toasts.clear();
    m_page->OnImportAllBtnClicked();
    EXPECT_EQ(std::vector<QString>{"The selected channel(s) are already existed in the group."}, m_toasts);
    m_toasts.clear();
}

TEST_F(ImportStreamTest, ImportAllWithoutAnyDeviceConsidersNothing) {
    // The row is looked up again for each removal, since taking out one device can shift the rows
    // of the others.
    ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(m_cam)));
    ASSERT_TRUE(Devices()->RemoveDevice(Devices()->GetDeviceRowIndex(m_nvr)));
    GroupPanel().SetCurrentGroupViewIndex(GroupRow(0));
    // With nothing to make, the page gives the same notice as when every camera is present, and it
    // still returns 0.
    EXPECT_EQ(0, m_page->OnImportAllBtnClicked());
    EXPECT_EQ(std::vector<QString>{"The selected channel(s) are already existed in the group."}, m_toasts);
    m_toasts.clear();
}

TEST_F(ImportStreamTest, ADeclinedCycleQuestionKeepsTheCamerasMadeAndSaysNothing) {
    Cycle(m_hall);
    // Importing a selection asks once for each camera. Two questions are accepted and make two
    // cameras, 3 + 2 = 5; the third is declined and ends the import, so the fourth camera is never
    // asked about.
    AnswerQuestions({1, 1, 0});
    GroupPanel().SetCurrentGroupViewIndex(GroupRow(0));
    SelectThumbnails(m_nvr, {0, 1, 2, 3});
    m_page->OnImportSelectBtnClicked();
    EXPECT_EQ(std::vector<QString>(3, "Some camera under this group is being previewed. Are you sure to stop?"),
              m_asked);
    EXPECT_EQ(5u, StreamNames(m_hall).size()) << "the two made stay";
    EXPECT_TRUE(m_toasts.empty()) << "no summary";

    m_asked.clear();
    // The scripted answers are used up, so this question is declined by default. Importing all
    // asks once for the whole group, with a text of its own, and returns -1 on refusal.
    EXPECT_EQ(-1, m_page->OnImportAllBtnClicked());
    EXPECT_EQ(std::vector<QString>{"This Group is cycle previewing. Are you sure to stop?"}, m_asked);
}

TEST_F(ImportStreamTest, TitleButtonsCheckRightsAndAskBeforeRemovingADeviceInUse) {
    const unsigned key = m_nvr->GetLSH();
    // A camera of the recorder previewed.
    const CHandle<CStream> shown = m_hall->CreateStream(Enabled(m_nvr)[0], static_cast<unsigned long>(-1));
    // Marking the stream as in use is what makes the removal ask first. The answer 0 must leave
    // the device registered and write no row.
    MarkInUse(shown);
    AnswerQuestions({0});
    m_page->OnDeviceTreeRemove(key);
    EXPECT_EQ(std::vector<QString>{"There is some channel at preview or playback in this device. Are you sure to "
                                   "delete?"},
              m_asked);
    EXPECT_FALSE(Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(key).Empty());
    EXPECT_TRUE(NewRows().empty());

    LoginOperator();
    // The buttons take up the operator's rights through OnUpdate(). The handlers below are called
    // directly, past any disabled button, to show that each one checks the right itself.
    m_page->OnUpdate();
    EXPECT_FALSE(m_page->findChild<QPushButton*>(QStringLiteral("m_pImportAllBtn"))->isEnabled());
    EXPECT_FALSE(m_page->findChild<QPushButton*>(QStringLiteral("m_pAddDeviceBtn"))->isEnabled());
    m_page->OnDeviceTreeModify(key);
    m_page->OnDeviceTreeRemove(key);
    m_page->OnDeviceTreeImportToGroup(key);
    m_page->OnDeviceTreeRemoteConfig(key);
    EXPECT_EQ((std::vector<QString>{"No modify device privilege.", "No remove device privilege.",
                                    "No add group privilege.", "No remote config privilege."}),
              m_toasts);
    m_toasts.clear();
    // Still only the question from before the operator logged in: the right to remove is checked
    // before the question, though the camera is still in use.
    EXPECT_EQ(1u, m_asked.size());
}

TEST_F(ImportStreamTest, ADeviceImportedIntoItsOwnGroupMakesTheGroupCurrent) {
    // The group need not exist beforehand; it is created under the device's name, and importing
    // again finds it and adds nothing.
    m_page->OnDeviceTreeImportToGroup(m_nvr->GetLSH());
    const CHandle<CGroup> group = Groups()->FindGroup("nvr8");
    ASSERT_FALSE(group.Empty());
    EXPECT_EQ(8u, StreamNames(group).size());
    EXPECT_EQ(GroupModel(CModelManager::kGroupModel)->GetGroupIndex(group), GroupPanel().CurrentGroupViewIndex());
    EXPECT_EQ(std::vector<QString>{"Import succeed!"}, m_toasts);
    m_toasts.clear();
    m_page->OnDeviceTreeImportToGroup(m_nvr->GetLSH());
    EXPECT_EQ(std::vector<QString>{"All channel(s) of this device are already existed in the group."}, m_toasts);
    m_toasts.clear();
    const std::vector<OperationRow> rows = NewRows();
    // One row for the new group and eight for its cameras. The rows are read after both imports,
    // so the count also shows that the second wrote none.
    ASSERT_EQ(9u, rows.size());
    EXPECT_EQ((OperationRow{kNoKey, group->GetLSH(), kNoKey, kBusinessTestNow, 100, "Add Group", RootKey()}), rows[0]);
}

TEST_F(ImportStreamTest, RemoteConfigurationOfADeviceThatCannotLogInSaysSoAndWritesNoRow) {
    struct Case {
        const char* what;
        // Run just before its case is tried, not when the table is built; otherwise the logouts
        // and the login fault would all be in force from the first case on.
        std::function<CHandle<CDevice>()> device;
    };
    const Case cases[] = {
        {"connection dropped",
         [this] {
             m_cam->Logout();
             EXPECT_TRUE(simctl::DropConnection("cam"));
             return m_cam;
         }},
        {"login refused",
         [this] {
             m_nvr->Logout();
             simctl::FailNextCall("NET_DVR_Login_V30", NET_DVR_PASSWORD_ERROR, 1000);
             return m_nvr;
         }},
        {"nobody at the address", [] { return OfflineDevice("ghost", 2); }},
    };
    // The thumbnail loader logs devices in to picture them: it must be done
    // with the page's first pictures before a device is logged out here.
    CLoadPicThread* loader = Tree().GetLoader();
    ASSERT_NE(nullptr, loader);
    ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*loader, CLoadPicThread::kLingerMs));
    int windows = 0;
    m_other = [&windows](QDialog&) {
        ++windows;
        return int(QDialog::Rejected);
    };
    for (const Case& c : cases) {
        const CHandle<CDevice> device = c.device();
        // The device must be logged out here, so that opening the configuration depends on a new
        // login.
        ASSERT_FALSE(device->IsLogin()) << c.what;
        kelotest::AdvanceClockDuringCall([&] { m_page->OnDeviceTreeRemoteConfig(device->GetLSH()); });
        // Faults are cleared after each round so that the refused logins of one case cannot decide
        // the next.
        simctl::ClearFaults();
        EXPECT_EQ(std::vector<QString>{"Login failed!"}, Notices()) << c.what;
        EXPECT_TRUE(NewRows().empty()) << c.what << ": no remote setting row";
        EXPECT_EQ(0, windows) << c.what << ": no configuration window";
    }
}

}  // namespace
