// The linkage panel over real widgets: the handle-type boxes placed and read
// back with hidden boxes keeping their bits, the tables' numbers, and the
// batch pages' group paging on byte fixtures of the scene change record:
// rows split into groups of 64, a group whose read failed neither marked
// nor sent, a refused send ending the save, and a device listing more rows
// than one record holds.

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QCheckBox>
#include <QGridLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "Public/Table/CTableView.h"
#include "event/CEventLinkagePanel.h"
#include "event/IEventGroupRecords.h"

namespace {

using YKConfig::CEventGroupLinkageRules;
using YKConfig::CEventLinkagePanel;
using YKConfig::CEventLinkageRules;
using YKConfig::CTableView;
using YKConfig::IEventGroupRecords;
using YKConfig::OptElement;
using PanelGroupBox = CEventGroupLinkageRules::EBox;

constexpr DWORD kPanelEnd = 0xFFFFFFFF;

// The scene change records of one channel as a device would hold them; a
// group listed in `unreadable` refuses its read, one in `refused` its send.
class PanelGroups : public IEventGroupRecords {
public:
    std::map<int, NET_DVR_SCENECHANGE_DETECTION> device;
    std::set<int> unreadable;
    std::set<int> refused;
    std::vector<int> sent;
    std::vector<int> channelsAsked;

    void Bind(YKConfig::CDevConfigUnify*) override {}
    void Reset(int groups) override {
        m_held.assign(static_cast<size_t>(groups), std::vector<BYTE>());
        m_read.assign(static_cast<size_t>(groups), false);
    }
    int Count() const override { return static_cast<int>(m_held.size()); }
    bool Read(int group, const NET_DVR_CHANNEL_GROUP& condition) override {
        channelsAsked.push_back(static_cast<int>(condition.dwChannel));
        EXPECT_EQ(static_cast<DWORD>(group), condition.dwGroup);
        if (unreadable.count(group) != 0 || device.count(group) == 0) {
            return false;
        }
        const auto* bytes = reinterpret_cast<const BYTE*>(&device[group]);
        m_held[group - 1].assign(bytes, bytes + sizeof(NET_DVR_SCENECHANGE_DETECTION));
        m_read[group - 1] = true;
        return true;
    }
    bool WasRead(int group) const override { return m_read[group - 1]; }
    std::vector<BYTE> Bytes(int group) const override { return m_held[group - 1]; }
    void Put(int group, const std::vector<BYTE>& bytes) override { m_held[group - 1] = bytes; }
    bool Send(int group) override {
        if (refused.count(group) != 0) {
            return false;
        }
        sent.push_back(group);
        std::memcpy(&device[group], m_held[group - 1].data(), sizeof(NET_DVR_SCENECHANGE_DETECTION));
        return true;
    }

private:
    std::vector<std::vector<BYTE>> m_held;
    std::vector<bool> m_read;
};

NET_DVR_SCENECHANGE_DETECTION PanelEmptyScene() {
    NET_DVR_SCENECHANGE_DETECTION record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    for (DWORD& entry : record.dwRelAlarmOut) {
        entry = kPanelEnd;
    }
    for (DWORD& entry : record.dwRelRecordChan) {
        entry = kPanelEnd;
    }
    return record;
}

std::vector<CEventLinkageRules::SRow> PanelRows(int count) {
    std::vector<CEventLinkageRules::SRow> rows;
    for (int number = 0; number < count; ++number) {
        rows.push_back({QString::number(number), number});
    }
    return rows;
}

void PanelTick(CTableView* table, const std::set<int>& numbers) {
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const int number = table->GetUserDefineData(row, 0, 32).toInt();
        table->SetCheckState(row, 0, numbers.count(number) != 0);
    }
}

std::vector<DWORD> PanelListed(const DWORD (&list)[64], DWORD count) {
    std::vector<DWORD> out;
    for (size_t at = 0; at < 64 && list[at] != kPanelEnd; ++at) {
        out.push_back(list[at]);
    }
    EXPECT_EQ(count, out.size()) << "the count names the entries written";
    return out;
}

class EventLinkagePanelTest : public ::testing::Test {
protected:
    EventLinkagePanelTest() : m_grid(new QGridLayout(&m_host)) {
        for (auto& box : m_boxes) {
            box = new QCheckBox(&m_host);
        }
        m_outputs = new CTableView(&m_host);
        m_records = new CTableView(&m_host);
        m_panel.BindGrid(m_grid);
        m_panel.BindTables(m_outputs, m_records);
        m_panel.ResetTables(QStringLiteral("All"));
    }

