// The zero channel and ATM pages of the device configuration window on the
// simulated demo recorder and ATM recorder, used as an operator uses them.
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/DevicePageSteps.h"
#include "decoder/CZeroOrder.h"
#include "image/CPacketSet.h"
#include "image/CTransactionSet.h"
#include "image/CTriggerSet.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykremwindow {
namespace {

using YKConfig::CZeroOrder;

const int kImageGroup = 16;
const int kZeroItem = 5;
const int kATMGroup = 14;
const int kZeroAtmSystemGroup = 0;
const uint32_t kZeroGet = 1102;
const uint32_t kZeroSet = 1103;
const uint32_t kPreviewGet = 1104;
const uint32_t kPreviewSet = 1105;
const uint32_t kAtmFrame = 0x7F000003;
const char* const kAtmRecorder = "192.0.2.18";
const char* const kAtmId = "atm";

std::vector<uint8_t> Block(const char* device, uint32_t command, int32_t channel) {
    std::vector<uint8_t> block;
    EXPECT_TRUE(simctl::ReadDeviceConfig(device, command, channel, &block));
    return block;
}

// A dialog's part as the bytes the page copies in and out.
template <class Part>
uint8_t* Bytes(Part& part) {
    return reinterpret_cast<uint8_t*>(&part);
}

void Choose(QComboBox* box, int code) {
    box->setCurrentIndex(box->findData(code));
    ASSERT_GE(box->currentIndex(), 0) << code;
}

class ZeroAtmPagesTest : public DeviceConfigWindowFixture {
protected:
    template <class T>
    T* W(const char* name) {
        return Field<T>(m_window, name);
    }
    std::vector<uint8_t> Zero() { return Block(kDemoRecorderId, kZeroGet, 1); }
    std::vector<uint8_t> Preview() { return Block(kDemoRecorderId, kPreviewGet, -1); }
    std::vector<uint8_t> Atm() { return Block(kAtmId, kAtmFrame, -1); }
};

TEST_F(ZeroAtmPagesTest, ZeroChannelShowsTheDeviceAndApplyWritesTheEditedFieldsOnly) {
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kZeroItem, kImageGroup));
    EXPECT_EQ("Zero Channel Settings.", Header());
    EXPECT_EQ(W<QWidget>("m_pPageZeroChannel"), CurrentPage());
    EXPECT_TRUE(W<QWidget>("m_pPageZeroChannel")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>("m_pChkBox_zero_coding")->isChecked());
    EXPECT_EQ(QStringLiteral("1024Kbps"), W<QComboBox>("m_pcomboBox_zero_bitrate")->currentText());
    EXPECT_EQ(QStringLiteral("Full Frame"), W<QComboBox>("m_pcomboBox_zero_rate")->currentText());
    EXPECT_EQ(QStringLiteral("2*2"), W<QComboBox>("m_pcomboBox_zero_mode")->currentText());
    EXPECT_EQ(QStringLiteral("10s"), W<QComboBox>("m_pcomboBox_zero_dwelltime")->currentText());
    EXPECT_EQ(1u, m_window->BasicAbility().m_software.ZeroChanNumber) << "the demo recorder has a zero channel";
    EXPECT_TRUE(TakeEvents().empty());

    const std::vector<uint8_t> zeroBefore = Zero();
    const std::vector<uint8_t> previewBefore = Preview();
    Choose(W<QComboBox>("m_pcomboBox_zero_bitrate"), 23);
    W<QCheckBox>("m_pChkBox_zero_coding")->click();
    EXPECT_FALSE(W<QComboBox>("m_pcomboBox_zero_bitrate")->isEnabled());
    Choose(W<QComboBox>("m_pcomboBox_zero_dwelltime"), 4);
    W<QPushButton>("m_pBtnApplyZero")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ((std::set<size_t>{4, 8}), Differences(zeroBefore, Zero())) << "coding off with the shown rates";
    EXPECT_EQ(0, Zero()[4]);
    EXPECT_EQ(23, Zero()[8]);
    EXPECT_EQ((std::set<size_t>{6}), Differences(previewBefore, Preview()));
    EXPECT_EQ(4, Preview()[6]);
    EXPECT_TRUE(TakeEvents().empty());

    // Only the camera order: the split screen goes alone. The dialog is laid
    // out by the page's unapplied mode.
    simctl::ClearCallLog();
    Choose(W<QComboBox>("m_pcomboBox_zero_mode"), 3);
    int shownMode = -1;
    m_dialogAnswer = [&shownMode](QDialog& dialog) {
        auto* order = dynamic_cast<CZeroOrder*>(&dialog);
        if (order == nullptr) {
            return 0;
        }
        shownMode = order->m_struPreviewCfg.byPreviewNumber;
        order->m_struPreviewCfg.bySwitchSeq[0] = 36;
        order->m_struPreviewCfg.bySwitchSeq[3] = 33;
        return 1;
    };
    W<QPushButton>("m_ppushButton_zero_settings")->click();
    EXPECT_EQ(3, shownMode);
    Choose(W<QComboBox>("m_pcomboBox_zero_mode"), 1);
    const std::vector<uint8_t> previewMid = Preview();
    W<QPushButton>("m_pBtnApplyZero")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, SetCalls(kZeroSet));
    EXPECT_EQ(1u, SetCalls(kPreviewSet));
    EXPECT_EQ((std::set<size_t>{8, 11}), Differences(previewMid, Preview()));
    EXPECT_EQ(1, Preview()[4]) << "the page's mode, not the dialog's";

    // A cancelled dialog leaves the working copy alone: Apply sends nothing.
    simctl::ClearCallLog();
    m_dialogAnswer = [](QDialog& dialog) {
        if (auto* order = dynamic_cast<CZeroOrder*>(&dialog)) {
            order->m_struPreviewCfg.bySwitchSeq[0] = 1;
        }
        return 0;
    };
    W<QPushButton>("m_ppushButton_zero_settings")->click();
    W<QPushButton>("m_pBtnApplyZero")->click();
    EXPECT_EQ(0u, SetCalls(kPreviewSet));
    EXPECT_EQ(0u, SetCalls(kZeroSet));
}

