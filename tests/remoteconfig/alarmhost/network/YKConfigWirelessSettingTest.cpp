#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "Public/ToolTip/CToolTip.h"
#include "network/CWirelessSetting.h"
#include "network/WirelessSettingRules.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// A panel's 3G or GPRS reporting: the mode, the rows the capability shows,
// the whole-panel and centre fields in place, the checks in field order,
// and the page on the demo panel.

namespace {

using YKConfig::AlarmWirelessNetworkConfig;
using YKConfig::EWirelessField;
using YKConfig::EWirelessMode;
using YKConfig::SWirelessCentre;
using YKConfig::SWirelessForm;
using YKConfig::SWirelessRows;
using YKConfig::WirelessCentreBlock;
using YKConfig::WirelessSettingRules;
using Record = NET_DVR_ALARMHOST_WIRELESS_NETWORK_CFG;
using ykremwindow::AlarmHostWindowFixture;

const char kFullCapability[] =
    "<WirelessNetworkConfig><NetParameter><domainName>true</domainName>"
    "<reportProtocol opt=\"private,NAL2300\"/><deviceIDLength min=\"1\" max=\"32\"/>"
    "<deviceID opt=\"0-9,A-Z,a-z\"/></NetParameter><APNName>true</APNName><APNUserName>true</APNUserName>"
    "<APNPassword>true</APNPassword><reconnectTime min=\"10\" max=\"300\"/><overTime min=\"5\" max=\"60\"/>"
    "<detectLinkTime min=\"30\" max=\"300\"/><SIMNumberLength min=\"1\" max=\"20\"/><SIMIP>true</SIMIP>"
    "</WirelessNetworkConfig>";

uint8_t* Bytes(Record& record) { return reinterpret_cast<uint8_t*>(&record); }

TEST(WirelessSettingRulesTest, ThreeGWinsAndTheRecordBoundsTheCentres) {
    EXPECT_EQ(EWirelessMode::ThreeG, WirelessSettingRules::Mode(1, 1, EWirelessMode::None));
    EXPECT_EQ(EWirelessMode::Gprs, WirelessSettingRules::Mode(0, 2, EWirelessMode::ThreeG));
    EXPECT_EQ(EWirelessMode::Gprs, WirelessSettingRules::Mode(0, 0, EWirelessMode::Gprs)) << "kept";
    EXPECT_EQ(EWirelessMode::None, WirelessSettingRules::Mode(0, 0, EWirelessMode::None));
    EXPECT_EQ(1, WirelessSettingRules::CentreCount(EWirelessMode::ThreeG, 1, 3));
    EXPECT_EQ(3, WirelessSettingRules::CentreCount(EWirelessMode::Gprs, 1, 3));
    EXPECT_EQ(4, WirelessSettingRules::CentreCount(EWirelessMode::Gprs, 0, 6)) << "the record holds four";
    EXPECT_EQ(0, WirelessSettingRules::CentreCount(EWirelessMode::None, 2, 2));

    const AlarmWirelessNetworkConfig full(kFullCapability);
    const SWirelessRows gprs = WirelessSettingRules::Rows(full, EWirelessMode::Gprs);
    EXPECT_TRUE(gprs.apnName && gprs.apnUserName && gprs.apnPassword && gprs.reconnectTime && gprs.overTime &&
                gprs.detectLinkTime && gprs.simNumber && gprs.simIp && gprs.deviceId && gprs.protocol);
    const SWirelessRows threeG = WirelessSettingRules::Rows(full, EWirelessMode::ThreeG);
    EXPECT_FALSE(threeG.apnName || threeG.apnUserName || threeG.apnPassword || threeG.reconnectTime ||
                 threeG.overTime || threeG.detectLinkTime);
    EXPECT_TRUE(threeG.simNumber && threeG.simIp && threeG.deviceId && threeG.protocol);

    const auto protocols = WirelessSettingRules::Protocols(
        AlarmWirelessNetworkConfig(
            "<WirelessNetworkConfig><NetParameter><reportProtocol opt=\"NAL2300,other,private\"/>"
            "</NetParameter></WirelessNetworkConfig>")
            .NetParameter.reportProtocol);
    ASSERT_EQ(2u, protocols.size());
    EXPECT_EQ("NAL2300", protocols[0].text.toStdString());
    EXPECT_EQ(2, protocols[0].value);
    EXPECT_EQ("TAV", protocols[1].text.toStdString());
    EXPECT_EQ(1, protocols[1].value);
    EXPECT_FALSE(WirelessSettingRules::Rows(AlarmWirelessNetworkConfig("<WirelessNetworkConfig/>"), EWirelessMode::Gprs)
                     .protocol);
}

TEST(WirelessSettingRulesTest, FieldsSitAtTheirOffsetsAndReadWhole) {
    Record record = kelotest::Marked<Record>();
    std::memset(Bytes(record) + 4, 0, 256);
    std::memcpy(Bytes(record) + 4 + 4, "198.51.100.20", 14);
    Bytes(record)[4 + 128] = 0x20;
    Bytes(record)[4 + 129] = 0x1C;  // 7200
    std::memset(Bytes(record) + 4 + 132, 'd', 64);
    Bytes(record)[4 + 196] = 2;
    std::memset(Bytes(record) + 4 + 197, 'I', 32);
    std::memcpy(Bytes(record) + 1028, "internet\0", 9);
    Bytes(record)[1100] = 30;
    Bytes(record)[1101] = 10;
    Bytes(record)[1102] = 60;
    std::memcpy(Bytes(record) + 1104, "13800000000\0", 12);
    std::memcpy(Bytes(record) + 1136, "10.64.0.7\0", 10);

    const SWirelessCentre centre = WirelessSettingRules::CentreView(WirelessSettingRules::Centre(record, 0));
    EXPECT_EQ("198.51.100.20", centre.address.toStdString());
    EXPECT_EQ("7200", centre.port.toStdString());
    EXPECT_EQ(2, centre.protocol);
    EXPECT_EQ(std::string(64, 'd'), centre.domain.toStdString()) << "no protocol byte after it";
    EXPECT_EQ(std::string(32, 'I'), centre.deviceId.toStdString()) << "no reserved byte after it";
    const SWirelessForm gprs = WirelessSettingRules::View(record, EWirelessMode::Gprs);
    EXPECT_EQ("internet", gprs.apnName.toStdString());
    EXPECT_EQ("30", gprs.reconnectTime.toStdString());
    EXPECT_EQ("10", gprs.overTime.toStdString());
    EXPECT_EQ("60", gprs.detectLinkTime.toStdString());
    EXPECT_EQ("13800000000", gprs.simNumber.toStdString());
    EXPECT_EQ("10.64.0.7", gprs.simIp.toStdString());
    EXPECT_TRUE(WirelessSettingRules::View(record, EWirelessMode::ThreeG).apnName.isEmpty());

    // A SIM IP without a terminator ends with the record.
    Record unterminated = kelotest::Marked<Record>();
    std::memset(Bytes(unterminated) + 1136, 'x', sizeof(Record) - 1136);
    EXPECT_EQ(static_cast<int>(sizeof(Record) - 1136),
              WirelessSettingRules::View(unterminated, EWirelessMode::ThreeG).simIp.size());
    EXPECT_TRUE(WirelessSettingRules::Centre(record, 4) == WirelessCentreBlock{}) << "no fifth centre";
}

TEST(WirelessSettingRulesTest, ChecksRunInFieldOrder) {
    const AlarmWirelessNetworkConfig full(kFullCapability);
    const SWirelessRows rows = WirelessSettingRules::Rows(full, EWirelessMode::Gprs);
    SWirelessForm form;
    form.simNumber = "13800000000";
    form.reconnectTime = "30";
    form.overTime = "10";
    form.detectLinkTime = "60";
    SWirelessCentre centre;
    centre.address = "198.51.100.20";
    centre.port = "7200";
    centre.deviceId = "AP8Z0001";
    const char* const ipWrong = "IP address is not correct.";
    const char* const portWrong = "Port ranges from 0 to 65535.";
    const struct {
        const char* what;
        void (*edit)(SWirelessForm&, SWirelessCentre&);
        EWirelessField field;
        const char* message;
    } cases[] = {
        {"good", [](SWirelessForm&, SWirelessCentre&) {}, EWirelessField::None, ""},
        {"0.0.0.0", [](SWirelessForm&, SWirelessCentre& c) { c.address = "0.0.0.0"; }, EWirelessField::None, ""},
        {"part above 255", [](SWirelessForm&, SWirelessCentre& c) { c.address = "1.2.3.256"; }, EWirelessField::Address,
         ipWrong},
        {"three parts", [](SWirelessForm&, SWirelessCentre& c) { c.address = "1.2.3"; }, EWirelessField::Address,
         ipWrong},
        {"empty address", [](SWirelessForm&, SWirelessCentre& c) { c.address.clear(); }, EWirelessField::Address,
         ipWrong},
        {"empty port", [](SWirelessForm&, SWirelessCentre& c) { c.port = " "; }, EWirelessField::Port, portWrong},
        {"port -1", [](SWirelessForm&, SWirelessCentre& c) { c.port = "-1"; }, EWirelessField::Port, portWrong},
        {"port 65536", [](SWirelessForm&, SWirelessCentre& c) { c.port = "65536"; }, EWirelessField::Port, portWrong},
        {"port 0", [](SWirelessForm&, SWirelessCentre& c) { c.port = "0"; }, EWirelessField::None, ""},
        {"port 65535", [](SWirelessForm&, SWirelessCentre& c) { c.port = "65535"; }, EWirelessField::None, ""},
        {"reconnect 9", [](SWirelessForm& f, SWirelessCentre&) { f.reconnectTime = "9"; },
         EWirelessField::ReconnectTime, "Input ranges from 10 to 300."},
        {"reconnect before the address",
         [](SWirelessForm& f, SWirelessCentre& c) {
             f.reconnectTime = "301";
             c.address.clear();
         },
         EWirelessField::ReconnectTime, "Input ranges from 10 to 300."},
        {"over time -5 signed", [](SWirelessForm& f, SWirelessCentre&) { f.overTime = "-5"; }, EWirelessField::OverTime,
         "Input ranges from 5 to 60."},
        {"detect link", [](SWirelessForm& f, SWirelessCentre&) { f.detectLinkTime = "x"; },
         EWirelessField::DetectLinkTime, "Input ranges from 30 to 300."},
        {"SIM first",
         [](SWirelessForm& f, SWirelessCentre&) {
             f.simNumber.clear();
             f.reconnectTime = "0";
         },
         EWirelessField::SimNumber, "Input ranges from 0 to 9.Length ranges from 1 to 20."},
        {"device ID too long", [](SWirelessForm&, SWirelessCentre& c) { c.deviceId = QString(33, QLatin1Char('A')); },
         EWirelessField::DeviceId, "Input ranges from 0-9, A-Z, a-z.Length ranges from 1 to 32."},
    };
    for (const auto& c : cases) {
        SWirelessForm f = form;
        SWirelessCentre ce = centre;
        c.edit(f, ce);
        const YKConfig::SWirelessRefusal refusal = WirelessSettingRules::Check(f, ce, rows, full, EWirelessMode::Gprs);
        EXPECT_EQ(c.field, refusal.field) << c.what;
        EXPECT_EQ(c.message, refusal.message.toStdString()) << c.what;
    }
    // In 3G mode the timing rows are hidden and not checked.
    SWirelessForm f = form;
    f.reconnectTime = "0";
    EXPECT_FALSE(WirelessSettingRules::Check(f, centre, WirelessSettingRules::Rows(full, EWirelessMode::ThreeG), full,
                                             EWirelessMode::ThreeG)
                     .Refused());
}

TEST(WirelessSettingRulesTest, ApplyWritesTheShownRowsAndCentresOnly) {
    const AlarmWirelessNetworkConfig full(kFullCapability);
    const Record read = kelotest::Marked<Record>();
    SWirelessForm form;
    form.apnName = "apn";
    form.apnUserName = "user";
    form.apnPassword = "pass";
    form.reconnectTime = "31";
    form.overTime = "11";
    form.detectLinkTime = "61";
    form.simNumber = "139";
    form.simIp = "1.1.1.1";
    std::vector<WirelessCentreBlock> centres(2);
    for (size_t i = 0; i < centres.size(); ++i) {
        centres[i] = WirelessSettingRules::Centre(read, i);
        SWirelessCentre centre;
        centre.address = QStringLiteral("198.51.100.%1").arg(20 + i);
        centre.port = "7200";
        centre.protocol = 1;
        centre.deviceId = QString(32, QLatin1Char('A'));
        centre.domain = QString(64, QLatin1Char('c'));
        WirelessSettingRules::StoreCentre(centres[i], centre);
    }
    // 3G: the APN and timing bytes 1028..1102 stay as read.
    Record threeG = read;
    WirelessSettingRules::Store(threeG, form, WirelessSettingRules::Rows(full, EWirelessMode::ThreeG),
                                EWirelessMode::ThreeG, centres);
    for (const size_t offset : kelotest::ChangedBytes(read, threeG)) {
        EXPECT_TRUE(offset < 4 + 2 * 256 || (offset >= 1104 && offset < 1136))
            << "byte " << offset << ": only the size, two centres and the SIM number";
    }
    EXPECT_EQ(0,
              std::memcmp(reinterpret_cast<const uint8_t*>(&read) + 1136, Bytes(threeG) + 1136, sizeof(Record) - 1136))
        << "the SIM IP is never written";
    EXPECT_EQ(0, std::memcmp(reinterpret_cast<const uint8_t*>(&read) + 4 + 512, Bytes(threeG) + 4 + 512, 512))
        << "centres 3 and 4 as read";
    const SWirelessCentre second = WirelessSettingRules::CentreView(WirelessSettingRules::Centre(threeG, 1));
    EXPECT_EQ("198.51.100.21", second.address.toStdString());
    EXPECT_EQ(std::string(64, 'c'), second.domain.toStdString());
    EXPECT_EQ(std::string(32, 'A'), second.deviceId.toStdString());
    EXPECT_EQ(1, second.protocol);

    Record gprs = read;
    WirelessSettingRules::Store(gprs, form, WirelessSettingRules::Rows(full, EWirelessMode::Gprs), EWirelessMode::Gprs,
                                centres);
    EXPECT_EQ(1344u, gprs.dwSize);
    EXPECT_EQ(0, std::memcmp(Bytes(gprs) + 1028, "apn\0", 4));
    EXPECT_EQ(0, std::memcmp(Bytes(gprs) + 1060, "user\0", 5));
    EXPECT_EQ(0, std::memcmp(Bytes(gprs) + 1084, "pass\0", 5));
    EXPECT_EQ(31, Bytes(gprs)[1100]);
    EXPECT_EQ(11, Bytes(gprs)[1101]);
    EXPECT_EQ(61, Bytes(gprs)[1102]);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&read)[1103], Bytes(gprs)[1103]);

    // Six centres of a mode: four written, none past the record.
    std::vector<WirelessCentreBlock> six(6);
    for (WirelessCentreBlock& block : six) {
        block.fill(0x5A);
    }
    Record many = read;
    WirelessSettingRules::Store(many, form, WirelessSettingRules::Rows(full, EWirelessMode::Gprs), EWirelessMode::Gprs,
                                six);
    EXPECT_EQ(0x5A, Bytes(many)[4 + 4 * 256 - 1]);
    EXPECT_EQ(0, std::memcmp(Bytes(many) + 1028, "apn\0", 4));
}

