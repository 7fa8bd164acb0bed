/*
 * Works the map page's three dialogs, for a map, for hot spots and for hot regions, with a
 * scripted operator and checks what they refuse, accept and leave as results. EMapDialogRun
 * replaces the modal loop by a callback that presses the buttons, and the test reads the dialog's
 * getters or result map once it returns. The hot spot and region tables are filled from an
 * EmapModel built over the fixture's groups, cameras and maps. Results are keyed by the number of
 * the camera or map, not by its name, and Confirm keeps the entries of ticked rows only.
 */
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EMapAlarmFixture.h"
#include "ElectronicMap/CEMapAddHotspot.h"
#include "ElectronicMap/CEMapAddMap.h"
#include "ElectronicMap/CEMapAddRegion.h"
#include "ElectronicMap/CElectronicMap.h"
#include "Public/CModalSeam.h"
#include "Public/GuiTextCodec.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "ResourceModel/EmapModel.h"
#include "TestDir.h"

namespace {

using Kelo7310::CHandle;

// Runs the dialog through the seam as the page does, with `act` standing in
// for the operator.
int EMapDialogRun(QDialog& dialog, const std::function<void(QDialog&)>& act) {
    // The hooks last as long as this local object, so the dialog hook serves just this one call;
    // the message hook is passed empty.
    CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& shown) {
        shown.show();
        act(shown);
        // A fresh dialog that nobody closed has the result 0, which equals QDialog::Rejected. A
        // caller that must tell a refused Confirm from a closed dialog therefore checks isVisible
        // as well.
        return shown.result();
    });
    return CModalSeam::ExecDialog(dialog);
}

// A failed ASSERT leaves only this helper, not the test that called it: the failure is recorded
// and the caller goes on. The click runs the connected slots before it returns, so the outcome can
// be checked on the next line.
void EMapDialogPress(QDialog& dialog, const char* button) {
    auto* found = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(nullptr, found) << button;
    found->click();
}

