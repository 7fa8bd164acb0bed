/*
 * Drives the general network page against a simulated matrix, from reading the record to writing
 * it and offering a reboot. A test prepares the device's record or its failures, calls Host to
 * open the window and build the page, edits fields by object name and presses Apply. Results are
 * then read from three places: the simulator's call log, the record it holds, and the messages and
 * questions collected by TakeEvents. Preparation has to come before Host, because the page reads
 * the record as it is made. Answers to questions are queued in m_answers before the press that
 * raises them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "CMatrixConfig.h"
#include "CutTexts.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "XRNetSDK.h"
#include "matrix/CNetGeneralCfg.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace ykmxnetgeneral {
namespace {

using YKConfig::CMatrixConfig;
using YKConfig::CNetGeneralCfg;

constexpr const char* kMxNetMatrix = "192.0.2.220";
constexpr const char* kMxNetMatrixId = "matrix";
constexpr uint32_t kMxNetRefused = 23;
// Byte offsets into the network record. They are spelled out here so that the stored bytes can be
// checked without going through the page's own code.
constexpr size_t kMxNetTypeAt = 292;
constexpr size_t kMxNetPortAt = 296;
constexpr size_t kMxNetMacAt = 300;
constexpr size_t kMxNetHttpAt = 1406;
constexpr size_t kMxNetIpAt = 4;

size_t MxNetWrites() {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        // The space after 1001 is part of the match; without it a longer command number starting
        // with the same digits would be counted too. The count runs from the last ClearCallLog.
        if (call.function == "NET_DVR_SetDVRConfig" && call.detail.find("command=1001 ") != std::string::npos) {
            ++count;
        }
    }
    return count;
}

uint32_t MxNetWord(const std::vector<uint8_t>& block, size_t at, size_t width) {
    // Only width bytes are copied, so the zero start supplies the upper ones. The width may be at
    // most 4, and the result is right on a machine that stores the low byte first, as the record
    // does.
    uint32_t value = 0;
    std::memcpy(&value, block.data() + at, width);
    return value;
}

// The general network page hosted over the demo matrix's window, which
// binds the matrix model to the matrix login as it opens; the page reads
// the network parameters through the model when it is made.
class MatrixNetGeneralPageTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_treeName = "m_treeView";
    }
    void TearDown() override {
        // The spy watches the page and the page was built on the matrix window, so they go in that
        // order, before the fixture's own teardown runs.
        YKConfig::CToolTip::HideTipImmediately();
        m_rebooted.reset();
        m_page.reset();
        DeviceConfigWindowFixture::TearDown();
    }

    static std::vector<uint8_t> Stored() {
        std::vector<uint8_t> block;
        // Records are looked up by the GET command, also after the page has written with the SET
        // command, so this shows what the device now holds.
        EXPECT_TRUE(simctl::ReadDeviceConfig(kMxNetMatrixId, NET_DVR_GET_NETCFG_V30, 0, &block));
        EXPECT_EQ(sizeof(NET_DVR_NETCFG_V30), block.size());
        return block;
    }
    // The matrix's record with `change` made to it, before anyone reads it.
    template <class Change>
    static void Store(Change change) {
        std::vector<uint8_t> block = Stored();
        // The change functions write at fixed offsets, so the block must have its full size before
        // they run. An ASSERT leaves only this function; callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(sizeof(NET_DVR_NETCFG_V30), block.size());
        change(block);
        ASSERT_TRUE(simctl::WriteDeviceConfig(kMxNetMatrixId, NET_DVR_GET_NETCFG_V30, 0, block));
    }

    void Host() {
        m_matrix = Open<CMatrixConfig>(kMxNetMatrix);
        ASSERT_NE(nullptr, m_matrix);
        // Whatever the window showed and sent while opening is dropped here, so the events and
        // calls a test sees afterwards come from the page.
        TakeEvents();
        simctl::ClearCallLog();
        m_page = std::make_unique<CNetGeneralCfg>(m_matrix);
        m_page->SetDevConfigUnify(m_matrix->GetDevConfigUnify());
        m_page->show();
        QCoreApplication::processEvents();
        // The spy is attached last and counts from zero for the whole test; it is not reset
        // between the cases of a loop.
        m_rebooted = std::make_unique<QSignalSpy>(m_page.get(), &CNetGeneralCfg::SignalReboot);
    }

    QLineEdit* Edit(const char* name) const {
        auto* edit = m_page->findChild<QLineEdit*>(QString::fromLatin1(name));
        // A wrong name is noted as a failure but null is still returned, so callers must name a
        // field that the page has.
        EXPECT_NE(nullptr, edit) << name;
        return edit;
    }
    QPushButton* Apply() const { return m_page->findChild<QPushButton*>(QStringLiteral("m_ApplyNetGeneral")); }
    void PressApply() {
        // A click on a disabled button does nothing in Qt. Tests that expect the button to be
        // disabled therefore call clickedApplyNetGeneral directly.
        Apply()->click();
        QCoreApplication::processEvents();
    }

    CMatrixConfig* m_matrix = nullptr;
    std::unique_ptr<CNetGeneralCfg> m_page;
    std::unique_ptr<QSignalSpy> m_rebooted;
};

TEST_F(MatrixNetGeneralPageTest, ChecksEachFieldInFormOrderAndSendsNothingItRefuses) {
    ASSERT_NO_FATAL_FAILURE(Host());
    const struct {
        const char* field;
        const char* text;
        const char* refused;  // null: passes
    } cases[] = {
        {"m_plineEdit_Address", "", "IP address cannot be Empty."},
        {"m_plineEdit_Address", "224.0.0.1", "IP address is not correct."},
        {"m_plineEdit_Port", "1999", "Port number range from 2000 to 65535."},
        {"m_plineEdit_Port", "2000", nullptr},
        {"m_plineEdit_Port", "65535", nullptr},
        {"m_plineEdit_Mask", "", "Subnet mask address cannot be empty."},
        {"m_plineEdit_Mask", "255.255.255.255", "The device mask is not correct!"},
        {"m_plineEdit_Gateway", "0.0.0.0", nullptr},
        {"m_plineEdit_Gateway", "", "Gateway IP cannot be empty."},
        {"m_plineEdit_Gateway", "192.0.2.300", "Gateway IP is not correct."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
        // Refills the form before each case, so that only the field under test can be at fault;
        // the emptied address of the first case would otherwise be blamed in the later ones.
        // Hiding the tip keeps an earlier message from being taken for this one.
        m_page->ShowNetInfo();
        YKConfig::CToolTip::HideTipImmediately();
        QLineEdit* edit = Edit(c.field);
        edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(c.refused == nullptr, m_page->check());
        if (c.refused != nullptr) {
            EXPECT_EQ(QString::fromLatin1(c.refused), YKConfig::CToolTip::text());
            simctl::ClearCallLog();
            // Apply is pressed for refused values alone. An accepted one such as port 2000 would
            // be written and would raise the reboot question.
            PressApply();
            EXPECT_EQ(0u, MxNetWrites());
        }
    }
    // Refusals show up as tool tips, so no message box may have been collected over all the cases.
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixNetGeneralPageTest, AnUnchangedApplySendsAndShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(Host());
    EXPECT_TRUE(TakeEvents().empty());
    // The button has to be enabled for this test to mean anything: the missing write must come
    // from the unchanged form, not from a click that was ignored.
    EXPECT_TRUE(Apply()->isEnabled());
    PressApply();
    EXPECT_EQ(0u, MxNetWrites());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixNetGeneralPageTest, AnUnlistedTypeAndAStoredHttpPortOfZeroAreKeptAndDoNotBlockApply) {
    ASSERT_NO_FATAL_FAILURE(Store([](std::vector<uint8_t>& block) {
        const uint32_t type = 7;
        std::memcpy(block.data() + kMxNetTypeAt, &type, sizeof(type));
        const uint8_t mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f};
        std::memcpy(block.data() + kMxNetMacAt, mac, sizeof(mac));
        const uint16_t http = 0;
        std::memcpy(block.data() + kMxNetHttpAt, &http, sizeof(http));
    }));
    ASSERT_NO_FATAL_FAILURE(Host());
    auto* nic = m_page->findChild<QComboBox*>(QStringLiteral("m_pComboBox_NIC"));
    ASSERT_NE(nullptr, nic);
    EXPECT_EQ(6, nic->count());
    // Type 7 matches none of the six entries, so the list shows no selection. Apply must take the
    // type from the record, since the list has nothing to give back.
    EXPECT_EQ(-1, nic->currentIndex());
    EXPECT_FALSE(nic->isEnabled());
    EXPECT_EQ(QStringLiteral("0a:1b:2c:3d:4e:5f"), Edit("m_plineEdit_MAC")->text());
    EXPECT_TRUE(Edit("m_plineEdit_MAC")->isReadOnly());
    EXPECT_TRUE(Edit("m_plineEdit_htp")->isHidden());
    EXPECT_EQ(QStringLiteral("0"), Edit("m_plineEdit_htp")->text());
    EXPECT_EQ(QStringLiteral("192.0.2.220"), Edit("m_plineEdit_Address")->text());

    const std::vector<uint8_t> before = Stored();
    Edit("m_plineEdit_Address")->setText(QStringLiteral(" 192.0.2.221 "));
    Edit("m_plineEdit_Port")->setText(QStringLiteral("8010"));
    // The queued 0 declines the reboot question; the write has happened all the same, and the
    // reboot signal must not follow.
    m_answers = {0};
    PressApply();
    EXPECT_EQ(std::vector<std::string>({"? The parameters will take effect after rebooting device, reboot now"}),
              TakeEvents());
    EXPECT_EQ(1u, MxNetWrites());
    const std::vector<uint8_t> after = Stored();
    ASSERT_EQ(before.size(), after.size());
    EXPECT_EQ(7u, MxNetWord(after, kMxNetTypeAt, 4));
    EXPECT_EQ(0u, MxNetWord(after, kMxNetHttpAt, 2));
    EXPECT_EQ(8010u, MxNetWord(after, kMxNetPortAt, 2));
    EXPECT_STREQ("192.0.2.221", reinterpret_cast<const char*>(after.data() + kMxNetIpAt));
    // Everything but the address and the port went back as read.
    std::vector<uint8_t> expected = before;
    // Clearing the 16 bytes supplies the terminator, as just the 11 characters of the trimmed
    // address are copied. The spaces typed around it must not reach the device.
    std::memset(expected.data() + kMxNetIpAt, 0, 16);
    std::memcpy(expected.data() + kMxNetIpAt, "192.0.2.221", 11);
    const uint16_t port = 8010;
    std::memcpy(expected.data() + kMxNetPortAt, &port, sizeof(port));
    EXPECT_EQ(expected, after);
    EXPECT_EQ(0, m_rebooted->count());
}

TEST_F(MatrixNetGeneralPageTest, AFailedWriteIsSentAgainByTheNextApply) {
    ASSERT_NO_FATAL_FAILURE(Host());
    Edit("m_plineEdit_Gateway")->setText(QStringLiteral("192.0.2.254"));
    // Given no count, the failure is used up by the first press, so the second one reaches the
    // device.
    simctl::FailCommand(kMxNetMatrixId, NET_DVR_SET_NETCFG_V30, simctl::kAnyChannel, kMxNetRefused);
    PressApply();
    EXPECT_EQ(std::vector<std::string>({"Information: Apply failed!"}), TakeEvents());
    EXPECT_EQ(1u, MxNetWrites());
    // 1552 is the gateway's offset. The refused text must not be in the device's record, although
    // the form still shows it.
    EXPECT_NE(0, std::strcmp("192.0.2.254", reinterpret_cast<const char*>(Stored().data() + 1552)));

    m_answers = {0};
    PressApply();
    EXPECT_EQ(std::vector<std::string>({"? The parameters will take effect after rebooting device, reboot now"}),
              TakeEvents());
    // The log is not cleared in between, so the counts add up: one refused write, then one
    // accepted. The page may take the new gateway as written only after success; doing so earlier
    // would make this press find no change and send nothing.
    EXPECT_EQ(2u, MxNetWrites());
    EXPECT_STREQ("192.0.2.254", reinterpret_cast<const char*>(Stored().data() + 1552));
    // Written now: the same form has nothing more to send.
    PressApply();
    EXPECT_EQ(2u, MxNetWrites());
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MatrixNetGeneralPageTest, AWrittenChangeRebootsWhenConfirmed) {
    const struct {
        bool refused;
        const char* shown;
        int told;
    } cases[] = {
        {true, "Information: Reboot failed.", 0},
        {false, "Information: Reboot successful.", 1},
    };
    // Each round needs a mask that differs from the one just written, or Apply would find nothing
    // to send and never ask. The masks are paired with the cases by index.
    const char* masks[] = {"255.255.0.0", "255.255.255.128"};
    ASSERT_NO_FATAL_FAILURE(Host());
    for (size_t i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.shown);
        Edit("m_plineEdit_Mask")->setText(QString::fromLatin1(masks[i]));
        if (c.refused) {
            // Only the next reboot call fails, so the second round succeeds without any clean-up.
            simctl::FailNextCall("NET_DVR_RebootDVR", kMxNetRefused);
        }
        simctl::ClearCallLog();
        m_answers = {1};
        PressApply();
        EXPECT_EQ(
            std::vector<std::string>({"? The parameters will take effect after rebooting device, reboot now", c.shown}),
            TakeEvents());
        EXPECT_EQ(1u, MxNetWrites());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
        // The signal count is cumulative, which is why the refused case comes first: 0 after it, 1
        // after the successful reboot.
        EXPECT_EQ(c.told, m_rebooted->count());
    }
}

TEST_F(MatrixNetGeneralPageTest, AnUnreadableRecordIsReportedOnceAndNeverWritten) {
    // The window's own row reads the record first; every read fails.
    simctl::FailCommand(kMxNetMatrixId, NET_DVR_GET_NETCFG_V30, simctl::kAnyChannel, kMxNetRefused, 50);
    ASSERT_NO_FATAL_FAILURE(Host());
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
    // Compares the beginning of the message only, whatever follows it.
    EXPECT_EQ(0u, events[0].find("Error: Get Network Parameters failed.")) << events[0];
    EXPECT_FALSE(m_page->Loaded());
    EXPECT_FALSE(Apply()->isEnabled());
    EXPECT_TRUE(Edit("m_plineEdit_Address")->text().isEmpty());

    // Even with a form that passes, nothing goes to the matrix.
    Edit("m_plineEdit_Address")->setText(QStringLiteral("192.0.2.220"));
    Edit("m_plineEdit_Port")->setText(QStringLiteral("8000"));
    Edit("m_plineEdit_Mask")->setText(QStringLiteral("255.255.255.0"));
    Edit("m_plineEdit_Gateway")->setText(QStringLiteral("0.0.0.0"));
    // With a form that passes the check, the failed read is the one reason left for sending
    // nothing. The slot is called directly because the button is disabled.
    m_page->clickedApplyNetGeneral();
    QCoreApplication::processEvents();
    EXPECT_EQ(0u, MxNetWrites());
    EXPECT_TRUE(TakeEvents().empty());
}

// A matrix that answers part of the record, by its count or by its size
// word: the read failed, as told, and an edited form sends nothing over
// the record's missing bytes. Each page reads anew, since the model keeps
// no part-record; once the matrix answers whole, the next page reads.
TEST_F(MatrixNetGeneralPageTest, APartRecordIsAFailedReadAndNeverWritten) {
    // The whole record is kept so that it can be put back after the loop, when the device has to
    // answer in full again.
    const std::vector<uint8_t> held = Stored();
    simctl::AnswerReadsShort(kMxNetMatrixId, NET_DVR_GET_NETCFG_V30, simctl::kAnyChannel,
                             sizeof(NET_DVR_NETCFG_V30) / 2);
    ASSERT_NO_FATAL_FAILURE(Host());
    for (const bool bySizeWord : {false, true}) {
        SCOPED_TRACE(bySizeWord ? "half a size word" : "half the bytes");
        if (bySizeWord) {
            // The -1 ends the shortened answers, so in the second round all bytes arrive and only
            // the size word at offset 0 is wrong, holding half the struct's size.
            simctl::AnswerReadsShort(kMxNetMatrixId, NET_DVR_GET_NETCFG_V30, simctl::kAnyChannel, -1);
            ASSERT_NO_FATAL_FAILURE(Store([](std::vector<uint8_t>& block) {
                const uint32_t half = sizeof(NET_DVR_NETCFG_V30) / 2;
                std::memcpy(block.data(), &half, sizeof(half));
            }));
            // A new page is needed to trigger a new read; the first round uses the page that Host
            // made.
            m_page = std::make_unique<CNetGeneralCfg>(m_matrix);
        }
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
        EXPECT_EQ(0u, events[0].find("Error: Get Network Parameters failed.")) << events[0];
        EXPECT_FALSE(Apply()->isEnabled());
        Edit("m_plineEdit_Address")->setText(QStringLiteral("192.0.2.229"));
        Edit("m_plineEdit_Port")->setText(QStringLiteral("8000"));
        Edit("m_plineEdit_Mask")->setText(QStringLiteral("255.255.255.0"));
        Edit("m_plineEdit_Gateway")->setText(QStringLiteral("0.0.0.0"));
        m_answers = {0};
        simctl::ClearCallLog();
        m_page->clickedApplyNetGeneral();
        QCoreApplication::processEvents();
        EXPECT_EQ(0u, MxNetWrites());
        EXPECT_TRUE(TakeEvents().empty());
    }
    ASSERT_TRUE(simctl::WriteDeviceConfig(kMxNetMatrixId, NET_DVR_GET_NETCFG_V30, 0, held));
    m_page = std::make_unique<CNetGeneralCfg>(m_matrix);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Apply()->isEnabled());
    EXPECT_EQ(QStringLiteral("192.0.2.220"), Edit("m_plineEdit_Address")->text());
}

// No window of the library hosts the page; one that shows it at the
// program's font fits it as the windows fit their pages: the list of
// interface kinds, 125 px in the form, names its longest kind whole.
TEST_F(MatrixNetGeneralPageTest, AFittedPageReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    // The font is set before Host so that the window and the page are built with it. It belongs to
    // the whole application, so the old one is put back at the end for the tests that follow.
    QApplication::setFont(KeloProgramFont());
    ASSERT_NO_FATAL_FAILURE(Host());
    auto* nic = m_page->findChild<QComboBox*>(QStringLiteral("m_pComboBox_NIC"));
    ASSERT_NE(nullptr, nic);
    const int widest = nic->findText(QStringLiteral("10M/100M/1000M Auto"));
    ASSERT_GE(widest, 0);
    // Selecting the longest kind makes the list draw it, since the search for cut texts is about
    // what the page shows.
    nic->setCurrentIndex(widest);
    YKConfig::CPageStackFitter::FitPage(m_page.get());
    m_page->resize(700, 480);
    QCoreApplication::processEvents();
    const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(m_page.get()));
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    m_page->hide();
    QApplication::setFont(before);
    TakeEvents();
}

}  // namespace
}  // namespace ykmxnetgeneral
