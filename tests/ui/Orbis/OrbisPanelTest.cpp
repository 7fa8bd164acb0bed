// The search dialog's device panel: network change, activation, password
// reset, and the activation dialog and worker they use.
#include "OrbisFixture.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "orbis/CActiveDeviceThread.h"
#include "Public/ToolTip/CToolTip.h"
#include "TestDir.h"

namespace kelotest {
namespace {

class OrbisPanelTest : public OrbisFixture {
protected:
    // The dialog with the world's devices listed: rows SN-A, SN-B (inactive)
    // and SN-C; with every filter but the encoders' also SN-STORE.
    std::unique_ptr<QtOrbis> Open(QtOrbis::Filter filter = QtOrbis::FilterEncoder) {
        auto dialog = std::make_unique<QtOrbis>(filter, nullptr);
        Pump();
        return dialog;
    }
    static std::string Text(const std::vector<uint8_t>& bytes, size_t offset, size_t width) {
        std::string text(reinterpret_cast<const char*>(bytes.data()) + offset, width);
        return text.substr(0, text.find('\0'));
    }
    static bool ZeroFrom(const std::vector<uint8_t>& bytes, size_t offset, size_t end) {
        for (size_t i = offset; i < end; ++i) {
            if (bytes[i] != 0) {
                return false;
            }
        }
        return true;
    }
    TestDir m_dir;
};

TEST_F(OrbisPanelTest, PanelFollowsTheSelection) {
    auto all = Open(QtOrbis::FilterAll);
    QtOrbis& dialog = *all;
    auto* modify = Field<QPushButton>(dialog, "pushButtonModifyNetwork");
    auto* address = Field<QLineEdit>(dialog, "lineEditIPAddr");
    EXPECT_FALSE(modify->isEnabled()) << "cleared and off after the start";

    Select(dialog, {RowOf(dialog, "SN-STORE")});
    EXPECT_EQ("192.0.2.50", address->text());
    for (const char* name : {"lineEditIPAddr", "lineEditIPMask", "lineEditPort", "lineEditPort_Password",
                             "pushButtonModifyNetwork", "pushButtonModifyPassword"}) {
        EXPECT_FALSE(Field(dialog, name)->isEnabled()) << name << ": a storage server keeps its network";
    }

    Select(dialog, {RowOf(dialog, "SN-A")});
    EXPECT_TRUE(modify->isEnabled());
    EXPECT_EQ("02:4b:53:00:00:0a", Field<QLineEdit>(dialog, "lineEditMacAddr")->text());
    EXPECT_EQ("10.0.0.2", address->text());
    EXPECT_EQ("8000", Field<QLineEdit>(dialog, "lineEditPort")->text());

    all.reset();  // one search at a time
    auto encoders = Open(QtOrbis::FilterEncoder);
    QtOrbis& search = *encoders;
    auto* activate = Field<QPushButton>(search, "m_pBtnActive2");
    Select(search, {RowOf(search, "SN-B")});
    EXPECT_TRUE(activate->isEnabled());
    EXPECT_FALSE(Field(search, "pushButtonModifyNetwork")->isEnabled());
    EXPECT_FALSE(Field(search, "pushButtonModifyPassword")->isEnabled());
    Select(search, {RowOf(search, "SN-A"), RowOf(search, "SN-B")});
    EXPECT_FALSE(activate->isEnabled());
    EXPECT_TRUE(Field<QLineEdit>(search, "lineEditSerial")->text().isEmpty());
}

TEST_F(OrbisPanelTest, NetworkChangeChecksFieldsAndSendsTheRecord) {
    auto opened = Open();
    QtOrbis& dialog = *opened;
    dialog.OnModifyNetPara();
    EXPECT_EQ((std::vector<QString>{"Please select a device."}), Toasts());

    const int row = RowOf(dialog, "SN-A");
    Select(dialog, {row});
    auto* address = Field<QLineEdit>(dialog, "lineEditIPAddr");
    auto* mask = Field<QLineEdit>(dialog, "lineEditIPMask");
    auto* port = Field<QLineEdit>(dialog, "lineEditPort");
    Field<QLineEdit>(dialog, "lineEditPort_Password")->setText("Pass1234");

    struct Case {
        const char* address;
        const char* mask;
        const char* port;
        const char* tip;  // nullptr: sent
    } cases[] = {
        {"", "255.255.255.0", "8000", "IP address cannot be empty."},
        {"10.0.0", "255.255.255.0", "8000", "IP Address not correct."},
        {"10.0.0.7", "", "8000", "Subnet mask cannot be empty."},
        {"10.0.0.7", "255.0.255.0", "8000", "Subnet Mask not correct."},
        {"10.0.0.7", "255.255.255.0", "1999", "Device port ranges from 2000 to 65535."},
        {"10.0.0.7", "255.255.255.0", "", "Device port ranges from 2000 to 65535."},
        {"10.0.0.7", "255.255.255.0", "65535", nullptr},
        {"10.0.0.8", "255.255.255.0", "2000", nullptr},
    };
    size_t calls = 0;
    for (const Case& c : cases) {
        address->setText(c.address);
        mask->setText(c.mask);
        port->setText(c.port);
        CToolTip::HideTipImmediately();
        dialog.OnModifyNetPara();
        if (c.tip != nullptr) {
            EXPECT_EQ(c.tip, CToolTip::text()) << c.address << " " << c.mask << " " << c.port;
        } else {
            ++calls;
        }
        EXPECT_EQ(calls, simctl::CountCalls("ORBIS_ModifyDeviceNetParam")) << c.address << " " << c.port;
    }
    // The row shows the new address at once, before the search reports it.
    // Checked before any event runs: the search's report of the first change
    // may still be queued and shows 10.0.0.7 until the second one follows.
    EXPECT_EQ("10.0.0.8", Cell(dialog, row, QtOrbisItemModel::ColumnIp));
    EXPECT_EQ("2000", Cell(dialog, row, QtOrbisItemModel::ColumnPort));
    Pump();
    Toasts();
    EXPECT_EQ("10.0.0.8", Cell(dialog, row, QtOrbisItemModel::ColumnIp)) << "the reports settle on the last change";
    UiORBIS_DEVICE_INFO found;
    ASSERT_TRUE(dialog.GetOrbisDeviceInfo(found, "SN-A"));
    EXPECT_STREQ("10.0.0.8", found.szIpv4);
    EXPECT_EQ(2000, found.iPort);

    const std::vector<uint8_t> record = simctl::LastRecordOf("ORBIS_ModifyDeviceNetParam");
    ASSERT_EQ(436u, record.size());
    EXPECT_EQ("10.0.0.8", Text(record, 0, 16));
    EXPECT_EQ("255.255.255.0", Text(record, 16, 16));
    EXPECT_EQ("10.0.0.1", Text(record, 32, 16));
    EXPECT_EQ("fd00::2", Text(record, 48, 128));
    EXPECT_EQ("fd00::1", Text(record, 176, 128));
    EXPECT_EQ(2000, record[304] | record[305] << 8);
    EXPECT_EQ(64, record[306]);
    EXPECT_EQ(2, record[307]);
    EXPECT_EQ(80, record[308] | record[309] << 8);
    EXPECT_TRUE(ZeroFrom(record, 310, 436));
    EXPECT_TRUE(kelotest::CanLoginDevice("10.0.0.8", 2000, "Pass1234"));

    // A refusal is a toast with its row in the event list; nothing moves.
    simctl::FailNextCall("ORBIS_ModifyDeviceNetParam", 17);
    address->setText("10.0.0.9");
    dialog.OnModifyNetPara();
    EXPECT_EQ((std::vector<QString>{"Modify network parameter failed!17"}), Reported());
    EXPECT_EQ("10.0.0.8", Cell(dialog, row, QtOrbisItemModel::ColumnIp));
}

TEST_F(OrbisPanelTest, AnIpv6AddressIsSentWhole) {
    auto opened = Open();
    QtOrbis& dialog = *opened;
    const int row = RowOf(dialog, "SN-A");
    Select(dialog, {row});
    Field<QLineEdit>(dialog, "lineEditIPAddr")->setText("fd00:0:0:0:0:0:0:abcd");
    Field<QLineEdit>(dialog, "lineEditPort_Password")->setText("Pass1234");
    dialog.OnModifyNetPara();
    EXPECT_EQ((std::vector<QString>{"Modify network parameter succeed."}), Toasts());
    const std::vector<uint8_t> record = simctl::LastRecordOf("ORBIS_ModifyDeviceNetParam");
    ASSERT_EQ(436u, record.size());
    EXPECT_EQ("", Text(record, 0, 16));
    EXPECT_EQ("fd00:0:0:0:0:0:0:abcd", Text(record, 48, 128));
    UiORBIS_DEVICE_INFO found;
    ASSERT_TRUE(dialog.GetOrbisDeviceInfo(found, "SN-A"));
    EXPECT_STREQ("fd00:0:0:0:0:0:0:abcd", found.szIpv6);
    EXPECT_STREQ("10.0.0.2", found.szIpv4) << "never cut into the IPv4 field";
}

TEST_F(OrbisPanelTest, ActivationDialogRatesAndLimitsThePassword) {
    Kelo7310::tagDeviceData data;
    struct Case {
        const char* password;
        const char* word;
        bool accepted;
    } cases[] = {
        {"abcdefgh", "", false},
        {"abcd1234", "Weak", true},
        {"abcdEFGH", "Medium", true},
        {"abC1!xyz", "Strong", true},
    };
    for (const Case& c : cases) {
        std::memset(data.UserPwd, 0, sizeof(data.UserPwd));
        CActiveDeviceDialog ask(nullptr, &data);
        kelotest::TypeActivationPassword(ask, c.password);
        EXPECT_EQ(c.word, Field<QLabel>(ask, "m_pLabelLevel")->text()) << c.password;
        CToolTip::HideTipImmediately();
        ask.OnActive();
        EXPECT_EQ(c.accepted, ask.result() == QDialog::Accepted) << c.password;
        EXPECT_EQ(c.accepted ? c.password : "", std::string(data.UserPwd)) << c.password;
        if (!c.accepted) {
            EXPECT_TRUE(CToolTip::text().startsWith("Valid password range [8-16]."));
        }
    }

    CActiveDeviceDialog ask(nullptr, &data);
    auto* password = Field<QLineEdit>(ask, "m_pPasswordLEdit");
    QTest::keyClicks(password, "abcdefgh12345678X");
    EXPECT_EQ("abcdefgh12345678", password->text()) << "no 17th byte";
    password->clear();
    for (int i = 0; i < 9; ++i) {
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
        QCoreApplication::sendEvent(password, &typed);
    }
    EXPECT_EQ(QString::fromUtf8("éééééééé"), password->text()) << "characters of two bytes: eight fit";
    password->setText("abcd1234");
    Field<QLineEdit>(ask, "m_pPasswordVerLEdit")->setText("abcd1235");
    ask.OnActive();
    EXPECT_EQ("The password you typed do not match.", CToolTip::text());
}

TEST_F(OrbisPanelTest, WorkerReportsPositionsAndCodes) {
    using Lists = std::vector<std::vector<unsigned>>;
    const auto run = [](const QList<Kelo7310::tagDeviceData>& devices, int mode,
                        const std::function<void(CActiveDeviceThread&)>& during = nullptr) {
        Lists result;
        int overs = 0;
        {
            CActiveDeviceThread worker(devices, mode);
            QObject::connect(
                &worker, &CActiveDeviceThread::SignalActiveEnd, &worker,
                [&](const QList<unsigned>& ok, const QList<unsigned>& failed, const QList<unsigned>& codes) {
                    result = {{ok.begin(), ok.end()}, {failed.begin(), failed.end()}, {codes.begin(), codes.end()}};
                },
                Qt::DirectConnection);
            QObject::connect(
                &worker, &CActiveDeviceThread::SignalOver, &worker, [&] { ++overs; }, Qt::DirectConnection);
            worker.start();
            if (during) {
                during(worker);
            }
            worker.wait();
        }
        EXPECT_EQ(1, overs);
        return result;
    };
    const auto device = [](const char* serial, const char* address, unsigned short port, const char* password) {
        Kelo7310::tagDeviceData d;
        std::strcpy(d.Identifier, serial);
        std::strcpy(d.Address, address);
        d.Port = port;
        std::strcpy(d.UserPwd, password);
        return d;
    };

    simctl::FailNextCall("ORBIS_ActivateDevice", 7);
    EXPECT_EQ((Lists{{1}, {0}, {7}}), run({device("SN-B", "", 0, "Fresh123"), device("SN-B", "", 0, "Fresh123")}, 1));

    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "d", "address": "10.0.0.4", "activated": false, "serial": "SN-D",
                                       "deviceType": 30 })"));
    simctl::SetCallLatency("ORBIS_ActivateDevice", 1000);
    const Lists stopped =
        run({device("SN-D", "", 0, "Fresh123"), device("SN-X", "", 0, "Fresh123"), device("SN-Y", "", 0, "Fresh123")},
            1, [](CActiveDeviceThread& worker) {
                for (int waited = 0; simctl::LanCallsWaiting() == 0 && waited < 20000; ++waited) {
                    QThread::msleep(1);
                }
                worker.OnStopThread();
                simctl::AdvanceTime(1000);
            });
    EXPECT_EQ((Lists{{0}, {1, 2}, {250, 250}}), stopped);
    simctl::SetCallLatency("ORBIS_ActivateDevice", 0);

