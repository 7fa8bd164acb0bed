#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "MarkedRecord.h"
#include "alarmhost/AlarmGatewayConfig.h"
#include "peripheral/AccessConfigRules.h"
#include "peripheral/AccessConfigWidget.h"
#include "remoteconfig/Latin1DeviceProvider.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "simctl/SimControl.h"

// The panel's access-control gateways: the controls its capability names,
// the bytes Apply writes into the fresh read of a gateway, and the page on
// the demo panel and on copies of it.

namespace {

using YKConfig::AccessConfigRules;
using YKConfig::SGatewayControls;
using YKConfig::SGatewayForm;
using ykremwindow::AlarmHostWindowFixture;

constexpr uint32_t kGatewayRead = 1196;
constexpr uint32_t kGatewayWrite = 1197;

YKConfig::AlarmGatewayConfig GatewayOf(const std::string& inner) {
    return YKConfig::AlarmGatewayConfig("<GatewayConfig><enabled>true</enabled>" + inner + "</GatewayConfig>");
}

YKConfig::MinMaxAttributeElement Gates(const std::string& xml) { return YKConfig::MinMaxAttributeElement(xml); }

const char kEveryControl[] =
    "<delayTime min=\"1\" max=\"255\"/><nameLen min=\"0\" max=\"32\"/><enabledConfig>true</enabledConfig>"
    "<enabledLocal>true</enabledLocal><lockWorkMode opt=\"setUpEnabled,interruptEnabled\"/>";

TEST(AccessConfigRulesTest, TheCapabilityNamesTheGatewaysAndTheControls) {
    const struct {
        const char* gates;
        int count;
    } counts[] = {
        {"<mobileGateNo min=\"1\" max=\"4\"/>", 4},
        {"<mobileGateNo min=\"1\" max=\"0\"/>", 0},
        {"", 0},
        {"<mobileGateNo min=\"1\" max=\"4000000000\"/>", NET_DVR_ALARMHOST_MAX_GATEWAYS},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(c.count, AccessConfigRules::GatewayCount(Gates(c.gates))) << c.gates;
    }

    const SGatewayControls every = AccessConfigRules::Controls(GatewayOf(kEveryControl), Gates(counts[0].gates));
    EXPECT_TRUE(every.enable && every.local && every.name && every.delay);
    EXPECT_EQ(32, every.nameBytes);
    EXPECT_EQ(1, every.delayMin);
    EXPECT_EQ(255, every.delayMax);
    ASSERT_EQ(2u, every.lockModes.size());
    EXPECT_EQ("Setup Enabled", every.lockModes[0].text.toStdString());
    EXPECT_EQ(0, every.lockModes[0].value);
    EXPECT_EQ("Interrupt Enabled", every.lockModes[1].text.toStdString());
    EXPECT_EQ(1, every.lockModes[1].value);

    const SGatewayControls bare = AccessConfigRules::Controls(
        GatewayOf("<enabledLocal>false</enabledLocal><lockWorkMode opt=\"interruptEnabled,pulse\"/>"), Gates(""));
    EXPECT_FALSE(bare.enable || bare.local || bare.name || bare.delay);
    ASSERT_EQ(1u, bare.lockModes.size()) << "a word the page does not know adds nothing";
    EXPECT_EQ(1, bare.lockModes[0].value);
    EXPECT_TRUE(AccessConfigRules::Controls(GatewayOf(""), Gates("")).lockModes.empty());
    EXPECT_EQ("Input ranges from 1 to 255.", AccessConfigRules::DelayHint(1, 255).toStdString());
}

// On an ISO-8859-1 panel a Chinese gateway name would be stored as "?":
// refused, unless the name row is not shown.
TEST(AccessConfigRulesTest, AGatewayNameThePanelsCodePageCannotHoldIsRefused) {
    const ykremwindow::Latin1DeviceProvider latin1;
    YKConfig::SGatewayControls shown;
    shown.name = true;
    YKConfig::SGatewayForm form;
    form.name = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8");
    EXPECT_EQ("The gateway name contains characters the device cannot store.",
              YKConfig::AccessConfigRules::NameRefusal(form, shown).toStdString());
    form.name = QString::fromUtf8(
        "Entr\xc3\xa9"
        "e");
    EXPECT_TRUE(YKConfig::AccessConfigRules::NameRefusal(form, shown).isEmpty());
    form.name = QString::fromUtf8("\xe5\xa4\xa7\xe9\x97\xa8");
    shown.name = false;
    EXPECT_TRUE(YKConfig::AccessConfigRules::NameRefusal(form, shown).isEmpty()) << "a hidden name is not stored";
}

TEST(AccessConfigRulesTest, ApplyWritesShownControlsIntoTheFreshReadAndKeepsTheRest) {
    const NET_DVR_GATEWAY_CFG read = kelotest::Marked<NET_DVR_GATEWAY_CFG>();
    SGatewayForm form;
    form.enabled = true;
    form.local = false;
    form.name = QStringLiteral("  Side Door ");
    form.delay = QStringLiteral(" 42 ");
    form.lockMode = 1;

    const struct {
        const char* what;
        void (*hide)(SGatewayControls&);
    } cases[] = {
        {"every control", [](SGatewayControls&) {}},
        {"no local enable", [](SGatewayControls& c) { c.local = false; }},
        {"no name, no delay", [](SGatewayControls& c) { c.name = c.delay = false; }},
        {"no lock mode", [](SGatewayControls& c) { c.lockModes.clear(); }},
    };
    for (const auto& c : cases) {
        SGatewayControls shown = AccessConfigRules::Controls(GatewayOf(kEveryControl), Gates(""));
        c.hide(shown);
        NET_DVR_GATEWAY_CFG written = read;
        AccessConfigRules::Store(written, form, shown);
        std::set<size_t> allowed;
        const auto field = [&allowed](size_t from, size_t width) {
            for (size_t i = from; i < from + width; ++i) {
                allowed.insert(i);
            }
        };
        if (shown.name) {
            field(4, 32);
        }
        if (shown.enable) {
            field(36, 1);
        }
        if (shown.local) {
            field(37, 1);
        }
        if (shown.delay) {
            field(38, 2);
        }
        if (!shown.lockModes.empty()) {
            field(40, 1);
        }
        for (const size_t offset : kelotest::ChangedBytes(read, written)) {
            EXPECT_EQ(1u, allowed.count(offset)) << c.what << ": byte " << offset << " is a hidden control's";
        }
        const auto* bytes = reinterpret_cast<const uint8_t*>(&written);
        EXPECT_EQ(shown.local ? 0 : reinterpret_cast<const uint8_t*>(&read)[37], bytes[37]) << c.what;
        if (shown.name) {
            EXPECT_EQ(0, std::memcmp(bytes + 4, "Side Door\0\0", 11)) << c.what << ": trimmed, zero padded";
        }
        if (shown.delay) {
            EXPECT_EQ(42, bytes[38] | (bytes[39] << 8)) << c.what;
        }
        EXPECT_EQ(0, std::memcmp(&read, &written, 4)) << "the size word is the read's";
    }

    // A name that fills the field goes without terminator and reads back
    // whole; a delay that is no 16-bit number is 0; no lock mode chosen is 0.
    const SGatewayControls every = AccessConfigRules::Controls(GatewayOf(kEveryControl), Gates(""));
    NET_DVR_GATEWAY_CFG full = read;
    form.name = QString(32, QLatin1Char('N'));
    form.delay = QStringLiteral("70000");
    form.lockMode = -1;
    AccessConfigRules::Store(full, form, every);
    EXPECT_EQ(std::string(32, 'N'), std::string(reinterpret_cast<const char*>(full.byName), 32));
    EXPECT_EQ(1, full.byEnable);
    EXPECT_EQ(0, full.wDelayTime);
    EXPECT_EQ(0, full.byLockWorkMode);
    const SGatewayForm back = AccessConfigRules::View(full);
    EXPECT_EQ(form.name, back.name);
    EXPECT_EQ("0", back.delay.toStdString());
    EXPECT_EQ(0, back.lockMode);

    // Controls left as the page showed them keep the panel's bytes, which
    // they cannot show as they are (an enable byte of 2, a lock mode no
    // item has, a delay past the range); a changed one is written.
    NET_DVR_GATEWAY_CFG odd = read;
    odd.byEnable = 2;
    odd.byLocalEnable = 3;
    odd.byLockWorkMode = 7;
    odd.wDelayTime = 23130;
    SGatewayForm asShown = AccessConfigRules::View(odd);
    asShown.lockMode = -1;
    NET_DVR_GATEWAY_CFG kept = odd;
    AccessConfigRules::Store(kept, asShown, every, asShown);
    EXPECT_EQ(0, std::memcmp(&odd, &kept, sizeof(kept)));
    SGatewayForm changed = asShown;
    changed.local = false;
    AccessConfigRules::Store(kept, changed, every, asShown);
    EXPECT_EQ(0, kept.byLocalEnable);
    EXPECT_EQ(2, kept.byEnable);
    EXPECT_EQ(7, kept.byLockWorkMode);
    EXPECT_EQ(23130, kept.wDelayTime);

    const NET_DVR_GATEWAY_CFG zero{};
    const SGatewayForm empty = AccessConfigRules::View(zero);
    EXPECT_FALSE(empty.enabled || empty.local);
    EXPECT_TRUE(empty.name.isEmpty());
    EXPECT_EQ("0", empty.delay.toStdString());
}

class AccessConfigPageTest : public AlarmHostWindowFixture {
protected:
    YKConfig::AccessConfigWidget* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        Visit(7, 4);
        return dynamic_cast<YKConfig::AccessConfigWidget*>(CurrentPage());
    }
    template <class W>
    W* Child(QWidget* page, const char* name) const {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    static QPushButton* Apply(QWidget* page) { return page->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn")); }
    static std::vector<uint8_t> Held(const char* id, int gateway) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, kGatewayRead, gateway, &block));
        return block;
    }
    static size_t Writes() {
        size_t writes = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            if (call.function == "NET_DVR_SetDVRConfig" &&
                call.detail.find("command=" + std::to_string(kGatewayWrite)) != std::string::npos) {
                ++writes;
            }
        }
        return writes;
    }
    // A copy of the demo panel with its gateway capability's children
    // `gateway` and `gateways` doors.
    void AddGatewayPanel(const char* id, const char* address, const QString& gateway, int gateways) {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        const int from = text.indexOf(QStringLiteral("<GatewayConfig>"));
        const int to = text.indexOf(QStringLiteral("</GatewayConfig>"));
        ASSERT_TRUE(from >= 0 && to > from);
        text.replace(from, to - from, QStringLiteral("<GatewayConfig><enabled>true</enabled>") + gateway);
        AddPanelCopy(id, address,
                     {{QStringLiteral("abilities"), PanelAbilitiesWith(17, "AlarmHostAbility", text)},
                      {QStringLiteral("panel"), PanelBlockWith([gateways](QJsonObject& panel) {
                           panel[QStringLiteral("gateways")] = gateways;
                       })}});
    }
};

