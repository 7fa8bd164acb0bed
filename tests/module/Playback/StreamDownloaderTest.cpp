#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "DBFixture.h"
#include "InfoMgr/DataProcess/CClipFileDataProcess.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "Playback/CDVRContinuousFile.h"
#include "Playback/CNVRContinuousFile.h"
#include "Playback/CPlaybackLocal.h"
#include "Playback/RecordedFile.h"
#include "Playback/StreamDownloader/CStreamDownloader.h"
#include "Playback/StreamDownloader/CStreamDownloaderParamEx.h"
#include "module/PlayerTestHelpers.h"
#include "sim/AdvanceClock.h"
#include "RecordedCameraFixture.h"
#include "Public/CSingleton.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"
#include "simctl/SimSearchControl.h"

namespace kelo_stream_downloader_test {

using Kelo7310::CClipFileDataProcess;
using Kelo7310::CObservableStreamDownloader;
using Kelo7310::CPlaybackFile;
using Kelo7310::CSingleton;
using Kelo7310::CStreamDownloader;
using Kelo7310::CStreamDownloaderParam;
using Kelo7310::CSystemCfgMgr;
using Kelo7310::tagClipFileData;
using Kelo7310::tagSystemParamData;
using kelotest::AdvanceClockDuringCall;
using kelotest::AdvanceClockUntil;
using kelotest::FilesIn;
using kelotest::PlaybackClientError;

constexpr unsigned kChannelKey = 7;
constexpr unsigned kCameraKey = 9;

// What a downloader reported, with the value of each report.
class CReportLog : public Kelo7310::CObserver {
public:
    explicit CReportLog(CStreamDownloader& downloader) : m_downloader(downloader) { RegisterWith(&downloader); }
    void Update() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_downloader.GetState());
        m_values.push_back(m_downloader.GetValue());
    }
    std::vector<int> States() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    unsigned LastValue() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_values.empty() ? 0u : m_values.back();
    }
    bool Ended() {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int state : m_states) {
            if (state == CObservableStreamDownloader::StateFinished ||
                state == CObservableStreamDownloader::StateException) {
                return true;
            }
        }
        return false;
    }
    int Count(int state) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(std::count(m_states.begin(), m_states.end(), state));
    }

private:
    CStreamDownloader& m_downloader;
    std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<unsigned> m_values;
};

std::vector<tagClipFileData> ClipRows() {
    std::vector<tagClipFileData> rows;
    // Every clip from 1970 to 2033.
    CClipFileDataProcess::SelectByStreamLSH(rows, 0, 2000000000L, kCameraKey);
    return rows;
}

// Downloads of the recorded camera into the day folder of the test.
class StreamDownloaderTest : public kelotest::RecordedCameraFixture {
protected:
    void SetUp() override {
        RecordedCameraFixture::SetUp();
        m_day = m_dir.File("clips/20161025/");
    }
    CStreamDownloaderParam* Params(const std::string& group = "Gate", const std::string& camera = "Cam1") const {
        auto* param = new CStreamDownloaderParam();
        param->mapUserID[CPlaybackFile::TypeDVRContinuous] = m_cam;
        param->mapChannelNo[CPlaybackFile::TypeDVRContinuous] = 1;
        param->mapUserID[CPlaybackFile::TypeNVRContinuous] = m_store;
        param->mapChannelNo[CPlaybackFile::TypeNVRContinuous] = 33;
        param->uChannelLSH = kChannelKey;
        param->uStreamLSH = kCameraKey;
        param->strGroupName = group;
        param->strCameraName = camera;
        return param;
    }
    // A device record of [t + from, t + to).
    CPlaybackFile* Device(long from, long to, uint32_t size = 1000) {
        m_owned.emplace_back(new Kelo7310::CDVRContinuousFile("dev", size, m_t + from, m_t + to, 0, false));
        return m_owned.back().get();
    }
    CPlaybackFile* Server(long from, long to, uint32_t size = 1000) {
        m_owned.emplace_back(new Kelo7310::CNVRContinuousFile("nvr", size, m_t + from, m_t + to, 0, false, false));
        return m_owned.back().get();
    }
    // A download whose data flows at `kbps` once its header is out, so that
    // the test can act in the middle of the transfer. The limit goes in
    // while the device still holds the stream back.
    static bool StartSlowDownload(CStreamDownloader& downloader, const std::vector<CPlaybackFile*>& files,
                                  const std::vector<unsigned long>& positions, const std::vector<unsigned>& keys,
                                  unsigned kbps) {
        simctl::ClearCallLog();
        EXPECT_TRUE(simctl::HoldPlaybackHeader("cam", 1, true));
        std::atomic<bool> done{false};
        bool result = false;
        std::thread running([&]() {
            result = downloader.Download(files, positions, keys);
            done = true;
        });
        // The first control call of a stream is its start: it is open then.
        while (!done && simctl::CountCalls("NET_DVR_PlayBackControl") == 0) {
            std::this_thread::yield();
        }
        if (!done) {
            EXPECT_TRUE(downloader.SetDownloadSpeed(kbps));
        }
        EXPECT_TRUE(simctl::HoldPlaybackHeader("cam", 1, false));
        while (!done) {
            kelotest::StepClock(40);
        }
        running.join();
        return result;
    }

