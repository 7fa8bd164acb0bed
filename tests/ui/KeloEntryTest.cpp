// The real start-up, run in child processes of this test program: each child
// makes its own application object (the test program makes none there), on
// an installation folder of its own, and answers every dialog through the
// modal seam.
#include "Frame/CMainWindow.h"
#include "Frame/CSplashScreen.h"
#include "ChildTestRun.h"
#include "FileOverride.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "InfoMgr/DataProcess/CSecretKeyGuard.h"
#include "InfoMgr/DeviceMgr/CDeviceMgr.h"
#include "InfoMgr/DeviceMgr/Device/CDevice.h"
#include "InfoMgr/DataProcess/CDeviceDataProcess.h"
#include "InfoMgr/DataProcess/DataProcessUtility.h"
#include "DeviceManage/CAddDvrDialog.h"
#include "DeviceManage/CDeviceManage.h"
#include "PreviewEx/CWorkStateMgr.h"
#include "Public/CStoredSecret.h"
#include "Public/Information/CInformationDlg.h"
#include "ResourceModel/CMainviewGroupModel.h"
#include "ResourceModel/CModelManager.h"
#include "ResourceModel/CStreamItem.h"
#include "ResourceModel/DeviceModel.h"
#include "KeloApplication/CKeloApplication.h"
#include "KeloEntry.h"
#include "CExceptionReport.h"
#include "ProcessFolder.h"
#include "Public/CError.h"
#include "Public/CErrorImplMgr.h"
#include "CViewStoregeManager.h"
#include "InfoMgr/DeviceMgr/Device/CChannel.h"
#include "Public/CModalSeam.h"
#include "Public/struFrameTypeData.h"
#include "StreamConfig/CStreamConfig.h"
#include "Users/CUserConfig.h"
#include "ui_CStreamConfigClass.h"
#include "xrnetsdk/NetSdkConfig.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"
#include "Public/CSingleton.h"
#include "Public/Dialog/CBaseDialog.h"
#include "QtSingleApplication/QtSingleApplication.h"
#include "TestDir.h"
#include "sim/AdvanceClock.h"
#include "simctl/SimControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTextBrowser>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace kelo_entry_test {

constexpr const char* kChildVariable = "KELO_ENTRY_CHILD";
constexpr const char* kHomeVariable = "KELO7310_HOME";

std::string Home() {
    const char* home = std::getenv(kHomeVariable);
    return home != nullptr ? std::string(home) + "/" : std::string();
}

// What a child saw of the start-up: every dialog's text in order, whether
// the splash screen and the main window were shown.
struct EntryWitness : public QObject {
    std::vector<QString> texts;
    // The message boxes' texts shown once the main window stood.
    std::vector<QString> textsOverWindow;
    bool splashShown = false;
    bool windowShown = false;
    bool busySplash = false;
    // Answers a question; messages are closed.
    int questionAnswer = 1;
    int loginAnswer = QDialog::Rejected;
    std::function<void()> duringLogin;
    // Ends the event loop once the main window shows and this holds.
    std::function<bool()> readyToQuit = [] { return true; };
    // A dialog the child answers itself, before the answers above.
    std::function<std::optional<int>(QDialog&)> look;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (qobject_cast<CSplashScreen*>(watched) != nullptr) {
                splashShown = true;
            }
            if (qobject_cast<CMainWindow*>(watched) != nullptr && !windowShown) {
                windowShown = true;
                WaitThenQuit();
            }
        }
        return false;
    }

    void WaitThenQuit() {
        auto* timer = new QTimer(qApp);
        auto* clock = new QElapsedTimer;
        clock->start();
        QObject::connect(timer, &QTimer::timeout, qApp, [this, timer, clock] {
            // The splash screen waits for the window to be exposed by handling
            // events before the main loop runs; a quit asked then is lost.
            if (QThread::currentThread()->loopLevel() == 0) {
                return;
            }
            if (readyToQuit() || clock->elapsed() > 60000) {
                timer->stop();
                delete clock;
                QCoreApplication::quit();
            }
        });
        timer->start(20);
    }

    int Answer(QDialog& dialog) {
        if (look) {
            if (const std::optional<int> answer = look(dialog)) {
                return *answer;
            }
        }
        if (QString::fromLatin1(dialog.metaObject()->className()) == QLatin1String("ChaseDialog")) {
            texts.push_back(qobject_cast<CBaseDialog*>(&dialog)->GetTitle());
            // The busy dialog ends itself when its worker is done.
            busySplash = busySplash || (dialog.windowFlags() & Qt::SplashScreen) == Qt::SplashScreen;
            return dialog.exec();
        }
        if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))) {
            texts.push_back(label->text());
            if (windowShown) {
                textsOverWindow.push_back(label->text());
            }
            return label->text().endsWith(QLatin1Char('?')) ? questionAnswer : 0;
        }
        auto* frame = qobject_cast<CBaseDialog*>(&dialog);
        texts.push_back(frame != nullptr ? frame->GetTitle() : dialog.windowTitle());

        if (QString::fromLatin1(dialog.metaObject()->className()).contains(QLatin1String("Login"))) {
            if (duringLogin) {
                duringLogin();
            }
            return loginAnswer;
        }
        return QDialog::Rejected;
    }
};

// Runs the entry as the program does; the witness is installed as soon as
// the application object exists.
EntryWitness* g_witness = nullptr;

int RunEntry(EntryWitness& witness) {
    g_witness = &witness;
    qAddPreRoutine([] { qApp->installEventFilter(g_witness); });
    CModalSeam::SetDialogHook([&witness](QDialog& dialog) { return witness.Answer(dialog); });
    static char name[] = "Kelo7310";
    char* argv[] = {name, nullptr};
    const int status = KeloEntry(1, argv);
    CModalSeam::SetDialogHook(CModalSeam::DialogHook());
    return status;
}

bool Contains(const std::vector<QString>& texts, const QString& part) {
    for (const QString& text : texts) {
        if (text.contains(part)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> SystemLogTexts(const std::string& database) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(database);
    Kelo7310::CSQLite3Recordset rs;
    conn.Execute("SELECT Content FROM TLog_System ORDER BY LSH", rs);
    std::vector<std::string> texts;
    for (; !rs.m_bEOF; rs.Next()) {
        texts.push_back(rs.GetString(0));
    }
    conn.Close();
    return texts;
}

std::vector<simctl::CallRecord> Calls(const std::string& function) {
    std::vector<simctl::CallRecord> calls;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function) {
            calls.push_back(call);
        }
    }
    return calls;
}

