#include "CNetSdkLog.h"

#include <ctime>

#include "Zul.h"

CNetSdkLog& CNetSdkLog::Instance() {
    static CNetSdkLog* log = new CNetSdkLog();
    return *log;
}

bool CNetSdkLog::SetTarget(unsigned level, const std::string& folder, bool fresh) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_level = 0;
    if (level == 0) {
        return true;
    }
    std::string path = folder;
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += "XRNetSDK.log";
    m_file = std::fopen(path.c_str(), fresh ? "w" : "a");
    if (m_file == nullptr) {
        return false;
    }
    m_level = level;
    return true;
}

void CNetSdkLog::Write(unsigned level, const std::string& line) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file == nullptr || level > m_level) {
        return;
    }
    const int64_t now = ZUL_GetWallTime();
    const std::time_t seconds = static_cast<std::time_t>(now / 1000);
    const long millis = static_cast<long>(now % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(m_file, "[%s.%03ld] %s\n", stamp, millis, line.c_str());
    std::fflush(m_file);
}

void CNetSdkLog::Close() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_level = 0;
}
