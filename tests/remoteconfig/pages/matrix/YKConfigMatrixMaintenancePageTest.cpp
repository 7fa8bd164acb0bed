#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "CDevConfigUnify.h"
#include "CMatrix.h"
#include "CMatrixConfig.h"
#include "CutTexts.h"
#include "Public/Base/CTimerFactory.h"
#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Layout/CPageStackFitter.h"
#include "Public/ProgramFont.h"
#include "Public/ToolTip/CToolTip.h"
#include "Zul.h"
#include "sim/AdvanceClock.h"
#include "cache/XmlFileManager.h"
#include "matrix/CMaintenance.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimRaidControl.h"

namespace ykmxmaintenance {
namespace {

using YKConfig::CMaintenance;
using YKConfig::CMatrixConfig;
using YKConfig::CPathComboBox;
using YKConfig::CTimerFactory;

constexpr const char* kMxMaintMatrix = "192.0.2.220";
constexpr const char* kMxMaintMatrixId = "matrix";
constexpr uint32_t kMxMaintRefused = 23;
const int64_t kMxMaintHeldAt = 1767225600000;  // 2026-01-01 00:00:00 UTC
const char* const kMxMaintButtons[] = {"m_ppushButton_Update", "m_pDefaultBtn", "m_pRebootBtn", "m_pImportCfgBtn",
                                       "m_pExportCfgBtn"};

std::string MxMaintBasic(const char* importReboot) {
    std::string text = "<BasicCapability version=\"2.0\"><SoftwareCapability>";
    if (importReboot != nullptr) {
        text += std::string("<NeedReboot><ImportConfigurationFileReboot>") + importReboot +
                "</ImportConfigurationFileReboot></NeedReboot>";
    }
    return text + "</SoftwareCapability></BasicCapability>";
}

size_t MxMaintCallsWith(const std::string& function, const std::string& detail) {
    size_t count = 0;
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        if (call.function == function && call.detail.find(detail) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

// The page hosted over the demo matrix's window as a host would place it:
// the window binds the matrix model and its hub to the matrix login, the
// hub's documents are parsed as the control panel has them parsed, and the
// page gets that hub.
class MatrixMaintenancePageTest : public ykremwindow::DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        m_treeName = "m_treeView";
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override {
        YKConfig::CToolTip::HideTipImmediately();
        m_rebooted.reset();
        m_page.reset();
        ZUL_Clock_UseReal();
        DeviceConfigWindowFixture::TearDown();
    }

    void Host(const char* importReboot = nullptr) {
        m_rebooted.reset();
        m_page.reset();
        simctl::SetAbilityAnswer(kMxMaintMatrixId, 1, MxMaintBasic(importReboot));
        m_matrix = Open<CMatrixConfig>(kMxMaintMatrix);
        ASSERT_NE(nullptr, m_matrix);
        YKConfig::CDevConfigUnify* hub = m_matrix->GetDevConfigUnify();
        ASSERT_NE(nullptr, hub);
        YKConfig::XmlFileManager::instance()->ClearAttri();
        ASSERT_EQ(1, hub->InitAbility());
        ASSERT_TRUE(kelotest::AdvanceClockUntil([hub] { return hub->InitAbilityIsEnd() != 0; }));
        hub->EndInitAbility();
        m_page = std::make_unique<CMaintenance>(m_matrix);
        m_page->SetDevConfigUnify(hub);
        ASSERT_TRUE(m_page->ShowWnd());
        m_rebooted = std::make_unique<QSignalSpy>(m_page.get(), &CMaintenance::SignalRebootMatrix);
        TakeEvents();
        simctl::ClearCallLog();
    }

    template <typename W>
    W* Child(const char* name) const {
        W* widget = m_page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(nullptr, widget) << name;
        return widget;
    }
    void Press(const char* name) {
        QPushButton* button = Child<QPushButton>(name);
        ASSERT_NE(nullptr, button);
        button->click();
        QCoreApplication::processEvents();
    }
    // The file dialogs answer with this path (empty: cancelled).
    void AnswerFilesWith(const QString& path) {
        m_dialogAnswer = [this, path](QDialog& dialog) {
            auto* chooser = dialog.findChild<QFileDialog*>();
            if (chooser == nullptr) {
                m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
                return 0;
            }
            m_events.push_back("file " + dialog.windowTitle().toStdString());
            if (path.isEmpty()) {
                return 0;
            }
            chooser->selectFile(path);
            return static_cast<int>(QDialog::Accepted);
        };
    }
    void SetUpgradePath(const QString& path) {
        CPathComboBox* box = Child<CPathComboBox>("m_pcomboBox_Updatefile");
        box->ClearAll();
        box->addItem(path);
        box->setCurrentIndex(0);
    }
    std::vector<bool> ButtonsEnabled() const {
        std::vector<bool> enabled;
        for (const char* name : kMxMaintButtons) {
            enabled.push_back(Child<QPushButton>(name)->isEnabled());
        }
        return enabled;
    }
    QString File(const char* name) const { return QDir(m_folder.path()).filePath(QString::fromLatin1(name)); }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // One poll period of the held clock; the polls the page made in it.
    static size_t Tick(int ms = 1000) {
        const size_t before = simctl::CountCalls("NET_DVR_GetUpgradeState");
        simctl::WaitIdle();
        CTimerFactory::AdvanceClock(static_cast<uint64_t>(ms));
        QCoreApplication::processEvents();
        return simctl::CountCalls("NET_DVR_GetUpgradeState") - before;
    }
    int Rebooted() const { return m_rebooted->count(); }

    QTemporaryDir m_folder;
    CMatrixConfig* m_matrix = nullptr;
    std::unique_ptr<CMaintenance> m_page;
    std::unique_ptr<QSignalSpy> m_rebooted;
};

const std::vector<bool> kMxMaintAllOn(5, true);
const std::vector<bool> kMxMaintAllOff(5, false);

// ---- questions, reboot and reset ----

TEST_F(MatrixMaintenancePageTest, EachQuestionAnsweredNoCallsNothing) {
    ASSERT_NO_FATAL_FAILURE(Host());
    m_answers = {0, 0};
    Press("m_pRebootBtn");
    Press("m_pDefaultBtn");
    AnswerFilesWith(QString());
    Press("m_pImportCfgBtn");
    Press("m_pExportCfgBtn");
    EXPECT_EQ(std::vector<std::string>({"? Are you sure you want to reboot matrix?",
                                        "? Are you sure you want to resume factory settings?",
                                        "file Import Remote Config File", "file Export Remote Config File"}),
              TakeEvents());
    for (const char* call : {"NET_DVR_RebootDVR", "NET_DVR_RestoreConfig", "NET_DVR_SetConfigFile",
                             "NET_DVR_GetConfigFile", "NET_DVR_Upgrade"}) {
        EXPECT_EQ(0u, simctl::CountCalls(call)) << call;
    }
    EXPECT_EQ(0, Rebooted());
}

TEST_F(MatrixMaintenancePageTest, ARebootTellsTheHostOnlyWhenTheMatrixTookIt) {
    ASSERT_NO_FATAL_FAILURE(Host());
    const struct {
        bool refused;
        const char* shown;
        int told;
    } cases[] = {
        {true, "Information: Reboot failed.", 0},
        {false, "Information: Reboot successful.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        if (c.refused) {
            simctl::FailNextCall("NET_DVR_RebootDVR", kMxMaintRefused);
        }
        simctl::ClearCallLog();
        m_answers = {1};
        Press("m_pRebootBtn");
        EXPECT_EQ(std::vector<std::string>({"? Are you sure you want to reboot matrix?", c.shown}), TakeEvents());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
        EXPECT_EQ(c.told, Rebooted());
    }
}

TEST_F(MatrixMaintenancePageTest, AFactoryResetAsksAgainBeforeItsReboot) {
    ASSERT_NO_FATAL_FAILURE(Host());
    const std::string first = "? Are you sure you want to resume factory settings?";
    const std::string second =
        "? Resume factory default successful, reboot to make all changes take effect, reboot now?";
    // Refused: its text, and no second question.
    simctl::FailNextCall("NET_DVR_RestoreConfig", kMxMaintRefused);
    m_answers = {1};
    Press("m_pDefaultBtn");
    EXPECT_EQ(std::vector<std::string>({first, "Information: Resume factory default failed!"}), TakeEvents());

    // Done, the reboot declined: the change waits, nobody is told.
    simctl::ClearCallLog();
    m_answers = {1, 0};
    Press("m_pDefaultBtn");
    EXPECT_EQ(std::vector<std::string>({first, second}), TakeEvents());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RestoreConfig"));
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_EQ(0, Rebooted());

    // A refused reboot after the reset has its own text.
    simctl::FailNextCall("NET_DVR_RebootDVR", kMxMaintRefused);
    m_answers = {1, 1};
    Press("m_pDefaultBtn");
    EXPECT_EQ(std::vector<std::string>({first, second, "Information: Reboot failed!"}), TakeEvents());
    EXPECT_EQ(0, Rebooted());

    m_answers = {1, 1};
    Press("m_pDefaultBtn");
    EXPECT_EQ(std::vector<std::string>({first, second, "Information: Reboot successful."}), TakeEvents());
    EXPECT_EQ(1, Rebooted());
}

// ---- the configuration file ----

TEST_F(MatrixMaintenancePageTest, AnImportSaysWhatTheMatrixDoesAfterIt) {
    const struct {
        const char* importReboot;
        const char* shown;
        int told;
    } cases[] = {
        {"1", "Information: Import Remote config file successful!The device is rebooting now!", 1},
        {"2", "Information: Import Remote config file successful!Take effect after reboot", 0},
        {"3", nullptr, 0},
        {nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.importReboot != nullptr ? c.importReboot : "absent");
        ASSERT_NO_FATAL_FAILURE(Host(c.importReboot));
        // A file the matrix itself exported, so that the import can take it.
        const QString file = File("matrix.bin");
        AnswerFilesWith(file);
        Press("m_pExportCfgBtn");
        ASSERT_TRUE(QFile::exists(file));
        TakeEvents();
        simctl::ClearCallLog();
        Press("m_pImportCfgBtn");
        std::vector<std::string> expected = {"file Import Remote Config File"};
        if (c.shown != nullptr) {
            expected.push_back(c.shown);
        }
        EXPECT_EQ(expected, TakeEvents());
        EXPECT_EQ(1u, MxMaintCallsWith("NET_DVR_SetConfigFile", "matrix.bin"));
        EXPECT_EQ(c.told, Rebooted());
    }
    // A refused import has its text and tells nobody.
    simctl::FailNextCall("NET_DVR_SetConfigFile", kMxMaintRefused);
    Press("m_pImportCfgBtn");
    EXPECT_EQ(
        std::vector<std::string>({"file Import Remote Config File", "Information: Import Remote config file failed!"}),
        TakeEvents());
}

TEST_F(MatrixMaintenancePageTest, AnExportAppendsBinAndAsksBeforeReplacingAFileTheChooserNeverSaw) {
    ASSERT_NO_FATAL_FAILURE(Host());
    const struct {
        const char* chosen;
        const char* written;
    } names[] = {
        {"cfg", "cfg.bin"},
        {"cfg.BIN", "cfg.BIN.bin"},
        {"plain.bin", "plain.bin"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.chosen);
        simctl::ClearCallLog();
        AnswerFilesWith(File(n.chosen));
        Press("m_pExportCfgBtn");
        EXPECT_EQ(std::vector<std::string>(
                      {"file Export Remote Config File", "Information: Export Remote config file successful!"}),
                  TakeEvents());
        EXPECT_EQ(1u, MxMaintCallsWith("NET_DVR_GetConfigFile", File(n.written).toStdString()));
        EXPECT_TRUE(QFile::exists(File(n.written)));
    }

    // cfg.bin exists now and "cfg" is chosen again: asked first; No keeps it.
    const QString kept = File("cfg.bin");
    WriteFile(kept, "keep me");
    simctl::ClearCallLog();
    AnswerFilesWith(File("cfg"));
    m_answers = {0};
    Press("m_pExportCfgBtn");
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[1].find("? ")) << events[1];
    EXPECT_NE(std::string::npos, events[1].find("cfg.bin already exists")) << events[1];
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_GetConfigFile"));
    EXPECT_EQ(QByteArray("keep me"), ReadFile(kept));

    m_answers = {1};
    Press("m_pExportCfgBtn");
    events = TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ("Information: Export Remote config file successful!", events.back());
    EXPECT_EQ(1u, MxMaintCallsWith("NET_DVR_GetConfigFile", "cfg.bin"));
    EXPECT_NE(QByteArray("keep me"), ReadFile(kept));

    // Chosen with its ".bin" the name was the chooser's to confirm.
    WriteFile(kept, "keep me");
    AnswerFilesWith(kept);
    m_answers.clear();
    Press("m_pExportCfgBtn");
    EXPECT_EQ(std::vector<std::string>(
                  {"file Export Remote Config File", "Information: Export Remote config file successful!"}),
              TakeEvents());
    EXPECT_NE(QByteArray("keep me"), ReadFile(kept));

    // A refused export names itself before the device's reason.
    AnswerFilesWith(File("refused"));
    simctl::FailNextCall("NET_DVR_GetConfigFile", kMxMaintRefused);
    Press("m_pExportCfgBtn");
    events = TakeEvents();
    ASSERT_EQ(2u, events.size()) << ::testing::PrintToString(events);
    const std::string head = "Error: Export Remote config file failed! ";
    EXPECT_EQ(0u, events[1].find(head)) << events[1];
    EXPECT_GT(events[1].size(), head.size()) << "and the reason";
}

TEST_F(MatrixMaintenancePageTest, AnOverlongPathIsRefusedWithTheOperationsTextAndNothingIsSent) {
    ASSERT_NO_FATAL_FAILURE(Host());
    // A real folder deep enough that its files' paths pass 255 bytes, with
    // a file the export would otherwise replace.
    const QString deep =
        QDir(m_folder.path())
            .filePath(QString(130, QLatin1Char('a')) + QStringLiteral("/") + QString(130, QLatin1Char('b')));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString existing = QDir(deep).filePath(QStringLiteral("cfg.bin"));
    WriteFile(existing, "keep me");
    AnswerFilesWith(existing);
    Press("m_pImportCfgBtn");
    EXPECT_EQ(
        std::vector<std::string>({"file Import Remote Config File", "Information: Import Remote config file failed!"}),
        TakeEvents());
    AnswerFilesWith(QDir(deep).filePath(QStringLiteral("cfg")));
    m_answers = {1};
    Press("m_pExportCfgBtn");
    std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(2u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[1].find("Error: Export Remote config file failed! ")) << events[1];
    EXPECT_EQ(QByteArray("keep me"), ReadFile(existing));
    EXPECT_EQ(1u, m_answers.size()) << "asked about a file it would not write";

    const QString firmware = QDir(deep).filePath(QString(250, QLatin1Char('f')));
    WriteFile(firmware, "firmware");
    SetUpgradePath(firmware);
    Press("m_ppushButton_Update");
    events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[0].find("Error: Upgrade failed! ")) << events[0];
    for (const char* call : {"NET_DVR_SetConfigFile", "NET_DVR_GetConfigFile", "NET_DVR_Upgrade"}) {
        EXPECT_EQ(0u, simctl::CountCalls(call)) << call;
    }
    EXPECT_FALSE(m_page->UpgradeRunning());
    EXPECT_EQ(kMxMaintAllOn, ButtonsEnabled());
}

// ---- the upgrade ----

TEST_F(MatrixMaintenancePageTest, AnUpgradeThatCannotStartLeavesThePageAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Host());
    SetUpgradePath(QStringLiteral("   "));
    Press("m_ppushButton_Update");
    EXPECT_EQ(QStringLiteral("Update file path cannot be empty."), YKConfig::CToolTip::text());
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_Upgrade"));

