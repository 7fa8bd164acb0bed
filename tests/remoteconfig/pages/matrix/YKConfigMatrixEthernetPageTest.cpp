/*
 * Drives the matrix control panel's Ethernet page against a simulated matrix and checks both what
 * the page shows and what the simulator then holds. A test opens a matrix, runs its body inside
 * RunPanel and calls Visit, which stores the page that the widget accessors search. The device
 * side is checked apart from the page: DeviceBlock reads the record straight from the simulator,
 * and EthernetWrites counts writes in its call log, so a test that counts them clears the log
 * first. Faults are armed in the simulator ahead of the step they should hit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include "Public/Table/CTableView.h"
#include "matrix/CEthernetChannel.h"
#include "remoteconfig/MatrixPanelFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"

namespace {

using YKConfig::CEthernetChannel;
using YKConfig::CTableView;

constexpr int kEthernetPanelPage = 7;
constexpr uint32_t kEthernetRead = 1306;
constexpr uint32_t kEthernetWrite = 1307;

class MatrixEthernetPageTest : public ykremwindow::MatrixPanelFixture {
protected:
    // Stores and returns the page in one step, so a test's null check on this call also covers the
    // accessors below, which search m_page.
    CEthernetChannel* Visit() { return m_page = VisitPanelPage<CEthernetChannel>(kEthernetPanelPage); }
    CTableView* Ports() const { return PageChild<CTableView>(m_page, "m_pTreeviewChannel"); }
    QComboBox* Links() const { return PageChild<QComboBox>(m_page, "m_pCboLink"); }
    QPushButton* ApplyButton() const { return PageChild<QPushButton>(m_page, "m_pBtnApply"); }

    // The ticks of the port rows, "1" for a ticked one.
    std::string Ticks() const {
        // The string is as long as the table has rows: the demo's four ports give "1100", an empty
        // table gives "".
        std::string ticks;
        for (int row = 0; row < Ports()->GetRowCount(); ++row) {
            ticks += Ports()->GetCheckState(row, 0) == Qt::Checked ? '1' : '0';
        }
        return ticks;
    }
    // Ticks or unticks a row as a click on its box does.
    void Tick(int row, bool on) {
        // Goes through the model with the check role, so the page hears of it as an item change.
        // The events are then processed so that work the page queued is done before the next
        // check.
        Ports()->model()->setData(Ports()->model()->index(row, 0), on ? Qt::Checked : Qt::Unchecked,
                                  Qt::CheckStateRole);
        QCoreApplication::processEvents();
    }
    static std::vector<uint8_t> DeviceBlock(const char* id = kMatrixId) {
        std::vector<uint8_t> block;
        // An EXPECT and not an ASSERT, because the function returns a value; after a failed read
        // the caller gets whatever the block holds.
        EXPECT_TRUE(simctl::ReadDeviceConfig(id, kEthernetRead, 0, &block));
        return block;
    }
    static size_t EthernetWrites() {
        size_t writes = 0;
        for (const simctl::CallRecord& call : simctl::CallLog()) {
            // Writes of other commands are logged under the same function name, so the command
            // number is looked for in the detail text.
            if (call.function == "NET_DVR_SetDVRConfig" &&
                call.detail.find(std::to_string(kEthernetWrite)) != std::string::npos) {
                ++writes;
            }
        }
        return writes;
    }

    // A copy of the demo matrix with its own network-application document.
    static void AddEthernetMatrix(const char* id, const char* address, const QString& netApp) {
        const QJsonDocument demo = QJsonDocument::fromJson(QByteArray::fromStdString(simctl::DemoScenarioText()));
        for (const QJsonValue device : demo.object().value(QStringLiteral("devices")).toArray()) {
            QJsonObject copy = device.toObject();
            if (copy.value(QStringLiteral("id")).toString() != QLatin1String(kMatrixId)) {
                continue;
            }
            // The copy gets its own id, address and serial and loses the mac, so it does not
            // repeat the demo's identity.
            copy[QStringLiteral("id")] = QString::fromLatin1(id);
            copy[QStringLiteral("address")] = QString::fromLatin1(address);
            copy[QStringLiteral("serial")] = QStringLiteral("KS-VP3-") + QString::fromLatin1(id);
            copy.remove(QStringLiteral("mac"));
            // Replaces the demo's whole ability list: type 1 comes from a fixture, type 13 is the
            // caller's text.
            QJsonArray abilities;
            abilities.append(QJsonObject{{"type", 1}, {"fixture", "decoder-basic.xml"}});
            abilities.append(QJsonObject{{"type", 13}, {"text", netApp}});
            copy[QStringLiteral("abilities")] = abilities;
            std::string error;
            // A failed ASSERT leaves this helper alone; the calling test runs on and stops at its
            // own check of the opened window.
            ASSERT_TRUE(simctl::AddDevice(QJsonDocument(copy).toJson().toStdString(), &error)) << error;
            return;
        }
        ADD_FAILURE() << "the demo scenario has no matrix";
    }

    CEthernetChannel* m_page = nullptr;
};

TEST_F(MatrixEthernetPageTest, PortsJoinTheSelectedLinkAndApplySendsOnlyWhatTheyChanged) {
    ASSERT_NE(nullptr, OpenMatrix());
    const std::vector<uint8_t> before = DeviceBlock();
    // From byte 4 on there is one byte for each port, holding the number of its link, or 0 for
    // none.
    ASSERT_EQ(44u, before.size());
    EXPECT_EQ(1, before[4]);
    EXPECT_EQ(1, before[5]) << "the demo's ports 1 and 2 form link 1";
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        EXPECT_EQ(QStringList({"1", "2"}), QStringList({Links()->itemText(0), Links()->itemText(1)}));
        EXPECT_EQ(2, Links()->count());
        ASSERT_EQ(4, Ports()->GetRowCount());
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ("NetPort" + std::to_string(row + 1), Ports()->GetText(row, 0).toStdString());
        }
        EXPECT_EQ("1100", Ticks());

        simctl::ClearCallLog();
        Links()->setCurrentIndex(1);
        EXPECT_EQ("0000", Ticks()) << "link 2 has no port";
        Links()->setCurrentIndex(0);
        ApplyButton()->click();
        EXPECT_EQ(0u, EthernetWrites()) << "switching links changes nothing";

        Links()->setCurrentIndex(1);
        // A port belongs to one link at a time: ticking row 0 under link 2 takes it from link 1,
        // which is left with port 2 and shows "0100".
        Tick(0, true);
        Tick(2, true);
        EXPECT_EQ("1010", Ticks());
        Links()->setCurrentIndex(0);
        EXPECT_EQ("0100", Ticks()) << "port 1 left link 1 for link 2";
        Tick(1, false);
        Links()->setCurrentIndex(1);
        EXPECT_EQ("1010", Ticks());
        // Port 3 goes off and on again and port 4 is already off, so these three calls end where
        // they began.
        Tick(2, false);
        Tick(2, true);
        Tick(3, false);
        ApplyButton()->click();
        EXPECT_EQ(1u, EthernetWrites());
        EXPECT_TRUE(TakeEvents().empty());
    }));
    std::vector<uint8_t> expected = before;
    // Ports 1 and 3 end in link 2, ports 2 and 4 in none. All 44 bytes are compared, so a change
    // elsewhere fails too.
    expected[4] = 2;
    expected[5] = 0;
    expected[6] = 2;
    expected[7] = 0;
    EXPECT_EQ(expected, DeviceBlock()) << "only the ports' links change";
}

TEST_F(MatrixEthernetPageTest, CountsAreHeldToEightPortsAndLinks) {
    // The device announces 12 ports and 3 links: the ports are cut to 8 rows, while 3 links are
    // within the limit and stay.
    AddEthernetMatrix("ethernet12", "192.0.2.171",
                      "<NetAppAbility version=\"2.0\"><EthernetChannel><ethernetPortNum>12</ethernetPortNum>"
                      "<ethernetLinkNum>3</ethernetLinkNum></EthernetChannel></NetAppAbility>");
    m_matrix = Open<YKConfig::CMatrixConfig>("192.0.2.171");
    ASSERT_NE(nullptr, m_matrix);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        EXPECT_EQ(8, Ports()->GetRowCount());
        EXPECT_EQ(3, Links()->count());
        EXPECT_EQ("NetPort8", Ports()->GetText(7, 0).toStdString());
    }));
}

TEST_F(MatrixEthernetPageTest, AFailedWriteShowsTheSaveFailureAndKeepsTheTicks) {
    ASSERT_NE(nullptr, OpenMatrix());
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg&) {
        ASSERT_NE(nullptr, Visit());
        Tick(3, true);
        // Armed for the write command, so the visit's read is not touched and the failure meets
        // the Apply below.
        simctl::FailCommand(kMatrixId, kEthernetWrite, simctl::kAnyChannel, 23, 5);
        ApplyButton()->click();
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].find("Error: Save Ethernet channel failed.")) << events[0];
        // The demo's "1100" plus the tick on row 3. The page keeps the edit although byte 7 of the
        // device stays 0.
        EXPECT_EQ("1101", Ticks());
    }));
    EXPECT_EQ(0, DeviceBlock()[7]);
}

TEST_F(MatrixEthernetPageTest, AnUnreadRecordIsShownOnceAndNeverSentUntilAVisitReadsIt) {
    ASSERT_NE(nullptr, OpenMatrix());
    simctl::FailNextCall("NET_DVR_GetDVRConfig", 23, 1000, kEthernetRead);
    ASSERT_TRUE(RunPanel([&](YKConfig::CMainContorlPanelCfg& panel) {
        // Drops what opening the panel reported, so the single event below belongs to the visit.
        TakeEvents();
        simctl::ClearCallLog();
        ASSERT_NE(nullptr, Visit());
        const std::vector<std::string> events = TakeEvents();
        ASSERT_EQ(1u, events.size());
        EXPECT_EQ(0u, events[0].find("Error: Get Ethernet channel failed.")) << events[0];
        EXPECT_FALSE(ApplyButton()->isEnabled());
        EXPECT_EQ(0, Ports()->GetRowCount());
        // click() does nothing on a disabled button, so the slot is called directly to show that
        // the handler itself refuses too.
        m_page->OnSlotApply();
        EXPECT_EQ(0u, EthernetWrites());

        simctl::ClearFaults();
        // The page reads on a visit, so the test has to leave it and come back for a second read.
        ASSERT_EQ(1, panel.ChangePage(0));
        ASSERT_NE(nullptr, Visit());
        EXPECT_TRUE(TakeEvents().empty());
        EXPECT_TRUE(ApplyButton()->isEnabled()) << "the next visit reads again";
        EXPECT_EQ("1100", Ticks());
    }));
}

}  // namespace
