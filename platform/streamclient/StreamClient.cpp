/*
 * Stands in for a stream client library by passing its calls on to the simulated world. Each
 * exported function starts with StreamClientBegin, which may delay it or inject a failure, and
 * ends in a Finish helper that logs the call and shapes the result. The MF_ functions also keep a
 * table of client handles: MF_ClientInit adds an entry, the query and configuration calls look up
 * its server, and MF_ClientDestroy removes it. In them the first error found wins, since each
 * later check runs only while error is still 0.
 */
#include "StreamClient.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "CSimActivity.h"
#include "CSimWorld.h"

namespace {

// Records a call of the library in the simulated world's call log.
int StreamClientFinish(const char* function, int result) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = function;
    record.ok = result == 0;
    // Failures are negative results, logged as positive numbers: -1 becomes 1.
    record.error = result == 0 ? 0 : static_cast<uint32_t>(-result);
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);
    return result;
}

// An injected failure of the function, 0 when none; waits first when a
// delay was asked for.
uint32_t StreamClientBegin(const char* function) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    // A negative delay is raised to 0, as the cast to unsigned would turn it into a very long
    // sleep.
    kelosim::CSimActivity::Instance().Sleep(static_cast<unsigned>(std::max(0, world.Faults().LatencyFor(function))));
    return world.Faults().TakeFailure(function);
}

}  // namespace

extern "C" {

int InitStreamClientLib(void) {
    // Any injected code becomes -1 here; its value is not passed on.
    if (StreamClientBegin("InitStreamClientLib") != 0) {
        return StreamClientFinish("InitStreamClientLib", -1);
    }
    return StreamClientFinish("InitStreamClientLib", kelosim::CSimWorld::Instance().InitStreamClient());
}

int FiniStreamClientLib(void) {
    if (StreamClientBegin("FiniStreamClientLib") != 0) {
        return StreamClientFinish("FiniStreamClientLib", -1);
    }
    return StreamClientFinish("FiniStreamClientLib", kelosim::CSimWorld::Instance().FiniStreamClient());
}

}  // extern "C"

// ---- configuration clients of stream media servers ----

namespace {

// Guards both the table and the next handle number.
std::mutex g_mfMutex;
std::map<int, std::pair<std::string, uint16_t>> g_mfClients;  // handle -> server address and port
// Starts at 1 because MF_ClientInit returns 0 for failure. Numbers only go up, so a destroyed
// handle is not soon mistaken for a new one.
int g_mfNextClient = 1;

// Records one MF_* call; returns 0 or -1 and hands the error to the caller.
int MfFinish(const char* function, const std::string& detail, uint32_t error, int* pError) {
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = function;
    record.detail = detail;
    record.ok = error == 0;
    record.error = error;
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);
    // Written only on failure: after a success the caller's variable keeps its old value.
    if (error != 0 && pError != nullptr) {
        *pError = static_cast<int>(error);
    }
    return error == 0 ? 0 : -1;
}

// The server of a client handle, or false for an unknown handle.
bool MfClientServer(int hClient, std::string* address, uint16_t* port) {
    // The address and port are copied out under the lock, so the callers can ask the simulated
    // world without holding it.
    std::lock_guard<std::mutex> lock(g_mfMutex);
    const auto found = g_mfClients.find(hClient);
    if (found == g_mfClients.end()) {
        return false;
    }
    *address = found->second.first;
    *port = found->second.second;
    return true;
}

}  // namespace