    // Through the SDK: a port of 0 is never tried; the record is the SDK's.
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "e", "address": "10.0.0.5", "activated": false, "serial": "SN-E",
                                       "deviceType": 30 })"));
    EXPECT_EQ((Lists{{1}, {0}, {250}}),
              run({device("", "10.0.0.5", 0, "Fresh123"), device("", "10.0.0.5", 8000, "Fresh123")}, 2));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_ActivateDevice"));
    const std::vector<uint8_t> record = simctl::LastRecordOf("NET_DVR_ActivateDevice");
    ASSERT_EQ(128u, record.size());
    EXPECT_EQ(128u, record[0] | record[1] << 8 | record[2] << 16 | static_cast<unsigned>(record[3]) << 24);
    EXPECT_EQ("Fresh123", Text(record, 4, 16));
    EXPECT_TRUE(ZeroFrom(record, 20, 128));
    EXPECT_TRUE(kelotest::CanLoginDevice("10.0.0.5", 8000, "Fresh123"));

    EXPECT_EQ((Lists{{}, {}, {}}), run({}, 1));
    EXPECT_EQ((Lists{{}, {}, {}}), run({device("SN-B", "", 0, "Fresh123")}, 3));
}

TEST_F(OrbisPanelTest, ActivationMarksRowsAndReportsEachDevice) {
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "d", "address": "10.0.0.4", "activated": false, "serial": "SN-D",
                                       "deviceType": 30 })"));
    ASSERT_TRUE(simctl::AddDevice(R"({ "id": "e", "address": "10.0.0.5", "activated": false, "serial": "SN-E",
                                       "deviceType": 30 })"));
    auto opened = Open();
    QtOrbis& dialog = *opened;
    ASSERT_EQ(5, Table(dialog)->rowCount());
    // SN-D was activated behind the table's back: the library refuses it.
    NET_DVR_ACTIVATECFG early{};
    early.dwSize = sizeof(early);
    std::memcpy(early.sPassword, "Other123", 8);
    ASSERT_TRUE(NET_DVR_ActivateDevice("10.0.0.4", 8000, &early));

    m_activate = [](CActiveDeviceDialog& ask) {
        kelotest::TypeActivationPassword(ask, "Fresh123");
        ask.OnActive();
        return ask.result();
    };
    Select(dialog, {RowOf(dialog, "SN-B"), RowOf(dialog, "SN-D"), RowOf(dialog, "SN-E")});
    dialog.OnActiveOrbisBtnClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<QString>{"Activate", "Activating..."}), m_asked);
    const std::vector<QString> toasts = Toasts();
    EXPECT_EQ((std::vector<QString>{"10.0.0.5The device is activated.", "9.0.0.1The device is activated.",
                                    "10.0.0.4Operate failed!(5)"}),
              toasts);
    EXPECT_EQ("Active", Cell(dialog, RowOf(dialog, "SN-B"), QtOrbisItemModel::ColumnSafeStatus));
    EXPECT_EQ("Active", Cell(dialog, RowOf(dialog, "SN-E"), QtOrbisItemModel::ColumnSafeStatus));
    EXPECT_TRUE(kelotest::CanLoginDevice("9.0.0.1", 8000, "Fresh123"));
}

