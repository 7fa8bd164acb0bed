#include <cstring>
#include <string>
#include <vector>

#include <QStandardItem>

#include <gtest/gtest.h>

#include "AlarmHostAbility.h"
#include "integrated/AlarmHostStatusRecords.h"
#include "operation/AlarmOperationRules.h"
#include "operation/CZoneOperationViewModel.h"

// The operation pages' rules on capability texts and byte fixtures, and the
// zone model on its own, without a panel.
namespace alarmoperationrules {
namespace {

using YKConfig::AlarmOperationRules;
using YKConfig::SSubsystemEntry;

YKConfig::AlarmHostAbility Ability(const std::string& body) {
    return YKConfig::AlarmHostAbility("<AlarmHostAbility>" + body + "</AlarmHostAbility>");
}

std::vector<std::pair<std::string, int>> Entries(const std::vector<SSubsystemEntry>& entries) {
    std::vector<std::pair<std::string, int>> out;
    for (const SSubsystemEntry& entry : entries) {
        out.emplace_back(entry.text.toStdString(), entry.value);
    }
    return out;
}

TEST(AlarmOperationRulesTest, SubsystemEntriesAreTheConfigurationPagesOwn) {
    const YKConfig::AlarmHostAbility ability =
        Ability("<SubSystem><subSystemNo opt=\"1,2,0xffffffff,abc\"/></SubSystem>");
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"1", 1}, {"2", 2}, {"All Subsystem", 255}, {"abc", 0}}),
              Entries(AlarmOperationRules::SubsystemEntries(ability.SubSystem)));
    EXPECT_TRUE(AlarmOperationRules::SubsystemEntries(Ability("").SubSystem).empty());
}

