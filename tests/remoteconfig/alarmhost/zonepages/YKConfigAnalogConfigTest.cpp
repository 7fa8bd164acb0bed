/*
 * Tests an analog sensor's page in two layers. The first tests call AnalogSensorRules directly
 * with capability XML and records built in memory, and check entries, ranges, refusals and by-type
 * bits without a window. The later ones open the page on a simulated panel, act on its widgets,
 * and then compare the logged configuration calls with the records the device holds. In those, the
 * call log is cleared just before the action under test, since opening the page and choosing a
 * sensor make calls of their own. Commands 1181 and 2053 read the sensor and its linkage, 1180 and
 * 2054 write them.
 */
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "AlarmHostAbility.h"
#include "MarkedRecord.h"
#include "Public/CSingleton.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "common/CAlarmDeviceNameResource.h"
#include "common/AlarmSensorTokens.h"
#include "common/CCopyToUI.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "ui_AnalogConfig.h"
#include "zonepages/AnalogSensorRules.h"
#include "zonepages/CAnalogConfig.h"

// An analog sensor's parameters and linkage: the entries and ranges the
// capability gives, the record's bytes, the checks, the linkage views, and
// what Apply and "Copy to..." send for which sensor.
namespace analogconfigtest {
namespace {

using YKConfig::AnalogSensorRules;
using YKConfig::EAnalogLinkView;
using YKConfig::SAnalogLimits;
using ykremwindow::AlarmHostWindowFixture;
using Values = std::array<QString, YKConfig::kAnalogFields>;

// The sensitivity range is given as a ratio, while the page works in percent: 0.25 to 0.75 here
// admits 25.0 to 75.0 in the field.
SAnalogLimits DemoLimits() {
    YKConfig::AlarmSensorConfig config(
        "<SensorConfig><measureHigh min=\"-50\" max=\"150.5\"/><measureLow min=\"-50\" max=\"150.5\"/>"
        "<alarmLimitValue1 min=\"0\" max=\"100\"/><alarmLimitValue2 min=\"0\" max=\"100\"/>"
        "<alarmLimitValue3 min=\"0\" max=\"100\"/><alarmLimitValue4 min=\"0\" max=\"100\"/>"
        "<sensitive min=\"0.25\" max=\"0.75\"/></SensorConfig>");
    return AnalogSensorRules::Limits(config);
}

// Fills the fields by position: lower and upper measurement limit, alarm limits 1 to 4, then the
// sensitivity. A list must not hold more than kAnalogFields texts, as the index is not checked
// against the array.
Values ValuesOf(std::initializer_list<const char*> texts) {
    Values values;
    size_t i = 0;
    for (const char* text : texts) {
        values[i++] = QString::fromLatin1(text);
    }
    return values;
}

TEST(AnalogSensorRulesTest, TheCapabilitysWordsGiveTheNamedEntriesInTheirOrder) {
    // The entries take their labels from this shared name resource, so it is initialised before
    // any are built.
    KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance()->Init();
    const YKConfig::CAlarmDeviceNameResource& names =
        *KELO_CORE_NS::CSingleton<YKConfig::CAlarmDeviceNameResource>::Instance();
    std::vector<QString> texts;
    std::vector<QVariant> datas;
    // Three words give two entries: "thermometer" is unknown and is skipped without leaving a gap.
    // The data next to each label is the number for the record, 1 for "temperature" and 255 for
    // "others".
    AnalogSensorRules::SensorTypeItems({"temperature", "thermometer", "others"}, texts, datas, &names);
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(names.NameOf(YKConfig::SENSOR_TYPE_TEMPERATURE), texts[0]);
    EXPECT_EQ(1, datas[0].toInt());
    EXPECT_EQ(names.NameOf(YKConfig::SENSOR_TYPE_UNDEFINED), texts[1]);
    EXPECT_EQ(255, datas[1].toInt());

    texts.clear();
    datas.clear();
    // The values agree with the letters read as bits, H being 1: HLLL is 1000 or 8, HHHL is 1110
    // or 14. HLHL has a value by the same reading, 1010 or 10, yet gets no entry in the list. A
    // word of three letters has no value and gives -1.
    AnalogSensorRules::AlarmModeItems({"HLLL", "HHHL", "HLHL"}, texts, datas, &names);
    ASSERT_EQ(2u, datas.size()) << "the panel knows five modes";
    EXPECT_EQ(8, datas[0].toInt());
    EXPECT_EQ(14, datas[1].toInt()) << "a device byte 14 selects HHHL's entry";
    EXPECT_EQ(10, YKConfig::SensorAlarmModeValue("HLHL"));
    EXPECT_EQ(-1, YKConfig::SensorAlarmModeValue("HLH"));
}

TEST(AnalogSensorRulesTest, TheRecordIsShownWithItsDecimalsAndStoredBack) {
    // The untouched copy is kept so that the stored record can be compared with it byte by byte,
    // which shows a write to a place the form does not own.
    const auto before = kelotest::Marked<NET_DVR_SENSOR_INFO>();
    NET_DVR_SENSOR_INFO record = before;
    record.fSensitive = 0.25F;
    record.fAlarm1 = 12.5F;
    std::memset(record.byName, 'N', sizeof(record.byName));
    // The sensitivity is shown times 100 with one decimal, so 0.25 becomes "25.0". An alarm limit
    // keeps its unit and gets three decimals. The name fills its array with no terminating zero,
    // so View has to stop at the array's size.
    YKConfig::SAnalogSensorForm form = AnalogSensorRules::View(record);
    EXPECT_EQ("25.0", form.values[YKConfig::kAnalogSensitive].toStdString());
    EXPECT_EQ("12.500", form.values[YKConfig::kAnalogAlarm1].toStdString());
    EXPECT_EQ(std::string(32, 'N'), form.name.toStdString()) << "a full name is shown whole";

    form.values[YKConfig::kAnalogSensitive] = QStringLiteral("25.5");
    form.name = QString(40, QLatin1Char('x'));
    // An index of -1 stands for a combo box with nothing chosen. Store must then leave the
    // record's byte alone, or a value the list does not know would be lost on saving.
    form.type = -1;
    form.mode = -1;
    // Back to the original bytes, so the differences found below come from Store alone and not
    // from the values set for View.
    record = before;
    AnalogSensorRules::Store(form, false, record);
    EXPECT_FLOAT_EQ(0.255F, record.fSensitive);
    EXPECT_EQ(0, std::memcmp(record.byName, std::string(32, 'x').data(), 32)) << "the first 32 bytes, unterminated";
    EXPECT_EQ(before.byType, record.byType) << "no entry chosen: the panel's type stays";
    EXPECT_EQ(before.byAlarmMode, record.byAlarmMode);
    EXPECT_EQ(before.bySensorStandard, record.bySensorStandard) << "the standard only while shown";
    EXPECT_EQ(188u, record.dwSize);
    // What Store may change lies below byte 72, with bytes 64 to 67 excepted. A new field written
    // by Store would have to be allowed for here.
    for (const size_t at : kelotest::ChangedBytes(before, record)) {
        EXPECT_LT(at, 72u) << "byte " << at;
        EXPECT_FALSE(at >= 64 && at < 68) << "byte " << at;
    }
    // The same form again with the flag set: now the standard reaches the record.
    form.standard = 1;
    AnalogSensorRules::Store(form, true, record);
    EXPECT_EQ(1, record.bySensorStandard);
}

TEST(AnalogSensorRulesTest, TheChecksRunInOrderOnTheShownFieldsAndTheGivenRanges) {
    const SAnalogLimits limits = DemoLimits();
    EXPECT_EQ("Sensor Sensitive range from 25.0% to 75.0%.",
              AnalogSensorRules::Hint(YKConfig::kAnalogSensitive, limits).toStdString());
    // A field of -1 means nothing was refused. The passing case sits on the edges: alarm limits 1
    // and 2 are both 5, so equal neighbours are accepted, and a sensitivity of 75 is the top of
    // its range. The refused cases each break one rule, such as 151 against an upper limit of
    // 150.5, or limit 3 at 8 above limit 4 at 7.
    const struct {
        const char* name;
        Values values;
        int field;
        const char* message;
    } cases[] = {
        {"limits that pass", ValuesOf({"0", "100", "5", "5", "6", "7", "75"}), -1, ""},
        {"sensitivity above its range", ValuesOf({"0", "100", "5", "5", "6", "7", "80"}), YKConfig::kAnalogSensitive,
         "Sensor Sensitive range from 25.0% to 75.0%."},
        {"lower above upper", ValuesOf({"20", "10", "5", "5", "6", "7", "50"}), YKConfig::kAnalogLow,
         "Measurement Lower Limit can't greater than Upper Limit."},
        {"upper outside its range", ValuesOf({"0", "151", "5", "5", "6", "7", "50"}), YKConfig::kAnalogHigh,
         "Measurement Upper Limit range is -50.000-150.500."},
        {"limit 3 above limit 4", ValuesOf({"0", "100", "5", "5", "8", "7", "50"}), YKConfig::kAnalogAlarm3,
         "Alarm Limit3 can't greater than Alarm Limit4."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const YKConfig::SAnalogRefusal refusal = AnalogSensorRules::Check(c.values, limits);
        EXPECT_EQ(c.field, refusal.field);
        EXPECT_EQ(c.message, refusal.message.toStdString());
    }

    // A capability without the alarm limits hides them: what the panel keeps
    // there blocks nothing, and neither does an absent sensitivity.
    const SAnalogLimits bare = AnalogSensorRules::Limits(YKConfig::AlarmSensorConfig(
        "<SensorConfig><measureHigh min=\"0\" max=\"100\"/><measureLow min=\"0\" max=\"100\"/></SensorConfig>"));
    EXPECT_FALSE(bare.shown[YKConfig::kAnalogAlarm1]);
    // The alarm limits fall from 40 to 10, which would be refused if they were shown. The
    // sensitivity of 50 has no range to be held against.
    EXPECT_TRUE(AnalogSensorRules::Check(ValuesOf({"0", "100", "40", "30", "20", "10", "50"}), bare).ok());
}

TEST(AnalogSensorRulesTest, TheLinkageViewAndTheByTypeBytesFollowTheCapability) {
    // Builds the linkage choice straight from XML, so each case below differs only in the elements
    // its capability names.
    const auto choice = [](const char* xml) {
        return AnalogSensorRules::LinkChoice(YKConfig::AlarmSensorJointConfig(xml));
    };
    // Only a by-channel element is present, so there is nothing to switch between: the radios are
    // not offered and the view is fixed. The sirens stay off because no siren element is given.
    const YKConfig::SAnalogLinkChoice outputs =
        choice("<SensorJointConfig><sensorJointAlarmout opt=\"1,2\"/></SensorJointConfig>");
    EXPECT_FALSE(outputs.radios);
    EXPECT_EQ(EAnalogLinkView::ByChannel, outputs.view);
    EXPECT_TRUE(outputs.channelOutputs);
    EXPECT_FALSE(outputs.channelSirens);
    const YKConfig::SAnalogLinkChoice types =
        choice("<SensorJointConfig><sensorAlarmTypeJointSiren opt=\"fault\"/></SensorJointConfig>");
    EXPECT_FALSE(types.radios);
    EXPECT_EQ(EAnalogLinkView::ByType, types.view);
    // One kind of linkage is enough on each side, even for different devices: sirens by channel
    // and outputs by type together bring the radios, and the page starts by channel.
    const YKConfig::SAnalogLinkChoice both = choice(
        "<SensorJointConfig><sensorJointSiren opt=\"1\"/><sensorAlarmTypeJointAlarmOut opt=\"fault\"/>"
        "</SensorJointConfig>");
    EXPECT_TRUE(both.radios);
    EXPECT_EQ(EAnalogLinkView::ByChannel, both.view);

    // Each row pairs a label with its type number. "limit9" is no known type and gives no row, so
    // the second row is type 2 and a row's position must not be taken for its type.
    const auto rows = AnalogSensorRules::TypeRows({"fault", "alarmLimitValue2", "limit9"});
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ(5, rows[0].second);
    EXPECT_EQ(2, rows[1].second);
    // Type 5 sets bit 4 (0x10) and type 2 sets bit 1 (0x02), together 0x12. Type 1 is listed but
    // unchecked, so bit 0 stays clear.
    const BYTE mask = AnalogSensorRules::TypeMask({{5, true}, {2, true}, {1, false}});
    EXPECT_EQ(0x12, mask) << "type t is bit t - 1";
    EXPECT_TRUE(AnalogSensorRules::TypeChecked(mask, 5));
    EXPECT_TRUE(AnalogSensorRules::TypeChecked(mask, 2));
    EXPECT_FALSE(AnalogSensorRules::TypeChecked(mask, 1));

    // The arguments are whether the selector is shown, its index and the number of outputs.
    // Without a selector the index is ignored and 0 is used. With one, 64 outputs allow 0 to 63,
    // so 64 gives -1 and no byte is addressed. The selector's own list stops at 64 entries, even
    // for 100 outputs.
    EXPECT_EQ(0, AnalogSensorRules::TypeIndex(false, 7, 64)) << "one output: no selector, output 1";
    EXPECT_EQ(7, AnalogSensorRules::TypeIndex(true, 7, 64));
    EXPECT_EQ(-1, AnalogSensorRules::TypeIndex(true, 64, 64));
    EXPECT_EQ(64, AnalogSensorRules::TypeOutputItems(100));
    EXPECT_EQ(1, AnalogSensorRules::TypeOutputItems(1));
}

class AnalogConfigPageTest : public AlarmHostWindowFixture {
protected:
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }
    // The log is cleared after the window opens but before the page is visited, so it then holds
    // the page's own first reads. Returns null when the panel does not open or another page is
    // current, which callers assert on before using the form.
    YKConfig::CAnalogConfig* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        simctl::ClearCallLog();
        Visit(4, 3);
        return dynamic_cast<YKConfig::CAnalogConfig*>(CurrentPage());
    }
    // The configuration calls of a command since the log was cleared, as
    // their channels.
    static std::vector<int> Calls(const char* function, int command) {
        std::vector<int> channels;
        const std::string detail = "command=" + std::to_string(command) + " channel=";
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            const size_t at = call.detail.find(detail);
            if (call.function == function && at != std::string::npos) {
                channels.push_back(std::stoi(call.detail.substr(at + detail.size())));
            }
        }
        return channels;
    }
    // Reads the record from the simulated device and not from the page, so it shows what was
    // really stored. The record starts zeroed and the copy is limited to the smaller size, so a
    // short block leaves the rest zero.
    template <class Record>
    static Record Held(uint32_t command, int sensor) {
        std::vector<uint8_t> block;
        Record record{};
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, command, sensor, &block));
        std::memcpy(&record, block.data(), std::min(block.size(), sizeof(record)));
        return record;
    }
    // Tests name sensors from 1, as the panel's channels do, while the combo box counts from 0.
    static void Choose(YKConfig::CAnalogConfig* page, int sensor) {
        page->Form()->m_pcomboBox_Sensor->setCurrentIndex(sensor - 1);
    }
};