TEST_F(ZeroAtmPagesTest, ZeroChannelReadFailuresAreShownOnceAndFailedRecordsAreNeverWritten) {
    simctl::FailCommand(kDemoRecorderId, kZeroGet, simctl::kAnyChannel, 7);
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kZeroItem, kImageGroup));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get zero channel parameter fail.")) << events[0];
    EXPECT_FALSE(W<QWidget>("m_pPageZeroChannel")->isEnabled());
    // A later good visit brings the page back.
    ASSERT_TRUE(Click(0, kZeroAtmSystemGroup));
    ASSERT_TRUE(Click(kZeroItem, kImageGroup));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(W<QWidget>("m_pPageZeroChannel")->isEnabled());
}

TEST_F(ZeroAtmPagesTest, ZeroChannelWithoutItsPreviewKeepsCodingAndWritesItAlone) {
    simctl::FailCommand(kDemoRecorderId, kPreviewGet, simctl::kAnyChannel, 7);
    ASSERT_NE(nullptr, Open());
    ASSERT_TRUE(Click(kZeroItem, kImageGroup));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get zero channel preview parameter fail.")) << events[0];
    EXPECT_TRUE(W<QWidget>("m_pPageZeroChannel")->isEnabled());
    EXPECT_TRUE(W<QComboBox>("m_pcomboBox_zero_bitrate")->isEnabled());
    EXPECT_FALSE(W<QComboBox>("m_pcomboBox_zero_mode")->isEnabled());
    EXPECT_FALSE(W<QPushButton>("m_ppushButton_zero_settings")->isEnabled());
    simctl::ClearCallLog();
    Choose(W<QComboBox>("m_pcomboBox_zero_bitrate"), 4);
    W<QPushButton>("m_pBtnApplyZero")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(1u, SetCalls(kZeroSet));
    EXPECT_EQ(0u, SetCalls(kPreviewSet));
    EXPECT_EQ(4, Zero()[8]);
}

