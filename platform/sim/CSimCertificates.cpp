/*
 * Keeps an installed certificate and a certificate request for each device id, with their RSA
 * keys, and creates, reads, exports and replaces them through libcrypto. Operations that take a
 * device description reach its entry through StoreLocked, which makes the entry with a self-signed
 * certificate on first use. InstallSigned takes only an id and needs an entry that exists already,
 * such as the one CheckSigned leaves. One mutex guards the map and all entries; the free functions
 * convert between SDK records and X.509 objects and take no lock.
 */
#include "CSimCertificates.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "CSimScenario.h"
#include "xrnetsdk/NetSdkCore.h"
#include "xrnetsdk/NetSdkConfigFile.h"

namespace kelosim {

namespace {

// These deleters pair each libcrypto type with its own free function, so the early returns below
// release what was built so far.
struct SKeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct SCertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct SRequestFree {
    void operator()(X509_REQ* request) const { X509_REQ_free(request); }
};
struct SBioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, SKeyFree>;
using CertPtr = std::unique_ptr<X509, SCertFree>;
using RequestPtr = std::unique_ptr<X509_REQ, SRequestFree>;
using BioPtr = std::unique_ptr<BIO, SBioFree>;

constexpr int kCertKeyBits = 2048;
constexpr int64_t kCertDefaultDays = 3650;
constexpr int64_t kCertDaySeconds = 86400;
// Upper bound on the days Create accepts for an installed certificate; for a request the days are
// not looked at.
constexpr uint32_t kCertMaxDays = 5000;

// The subject fields in the record's order, with their field widths.
struct SCertField {
    int nid;
    size_t offset;
    size_t width;
};
// CertNameOf uses rows 0 and 5 by position as country and common name, so reordering the rows
// would change which fields are required.
const SCertField kCertFields[] = {
    {NID_countryName, offsetof(NET_DVR_CERT_NAME, byCountry), sizeof(NET_DVR_CERT_NAME::byCountry)},
    {NID_stateOrProvinceName, offsetof(NET_DVR_CERT_NAME, byState), sizeof(NET_DVR_CERT_NAME::byState)},
    {NID_localityName, offsetof(NET_DVR_CERT_NAME, byLocality), sizeof(NET_DVR_CERT_NAME::byLocality)},
    {NID_organizationName, offsetof(NET_DVR_CERT_NAME, byOrganization), sizeof(NET_DVR_CERT_NAME::byOrganization)},
    {NID_organizationalUnitName, offsetof(NET_DVR_CERT_NAME, byUnit), sizeof(NET_DVR_CERT_NAME::byUnit)},
    {NID_commonName, offsetof(NET_DVR_CERT_NAME, byCommonName), sizeof(NET_DVR_CERT_NAME::byCommonName)},
    {NID_pkcs9_emailAddress, offsetof(NET_DVR_CERT_NAME, byEmail), sizeof(NET_DVR_CERT_NAME::byEmail)},
};

// A text may fill its field with no terminator, so the length is bounded by the field's width.
std::string CertFieldText(const NET_DVR_CERT_NAME& name, const SCertField& field) {
    const char* start = reinterpret_cast<const char*>(&name) + field.offset;
    return std::string(start, strnlen(start, field.width));
}

// Null when generation fails; StoreLocked and Create test for that before they use the key.
KeyPtr CertNewKey() { return KeyPtr(EVP_RSA_gen(kCertKeyBits)); }

// The record's subject as an X.509 name; null when it lacks a two-letter
// country or a common name, or holds a text that is not UTF-8.
X509_NAME* CertNameOf(const NET_DVR_CERT_NAME& name) {
    if (CertFieldText(name, kCertFields[0]).size() != 2 || CertFieldText(name, kCertFields[5]).empty()) {
        return nullptr;
    }
    X509_NAME* built = X509_NAME_new();
    for (const SCertField& field : kCertFields) {
        const std::string text = CertFieldText(name, field);
        // An empty field gets no entry in the name, and CertFillName turns a missing entry back
        // into an empty field.
        if (text.empty()) {
            continue;
        }
        // The -1 and 0 append the entry at the end as a component of its own, which keeps the
        // table's order. MBSTRING_UTF8 makes libcrypto check the text, and one refused field drops
        // the whole name.
        if (X509_NAME_add_entry_by_NID(built, field.nid, MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()), -1, 0) != 1) {
            X509_NAME_free(built);
            return nullptr;
        }
    }
    // The caller owns the name and frees it with X509_NAME_free. Setting it as a subject or issuer
    // copies it, so it can be freed right after.
    return built;
}

// The reverse of CertNameOf: the first entry of each kind goes to its field, and a null source
// leaves the record zeroed.
void CertFillName(X509_NAME* source, NET_DVR_CERT_NAME* name) {
    std::memset(name, 0, sizeof(*name));
    if (source == nullptr) {
        return;
    }
    for (const SCertField& field : kCertFields) {
        const int index = X509_NAME_get_index_by_NID(source, field.nid, -1);
        if (index < 0) {
            continue;
        }
        unsigned char* utf8 = nullptr;
        // libcrypto allocates the UTF-8 copy. On failure the length is negative and the pointer
        // stays null, which OPENSSL_free accepts.
        const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(source, index)));
        if (length > 0) {
            // A longer text is cut at the field's width and then has no terminator, the form
            // CertFieldText can read.
            std::memcpy(reinterpret_cast<char*>(name) + field.offset, utf8,
                        std::min(static_cast<size_t>(length), field.width));
        }
        OPENSSL_free(utf8);
    }
}

