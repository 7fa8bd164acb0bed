// The ATM page's three custom protocol dialogs as an operator uses them:
// opened over the demo ATM recorder's page, edited, saved or left, and the
// page applied; and, on their own, the checks, the keys and the device's
// code page.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCodec>
#include <QToolButton>

#include <gtest/gtest.h>

#include "CLibraryProvider.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/Table/CHeaderView.h"
#include "Public/Table/CTreeView.h"
#include "Public/ToolTip/CToolTip.h"
#include "image/CPacketSet.h"
#include "image/CTransactionSet.h"
#include "image/CTriggerSet.h"
#include "preview/CPreviewWndMgr.h"
#include "preview/CStreamPreviewWnd.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace atmdialogs {

using YKConfig::CPacketSet;
using YKConfig::CToolTip;
using YKConfig::CTransactionSet;
using YKConfig::CTreeView;
using YKConfig::CTriggerSet;

const int kATMGroup = 14;
const uint32_t kAtmFrame = 0x7F000003;
const char* const kAtmRecorder = "192.0.2.18";
const char* const kAtmId = "atm";

template <class W = QLineEdit>
W* In(QWidget* dialog, const char* name) {
    return Field<W>(dialog, name);
}

// A move with the left button held, as a drag sends it.
void DragOver(QWidget* widget, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Every byte that changed lies within one of the ranges [from, to).
void ExpectChangesWithin(const std::set<size_t>& changed, std::initializer_list<std::pair<size_t, size_t>> ranges) {
    for (size_t at : changed) {
        bool inside = false;
        for (const auto& range : ranges) {
            inside = inside || (at >= range.first && at < range.second);
        }
        EXPECT_TRUE(inside) << "byte " << at << " changed";
    }
}

class AtmDialogsTest : public DeviceConfigWindowFixture {
protected:
    std::vector<uint8_t> Atm() {
        std::vector<uint8_t> block;
        EXPECT_TRUE(simctl::ReadDeviceConfig(kAtmId, kAtmFrame, -1, &block));
        return block;
    }

    void OpenAtmPage() {
        ASSERT_NE(nullptr, Open(kAtmRecorder));
        ASSERT_TRUE(Click(-1, kATMGroup));
        TakeEvents();
    }

    QPushButton* Button(const char* name) { return Field<QPushButton>(m_window, name); }

    // Applies the page, answering the reboot question No.
    void Apply() {
        m_answers.push_back(0);
        Button("m_pBtnApplyATM")->click();
        QCoreApplication::processEvents();
    }

    YKConfig::CStreamPreviewWnd* Preview() const {
        return YKConfig::Singleton<YKConfig::CPreviewWndMgr>::instance()->GetPreWndByHandle(
            m_window->GetDevConfigUnify()->GetHandle());
    }
};

TEST_F(AtmDialogsTest, PacketDialogShowsTheStoredIdentifiersAndItsSaveReachesTheDeviceOnApply) {
    OpenAtmPage();
    const std::vector<uint8_t> before = Atm();
    m_dialogAnswer = [](QDialog& dialog) {
        auto* packet = dynamic_cast<CPacketSet*>(&dialog);
        if (packet == nullptr) {
            return 0;
        }
        EXPECT_EQ(QStringLiteral("Packet Analysis"), dialog.windowTitle());
        EXPECT_EQ(QStringLiteral("02"), In(&dialog, "m_plineEdit_Start_ID")->text());
        EXPECT_TRUE(In<QRadioButton>(&dialog, "m_pradio_HEX_StartID")->isChecked());
        EXPECT_EQ(QStringLiteral("03"), In(&dialog, "m_plineEdit_Stop_ID")->text());
        EXPECT_TRUE(In<QRadioButton>(&dialog, "m_pradio_HEX_StopID")->isChecked());
        EXPECT_FALSE(In<QCheckBox>(&dialog, "m_pcheckBox_Filter")->isChecked());
        EXPECT_FALSE(In(&dialog, "m_plineEdit_Filter")->isEnabled());
        dialog.show();
        Type(In(&dialog, "m_plineEdit_Stop_ID"), QStringLiteral("0D0A"));
        In<QCheckBox>(&dialog, "m_pcheckBox_Filter")->click();
        EXPECT_TRUE(In(&dialog, "m_plineEdit_Filter")->isEnabled());
        Type(In(&dialog, "m_plineEdit_Filter"), QStringLiteral("TX"));
        Type(In(&dialog, "m_plineEdit_Position"), QStringLiteral("4"));
        In<QPushButton>(&dialog, "m_pConfirmBtn")->click();
        return dialog.result();
    };
    Button("m_pButton_Packet_Set")->click();
    EXPECT_EQ(before, Atm()) << "nothing reaches the device before Apply";
    Apply();
    const std::vector<uint8_t> after = Atm();
    ExpectChangesWithin(Differences(before, after), {{192, 264}});
    EXPECT_EQ(std::string("0D0A"), std::string(reinterpret_cast<const char*>(&after[208]), 4));
    EXPECT_EQ(1, after[232]) << "filter on";
    EXPECT_EQ(4, after[234]);
    EXPECT_EQ(std::string("TX"), std::string(reinterpret_cast<const char*>(&after[236]), 2));
}

// Cancel, the window's close control and Escape change nothing; Escape does
// not even close a dialog. Each dialog's edits are dropped.
TEST_F(AtmDialogsTest, CancelCloseAndEscapeLeaveTheFrameAsItCame) {
    OpenAtmPage();
    const std::vector<uint8_t> before = Atm();
    bool escapeClosed = false;
    int ways = 0;
    m_dialogAnswer = [&](QDialog& dialog) {
        dialog.show();
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            if (edit->isEnabled()) {
                edit->setText(QStringLiteral("12"));
            }
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
        escapeClosed = escapeClosed || !dialog.isVisible();
        if (ways++ % 2 == 0) {
            In<QPushButton>(&dialog, "m_pCancelBtn")->click();
        } else {
            dialog.close();
        }
        return dialog.result();
    };
    for (const char* button : {"m_pButton_Packet_Set", "m_pButton_Channel_Set", "m_pButton_Transaction_Set"}) {
        for (int twice = 0; twice < 2; ++twice) {
            Button(button)->click();
        }
    }
    EXPECT_EQ(6, ways);
    EXPECT_FALSE(escapeClosed);
    simctl::ClearCallLog();
    Apply();
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetAtmFrameFormat_V30"));
    EXPECT_EQ(before, Atm());
}

TEST_F(AtmDialogsTest, ReturnAndEnterSaveEachDialog) {
    OpenAtmPage();
    const std::vector<uint8_t> before = Atm();
    std::vector<int> results;
    int key = Qt::Key_Return;
    m_dialogAnswer = [&](QDialog& dialog) {
        dialog.show();
        // From inside an entry, as an operator ends typing.
        QLineEdit* entry = nullptr;
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
            if (entry == nullptr && edit->isEnabled()) {
                entry = edit;
            }
        }
        if (entry == nullptr) {
            ADD_FAILURE() << "no entry to type in";
            return 0;
        }
        QTest::keyClick(entry, static_cast<Qt::Key>(key));
        results.push_back(dialog.result());
        return dialog.result();
    };
    Button("m_pButton_Packet_Set")->click();
    key = Qt::Key_Enter;
    Button("m_pButton_Channel_Set")->click();
    key = Qt::Key_Return;
    Button("m_pButton_Transaction_Set")->click();
    EXPECT_EQ((std::vector<int>{1, 1, 1}), results);
    Apply();
    // Saved as shown: the transaction dialog stores the positions read from
    // its rectangle, which it opened at the stored ones.
    EXPECT_EQ(before, Atm());
}