extern "C" {

int MF_ClientInit(const char* szServerIP, unsigned short nPort) {
    const std::string address = szServerIP != nullptr ? szServerIP : "";
    // Built before any check, so a refused call is logged with its arguments too. A null address
    // is logged and looked up as an empty one.
    const std::string detail = "address=" + address + " port=" + std::to_string(nPort);
    uint32_t error = StreamClientBegin("MF_ClientInit");
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    kelosim::SMediaServerDesc server;
    if (error == 0 && !world.StreamClientInitialised()) {
        error = TAVS_ERR_NOT_READY;
    }
    // Only whether the server exists matters here; the ports filled in are not used.
    if (error == 0 && !world.MediaServerPorts(address, nPort, &server)) {
        error = TAVS_ERR_CONNECT;
    }
    if (MfFinish("MF_ClientInit", detail, error, nullptr) != 0) {
        return 0;
    }
    std::lock_guard<std::mutex> lock(g_mfMutex);
    const int handle = g_mfNextClient++;
    g_mfClients[handle] = std::make_pair(address, nPort);
    return handle;
}

int MF_StateQuery(int hClient, int* pReserved1, int* pReserved2, unsigned short* pLowerPort, unsigned short* pUpperPort,
                  unsigned short* pListenPort, int* pError) {
    const std::string detail = "client=" + std::to_string(hClient);
    uint32_t error = StreamClientBegin("MF_StateQuery");
    std::string address;
    uint16_t port = 0;
    kelosim::SMediaServerDesc server;
    // The server is looked up anew on each query, so the handle stores no port range. A server no
    // longer found gives the same error as an unknown handle.
    if (error == 0 && (!MfClientServer(hClient, &address, &port) ||
                       !kelosim::CSimWorld::Instance().MediaServerPorts(address, port, &server))) {
        error = MF_ERR_HANDLE;
    }
    if (error == 0 && (pLowerPort == nullptr || pUpperPort == nullptr || pListenPort == nullptr)) {
        error = MF_ERR_PARAMETER;
    }
    if (error == 0) {
        // The two reserved outputs may be null, unlike the three ports. No port or reserved output
        // is written when the call fails.
        if (pReserved1 != nullptr) {
            *pReserved1 = 0;
        }
        if (pReserved2 != nullptr) {
            *pReserved2 = 0;
        }
        *pLowerPort = server.portPoolLower;
        *pUpperPort = server.portPoolUpper;
        *pListenPort = server.port;
    }
    return MfFinish("MF_StateQuery", detail, error, pError);
}

int MF_ClientRemoteConfig(int hClient, unsigned short nListenPort, unsigned short nPrivatePort,
                          unsigned short nUpperPort, unsigned short nLowerPort, int* pError) {
    const std::string detail = "client=" + std::to_string(hClient) + " listen=" + std::to_string(nListenPort) +
                               " private=" + std::to_string(nPrivatePort) + " upper=" + std::to_string(nUpperPort) +
                               " lower=" + std::to_string(nLowerPort);
    uint32_t error = StreamClientBegin("MF_ClientRemoteConfig");
    std::string address;
    uint16_t port = 0;
    if (error == 0 && !MfClientServer(hClient, &address, &port)) {
        error = MF_ERR_HANDLE;
    }
    // The range must hold more than one port: lower 6000 with upper 6001 passes, 6000 with 6000
    // does not. The listen port must differ from the management port, while the private port must
    // equal it.
    if (error == 0 && (nListenPort == 0 || nListenPort == MF_MANAGEMENT_PORT || nPrivatePort != MF_MANAGEMENT_PORT ||
                       nLowerPort == 0 || nUpperPort <= nLowerPort)) {
        error = MF_ERR_PARAMETER;
    }
    // Mind the order: the lower port goes before the upper one here, the reverse of this
    // function's own parameters.
    if (error == 0 &&
        !kelosim::CSimWorld::Instance().ConfigureMediaServer(address, port, nListenPort, nLowerPort, nUpperPort)) {
        error = MF_ERR_HANDLE;
    }
    return MfFinish("MF_ClientRemoteConfig", detail, error, pError);
}

int MF_ClientDestroy(int hClient) {
    const std::string detail = "client=" + std::to_string(hClient);
    uint32_t error = StreamClientBegin("MF_ClientDestroy");
    if (error == 0) {
        std::lock_guard<std::mutex> lock(g_mfMutex);
        // Nothing erased means an unknown handle, so destroying the same one twice fails the
        // second time.
        if (g_mfClients.erase(hClient) == 0) {
            error = MF_ERR_HANDLE;
        }
    }
    return MfFinish("MF_ClientDestroy", detail, error, nullptr);
}

}  // extern "C"