// A device that reports no zero channel: Apply sends neither record and
// reports no failure, even with both writes bound to be refused.
TEST_F(ZeroAtmPagesTest, ZeroChannelOfADeviceReportingNoneWritesNothingAndSucceeds) {
    const char* const id = "no-zero";
    AddDemoRecorderCopy({{QStringLiteral("id"), QLatin1String(id)},
                         {QStringLiteral("address"), QStringLiteral("192.0.2.170")},
                         {QStringLiteral("serial"), QStringLiteral("KS-NR8-2024no-zero")}});
    simctl::SetAbilityAnswer(id, 1,
                             "<BasicCapability version=\"2.0\"><HardwareCapability><IPChannelNum>8</IPChannelNum>"
                             "</HardwareCapability><SoftwareCapability><ZeroChanNumber>0</ZeroChanNumber>"
                             "</SoftwareCapability></BasicCapability>");
    ASSERT_NE(nullptr, Open("192.0.2.170"));
    ASSERT_EQ(0u, m_window->BasicAbility().m_software.ZeroChanNumber);
    EXPECT_FALSE(TreeIndex(kZeroItem, kImageGroup).isValid()) << "the ability display took the item";
    Visit(kZeroItem, kImageGroup);
    TakeEvents();
    const std::vector<uint8_t> zeroBefore = Block(id, kZeroGet, 1);
    const std::vector<uint8_t> previewBefore = Block(id, kPreviewGet, -1);
    Choose(W<QComboBox>("m_pcomboBox_zero_bitrate"), 23);
    Choose(W<QComboBox>("m_pcomboBox_zero_dwelltime"), 4);
    simctl::FailCommand(id, kZeroSet, simctl::kAnyChannel, 7);
    simctl::FailCommand(id, kPreviewSet, simctl::kAnyChannel, 7);
    simctl::ClearCallLog();
    W<QPushButton>("m_pBtnApplyZero")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, SetCalls(kZeroSet));
    EXPECT_EQ(0u, SetCalls(kPreviewSet));
    EXPECT_TRUE(TakeEvents().empty()) << "no failure shown";
    EXPECT_EQ(zeroBefore, Block(id, kZeroGet, 1));
    EXPECT_EQ(previewBefore, Block(id, kPreviewGet, -1));
}

