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
    ntp->byEnableNTP = 1;
}

void SimFillDdns(const SConfigContext&, int32_t, uint8_t* block) {
    auto* ddns = reinterpret_cast<NET_DVR_DDNSPARA_V30*>(block);
    NET_DVR_DDNS_SERVER& ipServer = ddns->struDDNS[0];
    PutText(ipServer.sServerName, 0, sizeof(ipServer.sServerName), "ddns.example.net");
    ipServer.wDDNSPort = 7070;
}

void SimFillRs232(const SConfigContext&, int32_t, uint8_t* block) {
    auto* serial = reinterpret_cast<NET_DVR_RS232CFG_V30*>(block);
    for (NET_DVR_SINGLE_RS232& port : serial->struRs232) {
        port.dwBaudRate = 9;
        port.byDataBit = 3;
        port.byStopBit = 0;
        port.byParity = 0;
        port.byFlowcontrol = 0;
        port.dwWorkMode = 1;
    }
}

void SimFillZoneAndDst(const SConfigContext&, int32_t, uint8_t* block) {
    auto* dst = reinterpret_cast<NET_DVR_ZONEANDDST*>(block);
    dst->dwEnableDST = 1;
    dst->byDSTBias = 60;
    dst->struBeginPoint = NET_DVR_TIMEPOINT{2, 4, 0, 2, 0};
    dst->struEndPoint = NET_DVR_TIMEPOINT{9, 4, 0, 3, 0};
}

void SimFillDevServer(const SConfigContext&, int32_t, uint8_t* block) {
    auto* services = reinterpret_cast<NET_DVR_DEVSERVER_CFG*>(block);
    services->byIrLampServer = 1;
    services->byTelnetServer = 0;
    services->byABFServer = 1;
}

}  // namespace kelosim
