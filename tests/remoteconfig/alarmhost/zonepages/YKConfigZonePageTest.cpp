#include <cstring>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "common/CAlarmPushButton.h"
#include "common/CTableViewComboBox.h"
#include "integrated/COperatorBaseCommand.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "zonepages/CDefenceAreaSettings.h"
#include "zonepages/CExternalModuleNumber.h"
#include "zonepages/CZoneConfig.h"

// The zone page through the panel's window on the simulated panel: its rows
// per subsystem, the zone settings dialog and the module number dialog.
namespace {

using YKConfig::CDefenceAreaSettings;
using YKConfig::CExternalModuleNumber;
using YKConfig::CTableView;
using YKConfig::CZoneConfig;
using ykremwindow::AlarmHostWindowFixture;

class ZonePageTest : public AlarmHostWindowFixture {
protected:
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    CZoneConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        kelotest::AdvanceClockDuringCall([this] { Visit(1, 3); });
        return dynamic_cast<CZoneConfig*>(CurrentPage());
    }
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    static CTableView* Rows(QWidget* page) { return Child<CTableView>(page, "m_pTableView"); }
    static void Select(QWidget* page, int index) {
        QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxSubsystemNo");
        kelotest::AdvanceClockDuringCall([selector, index] { selector->setCurrentIndex(index); });
    }
    static std::vector<std::string> Column(QWidget* page, int column) {
        std::vector<std::string> cells;
        CTableView* table = Rows(page);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            cells.push_back(table->GetText(row, column).toStdString());
        }
        return cells;
    }
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> numbers;
        for (int i = from; i <= to; ++i) {
            numbers.push_back(std::to_string(i));
        }
        return numbers;
    }
    static std::vector<uint8_t> HeldZone(int zone) {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 1183, zone, &block));
        return block;
    }
    static size_t Calls(const char* function, int command) {
        size_t count = 0;
        const std::string wanted = "command=" + std::to_string(command);
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The zone settings dialog the page opens, handed to `answer` instead of
    // being run.
    void AnswerSettings(std::function<int(CDefenceAreaSettings&)> answer) {
        m_dialogAnswer = [this, answer](QDialog& dialog) {
            auto* settings = dynamic_cast<CDefenceAreaSettings*>(&dialog);
            if (settings == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            return answer(*settings);
        };
    }
    static QPushButton* SettingsOf(QWidget* page, int row) {
        return qobject_cast<QPushButton*>(Rows(page)->GetItemWidget(row, 9));
    }
    static QPushButton* ConfirmOf(QDialog& dialog) { return Child<QPushButton>(&dialog, "m_pConfirmBtn"); }
    static QPushButton* LeftOf(QDialog& dialog) { return Child<QPushButton>(&dialog, "m_pLeftBtn"); }
};

TEST_F(ZonePageTest, EachSubsystemListsItsZonesWithTheirModules) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxSubsystemNo");
    ASSERT_EQ(4, selector->count());
    EXPECT_EQ("Other Zones", selector->itemText(3).toStdString());
    EXPECT_EQ(Numbers(1, 8), Column(page, 0));
    EXPECT_FALSE(Rows(page)->isColumnHidden(6)) << "module configuration on";
    EXPECT_TRUE(Child<QPushButton>(page, "m_pPushButtonDefenceAreaNo")->isVisibleTo(page));
    EXPECT_EQ("Entry Door", Column(page, 1)[0]);
    EXPECT_EQ("invalid", Column(page, 6)[0]) << "a local zone";

    Select(page, 1);
    ASSERT_EQ(Numbers(9, 14), Column(page, 0));
    EXPECT_EQ("Online", Column(page, 5)[0]);
    EXPECT_EQ("1", Column(page, 6)[0]);
    EXPECT_EQ("1", Column(page, 7)[0]);
    EXPECT_EQ("Eight Defence", Column(page, 8)[0]);
    Select(page, 3);
    EXPECT_EQ(Numbers(15, 16), Column(page, 0)) << "the zones of no subsystem";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ZonePageTest, EveryZoneStaysReachablePageByPage) {
    const char* kWide = "192.0.2.152";
    AddPanelCopy("panel-wide", kWide, {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                                            panel[QStringLiteral("zones")] = 40;
                                            panel.remove(QStringLiteral("modules"));
                                            QJsonArray twenty;
                                            for (int zone = 1; zone <= 20; ++zone) {
                                                twenty.append(zone);
                                            }
                                            panel[QStringLiteral("subsystems")] = QJsonArray{twenty};
                                        })}});
    CZoneConfig* page = OpenPage(kWide);
    ASSERT_NE(nullptr, page);
    QLabel* label = Child<QLabel>(page, "m_pLabelCurrentPage");
    EXPECT_EQ("1/2", label->text().toStdString());
    EXPECT_TRUE(label->isVisibleTo(page)) << "a list of two pages shows its paging row";
    EXPECT_EQ(16u, Column(page, 0).size());
    QPushButton* next = Child<QPushButton>(page, "m_pPushButtonNextPage");
    next->click();
    EXPECT_EQ(Numbers(17, 20), Column(page, 0));
    EXPECT_FALSE(next->isEnabled());
}

