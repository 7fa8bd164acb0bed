/*
 * Checks a flat list of groups that copies its rows from a group tree and follows it, with an
 * optional "All Group" row in front. Each test creates the groups in the core, loads the list from
 * a tree over them, changes groups through the core or through the tree, and reads the rows back
 * as pairs of text and key. Removing a group from a tree leaves it in the core, and several tests
 * depend on that difference.
 */
#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/GroupComboModel.h"

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;

class GroupComboModelTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        // The groups have to exist before the tree is built, because its constructor picks them up
        // and no test adds these three by hand.
        for (const char* name : {"a", "b", "c"}) {
            m_groups.push_back(Groups()->CreateGroup(name));
        }
        m_tree = std::make_unique<CGroupModel>();
    }
    void TearDown() override {
        // The tree goes before the base fixture takes down the groups it shows.
        m_tree.reset();
        GroupFixture::TearDown();
    }

    // Display texts with the keys, row by row.
    static std::vector<std::pair<QString, qint64>> Rows(const QAbstractItemModel& model) {
        std::vector<std::pair<QString, qint64>> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex cell = model.index(row, 0);
            // The key is read as a 64-bit number so that an unsigned group handle and the -1 of
            // "All Group" both fit without colliding.
            rows.emplace_back(cell.data().toString(), cell.data(Qt::UserRole).toLongLong());
        }
        return rows;
    }
    std::pair<QString, qint64> Row(const char* name, int group) const {
        return {QString::fromUtf8(name), static_cast<qint64>(m_groups[group]->GetLSH())};
    }

    // Stays in creation order whatever the core or the tree does, so m_groups[2] is group "c" even
    // after it has moved to the front.
    std::vector<CHandle<CGroup>> m_groups;
    std::unique_ptr<CGroupModel> m_tree;
};

TEST_F(GroupComboModelTest, ListsTheGroupsAfterTheOptionalAllGroupRow) {
    GroupComboModel all(true);
    ASSERT_EQ(1, all.rowCount());
    EXPECT_EQ(QStringLiteral("All Group"), all.index(0, 0).data().toString());
    EXPECT_EQ(-1, all.index(0, 0).data(Qt::UserRole).toInt());
    // A null source is refused and the row already there stays.
    EXPECT_FALSE(all.LoadGroupModel(nullptr));
    EXPECT_EQ(1, all.rowCount());

    ASSERT_TRUE(all.LoadGroupModel(m_tree.get()));
    using Rows_ = std::vector<std::pair<QString, qint64>>;
    EXPECT_EQ((Rows_{{QStringLiteral("All Group"), -1}, Row("a", 0), Row("b", 1), Row("c", 2)}), Rows(all));
    EXPECT_EQ(QStringLiteral("b"), all.index(2, 0).data(Qt::ToolTipRole).toString());

    GroupComboModel plain(false);
    ASSERT_TRUE(plain.LoadGroupModel(m_tree.get()));
    EXPECT_EQ((Rows_{Row("a", 0), Row("b", 1), Row("c", 2)}), Rows(plain));

    // Loading again rebuilds the group rows only.
    ASSERT_TRUE(all.LoadGroupModel(m_tree.get()));
    // One fixed row plus three groups; appending instead of rebuilding would give 7.
    EXPECT_EQ(4, all.rowCount());
    EXPECT_EQ(QStringLiteral("All Group"), all.index(0, 0).data().toString());
}

TEST_F(GroupComboModelTest, FollowsRenamesReordersAndRemovalsOfGroupsOnly) {
    for (bool withAll : {true, false}) {
        SCOPED_TRACE(withAll);
        GroupComboModel combo(withAll);
        // Checks the model's signals against its contents at each change and aborts on the first
        // mismatch.
        QAbstractItemModelTester tester(&combo, QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_TRUE(combo.LoadGroupModel(m_tree.get()));
        // The "All Group" row shifts each group down by one, so group n sits at row n + offset.
        const int offset = withAll ? 1 : 0;

        ASSERT_TRUE(m_groups[1]->SetGroupName("bee"));
        EXPECT_EQ(QStringLiteral("bee"), combo.index(offset + 1, 0).data().toString());
        EXPECT_EQ(QStringLiteral("bee"), combo.index(offset + 1, 0).data(Qt::ToolTipRole).toString());
        EXPECT_EQ(static_cast<qint64>(m_groups[1]->GetLSH()),
                  combo.index(offset + 1, 0).data(Qt::UserRole).toLongLong());

        // Camera changes are no group changes.
        CHandle<Kelo7310::CDevice> device = OfflineDevice(withAll ? "d1" : "d2", 2);
        const auto channels = Channels(device);
        m_groups[0]->CreateStream(channels[0], 0);
        ASSERT_TRUE(m_groups[0]->GetStream(0)->SetName("door"));
        m_groups[0]->Delete(m_groups[0]->GetStream(0));
        EXPECT_EQ(3 + offset, combo.rowCount());

        // A reorder arrives as the removal and insertion of the row.
        ASSERT_TRUE(Groups()->ChangeOrder(m_groups[2], 0));
        EXPECT_EQ(QStringLiteral("c"), combo.index(offset, 0).data().toString());
        EXPECT_EQ(QStringLiteral("a"), combo.index(offset + 1, 0).data().toString());

        // Removes "a" from this tree only. The core keeps it, so the tree built at the end of the
        // round lists three groups again.
        m_tree->DeleteGroup(m_groups[0]);
        EXPECT_EQ(2 + offset, combo.rowCount());
        EXPECT_EQ(QStringLiteral("bee"), combo.index(offset + 1, 0).data().toString());

        // Put back for the next round.
        ASSERT_TRUE(Groups()->ChangeOrder(m_groups[2], 2));
        ASSERT_TRUE(m_groups[1]->SetGroupName("b"));
        // The list is still alive here, so it also has to outlive its source.
        m_tree = std::make_unique<CGroupModel>();
    }
}

TEST_F(GroupComboModelTest, ASecondLoadStopsTheFirstSourcesUpdates) {
    GroupComboModel combo(true);
    ASSERT_TRUE(combo.LoadGroupModel(m_tree.get()));
    // Both trees watch the same core groups, but rows added to or deleted from one do not show in
    // the other.
    CGroupModel other;
    ASSERT_TRUE(combo.LoadGroupModel(&other));

    m_tree->DeleteGroup(m_groups[0]);
    ASSERT_TRUE(m_groups[1]->SetGroupName("bee"));
    CHandle<CGroup> added = Groups()->CreateGroup("d");
    ASSERT_TRUE(m_tree->addGroup(added));
    EXPECT_EQ(4, combo.rowCount()) << "the old source's removal and insertion do not arrive";
    // The count alone proves little, since a stale removal and a stale insertion would also end at
    // 4. Row 2 is "bee" only if "a" is still at row 1.
    EXPECT_EQ(QStringLiteral("bee"), combo.index(2, 0).data().toString()) << "the new source renames";

    // Succeeds because creating "d" in the core put it in neither tree; each one is given it
    // separately.
    ASSERT_TRUE(other.addGroup(added));
    EXPECT_EQ(5, combo.rowCount());
    EXPECT_EQ(QStringLiteral("d"), combo.index(4, 0).data().toString());
}

}  // namespace
