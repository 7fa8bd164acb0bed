// The simulated devices' web service certificates through the SDK calls a
// client makes: read (6147), made (6138), removed (6139), the request
// downloaded (type 0) and the signed certificate uploaded (type 1), checked
// with libcrypto against what the device holds.
#include "sim/SimTestFixture.h"
#include "sim/TestCertificates.h"
#include "simctl/SimTransferControl.h"

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace simcertificates {
namespace {

const char kNvr[] = "nvr";
const int64_t kNow = 1767225600000;  // 2026-01-01 00:00:00 UTC

NET_DVR_CERT_PARAM Param(WORD kind) {
    NET_DVR_CERT_PARAM param{};
    param.dwSize = sizeof(param);
    param.wCertFunc = NET_DVR_CERT_FUNC_HTTPS;
    param.wCertType = kind;
    return param;
}

std::string Text(const BYTE* field, size_t width) {
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), width));
}

template <size_t N>
std::string Text(const BYTE (&field)[N]) {
    return Text(field, N);
}

std::string TimeText(const NET_DVR_TIME_EX& t) {
    char text[80];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", t.wYear, t.byMonth, t.byDay, t.byHour,
                  t.byMinute, t.bySecond);
    return text;
}

class SimCertificatesTest : public simtest::NvrTest {
protected:
    void SetUp() override {
        simtest::NvrTest::SetUp();
        simctl::SetTime(kNow);
        ASSERT_TRUE(m_folder.isValid());
    }

    BOOL Read(WORD kind, NET_DVR_CERT_INFO* info) {
        NET_DVR_CERT_PARAM param = Param(kind);
        DWORD status = 0;
        return NET_DVR_GetDeviceConfig(m_login, 6147, 0, &param, sizeof(param), &status, info, sizeof(*info));
    }
    BOOL Create(WORD kind, const char* country, const char* host, DWORD days, const char* organization = "") {
        NET_DVR_CERT_INFO info{};
        info.dwSize = sizeof(info);
        info.struCertParam = Param(kind);
        info.dwValidDays = days;
        std::memcpy(info.struCertName.byCountry, country, std::strlen(country));
        std::memcpy(info.struCertName.byCommonName, host, std::strlen(host));
        std::memcpy(info.struCertName.byOrganization, organization, std::strlen(organization));
        return NET_DVR_RemoteControl(m_login, 6138, &info, sizeof(info));
    }
    std::string Path(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)).toStdString(); }
    static std::string FileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Starts an upload of the file and polls it until it ends: its last state.
    LONG Upload(std::string path) {
        NET_DVR_CERT_PARAM param = Param(NET_DVR_CERT_KIND_REQUEST);
        const LONG handle = NET_DVR_UploadFile(m_login, NET_DVR_UPLOAD_SIGNED_CERT, &param, sizeof(param), &path[0]);
        EXPECT_GE(handle, 0);
        DWORD progress = 0;
        LONG state = NET_DVR_TRANSFER_RUNNING;
        for (int poll = 0; poll < 20 && state == NET_DVR_TRANSFER_RUNNING; ++poll) {
            state = NET_DVR_GetUploadState(handle, &progress);
            simctl::AdvanceTime(100);
        }
        m_uploadError = NET_DVR_GetLastError();
        EXPECT_TRUE(NET_DVR_UploadClose(handle));
        return state;
    }

    QTemporaryDir m_folder;
    DWORD m_uploadError = 0;
};

// Out of the box: a self-signed certificate for the device's address, read
// back with the names and times the certificate itself holds, and no request.
TEST_F(SimCertificatesTest, ADeviceStartsWithASelfSignedCertificateAndNoRequest) {
    NET_DVR_CERT_INFO info{};
    ASSERT_TRUE(Read(NET_DVR_CERT_KIND_INSTALLED, &info));
    const testcert::Cert cert = testcert::ReadCert(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED));
    ASSERT_TRUE(cert);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    EXPECT_EQ("192.0.2.10", testcert::Field(subject, NID_commonName));
    EXPECT_EQ(0, X509_NAME_cmp(subject, X509_get_issuer_name(cert.get()))) << "self-signed";
    EXPECT_EQ(Text(info.struCertName.byCommonName), testcert::Field(subject, NID_commonName));
    EXPECT_EQ(Text(info.struCertName.byCountry), testcert::Field(subject, NID_countryName));
    EXPECT_EQ(Text(info.struCertName.byOrganization), testcert::Field(subject, NID_organizationName));
    EXPECT_EQ(Text(info.struIssuerName.byCommonName), "192.0.2.10");
    EXPECT_EQ("2026-01-01 00:00:00", TimeText(info.struBeginTime));
    EXPECT_EQ(testcert::Time(X509_get0_notAfter(cert.get())), TimeText(info.struEndTime));
    EXPECT_EQ(3650u, info.dwValidDays);
    EXPECT_EQ(NET_DVR_CERT_KIND_INSTALLED, info.struCertParam.wCertType);

    NET_DVR_CERT_INFO request{};
    EXPECT_FALSE(Read(NET_DVR_CERT_KIND_REQUEST, &request));
    EXPECT_NE(static_cast<DWORD>(NET_DVR_NOSUPPORT), NET_DVR_GetLastError()) << "absent, not unsupported";
    EXPECT_TRUE(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_REQUEST).empty());
}

