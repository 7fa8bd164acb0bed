#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_HTTPSCERTIFICATEREQUEST_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_HTTPSCERTIFICATEREQUEST_H

#include <cstring>

#include "XRNetSDK.h"

namespace kelotest {

// A certificate request for HTTPS named by its parameter, as the HTTPS page
// makes one before it reads the request back.
inline NET_DVR_CERT_INFO HttpsCertificateRequest() {
    NET_DVR_CERT_INFO made{};
    made.dwSize = sizeof(made);
    made.struCertParam.dwSize = sizeof(made.struCertParam);
    made.struCertParam.wCertFunc = NET_DVR_CERT_FUNC_HTTPS;
    made.struCertParam.wCertType = NET_DVR_CERT_KIND_REQUEST;
    std::memcpy(made.struCertName.byCountry, "NL", 2);
    std::memcpy(made.struCertName.byCommonName, "nvr.example.net", 15);
    return made;
}

}  // namespace kelotest

#endif
