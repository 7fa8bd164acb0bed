/*
 * Drives the zone page as an operator would, then checks the table cells, the messages collected
 * by the fixture, the simulated panel's call log and the zone blocks it holds. A dialog the page
 * opens is not run but handed to m_dialogAnswer, whose return value takes the place of its result.
 * Time stands on a held clock, so steps that may wait run inside the AdvanceClock helpers. Zones
 * count from 0 in device calls and saved signals but from 1 in the table and messages. TakeEvents
 * also empties the list, so each check sees only what came after the last one.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "CDevConfigUnify.h"
#include "CutTexts.h"
#include "integrated/CAlarmDeviceIntegratedOperator.h"
#include "Public/Table/CTableView.h"
#include "Public/ToolTip/CToolTip.h"
#include "Public/Dialog/CProgress.h"
#include "Public/ProgramFont.h"
#include "common/CAlarmPushButton.h"
#include "common/CCopyToUI.h"
#include "common/CTableViewComboBox.h"
#include "integrated/COperatorBaseCommand.h"
#include "remoteconfig/AlarmHostWindowFixture.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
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
    // The tooltip is reached through static calls and belongs to no page, so a tip raised by one
    // test could otherwise still be there for the next. It goes before the base class tears down
    // the rest.
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        AlarmHostWindowFixture::TearDown();
    }

    // Gives null when the panel does not open or when the page reached is of another class, so
    // each test asserts on the result before using it.
    CZoneConfig* OpenPage(const char* address = kDemoPanel) {
        if (OpenPanel(kConfigWindow, address) == nullptr) {
            return nullptr;
        }
        // The visit reads from the panel and may wait, which on a held clock would not end unless
        // the clock is moved on during the call.
        kelotest::AdvanceClockDuringCall([this] { Visit(1, 3); });
        return dynamic_cast<CZoneConfig*>(CurrentPage());
    }
    template <class W>
    static W* Child(QWidget* page, const char* name) {
        // Finds a widget by class and object name together and gives null if either differs.
        // Renaming a widget on the page or in a dialog therefore breaks these tests even though
        // the compiler accepts it.
        return page->findChild<W*>(QString::fromLatin1(name));
    }
    static CTableView* Rows(QWidget* page) { return Child<CTableView>(page, "m_pTableView"); }
    static void Select(QWidget* page, int index) {
        QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxSubsystemNo");
        // Qt emits no change signal for the index that is already current, so a test has to pick a
        // different entry to make the page list again.
        kelotest::AdvanceClockDuringCall([selector, index] { selector->setCurrentIndex(index); });
    }
    static std::vector<std::string> Column(QWidget* page, int column) {
        std::vector<std::string> cells;
        CTableView* table = Rows(page);
        // Covers only the rows now in the table, which for a paged list is the current page.
        for (int row = 0; row < table->GetRowCount(); ++row) {
            cells.push_back(table->GetText(row, column).toStdString());
        }
        return cells;
    }
    // Both ends are included, and the numbers are texts so that they compare directly with
    // Column(page, 0).
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> numbers;
        for (int i = from; i <= to; ++i) {
            numbers.push_back(std::to_string(i));
        }
        return numbers;
    }
    // The zone counts from 0. The block stays empty if the read fails, so callers check for its
    // 728 bytes before they index into it.
    static std::vector<uint8_t> HeldZone(int zone) {
        std::vector<uint8_t> block;
        // A fatal ASSERT works only in functions returning void, so the failure is noted here and
        // the block is returned anyway.
        EXPECT_TRUE(simctl::ReadDeviceConfig(kDemoPanelId, 1183, zone, &block));
        return block;
    }
    static size_t Calls(const char* function, int command) {
        size_t count = 0;
        const std::string wanted = "command=" + std::to_string(command);
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // Looks for the command as a piece of the text, so 118 would also count calls with
            // 1182 or 1183; pass the full number.
            count += call.function == function && call.detail.find(wanted) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The zone settings dialog the page opens, handed to `answer` instead of
    // being run.
    void AnswerSettings(std::function<int(CDefenceAreaSettings&)> answer) {
        // The handler stays in place until the next assignment. It holds its own copy of `answer`,
        // but locals that `answer` captured by reference must still be alive whenever a dialog
        // opens.
        m_dialogAnswer = [this, answer](QDialog& dialog) {
            auto* settings = dynamic_cast<CDefenceAreaSettings*>(&dialog);
            if (settings == nullptr) {
                // An unexpected dialog is turned into an event, so a later check for no events
                // fails and names the class. The 0 returned is the value of QDialog::Rejected.
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            return answer(*settings);
        };
    }
    static QPushButton* SettingsOf(QWidget* page, int row) {
        // Column 9 holds the settings button. The row is the place in the table now shown, not the
        // zone: with zones 9 to 14 listed, row 2 is zone 11.
        return qobject_cast<QPushButton*>(Rows(page)->GetItemWidget(row, 9));
    }
    static QPushButton* ConfirmOf(QDialog& dialog) { return Child<QPushButton>(&dialog, "m_pConfirmBtn"); }
    // The demo panel's capability with `from` replaced by `to`.
    static QJsonArray AbilityWith(const char* from, const char* to) {
        QFile file(QStringLiteral(":/kelosim/abilities/alarmhost.xml"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // If the text to replace is gone from the file, the replace below does nothing and the
        // test would run on an unchanged capability; this makes that visible.
        EXPECT_TRUE(text.contains(QLatin1String(from))) << from;
        text.replace(QLatin1String(from), QLatin1String(to));
        return PanelAbilitiesWith(17, "AlarmHostAbility", text);
    }
    // A copy of the demo panel with `zones` local zones, no modules and no
    // subsystems, whose capability lists no zones by subsystem.
    static void AddPlainPanel(const char* id, const char* address, int zones) {
        // The subsystems have to go from both places, the panel block and the capability, for the
        // page to drop its selector and list the zones straight through.
        AddPanelCopy(id, address,
                     {{QStringLiteral("panel"), PanelBlockWith([zones](QJsonObject& panel) {
                           panel[QStringLiteral("zones")] = zones;
                           panel.remove(QStringLiteral("modules"));
                           panel[QStringLiteral("subsystems")] = QJsonArray();
                       })},
                      {QStringLiteral("abilities"),
                       AbilityWith("<GetZoneList><enabled>true</enabled>", "<GetZoneList><enabled>false</enabled>")}});
    }
    // The progress of a copy runs on the held clock until the copy closes it.
    static int RunProgress(YKConfig::CProgress& progress) {
        // Set by the finished signal, which is connected before the clock moves so that an early
        // close is not missed.
        bool done = false;
        QObject::connect(&progress, &QDialog::finished, [&done](int) { done = true; });
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&done] {
                // The events pumped here can themselves close the progress, so `done` is read
                // again after them and not only before.
                if (!done) {
                    QCoreApplication::processEvents();
                }
                return done;
            },
            20));
        return progress.result();
    }
    // In the zone settings dialog this is the button that starts a copy to other zones.
    static QPushButton* LeftOf(QDialog& dialog) { return Child<QPushButton>(&dialog, "m_pLeftBtn"); }
};

TEST_F(ZonePageTest, EachSubsystemListsItsZonesWithTheirModules) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    QComboBox* selector = Child<QComboBox>(page, "m_pComboBoxSubsystemNo");
    // Three subsystems and one extra entry at the end for the zones that belong to none.
    ASSERT_EQ(4, selector->count());
    EXPECT_EQ("Other Zones", selector->itemText(3).toStdString());
    EXPECT_EQ(Numbers(1, 8), Column(page, 0));
    EXPECT_FALSE(Rows(page)->isColumnHidden(6)) << "module configuration on";
    EXPECT_TRUE(Child<QPushButton>(page, "m_pPushButtonDefenceAreaNo")->isVisibleTo(page));
    EXPECT_EQ("Entry Door", Column(page, 1)[0]);
    EXPECT_EQ("invalid", Column(page, 6)[0]) << "a local zone";

    Select(page, 1);
    // Fatal because the lines below take the first element of a column, which an empty list does
    // not have.
    ASSERT_EQ(Numbers(9, 14), Column(page, 0));
    EXPECT_EQ("Online", Column(page, 5)[0]);
    // Zone 9 is the first zone on a module, with address 1 and channel 1, while the local zones of
    // the first list show "invalid".
    EXPECT_EQ("1", Column(page, 6)[0]);
    EXPECT_EQ("1", Column(page, 7)[0]);
    EXPECT_EQ("Eight Defence", Column(page, 8)[0]);
    Select(page, 3);
    EXPECT_EQ(Numbers(15, 16), Column(page, 0)) << "the zones of no subsystem";
    EXPECT_TRUE(TakeEvents().empty());
}

// A refused list and an empty one differ: the refusal is told once and
// the rows of the subsystem listed before go.
TEST_F(ZonePageTest, AZoneListThePanelRefusesIsToldOnceAndListsNothing) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(Numbers(1, 8), Column(page, 0));
    // Drops whatever opening the page raised, so the count below is that of the refused list
    // alone.
    TakeEvents();
    // Fails one call only: subsystem 2 meets it, and the list read for index 2 afterwards works
    // again.
    simctl::FailNextCall("NET_DVR_StartRemoteConfig", 23, 1);
    Select(page, 1);
    EXPECT_TRUE(Column(page, 0).empty());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    // Position 0 means the event starts with the error mark; any other place or no match fails.
    EXPECT_EQ(0u, events[0].find("Error: ")) << events[0];
    Select(page, 2);
    EXPECT_TRUE(TakeEvents().empty()) << "a list had is no failure";
}

TEST_F(ZonePageTest, EveryZoneStaysReachablePageByPage) {
    const char* kWide = "192.0.2.152";
    AddPanelCopy("panel-wide", kWide, {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                                            // The panel has 40 zones but its one subsystem holds
                                            // 20. At 16 rows a page that makes two pages, with 17
                                            // to 20 on the second; paging by the panel's total
                                            // would make three.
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
    // Going to the last page must also switch the button off, so that no empty page can follow.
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
        // The number the dialog shows is recorded, which proves that the zone comes from the
        // clicked row and not from the row's index alone.
        opened = Child<QLineEdit>(&dialog, "m_pLineEdit_AlarmIn")->text().toStdString();
        return 0;
    });
    // Subsystem 2 starts at zone 9, so row 2 is zone 11 and row 4, used further down, is zone 13.
    // On the first subsystem, row and zone would match and hide a mix-up.
    SettingsOf(page, 2)->click();
    EXPECT_EQ("11", opened);
    const QModelIndex cell = Rows(page)->model()->index(4, 1);
    // The signal is emitted directly in place of a mouse event, with a cell in the name column and
    // not the one with the button.
    emit Rows(page)->doubleClicked(cell);
    EXPECT_EQ("13", opened);

    const std::vector<std::string> before = Column(page, 1);
    AnswerSettings([](CDefenceAreaSettings& dialog) {
        Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInName")->setText(QStringLiteral("Back Store"));
        ConfirmOf(dialog)->click();
        return dialog.result();
    });
    SettingsOf(page, 1)->click();
    // The whole column is compared, so a redraw of the wrong row or of further rows fails as well.
    std::vector<std::string> after = before;
    after[1] = "Back Store";
    EXPECT_EQ(after, Column(page, 1));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ZonePageTest, TheDialogChecksTheDelayAndThePanelHoldsWhatApplySent) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // Cleared after the page has read its list, so the single read counted in the dialog is the
    // one made for opening it.
    simctl::ClearCallLog();
    std::vector<int> saved;
    bool accepted = false;
    AnswerSettings([&](CDefenceAreaSettings& dialog) {
        // Connected inside the answer because the dialog exists only from here until the answer
        // returns.
        QObject::connect(&dialog, &CDefenceAreaSettings::AlarmInSaved, [&saved](int zone) { saved.push_back(zone); });
        EXPECT_EQ(1u, Calls("NET_DVR_GetDVRConfig", 1183)) << "zone 1 read fresh from the panel";
        QLineEdit* delay = Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInDelayTime");
        EXPECT_EQ("30", delay->text().toStdString());
        EXPECT_TRUE(delay->isEnabled()) << "a delay zone";
        // An empty delay is refused just as 0 is. The tooltip carries the message, the dialog
        // stays open, and no write may have gone out by then.
        for (const char* refused : {"", "0"}) {
            delay->setText(QString::fromLatin1(refused));
            ConfirmOf(dialog)->click();
            EXPECT_EQ("Delay Time ranges from 1s to 65535s.", YKConfig::CToolTip::text().toStdString()) << refused;
            EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1182));
        }
        // The upper bound itself must pass, together with a name that fills all 32 bytes.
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
    // The delay is a 32-bit number with its lowest byte first: 65535 is held as 0xFF, 0xFF, 0, 0.
    // Reading all four bytes catches a write of only two.
    EXPECT_EQ(65535u, held[40] | held[41] << 8 | held[42] << 16 | held[43] << 24);
    EXPECT_EQ(1, held[669]) << "siren 2";
    // This flag was not touched in the dialog; the save sends the whole block, so it has to carry
    // over what was read.
    EXPECT_EQ(1, held[156]) << "trigger 1 as it was";

    // Limited to command 1182, so another write through the same function would not use up the
    // failure. A failed save is raised as an event, unlike the range check, which only shows a
    // tooltip.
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
    // The zone is armed through the window's own operator and before the dialog is opened, since
    // the dialog settles what can be edited as it opens.
    ASSERT_NE(0, hub->GetAlarmDevIntegratedOperator()->Execute(YKConfig::OPERATOR_ZONE_ON_GUARD,
                                                               std::vector<unsigned char>{1}, nullptr, 0));
    // All four start as true, the opposite of what is expected, so a dialog that never opens fails
    // the test too.
    bool editable = true;
    bool applyShown = true;
    bool copyShown = true;
    bool nameEnabled = true;
    AnswerSettings([&](CDefenceAreaSettings& dialog) {
        editable = dialog.Editable();
        // isVisibleTo tells whether the button would be seen if the dialog were shown. Plain
        // isVisible would be false for every button here, as the dialog is never put on screen.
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

    // Opening the dialog reads the zone anew, so failing that one read gives a dialog without data
    // while the page's list stays filled.
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 3, 1, 1183);
    simctl::ClearCallLog();
    AnswerSettings([&](CDefenceAreaSettings& dialog) {
        applyShown = ConfirmOf(dialog)->isVisibleTo(&dialog);
        nameEnabled = Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInName")->isEnabled();
        // The apply button is hidden, so the slot is called directly: it has to refuse by itself
        // and not rely on the button being out of reach.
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
        // All 16 zones are listed although the page shows only subsystem 2, so in this dialog the
        // row is the zone counted from 0.
        EXPECT_EQ(16, table->GetRowCount());
        localAddress = table->GetText(0, 2).toStdString();
        EXPECT_EQ(nullptr, table->GetItemWidget(0, 2)) << "a local zone is no choice";
        simctl::ClearCallLog();
        // Pressed once with nothing changed. The same dialog is edited and confirmed again below,
        // so the first press must neither send anything nor mark rows as saved.
        modules->ClickOkBtn();
        EXPECT_EQ(0u, Calls("NET_DVR_SetDVRConfig", 1182)) << "unchanged: nothing sent";
        EXPECT_TRUE(saved.empty());

        // Row 8 is zone 9, the first with boxes for address and channel; the local zones before it
        // have plain text.
        auto* address = qobject_cast<YKConfig::CTableViewComboBox*>(table->GetItemWidget(8, 2));
        auto* channel = qobject_cast<YKConfig::CTableViewComboBox*>(table->GetItemWidget(8, 3));
        EXPECT_TRUE(address != nullptr && channel != nullptr);
        if (address == nullptr || channel == nullptr) {
            return 0;
        }
        address->setCurrentIndex(address->findData(2));  // the trigger module: no zone channels
        // The channel list is refilled as the address changes, so it can be read at once. An
        // address without zone channels must leave only "invalid", and the type cell goes empty
        // with it.
        for (int i = 0; i < channel->count(); ++i) {
            channels.push_back(channel->itemText(i).toStdString());
        }
        EXPECT_EQ("", table->GetText(8, 4).toStdString());
        address->setCurrentIndex(address->findData(1));
        EXPECT_EQ(9, channel->count()) << "channels 1 to 8 and invalid";
        EXPECT_EQ("Eight Defence", table->GetText(8, 4).toStdString());
        // 0xFFFF and 255 are the data behind the two "invalid" entries; with both picked, the zone
        // no longer points to a module.
        address->setCurrentIndex(address->findData(0xFFFF));
        channel->setCurrentIndex(channel->findData(255));
        modules->ClickOkBtn();
        return 0;
    };
    Child<QPushButton>(page, "m_pPushButtonDefenceAreaNo")->click();
    EXPECT_EQ("invalid", localAddress);
    EXPECT_EQ(std::vector<std::string>{"invalid"}, channels);
    // Exactly one save, for zone 9 counted from 0. The other 15 rows were not changed and must not
    // be written.
    EXPECT_EQ(std::vector<int>{8}, saved);
    const std::vector<uint8_t> held = HeldZone(8);
    ASSERT_EQ(728u, held.size());
    // The address is a 16-bit number at bytes 680 and 681, low byte first, and the channel is the
    // single byte after it.
    EXPECT_EQ(0xFFFF, held[680] | held[681] << 8);
    EXPECT_EQ(255, held[682]);
    EXPECT_EQ("invalid", Column(page, 6)[0]) << "zone 9's row drawn again";
}

TEST_F(ZonePageTest, WithoutASelectorSixtyFourZonesFillOneTableAndMoreGoPageByPage) {
    AddPlainPanel("panel-64", "192.0.2.153", 64);
    CZoneConfig* page = OpenPage("192.0.2.153");
    ASSERT_NE(nullptr, page);
    EXPECT_FALSE(Child<QComboBox>(page, "m_pComboBoxSubsystemNo")->isVisibleTo(page));
    EXPECT_TRUE(Rows(page)->isColumnHidden(2));
    // 64 zones still fit in one table without a paging row, where the subsystem list above is
    // paged after 16.
    EXPECT_EQ(Numbers(1, 64), Column(page, 0));
    EXPECT_FALSE(Child<QLabel>(page, "m_pLabelCurrentPage")->isVisibleTo(page));

    AddPlainPanel("panel-100", "192.0.2.154", 100);
    page = OpenPage("192.0.2.154");
    ASSERT_NE(nullptr, page);
    QLabel* label = Child<QLabel>(page, "m_pLabelCurrentPage");
    // 100 zones at 16 a page fill six pages with 96 and leave 97 to 100 for the seventh.
    EXPECT_EQ("1/7", label->text().toStdString());
    EXPECT_TRUE(label->isVisibleTo(page));
    EXPECT_EQ(Numbers(1, 16), Column(page, 0));
    Child<QPushButton>(page, "m_pPushButtonLastPage")->click();
    EXPECT_EQ(Numbers(97, 100), Column(page, 0));
    EXPECT_EQ("7/7", label->text().toStdString());
}

// A zone the panel does not give leaves no row, and is named: without a
// word it would pass for a zone the panel does not have. One box for each
// list drawn, whether one table or a page of many.
TEST_F(ZonePageTest, ZonesThePanelDoesNotGiveAreNamedOnceAsTheirListIsDrawn) {
    AddPlainPanel("panel-64", "192.0.2.153", 64);
    // Counted from 0, these are zones 4, 6, 7 and 8. The message joins neighbours into a range,
    // hence "4, 6-8", and four lost rows leave 60 of 64.
    for (const int zone : {3, 5, 6, 7}) {
        simctl::FailCommand("panel-64", 1183, zone, 3, 1);
    }
    CZoneConfig* page = OpenPage("192.0.2.153");
    ASSERT_NE(nullptr, page);
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Failed to read defence area 4, 6-8.")) << events[0];
    const std::vector<std::string> listed = Column(page, 0);
    ASSERT_EQ(60u, listed.size());
    // The table closes up over the gaps, so the fifth row is zone 9. Row and zone no longer match
    // here, and code that looks up a row by number has to allow for that.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "5", "9"}),
              (std::vector<std::string>{listed[0], listed[1], listed[2], listed[3], listed[4]}));

    AddPlainPanel("panel-100", "192.0.2.154", 100);
    // Index 20 is zone 21, which is on the second page, 17 to 32. It must be told only when that
    // page is drawn, which then has 15 rows.
    simctl::FailCommand("panel-100", 1183, 20, 3, 1);
    page = OpenPage("192.0.2.154");
    ASSERT_NE(nullptr, page);
    EXPECT_TRUE(TakeEvents().empty()) << "the first page holds no zone that failed";
    simctl::ClearCallLog();
    Child<QPushButton>(page, "m_pPushButtonNextPage")->click();
    events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Failed to read defence area 21.")) << events[0];
    EXPECT_EQ(15u, Column(page, 0).size());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_SetDVRConfig")) << "the page writes nothing";
}

TEST_F(ZonePageTest, UnsavedEditsOfAZoneAreCopiedToOthersWhoseRowsAreDrawnAgain) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::vector<std::string> targets;
    // Serves three nested dialogs, told apart by class: the settings dialog opens the copy dialog,
    // which opens the progress. The handler is therefore entered again while an outer call of it
    // is still waiting for its click to return.
    m_dialogAnswer = [&targets](QDialog& dialog) -> int {
        if (dynamic_cast<CDefenceAreaSettings*>(&dialog) != nullptr) {
            // A zone's name is its own: the copy carries the rest.
            auto* detector = Child<QComboBox>(&dialog, "m_pcomboBox_DetectorType");
            // Picked by the stored value and not by its place in the list, so a reordered list
            // does not change what is tested.
            detector->setCurrentIndex(detector->findData(5));
            Child<QLineEdit>(&dialog, "m_plineEdit_AlarmInDelayTime")->setText(QStringLiteral("45"));
            Child<QPushButton>(&dialog, "m_pLeftBtn")->click();
            // The settings dialog is given up without Apply. The copy must carry its edits all the
            // same, and zone 1 must stay as it was.
            return QDialog::Rejected;
        }
        if (auto* copy = dynamic_cast<YKConfig::CCopyToUI*>(&dialog)) {
            CTableView* table = Child<CTableView>(copy, "m_pTableView");
            for (int row = 0; row < table->GetRowCount(); ++row) {
                // The target zone is read from the cell's user data, since a row in the copy list
                // need not be the zone with the same number.
                const int zone = table->GetUserDefineData(row, 0, Qt::UserRole).toInt();
                table->SetCheckState(row, 0, zone == 1 || zone == 2);
                if (zone == 1 || zone == 2) {
                    targets.push_back(table->GetText(row, 0).toStdString());
                }
            }
            ConfirmOf(*copy)->click();
            return copy->result();
        }
        if (auto* progress = qobject_cast<YKConfig::CProgress*>(&dialog)) {
            return RunProgress(*progress);
        }
        return QDialog::Rejected;
    };
    SettingsOf(page, 0)->click();
    EXPECT_EQ(2u, targets.size());
    // The rows follow from queued signals, so they may still be old when the click returns; events
    // are pumped until both show the new detector.
    EXPECT_TRUE(kelotest::AdvanceClockUntil(
        [page] {
            QCoreApplication::processEvents();
            const std::vector<std::string> detectors = Column(page, 4);
            // The size is tested first because the column might be shorter while the table is
            // being redrawn.
            return detectors.size() > 2 && detectors[1] == "Glass Break Detector" &&
                   detectors[2] == "Glass Break Detector";
        },
        20))
        << "rows 2 and 3 drawn again through the queued saves";
    EXPECT_EQ("Magnetic Switch", Column(page, 4)[0]) << "zone 1 itself is written only by Apply";
    for (int zone : {1, 2}) {
        const std::vector<uint8_t> held = HeldZone(zone);
        ASSERT_EQ(728u, held.size());
        // Bytes 36 and 37 hold the detector type, low byte first, and the delay starts at 40. 45
        // fits in its lowest byte, so one byte is enough here.
        EXPECT_EQ(5, held[36] | held[37] << 8) << zone;
        EXPECT_EQ(45, held[40]) << zone;
    }
    // The panel's own block for the source zone is read as well, since the row alone could be
    // unchanged while the device was written.
    const std::vector<uint8_t> source = HeldZone(0);
    ASSERT_EQ(728u, source.size());
    EXPECT_EQ(1, source[36] | source[37] << 8);
    EXPECT_EQ(30, source[40]);
}

TEST_F(ZonePageTest, AZoneSavedWhileAnotherSubsystemIsListedChangesNoRowAndFailuresGoOn) {
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    std::vector<std::vector<std::string>> before;
    // Columns 0 to 8 hold text; column 9 is left out because it holds the settings button.
    for (int column = 0; column < 9; ++column) {
        before.push_back(Column(page, column));
    }
    std::vector<int> saved;
    m_dialogAnswer = [this, &saved](QDialog& dialog) {
        auto* modules = dynamic_cast<CExternalModuleNumber*>(&dialog);
        if (modules == nullptr) {
            return 0;
        }
        QObject::connect(modules, &CExternalModuleNumber::DefenceSaved, [&saved](int zone) { saved.push_back(zone); });
        CTableView* table = modules->Table();
        // Rows 8 and 9 are zones 9 and 10 of subsystem 2, while the page still lists zones 1 to 8
        // of the first. Their saves concern no row in view.
        for (int row : {8, 9}) {
            auto* address = qobject_cast<YKConfig::CTableViewComboBox*>(table->GetItemWidget(row, 2));
            if (address != nullptr) {
                address->setCurrentIndex(address->findData(0xFFFF));
            }
        }
        // Only the first write fails, the one for zone 9. Zone 10 must still be sent, its signal
        // come through, and the failure be told once.
        simctl::FailNextCall("NET_DVR_SetDVRConfig", 3, 1, 1182);
        modules->ClickOkBtn();
        return 0;
    };
    Child<QPushButton>(page, "m_pPushButtonDefenceAreaNo")->click();
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Failed to save defence area No. parameters.")) << events[0];
    EXPECT_EQ(std::vector<int>{9}, saved) << "the row after the refused one is still written";
    EXPECT_EQ(0xFFFF, HeldZone(9)[680] | HeldZone(9)[681] << 8);
    // A page that took the saved zone for a row, or redrew the wrong one, would show it in one of
    // these columns.
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(before[static_cast<size_t>(column)], Column(page, column)) << "column " << column;
    }
}

TEST_F(ZonePageTest, TriggerModulesOfferTheirChannelsAndNoModuleRangeOffersOnlyInvalid) {
    AddPanelCopy("panel-trigger4", "192.0.2.155", {{QStringLiteral("panel"), PanelBlockWith([](QJsonObject& panel) {
                                                        QJsonArray modules =
                                                            panel.value(QStringLiteral("modules")).toArray();
                                                        QJsonObject trigger = modules.at(1).toObject();
                                                        trigger[QStringLiteral("triggerType")] = 4;
                                                        trigger[QStringLiteral("triggers")] = 2;
                                                        // Qt's JSON values are copies, so the edited module
                                                        // has to be put back into the array and the array
                                                        // into the panel; otherwise the changes would be
                                                        // lost.
                                                        modules.replace(1, trigger);
                                                        panel[QStringLiteral("modules")] = modules;
                                                    })}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.155"));
    {
        // Built directly with the trigger kind, as the zone page's button opens the dialog for
        // zones. The surrounding block destroys it before another panel is opened.
        CExternalModuleNumber triggers(YKConfig::MODULE_NO_TRIGGER, Main()->GetDevConfigUnify(), Main());
        CTableView* table = triggers.Table();
        ASSERT_EQ(6, table->GetRowCount());
        EXPECT_EQ("Trigger", table->model()->headerData(0, Qt::Horizontal).toString().toStdString());
        // With two triggers on the module there are six rows, and row 4 is the first that has a
        // channel box. It offers the module's two channels and "invalid" last.
        auto* channel = qobject_cast<YKConfig::CTableViewComboBox*>(table->GetItemWidget(4, 3));
        ASSERT_NE(nullptr, channel);
        std::vector<std::string> texts;
        for (int i = 0; i < channel->count(); ++i) {
            texts.push_back(channel->itemText(i).toStdString());
        }
        EXPECT_EQ((std::vector<std::string>{"1", "2", "invalid"}), texts);
        EXPECT_EQ("Single Zone Trigger", table->GetText(4, 4).toStdString());
    }

    // A lowest number above the highest makes the range empty, so no address is left to offer, yet
    // the box must still hold "invalid" and not be blank.
    AddPanelCopy("panel-nomodules", "192.0.2.156",
                 {{QStringLiteral("abilities"),
                   AbilityWith("<moduleNo min=\"1\" max=\"8\"/>", "<moduleNo min=\"8\" max=\"1\"/>")}});
    ASSERT_NE(nullptr, OpenPanel(kConfigWindow, "192.0.2.156"));
    CExternalModuleNumber zones(YKConfig::MODULE_NO_ZONE, Main()->GetDevConfigUnify(), Main());
    auto* address = qobject_cast<YKConfig::CTableViewComboBox*>(zones.Table()->GetItemWidget(8, 2));
    ASSERT_NE(nullptr, address);
    ASSERT_EQ(1, address->count());
    EXPECT_EQ("invalid", address->itemText(0).toStdString());
}

TEST_F(ZonePageTest, ZoneTypesRuleTheDialogAndAValueNotOfferedIsKept) {
    AddPanelCopy("panel-nofire", "192.0.2.157",
                 {{QStringLiteral("abilities"),
                   AbilityWith("keyswitchZone,supervisedFireZone,perimeterZone", "keyswitchZone,perimeterZone")}});
    CZoneConfig* page = OpenPage("192.0.2.157");
    ASSERT_NE(nullptr, page);
    AnswerSettings([](CDefenceAreaSettings& dialog) {
        auto* types = Child<QComboBox>(&dialog, "m_pcomboBox_DefenceType");
        auto* bypass = Child<QCheckBox>(&dialog, "m_pCheckBoxArrayBypass");
        auto* sirens = Child<CTableView>(&dialog, "m_ptreeView_Siren");
        auto* tabs = Child<QTabWidget>(&dialog, "tabWidget");
        // The stored type is not in the shortened list, so the box has no selection. Falling back
        // to the first entry would change the zone on the next Apply.
        EXPECT_EQ(-1, types->currentIndex()) << "the smoke zone's fire type is not offered";
        types->setCurrentIndex(types->findData(6));
        EXPECT_TRUE(bypass->isEnabled());
        bypass->setChecked(true);
        // Moving to a type without group bypass must clear the tick and not just grey it out, or
        // the hidden setting would still be saved.
        types->setCurrentIndex(types->findData(4));
        EXPECT_FALSE(bypass->isEnabled());
        EXPECT_FALSE(bypass->isChecked());
        sirens->SetCheckState(0, 0, true);
        // Type 7 unticks the sirens and locks the first tab. Going back to type 0 unlocks it, but
        // the earlier ticks do not come back.
        types->setCurrentIndex(types->findData(7));
        EXPECT_EQ(Qt::Unchecked, sirens->GetCheckState(0, 0));
        EXPECT_FALSE(tabs->isTabEnabled(0));
        types->setCurrentIndex(types->findData(0));
        EXPECT_TRUE(tabs->isTabEnabled(0));
        EXPECT_EQ(Qt::Unchecked, sirens->GetCheckState(0, 0)) << "the boxes stay cleared";
        // Returns to no selection before applying, so the save must fall back on the type read
        // from the panel, 5, even after other types were picked in between.
        types->setCurrentIndex(-1);
        ConfirmOf(dialog)->click();
        return dialog.result();
    });
    SettingsOf(page, 7)->click();
    const std::vector<uint8_t> held = HeldZone(7);
    ASSERT_EQ(728u, held.size());
    EXPECT_EQ(5, held[38]) << "no selection keeps the stored type";
    EXPECT_TRUE(TakeEvents().empty());
}

// The dialog keeps its designed 160 px fields, narrower at the program's
// font than the longer detector and zone type names: each box opens a list
// wide enough for its longest name and names its current value whole in its
// tooltip, also once the operator picks another, so nothing reads cut.
TEST_F(ZonePageTest, TheDialogsListsNameTheirValuesWholeAtTheProgramsFont) {
    // The font belongs to the whole application, so it is kept and put back at the end; later
    // tests would otherwise measure with a different one.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    CZoneConfig* page = OpenPage();
    ASSERT_NE(nullptr, page);
    // The checks sit inside the answer, so without this flag a dialog that never opened would let
    // the test pass.
    bool shown = false;
    AnswerSettings([&shown](CDefenceAreaSettings& dialog) -> int {
        shown = true;
        // As the page's exec shows it.
        dialog.show();
        // Sizes are final only after the show events are handled, and the search for cut texts
        // depends on them.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(&dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
        for (const char* name : {"m_pcomboBox_DetectorType", "m_pcomboBox_DefenceType", "m_pComboboxSensitivity"}) {
            SCOPED_TRACE(name);
            auto* combo = Child<QComboBox>(&dialog, name);
            if (combo == nullptr) {
                // Noted and skipped, as ASSERT cannot be used in a lambda that returns a value;
                // the remaining boxes are still checked.
                ADD_FAILURE() << "no " << name;
                continue;
            }
            int longest = 0;
            for (int i = 0; i < combo->count(); ++i) {
                longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
                // Each entry is selected in turn because the tooltip has to follow the selection
                // and not just show the value the dialog opened with.
                combo->setCurrentIndex(i);
                EXPECT_EQ(combo->itemText(i), combo->toolTip());
            }
            // Strictly wider than the longest name, so some room is left beside the text.
            EXPECT_GT(combo->view()->minimumWidth(), longest);
        }
        auto* types = Child<QComboBox>(&dialog, "m_pcomboBox_DefenceType");
        // At least one name must be wider than its box: if the box had been widened instead, the
        // tooltips and wide lists would not be needed.
        EXPECT_GT(types->fontMetrics().horizontalAdvance(types->itemText(types->findData(2))), types->width())
            << "the dialog's widths are kept";
        dialog.hide();
        return 0;
    });
    SettingsOf(page, 0)->click();
    QApplication::setFont(before);
    EXPECT_TRUE(shown);
    TakeEvents();
}

}  // namespace
