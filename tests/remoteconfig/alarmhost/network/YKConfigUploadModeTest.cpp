/*
 * Checks the upload mode settings first as pure rules and then through the page. The rule tests
 * pass ReportCentreRecord values to UploadModeRules, which turns bytes into a form, writes a form
 * back and works out what each channel box may offer. The page tests copy or use the demo panel,
 * edit through the widgets and read the group records back from the simulator. Groups are read
 * with command 2064 and written with 2065, several in one batch call, and the call log shows how
 * many went out. Group numbers start at 1 on the device but at 0 in the combo box and in Store.
 */
#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/Table/CTableView.h"
#include "common/CTableViewComboBox.h"
#include "network/CUploadModeCfg.h"
#include "network/UploadModeRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimBatchControl.h"
#include "simctl/SimControl.h"
#include "ui_DlgUploadModeCfg.h"

// The report upload modes of the panel's centre groups: a group's bytes and
// the shown values, the rule that one channel is used once over all groups,
// and the groups sent with one Apply.
namespace {

using YKConfig::ReportCentreRecord;
using YKConfig::SChannelBox;
using YKConfig::SUploadModeForm;
using YKConfig::UploadModeRules;
using ykremwindow::AlarmHostWindowFixture;

// Byte offsets in the 828-byte record of one group. The lists lie back to back: 16 send flags from
// 12 end at 28, and 512 zone flags from 28 end at 540. A count beyond its list would therefore
// write into the next one.
constexpr size_t kUploadEnable = 4;
constexpr size_t kUploadDataType = 5;
constexpr size_t kUploadChannels = 8;
constexpr size_t kUploadSend = 12;
constexpr size_t kUploadZones = 28;
constexpr size_t kUploadNonZone = 540;

// Byte view of the same record, not a copy: writes through it change the record, and the pointer
// lasts as long as the record does.
uint8_t* BytesOf(ReportCentreRecord& record) { return reinterpret_cast<uint8_t*>(&record); }

ReportCentreRecord CentreWithChannels(std::array<int, 4> channels) {
    // Starts zeroed, so apart from the four channel bytes no field can influence a result.
    ReportCentreRecord record{};
    for (size_t c = 0; c < channels.size(); ++c) {
        record.byChanAlarmMode[c] = static_cast<BYTE>(channels[c]);
    }
    return record;
}

// Turns the values offered by a box into their labels, keeping the order, so that a test can
// compare both content and order.
std::vector<std::string> NamesOf(const SChannelBox& box) {
    std::vector<std::string> names;
    for (const int value : box.values) {
        names.push_back(UploadModeRules::ChannelName(value).toStdString());
    }
    return names;
}

TEST(UploadModeRulesTest, AGroupsBytesShowAndStoreAndWhatIsHiddenKeepsItsBytes) {
    auto read = kelotest::Marked<ReportCentreRecord>();
    uint8_t* bytes = BytesOf(read);
    bytes[kUploadEnable] = 1;
    bytes[kUploadDataType] = 3;
    const uint8_t channels[4] = {3, 1, 0, 0};
    std::memcpy(bytes + kUploadChannels, channels, 4);
    // Clears the 16 send flags, so that the two set below are the only ones on. The zone flags are
    // cleared just for the four rows that are shown.
    std::memset(bytes + kUploadSend, 0, 16);
    bytes[kUploadSend + 0] = 1;  // the group's own row
    bytes[kUploadSend + 1] = 1;
    std::memset(bytes + kUploadZones, 0, 4);
    bytes[kUploadZones + 2] = 1;
    bytes[kUploadNonZone + 4] = 1;
    bytes[kUploadNonZone + 5] = 0;

    // Asks for three group rows, four zones and three non-zone rows. The numbers of the last list
    // are byte positions from 540, and -1 stands for a row without a byte, which shows as
    // unchecked.
    const SUploadModeForm shown = UploadModeRules::Show(read, 3, 4, {4, 5, -1});
    EXPECT_TRUE(shown.enable);
    EXPECT_EQ(3, shown.dataType);
    EXPECT_EQ((std::array<int, 4>{{3, 1, 0, 0}}), shown.channels);
    EXPECT_EQ((std::vector<bool>{true, true, false}), shown.send);
    EXPECT_EQ((std::vector<bool>{false, false, true, false}), shown.zones);
    EXPECT_EQ((std::vector<std::pair<int, bool>>{{4, true}, {5, false}, {-1, false}}), shown.nonZone);

    SUploadModeForm edited = shown;
    edited.enable = false;
    edited.dataType = 0;
    // Position 0 changes from 3 to 6. The -1 at position 1 is a box without a selection and must
    // leave the stored 1 alone.
    edited.channels = {{6, -1, 0, 0}};
    edited.send = {false, false, true};  // the own row may not change
    edited.zones = {true, false, false, false};
    edited.nonZone = {{4, false}, {5, true}, {-1, true}};
    ReportCentreRecord stored = read;
    // Index 0 makes row 0 of the send list the group's own, so the false given for it is ignored,
    // while rows 1 and 2 are written.
    UploadModeRules::Store(stored, 0, edited);
    const uint8_t* out = BytesOf(stored);
    EXPECT_EQ(828u, stored.dwSize);
    EXPECT_EQ(0, out[kUploadEnable]);
    EXPECT_EQ(0, out[kUploadDataType]);
    EXPECT_EQ(6, out[kUploadChannels]);
    EXPECT_EQ(1, out[kUploadChannels + 1]) << "a box with no name keeps its byte";
    EXPECT_EQ(1, out[kUploadSend]) << "the group's own row is written back as read";
    EXPECT_EQ(0, out[kUploadSend + 1]);
    EXPECT_EQ(1, out[kUploadSend + 2]);
    EXPECT_EQ(1, out[kUploadZones]);
    EXPECT_EQ(0, out[kUploadZones + 2]);
    EXPECT_EQ(0, out[kUploadNonZone + 4]);
    EXPECT_EQ(1, out[kUploadNonZone + 5]);
    // Offsets 0 to 3 are dwSize, which Store sets to 828. The second channel byte and the own send
    // flag are missing from the set on purpose, so a write that alters either is reported.
    const std::set<size_t> expected = {0,
                                       1,
                                       2,
                                       3,
                                       kUploadEnable,
                                       kUploadDataType,
                                       kUploadChannels,
                                       kUploadSend + 1,
                                       kUploadSend + 2,
                                       kUploadZones,
                                       kUploadZones + 2,
                                       kUploadNonZone + 4,
                                       kUploadNonZone + 5};
    for (const size_t offset : kelotest::ChangedBytes(read, stored)) {
        EXPECT_EQ(1u, expected.count(offset)) << "byte " << offset << " changed";
    }

    // Hidden lists and rows without a value leave every byte of theirs.
    SUploadModeForm hidden = shown;
    hidden.send.clear();
    hidden.zones.clear();
    hidden.nonZone = {{-1, true}};
    ReportCentreRecord kept = read;
    UploadModeRules::Store(kept, 1, hidden);
    // Below offset 12 the size may still change. From there on lie the three lists, which were
    // cleared or hold just a row without a value.
    for (const size_t offset : kelotest::ChangedBytes(read, kept)) {
        EXPECT_LT(offset, kUploadSend) << "byte " << offset << " of a hidden list changed";
    }
}

TEST(UploadModeRulesTest, CapabilityWordsAndCountsGiveTheEntriesAndRowsWithinTheRecord) {
    // "everything" has no entry and is dropped, so four words give three entries, still in the
    // panel's order.
    const auto types = UploadModeRules::DataTypes({"allData", "zoonNonAlarmData", "everything", "allAlarmData"});
    ASSERT_EQ(3u, types.size());
    EXPECT_EQ("All Data", types[0].text.toStdString());
    EXPECT_EQ(3, types[0].value);
    EXPECT_EQ(5, types[1].value);
    EXPECT_EQ(1, types[2].value);

    // Here an unknown word is not dropped: "fireReport" keeps its place as a row with empty text
    // and value -1. The values are positions in the flag list, so "bypassRestoreReport" at 9
    // belongs to byte 540 + 9 = 549.
    const auto rows = UploadModeRules::NonZoneRows({"bypassRestoreReport", "fireReport", "softZoneReport"});
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ("Bypass Restore Report", rows[0].text.toStdString());
    EXPECT_EQ(9, rows[0].value);
    EXPECT_TRUE(rows[1].text.isEmpty());
    EXPECT_EQ(-1, rows[1].value);
    EXPECT_EQ(0, rows[2].value);

    // Both limits come from the record: 20 groups become 16 but 20 zones stay 20, and 600 zones
    // become 512. Negative counts become 0.
    const struct {
        int capability, groups, zones;
    } counts[] = {{-1, 0, 0}, {0, 0, 0}, {2, 2, 2}, {16, 16, 16}, {20, 16, 20}, {600, 16, 512}};
    for (const auto& c : counts) {
        EXPECT_EQ(c.groups, UploadModeRules::GroupCount(c.capability)) << c.capability;
        EXPECT_EQ(c.zones, UploadModeRules::ZoneCount(c.capability)) << c.capability;
    }

    // Names and values must convert both ways for 0 to 6, because a box is matched by its label.
    for (int value = 0; value < 7; ++value) {
        EXPECT_EQ(value, UploadModeRules::ChannelValue(UploadModeRules::ChannelName(value)));
    }
    // 255 is the answer for a text that is no channel name. Case matters, so "t1" is not T1.
    EXPECT_EQ(255, UploadModeRules::ChannelValue(QStringLiteral("t1")));
    EXPECT_EQ(255, UploadModeRules::ChannelValue(QString()));
}

TEST(UploadModeRulesTest, OneChannelIsUsedOnceOverAllPositionsOfAllGroups) {
    const std::vector<std::string> onlyClose = {"close"};

    // Closing channel 1 of a group using main, 1 and 2.
    ReportCentreRecord group = CentreWithChannels({1, 3, 5, 0});
    // Closing a position closes the later ones as well: {1, 3, 5, 0} becomes {1, 0, 0, 0}, so a
    // gap cannot arise in the middle.
    UploadModeRules::SetChannel(group, 1, 0);
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0}), (std::vector<int>(group.byChanAlarmMode, group.byChanAlarmMode + 4)));
    std::array<ReportCentreRecord, 1> one = {group};
    // After the closing, only T1 is in use. Box 1 offers "close" and the five free channels, while
    // boxes 2 and 3 stay shut because the position before them is closed. The last argument is the
    // position just changed, with -1 for none.
    auto boxes = UploadModeRules::ChannelBoxes(group, UploadModeRules::UsedChannels(one.data(), 1), 1);
    EXPECT_TRUE(boxes[1].enabled);
    EXPECT_EQ(0, boxes[1].selected);
    EXPECT_EQ((std::vector<std::string>{"close", "T2", "N1", "N2", "G1", "G2"}), NamesOf(boxes[1]));
    for (const int c : {2, 3}) {
        EXPECT_FALSE(boxes[static_cast<size_t>(c)].enabled) << c;
        EXPECT_EQ(onlyClose, NamesOf(boxes[static_cast<size_t>(c)])) << c;
    }

    // T1 used by group 1's main channel: only that box offers it.
    std::array<ReportCentreRecord, 2> groups = {CentreWithChannels({1, 0, 0, 0}), CentreWithChannels({5, 0, 0, 0})};
    // The set is gathered over both groups before any box is built, and value 0 is not part of it
    // since any number of positions may be closed.
    const std::set<int> used = UploadModeRules::UsedChannels(groups.data(), 2);
    EXPECT_EQ((std::set<int>{1, 5}), used);
    const auto first = UploadModeRules::ChannelBoxes(groups[0], used, -1);
    const auto second = UploadModeRules::ChannelBoxes(groups[1], used, -1);
    // A box offers the free channels plus its own. The first box holds T1 and so lists it, but
    // lacks G1, which the other group uses.
    EXPECT_EQ((std::vector<std::string>{"close", "T1", "T2", "N1", "N2", "G2"}), NamesOf(first[0]));
    EXPECT_EQ(1, first[0].selected);
    for (const auto* boxesOf : {&first, &second}) {
        for (size_t c = 1; c < 4; ++c) {
            const std::vector<std::string> names = NamesOf((*boxesOf)[c]);
            EXPECT_EQ(0, std::count(names.begin(), names.end(), "T1")) << c;
        }
    }
    EXPECT_TRUE(first[1].enabled) << "the first free position is open";
    EXPECT_FALSE(first[2].enabled) << "later free positions are not";
    // Closed, T1 is offered again in every box rebuilt after.
    UploadModeRules::SetChannel(groups[0], 0, 0);
    // SetChannel alters just the record. The set and the boxes made earlier are snapshots, so both
    // have to be computed again.
    const std::set<int> freed = UploadModeRules::UsedChannels(groups.data(), 2);
    for (const auto& rebuilt :
         {UploadModeRules::ChannelBoxes(groups[0], freed, -1), UploadModeRules::ChannelBoxes(groups[1], freed, -1)}) {
        for (const SChannelBox& box : rebuilt) {
            if (box.enabled) {
                const std::vector<std::string> names = NamesOf(box);
                EXPECT_EQ(1, std::count(names.begin(), names.end(), "T1"));
            }
        }
    }

    // No free value and value 0: only "close", disabled; an unnamed value
    // shows no choice and stays stored.
    std::array<ReportCentreRecord, 2> full = {CentreWithChannels({1, 2, 3, 0}), CentreWithChannels({4, 5, 6, 9})};
    const auto crowded = UploadModeRules::ChannelBoxes(full[0], UploadModeRules::UsedChannels(full.data(), 2), -1);
    EXPECT_EQ(onlyClose, NamesOf(crowded[3]));
    EXPECT_FALSE(crowded[3].enabled);
    EXPECT_EQ(0, crowded[3].selected);
    const auto unnamed = UploadModeRules::ChannelBoxes(full[1], UploadModeRules::UsedChannels(full.data(), 2), -1);
    EXPECT_EQ(-1, unnamed[3].selected);
    EXPECT_EQ(onlyClose, NamesOf(unnamed[3]));
    // The box just changed keeps its items when it holds a channel.
    EXPECT_TRUE(UploadModeRules::ChannelBoxes(full[0], {}, 1)[1].keep);
    EXPECT_FALSE(UploadModeRules::ChannelBoxes(CentreWithChannels({1, 0, 0, 0}), {}, 1)[1].keep);
}

