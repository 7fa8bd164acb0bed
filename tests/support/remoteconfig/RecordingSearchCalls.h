#ifndef KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGSEARCHCALLS_H
#define KELO_TESTS_SUPPORT_REMOTECONFIG_RECORDINGSEARCHCALLS_H

#include <mutex>
#include <string>
#include <vector>

#include "ISearchSdkCalls.h"

namespace kelotest {

// Search calls that stand in for the SDK: every call is written down as a
// line ("find file user <login>", "next file <handle>", "close file
// <handle>", "find picture user <login>", "next picture <handle>", "close
// picture <handle>", "find log user <login> smart <0|1>", "next log
// <handle>", "close log <handle>", "find alarm host log user <login>",
// "next alarm host log <handle>", "close alarm host log <handle>", "disks
// user <login>"), an opened search gets `handle` (or -1 while `refused`),
// and the fetches answer the statuses of `answers` in order, each with a
// zeroed record; an empty queue answers `endAnswer`. The backups are
// refused. The calls may come from a search worker: the lines are kept
// under a lock.
class CRecordingSearchCalls : public YKConfig::ISearchSdkCalls {
public:
    unsigned LastError() override { return lastError; }

    LONG FindFile(LONG login, NET_DVR_FILECOND_V40*) override { return Open("find file user " + Number(login)); }
    LONG FindNextFile(LONG search, NET_DVR_FINDDATA_V40* found) override {
        return Next("next file " + Number(search), found);
    }
    bool FindClose(LONG search) override { return Close("close file " + Number(search)); }

    LONG FindPicture(LONG login, NET_DVR_FIND_PICTURE_PARAM*) override {
        return Open("find picture user " + Number(login));
    }
    LONG FindNextPicture(LONG search, NET_DVR_FIND_PICTURE* found) override {
        return Next("next picture " + Number(search), found);
    }
    bool CloseFindPicture(LONG search) override { return Close("close picture " + Number(search)); }

    LONG FindDvrLog(LONG login, LONG, DWORD, DWORD, NET_DVR_TIME*, NET_DVR_TIME*, BOOL smartOnly) override {
        return Open("find log user " + Number(login) + " smart " + Number(smartOnly != 0 ? 1 : 0));
    }
    LONG FindNextDvrLog(LONG search, NET_DVR_LOG_V30* entry) override {
        return Next("next log " + Number(search), entry);
    }
    LONG FindMatrixLog(LONG login, LONG, DWORD, DWORD, VEDIOPLATLOG*, NET_DVR_TIME*, NET_DVR_TIME*) override {
        return Open("find matrix log user " + Number(login));
    }
    LONG FindNextMatrixLog(LONG search, NET_DVR_LOG_MATRIX* entry) override {
        return Next("next matrix log " + Number(search), entry);
    }
    bool FindLogClose(LONG search) override { return Close("close log " + Number(search)); }
    LONG FindAlarmHostLog(LONG login, LONG, NET_DVR_ALARMHOST_SEARCH_LOG_PARAM*) override {
        return Open("find alarm host log user " + Number(login));
    }
    LONG FindNextAlarmHostLog(LONG search, NET_DVR_ALARMHOST_LOG_RET* entry) override {
        return Next("next alarm host log " + Number(search), entry);
    }
    bool FindAlarmHostLogClose(LONG search) override { return Close("close alarm host log " + Number(search)); }

    bool GetDiskList(LONG login, NET_DVR_DISKABILITY_LIST*) override {
        Note("disks user " + Number(login));
        return false;
    }

    // The lines so far.
    std::vector<std::string> Calls() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

    LONG handle = 61;
    bool refused = false;
    unsigned lastError = 23;
    std::vector<LONG> answers;
    LONG endAnswer = NET_DVR_NOMOREFILE;

private:
    static std::string Number(long value) { return std::to_string(value); }
    void Note(const std::string& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(line);
    }
    LONG Open(const std::string& line) {
        Note(line);
        return refused ? -1 : handle;
    }
    template <class Record>
    LONG Next(const std::string& line, Record* record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(line);
        if (record != nullptr) {
            *record = Record{};
        }
        if (answers.empty()) {
            return endAnswer;
        }
        const LONG status = answers.front();
        answers.erase(answers.begin());
        return status;
    }
    bool Close(const std::string& line) {
        Note(line);
        return true;
    }

    std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

}  // namespace kelotest

#endif
