// The zero channel's camera order dialog, filled as its opener fills it and
// used as an operator uses it: paging, choosing, Default, keys and Save.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "XRNetSDK.h"
#include "decoder/CZeroOrder.h"

namespace {

using YKConfig::CZeroOrder;

// Builds the camera order dialog without an opener: it fills the dialog's public records byte by
// byte, lets ShowZeroOrderInfo build the rows, and then works the combos, buttons and keys.
// Positions run from 1 to 32 and pages from 0. In the order bytes an analog camera is its own
// number, IP camera k is 32 + k, and 0xFF is an empty position, shown as "X". Choices stay in the
// combos until Save writes them to the preview record, which Order reads.
struct ZoDialog {
    CZeroOrder dialog{nullptr};

    // `analog` enabled cameras, IP entries 1..ip with a device each.
    ZoDialog(int analog, int ip, int windowIndex, const std::vector<int>& stored = {}) {
        auto* para = reinterpret_cast<uint8_t*>(&dialog.m_struIPParaCfg);
        // One enable byte per analog camera starts at offset 20, and the limit keeps the loop
        // within 64 of them.
        for (int n = 1; n <= analog && n <= 64; ++n) {
            para[20 + n - 1] = 1;
        }
        for (int k = 1; k <= ip; ++k) {
            // Entries are 496 bytes apart: for k = 3 the byte is 19028 + 992 + 5 = 20025. A
            // nonzero value there makes the IP camera appear in the combos.
            para[19028 + (k - 1) * 496 + 5] = static_cast<uint8_t>(k);
        }
        dialog.m_bIPParaCfgValid = true;
        auto* preview = reinterpret_cast<uint8_t*>(&dialog.m_struPreviewCfg);
        for (size_t i = 0; i < sizeof(dialog.m_struPreviewCfg); ++i) {
            // A pattern instead of zeros lets a test notice when Save touches bytes outside the
            // order.
            preview[i] = static_cast<uint8_t>(0x40 + i % 61);
        }
        // Follows the pattern, and empties all 32 positions so that a short stored list leaves the
        // rest at 0xFF.
        std::memset(preview + 8, 0xFF, 32);
        for (size_t i = 0; i < stored.size(); ++i) {
            preview[8 + i] = static_cast<uint8_t>(stored[i]);
        }
        preview[4] = static_cast<uint8_t>(windowIndex);
        dialog.m_byAnalogChanNum = static_cast<BYTE>(analog);
        // Comes last because it builds the combos from the records filled above.
        dialog.ShowZeroOrderInfo();
    }

    // All 32 combos exist whatever page is shown, so positions on other pages can be read and set
    // too.
    QComboBox* Box(int position) { return dialog.findChild<QComboBox*>(QStringLiteral("m_comboBox_%1").arg(position)); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(QLatin1String(name)); }
    // 1-based positions whose combos are shown.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (int p = 1; p <= 32; ++p) {
            // Most tests never show the dialog, so isVisible would be false for every combo;
            // isHidden still tells which ones the page hides.
            if (!Box(p)->isHidden()) {
                shown.push_back(p);
            }
        }
        return shown;
    }
    std::string Text(int position) { return Box(position)->currentText().toStdString(); }
    // Reads the record, not the combos, so a choice appears here only after Save.
    std::vector<uint8_t> Order() {
        const auto* preview = reinterpret_cast<const uint8_t*>(&dialog.m_struPreviewCfg);
        return std::vector<uint8_t>(preview + 8, preview + 40);
    }
    // Sent straight to the dialog, so neither focus nor a shown window is needed.
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
    }
};

std::vector<int> ZoRange(int first, int last) {
    std::vector<int> range;
    for (int p = first; p <= last; ++p) {
        range.push_back(p);
    }
    return range;
}

