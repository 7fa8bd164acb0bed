// The camera settings view's preview of its camera on the simulated
// recorder: started when a camera is shown, refused without the preview
// right, kept while the view is hidden, stopped when it is left; its size
// by the video standard; and each page's drawing tools.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QComboBox>

#include <gtest/gtest.h>

#include "PTZ/CPTZControlWnd.h"
#include "Public/Overlay/CTextFrame.h"
#include "Public/Slider/CSlider.h"
#include "StreamConfig/CStreamPreviewWnd.h"
#include "StreamConfigViewFixture.h"
#include "simctl/SimDeviceControl.h"

namespace stream_config_preview_test {

using Kelo7310::tagPermissionData;

// Runs the whole settings view against the simulated recorder and judges it from the preview
// widget's state, the recorder's call log and the toasts. A preview starts and stops only as the
// simulated clock moves and queued Qt events are delivered, so the tests wait through Previewing
// and AwaitPreview before they judge. The page cases work the form's own buttons, boxes and combo,
// then compare the tool widgets gathered by ToolsShown. A view still open at the end is closed by
// the base fixture's TearDown.
class StreamConfigPreviewTest : public kelotest::StreamConfigViewFixture {
protected:
    static bool Previewing(CStreamConfig* view) {
        // Queued events are delivered before the flag is read; a state change still waiting for
        // this thread would otherwise be missed by the clock loops that poll here.
        QCoreApplication::processEvents();
        return view->Parts().preview->IsPreviewing();
    }
    // The preview has started and the view heard it.
    static bool AwaitPreview(CStreamConfig* view) {
        // The playing flag alone is not enough: the PTZ panel gets its camera from the view, so a
        // bound panel shows that the view has handled the start as well.
        return kelotest::AdvanceClockUntil(
            [view] { return Previewing(view) && !view->Parts().ptzPanel->GetStream().Empty(); });
    }
    static std::vector<bool> ToolsShown(CStreamConfig* view) {
        auto& ui = Form(view);
        std::vector<bool> shown;
        // The order here is the order of Case::tools below; a tool added or moved must change in
        // both places.
        for (QWidget* tool :
             {static_cast<QWidget*>(ui.m_plabel_Sensitivity), static_cast<QWidget*>(ui.m_pSlider_Sensitivity),
              static_cast<QWidget*>(ui.m_pbtnWhole), static_cast<QWidget*>(ui.m_pbtnDelete),
              static_cast<QWidget*>(ui.m_pbtnDeleteAll), static_cast<QWidget*>(ui.m_pcomboBox_DrawMode)}) {
            // isHidden tells whether the tool itself was hidden. isVisible would also be false for
            // a shown tool inside a parent that is not on screen.
            shown.push_back(!tool->isHidden());
        }
        return shown;
    }
};

TEST_F(StreamConfigPreviewTest, ACameraShownPlaysAndBindsThePtzPanelAndLeavingTheViewStopsIt) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(AwaitPreview(view));
    EXPECT_EQ(m_live, view->Parts().ptzPanel->GetStream());
    // The first showing already chooses this camera and OpenOn then asks for it again, yet only
    // one play may reach the recorder.
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RealPlay_V30"));
    EXPECT_TRUE(m_toasts->Take().empty());

    EXPECT_TRUE(view->IsClose());
    // The stop is not finished when IsClose returns, so the clock has to move before the flag
    // falls.
    ASSERT_TRUE(kelotest::AdvanceClockUntil([view] { return !Previewing(view); }));
    EXPECT_TRUE(view->Parts().ptzPanel->GetStream().Empty()) << "released when the preview stopped";
}

