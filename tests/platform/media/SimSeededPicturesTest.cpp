#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "sim/SimTestFixture.h"
#include "CJpegCodec.h"
#include "CameraMarker.h"
#include "LocalTimeFields.h"
#include "sim/MediaTestStreams.h"
#include "simctl/SimDeviceControl.h"
#include "simctl/SimMediaControl.h"

namespace kelo_sim_seeded_pictures_test {

using kelotest::ClockSeconds;

// The pictures a channel keeps when no exact list was given, on the manual
// clock.
class SimSeededPicturesTest : public simtest::SimTest {
protected:
    void SetUp() override {
        simtest::SimTest::SetUp();
        simctl::SetTime(kelotest::kMediaTestWallMs);
        m_cam = LoginCam();
        ASSERT_GE(m_cam, 0) << NET_DVR_GetLastError();
        m_dayStart = ClockSeconds() - 86400 - ClockSeconds() % 3600;
    }

    struct SFound {
        std::string name;
        time_t time;
        DWORD size;
        std::string card;
        bool operator==(const SFound& o) const {
            return name == o.name && time == o.time && size == o.size && card == o.card;
        }
    };

    static std::vector<SFound> Find(LONG login, LONG channel, time_t from, time_t to, const std::string& card = "",
                                    BYTE type = 0xFF, int* stillSearching = nullptr) {
        NET_DVR_FIND_PICTURE_PARAM param{};
        param.dwSize = sizeof(param);
        param.lChannel = channel;
        param.byFileType = type;
        param.byNeedCard = card.empty() ? 0 : 1;
        std::memcpy(param.sCardNum, card.c_str(), std::min(sizeof(param.sCardNum), card.size()));
        param.struStartTime = kelotest::ToLocalFields<NET_DVR_TIME>(from);
        param.struStopTime = kelotest::ToLocalFields<NET_DVR_TIME>(to);
        std::vector<SFound> found;
        const LONG handle = NET_DVR_FindPicture(login, &param);
        EXPECT_GE(handle, 0) << NET_DVR_GetLastError();
        NET_DVR_FIND_PICTURE picture{};
        for (;;) {
            const LONG status = NET_DVR_FindNextPicture(handle, &picture);
            if (status == NET_DVR_ISFINDING) {
                EXPECT_TRUE(found.empty()) << "only before the first answer";
                if (stillSearching != nullptr) {
                    ++*stillSearching;
                }
                continue;
            }
            if (status != NET_DVR_FILE_SUCCESS) {
                break;
            }
            found.push_back(SFound{std::string(picture.sFileName, strnlen(picture.sFileName, 64)),
                                   kelotest::FromLocalFields(picture.struTime), picture.dwFileSize,
                                   std::string(picture.sCardNum, strnlen(picture.sCardNum, 40))});
        }
        EXPECT_TRUE(NET_DVR_CloseFindPicture(handle));
        return found;
    }

    // The camera in the strip of a picture the device gives; 0 when none.
    static uint32_t CameraOfPicture(LONG login, const std::string& name, DWORD* size) {
        std::vector<char> buffer(1 << 20);
        *size = 0;
        if (!NET_DVR_GetPicture_V30(login, name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()), size)) {
            return 0;
        }
        kelomedia::CJpegCodec codec;
        std::vector<uint8_t> yv12;
        int width = 0, height = 0;
        uint32_t id = 0;
        if (!codec.DecodeToYv12(reinterpret_cast<const uint8_t*>(buffer.data()), *size, &yv12, &width, &height) ||
            !kelomedia::ReadCameraMarker(yv12.data(), width, height, width, &id)) {
            return 0;
        }
        return id;
    }

    LONG m_cam = -1;
    time_t m_dayStart = 0;
};

TEST_F(SimSeededPicturesTest, AChannelKeepsAPictureOfItsCameraAtTheStartOfEachRecording) {
    const time_t from = m_dayStart, to = m_dayStart + 12 * 3600;
    const std::vector<SFound> found = Find(m_cam, 1, from, to);
    std::vector<time_t> starts;
    for (const auto& s : simctl::Recordings("cam", 1, from, to + 1)) {
        if (s.begin >= from && s.begin <= to) {
            starts.push_back(s.begin);
        }
    }
    ASSERT_FALSE(found.empty());
    ASSERT_EQ(found.size(), starts.size());
    bool anyCard = false, anyWithout = false;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].time, starts[i]);
        EXPECT_GT(found[i].size, 0u);
        anyCard = anyCard || !found[i].card.empty();
        anyWithout = anyWithout || found[i].card.empty();
    }
    EXPECT_TRUE(anyWithout);
    EXPECT_EQ(Find(m_cam, 1, from, to), found) << "the same pictures in every search";

    DWORD size = 0;
    EXPECT_EQ(CameraOfPicture(m_cam, found.front().name, &size), simctl::PictureIdentity("cam", 1));
    EXPECT_EQ(size, found.front().size);

    // Alarm pictures carry a card; a search by it finds just those.
    ASSERT_TRUE(anyCard);
    for (const SFound& f : found) {
        if (!f.card.empty()) {
            EXPECT_EQ(f.card.size(), 8u);
            const std::vector<SFound> byCard = Find(m_cam, 1, from, to, f.card);
            ASSERT_EQ(byCard.size(), 1u);
            EXPECT_EQ(byCard.front(), f);
        }
    }
}