TEST_F(OrbisPanelTest, ResetDialogModesFollowTheAbilityBits) {
    UiORBIS_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    std::strcpy(info.szSerialNo, "SN-C");
    struct Case {
        uint8_t ability;
        COrbisComebackDlg::Mode mode;
        QSize size;
        bool passwordShown;
        bool keyShown;
    } cases[] = {
        {0x60, COrbisComebackDlg::NewPasswordByKey, QSize(), true, true},
        {0x40, COrbisComebackDlg::NewPasswordByKey, QSize(), true, true},
        {0x20, COrbisComebackDlg::DefaultByKey, QSize(413, 180), false, true},
        {0x00, COrbisComebackDlg::DefaultByCode, QSize(413, 100), false, false},
    };
    for (const Case& c : cases) {
        info.byAbility = c.ability;
        COrbisComebackDlg reset(nullptr, &info);
        EXPECT_EQ(c.mode, reset.GetMode()) << int(c.ability);
        if (c.size.isValid()) {
            // The dialog frame keeps a height it cannot go below.
            EXPECT_EQ(QSize(c.size.width(), std::max(c.size.height(), reset.minimumHeight())), reset.size())
                << int(c.ability);
        }
        EXPECT_EQ(c.passwordShown, !Field(reset, "m_pPasswordLEdit")->isHidden()) << int(c.ability);
        EXPECT_EQ(c.keyShown, !Field(reset, "m_pBtnImport")->isHidden()) << int(c.ability);
        EXPECT_EQ(c.mode == COrbisComebackDlg::DefaultByCode, !Field(reset, "m_pLineEditPasswordComeback")->isHidden());
    }

    info.byAbility = 0;
    COrbisComebackDlg byCode(nullptr, &info);
    byCode.OnComebackinfo();
    EXPECT_EQ("Password cannot be empty.", CToolTip::text());
    EXPECT_EQ(0u, simctl::CountCalls("ORBIS_ResetDefaultPasswd"));
    Field<QLineEdit>(byCode, "m_pLineEditPasswordComeback")->setText("SC-9");
    byCode.OnComebackinfo();
    EXPECT_EQ(QDialog::Accepted, byCode.result());
    EXPECT_EQ((std::vector<QString>{"Restore default password succeed."}), Toasts());
    EXPECT_TRUE(kelotest::CanLoginDevice("172.16.5.20", 8000, "12345"));

    info.byAbility = 0x60;
    std::strcpy(info.szSerialNo, "SN-A");
    COrbisComebackDlg refused(nullptr, &info);
    Field<QLineEdit>(refused, "m_pPasswordLEdit")->setText("Newpass12");
    Field<QLineEdit>(refused, "m_pPasswordVerLEdit")->setText("Newpass12");
    simctl::FailNextCall("ORBIS_ResetPasswd", 12);
    refused.OnComebackinfo();
    info.byAbility = 0x20;
    COrbisComebackDlg byKey(nullptr, &info);
    simctl::FailNextCall("ORBIS_ResetPasswd", 12);
    byKey.OnComebackinfo();
    EXPECT_EQ((std::vector<QString>{"Operate failed!(12)", "Restore default password failed!(12)"}), Toasts());
}