// The addresses the simulator accepted a login at.
std::set<std::string> LoggedInAddresses() {
    std::set<std::string> addresses;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == "NET_DVR_Login_V30" && call.ok) {
            addresses.insert(call.detail.substr(0, call.detail.find(' ')));
        }
    }
    return addresses;
}

// ---- the children ----

struct SecondInstance : ::testing::Test {
    void TestBody() override {
        QLockFile first(SharedTools::QtSingleApplication::lockFilePath(QString::fromLatin1(CKeloApplication::kAppId)));
        ASSERT_TRUE(first.tryLock(0));
        EntryWitness witness;
        EXPECT_EQ(0, RunEntry(witness));
        EXPECT_EQ(std::vector<QString>{QStringLiteral("Client is already running.")}, witness.texts);
        EXPECT_FALSE(std::filesystem::exists(Home() + "DerUze.db")) << "the database is not touched";
    }
};

struct SmallDesktopDeclined : ::testing::Test {
    void TestBody() override {
        // The test platform's one screen is 800 x 600.
        EntryWitness witness;
        witness.questionAnswer = 0;
        EXPECT_EQ(-1, RunEntry(witness));
        ASSERT_EQ(1u, witness.texts.size());
        EXPECT_EQ(QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?"),
                  witness.texts[0]);
        EXPECT_FALSE(std::filesystem::exists(Home() + "DerUze.db"));
    }
};

struct ReadOnlyDatabase : ::testing::Test {
    void TestBody() override {
        if (::geteuid() == 0) {
            ASSERT_TRUE(kelotest::DropFileOverride(true));
        }
        ASSERT_NE(0, ::access((Home() + "DerUze.db").c_str(), W_OK)) << "the file must be read-only to this run";
        EntryWitness witness;
        EXPECT_EQ(-1, RunEntry(witness));
        EXPECT_TRUE(Contains(witness.texts, QStringLiteral("Database is not existed or read only.") +
                                                QString::fromStdString(Home() + "DerUze.db")));
        EXPECT_FALSE(witness.splashShown);
    }
};

struct LoginCancelled : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        witness.loginAnswer = QDialog::Rejected;
        EXPECT_EQ(-1, RunEntry(witness));
        EXPECT_FALSE(witness.splashShown);
        EXPECT_FALSE(witness.windowShown);
        EXPECT_GE(Calls("NET_DVR_Cleanup").size(), 1u) << "the core was stopped";
        for (const std::string& text : SystemLogTexts(Home() + "DerUze.db")) {
            EXPECT_NE("User Logout", text);
        }
    }
};

struct FatalErrorDuringLogin : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        witness.loginAnswer = QDialog::Accepted;
        witness.duringLogin = [] {
            Kelo7310::CError error(2, "broken");
            Kelo7310::CSingleton<Kelo7310::CErrorImplMgr>::Instance()->Send(&error);
        };
        EXPECT_EQ(-1, RunEntry(witness));
        EXPECT_FALSE(witness.windowShown);
        EXPECT_TRUE(Contains(witness.texts, QStringLiteral("The first level error code: 2.")));
    }
};

struct AutomaticLoginOnTheDemo : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        // Every device of the installation logs in behind the main window:
        // the simulator saw a successful login at each device's address.
        std::size_t devices = 0;
        witness.readyToQuit = [&devices] {
            std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> all;
            Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(all);
            devices = all.size();
            return devices > 0 && LoggedInAddresses().size() >= devices;
        };
        EXPECT_EQ(0, RunEntry(witness));
        EXPECT_TRUE(witness.splashShown);
        EXPECT_TRUE(witness.windowShown);
        EXPECT_FALSE(Contains(witness.texts, QStringLiteral("Login"))) << "no login dialog";

        const std::vector<std::string> logs = SystemLogTexts(Home() + "DerUze.db");
        EXPECT_EQ(1, std::count(logs.begin(), logs.end(), "User Login"));
        EXPECT_EQ(1, std::count(logs.begin(), logs.end(), "User Logout"));

        const std::vector<simctl::CallRecord> libraries = Calls("NET_DVR_LoadAdditionalLib");
        ASSERT_EQ(3u, libraries.size());
        const std::string plugins = Home() + "../Plugins/";
        EXPECT_EQ("type=2 path=" + plugins + "libQorvel.dylib", libraries[0].detail);
        EXPECT_EQ("type=3 path=" + plugins + "libLumbrix.dylib", libraries[1].detail);
        EXPECT_EQ("type=0 path=" + plugins + "libMovra.dylib", libraries[2].detail);

        const std::vector<simctl::CallRecord> sdkLog = Calls("NET_DVR_SetLogToFile");
        ASSERT_FALSE(sdkLog.empty());
        EXPECT_EQ(0u, sdkLog.front().detail.rfind("level=0 ", 0)) << sdkLog.front().detail;

        EXPECT_GT(devices, 0u);
        EXPECT_GE(LoggedInAddresses().size(), devices);

        Kelo7310::CSQLite3Conn conn;
        conn.Open(Home() + "DerUze.db");
        Kelo7310::CSQLite3Recordset rs;
        conn.Execute("SELECT VideoFile, CaptureFile, DeviceConfigFile FROM TCfg_SystemParam WHERE ConfigType = 0", rs);
        ASSERT_FALSE(rs.m_bEOF);
        EXPECT_EQ(Home() + "File/video/", rs.GetString(0));
        EXPECT_EQ(Home() + "File/capture/", rs.GetString(1));
        EXPECT_EQ(Home() + "File/config/", rs.GetString(2));
        conn.Close();
    }
};

// The pixels of a list's value field that stand apart from the field's own
// background by a clear margin: a value written in the colour it is drawn
// on counts none, however right its text is.
int ValuePixels(QComboBox& combo) {
    const QImage image = combo.grab().toImage();
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.currentText = combo.currentText();
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo) &
        image.rect();
    std::map<QRgb, int> colours;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int x = field.left(); x <= field.right(); ++x) {
            ++colours[image.pixel(x, y)];
        }
    }
    if (colours.empty()) {
        return 0;
    }
    const QRgb background = std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) {
                                return a.second < b.second;
                            })->first;
    constexpr int kMargin = 80;
    int standing = 0;
    for (const auto& [colour, count] : colours) {
        standing += std::abs(qGray(colour) - qGray(background)) >= kMargin ? count : 0;
    }
    return standing;
}

