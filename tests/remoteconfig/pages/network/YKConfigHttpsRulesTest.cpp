// The rules of the HTTPS page and its certificate dialog on byte fixtures:
// the dialog's checks and the record it writes, what the page shows of a
// certificate record, its button states, its file filters, the service
// record a save writes and the paths a transfer takes.
#include <cstddef>
#include <cstring>
#include <set>
#include <string>

#include <QString>

#include <gtest/gtest.h>

#include "MarkedRecord.h"
#include "NetAppAbility.h"
#include "network/CHTTPSCfgRules.h"

namespace httpsrules {

using YKConfig::CHTTPSCfgRules;
using YKConfig::ECertificateField;
using YKConfig::ECertState;
using YKConfig::NetAppAbility;
using YKConfig::SCertificateInput;
using YKConfig::SCertificateRefusal;
using YKConfig::SHttpsButtons;

using kelotest::ChangedBytes;
using kelotest::Marked;

SCertificateInput Valid(bool selfSigned = true) {
    SCertificateInput input;
    input.selfSigned = selfSigned;
    input.country = QStringLiteral("NL");
    input.commonName = QStringLiteral("nvr.example.net");
    input.password = QStringLiteral("Key#2026");
    input.state = QStringLiteral("Zeeland");
    input.locality = QStringLiteral("Vlissingen");
    input.organization = QStringLiteral("Harbour");
    input.unit = QStringLiteral("Security");
    input.email = QStringLiteral("cctv@example.net");
    input.validity = QStringLiteral("365");
    return input;
}

template <size_t N>
std::string Text(const BYTE (&field)[N]) {
    return std::string(reinterpret_cast<const char*>(field), strnlen(reinterpret_cast<const char*>(field), N));
}

uint32_t U32At(const void* record, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, 4);
    return value;
}

uint16_t U16At(const void* record, size_t offset) {
    uint16_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, 2);
    return value;
}

