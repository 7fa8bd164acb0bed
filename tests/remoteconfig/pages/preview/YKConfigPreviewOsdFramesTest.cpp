// The text frames the window's one preview carries for the OSD page,
// through the recorder's configuration window: the pages after it that
// play in another mode show none of them, nor does the window shown again,
// while the OSD page's own date keeps running.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

}  // namespace
}  // namespace ykremwindow