TEST_F(AtmDialogsTest, TriggerDialogListsTheAnalogChannelsAndSavesFlagsAndDelay) {
    OpenAtmPage();
    const std::vector<uint8_t> before = Atm();
    std::vector<std::string> texts;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CTriggerSet*>(&dialog) == nullptr) {
            return 0;
        }
        EXPECT_EQ(QStringLiteral("Trigger Channel"), dialog.windowTitle());
        dialog.show();
        auto* view = In<CTreeView>(&dialog, "m_pChannelTreeView");
        for (int row = 0; row < view->GetRowCount(); ++row) {
            texts.push_back(view->GetText(row, 0).toStdString());
        }
        EXPECT_EQ(Qt::Checked, view->GetCheckState(0, 0));
        EXPECT_EQ(Qt::Checked, view->GetCheckState(1, 0));
        EXPECT_EQ(Qt::Unchecked, view->GetCheckState(2, 0));
        EXPECT_EQ(Qt::PartiallyChecked, view->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
        auto* delayBox = In<QCheckBox>(&dialog, "m_pcheckBox_TimeDelay");
        auto* delay = In(&dialog, "m_plineEdit_TimeDelay");
        EXPECT_TRUE(delayBox->isChecked());
        EXPECT_EQ(QStringLiteral("30"), delay->text());

        // The header's box checks every row.
        auto* header = static_cast<YKConfig::CHeaderView*>(view->header());
        header->grab();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, header->CheckBoxRect().center());
        EXPECT_EQ(Qt::Checked, view->GetCheckState(3, 0));
        view->SetCheckState(0, 0, false);

        // A delay switched on must be given.
        delay->clear();
        In<QPushButton>(&dialog, "m_pConfirmBtn")->click();
        EXPECT_EQ(0, dialog.result());
        EXPECT_EQ("Time delay cannot be empty.", CToolTip::text().toStdString());
        delayBox->click();
        EXPECT_FALSE(delay->isEnabled());
        In<QPushButton>(&dialog, "m_pConfirmBtn")->click();
        return dialog.result();
    };
    Button("m_pButton_Channel_Set")->click();
    EXPECT_EQ((std::vector<std::string>{"Analog 01", "Analog 02", "Analog 03", "Analog 04"}), texts);
    Apply();
    const std::vector<uint8_t> after = Atm();
    ExpectChangesWithin(Differences(before, after), {{1632, 1712}});
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 1, 1, 0}), std::vector<uint8_t>(after.begin() + 1632, after.begin() + 1637));
    EXPECT_EQ(0, after[1700]) << "delay off";
    EXPECT_EQ(30, after[1696]) << "its seconds kept";
}