class EMapDialogsTest : public kelotest::EMapAlarmFixture {
protected:
    void SetUp() override {
        EMapAlarmFixture::SetUp();
        m_page = std::make_unique<CElectronicMap>();
    }
    // Goes from the outside in: the page and the model are dropped while the fixture's groups and
    // cameras still exist. The tip belongs to no single dialog, so it is hidden by hand and cannot
    // show up in the next test.
    void TearDown() override {
        m_page.reset();
        m_model.reset();
        CToolTip::HideTipImmediately();
        EMapAlarmFixture::TearDown();
    }
    // Each call replaces the model and deletes the one before, so pointers and indexes taken from
    // an earlier call must not be used afterwards.
    EmapModel* Model() {
        m_model = std::make_unique<EmapModel>();
        return m_model.get();
    }
    QModelIndex GroupIndex(const CHandle<Kelo7310::CGroup>& group) const { return m_model->GetGroupIndex(group); }
    QModelIndex CameraIndex(const CHandle<Kelo7310::CStream>& camera) const { return m_model->GetStreamIndex(camera); }
    static QStandardItemModel* Table(CEMapAddDialog& dialog) { return dialog.GetTableModel(); }
    static std::vector<std::string> Names(CEMapAddDialog& dialog) {
        std::vector<std::string> names;
        for (int row = 0; row < Table(dialog)->rowCount(); ++row) {
            names.push_back(Table(dialog)->index(row, 0).data().toString().toStdString());
        }
        return names;
    }
    // Returns the ticked rows in ascending order, so comparing with {1} also proves that no other
    // row is ticked.
    static std::vector<int> Ticked(CEMapAddDialog& dialog) {
        std::vector<int> rows;
        for (int row = 0; row < Table(dialog)->rowCount(); ++row) {
            if (Table(dialog)->item(row, 0)->checkState() == Qt::Checked) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // The centre of a row's check box in the table's viewport.
    static QPoint CheckBoxPoint(CTableView* table, int row) {
        // visualRect answers in viewport coordinates, which is why the clicks go to the viewport
        // and not to the table itself. The box is hit 10 pixels in from the cell's left edge, at
        // half its height.
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        return QPoint(cell.left() + 10, cell.center().y());
    }

    std::unique_ptr<CElectronicMap> m_page;
    std::unique_ptr<EmapModel> m_model;
};

TEST_F(EMapDialogsTest, TheMapDialogChecksNameAndPictureBeforeItAccepts) {
    kelotest::TestDir dir;
    const QString png = QString::fromStdString(dir.File("plan.png"));
    const QString jpeg = QString::fromStdString(dir.File("plan.jpg"));
    const QString bmp = QString::fromStdString(dir.File("plan.bmp"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(png, "PNG"));
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    ASSERT_TRUE(picture.save(bmp, "BMP"));
    // Has a picture's extension but text inside, so a check of the file name or of its existence
    // would let it through; only loading it shows the fault.
    const QString text = QString::fromStdString(dir.File("notes.png"));
    ASSERT_TRUE(kelotest::WriteFileBytes(text.toStdString(), "not a picture\n"));

    // A row with neither tip nor toast must be accepted. Wrong input in a field is reported by a
    // tip, a file that exists but cannot be loaded by a toast. A name of blanks counts as empty,
    // and the blanks around "  Hall plan " are cut off in the result.
    struct {
        const char* name;
        QString path;
        const char* tip;
        const char* toast;
    } const rows[] = {
        {"   ", png, "Name cannot be empty.", nullptr},
        {"Hall", QString(), "File path cannot be empty.", nullptr},
        {"Hall", QString::fromStdString(dir.File("gone.png")), "This file is not exist.", nullptr},
        {"Hall", text, nullptr, "Load map file failed."},
        {"  Hall plan ", png, nullptr, nullptr},
        {"Hall", jpeg, nullptr, nullptr},
        {"Hall", bmp, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        // Tip and toasts outlive the dialog that caused them. Hiding the one and reading away the
        // others keeps a message of the previous row from being taken for one of this row.
        CToolTip::HideTipImmediately();
        Toasts();
        CEMapAddMap dialog(m_page.get());
        EXPECT_EQ(QStringLiteral("Map Information"), dialog.GetTitle());
        dialog.SetMapName(QString::fromLatin1(row.name));
        if (!row.path.isEmpty()) {
            dialog.SetMapFilePath(row.path);
        }
        const bool accepts = row.tip == nullptr && row.toast == nullptr;
        const int result = EMapDialogRun(dialog, [](QDialog& shown) { EMapDialogPress(shown, "m_pConfirmBtn"); });
        EXPECT_EQ(accepts ? QDialog::Accepted : QDialog::Rejected, result);
        // A refused Confirm leaves the dialog open for correction; its Rejected is just the result
        // it started with.
        EXPECT_EQ(accepts, !dialog.isVisible());
        if (row.tip != nullptr) {
            EXPECT_EQ(QString::fromLatin1(row.tip), CToolTip::text());
        }
        EXPECT_EQ(row.toast != nullptr ? std::vector<QString>{QString::fromLatin1(row.toast)} : std::vector<QString>{},
                  Toasts());
        if (accepts) {
            EXPECT_EQ(QString::fromLatin1(row.name).trimmed(), dialog.GetMapName());
            EXPECT_EQ(row.path, dialog.GetMapFilePath());
        }
    }
}

TEST_F(EMapDialogsTest, TheMapNameStopsAt64BytesAndOnlyCancelOrCloseEndTheDialog) {
    CEMapAddMap dialog(m_page.get());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
    ASSERT_NE(nullptr, name);
    dialog.show();
    // Forty of these characters exceed 64 bytes at two bytes each (80) as well as at three (120),
    // yet stay below 64 characters, so a limit counted in characters would let them all in.
    for (int typed = 0; typed < 40; ++typed) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x5317)));
        QCoreApplication::sendEvent(name, &key);
    }
    // The two checks pin the limit whatever the encoding: the text fits into 64 bytes, and one
    // more character would not. With two bytes a character the field stops at 32 characters and 64
    // bytes, with three at 21 characters and 63 bytes.
    const QByteArray bytes = qKelo7310::ConvertFromUnicodeByteArray(name->text(), false);
    EXPECT_LE(bytes.size(), 64);
    EXPECT_GT(bytes.size() + qKelo7310::ConvertFromUnicodeByteArray(QString(QChar(0x5317)), false).size(), 64);
    EXPECT_LT(name->text().size(), 40) << "stops before 64 characters";