    // A file the matrix cannot open: its error after the page's prefix.
    SetUpgradePath(File("missing.dav"));
    Press("m_ppushButton_Update");
    const std::vector<std::string> events = TakeEvents();
    ASSERT_EQ(1u, events.size()) << ::testing::PrintToString(events);
    EXPECT_EQ(0u, events[0].find("Error: Upgrade failed! ")) << events[0];
    EXPECT_GT(events[0].size(), std::string("Error: Upgrade failed! ").size()) << events[0];
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_Upgrade"));
    EXPECT_FALSE(m_page->UpgradeRunning());
    EXPECT_EQ(kMxMaintAllOn, ButtonsEnabled());
}

TEST_F(MatrixMaintenancePageTest, AnUpgradeOnTheClockEndsWithItsStatesTextAndTheButtonsBack) {
    simctl::SetTime(kMxMaintHeldAt);
    ASSERT_NO_FATAL_FAILURE(Host());
    const QString firmware = File("digicap.dav");
    WriteFile(firmware, "firmware");
    auto* bar = Child<QProgressBar>("m_pprogressBar_Update");
    // Every end but the success leaves the bar empty beside its box, as the
    // system maintenance page does: a broken link reads 100 % first.
    const struct {
        int sdkState;
        bool stateCallFails;  // at the last poll
        const char* shown;
        int bar;
    } cases[] = {
        {3, false, "Information: Upgrade failed!", 0},
        {4, false, "Information: Receive data from the device failure or other unknown errors.", 0},
        {5, false, "Information: Document language upgrade version does not match.", 0},
        {7, false, "Information: Upgrade failed!", 0},
        {1, true, "Information: Upgrade failed!", 0},
        {1, false, "? Upgrade is successful. This will take effect after rebooting device, reboot now?", 100},
    };
    // One page runs them all: its one timer serves every upgrade, polling
    // once a tick however often it was started.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sdkState) + (c.stateCallFails ? ", the state call fails" : ""));
        ASSERT_TRUE(simctl::SetUpgradeOutcome(kMxMaintMatrixId, c.sdkState, 3000));
        SetUpgradePath(firmware);
        simctl::ClearCallLog();
        Press("m_ppushButton_Update");
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_Upgrade"));
        EXPECT_TRUE(m_page->UpgradeRunning());
        EXPECT_EQ(0, bar->value());
        EXPECT_EQ(kMxMaintAllOff, ButtonsEnabled());
        EXPECT_EQ(1u, Tick());
        EXPECT_EQ(33, bar->value());
        EXPECT_EQ(1u, Tick());
        EXPECT_EQ(66, bar->value());
        EXPECT_EQ(kMxMaintAllOff, ButtonsEnabled());
        EXPECT_TRUE(TakeEvents().empty());
        m_answers = {0};
        if (c.stateCallFails) {
            simctl::FailNextCall("NET_DVR_GetUpgradeState", NET_DVR_NETWORK_RECV_TIMEOUT);
        }
        EXPECT_EQ(1u, Tick());
        EXPECT_EQ(std::vector<std::string>({c.shown}), TakeEvents());
        EXPECT_EQ(c.bar, bar->value());
        EXPECT_FALSE(m_page->UpgradeRunning());
        EXPECT_EQ(kMxMaintAllOn, ButtonsEnabled());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
        EXPECT_EQ(0u, Tick());
        EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
    }
    // The success shows 100 and, declined, reboots nothing.
    EXPECT_EQ(100, bar->value());
    EXPECT_EQ(0u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_EQ(0, Rebooted());

    // The matrix forgets the upgrade (its handle closed behind the page's
    // back): state and progress -1, the upgrade ended as failed.
    ASSERT_TRUE(simctl::SetUpgradeOutcome(kMxMaintMatrixId, 1, 3000));
    SetUpgradePath(firmware);
    Press("m_ppushButton_Update");
    EXPECT_EQ(1u, Tick());
    EXPECT_EQ(33, bar->value());
    simctl::ClearCallLog();
    ASSERT_TRUE(YKConfig::Singleton<YKConfig::CMatrix>::instance()->GetDeviceUpdatePtr()->CloseUpdate());
    EXPECT_EQ(1u, Tick());
    EXPECT_EQ(std::vector<std::string>({"Information: Upgrade failed!"}), TakeEvents());
    EXPECT_EQ(0, bar->value());
    EXPECT_FALSE(m_page->UpgradeRunning());
    EXPECT_EQ(kMxMaintAllOn, ButtonsEnabled());
    EXPECT_EQ(0u, Tick());
}