TEST_F(AtmDialogsTest, TransactionDialogPlacesItsRectangleOnTheTriggerCamerasPreviewAndTheDragIsSaved) {
    OpenAtmPage();
    const std::vector<uint8_t> before = Atm();
    QRect opened;
    QRect dragged;
    int channel = 0;
    bool playing = false;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CTransactionSet*>(&dialog) == nullptr) {
            return 0;
        }
        EXPECT_EQ(QStringLiteral("Trading information Analysis"), dialog.windowTitle());
        EXPECT_EQ(QStringLiteral("Save"), In<QPushButton>(&dialog, "m_pConfirmBtn")->text());
        auto* mainType = In<QComboBox>(&dialog, "m_pcomboBoxMainType");
        auto* tabs = In<QTabWidget>(&dialog, "m_pTabWidget");
        EXPECT_EQ(QStringLiteral("Card NO."), mainType->currentText());
        EXPECT_EQ(QStringLiteral("Location"), tabs->tabText(tabs->currentIndex()));
        EXPECT_FALSE(In<QComboBox>(&dialog, "m_pcomboBoxSubType")->isEnabled());
        EXPECT_FALSE(In(&dialog, "m_plineEditActionCode")->isEnabled());
        EXPECT_TRUE(In(&dialog, "m_plineEditDisplay")->isEnabled());
        EXPECT_EQ(QStringLiteral("CARD"), In(&dialog, "m_plineEditTokenValue")->text());
        EXPECT_EQ(QStringLiteral("Card:"), In(&dialog, "m_plineEditDisplay")->text());
        EXPECT_TRUE(In<QRadioButton>(&dialog, "m_pradioVariable")->isChecked());

        YKConfig::CStreamPreviewWnd* preview = Preview();
        if (preview == nullptr) {
            ADD_FAILURE() << "no preview";
            return 0;
        }
        channel = preview->GetChannelNo();
        playing = preview->IsPlaying();
        EXPECT_EQ(YKConfig::CStreamPreviewWnd::DRAW_MODE_ATM, preview->DrawMode());
        opened = preview->GetATMRect();
        dialog.show();
        QCoreApplication::processEvents();
        // The operator drags the rectangle 30 to the right and 20 down.
        QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
        DragOver(preview, QPoint(55, 50));
        DragOver(preview, QPoint(70, 60));
        QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, QPoint(70, 60));
        dragged = preview->GetATMRect();

        // The trade action opens on its first kind, with its own code.
        mainType->setCurrentIndex(1);
        EXPECT_EQ(QStringLiteral("InCard"), In<QComboBox>(&dialog, "m_pcomboBoxSubType")->currentText());
        EXPECT_EQ(QStringLiteral("01"), In(&dialog, "m_plineEditActionCode")->text());
        EXPECT_TRUE(In(&dialog, "m_plineEditActionCode")->isEnabled());
        EXPECT_FALSE(In(&dialog, "m_plineEditMin")->isEnabled()) << "a trade action has no length";
        Type(In(&dialog, "m_plineEditActionCode"), QStringLiteral("0a1B"));
        In<QPushButton>(&dialog, "m_pConfirmBtn")->click();
        return dialog.result();
    };
    Button("m_pButton_Transaction_Set")->click();
    EXPECT_EQ(1, channel) << "the first trigger channel";
    EXPECT_TRUE(playing);
    EXPECT_EQ(QRect(20, 20, 200, 96), opened) << "at the card's stored position (40, 40), halved";
    EXPECT_EQ(QRect(50, 40, 200, 96), dragged);
    ASSERT_NE(nullptr, Preview());
    EXPECT_FALSE(Preview()->IsPlaying()) << "the dialog stops its preview";

    Apply();
    const std::vector<uint8_t> after = Atm();
    ExpectChangesWithin(Differences(before, after), {{264, 1632}});
    const auto u32 = [&after](size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, &after[at], 4);
        return value;
    };
    EXPECT_EQ(100u, u32(264 + 84)) << "card X follows the drag";
    EXPECT_EQ(80u, u32(264 + 88));
    for (int entry = 0; entry < 12; ++entry) {
        EXPECT_EQ(100u, u32(384 + 84 * entry + 36)) << entry;
        EXPECT_EQ(112u, u32(384 + 84 * entry + 40)) << entry;
        EXPECT_EQ(1, after[384 + 84 * entry + 32]) << entry;
    }
    EXPECT_EQ(144u, u32(1392 + 88));
    EXPECT_EQ(176u, u32(1512 + 88));
    EXPECT_EQ(std::string("0a1B"), std::string(reinterpret_cast<const char*>(&after[384 + 52]), 4));
}

