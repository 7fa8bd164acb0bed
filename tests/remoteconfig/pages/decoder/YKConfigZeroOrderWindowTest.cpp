// The camera order dialog as the zero channel page of the device
// configuration window opens it on the simulated demo recorder.
#include <cstdint>
#include <string>
#include <vector>

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "decoder/CZeroOrder.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CZeroOrder;

const int kZoImageGroup = 16;
const int kZoZeroItem = 5;
// The two device commands: the first reads the block straight from the simulated recorder, the
// second is counted to see whether Apply sent anything.
const uint32_t kZoPreviewGet = 1104;
const uint32_t kZoPreviewSet = 1105;
// The hub's own number for the same block, used with GetConfig for the working copy rather than
// the device's.
const int kZoPreviewId = 32;

class ZeroOrderWindowTest : public DeviceConfigWindowFixture {
protected:
    // A failed ASSERT here returns from this helper alone and the test goes on. The events that
    // opening the page caused are dropped at the end, so a test starts with none.
    void OpenZeroPage() {
        ASSERT_NE(nullptr, Open());
        ASSERT_TRUE(Click(kZoZeroItem, kZoImageGroup));
        TakeEvents();
    }
    QPushButton* Sequence() { return Field<QPushButton>(m_window, "m_ppushButton_zero_settings"); }
    // Positions count from 1, as in the boxes' object names. The result is null when the dialog
    // has no such box.
    static QComboBox* Box(QDialog& dialog, int position) {
        return dialog.findChild<QComboBox*>(QStringLiteral("m_comboBox_%1").arg(position));
    }
    static std::vector<uint8_t> Preview() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoRecorderId, kZoPreviewGet, -1, &block));
        return block;
    }
    // Returns the 32 order bytes as the window holds them. A saved order appears here before Apply
    // and in Preview() after it.
    std::vector<uint8_t> WorkingOrder() {
        NET_DVR_PREVIEWCFG_V30 preview{};
        EXPECT_NE(0, m_window->GetDevConfigUnify()->GetConfig(kZoPreviewId, &preview, 0));
        return std::vector<uint8_t>(preview.bySwitchSeq, preview.bySwitchSeq + 32);
    }
};

TEST_F(ZeroOrderWindowTest, TheDialogShowsTheRecordersCamerasAndItsSavedOrderReachesTheDeviceOnApply) {
    OpenZeroPage();
    ASSERT_EQ(QStringLiteral("2*2"), Field<QComboBox>(m_window, "m_pcomboBox_zero_mode")->currentText());
    std::vector<std::string> items;
    std::vector<int> shown;
    int result = -1;
    int chosen = -1;
    // Runs while click() below is still inside the dialog. What it sees goes into the locals above
    // and is checked once the dialog has closed.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* order = dynamic_cast<CZeroOrder*>(&dialog);
        EXPECT_NE(nullptr, order);
        // The lambda has to return an int, so a fatal assertion cannot be used here; the check and
        // the early return take its place.
        if (order == nullptr) {
            return 0;
        }
        EXPECT_EQ("Channel sequence Settings", order->windowTitle().toStdString());
        EXPECT_TRUE(order->m_bIPParaCfgValid);
        for (int i = 0; i < Box(dialog, 1)->count(); ++i) {
            items.push_back(Box(dialog, 1)->itemText(i).toStdString());
        }
        for (int p = 1; p <= 32; ++p) {
            // isHidden() tells whether the box itself was hidden, whatever the state of its
            // parents. In 2*2 mode the first page leaves boxes 1 to 4.
            if (!Box(dialog, p)->isHidden()) {
                shown.push_back(p);
            }
        }
        // The last camera offered, at position 3; Return saves.
        QComboBox* third = Box(dialog, 3);
        third->setCurrentIndex(third->count() - 1);
        chosen = third->currentData().toInt();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers at once, so the result is already set on the next line.
        QCoreApplication::sendEvent(&dialog, &enter);
        result = dialog.result();
        return result;
    };
    Sequence()->click();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), shown);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ("X", items.front());
    EXPECT_EQ(1, result);
    ASSERT_GT(chosen, 0);
    // The working order counts from 0, so [2] is position 3. The box's item data is the camera
    // value that gets stored, not its index in the list.
    EXPECT_EQ(chosen, WorkingOrder()[2]) << "the hub's working copy holds the saved order";

    simctl::ClearCallLog();
    const std::vector<uint8_t> before = Preview();
    Field<QPushButton>(m_window, "m_pBtnApplyZero")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, SetCalls(kZoPreviewSet));
    const std::vector<uint8_t> after = Preview();
    // The order starts at byte 8 of the device's block, which puts position 3 at byte 10.
    EXPECT_EQ(chosen, after[8 + 2]);
    for (size_t i = 0; i < before.size(); ++i) {
        if (i < 8 || i >= 40) {
            EXPECT_EQ(before[i], after[i]) << "byte " << i;
        }
    }
}

TEST_F(ZeroOrderWindowTest, ACancelledDialogLeavesTheWorkingCopyAsItWas) {
    OpenZeroPage();
    const std::vector<uint8_t> before = WorkingOrder();
    m_dialogAnswer = [](QDialog& dialog) {
        auto* order = dynamic_cast<CZeroOrder*>(&dialog);
        if (order == nullptr) {
            return 0;
        }
        // The dialog's copy edited as Save edits it, but the run ends
        // without acceptance: the opener keeps nothing of it.
        dialog.findChild<QPushButton*>(QStringLiteral("m_pDefaultBtn"))->click();
        // Saves into the dialog's own copy without going through the Return key. The 0 returned
        // next is what tells the opener that the dialog was not accepted.
        order->SlotSettings();
        return 0;
    };
    Sequence()->click();
    EXPECT_EQ(before, WorkingOrder());
    simctl::ClearCallLog();
    Field<QPushButton>(m_window, "m_pBtnApplyZero")->click();
    QCoreApplication::processEvents();
    // The discarded edit does not count as a change either: Apply sends no preview block.
    EXPECT_EQ(0u, SetCalls(kZoPreviewSet));
}

}  // namespace
}  // namespace ykremwindow