TEST_F(AccessConfigPageTest, GatewayTwoRenamedAndShortenedReachesThePanelAndGatewayOneStays) {
    YKConfig::AccessConfigWidget* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* gateways = Child<QComboBox>(page, "combAccessID");
    ASSERT_EQ(2, gateways->count());
    EXPECT_EQ("2", gateways->itemText(1).toStdString());
    EXPECT_EQ("Main Door", Child<QLineEdit>(page, "editAccessName")->text().toStdString());
    EXPECT_EQ("5", Child<QLineEdit>(page, "editDelayTime")->text().toStdString());
    EXPECT_TRUE(Child<QCheckBox>(page, "checkEnable")->isChecked());
    EXPECT_EQ("Setup Enabled", Child<QComboBox>(page, "combLockWorkMode")->currentText().toStdString());
    EXPECT_EQ("Input ranges from 1 to 255.", Child<QLineEdit>(page, "editDelayTime")->toolTip().toStdString());
    ASSERT_NE(nullptr, Apply(page));
    EXPECT_EQ("Apply", Apply(page)->text().toStdString());
    EXPECT_TRUE(Apply(page)->isEnabled());

    gateways->setCurrentIndex(1);
    EXPECT_EQ("Back Door", Child<QLineEdit>(page, "editAccessName")->text().toStdString());
    EXPECT_EQ("10", Child<QLineEdit>(page, "editDelayTime")->text().toStdString());
    EXPECT_EQ("Interrupt Enabled", Child<QComboBox>(page, "combLockWorkMode")->currentText().toStdString());
    const std::vector<uint8_t> gatewayOne = Held(kDemoPanelId, 1);
    const std::vector<uint8_t> before = Held(kDemoPanelId, 2);

    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Writes()) << "an unchanged gateway is not sent";

    Child<QLineEdit>(page, "editAccessName")->setText(QStringLiteral("Vault Door"));
    Child<QLineEdit>(page, "editDelayTime")->setText(QStringLiteral("3"));
    Apply(page)->click();
    EXPECT_EQ(1u, Writes());
    const std::vector<uint8_t> after = Held(kDemoPanelId, 2);
    ASSERT_EQ(72u, after.size());
    EXPECT_EQ("Vault Door", std::string(reinterpret_cast<const char*>(after.data() + 4)));
    EXPECT_EQ(3, after[38] | (after[39] << 8));
    for (size_t i = 0; i < after.size(); ++i) {
        if ((i < 4 || i >= 36) && i != 38) {
            EXPECT_EQ(before[i], after[i]) << "byte " << i << " as read";
        }
    }
    EXPECT_EQ(gatewayOne, Held(kDemoPanelId, 1));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AccessConfigPageTest, APanelWithoutLocalEnableAndOneLockModeKeepsByte37AndFullNamesWhole) {
    AddGatewayPanel("panel-gates4", "192.0.2.153",
                    QStringLiteral("<delayTime min=\"0\" max=\"60\"/><nameLen min=\"0\" max=\"32\"/>"
                                   "<enabledConfig>true</enabledConfig><enabledLocal>false</enabledLocal>"
                                   "<lockWorkMode opt=\"interruptEnabled\"/>"),
                    4);
    std::vector<uint8_t> third = Held("panel-gates4", 3);
    ASSERT_EQ(72u, third.size());
    std::memset(third.data() + 4, 'W', 32);
    third[37] = 1;
    third[40] = 1;
    ASSERT_TRUE(simctl::WriteDeviceConfig("panel-gates4", kGatewayRead, 3, third));

    YKConfig::AccessConfigWidget* page = OpenPage("192.0.2.153");
    ASSERT_NE(nullptr, page);
    QComboBox* gateways = Child<QComboBox>(page, "combAccessID");
    ASSERT_EQ(4, gateways->count());
    EXPECT_EQ(4, gateways->itemData(3).toInt());
    EXPECT_TRUE(Child<QCheckBox>(page, "checkEnableLocal")->isHidden());
    EXPECT_FALSE(Child<QCheckBox>(page, "checkEnable")->isHidden());
    QComboBox* lock = Child<QComboBox>(page, "combLockWorkMode");
    ASSERT_EQ(1, lock->count());
    EXPECT_EQ("Interrupt Enabled", lock->itemText(0).toStdString());
    EXPECT_EQ(1, lock->itemData(0).toInt());

    gateways->setCurrentIndex(2);
    QLineEdit* name = Child<QLineEdit>(page, "editAccessName");
    EXPECT_EQ(std::string(32, 'W'), name->text().toStdString()) << "shown whole";
    // Typing stops at the name's 32 bytes.
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("xyz"));
    EXPECT_EQ(32, name->text().size());
    name->setText(QString(30, QLatin1Char('V')));
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("abcd"));
    EXPECT_EQ(QString(30, QLatin1Char('V')) + QStringLiteral("ab"), name->text());
    name->setText(QString(32, QLatin1Char('M')));
    Child<QCheckBox>(page, "checkEnable")->setChecked(true);
    Apply(page)->click();
    const std::vector<uint8_t> after = Held("panel-gates4", 3);
    EXPECT_EQ(std::string(32, 'M'), std::string(reinterpret_cast<const char*>(after.data() + 4), 32))
        << "32 bytes, no terminator";
    EXPECT_EQ(1, after[36]);
    EXPECT_EQ(1, after[37]) << "the hidden local enable as read";
    EXPECT_EQ(1, after[40]);
    gateways->setCurrentIndex(0);
    gateways->setCurrentIndex(2);
    EXPECT_EQ(std::string(32, 'M'), name->text().toStdString());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AccessConfigPageTest, APanelWithoutGatewaysOffersNoneAndReadsNone) {
    AddGatewayPanel("panel-gates0", "192.0.2.154", QStringLiteral("<nameLen min=\"0\" max=\"32\"/>"), 0);
    YKConfig::AccessConfigWidget* page = OpenPage("192.0.2.154");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(0, Child<QComboBox>(page, "combAccessID")->count());
    EXPECT_TRUE(Child<QCheckBox>(page, "checkEnable")->isHidden());
    EXPECT_TRUE(Child<QLineEdit>(page, "editDelayTime")->isHidden());
    EXPECT_TRUE(Child<QLabel>(page, "m_pLblS")->isHidden());
    EXPECT_TRUE(Child<QComboBox>(page, "combLockWorkMode")->isHidden());
    EXPECT_FALSE(Child<QLineEdit>(page, "editAccessName")->isHidden());
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Writes());
}