// 6138 makes a key and the certificate or request of the record's subject;
// 6139 removes the kind it names; what the record lacks is refused.
TEST_F(SimCertificatesTest, MadeAndRemovedByKind) {
    ASSERT_TRUE(Create(NET_DVR_CERT_KIND_INSTALLED, "NL", "nvr.example.net", 30, "Harbour"));
    const testcert::Cert cert = testcert::ReadCert(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED));
    ASSERT_TRUE(cert);
    EXPECT_EQ("nvr.example.net", testcert::Field(X509_get_subject_name(cert.get()), NID_commonName));
    EXPECT_EQ("Harbour", testcert::Field(X509_get_issuer_name(cert.get()), NID_organizationName));
    EXPECT_EQ("2026-01-31 00:00:00", testcert::Time(X509_get0_notAfter(cert.get()))) << "days from the clock";

    ASSERT_TRUE(Create(NET_DVR_CERT_KIND_REQUEST, "NL", "cctv.example.net", 0));
    const testcert::Request request = testcert::ReadRequest(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_REQUEST));
    ASSERT_TRUE(request);
    EXPECT_EQ("cctv.example.net", testcert::Field(X509_REQ_get_subject_name(request.get()), NID_commonName));
    NET_DVR_CERT_INFO read{};
    ASSERT_TRUE(Read(NET_DVR_CERT_KIND_REQUEST, &read));
    EXPECT_EQ("cctv.example.net", Text(read.struCertName.byCommonName));
    EXPECT_EQ(0, read.struIssuerName.byCommonName[0]) << "a request has no issuer";

    NET_DVR_CERT_PARAM installed = Param(NET_DVR_CERT_KIND_INSTALLED);
    ASSERT_TRUE(NET_DVR_RemoteControl(m_login, 6139, &installed, sizeof(installed)));
    EXPECT_FALSE(Read(NET_DVR_CERT_KIND_INSTALLED, &read));
    EXPECT_TRUE(Read(NET_DVR_CERT_KIND_REQUEST, &read)) << "the other kind stays";
    EXPECT_FALSE(NET_DVR_RemoteControl(m_login, 6139, &installed, sizeof(installed))) << "nothing left to remove";

    const struct {
        const char* what;
        WORD kind;
        const char* country;
        const char* host;
        DWORD days;
    } refused[] = {
        {"no days", NET_DVR_CERT_KIND_INSTALLED, "NL", "nvr.example.net", 0},
        {"too many days", NET_DVR_CERT_KIND_INSTALLED, "NL", "nvr.example.net", 5001},
        {"one-letter country", NET_DVR_CERT_KIND_REQUEST, "N", "nvr.example.net", 0},
        {"no host", NET_DVR_CERT_KIND_REQUEST, "NL", "", 0},
        {"unknown kind", 3, "NL", "nvr.example.net", 10},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(Create(r.kind, r.country, r.host, r.days)) << r.what;
        EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError()) << r.what;
    }
    EXPECT_TRUE(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED).empty());
}