TEST_F(StreamConfigPreviewTest, WithoutThePreviewRightNothingPlaysAndTheOperatorIsTold) {
    // Only the configuration right is granted, so the pages may open while the preview is refused.
    Grant(tagPermissionData::CameraConfiguration, m_live);
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    // Toasts and calls of the login are dropped here, so that what is checked below comes from
    // opening the view.
    m_toasts->Take();
    simctl::ClearCallLog();
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // There is no event to wait for when nothing should happen; two simulated seconds give a
    // wrongly started preview time to show itself.
    kelotest::AdvanceClock(2000);
    QCoreApplication::processEvents();
    const std::vector<QString> toasts = m_toasts->Take();
    EXPECT_NE(toasts.end(), std::find(toasts.begin(), toasts.end(), QStringLiteral("Lobby No preview privilege.")));
    EXPECT_FALSE(view->Parts().preview->IsPreviewing());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RealPlay_V30"));
}

TEST_F(StreamConfigPreviewTest, HidingTheViewEndsItsTextFramesAndThePreviewGoesOn) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    // Qt sends a hide event only to a widget that was visible, so the view must be shown before
    // hide() can mean anything.
    view->show();
    ASSERT_TRUE(AwaitPreview(view));
    CStreamPreviewWnd* preview = view->Parts().preview;
    // A text frame needs its text, its display flag and the text drawing mode; the assertion after
    // these three lines makes sure the frame was up before the view is hidden.
    std::strcpy(preview->m_szOSDText[0], "Gate");
    preview->SetRectDisplay(0, true);
    preview->SetRegisterDrawFun(CStreamPreviewWnd::DRAW_OSD);
    ASSERT_FALSE(preview->OsdFrame(0)->isHidden());
    // The panel is shown explicitly, so finding it hidden afterwards is the work of the view and
    // not its starting state.
    view->Parts().ptzPanel->show();

    view->hide();
    EXPECT_TRUE(preview->OsdFrame(0)->isHidden());
    EXPECT_TRUE(view->Parts().ptzPanel->isHidden());
    // A stop requested by hiding would need clock time to finish, so the preview is checked only
    // after some has passed.
    kelotest::AdvanceClock(500);
    EXPECT_TRUE(Previewing(view)) << "the preview goes on";

    // Shown again on the Display page drawing texts: the frames come back.
    Form(view).m_pcheckBox_Tampering->setChecked(false);
    Form(view).btnOSD->click();
    ASSERT_EQ(4, view->Session().currentPage);
    view->show();
    EXPECT_FALSE(preview->OsdFrame(0)->isHidden());
}

