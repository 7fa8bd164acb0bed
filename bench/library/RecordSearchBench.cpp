// A recorder's 20,000 record files of one channel read through the window's
// remote-backup operation and the record file search thread to its last
// page (reading the whole search, building and handing over 400 pages of 50
// rows through the queued handshake, each answered with StartNow) against
// draining the same search with the operation and building the same rows in
// one plain loop; the same for 4,000 pictures in pages of 500. The plain
// loop builds and frees every row on one thread, which no search thread
// can: the record file thread is held to 1.5 times the same rows built on a
// worker and handed to the view's thread once, and the picture thread to
// 1.5 times its plain loop. The memory a thread holds per record once it
// has read them all is reported as bytes_per_record.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchApplication.h"
#include "RemoteBackUpOperator.h"
#include "XRNetSDK.h"
#include "Zul.h"
#include "record/RemoteFileSearchThread.h"
#include "record/RemoteSnapshotSearchThread.h"
#include "simctl/SimControl.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimSearchControl.h"

namespace {

using YKConfig::CTreeViewItem;
using YKConfig::RemoteBackUpOperator;
using YKConfig::RemoteFileSearchThread;
using YKConfig::RemoteSnapshotSearchThread;

constexpr int kBenchRecordFiles = 20000;
constexpr int kBenchPictures = 4000;
constexpr time_t kBenchFirstFile = 1700000000;

// The simulated recorder with its files and pictures, logged in once.
LONG RecordBenchLogin() {
    static const LONG login = [] {
        simctl::Reset();
        std::string error;
        simctl::LoadScenarioText(R"({"devices": [{"id": "nvr", "address": "192.0.2.10", "password": "Pass1234",
            "deviceType": 2201, "analogChannels": 4}]})",
                                 &error);
        ROV_OVO_Dazo();
        std::vector<simctl::SearchRecord> files;
        files.reserve(kBenchRecordFiles);
        for (int i = 0; i < kBenchRecordFiles; ++i) {
            simctl::SearchRecord file;
            file.begin = kBenchFirstFile + i * 60;
            file.end = file.begin + 59;
            file.fileName = "ch01_" + std::to_string(100000000 + i);
            file.size = static_cast<uint32_t>(16u * 1024 * 1024 + i);
            file.locked = i % 7 == 0;
            files.push_back(file);
        }
        simctl::SetRecordings("nvr", 1, files);
        std::vector<simctl::DevicePicture> pictures;
        pictures.reserve(kBenchPictures);
        for (int i = 0; i < kBenchPictures; ++i) {
            simctl::DevicePicture picture;
            picture.name = "ch01_pic_" + std::to_string(100000000 + i) + ".jpg";
            picture.time = kBenchFirstFile + i * 60;
            picture.data.assign(2048, 0x5A);
            picture.type = 6;
            pictures.push_back(picture);
        }
        simctl::SetChannelPictures("nvr", 1, pictures);
        NET_DVR_DEVICEINFO_V30 info{};
        return NET_DVR_Login_V30("192.0.2.10", 8000, "admin", "Pass1234", &info);
    }();
    return login;
}

NET_DVR_TIME RecordBenchTime(time_t value) {
    struct tm local {};
    localtime_r(&value, &local);
    NET_DVR_TIME t{};
    t.dwYear = static_cast<DWORD>(local.tm_year + 1900);
    t.dwMonth = static_cast<DWORD>(local.tm_mon + 1);
    t.dwDay = static_cast<DWORD>(local.tm_mday);
    t.dwHour = static_cast<DWORD>(local.tm_hour);
    t.dwMinute = static_cast<DWORD>(local.tm_min);
    t.dwSecond = static_cast<DWORD>(local.tm_sec);
    return t;
}

// Every file and picture of the channel.
NET_DVR_FILECOND_V40 BenchFileCondition() {
    NET_DVR_FILECOND_V40 condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.lChannel = 1;
    condition.dwFileType = NET_DVR_RECORD_ALL;
    condition.dwIsLocked = NET_DVR_RECORD_ALL;
    condition.struStartTime = RecordBenchTime(kBenchFirstFile - 3600);
    condition.struStopTime = RecordBenchTime(kBenchFirstFile + 60LL * kBenchRecordFiles + 3600);
    return condition;
}