// A null or unreadable time leaves the record all zero. The parts are in UTC.
void CertFillTime(const ASN1_TIME* source, NET_DVR_TIME_EX* time) {
    std::memset(time, 0, sizeof(*time));
    std::tm parts{};
    if (source == nullptr || ASN1_TIME_to_tm(source, &parts) != 1) {
        return;
    }
    // std::tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 becomes
    // January 2000.
    time->wYear = static_cast<WORD>(parts.tm_year + 1900);
    time->byMonth = static_cast<BYTE>(parts.tm_mon + 1);
    time->byDay = static_cast<BYTE>(parts.tm_mday);
    time->byHour = static_cast<BYTE>(parts.tm_hour);
    time->byMinute = static_cast<BYTE>(parts.tm_min);
    time->bySecond = static_cast<BYTE>(parts.tm_sec);
}

// Subject and issuer are the same name, and the key signs its own public half. Key and subject
// stay the caller's; the certificate holds its own reference and copies. Any failing step gives
// null.
CertPtr CertSelfSigned(EVP_PKEY* key, X509_NAME* subject, int64_t nowMs, int64_t days, long serial) {
    CertPtr cert(X509_new());
    time_t now = static_cast<time_t>(nowMs / 1000);
    // Version numbers are zero-based in X.509, so 2 means version 3. The signature covers all the
    // other fields and must come last; X509_sign returns its length, hence the test against 0.
    if (!cert || X509_set_version(cert.get(), 2) != 1 ||
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial) != 1 ||
        X509_time_adj_ex(X509_getm_notBefore(cert.get()), 0, 0, &now) == nullptr ||
        X509_time_adj_ex(X509_getm_notAfter(cert.get()), static_cast<int>(days), 0, &now) == nullptr ||
        X509_set_subject_name(cert.get(), subject) != 1 || X509_set_issuer_name(cert.get(), subject) != 1 ||
        X509_set_pubkey(cert.get(), key) != 1 || X509_sign(cert.get(), key, EVP_sha256()) <= 0) {
        return nullptr;
    }
    return cert;
}

// As in CertSelfSigned, the signature comes last because it covers the subject and the public key.
RequestPtr CertRequest(EVP_PKEY* key, X509_NAME* subject) {
    RequestPtr request(X509_REQ_new());
    if (!request || X509_REQ_set_subject_name(request.get(), subject) != 1 ||
        X509_REQ_set_pubkey(request.get(), key) != 1 || X509_REQ_sign(request.get(), key, EVP_sha256()) <= 0) {
        return nullptr;
    }
    return request;
}

// Accepts only a record of the exact size, for the HTTPS function and one of the two kinds; kind
// is written only on success.
bool CertParamNames(const NET_DVR_CERT_PARAM& param, uint32_t* kind) {
    if (param.dwSize != sizeof(NET_DVR_CERT_PARAM) || param.wCertFunc != NET_DVR_CERT_FUNC_HTTPS ||
        (param.wCertType != NET_DVR_CERT_KIND_INSTALLED && param.wCertType != NET_DVR_CERT_KIND_REQUEST)) {
        return false;
    }
    *kind = param.wCertType;
    return true;
}

// The BIO reads the string in place without copying it, so pem has to outlive the BIO. Text
// without a readable certificate gives null.
CertPtr CertFromPem(const std::string& pem) {
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return CertPtr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// Runs the given PEM writer on a memory BIO. A failed write gives an empty string, which callers
// of Pem cannot tell from an absent entry.
template <class Writer>
std::string CertPemOf(Writer write) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1) {
        return std::string();
    }
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes are copied before the BIO is freed
    // on return.
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(length));
}

}  // namespace