TEST_F(StreamConfigPreviewTest, EachPageGetsItsToolsDrawModeAndEditing) {
    CStreamConfig* view = OpenOn(m_live);
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(AwaitPreview(view));
    auto& ui = Form(view);
    CStreamPreviewWnd* preview = view->Parts().preview;
    struct Case {
        const char* name;
        QAbstractButton* button;
        QCheckBox* box;
        bool checked;
        int drawItem;  // the draw-mode combo's item, -1 to leave it
        // sensitivity label and slider, whole, delete, delete all, combo
        std::vector<bool> tools;
        int mode;
        bool editing;
        // Equal bounds mean that the slider range is not checked for this case; the motion and
        // tampering rows keep their range even when the tools are hidden.
        int min;
        int max;
    };
    // The order matters for the check after the loop: "display, no privacy" puts the combo on item
    // 0, its page moves it to 1, and the later cases leave it alone with -1.
    const Case cases[] = {
        {"display, privacy, privacy zones drawn",
         ui.btnOSD,
         ui.m_pcheckBox_Tampering,
         true,
         0,
         {false, false, false, true, true, true},
         CStreamPreviewWnd::DRAW_PRIVACY,
         true,
         0,
         0},
        {"display, privacy, texts drawn",
         ui.btnOSD,
         ui.m_pcheckBox_Tampering,
         true,
         1,
         {false, false, false, false, false, true},
         CStreamPreviewWnd::DRAW_OSD,
         true,
         0,
         0},
        {"display, no privacy",
         ui.btnOSD,
         ui.m_pcheckBox_Tampering,
         false,
         0,
         {false, false, false, false, false, false},
         CStreamPreviewWnd::DRAW_OSD,
         true,
         0,
         0},
        {"motion on",
         ui.btnMotion,
         ui.m_pcheckBox_Motion,
         true,
         -1,
         {true, true, true, false, true, false},
         CStreamPreviewWnd::DRAW_MOTION,
         true,
         -1,
         5},
        {"motion off",
         ui.btnMotion,
         ui.m_pcheckBox_Motion,
         false,
         -1,
         {false, false, false, false, false, false},
         CStreamPreviewWnd::DRAW_MOTION,
         false,
         -1,
         5},
        {"tampering on",
         ui.btnCover,
         ui.m_pcheckBox_Cover,
         true,
         -1,
         {true, true, true, true, false, false},
         CStreamPreviewWnd::DRAW_TAMPER,
         true,
         1,
         3},
        {"tampering off",
         ui.btnCover,
         ui.m_pcheckBox_Cover,
         false,
         -1,
         {false, false, false, false, false, false},
         CStreamPreviewWnd::DRAW_TAMPER,
         false,
         1,
         3},
        {"quality",
         ui.btnQuality,
         nullptr,
         false,
         -1,
         {false, false, false, false, false, false},
         CStreamPreviewWnd::DRAW_NONE,
         true,
         0,
         0},
    };
    // A detector page and the Display page show the camera's own switch on
    // their first visit; the cases set the boxes after it.
    ui.btnOSD->click();
    ui.btnMotion->click();
    ui.btnCover->click();
    for (const Case& c : cases) {
        // From another page, so that the page's own switch sets it up.
        ui.btnPicture->click();
        if (c.box != nullptr) {
            c.box->setChecked(c.checked);
        }
        if (c.drawItem >= 0) {
            // The item is found by its data and not by its position, so the case numbers hold
            // whatever order the combo lists them in.
            ui.m_pcomboBox_DrawMode->setCurrentIndex(ui.m_pcomboBox_DrawMode->findData(c.drawItem));
        }
        c.button->click();
        EXPECT_EQ(c.tools, ToolsShown(view)) << c.name;
        EXPECT_EQ(c.mode, preview->GetDrawMode()) << c.name;
        EXPECT_EQ(c.editing, preview->m_bEnableEdit) << c.name;
        if (c.min != c.max) {
            EXPECT_EQ(c.min, ui.m_pSlider_Sensitivity->minimum()) << c.name;
            EXPECT_EQ(c.max, ui.m_pSlider_Sensitivity->maximum()) << c.name;
        }
    }
    // Without privacy zones the combo stands on the texts.
    EXPECT_EQ(1, ui.m_pcomboBox_DrawMode->currentData().toInt());
}

TEST_F(StreamConfigPreviewTest, TheVideoStandardSetsThePreviewHeightAndTheMotionRows) {
    std::vector<uint8_t> block;
    ASSERT_TRUE(simctl::ReadDeviceConfig("dvr", 1028, 0, &block)) << "the video output block";
    // Byte 14 is written below, so the block needs at least 15 bytes.
    ASSERT_GT(block.size(), 14u);
    struct Case {
        uint8_t standard;
        int height;
        int rows;
    };
    // Both rounds keep 16 pixels of height to a motion row: 240 / 15 and 288 / 18.
    for (const Case& c : {Case{1, 240, 15}, Case{0, 288, 18}}) {
        block[14] = c.standard;
        // The block must be on the recorder before the view opens, because the view reads command
        // 1028 while it changes to a camera.
        ASSERT_TRUE(simctl::WriteDeviceConfig("dvr", 1028, 0, block));
        CStreamConfig* view = OpenOn(m_live);
        ASSERT_NE(nullptr, view);
        // Equal minimum and maximum heights pin the frame, so a layout cannot stretch it.
        EXPECT_EQ(c.height, Form(view).m_pFrameView->minimumHeight()) << int(c.standard);
        EXPECT_EQ(c.height, Form(view).m_pFrameView->maximumHeight()) << int(c.standard);
        EXPECT_EQ(c.rows, view->Session().motionRows) << int(c.standard);
        kelotest::AdvanceClockDuringCall([&] { view->OnClose(); });
        // Without an emptied registry the next round could meet this view again, already set up
        // for the first standard.
        Kelo7310::CSingleton<CViewStoregeManager>::Instance()->Clear();
    }
}

}  // namespace stream_config_preview_test
