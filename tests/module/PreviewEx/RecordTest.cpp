#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "module/StateRecorder.h"
#include "DBFixture.h"
#include "InfoMgr/FileMgr/CFileMgr.h"
#include "InfoMgr/SystemCfgMgr/CSystemCfgMgr.h"
#include "sim/MediaTestStreams.h"
#include "PreviewEx/CRecord.h"
#include "PreviewEx/CRecordInit.h"
#include "Public/CObserver.h"
#include "Public/CSingleton.h"
#include "Stovane.h"
#include "TestDir.h"
#include "Zul.h"
#include "simctl/SimControl.h"
#include "simctl/SimStorageControl.h"

namespace kelo_record_test {

using Kelo7310::CErrorMgr;
using Kelo7310::CFileMgr;
using Kelo7310::CObservableRecord;
using Kelo7310::CRecord;
using Kelo7310::CRecordInit;
using Kelo7310::CSingleton;
using Kelo7310::CSystemCfgMgr;
using Kelo7310::RecordParam;
using Kelo7310::tagClipFileData;
using kelotest::SMediaTestStream;

using Recorder = kelotest::CStateRecorder<CRecord>;

RecordParam Camera(const std::string& address, int stream = 12) {
    RecordParam param;
    param.strAddress = address;
    param.wPort = 8000;
    param.iChannelNo = 1;
    param.iStreamLSH = stream;
    param.iSMSLSH = -1;
    return param;
}

// Registers each closed record file as a live-view clip, as the live-view
// object does on notification 3.
class CClipRegistrar : public Kelo7310::CObserver {
public:
    explicit CClipRegistrar(CRecord* record) : m_record(record) { RegisterWith(record); }
    ~CClipRegistrar() override { UnregisterWith(m_record); }
    void Update() override {
        if (m_record->GetState() != CObservableRecord::StateFileClosed) {
            return;
        }
        const std::string path = m_record->GetCloseFilePath();
        const tagClipFileData clip = CFileMgr::Instance()->AddClipFile(
            7, 12, tagClipFileData::LiveRecord, 1000, path.substr(path.rfind('/') + 1), "", path, 1000, 1010, 1);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clips.push_back(clip);
    }
    std::vector<tagClipFileData> Clips() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_clips;
    }

private:
    CRecord* m_record;
    std::mutex m_mutex;
    std::vector<tagClipFileData> m_clips;
};

// A fresh storage object over the test's video folder, on a stopped clock.
class RecordTest : public kelotest::DBFixture {
protected:
    void SetUp() override {
        DBFixture::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        ASSERT_TRUE(CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetVideoFile(Video()));
        CRecordInit::Instance().Recreate();
        m_stream = kelotest::MakeMediaTestStream("SN-REC", 1, 160, 90, 25, 40, kelotest::kMediaTestWallMs);
    }
    void TearDown() override {
        simctl::WaitIdle();
        simctl::Reset();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        DBFixture::TearDown();
    }

    std::string Video() const { return m_dir.File("video"); }
    void Feed(CRecord& record) {
        for (const auto& packet : m_stream.packets) {
            record.InputData(packet.data(), static_cast<unsigned>(packet.size()), STOVANE_DATA_STREAM);
        }
    }
    int Clips() {
        std::vector<tagClipFileData> all;
        CFileMgr::Instance()->FindClipFilesByStream(all, 0, 0x7FFFFFFF, 12);
        return static_cast<int>(all.size());
    }

    kelotest::TestDir m_dir;
    SMediaTestStream m_stream;
};