TEST_F(ZonePageTest, SettingsAndDoubleClickOpenTheRowsOwnZoneAndASaveRedrawsOnlyItsRow) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Select(page, 1);
    std::string opened;
    AnswerSettings([&opened](CDefenceAreaSettings& dialog) {
        opened = Child<QLineEdit>(&dialog, "m_pLineEdit_AlarmIn")->text().toStdString();
        return 0;
    });
    SettingsOf(page, 2)->click();
    EXPECT_EQ("11", opened);
    const QModelIndex cell = Rows(page)->model()->index(4, 1);
    emit Rows(page)->doubleClicked(cell);
    EXPECT_EQ("13", opened);

    const std::vector<std::string> before = Column(page, 1);
    AnswerSettings([](CDefenceAreaSettings& dialog) {
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInName")->setText(QStringLiteral("Back Store"));
        ConfirmOf(dialog)->click();
        return dialog.result();
    });
    SettingsOf(page, 1)->click();
    std::vector<std::string> after = before;
    after[1] = "Back Store";
    EXPECT_EQ(after, Column(page, 1));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ZonePageTest, TheDialogChecksTheDelayAndThePanelHoldsWhatApplySent) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    simctl::ClearCallLog();
    std::vector<int> saved;
    bool accepted = false;
    AnswerSettings([&](CDefenceAreaSettings& dialog) {
        QObject::connect(&dialog, &CDefenceAreaSettings::AlarmInSaved, [&saved](int zone) { saved.push_back(zone); });
        EXPECT_EQ(1u, Calls("NET_DVR_GetDVRConfig", 1183)) << "zone 1 read fresh from the panel";
        QLineEdit* delay = Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInDelayTime");
        EXPECT_EQ("30", delay->text().toStdString());
        EXPECT_TRUE(delay->isEnabled()) << "a delay zone";
        for (const char* refused : {"", "0"}) {
            delay->setText(QString::fromLatin1(refused));
            ConfirmOf(dialog)->click();
            EXPECT_EQ("Delay Time ranges from 1s to 65535s.", YKConfig::CToolTip::text().toStdString()) << refused;
            EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1182));
        }
        delay->setText(QStringLiteral("65535"));
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInName")->setText(QString(32, QLatin1Char('Z')));
        auto* sirens = Child<CTableView>(&dialog, "m_ptreeView_Siren");
        sirens->SetCheckState(1, 0, true);
        ConfirmOf(dialog)->click();
        accepted = dialog.result() == QDialog::Accepted;
        return dialog.result();
    });
    SettingsOf(page, 0)->click();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(std::vector<int>{0}, saved);
    const std::vector<uint8_t> held = HeldZone(0);
    ASSERT_EQ(728u, held.size());
    EXPECT_EQ(std::string(32, 'Z'), std::string(held.begin() + 4, held.begin() + 36)) << "no terminator";
    EXPECT_EQ(65535u, held[40] | held[41] << 8 | held[42] << 16 | held[43] << 24);
    EXPECT_EQ(1, held[669]) << "siren 2";
    EXPECT_EQ(1, held[156]) << "trigger 1 as it was";

    simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 1182);
    AnswerSettings([](CDefenceAreaSettings& dialog) {
        ConfirmOf(dialog)->click();
        return dialog.result();
    });
    SettingsOf(page, 0)->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Save defence area failed.")) << events[0];
}