TEST_F(ZeroAtmPagesTest, AtmShowsTheStoredModeAndApplyWritesItsFields) {
    ASSERT_NE(nullptr, Open(kAtmRecorder));
    ASSERT_TRUE(Click(-1, kATMGroup));
    EXPECT_EQ(W<QWidget>("m_pPageATM"), CurrentPage());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(W<QCheckBox>("m_pcheckBox_EnableATM")->isChecked());
    EXPECT_EQ(0, W<QComboBox>("m_pcomboBox_InputMode")->currentIndex());
    EXPECT_EQ(QStringLiteral("192.0.2.61"), W<QLineEdit>("m_plineEdit_IP")->text());
    EXPECT_TRUE(W<QLineEdit>("m_plineEdit_IP")->isEnabled());
    EXPECT_FALSE(W<QLineEdit>("m_plineEdit_Port")->isEnabled());
    EXPECT_TRUE(W<QLineEdit>("m_plineEdit_Port")->text().isEmpty());
    QComboBox* type = W<QComboBox>("m_pcomboBox_ATM_Type");
    ASSERT_EQ(3, type->count());
    EXPECT_EQ(QStringLiteral("Customize"), type->itemText(2));
    EXPECT_EQ(QStringLiteral("Customize"), type->currentText()) << "the stored type";
    EXPECT_TRUE(W<QPushButton>("m_pButton_Packet_Set")->isEnabled());
    EXPECT_FALSE(W<QComboBox>("m_pcomboBox_ATM_Num")->isEnabled());

    // IP network: its own list, no "Customize", the stored port.
    W<QComboBox>("m_pcomboBox_InputMode")->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("7000"), W<QLineEdit>("m_plineEdit_Port")->text());
    EXPECT_TRUE(W<QLineEdit>("m_plineEdit_IP")->text().isEmpty());
    ASSERT_EQ(1, type->count());
    EXPECT_EQ(QStringLiteral("Transaction Feed IP"), type->currentText());
    EXPECT_FALSE(W<QPushButton>("m_pButton_Packet_Set")->isEnabled());
    W<QLineEdit>("m_plineEdit_Port")->setText(QStringLiteral("7100"));
    W<QComboBox>("m_pcomboBox_InputMode")->setCurrentIndex(0);
    W<QComboBox>("m_pcomboBox_InputMode")->setCurrentIndex(1);
    EXPECT_EQ(QStringLiteral("7000"), W<QLineEdit>("m_plineEdit_Port")->text()) << "refilled from the stored record";

    // A refused port is kept from the device.
    W<QLineEdit>("m_plineEdit_Port")->setText(QString());
    const std::vector<uint8_t> before = Atm();
    W<QPushButton>("m_pBtnApplyATM")->click();
    EXPECT_TRUE(Differences(before, Atm()).empty());

    W<QLineEdit>("m_plineEdit_Port")->setText(QStringLiteral("7100"));
    m_answers.push_back(0);
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    const std::vector<uint8_t> after = Atm();
    for (size_t offset : Differences(before, after)) {
        EXPECT_TRUE(offset == 5 || offset == 184 || offset == 185 || (offset >= 188 && offset < 192)) << offset;
    }
    EXPECT_EQ(1, after[5]);
    EXPECT_EQ(7100, after[184] | after[185] << 8);
    EXPECT_EQ(21, after[188]);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_EQ(0u, events[0].find("? ")) << "the reboot question";
}

TEST_F(ZeroAtmPagesTest, AtmReadFailureIsShownOnceAndTheFrameIsNeverWritten) {
    ASSERT_NE(nullptr, Open(kAtmRecorder));
    // Every read of the frame fails from here on, whoever asks for it.
    simctl::FailNextCall("NET_DVR_GetAtmFrameFormat_V30", 7, 1000);
    simctl::ClearCallLog();
    ASSERT_TRUE(Click(-1, kATMGroup));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size());
    EXPECT_NE(std::string::npos, events[0].find("Get ATM parameter fail.")) << events[0];
    EXPECT_FALSE(W<QWidget>("m_pPageATM")->isEnabled());
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetAtmFrameFormat_V30"));
    EXPECT_TRUE(TakeEvents().empty());

    // A later good visit brings the page back with the device's frame.
    simctl::ClearFaults();
    ASSERT_TRUE(Click(0, kZeroAtmSystemGroup));
    TakeEvents();
    ASSERT_TRUE(Click(-1, kATMGroup));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(W<QWidget>("m_pPageATM")->isEnabled());
    EXPECT_TRUE(W<QCheckBox>("m_pcheckBox_EnableATM")->isChecked());
}

