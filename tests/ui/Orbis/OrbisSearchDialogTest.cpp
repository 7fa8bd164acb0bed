// The online device search dialog: the road from the search library's
// reports to the table, the table's order and the choice of devices.
#include "OrbisFixture.h"

#include "orbis/OrbisSearchRules.h"

#include <QPushButton>

namespace kelotest {
namespace {

// A world whose devices are all off the local network, so that the test
// alone decides what the dialog hears.
const char* kOrbisQuietLan = R"({
  "devices": [ { "id": "far", "address": "198.51.100.9", "password": "Pass1234", "deviceType": 31, "lan": false } ]
})";

class OrbisSearchDialogTest : public OrbisFixture {};

TEST(OrbisSearchRulesTest, FiltersSortKeysAndChoices) {
    using namespace OrbisSearchRules;
    struct Case {
        int filter;
        unsigned type;
        bool hidden;
    } cases[] = {
        {Encoders, 0x9F00, true},        {Encoders, 0x6010, true},   {Encoders, 0x6FFF, true},
        {Encoders, 0x40000, true},       {Encoders, 0x9E00, true},   {Encoders, 182, true},
        {Encoders, 0x7000, false},       {Encoders, 31, false},      {Encoders, 0x9F01, false},
        {StorageServers, 0x9F00, false}, {StorageServers, 31, true}, {OtherDevices, 0x6005, false},
        {OtherDevices, 0x6010, true},    {OtherDevices, 45, false},  {AllDevices, 0x40000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.hidden, NeedFilter(c.filter, c.type)) << c.filter << " " << std::hex << c.type;
    }

    EXPECT_EQ("010001020003", IpSortKey("10.1.20.3"));
    EXPECT_LT(IpSortKey("9.0.0.1"), IpSortKey("10.0.0.2"));
    EXPECT_LT(IpSortKey("10.0.0.2"), IpSortKey("172.16.5.20"));
    EXPECT_EQ("000000000000", IpSortKey(""));
    EXPECT_EQ("000000000000", IpSortKey("fd00::2")) << "four numbers in every case";
    EXPECT_EQ("001000000000", IpSortKey("1x.y"));

    EXPECT_EQ("001", RowId(0));
    EXPECT_EQ("012", RowId(11));
    EXPECT_EQ((QList<int>{5, 2}), ChosenRows({2, 5}, [](int) { return false; }));
    EXPECT_EQ((QList<int>{7, 1}), ChosenRows({7, 1, 4}, [](int row) { return row == 4; }));
    EXPECT_TRUE(IsNetworkLocked(0x9F00));
    EXPECT_TRUE(IsNetworkLocked(0x9D00));
    EXPECT_FALSE(IsNetworkLocked(0xA000));
}

TEST_F(OrbisSearchDialogTest, RowsFollowReportsAndRenumber) {
    LoadLan(kOrbisQuietLan);
    QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
    Pump();
    ASSERT_EQ(0, Table(dialog)->rowCount());
    EXPECT_EQ(8, Table(dialog)->columnCount());

    Deliver(dialog, Report(ORBIS_REPORT_ONLINE, "SN-1", "10.0.0.1"));
    Deliver(dialog, Report(ORBIS_REPORT_ONLINE, "SN-2", "10.0.0.2", 31, 8000, true));
    EXPECT_EQ((std::vector<QString>{"001", "002"}), Column(dialog, QtOrbisItemModel::ColumnId));
    EXPECT_EQ((std::vector<QString>{"Active", "Inactive"}), Column(dialog, QtOrbisItemModel::ColumnSafeStatus));
    Deliver(dialog, Report(ORBIS_REPORT_OFFLINE, "SN-1", ""));
    EXPECT_EQ((std::vector<QString>{"001"}), Column(dialog, QtOrbisItemModel::ColumnId));
    EXPECT_EQ((std::vector<QString>{"SN-2"}), Column(dialog, QtOrbisItemModel::ColumnSerial));

    // A device heard twice has two rows; one goodbye takes both.
    Deliver(dialog, Report(ORBIS_REPORT_ONLINE, "SN-3", "10.0.0.3"));
    Deliver(dialog, Report(ORBIS_REPORT_RESTART, "SN-3", "10.0.0.3"));
    EXPECT_EQ(3, Table(dialog)->rowCount());
    EXPECT_EQ(3, dialog.FoundDevices().size());
    Deliver(dialog, Report(ORBIS_REPORT_OFFLINE, "SN-3", ""));
    EXPECT_EQ((std::vector<QString>{"SN-2"}), Column(dialog, QtOrbisItemModel::ColumnSerial));
    EXPECT_EQ(2, dialog.FoundDevices().size()) << "one record per goodbye";

    // An update rewrites the row in place, its ID kept.
    Deliver(dialog, Report(ORBIS_REPORT_CHANGED, "SN-2", "10.0.0.20", 31, 8010, false));
    EXPECT_EQ("10.0.0.20", Cell(dialog, 0, QtOrbisItemModel::ColumnIp));
    EXPECT_EQ("8010", Cell(dialog, 0, QtOrbisItemModel::ColumnPort));
    EXPECT_EQ("Active", Cell(dialog, 0, QtOrbisItemModel::ColumnSafeStatus));
    EXPECT_EQ("001", Cell(dialog, 0, QtOrbisItemModel::ColumnId));
}