TEST_F(ZonePageTest, AnArmedZoneOrOneNotReadIsOnlyShown) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    YKConfig::CDevConfigUnify* hub = Main()->GetDevConfigUnify();
    ASSERT_NE(0, hub->GetAlarmDevIntegratedOperator()->Execute(YKConfig::OPERATOR_ZONE_ON_GUARD,
                                                               std::vector<unsigned char>{1}, nullptr, 0));
    bool editable = true;
    bool applyShown = true;
    bool copyShown = true;
    bool nameEnabled = true;
    AnswerSettings([&](CDefenceAreaSettings& dialog) {
        editable = dialog.Editable();
        applyShown = ConfirmOf(dialog)->isVisibleTo(&dialog);
        copyShown = LeftOf(dialog)->isVisibleTo(&dialog);
        nameEnabled = Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInName")->isEnabled();
        EXPECT_FALSE(Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInDelayTime")->isEnabled());
        return 0;
    });
    SettingsOf(page, 0)->click();
    EXPECT_FALSE(editable);
    EXPECT_FALSE(applyShown);
    EXPECT_FALSE(copyShown);
    EXPECT_FALSE(nameEnabled);

    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 1183);
    simctl::ClearCallLog();
    AnswerSettings([&](CDefenceAreaSettings& dialog) {
        applyShown = ConfirmOf(dialog)->isVisibleTo(&dialog);
        nameEnabled = Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInName")->isEnabled();
        dialog.OnSlotApply();
        return 0;
    });
    SettingsOf(page, 1)->click();
    EXPECT_FALSE(applyShown);
    EXPECT_FALSE(nameEnabled);
    EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1182)) << "an empty form never reaches the panel";
}

TEST_F(ZonePageTest, TheModuleDialogWritesOnlyChangedZonesOnModules) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    Select(page, 1);
    std::vector<int> saved;
    std::vector<std::string> channels;
    std::string localAddress;
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* modules = dynamic_cast<CExternalModuleNumber*>(&dialog);
        if (modules == nullptr) {
            return 0;
        }
        QObject::connect(modules, &CExternalModuleNumber::DefenceSaved, [&saved](int zone) { saved.push_back(zone); });
        CTableView* table = modules->Table();
        EXPECT_EQ(16, table->GetRowCount());
        localAddress = table->GetText(0, 2).toStdString();
        EXPECT_EQ(nullptr, table->GetItemWidget(0, 2)) << "a local zone is no choice";
        simctl::ClearCallLog();
        modules->ClickOkBtn();
        EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1182)) << "unchanged: nothing sent";
        EXPECT_TRUE(saved.empty());

        auto* address = qobject_cast<YKConfig::CTableViewComboBox*>(table->GetItemWidget(8, 2));
        auto* channel = qobject_cast<YKConfig::CTableViewComboBox*>(table->GetItemWidget(8, 3));
        EXPECT_TRUE(address != nullptr && channel != nullptr);
        if (address == nullptr || channel == nullptr) {
            return 0;
        }
        address->setCurrentIndex(address->findData(2));  // the trigger module: no zone channels
        for (int i = 0; i < channel->count(); ++i) {
            channels.push_back(channel->itemText(i).toStdString());
        }
        EXPECT_EQ("", table->GetText(8, 4).toStdString());
        address->setCurrentIndex(address->findData(1));
        EXPECT_EQ(9, channel->count()) << "channels 1 to 8 and invalid";
        EXPECT_EQ("Eight Defence", table->GetText(8, 4).toStdString());
        address->setCurrentIndex(address->findData(0xFFFF));
        channel->setCurrentIndex(channel->findData(255));
        modules->ClickOkBtn();
        return 0;
    };
    Child<QPushButton>(page, "m_pPushButtonDefenceAreaNo")->click();
    EXPECT_EQ("invalid", localAddress);
    EXPECT_EQ(std::vector<std::string>{"invalid"}, channels);
    EXPECT_EQ(std::vector<int>{8}, saved);
    const std::vector<uint8_t> held = HeldZone(8);
    ASSERT_EQ(728u, held.size());
    EXPECT_EQ(0xFFFF, held[680] | held[681] << 8);
    EXPECT_EQ(255, held[682]);
    EXPECT_EQ("invalid", Column(page, 6)[0]) << "zone 9's row drawn again";
}

}  // namespace
