#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DevicePageFixture.h"
#include "Picture/CPicLabel.h"
#include "Picture/CPicLabelList.h"
#include "Picture/CPictureGroup.h"
#include "Picture/CTitleBar.h"
#include "DeviceManage/CImportDevTree.h"
#include "DeviceManage/CLoadPicThread.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/UserMgr/CUser.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/Button/CPushButton.h"
#include "playback/CPreviewPlayDlg.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "sim/AdvanceClock.h"
#include "ui/CountedThreadSteps.h"

namespace {

using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;
using Kelo7310::tagPermissionData;
using kelotest::DevicePageFixture;

std::string StoredPath(const CHandle<CChannel>& channel) { return channel->GetChannelData().PicturePath; }

class ImportDevTreeTest : public DevicePageFixture {
protected:
    void SetUp() override {
        DevicePageFixture::SetUp();
        // The fixture's own recorder is listed first; the devices a test
        // registers follow it.
        m_base = Devices()->rowCount();
    }
    void TearDown() override {
        delete m_tree;
        m_tree = nullptr;
        DevicePageFixture::TearDown();
    }

    CImportDevTree& Tree() {
        if (m_tree == nullptr) {
            m_tree = new CImportDevTree();
            m_tree->resize(800, 600);
        }
        return *m_tree;
    }
    static std::vector<CHandle<CChannel>> Enabled(const CHandle<CDevice>& device) {
        std::vector<CHandle<CChannel>> channels;
        device->GetEnableChannels(channels);
        return channels;
    }
    // Lets the loader end its linger and waits for it.
    void FinishLoader() {
        CLoadPicThread* loader = Tree().GetLoader();
        ASSERT_NE(nullptr, loader);
        ASSERT_TRUE(kelotest::AdvanceClockUntilEnded(*loader, CLoadPicThread::kLingerMs));
    }
    // Every camera of the devices has its stored picture on disk.
    static bool Captured(const std::vector<CHandle<CDevice>>& devices) {
        for (const auto& device : devices) {
            for (const auto& channel : Enabled(device)) {
                const std::string path = StoredPath(channel);
                if (path.empty() || !QFile::exists(QString::fromStdString(path))) {
                    return false;
                }
            }
        }
        return true;
    }
    // The group's pictures as the panel plans them (the tree is shown).
    QList<QString> GroupPaths(unsigned int group) {
        Tree().show();
        QList<QString> paths;
        for (const tagGroupPicInfo& entry : Tree().GetPictureGroup()->GetPagePlan()) {
            if (entry.uiGroupLsh == group) {
                paths += entry.listPicPath;
            }
        }
        return paths;
    }

    // The group number of the k-th device the test registered.
    unsigned Group(int k) { return Tree().GetGroupNumbers().value(m_base + k); }

    CImportDevTree* m_tree = nullptr;
    int m_base = 0;
};

TEST_F(ImportDevTreeTest, TakesPicturesOneAtATimeInRequestOrder) {
    const auto nvr = Register("nvr8", "192.0.2.40");
    const auto cam = Register("cam", "192.0.2.41");
    simctl::ClearCallLog();
    ASSERT_EQ(0, Tree().SetModel(Devices()));
    EXPECT_TRUE(Tree().IsRefreshing());
    // The clock stands: the loader, once at rest, lingers with every camera
    // pictured.
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_TRUE(Captured({nvr, cam}));
    FinishLoader();

    std::vector<std::string> expected;
    for (int channel = 1; channel <= 8; ++channel) {
        expected.push_back(std::to_string(nvr->GetUserID()) + " channel=" + std::to_string(channel));
    }
    expected.push_back(std::to_string(cam->GetUserID()) + " channel=1");
    std::vector<std::string> captures;
    uint64_t thread = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function != "NET_DVR_CaptureJPEGPicture" || !call.ok) {
            continue;
        }
        captures.push_back(std::to_string(call.login) + " " + call.detail.substr(0, call.detail.find(' ')));
        EXPECT_TRUE(thread == 0 || thread == call.thread) << "one loader thread";
        thread = call.thread;
    }
    EXPECT_EQ(expected, captures);
    EXPECT_EQ(0, simctl::PeakCallsInProgress("NET_DVR_CaptureJPEGPicture") > 1 ? 1 : 0) << "one capture at a time";

    // With the loader ended the pass completes every group and stops.
    Tree().LoadPicture();
    EXPECT_TRUE(Tree().GetPendingPictures().isEmpty());
    EXPECT_FALSE(Tree().IsRefreshing());
    EXPECT_EQ(QString::fromStdString(StoredPath(Enabled(cam)[0])), GroupPaths(Group(1)).value(0));
}