TEST_F(OrbisSearchDialogTest, BrokenAndForeignReportsAddNoRow) {
    LoadLan(kOrbisQuietLan);
    QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
    Pump();

    OrbisDataCallBack(nullptr, &dialog);
    Deliver(dialog, Report(5, "SN-5", "10.0.0.5"));
    ORBIS_DEVICE_INFO garbage;
    std::memset(&garbage, 'A', sizeof(garbage));
    garbage.iResult = ORBIS_REPORT_ONLINE;
    garbage.dwDeviceType = 31;
    Deliver(dialog, garbage);
    // The event number alone does not make a report.
    QCoreApplication::postEvent(&dialog, new QEvent(static_cast<QEvent::Type>(1100)));
    QCoreApplication::processEvents();
    EXPECT_EQ(0, Table(dialog)->rowCount());

    // A serial number filling its field shows whole, and nothing past it is
    // read: the record reaches the callback from the search thread's heap.
    std::vector<uint8_t> full = simctl::LanReportOf("far");
    EXPECT_TRUE(full.empty());
    ORBIS_DEVICE_INFO wide = Report(ORBIS_REPORT_ONLINE, "", "10.0.0.9");
    std::memset(wide.szSerialNO, 'S', sizeof(wide.szSerialNO));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&wide);
    simctl::InjectLanReport(std::vector<uint8_t>(bytes, bytes + sizeof(wide)));
    Pump();
    ASSERT_EQ(1, Table(dialog)->rowCount());
    EXPECT_EQ(QString(48, QLatin1Char('S')), Cell(dialog, 0, QtOrbisItemModel::ColumnSerial));
}

TEST_F(OrbisSearchDialogTest, FiltersDecideRowsAndColumns) {
    LoadLan(kOrbisQuietLan);
    {
        QtOrbis encoders(QtOrbis::FilterEncoder, nullptr);
        Pump();
        for (uint32_t type : {0x9F00u, 0x6010u, 0x6FFFu, 0x40000u, 0x7000u}) {
            Deliver(encoders,
                    Report(ORBIS_REPORT_ONLINE, QString::number(type).toLatin1().constData(), "10.0.0.1", type));
        }
        EXPECT_EQ((std::vector<QString>{QString::number(0x7000)}), Column(encoders, QtOrbisItemModel::ColumnSerial));
    }
    Kelo7310::tagNVRData server;
    std::strcpy(server.Name, "store");
    std::strcpy(server.Address, "10.0.0.50");
    std::strcpy(server.Identifier, "SN-STORE");
    auto* servers_ =
        dynamic_cast<NVRModel*>(Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kNVRModel));
    ASSERT_TRUE(servers_->AddNVR(Nvrs()->CreateNVR(server)));
    QtOrbis servers(QtOrbis::FilterStorageServer, nullptr);
    Pump();
    EXPECT_EQ(7, Table(servers)->columnCount());
    EXPECT_TRUE(View(servers)->isColumnHidden(QtOrbisItemModel::ColumnSafeStatus));
    Deliver(servers, Report(ORBIS_REPORT_ONLINE, "SN-CAM", "10.0.0.1", 31));
    Deliver(servers, Report(ORBIS_REPORT_ONLINE, "SN-STORE", "10.0.0.50", 0x9F00));
    Deliver(servers, Report(ORBIS_REPORT_ONLINE, "SN-OTHER", "10.0.0.51", 0x9F00));
    EXPECT_EQ((std::vector<QString>{"SN-STORE", "SN-OTHER"}), Column(servers, QtOrbisItemModel::ColumnSerial));
    EXPECT_EQ((std::vector<QString>{"Yes", "No"}), Column(servers, QtOrbisItemModel::ColumnAdded));
}

TEST_F(OrbisSearchDialogTest, BeAddedComparesAddressAndPortExactly) {
    LoadLan(kOrbisQuietLan);
    auto* devices = dynamic_cast<DeviceModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    ASSERT_TRUE(devices->AddDevice(AddByIP("cam", "10.0.0.2", 8000), false));
    ASSERT_TRUE(devices->AddDevice(AddByIP("named", "cam.example", 8000), false));
    QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
    Pump();
    Deliver(dialog, Report(ORBIS_REPORT_ONLINE, "SN-1", "10.0.0.2", 31, 8000));
    Deliver(dialog, Report(ORBIS_REPORT_ONLINE, "SN-2", "10.0.0.2", 31, 8001));
    Deliver(dialog, Report(ORBIS_REPORT_ONLINE, "SN-3", "10.0.0.3", 31, 8000));
    EXPECT_EQ((std::vector<QString>{"Yes", "No", "No"}), Column(dialog, QtOrbisItemModel::ColumnAdded));
    EXPECT_TRUE(Table(dialog)->item(0, QtOrbisItemModel::ColumnAdded)->data(QtOrbisItemModel::kAddedRole).toBool());
}