TEST_F(AnalogConfigPageTest, TheSensorsAreNumberedAndEachChoiceReadsItsRecords) {
    YKConfig::CAnalogConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    ASSERT_EQ(4, form.m_pcomboBox_Sensor->count());
    // The visible text counts from 1 and the item data from 0. Code that takes the data for a
    // channel has to add 1.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QString::number(i + 1), form.m_pcomboBox_Sensor->itemText(i));
        EXPECT_EQ(i, form.m_pcomboBox_Sensor->itemData(i).toInt());
    }
    EXPECT_EQ("Boiler Room", form.m_plineEdit_SensorName->text().toStdString());
    EXPECT_EQ("50.0", form.m_plineEdit_SensorSensitive->text().toStdString());
    EXPECT_TRUE(page->SensorRead());
    EXPECT_TRUE(form.radioByChannel->isVisibleTo(page));
    EXPECT_FALSE(form.combSensorStandard->isHidden());
    EXPECT_EQ(2, form.combSensorStandard->count());
    // Leaves out the reads for sensor 1 made on opening, so the lists below show that choosing
    // sensor 3 reads its two records once each.
    simctl::ClearCallLog();
    Choose(page, 3);
    EXPECT_EQ(std::vector<int>{3}, Calls("NET_DVR_GetDVRConfig", 1181));
    EXPECT_EQ(std::vector<int>{3}, Calls("NET_DVR_GetDVRConfig", 2053));
    EXPECT_EQ("Kitchen Gas", form.m_plineEdit_SensorName->text().toStdString());
}

