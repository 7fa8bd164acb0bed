#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CJpegCodec.h"
#include "module/DeviceFixture.h"
#include "InfoMgr/DeviceMgr/ChannelPicture/CChanelPicture.h"
#include "Public/KeloUtility.h"
#include "TestDir.h"
#include "XRNetSDK.h"
#include "simctl/SimControl.h"

namespace kelo_chanel_picture_test {

using Kelo7310::CChanelPicture;
using Kelo7310::CChannel;
using Kelo7310::CDevice;
using Kelo7310::CHandle;

// The width of a JPEG file, 0 when it is none.
int JpegWidth(const std::string& path) {
    const std::string bytes = kelotest::ReadFileBytes(path);
    kelomedia::CJpegCodec codec;
    int width = 0;
    int height = 0;
    return codec.ReadSize(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &width, &height) ? width : 0;
}

// A camera whose channel 1 refuses size 0 (it takes 6 and 2) and whose
// channel 2 takes every size, logged in, beside the fixture's recorder.
class ChanelPictureTest : public kelotest::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        CChanelPicture::ForgetPictureSizes();
        std::string error;
        ASSERT_TRUE(simctl::AddDevice(R"({ "id": "picky", "address": "192.0.2.41", "password": "Pass1234",
            "deviceType": 31, "analogChannels": 3,
            "channels": [ { "number": 1, "pictureSizes": [6, 2] }, { "number": 3, "pictureSizes": [25, 4] } ] })",
                                      &error))
            << error;
        m_device = AddByIP("Picky", "192.0.2.41");
        ASSERT_TRUE(m_device->Login());
        m_device->GetAllChannels(m_channels);
        ASSERT_EQ(m_channels.size(), 3u);
        simctl::ClearCallLog();
    }
    void TearDown() override {
        CChanelPicture::ForgetPictureSizes();
        DeviceFixture::TearDown();
    }

    static size_t Captures() { return simctl::CountCalls("NET_DVR_CaptureJPEGPicture"); }
    static size_t AbilityReads() { return simctl::CountCalls("NET_DVR_GetDeviceAbility"); }
    std::string Root() const { return Kelo7310::GetCurExeDir() + "ChannelPicture/"; }
    // Sets the resolution code of the channel's main stream.
    void SetResolution(int channel, int code) {
        unsigned char block[116] = {0};
        DWORD returned = 0;
        ASSERT_TRUE(NET_DVR_GetDVRConfig(m_device->GetUserID(), 1040, channel, block, sizeof(block), &returned));
        block[5] = static_cast<unsigned char>(code);
        ASSERT_TRUE(NET_DVR_SetDVRConfig(m_device->GetUserID(), 1041, channel, block, sizeof(block)));
    }

    CHandle<CDevice> m_device;
    std::vector<CHandle<CChannel>> m_channels;
    kelotest::TestDir m_dir;
};

TEST_F(ChanelPictureTest, ThumbnailsAreTakenOnceAndKeptOnDisk) {
    const CHandle<CChannel>& channel = m_channels[1];
    const Kelo7310::tagChannelData data = channel->GetChannelData();
    const std::string device = std::to_string(data.DeviceLSH);
    const std::string expected = Root() + device + "/" + device + "_2_" + std::to_string(data.LSH) + ".jpg";
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, false), expected);
    EXPECT_EQ(std::string(channel->GetChannelData().PicturePath), expected);
    EXPECT_EQ(JpegWidth(expected), 352) << "size 0";
    EXPECT_EQ(Captures(), 1u);

    // Stored and present: no contact. Refresh, or a file gone: taken anew.
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, false), expected);
    EXPECT_EQ(Captures(), 1u);
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, true), expected);
    EXPECT_EQ(Captures(), 2u);
    ASSERT_EQ(unlink(expected.c_str()), 0);
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, false), expected);
    EXPECT_EQ(Captures(), 3u);

    // A device that cannot take it: no thumbnail, the stored path cleared.
    m_device->Logout();
    m_device->GetChannel(1)->Enable();
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, true), "");
    EXPECT_EQ(std::string(channel->GetChannelData().PicturePath), "");

    // Deleting the device's folder takes the thumbnails with it; a device
    // without one is no error.
    CChanelPicture::DeleteDir(static_cast<unsigned>(data.DeviceLSH));
    EXPECT_FALSE(kelotest::FileExists(Root() + device));
    CChanelPicture::DeleteDir(9999);
}

