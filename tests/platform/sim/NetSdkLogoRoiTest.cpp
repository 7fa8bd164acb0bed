// The simulated cameras' logo upload and their regions of interest: what a
// logo upload takes and refuses, what it leaves in the channel's logo
// overlay and in the call log, and the fresh region items.

#include "sim/SimTestFixture.h"
#include "simctl/SimBatchControl.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// A BMP file of the given size: a file header, a picture header of
// `header` bytes (12 for the old layout, 40 for the usual one) and rows of
// zero pixels.
std::string LogoTestBmp(int32_t width, int32_t height, uint32_t header = 40) {
    std::string bytes(14 + header, '\0');
    auto put = [&bytes](size_t at, uint32_t value, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        }
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(10, 14 + header, 4);
    put(14, header, 4);
    if (header == 12) {
        put(18, static_cast<uint32_t>(width), 2);
        put(20, static_cast<uint32_t>(height), 2);
        put(22, 1, 2);
        put(24, 24, 2);
    } else {
        put(18, static_cast<uint32_t>(width), 4);
        put(22, static_cast<uint32_t>(height), 4);
        put(26, 1, 2);
        put(28, 24, 2);
    }
    const int32_t rows = height < 0 ? -height : height;
    bytes += std::string(static_cast<size_t>(((width * 3 + 3) / 4) * 4 * rows), '\0');
    put(2, static_cast<uint32_t>(bytes.size()), 4);
    return bytes;
}

class NetSdkLogoRoiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(simtest::LoginDemoRecorder(), 0);
        NET_DVR_DEVICEINFO_V30 info{};
        m_login = NET_DVR_Login_V30("192.0.2.22", 8000, "admin", "Demo12345", &info);
        ASSERT_GE(m_login, 0);
        simctl::ClearCallLog();
    }
    void TearDown() override { simctl::Reset(); }

    NET_DVR_LOGO_OVERLAYCFG Logo() {
        NET_DVR_LOGO_OVERLAYCFG logo{};
        DWORD returned = 0;
        EXPECT_TRUE(NET_DVR_GetDVRConfig(m_login, 3234, 1, &logo, sizeof(logo), &returned));
        return logo;
    }
    // The upload's result, 0 or the SDK's error.
    DWORD Upload(std::string picture, DWORD channel = 1, LONG login = -2) {
        NET_DVR_LOGO_UPLOAD_DESC desc{};
        desc.dwCoordinateX = 8;
        desc.dwCoordinateY = 24;
        desc.wPicWidth = 1;
        desc.wPicHeight = 2;
        desc.dwLogoSize = static_cast<DWORD>(picture.size());
        return NET_DVR_UploadLogo(login == -2 ? m_login : login, channel, &desc, &picture[0]) ? 0
                                                                                              : NET_DVR_GetLastError();
    }

    LONG m_login = -1;
};

TEST_F(NetSdkLogoRoiTest, ABmpWithinTheLimitSetsTheChannelsLogoSize) {
    const struct {
        const char* name;
        std::string picture;
        uint16_t width, height;
    } taken[] = {
        {"64 x 64", LogoTestBmp(64, 64), 64, 64},
        {"top-down 20 x 30", LogoTestBmp(20, -30), 20, 30},
        {"old header 128 x 128", LogoTestBmp(128, 128, 12), 128, 128},
    };
    for (const auto& t : taken) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(0u, Upload(t.picture));
        const NET_DVR_LOGO_OVERLAYCFG logo = Logo();
        EXPECT_EQ(t.width, logo.wPicWidth);
        EXPECT_EQ(t.height, logo.wPicHeight);
    }
    const std::vector<simctl::CallRecord> log = simctl::CallLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ("NET_DVR_UploadLogo", log.front().function);
    EXPECT_EQ("channel=1 x=8 y=24 width=1 height=2 size=" + std::to_string(taken[0].picture.size()), log.front().detail)
        << "the place and the size, never the bytes";
}

TEST_F(NetSdkLogoRoiTest, AnythingElseIsRefusedAndTheLogoKept) {
    ASSERT_EQ(0u, Upload(LogoTestBmp(40, 50)));
    std::string shortened = LogoTestBmp(10, 10);
    const struct {
        const char* name;
        std::string picture;
        DWORD channel;
        LONG login;
        DWORD error;
    } refused[] = {
        {"wider than 128", LogoTestBmp(129, 10), 1, -2, NET_DVR_PARAMETER_ERROR},
        {"higher than 128", LogoTestBmp(10, 200), 1, -2, NET_DVR_PARAMETER_ERROR},
        {"not a BMP", "GIF89a and then some bytes of a picture", 1, -2, NET_DVR_PARAMETER_ERROR},
        {"headers cut", shortened.substr(0, 30), 1, -2, NET_DVR_PARAMETER_ERROR},
        {"no such channel", LogoTestBmp(10, 10), 2, -2, NET_DVR_CHANNEL_ERROR},
        {"no login", LogoTestBmp(10, 10), 1, 777, NET_DVR_USERNOTEXIST},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.error, Upload(r.picture, r.channel, r.login));
        EXPECT_EQ(40, Logo().wPicWidth);
        EXPECT_EQ(50, Logo().wPicHeight);
    }
}

TEST_F(NetSdkLogoRoiTest, FreshRegionItemsNameTheirStreamAndKind) {
    auto read = [this](uint32_t stream, uint32_t roi, uint8_t kind, uint8_t mode) {
        NET_DVR_ROI_DETECT_COND condition{};
        condition.dwSize = sizeof(condition);
        condition.struStreamInfo.dwSize = sizeof(NET_DVR_STREAM_INFO);
        condition.struStreamInfo.dwChannel = 1;
        condition.dwStreamType = stream;
        condition.dwRoiID = roi;
        condition.byDetectType = kind;
        condition.byTrackMode = mode;
        NET_DVR_ROI_DETECT_CFG region{};
        DWORD status = 99;
        EXPECT_TRUE(
            NET_DVR_GetDeviceConfig(m_login, 3350, 1, &condition, sizeof(condition), &status, &region, sizeof(region)));
        EXPECT_EQ(0u, status);
        return region;
    };
    const NET_DVR_ROI_DETECT_CFG door = read(0, 1, 0, 0);
    EXPECT_EQ(568u, door.dwSize);
    EXPECT_EQ(1, door.byEnable);
    EXPECT_EQ(3, door.byImageQualityLevel);
    EXPECT_EQ(std::string("Door"), std::string(reinterpret_cast<const char*>(door.struFixRect.sROIName)));
    EXPECT_EQ(0.25f, door.struFixRect.fX);
    EXPECT_EQ(0.25f, door.struFixRect.fY);
    EXPECT_EQ(0.5f, door.struFixRect.fWidth);
    EXPECT_EQ(0.5f, door.struFixRect.fHeight);

    const NET_DVR_ROI_DETECT_CFG other = read(1, 2, 0, 0);
    EXPECT_EQ(1u, other.dwStreamType);
    EXPECT_EQ(0, other.byEnable) << "only the main stream's first area is set up";
    EXPECT_EQ(0, other.struFixRect.sROIName[0]);
    const NET_DVR_ROI_DETECT_CFG track = read(0, 1, 1, 2);
    EXPECT_EQ(1, track.byDetectType);
    EXPECT_EQ(2, track.byMode);
    EXPECT_EQ(0, track.byEnable);
}

}  // namespace