    std::string m_day;
    std::vector<std::unique_ptr<CPlaybackFile>> m_owned;
};

TEST_F(StreamDownloaderTest, FilesComeOneAfterTheOtherAndAreNamedByGroupCameraAndTimes) {
    CStreamDownloader downloader;
    CReportLog log(downloader);
    ASSERT_TRUE(downloader.SetParams(Params()));
    // The server sends a span as fast as it is taken, clock or not: its
    // pictures held, the first file is still the one under way when asked,
    // however long a busy machine keeps the test from asking.
    ASSERT_TRUE(simctl::HoldPlaybackPictures("cam", 1, true));
    ASSERT_TRUE(downloader.Download({Device(0, 2), Device(2, 4)}, {}, {}));
    EXPECT_EQ(log.States(),
              (std::vector<int>{CObservableStreamDownloader::StateFileStart, CObservableStreamDownloader::StateStart}));
    EXPECT_EQ(downloader.GetCurIndex(), 0);
    std::unique_ptr<CStreamDownloaderParam> late(Params());
    EXPECT_FALSE(downloader.SetParams(late.get())) << "not while downloading";
    EXPECT_EQ(downloader.GetLastErrorCode(), PlaybackClientError(CStreamDownloader::ErrorRefused));

    ASSERT_TRUE(simctl::HoldPlaybackPictures("cam", 1, false));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); }));
    EXPECT_EQ(
        log.States(),
        (std::vector<int>{CObservableStreamDownloader::StateFileStart, CObservableStreamDownloader::StateStart,
                          CObservableStreamDownloader::StateFileFinished, CObservableStreamDownloader::StateFileStart,
                          CObservableStreamDownloader::StateFileFinished, CObservableStreamDownloader::StateFinished}));
    EXPECT_EQ(downloader.GetTotalDownloadPos(), 100);
    EXPECT_EQ(downloader.GetCurIndex(), -1);
    EXPECT_EQ(downloader.GetLastIndex(), 1);

    // Gate_Cam1_<begin>_<end>_<ticks>.mp4 with its picture beside it, in the
    // folder of the recording's day.
    const std::regex finished(R"(Gate_Cam1_2016102508000[0-9]_201610250800[0-9][0-9]_[0-9]+\.(mp4|jpg))");
    const std::vector<std::string> files = FilesIn(m_day);
    ASSERT_EQ(files.size(), 4u);
    for (const std::string& name : files) {
        EXPECT_TRUE(std::regex_match(name, finished)) << name;
    }
    const std::vector<tagClipFileData> rows = ClipRows();
    ASSERT_EQ(rows.size(), 2u);
    for (const tagClipFileData& row : rows) {
        EXPECT_EQ(row.FileType, tagClipFileData::Download);
        EXPECT_EQ(row.ChannelLSH, kChannelKey);
        EXPECT_EQ(std::string(row.FilePath), m_day + row.FileName);
        EXPECT_EQ(std::string(row.Picture), std::regex_replace(row.FileName, std::regex(R"(\.mp4$)"), ".jpg"));
        EXPECT_GT(row.FileSize, 0u);
    }
    const tagClipFileData last = downloader.GetLastFileRecord();
    EXPECT_EQ(last.FileStartTime, m_t + 2);
    EXPECT_EQ(downloader.GetFinalPath(), std::string(last.FilePath));
}