// A short value ("1", "8") still leaves this many pixels of its glyphs.
constexpr int kReadableValue = 12;

// How a list fails to show its value, empty when it shows it: a current
// item has its text written readably, a list without one shows nothing.
std::string ValueFault(QComboBox& combo) {
    const int pixels = ValuePixels(combo);
    if (combo.currentIndex() < 0) {
        if (!combo.currentText().isEmpty() || pixels >= kReadableValue) {
            return "shows \"" + combo.currentText().toStdString() + "\" without a current item";
        }
        return std::string();
    }
    if (combo.currentText().isEmpty()) {
        return "its current item has no text";
    }
    if (pixels < kReadableValue) {
        return "\"" + combo.currentText().toStdString() + "\" is current but not readable (" + std::to_string(pixels) +
               " pixels stand out)";
    }
    return std::string();
}

struct ListsShown {
    // Lists with a fault, each with what is wrong.
    std::vector<std::string> faults;
    // Lists with items but none of them current.
    std::vector<std::string> unselected;
};

// Every visible list of a page, as the page came up and then with the focus
// on it as the Tab key puts it there.
ListsShown ShownLists(QWidget& page, const std::string& name) {
    ListsShown shown;
    for (QComboBox* combo : page.findChildren<QComboBox*>()) {
        if (!combo->isVisible()) {
            continue;
        }
        const std::string list = name + "/" + combo->objectName().toStdString();
        if (combo->count() > 0 && combo->currentIndex() < 0) {
            shown.unselected.push_back(list);
        }
        const std::string asCameUp = ValueFault(*combo);
        if (!asCameUp.empty()) {
            shown.faults.push_back(list + (combo->hasFocus() ? " (focused)" : "") + ": " + asCameUp);
        }
        if (!combo->isEnabled() || combo->focusPolicy() == Qt::NoFocus || combo->hasFocus()) {
            continue;
        }
        combo->setFocus(Qt::TabFocusReason);
        if (!combo->hasFocus()) {
            shown.faults.push_back(list + ": takes no focus");
            continue;
        }
        const std::string focused = ValueFault(*combo);
        if (!focused.empty()) {
            shown.faults.push_back(list + " (focused): " + focused);
        }
    }
    return shown;
}

// The window a user works in is the active one, so the focus a page or a
// dialog gives is really held. The offscreen platform activates the
// top-level window of every child window it shows, and a stream's picture
// window is made on the GUI thread only after a worker has started its play:
// made after the activation asked here, it would take the activation back to
// the main window. The program's workers settle first, so every such window
// is shown before.
void Activate(QWidget& window) {
    EXPECT_TRUE(kelotest::SettleClock());
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

// The camera settings view opened for the first time in the session, as
// its menu entry opens it, and each of its pages visited once by its
// button. The camera's flow control holds a code without an item, so that
// one list must come up without a selection.
void VisitEveryCameraSettingsPage() {
    CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    registry->ShowView(qKelo7310::struFrameTypeData::CameraConfiguration);
    auto* view =
        qobject_cast<CStreamConfig*>(registry->GetViewByType(qKelo7310::struFrameTypeData::CameraConfiguration));
    ASSERT_NE(nullptr, view);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view->isVisible());
    Activate(*view->window());
    ASSERT_EQ(view->window(), QApplication::activeWindow());
    const Kelo7310::CHandle<Kelo7310::CStream> camera = view->GetCurrentStream();
    ASSERT_FALSE(camera.Empty()) << "the view shows the first camera";

    // The values the camera holds, by their items; the PTZ page is read on
    // its first visit, after this.
    Kelo7310::CHandle<Kelo7310::CChannel> channel = camera->GetChannelHandle();
    Kelo7310::CHandle<Kelo7310::CDevice> device =
        Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->FindDevice(channel);
    NET_DVR_DECODERCFG_V30 decoder{};
    DWORD returned = 0;
    ASSERT_TRUE(
        NET_DVR_GetDVRConfig(device->GetUserID(), 1042, channel->GetChannelNo(), &decoder, sizeof(decoder), &returned));
    constexpr BYTE kFlowControlWithoutItem = 9;
    decoder.byFlowcontrol = kFlowControlWithoutItem;
    ASSERT_TRUE(NET_DVR_SetDVRConfig(device->GetUserID(), 1043, channel->GetChannelNo(), &decoder, sizeof(decoder)));

    KeloUiForMac::Ui_CStreamConfigClass& form = *view->Form();
    ListsShown shown;
    int visited = 0;
    for (const char* button : {"btnPicture", "btnQuality", "btnShedule", "btnOSD", "btnMotion", "btnCover",
                               "btnVideoLoss", "btnPTZ", "btnConnection"}) {
        auto* pageButton = view->findChild<QAbstractButton*>(QLatin1String(button));
        ASSERT_NE(nullptr, pageButton) << button;
        if (!pageButton->isEnabled()) {
            continue;
        }
        // Clicked as the mouse does, so the focus goes where the button's own
        // policy sends it, not where a call would leave it.
        QTest::mouseClick(pageButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        ++visited;
        // The focus comes from where the previous page left it: on its last
        // list, as a user who set that list leaves it.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus != nullptr && focus->hasFocus()) << button << ": the page holds no focus";
        const ListsShown here = ShownLists(*form.stackedWidget->currentWidget(), button);
        shown.faults.insert(shown.faults.end(), here.faults.begin(), here.faults.end());
        shown.unselected.insert(shown.unselected.end(), here.unselected.begin(), here.unselected.end());
    }
    EXPECT_EQ(9, visited) << "every page of the demo camera is offered";
    EXPECT_EQ(std::vector<std::string>{}, shown.faults);
    EXPECT_EQ(std::vector<std::string>{"btnPTZ/m_pcomboBox_PTZ_Flowcontrol"}, shown.unselected);

    const auto holds = [](const QComboBox* combo, int value) {
        return combo->currentIndex() >= 0 && combo->currentIndex() == combo->findData(value) &&
               !combo->currentText().isEmpty();
    };
    EXPECT_TRUE(holds(form.m_pcomboBox_PTZ_bps, static_cast<int>(decoder.dwBaudRate)))
        << decoder.dwBaudRate << " shown as \"" << form.m_pcomboBox_PTZ_bps->currentText().toStdString() << "\"";
    EXPECT_TRUE(holds(form.m_pcomboBox_PTZ_Protocol, decoder.wDecoderType));
    const int protocol = camera->GetStreamData().Protocol;
    EXPECT_TRUE(holds(form.m_pcomboBox_Connection_Protocal, protocol))
        << protocol << " shown as \"" << form.m_pcomboBox_Connection_Protocal->currentText().toStdString() << "\"";
}

// The user management page's Add User, as the super user presses it: the
// dialog opens with "Administrator" current, shown, and the focus on it.
void AddAUser(EntryWitness& witness) {
    CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    registry->ShowView(qKelo7310::struFrameTypeData::UserManagement);
    QWidget* page = registry->GetViewByType(qKelo7310::struFrameTypeData::UserManagement);
    ASSERT_NE(nullptr, page);
    QCoreApplication::processEvents();
    auto* add = page->findChild<QAbstractButton*>(QStringLiteral("pAddBtn"));
    ASSERT_NE(nullptr, add);
    bool seen = false;
    witness.look = [&seen](QDialog& dialog) -> std::optional<int> {
        auto* users = qobject_cast<CUserConfig*>(&dialog);
        if (users == nullptr) {
            return std::nullopt;
        }
        seen = true;
        dialog.show();
        QCoreApplication::processEvents();
        Activate(dialog);
        EXPECT_EQ(&dialog, QApplication::activeWindow());
        auto* type = dialog.findChild<QComboBox*>(QStringLiteral("pUserComboBox"));
        EXPECT_NE(nullptr, type);
        if (type != nullptr) {
            EXPECT_TRUE(type->isVisible());
            EXPECT_TRUE(type->hasFocus()) << "the first field of the dialog";
            EXPECT_EQ(2, type->count());
            EXPECT_EQ(0, type->currentIndex());
            EXPECT_EQ(QStringLiteral("Administrator"), type->currentText());
            const ListsShown shown = ShownLists(dialog, "CUserConfig");
            EXPECT_EQ(std::vector<std::string>{}, shown.faults);
            EXPECT_EQ(std::vector<std::string>{}, shown.unselected);
        }
        return QDialog::Rejected;
    };
    add->click();
    witness.look = nullptr;
    EXPECT_TRUE(seen);
}

struct FirstVisitsShowEveryListsValue : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        bool visited = false;
        witness.readyToQuit = [&] {
            std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> all;
            Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance()->GetAllDevices(all);
            if (all.empty() || LoggedInAddresses().size() < all.size()) {
                return false;
            }
            if (!visited) {
                visited = true;
                VisitEveryCameraSettingsPage();
                AddAUser(witness);
            }
            return true;
        };
        EXPECT_EQ(0, RunEntry(witness));
        EXPECT_TRUE(visited);
    }
};

