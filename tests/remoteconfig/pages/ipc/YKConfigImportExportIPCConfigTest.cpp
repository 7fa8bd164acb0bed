/*
 * Runs the import and export of a recorder's IP camera list through the real dialog, against
 * simulated recorders on a clock that moves only when a case moves it. A case writes a sheet or
 * sets a script for the device and then presses a button; the click blocks in the busy dialog,
 * which the fixture answers by stepping the clock until the transfer ends. Labels, recorded
 * events, SDK call counts and the group record read back from the device are then compared.
 * Scripts, limits and cancel times therefore have to be set before the click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CDevConfigUnify.h"
#include "CPageContext.h"
#include "CutTexts.h"
#include "Public/ProgramFont.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"
#include "ipc/CImportExportIPCConfig.h"
#include "xrnetsdk/NetSdkIpcList.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/RecordingPageServices.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimTransferControl.h"
#include "system/CSystemMaintenance.h"

namespace ykimportexportipc {
namespace {

using YKConfig::CImportExportIPCConfig;
using YKConfig::CPathComboBox;
using YKConfig::CTimerFactory;

const int64_t kIpcListDialogHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC
constexpr uint32_t kIpcListDialogImport = 6172;
constexpr int kIpcListDialogMaintenance = 3;
const char* const kIpcListCopyAddress = "192.0.2.17";
const char* const kIpcListCopyId = "recorder-copy";

// One step of the held clock: the simulated devices answer what is due,
// the widget timers fire, and the reports queued for the GUI thread arrive.
void IpcListDialogStep(int ms) {
    // The order matters. The first wait lets work already begun finish at the old time, the second
    // lets the devices queue what the new time made due, and only then does the GUI thread take
    // its events. Without the second wait a report could slip into the next step and shift the
    // measured times.
    simctl::WaitIdle();
    CTimerFactory::AdvanceClock(static_cast<uint64_t>(ms));
    simctl::WaitIdle();
    QCoreApplication::processEvents();
}

QByteArray IpcListDialogSheet(const QString& type, const QString& language, const std::vector<QStringList>& rows) {
    QByteArray xml =
        "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"><Worksheet ss:Name=\"IPC\"><Table>\n";
    // The type and the captions take sheet rows 1 and 2, so data row i, counted from 0, is sheet
    // row i + 3. The rejection texts count in sheet rows: data row 6 is reported as row 9.
    std::vector<QStringList> all = {
        {type, language},
        {"No.", "IP Address/Domain", "Port", "Protocol", "User Name", "Password", "Channel No.", "Transport Protocol"}};
    all.insert(all.end(), rows.begin(), rows.end());
    for (const QStringList& row : all) {
        xml += "<Row>";
        for (const QString& cell : row) {
            // Escaping keeps a cell with an ampersand or an angle bracket from breaking the XML,
            // so a sheet is malformed only where a case writes it so by hand.
            xml += "<Cell><Data ss:Type=\"String\">" + cell.toHtmlEscaped().toUtf8() + "</Data></Cell>";
        }
        xml += "</Row>\n";
    }
    return xml + "</Table></Worksheet></Workbook>\n";
}

// Eight good rows, cameras at 198.51.100.1 to .8.
std::vector<QStringList> IpcListDialogRows() {
    std::vector<QStringList> rows;
    for (int i = 1; i <= 8; ++i) {
        // The cells follow the order of the captions in the sheet. Row i ends up in channel slot i
        // - 1, which is how the cases find a camera again in the group record.
        rows.push_back(
            {QString::number(i), QStringLiteral("198.51.100.%1").arg(i), "8000", "0", "admin", "Cam12345", "1", "0"});
    }
    return rows;
}

// EXPECT is used because ASSERT cannot leave a function that returns a value. A file that does not
// open gives no XML, so the error check at the end fails too and the caller gets an empty list.
std::vector<QStringList> IpcListDialogRowsOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QStringList> rows;
    QXmlStreamReader xml(file.readAll());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Row")) {
            rows.emplace_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("Data") && !rows.empty()) {
            // An empty Data element still adds an empty string, so the cells keep their column: an
            // exported row without a password has "" at index 5. Data outside a row is passed
            // over.
            rows.back() << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError());
    return rows;
}

// Bytes of a group record by offset: entry d at 84 + 296 d, channel j's
// stream mode at 19028 + 496 j (kind at 0, IP channel from 4).
struct IpcListDialogGroup {
    std::vector<uint8_t> bytes;
    // Returns the device number, which counts from 1, or 0 when the slot has no camera or its
    // source kind is not 0. Low byte 1 and high byte 1 make 257.
    int Device(int slot) const {
        const size_t mode = 19028 + static_cast<size_t>(slot) * 496;
        const int id = bytes[mode + 5] | (bytes[mode + 7] << 8);
        return bytes[mode] == 0 ? id : 0;
    }
    // A text that fills its field has no terminator, so the length is bounded by the field's
    // width.
    std::string Text(size_t offset, size_t width) const {
        const char* start = reinterpret_cast<const char*>(bytes.data() + offset);
        return std::string(start, strnlen(start, width));
    }
    // The slot has to be bound. With device number 0 the entry index would be -1 and the offset
    // would lie before the record.
    std::string Address(int slot) const { return Text(84 + static_cast<size_t>(Device(slot) - 1) * 296 + 116, 16); }
    // A bound channel's camera entry and channel entry, the password bytes
    // and the online flag (the camera answering right now) left out.
    std::vector<uint8_t> Bound(int slot) const {
        // The cuts fall at 36 and 52, around the 16 password bytes, and at 5 in the stream mode,
        // after the online flag at 4. The device number stays in, so the binding is compared as
        // well. A bound slot gives 36 + 244 + 491 = 771 bytes and an unbound one none, so two
        // unbound slots compare equal.
        std::vector<uint8_t> out;
        if (Device(slot) == 0) {
            return out;
        }
        const size_t dev = 84 + static_cast<size_t>(Device(slot) - 1) * 296;
        out.insert(out.end(), bytes.begin() + dev, bytes.begin() + dev + 36);
        out.insert(out.end(), bytes.begin() + dev + 52, bytes.begin() + dev + 296);
        const size_t mode = 19028 + static_cast<size_t>(slot) * 496;
        out.insert(out.end(), bytes.begin() + mode + 5, bytes.begin() + mode + 496);
        return out;
    }
};

// Owns the hub and the dialog of a case and answers the modal dialogs that open while a button is
// being clicked. The busy settings are read when such a dialog opens, so a case can change them
// between two transfers.
class ImportExportIpcTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        simctl::SetTime(kIpcListDialogHeldAt);
        // The handler runs inside the click that opened the dialog, and what it returns is the
        // dialog's result. A case that needs to act on another dialog replaces it and hands the
        // busy ones on to AnswerBusy.
        m_dialogAnswer = [this](QDialog& dialog) { return AnswerBusy(dialog); };
    }
    void TearDown() override {
        // The dialog goes first because it holds a bare pointer to the hub. The tip is shared by
        // the whole program and would otherwise reach the next case. The open sessions and
        // transfers are counted last, when everything that could still close one is gone.
        m_dialog.reset();
        m_hub.reset();
        YKConfig::CToolTip::HideTipImmediately();
        ZUL_Clock_UseReal();
        DeviceConfigWindowFixture::TearDown();
        EXPECT_EQ(0, simctl::OpenLongSessions()) << "an import was left open";
        EXPECT_EQ(0, simctl::OpenTransfers()) << "a download was left open";
    }

    // The dialog on a hub of the recorder's login, as the maintenance page
    // hands it over.
    CImportExportIPCConfig* Dialog(const char* address = kDemoRecorder) {
        // An earlier dialog is destroyed before its hub is replaced, so a case may call this again
        // to change recorders. The pointer returned belongs to m_dialog and is dead after the next
        // call or a reset.
        m_dialog.reset();
        m_hub = std::make_unique<YKConfig::CDevConfigUnify>(1);
        const int login = LoginTo(address);
        EXPECT_GE(login, 0);
        m_hub->SetUserID(login);
        m_dialog = std::make_unique<CImportExportIPCConfig>(nullptr);
        m_dialog->SetDevConfigUnify(m_hub.get());
        return m_dialog.get();
    }

    // The busy dialog, stepped 100 ms at a time until it closes, for at most
    // m_busyMs; at m_cancelAtMs the operator presses its Cancel.
    int AnswerBusy(QDialog& dialog) {
        auto* busy = dynamic_cast<YKConfig::ChaseDialog*>(&dialog);
        // Any other dialog is recorded by its class name and closed with 0, so one that opens
        // unexpectedly shows up in the event list instead of blocking the case.
        if (busy == nullptr) {
            m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
            return 0;
        }
        m_events.push_back("busy " + dialog.windowTitle().toStdString());
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"));
        EXPECT_TRUE(cancel != nullptr && !cancel->isHidden()) << "a way out";
        // The limit keeps a transfer that never ends from hanging the case. When it runs out, or
        // is 0 from the start, the dialog returns its current result without Cancel being pressed,
        // which leaves the transfer running.
        for (int ms = 0; ms < m_busyMs && dialog.result() != QDialog::Accepted; ms += 100) {
            // The check comes before the step, so a cancel at 1400 follows 14 full steps. The
            // value has to be a multiple of 100 to be met.
            if (ms == m_cancelAtMs) {
                if (m_beforeCancel) {
                    m_beforeCancel();
                }
                dialog.reject();
                return dialog.result();
            }
            IpcListDialogStep(100);
            // Counts the step just made, so 1000 means that the transfer ended within the tenth
            // step. A dialog whose limit is 0 leaves the old value.
            m_busyElapsedMs = ms + 100;
        }
        return dialog.result();
    }

    QString File(const char* name) const { return QDir(m_folder.path()).filePath(QString::fromLatin1(name)); }
    QString Write(const char* name, const QByteArray& bytes) const {
        const QString path = File(name);
        QFile file(path);
        // Truncating lets the cases reuse one name for sheets of different length. The file is
        // closed on return, so its bytes are on disk before the dialog opens the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    template <class W>
    static W* Child(QWidget* dialog, const char* name) {
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        // Names a missing widget in the output before a caller uses the null pointer.
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    static void SetPath(CPathComboBox* box, const QString& path) {
        // Clearing first leaves exactly one path in the box, so index 0 is the new path even after
        // earlier transfers.
        box->ClearAll();
        box->addItem(path);
        box->setCurrentIndex(0);
    }
    void Import(const QString& path) {
        SetPath(Child<CPathComboBox>(m_dialog.get(), "m_pcomboBox_Import"), path);
        // The click returns when the busy dialog has closed, so the label and the events can be
        // checked right after this call. The events processed next are those still queued at that
        // moment.
        Child<QPushButton>(m_dialog.get(), "m_ppushButton_Import")->click();
        QCoreApplication::processEvents();
    }
    void Export(const QString& path) {
        SetPath(Child<CPathComboBox>(m_dialog.get(), "m_pcomboBox_Export"), path);
        Child<QPushButton>(m_dialog.get(), "m_ppushButton_Export")->click();
        QCoreApplication::processEvents();
    }
    std::string ImportLabel() const { return Child<QLabel>(m_dialog.get(), "label_ImportState")->text().toStdString(); }
    std::string ExportLabel() const { return Child<QLabel>(m_dialog.get(), "label_ExportState")->text().toStdString(); }
    static IpcListDialogGroup Group(const char* device = kDemoRecorderId) {
        // Reads the simulated device itself and not what the dialog believes. The result is a
        // snapshot, so a case can keep one from before a transfer.
        IpcListDialogGroup group;
        EXPECT_TRUE(simctl::ReadDeviceConfig(device, 1062, 0, &group.bytes));
        return group;
    }

    QTemporaryDir m_folder;
    // Declared before the dialog, so that the dialog is destroyed first here too.
    std::unique_ptr<YKConfig::CDevConfigUnify> m_hub;
    std::unique_ptr<CImportExportIPCConfig> m_dialog;
    // The longest time in held milliseconds that a busy dialog is stepped. It has to exceed the
    // time of the end or the cancel a case waits for.
    int m_busyMs = 10000;
    // The loop counts from 0, so -1 means that no one presses Cancel.
    int m_cancelAtMs = -1;
    int m_busyElapsedMs = 0;
    // Runs right before Cancel, to bring about something the dialog has not yet been told.
    std::function<void()> m_beforeCancel;
};

// The dialog reaches the SDK only through its context's services: a stand-in
// there is what the transfers talk to, and the SDK itself is never asked.
TEST_F(ImportExportIpcTest, TheTransfersGoThroughTheContextsServices) {
    CImportExportIPCConfig* dialog = Dialog();
    auto stub = std::make_shared<kelotest::CRecordingPageServices>();
    // The import fails at its start, so it leaves one call and no stop. The export is told 2, in
    // progress, and then 1, done, which accounts for the two state calls before the stop.
    stub->sessionRefused = true;
    stub->downloadStates = {2, 1};
    YKConfig::CPageContext context(m_hub.get());
    context.SetServices(stub);
    dialog->SetPageContext(context);
    const std::string user = std::to_string(m_hub->GetUserID());
    // Cleared after the login, so the counts at the end cover the transfers alone.
    simctl::ClearCallLog();

    Import(Write("list.xls", IpcListDialogSheet("2201", "English", IpcListDialogRows())));
    EXPECT_EQ(std::vector<std::string>({"Information: Import Remote config file failed!"}), TakeEvents());

    const QString out = File("out.xls");
    Export(out);
    EXPECT_EQ("Export succeed.", ExportLabel());
    EXPECT_EQ(std::vector<std::string>({"busy Exporting..."}), TakeEvents());
    EXPECT_EQ(stub->calls, (std::vector<std::string>{"start " + std::to_string(kIpcListDialogImport) + " user " + user,
                                                     "download " + std::to_string(NET_DVR_DOWNLOAD_IPC_CFG_FILE) +
                                                         " user " + user + " " + out.toStdString(),
                                                     "state 41", "state 41", "stop download 41"}));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartRemoteConfig"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StartDownload"));
}

// ---- through the window ----

TEST_F(ImportExportIpcTest, TheMaintenancePageOpensTheDialogWhichImportsAndExportsTheList) {
    ASSERT_NE(nullptr, Open());
    Visit(kIpcListDialogMaintenance, 0);
    auto* page = m_window->HostedPage<YKConfig::CSystemMaintenance>(YKConfig::EHostedPage::SystemMaintenance);
    // The visit may not have brought up the maintenance page; the window is then switched to it
    // directly and asked again.
    if (page == nullptr) {
        m_window->ChangePageToSystem(kIpcListDialogMaintenance);
        QCoreApplication::processEvents();
        page = m_window->HostedPage<YKConfig::CSystemMaintenance>(YKConfig::EHostedPage::SystemMaintenance);
    }
    ASSERT_NE(nullptr, page);
    const QString list = Write("list.xls", IpcListDialogSheet("2201", "English", IpcListDialogRows()));
    const QString out = File("out.xls");
    std::string title;
    QSize size;
    std::string imported;
    std::string exported;
    // This handler is entered again while it runs: clicking Import inside the opened dialog brings
    // up the busy dialog, which fails the cast and goes to AnswerBusy. The page owns this dialog
    // and m_dialog is empty, so the fixture's Import and ImportLabel cannot be used.
    m_dialogAnswer = [&](QDialog& dialog) {
        auto* opened = dynamic_cast<CImportExportIPCConfig*>(&dialog);
        if (opened == nullptr) {
            return AnswerBusy(dialog);
        }
        title = dialog.windowTitle().toStdString();
        size = dialog.size();
        SetPath(Child<CPathComboBox>(opened, "m_pcomboBox_Import"), list);
        Child<QPushButton>(opened, "m_ppushButton_Import")->click();
        // Copied while the dialog is open, since the checks run after the page's click has
        // returned and the dialog has closed.
        imported = Child<QLabel>(opened, "label_ImportState")->text().toStdString();
        SetPath(Child<CPathComboBox>(opened, "m_pcomboBox_Export"), out);
        Child<QPushButton>(opened, "m_ppushButton_Export")->click();
        exported = Child<QLabel>(opened, "label_ExportState")->text().toStdString();
        return 0;
    };
    page->findChild<QPushButton*>(QStringLiteral("m_pImportExportIPCConfigBtn"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ("Import/Export IPC Config", title);
    EXPECT_EQ(700, size.width());
    EXPECT_EQ("Import succeed.", imported);
    EXPECT_EQ("Export succeed.", exported);
    EXPECT_EQ(std::vector<std::string>({"busy Importing...", "busy Exporting..."}), TakeEvents());
    const IpcListDialogGroup group = Group();
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ("198.51.100." + std::to_string(slot + 1), group.Address(slot)) << slot;
    }
    const std::vector<QStringList> rows = IpcListDialogRowsOf(out);
    // Two heading rows and eight cameras. The last row shows that the password given on import is
    // left empty on export.
    ASSERT_EQ(10u, rows.size());
    EXPECT_EQ(QStringList({"2201", "English"}), rows[0]);
    EXPECT_EQ(QStringList({"8", "198.51.100.8", "8000", "0", "admin", "", "1", "0"}), rows[9]);
}

// ---- the import ----

TEST_F(ImportExportIpcTest, AFinalImportStateEndsTheBusyDialogWithItsLabel) {
    const struct {
        const char* name;
        QByteArray sheet;
        const char* label;
    } cases[] = {
        {"good rows", IpcListDialogSheet("2201", "English", IpcListDialogRows()), "Import succeed."},
        {"not well-formed", "<Workbook><Row>", "Import exception."},
        {"device type", IpcListDialogSheet("31", "English", IpcListDialogRows()), "Device type mismatches."},
        {"language", IpcListDialogSheet("2201", "Deutsch", IpcListDialogRows()), "Language mismatches."},
    };
    // One dialog serves the four cases in a row, so each import also proves that the one before
    // released its session.
    CImportExportIPCConfig* dialog = Dialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Import(Write("list.xls", c.sheet));
        EXPECT_EQ(c.label, ImportLabel());
        EXPECT_EQ(std::vector<std::string>({"busy Importing..."}), TakeEvents());
        EXPECT_EQ(1000, m_busyElapsedMs) << "the second state, half a second after the first";
        EXPECT_EQ(-1, dialog->ImportHandle());
        // 3000 ms goes past the 2000 ms after which rejected rows would be shown, so a late box
        // would be caught here.
        IpcListDialogStep(3000);
        EXPECT_EQ(c.label, ImportLabel()) << "nothing comes after the end";
        EXPECT_TRUE(TakeEvents().empty());
    }
    // The three refused sheets came after the good one and did not clear its cameras.
    EXPECT_EQ("198.51.100.8", Group().Address(7)) << "the good rows stayed";
}

TEST_F(ImportExportIpcTest, RejectedRowsAreShownOnce2000MsAfterTheLastRecord) {
    std::vector<QStringList> rows = IpcListDialogRows();
    // Column 0 is the number and column 1 the address.
    rows[0][0] = "0";          // sheet row 3: number
    rows[6][1] = "300.1.1.1";  // sheet row 9: address
    Dialog();
    Import(Write("list.xls", IpcListDialogSheet("2201", "English", rows)));
    // 1001 at 500 ms, the record at 1000, 1000 at 1500.
    EXPECT_EQ(1500, m_busyElapsedMs);
    EXPECT_EQ(std::vector<std::string>({"busy Importing..."}), TakeEvents());
    // 1500 + 1499 = 2999, one millisecond before the record's 1000 + 2000. The wait runs from the
    // record and not from the final state.
    IpcListDialogStep(1499);
    EXPECT_TRUE(TakeEvents().empty()) << "not before 2000 ms";
    IpcListDialogStep(1);
    EXPECT_EQ(
        std::vector<std::string>(
            {"Information: Row 3: IP camera number is error.\nRow 9: IP camera address or domain name is error.\n"}),
        TakeEvents());
    EXPECT_EQ("Import failed.", ImportLabel());
    IpcListDialogStep(5000);
    EXPECT_TRUE(TakeEvents().empty()) << "once";
    // A rejected row leaves its slot unbound, and the rows after it do not move up.
    const IpcListDialogGroup group = Group();
    EXPECT_EQ(0, group.Device(0));
    EXPECT_EQ(0, group.Device(6));
    EXPECT_EQ("198.51.100.2", group.Address(1)) << "the other rows were imported";
    EXPECT_EQ("198.51.100.8", group.Address(7));
}

TEST_F(ImportExportIpcTest, RecordsASecondApartAreShownTogetherAndAnEmptyOneAsUnknown) {
    // Builds 64 entries of 36 bytes, 2304 in all, with the sheet row at 0 and the error code at 2.
    // Entries left at row 0 are unused and give no line.
    auto record = [](std::initializer_list<std::pair<int, int>> rows) {
        std::vector<uint8_t> bytes(2304, 0);
        int entry = 0;
        for (const auto& row : rows) {
            bytes[entry * 36] = static_cast<uint8_t>(row.first);
            bytes[entry * 36 + 2] = static_cast<uint8_t>(row.second);
            ++entry;
        }
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<simctl::LongSessionStep> script;
        int lastRecordAt;
        const char* box;
    } cases[] = {
        {"two records",
         {{500, 1001, {}}, {500, 1002, record({{3, 2}})}, {1000, 1002, record({{4, 7}, {5, 99}})}, {500, 1000, {}}},
         2000,
         "Information: Row 3: IP camera number is duplicate.\nRow 4: the management port is error.\nRow 5: Unknown "
         "error.\n"},
        {"all rows 0",
         {{500, 1001, {}}, {500, 1002, record({})}, {500, 1000, {}}},
         1000,
         "Information: Unknown error."},
        {"a short record",
         {{500, 1002, {6, 0, 8, 0}}, {500, 1000, {}}},
         500,
         "Information: Row 6: the device channel number is error.\n"},
        {"a record longer than its size",
         {{500, 1002,
           [&] {
               // The bytes past 2304 are all 1. If they were read as entries, more lines would
               // follow the one for row 9.
               std::vector<uint8_t> bytes = record({{9, 1}});
               bytes.resize(4000, 1);
               return bytes;
           }()},
          {500, 1000, {}}},
         500,
         "Information: Row 9: IP camera number is error.\n"},
    };
    Dialog();
    // The content is no workbook, because the script and not the sheet decides what the device
    // reports.
    const QString list = Write("list.xls", "scripted");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        simctl::SetLongSessionScript(kDemoRecorderId, kIpcListDialogImport, c.script);
        Import(list);
        TakeEvents();
        // Brings the clock to 1999 ms after the last record, wherever the busy dialog ended: 2000
        // + 1999 - 2500 = 1499 in the first case. There the records come at 1000 and 2000, so the
        // second restarts the wait and the box comes at 4000 and not at 3000.
        IpcListDialogStep(c.lastRecordAt + 1999 - m_busyElapsedMs);
        EXPECT_TRUE(TakeEvents().empty());
        IpcListDialogStep(1);
        EXPECT_EQ(std::vector<std::string>({c.box}), TakeEvents());
        EXPECT_EQ("Import failed.", ImportLabel());
    }
}

TEST_F(ImportExportIpcTest, StatesOutsideTheImportsAreDroppedAndRunningOnlyChangesTheLabel) {
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcListDialogImport,
                                 {{500, 1001, {}}, {500, 999, {}}, {500, 1006, {1, 2}}, {500, 1002, {}}});
    // The script's delays add up, so its states are due at 500, 1000, 1500 and 2000. Stopping at
    // 1500 takes in 999 and 1006, neither of which ends the import or changes its label, and
    // leaves the last one unsent.
    m_busyMs = 1500;
    Dialog();
    Import(Write("list.xls", "scripted"));
    EXPECT_EQ("Importing...", ImportLabel()) << "the busy dialog is still up";
    EXPECT_EQ(std::vector<std::string>({"busy Importing..."}), TakeEvents());
    // The session is still running here; destroying the dialog has to close it, which TearDown
    // checks.
    m_dialog.reset();
}

TEST_F(ImportExportIpcTest, AHeldImportEndsByCancelAndNoReportComesAfter) {
    // The success is sent right before the operator cancels, and still
    // waits in the GUI thread's queue when the cancel stops the session.
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcListDialogImport, {{500, 1001, {}}, {1000, 1000, {}}});
    // After 14 steps the clock stands at 1400, and the hook moves it to 1500, when the success is
    // due. The hook does what a normal step does except for processing events, so the report stays
    // in the queue.
    m_cancelAtMs = 1400;
    m_beforeCancel = [] {
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(100);
        simctl::WaitIdle();
    };
    CImportExportIPCConfig* dialog = Dialog();
    Import(Write("list.xls", "scripted"));
    EXPECT_EQ("Manual Stop.", ImportLabel());
    EXPECT_EQ(0, simctl::OpenLongSessions());
    // Delivers the queued report, which now belongs to a session that has been stopped and must
    // not replace the label.
    IpcListDialogStep(5000);
    EXPECT_EQ("Manual Stop.", ImportLabel()) << "the queued success was dropped";
    EXPECT_EQ(-1, dialog->ImportHandle());

    // Held for good: only Cancel ends it.
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcListDialogImport, {{500, 1001, {}}});
    m_cancelAtMs = 5000;
    m_beforeCancel = nullptr;
    Import(File("list.xls"));
    EXPECT_EQ(std::vector<std::string>({"busy Importing...", "busy Importing..."}), TakeEvents());
    EXPECT_EQ("Manual Stop.", ImportLabel());
    EXPECT_EQ(0, simctl::OpenLongSessions());
}

TEST_F(ImportExportIpcTest, ARefusedStartShowsItsBoxAndNoBusyDialog) {
    Dialog();
    // The missing file makes the start fail, so the box is the only event and the label stays
    // empty.
    Import(File("missing.xls"));
    EXPECT_EQ(std::vector<std::string>({"Information: Import Remote config file failed!"}), TakeEvents());
    EXPECT_EQ("", ImportLabel());
    Export(File("no/such/folder/out.xls"));
    EXPECT_EQ(std::vector<std::string>({"Information: Export IPC config file failed!"}), TakeEvents());
    EXPECT_EQ("", ExportLabel());
    // A device that keeps no IP camera list refuses both.
    Dialog(kSecondRecorder);
    // The sheet is a good one, so this time the refusal comes from the device and not from the
    // file.
    Import(Write("list.xls", IpcListDialogSheet("2201", "English", IpcListDialogRows())));
    EXPECT_EQ(std::vector<std::string>({"Information: Import Remote config file failed!"}), TakeEvents());
}

TEST_F(ImportExportIpcTest, APathIsCheckedByItsBytesBeforeAnythingIsSent) {
    const QString folder = m_folder.path() + QLatin1Char('/');
    const struct {
        const char* name;
        QString path;
        const char* tip;  // null: sent
    } cases[] = {
        {"255 bytes", folder + QString(255 - folder.size(), 'a'), nullptr},
        {"256 bytes", folder + QString(256 - folder.size(), 'a'), "file path is too long."},
        {"blanks", QStringLiteral("   "), "file path cannot be empty."},
    };
    Dialog();
    for (const auto& c : cases) {
        for (bool import : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (import ? " import" : " export"));
            simctl::ClearCallLog();
            // The tip's text is shared, so an old one is cleared before it could pass for the tip
            // of this attempt.
            YKConfig::CToolTip::HideTipImmediately();
            if (import) {
                Import(c.path);
            } else {
                Export(c.path);
            }
            // A start that the SDK refuses counts too: no file of that name exists at the import,
            // yet the call has to be made once.
            const size_t sent = simctl::CountCalls(import ? "NET_DVR_StartRemoteConfig" : "NET_DVR_StartDownload");
            TakeEvents();
            if (c.tip == nullptr) {
                EXPECT_EQ(1u, sent);
                continue;
            }
            EXPECT_EQ(0u, sent);
            EXPECT_EQ((import ? "Import " : "Export ") + std::string(c.tip), YKConfig::CToolTip::text().toStdString());
        }
    }
}

// ---- the export ----

// Only the device's done is a success; every other end, a failed state
// call, a state the SDK does not name and a download standing still for
// the bound among them, closes the busy dialog, is told once and leaves no
// file that the download wrote. A start the SDK refused wrote nothing: a
// file already at the path stays as it was.
TEST_F(ImportExportIpcTest, EachDownloadStateEndsOrKeepsThePolling) {
    // A failed export leaves both the busy dialog and one box. State 4 has its own label and shows
    // no box.
    const std::vector<std::string> failed = {"busy Exporting...", "Information: Export failed."};
    const struct {
        const char* name;
        std::vector<simctl::TransferStep> script;
        bool stateCallFails;
        int endsAtMs;
        const char* label;
        std::vector<std::string> events;
    } cases[] = {
        {"done", {}, false, 500, "Export succeed.", {"busy Exporting..."}},
        // The polls every 500 ms read the script's second step first.
        {"2, 2, 3", {{2, 0}, {2, 10}, {2, 50}, {3, 50}}, false, 1500, "Export failed.", failed},
        {"failed at 100 %", {{2, 10}, {2, 100}, {3, 100}}, false, 1000, "Export failed.", failed},
        {"100 % in progress, then done",
         {{2, 10}, {2, 100}, {2, 100}, {1, 100}},
         false,
         1500,
         "Export succeed.",
         {"busy Exporting..."}},
        {"4", {{2, 10}, {4, 10}}, false, 500, "Export exception.", {"busy Exporting..."}},
        {"the state call fails", {{2, 10}}, true, 500, "Export failed.", failed},
        {"a state not named", {{2, 10}, {5, 10}}, false, 500, "Export failed.", failed},
        {"standing still",
         {{2, 10}, {2, 20}},
         false,
         500 + static_cast<int>(YKConfig::IpcListTransferRules::kExportStallMs),
         "Export failed.",
         failed},
    };
    // Has to be longer than 500 ms plus the stall bound, or the loop would give up before the
    // dialog does.
    m_busyMs = 40000;
    Dialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The script moves on every 500 ms, in step with the polls. For 2, 2, 3 the polls read 10
        // % at 500, 50 % at 1000 and the failure at 1500. In the stalled case 20 % is first read
        // at 500, and the bound counts from there.
        ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, c.script, 500));
        if (c.stateCallFails) {
            simctl::FailNextCall("NET_DVR_GetDownloadState", NET_DVR_NETWORK_FAIL_CONNECT);
        }
        Export(File("out.xls"));
        EXPECT_EQ(c.endsAtMs, m_busyElapsedMs);
        EXPECT_EQ(c.label, ExportLabel());
        EXPECT_EQ(c.events, TakeEvents());
        EXPECT_EQ(-1, m_dialog->DownloadHandle());
        EXPECT_EQ(0, simctl::OpenTransfers());
        // Two heading rows and four cameras make six. The first case leaves this file behind, so
        // the failed one after it also shows that an older file is gone once a download has
        // started over it.
        if (c.label == std::string("Export succeed.")) {
            EXPECT_EQ(6u, IpcListDialogRowsOf(File("out.xls")).size()) << "four bound channels";
        } else {
            EXPECT_FALSE(QFile::exists(File("out.xls"))) << "what a failed download wrote is removed";
        }
    }

    // The last case removed the file, so it is written anew to have something that the refused
    // start could destroy.
    const QString kept = Write("out.xls", "an earlier file");
    simctl::FailNextCall("NET_DVR_StartDownload", NET_DVR_NETWORK_FAIL_CONNECT);
    Export(kept);
    EXPECT_EQ(std::vector<std::string>({"Information: Export IPC config file failed!"}), TakeEvents());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "a refused start removes nothing";
    EXPECT_EQ(QByteArray("an earlier file"), file.readAll());
}

TEST_F(ImportExportIpcTest, ADownloadThatRunsOnPollsEvery500MsUntilCancel) {
    // It moves on every poll: never a stall.
    std::vector<simctl::TransferStep> script;
    // 100 steps of 500 ms last 50 seconds, well past the cancel at 10, so the script does not run
    // out first.
    for (int percent = 0; percent < 100; ++percent) {
        script.push_back({2, percent});
    }
    ASSERT_TRUE(simctl::SetTransferScript(kDemoRecorderId, false, script, 500));
    m_cancelAtMs = 10000;
    m_busyMs = 20000;
    Dialog();
    simctl::ClearCallLog();
    Export(File("out.xls"));
    // 10000 / 500 = 20, with the poll at 10000 included because Cancel is pressed after that step.
    EXPECT_EQ(20u, simctl::CountCalls("NET_DVR_GetDownloadState"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_StopDownload"));
    EXPECT_EQ("Manual Stop.", ExportLabel());
    EXPECT_TRUE(QFile::exists(File("out.xls"))) << "the operator's stop keeps what was written";
    // Four more polls would fall due in this time if the timer were still running.
    IpcListDialogStep(2000);
    EXPECT_EQ(20u, simctl::CountCalls("NET_DVR_GetDownloadState")) << "the polling stopped";
}

// ---- the dialog's life ----

TEST_F(ImportExportIpcTest, ClosingTheDialogMidSessionStopsItAndFreesWhatWasQueued) {
    // The busy dialog goes without a word, as when its window is closed.
    m_busyMs = 0;
    // The record is full of rejected rows, so the report that waits in the queue carries data and
    // would lead to a box if it were delivered.
    simctl::SetLongSessionScript(kDemoRecorderId, kIpcListDialogImport,
                                 {{500, 1002, std::vector<uint8_t>(2304, 1)}, {500, 1000, {}}});
    Dialog();
    Import(Write("list.xls", "scripted"));
    EXPECT_EQ(1, simctl::OpenLongSessions());
    // A report is queued for the GUI thread and not yet delivered.
    simctl::WaitIdle();
    // Advancing without processing events lets the device send its record while the GUI thread has
    // not seen it. The dialog is then destroyed with the report still queued.
    CTimerFactory::AdvanceClock(500);
    simctl::WaitIdle();
    m_dialog.reset();
    EXPECT_EQ(0, simctl::OpenLongSessions());
    simctl::ClearCallLog();
    IpcListDialogStep(3000);
    EXPECT_EQ(std::vector<std::string>({"busy Importing..."}), TakeEvents()) << "no report reached anyone";

    // Confirm with nothing running accepts and stops nothing.
    CImportExportIPCConfig* dialog = Dialog();
    simctl::ClearCallLog();
    QPushButton* confirm = dialog->findChild<QPushButton*>(QStringLiteral("m_pConfirmBtn"));
    ASSERT_NE(nullptr, confirm);
    confirm->click();
    EXPECT_EQ(QDialog::Accepted, dialog->result());
    // The dialog is destroyed before the calls are counted, so a stop made by its destructor would
    // be counted as well.
    m_dialog.reset();
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_StopRemoteConfig") + simctl::CountCalls("NET_DVR_StopDownload"));
}

// ---- a list carried from one recorder to another ----

TEST_F(ImportExportIpcTest, AListExportedFromOneRecorderImportsIntoAnotherOfItsType) {
    QJsonObject copy;
    copy[QStringLiteral("id")] = QLatin1String(kIpcListCopyId);
    copy[QStringLiteral("address")] = QLatin1String(kIpcListCopyAddress);
    copy[QStringLiteral("serial")] = QStringLiteral("KS-NR8-20240017");
    copy[QStringLiteral("mac")] = QStringLiteral("02:4b:53:00:00:17");
    // The empty list removes the cameras of the copied recorder. The rest stays as copied, so the
    // device type in the exported sheet still matches.
    copy[QStringLiteral("channels")] = QJsonArray();
    AddDemoRecorderCopy(copy);
    // Taken before either transfer, so the comparison is with the list as it was.
    const IpcListDialogGroup source = Group();
    ASSERT_EQ(0, Group(kIpcListCopyId).Device(0)) << "the copy starts without cameras";

    Dialog();
    Export(File("carried.xls"));
    ASSERT_EQ("Export succeed.", ExportLabel());
    // Replaces the dialog and its hub by ones logged in to the copy. The exported file stays in
    // the case's folder.
    Dialog(kIpcListCopyAddress);
    Import(File("carried.xls"));
    ASSERT_EQ("Import succeed.", ImportLabel());
    TakeEvents();

    const IpcListDialogGroup target = Group(kIpcListCopyId);
    int bound = 0;
    for (int slot = 0; slot < 64; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(source.Bound(slot), target.Bound(slot));
        bound += source.Device(slot) != 0 ? 1 : 0;
    }
    // Unbound slots compare equal, so this count proves that the loop compared real cameras.
    EXPECT_EQ(4, bound);
    // The file carried no password: the copy holds none for these cameras.
    EXPECT_EQ("", target.Text(84 + 36, 16));
}

// The dialog keeps its fixed 700 px at the program's font: the section
// captions give the states the room "Import succeed." and "Export succeed."
// need, a longer state is named whole in its label's tooltip, and each path
// box, narrower than the folder's paths, names its path whole in its
// tooltip.
TEST_F(ImportExportIpcTest, TheDialogReadsWholeAtTheProgramsFont) {
    // The font is set for the whole application and has to be put back for later cases. It is
    // changed before the dialog is built, so the dialog is laid out with it.
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    CImportExportIPCConfig* dialog = Dialog();
    dialog->show();
    const auto expectWhole = [dialog](const char* step) {
        SCOPED_TRACE(step);
        // Pending layout events run first, so the widths measured are the final ones.
        QCoreApplication::processEvents();
        const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(dialog));
        EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    };
    Import(Write("list.xls", IpcListDialogSheet("2201", "English", IpcListDialogRows())));
    ASSERT_EQ("Import succeed.", ImportLabel());
    Export(File("exported-camera-list.xls"));
    ASSERT_EQ("Export succeed.", ExportLabel());
    expectWhole("succeeded");
    for (const char* name : {"label_ImportState", "label_ExportState"}) {
        auto* state = Child<QLabel>(dialog, name);
        EXPECT_GE(state->contentsRect().width(), state->fontMetrics().horizontalAdvance(state->text())) << name;
    }
    for (const char* name : {"m_pcomboBox_Import", "m_pcomboBox_Export"}) {
        auto* box = Child<CPathComboBox>(dialog, name);
        const int needed = box->fontMetrics().horizontalAdvance(box->currentText());
        // A precondition of the next check: the path really is cut off in the box, so the tooltip
        // is the place where it can be read whole.
        EXPECT_GT(needed, box->width()) << name << ": the path is longer than the box";
        EXPECT_EQ(box->currentText(), box->toolTip()) << name;
    }
    Import(Write("list.xls", IpcListDialogSheet("31", "English", IpcListDialogRows())));
    ASSERT_EQ("Device type mismatches.", ImportLabel());
    EXPECT_EQ("Device type mismatches.", Child<QLabel>(dialog, "label_ImportState")->toolTip().toStdString());
    expectWhole("refused");
    TakeEvents();
    dialog->hide();
    QApplication::setFont(before);
}

}  // namespace
}  // namespace ykimportexportipc