TEST_F(MatrixMaintenancePageTest, AProgressOfNothingYetLeavesTheBarAndASuccessRebootsWhenConfirmed) {
    simctl::SetTime(kMxMaintHeldAt);
    ASSERT_NO_FATAL_FAILURE(Host());
    const QString firmware = File("digicap.dav");
    WriteFile(firmware, "firmware");
    // Under one percent after a second.
    ASSERT_TRUE(simctl::SetUpgradeOutcome(kMxMaintMatrixId, 1, 200000));
    SetUpgradePath(firmware);
    Press("m_ppushButton_Update");
    auto* bar = Child<QProgressBar>("m_pprogressBar_Update");
    bar->setValue(37);
    EXPECT_EQ(1u, Tick());
    EXPECT_EQ(37, bar->value());
    EXPECT_TRUE(m_page->UpgradeRunning());

    m_answers = {1};
    Tick(199000);
    EXPECT_EQ(
        std::vector<std::string>({"? Upgrade is successful. This will take effect after rebooting device, reboot now?",
                                  "Information: Reboot successful."}),
        TakeEvents());
    EXPECT_EQ(100, bar->value());
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_CloseUpgradeHandle"));
    EXPECT_EQ(1u, simctl::CountCalls("NET_DVR_RebootDVR"));
    EXPECT_EQ(1, Rebooted());
    EXPECT_EQ(kMxMaintAllOn, ButtonsEnabled());
}

// No window of the library hosts the page; one that shows it at the
// program's font fits it as the windows fit their pages: the 160 px
// buttons, the caption and the list of update files grow to their texts.
TEST_F(MatrixMaintenancePageTest, AFittedPageReadsWholeAtTheProgramsFont) {
    const QFont before = QApplication::font();
    QApplication::setFont(KeloProgramFont());
    Host();
    SetUpgradePath(QStringLiteral("/tmp/kelo-matrix-firmware-of-the-board.dav"));
    YKConfig::CPageStackFitter::FitPage(m_page.get());
    m_page->resize(700, 480);
    m_page->show();
    QCoreApplication::processEvents();
    const std::vector<std::string> cut = DescribeEachCutText(FindCutTexts(m_page.get()));
    EXPECT_TRUE(cut.empty()) << cut.size() << " cut, first: " << (cut.empty() ? "" : cut[0]);
    m_page->hide();
    QApplication::setFont(before);
    TakeEvents();
}

}  // namespace
}  // namespace ykmxmaintenance