// The checks run in their order; only the first fault is told, and the
// record stays untouched until the country and host name passed.
TEST(HttpsCertificateDialogRules, ChecksRunInOrderAndTheFirstFaultIsTold) {
    const struct {
        const char* what;
        bool selfSigned;
        const char* country;
        const char* host;
        const char* validity;
        const char* email;
        ECertificateField field;
        const char* message;
    } cases[] = {
        {"empty country", true, "", "", "0", "x", ECertificateField::Country, "Country is not correct."},
        {"one letter", true, " N ", "nvr", "1", "", ECertificateField::Country, "Country is not correct."},
        {"blank host", true, "NL", "   ", "0", "x", ECertificateField::CommonName, "IP/Domain name cannot be empty."},
        {"validity 0", true, "NL", "nvr", "0", "x", ECertificateField::Validity, "Validity ranges from 1 to 5000."},
        {"validity empty", true, "NL", "nvr", "", "", ECertificateField::Validity, "Validity ranges from 1 to 5000."},
        {"validity 5001", true, "NL", "nvr", "5001", "", ECertificateField::Validity,
         "Validity ranges from 1 to 5000."},
        {"validity 1", true, "NL", "nvr", "1", "", ECertificateField::None, ""},
        {"validity 5000", true, "NL", "nvr", "5000", "", ECertificateField::None, ""},
        {"request ignores validity", false, "NL", "nvr", "5001", "", ECertificateField::None, ""},
        {"bad e-mail", true, "NL", "nvr", "30", "cctv.example.net", ECertificateField::Email, "Address is illegal."},
        {"bad e-mail of a request", false, "NL", "nvr", "", "a@b", ECertificateField::Email, "Address is illegal."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SCertificateInput input = Valid(c.selfSigned);
        input.country = QString::fromLatin1(c.country);
        input.commonName = QString::fromLatin1(c.host);
        input.validity = QString::fromLatin1(c.validity);
        input.email = QString::fromLatin1(c.email);
        NET_DVR_CERT_INFO record{};
        const SCertificateRefusal refusal = CHTTPSCfgRules::Fill(input, record);
        EXPECT_EQ(c.field, refusal.field);
        EXPECT_EQ(QString::fromLatin1(c.message), refusal.message);
        const bool early = c.field == ECertificateField::Country || c.field == ECertificateField::CommonName;
        EXPECT_EQ(early ? 0u : sizeof(NET_DVR_CERT_INFO), record.dwSize);
    }
}

// A refused e-mail leaves what was checked before it written; the next
// attempt writes everything again and adds the address.
TEST(HttpsCertificateDialogRules, ARefusedAddressComesAfterTheOtherFieldsWereWritten) {
    SCertificateInput input = Valid();
    input.email = QStringLiteral("no-at-sign");
    NET_DVR_CERT_INFO record{};
    EXPECT_EQ(ECertificateField::Email, CHTTPSCfgRules::Fill(input, record).field);
    EXPECT_EQ("NL", Text(record.struCertName.byCountry));
    EXPECT_EQ("nvr.example.net", Text(record.struCertName.byCommonName));
    EXPECT_EQ("Harbour", Text(record.struCertName.byOrganization));
    EXPECT_EQ("Security", Text(record.struCertName.byUnit));
    EXPECT_EQ(365u, record.dwValidDays);
    EXPECT_EQ("", Text(record.struCertName.byEmail));
    input.email = QStringLiteral(" cctv@example.net ");
    EXPECT_FALSE(CHTTPSCfgRules::Fill(input, record).Refused());
    EXPECT_EQ("cctv@example.net", Text(record.struCertName.byEmail));
    EXPECT_EQ("Key#2026", Text(record.byPassword));
}

// The record's bytes at their places: size, parameter (44, function 1, the
// kind, file type 0), days only for a self-signed certificate, texts
// trimmed, a 63-byte organization whole with its zero and a 64-byte host
// name filling its field.
TEST(HttpsCertificateDialogRules, TheRecordsBytes) {
    for (const bool selfSigned : {true, false}) {
        SCOPED_TRACE(selfSigned ? "self-signed" : "request");
        SCertificateInput input = Valid(selfSigned);
        input.organization = QString(63, QLatin1Char('o'));
        input.commonName = QStringLiteral(" ") + QString(64, QLatin1Char('h'));
        input.state = QStringLiteral("  Zeeland  ");
        NET_DVR_CERT_INFO record{};
        ASSERT_FALSE(CHTTPSCfgRules::Fill(input, record).Refused());
        EXPECT_EQ(1296u, U32At(&record, 0));
        EXPECT_EQ(44u, U32At(&record, 4));
        EXPECT_EQ(1u, U16At(&record, 8));
        EXPECT_EQ(selfSigned ? 1u : 2u, U16At(&record, 10));
        EXPECT_EQ(0u, reinterpret_cast<const uint8_t*>(&record)[12]);
        EXPECT_EQ(selfSigned ? 365u : 0u, U32At(&record, 48));
        EXPECT_EQ(std::string(63, 'o'), Text(record.struCertName.byOrganization));
        EXPECT_EQ(0, record.struCertName.byOrganization[63]);
        EXPECT_EQ(std::string(64, 'h'), Text(record.struCertName.byCommonName)) << "no room for a zero";
        EXPECT_EQ("Zeeland", Text(record.struCertName.byState));
        EXPECT_EQ(0, std::memcmp(reinterpret_cast<const char*>(&record) + 84, "NL\0\0", 4)) << "subject at 84";
        const NET_DVR_CERT_INFO empty{};
        EXPECT_TRUE(ChangedBytes(&record.struIssuerName, &empty.struIssuerName, 516 + 16 + 164).empty())
            << "issuer, times and tail untouched";
    }
}

NET_DVR_CERT_NAME Name(const char* country, const char* state, const char* locality, const char* organization,
                       const char* unit, const char* host, const char* email) {
    NET_DVR_CERT_NAME name{};
    std::memcpy(name.byCountry, country, strnlen(country, 4));
    std::memcpy(name.byState, state, std::strlen(state));
    std::memcpy(name.byLocality, locality, std::strlen(locality));
    std::memcpy(name.byOrganization, organization, std::strlen(organization));
    std::memcpy(name.byUnit, unit, std::strlen(unit));
    std::memcpy(name.byCommonName, host, strnlen(host, 64));
    std::memcpy(name.byEmail, email, std::strlen(email));
    return name;
}

// Optional names only when set, the host name always, the e-mail only when
// not empty; a field that fills its width is read to its width alone.
TEST(HttpsCertificateDisplayRules, NameLinesShowWhatIsSet) {
    const std::string full64(64, 'h');
    const struct {
        NET_DVR_CERT_NAME name;
        std::string line;
    } cases[] = {
        {Name("NL", "Zeeland", "Vlissingen", "Harbour", "Security", "nvr.example.net", "cctv@example.net"),
         "Subject: C: NL, ST: Zeeland, L: Vlissingen, O: Harbour, OU: Security, H/IP: nvr.example.net, EM: "
         "cctv@example.net"},
        {Name("US", "", "", "", "", "192.0.2.10", ""), "Subject: C: US, H/IP: 192.0.2.10"},
        {Name("US", "", "", "Kelo", "", "", ""), "Subject: C: US, O: Kelo, H/IP: "},
        {Name("NLXX", "", "Goes", "", "", full64.c_str(), ""), "Subject: C: NLXX, L: Goes, H/IP: " + full64},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromStdString(c.line), CHTTPSCfgRules::NameLine(QStringLiteral("Subject:"), c.name));
    }
}