TEST_F(AtmDialogsTest, TransactionChecksRefuseTheSwitchOrTheSaveAndKeepWhatWasTyped) {
    OpenAtmPage();
    const std::vector<uint8_t> before = Atm();
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CTransactionSet*>(&dialog) == nullptr) {
            return 0;
        }
        dialog.show();
        auto* mainType = In<QComboBox>(&dialog, "m_pcomboBoxMainType");
        auto* subType = In<QComboBox>(&dialog, "m_pcomboBoxSubType");
        auto* tabs = In<QTabWidget>(&dialog, "m_pTabWidget");
        auto* save = In<QPushButton>(&dialog, "m_pConfirmBtn");

        // An empty multiplier refuses the switch on the location tab.
        tabs->setCurrentIndex(2);
        In(&dialog, "m_plineEditMultiplier")->clear();
        mainType->setCurrentIndex(1);
        EXPECT_EQ("Multiplier cannot be empty.", CToolTip::text().toStdString());
        EXPECT_EQ(0, tabs->currentIndex());
        EXPECT_EQ(0, mainType->currentIndex()) << "back on the card number";
        In(&dialog, "m_plineEditMultiplier")->setText(QStringLiteral("1"));

        // Minimum above maximum: refused at the maximum, the tab stays.
        In(&dialog, "m_plineEditMin")->setText(QStringLiteral("20"));
        In(&dialog, "m_plineEditMax")->setText(QStringLiteral("10"));
        tabs->setCurrentIndex(2);
        save->click();
        EXPECT_EQ(0, dialog.result());
        EXPECT_EQ("Variable max value should not be less than min value.", CToolTip::text().toStdString());
        EXPECT_EQ(2, tabs->currentIndex());
        // In fixed mode the same values pass the switch.
        In<QRadioButton>(&dialog, "m_pradioFixed")->click();
        EXPECT_FALSE(In(&dialog, "m_plineEditMin")->isEnabled());

        // A HEX token of odd length is refused, an even one stored as typed.
        In<QRadioButton>(&dialog, "m_pradioHEXToken")->click();
        In(&dialog, "m_plineEditTokenValue")->setText(QStringLiteral("ABC"));
        mainType->setCurrentIndex(2);
        EXPECT_EQ("Hex must be even number, please input again.", CToolTip::text().toStdString());
        EXPECT_EQ(0, mainType->currentIndex());
        In(&dialog, "m_plineEditTokenValue")->setText(QStringLiteral("0a1B"));
        mainType->setCurrentIndex(1);
        EXPECT_EQ(1, mainType->currentIndex());

        // "Query" keeps what was typed for it when left and found again.
        subType->setCurrentIndex(subType->findData(5));
        In(&dialog, "m_plineEditActionCode")->setText(QStringLiteral("5151"));
        subType->setCurrentIndex(0);
        EXPECT_EQ(QStringLiteral("01"), In(&dialog, "m_plineEditActionCode")->text());
        subType->setCurrentIndex(subType->findData(5));
        EXPECT_EQ(QStringLiteral("5151"), In(&dialog, "m_plineEditActionCode")->text());
        mainType->setCurrentIndex(3);
        mainType->setCurrentIndex(1);
        EXPECT_EQ(QStringLiteral("InCard"), subType->currentText()) << "the trade action opens on InCard";

        // The prefix takes the listed punctuation, not the pipe or brackets.
        Type(In(&dialog, "m_plineEditDisplay"), QStringLiteral("A|[-]=\\ b"));
        EXPECT_EQ(QStringLiteral("A-=b"), In(&dialog, "m_plineEditDisplay")->text());

        // Delete, then Save: every position off, coordinates kept.
        In<QToolButton>(&dialog, "m_pBtnDelete")->click();
        save->click();
        return dialog.result();
    };
    Button("m_pButton_Transaction_Set")->click();
    Apply();
    const std::vector<uint8_t> after = Atm();
    ExpectChangesWithin(Differences(before, after), {{264, 1632}});
    for (size_t enabled : {size_t(264 + 80), size_t(1392 + 80), size_t(1512 + 80)}) {
        EXPECT_EQ(0, after[enabled]) << enabled;
        EXPECT_EQ(before[enabled + 4], after[enabled + 4]) << "X kept";
        EXPECT_EQ(before[enabled + 8], after[enabled + 8]) << "Y kept";
    }
    for (int entry = 0; entry < 12; ++entry) {
        EXPECT_EQ(0, after[384 + 84 * entry + 32]) << entry;
        EXPECT_EQ(before[384 + 84 * entry + 40], after[384 + 84 * entry + 40]) << entry;
    }
    EXPECT_EQ(std::string("0a1B"), std::string(reinterpret_cast<const char*>(&after[264 + 8]), 4));
    EXPECT_EQ(1, after[264 + 32]) << "card length fixed";
    EXPECT_EQ(std::string("5151"), std::string(reinterpret_cast<const char*>(&after[384 + 5 * 84 + 52]), 4));
    EXPECT_EQ(std::string("A-=b"), std::string(reinterpret_cast<const char*>(&after[384 + 64]), 4));
}

