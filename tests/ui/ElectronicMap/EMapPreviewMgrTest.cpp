#include "EMapPreviewFixture.h"

#include "ElectronicMap/CCameraNode.h"
#include "ElectronicMap/CEMapPreviewMgr.h"
#include "ElectronicMap/CEMapPreviewPlayDlg.h"
#include "ElectronicMap/CElectronicMap.h"
#include "simctl/SimPlayerControl.h"
#include "sim/AdvanceClock.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kelo7310::CHandle;
using Kelo7310::CStream;

// A manager on an e-map page, and a hot-spot item per demo camera.
class EMapPreviewMgrTest : public kelotest::EMapPreviewFixture {
protected:
    void SetUp() override {
        EMapPreviewFixture::SetUp();
        m_page = std::make_unique<CElectronicMap>();
        m_mgr = new CEMapPreviewMgr(m_page.get());
        m_mgr->SetEMapWnd(m_page.get());
        for (const auto& camera : {m_ptz, m_fixed, m_nvrCameras[0], m_nvrCameras[1], m_nvrCameras[2], m_offline}) {
            m_nodes.push_back(std::make_unique<CCameraNode>(camera, QString::fromStdString(camera->GetName())));
        }
    }
    void TearDown() override {
        m_nodes.clear();
        m_page.reset();
        EMapPreviewFixture::TearDown();
    }

    CCameraNode* Node(size_t index) { return m_nodes[index].get(); }
    bool Open(size_t index, QPoint at = QPoint(100, 100)) {
        m_mgr->StartToPreview(Node(index), at);
        return m_mgr->IsHotspotPreview(Node(index));
    }
    CEMapPreviewPlayDlg* WndOf(size_t index) { return m_mgr->GetWnd(Node(index)->GetHStream()); }
    std::vector<CHandle<CStream>> OpenCameras() const {
        const auto& list = m_mgr->GetOpenCameras();
        return std::vector<CHandle<CStream>>(list.begin(), list.end());
    }
    std::vector<CHandle<CStream>> CamerasOf(std::initializer_list<size_t> indexes) {
        std::vector<CHandle<CStream>> cameras;
        for (size_t i : indexes) {
            cameras.push_back(Node(i)->GetHStream());
        }
        return cameras;
    }

    std::unique_ptr<CElectronicMap> m_page;
    CEMapPreviewMgr* m_mgr = nullptr;
    std::vector<std::unique_ptr<CCameraNode>> m_nodes;
};

TEST_F(EMapPreviewMgrTest, AFifthCameraClosesTheFirstOpenedEvenWhenItWasOpenedAgain) {
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(Open(i, QPoint(40 * static_cast<int>(i), 50)));
    }
    CEMapPreviewPlayDlg* first = WndOf(0);
    ASSERT_EQ(4, m_mgr->GetAllWnd().size());
    EXPECT_EQ(QStringLiteral("Gate PTZ"), first->GetTitle());

    // Activated again: restarted in its window, moved, no younger.
    ASSERT_TRUE(Open(0, QPoint(700, 300)));
    EXPECT_EQ(first, WndOf(0));
    EXPECT_EQ(QPoint(700, 300), first->pos());
    EXPECT_EQ(4, m_mgr->GetAllWnd().size());
    EXPECT_EQ(CamerasOf({0, 1, 2, 3}), OpenCameras());

    ASSERT_TRUE(Open(4));
    EXPECT_FALSE(m_mgr->IsHotspotPreview(Node(0)));
    EXPECT_EQ(CamerasOf({1, 2, 3, 4}), OpenCameras());
    EXPECT_EQ(first, WndOf(4)) << "the closed window is handed out again";
    EXPECT_EQ(4, m_mgr->GetAllWnd().size());

    // One closed by the operator: the next camera closes no other.
    WndOf(2)->close();
    EXPECT_FALSE(m_mgr->IsHotspotPreview(Node(2)));
    EXPECT_EQ(4, m_mgr->GetAllWnd().size()) << "the window stays in the pool";
    ASSERT_TRUE(Open(0));
    EXPECT_EQ(CamerasOf({1, 3, 4, 0}), OpenCameras());
    for (size_t i : {0, 1, 3, 4}) {
        EXPECT_TRUE(WndOf(i)->isVisible());
        EXPECT_TRUE(WndOf(i)->IsPreviewing());
    }
}

TEST_F(EMapPreviewMgrTest, APopUpGoesExactlyWhereAskedWithTheHotSpotsCaption) {
    ASSERT_TRUE(Open(1, QPoint(5000, -40)));
    CEMapPreviewPlayDlg* window = WndOf(1);
    EXPECT_EQ(QPoint(5000, -40), window->pos()) << "not pulled back onto the screen";
    EXPECT_EQ(m_page.get(), window->parentWidget());
    m_mgr->UpdatePreviewTitle(Node(1)->GetHStream(), QStringLiteral("Front door"));
    EXPECT_EQ(QStringLiteral("Front door"), window->GetTitle());
}

TEST_F(EMapPreviewMgrTest, AFailedOrRefusedStartLeavesNothingOpen) {
    EXPECT_FALSE(kelotest::AdvanceClockDuringCall([&] { return Open(5); })) << "its recorder is offline";
    ASSERT_EQ(1, m_mgr->GetAllWnd().size());
    CEMapPreviewPlayDlg* window = m_mgr->GetAllWnd().first();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(OpenCameras().empty());
    ASSERT_TRUE(Open(1));
    EXPECT_EQ(window, WndOf(1)) << "still free";
    Reported();

    LoginOperator();
    EXPECT_FALSE(Open(0));
    EXPECT_EQ(std::vector<QString>{"Gate PTZ No preview privilege."}, Reported());
    EXPECT_EQ(1, m_mgr->GetAllWnd().size());
}