TEST_F(ImportDevTreeTest, ADeviceWithItsFilesCompletesOnTheFirstPass) {
    const auto cam = Register("cam", "192.0.2.41");
    const auto nvr = Register("nvr8", "192.0.2.40");
    // The camera's picture is there from an earlier visit; the recorder's
    // captures never succeed while the loader runs.
    Tree().SetModel(Devices());
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_TRUE(Captured({cam}));
    FinishLoader();
    simctl::DropConnection("nvr8");
    Tree().UpdateOneDevice(cam);
    Tree().UpdateOneDevice(nvr);
    ASSERT_TRUE(Tree().GetLoader()->IsRunning());

    const unsigned camGroup = Group(0);
    const unsigned nvrGroup = Group(1);
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_EQ(0, Tree().GetLoader()->PendingCount());
    Tree().LoadPicture();
    EXPECT_EQ(QList<unsigned>({nvrGroup}), Tree().GetPendingPictures().keys());
    EXPECT_EQ(QList<QString>({QString::fromStdString(StoredPath(Enabled(cam)[0]))}), GroupPaths(camGroup));
    EXPECT_TRUE(Tree().IsRefreshing()) << "the recorder still waits";

    // Once the loader has ended, every gap gets the default picture.
    Tree().StopAll();
    EXPECT_FALSE(Tree().GetLoader()->IsRunning());
    Tree().LoadPicture();
    EXPECT_TRUE(Tree().GetPendingPictures().isEmpty());
    EXPECT_FALSE(Tree().IsRefreshing());
    QList<QString> defaults;
    for (int i = 0; i < 8; ++i) {
        defaults << CImportDevTree::DefaultPicturePath();
    }
    EXPECT_EQ(defaults, GroupPaths(nvrGroup));
    EXPECT_TRUE(CImportDevTree::DefaultPicturePath().endsWith("ChannelPicture/example_pic.png"));
}

// A request that comes while the worker decides to end is taken, by that
// run or by a new one: none is left queued with no worker.
TEST_F(ImportDevTreeTest, NoRequestIsStrandedWhileTheLoaderEnds) {
    CLoadPicThread loader;
    std::atomic<bool> done{false};
    std::thread stepper([&] {
        while (!done.load()) {
            ZUL_Clock_Advance(CLoadPicThread::kLingerMs);
            QThread::yieldCurrentThread();
        }
    });
    for (int i = 0; i < 2000; ++i) {
        loader.ApplyPicture(CHandle<CDevice>(), CHandle<CChannel>());
        if (i % 7 == 0) {
            QThread::yieldCurrentThread();
        }
    }
    // The stepper moves the clock at moments of its own, not when the worker
    // rests: the race is between a request and the worker's decision to end.
    const bool ended = loader.wait(kelotest::kWorkerHangGuardMs);
    done.store(true);
    stepper.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(0, loader.PendingCount());
    EXPECT_FALSE(loader.IsRunning());
}

// A camera asked for while the worker lingers is pictured at once; the test
// never moves the clock, so the linger never runs out by itself.
TEST_F(ImportDevTreeTest, ARequestWhileTheLoaderLingersIsTakenAtOnce) {
    const auto cam = Register("cam", "192.0.2.41");
    const auto channel = Enabled(cam).at(0);
    simctl::ClearCallLog();
    CLoadPicThread loader;
    loader.ApplyPicture(cam, channel);
    const auto captures = [] { return simctl::CountCalls("NET_DVR_CaptureJPEGPicture"); };
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_EQ(1u, captures());
    ASSERT_EQ(0, simctl::CallsInProgress("NET_DVR_CaptureJPEGPicture"));
    ASSERT_EQ(0, loader.PendingCount());
    ASSERT_TRUE(loader.IsRunning()) << "the worker lingers";
    // The request wakes the lingering worker, which counts as busy from the
    // hand-over on: the rest that follows is the one after the capture.
    loader.ApplyPicture(cam, channel);
    ASSERT_TRUE(kelotest::SettleClock());
    EXPECT_EQ(2u, captures());
    EXPECT_TRUE(loader.IsRunning());
}