TEST_F(StreamDownloaderTest, NamesFromOutsideStayInsideTheDayFolder) {
    CStreamDownloader downloader;
    CReportLog log(downloader);
    ASSERT_TRUE(downloader.SetParams(Params("..", "../../x")));
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return downloader.Download({Device(0, 2)}, {}, {}); }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); }));
    EXPECT_EQ(log.States().back(), CObservableStreamDownloader::StateFinished);
    const std::string path = downloader.GetFinalPath();
    EXPECT_EQ(path.rfind(m_day + "___.._.._x_", 0), 0u) << path;
    EXPECT_EQ(path.find('/', m_day.size()), std::string::npos) << path;
}

TEST_F(StreamDownloaderTest, RefusedAndFailedStartsTellNothing) {
    CStreamDownloader downloader;
    CReportLog log(downloader);
    EXPECT_FALSE(downloader.Download({Device(0, 2)}, {}, {})) << "no parameters";
    EXPECT_FALSE(downloader.SetParams(nullptr));
    ASSERT_TRUE(downloader.SetParams(Params()));
    downloader.SetLastErrorCode(PlaybackClientError(99));
    EXPECT_FALSE(downloader.Download({}, {}, {}));
    EXPECT_FALSE(downloader.Download({Device(0, 2)}, {0}, {}));
    EXPECT_EQ(downloader.GetLastErrorCode(), PlaybackClientError(99)) << "a refused download keeps the error";
    for (const auto& span : std::vector<std::pair<long, long>>{{100, 50}, {-1, 50}}) {
        EXPECT_FALSE(downloader.DownloadByTime({Device(0, 2)}, span.first, span.second));
        EXPECT_EQ(downloader.GetLastErrorCode(), PlaybackClientError(CStreamDownloader::ErrorRefused));
    }

    // No login for the file's source.
    const struct {
        const char* what;
        CPlaybackFile::Type source;
        CPlaybackFile* file;
        unsigned error;
    } offline[] = {
        {"device", CPlaybackFile::TypeDVRContinuous, Device(0, 2), CStreamDownloader::ErrorDeviceOffline},
        {"storage server", CPlaybackFile::TypeNVRContinuous, Server(0, 2), CStreamDownloader::ErrorNVROffline},
    };
    for (const auto& c : offline) {
        CStreamDownloaderParam* param = Params();
        param->mapUserID.erase(c.source);
        ASSERT_TRUE(downloader.SetParams(param));
        simctl::ClearCallLog();
        EXPECT_FALSE(downloader.Download({c.file}, {}, {})) << c.what;
        EXPECT_EQ(downloader.GetLastErrorCode(), PlaybackClientError(c.error)) << c.what;
        EXPECT_EQ(simctl::CountCalls("NET_DVR_PlayBackByTime"), 0u) << c.what;
    }

    // The device has nothing at that time: the stream's error, and the new
    // file is gone again.
    ASSERT_TRUE(downloader.SetParams(Params()));
    EXPECT_FALSE(downloader.Download({Device(10 * 3600, 10 * 3600 + 2)}, {}, {}));
    EXPECT_EQ(downloader.GetLastErrorCode(),
              Kelo7310::CErrorMgr::CreateErrorCode(Kelo7310::CErrorMgr::EMM_PLAYBACK, Kelo7310::CErrorMgr::EMS_NETSDK,
                                                   NET_DVR_NO_SUCH_FILE));
    EXPECT_TRUE(FilesIn(m_day).empty());

    // No header within five seconds.
    ASSERT_TRUE(simctl::HoldPlaybackHeader("cam", 1, true));
    EXPECT_FALSE(AdvanceClockDuringCall([&]() { return downloader.Download({Device(0, 2)}, {}, {}); }));
    EXPECT_EQ(downloader.GetLastErrorCode(), PlaybackClientError(CStreamDownloader::ErrorGetStream));
    EXPECT_TRUE(FilesIn(m_day).empty());
    EXPECT_EQ(simctl::PlaybackCount(), 0);
    EXPECT_FALSE(downloader.IsDownloading());
    EXPECT_TRUE(log.States().empty());
    EXPECT_TRUE(ClipRows().empty());
}