TEST_F(EMapPreviewMgrTest, AnEditedHotSpotMovesItsPopUpToTheNewCamera) {
    ASSERT_TRUE(Open(1));
    CEMapPreviewPlayDlg* window = WndOf(1);
    CHandle<CStream> next = Node(2)->GetHStream();
    m_mgr->UpdatePreivewStream(Node(1)->GetHStream(), next, QStringLiteral("Ch33"));
    EXPECT_FALSE(m_mgr->IsHotspotPreview(Node(1)));
    EXPECT_EQ(window, WndOf(2));
    EXPECT_EQ(CamerasOf({2}), OpenCameras());
    EXPECT_EQ(next, window->GetStreamPreview()->m_hStream);
    EXPECT_EQ(QStringLiteral("Ch33"), window->GetTitle());

    // To a camera that does not start: open without video, unmanaged.
    CHandle<CStream> offline = Node(5)->GetHStream();
    kelotest::AdvanceClockDuringCall([&] {
        m_mgr->UpdatePreivewStream(next, offline, QStringLiteral("Gate"));
        return true;
    });
    EXPECT_TRUE(OpenCameras().empty());
    EXPECT_FALSE(m_mgr->IsHotspotPreview(Node(5)));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->IsPreviewing());
    // An unknown old camera, or no new one: nothing.
    CHandle<CStream> none;
    m_mgr->UpdatePreivewStream(Node(3)->GetHStream(), none, QString());
    EXPECT_TRUE(OpenCameras().empty());
}

TEST_F(EMapPreviewMgrTest, ARemovedHotSpotClosesItsPopUpOnlyWhileItsChannelIsEnabled) {
    ASSERT_TRUE(Open(1));
    ASSERT_TRUE(Open(0));
    Kelo7310::CChannel* channel = m_fixed->GetChannelHandle().operator->();
    channel->Disable();
    m_mgr->CloseRemovedCamera(m_fixed);
    EXPECT_TRUE(m_mgr->IsHotspotPreview(Node(1)));
    EXPECT_TRUE(WndOf(1)->isVisible());
    channel->Enable();
    CEMapPreviewPlayDlg* window = WndOf(1);
    m_mgr->CloseRemovedCamera(m_fixed);
    EXPECT_FALSE(m_mgr->IsHotspotPreview(Node(1)));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(CamerasOf({0}), OpenCameras());
    m_mgr->CloseRemovedCamera(CHandle<CStream>());
    EXPECT_EQ(CamerasOf({0}), OpenCameras());
}

TEST_F(EMapPreviewMgrTest, HiddenWithThePageTheyComeBackOnlyWhilePlayingAndCloseAllStopsThem) {
    ASSERT_TRUE(Open(0));
    ASSERT_TRUE(Open(1));
    m_mgr->HideAllWnd();
    for (CEMapPreviewPlayDlg* window : m_mgr->GetAllWnd()) {
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(window->IsPreviewing()) << "they keep streaming";
    }
    EXPECT_EQ(m_mgr->GetAllWnd().first(), m_mgr->FindNoUsedPreviewWnd()) << "every hidden one is free";
    WndOf(0)->StopPreview();
    m_mgr->ShowAllPlayingWnd();
    EXPECT_FALSE(WndOf(0)->isVisible());
    EXPECT_TRUE(WndOf(1)->isVisible());

    m_mgr->HideAllWnd();
    m_mgr->CloseAllWnd();
    EXPECT_TRUE(OpenCameras().empty());
    EXPECT_FALSE(m_mgr->IsHotspotPreview(Node(1)));
    for (CEMapPreviewPlayDlg* window : m_mgr->GetAllWnd()) {
        EXPECT_FALSE(window->IsPreviewing());
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(kelotest::AdvanceClockUntil([] { return simctl::LiveStreamCount() == 0; }))
        << simctl::LiveStreamCount();
}

TEST_F(EMapPreviewMgrTest, AHotSpotOpensItsCameraBesideItAndSnapshotsReachThePage) {
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    view.resize(400, 300);
    view.show();
    auto* map = scene.addRect(0, 0, 800, 600);
    auto* node = new CCameraNode(&view, map);
    node->SetHStream(m_fixed);
    node->setPos(40, 30);
    node->ShowVideo();
    EXPECT_TRUE(m_mgr->GetOpenCameras().isEmpty()) << "no manager yet";
    node->SetPreviewMgr(m_mgr);
    QPointF corner;
    ASSERT_TRUE(node->GetScreenPos(corner));
    EXPECT_EQ(view.viewport()->mapToGlobal(view.mapFromScene(QPointF(130, 30))), corner.toPoint());
    node->ShowVideo();
    CEMapPreviewPlayDlg* window = m_mgr->GetWnd(m_fixed);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(corner.toPoint(), window->pos());

    QSignalSpy notices(CBusinessInterfaceMgr::Instance(),
                       &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom);
    ASSERT_TRUE(
        kelotest::AdvanceClockUntil([&] { return simctl::FramesShown(window->GetStreamPreview()->getPort()) > 0; }));
    window->Snapshot();
    ASSERT_EQ(1, notices.count());
    EXPECT_TRUE(QFile::exists(notices.at(0).at(0).toString()));
    EXPECT_EQ(m_page.get(), notices.at(0).at(1).value<QWidget*>());
}

}  // namespace