TEST_F(AnalogConfigPageTest, ApplySendsWhatChangedForTheShownSensorAndReturnsToTheChannelView) {
    YKConfig::CAnalogConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    // The sensor is chosen before anything is edited, because choosing one fills the form from its
    // records.
    Choose(page, 2);
    form.m_plineEdit_SensorAlarm1->setText(QStringLiteral("25"));
    form.m_pTreeViewTriggerLinkage->SetCheckState(0, 0, true);
    form.radioByType->click();
    ASSERT_TRUE(form.m_pTreeViewTriggerLinkage->isHidden());
    form.radioByChannel->click();
    EXPECT_EQ(Qt::Unchecked, form.m_pTreeViewTriggerLinkage->GetCheckState(0, 0))
        << "a check made before switching views is dropped";
    // Checked, switched away and back, then checked again: only the check made after the last
    // switch is still there for Apply to send.
    form.m_pTreeViewTriggerLinkage->SetCheckState(0, 0, true);
    form.radioByType->click();
    form.radioByChannel->click();
    form.m_pTreeViewTriggerLinkage->SetCheckState(0, 0, true);
    simctl::ClearCallLog();
    form.m_pPushButtonApply->click();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(std::vector<int>{2}, Calls("NET_DVR_SetDVRConfig", 1180));
    EXPECT_EQ(std::vector<int>{2}, Calls("NET_DVR_SetDVRConfig", 2054));
    // Written with 1180 and 2054 but read back with 1181 and 2053, so this also shows that both
    // commands of a pair reach the same record.
    EXPECT_FLOAT_EQ(25.0F, (Held<NET_DVR_SENSOR_INFO>(1181, 2).fAlarm1));
    EXPECT_EQ(1, (Held<NET_DVR_ALARMHOST_SENSOR_JOINT_CFG>(2053, 2).bySensorJointAlarmOut[0]));

    // The sensor's values are now the ones just stored, so a second Apply has only the linkage to
    // send. It is made from the by-type view, to see that Apply leaves that view.
    form.radioByType->click();
    form.treeTypeLinkAlarmOut->SetCheckState(0, 0, true);
    simctl::ClearCallLog();
    form.m_pPushButtonApply->click();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 1180).empty()) << "only the linkage changed";
    EXPECT_EQ(std::vector<int>{2}, Calls("NET_DVR_SetDVRConfig", 2054));
    EXPECT_FALSE(form.m_pTreeViewTriggerLinkage->isHidden()) << "back in the channel view";
    EXPECT_EQ(1, (Held<NET_DVR_ALARMHOST_SENSOR_JOINT_CFG>(2053, 2).bySensorAlarmTypeJointAlarmOut[0]));

    // The name is changed and then put back to what the panel holds. Nothing may be sent, so Apply
    // has to go by the values and not by whether a field was ever edited.
    form.m_plineEdit_SensorName->setText(QStringLiteral("typed over"));
    simctl::ClearCallLog();
    form.m_plineEdit_SensorName->setText(QStringLiteral("Server Room"));
    form.m_pPushButtonApply->click();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 1180).empty());
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 2054).empty());
    EXPECT_EQ("Server Room", form.m_plineEdit_SensorName->text().toStdString());
}