TEST_F(StreamDownloaderTest, AStoppedFileIsKeptAndContinuedIntoTheSameRecord) {
    CStreamDownloader downloader;
    CReportLog log(downloader);
    ASSERT_TRUE(downloader.SetParams(Params()));
    CPlaybackFile* file = Device(0, 8, 8000);
    ASSERT_TRUE(StartSlowDownload(downloader, {file}, {}, {}, 64));
    kelotest::StepClockBy(50, 40);
    ASSERT_TRUE(downloader.IsDownloading());
    AdvanceClockDuringCall([&]() {
        downloader.StopDownload(false);
        return true;
    });
    EXPECT_EQ(log.States().back(), CObservableStreamDownloader::StateStop);
    const tagClipFileData partial = downloader.GetLastFileRecord();
    ASSERT_NE(partial.LSH, CStreamDownloader::kNoKey);
    EXPECT_TRUE(kelotest::FileExists(partial.FilePath)) << "kept under its final name";
    ASSERT_EQ(ClipRows().size(), 1u);
    EXPECT_EQ(partial.FileSize, Kelo7310::LocalFileSize(partial.FilePath));
    // The record holds an older end than the file will: it must move on.
    tagClipFileData older = partial;
    older.FileStopTime = static_cast<long>(m_t);
    CClipFileDataProcess::Update(older);

    // The rest goes into the same file and the same record.
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return downloader.Download({file}, {0}, {partial.LSH}); }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamDownloader::StateFinished) == 1; }));
    const std::vector<tagClipFileData> rows = ClipRows();
    ASSERT_EQ(rows.size(), 1u) << "no new record";
    const tagClipFileData whole = rows.front();
    EXPECT_EQ(whole.LSH, partial.LSH);
    EXPECT_STREQ(whole.FilePath, partial.FilePath);
    EXPECT_STREQ(whole.FileName, partial.FileName);
    EXPECT_GT(whole.FileSize, partial.FileSize);
    EXPECT_GE(whole.FileStopTime, m_t + 7) << "the record covers what the file now holds";
    EXPECT_LE(whole.FileStopTime, m_t + 8);
    EXPECT_EQ(FilesIn(m_day).size(), 2u) << "the recording and its picture, nothing else";
}

// A file cut short, by a stop or by its device dropping away, is recorded
// up to the end it holds: clips are found by their times, and the part of
// the span it never got must not be offered from it.
TEST_F(StreamDownloaderTest, AFileCutShortIsRecordedUpToTheEndItHolds) {
    const struct {
        const char* name;
        bool drop;
        int state;
    } cases[] = {
        {"stopped", false, CObservableStreamDownloader::StateStop},
        {"device dropped", true, CObservableStreamDownloader::StateException},
    };
    for (const auto& c : cases) {
        CStreamDownloader downloader;
        CReportLog log(downloader);
        ASSERT_TRUE(downloader.SetParams(Params())) << c.name;
        // About half of the eight seconds come in two seconds of the clock.
        ASSERT_TRUE(StartSlowDownload(downloader, {Device(0, 8, 8000)}, {}, {}, 1280)) << c.name;
        kelotest::StepClockBy(50, 40);
        ASSERT_TRUE(downloader.IsDownloading()) << c.name;
        if (c.drop) {
            ASSERT_TRUE(simctl::DropConnection("cam")) << c.name;
            ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); })) << c.name;
        } else {
            AdvanceClockDuringCall([&]() {
                downloader.StopDownload(false);
                return true;
            });
        }
        EXPECT_EQ(log.States().back(), c.state) << c.name;
        const tagClipFileData kept = downloader.GetLastFileRecord();
        ASSERT_NE(kept.LSH, CStreamDownloader::kNoKey) << c.name;
        Kelo7310::CPlaybackLocal local;
        ASSERT_TRUE(local.StartPlay(kept.FilePath, 0)) << c.name;
        const time_t held = local.GetFileEndTime();
        local.StopPlay();
        EXPECT_GT(held, m_t + 1) << c.name << ": a good part came";
        EXPECT_LT(held, m_t + 7) << c.name << ": cut well before the span's end";
        // The record keeps whole seconds: within a frame of the file's end
        // is the same second.
        EXPECT_EQ(kept.FileStopTime, static_cast<long>(held)) << c.name;
        EXPECT_EQ(kept.FileStartTime, m_t) << c.name << ": the span's begin";
        if (c.drop) {
            ASSERT_TRUE(simctl::RestoreConnection("cam"));
        }
    }
}