    struct {
        std::function<void(QDialog&)> act;
        int result;
    } const rows[] = {
        {[](QDialog& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }, QDialog::Rejected},
        {[](QDialog& shown) { EMapDialogPress(shown, "m_pCancelBtn"); }, QDialog::Rejected},
        {[](QDialog& shown) { EMapDialogPress(shown, "m_pCloseBtn"); }, QDialog::Rejected},
    };
    for (const auto& row : rows) {
        CEMapAddMap closing(m_page.get());
        closing.SetMapName(QStringLiteral("Hall"));
        EXPECT_EQ(row.result, EMapDialogRun(closing, row.act));
        // The Escape row is recognised by its address, so it has to stay first in the table and
        // the loop has to run by reference. Its Rejected does not mean closed: the key changes
        // nothing, while Cancel and Close really end the dialog.
        EXPECT_EQ(&row == &rows[0], closing.isVisible()) << "Escape leaves it open";
    }
}

TEST_F(EMapDialogsTest, TheHotSpotDialogListsFreeCamerasAndKeepsItsResultsPerRow) {
    // Placed before the model is built, so that the model starts out knowing that this camera is
    // taken.
    ASSERT_FALSE(m_hallMap->CreateHotSpot(m_door).Empty());
    EmapModel* model = Model();
    QModelIndex hall = GroupIndex(m_hall);
    {
        CEMapAddHotspot dialog(m_page.get());
        // The third argument names the camera whose hot spot is being changed. Passing the group
        // again means there is none, so cameras that already have a hot spot stay out.
        ASSERT_TRUE(dialog.AddCamerasToTable(model, hall, hall));
        EXPECT_EQ((std::vector<std::string>{m_gate->GetName()}), Names(dialog)) << "Door has a hot spot";
        EXPECT_EQ(3, Table(dialog)->columnCount());
        EXPECT_EQ(QStringLiteral("Associated Camera"), Table(dialog)->headerData(0, Qt::Horizontal).toString());
        const unsigned int gateKey = m_gate->GetLSH();
        // The first column carries the camera's key under this role; the same key finds the row's
        // entry in m_mapHotspot.
        EXPECT_EQ(gateKey, Table(dialog)->index(0, 0).data(Qt::UserRole + 1).toUInt());
        // The two leading spaces are part of the cell's value, so the colours written further down
        // carry them too.
        EXPECT_EQ(QStringLiteral("  Green"), Table(dialog)->index(0, 2).data().toString());

        // Cell edits: blanks revert, spaces around stay, a palette colour
        // lands on its row only.
        Table(dialog)->setData(Table(dialog)->index(0, 1), QStringLiteral("   "));
        // No editor is open here, so the slot that follows an edit is called by hand after
        // setData.
        dialog.OnEditingFinished(Table(dialog)->index(0, 1));
        EXPECT_EQ(QString::fromStdString(m_gate->GetName()), Table(dialog)->index(0, 1).data().toString());
        Table(dialog)->setData(Table(dialog)->index(0, 1), QStringLiteral(" Gate's east "));
        dialog.OnEditingFinished(Table(dialog)->index(0, 1));
        // Kept with its outer blanks, unlike the map dialog's name, which is trimmed.
        EXPECT_EQ(QStringLiteral(" Gate's east "), dialog.m_mapHotspot[gateKey].strName);
        Table(dialog)->setData(Table(dialog)->index(0, 2), QStringLiteral("  Red"));
        dialog.OnComboBoxTextChanged(Table(dialog)->index(0, 2));
        EXPECT_EQ(QColor(240, 60, 60), dialog.m_mapHotspot[gateKey].color);
        Table(dialog)->setData(Table(dialog)->index(0, 2), QStringLiteral("  Mauve"));
        // A name outside the palette changes nothing: the entry keeps the red from the step
        // before.
        dialog.OnComboBoxTextChanged(Table(dialog)->index(0, 2));
        EXPECT_EQ(QColor(240, 60, 60), dialog.m_mapHotspot[gateKey].color);

        // The name cell refuses the nine characters and a 65th byte.
        const QRegExp forbidden = Table(dialog)->index(0, 1).data(152).toRegExp();
        for (const char* refused : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|"}) {
            EXPECT_NE(-1, forbidden.indexIn(QString::fromLatin1(refused))) << refused;
        }
        EXPECT_EQ(-1, forbidden.indexIn(QStringLiteral("it's")));
        EXPECT_EQ(64, Table(dialog)->index(0, 1).data(153).toInt());

        // Confirm with nothing ticked: accepted, nothing to place.
        EXPECT_EQ(QDialog::Accepted,
                  EMapDialogRun(dialog, [](QDialog& shown) { EMapDialogPress(shown, "m_pConfirmBtn"); }));
        // The edits above had left an entry for the gate. Confirm throws out the entries of rows
        // that are not ticked, so an edited name alone places nothing.
        EXPECT_TRUE(dialog.m_mapHotspot.isEmpty());
    }
    {
        // The header box ticks every row; Confirm keeps them all.
        ASSERT_TRUE(m_hallMap->FindHotSpot(m_door).Empty() == false);
        CEMapAddHotspot dialog(m_page.get());
        ASSERT_TRUE(dialog.AddCamerasToTable(model, hall, hall));
        auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_pTableCameras"));
        ASSERT_NE(nullptr, table);
        // The dialog has to be on show before the header is painted and clicked, so all of this
        // happens inside the run.
        const int result = EMapDialogRun(dialog, [&](QDialog& shown) {
            auto* header = qobject_cast<CHeaderView*>(table->header());
            ASSERT_NE(nullptr, header);
            header->grab();  // painting places the box
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
            EMapDialogPress(shown, "m_pConfirmBtn");
        });
        EXPECT_EQ(QDialog::Accepted, result);
        EXPECT_EQ(1, dialog.m_mapHotspot.size());
    }
    // A group with no free camera, or none at all, offers nothing.
    ASSERT_FALSE(m_hallMap->CreateHotSpot(m_gate).Empty());
    // The old model is deleted here, which leaves `model` and the former `hall` stale; the index
    // is fetched anew and m_model is used from now on.
    Model();
    hall = GroupIndex(m_hall);
    CEMapAddHotspot none(m_page.get());
    EXPECT_FALSE(none.AddCamerasToTable(m_model.get(), hall, hall));
    EXPECT_EQ(0, Table(none)->rowCount());
    QModelIndex invalid;
    // A null model and an invalid group index are refused by the return value, just like a group
    // with nothing to offer.
    EXPECT_FALSE(none.AddCamerasToTable(nullptr, hall, hall));
    EXPECT_FALSE(none.AddCamerasToTable(m_model.get(), invalid, hall));
}