// The request goes out as PEM to the path; a certificate an authority signs
// over it installs, one for another key or no certificate at all is refused
// at the end of its transfer with the reason, and nothing is installed.
TEST_F(SimCertificatesTest, TheRequestGoesOutAndOnlyACertificateForItsKeyComesIn) {
    NET_DVR_CERT_PARAM param = Param(NET_DVR_CERT_KIND_REQUEST);
    std::string requestPath = Path("request.pem");
    EXPECT_EQ(-1, NET_DVR_StartDownload(m_login, NET_DVR_DOWNLOAD_CERT_REQUEST, &param, sizeof(param), &requestPath[0]))
        << "no request yet";
    ASSERT_TRUE(Create(NET_DVR_CERT_KIND_REQUEST, "NL", "cctv.example.net", 0));
    NET_DVR_CERT_PARAM installedKind = Param(NET_DVR_CERT_KIND_INSTALLED);
    EXPECT_EQ(-1, NET_DVR_StartDownload(m_login, NET_DVR_DOWNLOAD_CERT_REQUEST, &installedKind, sizeof(installedKind),
                                        &requestPath[0]))
        << "only the request is handed out";
    EXPECT_EQ(static_cast<DWORD>(NET_DVR_PARAMETER_ERROR), NET_DVR_GetLastError());
    const LONG download =
        NET_DVR_StartDownload(m_login, NET_DVR_DOWNLOAD_CERT_REQUEST, &param, sizeof(param), &requestPath[0]);
    ASSERT_GE(download, 0);
    DWORD progress = 0;
    EXPECT_EQ(NET_DVR_TRANSFER_DONE, NET_DVR_GetDownloadState(download, &progress));
    EXPECT_TRUE(NET_DVR_StopDownload(download));
    const std::string requestPem = FileText(requestPath);
    EXPECT_EQ(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_REQUEST), requestPem);

    const testcert::Authority authority("Test Authority");
    const std::string before = simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED);
    const struct {
        const char* what;
        std::string file;
        DWORD reason;
    } refused[] = {
        {"another key", authority.SignOtherKey("cctv.example.net"), 29},
        {"no certificate", "-----BEGIN CERTIFICATE-----\nnot one\n-----END CERTIFICATE-----\n", 39},
        {"the request itself", requestPem, 39},
    };
    for (const auto& r : refused) {
        Write(Path("signed.pem"), r.file);
        EXPECT_EQ(NET_DVR_TRANSFER_FAILED, Upload(Path("signed.pem"))) << r.what;
        EXPECT_EQ(r.reason, m_uploadError) << r.what;
        EXPECT_EQ(before, simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED)) << r.what;
    }

    // Scripted: running for two steps, then done; the certificate installs
    // only at the end.
    ASSERT_TRUE(simctl::SetTransferScript(kNvr, true, {{2, 30}, {2, 60}, {1, 100}}));
    Write(Path("signed.pem"), authority.Sign(requestPem));
    std::string signedPath = Path("signed.pem");
    const LONG upload = NET_DVR_UploadFile(m_login, NET_DVR_UPLOAD_SIGNED_CERT, &param, sizeof(param), &signedPath[0]);
    ASSERT_GE(upload, 0);
    EXPECT_EQ(NET_DVR_TRANSFER_RUNNING, NET_DVR_GetUploadState(upload, &progress));
    EXPECT_EQ(before, simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED));
    simctl::AdvanceTime(200);
    EXPECT_EQ(NET_DVR_TRANSFER_DONE, NET_DVR_GetUploadState(upload, &progress));
    EXPECT_TRUE(NET_DVR_UploadClose(upload));
    const testcert::Cert installed = testcert::ReadCert(simctl::CertificatePem(kNvr, NET_DVR_CERT_KIND_INSTALLED));
    ASSERT_TRUE(installed);
    EXPECT_EQ("Test Authority", testcert::Field(X509_get_issuer_name(installed.get()), NID_commonName));
    NET_DVR_CERT_INFO read{};
    ASSERT_TRUE(Read(NET_DVR_CERT_KIND_INSTALLED, &read));
    EXPECT_EQ("Test Authority", Text(read.struIssuerName.byCommonName));
    EXPECT_TRUE(Read(NET_DVR_CERT_KIND_REQUEST, &read)) << "the request stays";
    EXPECT_EQ(0, simctl::OpenTransfers());
}

// A failed or broken transfer tells why through the SDK's last error.
TEST_F(SimCertificatesTest, FailedTransferStatesComeWithTheirReason) {
    ASSERT_TRUE(Create(NET_DVR_CERT_KIND_REQUEST, "NL", "cctv.example.net", 0));
    NET_DVR_CERT_PARAM param = Param(NET_DVR_CERT_KIND_REQUEST);
    std::string path = Path("request.pem");
    for (const auto& [state, reason] :
         {std::pair<int, DWORD>{3, NET_DVR_NETWORK_ERRORDATA}, std::pair<int, DWORD>{4, NET_DVR_NETWORK_RECV_ERROR}}) {
        ASSERT_TRUE(simctl::SetTransferScript(kNvr, false, {{state, 10}}));
        const LONG handle =
            NET_DVR_StartDownload(m_login, NET_DVR_DOWNLOAD_CERT_REQUEST, &param, sizeof(param), &path[0]);
        ASSERT_GE(handle, 0);
        DWORD progress = 0;
        EXPECT_EQ(state, NET_DVR_GetDownloadState(handle, &progress));
        EXPECT_EQ(reason, NET_DVR_GetLastError()) << state;
        EXPECT_TRUE(NET_DVR_StopDownload(handle));
    }
}

}  // namespace
}  // namespace simcertificates