TEST_F(AccessConfigPageTest, FailedReadsShowTheErrorAndNeverWriteTheShownZeros) {
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow));
    TakeEvents();
    const auto expectOneBox = [this](const char* what) {
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << what;
        EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    };

    // The panel lacks the setting: told once, nothing shown or read after.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1, kGatewayRead);
    simctl::ClearCallLog();
    Visit(7, 4);
    auto* page = dynamic_cast<YKConfig::AccessConfigWidget*>(CurrentPage());
    ASSERT_NE(nullptr, page);
    expectOneBox("not supported");
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_GetDVRConfig"));
    EXPECT_EQ(2, Child<QComboBox>(page, "combAccessID")->count()) << "the controls as set up";
    EXPECT_TRUE(Child<QLineEdit>(page, "editAccessName")->text().isEmpty());
    EXPECT_FALSE(Apply(page)->isEnabled());

    // Gateway 2's read fails: the box, then the zeroed record, never sent.
    Visit(0, 0);
    Visit(7, 4);
    ASSERT_EQ("Main Door", Child<QLineEdit>(page, "editAccessName")->text().toStdString());
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, kGatewayRead, 2);
    Child<QComboBox>(page, "combAccessID")->setCurrentIndex(1);
    expectOneBox("gateway 2");
    EXPECT_TRUE(Child<QLineEdit>(page, "editAccessName")->text().isEmpty());
    EXPECT_EQ("0", Child<QLineEdit>(page, "editDelayTime")->text().toStdString());
    EXPECT_FALSE(Child<QCheckBox>(page, "checkEnable")->isChecked());
    EXPECT_EQ("Setup Enabled", Child<QComboBox>(page, "combLockWorkMode")->currentText().toStdString());
    EXPECT_FALSE(Apply(page)->isEnabled());
    simctl::ClearCallLog();
    Apply(page)->click();
    EXPECT_EQ(0u, Writes());
    EXPECT_EQ("Back Door", std::string(reinterpret_cast<const char*>(Held(kDemoPanelId, 2).data() + 4)));

    // Apply's write fails: the box, and the panel keeps its name.
    Child<QComboBox>(page, "combAccessID")->setCurrentIndex(0);
    Child<QLineEdit>(page, "editAccessName")->setText(QStringLiteral("Front Door"));
    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, kGatewayWrite);
    Apply(page)->click();
    expectOneBox("Apply's write");
    EXPECT_EQ("Main Door", std::string(reinterpret_cast<const char*>(Held(kDemoPanelId, 1).data() + 4)));
}

}  // namespace