// Opens the page and gives access to its form, to the batch calls it made and to the group records
// on the device. Tests that need other capabilities register a changed copy of the demo panel.
class UploadModePageTest : public AlarmHostWindowFixture {
protected:
    YKConfig::CUploadModeCfg* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(4, 1);
        return dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    }
    static YKConfig::Ui_DlgUploadModeCfg* Form(YKConfig::CUploadModeCfg* page) { return page->Form(); }

    static std::vector<std::string> BatchCalls(const char* function, int command) {
        std::vector<std::string> calls;
        // The blank at the end makes the number match as a whole: command=206 would not be found
        // in "command=2064 ". One is also added to the logged text, so that a command at its very
        // end still matches.
        const std::string wanted = "command=" + std::to_string(command) + " ";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == function && (call.detail + " ").find(wanted) != std::string::npos) {
                calls.push_back(call.detail);
            }
        }
        return calls;
    }
    // The record is looked up by a 4-byte group number starting at 1. It is addressed by the read
    // command 2064, also after a write with 2065.
    static std::vector<uint8_t> Held(int group, const char* device = kDemoPanelId) {
        std::vector<uint8_t> record;
        const int32_t cond = group;
        EXPECT_TRUE(simctl::ReadBatchRecord(device, 2064, &cond, sizeof(cond), &record)) << group;
        return record;
    }
    static void PickChannel(YKConfig::CUploadModeCfg* page, int column, const char* name) {
        YKConfig::CTableViewComboBox* box = page->ChannelBox(column);
        ASSERT_NE(nullptr, box);
        const int index = box->findText(QString::fromLatin1(name));
        // A name that is not offered has index -1, and setting that would clear the box instead of
        // choosing a channel. The check stops the helper before that.
        ASSERT_GE(index, 0) << name << " offered in column " << column;
        box->setCurrentIndex(index);
    }
    // Loads the text anew for each call, so a test can edit its copy without affecting another.
    static QString PanelDocument() {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }
    static void AddPanelWith(const char* id, const char* address, const QString& document,
                             QJsonObject changes = QJsonObject()) {
        // Replaces an "abilities" entry that the caller may have put into the changes. The object
        // is passed by value, so the caller's own stays as it was.
        changes[QStringLiteral("abilities")] = PanelAbilitiesWith(17, "AlarmHostAbility", document);
        AddPanelCopy(id, address, changes);
    }
};