// Defined here so that the header needs no libcrypto types. Each object is set and cleared
// together with its key, and nextSerial numbers the self-signed certificates from 1.
struct CSimCertificates::SStore {
    KeyPtr installedKey;
    CertPtr installed;
    KeyPtr requestKey;
    RequestPtr request;
    long nextSerial = 1;
};

CSimCertificates& CSimCertificates::Instance() {
    static CSimCertificates certificates;
    return certificates;
}

// Defaulted here, where SStore is complete, because destroying the map's unique_ptrs needs the
// full type.
CSimCertificates::~CSimCertificates() = default;

// The caller holds m_mutex. An existing entry is returned as it is, even if the device's address
// or clock has changed since it was made.
CSimCertificates::SStore& CSimCertificates::StoreLocked(const SDeviceDesc& device, int64_t nowMs) {
    auto found = m_stores.find(device.id);
    if (found != m_stores.end()) {
        return *found->second;
    }
    auto store = std::make_unique<SStore>();
    NET_DVR_CERT_NAME name{};
    // The record starts zeroed, so the texts copied without a terminator are ended by the zeros
    // after them.
    std::memcpy(name.byCountry, "US", 2);
    std::memcpy(name.byOrganization, "Kelo-7310 Demo", 14);
    std::memcpy(name.byCommonName, device.address.data(), std::min(device.address.size(), sizeof(name.byCommonName)));
    X509_NAME* subject = CertNameOf(name);
    store->installedKey = CertNewKey();
    // With an empty address there is no common name and so no subject; the entry is then kept
    // without a certificate, and Read answers kAbsent.
    if (subject != nullptr && store->installedKey) {
        store->installed =
            CertSelfSigned(store->installedKey.get(), subject, nowMs, kCertDefaultDays, store->nextSerial++);
    }
    X509_NAME_free(subject);
    // The move hands over the pointer but leaves the object where it is on the heap, so this
    // reference stays good.
    SStore& kept = *store;
    m_stores[device.id] = std::move(store);
    return kept;
}

uint32_t CSimCertificates::Read(const SDeviceDesc& device, int64_t nowMs, const NET_DVR_CERT_PARAM& param,
                                NET_DVR_CERT_INFO* info) {
    uint32_t kind = 0;
    if (info == nullptr || !CertParamNames(param, &kind)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SStore& store = StoreLocked(device, nowMs);
    // Filled aside and copied out at the end, so a failed read leaves the caller's record
    // unchanged.
    NET_DVR_CERT_INFO read{};
    read.dwSize = sizeof(read);
    read.struCertParam = param;
    if (kind == NET_DVR_CERT_KIND_INSTALLED) {
        if (!store.installed) {
            return kAbsent;
        }
        X509* cert = store.installed.get();
        CertFillName(X509_get_subject_name(cert), &read.struCertName);
        CertFillName(X509_get_issuer_name(cert), &read.struIssuerName);
        CertFillTime(X509_get0_notBefore(cert), &read.struBeginTime);
        CertFillTime(X509_get0_notAfter(cert), &read.struEndTime);
        int days = 0;
        int seconds = 0;
        // The difference comes as whole days plus remaining seconds, and only the days are
        // reported; a default certificate gives 3650.
        if (ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(cert), X509_get0_notAfter(cert)) == 1 && days > 0) {
            read.dwValidDays = static_cast<DWORD>(days);
        }
    } else {
        if (!store.request) {
            return kAbsent;
        }
        CertFillName(X509_REQ_get_subject_name(store.request.get()), &read.struCertName);
    }
    *info = read;
    return 0;
}

