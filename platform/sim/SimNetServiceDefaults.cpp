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
    // One account at each of the other services; No-IP is the one in use.
    struct Account {
        const char* server;
        const char* user;
        const char* domain;
        uint16_t port;
    };
    const Account accounts[] = {
        {"members.dyndns.example", "kelo-dyn", "lobby-dyn.example.org", 80},
        {"", "kelo-peanut", "", 6060},
        {"dynupdate.no-ip.example", "kelo-noip", "lobby.no-ip.example", 8245},
        {"tv.ddns.example", "", "lobby-tv", 7071},
    };
    for (int type = 1; type <= 4; ++type) {
        const Account& account = accounts[type - 1];
        NET_DVR_DDNS_SERVER& record = ddns->struDDNS[type];
        PutText(record.sServerName, 0, sizeof(record.sServerName), account.server);
        PutText(record.sUsername, 0, sizeof(record.sUsername), account.user);
        if (account.user[0] != '\0') {
            PutText(record.sPassword, 0, sizeof(record.sPassword), "Ddns2024");
        }
        PutText(record.sDomainName, 0, sizeof(record.sDomainName), account.domain);
        record.wDDNSPort = account.port;
    }
    ddns->enableDdns = 1;
    ddns->hostType = 3;
}

void SimFillEmail(const SConfigContext&, int32_t, uint8_t* block) {
    auto* mail = reinterpret_cast<NET_DVR_EMAILCFG_V30*>(block);
    PutText(mail->sAccount, 0, sizeof(mail->sAccount), "alarms");
    PutText(mail->sPassword, 0, sizeof(mail->sPassword), "Mail2024");
    PutText(mail->struSender.sName, 0, sizeof(mail->struSender.sName), "Recorder");
    PutText(mail->struSender.sAddress, 0, sizeof(mail->struSender.sAddress), "recorder@example.net");
    PutText(mail->sSmtpServer, 0, sizeof(mail->sSmtpServer), "smtp.example.net");
    PutText(mail->struReceiver[0].sName, 0, sizeof(mail->struReceiver[0].sName), "Control Room");
    PutText(mail->struReceiver[0].sAddress, 0, sizeof(mail->struReceiver[0].sAddress), "control@example.net");
    PutText(mail->struReceiver[1].sName, 0, sizeof(mail->struReceiver[1].sName), "Night Guard");
    PutText(mail->struReceiver[1].sAddress, 0, sizeof(mail->struReceiver[1].sAddress), "guard@example.net");
    mail->byAttachment = 1;
    mail->bySmtpServerVerify = 1;
    mail->byMailInterval = 1;
    mail->byEnableSSL = 0;
    mail->wSmtpPort = 587;
}

void SimFillIpFilter(const SConfigContext&, int32_t, uint8_t* block) {
    auto* filter = reinterpret_cast<NET_DVR_IPADDR_FILTERCFG*>(block);
    filter->filterEnabled = 0;
    filter->filterMode = 0;
    PutText(filter->addressList, 0, sizeof(filter->addressList), "192.0.2.201;192.0.2.202;");
}

void SimFillQos(const SConfigContext&, int32_t, uint8_t* block) {
    auto* qos = reinterpret_cast<NET_DVR_QOS_CFG*>(block);
    qos->byManageDscp = 48;
    qos->byAlarmDscp = 46;
    qos->byVideoDscp = 34;
    qos->byAudioDscp = 40;
    qos->byFlag = 1;
    qos->byEnable = 1;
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
