// The simulated devices' wireless side: the WPS PIN they renew, the connect
// request they keep apart from the call log, and the enterprise
// certificates they read before keeping them.
#include "sim/SimTestFixture.h"
#include "simctl/SimTransferControl.h"

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "TestDir.h"

namespace simwifitest {
namespace {

using SimWifiTest = simtest::NvrTest;

// The WPS checksum rule: three times the odd places plus the even ones,
// with the eighth digit, is a multiple of ten.
bool ValidWpsPin(const std::string& pin) {
    if (pin.size() != 8 || pin.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    int sum = 0;
    for (size_t i = 0; i < 8; ++i) {
        sum += (i % 2 == 0 ? 3 : 1) * (pin[i] - '0');
    }
    return sum % 10 == 0;
}

std::string Pin(LONG login) {
    NET_DVR_PIN_PARAM pin{};
    DWORD returned = 0;
    EXPECT_TRUE(NET_DVR_GetDVRConfig(login, 3221, -1, &pin, sizeof(pin), &returned));
    return std::string(reinterpret_cast<const char*>(pin.sPIN), strnlen(reinterpret_cast<const char*>(pin.sPIN), 40));
}

TEST_F(SimWifiTest, ARenewalMakesTheNextValidPinAndAConnectRequestIsKept) {
    std::string pin = Pin(m_login);
    EXPECT_TRUE(ValidWpsPin(pin)) << pin;
    for (int renewal = 0; renewal < 5; ++renewal) {
        ASSERT_TRUE(NET_DVR_RemoteControl(m_login, 3223, nullptr, 0));
        const std::string next = Pin(m_login);
        EXPECT_TRUE(ValidWpsPin(next)) << next;
        EXPECT_NE(pin, next);
        pin = next;
    }

    std::vector<uint8_t> kept;
    EXPECT_FALSE(simctl::LastWpsConnect("nvr", &kept)) << "none taken yet";
    NET_DVR_WPS_CONNECT_PARAM_ request{};
    request.dwSize = sizeof(request);
    request.byConnectType = 1;
    std::memcpy(request.sPIN, "49226874", 8);
    std::memcpy(request.sEssid, "Kelo-Office", 11);
    simctl::ClearCallLog();
    ASSERT_TRUE(NET_DVR_RemoteControl(m_login, 3220, &request, sizeof(request)));
    ASSERT_TRUE(simctl::LastWpsConnect("nvr", &kept));
    ASSERT_EQ(sizeof(request), kept.size());
    EXPECT_EQ(0, std::memcmp(&request, kept.data(), sizeof(request)));
    for (const simctl::CallRecord& call : simctl::CallLog()) {
        EXPECT_EQ(std::string::npos, call.detail.find("49226874"));
    }
}

TEST_F(SimWifiTest, ACertificateUploadEndsFailedUnlessTheFileReadsAsItsKind) {
    kelotest::TestDir dir;
    const std::string junk = dir.File("junk.pem");
    std::ofstream(junk) << "-----BEGIN CERTIFICATE-----\nnot base64\n-----END CERTIFICATE-----\n";
    NET_DVR_CERT_PARAM param{};
    param.dwSize = sizeof(param);
    for (WORD kind : {0, 1, 2}) {
        param.wCertType = kind;
        const LONG handle = NET_DVR_UploadFile(m_login, 1, &param, sizeof(param), const_cast<char*>(junk.c_str()));
        ASSERT_GE(handle, 0);
        DWORD progress = 0;
        EXPECT_EQ(3, NET_DVR_GetUploadState(handle, &progress)) << kind;
        EXPECT_TRUE(NET_DVR_UploadClose(handle));
    }
    EXPECT_TRUE(simctl::WifiCertificatesReceived("nvr").empty());

    // Only function 0 and kinds 0 to 2 are certificates of the wireless side.
    param.wCertType = 3;
    EXPECT_LT(NET_DVR_UploadFile(m_login, 1, &param, sizeof(param), const_cast<char*>(junk.c_str())), 0);
    param.wCertType = 0;
    param.wCertFunc = 1;
    EXPECT_LT(NET_DVR_UploadFile(m_login, 1, &param, sizeof(param), const_cast<char*>(junk.c_str())), 0);
    EXPECT_EQ(0, simctl::OpenTransfers());
}

}  // namespace
}  // namespace simwifitest
