// The text frames the window's one preview carries for the OSD page,
// through the recorder's configuration window: the pages after it that
// play in another mode show none of them, nor does the window shown again,
// while the OSD page's own date keeps running.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "Public/Overlay/CTextFrame.h"
#include "Zul.h"
#include "image/ImageDisplayRules.h"
#include "preview/CPreviewDrawPass.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/EventPageFixture.h"
#include "remoteconfig/OsdFrameReturns.h"
#include "simctl/SimControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CStreamPreviewWnd;

constexpr int kOsdFramesEventGroup = 2;
constexpr int kOsdFramesMotionItem = 0;
constexpr int kOsdFramesTamperItem = 1;
constexpr int kOsdFramesVideoLossItem = 2;
constexpr int kOsdFramesImageGroup = 16;
constexpr int kOsdFramesDisplayItem = 4;
constexpr int kOsdFramesRoiItem = 6;
constexpr int kOsdFramesDateSlot = 9;
constexpr int64_t kOsdFramesStart = 1700000000000;

class PreviewOsdFramesTest : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The date the frames show comes from the held clock.
        simctl::SetTime(kOsdFramesStart);
        // Every channel the Display page may open on shows its name and
        // the date, so that the page leaves frames on the preview.
        for (int channel = 33; channel <= 40; ++channel) {
            auto picture = eventpage::DevicePicture(kDemoRecorderId, channel);
            picture->dwShowChanName = 1;
            picture->dwShowOsd = 1;
            eventpage::WriteDevicePicture(kDemoRecorderId, channel, *picture);
        }
        // The demo recorder answers no region-of-interest document: it is
        // given a camera's, so that its page plays in its own mode.
        QFile roi(QStringLiteral(":/kelosim/abilities/roi.xml"));
        ASSERT_TRUE(roi.open(QIODevice::ReadOnly));
        simctl::SetAbilityAnswer(kDemoRecorderId, 17, roi.readAll().toStdString());
    }

    CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(m_handle);
    }

    // The slots whose frames are shown now.
    std::vector<int> ShownFrames() const {
        QCoreApplication::processEvents();
        std::vector<int> shown;
        for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
            const YKConfig::CTextFrame* frame = Preview()->OsdFrame(slot);
            if (frame != nullptr && frame->isVisible()) {
                shown.push_back(slot);
            }
        }
        return shown;
    }

    // On the Display page with its frames up, come from another page.
    void VisitDisplay() {
        Visit(kOsdFramesMotionItem, kOsdFramesEventGroup);
        Visit(kOsdFramesDisplayItem, kOsdFramesImageGroup);
        ASSERT_NE(nullptr, Preview());
        ASSERT_EQ(CStreamPreviewWnd::DRAW_MODE_OSD, Preview()->DrawMode());
        ASSERT_FALSE(ShownFrames().empty()) << "the Display page shows the name and date frames";
    }

    // The window minimised and restored.
    void Restore() {
        Main()->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        Main()->setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
    }

    // The window hidden and shown again, as a host shows it: its page
    // plays again once the window has taken in its device's abilities.
    void ShowAgain() {
        const int runs = DisplayRuns();
        Main()->hide();
        QCoreApplication::processEvents();
        Main()->show();
        WaitDisplayed(runs);
    }

    // The Display page drawing privacy zones.
    void DrawPrivacy() {
        QWidget* page = CurrentPage();
        auto* privacy = page->findChild<QCheckBox*>(QStringLiteral("m_pcheckBox_Tampering"));
        auto* mode = page->findChild<QComboBox*>(QStringLiteral("m_pcomboBox_DrawMode"));
        ASSERT_NE(nullptr, privacy);
        ASSERT_NE(nullptr, mode);
        if (!privacy->isChecked()) {
            QTest::mouseClick(privacy, Qt::LeftButton, {}, QPoint(5, 5));
        }
        ASSERT_TRUE(privacy->isChecked());
        mode->setCurrentIndex(mode->findData(QVariant(YKConfig::ImageDisplayRules::kDrawPrivacy)));
        ASSERT_EQ(CStreamPreviewWnd::DRAW_MODE_PRIVACY, Preview()->DrawMode());
    }
};

