#include "sim/SimTestFixture.h"

#include "simctl/SimDeviceControl.h"
#include "simctl/SimSearchControl.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace simstoredfilesearch {
namespace {

constexpr time_t kFirstStoredFile = 1700000000;

using SimStoredFileSearchTest = simtest::NvrTest;

std::vector<simctl::SearchRecord> StoredFiles(int count) {
    std::vector<simctl::SearchRecord> files;
    for (int i = 0; i < count; ++i) {
        simctl::SearchRecord file;
        file.begin = kFirstStoredFile + i * 10;
        file.end = file.begin + 9;
        file.fileName = "f" + std::to_string(i);
        file.size = 100;
        file.locked = i % 2 == 1;
        files.push_back(file);
    }
    return files;
}

// The files one search lists, by name.
template <class Condition, class Found>
std::vector<std::string> Drain(LONG login, Condition& condition, LONG (*open)(LONG, Condition*),
                               LONG (*next)(LONG, Found*)) {
    std::vector<std::string> names;
    const LONG handle = open(login, &condition);
    EXPECT_GE(handle, 0) << NET_DVR_GetLastError();
    Found found;
    for (;;) {
        std::memset(&found, 0, sizeof(found));
        const LONG status = next(handle, &found);
        if (status == NET_DVR_ISFINDING) {
            continue;
        }
        if (status != NET_DVR_FILE_SUCCESS) {
            break;
        }
        names.emplace_back(found.sFileName, strnlen(found.sFileName, sizeof(found.sFileName)));
    }
    EXPECT_TRUE(NET_DVR_FindClose_V30(handle));
    return names;
}

template <class Condition>
Condition StoredFileCondition(int count, DWORD locked) {
    Condition condition;
    std::memset(&condition, 0, sizeof(condition));
    condition.lChannel = 1;
    condition.dwFileType = NET_DVR_RECORD_ALL;
    condition.dwIsLocked = locked;
    condition.struStartTime = simtest::LocalSdkTime(kFirstStoredFile - 60);
    condition.struStopTime = simtest::LocalSdkTime(kFirstStoredFile + 10 * count + 60);
    return condition;
}

TEST_F(SimStoredFileSearchTest, TheLargerSearchReadsItsLockFilterAndListsTheWholeSpan) {
    const int count = NET_DVR_FIND_PASS_LIMIT + 3;
    ASSERT_TRUE(simctl::SetRecordings("nvr", 1, StoredFiles(count)));
    const struct {
        DWORD locked;
        size_t files;
        const char* first;
    } cases[] = {
        {NET_DVR_RECORD_ALL, static_cast<size_t>(count), "f0"},
        {1, static_cast<size_t>(count / 2), "f1"},
        {0, static_cast<size_t>(count - count / 2), "f0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locked);
        auto condition = StoredFileCondition<NET_DVR_FILECOND_V40>(count, c.locked);
        const std::vector<std::string> names =
            Drain(m_login, condition, NET_DVR_FindFile_V40, NET_DVR_FindNextFile_V40);
        ASSERT_EQ(names.size(), c.files);
        EXPECT_EQ(names.front(), c.first);
    }
    // The older search still ends its pass at the limit and lists locked
    // and unlocked files alike.
    auto older = StoredFileCondition<NET_DVR_FILECOND>(count, 1);
    const std::vector<std::string> names = Drain(m_login, older, NET_DVR_FindFile_V30, NET_DVR_FindNextFile_V30);
    ASSERT_EQ(names.size(), static_cast<size_t>(NET_DVR_FIND_PASS_LIMIT));
    EXPECT_EQ(names.front(), "f0");
}

TEST_F(SimStoredFileSearchTest, FileAndPictureSearchesNeedThePlaybackRight) {
    std::string error;
    ASSERT_TRUE(simctl::AddDevice(R"({"id": "guarded", "address": "192.0.2.121", "password": "Pass1234",
        "deviceType": 2201, "analogChannels": 1, "users": [{"name": "guest", "password": "Guest123", "level": 0}]})",
                                  &error))
        << error;
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG guest = NET_DVR_Login_V30("192.0.2.121", 8000, "guest", "Guest123", &info);
    ASSERT_GE(guest, 0);
    const LONG admin = NET_DVR_Login_V30("192.0.2.121", 8000, "admin", "Pass1234", &info);
    ASSERT_GE(admin, 0);

    auto larger = StoredFileCondition<NET_DVR_FILECOND_V40>(1, NET_DVR_RECORD_ALL);
    auto older = StoredFileCondition<NET_DVR_FILECOND>(1, NET_DVR_RECORD_ALL);
    NET_DVR_FIND_PICTURE_PARAM pictures;
    std::memset(&pictures, 0, sizeof(pictures));
    pictures.dwSize = sizeof(pictures);
    pictures.lChannel = 1;
    pictures.byFileType = 0xFF;
    pictures.struStartTime = larger.struStartTime;
    pictures.struStopTime = larger.struStopTime;
    const struct {
        const char* what;
        std::function<LONG(LONG)> open;
        BOOL (*close)(LONG);
    } searches[] = {
        {"larger", [&](LONG login) { return NET_DVR_FindFile_V40(login, &larger); }, NET_DVR_FindClose_V30},
        {"older", [&](LONG login) { return NET_DVR_FindFile_V30(login, &older); }, NET_DVR_FindClose_V30},
        {"pictures", [&](LONG login) { return NET_DVR_FindPicture(login, &pictures); }, NET_DVR_CloseFindPicture},
    };
    for (const auto& s : searches) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.open(guest), -1);
        EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_OPERNOPERMIT));
        const LONG handle = s.open(admin);
        EXPECT_GE(handle, 0);
        EXPECT_TRUE(s.close(handle));
    }
}

}  // namespace
}  // namespace simstoredfilesearch
