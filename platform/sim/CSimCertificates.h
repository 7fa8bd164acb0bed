#ifndef KELOSIM_CSIMCERTIFICATES_H
#define KELOSIM_CSIMCERTIFICATES_H

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

struct SDeviceDesc;

// The web service certificates of the simulated devices: per device an
// installed certificate (kind 1) and a certificate request (kind 2), each
// with a key of its own. They are real X.509 objects made and read with
// libcrypto, so a test can check them with the same library and sign a
// request with an authority of its own. A device starts with a self-signed
// certificate for its address, valid ten years from its clock, and no
// request. Operations return 0 or the SDK error.
class CSimCertificates {
public:
    static CSimCertificates& Instance();
    ~CSimCertificates();

    // The entry `kind` names, as the device reports it: parameter, subject,
    // issuer and validity from the certificate itself (a request has no
    // issuer or validity). A kind the device does not hold fails.
    uint32_t Read(const SDeviceDesc& device, int64_t nowMs, const NET_DVR_CERT_PARAM& param, NET_DVR_CERT_INFO* info);
    // Kind 1: a new key and a self-signed certificate with the record's
    // subject, valid for its days from `nowMs`; kind 2: a new key and a
    // request with that subject. Either replaces what the kind held.
    uint32_t Create(const SDeviceDesc& device, int64_t nowMs, const NET_DVR_CERT_INFO& info);
    uint32_t Remove(const SDeviceDesc& device, int64_t nowMs, const NET_DVR_CERT_PARAM& param);

    // The request as PEM into the file at `path`; fails without a request.
    uint32_t WriteRequest(const SDeviceDesc& device, int64_t nowMs, const char* path);
    // Whether a signed certificate in PEM may be installed: it must be a
    // certificate whose public key is the request's.
    uint32_t CheckSigned(const SDeviceDesc& device, int64_t nowMs, const std::string& pem);
    // Installs a certificate CheckSigned accepted; the request stays.
    uint32_t InstallSigned(const std::string& device, const std::string& pem);

    // A kind's certificate or request as PEM; empty when the device holds none.
    std::string Pem(const SDeviceDesc& device, int64_t nowMs, int kind);
    void Clear();

    // Why a device refuses a certificate operation: the kind is absent, or
    // an uploaded file is no certificate for the request.
    static constexpr uint32_t kAbsent = 29;           // the device's operation failed
    static constexpr uint32_t kNotACertificate = 39;  // the file's format is not correct
    static constexpr uint32_t kOtherKey = 29;

private:
    struct SStore;
    SStore& StoreLocked(const SDeviceDesc& device, int64_t nowMs);

    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<SStore>> m_stores;
};

}  // namespace kelosim

#endif