TEST(HttpsCertificateDisplayRules, TheInstalledCertificatesThreeLines) {
    NET_DVR_CERT_INFO info{};
    info.struCertName = Name("NL", "", "", "", "", "nvr.example.net", "");
    info.struIssuerName = Name("SE", "", "", "", "", "Test Authority", "");
    info.struBeginTime = NET_DVR_TIME_EX{2026, 1, 2, 3, 4, 5, 0};
    info.struEndTime = NET_DVR_TIME_EX{2036, 12, 31, 23, 59, 59, 0};
    EXPECT_EQ(QStringLiteral("Subject: C: NL, H/IP: nvr.example.net\nIssuer: C: SE, H/IP: Test Authority\n"
                             "Validity: 2026-01-02 03:04:05 ~ 2036-12-31 23:59:59"),
              CHTTPSCfgRules::InstalledText(info));
    info.struEndTime = NET_DVR_TIME_EX{2036, 13, 1, 0, 0, 0, 0};
    EXPECT_EQ(QStringLiteral("Validity: 2026-01-02 03:04:05 ~ "), CHTTPSCfgRules::ValidityLine(info))
        << "an invalid date gives an empty text";
    info.struBeginTime = NET_DVR_TIME_EX{2026, 1, 2, 24, 0, 0, 0};
    EXPECT_EQ(QStringLiteral("Validity:  ~ "), CHTTPSCfgRules::ValidityLine(info));
}