TEST_F(SimSeededPicturesTest, ARecorderChannelShowsItsCameraAndAnExactListReplacesTheSeededOne) {
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    const time_t from = m_dayStart, to = m_dayStart + 24 * 3600 - 1;
    const std::vector<SFound> found = Find(nvr, 33, from, to);
    ASSERT_FALSE(found.empty());
    DWORD size = 0;
    EXPECT_EQ(CameraOfPicture(nvr, found.back().name, &size), simctl::PictureIdentity("cam", 1));
    EXPECT_TRUE(Find(nvr, 35, from, to).empty()) << "a channel without a camera records nothing";

    ASSERT_TRUE(simctl::SetChannelPictures("nvr", 33, {}));
    EXPECT_TRUE(Find(nvr, 33, from, to).empty());
    EXPECT_EQ(CameraOfPicture(nvr, found.back().name, &size), 0u);
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NO_SUCH_FILE));
    EXPECT_FALSE(Find(nvr, 1, from, to).empty()) << "the other channels keep theirs";
}

TEST_F(SimSeededPicturesTest, PicturesCarryTheTypeOfTheirRecordingAndASearchForATypeFindsOnlyThose) {
    const time_t from = m_dayStart, to = m_dayStart + 24 * 3600 - 1;
    const std::vector<SFound> all = Find(m_cam, 1, from, to);
    std::map<time_t, int> recordingType;
    for (const auto& s : simctl::Recordings("cam", 1, from, to + 1)) {
        recordingType[s.begin] = s.type;
    }
    // Continuous recordings open with picture type 6, motion 1, alarm 2.
    const std::map<int, BYTE> pictureType = {{0, 6}, {1, 1}, {2, 2}};
    size_t typed = 0;
    for (const auto& type : pictureType) {
        std::vector<SFound> expected;
        for (const SFound& f : all) {
            if (recordingType.at(f.time) == type.first) {
                expected.push_back(f);
            }
        }
        EXPECT_EQ(Find(m_cam, 1, from, to, "", type.second), expected) << "type " << int(type.second);
        typed += expected.size();
    }
    EXPECT_EQ(typed, all.size());
    EXPECT_TRUE(Find(m_cam, 1, from, to, "", 0).empty());

    // An exact list keeps the types it was given.
    std::vector<simctl::DevicePicture> listed(3);
    for (size_t i = 0; i < listed.size(); ++i) {
        listed[i].name = "p" + std::to_string(i);
        listed[i].time = from + static_cast<time_t>(i);
        listed[i].type = static_cast<uint8_t>(i == 1 ? 2 : 6);
    }
    ASSERT_TRUE(simctl::SetChannelPictures("cam", 1, listed));
    const std::vector<SFound> alarms = Find(m_cam, 1, from, to, "", 2);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].name, "p1");
}

TEST_F(SimSeededPicturesTest, ASearchSaysStillSearchingAsOftenAsToldBeforeItsFirstAnswer) {
    const time_t from = m_dayStart, to = m_dayStart + 12 * 3600;
    for (const int answers : {-1, 0, 3}) {
        SCOPED_TRACE(answers);
        if (answers >= 0) {
            ASSERT_TRUE(simctl::SetPictureSearchFinding("cam", 1, answers));
        }
        int seen = 0;
        EXPECT_FALSE(Find(m_cam, 1, from, to, "", 0xFF, &seen).empty());
        EXPECT_EQ(seen, answers < 0 ? 1 : answers) << "one by default";
    }
    EXPECT_FALSE(simctl::SetPictureSearchFinding("nobody", 1, 1));
    EXPECT_FALSE(simctl::SetPictureSearchFinding("cam", 1, -1));
}

}  // namespace kelo_sim_seeded_pictures_test
