#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/MediaTestStreams.h"
#include "StreamClient.h"
#include "StreamFormat.h"
#include "simctl/SimControl.h"
#include "simctl/SimMediaControl.h"

namespace kelo_stream_client_test {

using kelotest::StepClockBy;

const int kFrameMs = 40;  // 25 frames a second

// A media server, a camera whose password holds ':' and '/', and a camera
// reached by an IPv6 address (written in brackets in the URL).
const char* const kStreamClientScenario = R"({
  "devices": [
    { "id": "cam", "address": "192.0.2.21", "password": "a:b/c9", "serial": "SN-CAM-21",
      "deviceType": 31, "analogChannels": 1 },
    { "id": "cam6", "address": "2001:db8::21", "port": 8010, "password": "Pass1234", "serial": "SN-CAM-6",
      "deviceType": 31, "analogChannels": 2, "zeroChannels": 1 }
  ],
  "mediaServers": [ { "id": "media", "address": "192.0.2.60", "port": 554 } ]
})";

class CSessionLog {
public:
    static int Data(int session, void* user, unsigned type, unsigned char* data, unsigned size) {
        auto* log = static_cast<CSessionLog*>(user);
        log->m_inCallback = true;
        {
            std::lock_guard<std::mutex> lock(log->m_mutex);
            log->m_types.push_back(type);
            log->m_session = session;
            if (type == TAVS_DATA_HEADER) {
                log->m_header.assign(data, data + size);
            }
        }
        ++log->m_count;
        log->m_inCallback = false;
        return 0;
    }

    int Count() const { return m_count; }
    bool InCallback() const { return m_inCallback; }
    std::vector<unsigned> Types() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }
    std::vector<uint8_t> Header() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_header;
    }
    int Session() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_session;
    }

private:
    std::mutex m_mutex;
    std::vector<unsigned> m_types;
    std::vector<uint8_t> m_header;
    int m_session = -1;
    std::atomic<int> m_count{0};
    std::atomic<bool> m_inCallback{false};
};

class StreamClientSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        simctl::Reset();
        std::string error;
        ASSERT_TRUE(simctl::LoadScenarioText(kStreamClientScenario, &error)) << error;
        ASSERT_TRUE(simctl::SetVideoFormat(0, 320, 180, 25));
        ASSERT_EQ(InitStreamClientLib(), 0);
        // Streams come only as the test steps the clock (resetting gives it
        // back to the system).
        simctl::SetTime(kelotest::kMediaTestWallMs);
    }
    void TearDown() override { simctl::Reset(); }
};

TEST_F(StreamClientSessionTest, ASessionDeliversTheCamerasHeaderThenItsStream) {
    CSessionLog log;
    const int session = TAVS_CreatePlayer(0, 0, &CSessionLog::Data, nullptr, nullptr);
    ASSERT_GE(session, 0);
    // Channel 1 travels as 0; the password runs to the end of the path.
    ASSERT_EQ(
        TAVS_OpenURL(session, "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:a:b/c9/av_stream", &log), 0)
        << TAVS_GetLastError();
    ASSERT_EQ(TAVS_Play(session), 0);
    StepClockBy(3, kFrameMs);
    ASSERT_EQ(log.Count(), 5);  // the header, the first frame at once, then one a period
    ASSERT_EQ(TAVS_Stop(session), 0);
    EXPECT_FALSE(log.InCallback());
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(log.Count(), 5);

    const std::vector<unsigned> types = log.Types();
    EXPECT_EQ(types.front(), static_cast<unsigned>(TAVS_DATA_HEADER));
    EXPECT_EQ(std::count(types.begin(), types.end(), static_cast<unsigned>(TAVS_DATA_HEADER)), 1);
    kelomedia::SStreamInfo header;
    const std::vector<uint8_t> bytes = log.Header();
    ASSERT_TRUE(kelomedia::ParseStreamHeader(bytes.data(), bytes.size(), &header));
    EXPECT_EQ(header.cameraId, simctl::PictureIdentity("cam", 1));
    EXPECT_EQ(log.Session(), session);

    int b = 0, c = 0, s = 0, h = 0;
    EXPECT_EQ(TAVS_GetVideoParams(session, &b, &c, &s, &h), -1);  // not playing
    EXPECT_EQ(TAVS_Destroy(session), 0);
    EXPECT_EQ(TAVS_Destroy(session), -1);
    EXPECT_EQ(TAVS_GetLastError(), TAVS_ERR_SESSION);
}

