#include "SimNetServiceDefaults.h"

#include "SimBytes.h"
#include "xrnetsdk/NetSdkDeviceSettings.h"

namespace kelosim {

void SimFillNtp(const SConfigContext&, int32_t, uint8_t* block) {
    auto* ntp = reinterpret_cast<NET_DVR_NTPPARA*>(block);
    PutText(ntp->sNTPServer, 0, sizeof(ntp->sNTPServer), "time.example.net");
    ntp->wInterval = 1440;
    ntp->wNtpPort = 123;
    ntp->cTimeDifferenceH = 8;
}

void SimFillDdns(const SConfigContext&, int32_t, uint8_t* block) {
    auto* ddns = reinterpret_cast<NET_DVR_DDNSPARA_V30*>(block);
    NET_DVR_DDNS_SERVER& ipServer = ddns->struDDNS[0];
    PutText(ipServer.sServerName, 0, sizeof(ipServer.sServerName), "ddns.example.net");
    ipServer.wDDNSPort = 7070;
}

}  // namespace kelosim