// Pages that set their mode before their video starts, and the window
// shown again: none of them shows a frame the Display page left.
TEST_F(PreviewOsdFramesTest, OnlyTheOsdModeShowsTheFramesAfterAVisitToDisplay) {
    ASSERT_NE(nullptr, Open());
    struct Row {
        const char* what;
        std::function<void()> leave;
        CStreamPreviewWnd::DrawModeType mode;
        bool plays;
    };
    const Row rows[] = {
        {"Tampering", [this] { Visit(kOsdFramesTamperItem, kOsdFramesEventGroup); },
         CStreamPreviewWnd::DRAW_MODE_TAMPER, true},
        {"Video Loss", [this] { Visit(kOsdFramesVideoLossItem, kOsdFramesEventGroup); },
         CStreamPreviewWnd::DRAW_MODE_NONE, true},
        {"ROI", [this] { Visit(kOsdFramesRoiItem, kOsdFramesImageGroup); }, CStreamPreviewWnd::DRAW_MODE_ROI, true},
        {"Display in privacy mode", [this] { DrawPrivacy(); }, CStreamPreviewWnd::DRAW_MODE_PRIVACY, true},
        {"Display in privacy mode, minimised and restored",
         [this] {
             DrawPrivacy();
             Restore();
         },
         // The channel host stops the video while the window is down.
         CStreamPreviewWnd::DRAW_MODE_PRIVACY, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(VisitDisplay());
        ASSERT_NO_FATAL_FAILURE(row.leave());
        EXPECT_EQ(row.mode, Preview()->DrawMode());
        EXPECT_EQ(row.plays, Preview()->IsPlaying());
        EXPECT_EQ(std::vector<int>{}, ShownFrames());
    }

    // The motion page sets its mode once it plays; shown again, it still
    // shows no frame.
    ASSERT_NO_FATAL_FAILURE(VisitDisplay());
    Visit(kOsdFramesMotionItem, kOsdFramesEventGroup);
    ASSERT_EQ(CStreamPreviewWnd::DRAW_MODE_MOTION, Preview()->DrawMode());
    ShowAgain();
    EXPECT_EQ(std::vector<int>{}, ShownFrames()) << "Motion, shown again";

    // Back on Display, the date runs with the clock.
    ASSERT_NO_FATAL_FAILURE(VisitDisplay());
    const YKConfig::CTextFrame* date = Preview()->OsdFrame(kOsdFramesDateSlot);
    ASSERT_NE(nullptr, date);
    ASSERT_TRUE(date->isVisible());
    for (int step = 0; step < 2; ++step) {
        const QString before = date->GetShowText();
        for (int frame = 0; frame < 50; ++frame) {
            simctl::AdvanceTime(40);
            simctl::WaitIdle();
            // The player paints its frames, and draws over them, on the
            // GUI thread's tick.
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        // Written by the last frame drawn, at most a frame before now.
        const int64_t now = ZUL_GetWallTime();
        const QByteArray shown = date->GetShowText().toLatin1();
        EXPECT_TRUE(shown == YKConfig::CPreviewDrawPass::OsdTimeText(now) ||
                    shown == YKConfig::CPreviewDrawPass::OsdTimeText(now - 1000))
            << shown.constData();
        EXPECT_NE(before, date->GetShowText());
    }
    EXPECT_TRUE(TakeEvents().empty());
}

// Notes each show and hide of a text frame, as the toolkit hands it out.
class CFrameShows : public QObject {
public:
    CFrameShows() { QCoreApplication::instance()->installEventFilter(this); }
    ~CFrameShows() override { QCoreApplication::instance()->removeEventFilter(this); }
    CFrameShows(const CFrameShows&) = delete;
    CFrameShows& operator=(const CFrameShows&) = delete;

    // The frames' shows and hides since the last call, by frame.
    std::map<const QObject*, std::string> Take() {
        std::map<const QObject*, std::string> seen;
        seen.swap(m_seen);
        return seen;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            qobject_cast<YKConfig::CTextFrame*>(watched) != nullptr) {
            std::string& seen = m_seen[watched];
            seen += seen.empty() ? "" : " ";
            seen += event->type() == QEvent::Show ? "show" : "hide";
        }
        return false;
    }

private:
    std::map<const QObject*, std::string> m_seen;
};

class PreviewOsdFrameReturnsTest : public PreviewOsdFramesTest,
                                   public ::testing::WithParamInterface<osdreturns::SDevice> {
protected:
    // The frames as the toolkit shows them, by slot, text and place from
    // the preview's top left. Read without handling events, so that no
    // draw pass writes the date between this and the record's reading.
    std::vector<std::string> FramesShown() const {
        std::vector<std::string> shown;
        const QPoint preview = Preview()->mapToGlobal(QPoint(0, 0));
        for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
            const YKConfig::CTextFrame* frame = Preview()->OsdFrame(slot);
            if (frame != nullptr && frame->isVisible()) {
                shown.push_back(osdreturns::Described(slot, frame->GetShowText(), "shown", frame->pos() - preview));
            }
        }
        return shown;
    }

    std::vector<std::string> FramesExpected(const osdreturns::SDevice& device) const {
        std::vector<std::string> expected;
        const YKConfig::CPreviewShapeModel shapes = Preview()->Shapes();
        for (const osdreturns::SFrame& frame : device.frames) {
            expected.push_back(osdreturns::Described(frame.slot, osdreturns::SlotText(*Preview(), frame), "shown",
                                                     shapes.OsdSlot(frame.slot).rcPos.topLeft()));
        }
        return expected;
    }

    // How each frame went on the screen since the last call, by slot.
    std::vector<std::string> ShowsOfFrames(CFrameShows& shows) const {
        const std::map<const QObject*, std::string> seen = shows.Take();
        std::vector<std::string> described;
        for (int slot = 0; slot < YKConfig::CPreviewShapeModel::kOsdSlots; ++slot) {
            const auto found = seen.find(Preview()->OsdFrame(slot));
            if (found != seen.end()) {
                described.push_back("slot " + std::to_string(slot) + ": " + found->second);
            }
        }
        return described;
    }

    // Each of the device's frames shown once, nothing else.
    static std::vector<std::string> ShownOnce(const osdreturns::SDevice& device) {
        std::vector<std::string> described;
        for (const osdreturns::SFrame& frame : device.frames) {
            described.push_back("slot " + std::to_string(frame.slot) + ": show");
        }
        return described;
    }
};