TEST_F(EMapDialogsTest, TypingInANameCellRefusesTheNineCharactersAndA65thByte) {
    EmapModel* model = Model();
    QModelIndex hall = GroupIndex(m_hall);
    CEMapAddHotspot dialog(m_page.get());
    ASSERT_TRUE(dialog.AddCamerasToTable(model, hall, hall));
    auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_pTableCameras"));
    const unsigned int gateKey = m_gate->GetLSH();
    // Each row sets the cell, types at the end of the text and names what must be stored. The nine
    // characters are dropped one by one, the apostrophe passes, and a y after 64 x finds the cell
    // full.
    struct {
        QString start;
        QString typed;
        QString stored;
    } const rows[] = {
        {QStringLiteral("Gate"), QStringLiteral("\\/:*?\"<>|"), QStringLiteral("Gate")},
        {QStringLiteral("Gate"), QStringLiteral("'s"), QStringLiteral("Gate's")},
        {QString(64, QLatin1Char('x')), QStringLiteral("y"), QString(64, QLatin1Char('x'))},
    };
    EMapDialogRun(dialog, [&](QDialog& shown) {
        for (const auto& row : rows) {
            const QModelIndex cell = Table(dialog)->index(0, 1);
            Table(dialog)->setData(cell, row.start);
            table->setCurrentIndex(cell);
            // Called through the base class, where the edit that takes just an index is public.
            static_cast<QAbstractItemView*>(table)->edit(cell);
            // Item views create their editors as children of the viewport, so that is where the
            // line edit is looked for.
            auto* editor = table->viewport()->findChild<QLineEdit*>();
            ASSERT_NE(nullptr, editor) << row.typed.toStdString();
            // An editor may open with its text selected, and typing would then replace it. Moving
            // the cursor to the end without selecting makes the typed keys an addition to the
            // start text.
            editor->end(false);
            // Typed as key events, because setText on a line edit would go past the checks made on
            // typing.
            QTest::keyClicks(editor, row.typed);
            // What Return does in the view: the text goes into the cell.
            QMetaObject::invokeMethod(table, "commitData", Q_ARG(QWidget*, editor));
            QMetaObject::invokeMethod(table, "closeEditor", Q_ARG(QWidget*, editor),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
            // A closed editor is deleted later, not at once. Without this forced delivery the old
            // line edit would still be a child of the viewport, and the next round could find it
            // in place of the new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(row.stored, Table(dialog)->index(0, 1).data().toString());
            // The commit must reach the result entry too, not just the cell, since the entry is
            // what the page gets.
            EXPECT_EQ(row.stored, dialog.m_mapHotspot[gateKey].strName);
        }
        shown.reject();
    });
}

TEST_F(EMapDialogsTest, ModifyModeKeepsExactlyOneRowTicked) {
    ASSERT_FALSE(m_hallMap->CreateHotSpot(m_door).Empty());
    EmapModel* model = Model();
    QModelIndex hall = GroupIndex(m_hall);
    QModelIndex door = CameraIndex(m_door);
    CEMapAddHotspot dialog(m_page.get());
    // With the door as third argument its camera is let in although it already has a hot spot;
    // with the group there, only the gate would be listed.
    ASSERT_TRUE(dialog.AddCamerasToTable(model, hall, door));
    ASSERT_EQ(2u, Names(dialog).size()) << "the hot spot's own camera is listed";
    dialog.SetColorAndIcon(QColor(10, 20, 30), 5);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("m_pcomboBoxColor"));
    EXPECT_EQ(0, combo->currentIndex()) << "a colour outside the palette shows Green";
    // Switches the dialog to modify mode: the door's row gets the tick and the given name goes
    // into the edit field.
    dialog.ModifyHotspotName(model, door, QStringLiteral("Door spot"));
    // Stands for a name already used by another hot spot, so that IsRepeat has something to find
    // below.
    dialog.m_vecHotspotName << QStringLiteral(" Gate's east ");
    ASSERT_TRUE(dialog.IsModifyMode());
    EXPECT_EQ(std::vector<int>{1}, Ticked(dialog));
    EXPECT_EQ(QStringLiteral("Door spot"), dialog.GetHotspotName());

    auto* table = dialog.findChild<CTableView*>(QStringLiteral("m_pTableCameras"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("m_pEditHotspotName"));
    const int result = EMapDialogRun(dialog, [&](QDialog& shown) {
        // Clicks on the ticked row's box, then on the other row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxPoint(table, 1));
        // A click that would untick the only ticked row has no effect, since modify mode must have
        // one target.
        EXPECT_EQ(std::vector<int>{1}, Ticked(dialog));
        // Ticking another row moves the tick there instead of adding a second one. The name field
        // follows, so "Door spot" gives way to the gate's name.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, CheckBoxPoint(table, 0));
        EXPECT_EQ(std::vector<int>{0}, Ticked(dialog));
        EXPECT_EQ(QString::fromStdString(m_gate->GetName()), edit->text());
        // Space on the ticked row cannot leave none ticked.
        table->setFocus();
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClick(table, Qt::Key_Space);
        EXPECT_EQ(std::vector<int>{0}, Ticked(dialog));
        // A blank name is refused.
        edit->setText(QStringLiteral("  "));
        // The refusal leaves the dialog open, so the same run goes on with a valid name.
        EMapDialogPress(shown, "m_pConfirmBtn");
        EXPECT_EQ(QStringLiteral("Name cannot be empty."), CToolTip::text());
        EXPECT_TRUE(shown.isVisible());
        // An apostrophe, and a name another hot spot has, are accepted.
        edit->setText(QStringLiteral(" Gate's east "));
        combo->setCurrentIndex(5);
        EMapDialogPress(shown, "m_pConfirmBtn");
    });
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(QStringLiteral(" Gate's east "), dialog.GetHotspotName());
    // IsRepeat only reports the clash; Confirm accepted the name all the same, so a caller that
    // wants unique names has to ask.
    EXPECT_TRUE(dialog.IsRepeat(QStringLiteral(" Gate's east ")));
    EXPECT_EQ(QColor(55, 85, 240), dialog.GetHotspotColor());
    EXPECT_EQ(5, dialog.GetHotspotIcon());
    ASSERT_EQ(1, dialog.m_mapHotspot.size());
    // The result is keyed by the newly ticked camera, so the hot spot moves from the door to the
    // gate.
    EXPECT_EQ(m_gate->GetLSH(), dialog.m_mapHotspot.firstKey());

    // A camera not in the table leaves add mode.
    CEMapAddHotspot other(m_page.get());
    ASSERT_TRUE(other.AddCamerasToTable(model, hall, hall));
    QModelIndex crane = CameraIndex(m_crane);
    other.ModifyHotspotName(model, crane, QStringLiteral("x"));
    EXPECT_FALSE(other.IsModifyMode());
    // This colour is in the palette at position 1, which sets it apart from the fallback to
    // position 0 seen above.
    other.SetColorAndIcon(QColor(240, 240, 240), 0);
    EXPECT_EQ(1, other.findChild<QComboBox*>(QStringLiteral("m_pcomboBoxColor"))->currentIndex());
}

TEST_F(EMapDialogsTest, TheHotRegionDialogListsUnlinkedMapsAndTellsMapsOfOneNameApart) {
    // The dock's map shares the yard map's name.
    CHandle<Kelo7310::CEmap> dockMap = Emaps()->CreateEmap(m_dock, "/maps/dock.png");
    // With equal names only the key can tell the two maps apart, which the checks on rows and
    // results below rely on.
    ASSERT_TRUE(m_yardMap->SetName("Outside"));
    ASSERT_TRUE(dockMap->SetName("Outside"));
    EmapModel* model = Model();
    QModelIndex hall = GroupIndex(m_hall);
    {
        CEMapAddRegion dialog(m_page.get());
        // An empty name and key 0 mean that no region is being changed, so a map that is already
        // linked gets no exception.
        ASSERT_TRUE(dialog.AddMapsToTable(model, hall, QString(), 0));
        EXPECT_EQ((std::vector<std::string>{"Outside", "Outside"}), Names(dialog)) << "not the hall's own map";
        EXPECT_EQ(QStringLiteral("Associated Map"), Table(dialog)->headerData(0, Qt::Horizontal).toString());
        EXPECT_EQ(QDialog::Accepted,
                  EMapDialogRun(dialog, [](QDialog& shown) { EMapDialogPress(shown, "m_pConfirmBtn"); }));
        EXPECT_TRUE(dialog.m_mapHotRegion.isEmpty());
    }
    // A region from the hall leads to the dock's map now.
    const unsigned int dockKey = MapKey(dockMap);
    QModelIndex dockNode = model->GetMapModelIndex(dockKey);
    // Created through the model, so the dialogs below can be filled from the same model without
    // building it again.
    ASSERT_TRUE(model->CreateHotRegion(hall, dockNode, QStringLiteral("to dock"), 1, 1, QColor(Qt::red), 0));
    {
        CEMapAddRegion dialog(m_page.get());
        ASSERT_TRUE(dialog.AddMapsToTable(model, hall, QString(), 0));
        EXPECT_EQ(1, Table(dialog)->rowCount()) << "a linked map is not offered";
        EXPECT_EQ(MapKey(m_yardMap), Table(dialog)->index(0, 0).data(Qt::UserRole + 1).toUInt());
    }
    {
        // Modifying that region: its target listed and ticked, by key.
        CEMapAddRegion dialog(m_page.get());
        // Naming the region's present target lets that map back into the list, although it is
        // linked and was left out a moment ago.
        ASSERT_TRUE(dialog.AddMapsToTable(model, hall, QStringLiteral("Outside"), dockKey));
        ASSERT_EQ(2, Table(dialog)->rowCount());
        dialog.SetColorAndIcon(QColor(240, 60, 60), 3);
        dialog.SetModifyHotRegion(QStringLiteral("Outside"), QStringLiteral("to dock"), dockKey);
        ASSERT_TRUE(dialog.IsModifyMode());
        // The yard's map has row 0 and the same name; a search by name would stop there. The tick
        // on row 1 shows that the key decided.
        EXPECT_EQ(std::vector<int>{1}, Ticked(dialog));
        EXPECT_EQ(QDialog::Accepted,
                  EMapDialogRun(dialog, [](QDialog& shown) { EMapDialogPress(shown, "m_pConfirmBtn"); }));
        ASSERT_EQ(1, dialog.m_mapHotRegion.size());
        EXPECT_EQ(dockKey, dialog.m_mapHotRegion.firstKey());
        EXPECT_EQ(QStringLiteral("to dock"), dialog.GetHotRegionName());
        // Colour and icon were only handed in and not touched, so they must come back as they
        // were.
        EXPECT_EQ(QColor(240, 60, 60), dialog.GetHotRegionColor());
        EXPECT_EQ(3, dialog.GetHotRegionIcon());
    }
    // Every other map linked: nothing to offer.
    QModelIndex yardNode = model->GetMapModelIndex(MapKey(m_yardMap));
    ASSERT_TRUE(model->CreateHotRegion(hall, yardNode, QStringLiteral("to yard"), 1, 1, QColor(Qt::red), 0));
    CEMapAddRegion none(m_page.get());
    EXPECT_FALSE(none.AddMapsToTable(model, hall, QString(), 0));
}

}  // namespace