// ---- on their own ----

// The locale code page differs from the device's; texts are the device's
// both ways, so a non-ASCII code survives an open and a save byte for byte.
class AtmCodePageProvider : public YKConfig::CLibraryProvider {
public:
    QTextCodec* GetLocaleCodec() const override { return QTextCodec::codecForName("ISO-8859-1"); }
    QTextCodec* GetDeviceCodec() const override { return QTextCodec::codecForName("UTF-8"); }
};

class AtmDialogsAloneTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = const_cast<YKConfig::CVariantProvider*>(&YKConfig::CVariantProvider::Get());
        YKConfig::CVariantProvider::Install(&m_provider);
    }
    void TearDown() override { YKConfig::CVariantProvider::Install(m_previous); }

    AtmCodePageProvider m_provider;
    YKConfig::CVariantProvider* m_previous = nullptr;
};

TEST_F(AtmDialogsAloneTest, NonAsciiCodesComeBackByteForByte) {
    const std::string stored = "\xc3\xa9t\xc3\xa9";  // "été" in the device's code page
    {
        CPacketSet packet(nullptr);
        std::memcpy(packet.m_struPacketIdentify.byStartCode, stored.data(), stored.size());
        std::memcpy(packet.m_struPacketFilter.byFilterText, stored.data(), stored.size());
        packet.m_struPacketFilter.byEnable = 1;
        const NET_DVR_ATM_PACKET_IDENTIFY identify = packet.m_struPacketIdentify;
        const NET_DVR_ATM_PACKET_FILTER filter = packet.m_struPacketFilter;
        packet.SetPacketInfo();
        EXPECT_EQ(QString::fromUtf8("\xc3\xa9t\xc3\xa9"), In(&packet, "m_plineEdit_Start_ID")->text());
        packet.OnSlotSettings();
        EXPECT_EQ(QDialog::Accepted, packet.result());
        EXPECT_EQ(0, std::memcmp(&identify, &packet.m_struPacketIdentify, sizeof(identify)));
        EXPECT_EQ(0, std::memcmp(&filter, &packet.m_struPacketFilter, sizeof(filter)));
    }
    {
        CTransactionSet transaction(nullptr);
        std::memcpy(transaction.m_struCardNo.struPackageLocation.byToken, stored.data(), stored.size());
        std::memcpy(transaction.m_struCardNo.byPrecedeText, stored.data(), stored.size());
        std::memcpy(transaction.m_struTradeAction[0].byActionCode, stored.data(), stored.size());
        transaction.m_struCardNo.struPackageLocation.byMultiplierValue = 1;
        transaction.m_struCardNo.struPackageLength.dwMaxLength = 19;
        transaction.m_struCardNo.struOsdPosition = {1, {}, 40, 40, {}};
        NET_DVR_ATM_PACKAGE_OTHERS card = transaction.m_struCardNo;
        const NET_DVR_ATM_PACKAGE_ACTION action = transaction.m_struTradeAction[0];
        transaction.SetInitInfo();
        In<QComboBox>(&transaction, "m_pcomboBoxMainType")->setCurrentIndex(1);
        transaction.OnSlotSettings();
        EXPECT_EQ(QDialog::Accepted, transaction.result());
        // Without a window there is no preview window, so no rectangle to
        // read: the positions go off, their coordinates and the rest stay.
        EXPECT_EQ(0, transaction.m_struCardNo.struOsdPosition.byPositionMode);
        card.struOsdPosition.byPositionMode = 0;
        EXPECT_EQ(0, std::memcmp(&card, &transaction.m_struCardNo, sizeof(card)));
        EXPECT_EQ(0, std::memcmp(&action, &transaction.m_struTradeAction[0], sizeof(action)));
    }
}