class WirelessSettingPageTest : public AlarmHostWindowFixture {
protected:
    static constexpr const char* kGprsPanel = "192.0.2.151";
    // A copy of the demo panel with two GPRS centres and no 3G module.
    void AddGprsPanel() {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        ASSERT_TRUE(text.contains(QStringLiteral("<3GModuleNo min=\"1\" max=\"1\"/>")));
        text.remove(QStringLiteral("<3GModuleNo min=\"1\" max=\"1\"/>"));
        text.replace(QStringLiteral("<GPRSModuleNo min=\"1\" max=\"1\"/>"),
                     QStringLiteral("<GPRSModuleNo min=\"1\" max=\"2\"/>"));
        AddPanelCopy("panel-gprs", kGprsPanel,
                     {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)}});
    }
    YKConfig::CWirelessSetting* OpenGprsPage() {
        AddGprsPanel();
        if (OpenPanel(kConfigWindow, kGprsPanel) == nullptr) {
            return nullptr;
        }
        Visit(7, 1);
        return dynamic_cast<YKConfig::CWirelessSetting*>(CurrentPage());
    }
    static std::vector<uint8_t> HeldBy(const char* id) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, 2005, -1, &block));
        return block;
    }
    YKConfig::CWirelessSetting* OpenPage() {
        if (OpenPanel(kConfigWindow) == nullptr) {
            return nullptr;
        }
        Visit(7, 1);
        return dynamic_cast<YKConfig::CWirelessSetting*>(CurrentPage());
    }
    template <class W>
    W* Child(QWidget* page, const char* name) const {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    static std::vector<uint8_t> Held() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 2005, -1, &block));
        return block;
    }
};