TEST(AlarmOperationRulesTest, TheArmMenuAndTheButtonsFollowTheCapability) {
    const struct {
        const char* armTypes;
        std::vector<std::string> texts;
        std::vector<int> commands;
    } cases[] = {
        {"armAway,armInstant", {"Egress Alarm", "Instant Arm"}, {9, 10}},
        {"armInstant,armStay,armAway", {"Egress Alarm", "InsideAlarm", "Instant Arm"}, {9, 11, 10}},
        {"armNever", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        std::vector<int> commands;
        const YKConfig::AlarmHostAbility ability =
            Ability(std::string("<SubSystem><subSystemArmType opt=\"") + c.armTypes + "\"/></SubSystem>");
        for (const YKConfig::SArmEntry& entry :
             AlarmOperationRules::ArmMenu(ability.SubSystem.subSystemArmType.m_options)) {
            texts.push_back(entry.text.toStdString());
            commands.push_back(entry.command);
        }
        EXPECT_EQ(c.texts, texts) << c.armTypes;
        EXPECT_EQ(c.commands, commands) << c.armTypes;
        EXPECT_TRUE(AlarmOperationRules::SubsystemButtons(ability.SubSystem).arm) << "any arm type shows the button";
    }
    const YKConfig::SSubsystemButtons none = AlarmOperationRules::SubsystemButtons(Ability("<SubSystem/>").SubSystem);
    EXPECT_FALSE(none.arm);
    EXPECT_FALSE(none.disarm);
    const YKConfig::SSubsystemButtons some = AlarmOperationRules::SubsystemButtons(
        Ability("<SubSystem><SubSystemDisarm><enabled>true</enabled></SubSystemDisarm>"
                "<SubSystemGroupBypass><enabled>true</enabled></SubSystemGroupBypass></SubSystem>")
            .SubSystem);
    EXPECT_TRUE(some.disarm);
    EXPECT_FALSE(some.clearAlarm);
    EXPECT_TRUE(some.groupBypass);
}

TEST(AlarmOperationRulesTest, PagingIsTheSubsystemPagesRule) {
    const YKConfig::SPagingState two = AlarmOperationRules::Paging(0, 2);
    EXPECT_EQ("1/2", two.label.toStdString());
    EXPECT_FALSE(two.previousEnabled);
    EXPECT_TRUE(two.nextEnabled);
    const YKConfig::SPagingState none = AlarmOperationRules::Paging(0, 0);
    EXPECT_EQ("1/1", none.label.toStdString());
    EXPECT_FALSE(none.previousEnabled);
    EXPECT_FALSE(none.nextEnabled);
}

TEST(AlarmOperationRulesTest, ZoneFlagsCarryEveryCheckedZone) {
    const struct {
        const char* name;
        int zoneCount;
        std::vector<YKConfig::SZoneMark> rows;
        size_t size;
        std::vector<int> flagged;
    } cases[] = {
        {"zones 1 and 4 of 8", 8, {{0, Qt::Unchecked}, {1, Qt::Checked}, {4, Qt::Checked}}, 8, {1, 4}},
        {"partly checked", 8, {{2, Qt::PartiallyChecked}, {3, Qt::Checked}}, 8, {3}},
        {"zone 20 on a 16-zone panel", 16, {{3, Qt::Unchecked}, {20, Qt::Checked}}, 21, {20}},
        {"past the command's 512", 16, {{600, Qt::Checked}, {5, Qt::Checked}}, 16, {5}},
        {"no zones, none listed", 0, {}, 0, {}},
    };
    for (const auto& c : cases) {
        const std::vector<unsigned char> flags = AlarmOperationRules::ZoneFlags(c.zoneCount, c.rows);
        ASSERT_EQ(c.size, flags.size()) << c.name;
        std::vector<int> flagged;
        for (size_t zone = 0; zone < flags.size(); ++zone) {
            if (flags[zone] != 0) {
                flagged.push_back(static_cast<int>(zone));
            }
        }
        EXPECT_EQ(c.flagged, flagged) << c.name;
    }
    EXPECT_EQ((std::vector<unsigned char>{0, 1, 0, 0, 1, 0, 0, 0}),
              AlarmOperationRules::ZoneFlags(8, {{1, Qt::Checked}, {4, Qt::Checked}}));
}

TEST(AlarmOperationRulesTest, StateTextsComeFromTheStatusBlocks) {
    YKConfig::tagStruZoneStatus block;
    std::memset(&block, 0, sizeof(block));
    const auto* bytes = reinterpret_cast<const unsigned char*>(&block);
    block.byArming[3] = 1;
    block.byBypass[3] = 1;
    block.byAlarm[3] = 1;
    block.byArming[4] = 2;
    block.byAlarm[511] = 1;
    const struct {
        int zone;
        bool read;
        QStringList texts;
    } cases[] = {
        {3, true, {"Arm", "Bypass", "Alarm"}},
        {4, true, {"Disarm", "Bypass recovery", "Normal"}},
        {511, true, {"Disarm", "Bypass recovery", "Alarm"}},
        {512, true, {"Disarm", "Bypass recovery", "Normal"}},
        {3, false, {"", "", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.texts, AlarmOperationRules::ZoneStateTexts(bytes, sizeof(block), c.zone, c.read)) << c.zone;
    }
    const unsigned char triggers[4] = {1, 0, 2, 1};
    EXPECT_EQ("Output", AlarmOperationRules::TriggerStateText(triggers, 4, 0, true).toStdString());
    EXPECT_EQ("Close", AlarmOperationRules::TriggerStateText(triggers, 4, 2, true).toStdString());
    EXPECT_EQ("Close", AlarmOperationRules::TriggerStateText(triggers, 4, 9, true).toStdString());
    EXPECT_EQ("", AlarmOperationRules::TriggerStateText(triggers, 4, 0, false).toStdString());
    EXPECT_EQ("Open trigger 3 failed.",
              AlarmOperationRules::TriggerFailureText(YKConfig::OPERATOR_TRIGGER_OUTPUT_OPEN, 2).toStdString());
    EXPECT_EQ("Close trigger 1 failed.",
              AlarmOperationRules::TriggerFailureText(YKConfig::OPERATOR_TRIGGER_OUTPUT_CLOSE, 0).toStdString());
}

TEST(AlarmOperationRulesTest, FaultSoundEntriesAreNumberedByTheirSubsystems) {
    const std::string warning = "<SubSystemCloseWarning><enabled>true</enabled></SubSystemCloseWarning>";
    const std::string global = "<CloseOverallFaultAlarm><enabled>true</enabled></CloseOverallFaultAlarm>";
    const struct {
        std::string body;
        std::vector<std::pair<std::string, int>> entries;
    } cases[] = {
        {"<SubSystem><subSystemNo opt=\"1,2,0xffffffff\"/>" + warning + "</SubSystem>" + global,
         {{"Global", 0}, {"Subsystem 1", 1}, {"Subsystem 2", 2}, {"All Subsystem", 255}}},
        {"<SubSystem><subSystemNo opt=\"5,7\"/>" + warning + "</SubSystem>", {{"Subsystem 5", 5}, {"Subsystem 7", 7}}},
        {"<SubSystem><subSystemNo opt=\"abc,3\"/>" + warning + "</SubSystem>", {{"Subsystem 3", 3}}},
        {"<SubSystem><subSystemNo opt=\"1\"/></SubSystem>" + global, {{"Global", 0}}},
        {"<SubSystem>" + warning + "</SubSystem>", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.entries, Entries(AlarmOperationRules::FaultSoundEntries(Ability(c.body)))) << c.body;
    }
}

TEST(AlarmOperationRulesTest, AFaultSoundEntryPicksTheSilenceAndItsTarget) {
    const struct {
        int entry;
        YKConfig::EnumOperatorCommandID command;
        int target;
        std::string failText;
    } cases[] = {
        {0, YKConfig::OPERATOR_CLOSE_OVERALL_FAULT_ALARM, -1,
         "Failed to turn off global keyboard fault audio warning."},
        {1, YKConfig::OPERATOR_CLOSE_SUBSYSTEM_FAULT_ALARM, 1,
         "Failed to turn off subsystem keyboard fault audio warning."},
        {7, YKConfig::OPERATOR_CLOSE_SUBSYSTEM_FAULT_ALARM, 7,
         "Failed to turn off subsystem keyboard fault audio warning."},
        {255, YKConfig::OPERATOR_CLOSE_SUBSYSTEM_FAULT_ALARM, 255,
         "Failed to turn off subsystem keyboard fault audio warning."},
    };
    for (const auto& c : cases) {
        const YKConfig::SOperationCommand command = AlarmOperationRules::FaultSoundCommand(c.entry);
        EXPECT_EQ(c.command, command.command) << c.entry;
        EXPECT_EQ(c.target, command.target) << c.entry;
        EXPECT_EQ(c.failText, command.failText.toStdString()) << c.entry;
    }
}

TEST(AlarmOperationRulesTest, TriggerTargetsAreTheRowsNotUncheckedInOrder) {
    using Rows = std::vector<YKConfig::STriggerMark>;
    const struct {
        Rows rows;
        std::vector<int> targets;
    } cases[] = {
        {{}, {}},
        {{{0, Qt::Unchecked}, {1, Qt::Unchecked}}, {}},
        // A trigger whose settings could not be read has no row: the numbers
        // are the rows' own, not their places.
        {{{0, Qt::Checked}, {2, Qt::Unchecked}, {3, Qt::Checked}}, {0, 3}},
        {{{5, Qt::PartiallyChecked}, {1, Qt::Checked}}, {5, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.targets, AlarmOperationRules::TriggerTargets(c.rows)) << c.rows.size();
    }
}

TEST(AlarmOperationRulesTest, TheAirConditionerBlockCarriesModeTemperatureAndOperation) {
    const std::optional<YKConfig::SAirConditionCommand> command =
        AlarmOperationRules::AirCondition(2, 3, QStringLiteral("30"), 1);
    ASSERT_TRUE(command.has_value());
    EXPECT_EQ(2, command->port);
    unsigned char bytes[16];
    ASSERT_EQ(sizeof(bytes), sizeof(command->block));
    std::memcpy(bytes, &command->block, sizeof(bytes));
    EXPECT_EQ((std::vector<unsigned char>{16, 0, 0, 0, 1, 3, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              std::vector<unsigned char>(bytes, bytes + 16));
    const std::optional<YKConfig::SAirConditionCommand> off =
        AlarmOperationRules::AirCondition(1, 0, QStringLiteral("16"), 0);
    ASSERT_TRUE(off.has_value());
    EXPECT_EQ(0, off->block.byEnable);
    EXPECT_EQ(16, off->block.byTemperature);
    for (const char* text : {"15", "31", "", "abc", "2x"}) {
        EXPECT_FALSE(AlarmOperationRules::AirCondition(1, 0, QString::fromLatin1(text), 1).has_value()) << text;
    }
    EXPECT_EQ("Temperature range from 16 to 30.", AlarmOperationRules::TemperatureHint().toStdString());
    EXPECT_EQ((QStringList{"Refrigeration", "Heating", "Oil wet", "Automatic"}), AlarmOperationRules::ModeTexts());
}

TEST(AlarmOperationRulesTest, NamesEndAtTheirFirstZeroAndNeverPastTheField) {
    NET_DVR_ALARMIN_PARAM zone;
    std::memset(&zone, 0, sizeof(zone));
    std::memcpy(zone.byName, "Hall\0PIR", 8);
    EXPECT_EQ("Hall", AlarmOperationRules::ZoneName(zone).toStdString());
    NET_DVR_SIREN_PARAM siren;
    std::memset(&siren, 'x', sizeof(siren));
    std::memset(siren.byName, 'S', sizeof(siren.byName));
    EXPECT_EQ(std::string(32, 'S'), AlarmOperationRules::SirenName(siren).toStdString());
    NET_DVR_GATEWAY_CFG gate;
    std::memset(&gate, 'y', sizeof(gate));
    std::memset(gate.byName, 'G', sizeof(gate.byName));
    EXPECT_EQ(std::string(32, 'G'), AlarmOperationRules::GateName(gate).toStdString());
    NET_DVR_ALARMOUT_PARAM trigger;
    std::memset(&trigger, 0, sizeof(trigger));
    std::memcpy(trigger.byName, "Door Strike", 11);
    EXPECT_EQ("Door Strike", AlarmOperationRules::TriggerName(trigger).toStdString());
}

// The model without a status reader: rows from settings records, states
// only from a read, check marks kept by an update.
NET_DVR_ALARMIN_PARAM ZoneRecord(int zone, const char* name) {
    NET_DVR_ALARMIN_PARAM record;
    std::memset(&record, 0, sizeof(record));
    record.wZoneIndex = static_cast<WORD>(zone);
    std::strncpy(reinterpret_cast<char*>(record.byName), name, sizeof(record.byName));
    return record;
}

TEST(ZoneOperationViewModelTest, RowsAscendWithoutStatesWhenNothingWasRead) {
    YKConfig::CZoneOperationViewModel model;
    EXPECT_EQ(5, model.columnCount());
    EXPECT_EQ("Defence Area No.", model.headerData(0, Qt::Horizontal).toString().toStdString());
    model.Init(nullptr, {{7, ZoneRecord(7, "Kitchen Smoke")}, {1, ZoneRecord(1, "Hall PIR")}}, true);
    ASSERT_EQ(2, model.rowCount());
    EXPECT_EQ("2", model.item(0, 0)->text().toStdString());
    EXPECT_EQ(1, model.item(0, 0)->data(YKConfig::CZoneOperationViewModel::kZoneRole).toInt());
    EXPECT_EQ("Hall PIR", model.item(0, 1)->text().toStdString());
    EXPECT_EQ("8", model.item(1, 0)->text().toStdString());
    for (int column = 2; column <= 4; ++column) {
        EXPECT_TRUE(model.item(0, column)->text().isEmpty()) << "a panel not read is not shown quiet";
    }
    EXPECT_EQ(Qt::Unchecked, model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());

    model.item(1, 0)->setCheckState(Qt::Checked);
    model.Update();
    EXPECT_EQ(Qt::Checked, model.item(1, 0)->checkState());
    std::vector<unsigned char> flags(4, 0);
    EXPECT_EQ(2, model.GetCheckState(flags));
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 0, 1}), flags) << "zone 7 reached on a 4-zone panel";

    model.Init(nullptr, {}, false);
    std::vector<unsigned char> untouched(3, 9);
    EXPECT_EQ(0, model.GetCheckState(untouched));
    EXPECT_EQ((std::vector<unsigned char>{9, 9, 9}), untouched);
}

}  // namespace
}  // namespace alarmoperationrules
