#ifndef KELO_TESTS_SUPPORT_SIM_TESTCERTIFICATES_H
#define KELO_TESTS_SUPPORT_SIM_TESTCERTIFICATES_H

// Certificates as a test reads and signs them, with libcrypto (the
// executable links it): what a simulated device's PEM holds, and an
// authority of the test's own that signs the device's certificate request.

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace testcert {

struct SFree {
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_REQ* p) const { X509_REQ_free(p); }
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(X509_NAME* p) const { X509_NAME_free(p); }
};
using Cert = std::unique_ptr<X509, SFree>;
using Request = std::unique_ptr<X509_REQ, SFree>;
using Key = std::unique_ptr<EVP_PKEY, SFree>;
using Bio = std::unique_ptr<BIO, SFree>;

inline Cert ReadCert(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Cert(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
}

inline Request ReadRequest(const std::string& pem) {
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return Request(PEM_read_bio_X509_REQ(bio.get(), nullptr, nullptr, nullptr));
}

inline std::string Pem(X509* cert) {
    Bio bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(length));
}

// A name's entry (NID_commonName...) as UTF-8; empty when it has none.
inline std::string Field(X509_NAME* name, int nid) {
    const int index = name != nullptr ? X509_NAME_get_index_by_NID(name, nid, -1) : -1;
    if (index < 0) {
        return std::string();
    }
    unsigned char* utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index)));
    std::string text(reinterpret_cast<char*>(utf8), length > 0 ? static_cast<size_t>(length) : 0);
    OPENSSL_free(utf8);
    return text;
}

// "yyyy-MM-dd hh:mm:ss" in UTC.
inline std::string Time(const ASN1_TIME* time) {
    std::tm parts{};
    if (ASN1_TIME_to_tm(time, &parts) != 1) {
        return std::string();
    }
    char text[80];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

inline X509_NAME* NameOf(const char* country, const char* commonName) {
    X509_NAME* name = X509_NAME_new();
    X509_NAME_add_entry_by_NID(name, NID_countryName, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(country),
                               -1, -1, 0);
    X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    return name;
}

// A certificate for `publicKey` with `subject`, issued by `issuer` and
// signed with `signer`, valid for `days` from now.
inline Cert Issue(EVP_PKEY* publicKey, X509_NAME* subject, X509_NAME* issuer, EVP_PKEY* signer, long serial,
                  int days = 365) {
    Cert cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), static_cast<long>(days) * 86400);
    X509_set_subject_name(cert.get(), subject);
    X509_set_issuer_name(cert.get(), issuer);
    X509_set_pubkey(cert.get(), publicKey);
    X509_sign(cert.get(), signer, EVP_sha256());
    return cert;
}

// A test's own certificate authority.
class Authority {
public:
    explicit Authority(const char* commonName) : m_key(EVP_RSA_gen(2048)), m_name(NameOf("SE", commonName)) {}

    // The request's subject and key in a certificate this authority signs;
    // empty when the text is no request.
    std::string Sign(const std::string& requestPem) const {
        Request request = ReadRequest(requestPem);
        if (!request) {
            return std::string();
        }
        Key key(X509_REQ_get_pubkey(request.get()));
        Cert cert = Issue(key.get(), X509_REQ_get_subject_name(request.get()), m_name.get(), m_key.get(), 7);
        return Pem(cert.get());
    }
    // A certificate of this authority for a key of its own, not the request's.
    std::string SignOtherKey(const char* commonName) const {
        Key other(EVP_RSA_gen(2048));
        std::unique_ptr<X509_NAME, SFree> subject(NameOf("SE", commonName));
        Cert cert = Issue(other.get(), subject.get(), m_name.get(), m_key.get(), 8);
        return Pem(cert.get());
    }

private:
    Key m_key;
    std::unique_ptr<X509_NAME, SFree> m_name;
};

}  // namespace testcert

#endif