TEST_F(OrbisPanelTest, ExportImportAndResetByKeyFile) {
    UiORBIS_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    std::strcpy(info.szSerialNo, "SN-A");
    info.byAbility = 0x60;
    COrbisComebackDlg reset(nullptr, &info);

    const QString folder = QString::fromStdString(m_dir.File(""));
    m_fileAnswer = [&](QFileDialog& chooser) {
        EXPECT_EQ(QStringList{"XML (*.xml)"}, chooser.nameFilters());
        return folder + "key.XML";
    };
    reset.OnExportFile();
    QFile exported(folder + "key.XML.xml");
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    const QByteArray file = exported.readAll();
    exported.close();
    EXPECT_TRUE(file.startsWith("<ResetFile>"));

    simctl::SetNextResetFileLength(300);
    m_fileAnswer = [&](QFileDialog&) { return folder + "long.xml"; };
    reset.OnExportFile();
    EXPECT_EQ(256, QFile(folder + "long.xml").size());
    EXPECT_EQ((std::vector<QString>{"Export completed.", "Export completed."}), Toasts());

    // The key file from the maker's service for the exported reset file.
    QFile key(folder + "device.key");
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write(QByteArray::fromStdString(simctl::ResetKeyFor(file.toStdString())));
    key.close();

    // A path that does not fit the record is refused, never cut.
    const QString tooLong = folder + QString(300 - folder.size(), QLatin1Char('k'));
    m_fileAnswer = [&](QFileDialog&) { return tooLong; };
    reset.OnImportFile();
    EXPECT_TRUE(reset.KeyFilePath().isEmpty());
    m_fileAnswer = [&](QFileDialog&) { return folder + "device.key"; };
    reset.OnImportFile();
    EXPECT_EQ(folder + "device.key", reset.KeyFilePath());
    m_fileAnswer = [&](QFileDialog&) { return QString(); };
    reset.OnImportFile();
    EXPECT_TRUE(reset.KeyFilePath().isEmpty()) << "a cancelled import forgets the earlier one";
    m_fileAnswer = [&](QFileDialog&) { return folder + "device.key"; };
    reset.OnImportFile();
    EXPECT_EQ((std::vector<QString>{"The key file path is too long.", "Importing succeeded.", "Importing succeeded."}),
              Toasts());

    Field<QLineEdit>(reset, "m_pPasswordLEdit")->setText("Newpass12");
    Field<QLineEdit>(reset, "m_pPasswordVerLEdit")->setText("Newpass12");
    reset.OnComebackinfo();
    EXPECT_EQ((std::vector<QString>{"The password is reset."}), Toasts());
    EXPECT_EQ(QDialog::Accepted, reset.result());
    EXPECT_TRUE(kelotest::CanLoginDevice("10.0.0.2", 8000, "Newpass12"));

    const std::vector<uint8_t> record = simctl::LastRecordOf("ORBIS_ResetPasswd");
    ASSERT_EQ(1044u, record.size());
    EXPECT_TRUE(ZeroFrom(record, 0, 256));
    EXPECT_EQ((folder + "device.key").toStdString(), Text(record, 256, 260));
    EXPECT_EQ("Newpass12", Text(record, 516, 16));
    EXPECT_TRUE(ZeroFrom(record, 256 + (folder + "device.key").size(), 516));
    EXPECT_TRUE(ZeroFrom(record, 516 + 9, 1044));
}

