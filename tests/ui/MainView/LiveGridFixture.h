#ifndef KELO_TESTS_UI_LIVEVIEW_LIVEGRIDFIXTURE_H
#define KELO_TESTS_UI_LIVEVIEW_LIVEGRIDFIXTURE_H

#include "ui/LiveViewFixture.h"
#include "playback/CInterfaceSplitManager.h"
#include "ResourceModel/CModelManager.h"
#include "Public/CUiSingleton.h"
#include "CViewStoregeManager.h"
#include "Public/ClientRestoreMgr.h"
#include "ResourceModel/CEventModel.h"
#include "MainView/CMainViewContainer.h"
#include "MainView/CMainViewMulit.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "MainView/PreviewPlayWnd.h"
#include "Public/Dialog/CWarningDlg.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "simctl/SimPlayerControl.h"
#include "sim/AdvanceClock.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QVector>

#include <string>
#include <vector>

namespace kelotest {

// The live view over a recorder "grid" of 64 analog channels, logged in, and
// the super user logged in. Pages and play windows start afresh: the pages
// of earlier cases, with the windows they held, are gone, every page is
// closed and the remembered live view is empty.
class LiveGridFixture : public LiveViewFixture {
protected:
    static constexpr int kGridChannels = 64;
    static constexpr int kTypes[4] = {2, 16, 17, 18};

    void SetUp() override {
        LiveViewFixture::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "grid", "address": "192.0.2.80", "password": "Pass1234",
            "serial": "SN-GRID-64", "deviceType": 2201, "analogChannels": 64 })",
                                      &error))
            << error;
        m_grid = AddByIP("grid", "192.0.2.80");
        ASSERT_TRUE(m_grid->Login());
        ASSERT_TRUE(Users()->Login("root", "rootpw"));
        ResetLiveView();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
        m_rowsBefore = Events()->rowCount();
    }
    void TearDown() override {
        ResetLiveView();
        Models()->Clear();
        Models()->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        Models()->AddModel(CModelManager::kMainviewGroupModel, new CMainviewGroupModel(nullptr));
        m_rowsBefore = Events()->rowCount();
        LiveViewFixture::TearDown();
    }

    // The pages go before the process's singletons do: their widgets'
    // timers unregister from a factory that exit would destroy first.
    static void TearDownTestSuite() { Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear(); }

    // Stops everything and closes the pages, each back on the division a
    // new page starts with. The pages and windows stay for the next case:
    // making 64 windows again costs seconds.
    void ResetLiveView() {
        Container()->StopAllWorking();
        for (int type : kTypes) {
            CMainViewMulit* page = Container()->GetMainView(type);
            if (page->IsOpened()) {
                page->SetLayoutType(CInterfaceSplitManager::Split2x2_4);
            }
            page->setParent(nullptr);
            page->hide();
            Container()->CloseMainView(type);
        }
        QCoreApplication::processEvents();
        CUiSingleton<ClientRestoreMgr>::Instance()->Clear();
        Container()->ResetStateSaved();
        WorkState().DelPreviewWorkState();
        WorkState().SetParam(std::string());
    }

    static CMainViewContainer* Container() { return Kelo7310::CSingleton<CMainViewContainer>::Instance(); }
    static CModelManager* Models() { return Kelo7310::CSingleton<CModelManager>::Instance(); }
    static CMainviewGroupModel* TreeModel() {
        return dynamic_cast<CMainviewGroupModel*>(Models()->GetModel(CModelManager::kMainviewGroupModel));
    }
    static Kelo7310::CPreviewWorkState& WorkState() {
        return Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->GetPreviewWorkState();
    }

    // A dome camera of one PTZ channel, logged in, the one camera of a
    // group of its own shown in the live-view tree.
    void AddDome(Kelo7310::CHandle<Kelo7310::CDevice>& dome, Kelo7310::CHandle<Kelo7310::CGroup>& group,
                 Kelo7310::CHandle<Kelo7310::CStream>& camera) {
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "dome", "address": "192.0.2.81", "password": "Pass1234",
            "serial": "SN-DOME-1", "deviceType": 2201, "analogChannels": 1,
            "channels": [ { "number": 1, "name": "Dome", "ptz": true } ] })",
                                      &error))
            << error;
        dome = AddByIP("dome", "192.0.2.81");
        ASSERT_TRUE(dome->Login());
        group = Groups()->CreateGroup("Domes");
        TreeModel()->addGroup(group);
        QCoreApplication::processEvents();
        camera = group->CreateStream(Channels(dome)[0], 0);
        QCoreApplication::processEvents();
    }

    // A group of `count` grid channels from `firstChannel` on, its cameras
    // named "<name> n", shown in the live-view tree as the group page shows
    // a new group: the row first, its cameras as they come.
    Kelo7310::CHandle<Kelo7310::CGroup> GridGroup(const std::string& name, int count, int firstChannel = 0) {
        Kelo7310::CHandle<Kelo7310::CGroup> group = Groups()->CreateGroup(name);
        TreeModel()->addGroup(group);
        QCoreApplication::processEvents();
        const auto channels = Channels(m_grid);
        for (int i = 0; i < count; ++i) {
            Kelo7310::CHandle<Kelo7310::CStream> camera =
                group->CreateStream(channels[static_cast<size_t>(firstChannel + i)], static_cast<unsigned>(i));
            camera->SetName(name + " " + std::to_string(i + 1));
        }
        QCoreApplication::processEvents();
        return group;
    }
    static std::vector<Kelo7310::CHandle<Kelo7310::CStream>> Cameras(const Kelo7310::CHandle<Kelo7310::CGroup>& group) {
        std::vector<Kelo7310::CHandle<Kelo7310::CStream>> cameras;
        group->GetAllStreams(cameras);
        return cameras;
    }

    // Window counts of pages 0..3.
    static std::vector<int> Shares() {
        std::vector<int> shares;
        for (int type : kTypes) {
            shares.push_back(Container()->GetMainView(type)->GetPlayWndCount());
        }
        return shares;
    }

    // Lets the queued preview states through until the window shows (or
    // no longer shows) a preview whose start it reported.
    bool WaitPreviewing(CPreviewPlayWnd* window, bool previewing = true) {
        return kelotest::AdvanceClockUntil(
            [&] { return window->IsPreviewing() == previewing && window->GetHStream().Empty() != previewing; });
    }
    // The camera the window's decoder shows now, as the picture's strip says.
    static uint32_t Shown(CPreviewPlayWnd* window) { return simctl::CameraShown(window->GetPreview()->getPort()); }
    static uint32_t Identity(int channel) { return simctl::PictureIdentity("grid", channel); }

    // The text a question box asks, empty for any other dialog.
    static QString QuestionText(QDialog& dialog) {
        auto* question = qobject_cast<CWarningDlg*>(&dialog);
        QLabel* label = question != nullptr ? question->findChild<QLabel*>(QStringLiteral("m_pInfoLabel")) : nullptr;
        return label != nullptr ? label->text() : QString();
    }

    // An icon as the pixels it shows, to compare with a shipped picture.
    static QImage IconOf(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }
    static QImage Picture(const char* path) { return IconOf(QIcon(QString::fromLatin1(path))); }

    Kelo7310::CHandle<Kelo7310::CDevice> m_grid;
};

}  // namespace kelotest

#endif