TEST_F(WirelessSettingPageTest, TheSimNumberAndCentreOnesPortReachThePanelAndTheSimIpStays) {
    YKConfig::CWirelessSetting* page = OpenPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(EWirelessMode::ThreeG, page->Mode()) << "the demo panel has 3G and GPRS centres";
    EXPECT_TRUE(Child<QLineEdit>(page, "m_plineEdit_3G_APNName")->isHidden());
    EXPECT_EQ("10.64.0.7", Child<QLineEdit>(page, "m_plineEdit_3G_SIMIP")->text().toStdString());
    EXPECT_EQ("centre.example.net", Child<QLineEdit>(page, "m_plineEdit_3G_DomainName")->text().toStdString());
    EXPECT_EQ("TAV", Child<QComboBox>(page, "m_pcomboBox_3G_ProtocolType")->currentText().toStdString());
    EXPECT_EQ(1, Child<QComboBox>(page, "m_pcomboBox_3G_UpdateCenter")->count());
    const std::vector<uint8_t> before = Held();
    Child<QLineEdit>(page, "m_plineEdit_3G_SIMNum")->setText("13900000001");
    Child<QLineEdit>(page, "m_plineEdit_3G_Port")->setText("7300");
    Child<QPushButton>(page, "m_pBtnApply")->click();
    const std::vector<uint8_t> after = Held();
    ASSERT_EQ(1344u, after.size());
    EXPECT_EQ("13900000001", std::string(reinterpret_cast<const char*>(after.data() + 1104)));
    EXPECT_EQ(7300, after[4 + 128] | (after[4 + 129] << 8));
    EXPECT_TRUE(std::equal(before.begin() + 1028, before.begin() + 1103, after.begin() + 1028))
        << "APN and timing as read in 3G mode";
    EXPECT_TRUE(std::equal(before.begin() + 1136, before.end(), after.begin() + 1136)) << "the SIM IP unchanged";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(WirelessSettingPageTest, AFailedReadIsShownOnceAndNeverWrittenBack) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 2005);
    simctl::ClearCallLog();
    Visit(7, 1);
    auto* page = dynamic_cast<YKConfig::CWirelessSetting*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get Wireless Method Configuration failed.")) << events[0];
    QPushButton* apply = Child<QPushButton>(page, "m_pBtnApply");
    EXPECT_FALSE(apply->isEnabled());
    apply->click();
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("command=2006")) << call.function;
    }
}