int DatabaseVersion(const std::string& database) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(database);
    Kelo7310::CSQLite3Recordset rs;
    conn.Execute("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0", rs);
    const int version = rs.m_bEOF ? -1 : rs.GetInt(0);
    conn.Close();
    return version;
}

struct OlderDatabaseIsUpgraded : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        RunEntry(witness);
        EXPECT_TRUE(Contains(witness.texts, QStringLiteral("Database is being upgraded.")));
        EXPECT_TRUE(witness.busySplash);
        EXPECT_EQ(DatabaseVersion(Home() + "maintain/DerUze.db.benchmark"), DatabaseVersion(Home() + "DerUze.db"));
    }
};

// The start-up's boxes when something went wrong: each says the whole of it.
std::string KeptUnreadableFile() {
    for (const auto& entry : std::filesystem::directory_iterator(Home())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("DerUze.db.unreadable-", 0) == 0) {
            return entry.path().string();
        }
    }
    return std::string();
}

// The boxes of a start, without the question about the test screen's size.
std::vector<QString> StartMessages(const EntryWitness& witness) {
    std::vector<QString> messages;
    for (const QString& text : witness.texts) {
        if (!text.startsWith(QStringLiteral("Display resolution less than"))) {
            messages.push_back(text);
        }
    }
    return messages;
}

struct UnreadableDatabaseReplaced : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        witness.loginAnswer = QDialog::Rejected;
        RunEntry(witness);
        const std::string kept = KeptUnreadableFile();
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(Contains(witness.texts, QStringLiteral("The database could not be read and has been replaced. "
                                                           "The unreadable file is kept as: ") +
                                                QString::fromStdString(kept)));
    }
};

struct UnreadableDatabaseWithoutBenchmark : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        EXPECT_EQ(-1, RunEntry(witness));
        const std::string kept = KeptUnreadableFile();
        ASSERT_FALSE(kept.empty());
        const std::vector<QString> messages = StartMessages(witness);
        ASSERT_EQ(1u, messages.size());
        const QStringList lines = messages[0].split(QLatin1Char('\n'));
        ASSERT_EQ(3, lines.size()) << messages[0].toStdString();
        EXPECT_TRUE(
            lines[0].endsWith(QStringLiteral("The unreadable file is kept as: ") + QString::fromStdString(kept)))
            << lines[0].toStdString();
        EXPECT_EQ(QStringLiteral("Failed to copy benchmark database, benchmark database is not existed."), lines[1]);
        EXPECT_EQ(QStringLiteral("No benchmark database was found at: ") +
                      QString::fromStdString(Home() + "maintain/DerUze.db.benchmark"),
                  lines[2]);
        EXPECT_FALSE(witness.splashShown);
    }
};

struct ScenarioWithABadField : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        EXPECT_EQ(-1, RunEntry(witness));
        const std::vector<QString> messages = StartMessages(witness);
        ASSERT_EQ(1u, messages.size());
        const QStringList lines = messages[0].split(QLatin1Char('\n'));
        ASSERT_EQ(2, lines.size()) << messages[0].toStdString();
        EXPECT_EQ(QStringLiteral("Inital netsdk failed!"), lines[0]);
        EXPECT_TRUE(lines[1].contains(QString::fromStdString(Home() + "Scenario.json"))) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral("devices[0].deviceType: expected an integer from 0 to 65535")))
            << lines[1].toStdString();
        EXPECT_FALSE(witness.splashShown);
    }
};

