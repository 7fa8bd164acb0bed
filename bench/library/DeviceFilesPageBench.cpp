// The device window's files page searching a recorder's 10,000 record files
// of one channel: from the press of Search, through the search thread, the
// posted page events and the table, until the progress dialog has closed
// with every row in the table, against draining the same search and
// building the same rows in one plain loop, appended to a table in one call.
// The page should stay within 1.5 times the plain loop. The time of one run
// follows the machine's load more than the work done (the worker's polls
// sleep, and each page crosses from the worker to the page's thread), so
// both sides repeat five times and the table takes the median.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchApplication.h"
#include "CDeviceConfig.h"
#include "Public/CModalSeam.h"
#include "Public/Dialog/CProgress.h"
#include "Public/Table/CTableView.h"
#include "RemoteBackUpOperator.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "record/FilePageRules.h"
#include "record/RemoteFileSearchThread.h"
#include "simctl/SimControl.h"
#include "simctl/SimSearchControl.h"

namespace {

using YKConfig::CModalSeam;
using YKConfig::CTableView;
using YKConfig::CTreeViewItem;
using YKConfig::RemoteBackUpOperator;
using YKConfig::RemoteFileSearchThread;

constexpr int kFilesPageFiles = 10000;
constexpr time_t kFilesPageFirstFile = 1700000000;

// A recorder of its own with the files, beside whatever the other benchmarks
// put in the world.
LONG FilesPageRecorderLogin() {
    static const LONG login = [] {
        ROV_OVO_Dazo();
        std::string error;
        simctl::AddDevice(R"({"id": "files-bench", "address": "192.0.2.211", "password": "Pass1234",
            "deviceType": 2201, "analogChannels": 4})",
                          &error);
        std::vector<simctl::SearchRecord> files;
        files.reserve(kFilesPageFiles);
        for (int i = 0; i < kFilesPageFiles; ++i) {
            simctl::SearchRecord file;
            file.begin = kFilesPageFirstFile + i * 60;
            file.end = file.begin + 59;
            file.fileName = "ch01_" + std::to_string(100000000 + i);
            file.size = static_cast<uint32_t>(16u * 1024 * 1024 + i);
            file.locked = i % 7 == 0;
            files.push_back(file);
        }
        simctl::SetRecordings("files-bench", 1, files);
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.211", 8000, "admin", "Pass1234", &info);
    }();
    return login;
}

QDateTime FilesPageTime(time_t value) { return QDateTime::fromSecsSinceEpoch(value); }

// Every file of channel 1, as the page's edits and the plain loop ask.
NET_DVR_FILECOND_V40 FilesPageCondition() {
    return YKConfig::FilePageRules::RecordCondition(1, YKConfig::FilePageRules::AttributeAll,
                                                    FilesPageTime(kFilesPageFirstFile - 3600),
                                                    FilesPageTime(kFilesPageFirstFile + 60LL * kFilesPageFiles + 3600));
}

// Boxes are answered at once; the progress dialog runs in an event loop of
// its own until it closes itself, as its exec() would.
std::unique_ptr<CModalSeam::ScopedHooks> FilesPageHooks() {
    return std::make_unique<CModalSeam::ScopedHooks>(
        [](CModalSeam::Kind, const QString&, const QString&, QMessageBox::StandardButtons) { return QMessageBox::Ok; },
        [](QDialog& dialog) {
            if (qobject_cast<YKConfig::CProgress*>(&dialog) == nullptr) {
                return 0;
            }
            QEventLoop loop;
            QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
            loop.exec();
            return dialog.result();
        });
}

void BM_DeviceFilesPageSearchUntilTheProgressCloses(benchmark::State& state) {
    StartBenchApplication();
    const LONG login = FilesPageRecorderLogin();
    const auto hooks = FilesPageHooks();
    YKConfig::CDeviceConfig window(nullptr);
    // The handle gives the window its hub, as the window factory does.
    window.SetWinHandle(1);
    window.SetUserID(login, "admin");
    window.ShowDeviceInfo_File();
    auto* start = window.findChild<QDateTimeEdit*>(QStringLiteral("m_pFileStartDateTimeEdit"));
    auto* stop = window.findChild<QDateTimeEdit*>(QStringLiteral("m_pFileStopDateTimeEdit"));
    auto* search = window.findChild<QPushButton*>(QStringLiteral("m_pFileSearchBtn"));
    auto* table = window.findChild<CTableView*>(QStringLiteral("m_pFileTableView"));
    if (start == nullptr || stop == nullptr || search == nullptr || table == nullptr) {
        state.SkipWithError("the page lacks its controls");
        return;
    }
    // Camera 01, the first item, is the channel searched.
    start->setDateTime(FilesPageTime(kFilesPageFirstFile - 3600));
    stop->setDateTime(FilesPageTime(kFilesPageFirstFile + 60LL * kFilesPageFiles + 3600));
    for (auto _ : state) {
        search->click();
        QCoreApplication::processEvents();
        if (table->GetRowCount() != kFilesPageFiles) {
            state.SkipWithError("the table lacks rows");
            break;
        }
    }
}
BENCHMARK(BM_DeviceFilesPageSearchUntilTheProgressCloses)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The same search drained, its rows built and appended to a table at once.
void BM_DeviceFilesPageBaselineRowsInOneCall(benchmark::State& state) {
    StartBenchApplication();
    RemoteBackUpOperator operation;
    operation.m_lUserID = FilesPageRecorderLogin();
    CTableView table(nullptr);
    table.SetHeaderLabels({QStringLiteral("ID"), QStringLiteral("File Name"), QStringLiteral("Size"),
                           QStringLiteral("Start Time"), QStringLiteral("Stop Time"), QStringLiteral("Status")});
    // Set up as the page sets its table: rows of one height.
    table.setUniformRowHeights(true);
    for (auto _ : state) {
        table.Clear();
        NET_DVR_FILECOND_V40 condition = FilesPageCondition();
        const LONG handle = operation.FindRemoteFile(condition);
        std::vector<NET_DVR_FINDDATA_V40> records;
        NET_DVR_FINDDATA_V40 record;
        for (;;) {
            std::memset(&record, 0, sizeof(record));
            const int answer = operation.FindNextRemoteFile(handle, record);
            if (answer == NET_DVR_FILE_SUCCESS) {
                records.push_back(record);
            } else if (answer == NET_DVR_ISFINDING) {
                ZUL_Sleep(YKConfig::CRowPageHandshake::kPollPauseMs);
            } else {
                break;
            }
        }
        operation.FindRemoteFileClose(handle);
        QList<CTreeViewItem*> rows;
        rows.reserve(static_cast<int>(records.size()));
        for (size_t i = 0; i < records.size(); ++i) {
            rows.append(RemoteFileSearchThread::BuildRow(records[i], static_cast<int>(i) + 1, true));
        }
        table.AddTopLevelItems(rows);
        table.scrollTo(table.model()->index(table.GetRowCount() - 1, 0), QAbstractItemView::EnsureVisible);
        if (table.GetRowCount() != kFilesPageFiles) {
            state.SkipWithError("the search lost records");
            break;
        }
    }
}
BENCHMARK(BM_DeviceFilesPageBaselineRowsInOneCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