TEST_F(AnalogConfigPageTest, InvalidLimitsStopApplyAndCopyAtTheField) {
    YKConfig::CAnalogConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    // Both numbers lie within their own ranges and only their order is wrong, 20 above 10. Copying
    // runs the same check before it opens its dialog.
    form.m_plineEdit_MeasureLow->setText(QStringLiteral("20"));
    form.m_plineEdit_MeasureHigh->setText(QStringLiteral("10"));
    simctl::ClearCallLog();
    form.m_pPushButtonApply->click();
    EXPECT_EQ("Measurement Lower Limit can't greater than Upper Limit.", YKConfig::CToolTip::text().toStdString());
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 1180).empty());
    form.m_pushButton_AnalogCopy->click();
    EXPECT_TRUE(TakeEvents().empty()) << "no copy dialog";
}

TEST_F(AnalogConfigPageTest, CopyToGivesTheTargetsTheValuesButTheirOwnNames) {
    YKConfig::CAnalogConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    Choose(page, 2);
    // Taken before the edits, to compare with the device's record after the copy.
    const NET_DVR_SENSOR_INFO sourceBefore = Held<NET_DVR_SENSOR_INFO>(1181, 2);
    form.m_plineEdit_SensorAlarm4->setText(QStringLiteral("90"));
    form.m_plineEdit_SensorName->setText(QStringLiteral("Edited"));
    // Makes the write for sensor 4 fail, one of the two targets, so the copy succeeds for one and
    // fails for the other.
    simctl::FailCommand(kDemoPanelId, 1180, 4, 3);
    // Runs when the copy dialog comes up, in place of a user. If the dialog is of another type it
    // stops at once, after recording the failure.
    m_dialogAnswer = [](QDialog& dialog) {
        auto* copy = dynamic_cast<YKConfig::CCopyToUI*>(&dialog);
        EXPECT_NE(nullptr, copy);
        if (copy == nullptr) {
            return 0;
        }
        auto* table = copy->findChild<YKConfig::CTableView*>(QStringLiteral("m_pTableView"));
        for (int row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            // A row's data is the sensor's index from 0, so 2 and 3 are sensors 3 and 4. Rows that
            // do not match are unchecked explicitly, so the choice does not depend on how the
            // dialog starts.
            const int target = table->GetUserDefineData(row, 0, Qt::UserRole).toInt();
            table->SetCheckState(row, 0, target == 2 || target == 3);
        }
        copy->OnSlotApply();
        return 1;
    };
    form.m_pushButton_AnalogCopy->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // The one message names the failed target only. Sensor 3 is not in it, and its record below
    // shows the copy did arrive.
    EXPECT_NE(std::string::npos, events[0].find("Analog 4")) << events[0];
    EXPECT_EQ(std::string::npos, events[0].find("Analog 3")) << events[0];

    const NET_DVR_SENSOR_INFO third = Held<NET_DVR_SENSOR_INFO>(1181, 3);
    EXPECT_FLOAT_EQ(90.0F, third.fAlarm4);
    EXPECT_EQ(0, std::strncmp("Kitchen Gas", reinterpret_cast<const char*>(third.byName), 32)) << "its own name";
    EXPECT_EQ(1, third.byValid);
    const NET_DVR_SENSOR_INFO source = Held<NET_DVR_SENSOR_INFO>(1181, 2);
    // Copying takes the values from the form, unsaved edits included, and sends them to the
    // targets only. The edits to sensor 2 are still waiting for Apply, in the fields and not on
    // the device.
    EXPECT_TRUE(kelotest::ChangedBytes(sourceBefore, source).empty()) << "the source is not written";
    EXPECT_EQ("Edited", form.m_plineEdit_SensorName->text().toStdString()) << "the page keeps its edits";
    EXPECT_EQ("90", form.m_plineEdit_SensorAlarm4->text().toStdString());
}