TEST_F(UploadModePageTest, TheDemoPanelsGroupsShowAndGroupTwoIsSentAsEdited) {
    YKConfig::CUploadModeCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_DlgUploadModeCfg* form = Form(page);
    ASSERT_EQ(2, form->m_pCboCenterGroup->count());
    EXPECT_EQ("Center Group1", form->m_pCboCenterGroup->itemText(0).toStdString());
    EXPECT_TRUE(form->m_pChkCenterGroupEnable->isChecked());
    EXPECT_EQ("All Data", form->m_pCboDataType->currentText().toStdString());
    EXPECT_EQ("N1", page->ChannelBox(0)->currentText().toStdString());
    EXPECT_EQ("T1", page->ChannelBox(1)->currentText().toStdString());
    // Positions 0 and 1 are in use, so position 2 is the first free one and open. Position 3 has
    // to wait until position 2 holds a channel.
    EXPECT_TRUE(page->ChannelBox(2)->isEnabled());
    EXPECT_FALSE(page->ChannelBox(3)->isEnabled());
    EXPECT_EQ(Qt::Checked, form->m_pTableViewZoneReport->GetCheckState(7, 0));
    EXPECT_EQ(Qt::Unchecked, form->m_pTableViewZoneReport->GetCheckState(8, 0));
    EXPECT_EQ(Qt::Checked, form->m_pTableViewNoneZoneReport->GetCheckState(4, 0));
    EXPECT_EQ(Qt::Checked, form->m_pTableViewCenterGroup->GetCheckState(1, 0));
    EXPECT_TRUE(form->m_pBtnConfig->isEnabled());
    // Kept to prove at the end that editing group 2 leaves the record of group 1 identical.
    const std::vector<uint8_t> firstBefore = Held(1);

    simctl::ClearCallLog();
    form->m_pCboCenterGroup->setCurrentIndex(1);
    EXPECT_FALSE(form->m_pChkCenterGroupEnable->isChecked());
    EXPECT_EQ("G1", page->ChannelBox(0)->currentText().toStdString());
    form->m_pChkCenterGroupEnable->click();
    PickChannel(page, 0, "G2");
    // Rows count from 0, so row 2 is zone 3, stored at 28 + 2 = 30.
    form->m_pTableViewZoneReport->SetCheckState(2, 0, true);
    form->m_pBtnConfig->click();

    // count=1 shows that the unchanged group 1 was left out of the batch.
    EXPECT_EQ((std::vector<std::string>{"command=2065 count=1"}), BatchCalls("NET_DVR_SetDeviceConfig", 2065));
    const std::vector<uint8_t> second = Held(2);
    ASSERT_EQ(828u, second.size());
    EXPECT_EQ(1, second[4]);
    EXPECT_EQ(6, second[8]) << "G2";
    EXPECT_EQ(1, second[30]) << "zone 3";
    EXPECT_EQ(firstBefore, Held(1));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UploadModePageTest, EditsOfBothGroupsWaitInTheHubUntilApplySendsTheChangedOnes) {
    YKConfig::CUploadModeCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_DlgUploadModeCfg* form = Form(page);
    simctl::ClearCallLog();

    // T1 is group 1's; group 2 does not get it offered until it is closed.
    form->m_pCboCenterGroup->setCurrentIndex(1);
    EXPECT_EQ(-1, page->ChannelBox(1)->findText(QStringLiteral("T1")));
    form->m_pCboCenterGroup->setCurrentIndex(0);
    // Does two things at once: T1 becomes free for the other group, and position 2 shuts because
    // the position before it is now closed.
    PickChannel(page, 1, "close");
    EXPECT_EQ("close", page->ChannelBox(1)->currentText().toStdString());
    EXPECT_FALSE(page->ChannelBox(2)->isEnabled());
    form->m_pTableViewZoneReport->SetCheckState(0, 0, false);
    form->m_pCboCenterGroup->setCurrentIndex(1);
    PickChannel(page, 1, "T1");
    // Going back to group 1 rebuilds its boxes from the stored copies of both groups. That is how
    // T1, just taken by group 2, disappears from its list.
    form->m_pCboCenterGroup->setCurrentIndex(0);
    EXPECT_EQ(Qt::Unchecked, form->m_pTableViewZoneReport->GetCheckState(0, 0)) << "group 1's edit kept";
    EXPECT_EQ(-1, page->ChannelBox(1)->findText(QStringLiteral("T1"))) << "now group 2's";
    EXPECT_TRUE(BatchCalls("NET_DVR_SetDeviceConfig", 2065).empty()) << "nothing sent before Apply";
    EXPECT_TRUE(BatchCalls("NET_DVR_GetDeviceConfig", 2064).empty()) << "the hub's copies answered";

    form->m_pBtnConfig->click();
    // Both groups changed, and they travel in one call with two records, not in two calls.
    EXPECT_EQ((std::vector<std::string>{"command=2065 count=2"}), BatchCalls("NET_DVR_SetDeviceConfig", 2065));
    // Byte 9 is the second channel position: 0 for closed in group 1 and 1 for T1 in group 2. Byte
    // 28 is the flag of zone 1.
    EXPECT_EQ(0, Held(1)[9]);
    EXPECT_EQ(0, Held(1)[28]);
    EXPECT_EQ(1, Held(2)[9]);

    // Nothing changed since: nothing goes out.
    simctl::ClearCallLog();
    form->m_pBtnConfig->click();
    EXPECT_TRUE(BatchCalls("NET_DVR_SetDeviceConfig", 2065).empty());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(UploadModePageTest, TheListsFollowTheCapabilityAndKeepWhatTheyCannotShow) {
    // Group 1 holds a data type the capability does not offer, flags in its
    // hidden lists, and its own Send Report flag.
    QString document = PanelDocument();
    document.replace(QStringLiteral("dataType opt=\"allAlarmData,allNonAlarmData,allData,"),
                     QStringLiteral("dataType opt=\"allAlarmData,allNonAlarmData,"));
    // Places an unknown word first, so row 0 of the list has no byte behind it and the known
    // reports move down by one.
    document.replace(QStringLiteral("uploadNonZoneReport opt=\"softZoneReport,"),
                     QStringLiteral("uploadNonZoneReport opt=\"fireReport,softZoneReport,"));
    AddPanelWith("panel-lists", "192.0.2.151", document);
    std::vector<uint8_t> record(828, 0);
    // The first four bytes are the record's size, low byte first: 0x033C is 828.
    record[0] = 0x3c;
    record[1] = 0x03;
    record[4] = 1;
    record[5] = 3;
    record[12] = 1;
    // Sets the flags at 540, 543, 546 and so on. The uneven pattern makes a shifted or cleared
    // byte visible in the comparison after Apply.
    for (size_t v = 0; v < 32; ++v) {
        record[540 + v] = static_cast<uint8_t>(v % 3 == 0 ? 1 : 0);
    }
    const int32_t one = 1;
    // Written before the window opens, so that the page reads this record and not the copied
    // panel's own.
    ASSERT_TRUE(simctl::WriteBatchRecord("panel-lists", 2064, &one, sizeof(one), record));
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.151"));
    Visit(4, 1);
    auto* page = dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_DlgUploadModeCfg* form = Form(page);
    EXPECT_EQ(-1, form->m_pCboDataType->currentIndex()) << "All Data is not offered";
    YKConfig::CTableView* send = form->m_pTableViewCenterGroup;
    EXPECT_EQ(Qt::Checked, send->GetCheckState(0, 0));
    // The own row shows its stored flag but cannot be toggled, which matches Store ignoring it.
    EXPECT_EQ(0, send->GetFlags(0, 0) & Qt::ItemIsUserCheckable) << "the group's own row";
    EXPECT_NE(0, send->GetFlags(1, 0) & Qt::ItemIsUserCheckable);
    YKConfig::CTableView* nonZone = form->m_pTableViewNoneZoneReport;
    ASSERT_EQ(11, nonZone->GetRowCount());
    EXPECT_TRUE(nonZone->GetText(0, 0).isEmpty());
    // The missing user data marks a row without a byte. Checking it, as done next, must therefore
    // not reach the record.
    EXPECT_FALSE(nonZone->GetUserDefineData(0, 0, Qt::UserRole).isValid());
    nonZone->SetCheckState(0, 0, true);
    form->m_pBtnConfig->click();
    const std::vector<uint8_t> sent = Held(1, "panel-lists");
    // The stored 3 is not kept: a data type box without a selection writes 0, unlike the channel
    // boxes and lists, which leave such bytes alone.
    EXPECT_EQ(0, sent[5]) << "no selection writes 0";
    EXPECT_EQ(1, sent[12]) << "the own row as read";
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 540, record.end()),
              std::vector<uint8_t>(sent.begin() + 540, sent.end()));

    // No data type, zone or non-zone lists: the box hidden and 0 written,
    // the lists' bytes as read.
    document = PanelDocument();
    for (const char* element : {"<dataType", "<uploadZoneReport", "<uploadNonZoneReport"}) {
        const int from = document.indexOf(QLatin1String(element));
        ASSERT_GE(from, 0) << element;
        // Cuts the element from its opening bracket to its closing "/>". The 2 is the length of
        // that ending.
        document.remove(from, document.indexOf(QStringLiteral("/>"), from) + 2 - from);
    }
    AddPanelWith("panel-bare", "192.0.2.152", document);
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.152"));
    Visit(4, 1);
    page = dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    form = Form(page);
    // isVisibleTo asks whether the widget would show if the page did, so the result does not
    // depend on the window being on screen.
    EXPECT_FALSE(form->m_pCboDataType->isVisibleTo(page));
    EXPECT_FALSE(form->m_pTableViewZoneReport->isVisibleTo(page));
    EXPECT_FALSE(form->m_pTableViewNoneZoneReport->isVisibleTo(page));
    const std::vector<uint8_t> before = Held(1, "panel-bare");
    // Turns the flag off, so that the record differs from what was read and Apply sends it.
    form->m_pChkCenterGroupEnable->click();
    form->m_pBtnConfig->click();
    const std::vector<uint8_t> after = Held(1, "panel-bare");
    EXPECT_EQ(0, after[4]);
    EXPECT_EQ(0, after[5]);
    // From 28 on lie the zone and non-zone flags. Their lists are hidden, so the bytes must return
    // exactly as read.
    EXPECT_EQ(std::vector<uint8_t>(before.begin() + 28, before.end()),
              std::vector<uint8_t>(after.begin() + 28, after.end()));
}