// The two button tables as one: self-signed by the HTTPS flag and the
// installed certificate, request by the request; Upload only for a request
// without an installed certificate. A certificate whose read failed is
// offered for nothing: neither made, nor installed over, nor removed.
TEST(HttpsButtonRules, ByWhatTheDeviceHoldsAndTheHttpsFlag) {
    constexpr ECertState A = ECertState::Absent;
    constexpr ECertState P = ECertState::Present;
    constexpr ECertState U = ECertState::Unread;
    const struct {
        ECertState installed, request;
        bool on;
        SHttpsButtons buttons;  // create/remove self-signed, create/remove request, download, upload
    } cases[] = {
        {A, A, false, {true, false, true, false, false, false}},
        {P, A, false, {false, true, true, false, false, false}},
        {A, P, false, {true, false, false, true, true, true}},
        {P, P, false, {false, true, false, true, true, false}},
        {A, A, true, {false, false, true, false, false, false}},
        {P, A, true, {false, false, true, false, false, false}},
        {A, P, true, {false, false, false, true, true, true}},
        {P, P, true, {false, false, false, true, true, false}},
        {U, A, false, {false, false, true, false, false, false}},
        {U, P, false, {false, false, false, true, true, false}},
        {A, U, false, {true, false, false, false, false, false}},
        {P, U, false, {false, true, false, false, false, false}},
        {U, U, false, {false, false, false, false, false, false}},
        {U, P, true, {false, false, false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "installed " << static_cast<int>(c.installed) << " request "
                                        << static_cast<int>(c.request) << " on " << c.on);
        const SHttpsButtons b = CHTTPSCfgRules::Buttons(c.installed, c.request, c.on);
        EXPECT_EQ(c.buttons.createSelfSigned, b.createSelfSigned);
        EXPECT_EQ(c.buttons.removeSelfSigned, b.removeSelfSigned);
        EXPECT_EQ(c.buttons.createRequest, b.createRequest);
        EXPECT_EQ(c.buttons.removeRequest, b.removeRequest);
        EXPECT_EQ(c.buttons.download, b.download);
        EXPECT_EQ(c.buttons.upload, b.upload);
    }
}

// Only a call the device refused as a failed operation, its answer for a
// certificate it has not got, leaves one to be made; every other failure,
// of the call or of its item, and a read never asked, leaves it unknown.
TEST(HttpsButtonRules, ACertificateIsAbsentOnlyWhenTheDeviceRefusedItsRead) {
    constexpr ECertState A = ECertState::Absent;
    constexpr ECertState P = ECertState::Present;
    constexpr ECertState U = ECertState::Unread;
    const struct {
        int read;
        DWORD failure;
        ECertState state;
    } cases[] = {
        {0, 0, P},
        {-1, NET_DVR_DVROPRATEFAILED, A},
        {-1, NET_DVR_NETWORK_RECV_TIMEOUT, U},
        {-1, NET_DVR_NETWORK_RECV_ERROR, U},
        {-1, NET_DVR_NETWORK_FAIL_CONNECT, U},
        {-1, NET_DVR_BUSY, U},
        {-1, NET_DVR_DVRNORESOURCE, U},
        {-1, NET_DVR_NOSUPPORT, U},
        {-1, 0, U},
        {-2, NET_DVR_DVROPRATEFAILED, U},
        {-2, NET_DVR_NETWORK_ERRORDATA, U},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "read " << c.read << " failure " << c.failure);
        const ECertState state = CHTTPSCfgRules::ReadState(c.read, c.failure);
        EXPECT_EQ(c.state, state);
        // HTTPS off: only a certificate known to be gone can be made or
        // installed over.
        EXPECT_EQ(c.state == A, CHTTPSCfgRules::Buttons(state, A, false).createSelfSigned);
        EXPECT_EQ(c.state == A, CHTTPSCfgRules::Buttons(state, P, false).upload);
        EXPECT_EQ(c.state == A, CHTTPSCfgRules::Buttons(P, state, false).createRequest);
    }
}

// One upload filter with every pattern, one download filter per pattern;
// a document not read or without file types leaves both as they were.
TEST(HttpsFilterRules, FromTheCapabilitysFileTypes) {
    const NetAppAbility two(
        "<NetAppAbility><HTTPS><Certificate><fileType opt=\"pem,crt\"/></Certificate></HTTPS>"
        "</NetAppAbility>");
    QString upload = QStringLiteral("kept");
    QString download = QStringLiteral("kept");
    ASSERT_TRUE(CHTTPSCfgRules::Filters(two, &upload, &download));
    EXPECT_EQ(QStringLiteral("Certificate(*.pem *.crt)"), upload);
    EXPECT_EQ(QStringLiteral("Certificate(*.pem);;Certificate(*.crt)"), download);
    EXPECT_EQ(QStringLiteral("Certificate(*.pem)"), CHTTPSCfgRules::DefaultFilter());

    for (const char* xml : {"",
                            "<NetAppAbility><HTTPS><Certificate><keyLen opt=\"2048\"/></Certificate></HTTPS>"
                            "</NetAppAbility>"}) {
        upload = download = QStringLiteral("kept");
        EXPECT_FALSE(CHTTPSCfgRules::Filters(NetAppAbility(xml), &upload, &download)) << xml;
        EXPECT_EQ(QStringLiteral("kept"), upload);
        EXPECT_EQ(QStringLiteral("kept"), download);
    }
}