TEST_F(AnalogConfigPageTest, ASensorRefusedIsOneBoxAndTheLinkageStillGoes) {
    YKConfig::CAnalogConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    form.m_plineEdit_SensorAlarm1->setText(QStringLiteral("1"));
    // A linkage change beside the changed alarm limit gives Apply two records to send, so one can
    // fail while the other goes through.
    form.m_pTreeViewSirenLinkage->SetCheckState(1, 0, true);
    TakeEvents();
    simctl::ClearCallLog();
    // Set only after the page has loaded, and for the sensor's record alone: the linkage goes out
    // by 2054, which is not made to fail.
    simctl::FailCommand(kDemoPanelId, 1180, 1, 3);
    form.m_pPushButtonApply->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save sensor failed.")) << events[0];
    EXPECT_EQ(std::vector<int>{1}, Calls("NET_DVR_SetDVRConfig", 2054));
    EXPECT_EQ("1", form.m_plineEdit_SensorAlarm1->text().toStdString()) << "the values stay";
}

TEST_F(AnalogConfigPageTest, ASensorThatCannotBeReadIsShownDisabledUntilAnotherReads) {
    YKConfig::CAnalogConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    TakeEvents();
    // Only the read of sensor 3 fails, so sensor 4 can show the page recovering. The sensor list
    // has to stay enabled, or there would be no way to leave the unreadable one.
    simctl::FailCommand(kDemoPanelId, 1181, 3, 3);
    Choose(page, 3);
    const std::vector<std::string> told = TakeEvents();
    ASSERT_EQ(1u, told.size()) << "the failed read is told once";
    EXPECT_EQ(0u, told[0].find("Error: Get sensor failed.")) << told[0];
    EXPECT_FALSE(page->SensorRead());
    EXPECT_FALSE(form.m_pPushButtonApply->isEnabled());
    EXPECT_FALSE(form.m_pushButton_AnalogCopy->isEnabled());
    EXPECT_FALSE(form.m_plineEdit_SensorName->isEnabled());
    EXPECT_TRUE(form.m_pcomboBox_Sensor->isEnabled());
    simctl::ClearCallLog();
    // The slots are called directly because click() does nothing on a disabled button. They have
    // to refuse by themselves, or fields that were never read for this sensor could be sent to it.
    page->OnSlotApply();
    page->OnCopyClikced();
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 1180).empty());
    EXPECT_TRUE(Calls("NET_DVR_SetDVRConfig", 2054).empty());
    EXPECT_TRUE(TakeEvents().empty());

    // A successful read enables the fields again, but not the valid box, which must be left out
    // when the whole form is enabled.
    Choose(page, 4);
    EXPECT_TRUE(page->SensorRead());
    EXPECT_TRUE(form.m_pPushButtonApply->isEnabled());
    EXPECT_TRUE(form.m_plineEdit_SensorName->isEnabled());
    EXPECT_FALSE(form.m_pcheckBox_SensorValid->isEnabled()) << "shown only";
    EXPECT_EQ("Sprinkler Main", form.m_plineEdit_SensorName->text().toStdString());
}