TEST_F(OrbisPanelTest, DemoCameraActivatedFromTheSearchLogsIn) {
    LoadLan(simctl::DemoScenarioText().c_str());
    auto opened = Open();
    QtOrbis& dialog = *opened;
    for (const char* serial : {"KS-BX2-20240131", "KS-DM4-20240132", "KS-BX2-20240105"}) {
        EXPECT_GE(RowOf(dialog, serial), 0) << serial;
    }
    EXPECT_LT(RowOf(dialog, "KS-SS16-20240301"), 0) << "storage servers are not encoders";
    const int row = RowOf(dialog, "KS-BX2-20240105");
    ASSERT_EQ("Inactive", Cell(dialog, row, QtOrbisItemModel::ColumnSafeStatus));
    m_activate = [](CActiveDeviceDialog& ask) {
        kelotest::TypeActivationPassword(ask, "Demo6789x");
        ask.OnActive();
        return ask.result();
    };
    Select(dialog, {row});
    dialog.OnActiveOrbisBtnClicked();
    QCoreApplication::processEvents();
    EXPECT_EQ("Active", Cell(dialog, row, QtOrbisItemModel::ColumnSafeStatus));
    EXPECT_TRUE(kelotest::CanLoginDevice("192.0.2.25", 8000, "Demo6789x"));
    // The search reports the change too; the row stays as it is.
    Pump();
    EXPECT_EQ("Active", Cell(dialog, RowOf(dialog, "KS-BX2-20240105"), QtOrbisItemModel::ColumnSafeStatus));
}

}  // namespace
}  // namespace kelotest