// The database holds a camera whose channel no device owns: the load throws,
// and the start says so in a window, names the codes and where the report
// is, writes the report and ends; the camera's row is still there.
struct UnloadableDatabase : ::testing::Test {
    void TestBody() override {
        const std::string database = Home() + "DerUze.db";
        const auto cameraRows = [&database] {
            Kelo7310::CSQLite3Conn conn;
            conn.Open(database);
            Kelo7310::CSQLite3Recordset rs;
            conn.Execute("SELECT COUNT(*) FROM TInfo_Stream WHERE ChannelLSH = 99999", rs);
            const int rows = rs.m_bEOF ? -1 : rs.GetInt(0);
            conn.Close();
            return rows;
        };
        ASSERT_EQ(1, cameraRows());
        EntryWitness witness;
        EXPECT_EQ(CExceptionReport::kStatus, RunEntry(witness));
        const std::string report = Home() + "Log/" + CExceptionReport::kFileName;
        EXPECT_EQ(std::vector<QString>{CExceptionReport::LoadFailureText(4, 0, report, true)}, StartMessages(witness));
        EXPECT_TRUE(Contains(witness.texts, QStringLiteral("The first level error code: 4.")));
        EXPECT_TRUE(Contains(witness.texts, QString::fromStdString(report)));
        const std::string written = kelotest::ReadFileBytes(report);
        EXPECT_NE(std::string::npos, written.find(" CError: ")) << written;
        EXPECT_FALSE(witness.splashShown);
        EXPECT_EQ(1, cameraRows()) << "nothing is deleted";
    }
};

// Two worker threads report at once: one message, one close.
struct TwoWorkerErrors : ::testing::Test {
    void TestBody() override {
        int argc = 1;
        static char name[] = "Kelo7310";
        char* argv[] = {name, nullptr};
        std::vector<QString> texts;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&texts](QDialog& dialog) {
            if (auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))) {
                texts.push_back(label->text());
            }
            return 0;
        });
        CKeloApplication app(QString::fromLatin1(CKeloApplication::kAppId), argc, argv);
        int closes = 0;
        QObject::connect(&app, &CKeloApplication::SignalCloseWindow, [&closes] { ++closes; });

        // A notice is no reason to stop.
        Kelo7310::CError notice(Kelo7310::CSecretKeyGuard::kNoticeCode, "Recorder 1");
        EXPECT_FALSE(app.Receive(&notice));
        EXPECT_FALSE(app.IsFatal());

        Kelo7310::CError database(3, "disk full", 13);
        Kelo7310::CError memory(6, "no memory", 1);
        std::thread first([&] { EXPECT_TRUE(app.Receive(&database)); });
        std::thread second([&] { EXPECT_TRUE(app.Receive(&memory)); });
        first.join();
        second.join();
        EXPECT_TRUE(app.IsFatal());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(1u, texts.size());
        EXPECT_TRUE(texts[0] == CKeloApplication::ErrorText(3, 13) || texts[0] == CKeloApplication::ErrorText(6, 1))
            << texts[0].toStdString();
        EXPECT_EQ(1, closes);
    }
};

// ---- a key file that cannot be used ----

constexpr const char* kTypedPassword = "Typed1234";

const QString kPasswordNeeded =
    QStringLiteral("The stored password cannot be revealed on this computer; enter the password again.");
const QString kPasswordNeededKeyUnusable = QStringLiteral(
    "The stored password cannot be revealed on this computer, and no password can be stored while the key file of "
    "the stored passwords cannot be used. Make the key file usable, restart the program, then enter the password "
    "again.");
const QString kPasswordForThisRun = QStringLiteral(
    "The password entered could not be stored while the key file of the stored passwords cannot be used: it serves "
    "until the program ends. Make the key file usable, restart the program, then enter the password again.");

bool IsAMarksTip(const QString& tip) {
    return tip == kPasswordNeeded || tip == kPasswordNeededKeyUnusable || tip == kPasswordForThisRun;
}

// The devices whose stored passwords the key at hand cannot reveal.
std::set<unsigned int> DevicesWithoutTheirPasswords() {
    std::set<unsigned int> keys;
    for (const Kelo7310::tagUnrevealablePassword& entry : Kelo7310::CSecretKeyGuard::Audit().Unrevealable) {
        if (entry.Table == "TInfo_Device") {
            keys.insert(static_cast<unsigned int>(entry.LSH));
        }
    }
    return keys;
}

// The devices by key, each with the tip of its mark.
std::map<unsigned int, QString> Marked(const std::set<unsigned int>& keys, const QString& tip) {
    std::map<unsigned int, QString> marked;
    for (const unsigned int key : keys) {
        marked[key] = tip;
    }
    return marked;
}

// Every registered device is a row of Device Management and its cameras are
// in the live view's tree, marked exactly while the device's password must
// be entered again, with the tip of `marked` (by device key).
void ExpectEveryDeviceListed(const std::map<unsigned int, QString>& marked) {
    std::vector<Kelo7310::CHandle<Kelo7310::CDevice>> all;
    Kelo7310::CDeviceMgr* manager = Kelo7310::CSingleton<Kelo7310::CDeviceMgr>::Instance();
    manager->GetAllDevices(all);
    ASSERT_FALSE(all.empty());
    CModelManager* models = Kelo7310::CSingleton<CModelManager>::Instance();
    auto* devices = dynamic_cast<DeviceModel*>(models->GetModel(CModelManager::kDeviceModel));
    ASSERT_NE(nullptr, devices);
    ASSERT_EQ(static_cast<int>(all.size()), devices->rowCount());
    const auto expectTip = [&marked](unsigned int key, const QString& tip, const std::string& what) {
        const auto mark = marked.find(key);
        if (mark != marked.end()) {
            EXPECT_EQ(mark->second.toStdString(), tip.toStdString()) << what;
        } else {
            EXPECT_FALSE(IsAMarksTip(tip)) << what;
        }
    };
    for (int row = 0; row < devices->rowCount(); ++row) {
        const QModelIndex status = devices->index(row, DeviceModel::ColumnStatus);
        const std::string name = devices->index(row, DeviceModel::ColumnName).data().toString().toStdString();
        const Kelo7310::CHandle<Kelo7310::CDevice> device = devices->GetDevice(row);
        const bool isMarked = marked.count(device->GetLSH()) != 0;
        EXPECT_EQ(isMarked, device->IsPasswordNeeded() || device->IsPasswordForThisRunOnly()) << name;
        expectTip(device->GetLSH(), status.data(Qt::ToolTipRole).toString(), name);
        EXPECT_EQ(isMarked, status.data().toString() == QStringLiteral("Password needed")) << name;
    }
    auto* tree = dynamic_cast<CMainviewGroupModel*>(models->GetModel(CModelManager::kMainviewGroupModel));
    ASSERT_NE(nullptr, tree);
    int cameras = 0;
    for (int group = 0; group < tree->rowCount(); ++group) {
        const QModelIndex groupIndex = tree->index(group, 0);
        for (int row = 0; row < tree->rowCount(groupIndex); ++row) {
            const QModelIndex cell = tree->index(row, 0, groupIndex);
            auto* camera = dynamic_cast<CStreamItem*>(tree->itemFromIndex(cell));
            if (camera == nullptr) {
                continue;
            }
            ++cameras;
            const Kelo7310::CHandle<Kelo7310::CDevice> device =
                manager->FindDevice(camera->GetStream()->GetChannelHandle());
            ASSERT_FALSE(device.Empty()) << cell.data().toString().toStdString();
            expectTip(device->GetLSH(), cell.data(Qt::ToolTipRole).toString(), cell.data().toString().toStdString());
        }
    }
    EXPECT_GT(cameras, 0) << "the tree holds the site's cameras";
}