// The switch and port as shown and saved: any other switch byte is left to
// the box, an empty or out-of-range port is refused, and a save touches the
// two fields alone.
TEST(HttpsServiceRules, TheSwitchAndPort) {
    NET_DVR_HTTPS_CFG record = Marked<NET_DVR_HTTPS_CFG>();
    for (const auto& [byte, state] : {std::pair<int, int>{0, 0}, {1, 1}, {2, -1}, {255, -1}}) {
        record.byEnable = static_cast<BYTE>(byte);
        EXPECT_EQ(state, CHTTPSCfgRules::EnabledState(record)) << byte;
    }
    record.wHttpsPort = 443;
    EXPECT_EQ(QStringLiteral("443"), CHTTPSCfgRules::Port(record));
    for (const char* refused : {"", "  ", "0", "65536", "x"}) {
        EXPECT_EQ(QStringLiteral("Port ranges from 1 to 65535."),
                  CHTTPSCfgRules::CheckPort(QString::fromLatin1(refused)))
            << refused;
    }
    EXPECT_TRUE(CHTTPSCfgRules::CheckPort(QStringLiteral("8443")).isEmpty());
    const NET_DVR_HTTPS_CFG before = record;
    CHTTPSCfgRules::Store(true, QStringLiteral("8443"), record);
    EXPECT_EQ(1, record.byEnable);
    EXPECT_EQ(8443, record.wHttpsPort);
    EXPECT_EQ((std::set<size_t>{4, 5, 6}), ChangedBytes(before, record));
    CHTTPSCfgRules::Store(false, QStringLiteral("65535"), record);
    EXPECT_EQ(0, record.byEnable);
    EXPECT_EQ(65535, record.wHttpsPort);
}

// A transfer's path is taken whole or not at all: blanks are no path, and
// a path the code page would cut or change is refused.
TEST(HttpsTransferPathRules, APathIsCarriedWholeOrRefused) {
    std::string local = "kept";
    EXPECT_EQ(QStringLiteral("Certificate file path cannot be empty."), CHTTPSCfgRules::CheckPath(QString(), &local));
    EXPECT_EQ(QStringLiteral("Certificate file path cannot be empty."),
              CHTTPSCfgRules::CheckPath(QStringLiteral("   "), &local));
    const QString cut = QStringLiteral("/tmp/request.pem") + QChar(0) + QStringLiteral("/other.pem");
    EXPECT_EQ(QStringLiteral("Certificate file path is not valid."), CHTTPSCfgRules::CheckPath(cut, &local));
    EXPECT_EQ("kept", local);
    EXPECT_TRUE(CHTTPSCfgRules::CheckPath(QStringLiteral("  /tmp/certs/request.pem "), &local).isEmpty());
    EXPECT_EQ("/tmp/certs/request.pem", local);
}

// A poll's answer: only 2 runs on and only 1 is done; a state call that
// failed (-1) and a state the SDK does not name are failures as the
// device's failed and broken states are, and every upload that did not end
// done leaves the certificates to be read again.
TEST(HttpsTransferRules, APollEndsTheTransferByItsAnswer) {
    using YKConfig::ETransferEnd;
    const struct {
        LONG state;
        ETransferEnd end;
        bool reread;
    } rows[] = {
        {2, ETransferEnd::Running, false}, {1, ETransferEnd::Done, false},   {3, ETransferEnd::Failed, true},
        {4, ETransferEnd::Failed, true},   {-1, ETransferEnd::Failed, true}, {5, ETransferEnd::Failed, true},
        {0, ETransferEnd::Failed, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.end, CHTTPSCfgRules::TransferEnd(row.state)) << row.state;
        EXPECT_EQ(row.reread, CHTTPSCfgRules::RereadAfterUpload(CHTTPSCfgRules::TransferEnd(row.state))) << row.state;
    }
    EXPECT_TRUE(CHTTPSCfgRules::RereadAfterUpload(ETransferEnd::Stalled)) << "given up standing still";
}

// The parameter that names a certificate: 44 bytes, function 1, the kind,
// file type 0 and nothing else.
TEST(HttpsServiceRules, TheParameterNamesTheKind) {
    for (const int kind : {CHTTPSCfgRules::kInstalled, CHTTPSCfgRules::kRequest}) {
        const NET_DVR_CERT_PARAM param = CHTTPSCfgRules::Param(kind);
        const NET_DVR_CERT_PARAM zero{};
        EXPECT_EQ(44u, U32At(&param, 0));
        EXPECT_EQ(1u, U16At(&param, 4));
        EXPECT_EQ(static_cast<uint16_t>(kind), U16At(&param, 6));
        EXPECT_EQ((std::set<size_t>{0, 4, 6}), ChangedBytes(param, zero));
    }
}

}  // namespace httpsrules