TEST_F(AtmDialogsAloneTest, TriggerListWithoutChannelsIsEmptyUnderAnUncheckedHeader) {
    CTriggerSet trigger(nullptr);
    trigger.m_struTriggerChan.byTriggerChan[0] = 1;
    trigger.SetInitInfo();
    auto* view = In<CTreeView>(&trigger, "m_pChannelTreeView");
    EXPECT_EQ(0, view->GetRowCount());
    EXPECT_EQ(Qt::Unchecked, view->model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt());
    EXPECT_EQ("All", view->model()->headerData(0, Qt::Horizontal).toString().toStdString());
    EXPECT_FALSE(In(&trigger, "m_plineEdit_TimeDelay")->isEnabled());
    EXPECT_TRUE(In(&trigger, "m_plineEdit_TimeDelay")->text().isEmpty());
    trigger.SlotSettings();
    EXPECT_EQ(QDialog::Accepted, trigger.result());
    EXPECT_EQ(1, trigger.m_struTriggerChan.byTriggerChan[0]) << "a channel without a row keeps its flag";
}

TEST_F(AtmDialogsAloneTest, PacketSaveShowsTheFirstRefusalAndKeepsTheDialogOpen) {
    CPacketSet packet(nullptr);
    packet.SetPacketInfo();
    packet.show();
    In<QRadioButton>(&packet, "m_pradio_HEX_StartID")->click();
    In<QRadioButton>(&packet, "m_pradio_HEX_StopID")->click();
    In(&packet, "m_plineEdit_Start_ID")->setText(QStringLiteral("ABC"));
    In(&packet, "m_plineEdit_Stop_ID")->setText(QStringLiteral("0G"));
    const NET_DVR_ATM_PACKET_IDENTIFY before = packet.m_struPacketIdentify;
    QTest::keyClick(In(&packet, "m_plineEdit_Stop_ID"), Qt::Key_Return);
    EXPECT_EQ("Hex must be even number, please input again.", CToolTip::text().toStdString());
    EXPECT_TRUE(packet.isVisible()) << "Return is consumed by the refused save";
    EXPECT_EQ(0, packet.result());
    EXPECT_EQ(0, std::memcmp(&before, &packet.m_struPacketIdentify, sizeof(before)));
    In(&packet, "m_plineEdit_Start_ID")->setText(QStringLiteral("0a1B"));
    QTest::keyClick(&packet, Qt::Key_Enter);
    EXPECT_EQ("Please input valid hex digit.", CToolTip::text().toStdString());
    EXPECT_EQ(0, packet.result());
    // The filter on with an empty position is refused there first.
    In(&packet, "m_plineEdit_Stop_ID")->setText(QString());
    In<QCheckBox>(&packet, "m_pcheckBox_Filter")->click();
    In<QRadioButton>(&packet, "m_pradio_HEX_Filter")->click();
    In(&packet, "m_plineEdit_Filter")->setText(QStringLiteral("G"));
    In(&packet, "m_plineEdit_Position")->clear();
    packet.OnSlotSettings();
    EXPECT_EQ("Position cannot be empty.", CToolTip::text().toStdString());
    In(&packet, "m_plineEdit_Position")->setText(QStringLiteral("7"));
    In(&packet, "m_plineEdit_Filter")->setText(QStringLiteral("0D"));
    packet.OnSlotSettings();
    EXPECT_EQ(QDialog::Accepted, packet.result());
    EXPECT_EQ(std::string("0a1B") + std::string(8, '\0'),
              std::string(reinterpret_cast<const char*>(packet.m_struPacketIdentify.byStartCode), 12));
    EXPECT_EQ(std::string(12, '\0'),
              std::string(reinterpret_cast<const char*>(packet.m_struPacketIdentify.byStopCode), 12));
    EXPECT_EQ(7, packet.m_struPacketFilter.byFilterPos);
}

// At the program's font the transaction dialog's location labels read
// whole: "Extra Character Len:" is wider than the 130 px the other labels
// of its column keep.
TEST_F(AtmDialogsTest, TheTransactionDialogReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    OpenAtmPage();
    std::vector<std::string> cut{"not opened"};
    m_dialogAnswer = [&](QDialog& dialog) {
        if (dynamic_cast<CTransactionSet*>(&dialog) == nullptr) {
            return 0;
        }
        dialog.show();
        In<QComboBox>(&dialog, "m_pcomboBoxMainType")->setCurrentIndex(1);
        QCoreApplication::processEvents();
        cut = DescribeEachCutText(FindCutTexts(&dialog));
        return 0;
    };
    Button("m_pButton_Transaction_Set")->click();
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    QApplication::setFont(before);
    TakeEvents();
}

}  // namespace atmdialogs
}  // namespace ykremwindow