TEST_F(UploadModePageTest, CountsBeyondTheRecordsAreCapped) {
    QString document = PanelDocument();
    document.replace(QStringLiteral("<centerGroupNo min=\"1\" max=\"2\"/>"),
                     QStringLiteral("<centerGroupNo min=\"1\" max=\"20\"/>"));
    // The demo panel's own hardware description with 592 module zones.
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG login = NET_DVR_Login_V30(kDemoPanel, 8000, "admin", "Demo12345", &info);
    ASSERT_GE(login, 0);
    // Zero-filled, so the text copied into it ends at a zero, which fromUtf8 needs to find its
    // end. The session is closed as soon as the text is fetched.
    std::vector<char> basic(64 * 1024, 0);
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(login, 1, nullptr, 0, basic.data(), static_cast<DWORD>(basic.size())));
    NET_DVR_Logout_V30(login);
    QString hardware = QString::fromUtf8(basic.data());
    const QString modules = QStringLiteral("<extendZoneNo min=\"9\" max=\"16\"/>");
    // Guards the replacement that follows: without this exact element the zone count would stay
    // small and the cap would not be tested.
    ASSERT_TRUE(hardware.contains(modules)) << hardware.toStdString();
    hardware.replace(modules, QStringLiteral("<extendZoneNo min=\"9\" max=\"600\"/>"));
    QJsonArray abilities = PanelAbilitiesWith(17, "AlarmHostAbility", document);
    // The zone count comes from a second capability text, entered under type 1, the same number
    // used to fetch it above.
    abilities.append(QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("text"), hardware}});
    AddPanelCopy("panel-wide", "192.0.2.153", QJsonObject{{QStringLiteral("abilities"), abilities}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.153"));
    // Cleared before the visit, not after it, because the read made on opening the page is what
    // gets counted: 16 groups in one call, although the panel offers 20.
    simctl::ClearCallLog();
    Visit(4, 1);
    auto* page = dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_DlgUploadModeCfg* form = Form(page);
    EXPECT_EQ(16, form->m_pCboCenterGroup->count());
    EXPECT_EQ(16, form->m_pTableViewCenterGroup->GetRowCount());
    EXPECT_EQ(512, form->m_pTableViewZoneReport->GetRowCount());
    EXPECT_EQ((std::vector<std::string>{"command=2064 count=16"}), BatchCalls("NET_DVR_GetDeviceConfig", 2064));

    const std::vector<uint8_t> before = Held(16, "panel-wide");
    // Index 15 is group 16 and row 511 is the last zone. Its flag lies at 28 + 511 = 539, right
    // before the non-zone flags, so comparing from 540 on shows that the write stops in time.
    form->m_pCboCenterGroup->setCurrentIndex(15);
    form->m_pTableViewZoneReport->SetCheckState(511, 0, true);
    form->m_pChkCenterGroupEnable->click();
    form->m_pBtnConfig->click();
    const std::vector<uint8_t> after = Held(16, "panel-wide");
    EXPECT_EQ(1, after[28 + 511]);
    EXPECT_EQ(std::vector<uint8_t>(before.begin() + 540, before.end()),
              std::vector<uint8_t>(after.begin() + 540, after.end()));
}

TEST_F(UploadModePageTest, APanelWithoutCentreGroupsReadsAndSendsNothing) {
    QString document = PanelDocument();
    document.remove(QStringLiteral("<centerGroupNo min=\"1\" max=\"2\"/>"));
    AddPanelWith("panel-nogroups", "192.0.2.154", document);
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.154"));
    simctl::ClearCallLog();
    Visit(4, 1);
    auto* page = dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    // Both outcomes are accepted: the window may show no such page, or one with empty lists. In
    // the second case Apply is called directly, to prove that it sends nothing for zero groups.
    if (page != nullptr) {
        EXPECT_EQ(0, Form(page)->m_pCboCenterGroup->count());
        EXPECT_EQ(0, Form(page)->m_pTableViewCenterGroup->GetRowCount());
        page->OnSlotApply();
    }
    EXPECT_TRUE(BatchCalls("NET_DVR_GetDeviceConfig", 2064).empty());
    EXPECT_TRUE(BatchCalls("NET_DVR_SetDeviceConfig", 2065).empty());
}

TEST_F(UploadModePageTest, AWholeFailedReadIsNamedOnceAndApplyIsOff) {
    const char* kReadFailed = "Error: Get Uploading Method Configuration failed.";
    // The whole read failing.
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    // Bound to command 2064, so other calls of the same function are not affected. It is set after
    // the window has opened and just before the page reads.
    simctl::FailNextCall("NET_DVR_GetDeviceConfig", 10, 1, 2064);
    Visit(4, 1);
    auto* page = dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find(kReadFailed)) << events[0];
    EXPECT_GT(events[0].size(), std::strlen(kReadFailed)) << "and the SDK text";
    EXPECT_FALSE(Form(page)->m_pBtnConfig->isEnabled());
    EXPECT_FALSE(Form(page)->m_pChkCenterGroupEnable->isEnabled());
}

