#include <QAbstractItemModelTester>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "module/GroupFixture.h"
#include "ResourceModel/CGroupModel.h"
#include "ResourceModel/StreamComboModel.h"

namespace {

using Kelo7310::CGroup;
using Kelo7310::CHandle;
using Kelo7310::CStream;

// Four groups g0..g3 of three cameras each, "<group>c<i>", in the group
// tree model the combo boxes follow.
class StreamComboModelTest : public kelotest::GroupFixture {
protected:
    void SetUp() override {
        GroupFixture::SetUp();
        for (int g = 0; g < 4; ++g) {
            const std::string name = "g" + std::to_string(g);
            m_groups.push_back(Groups()->CreateGroup(name));
            const auto channels = Channels(OfflineDevice("d" + name, 4));
            for (int c = 0; c < 3; ++c) {
                CHandle<CStream> camera = m_groups.back()->CreateStream(channels[c], c);
                ASSERT_TRUE(camera->SetName(name + "c" + std::to_string(c)));
            }
        }
        m_tree = std::make_unique<CGroupModel>();
    }
    void TearDown() override {
        m_tree.reset();
        GroupFixture::TearDown();
    }

public:
    struct Row {
        QString text;
        qint64 key;
        bool operator==(const Row& other) const { return text == other.text && key == other.key; }
    };
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << row.text.toStdString() << "/" << row.key;
    }

    // Rows as (text, key); every tool tip must be its row's text.
    static std::vector<Row> Rows(const QAbstractItemModel& model) {
        std::vector<Row> rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex cell = model.index(row, 0);
            EXPECT_EQ(cell.data().toString(), cell.data(Qt::ToolTipRole).toString()) << "row " << row;
            rows.push_back({cell.data().toString(), cell.data(StreamComboModel::kStreamKeyRole).toLongLong()});
        }
        return rows;
    }
    std::vector<Row> Cameras(int group, bool withAll) const {
        std::vector<Row> rows;
        if (withAll) {
            rows.push_back({QStringLiteral("All Camera"), -1});
        }
        std::vector<CHandle<CStream>> cameras;
        m_groups[group]->GetAllStreams(cameras);
        for (const auto& camera : cameras) {
            rows.push_back({QString::fromStdString(camera->GetName()), static_cast<qint64>(camera->GetLSH())});
        }
        return rows;
    }

    std::vector<CHandle<CGroup>> m_groups;
    std::unique_ptr<CGroupModel> m_tree;
};