    void BindPictureBoxes() {
        m_panel.BindBoxes(m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3], m_boxes[4], m_boxes[5], m_boxes[6]);
    }
    void BindGroupBoxes() {
        m_panel.BindGroupBoxes(m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3], m_boxes[4], m_boxes[5], m_boxes[6],
                               m_boxes[7]);
    }
    // Rows for outputs and channels, the groups read and ticked.
    int Load(int outputRows, int recordRows, PanelGroups& groups) {
        m_panel.SetOutputRows(PanelRows(outputRows));
        m_panel.SetRecordRows(PanelRows(recordRows));
        int failures = 0;
        const int last = m_panel.ReadGroups(groups, 5, [&failures] { ++failures; });
        m_panel.FillGroupTables(true, true);
        m_panel.MarkGroups(groups, CEventGroupLinkageRules::SceneForm());
        EXPECT_LE(failures, 1) << "a failed read is reported once";
        m_failures = failures;
        return last;
    }
    bool SendAll(PanelGroups& groups) {
        return m_panel.SendGroups(groups, [this](int group, BYTE* bytes) {
            m_panel.WriteGroupLists(group, CEventGroupLinkageRules::SceneForm(), bytes);
        });
    }

    QWidget m_host;
    QGridLayout* m_grid;
    QCheckBox* m_boxes[8] = {};
    CTableView* m_outputs = nullptr;
    CTableView* m_records = nullptr;
    CEventLinkagePanel m_panel;
    int m_failures = 0;
};

TEST_F(EventLinkagePanelTest, PlacedBoxesShowTheWordAndHiddenOnesKeepTheirBits) {
    BindPictureBoxes();
    OptElement tokens;
    tokens.Parse("center,monitor");
    m_panel.Place(CEventLinkageRules::Place(CEventLinkageRules::PictureLayout(true), tokens));
    EXPECT_TRUE(m_boxes[1]->isHidden()) << "the audio box is not listed";
    EXPECT_FALSE(m_boxes[2]->isHidden());
    EXPECT_FALSE(m_boxes[0]->isHidden());
    EXPECT_GE(m_grid->indexOf(m_boxes[0]), 0) << "a listed box sits in the grid";

    // Monitor (bit 0), audio (bit 1, hidden) and the FTP upload (bit 9).
    const DWORD word = 0x1 | 0x2 | 0x200 | 0x8000;
    m_panel.ShowWord(word, CEventLinkageRules::MotionBits());
    EXPECT_TRUE(m_boxes[0]->isChecked());
    EXPECT_TRUE(m_boxes[1]->isChecked());
    EXPECT_TRUE(m_boxes[6]->isChecked());
    m_boxes[0]->setChecked(false);
    EXPECT_EQ(0x2u | 0x200u, m_panel.Word(CEventLinkageRules::MotionBits()))
        << "the hidden box keeps its bit, bits outside the table go";

    // A table naming a box the form lacks reads it as unchecked.
    m_panel.BindBoxes(m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3], m_boxes[4], m_boxes[5]);
    EXPECT_EQ(0x2u, m_panel.Word(CEventLinkageRules::MotionBits()));
}