TEST_F(RecordTest, KeysNameTheCameraWithColonsReplaced) {
    const struct {
        RecordParam param;
        const char* key;
    } cases[] = {
        {Camera("192.0.2.5"), "192.0.2.5_8000_1_12_-1"},
        {Camera("fe80::1"), "fe80##1_8000_1_12_-1"},
        {[] {
             RecordParam p = Camera("cam.example", 3);
             p.wPort = 65535;
             p.iSMSLSH = 4;
             return p;
         }(),
         "cam.example_65535_1_3_4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CRecord::MakeRecordKey(c.param), c.key);
    }

    // The key names the recording's folder.
    CRecord record;
    ASSERT_TRUE(record.StartRecord(Camera("fe80::1"), m_stream.header.data(), 40));
    EXPECT_EQ(record.GetRecordKey(), "fe80##1_8000_1_12_-1");
    EXPECT_TRUE(kelotest::FileExists(Video() + "/fe80##1_8000_1_12_-1"));
    record.StopRecord();
}

TEST_F(RecordTest, ARecordingBecomesFilesWhosePathsAreNotified) {
    CRecord record;
    Recorder states(&record);
    simctl::SetRecordFileBytes(1);  // a new file at every key frame
    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    EXPECT_TRUE(record.IsRecording());
    EXPECT_TRUE(record.IsHeaderWritten());
    Feed(record);
    simctl::WaitIdle();
    // 40 frames with a key frame every 10: three files closed at key frames ...
    EXPECT_EQ(states.States(), (std::vector<int>{1, 3, 3, 3}));
    const std::vector<uint64_t> threads = states.Threads();
    ASSERT_EQ(threads.size(), 4u);
    EXPECT_EQ(threads[0], ZUL_Thread_GetSelfId());
    EXPECT_NE(threads[1], ZUL_Thread_GetSelfId()) << "file messages come on the library's thread";

    // ... and the last one by the stop, whose own notification may come
    // before or after it.
    record.StopRecord();
    EXPECT_FALSE(record.IsRecording());
    simctl::WaitIdle();
    std::vector<int> seen = states.States();
    ASSERT_EQ(seen.size(), 6u);
    std::sort(seen.begin() + 4, seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3, 3, 2, 3}));
    EXPECT_EQ(record.GetState(), CObservableRecord::StateNone);
    EXPECT_EQ(record.GetThreadId(), 0u);

    const std::string path = record.GetCloseFilePath();
    EXPECT_EQ(path.rfind(Video() + "/192.0.2.5_8000_1_12_-1/", 0), 0u) << path;
    const std::string bytes = kelotest::ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 40u);
    EXPECT_EQ(bytes.substr(0, 40), std::string(m_stream.header.begin(), m_stream.header.end()));

    // Stopped: a second stop does nothing.
    states.Clear();
    record.StopRecord();
    simctl::WaitIdle();
    EXPECT_TRUE(states.States().empty());
}

TEST_F(RecordTest, AnEmptyHeaderIsLeftForTheCallerToWriteBeforeTheData) {
    const unsigned char zero[40] = {0};
    for (const unsigned char* header : {static_cast<const unsigned char*>(nullptr), zero}) {
        CRecord record;
        ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5"), header, 40));
        EXPECT_TRUE(record.IsRecording());
        EXPECT_FALSE(record.IsHeaderWritten());
        record.InputHeader(m_stream.header.data(), 40);
        EXPECT_TRUE(record.IsHeaderWritten());
        Feed(record);
        record.StopRecord();
        simctl::WaitIdle();
        const std::string bytes = kelotest::ReadFileBytes(record.GetCloseFilePath());
        ASSERT_GT(bytes.size(), 40u);
        EXPECT_EQ(bytes.substr(0, 40), std::string(m_stream.header.begin(), m_stream.header.end()));
    }

    // Idle: input goes nowhere.
    CRecord idle;
    idle.InputHeader(m_stream.header.data(), 40);
    EXPECT_FALSE(idle.IsHeaderWritten());
}

