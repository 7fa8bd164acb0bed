// The record file transfer and the picture export worker make their SDK
// calls through the page services they are handed, so a stand-in SDK sees
// every call (the worker's among them) and its answers decide the outcome:
// the order and handles of a transfer's calls, the stand-in's error of a
// refused call as the library's, the picture sizes the worker asks for and
// a device that answers more bytes than the listed size.
#include <string>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "CPageContext.h"
#include "CYKRemErrorCode.h"
#include "TestDir.h"
#include "XRNetSDK.h"
#include "record/CExportPicThread.h"
#include "record/CExportPictureRules.h"
#include "record/FileDownload.h"
#include "remoteconfig/RecordingPageServices.h"

namespace ykremwindow {
namespace recordtransferservices {

using YKConfig::CExportPicThread;
using YKConfig::CExportPictureRules;
using YKConfig::CPageContext;
using YKConfig::CPictureFile;
using YKConfig::FileDownload;

constexpr int kLogin = 7;

std::string Control(int handle, unsigned command) {
    return "control " + std::to_string(handle) + " " + std::to_string(command);
}

TEST(RecordTransferServicesTest, ATransferCallsTheHandedServicesInOrderOnItsHandle) {
    kelotest::TestDir folder;
    kelotest::CRecordingPageServices sdk;
    sdk.handle = 52;
    sdk.positions = {40, 100};
    {
        FileDownload download;
        download.SetServices(&sdk);
        ASSERT_TRUE(download.Init(kLogin, folder.Path()));
        ASSERT_TRUE(download.Prepare("ch01_0001"));
        EXPECT_TRUE(download.Start());
        EXPECT_TRUE(download.Pause());
        EXPECT_TRUE(download.Resume());
        EXPECT_EQ(40, download.GetProgress());
        EXPECT_EQ(100, download.GetProgress());
        // A transfer still held when the object goes is stopped.
    }
    const std::vector<std::string> expected = {"file ch01_0001 user 7",
                                               Control(52, NET_DVR_PLAYSTART),
                                               Control(52, NET_DVR_PLAYPAUSE),
                                               Control(52, NET_DVR_PLAYRESTART),
                                               "position 52",
                                               "position 52",
                                               "stop file 52"};
    EXPECT_EQ(expected, sdk.calls);
}

TEST(RecordTransferServicesTest, ARefusalOfTheServicesBecomesTheLibrarysLastError) {
    kelotest::TestDir folder;
    kelotest::CRecordingPageServices sdk;
    sdk.lastError = 10;
    struct SCase {
        const char* what;
        bool refused;
        int position;
    };
    // A refused file, and a transfer whose position is out of 0-100.
    for (const SCase& c : {SCase{"refused file", true, 0}, SCase{"broken transfer", false, -1}}) {
        SCOPED_TRACE(c.what);
        sdk.calls.clear();
        sdk.fileRefused = c.refused;
        sdk.positions = {c.position};
        CPageContext().SetLastError(0, 0);
        FileDownload download;
        download.SetServices(&sdk);
        ASSERT_TRUE(download.Init(kLogin, folder.Path()));
        if (c.refused) {
            EXPECT_FALSE(download.Prepare("ch01_0002"));
            EXPECT_FALSE(download.HasTransfer());
            // Nothing to start or stop on a handle never given.
            EXPECT_FALSE(download.Start());
            EXPECT_EQ(std::vector<std::string>{"file ch01_0002 user 7"}, sdk.calls);
        } else {
            ASSERT_TRUE(download.Prepare("ch01_0002"));
            EXPECT_EQ(-1, download.GetProgress());
        }
        const uint64_t error = CPageContext().LastError();
        EXPECT_EQ(1, CYKRemErrorCode::KindOf(error));
        EXPECT_EQ(10, CYKRemErrorCode::CodeOf(error));
    }
}

// Runs the export on its worker and waits for it; the signals stay queued
// on this thread and are not needed.
void RunExport(CExportPicThread& worker, std::vector<CPictureFile>& pictures, const std::string& folder,
               kelotest::CRecordingPageServices& sdk) {
    worker.SetServices(&sdk);
    worker.SetPicInfo(pictures, QString::fromStdString(folder), QString(), kLogin);
    worker.start();
    ASSERT_TRUE(worker.wait(60000)) << "the export worker hung";
}

TEST(RecordTransferServicesTest, TheExportWorkerFetchesEachPictureThroughTheHandedServices) {
    kelotest::TestDir folder;
    kelotest::CRecordingPageServices sdk;
    // The second picture is refused; the third answers more bytes than the
    // size the search listed.
    sdk.pictures["pic_a"] = "first picture";
    sdk.pictures["pic_c"] = "third picture, longer than listed";
    std::vector<CPictureFile> pictures = {
        CPictureFile("pic_a", 1699920000, 13, 255, ""),
        CPictureFile("pic_b", 1699920100, 20, 255, ""),
        CPictureFile("pic_c", 1699920200, 5, 255, ""),
    };
    int succeeded = -1;
    int failed = -1;
    CExportPicThread worker;
    QObject::connect(&worker, &CExportPicThread::SetFinishInfo, &worker, [&](int success, int failure) {
        succeeded = success;
        failed = failure;
    });
    RunExport(worker, pictures, folder.Path(), sdk);
    QCoreApplication::processEvents();

    const std::vector<std::string> expected = {"picture pic_a user 7", "picture pic_b user 7", "picture pic_c user 7"};
    EXPECT_EQ(expected, sdk.calls);
    EXPECT_EQ(2, succeeded);
    EXPECT_EQ(1, failed);
    const std::string target = folder.Path();
    EXPECT_EQ("first picture", kelotest::ReadFileBytes(CExportPictureRules::PathsOf(target, pictures[0]).file));
    EXPECT_FALSE(kelotest::FileExists(CExportPictureRules::PathsOf(target, pictures[1]).file));
    // Never more than the buffer the listed size gave.
    EXPECT_EQ("third", kelotest::ReadFileBytes(CExportPictureRules::PathsOf(target, pictures[2]).file));
}

}  // namespace recordtransferservices
}  // namespace ykremwindow
