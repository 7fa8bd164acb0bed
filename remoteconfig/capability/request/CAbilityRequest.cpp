#include "CAbilityRequest.h"

#include "CCapabilityLogProvider.h"
#include "CMarkupSTL.h"
#include "XRNetSDK.h"
// The library's debug log is named in both builds but written only in the
// library's: the program's build never reaches its definition.
#include "../../base/YKRemOutputDebug.h"
#include "Zul.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace KELO_CORE_NS {

namespace {

// Goes to the program's file log; the library has only its debug output.
void WriteProgramLog(const char* file, int line, const std::string& text) {
    if constexpr (!kKeloLibraryBuild) {
        if (CCapabilityLogProvider* log = CCapabilityLogProvider::Get()) {
            log->Write(1, file, line, text);
        }
    }
}

}  // namespace

unsigned int CAbilityRequest::Attempt(const SAbilitySeries& series, int userID, const std::string* request,
                                      uint32_t size, std::string* answer) {
    // Value-initialised: the buffer is zero-filled before the device writes.
    std::vector<char> buffer(size);
    char* text = request != nullptr ? const_cast<char*>(request->data()) : nullptr;
    const DWORD length = request != nullptr ? static_cast<DWORD>(request->size()) : 0;
    BOOL ok = FALSE;
    if (series.standardQuery) {
        NET_DVR_STD_ABILITY record;
        std::memset(&record, 0, sizeof(record));
        record.lpCondBuffer = text;
        record.dwCondSize = length;
        record.lpOutBuffer = buffer.data();
        record.dwOutSize = size;
        ok = NET_DVR_GetSTDAbility(userID, series.type, &record);
    } else {
        ok = NET_DVR_GetDeviceAbility(userID, series.type, text, length, buffer.data(), size);
    }
    if (!ok) {
        return NET_DVR_GetLastError();
    }
    // A device that fills the buffer to its last byte leaves no terminator:
    // the answer then ends with the buffer.
    const void* end = std::memchr(buffer.data(), '\0', buffer.size());
    answer->assign(buffer.data(), end != nullptr ? static_cast<const char*>(end) - buffer.data() : buffer.size());
    return 0;
}

bool CAbilityRequest::Run(const SAbilitySeries& series, int userID, const std::string* request, unsigned int* error,
                          const std::function<void(const std::string&)>& parse) {
    uint32_t size = series.firstSize;
    for (int attempt = 1; attempt <= series.attempts; ++attempt, size += series.step) {
        std::string answer;
        const unsigned int failure = Attempt(series, userID, request, size, &answer);
        if (failure == 0) {
            ReportUnreadable(series.name, userID, answer);
            parse(answer);
            return true;
        }
        if (failure == kBufferTooSmall || (series.retryCutAnswer && failure == kAnswerCut)) {
            continue;
        }
        FailureLine(series.errorTag, series.name, userID, failure);
        if (error != nullptr) {
            *error = failure;
        }
        return false;
    }
    FailureLine(series.exhaustedTag, series.name, userID, kBufferTooSmall);
    if (error != nullptr) {
        *error = kBufferTooSmall;
    }
    return false;
}

void CAbilityRequest::FailureLine(const char* tag, const char* name, int userID, unsigned int error) {
    char line[256];
    std::snprintf(line, sizeof(line), "%sfailure to CCapabilityApp::%s, userID = [%d], error code = [%d]", tag, name,
                  userID, static_cast<int>(error));
    ZUL_OutputDebug("%s", line);
    WriteProgramLog(__FILE__, __LINE__, line);
}

void CAbilityRequest::ReportUnreadable(const char* name, int userID, const std::string& answer) {
    if (answer.empty()) {
        return;
    }
    const CMarkupSTL reader(answer);
    if (reader.IsWellFormed()) {
        return;
    }
    const CMarkupSTL::SError& why = reader.GetError();
    char line[512];
    std::snprintf(line, sizeof(line), "CCapabilityApp::%s, userID = [%d]: answer not read, line %d column %d: %s", name,
                  userID, why.line, why.column, why.reason.c_str());
    if constexpr (kKeloLibraryBuild) {
        YK_REM_OutputDebug(YK_REM_LOG_ERROR, "%s", line);
    } else {
        ZUL_OutputDebug("%s", line);
        WriteProgramLog(__FILE__, __LINE__, line);
    }
}

}  // namespace KELO_CORE_NS