NET_DVR_FIND_PICTURE_PARAM BenchPictureCondition() {
    NET_DVR_FIND_PICTURE_PARAM condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.dwSize = sizeof(condition);
    condition.lChannel = 1;
    condition.byFileType = 0xFF;
    condition.struStartTime = RecordBenchTime(kBenchFirstFile - 3600);
    condition.struStopTime = RecordBenchTime(kBenchFirstFile + 60LL * kBenchPictures + 3600);
    return condition;
}

size_t RecordBenchHeapInUse() { return mallinfo2().uordblks; }

// Every record file of the search, read as the search thread reads them.
std::vector<NET_DVR_FINDDATA_V40> DrainRecordFiles(RemoteBackUpOperator& operation) {
    NET_DVR_FILECOND_V40 condition = BenchFileCondition();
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
    return records;
}

// Takes every page as a view does, until the thread has ended: the view's
// table keeps the rows it was handed until the next search clears it, so
// they are freed once the search is over, not while the thread is still
// building the next pages. The rows taken, and the heap held by the time
// the first page came.
template <class Thread, class Signal>
size_t TakeEveryPage(Thread& thread, Signal signal, size_t* heldAtFirstPage) {
    QObject receiver;
    QList<CTreeViewItem*> table;
    QObject::connect(&thread, signal, &receiver, [&](const QList<CTreeViewItem*>& page, int, int) {
        if (*heldAtFirstPage == 0) {
            *heldAtFirstPage = RecordBenchHeapInUse();
        }
        table.append(page);
        thread.StartNow();
    });
    // The view's event loop: it sleeps until a page or the end arrives.
    QEventLoop loop;
    QObject::connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
    QCoreApplication::processEvents();
    const size_t rows = static_cast<size_t>(table.size());
    qDeleteAll(table);
    return rows;
}

