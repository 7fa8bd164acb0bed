/*
 * Checks which cameras of a group a copy of settings can go to, first as plain row computation on
 * a hand-built item model, then through the picker dialog on the real group model. The computation
 * gets its channel types from a callback, so the first tests run without a device. The dialog
 * tests replace the process-wide models after the base setup, fill the table for one current
 * camera, and run the dialog through a modal hook that clicks its buttons in place of an operator.
 * Results are child rows within the group, which differ from table rows as soon as a row above has
 * been left out.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QtTest/QTest>

#include "Public/CGeneralHandleException.h"
#include "Public/CModalSeam.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTableView.h"
#include "ResourceModel/CEventModel.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/ResourceItemType.h"
#include "StreamConfig/StreamCfgCopy.h"
#include "StreamConfig/StreamCfgCopyCameras.h"
#include "ui/BusinessRelatedFixture.h"
#include "ui_StreamCfgCopyDlg.h"

namespace {

using Rows = std::vector<StreamCfgCopyCameras::SRow>;

std::vector<int> CopyChildRows(const Rows& rows) {
    std::vector<int> childRows;
    for (const auto& row : rows) {
        childRows.push_back(row.childRow);
    }
    return childRows;
}

// A group of: camera, the current camera, a row of another kind, a zero
// channel, a camera.
struct CopyGroupOfFive {
    QStandardItemModel model;
    QModelIndex group;
    // Keyed by child row. Row 2 has no entry because it is not a camera: a lookup for it would
    // make at() throw std::out_of_range.
    std::map<int, int> channelTypes = {{0, 1}, {1, 0}, {3, 2}, {4, 0}};
    // The default of -1 equals no child row, so every lookup succeeds until a test sets it.
    int gone = -1;  // the child row whose camera was removed meanwhile

    CopyGroupOfFive() {
        auto* groupItem = new QStandardItem(QStringLiteral("hall"));
        const struct {
            const char* name;
            int kind;
        } children[] = {{"Gate", 1}, {"Yard", 1}, {"Clips", 2}, {"Zero", 1}, {"Dock", 1}};
        for (const auto& c : children) {
            auto* item = new QStandardItem(QString::fromLatin1(c.name));
            item->setData(c.kind, qKelo7310::kItemTypeRole);
            groupItem->appendRow(item);
        }
        // Another top-level row comes first so that the group sits at row 1; a group row wrongly
        // passed as 0 then fails the check in Lookup.
        model.appendRow(new QStandardItem(QStringLiteral("other")));
        model.appendRow(groupItem);
        group = model.index(1, 0);
    }

    // The returned function keeps a pointer to this object, so it must not outlive it. It reads
    // `gone` at the time of the call.
    StreamCfgCopyCameras::ChannelTypeOf Lookup() {
        return [this](int groupRow, int childRow) {
            EXPECT_EQ(1, groupRow);
            if (childRow == gone) {
                // This exception is how a lookup reports a vanished camera. Rows must catch it and
                // go on with the remaining children.
                throw Kelo7310::CGeneralHandleException<Kelo7310::CStream>("gone");
            }
            return channelTypes.at(childRow);
        };
    }
};

TEST(StreamCfgCopyCamerasTest, TheGroupsOtherCamerasByCopyKind) {
    CopyGroupOfFive g;
    // Row 1 is the current camera and row 2 is of another kind, so neither appears in a result.
    // Row 3, with channel type 2, is accepted for kind 4 alone: kinds 0 to 3 give {0, 4}, kind 4
    // gives {0, 3, 4}.
    const struct {
        int kind;
        std::vector<int> rows;
    } kinds[] = {{0, {0, 4}}, {1, {0, 4}}, {2, {0, 4}}, {3, {0, 4}}, {4, {0, 3, 4}}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const Rows rows = StreamCfgCopyCameras::Rows(&g.model, g.group, 1, k.kind, g.Lookup());
        EXPECT_EQ(k.rows, CopyChildRows(rows));
        // Fatal, because front() and back() on an empty vector are undefined.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ("Gate", rows.front().text);
        EXPECT_EQ("Dock", rows.back().text);
    }

    // With row 0 gone, {0, 4} shrinks to {4} for kind 0 and {0, 3, 4} to {3, 4} for kind 4.
    g.gone = 0;
    EXPECT_EQ((std::vector<int>{4}), CopyChildRows(StreamCfgCopyCameras::Rows(&g.model, g.group, 1, 0, g.Lookup())));
    EXPECT_EQ((std::vector<int>{3, 4}), CopyChildRows(StreamCfgCopyCameras::Rows(&g.model, g.group, 1, 4, g.Lookup())))
        << "a camera removed meanwhile is left out";
}

TEST(StreamCfgCopyCamerasTest, InvalidArgumentsGiveNoRows) {
    CopyGroupOfFive g;
    QStandardItemModel otherModel;
    otherModel.appendRow(new QStandardItem(QStringLiteral("x")));
    // Its index is valid and belongs to the model passed, so the type of the model is the one
    // thing wrong in that case.
    QStringListModel notItems(QStringList{QStringLiteral("hall")});
    const struct {
        const char* what;
        const QAbstractItemModel* model;
        QModelIndex group;
        int current;
    } cases[] = {
        {"no model", nullptr, g.group, 1},
        {"no group", &g.model, QModelIndex(), 1},
        {"another model's index", &g.model, otherModel.index(0, 0), 1},
        {"no current row", &g.model, g.group, -1},
        {"not an item model", &notItems, notItems.index(0, 0), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Kind 4 accepts the most rows, so an empty result comes from the broken argument and not
        // from the filter by kind.
        EXPECT_TRUE(StreamCfgCopyCameras::Rows(c.model, c.group, c.current, 4, g.Lookup()).empty());
    }
    // A default-constructed lookup holds nothing to call, so it has to be recognised before the
    // first row is looked up.
    EXPECT_TRUE(StreamCfgCopyCameras::Rows(&g.model, g.group, 1, 4, StreamCfgCopyCameras::ChannelTypeOf()).empty());
    // Without the group model no camera can be fetched.
    EXPECT_TRUE(StreamCfgCopyCameras::Rows(&g.model, g.group, 1, 4, StreamCfgCopyCameras::GroupModelChannels(&g.model))
                    .empty());
}

// The picker on the group model of a site, run as the view runs it.
class StreamCfgCopyTest : public kelotest::BusinessRelatedFixture {
protected:
    void SetUp() override {
        BusinessRelatedFixture::SetUp();
        // A group model made now reads the fixture's groups; the process's
        // own one may stem from an earlier test's site.
        CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
        models->Clear();
        models->AddModel(CModelManager::kEventModel, new CEventModel(nullptr));
        models->AddModel(CModelManager::kGroupModel, new CGroupModel(nullptr));
    }

    CGroupModel* Model() const {
        // The cast does not check the type; it relies on SetUp having registered a CGroupModel
        // under this key. A null pointer stays null, which the test checks for.
        return static_cast<CGroupModel*>(
            Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kGroupModel));
    }

    // Shows the dialog, lets `answer` act on its table or buttons, and returns the result without
    // entering a modal loop. The hooks last until this function returns, so they cover the
    // ExecDialog call.
    int Run(StreamCfgCopy& dialog, const std::function<void(CTableView&)>& answer) {
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& shown) {
            shown.show();
            answer(*dialog.GetForm()->m_ptableWidgetStream);
            // A dialog still visible was not closed by the answer. It yields -1, which differs
            // from both Accepted (1) and Rejected (0), so a dead button cannot pass for a cancel.
            const int result = shown.isVisible() ? -1 : shown.result();
            shown.hide();
            return result;
        });
        return CModalSeam::ExecDialog(dialog);
    }
};

TEST_F(StreamCfgCopyTest, PicksTheOtherCamerasOfTheGroup) {
    CGroupModel* model = Model();
    ASSERT_NE(nullptr, model);
    QModelIndex hall = model->GetGroupIndex(m_hall);
    ASSERT_TRUE(hall.isValid());
    StreamCfgCopy dialog(nullptr);
    dialog.SetTitle(QObject::tr("Copy to"));
    EXPECT_EQ(QSize(402, 412), dialog.size());
    EXPECT_EQ("Copy to", dialog.GetSetUpUiWidget()->windowTitle());
    EXPECT_EQ("Copy to:", dialog.GetForm()->label->text());
    CTableView* table = dialog.GetForm()->m_ptableWidgetStream;
    EXPECT_EQ("All", table->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().trimmed());
    EXPECT_EQ(Qt::Unchecked, table->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());

    for (int current = 0; current < 3; ++current) {
        SCOPED_TRACE(current);
        // The same dialog is filled three times. Each fill must replace the rows of the one
        // before, or the second pass would count four rows instead of two.
        dialog.AddCamerasToTable(model, hall, current, 0);
        ASSERT_EQ(2, table->GetRowCount());
        for (int row = 0; row < table->GetRowCount(); ++row) {
            // The user data of a table row is the camera's child row in the group: with current
            // camera 1, table rows 0 and 1 carry 0 and 2.
            EXPECT_NE(current, table->GetUserDefineData(row, 0, Qt::UserRole).toInt()) << "the configured camera";
            EXPECT_EQ(Qt::Unchecked, table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt());
        }
    }
    // The runs below work on this fill, so their expected rows depend on camera 1 being the
    // current one.
    dialog.AddCamerasToTable(model, hall, 1, 0);
    EXPECT_EQ("Gate", table->GetText(0, 0));
    EXPECT_EQ("Dock", table->GetText(1, 0));

    EXPECT_EQ(QDialog::Accepted, Run(dialog, [&](CTableView&) {
                  dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
              }));
    EXPECT_TRUE(dialog.GetSelectedCameraRows().empty()) << "nothing ticked";

    // A click on the header's box ticks every row, so both listed cameras are selected.
    EXPECT_EQ(QDialog::Accepted, Run(dialog, [&](CTableView& shown) {
                  auto* header = static_cast<CHeaderView*>(shown.header());
                  header->grab();  // painting places the box
                  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                                    header->CheckBoxRect().center());
                  dialog.findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"))->click();
              }));
    EXPECT_EQ((std::vector<int>{0, 2}), dialog.GetSelectedCameraRows());

    for (const char* button : {"m_pCancelBtn", "m_pCloseBtn"}) {
        SCOPED_TRACE(button);
        EXPECT_EQ(QDialog::Rejected, Run(dialog, [&](CTableView&) {
                      dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
                  }));
    }

    // Invalid arguments leave the table as it was and nothing is listed.
    StreamCfgCopy fresh(nullptr);
    QModelIndex none;
    fresh.AddCamerasToTable(model, none, 1, 0);
    fresh.AddCamerasToTable(nullptr, hall, 1, 0);
    fresh.AddCamerasToTable(model, hall, -1, 0);
    // A new dialog starts without rows, so zero shows that none of the three calls, each with one
    // bad argument, added any.
    EXPECT_EQ(0, fresh.GetForm()->m_ptableWidgetStream->GetRowCount());
    EXPECT_TRUE(fresh.GetSelectedCameraRows().empty());
}

}  // namespace