TEST_F(OrbisSearchDialogTest, SortingByAddressIsNumericAndToggles) {
    LoadLan(kOrbisQuietLan);
    QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
    Pump();
    for (const char* ip : {"10.0.0.2", "172.16.5.20", "9.0.0.1"}) {
        Deliver(dialog, Report(ORBIS_REPORT_ONLINE, ip, ip));
    }
    QHeaderView* header = View(dialog)->header();
    header->setSortIndicator(QtOrbisItemModel::ColumnIp, Qt::AscendingOrder);
    dialog.SortTable(QtOrbisItemModel::ColumnIp);
    EXPECT_EQ((std::vector<QString>{"9.0.0.1", "10.0.0.2", "172.16.5.20"}), Column(dialog, QtOrbisItemModel::ColumnIp));
    header->setSortIndicator(QtOrbisItemModel::ColumnIp, Qt::DescendingOrder);
    dialog.SortTable(QtOrbisItemModel::ColumnIp);
    EXPECT_EQ((std::vector<QString>{"172.16.5.20", "10.0.0.2", "9.0.0.1"}), Column(dialog, QtOrbisItemModel::ColumnIp));
    // Sorting leaves the IDs as they were given.
    EXPECT_EQ((std::vector<QString>{"002", "001", "003"}), Column(dialog, QtOrbisItemModel::ColumnId));
}

TEST_F(OrbisSearchDialogTest, ChoosingTakesNewDevicesFromTheBottomUp) {
    LoadLan(kOrbisQuietLan);
    auto* devices = dynamic_cast<DeviceModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    ASSERT_TRUE(devices->AddDevice(AddByIP("cam", "10.0.0.3", 8000), false));
    QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
    Pump();
    for (int i = 0; i < 6; ++i) {
        const std::string serial = "SN-" + std::to_string(i);
        const std::string ip = "10.0.0." + std::to_string(i);
        Deliver(dialog, Report(ORBIS_REPORT_ONLINE, serial.c_str(), ip.c_str()));
    }

    dialog.OnSelectDev();
    EXPECT_EQ((std::vector<QString>{"Please select a device."}), Toasts());

    Select(dialog, {3});
    dialog.OnSelectDev();
    EXPECT_EQ((std::vector<QString>{"This device already exist."}), Toasts());
    EXPECT_TRUE(m_asked.empty());

    m_questionAnswer = 0;
    Select(dialog, {2, 3, 5});
    dialog.OnSelectDev();
    EXPECT_EQ((std::vector<QString>{"Information"}), m_asked);
    EXPECT_NE(QDialog::Accepted, dialog.result());

    m_questionAnswer = 1;
    Select(dialog, {2, 5});
    dialog.OnSelectDev();
    ASSERT_EQ(2, dialog.ChosenDevices().size());
    EXPECT_STREQ("SN-5", dialog.ChosenDevices()[0].szSerialNo);
    EXPECT_STREQ("SN-2", dialog.ChosenDevices()[1].szSerialNo);
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(1u, simctl::CountCalls("ORBIS_Stop")) << "finishing stops the search";
    EXPECT_FALSE(simctl::LanSearchRunning());
}

TEST_F(OrbisSearchDialogTest, RefusedStartLeavesAWorkingDialog) {
    simctl::FailNextCall("ORBIS_Start_V30", 12);
    {
        QtOrbis dialog(QtOrbis::FilterEncoder, nullptr);
        Pump();
        EXPECT_EQ(0, Table(dialog)->rowCount());
        EXPECT_EQ(0u, simctl::CountCalls("ORBIS_SendInquiry"));
        Field<QPushButton>(dialog, "pushButtonCancel")->click();
        EXPECT_EQ(QDialog::Rejected, dialog.result());
    }
    EXPECT_EQ(1u, simctl::CountCalls("ORBIS_Stop"));
}

TEST_F(OrbisSearchDialogTest, TheSearchFindsTheWorldsDevices) {
    QtOrbis dialog(QtOrbis::FilterAll, nullptr);
    Pump();
    EXPECT_EQ((std::vector<QString>{"SN-A", "SN-B", "SN-C", "SN-STORE"}),
              Column(dialog, QtOrbisItemModel::ColumnSerial));
    EXPECT_EQ(1u, simctl::CountCalls("ORBIS_SendInquiry"));

    // The device leaves; the periodic search tells within 15 seconds.
    ASSERT_TRUE(simctl::DropConnection("c"));
    simctl::AdvanceTime(15000);
    Pump();
    EXPECT_EQ((std::vector<QString>{"SN-A", "SN-B", "SN-STORE"}), Column(dialog, QtOrbisItemModel::ColumnSerial));
    EXPECT_EQ((std::vector<QString>{"001", "002", "003"}), Column(dialog, QtOrbisItemModel::ColumnId));
}

}  // namespace
}  // namespace kelotest