// Modify on Device Management, as the operator does it: the first device
// that is not at work (and among `among` unless it is empty), the password
// typed, Confirm. The device's key.
unsigned int ModifyWithATypedPassword(EntryWitness& witness, const std::set<unsigned int>& among) {
    CViewStoregeManager* registry = Kelo7310::CSingleton<CViewStoregeManager>::Instance();
    registry->ShowView(qKelo7310::struFrameTypeData::DeviceManagement);
    auto* page = qobject_cast<CDeviceManage*>(registry->GetViewByType(qKelo7310::struFrameTypeData::DeviceManagement));
    EXPECT_NE(nullptr, page);
    if (page == nullptr) {
        return 0;
    }
    QCoreApplication::processEvents();
    auto* table = page->findChild<QAbstractItemView*>(QStringLiteral("m_pTreeView"));
    auto* devices = dynamic_cast<DeviceModel*>(
        Kelo7310::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::kDeviceModel));
    EXPECT_TRUE(table != nullptr && devices != nullptr);
    if (table == nullptr || devices == nullptr) {
        return 0;
    }
    // The start-up logins run beside the window, whatever state they are
    // in: the change logs the device out and is made under one hold, so no
    // login comes between.
    unsigned int key = 0;
    for (int row = 0; row < page->Proxy()->rowCount() && key == 0; ++row) {
        const QModelIndex cell = page->Proxy()->index(row, 0);
        const unsigned int lsh = devices->GetDevice(page->Proxy()->mapToSource(cell))->GetLSH();
        if ((among.empty() || among.count(lsh) != 0) &&
            !Kelo7310::CSingleton<Kelo7310::CWorkStateMgr>::Instance()->IsDeviceWork(lsh)) {
            table->setCurrentIndex(cell);
            table->selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            key = lsh;
        }
    }
    EXPECT_NE(0u, key) << "a device not at work";
    auto* modify = page->findChild<QAbstractButton*>(QStringLiteral("m_pModifyBtn"));
    EXPECT_TRUE(modify != nullptr && modify->isEnabled());
    if (key == 0 || modify == nullptr) {
        return 0;
    }
    bool opened = false;
    witness.look = [&opened](QDialog& dialog) -> std::optional<int> {
        auto* connection = qobject_cast<CAddDvrDialog*>(&dialog);
        if (connection == nullptr) {
            return std::nullopt;
        }
        opened = true;
        connection->findChild<QLineEdit*>(QStringLiteral("m_pPasswordLEdit"))->setText(kTypedPassword);
        dialog.setResult(-1);
        kelotest::AdvanceClockDuring([connection] { emit connection->ClickedOKBtnSig(); });
        return dialog.result();
    };
    modify->click();
    witness.look = nullptr;
    EXPECT_TRUE(opened);
    return key;
}

std::string StoredPasswordOf(unsigned int key) {
    Kelo7310::tagDeviceData stored;
    EXPECT_TRUE(Kelo7310::CDeviceDataProcess::SelectByLSH(stored, key));
    return Kelo7310::FieldText(stored.UserPwd);
}

bool IsFatal() { return static_cast<CKeloApplication*>(QCoreApplication::instance())->IsFatal(); }

// The key file cannot be used: the devices are listed and marked, the notice
// that names them, the key's fault and what to do stands whole over the main
// window (and is left in "notice.txt" for the parent), and Modify refuses to
// store a typed password with the guard's own words, the program going on
// with the password for this run and the mark saying so.
struct KeyCannotBeUsed : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        bool checked = false;
        witness.readyToQuit = [&] {
            if (!checked) {
                checked = true;
                const std::set<unsigned int> needing = DevicesWithoutTheirPasswords();
                EXPECT_FALSE(needing.empty());
                std::map<unsigned int, QString> marked = Marked(needing, kPasswordNeededKeyUnusable);
                ExpectEveryDeviceListed(marked);
                const Kelo7310::tagStoredPasswordAudit audit = Kelo7310::CSecretKeyGuard::Audit();
                const QString notice = QStringLiteral("Some stored passwords cannot be used: ") +
                                       QString::fromStdString(Kelo7310::CSecretKeyGuard::NoticeText(audit));
                EXPECT_EQ(std::vector<QString>{notice}, witness.textsOverWindow);
                // The fault and its mend, by how the key file was spoilt.
                const struct {
                    Kelo7310::CStoredSecret::KeyState state;
                    const char* fault;
                    const char* mend;
                } causes[] = {
                    {Kelo7310::CStoredSecret::KeyState::Exposed, "others can read it", "(chmod 600)"},
                    {Kelo7310::CStoredSecret::KeyState::Missing, "is missing", "Put back the key file"},
                };
                const Kelo7310::CStoredSecret::KeyState state = Kelo7310::CStoredSecret::GetKeyState();
                bool named = false;
                for (const auto& cause : causes) {
                    if (cause.state == state) {
                        named =
                            notice.contains(QLatin1String(cause.fault)) && notice.contains(QLatin1String(cause.mend));
                    }
                }
                EXPECT_TRUE(named) << notice.toStdString();
                QFile kept(QString::fromStdString(Home() + "notice.txt"));
                EXPECT_TRUE(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
                kept.write(notice.toUtf8());

                const unsigned int key = ModifyWithATypedPassword(witness, needing);
                CInformationDlg* toast = CInformationDlg::SharedNotice();
                EXPECT_NE(nullptr, toast) << "the refusal is told";
                const QString refusal = toast != nullptr ? toast->TextView()->toPlainText() : QString();
                EXPECT_TRUE(refusal.startsWith(QStringLiteral("The key file ") +
                                               QString::fromStdString(Kelo7310::CStoredSecret::GetKeyFile())))
                    << refusal.toStdString();
                EXPECT_TRUE(refusal.endsWith(
                    QStringLiteral("No password is stored until then; the passwords already stored are kept.")))
                    << refusal.toStdString();
                EXPECT_EQ("", StoredPasswordOf(key)) << "still the stored value that cannot be revealed";
                EXPECT_FALSE(IsFatal());
                // Typed, it is used until the program ends, though not stored.
                marked[key] = kPasswordForThisRun;
                ExpectEveryDeviceListed(marked);
            }
            return true;
        };
        EXPECT_EQ(0, RunEntry(witness));
        EXPECT_TRUE(checked);
        EXPECT_TRUE(witness.windowShown);
    }
};

