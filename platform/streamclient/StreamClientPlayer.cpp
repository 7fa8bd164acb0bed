/*
 * Runs live video sessions against the simulated world behind a C interface of integer session
 * numbers. A session is created with its data callback, then opened with a URL, which only checks
 * and stores the request, and then played, which starts the stream that feeds the callback. One
 * mutex guards the session table and the session fields that change later, and it is released
 * before the media code starts, stops or adjusts a stream. Failures return -1, with the reason
 * kept per thread for TAVS_GetLastError.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "CSimActivity.h"
#include "CSimMedia.h"
#include "CSimWorld.h"
#include "StreamClient.h"

namespace {

// A successful call does not clear it, so it is meaningful only right after a call on the same
// thread has returned -1.
thread_local int t_tavsLastError = 0;

// What a session URL asks for.
struct STavsRequest {
    std::string server;
    uint16_t serverPort = 0;
    std::string device;
    uint16_t devicePort = 0;
    int channel = 0;  // the device's channel number
    bool zero = false;
    int streamType = 0;
    std::string user;
    std::string password;
};

// Held by shared_ptr, so a call that has looked a session up can finish with it even if
// TAVS_Destroy erases it meanwhile. Fields other than the two callbacks change after creation and
// need g_tavsMutex.
struct STavsSession {
    TAVS_DATA_CALLBACK data = nullptr;
    TAVS_MSG_CALLBACK message = nullptr;
    void* user = nullptr;
    bool opened = false;
    STavsRequest request;
    int32_t stream = -1;  // the live stream of the simulated world
};

std::mutex g_tavsMutex;
std::map<int, std::shared_ptr<STavsSession>> g_tavsSessions;
// Counts up from 0, so 0 is a valid session, and a destroyed session's number is not handed out
// again.
int g_tavsNextSession = 0;

// "80x" fails because strtol stops at the 'x', and 65536 fails against a maximum of 65535. *out is
// written only on success.
bool TavsNumber(const std::string& text, long min, long max, long* out) {
    if (text.empty() || text.size() > 10) {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < min || value > max) {
        return false;
    }
    *out = value;
    return true;
}

// Credentials come percent-encoded ("%3A" for ':'); a '%' without two hex
// digits after it stays as it is.
std::string TavsDecodeCredential(const std::string& text) {
    auto hex = [](char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound keeps both digits inside the text: "%3A" has size 3 and passes at i = 0, while
        // "%3" is copied as it is. Decoded output is not scanned again, so "%253A" becomes "%3A"
        // and not ':'.
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Reads rtsp://server:port/device:port:TAV-QM7100RX:channel:stream:user:password/av_stream.
// The password is the rest of the path, so an unencoded one may itself
// hold ':' or '/'.
bool TavsParseUrl(const std::string& url, STavsRequest* out) {
    static const std::string kScheme = "rtsp://";
    static const std::string kSuffix = "/av_stream";
    if (url.compare(0, kScheme.size(), kScheme) != 0 || url.size() < kScheme.size() + kSuffix.size() ||
        url.compare(url.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        return false;
    }
    const std::string body = url.substr(kScheme.size(), url.size() - kScheme.size() - kSuffix.size());
    const size_t slash = body.find('/');
    if (slash == std::string::npos) {
        return false;
    }
    const std::string server = body.substr(0, slash);
    std::string path = body.substr(slash + 1);
    const size_t colon = server.rfind(':');
    long number = 0;
    if (colon == std::string::npos || colon == 0 || !TavsNumber(server.substr(colon + 1), 1, 65535, &number)) {
        return false;
    }
    out->server = server.substr(0, colon);
    out->serverPort = static_cast<uint16_t>(number);

    size_t at = 0;
    // A device address with colons of its own comes in brackets: in "[fe80::1]:8000:" the ']' is
    // at 8, the device becomes fe80::1 and reading goes on at 10, after the colon.
    if (!path.empty() && path[0] == '[') {
        const size_t close = path.find(']');
        if (close == std::string::npos || close + 1 >= path.size() || path[close + 1] != ':') {
            return false;
        }
        out->device = path.substr(1, close - 1);
        at = close + 2;
    } else {
        const size_t end = path.find(':');
        if (end == std::string::npos) {
            return false;
        }
        out->device = path.substr(0, end);
        at = end + 1;
    }
    // device port, the fixed word, channel, stream, user; the rest is the password
    std::string fields[5];
    // Each of the five fields must end in a colon, so a URL without the one after the user fails,
    // while an empty password passes.
    for (std::string& field : fields) {
        const size_t end = path.find(':', at);
        if (end == std::string::npos) {
            return false;
        }
        field = path.substr(at, end - at);
        at = end + 1;
    }
    out->password = TavsDecodeCredential(path.substr(at));
    long port = 0, channel = 0, stream = 0;
    if (out->device.empty() || !TavsNumber(fields[0], 1, 65535, &port) || fields[1] != "TAV-QM7100RX" ||
        !TavsNumber(fields[2], 0, 1000, &channel) || !TavsNumber(fields[3], 0, 1, &stream) || fields[4].empty()) {
        return false;
    }
    out->devicePort = static_cast<uint16_t>(port);
    // Channels count from 0 in the URL and from 1 in the request: 0 becomes 1 and 31 becomes 32.
    // The value 1000 is no ordinary channel; it sets zero and asks for channel 1.
    out->zero = channel == 1000;
    out->channel = out->zero ? 1 : static_cast<int>(channel) + 1;
    out->streamType = static_cast<int>(stream);
    // Decoded only after the split, so an encoded colon in the user name is not taken for a
    // separator.
    out->user = TavsDecodeCredential(fields[4]);
    return true;
}

// Records the call (never its URL) and keeps the calling thread's error.
int TavsFinish(const char* function, int session, int error, int result) {
    if (error != 0) {
        t_tavsLastError = error;
    }
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    simctl::CallRecord record;
    record.function = function;
    record.detail = "session=" + std::to_string(session);
    record.ok = error == 0;
    record.error = static_cast<uint32_t>(error);
    record.thread = std::hash<std::thread::id>()(std::this_thread::get_id());
    record.time = world.Clock().Now();
    world.Calls().Add(record);
    return error == 0 ? result : -1;
}

// An injected failure of the function, 0 when none; waits first when a
// delay was asked for.
int TavsBegin(const char* function) {
    // The delay comes first, even for a call that then fails, and an injected failure wins over
    // the not-ready error. Negative delays are raised to 0 before the cast, since -1 would become
    // a huge unsigned wait.
    kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
    kelosim::CSimActivity::Instance().Sleep(static_cast<unsigned>(std::max(0, world.Faults().LatencyFor(function))));
    const uint32_t injected = world.Faults().TakeFailure(function);
    if (injected != 0) {
        return static_cast<int>(injected);
    }
    return world.StreamClientInitialised() ? 0 : TAVS_ERR_NOT_READY;
}

std::shared_ptr<STavsSession> TavsFind(int session) {
    std::lock_guard<std::mutex> lock(g_tavsMutex);
    auto it = g_tavsSessions.find(session);
    return it == g_tavsSessions.end() ? nullptr : it->second;
}

}  // namespace

extern "C" {

int TAVS_CreatePlayer(int nReserved1, int nReserved2, TAVS_DATA_CALLBACK fnData, TAVS_MSG_CALLBACK fnMessage,
                      void* pReserved) {
    (void)nReserved1;
    (void)nReserved2;
    (void)pReserved;
    int error = TavsBegin("TAVS_CreatePlayer");
    // The data callback is required because the sink in TAVS_Play calls it without a check; a null
    // fnMessage is accepted.
    if (error == 0 && fnData == nullptr) {
        error = TAVS_ERR_PARAMETER;
    }
    int id = -1;
    if (error == 0) {
        auto session = std::make_shared<STavsSession>();
        session->data = fnData;
        session->message = fnMessage;
        std::lock_guard<std::mutex> lock(g_tavsMutex);
        id = g_tavsNextSession++;
        g_tavsSessions[id] = session;
    }
    return TavsFinish("TAVS_CreatePlayer", id, error, id);
}

int TAVS_OpenURL(int nSession, const char* szURL, void* pUser) {
    int error = TavsBegin("TAVS_OpenURL");
    std::shared_ptr<STavsSession> session;
    STavsRequest request;
    if (error == 0 && !(session = TavsFind(nSession))) {
        error = TAVS_ERR_SESSION;
    }
    if (error == 0 && (szURL == nullptr || !TavsParseUrl(szURL, &request))) {
        error = TAVS_ERR_PARAMETER;
    }
    if (error == 0) {
        kelosim::CSimWorld& world = kelosim::CSimWorld::Instance();
        std::string id;
        if (!world.HasMediaServer(request.server, request.serverPort) ||
            !world.FindReachable(request.device, request.devicePort, request.user, request.password, &id)) {
            error = TAVS_ERR_CONNECT;
        }
    }
    if (error == 0) {
        // The session changes only after every check has passed. A stream already playing keeps
        // its old request; the new one takes effect at the first TAVS_Play after a TAVS_Stop.
        std::lock_guard<std::mutex> lock(g_tavsMutex);
        session->request = request;
        session->user = pUser;
        session->opened = true;
    }
    return TavsFinish("TAVS_OpenURL", nSession, error, 0);
}

// Copies what it needs under the lock and starts the stream without it. g_tavsMutex is not
// recursive, so a data callback that ran during the start and called TAVS_Stop would otherwise
// lock up.
int TAVS_Play(int nSession) {
    int error = TavsBegin("TAVS_Play");
    std::shared_ptr<STavsSession> session;
    if (error == 0 && !(session = TavsFind(nSession))) {
        error = TAVS_ERR_SESSION;
    }
    STavsRequest request;
    TAVS_DATA_CALLBACK data = nullptr;
    void* user = nullptr;
    if (error == 0) {
        std::lock_guard<std::mutex> lock(g_tavsMutex);
        if (!session->opened) {
            error = TAVS_ERR_PARAMETER;
        } else if (session->stream >= 0) {
            return TavsFinish("TAVS_Play", nSession, 0, 0);
        }
        request = session->request;
        data = session->data;
        user = session->user;
    }
    if (error == 0) {
        // Captures by value, so the sink does not depend on the session staying alive, and a
        // running stream keeps the pUser it was started with.
        auto sink = [nSession, data, user](int32_t, uint32_t type, const uint8_t* bytes, uint32_t length) {
            data(nSession, user, type == 1 ? TAVS_DATA_HEADER : TAVS_DATA_STREAM, const_cast<unsigned char*>(bytes),
                 length);
        };
        int32_t stream = -1;
        if (kelosim::CSimMedia::Instance().StartLiveByAccount(request.device, request.devicePort, request.user,
                                                              request.password, request.channel, request.streamType,
                                                              request.zero, sink, &stream) != 0) {
            error = TAVS_ERR_CONNECT;
        } else {
            std::lock_guard<std::mutex> lock(g_tavsMutex);
            session->stream = stream;
        }
    }
    return TavsFinish("TAVS_Play", nSession, error, 0);
}

// Does not go through TavsBegin, so it meets no injected failure or delay and works when the
// library is not initialised. A session that is not playing stops successfully, and a stopped one
// can be played again without a new URL.
int TAVS_Stop(int nSession) {
    std::shared_ptr<STavsSession> session = TavsFind(nSession);
    if (!session) {
        return TavsFinish("TAVS_Stop", nSession, TAVS_ERR_SESSION, 0);
    }
    int32_t stream = -1;
    {
        // Taking the number and clearing it under one lock means that of two concurrent stops only
        // one gets the stream to end.
        std::lock_guard<std::mutex> lock(g_tavsMutex);
        stream = session->stream;
        session->stream = -1;
    }
    if (stream >= 0) {
        // Ended already when the library was finalised; either way it is over.
        kelosim::CSimMedia::Instance().StopLive(stream);
    }
    return TavsFinish("TAVS_Stop", nSession, 0, 0);
}

int TAVS_Destroy(int nSession) {
    if (!TavsFind(nSession)) {
        return TavsFinish("TAVS_Destroy", nSession, TAVS_ERR_SESSION, 0);
    }
    // Stops before erasing, because the stream number is kept in the session and would be lost
    // with it. The call log therefore gets a TAVS_Stop entry before the TAVS_Destroy one.
    TAVS_Stop(nSession);
    {
        std::lock_guard<std::mutex> lock(g_tavsMutex);
        g_tavsSessions.erase(nSession);
    }
    return TavsFinish("TAVS_Destroy", nSession, 0, 0);
}

// Works only while a stream plays; on failure the four outputs are left untouched.
int TAVS_GetVideoParams(int nSession, int* pBrightness, int* pContrast, int* pSaturation, int* pHue) {
    std::shared_ptr<STavsSession> session = TavsFind(nSession);
    int error = session ? 0 : TAVS_ERR_SESSION;
    if (error == 0 && (!pBrightness || !pContrast || !pSaturation || !pHue)) {
        error = TAVS_ERR_PARAMETER;
    }
    uint32_t values[4] = {0, 0, 0, 0};
    if (error == 0) {
        int32_t stream;
        {
            std::lock_guard<std::mutex> lock(g_tavsMutex);
            stream = session->stream;
        }
        if (stream < 0 || kelosim::CSimMedia::Instance().VideoEffect(stream, values, false) != 0) {
            error = TAVS_ERR_SESSION;
        }
    }
    if (error == 0) {
        *pBrightness = static_cast<int>(values[0]);
        *pContrast = static_cast<int>(values[1]);
        *pSaturation = static_cast<int>(values[2]);
        *pHue = static_cast<int>(values[3]);
    }
    return TavsFinish("TAVS_GetVideoParams", nSession, error, 0);
}

int TAVS_SetVideoParams(int nSession, int nBrightness, int nContrast, int nSaturation, int nHue) {
    std::shared_ptr<STavsSession> session = TavsFind(nSession);
    int error = session ? 0 : TAVS_ERR_SESSION;
    // Refused before the casts to unsigned, where -1 would turn into 4294967295. No upper limit is
    // checked here; a value that VideoEffect refuses gives the same parameter error.
    if (error == 0 && (nBrightness < 1 || nContrast < 1 || nSaturation < 1 || nHue < 1)) {
        error = TAVS_ERR_PARAMETER;
    }
    if (error == 0) {
        int32_t stream;
        {
            std::lock_guard<std::mutex> lock(g_tavsMutex);
            stream = session->stream;
        }
        uint32_t values[4] = {static_cast<uint32_t>(nBrightness), static_cast<uint32_t>(nContrast),
                              static_cast<uint32_t>(nSaturation), static_cast<uint32_t>(nHue)};
        // With nothing playing, the 1 marks a failure without calling VideoEffect on a negative
        // stream, and the next test picks the session error.
        const uint32_t result = stream < 0 ? 1 : kelosim::CSimMedia::Instance().VideoEffect(stream, values, true);
        if (result != 0) {
            error = stream < 0 ? TAVS_ERR_SESSION : TAVS_ERR_PARAMETER;
        }
    }
    return TavsFinish("TAVS_SetVideoParams", nSession, error, 0);
}

int TAVS_GetLastError(void) { return t_tavsLastError; }

}  // extern "C"