// The same walk as on a desktop, back to the Display page from each page
// beside it: each frame shown, with its text, at its place, and shown once
// on the way back, never hidden again in between, which a window manager
// may take as the frame withdrawn.
TEST_P(PreviewOsdFrameReturnsTest, EveryReturnToDisplayShowsEveryFrameOnce) {
    const osdreturns::SDevice& device = GetParam();
    ASSERT_NE(nullptr, Open(device.address));
    CFrameShows shows;
    const auto toDisplay = [&](const std::string& visit) {
        SCOPED_TRACE(visit);
        shows.Take();
        Visit(osdreturns::kDisplayItem, osdreturns::kImageGroup);
        ASSERT_NE(nullptr, Preview());
        ASSERT_EQ(CStreamPreviewWnd::DRAW_MODE_OSD, Preview()->DrawMode());
        // A frame of the video drawn: the date written and the frames laid
        // out for it.
        simctl::AdvanceTime(40);
        simctl::WaitIdle();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const std::vector<std::string> shown = FramesShown();
        EXPECT_EQ(FramesExpected(device), shown);
    };
    // On the offscreen screen the camera's page first fits the window by
    // taking its content into a scroll area, which hides and shows it once:
    // the frames go with it. The returns find the page fitted.
    ASSERT_NO_FATAL_FAILURE(toDisplay("the first visit"));
    for (int round = 1; round <= osdreturns::kRounds; ++round) {
        for (const osdreturns::SPageLeft& left : osdreturns::PagesLeft()) {
            Visit(left.sub, left.group);
            EXPECT_EQ(std::vector<int>{}, ShownFrames()) << left.page;
            const std::string visit = std::string("back from ") + left.page + ", round " + std::to_string(round);
            ASSERT_NO_FATAL_FAILURE(toDisplay(visit));
            EXPECT_EQ(ShownOnce(device), ShowsOfFrames(shows)) << visit;
        }
    }
    EXPECT_TRUE(TakeEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(DemoDevices, PreviewOsdFrameReturnsTest, ::testing::ValuesIn(osdreturns::Devices()),
                         [](const ::testing::TestParamInfo<osdreturns::SDevice>& info) {
                             return std::string(info.param.what);
                         });

}  // namespace
}  // namespace ykremwindow
