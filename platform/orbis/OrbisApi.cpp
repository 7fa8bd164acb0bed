#include "Orbis.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "CSimActivity.h"
#include "CSimLanSearch.h"
#include "CSimWorld.h"
#include "Zul.h"

namespace {

thread_local unsigned int t_orbisLastError = ORBIS_ERR_NONE;

// Texts handed in by pointer are read no further than this.
constexpr size_t kMaxArgumentText = 512;

std::string ArgumentText(const char* text) {
    return text != nullptr ? std::string(text, strnlen(text, kMaxArgumentText)) : std::string();
}

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

kelosim::CSimLanSearch& Search() { return kelosim::CSimLanSearch::Instance(); }

// One call from start to result: the latency and failure a test asked for,
// the calling thread's last error and the call log (never a password).
class COrbisCall {
public:
    COrbisCall(const char* function, std::string detail) : m_function(function), m_detail(std::move(detail)) {}

    unsigned int Begin() {
        kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
        const int latency = world.Faults().LatencyFor(m_function);
        if (latency > 0) {
            // The end is fixed before the wait is told: a test that sees it
            // and moves the clock by the latency always ends it.
            const uint64_t end = ZUL_GetTimeTick64() + static_cast<unsigned>(latency);
            Search().CallWaiting(true);
            kelosim::CSimActivity::Instance().SleepUntil(end);
            Search().CallWaiting(false);
        }
        return world.Faults().TakeFailure(m_function);
    }

    int Finish(unsigned int error) {
        if (error != ORBIS_ERR_NONE) {
            t_orbisLastError = error;
        }
        kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
        simctl::CallRecord record;
        record.function = m_function;
        record.detail = m_detail;
        record.ok = error == ORBIS_ERR_NONE;
        record.error = error;
        record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
        record.time = world.Clock().Now();
        world.Calls().Add(record);
        return error == ORBIS_ERR_NONE ? 1 : 0;
    }

    // Begin, then `work` unless a failure was injected.
    int Run(const std::function<unsigned int()>& work) {
        unsigned int error = Begin();
        if (error == ORBIS_ERR_NONE) {
            error = work();
        }
        return Finish(error);
    }

private:
    const char* m_function;
    std::string m_detail;
};

}  // namespace

extern "C" {

int ORBIS_Start_V30(ORBIS_DEVICE_FIND_CALLBACK fnCallback, int iMode, void* pUserData) {
    COrbisCall call("ORBIS_Start_V30", "mode=" + std::to_string(iMode));
    return call.Run(
        [&]() -> unsigned int { return iMode != 1 ? ORBIS_ERR_PARAMETER : Search().Start(fnCallback, pUserData); });
}

int ORBIS_SendInquiry(void) {
    COrbisCall call("ORBIS_SendInquiry", std::string());
    return call.Run([] { return Search().Inquiry(); });
}

int ORBIS_Stop(void) {
    // Stopping never fails: the caller relies on no callback after it.
    COrbisCall call("ORBIS_Stop", std::string());
    return call.Finish(Search().Stop());
}

int ORBIS_ModifyDeviceNetParam(const char* sMAC, const char* sPassword, const ORBIS_NET_PARAM* pNetParam) {
    const std::string mac = ArgumentText(sMAC);
    COrbisCall call("ORBIS_ModifyDeviceNetParam", "mac=" + mac);
    return call.Run([&]() -> unsigned int {
        if (pNetParam == nullptr) {
            return ORBIS_ERR_PARAMETER;
        }
        Search().Capture("ORBIS_ModifyDeviceNetParam", pNetParam, sizeof(*pNetParam));
        return Search().ModifyNetParam(mac, ArgumentText(sPassword), *pNetParam);
    });
}

int ORBIS_ActivateDevice(const char* sSerialNO, const char* sPassword) {
    const std::string serial = ArgumentText(sSerialNO);
    COrbisCall call("ORBIS_ActivateDevice", "serial=" + serial);
    return call.Run([&] { return Search().Activate(serial, ArgumentText(sPassword)); });
}

int ORBIS_ResetPasswd(const char* sSerialNO, const ORBIS_RESET_PARAM* pResetParam) {
    const std::string serial = ArgumentText(sSerialNO);
    COrbisCall call("ORBIS_ResetPasswd", "serial=" + serial);
    return call.Run([&]() -> unsigned int {
        if (pResetParam == nullptr) {
            return ORBIS_ERR_PARAMETER;
        }
        Search().Capture("ORBIS_ResetPasswd", pResetParam, sizeof(*pResetParam));
        return Search().ResetPassword(serial, FieldText(pResetParam->szKeyFilePath),
                                      FieldText(pResetParam->szNewPassword));
    });
}

int ORBIS_ResetDefaultPasswd(const char* sSerialNO, const char* sSecurityCode) {
    const std::string serial = ArgumentText(sSerialNO);
    COrbisCall call("ORBIS_ResetDefaultPasswd", "serial=" + serial);
    return call.Run([&] { return Search().ResetDefaultPassword(serial, ArgumentText(sSecurityCode)); });
}

int ORBIS_GetDeviceConfig(const char* sSerialNO, unsigned int dwCommand, void* lpInBuffer, unsigned int dwInBuffSize,
                          void* lpOutBuffer, unsigned int dwOutBuffSize) {
    (void)lpInBuffer;
    (void)dwInBuffSize;
    const std::string serial = ArgumentText(sSerialNO);
    COrbisCall call("ORBIS_GetDeviceConfig", "serial=" + serial + " command=" + std::to_string(dwCommand));
    return call.Run([&]() -> unsigned int {
        if (dwCommand != ORBIS_CONFIG_RESET_FILE) {
            return ORBIS_ERR_NOT_SUPPORTED;
        }
        if (lpOutBuffer == nullptr || dwOutBuffSize < sizeof(ORBIS_RESET_FILE)) {
            return ORBIS_ERR_BUFFER_SIZE;
        }
        return Search().ResetFile(serial, static_cast<ORBIS_RESET_FILE*>(lpOutBuffer));
    });
}

unsigned int ORBIS_GetLastError(void) { return t_orbisLastError; }

}  // extern "C"