TEST_F(ChanelPictureTest, ZeroDisabledAndMissingChannelsTakeNoPicture) {
    CHandle<CDevice> dvr = AddByIP("DVR", "192.0.2.10");
    ASSERT_TRUE(dvr->Login());
    std::vector<CHandle<CChannel>> channels;
    dvr->GetAllChannels(channels);
    CHandle<CChannel> zero;
    for (const auto& c : channels) {
        if (c->GetChannelType() == CChannel::Zero) {
            zero = c;
        }
    }
    ASSERT_FALSE(zero.Empty());
    simctl::ClearCallLog();
    for (bool refresh : {false, true}) {
        EXPECT_EQ(CChanelPicture::GetPicturePath(zero, refresh), Root() + "example_pic.png") << refresh;
    }

    // A disabled channel with a thumbnail from before loses it.
    const CHandle<CChannel>& channel = m_channels[1];
    ASSERT_NE(CChanelPicture::GetPicturePath(channel, false), "");
    simctl::ClearCallLog();
    channel->Disable();
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, true), "");
    EXPECT_EQ(std::string(channel->GetChannelData().PicturePath), "");

    EXPECT_EQ(CChanelPicture::GetPicturePath(CHandle<CChannel>(), true), "");
    EXPECT_EQ(Captures(), 0u);
}

TEST_F(ChanelPictureTest, ARefusedSizeFallsBackToTheAbilityAndIsRememberedOnceItWorked) {
    const CHandle<CChannel>& channel = m_channels[0];
    const std::string path = CChanelPicture::GetPicturePath(channel, false);
    ASSERT_NE(path, "");
    EXPECT_EQ(JpegWidth(path), 640) << "the ability's first size, 6";
    EXPECT_EQ(Captures(), 2u);
    EXPECT_EQ(AbilityReads(), 1u);

    // Later: one refused capture, then the remembered size.
    simctl::ClearCallLog();
    EXPECT_EQ(CChanelPicture::GetPicturePath(channel, true), path);
    EXPECT_EQ(Captures(), 2u);
    EXPECT_EQ(AbilityReads(), 0u);

    // The ability's first size is refused as well (25 is no size), so the
    // main stream's resolution decides: 18 is size 4, which the channel
    // takes. Every snapshot keeps reaching it.
    SetResolution(3, 18);
    for (int round = 0; round < 2; ++round) {
        DWORD error = 0;
        NET_DVR_JPEGPARA para{0, 0};
        EXPECT_TRUE(CChanelPicture::SnapshotFromDevice(error, m_device->GetUserID(), 3, 900, para, m_dir.File("r.jpg")))
            << round;
        EXPECT_EQ(JpegWidth(m_dir.File("r.jpg")), 800) << round;
    }
}

TEST_F(ChanelPictureTest, TheStreamResolutionIsTheLastResort) {
    // The ability cannot be read, so the resolution's size follows the
    // refused size 0; channel 1 takes 6 and 2.
    const struct {
        int resolution;
        bool ok;
        int width;
    } cases[] = {
        {3, false, 0},    // no picture size
        {22, false, 0},   // no picture size
        {1, false, 0},    // size 0, the one refused already
        {16, true, 640},  // size 6
        {17, false, 0},   // size 3, refused too
    };
    unsigned int key = 500;
    for (const auto& c : cases) {
        SetResolution(1, c.resolution);
        simctl::FailNextCall("NET_DVR_GetDeviceAbility", NET_DVR_NOSUPPORT);
        simctl::ClearCallLog();
        DWORD error = 0;
        NET_DVR_JPEGPARA para{0, 0};
        const std::string path = m_dir.File("res" + std::to_string(c.resolution) + ".jpg");
        EXPECT_EQ(CChanelPicture::SnapshotFromDevice(error, m_device->GetUserID(), 1, key++, para, path), c.ok)
            << c.resolution;
        EXPECT_EQ(JpegWidth(path), c.width) << c.resolution;
        if (!c.ok) {
            EXPECT_EQ(error, static_cast<DWORD>(NET_DVR_NOSUPPORT)) << c.resolution;
        }
    }
}

TEST_F(ChanelPictureTest, TheLargestSizeOfTheAbility) {
    DWORD error = 0;
    EXPECT_TRUE(CChanelPicture::SnapshotFromDeviceByAbility(error, m_device->GetUserID(), 1, 0, m_dir.File("a.jpg")));
    EXPECT_EQ(JpegWidth(m_dir.File("a.jpg")), 704) << "size 2 has more pixels than 6";

    simctl::FailNextCall("NET_DVR_GetDeviceAbility", NET_DVR_NETWORK_RECV_TIMEOUT);
    EXPECT_FALSE(CChanelPicture::SnapshotFromDeviceByAbility(error, m_device->GetUserID(), 1, 0, m_dir.File("b.jpg")));
    EXPECT_EQ(error, static_cast<DWORD>(NET_DVR_NETWORK_RECV_TIMEOUT));

    // The size tables.
    EXPECT_EQ(CChanelPicture::PictureSizePixels(13), 5013504);
    EXPECT_EQ(CChanelPicture::PictureSizePixels(20), -1);
    const int resolutions[][2] = {{1, 0},   {2, 1},   {3, -1}, {15, -1}, {16, 6},  {17, 3}, {21, 8},
                                  {22, -1}, {26, -1}, {27, 9}, {37, 19}, {38, -1}, {0, -1}};
    for (const auto& r : resolutions) {
        EXPECT_EQ(CChanelPicture::ResolutionToPictureSize(r[0]), r[1]) << r[0];
    }
}

}  // namespace kelo_chanel_picture_test