// The last page is 31 / perPage in whole numbers: with nine windows 31 / 9 = 3, and that page
// starts at 3 * 9 + 1 = 28 and holds only five combos. The buttons must stop at both ends.
TEST(ZeroOrderDialogTest, PagesFollowTheWindowCountAndTheButtonsTheLastPage) {
    struct Case {
        int index;
        int perPage;
        int lastPage;
        std::vector<int> lastShown;
    };
    const Case cases[] = {
        {0, 1, 31, {32}},
        {1, 4, 7, ZoRange(29, 32)},
        {2, 9, 3, ZoRange(28, 32)},
        {3, 16, 1, ZoRange(17, 32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ZoDialog zo(4, 0, c.index);
        EXPECT_EQ(ZoRange(1, c.perPage), zo.Shown());
        EXPECT_FALSE(zo.Button("m_pPreviousBtn")->isEnabled());
        EXPECT_TRUE(zo.Button("m_pNextBtn")->isEnabled());
        for (int page = 1; page <= c.lastPage; ++page) {
            // A click on a disabled button does nothing, so the loop stops here instead of
            // counting on.
            ASSERT_TRUE(zo.Button("m_pNextBtn")->isEnabled()) << page;
            zo.Button("m_pNextBtn")->click();
            EXPECT_TRUE(zo.Button("m_pPreviousBtn")->isEnabled());
        }
        EXPECT_EQ(c.lastPage, zo.dialog.PageIndex());
        EXPECT_FALSE(zo.Button("m_pNextBtn")->isEnabled());
        EXPECT_EQ(c.lastShown, zo.Shown());
        for (int page = c.lastPage - 1; page >= 0; --page) {
            zo.Button("m_pPreviousBtn")->click();
            EXPECT_TRUE(zo.Button("m_pNextBtn")->isEnabled());
        }
        EXPECT_FALSE(zo.Button("m_pPreviousBtn")->isEnabled());
        EXPECT_EQ(ZoRange(1, c.perPage), zo.Shown());
    }
}

TEST(ZeroOrderDialogTest, ThreeByThreeLastPageStandsInTwoRowsOfThreeColumns) {
    ZoDialog zo(4, 0, 2);
    for (int page = 0; page < 3; ++page) {
        zo.Button("m_pNextBtn")->click();
    }
    // Row by row: 28 29 30 over 31 32, each combo in one cell only.
    auto* grid = zo.dialog.findChild<QGridLayout*>(QStringLiteral("m_pGridLayout"));
    ASSERT_NE(nullptr, grid);
    // Returns the row and column of a combo, or (-1, -1) when it is not in the grid. The spans are
    // fetched only because getItemPosition requires them.
    const auto cell = [grid, &zo](int position) {
        const int at = grid->indexOf(zo.Box(position));
        int row = -1;
        int column = -1;
        int rows = 0;
        int columns = 0;
        if (at >= 0) {
            grid->getItemPosition(at, &row, &column, &rows, &columns);
        }
        return std::make_pair(row, column);
    };
    EXPECT_EQ(std::make_pair(0, 0), cell(28));
    EXPECT_EQ(std::make_pair(0, 1), cell(29));
    EXPECT_EQ(std::make_pair(0, 2), cell(30));
    EXPECT_EQ(std::make_pair(1, 0), cell(31));
    EXPECT_EQ(std::make_pair(1, 1), cell(32));
    // Combos of the pages left behind must be taken out of the grid, not merely hidden, or the
    // count would exceed five.
    EXPECT_EQ(5, grid->count());
}

TEST(ZeroOrderDialogTest, AWindowCountOutsideTheTableShowsNothingAndSaveStillWritesTheOrder) {
    // Index 7 lies past the four known layouts, 0 to 3. The combos are still filled and saved, so
    // a stored order is not lost.
    ZoDialog zo(4, 0, 7, {3});
    EXPECT_TRUE(zo.Shown().empty());
    EXPECT_EQ("Camera 03", zo.Text(1));
    zo.Box(2)->setCurrentIndex(zo.Box(2)->findData(4));
    // Rejected is also the result a new QDialog starts with, so this only shows that nothing has
    // been accepted yet.
    EXPECT_EQ(QDialog::Rejected, zo.dialog.result());
    zo.Key(Qt::Key_Return);
    EXPECT_EQ(QDialog::Accepted, zo.dialog.result());
    std::vector<uint8_t> expected(32, 0xFF);
    expected[0] = 3;
    expected[1] = 4;
    EXPECT_EQ(expected, zo.Order());
}

// A camera may stand in one position only. In a stored order the later duplicate wins; when the
// user chooses, the newest choice wins and the older position falls back to "X", tooltip included.
TEST(ZeroOrderDialogTest, EveryCameraStandsInOnePositionAndSaveWritesOnlyTheOrder) {
    // 5, 5, then nothing: the camera stays at the later position.
    ZoDialog zo(8, 4, 1, {5, 5});
    EXPECT_EQ("X", zo.Text(1));
    EXPECT_EQ("Camera 05", zo.Text(2));
    EXPECT_EQ(QStringLiteral("Camera 05"), zo.Box(2)->toolTip());
    // "X" comes first, then 8 analog and 4 IP cameras, 13 items in all.
    ASSERT_EQ(1 + 8 + 4, zo.Box(7)->count());
    // IP Camera 03 has the value 32 + 3 = 35, the number that is also stored in the order.
    EXPECT_EQ(35, zo.Box(7)->itemData(zo.Box(7)->findText(QStringLiteral("IP Camera 03")), Qt::UserRole).toInt());

    // IP Camera 03 chosen at 7 while shown at 2.
    zo.Box(2)->setCurrentIndex(zo.Box(2)->findData(35));
    EXPECT_EQ("IP Camera 03", zo.Text(2));
    zo.Box(7)->setCurrentIndex(zo.Box(7)->findData(35));
    EXPECT_EQ("X", zo.Text(2));
    EXPECT_EQ(QStringLiteral("X"), zo.Box(2)->toolTip());

    // Copied before Save, to compare everything around the order afterwards.
    const NET_DVR_PREVIEWCFG_V30 before = zo.dialog.m_struPreviewCfg;
    zo.Button("m_pNextBtn")->click();  // paging keeps the choices
    zo.Key(Qt::Key_Enter);
    EXPECT_EQ(QDialog::Accepted, zo.dialog.result());
    std::vector<uint8_t> expected(32, 0xFF);
    // Index 6 is position 7. Position 2 gave up camera 5 for 35 and then lost 35 to position 7, so
    // nothing else remains.
    expected[6] = 35;
    EXPECT_EQ(expected, zo.Order());
    const auto* a = reinterpret_cast<const uint8_t*>(&before);
    const auto* b = reinterpret_cast<const uint8_t*>(&zo.dialog.m_struPreviewCfg);
    // The order takes up bytes 8 to 39; this line and the next cover what lies before and after
    // it.
    EXPECT_EQ(0, std::memcmp(a, b, 8));
    EXPECT_EQ(0, std::memcmp(a + 40, b + 40, sizeof(before) - 40));
}

TEST(ZeroOrderDialogTest, DefaultFillsTheCamerasInListOrderAndEscapeLeavesTheDialogOpen) {
    // Nine empty positions and then camera 2, which puts it at position 10, on the third page of
    // four.
    ZoDialog zo(4, 0, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2});
    EXPECT_EQ((std::vector<std::string>{"X", "Camera 01", "Camera 02", "Camera 03", "Camera 04"}), [&zo] {
        std::vector<std::string> items;
        for (int i = 0; i < zo.Box(32)->count(); ++i) {
            items.push_back(zo.Box(32)->itemText(i).toStdString());
        }
        return items;
    }());
    EXPECT_EQ("Camera 02", zo.Text(10));
    zo.Button("m_pDefaultBtn")->click();
    EXPECT_EQ("Camera 01", zo.Text(1));
    EXPECT_EQ("Camera 04", zo.Text(4));
    // Default rebuilds the whole order, including pages not shown, so camera 2 moves from position
    // 10 to position 2.
    EXPECT_EQ("X", zo.Text(10));

    zo.dialog.show();
    zo.Key(Qt::Key_Escape);
    // QDialog closes on Escape by default. The result would be Rejected in that case too, so only
    // the visibility proves that the key was ignored.
    EXPECT_TRUE(zo.dialog.isVisible());
    EXPECT_EQ(QDialog::Rejected, zo.dialog.result());
    zo.Key(Qt::Key_Return);
    EXPECT_FALSE(zo.dialog.isVisible());
    EXPECT_EQ(QDialog::Accepted, zo.dialog.result());
    std::vector<uint8_t> expected(32, 0xFF);
    for (int i = 0; i < 4; ++i) {
        expected[i] = static_cast<uint8_t>(i + 1);
    }
    EXPECT_EQ(expected, zo.Order());
}

TEST(ZeroOrderDialogTest, WithoutCamerasOrWithoutTheIPParametersTheOfferFollowsTheDevice) {
    // No camera: only "X", Default changes nothing, Save writes 0xFF.
    ZoDialog none(0, 0, 0, {3});
    // The stored camera 3 is not among the choices, so position 1 shows "X" and saving replaces
    // the 3 with 0xFF.
    EXPECT_EQ(1, none.Box(1)->count());
    none.Button("m_pDefaultBtn")->click();
    EXPECT_EQ("X", none.Text(1));
    // Called directly, this does the same saving as the Return key in the other tests.
    none.dialog.SlotSettings();
    EXPECT_EQ(std::vector<uint8_t>(32, 0xFF), none.Order());

    // IP parameters not read: every analog camera, no IP camera.
    CZeroOrder unread(nullptr);
    auto* para = reinterpret_cast<uint8_t*>(&unread.m_struIPParaCfg);
    para[19028 + 5] = 9;  // left over; the read failed
    // With the flag off, the record's enable bytes and IP entries are both ignored and the analog
    // count alone decides the offer.
    unread.m_bIPParaCfgValid = false;
    unread.m_byAnalogChanNum = 3;
    unread.m_struPreviewCfg.byPreviewNumber = 1;
    unread.ShowZeroOrderInfo();
    auto* box = unread.findChild<QComboBox*>(QStringLiteral("m_comboBox_1"));
    // "X" and three analog cameras; a fifth item would mean the leftover IP entry had been used.
    ASSERT_EQ(4, box->count());
    EXPECT_EQ(QStringLiteral("Camera 03"), box->itemText(3));
}

}  // namespace