// The same site with its key usable again: nothing is marked, no notice,
// and Modify stores the typed password.
struct KeyUsableAgain : ::testing::Test {
    void TestBody() override {
        EntryWitness witness;
        bool checked = false;
        witness.readyToQuit = [&] {
            if (!checked) {
                checked = true;
                EXPECT_EQ(std::set<unsigned int>{}, DevicesWithoutTheirPasswords());
                ExpectEveryDeviceListed({});
                const unsigned int key = ModifyWithATypedPassword(witness, {});
                EXPECT_EQ(kTypedPassword, StoredPasswordOf(key));
                EXPECT_FALSE(IsFatal());
            }
            return true;
        };
        EXPECT_EQ(0, RunEntry(witness));
        EXPECT_TRUE(checked);
        EXPECT_EQ(std::vector<QString>{}, witness.textsOverWindow);
    }
};

template <class Case>
void RegisterChild(const char* name) {
    ::testing::RegisterTest("KeloEntryChild", name, nullptr, nullptr, __FILE__, __LINE__,
                            []() -> ::testing::Test* { return new Case; });
}

const bool kEntryChildrenRegistered = [] {
    if (std::getenv(kChildVariable) != nullptr) {
        RegisterChild<SecondInstance>("SecondInstance");
        RegisterChild<SmallDesktopDeclined>("SmallDesktopDeclined");
        RegisterChild<ReadOnlyDatabase>("ReadOnlyDatabase");
        RegisterChild<LoginCancelled>("LoginCancelled");
        RegisterChild<FatalErrorDuringLogin>("FatalErrorDuringLogin");
        RegisterChild<AutomaticLoginOnTheDemo>("AutomaticLoginOnTheDemo");
        RegisterChild<FirstVisitsShowEveryListsValue>("FirstVisitsShowEveryListsValue");
        RegisterChild<TwoWorkerErrors>("TwoWorkerErrors");
        RegisterChild<UnloadableDatabase>("UnloadableDatabase");
        RegisterChild<OlderDatabaseIsUpgraded>("OlderDatabaseIsUpgraded");
        RegisterChild<UnreadableDatabaseReplaced>("UnreadableDatabaseReplaced");
        RegisterChild<UnreadableDatabaseWithoutBenchmark>("UnreadableDatabaseWithoutBenchmark");
        RegisterChild<ScenarioWithABadField>("ScenarioWithABadField");
        RegisterChild<KeyCannotBeUsed>("KeyCannotBeUsed");
        RegisterChild<KeyUsableAgain>("KeyUsableAgain");
    }
    return true;
}();

// ---- the parent ----

// An installation folder: the shipped benchmark in "maintain/", optionally a
// site from the site builder, and a runtime folder of its own, so that
// children running side by side never see each other as the running client.
class KeloEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_home.Path() + "maintain");
        std::filesystem::copy_file(KELO_BENCHMARK_DB, m_home.File("maintain/DerUze.db.benchmark"));
        std::filesystem::create_directories(m_runtime.Path());
        ::chmod(m_runtime.Path().c_str(), 0700);
    }

    bool BuildDemoSite() {
        QProcess site;
        site.start(QString::fromStdString(kelotest::ProcessFolderProgram(KELO_SITE_PATH)),
                   {QString::fromStdString(m_home.Path()), QStringLiteral("--demo"), QStringLiteral("--super-user"),
                    QStringLiteral("admin"), QStringLiteral("--auto-login")});
        site.write("Admin12345\n");
        site.closeWriteChannel();
        if (!site.waitForFinished(120000) || site.exitCode() != 0) {
            ADD_FAILURE() << site.readAllStandardError().toStdString();
            return false;
        }
        return true;
    }

    int RunChild(const std::string& name) {
        std::string home = m_home.Path();
        home.pop_back();
        std::vector<std::string> variables = {
            std::string(kChildVariable) + "=1",
            std::string(kHomeVariable) + "=" + home,
            "XDG_RUNTIME_DIR=" + m_runtime.Path(),
            "QT_QPA_PLATFORM=offscreen",
        };
        if (std::filesystem::exists(m_home.File("Scenario.json"))) {
            variables.push_back("KELO_SIM_SCENARIO=" + m_home.File("Scenario.json"));
            variables.push_back("KELO7310_KEY_FILE=" + m_home.File("secrets.key"));
        }
        return kelotest::RunThisTestProgram("KeloEntryChild." + name, variables);
    }

    kelotest::TestDir m_home;
    kelotest::TestDir m_runtime;
};

TEST_F(KeloEntryTest, ASecondStartSaysSoAndLeavesTheDatabaseAlone) { EXPECT_EQ(0, RunChild("SecondInstance")); }

TEST_F(KeloEntryTest, DecliningASmallDesktopEndsTheStart) { EXPECT_EQ(0, RunChild("SmallDesktopDeclined")); }

TEST_F(KeloEntryTest, AReadOnlyDatabaseEndsTheStartWithItsPath) {
    std::filesystem::copy_file(KELO_BENCHMARK_DB, m_home.File("DerUze.db"));
    ::chmod(m_home.File("DerUze.db").c_str(), 0444);
    EXPECT_EQ(0, RunChild("ReadOnlyDatabase"));
}

TEST_F(KeloEntryTest, CancellingTheLoginEndsBeforeTheSplashAndStopsTheCore) {
    EXPECT_EQ(0, RunChild("LoginCancelled"));
}