TEST_F(WirelessSettingPageTest, AFailedWriteNamesTheSetting) {
    YKConfig::CWirelessSetting* page = OpenPage();
    ASSERT_NE(nullptr, page);
    TakeEvents();
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 2006);
    Child<QPushButton>(page, "m_pBtnApply")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save Wireless Method Configuration failed.")) << events[0];
}

TEST_F(WirelessSettingPageTest, AGprsPanelShowsEveryRowAndOneApplySendsBothEditedCentres) {
    YKConfig::CWirelessSetting* page = OpenGprsPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(EWirelessMode::Gprs, page->Mode());
    for (const char* name : {"m_plineEdit_3G_APNName", "m_plineEdit_3G_APNUserName", "m_plineEdit_3G_APNPassword",
                             "m_plineEdit_3G_SIMNum", "m_plineEdit_3G_SIMIP", "m_plineEdit_3G_ReconnTime",
                             "m_plineEdit_3G_OverTime", "m_plineEdit_3G_DetectLinkTime", "m_plineEdit_3G_Account",
                             "m_plineEdit_3G_IP", "m_plineEdit_3G_Port", "m_plineEdit_3G_DomainName"}) {
        EXPECT_FALSE(Child<QLineEdit>(page, name)->isHidden()) << name;
    }
    EXPECT_EQ(QLineEdit::Password, Child<QLineEdit>(page, "m_plineEdit_3G_APNPassword")->echoMode());
    EXPECT_EQ("internet", Child<QLineEdit>(page, "m_plineEdit_3G_APNName")->text().toStdString());
    EXPECT_EQ("30", Child<QLineEdit>(page, "m_plineEdit_3G_ReconnTime")->text().toStdString());
    QComboBox* centres = Child<QComboBox>(page, "m_pcomboBox_3G_UpdateCenter");
    ASSERT_EQ(2, centres->count());
    EXPECT_EQ("Center2", centres->itemText(1).toStdString());

    // A reconnect time outside its range stops Apply at that field.
    simctl::ClearCallLog();
    Child<QLineEdit>(page, "m_plineEdit_3G_ReconnTime")->setText("9");
    Child<QPushButton>(page, "m_pBtnApply")->click();
    EXPECT_EQ("Input ranges from 10 to 300.", YKConfig::CToolTip::text().toStdString());
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("command=2006")) << "nothing sent";
    }
    Child<QLineEdit>(page, "m_plineEdit_3G_ReconnTime")->setText("40");

    Child<QLineEdit>(page, "m_plineEdit_3G_Port")->setText("7201");
    centres->setCurrentIndex(1);
    EXPECT_EQ("0", Child<QLineEdit>(page, "m_plineEdit_3G_Port")->text().toStdString());
    Child<QLineEdit>(page, "m_plineEdit_3G_IP")->setText("198.51.100.21");
    Child<QLineEdit>(page, "m_plineEdit_3G_Port")->setText("7202");
    Child<QLineEdit>(page, "m_plineEdit_3G_Account")->setText("AP8Z0002");
    Child<QPushButton>(page, "m_pBtnApply")->click();
    const std::vector<uint8_t> held = HeldBy("panel-gprs");
    ASSERT_EQ(1344u, held.size());
    EXPECT_EQ(7201, held[4 + 128] | (held[4 + 129] << 8));
    EXPECT_EQ("198.51.100.21", std::string(reinterpret_cast<const char*>(held.data() + 4 + 256 + 4)));
    EXPECT_EQ(7202, held[4 + 256 + 128] | (held[4 + 256 + 129] << 8));
    EXPECT_EQ(40, held[1100]);
    EXPECT_EQ("10.64.0.7", std::string(reinterpret_cast<const char*>(held.data() + 1136)));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(WirelessSettingPageTest, ACentreThatFailsItsChecksKeepsTheList) {
    YKConfig::CWirelessSetting* page = OpenGprsPage();
    ASSERT_NE(nullptr, page);
    QComboBox* centres = Child<QComboBox>(page, "m_pcomboBox_3G_UpdateCenter");
    ASSERT_EQ(2, centres->count());
    Child<QLineEdit>(page, "m_plineEdit_3G_IP")->setText("1.2.3");
    centres->setCurrentIndex(1);
    EXPECT_EQ(0, centres->currentIndex()) << "back at the shown centre";
    EXPECT_EQ("1.2.3", Child<QLineEdit>(page, "m_plineEdit_3G_IP")->text().toStdString());
    EXPECT_EQ("IP address is not correct.", YKConfig::CToolTip::text().toStdString());
}

}  // namespace