TEST_F(UploadModePageTest, AGroupWhoseItemFailedIsNamedOnceAndNeverSent) {
    const char* kReadFailed = "Error: Get Uploading Method Configuration failed.";
    // Group 2's item failing: group 1 is edited and applied alone.
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    // The index counts from 0 within the batch, so 1 is the second record, which is group 2. The
    // call itself goes through and group 1 arrives.
    simctl::FailBatchItem(1, 10);
    Visit(4, 1);
    auto* page = dynamic_cast<YKConfig::CUploadModeCfg*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find(kReadFailed)) << events[0];
    YKConfig::Ui_DlgUploadModeCfg* form = Form(page);
    EXPECT_TRUE(form->m_pBtnConfig->isEnabled());
    std::vector<uint8_t> secondBefore;
    const int32_t two = 2;
    // The simulator has no record of group 2 to give, so the read is expected to fail.
    EXPECT_FALSE(simctl::ReadBatchRecord(kDemoPanelId, 2064, &two, sizeof(two), &secondBefore))
        << "group 2 was never read";
    simctl::ClearCallLog();
    // Showing the failed group disables its controls but raises no second message. Group 1 has to
    // be shown again before it can be edited.
    form->m_pCboCenterGroup->setCurrentIndex(1);
    EXPECT_FALSE(form->m_pChkCenterGroupEnable->isEnabled());
    form->m_pCboCenterGroup->setCurrentIndex(0);
    form->m_pChkCenterGroupEnable->click();
    form->m_pBtnConfig->click();
    EXPECT_TRUE(TakeEvents().empty()) << "the failure was named once";
    // The batch holds group 1 alone. Group 2 has no valid copy, and sending one would overwrite
    // the device's settings with values that were never read.
    EXPECT_EQ((std::vector<std::string>{"command=2065 count=1"}), BatchCalls("NET_DVR_SetDeviceConfig", 2065));
    EXPECT_EQ(0, Held(1)[4]);
}

TEST_F(UploadModePageTest, AFailedWriteIsNamedAndTheNextApplySendsAgain) {
    YKConfig::CUploadModeCfg* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_DlgUploadModeCfg* form = Form(page);
    TakeEvents();
    form->m_pChkCenterGroupEnable->click();
    // Set for one write call, so the second Apply below succeeds.
    simctl::FailNextCall("NET_DVR_SetDeviceConfig", 10, 1, 2065);
    form->m_pBtnConfig->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("Error: Save Uploading Method Configuration failed.")) << events[0];
    // The device still holds the old value 1, although the page already shows the flag as off.
    EXPECT_EQ(1, Held(1)[4]);

    simctl::ClearCallLog();
    // Sends the same edit again without a new click on the flag, which works because a failed
    // write does not count the group as saved.
    form->m_pBtnConfig->click();
    EXPECT_EQ((std::vector<std::string>{"command=2065 count=1"}), BatchCalls("NET_DVR_SetDeviceConfig", 2065));
    EXPECT_EQ(0, Held(1)[4]);
    EXPECT_TRUE(TakeEvents().empty());
}

}  // namespace