void BM_RecordFileThreadToLastPage(benchmark::State& state) {
    StartBenchApplication();
    RemoteBackUpOperator operation;
    operation.m_lUserID = RecordBenchLogin();
    RemoteFileSearchThread thread;
    double bytesPerRecord = 0;
    for (auto _ : state) {
        NET_DVR_FILECOND_V40 condition = BenchFileCondition();
        const size_t before = RecordBenchHeapInUse();
        if (thread.SetFileInfo(&operation, condition) != 1) {
            state.SkipWithError("the search did not open");
            break;
        }
        thread.StartThread();
        size_t held = 0;
        const size_t rows = TakeEveryPage(thread, &RemoteFileSearchThread::SetFileInfoToView, &held);
        if (rows != static_cast<size_t>(kBenchRecordFiles)) {
            state.SkipWithError("the thread lost rows");
            break;
        }
        bytesPerRecord = held > before ? static_cast<double>(held - before) / kBenchRecordFiles : 0;
    }
    state.counters["bytes_per_record"] = bytesPerRecord;
    state.counters["sizeof_record"] = sizeof(NET_DVR_FINDDATA_V40);
}
BENCHMARK(BM_RecordFileThreadToLastPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The same search drained and its rows built without paging or handing over.
void BM_RecordFileDrainAndRowsInOneLoop(benchmark::State& state) {
    StartBenchApplication();
    RemoteBackUpOperator operation;
    operation.m_lUserID = RecordBenchLogin();
    for (auto _ : state) {
        const std::vector<NET_DVR_FINDDATA_V40> records = DrainRecordFiles(operation);
        QList<CTreeViewItem*> rows;
        rows.reserve(static_cast<int>(records.size()));
        for (size_t i = 0; i < records.size(); ++i) {
            rows.append(RemoteFileSearchThread::BuildRow(records[i], static_cast<int>(i) + 1, true));
        }
        if (rows.size() != kBenchRecordFiles) {
            state.SkipWithError("the search lost records");
        }
        benchmark::DoNotOptimize(rows.size());
        qDeleteAll(rows);
    }
}
BENCHMARK(BM_RecordFileDrainAndRowsInOneLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

// The same search drained and its rows built on a worker, as a search
// thread must, and handed to the view's thread, which frees them: every
// row crosses from the thread that made it to the one that drops it. All
// the rows go in one hand-over, so what the paged thread spends beyond this
// is its paging and handshake alone.
void BM_RecordFileRowsBuiltOnAWorkerAndHandedOnce(benchmark::State& state) {
    StartBenchApplication();
    RemoteBackUpOperator operation;
    operation.m_lUserID = RecordBenchLogin();
    for (auto _ : state) {
        QObject receiver;
        size_t taken = 0;
        QEventLoop loop;
        std::thread worker([&] {
            const std::vector<NET_DVR_FINDDATA_V40> records = DrainRecordFiles(operation);
            QList<CTreeViewItem*> rows;
            rows.reserve(static_cast<int>(records.size()));
            for (size_t i = 0; i < records.size(); ++i) {
                rows.append(RemoteFileSearchThread::BuildRow(records[i], static_cast<int>(i) + 1, true));
            }
            QMetaObject::invokeMethod(
                &receiver,
                [&, rows] {
                    taken = static_cast<size_t>(rows.size());
                    qDeleteAll(rows);
                    loop.quit();
                },
                Qt::QueuedConnection);
        });
        loop.exec();
        worker.join();
        if (taken != static_cast<size_t>(kBenchRecordFiles)) {
            state.SkipWithError("the search lost records");
            break;
        }
    }
}
BENCHMARK(BM_RecordFileRowsBuiltOnAWorkerAndHandedOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_PictureThreadToLastPage(benchmark::State& state) {
    StartBenchApplication();
    RemoteBackUpOperator operation;
    operation.m_lUserID = RecordBenchLogin();
    RemoteSnapshotSearchThread thread;
    double bytesPerRecord = 0;
    for (auto _ : state) {
        NET_DVR_FIND_PICTURE_PARAM condition = BenchPictureCondition();
        const size_t before = RecordBenchHeapInUse();
        thread.SetSearchInfo(&operation, condition);
        thread.start();
        size_t held = 0;
        const size_t rows = TakeEveryPage(thread, &RemoteSnapshotSearchThread::SignalSetSnapshotInfo, &held);
        if (rows != static_cast<size_t>(kBenchPictures)) {
            state.SkipWithError("the thread lost rows");
            break;
        }
        bytesPerRecord = held > before ? static_cast<double>(held - before) / kBenchPictures : 0;
    }
    state.counters["bytes_per_record"] = bytesPerRecord;
    state.counters["sizeof_record"] = sizeof(NET_DVR_FIND_PICTURE);
}
BENCHMARK(BM_PictureThreadToLastPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_PictureSearchAndRowsInOneLoop(benchmark::State& state) {
    StartBenchApplication();
    RemoteBackUpOperator operation;
    operation.m_lUserID = RecordBenchLogin();
    for (auto _ : state) {
        NET_DVR_FIND_PICTURE_PARAM condition = BenchPictureCondition();
        std::vector<NET_DVR_FIND_PICTURE> pictures;
        struct tm from {};
        from.tm_year = static_cast<int>(condition.struStartTime.dwYear) - 1900;
        from.tm_mon = static_cast<int>(condition.struStartTime.dwMonth) - 1;
        from.tm_mday = static_cast<int>(condition.struStartTime.dwDay);
        from.tm_hour = static_cast<int>(condition.struStartTime.dwHour);
        from.tm_min = static_cast<int>(condition.struStartTime.dwMinute);
        from.tm_sec = static_cast<int>(condition.struStartTime.dwSecond);
        from.tm_isdst = -1;
        const long start = static_cast<long>(mktime(&from));
        const long stop = start + 60L * kBenchPictures + 7200;
        operation.FindPics(pictures, 1, start, stop, 0xFF, std::string());
        QList<CTreeViewItem*> rows;
        rows.reserve(static_cast<int>(pictures.size()));
        for (size_t i = 0; i < pictures.size(); ++i) {
            rows.append(RemoteSnapshotSearchThread::BuildRow(pictures[i], static_cast<int>(i) + 1));
        }
        if (rows.size() != kBenchPictures) {
            state.SkipWithError("the search lost pictures");
        }
        benchmark::DoNotOptimize(rows.size());
        qDeleteAll(rows);
    }
}
BENCHMARK(BM_PictureSearchAndRowsInOneLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