uint32_t CSimCertificates::Create(const SDeviceDesc& device, int64_t nowMs, const NET_DVR_CERT_INFO& info) {
    uint32_t kind = 0;
    if (info.dwSize != sizeof(NET_DVR_CERT_INFO) || !CertParamNames(info.struCertParam, &kind)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    if (kind == NET_DVR_CERT_KIND_INSTALLED && (info.dwValidDays < 1 || info.dwValidDays > kCertMaxDays)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    X509_NAME* subject = CertNameOf(info.struCertName);
    if (subject == nullptr) {
        return NET_DVR_PARAMETER_ERROR;
    }
    // RSA generation is slow, so it runs before the lock. Only a device's first key, made in
    // StoreLocked, is generated while others wait.
    KeyPtr key = CertNewKey();
    std::lock_guard<std::mutex> lock(m_mutex);
    SStore& store = StoreLocked(device, nowMs);
    uint32_t error = NET_DVR_DVROPRATEFAILED;
    if (key && kind == NET_DVR_CERT_KIND_INSTALLED) {
        CertPtr cert = CertSelfSigned(key.get(), subject, nowMs, info.dwValidDays, store.nextSerial++);
        if (cert) {
            // The old pair is replaced only once the new certificate is signed, so a failure
            // leaves the device with what it had.
            store.installed = std::move(cert);
            store.installedKey = std::move(key);
            error = 0;
        }
    } else if (key) {
        RequestPtr request = CertRequest(key.get(), subject);
        if (request) {
            store.request = std::move(request);
            store.requestKey = std::move(key);
            error = 0;
        }
    }
    X509_NAME_free(subject);
    return error;
}

uint32_t CSimCertificates::Remove(const SDeviceDesc& device, int64_t nowMs, const NET_DVR_CERT_PARAM& param) {
    uint32_t kind = 0;
    if (!CertParamNames(param, &kind)) {
        return NET_DVR_PARAMETER_ERROR;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SStore& store = StoreLocked(device, nowMs);
    if (kind == NET_DVR_CERT_KIND_INSTALLED) {
        if (!store.installed) {
            return kAbsent;
        }
        // The entry itself stays in the map, so StoreLocked does not bring the default certificate
        // back; that takes a Clear.
        store.installed.reset();
        store.installedKey.reset();
        return 0;
    }
    if (!store.request) {
        return kAbsent;
    }
    // Without the request's key, a certificate signed for it can no longer be installed.
    store.request.reset();
    store.requestKey.reset();
    return 0;
}

uint32_t CSimCertificates::WriteRequest(const SDeviceDesc& device, int64_t nowMs, const char* path) {
    // Pem takes the mutex itself, so it must not be held here; the file is written after its
    // release.
    const std::string pem = Pem(device, nowMs, NET_DVR_CERT_KIND_REQUEST);
    if (pem.empty()) {
        return kAbsent;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << pem;
    // The flush brings out write errors before the result is chosen. A file that did not open
    // fails here too, as its stream is already in a failed state.
    return out.flush() ? 0 : NET_DVR_FILEOPENFAIL;
}

// The text is parsed first, so a file that is no certificate gives kNotACertificate whether or not
// a request exists.
uint32_t CSimCertificates::CheckSigned(const SDeviceDesc& device, int64_t nowMs, const std::string& pem) {
    CertPtr cert = CertFromPem(pem);
    if (!cert) {
        return kNotACertificate;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    SStore& store = StoreLocked(device, nowMs);
    if (!store.request || !store.requestKey) {
        return kAbsent;
    }
    // EVP_PKEY_eq can also return negative values for keys it cannot compare, so only 1 counts as
    // a match.
    return EVP_PKEY_eq(X509_get0_pubkey(cert.get()), store.requestKey.get()) == 1 ? 0 : kOtherKey;
}

// Repeats the key comparison because the lock is free between CheckSigned and this call, and the
// request may have been replaced or removed meanwhile. Every refusal gives kOtherKey.
uint32_t CSimCertificates::InstallSigned(const std::string& device, const std::string& pem) {
    CertPtr cert = CertFromPem(pem);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_stores.find(device);
    if (!cert || found == m_stores.end() || !found->second->requestKey ||
        EVP_PKEY_eq(X509_get0_pubkey(cert.get()), found->second->requestKey.get()) != 1) {
        return kOtherKey;
    }
    SStore& store = *found->second;
    // The key now has two owners, requestKey and installedKey, and each will free it. The extra
    // reference keeps the first release from destroying the key under the other.
    EVP_PKEY_up_ref(store.requestKey.get());
    store.installedKey.reset(store.requestKey.get());
    store.installed = std::move(cert);
    return 0;
}

std::string CSimCertificates::Pem(const SDeviceDesc& device, int64_t nowMs, int kind) {
    std::lock_guard<std::mutex> lock(m_mutex);
    SStore& store = StoreLocked(device, nowMs);
    if (kind == NET_DVR_CERT_KIND_INSTALLED && store.installed) {
        // The writer runs inside this call while the lock is held, so the certificate cannot be
        // replaced under it.
        return CertPemOf([&store](BIO* bio) { return PEM_write_bio_X509(bio, store.installed.get()); });
    }
    if (kind == NET_DVR_CERT_KIND_REQUEST && store.request) {
        return CertPemOf([&store](BIO* bio) { return PEM_write_bio_X509_REQ(bio, store.request.get()); });
    }
    return std::string();
}

// The next operation on a device builds a new entry, with a new key and serial numbers starting at
// 1 again.
void CSimCertificates::Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stores.clear();
}

}  // namespace kelosim