TEST_F(StreamClientSessionTest, AnAddressWithoutDotsIsBracketedAndTheZeroChannelIs1000) {
    CSessionLog log;
    const int session = TAVS_CreatePlayer(0, 0, &CSessionLog::Data, nullptr, nullptr);
    ASSERT_EQ(
        TAVS_OpenURL(session, "rtsp://192.0.2.60:554/[2001:db8::21]:8010:TAV-QM7100RX:1000:0:admin:Pass1234/av_stream",
                     &log),
        0)
        << TAVS_GetLastError();
    ASSERT_EQ(TAVS_Play(session), 0);
    simctl::WaitIdle();
    ASSERT_EQ(log.Count(), 2);
    int b = 0, c = 0, s = 0, h = 0;
    ASSERT_EQ(TAVS_SetVideoParams(session, 2, 3, 4, 5), 0);
    ASSERT_EQ(TAVS_GetVideoParams(session, &b, &c, &s, &h), 0);
    EXPECT_EQ(b * 1000 + c * 100 + s * 10 + h, 2345);
    EXPECT_EQ(TAVS_SetVideoParams(session, 0, 3, 4, 5), -1);
    kelomedia::SStreamInfo header;
    const std::vector<uint8_t> bytes = log.Header();
    ASSERT_TRUE(kelomedia::ParseStreamHeader(bytes.data(), bytes.size(), &header));
    EXPECT_EQ(header.serial, "SN-CAM-6");
    EXPECT_EQ(header.channel, 1001);  // the zero channel's own picture
    EXPECT_EQ(TAVS_Destroy(session), 0);
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
}

TEST_F(StreamClientSessionTest, SessionsThatCannotBeMadeFailWithTheirReason) {
    CSessionLog log;
    const int session = TAVS_CreatePlayer(0, 0, &CSessionLog::Data, nullptr, nullptr);
    ASSERT_GE(session, 0);
    const struct {
        const char* what;
        const char* url;
        int error;
    } cases[] = {
        {"wrong password", "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:nope/av_stream",
         TAVS_ERR_CONNECT},
        {"no such server", "rtsp://192.0.2.61:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:a:b/c9/av_stream",
         TAVS_ERR_CONNECT},
        {"no such device", "rtsp://192.0.2.60:554/192.0.2.99:8000:TAV-QM7100RX:0:0:admin:x/av_stream",
         TAVS_ERR_CONNECT},
        {"not rtsp", "http://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:x/av_stream", TAVS_ERR_PARAMETER},
        {"no suffix", "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:x", TAVS_ERR_PARAMETER},
        {"stream 2", "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:2:admin:x/av_stream", TAVS_ERR_PARAMETER},
        {"other word", "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-XX:0:0:admin:x/av_stream", TAVS_ERR_PARAMETER},
        {"open bracket", "rtsp://192.0.2.60:554/[2001:db8::21:8010:TAV-QM7100RX:0:0:admin:x/av_stream",
         TAVS_ERR_PARAMETER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TAVS_OpenURL(session, c.url, &log), -1) << c.what;
        EXPECT_EQ(TAVS_GetLastError(), c.error) << c.what;
    }
    EXPECT_EQ(TAVS_Play(session), -1);  // nothing was opened
    EXPECT_EQ(TAVS_OpenURL(4242, "rtsp://x:1/y:1:TAV-QM7100RX:0:0:u:p/av_stream", &log), -1);
    EXPECT_EQ(TAVS_GetLastError(), TAVS_ERR_SESSION);
    // The channel of the URL is checked when the stream starts.
    ASSERT_EQ(
        TAVS_OpenURL(session, "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:5:0:admin:a:b/c9/av_stream", &log),
        0);
    EXPECT_EQ(TAVS_Play(session), -1);
    EXPECT_EQ(TAVS_GetLastError(), TAVS_ERR_CONNECT);
    EXPECT_EQ(log.Count(), 0);
    TAVS_Destroy(session);
}

TEST_F(StreamClientSessionTest, FinalisingTheLibraryEndsItsSessions) {
    CSessionLog log;
    const int session = TAVS_CreatePlayer(0, 0, &CSessionLog::Data, nullptr, nullptr);
    ASSERT_EQ(
        TAVS_OpenURL(session, "rtsp://192.0.2.60:554/192.0.2.21:8000:TAV-QM7100RX:0:0:admin:a:b/c9/av_stream", &log),
        0);
    ASSERT_EQ(TAVS_Play(session), 0);
    simctl::WaitIdle();
    ASSERT_EQ(log.Count(), 2);
    ASSERT_EQ(FiniStreamClientLib(), 0);
    EXPECT_EQ(simctl::LiveStreamCount(), 0);
    StepClockBy(5, kFrameMs);
    EXPECT_EQ(log.Count(), 2);
    EXPECT_EQ(TAVS_CreatePlayer(0, 0, &CSessionLog::Data, nullptr, nullptr), -1);
    EXPECT_EQ(TAVS_GetLastError(), TAVS_ERR_NOT_READY);
    EXPECT_EQ(TAVS_Destroy(session), 0);  // a session that ended can still be destroyed
}

}  // namespace kelo_stream_client_test
