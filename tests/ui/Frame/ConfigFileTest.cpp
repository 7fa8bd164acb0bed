/*
 * Runs the System menu's import and export entries from the menu action down to the files on disk,
 * with the database tool started from the program folder. Run() answers the dialogs through a
 * modal hook and keeps what they showed; the tests then look at the toasts, the log and event rows
 * and the databases. An import only stages its database: the live one changes when
 * DerUzeProcess::Replace() runs.
 */
#include "Frame/CWindowTitle.h"
#include "ui/FrameCoreFixture.h"
#include "InfoMgr/DataProcess/CBaseProcess.h"
#include "InfoMgr/DataProcess/CSQLite3Conn.h"
#include "InfoMgr/DataProcess/CSQLite3Recordset.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/DerUzeProcess.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The System menu's configuration entries against the built database tool
// in the test's program folder.
class ConfigFileTest : public kelotest::FrameCoreFixture {
protected:
    void SetUp() override {
        FrameCoreFixture::SetUp();
        m_folder = Kelo7310::GetCurExeDir();
        std::filesystem::create_directories(m_folder + "maintain");
        std::filesystem::copy_file(KELO_BENCHMARK_DB, m_folder + "maintain/DerUze.db.benchmark",
                                   std::filesystem::copy_options::overwrite_existing);
        // A small shell script takes the tool's place and hands over to the built one; the quoted
        // "$@" keeps arguments with spaces in one piece.
        ASSERT_TRUE(kelotest::WriteFileBytes(m_folder + "DerUzeApp",
                                             std::string("#!/bin/sh\nexec '") + KELO_DERUZEAPP_PATH + "' \"$@\"\n"));
        // The script is written as a plain file and needs the execute right before it can be
        // started.
        std::filesystem::permissions(m_folder + "DerUzeApp", std::filesystem::perms::owner_all);
        m_title = std::make_unique<CWindowTitle>(nullptr, false);
    }
    void TearDown() override {
        // The title goes while the base fixture it was built on is still up.
        m_title.reset();
        FrameCoreFixture::TearDown();
    }

    void Select(int code) {
        // The entry is chosen by the code in the action's data, so a bare action without text or
        // menu is enough.
        QAction action(nullptr);
        action.setData(code);
        m_title->SelectMenu(&action);
    }
    // Runs the entry, the chooser answered with `answer` (empty: cancelled)
    // and the busy dialog left to close when the work reports its end.
    void Run(int code, const QString& answer) {
        // Both records hold the last run only.
        m_busyTitles.clear();
        m_choosers = 0;
        CModalSeam::ScopedHooks hooks(CModalSeam::MessageHook(), [&](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                ++m_choosers;
                if (answer.isEmpty()) {
                    return int(QDialog::Rejected);
                }
                files->selectFile(answer);
                return int(QDialog::Accepted);
            }
            if (auto* busy = qobject_cast<ChaseDialog*>(&dialog)) {
                m_busyTitles << busy->GetTitle();
                // Stands in for the dialog's own event loop, since the end of the work arrives as
                // an event. It leaves only on Accepted, so a failed import or export has to close
                // the busy dialog that way too.
                while (busy->result() != QDialog::Accepted) {
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                }
                return int(QDialog::Accepted);
            }
            // An unexpected dialog fails the test and is turned down, so that it does not wait for
            // an answer.
            ADD_FAILURE() << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        });
        Select(code);
    }
    QString InFolder(const std::string& name) const { return QString::fromStdString(m_folder + name); }
    // Reads the marker from the file at `path` over a connection of its own, so it sees what is on
    // disk; -1 means that the row is missing.
    static int LiveMarker(const std::string& path) {
        Kelo7310::CSQLite3Conn conn;
        conn.Open(path);
        int value = -1;
        {
            Kelo7310::CSQLite3Recordset rs;
            conn.Execute("SELECT TVWallCycleTime FROM TCfg_SystemParam WHERE ConfigType = 0", rs);
            value = rs.m_bEOF ? -1 : rs.GetInt(0);
        }
        conn.Close();
        return value;
    }
    // Writes through the program's own database connection. The column serves merely as a number
    // that is easy to recognise.
    static bool SetMarker(int value) {
        return Kelo7310::CBaseProcess::Execute(
            "UPDATE TCfg_SystemParam SET TVWallCycleTime = " + std::to_string(value) + " WHERE ConfigType = 0");
    }

    std::string m_folder;
    std::unique_ptr<CWindowTitle> m_title;
    QStringList m_busyTitles;
    int m_choosers = 0;
};

TEST_F(ConfigFileTest, WithoutTheRightNeitherChooserOpens) {
    ASSERT_TRUE(Users()->Login("op", "oppw"));
    Run(CWindowTitle::ImportConfig, InFolder("any.zip"));
    Run(CWindowTitle::ExportConfig, InFolder("any.zip"));
    // The right is checked before the chooser opens, and a refusal leaves no log row.
    EXPECT_EQ(0, m_choosers);
    EXPECT_EQ(
        (std::vector<QString>{"No import Configuration File privilege.", "No Export Configuration File privilege."}),
        Toasts());
    EXPECT_TRUE(LogRows().empty());
}