TEST_F(StreamDownloaderTest, AnUnreadableTransferKeepsThePartialFileWithItsKey) {
    CStreamDownloader downloader;
    CReportLog log(downloader);
    ASSERT_TRUE(downloader.SetParams(Params()));
    ASSERT_TRUE(StartSlowDownload(downloader, {Device(0, 8, 8000)}, {}, {}, 64));
    kelotest::StepClockBy(50, 40);
    simctl::FailNextCall("NET_DVR_PlayBackControl_V40", NET_DVR_NETWORK_RECV_TIMEOUT, 2);
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); }));
    EXPECT_EQ(log.States().back(), CObservableStreamDownloader::StateException);
    const tagClipFileData kept = downloader.GetLastFileRecord();
    ASSERT_NE(kept.LSH, CStreamDownloader::kNoKey);
    EXPECT_EQ(log.LastValue(), kept.LSH);
    EXPECT_TRUE(kelotest::FileExists(kept.FilePath));
    EXPECT_EQ(downloader.GetLastIndex(), 0);
    EXPECT_LT(downloader.GetTotalDownloadPos(), 100);
}

TEST_F(StreamDownloaderTest, AFailedWriteEndsTheDownloadAndKeepsTheRecord) {
    tagClipFileData full;
    full.ChannelLSH = kChannelKey;
    full.StreamLSH = kCameraKey;
    full.FileType = tagClipFileData::Download;
    std::strcpy(full.FileName, "full");
    std::strcpy(full.FilePath, "/dev/full");
    full.FileStartTime = static_cast<long>(m_t);
    full.FileStopTime = static_cast<long>(m_t);
    CClipFileDataProcess::InsertInto(full);
    ASSERT_NE(full.LSH, CStreamDownloader::kNoKey);

    CStreamDownloader downloader;
    CReportLog log(downloader);
    ASSERT_TRUE(downloader.SetParams(Params()));
    ASSERT_TRUE(AdvanceClockDuringCall([&]() { return downloader.Download({Device(0, 2)}, {0}, {full.LSH}); }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); }));
    EXPECT_EQ(log.States(),
              (std::vector<int>{CObservableStreamDownloader::StateFileStart, CObservableStreamDownloader::StateStart,
                                CObservableStreamDownloader::StateException}));
    EXPECT_EQ(log.LastValue(), full.LSH) << "the file can be continued later";
    EXPECT_EQ(ClipRows().size(), 1u);
}