TEST_F(EventLinkagePanelTest, GroupBoxesArrangeThreeARowAndTheEmapBitPassesThrough) {
    BindGroupBoxes();
    OptElement tokens;
    tokens.Parse("monitor,audio,center,picture,emap,alarmout");
    m_panel.Arrange(CEventGroupLinkageRules::Arrange(tokens));
    EXPECT_TRUE(m_boxes[6]->isHidden()) << "the e-map box takes no cell";
    EXPECT_TRUE(m_boxes[7]->isHidden()) << "FTP is not listed";
    EXPECT_FALSE(m_boxes[3]->isHidden()) << "alarmout listed";
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    m_grid->getItemPosition(m_grid->indexOf(m_boxes[4]), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(1, row);
    EXPECT_EQ(0, column);

    const DWORD emap = CEventGroupLinkageRules::BitOf(PanelGroupBox::Emap);
    m_panel.ShowGroupWord(emap | CEventGroupLinkageRules::BitOf(PanelGroupBox::Audio));
    m_boxes[1]->setChecked(false);
    m_boxes[0]->setChecked(true);
    EXPECT_EQ(emap | CEventGroupLinkageRules::BitOf(PanelGroupBox::Monitor), m_panel.GroupWord());
}

TEST_F(EventLinkagePanelTest, GroupsOfSixtyFourAreMarkedAndWrittenEachWithItsShare) {
    PanelGroups groups;
    NET_DVR_SCENECHANGE_DETECTION first = PanelEmptyScene();
    first.dwRelAlarmOut[0] = 1;  // output 0, stored as id + 1
    first.dwRelAlarmOutNum = 1;
    first.dwRelRecordChan[0] = 2;  // channel 2 as it is
    first.dwRelRecordChanNum = 1;
    first.byRes3[10] = 0x5A;  // bytes the page does not name
    NET_DVR_SCENECHANGE_DETECTION second = PanelEmptyScene();
    second.dwRelAlarmOut[0] = 66;  // output 65
    second.dwRelAlarmOutNum = 1;
    groups.device = {{1, first}, {2, second}};

    EXPECT_EQ(2, Load(70, 3, groups));
    EXPECT_EQ(2, m_panel.GroupCount());
    EXPECT_EQ((std::vector<int>{5, 5}), groups.channelsAsked);
    EXPECT_EQ(0, m_failures);
    EXPECT_EQ((std::vector<int>{0, 65}), m_panel.CheckedOutputs());
    EXPECT_EQ((std::vector<int>{2}), m_panel.CheckedRecords());

    PanelTick(m_outputs, {64, 65, 69});
    PanelTick(m_records, {});
    ASSERT_TRUE(SendAll(groups));
    EXPECT_EQ((std::vector<int>{1, 2}), groups.sent);
    EXPECT_TRUE(PanelListed(groups.device[1].dwRelAlarmOut, groups.device[1].dwRelAlarmOutNum).empty())
        << "output 0 unticked since: it never comes back";
    EXPECT_TRUE(PanelListed(groups.device[1].dwRelRecordChan, groups.device[1].dwRelRecordChanNum).empty());
    EXPECT_EQ((std::vector<DWORD>{65, 66, 70}),
              PanelListed(groups.device[2].dwRelAlarmOut, groups.device[2].dwRelAlarmOutNum));
    EXPECT_EQ(0x5A, groups.device[1].byRes3[10]);
}

TEST_F(EventLinkagePanelTest, AGroupThatCouldNotBeReadIsNeitherMarkedNorSent) {
    struct Case {
        const char* name;
        std::set<int> unreadable;
        std::set<int> refused;
        int last;
        std::vector<int> sent;
        bool ok;
    };
    const Case cases[] = {
        {"second unreadable", {2}, {}, 3, {1, 3}, true},
        {"all unreadable", {1, 2, 3}, {}, 0, {}, true},
        {"first refused ends the save", {}, {1}, 3, {}, false},
        {"second refused", {}, {2}, 3, {1}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PanelGroups groups;
        NET_DVR_SCENECHANGE_DETECTION named = PanelEmptyScene();
        named.dwRelAlarmOut[0] = 65;  // output 64, in the second group's rows
        named.dwRelAlarmOutNum = 1;
        groups.device = {{1, PanelEmptyScene()}, {2, named}, {3, PanelEmptyScene()}};
        groups.unreadable = test.unreadable;
        groups.refused = test.refused;
        EXPECT_EQ(test.last, Load(130, 0, groups));
        EXPECT_EQ(test.unreadable.empty() ? 0 : 1, m_failures);
        const bool secondRead = test.unreadable.count(2) == 0;
        EXPECT_EQ(secondRead ? std::vector<int>{64} : std::vector<int>{}, m_panel.CheckedOutputs());
        EXPECT_EQ(test.ok, SendAll(groups));
        EXPECT_EQ(test.sent, groups.sent);
    }
}

TEST_F(EventLinkagePanelTest, MoreRowsThanOneRecordHoldsSpreadOverGroupsAndNoListOverruns) {
    PanelGroups groups;
    NET_DVR_SCENECHANGE_DETECTION boasting = PanelEmptyScene();
    // A count far past the list's 64 entries names nothing beyond them.
    boasting.dwRelAlarmOutNum = 5000;
    boasting.dwRelAlarmOut[63] = 64;  // output 63
    boasting.byRes3[0] = 0xA5;        // right behind the list
    groups.device = {{1, boasting}, {2, PanelEmptyScene()}, {3, PanelEmptyScene()}, {4, PanelEmptyScene()}};

    EXPECT_EQ(4, Load(200, 0, groups));
    EXPECT_EQ(4, m_panel.GroupCount()) << "200 rows make four groups";
    EXPECT_EQ((std::vector<int>{63}), m_panel.CheckedOutputs());

    std::set<int> all;
    for (int number = 0; number < 200; ++number) {
        all.insert(number);
    }
    PanelTick(m_outputs, all);
    ASSERT_TRUE(SendAll(groups));
    for (int group = 1; group <= 3; ++group) {
        EXPECT_EQ(64u, groups.device[group].dwRelAlarmOutNum) << "group " << group;
        EXPECT_EQ(static_cast<DWORD>((group - 1) * 64 + 1), groups.device[group].dwRelAlarmOut[0]);
    }
    EXPECT_EQ(8u, PanelListed(groups.device[4].dwRelAlarmOut, groups.device[4].dwRelAlarmOutNum).size());
    EXPECT_EQ(200u, groups.device[4].dwRelAlarmOut[7]);
    EXPECT_EQ(0xA5, groups.device[1].byRes3[0]) << "no list runs into the bytes behind it";
}

TEST_F(EventLinkagePanelTest, UnboundTablesListNothingAndOutputsOffLoseTheirCurrentRow) {
    CEventLinkagePanel bare;
    bare.FillOutputs(PanelRows(3), {1});
    EXPECT_TRUE(bare.CheckedOutputs().empty());
    EXPECT_TRUE(bare.CheckedRecords().empty());

    m_panel.FillOutputs(PanelRows(3), {1, 7});
    EXPECT_EQ((std::vector<int>{1}), m_panel.CheckedOutputs()) << "marks without a row tick nothing";
    m_outputs->setCurrentIndex(m_outputs->model()->index(0, 0));
    m_panel.SetOutputsEnabled(false);
    EXPECT_FALSE(m_outputs->isEnabled());
    EXPECT_FALSE(m_outputs->currentIndex().isValid());
    m_panel.SetOutputsEnabled(true);
    EXPECT_TRUE(m_outputs->isEnabled());
}

}  // namespace