TEST_F(ConfigFileTest, ExportAppendsTheSuffixAndRecordsEveryEnd) {
    Run(CWindowTitle::ExportConfig, QString());
    EXPECT_EQ(1, m_choosers);
    EXPECT_TRUE(m_busyTitles.isEmpty());
    EXPECT_TRUE(LogRows().empty()) << "a cancelled chooser leaves no record";

    Run(CWindowTitle::ExportConfig, InFolder("cfg"));
    EXPECT_EQ((QStringList{"Being Exported Database"}), m_busyTitles);
    // Only a lower-case ".zip" counts as the suffix, so this name gets a second one.
    Run(CWindowTitle::ExportConfig, InFolder("UPPER.ZIP"));
    EXPECT_TRUE(std::filesystem::exists(m_folder + "cfg.zip"));
    EXPECT_TRUE(std::filesystem::exists(m_folder + "UPPER.ZIP.zip")) << "the suffix is compared in its own case";
    EXPECT_EQ((std::vector<QString>{"Export databases successful.", "Export databases successful."}), Toasts());

    // Into a folder that does not exist: the tool fails, the record stays.
    Run(CWindowTitle::ExportConfig, InFolder("missing/deep/cfg.zip"));
    // Toasts() hands out what came since its last call, so the two successes above are no longer
    // in it.
    const std::vector<QString> failure = Toasts();
    ASSERT_EQ(1u, failure.size());
    EXPECT_NE(QStringLiteral("Export databases successful."), failure[0]);
    // Three rows for two successes and one failure; the cancelled run added none.
    const LogRow exported{0xFFFFFFFFu, 1102, "Export Client Config File"};
    EXPECT_EQ((std::vector<LogRow>{exported, exported, exported}), LogRows());
}

TEST_F(ConfigFileTest, TheLiveDatabasesAreRefusedInEverySpelling) {
    std::filesystem::create_directories(m_folder + "dir");
    std::filesystem::create_symlink(m_folder + "DerUze.db", m_folder + "link.db");
    // The same files by another case, through a link and through detours in the path. Comparing
    // the chosen text with the live path would miss them.
    const QString spellings[] = {
        InFolder("deruze.db"),        InFolder("DERUZE.DB"),   InFolder("link.db"),
        InFolder("dir/../DerUze.db"), InFolder("./DerUze.db"), InFolder("resourcesys.db"),
    };
    for (const QString& chosen : spellings) {
        Run(CWindowTitle::ImportConfig, chosen);
        EXPECT_TRUE(m_busyTitles.isEmpty()) << chosen.toStdString();
        const std::vector<QString> toasts = Toasts();
        ASSERT_EQ(1u, toasts.size()) << chosen.toStdString();
        EXPECT_TRUE(
            toasts[0].startsWith(QStringLiteral("Filed to Import the database, not allowed to import this "
                                                "file. ")))
            << toasts[0].toStdString();
    }
    // Each refusal adds one row to the event list and none to the log.
    EXPECT_EQ(static_cast<int>(std::size(spellings)), Events()->rowCount());
    EXPECT_TRUE(LogRows().empty());
    EXPECT_FALSE(std::filesystem::exists(DerUzeProcess::StagedDBPath()));
}

TEST_F(ConfigFileTest, AnUpperCaseZipIsADatabaseFileAndAFailedImportIsRecorded) {
    ASSERT_TRUE(kelotest::WriteFileBytes(m_folder + "old.ZIP", "not a database"));
    Run(CWindowTitle::ImportConfig, InFolder("old.ZIP"));
    // The busy title shows which way the file went: this is the one for a plain database file,
    // while a ".zip" gets the title checked in the next test.
    EXPECT_EQ((QStringList{"Being imported into the database."}), m_busyTitles);
    const std::vector<QString> toasts = Toasts();
    ASSERT_EQ(1u, toasts.size());
    EXPECT_NE(QStringLiteral("Import databases successful. Please restart the software."), toasts[0]);
    EXPECT_EQ((std::vector<LogRow>{{0xFFFFFFFFu, 1103, "Import Client Config File"}}), LogRows());
}

TEST_F(ConfigFileTest, AnExportedArchiveImportedBackIsInPlaceAfterTheNextStart) {
    // 77 goes into the archive and 12 into the live database afterwards, so the marker tells which
    // of the two is in place at any point.
    ASSERT_TRUE(SetMarker(77));
    Run(CWindowTitle::ExportConfig, InFolder("back.zip"));
    ASSERT_TRUE(SetMarker(12));
    Run(CWindowTitle::ImportConfig, InFolder("back.zip"));
    EXPECT_EQ((QStringList{"Being Imported Into The Database"}), m_busyTitles);
    EXPECT_EQ((std::vector<QString>{"Export databases successful.",
                                    "Import databases successful. Please restart the software."}),
              Toasts());
    EXPECT_EQ(12, LiveMarker(m_folder + "DerUze.db")) << "the running client keeps its database";

    // The next start.
    ASSERT_TRUE(DerUzeProcess::IsNeedToReplace());
    QString error;
    ASSERT_TRUE(DerUzeProcess::Replace(error)) << error.toStdString();
    EXPECT_EQ(77, LiveMarker(m_folder + "DerUze.db"));
}

}  // namespace