TEST_F(StreamDownloaderTest, AFileThatCannotBeFinishedMakesTheEndAFailure) {
    // The middle file comes from the storage server, held back until its
    // unfinished file has been taken away.
    CStreamDownloader downloader;
    CReportLog log(downloader);
    ASSERT_TRUE(downloader.SetParams(Params()));
    ASSERT_TRUE(simctl::HoldPlaybackHeader("store", 33, true));
    ASSERT_TRUE(AdvanceClockDuringCall([&]() {
        return downloader.Download({Device(0, 2), Server(2, 4), Device(4, 6)}, {}, {});
    }));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Count(CObservableStreamDownloader::StateFileStart) == 2; }));
    for (const std::string& name : FilesIn(m_day)) {
        if (name.find('.') == std::string::npos) {
            ASSERT_EQ(std::remove((m_day + name).c_str()), 0);
        }
    }
    ASSERT_TRUE(simctl::HoldPlaybackHeader("store", 33, false));
    ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); }));
    EXPECT_EQ(
        log.States(),
        (std::vector<int>{CObservableStreamDownloader::StateFileStart, CObservableStreamDownloader::StateStart,
                          CObservableStreamDownloader::StateFileFinished, CObservableStreamDownloader::StateFileStart,
                          CObservableStreamDownloader::StateFileStart, CObservableStreamDownloader::StateFileFinished,
                          CObservableStreamDownloader::StateException}));
    EXPECT_EQ(log.LastValue(), CObservableStreamDownloader::kNoValue);
    EXPECT_EQ(ClipRows().size(), 2u) << "the other files are finished and recorded";
}

TEST_F(StreamDownloaderTest, ByTimeThePriorityChoosesTheSourceOfAMoment) {
    const struct {
        tagSystemParamData::PlaybackPriority priority;
        LONG* login;
    } cases[] = {
        {tagSystemParamData::PlaybackFromNVR, &m_store},
        {tagSystemParamData::PlaybackFromDevice, &m_cam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.priority));
        Options()->SetPlaybackPriority(c.priority);
        CStreamDownloader downloader;
        CReportLog log(downloader);
        ASSERT_TRUE(downloader.SetParams(Params()));
        simctl::ClearCallLog();
        ASSERT_TRUE(downloader.DownloadByTime({Device(0, 4), Server(0, 4)}, static_cast<long>(m_t + 1),
                                              static_cast<long>(m_t + 3)));
        EXPECT_EQ(log.States(), std::vector<int>{CObservableStreamDownloader::StateStart});
        const auto calls = simctl::CallLog();
        const auto opened = std::find_if(calls.begin(), calls.end(), [](const simctl::CallRecord& r) {
            return r.function == "NET_DVR_PlayBackByTime";
        });
        ASSERT_NE(opened, calls.end());
        EXPECT_EQ(opened->login, *c.login);
        ASSERT_TRUE(AdvanceClockUntil([&]() { return log.Ended(); }));
        EXPECT_EQ(log.States().back(), CObservableStreamDownloader::StateFinished);
        EXPECT_EQ(downloader.GetTotalDownloadPos(), 100);
        const tagClipFileData record = downloader.GetLastFileRecord();
        EXPECT_EQ(record.FileStartTime, m_t + 1) << "the span, not the whole file";
    }
}

TEST(StreamDownloaderSizeTest, ACutFileCountsItsShareOfItsOwnLength) {
    const long eight = 8 * 3600;
    Kelo7310::CDVRContinuousFile morning("dev", 3601, eight, eight + 3600, 0, false);
    const std::vector<CPlaybackFile*> files{&morning};
    EXPECT_EQ(CStreamDownloader::SpanTotal(files, eight + 1800, eight + 2 * 3600), 1801u) << "about half, not all";
    EXPECT_EQ(CStreamDownloader::SpanTotal(files, eight - 60, eight + 2 * 3600), 3601u) << "wholly inside";
    EXPECT_EQ(CStreamDownloader::SpanTotal(files, eight + 3600, eight + 2 * 3600), 0u) << "ends at the begin";

    const struct {
        uint64_t downloaded, total;
        int percent;
    } percents[] = {{0, 0, 0}, {5, 0, 0}, {996, 1000, 99}, {994, 1000, 99}, {1000, 1000, 100}, {1001, 1000, 99}};
    for (const auto& c : percents) {
        EXPECT_EQ(CStreamDownloader::DownloadPercent(c.downloaded, c.total), c.percent)
            << c.downloaded << " of " << c.total;
    }
}

}  // namespace kelo_stream_downloader_test