// Without the protocol lists the type box cannot offer the device's type:
// it holds the stored code alone, disabled, and no Apply changes a byte.
TEST_F(ZeroAtmPagesTest, AtmWithoutItsProtocolListsKeepsTheStoredTypeAndWritesNothingUntouched) {
    ASSERT_NE(nullptr, Open(kAtmRecorder));
    simctl::FailNextCall("NET_DVR_GetAtmProtocol", 7, 1000);
    ASSERT_TRUE(Click(-1, kATMGroup));
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << "told once, however often the box is filled";
    EXPECT_NE(std::string::npos, events[0].find("Get ATM protocol failed.")) << events[0];
    EXPECT_NE(std::string::npos, events[0].find("Error code is")) << events[0];
    const std::vector<uint8_t> before = Atm();
    uint32_t storedType = 0;
    std::memcpy(&storedType, &before[188], 4);
    QComboBox* type = W<QComboBox>("m_pcomboBox_ATM_Type");
    ASSERT_EQ(1, type->count());
    EXPECT_EQ(QString::number(storedType), type->currentText());
    EXPECT_FALSE(type->isEnabled());

    simctl::ClearCallLog();
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetAtmFrameFormat_V30"));
    EXPECT_EQ(before, Atm());
    EXPECT_TRUE(TakeEvents().empty()) << "nothing saved, no reboot question";

    // Another mode offers nothing to choose; its edit goes, the type stays.
    W<QComboBox>("m_pcomboBox_InputMode")->setCurrentIndex(1);
    EXPECT_EQ(0, type->count());
    W<QLineEdit>("m_plineEdit_Port")->setText(QStringLiteral("7100"));
    m_answers.push_back(0);
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    const std::vector<uint8_t> after = Atm();
    for (size_t offset : Differences(before, after)) {
        EXPECT_TRUE(offset == 5 || offset == 184 || offset == 185) << offset;
    }
    EXPECT_EQ(7100, after[184] | after[185] << 8);
    EXPECT_EQ(1u, TakeEvents().size()) << "the reboot question, no second failure";
}