TEST_F(AnalogConfigPageTest, APanelLinkingByTypeOnlyWithOneOutputUsesThatOutputsByte) {
    // Adds a second panel that differs from the demo panel in two places. Its capability loses the
    // by-channel elements, which leaves by-type linkage only, and its own description is cut down
    // to one output.
    AddPanelCopy("panel-bytype", "192.0.2.44",
                 {{QStringLiteral("abilities"), PanelAbilities([](QJsonObject& ability) {
                       if (!IsAbility(ability, 17, "AlarmHostAbility")) {
                           return;
                       }
                       ability.remove(QStringLiteral("fixture"));
                       QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
                       QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
                       // Matches the fixture's text exactly, spacing included. If the fixture is
                       // reworded nothing is removed, and the checks for hidden radios below fail.
                       text.remove(QStringLiteral("<sensorJointAlarmout opt=\"1,2,3,4\"/>"));
                       text.remove(QStringLiteral("<sensorJointSiren opt=\"1\"/>"));
                       ability[QStringLiteral("text")] = text;
                   })},
                  {QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                       // One output on the panel itself is not enough: modules that bring outputs
                       // of their own would add to the count and the selector would appear. They
                       // are dropped, and the other modules stay.
                       panel[QStringLiteral("triggers")] = 1;
                       QJsonArray modules;
                       for (const QJsonValue module : panel.value(QStringLiteral("modules")).toArray()) {
                           if (!module.toObject().contains(QStringLiteral("triggers"))) {
                               modules.append(module);
                           }
                       }
                       panel[QStringLiteral("modules")] = modules;
                   })}});
    if (OpenPanel(kConfigWindow, "192.0.2.44") == nullptr) {
        return;
    }
    Visit(4, 3);
    auto* page = dynamic_cast<YKConfig::CAnalogConfig*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    YKConfig::Ui_CAnalogConfig& form = *page->Form();
    EXPECT_TRUE(form.radioByChannel->isHidden());
    EXPECT_TRUE(form.radioByType->isHidden());
    EXPECT_TRUE(form.m_pTreeViewTriggerLinkage->isHidden());
    EXPECT_FALSE(form.treeTypeLinkAlarmOut->isHidden()) << "the by-type view";
    EXPECT_TRUE(form.combAlarmOut->isHidden()) << "one output needs no choice";
    EXPECT_TRUE(form.labelAlarmOut->isHidden());
    ASSERT_EQ(5, form.treeTypeLinkAlarmOut->GetRowCount());
    // The five rows are the five alarm types, and the last, row 4, is "fault" with type number 5.
    form.treeTypeLinkAlarmOut->SetCheckState(4, 0, true);
    form.m_pPushButtonApply->click();
    std::vector<uint8_t> block;
    // Looks at the raw block and not at the struct, so the byte's place in the record is checked
    // along with its value, 1 shifted left by 4.
    ASSERT_TRUE(simctl::ReadDeviceConfig("panel-bytype", 2053, 1, &block));
    EXPECT_EQ(0x10, block.at(524)) << "fault is type 5, bit 4 of output 1's byte";
    EXPECT_FALSE(form.treeTypeLinkAlarmOut->isHidden()) << "still by type after Apply";
}

}  // namespace
}  // namespace analogconfigtest
