#ifndef KELO_MODULE_INFOMGR_SMSMGR_CSMS_H
#define KELO_MODULE_INFOMGR_SMSMGR_CSMS_H

#include <mutex>
#include <string>

#include "InfoMgr/DataProcess/CSMSDataProcess.h"
#include "InfoMgr/SMSMgr/CObservableSMS.h"
#include "Public/CBaseErrorCode.h"

namespace Kelo7310 {

// One registered stream media server, mirroring its row of TInfo_SMS. The
// client never logs in to it; it reads and writes the server's port
// settings through the stream client library, one client handle per call.
class CSMS : public CObservableSMS, public CBaseErrorCode {
public:
    // Last-error numbers of the client's own (source 0).
    enum ErrorCode : unsigned int {
        ErrorInvalidParam = 0x60101,
        ErrorRepeated = 0x60102,
    };
    // Stream client error number for a server that took no client handle.
    static constexpr unsigned int kClientInitFailed = 60;
    // The management port, where the port settings are read.
    static constexpr unsigned short kPrivatePort = 11119;

    explicit CSMS(const tagSMSData& data);
    CSMS(const CSMS&) = delete;
    CSMS& operator=(const CSMS&) = delete;

    // Refuse an empty value (0x60101) and a value another server has
    // (0x60102); true also when nothing changed, and then nothing is written
    // or notified.
    bool SetAddrAndPort(const std::string& address, unsigned short port);
    bool SetName(const std::string& name);
    void SetProtocolType(tagSMSData::ProtocolType protocol);

    // The server's port pool and RTSP listen port, asked of the server.
    bool GetRemoteConfig(unsigned short& lowerPort, unsigned short& upperPort, unsigned short& listenPort);
    // New port settings; the stored Port follows only when the server took them.
    bool SetRemoteConfig(unsigned short listenPort, unsigned short lowerPort, unsigned short upperPort,
                         unsigned short privatePort);

    tagSMSData GetSMSData() const;
    unsigned int GetLSH() const;
    std::string GetName() const;
    std::string GetAddress() const;
    unsigned short GetPort() const;

private:
    void SetError(ErrorMgrSubModule sub, unsigned int code);

    mutable std::recursive_mutex m_mutex;
    tagSMSData m_data;
};

}  // namespace Kelo7310

#endif