TEST_F(StreamComboModelTest, FollowsOnlyTheLoadedGroup) {
    struct Case {
        const char* name;
        int loadRow;
        // Changes the source after the load of row 2 (or loadRow); returns
        // the rows the combo must then hold, "All Camera" left out.
        std::function<std::vector<Row>(StreamComboModelTest&)> change;
    };
    const std::vector<Case> cases = {
        {"a rename of a followed camera changes text and tool tip", 2,
         [](StreamComboModelTest& t) {
             EXPECT_TRUE(t.m_groups[2]->GetStream(1)->SetName("gate"));
             return t.Cameras(2, false);
         }},
        {"a rename elsewhere or of the group itself changes nothing", 2,
         [](StreamComboModelTest& t) {
             const auto before = t.Cameras(2, false);
             EXPECT_TRUE(t.m_groups[1]->GetStream(1)->SetName("gate"));
             EXPECT_TRUE(t.m_groups[2]->SetGroupName("renamed"));
             return before;
         }},
        {"a camera added at child row 1 comes in at that row with its key", 2,
         [](StreamComboModelTest& t) {
             const auto channels = Channels(OfflineDevice("extra", 1));
             CHandle<CStream> added = t.m_groups[2]->CreateStream(channels[0], 1);
             EXPECT_EQ(added, t.m_groups[2]->GetStream(1));
             return t.Cameras(2, false);
         }},
        {"a camera added to another group is not listed", 2,
         [](StreamComboModelTest& t) {
             const auto channels = Channels(OfflineDevice("other", 1));
             t.m_groups[3]->CreateStream(channels[0], 0);
             return t.Cameras(2, false);
         }},
        {"two adjacent cameras removed at once take exactly their rows", 2,
         [](StreamComboModelTest& t) {
             auto rows = t.Cameras(2, false);
             EXPECT_TRUE(t.m_tree->removeRows(1, 2, t.m_tree->index(2, 0)));
             rows.erase(rows.begin() + 1, rows.end());
             return rows;
         }},
        {"the followed group's removal leaves its cameras until the next load", 2,
         [](StreamComboModelTest& t) {
             const auto rows = t.Cameras(2, false);
             t.m_tree->DeleteGroup(t.m_groups[2]);
             // What now sits in row 2 is another group's.
             EXPECT_TRUE(t.m_groups[3]->GetStream(0)->SetName("moved"));
             return rows;
         }},
        {"an earlier group's removal keeps following the same group", 2,
         [](StreamComboModelTest& t) {
             t.m_tree->DeleteGroup(t.m_groups[0]);
             // g3 moved into row 2; its rename is not ours.
             EXPECT_TRUE(t.m_groups[3]->GetStream(0)->SetName("moved"));
             // g2, now in row 1, still is.
             EXPECT_TRUE(t.m_groups[2]->GetStream(0)->SetName("kept"));
             const auto channels = Channels(OfflineDevice("late", 1));
             t.m_groups[2]->CreateStream(channels[0], 3);
             return t.Cameras(2, false);
         }},
        {"a negative row lists nothing and follows nothing", -1,
         [](StreamComboModelTest& t) {
             EXPECT_TRUE(t.m_groups[2]->GetStream(1)->SetName("gate"));
             return std::vector<Row>{};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            StreamComboModel all(true);
            StreamComboModel plain(false);
            QAbstractItemModelTester allTester(&all, QAbstractItemModelTester::FailureReportingMode::Fatal);
            QAbstractItemModelTester plainTester(&plain, QAbstractItemModelTester::FailureReportingMode::Fatal);
            ASSERT_TRUE(all.LoadStreamInfo(m_tree.get(), c.loadRow));
            ASSERT_TRUE(plain.LoadStreamInfo(m_tree.get(), c.loadRow));
            std::vector<Row> expected = c.change(*this);
            EXPECT_EQ(expected, Rows(plain));
            expected.insert(expected.begin(), Row{QStringLiteral("All Camera"), -1});
            EXPECT_EQ(expected, Rows(all));
        }
        // Each case starts from the four groups as made.
        TearDown();
        m_groups.clear();
        SetUp();
    }
}

TEST_F(StreamComboModelTest, ALoadThatFailsKeepsThePreviousRowsAndFollowing) {
    StreamComboModel combo(true);
    EXPECT_FALSE(combo.LoadStreamInfo(nullptr, 0));
    EXPECT_EQ((std::vector<Row>{{QStringLiteral("All Camera"), -1}}), Rows(combo));

    ASSERT_TRUE(combo.LoadStreamInfo(m_tree.get(), 1));
    ASSERT_TRUE(combo.LoadStreamInfo(m_tree.get(), 1));
    EXPECT_EQ(Cameras(1, true), Rows(combo)) << "a reload keeps one All Camera row";

    EXPECT_FALSE(combo.LoadStreamInfo(m_tree.get(), 4)) << "the source has four groups";
    EXPECT_EQ(Cameras(1, true), Rows(combo));
    ASSERT_TRUE(m_groups[1]->GetStream(2)->SetName("still"));
    EXPECT_EQ(Cameras(1, true), Rows(combo)) << "still following group 1";
    EXPECT_EQ(1, combo.GroupRow());

    // A load of another group stops the first one's updates.
    ASSERT_TRUE(combo.LoadStreamInfo(m_tree.get(), 3));
    ASSERT_TRUE(m_groups[1]->GetStream(0)->SetName("ignored"));
    EXPECT_EQ(Cameras(3, true), Rows(combo));
}

}  // namespace