TEST_F(ImportDevTreeTest, StopAllDoesNotSitOutTheLinger) {
    Register("cam", "192.0.2.41");
    Tree().SetModel(Devices());
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_EQ(0, Tree().GetLoader()->PendingCount());
    const int64_t before = simctl::Now();
    Tree().StopAll();  // the clock is held: a linger sat out would never end
    EXPECT_TRUE(Tree().GetLoader()->isFinished());
    EXPECT_EQ(before, simctl::Now());
}

// The operator removes a device while the loader pictures its camera: the
// removal waits for the capture instead of freeing the camera under it.
TEST_F(ImportDevTreeTest, ADeviceRemovedWhileItsCameraIsPicturedGoesAfterTheCapture) {
    const auto cam = Register("cam", "192.0.2.41");
    simctl::SetCallLatency("NET_DVR_CaptureJPEGPicture", 300000);
    Tree().SetModel(Devices());
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_EQ(1, simctl::CallsInProgress("NET_DVR_CaptureJPEGPicture"));
    // The capture's latency runs out only once the removal has begun.
    bool done = false;
    ASSERT_TRUE(
        kelotest::AdvanceClockDuring([&] { done = Devices()->RemoveDevice(m_base); }, [&cam] { return cam.Empty(); }));
    EXPECT_EQ(0, simctl::CallsInProgress("NET_DVR_CaptureJPEGPicture")) << "deleted while the capture ran";
    simctl::SetCallLatency("NET_DVR_CaptureJPEGPicture", 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(m_base, Devices()->rowCount());
}

TEST_F(ImportDevTreeTest, EveryTitleButtonNamesItsOwnDevice) {
    Register("nvr8", "192.0.2.40");
    const auto gone = Register("cam", "192.0.2.41");
    Register("new1", "192.0.2.51");
    Mgr()->Delete(gone);  // its row stays, unreadable
    ASSERT_EQ(0, Tree().SetModel(Devices()));
    ASSERT_EQ(m_base + 3, Tree().GetGroupNumbers().size());
    EXPECT_EQ(0u, Group(1)) << "the unreadable row keeps its place without a group";
    EXPECT_FALSE(Tree().ShowDeviceAllOrOnlyOne(m_base + 1));

    Register("new2", "192.0.2.52");                                                             // inserted
    ASSERT_TRUE(Devices()->RemoveDevice(m_base));                                               // removed
    Devices()->setData(Devices()->index(m_base + 2, 1), QStringLiteral("x"), Qt::DisplayRole);  // changed
    ASSERT_EQ(Devices()->rowCount(), Tree().GetGroupNumbers().size());
    ASSERT_EQ(Devices()->rowCount(), Tree().GetDeviceEntries().size());

    QSignalSpy fresh(&Tree(), &CImportDevTree::SignalDeviceTreeFresh);
    for (int row = 0; row < Devices()->rowCount(); ++row) {
        const unsigned group = Tree().GetGroupNumbers()[row];
        const CHandle<CDevice> device = Devices()->GetDevice(row);
        if (group == 0) {
            continue;
        }
        fresh.clear();
        Tree().OnTitleBtnClicked(CImportDevTree::BtnRefresh, group);
        ASSERT_EQ(1, fresh.size()) << row;
        EXPECT_EQ(device->GetLSH(), fresh[0][0].toUInt()) << row;
    }
    fresh.clear();
    Tree().OnTitleBtnClicked(5, Group(1));
    Tree().OnTitleBtnClicked(CImportDevTree::BtnRefresh, 0);
    Tree().OnTitleBtnClicked(CImportDevTree::BtnRefresh, 999);
    EXPECT_EQ(0, fresh.size());
}

TEST_F(ImportDevTreeTest, TheButtonsFollowTheRights) {
    const auto first = Register("nvr8", "192.0.2.40");
    Register("cam", "192.0.2.41");
    ASSERT_NE(nullptr, Users()->RegisterUser("boss", "bosspw", Kelo7310::tagUserData::Admin));
    Kelo7310::CUser* boss = Users()->FindUserByName("boss");
    ASSERT_TRUE(Users()->Login("boss", "bosspw"));
    struct Case {
        bool manage;         // 300
        bool group;          // 301
        bool config;         // 100 on the recorder
        const char* states;  // buttons 0-4 of the recorder's bar, then of the camera's
    };
    const Case cases[] = {
        {false, false, false, "--E-- --E--"}, {true, false, false, "EEE-- EEE--"}, {false, true, false, "--EE- --EE-"},
        {false, false, true, "--E-E --E--"},  {true, true, true, "EEEEE EEEE-"},
    };
    Tree().SetModel(Devices());
    Tree().show();
    for (const Case& c : cases) {
        boss->DelAllPermises();
        if (c.manage) {
            ASSERT_TRUE(boss->SetPermis(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam));
        }
        if (c.group) {
            ASSERT_TRUE(boss->SetPermis(tagPermissionData::GroupManagement, Kelo7310::CUser::s_uNoneParam));
        }
        if (c.config) {
            ASSERT_TRUE(boss->SetPermis(tagPermissionData::DeviceParameterConfiguration, first->GetLSH()));
        }
        Tree().UpdateStatus();
        std::string states;
        for (unsigned group : Tree().GetGroupNumbers().mid(m_base)) {
            if (!states.empty()) {
                states += ' ';
            }
            CTitleBar* bar = nullptr;
            for (CTitleBar* candidate : Tree().GetPictureGroup()->GetTitleBars()) {
                if (candidate->isVisible() && candidate->GetLsh() == group) {
                    bar = candidate;
                }
            }
            ASSERT_NE(nullptr, bar) << group;
            for (int button = 0; button < 5; ++button) {
                states += bar->Button(button)->isEnabled() ? 'E' : '-';
            }
        }
        EXPECT_EQ(c.states, states) << "300 " << c.manage << " 301 " << c.group << " 100 " << c.config;
    }
}

TEST_F(ImportDevTreeTest, ShowsAllDevicesOrOne) {
    Register("nvr8", "192.0.2.40");
    Register("cam", "192.0.2.41");
    Tree().SetModel(Devices());
    const unsigned camGroup = Group(1);
    struct Step {
        int index;
        bool result;
        int shown;
    };
    const int nvr = m_base;
    const int cam = m_base + 1;
    const Step steps[] = {
        {cam + 1, false, -1},                    // past the last device
        {cam, true, cam},     {cam, true, cam},  // the same again changes nothing
        {nvr, true, nvr},     {-1, true, -1},   {-5, true, -1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.result, Tree().ShowDeviceAllOrOnlyOne(step.index)) << step.index;
        EXPECT_EQ(step.shown, Tree().GetShownDevice()) << step.index;
    }
    Tree().ShowDeviceAllOrOnlyOne(cam);
    for (const tagGroupPicInfo& entry : Tree().GetPictureGroup()->GetPagePlan()) {
        EXPECT_EQ(entry.uiGroupLsh == camGroup, entry.uiPageNum != 0) << entry.uiGroupLsh;
    }
}

// The page's picture list holds only its part of a group that goes on over
// pages; its pictures stand for the cameras after those on earlier pages.
TEST_F(ImportDevTreeTest, AGroupContinuedOnPageTwoMapsToItsOwnCameras) {
    const auto nvr = Register("nvr8", "192.0.2.40");
    const auto cam = Register("cam", "192.0.2.41");
    Tree().resize(320, 260);
    Tree().show();
    Tree().SetModel(Devices());
    ASSERT_TRUE(kelotest::SettleClock());
    ASSERT_TRUE(Captured({nvr, cam}));
    ASSERT_EQ(0, Tree().GetLoader()->PendingCount());
    const unsigned nvrGroup = Group(0);
    const unsigned camGroup = Group(1);
    CPictureGroup* panel = Tree().GetPictureGroup();
    ASSERT_GE(panel->GetPageCount(), 2u);
    panel->ShowGroupPage(2);
    const int before = panel->GetPicCountBefore(nvrGroup);
    ASSERT_GT(before, 0) << "the recorder's group goes on over page 2";
    ASSERT_LT(before, 8);

    // The first camera's picture is still missing, so the group waits and
    // the pass fills the pictures on show one by one.
    const auto channels = Enabled(nvr);
    QFile::remove(QString::fromStdString(StoredPath(channels[0])));
    Tree().LoadPicture();
    CPicLabelList* list = nullptr;
    ASSERT_TRUE(panel->GetPicListbyLsh(nvrGroup, &list));
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    ASSERT_FALSE(labels.isEmpty());
    for (int i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(QString::fromStdString(StoredPath(channels[before + i])), labels[i]->GetPicPath()) << i;
    }

    // Selection: the last picture of the recorder on this page, and the
    // camera's picture when it is on this page too.
    list->SetPicSelected(labels.last()->GetPicLsh());
    CPicLabelList* camList = nullptr;
    const bool camShown = panel->GetPicListbyLsh(camGroup, &camList);
    if (camShown) {
        QList<CPicLabel*> camLabels;
        camList->GetPicLabels(&camLabels);
        camList->SetPicSelected(camLabels.first()->GetPicLsh());
    }
    QList<CHandle<CChannel>> selected;
    ASSERT_TRUE(Tree().GetSelPicHChannel(&selected));
    QList<CHandle<CChannel>> expected{channels[before + labels.size() - 1]};
    if (camShown) {
        expected << Enabled(cam)[0];  // the higher group number comes second
    }
    EXPECT_EQ(expected, selected);
    EXPECT_FALSE(Tree().GetSelPicHChannel(nullptr));
}

TEST_F(ImportDevTreeTest, TwoSelectedGroupsGiveTheLowerNumbersChannelsFirst) {
    const auto nvr = Register("nvr8", "192.0.2.40");
    const auto cam = Register("cam", "192.0.2.41");
    Tree().show();
    Tree().SetModel(Devices());
    CPictureGroup* panel = Tree().GetPictureGroup();
    CPicLabelList* camList = nullptr;
    CPicLabelList* nvrList = nullptr;
    ASSERT_TRUE(panel->GetPicListbyLsh(Group(1), &camList));
    ASSERT_TRUE(panel->GetPicListbyLsh(Group(0), &nvrList));
    camList->SetPicSelected(1);
    nvrList->SetPicSelected(3);
    QList<CHandle<CChannel>> selected;
    ASSERT_TRUE(Tree().GetSelPicHChannel(&selected));
    EXPECT_EQ(QList<CHandle<CChannel>>({Enabled(nvr)[2], Enabled(cam)[0]}), selected);
}

TEST_F(ImportDevTreeTest, TheDoubleClickPreviewsOnlyWithTheRight) {
    Register("cam", "192.0.2.41");
    ASSERT_NE(nullptr, Users()->RegisterUser("boss", "bosspw", Kelo7310::tagUserData::Admin));
    Kelo7310::CUser* boss = Users()->FindUserByName("boss");
    ASSERT_TRUE(Users()->Login("boss", "bosspw"));
    boss->DelAllPermises();
    int shown = 0;
    m_other = [&](QDialog& dialog) {
        EXPECT_NE(nullptr, qobject_cast<CPreviewPlayDlg*>(&dialog));
        ++shown;
        return QDialog::Rejected;
    };
    Tree().show();
    Tree().SetModel(Devices());
    Tree().OnLabelDbClicked(1);
    EXPECT_EQ(0, shown) << "nothing selected";

    CPicLabelList* list = nullptr;
    ASSERT_TRUE(Tree().GetPictureGroup()->GetPicListbyLsh(Group(0), &list));
    list->SetPicSelected(1);
    Tree().OnLabelDbClicked(1);
    EXPECT_EQ(0, shown) << "no preview right";
    EXPECT_EQ(1u, Notices().size());

    ASSERT_TRUE(boss->SetPermis(tagPermissionData::DeviceManagement, Kelo7310::CUser::s_uNoneParam));
    Tree().OnLabelDbClicked(1);
    EXPECT_EQ(1, shown);
    Tree().GetPreviewDialog()->StopPreview();
}

}  // namespace
