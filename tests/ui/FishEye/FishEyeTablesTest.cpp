/*
 * Tests the tables and the edit dialog behind the preset and patrol lists on their own, with
 * neither camera nor panel. FilterModel keeps a caption and the raw bytes of a record in each row
 * and gives the bytes back only for a matching size, which lets presets and path points share one
 * model class. FilterView sorts mouse presses into icon, row and double-click signals, and
 * EditPatrolDlg returns the chosen preset number and dwell.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>

#include <cstring>

#include "FishEye/EditPatrolDlg.h"
#include "FishEye/FilterModel.h"
#include "FishEye/FilterView.h"
#include "PreviewEx/FishEyePTZTypes.h"

namespace {

using Kelo7310::PreviewLogical::FishEyeCruisePtInfo;
using Kelo7310::PreviewLogical::FishEyePresetInfo;

FishEyePresetInfo Preset(uint32_t number) {
    FishEyePresetInfo preset;
    // Records travel as raw bytes, so members not set below should have a defined value too. The
    // cast to void* keeps compilers from warning about clearing a class type this way.
    std::memset(static_cast<void*>(&preset), 0, sizeof(preset));
    preset.dwPresetNo = number;
    preset.struPos = {0.25f, 0.75f};
    preset.wZoom = 400;
    return preset;
}

// The size is what tells the record kinds apart: row 0 holds a preset and row 1 a path point, and
// asking either row for the other kind's size is refused.
TEST(FishEyeTables, RowsKeepTheirRecordsApartBySize) {
    FilterModel model(nullptr);
    QSignalSpy changed(&model, &FilterModel::signalDataChanged);
    FishEyePresetInfo preset = Preset(3);
    model.addCheckedInfo(QStringLiteral("Preset 4"), reinterpret_cast<char*>(&preset), sizeof(preset));
    FishEyeCruisePtInfo point;
    std::memset(static_cast<void*>(&point), 0, sizeof(point));
    point.struPreset = Preset(7);
    point.byDwell = 9;
    point.bySpeed = 30;
    model.addCheckedInfo(QStringLiteral("Preset 8 : 9s"), reinterpret_cast<char*>(&point), sizeof(point));
    EXPECT_EQ(2, changed.count());
    EXPECT_EQ(QStringLiteral("Preset 4"), model.item(0)->text());
    EXPECT_FALSE(model.item(0)->isEditable());
    EXPECT_FALSE(model.item(0)->icon().isNull());

    FishEyePresetInfo readPreset = Preset(0);
    FishEyeCruisePtInfo readPoint;
    // Filled with a pattern so that even a partial write by a refused read would show up in the
    // memcmp.
    std::memset(static_cast<void*>(&readPoint), 0x5A, sizeof(readPoint));
    const FishEyeCruisePtInfo untouched = readPoint;
    EXPECT_FALSE(model.getData(0, reinterpret_cast<char*>(&readPoint), sizeof(readPoint)));
    EXPECT_EQ(0, std::memcmp(&untouched, &readPoint, sizeof(readPoint))) << "a refused read leaves the record";
    EXPECT_FALSE(model.getData(1, reinterpret_cast<char*>(&readPreset), sizeof(readPreset)));
    ASSERT_TRUE(model.getData(QStringLiteral("Preset 8 : 9s"), reinterpret_cast<char*>(&readPoint), sizeof(readPoint)));
    EXPECT_EQ(7u, readPoint.struPreset.dwPresetNo);
    EXPECT_EQ(9, readPoint.byDwell);
    EXPECT_FALSE(model.getData(QStringLiteral("Preset 9"), reinterpret_cast<char*>(&readPreset), sizeof(readPreset)));
    // Row -1 has to be refused quietly, because FilterView reports that row for a press below the
    // last one.
    EXPECT_FALSE(model.getData(-1, reinterpret_cast<char*>(&readPreset), sizeof(readPreset)));

    // Replacing a record past the end does nothing; no change is signalled.
    FishEyePresetInfo moved = Preset(3);
    moved.wZoom = 900;
    // With two rows, index 2 is the first one past the end; the call must neither add a row nor
    // touch an existing one.
    model.setCheckedInfo(2, reinterpret_cast<char*>(&moved), sizeof(moved));
    model.setCheckedInfo(0, reinterpret_cast<char*>(&moved), sizeof(moved));
    EXPECT_EQ(2, changed.count());
    EXPECT_EQ(2, model.rowCount());
    ASSERT_TRUE(model.getData(0, reinterpret_cast<char*>(&readPreset), sizeof(readPreset)));
    EXPECT_EQ(900, readPreset.wZoom);
    // Replacing the record leaves the caption alone, so a caller that wants another text has to
    // set it separately.
    EXPECT_EQ(QStringLiteral("Preset 4"), model.item(0)->text());
}

TEST(FishEyeTables, RemovingByCaptionTakesEveryMatchAndSignalsOnce) {
    FilterModel model(nullptr);
    FishEyePresetInfo preset = Preset(1);
    // The two matches are neighbours on purpose: deleting the first moves the second into its
    // place, where a loop that simply steps forward would miss it.
    for (const char* caption : {"Preset 2", "Preset 5", "Preset 5", "Preset 6"}) {
        model.addCheckedInfo(QLatin1String(caption), reinterpret_cast<char*>(&preset), sizeof(preset));
    }
    QSignalSpy changed(&model, &FilterModel::signalDataChanged);
    model.removeCheckedInfo(QStringLiteral("Preset 5"));
    EXPECT_EQ(1, changed.count());
    ASSERT_EQ(2, model.rowCount());
    EXPECT_EQ(QStringLiteral("Preset 2"), model.item(0)->text());
    EXPECT_EQ(QStringLiteral("Preset 6"), model.item(1)->text());
    // A caption without a match removes nothing but still signals once, so the count goes from 1
    // to 2.
    model.removeCheckedInfo(QStringLiteral("Preset 77"));
    EXPECT_EQ(2, changed.count());
    EXPECT_EQ(2, model.rowCount());
}

class FishEyeTableClicks : public ::testing::Test {
protected:
    void SetUp() override {
        m_view = std::make_unique<FilterView>(nullptr);
        m_view->resize(200, 200);
        FishEyePresetInfo preset = Preset(1);
        for (const char* caption : {"Preset 2", "Preset 3"}) {
            m_view->model()->addCheckedInfo(QLatin1String(caption), reinterpret_cast<char*>(&preset), sizeof(preset));
        }
        m_view->show();
        // Lets the view lay out its rows, since the click positions are taken from visualRect.
        QApplication::processEvents();
        connect(QStringLiteral("icon"), &FilterView::signalIconlick);
        connect(QStringLiteral("row"), &FilterView::signalRowClick);
        connect(QStringLiteral("double"), &FilterView::signalRowDBClick);
    }
    // Puts all three signals into one list as "kind row", so the tests check their order as well
    // as their number. The view is also the context object, which ends the connection together
    // with it.
    void connect(const QString& kind, void (FilterView::*signal)(int)) {
        QObject::connect(m_view.get(), signal, m_view.get(),
                         [this, kind](int row) { m_seen.append(kind + QLatin1Char(' ') + QString::number(row)); });
    }
    void Send(QEvent::Type type, const QPoint& pos) {
        // An item view takes its mouse input on the viewport, and the positions are in viewport
        // coordinates. A release carries no held button, as Qt reports the state after the event.
        QMouseEvent event(type, pos, m_view->viewport()->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &event);
    }
    QPoint RowPoint(int row, int x) const {
        return QPoint(x, m_view->visualRect(m_view->model()->index(row, 0)).center().y());
    }

    std::unique_ptr<FilterView> m_view;
    QStringList m_seen;
};

TEST_F(FishEyeTableClicks, PressesAreToldApartByTheIconStripAndDoubleClicksFollowTheirPress) {
    ASSERT_TRUE(m_view->header()->isHidden());
    const int left = m_view->visualRect(m_view->model()->index(1, 0)).left();
    // The icon strip is the first 24 pixels of a row: offset 23 still counts as the icon, offset
    // 24 as the row.
    Send(QEvent::MouseButtonPress, RowPoint(1, left + 23));
    Send(QEvent::MouseButtonRelease, RowPoint(1, left + 23));
    Send(QEvent::MouseButtonPress, RowPoint(1, left + 24));
    Send(QEvent::MouseButtonRelease, RowPoint(1, left + 24));
    // Below the rows: row -1, an icon press near the left edge.
    Send(QEvent::MouseButtonPress, QPoint(10, 180));
    // At y 180 both presses lie below the two rows, and x alone decides between icon and row.
    Send(QEvent::MouseButtonPress, QPoint(100, 180));
    EXPECT_EQ((QStringList{"icon 1", "row 1", "icon -1", "row -1"}), m_seen);

    m_seen.clear();
    const QPoint text = RowPoint(0, left + 60);
    Send(QEvent::MouseButtonPress, text);
    Send(QEvent::MouseButtonRelease, text);
    // Qt delivers the second press of a double click as this event and not as another press, so
    // "row 0" appears just once before "double 0".
    Send(QEvent::MouseButtonDblClick, text);
    Send(QEvent::MouseButtonRelease, text);
    EXPECT_EQ((QStringList{"row 0", "double 0"}), m_seen);
}

TEST(FishEyeTables, TheEditDialogGivesThePresetNumberAndDwellChosen) {
    EditPatrolDlg dialog(nullptr);
    EXPECT_EQ(QSize(300, 220), dialog.size());
    EXPECT_EQ(QStringLiteral("Edit Patrol No"), dialog.GetTitle());
    EXPECT_EQ(0, dialog.indexValue()) << "an empty preset box";
    EXPECT_EQ(2, dialog.dwell());
    EXPECT_EQ(0, dialog.getSpinBox()->minimum());
    EXPECT_EQ(120, dialog.getSpinBox()->maximum());
    // The data is the preset number, one less than in the caption. Choosing entry 1 has to give 9,
    // which shows that neither the box index nor the caption is returned.
    dialog.getComboBox()->addItem(QStringLiteral("Preset 3"), 2);
    dialog.getComboBox()->addItem(QStringLiteral("Preset 10"), 9);
    dialog.getComboBox()->setCurrentIndex(1);
    // The value lies above the maximum, so the spin box limits it to 120.
    dialog.getSpinBox()->setValue(130);
    EXPECT_EQ(9, dialog.indexValue());
    EXPECT_EQ(120, dialog.dwell());
}

}  // namespace
