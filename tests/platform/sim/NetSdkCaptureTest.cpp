/*
 * Takes still pictures through the simulated SDK and checks the ability answer that lists a
 * channel's picture sizes. A capture writes a JPEG into the fixture's directory; the helper reads
 * it back, decodes it and looks for the camera marker, so the tests judge the picture itself and
 * not just the return value. The scenario's pictureSizes list governs both sides: which codes a
 * capture accepts and which the ability names.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CJpegCodec.h"
#include "CameraMarker.h"
#include "sim/SimTestFixture.h"
#include "TestDir.h"
#include "simctl/SimMediaControl.h"

namespace simtest {

// Adds a two-channel camera to the usual devices: its channel 1 takes only the codes 6 and 2,
// while channel 2 has no list of its own.
class NetSdkCaptureTest : public SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "picky", "address": "192.0.2.23", "password": "Cam12345",
            "deviceType": 31, "analogChannels": 2, "channels": [ { "number": 1, "pictureSizes": [6, 2] } ] })",
                                      &error))
            << error;
    }

    // Captures and reads back the picture's size and camera identity.
    bool Capture(LONG login, LONG channel, WORD size, int* width, int* height, uint32_t* camera) {
        NET_DVR_JPEGPARA para{size, 0};
        const std::string path = m_dir.File("shot.jpg");
        // The call wants a writable, zero-terminated char buffer, so the path is copied and the
        // terminator, which the range copy leaves out, is added by hand.
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        // Returns before touching the file or the outputs, so the caller can still ask for the
        // capture's last error.
        if (!NET_DVR_CaptureJPEGPicture(login, channel, &para, name.data())) {
            return false;
        }
        const std::string bytes = kelotest::ReadFileBytes(path);
        kelomedia::CJpegCodec codec;
        std::vector<uint8_t> yv12;
        // A picture that cannot be decoded is recorded as a test failure, yet the helper goes on
        // and returns true: its result tells only whether the capture call succeeded.
        EXPECT_TRUE(
            codec.DecodeToYv12(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &yv12, width, height));
        EXPECT_TRUE(kelomedia::ReadCameraMarker(yv12.data(), *width, *height, *width, camera));
        return true;
    }

    // Each successful capture writes the same shot.jpg in here, replacing the one before.
    kelotest::TestDir m_dir;
};

TEST_F(NetSdkCaptureTest, APictureHasTheSizeOfItsCodeAndShowsTheCamera) {
    const LONG nvr = LoginNvr();
    ASSERT_GE(nvr, 0);
    // Codes do not rise with the size: 0 is larger than 1, and 2 is larger than 6.
    const struct {
        WORD code;
        int width;
        int height;
    } cases[] = {{0, 352, 288}, {1, 176, 144}, {2, 704, 576}, {6, 640, 480}, {0xFFFF, 1280, 720}};
    for (const auto& c : cases) {
        int width = 0, height = 0;
        uint32_t camera = 0;
        ASSERT_TRUE(Capture(nvr, 33, c.code, &width, &height, &camera)) << c.code;
        EXPECT_EQ(width, c.width) << c.code;
        EXPECT_EQ(height, c.height) << c.code;
        EXPECT_EQ(camera, simctl::PictureIdentity("cam", 1)) << "the IP channel shows its camera";
    }
    int width = 0, height = 0;
    uint32_t camera = 0;
    // Three different causes: a channel the recorder lacks, a channel whose camera does not
    // answer, and a code not taken on a channel that exists.
    EXPECT_FALSE(Capture(nvr, 7, 0, &width, &height, &camera));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_CHANNEL_ERROR));
    EXPECT_FALSE(Capture(nvr, 34, 0, &width, &height, &camera)) << "its camera is cut off";
    EXPECT_FALSE(Capture(nvr, 1, 20, &width, &height, &camera));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
}

TEST_F(NetSdkCaptureTest, TheAbilityListsTheSizesTheChannelTakes) {
    NET_DVR_DEVICEINFO_V30 info{};
    const LONG picky = NET_DVR_Login_V30("192.0.2.23", 8000, "admin", "Cam12345", &info);
    ASSERT_GE(picky, 0);
    int width = 0, height = 0;
    uint32_t camera = 0;
    // Code 0 works on the recorder in the test above, but this channel lists just 6 and 2.
    EXPECT_FALSE(Capture(picky, 1, 0, &width, &height, &camera));
    EXPECT_EQ(NET_DVR_GetLastError(), static_cast<DWORD>(NET_DVR_NOSUPPORT));
    EXPECT_TRUE(Capture(picky, 1, 2, &width, &height, &camera));

    // Read as the program reads it: by offsets.
    std::vector<char> answer(160232, 0x55);
    // The channel number is handed over as a 4-byte input buffer. The answer starts out as 0x55,
    // so the later check for zero shows that the call cleared what it did not use.
    int32_t channel = 1;
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(picky, PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&channel), 4,
                                         answer.data(), static_cast<DWORD>(answer.size())));
    // Captures the buffer by reference, so it also reads the second answer written further down.
    const auto u32 = [&answer](size_t at) {
        uint32_t v;
        std::memcpy(&v, answer.data() + at, 4);
        return v;
    };
    EXPECT_EQ(u32(4), 1u);
    EXPECT_EQ(u32(8), 1u) << "kind of the first list";
    // The list begins at 8, with its count at 8 + 36 and its entries from 8 + 40 on. An entry
    // takes 52 bytes, code first and name 4 bytes in, so the second code stands at 8 + 40 + 52 =
    // 100.
    EXPECT_EQ(u32(8 + 36), 2u);
    EXPECT_EQ(u32(8 + 40), 6u);
    EXPECT_EQ(u32(8 + 40 + 52), 2u);
    EXPECT_STREQ(answer.data() + 8 + 40 + 4, "VGA");
    EXPECT_EQ(u32(8 + 13352), 0u) << "the rest is zero";

    // Channel 2 takes every code, in code order.
    channel = 2;
    ASSERT_TRUE(NET_DVR_GetDeviceAbility(picky, PIC_CAPTURE_ABILITY, reinterpret_cast<char*>(&channel), 4,
                                         answer.data(), static_cast<DWORD>(answer.size())));
    // SetUp gave channel 2 no pictureSizes, so nothing narrows its list.
    EXPECT_EQ(u32(8 + 36), 20u);
    EXPECT_EQ(u32(8 + 40), 0u);

    // One byte less than 160232 is refused outright, not answered in part.
    const struct {
        const char* what;
        DWORD ability;
        DWORD size;
        DWORD error;
    } refusals[] = {
        {"short answer buffer", PIC_CAPTURE_ABILITY, 160231, NET_DVR_NOENOUGH_BUF},
        {"another ability", 1025, 160232, NET_DVR_NOSUPPORT},
    };
    for (const auto& r : refusals) {
        EXPECT_FALSE(
            NET_DVR_GetDeviceAbility(picky, r.ability, reinterpret_cast<char*>(&channel), 4, answer.data(), r.size))
            << r.what;
        EXPECT_EQ(NET_DVR_GetLastError(), r.error) << r.what;
    }
}

TEST_F(NetSdkCaptureTest, PictureSizesOfTheScenarioAreChecked) {
    std::string error;
    EXPECT_FALSE(simctl::AddDevice(
        R"({ "id": "bad", "address": "192.0.2.24", "password": "Cam12345", "deviceType": 31, "analogChannels": 1,
        "channels": [ { "number": 1, "pictureSizes": [1, "x"] } ] })",
        &error));
    // One bad entry refuses the device, and the message counts entries from 0, so the second one
    // is pictureSizes[1].
    EXPECT_NE(error.find("pictureSizes[1]"), std::string::npos) << error;
}

}  // namespace simtest
