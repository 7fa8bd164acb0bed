#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDSEARCHPAGEFIXTURE_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDSEARCHPAGEFIXTURE_H

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Public/Dialog/CProgress.h"
#include "Zul.h"
#include "record/CRemoteBackup.h"
#include "remoteconfig/DeviceConfigWindowFixture.h"
#include "remoteconfig/FileSearchTestData.h"
#include "sim/AdvanceClock.h"

namespace ykremwindow {

// The record and picture searches of the files pages (the device window's
// and the file search window's) on a clock held at the search day's noon,
// each box answered by the test's Answer. The backup dialog is noted as it
// comes up and, with m_runBackup, run to its end, its lines kept.
class RecordSearchPageFixture : public DeviceConfigWindowFixture {
protected:
    void SetUp() override {
        DeviceConfigWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ZUL_Clock_SetManual(filesearchdata::Noon().toMSecsSinceEpoch());
        m_dialogAnswer = [this](QDialog& dialog) { return Answer(dialog); };
    }
    void TearDown() override {
        DeviceConfigWindowFixture::TearDown();
        ZUL_Clock_UseReal();
    }

    virtual int Answer(QDialog& dialog) = 0;

    // True when `dialog` is the backup dialog, answered as above.
    bool AnswerBackup(QDialog& dialog) {
        auto* backup = qobject_cast<YKConfig::CRemoteBackup*>(&dialog);
        if (backup == nullptr) {
            return false;
        }
        m_events.push_back(filesearchdata::BackupShown(*backup));
        if (m_runBackup) {
            for (const std::string& line : filesearchdata::RunBackup(*backup)) {
                m_backupLines.push_back(line);
            }
        }
        return true;
    }

    // Runs a search's progress dialog on the held clock as exec() does:
    // `during` (then cleared) once it is up, nothing more taken in once the
    // dialog ended. Returns the code it first ended with.
    static int RunProgressToItsEnd(YKConfig::CProgress& progress, std::function<void(YKConfig::CProgress&)>& during) {
        bool done = false;
        int result = -1;
        QObject::connect(&progress, &QDialog::finished, [&](int code) {
            if (!done) {
                done = true;
                result = code;
            }
        });
        if (during) {
            const auto once = std::move(during);
            during = nullptr;
            once(progress);
        }
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                if (!done) {
                    QCoreApplication::processEvents();
                }
                return done;
            },
            5));
        return result;
    }

    bool m_runBackup = false;
    std::vector<std::string> m_backupLines;
};

}  // namespace ykremwindow

#endif
