// What the tests of the two log pages (the device log and the matrix log)
// do alike: read a column of the result table, the items of a filter and a
// filter's choice by its code, and answer the pages' dialogs.
#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_LOGPAGETESTDATA_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_LOGPAGETESTDATA_H

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

#include <gtest/gtest.h>

#include "Public/ComboBox/CPathComboBox.h"
#include "Public/Dialog/CLogBackup.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Dialog/ChaseDialog.h"
#include "Public/Table/CTableView.h"
#include "sim/AdvanceClock.h"

namespace ykremwindow {
namespace logpagedata {

inline QStringList Column(const YKConfig::CTableView& table, int column) {
    QStringList texts;
    for (int row = 0; row < table.GetRowCount(); ++row) {
        texts << table.GetText(row, column);
    }
    return texts;
}

inline QStringList Items(const QComboBox& box, int role = Qt::DisplayRole) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) {
        texts << box.itemData(i, role).toString();
    }
    return texts;
}

inline std::vector<int> Codes(const QComboBox& box) {
    std::vector<int> codes;
    for (int i = 0; i < box.count(); ++i) {
        codes.push_back(box.itemData(i).toInt());
    }
    return codes;
}

inline void Choose(QComboBox* box, int data) {
    const int index = box->findData(data);
    ASSERT_GE(index, 0) << data;
    box->setCurrentIndex(index);
}

// The query's mode, main type and minor type chosen by their codes.
inline void ChooseQuery(QComboBox* modeBox, QComboBox* majorBox, QComboBox* minorBox, int mode, int major, int minor) {
    Choose(modeBox, mode);
    Choose(majorBox, major);
    Choose(minorBox, minor);
}

// Runs `act` once, when the first page is in the table and the thread has
// been told to build the next one.
template <class Page>
void AtFirstPage(Page* page, const std::function<void()>& act) {
    auto* once = new QObject(page);
    QObject::connect(page, &Page::SetProgressChanged, once, [once, act](YKConfig::ProgressInfo) {
        once->deleteLater();
        QObject::disconnect(once, nullptr, nullptr, nullptr);
        act();
    });
}

// What one press of Search showed: how often the progress dialog came up,
// the table's rows and the bar at each progress step, the dialog's result.
struct SLogRun {
    int shown = 0;
    std::vector<std::pair<int, int>> steps;
    int result = -1;
};

// A log page's dialogs answered as an operator would: the progress dialog
// runs until it closes (after `during`, once it is up) unless the test
// leaves it at once, the backup dialog takes m_backupPath, the busy dialog
// waits for the export to end.
template <class Page>
class LogPageDialogs {
public:
    LogPageDialogs(Page*& page, std::vector<std::string>& events) : m_page(page), m_events(events) {}

    // Presses the page's Search and tells what it showed; `during` runs once
    // the progress dialog is up.
    SLogRun Search(QAbstractButton* search, std::function<void(YKConfig::CProgress&)> whileUp = nullptr) {
        run = SLogRun();
        during = std::move(whileUp);
        search->click();
        QCoreApplication::processEvents();
        return run;
    }

    int Answer(QDialog& dialog) {
        if (auto* progress = qobject_cast<YKConfig::CProgress*>(&dialog)) {
            ++run.shown;
            return m_runProgress ? RunProgress(*progress) : 0;
        }
        if (auto* backup = qobject_cast<YKConfig::CLogBackup*>(&dialog)) {
            m_events.push_back("backup dialog");
            backup->PathBox()->ClearAll();
            backup->PathBox()->addItem(m_backupPath);
            backup->PathBox()->setCurrentIndex(0);
            backup->OnAccepted();
            return backup->result();
        }
        if (qobject_cast<YKConfig::ChaseDialog*>(&dialog) != nullptr) {
            m_events.push_back("busy " + dialog.windowTitle().toStdString());
            bool ended = false;
            QObject::connect(&dialog, &QDialog::finished, [&ended] { ended = true; });
            EXPECT_TRUE(kelotest::AdvanceClockUntil(
                [&] {
                    QCoreApplication::processEvents();
                    return ended;
                },
                10));
            return dialog.result();
        }
        m_events.push_back(std::string("dialog ") + dialog.metaObject()->className());
        return 0;
    }

    SLogRun run;
    std::function<void(YKConfig::CProgress&)> during;
    QString m_backupPath;
    bool m_runProgress = true;

private:
    int RunProgress(YKConfig::CProgress& progress) {
        bool done = false;
        YKConfig::CTableView* table = m_page->Form()->m_pLogTreeView;
        QObject::connect(m_page, &Page::SetProgressChanged, &progress,
                         [this, table, &progress](YKConfig::ProgressInfo) {
                             run.steps.emplace_back(table->GetRowCount(), progress.Percent());
                         });
        QObject::connect(&progress, &QDialog::finished, [&](int code) {
            done = true;
            run.result = code;
        });
        if (during) {
            const auto once = std::move(during);
            during = nullptr;
            once(progress);
        }
        EXPECT_TRUE(kelotest::AdvanceClockUntil(
            [&] {
                QCoreApplication::processEvents();
                return done;
            },
            5));
        return progress.result();
    }

    Page*& m_page;
    std::vector<std::string>& m_events;
};

}  // namespace logpagedata
}  // namespace ykremwindow

#endif