TEST_F(ZeroAtmPagesTest, AtmDialogsReturnTheirBlocksOnlyOnConfirmAndOffWritesTheEnableByteOnly) {
    ASSERT_NE(nullptr, Open(kAtmRecorder));
    ASSERT_TRUE(Click(-1, kATMGroup));
    TakeEvents();
    // Each dialog edits the first and last byte of every block it hands
    // back; the transaction dialog also edits its trigger copy, which is only
    // shown there. The trigger dialog runs before it, so the copy it shows
    // is the trigger dialog's.
    int answer = 0;
    int analogChannels = -1;
    int startChannel = -1;
    std::vector<uint8_t> triggerShown;
    m_dialogAnswer = [&](QDialog& dialog) {
        if (auto* packet = dynamic_cast<YKConfig::CPacketSet*>(&dialog)) {
            Bytes(packet->m_struPacketIdentify)[0] = 0x55;
            Bytes(packet->m_struPacketIdentify)[39] = 0x56;
            Bytes(packet->m_struPacketFilter)[0] = 0x65;
            Bytes(packet->m_struPacketFilter)[31] = 0x66;
            return answer;
        }
        if (auto* trigger = dynamic_cast<YKConfig::CTriggerSet*>(&dialog)) {
            analogChannels = trigger->m_iAnalogChanNum;
            startChannel = trigger->m_iStartChan;
            Bytes(trigger->m_struTriggerChan)[0] = 0x44;
            Bytes(trigger->m_struTriggerChan)[79] = 0x45;
            return answer;
        }
        if (auto* transaction = dynamic_cast<YKConfig::CTransactionSet*>(&dialog)) {
            triggerShown.assign(Bytes(transaction->m_struTriggerChan), Bytes(transaction->m_struTriggerChan) + 80);
            Bytes(transaction->m_struCardNo)[0] = 0x71;
            Bytes(transaction->m_struCardNo)[119] = 0x72;
            Bytes(transaction->m_struTradeAction)[0] = 0x77;
            Bytes(transaction->m_struTradeAction)[1007] = 0x78;
            Bytes(transaction->m_struAmount)[0] = 0x79;
            Bytes(transaction->m_struAmount)[119] = 0x7A;
            Bytes(transaction->m_struSerialNo)[0] = 0x7B;
            Bytes(transaction->m_struSerialNo)[119] = 0x7C;
            Bytes(transaction->m_struTriggerChan)[0] = 0x88;
            return answer;
        }
        return 0;
    };
    const auto openDialogs = [this] {
        W<QPushButton>("m_pButton_Packet_Set")->click();
        W<QPushButton>("m_pButton_Channel_Set")->click();
        W<QPushButton>("m_pButton_Transaction_Set")->click();
    };
    const std::vector<uint8_t> before = Atm();
    ASSERT_TRUE(W<QPushButton>("m_pButton_Channel_Set")->isEnabled());

    // Cancelled, they leave the working copy alone: Apply sends nothing.
    simctl::ClearCallLog();
    openDialogs();
    EXPECT_EQ(4, analogChannels) << "the device's analog channels";
    EXPECT_EQ(1, startChannel);
    EXPECT_EQ(std::vector<uint8_t>(before.begin() + 1632, before.begin() + 1712), triggerShown);
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, CallsOf("NET_DVR_SetAtmFrameFormat_V30"));
    EXPECT_TRUE(Differences(before, Atm()).empty());
    EXPECT_TRUE(TakeEvents().empty()) << "nothing saved, nothing asked";

    // Confirmed, each block is taken back whole.
    answer = 1;
    openDialogs();
    EXPECT_EQ(0x44, triggerShown[0]) << "the transaction dialog shows the trigger dialog's edits";
    m_answers.push_back(0);
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    const std::vector<uint8_t> after = Atm();
    EXPECT_EQ((std::set<size_t>{192, 231, 232, 263, 264, 383, 384, 1391, 1392, 1511, 1512, 1631, 1632, 1711}),
              Differences(before, after));
    const struct {
        size_t offset;
        uint8_t value;
    } written[] = {{192, 0x55},  {231, 0x56},  {232, 0x65},  {263, 0x66},  {264, 0x71},  {383, 0x72},  {384, 0x77},
                   {1391, 0x78}, {1392, 0x79}, {1511, 0x7A}, {1512, 0x7B}, {1631, 0x7C}, {1632, 0x44}, {1711, 0x45}};
    for (const auto& byte : written) {
        EXPECT_EQ(byte.value, after[byte.offset]) << byte.offset;
    }
    EXPECT_EQ(1u, TakeEvents().size()) << "the reboot question";

    // Unchecking writes the enable byte alone.
    W<QCheckBox>("m_pcheckBox_EnableATM")->click();
    EXPECT_FALSE(W<QComboBox>("m_pcomboBox_InputMode")->isEnabled());
    EXPECT_FALSE(W<QPushButton>("m_pButton_Packet_Set")->isEnabled());
    EXPECT_EQ(QStringLiteral("192.0.2.61"), W<QLineEdit>("m_plineEdit_IP")->text());
    m_answers.push_back(0);
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ((std::set<size_t>{4}), Differences(after, Atm()));

    // A confirmed dialog dropped by another tree item changes nothing.
    W<QCheckBox>("m_pcheckBox_EnableATM")->click();
    m_dialogAnswer = [](QDialog& dialog) {
        if (auto* packet = dynamic_cast<YKConfig::CPacketSet*>(&dialog)) {
            Bytes(packet->m_struPacketIdentify)[0] = 0x99;
            return 1;
        }
        return 0;
    };
    W<QPushButton>("m_pButton_Packet_Set")->click();
    ASSERT_TRUE(Click(0, kZeroAtmSystemGroup));
    ASSERT_TRUE(Click(-1, kATMGroup));
    EXPECT_FALSE(W<QCheckBox>("m_pcheckBox_EnableATM")->isChecked()) << "the device's state again";
    W<QCheckBox>("m_pcheckBox_EnableATM")->click();
    m_answers.push_back(0);
    W<QPushButton>("m_pBtnApplyATM")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(0x55, Atm()[192]);
    EXPECT_EQ(1, Atm()[4]);
}

}  // namespace
}  // namespace ykremwindow
