#ifndef XRNETSDK_CNETSDKLOG_H
#define XRNETSDK_CNETSDKLOG_H

#include <cstdio>
#include <mutex>
#include <string>

// The SDK's own log file in the folder the program names. Lines carry the
// call, its login and outcome; account passwords are never written.
class CNetSdkLog {
public:
    static CNetSdkLog& Instance();

    // Level 0 stops logging. False when the file cannot be opened.
    bool SetTarget(unsigned level, const std::string& folder, bool fresh);
    void Write(unsigned level, const std::string& line);
    void Close();

private:
    std::mutex m_mutex;
    unsigned m_level = 0;
    std::FILE* m_file = nullptr;
};

#endif