TEST_F(RecordTest, StartingAgainStopsThenStartsUnderTheNewKey) {
    CRecord record;
    Recorder states(&record);
    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5", 12), m_stream.header.data(), 40));
    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5", 13), m_stream.header.data(), 40));
    EXPECT_EQ(states.States(), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(record.GetRecordKey(), "192.0.2.5_8000_1_13_-1");
    Feed(record);
    record.StopRecord();
    simctl::WaitIdle();
    EXPECT_EQ(record.GetCloseFilePath().rfind(Video() + "/192.0.2.5_8000_1_13_-1/", 0), 0u);
}

TEST_F(RecordTest, RefusedStartsKeepTheirErrorAndNotifyNothing) {
    CRecord record;
    Recorder states(&record);
    simctl::FailNextCall("StovaneClass::StartRecord", static_cast<uint32_t>(STOVANE_ERR_DISK_FULL));
    EXPECT_FALSE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    EXPECT_EQ(record.GetLastErrorSubModule(), CErrorMgr::EMS_LOCALSTORAGE);
    EXPECT_EQ(record.GetLastErrorNumber(), static_cast<unsigned>(STOVANE_ERR_DISK_FULL));
    EXPECT_FALSE(record.IsRecording());

    // Without a storage object nothing can record.
    simctl::FailNextCall("NewStovaneClass", 1);
    CRecordInit::Instance().Recreate();
    EXPECT_EQ(CRecordInit::Instance().GetStorage(), nullptr);
    EXPECT_FALSE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    EXPECT_EQ(record.GetLastErrorSubModule(), CErrorMgr::EMS_CLIENT);
    EXPECT_EQ(record.GetLastErrorNumber(), 1u);
    EXPECT_TRUE(states.States().empty());
}

TEST_F(RecordTest, AFullDiskIsNotifiedAndOverwrittenFilesLoseOnlyTheirRows) {
    CRecord record;
    Recorder states(&record);
    CClipRegistrar registrar(&record);
    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    Feed(record);
    record.StopRecord();
    simctl::WaitIdle();
    ASSERT_EQ(registrar.Clips().size(), 1u);
    const tagClipFileData clip = registrar.Clips()[0];
    EXPECT_EQ(clip.FileType, tagClipFileData::LiveRecord);
    EXPECT_EQ(Clips(), 1);

    // The disk runs short: the library deletes its old file and tells, then
    // reports the disk full.
    simctl::SetFreeSpace(Video(), 0);
    states.Clear();
    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    Feed(record);
    simctl::WaitIdle();
    EXPECT_EQ(states.States(), (std::vector<int>{1, 4}));
    EXPECT_FALSE(kelotest::FileExists(clip.FilePath));
    EXPECT_EQ(Clips(), 0);
    record.StopRecord();

    // A deletion message removes the row of the path, never a file.
    const std::string kept = m_dir.File("kept.mp4");
    ASSERT_TRUE(kelotest::WriteFileBytes(kept, "x"));
    ASSERT_TRUE(kelotest::WriteFileBytes(m_dir.File("kept.jpg"), "x"));
    CFileMgr::Instance()->AddClipFile(7, 12, tagClipFileData::LiveRecord, 1000, "kept.mp4", "kept.jpg", kept, 1000,
                                      1010, 1);
    char message[260] = {0};
    std::strncpy(message, kept.c_str(), sizeof(message) - 1);
    EXPECT_EQ(CRecord::RecordMsgCallBack(STOVANE_MSG_FILE_DELETED, message, sizeof(message), nullptr), 1);
    EXPECT_EQ(Clips(), 0);
    EXPECT_TRUE(kelotest::FileExists(kept));
    EXPECT_TRUE(kelotest::FileExists(m_dir.File("kept.jpg")));
}

TEST_F(RecordTest, MessagesForARecorderThatIsGoneAreDropped) {
    // The library closes the file of a stopped recording later, on its own
    // thread; the recorder may be gone by then.
    tagStoreFileMsg message;
    std::memset(&message, 0, sizeof(message));
    std::strncpy(message.szPath, "/tmp/late.mp4", sizeof(message.szPath) - 1);
    CRecord* record = new CRecord;
    void* user = record;
    delete record;
    EXPECT_EQ(CRecord::RecordMsgCallBack(STOVANE_MSG_FILE_CLOSED, &message, sizeof(message), user), 1);
    EXPECT_EQ(CRecord::RecordMsgCallBack(STOVANE_MSG_DISK_FULL, &message, sizeof(message), user), 1);

    // A live one gets the path; a short message yields no path past its end.
    CRecord live;
    Recorder states(&live);
    EXPECT_EQ(CRecord::RecordMsgCallBack(STOVANE_MSG_FILE_CLOSED, &message, sizeof(message), &live), 1);
    EXPECT_EQ(live.GetCloseFilePath(), "/tmp/late.mp4");
    EXPECT_EQ(CRecord::RecordMsgCallBack(STOVANE_MSG_FILE_CLOSED, &message, 100, &live), 1);
    EXPECT_EQ(live.GetCloseFilePath(), "");
    EXPECT_EQ(states.States(), (std::vector<int>{3, 3}));
}

// What follows a closed file (the live view makes a thumbnail, which waits
// for a decoded picture) must not hold the notification lock: the GUI
// thread's next start or stop notifies under it and would wait for that
// work, and with it whatever the work waits for.
TEST_F(RecordTest, TheClosedFileHandlerRunsOutsideTheNotificationLock) {
    CRecord record;
    Recorder states(&record);
    std::mutex mutex;
    std::condition_variable changed;
    bool handling = false;
    bool startedMeanwhile = false;
    bool releasedInTime = false;
    std::string handledPath;
    record.SetClosedFileHandler([&](const std::string& path) {
        std::unique_lock<std::mutex> lock(mutex);
        handledPath = path;
        handling = true;
        changed.notify_all();
        // A hang guard: without the fix the start below never gets through.
        releasedInTime = changed.wait_for(lock, std::chrono::seconds(60), [&] { return startedMeanwhile; });
    });

    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    Feed(record);
    record.StopRecord();
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(60), [&] { return handling; }));
    }
    // The library's thread is inside the handler; a start notifies at once.
    ASSERT_TRUE(record.StartRecord(Camera("192.0.2.5"), m_stream.header.data(), 40));
    {
        std::lock_guard<std::mutex> lock(mutex);
        startedMeanwhile = true;
    }
    changed.notify_all();
    record.StopRecord();
    simctl::WaitIdle();
    record.SetClosedFileHandler(nullptr);

    EXPECT_TRUE(releasedInTime);
    EXPECT_EQ(handledPath.rfind(Video() + "/192.0.2.5_8000_1_12_-1/", 0), 0u) << handledPath;
    std::vector<int> seen = states.States();
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 2);
}

}  // namespace kelo_record_test