TEST_F(KeloEntryTest, AFatalErrorDuringTheLoginEndsTheStart) { EXPECT_EQ(0, RunChild("FatalErrorDuringLogin")); }

TEST_F(KeloEntryTest, AutomaticLoginOnTheDemoReachesTheMainWindowWithEveryDeviceLoggedIn) {
    ASSERT_TRUE(BuildDemoSite());
    EXPECT_EQ(0, RunChild("AutomaticLoginOnTheDemo"));
}

// A user's first visits in a fresh session of the program: the camera
// settings view's pages and the dialog that adds a user.
TEST_F(KeloEntryTest, EveryListShowsItsValueOnTheFirstVisitOfTheSession) {
    ASSERT_TRUE(BuildDemoSite());
    EXPECT_EQ(0, RunChild("FirstVisitsShowEveryListsValue"));
}

TEST_F(KeloEntryTest, AnOlderDatabaseIsUpgradedBehindTheBusyDialog) {
    std::filesystem::copy_file(KELO_BENCHMARK_DB, m_home.File("DerUze.db"));
    {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(m_home.File("DerUze.db"));
        conn.Execute("UPDATE TCfg_SystemParam SET DatabaseVersion = 100010000 WHERE ConfigType = 0;");
        ASSERT_TRUE(conn.Close());
    }
    // The database tool beside the program.
    const std::string tool = m_home.File("DerUzeApp");
    ASSERT_TRUE(kelotest::WriteFileBytes(tool, std::string("#!/bin/sh\nexec '") + KELO_DERUZEAPP_PATH + "' \"$@\"\n"));
    ASSERT_EQ(0, ::chmod(tool.c_str(), 0755));
    EXPECT_EQ(0, RunChild("OlderDatabaseIsUpgraded"));
}

// Random bytes where the database should be: set aside, replaced, and the box
// names the kept file in full.
TEST_F(KeloEntryTest, AnUnreadableDatabaseIsReplacedAndTheBoxNamesTheWholeKeptPath) {
    ASSERT_TRUE(kelotest::WriteFileBytes(m_home.File("DerUze.db"), std::string(40000, '\x5a') + "not a database"));
    EXPECT_EQ(0, RunChild("UnreadableDatabaseReplaced"));
}

// An installation without its maintenance folder: the box says both that the
// database was set aside (and where) and that there was no benchmark (and
// where it was looked for).
TEST_F(KeloEntryTest, AnUnreadableDatabaseWithoutABenchmarkSaysBoth) {
    std::filesystem::remove_all(m_home.Path() + "maintain");
    ASSERT_TRUE(kelotest::WriteFileBytes(m_home.File("DerUze.db"), std::string(40000, '\x5a') + "not a database"));
    EXPECT_EQ(0, RunChild("UnreadableDatabaseWithoutBenchmark"));
}

TEST_F(KeloEntryTest, AScenarioWithABadFieldNamesTheFieldInTheStartBox) {
    ASSERT_TRUE(kelotest::WriteFileBytes(
        m_home.File("Scenario.json"),
        R"({ "devices": [ { "id": "nvr", "address": "192.0.2.10", "deviceType": -2201 } ] })"));
    EXPECT_EQ(0, RunChild("ScenarioWithABadField"));
}

TEST_F(KeloEntryTest, ADatabaseThatCannotBeLoadedIsToldInAWindowAndReported) {
    ASSERT_TRUE(BuildDemoSite());
    {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(m_home.File("DerUze.db"));
        conn.Execute("INSERT INTO TInfo_Group (Name, GroupIndex, Sequence) VALUES ('Orphans', '', 99);");
        conn.Execute(
            "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, "
            "StreamIndex, IsInAlarm, Sequence) SELECT 'Orphan', MAX(LSH), 99999, 0, 0, -1, '', 0, 0 "
            "FROM TInfo_Group;");
        ASSERT_TRUE(conn.Close());
    }
    EXPECT_EQ(0, RunChild("UnloadableDatabase"));
}

// Every row of the device table, each column quoted as SQLite gives it back.
std::vector<std::string> DeviceRowsAsStored(const std::string& database) {
    Kelo7310::CSQLite3Conn conn;
    conn.Open(database);
    Kelo7310::CSQLite3Recordset columns;
    conn.Execute("SELECT name FROM pragma_table_info('TInfo_Device') ORDER BY cid", columns);
    std::string row = "''";
    for (; !columns.m_bEOF; columns.Next()) {
        row += " || '|' || quote(\"" + columns.GetString(0) + "\")";
    }
    Kelo7310::CSQLite3Recordset rs;
    conn.Execute("SELECT " + row + " FROM TInfo_Device ORDER BY LSH", rs);
    std::vector<std::string> rows;
    for (; !rs.m_bEOF; rs.Next()) {
        rows.push_back(rs.GetString(0));
    }
    conn.Close();
    return rows;
}

// The demo site's key file made unusable in two ways, each mended again.
TEST_F(KeloEntryTest, DevicesStayListedWhileTheKeyFileCannotBeUsed) {
    ASSERT_TRUE(BuildDemoSite());
    const std::string key = m_home.File("secrets.key");
    const std::string away = m_home.File("secrets.key.away");
    const struct {
        const char* name;
        std::function<void()> spoil;
        std::function<void()> mend;
    } cases[] = {
        {"readable by others", [&key] { ::chmod(key.c_str(), 0644); }, [&key] { ::chmod(key.c_str(), 0600); }},
        {"missing", [&] { std::filesystem::rename(key, away); }, [&] { std::filesystem::rename(away, key); }},
    };
    std::set<std::string> notices;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = DeviceRowsAsStored(m_home.File("DerUze.db"));
        ASSERT_FALSE(before.empty());
        c.spoil();
        EXPECT_EQ(0, RunChild("KeyCannotBeUsed"));
        EXPECT_EQ(before, DeviceRowsAsStored(m_home.File("DerUze.db")));
        notices.insert(kelotest::ReadFileBytes(m_home.File("notice.txt")));
        c.mend();
        EXPECT_EQ(0, RunChild("KeyUsableAgain"));
    }
    EXPECT_EQ(2u, notices.size()) << "each cause has its own words";
}

TEST_F(KeloEntryTest, TwoWorkerErrorsShowOneMessageAndCloseOnce) { EXPECT_EQ(0, RunChild("TwoWorkerErrors")); }

}  // namespace kelo_entry_test
